/*
 * Works out the marker's corners, tip first, by plain integer arithmetic from the size passed in,
 * keeping no state between calls.
 */
#include "edgetriangle_p.h"

#include "values/drawbounds.h"

namespace EdgeTriangle {

QPolygon inward(int edge, int width, int height, int settingDepth)
{
    // Bounded before any corner is computed, since the sums and differences below use it
    // unchecked.
    const int depth = DrawBounds::length(settingDepth);
    const int cx = width / 2;
    const int cy = height / 2;
    QPolygon points;
    switch (edge) {
    case 0:
        points << QPoint(depth, cy) << QPoint(0, cy - depth) << QPoint(0, cy + depth);
        break;
    case 1:
        // Width 100, height 40, depth 5: tip (95, 20), base from (100, 15) to (100, 25), one past
        // the last pixel column.
        points << QPoint(width - depth, cy) << QPoint(width, cy - depth) << QPoint(width, cy + depth);
        break;
    case 2:
        points << QPoint(cx, depth) << QPoint(cx - depth, 0) << QPoint(cx + depth, 0);
        break;
    case 3:
        points << QPoint(cx, height - depth) << QPoint(cx - depth, height) << QPoint(cx + depth, height);
        break;
    default:
        break;
    }
    return points;
}

} // namespace EdgeTriangle
