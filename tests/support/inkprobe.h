#ifndef INKPROBE_H
#define INKPROBE_H

// Finding drawn text and glyphs without depending on their metrics: where pixels of a
// colour are, not which pixels exactly.

#include "zebtest.h"

#include <QImage>
#include <QRect>

namespace InkProbe {

// The bounding box of the pixels of `area` within `tolerance` of `color` (empty if none).
inline QRect box(const QImage &image, const QColor &color, int tolerance, const QRect &area)
{
    QRect found;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (ZebTest::near(ZebTest::pixel(image, x, y), color, tolerance)) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

inline QRect box(const QImage &image, const QColor &color, int tolerance = 60)
{
    return box(image, color, tolerance, image.rect());
}

inline bool any(const QImage &image, const QRect &area, const QColor &color, int tolerance)
{
    return ZebTest::hasColor(image, area, color, tolerance);
}

} // namespace InkProbe

#endif // INKPROBE_H
