#ifndef ZEB_DIALCOVER_P_H
#define ZEB_DIALCOVER_P_H

#include "facecache.h"

#include <QString>

// What a dial draws over its pointer: the hub, the value text and, on some dials, a title
// and the glass highlight.  None of it turns with the pointer and the text changes only when
// the shown text does, so it lives in a trimmed layer, repainted when the text differs from
// the last frame's or a setting that feeds it changes (invalidate), and blitted otherwise.
class DialCover
{
public:
    void invalidate() { layer.invalidate(); }

    void draw(QPainter *painter, const QWidget *widget, const QString &text, const FaceCache::Painter &paintCover)
    {
        if (text != shownText) {
            shownText = text;
            layer.invalidate();
        }
        layer.draw(painter, widget, paintCover);
    }

private:
    FaceCache layer{true};
    QString shownText;
};

#endif // ZEB_DIALCOVER_P_H
