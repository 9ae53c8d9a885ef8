#ifndef ZEB_CURVEDSCALE_P_H
#define ZEB_CURVEDSCALE_P_H

#include "drawing/rulerticks.h"
#include "values/drawbounds.h"

#include <QPointF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QtMath>

#include <cmath>

// The geometry of the curved scale: the circle whose arc fits the widget, the arc's angle,
// the major and minor steps and where each tick and number goes.  A pure function of the
// widget size, the border, the size of a sample number and the settings, so every case can
// be checked without painting.
//
// The scale works in a frame that is the widget itself, or the widget turned by a quarter
// turn when the scale stands on its side: x to the right, y downward, as if upright.
namespace CurvedScale {

// Whether the scale is drawn turned: when exactly one orientation flag is set it decides
// (Qt::Vertical alone turns it); with both or neither, a widget taller than wide does.
inline bool isVertical(const QSize &widget, Qt::Orientations orientation)
{
    const bool horizontal = orientation.testFlag(Qt::Horizontal);
    const bool vertical = orientation.testFlag(Qt::Vertical);
    if (horizontal != vertical) {
        return vertical;
    }
    return widget.height() > widget.width();
}

// The number the layout measures to leave room for the scale's numbers: 8 times the
// largest power of ten not above the larger magnitude of the bounds, negative when the
// minimum is (0..100 gives 800, -50..50 gives -80).
inline QString sampleText(int minValue, int maxValue)
{
    const qint64 magnitude = qMax(qAbs(qint64(minValue)), qAbs(qint64(maxValue)));
    qint64 power = 1;
    while (power * 10 <= magnitude) {
        power *= 10;
    }
    const qint64 sample = minValue < 0 ? -8 * power : 8 * power;
    return QString::number(double(sample), 'g', 6);
}

// A scale number as it is written: general format, six significant digits.
inline QString numberText(double number)
{
    return QString::number(number, 'g', 6);
}

struct Layout
{
    bool valid = false;     // no circle fits the widget: nothing is drawn
    QSize widget;           // the widget it was solved for
    bool vertical = false;
    double width = 0;       // W and H: the frame
    double height = 0;
    double textWidth = 0;   // tw and th: the sample number's size in the frame
    double textHeight = 0;
    double border = 0;      // b
    double chord = 0;       // c
    double sagitta = 0;     // s
    QPointF centre;         // of the circle, in the frame
    double radius = 0;      // r
    double arcAngle = 0;    // A: the degrees the chord subtends at the centre
    double minValue = 0;
    double maxValue = 0;
    double major = 0;       // M: the major step in value units
    qint64 minorCount = 0;  // n: minor intervals per major step
    double tickLength = 0;  // L
    double firstTick = 0;   // the value of tick 0, a multiple of the minor step
    qint64 tickCount = 0;   // N; 0 when there would be more than RulerTicks::MaxTicks
    qint64 firstMajor = 0;  // j0: tick i is a major tick when i mod n is j0
    double firstNumber = 0; // the numbers are j * M for whole j from firstNumber to lastNumber
    double lastNumber = -1;

    double minorStep() const { return major / double(minorCount); }
    double tickValue(qint64 i) const { return firstTick + double(i) * minorStep(); }
    bool isMajor(qint64 i) const { return i % minorCount == firstMajor; }

    // Where `value` lies along the arc, 0 at its left end and 1 at its right end.
    double fraction(double value) const { return (value - minValue) / (maxValue - minValue); }

    // The painter rotation (clockwise, degrees) about the centre that turns the x axis
    // onto `value`: the minimum at the arc's left end, values growing clockwise.
    double rotation(double value) const { return fraction(value) * arcAngle - 90 - arcAngle / 2; }

    // The same direction as a mathematical angle (counter-clockwise, y up), in degrees.
    double angle(double value) const { return 90 + arcAngle / 2 - fraction(value) * arcAngle; }

    // The point of the arc at `value`, in the frame.
    QPointF arcPoint(double value) const
    {
        const double theta = qDegreesToRadians(angle(value));
        return QPointF(centre.x() + radius * std::cos(theta), centre.y() - radius * std::sin(theta));
    }

    // From the frame to the widget: nothing upright; turned, a quarter turn clockwise that
    // puts the arc's convex side tw / 4 short of the right edge, values growing downward.
    QTransform toWidget() const
    {
        QTransform transform;
        if (vertical) {
            transform.rotate(90);
            transform.translate(0, -height + textWidth / 4);
        }
        return transform;
    }

