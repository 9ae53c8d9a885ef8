#ifndef CHARTPROBE_H
#define CHARTPROBE_H

// Reading pie slices back from a rendered chart: which palette colour covers each whole
// degree of a circle around a centre.

#include "zebtest.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QtMath>

#include <cmath>

namespace ChartProbe {

// The widget pixel `radius` pixels from `centre` in the direction `degrees`, counted
// counter-clockwise from three o'clock as on screen.
inline QPoint polar(const QPointF &centre, double radius, double degrees)
{
    const double radians = qDegreesToRadians(degrees);
    return QPoint(qFloor(centre.x() + radius * std::cos(radians)), qFloor(centre.y() - radius * std::sin(radians)));
}

// For every colour of `palette`, the number of whole degrees (sampled at half degrees) whose
// pixel on the circle of `radius` is that colour; pixels of no colour of the palette count
// nowhere.
inline QList<int> degreesPerColour(const QImage &image, const QPointF &centre, double radius,
                                   const QList<QColor> &palette)
{
    QList<int> degrees;
    for (int i = 0; i < palette.size(); ++i) {
        degrees << 0;
    }
    for (int degree = 0; degree < 360; ++degree) {
        const QPoint p = polar(centre, radius, degree + 0.5);
        const QColor colour = ZebTest::pixel(image, p.x(), p.y());
        for (int i = 0; i < palette.size(); ++i) {
            if (ZebTest::near(colour, palette.at(i), 12)) {
                ++degrees[i];
                break;
            }
        }
    }
    return degrees;
}

} // namespace ChartProbe

#endif // CHARTPROBE_H
