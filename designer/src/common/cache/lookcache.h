#ifndef ZEB_LOOKCACHE_H
#define ZEB_LOOKCACHE_H

#include "cache/cachewatch.h"
#include "cache/keptimage.h"

#include <QHash>
#include <QImage>
#include <QPair>
#include <QVector>

#include <functional>

class QPainter;
class QWidget;

// The picture of a control that an application steps through a cycle of looks (a drawing
// turned a degree at a time), kept as a face cache keeps its face, together with the pixels
// each step between two looks changes.  The first time the picture goes from one look to
// another it is painted whole and the pixels that differ are kept (within a few megabytes);
// the same step later writes only those, and the picture is the one a whole paint gives.
// Everything is forgotten when the widget's font, palette or style changes or its origin falls
// at another phase of a pixel (see PixelPlace), and freed when the widget is hidden.
class LookCache : public WatchedCache
{
public:
    using Painter = KeptImage::Painter;

    // Forgets the picture and every kept step, after a change that alters every look.
    void invalidate();

    // Draws look `look` at the widget's origin.  When no kept step leads to it from the look
    // shown, it is painted with `paintLook`, which gets a painter on the picture with the
    // widget's font and no transformation.
    void draw(QPainter *painter, const QWidget *widget, qint64 look, const Painter &paintLook);

protected:
    void lookChanged() override { invalidate(); }
    void hidden() override;

private:
    // The pixels in which two looks differ, as runs along the picture's rows.
    struct Step
    {
        QVector<int> starts; // y * width + x of each run's first pixel
        QVector<int> lengths;
        QVector<QRgb> pixels; // of the new look, run after run
        qint64 bytes() const;
    };
    static Step stepBetween(const QImage &from, const QImage &to);
    void take(const Step &step);

    KeptImage image; // the look shown
    KeptImage next;  // a look painted whole, to be compared with the one shown
    qint64 shown = 0;
    bool valid = false;
    QHash<QPair<qint64, qint64>, Step> steps; // by the looks from and to
    qint64 keptBytes = 0;
};

#endif // ZEB_LOOKCACHE_H
