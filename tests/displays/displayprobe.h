#ifndef DISPLAYPROBE_H
#define DISPLAYPROBE_H

#include <QColor>

// The colour a vertical gradient from `top` (y = 0) to `bottom` (y = height) gives the
// pixel row `y`, sampled at the pixel's middle.
inline QColor gradientAt(const QColor &top, const QColor &bottom, int y, int height)
{
    const double t = qBound(0.0, (y + 0.5) / height, 1.0);
    auto mix = [t](int a, int b) { return qRound(a + (b - a) * t); };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue()));
}

#endif // DISPLAYPROBE_H
