#ifndef ZEB_VALUECACHE_H
#define ZEB_VALUECACHE_H

#include "facecache.h"

#include <QVector>

#include <algorithm>
#include <initializer_list>

// A layer of a control that changes with one number only (a band split at the drawn value,
// say), or with a few (a band lit by a sweep under a pointer at the drawn value): painted
// into an image when a number differs from the last frame's and blitted otherwise, so a
// control at rest repaints at the cost of a blit while a moving one pays for the drawing it
// needs anyway.
class ValueCache
{
public:
    explicit ValueCache(bool trimmed = false) : face(trimmed) {}

    void invalidate() { face.invalidate(); }

    void draw(QPainter *painter, const QWidget *widget, double value, const FaceCache::Painter &paintLayer)
    {
        draw(painter, widget, {value}, paintLayer);
    }

    void draw(QPainter *painter, const QWidget *widget, std::initializer_list<double> values,
              const FaceCache::Painter &paintLayer)
    {
        // Compared in place: a paint at rest builds nothing.
        if (!painted || !std::equal(values.begin(), values.end(), paintedValues.cbegin(), paintedValues.cend())) {
            face.invalidate();
            painted = true;
            paintedValues = QVector<double>(values);
        }
        face.draw(painter, widget, paintLayer);
    }

private:
    FaceCache face;
    bool painted = false;
    QVector<double> paintedValues;
};

#endif // ZEB_VALUECACHE_H
