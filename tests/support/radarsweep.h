#ifndef ZEB_TEST_RADARSWEEP_H
#define ZEB_TEST_RADARSWEEP_H

// The radar's sweep as the painter draws it itself, for the tests that compare the sweep the
// radar composes from its tables with it.

#include "zebtest.h"

#include <QColor>
#include <QConicalGradient>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QtMath>

#include <cmath>

namespace ZebTest {

// The sweep's start angle in degrees after `ticks` ticks of the default step: two degrees a
// tick, clockwise from a full turn.
inline int sweepAngle(int ticks)
{
    return 360 - 2 * ((ticks - 1) % 180);
}

// A full-turn pie of `radius` round the painter's origin in the conical gradient from red at
// alpha 50 at `angle` round to clear, outlined with a pen of `width` in that gradient.
inline void paintConicalSweep(QPainter *painter, int angle, int width, int radius)
{
    QConicalGradient gradient(0, 0, angle);
    gradient.setColorAt(0, QColor(255, 0, 0, 50));
    gradient.setColorAt(1, QColor(255, 0, 0, 0));
    QPen pen;
    pen.setWidth(width);
    pen.setBrush(gradient);
    painter->setPen(pen);
    painter->setBrush(gradient);
    painter->drawPie(QRectF(-radius, -radius, 2 * radius, 2 * radius), angle * 16, 360 * 16);
}

// How many pixels of `mine` are not as those of `theirs`, two sweeps turned to `angle` round
// `centre` (pixels), with a rim `rim` pixels from it.  Within a level or two, away from the
// start ray and the centre (`band` pixels each side), where the painter's own rounding puts
// the gradient's seam up to half a degree off the start angle, and where the ray joins the
// rim.  On the rim, within a few levels: the painter flattens the pie's rim from a different
// starting point in every frame.
inline int sweepPixelsOff(const QImage &mine, const QImage &theirs, const QPointF &centre, int angle, double band,
                          double rim)
{
    const QImage shown = mine.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage painted = theirs.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double radians = qDegreesToRadians(double(angle));
    const QPointF ray(std::cos(radians), -std::sin(radians));
    int off = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPointF p = QPointF(x + 0.5, y + 0.5) - centre;
            const double along = p.x() * ray.x() + p.y() * ray.y();
            const double across = qAbs(p.x() * ray.y() - p.y() * ray.x());
            const double fromCentre = std::hypot(p.x(), p.y());
            if ((along > 0 && across < band) || fromCentre < band) {
                continue;
            }
            const int tolerance = qAbs(fromCentre - rim) < band ? 8 : 2;
            off += near(QColor::fromRgba(shown.pixel(x, y)), QColor::fromRgba(painted.pixel(x, y)), tolerance) ? 0 : 1;
        }
    }
    return off;
}

} // namespace ZebTest

#endif // ZEB_TEST_RADARSWEEP_H
