#ifndef ZEB_VALUECACHE_H
#define ZEB_VALUECACHE_H

#include "facecache.h"

// A layer of a control that changes with one number only (a band split at the drawn value,
// say): painted into an image when the number differs from the last frame's and blitted
// otherwise, so a control at rest repaints at the cost of a blit while a moving one pays
// for the drawing it needs anyway.
class ValueCache
{
public:
    explicit ValueCache(bool trimmed = false) : face(trimmed) {}

    void invalidate() { face.invalidate(); }

    void draw(QPainter *painter, const QWidget *widget, double value, const FaceCache::Painter &paintLayer)
    {
        if (!painted || value != paintedValue) {
            face.invalidate();
            painted = true;
            paintedValue = value;
        }
        face.draw(painter, widget, paintLayer);
    }

private:
    FaceCache face;
    bool painted = false;
    double paintedValue = 0;
};

#endif // ZEB_VALUECACHE_H
