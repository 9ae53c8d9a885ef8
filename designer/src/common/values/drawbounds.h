#ifndef ZEB_DRAWBOUNDS_H
#define ZEB_DRAWBOUNDS_H

#include <QPointF>
#include <QRectF>
#include <QtGlobal>

#include <cmath>
#include <limits>

// A setting that becomes geometry (a padding, space, radius, pen width, arrow or cell
// length) may hold any int, and geometry worked out in doubles may run to 1e300.  Drawing
// holds both to a reach that no widget exceeds (QWIDGETSIZE_MAX is 2^24 - 1), so an absurd
// setting draws what an edge-of-the-widget setting would, while a widget size plus a handful
// of bounded lengths stays far inside int and inside what the painter rasterises promptly.
// The settings themselves keep what their setters stored.
namespace DrawBounds {

constexpr int Reach = 1 << 24;

// A signed length (a space or padding that may push inward or outward).
inline int length(qint64 value)
{
    return int(qBound<qint64>(-Reach, value, Reach));
}

// A size that has no meaning below 0 (a pen width, a glyph size, a radius).
inline int extent(qint64 value)
{
    return int(qBound<qint64>(0, value, Reach));
}

// A pen width: QPen refuses (and warns about) any below 0 or above 32767.
inline int penWidth(qint64 value)
{
    return int(qBound<qint64>(0, value, 32767));
}

// A coordinate worked out in doubles; one that is not a number lies at 0.
inline double coordinate(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    return qBound(-double(Reach), value, double(Reach));
}

// The rectangle between two corners worked out in doubles.
inline QRectF rect(const QPointF &topLeft, const QPointF &bottomRight)
{
    return QRectF(QPointF(coordinate(topLeft.x()), coordinate(topLeft.y())),
                  QPointF(coordinate(bottomRight.x()), coordinate(bottomRight.y())));
}

// A result of int arithmetic done in qint64, held to the int range.
inline int saturate(qint64 value)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

} // namespace DrawBounds

#endif // ZEB_DRAWBOUNDS_H
