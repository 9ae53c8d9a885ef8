#include "knobdrag_p.h"

#include <QtMath>

#include <cmath>

bool KnobDrag::valueAt(const QRect &rect, const QPointF &pos, int startAngle, int endAngle,
                       double minValue, double maxValue, double *value)
{
    const double span = 360.0 - startAngle - endAngle;
    if (!(span > 0)) {
        return false;
    }
    const QPointF centre = rect.center();
    const double dx = pos.x() - centre.x();
    const double dy = pos.y() - centre.y();
    // Clockwise from twelve o'clock, -180 to 180.  -dx is a negative zero straight below the
    // centre (and at the centre itself), which turns the arc tangent to -180 degrees and
    // the negation to 180: the end of the range, as just right of six o'clock.
    const double direction = -std::atan2(-dx, -dy) * 180 / M_PI;
    const double v = (span / 2 + direction) * (maxValue - minValue) / span + minValue;
    if (v <= minValue) {
        *value = minValue;
    } else if (v >= maxValue) {
        *value = maxValue;
    } else {
        *value = v;
    }
    return true;
}
