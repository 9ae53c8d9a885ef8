#ifndef IMAGEEFFECT_H
#define IMAGEEFFECT_H

#include "zebwidgets_global.h"

#include <QImage>
#include <QWidget>

// Per-pixel colour filters for pictures: grey, old photo (sepia), red tint, negative and
// brightness.  Each takes a picture by value and returns the filtered copy with every
// pixel's alpha kept.  The class holds no state; it is not meant to be shown.
class ZEBWIDGETS_EXPORT ImageEffect : public QWidget
{
    Q_OBJECT

public:
    explicit ImageEffect(QWidget *parent = nullptr);

    // Applies filter `type` to every pixel: 1 grey, 2 old photo, 3 red tint, 4 negative,
    // 5 brightness (each channel plus `value`, held to 0..255); any other type returns the
    // picture unchanged.  The result has the picture's size and format, except that a
    // picture with a colour table comes back as 32-bit: the filtered colours need not be
    // in its table.
    static QImage effect(QImage image, int type, int value);

    static QImage gray(QImage image);
    static QImage old(QImage image);
    static QImage red(QImage image);
    static QImage invert(QImage image);
    // A negative value darkens.
    static QImage brightness(QImage image, int value);
};

#endif // IMAGEEFFECT_H