    // The disc that hides the needle's root: upright its top edge lies at 0.75 H + b.
    double coverRadius() const { return qMax(centre.y() - border - 0.75 * height, radius / 4); }
};

// Solves the scale for a widget of `widget` pixels whose sample number measures `text`
// upright.  `scaleMajor` and `scaleMinor` of 0 or less choose the steps automatically.
inline Layout solve(const QSize &widget, int border, const QSize &text, int minValue, int maxValue, int scaleMajor,
                    int scaleMinor, Qt::Orientations orientation)
{
    Layout layout;
    layout.widget = widget;
    layout.vertical = isVertical(widget, orientation);
    layout.width = layout.vertical ? widget.height() : widget.width();
    layout.height = layout.vertical ? widget.width() : widget.height();
    layout.textWidth = layout.vertical ? text.height() : text.width();
    layout.textHeight = layout.vertical ? text.width() : text.height();
    layout.border = border;
    layout.minValue = minValue;
    layout.maxValue = maxValue;

    const double W = layout.width;
    const double H = layout.height;
    const double tw = layout.textWidth;
    const double th = layout.textHeight;
    const double b = border;
    const double range = double(maxValue) - double(minValue);

    // The circle through both ends of the chord whose arc rises by the sagitta above them.
    const double c = W - tw - 2 * b;
    const double s = H / 2 - th - b;
    layout.chord = c;
    layout.sagitta = s;
    if (!(c > 0) || !(s > 0) || !(range > 0)) {
        return layout;
    }
    double r = c * c / (8 * s) + s / 2;
    QPointF centre(W / 2, r + th + b);
    if (r < H - th - 2 * b) {
        // The centre would lie above the bottom border: put it on the border instead, on the
        // circle through the chord's ends that leaves room for the numbers above the arc.
        const double k = b + th;
        r = (4 * k + std::sqrt(4 * k * k + 3 * c * c)) / 3 - th - 2 * b;
        centre = QPointF(W / 2, H - b);
    }
    // A circle narrower than the chord has no arc through its ends; one beyond any widget's
    // reach (a sagitta of a fraction of a pixel under a very wide chord) draws nothing either.
    if (!(r > 0) || r < c / 2 || r > DrawBounds::Reach || !(std::abs(centre.y()) <= DrawBounds::Reach)) {
        return layout;
    }
    layout.radius = r;
    layout.centre = centre;
    layout.arcAngle = qRadiansToDegrees(2 * std::asin(qMin(1.0, c / (2 * r))));

    // The steps: the value span one number needs along the chord, rounded up to 2, 5 or 10
    // times a power of ten.
    const double e = range * qMax(tw, 1.5 * th) / c;
    if (!(e > 0) || !std::isfinite(e)) {
        return layout;
    }
    double d = e;
    double power = 1;
    while (d >= 10) {
        d /= 10;
        power *= 10;
    }
    while (d < 1) {
        d *= 10;
        power /= 10;
    }
    if (d > 5) {
        layout.major = 10 * power;
        layout.minorCount = 5;
    } else if (d > 2) {
        layout.major = 5 * power;
        layout.minorCount = 5;
    } else {
        layout.major = 2 * power;
        layout.minorCount = 4;
    }
    if (scaleMajor > 0) {
        layout.major = scaleMajor;
    }
    if (scaleMinor > 0) {
        layout.minorCount = scaleMinor;
    }
    const double M = layout.major;
    const qint64 n = layout.minorCount;

    layout.tickLength = qMin(qMin((H - b) / 4, r / 4), 2.5 * th);

    // Ticks every minor step from the first multiple of it inside the range; the majors are
    // those on multiples of M, found by their place in the walk.  Too many ticks, or numbers,
    // draw none.
    const double ticks = std::trunc(double(n) * range / M) + 1;
    if (ticks <= RulerTicks::MaxTicks) {
        layout.tickCount = qint64(ticks);
        layout.firstTick = std::ceil(minValue / layout.minorStep()) * layout.minorStep();
        const qint64 offset = qint64(std::ceil(std::fmod(double(minValue), M) / M * double(n)));
        layout.firstMajor = (n - offset) % n;
    }

    const double firstNumber = std::ceil(minValue / M);
    const double lastNumber = std::trunc(maxValue / M);
    if (lastNumber - firstNumber < RulerTicks::MaxTicks) {
        layout.firstNumber = firstNumber;
        layout.lastNumber = lastNumber;
    }

    layout.valid = true;
    return layout;
}

} // namespace CurvedScale

#endif // ZEB_CURVEDSCALE_P_H
