#ifndef ZEB_GAUGESCALE_P_H
#define ZEB_GAUGESCALE_P_H

#include <QPen>

#include <cmath>
#include <functional>

class QPainter;
class QString;

// The scale of a dial in the 200 x 200 design box around the painter's origin.  Positions
// on the dial are angles clockwise from six o'clock: the scale begins at `start` and runs
// `span` degrees (a negative span runs the other way; every formula takes it unchanged).
// The painter's downward axis points at six o'clock, so rotating it by an angle of the dial
// points that axis at the place.
class GaugeScale
{
public:
    // A round scale with a gap of `startAngle` before it and `endAngle` after it, both
    // measured from six o'clock.
    static GaugeScale round(int startAngle, int endAngle);

    GaugeScale(double start, double span) : start(start), span(span) {}

    double start;
    double span;

    // The angles QPainter's arcs and pies take (sixteenths of a degree counter-clockwise
    // from three o'clock, truncated toward zero) for the piece of the scale that begins
    // `from` degrees along it and runs `length` degrees.  `extra` sixteenths are added
    // before truncation.
    int arcStart(double from, double length, double extra = 0) const;
    static int arcSpan(double length);

    // The angle of the point `fraction` of the way along the scale; turning the painter by
    // it points the downward axis there.  A fraction that is not finite (a value in a range
    // too wide for a double to measure) points at the start.
    double angleOf(double fraction) const { return std::isfinite(fraction) ? start + span * fraction : start; }

    // A radial line of a tick: pen width and the distances from the centre it runs between.
    struct Tick {
        qreal width;
        qreal from;
        qreal to;
    };

    // Past this many intervals neighbouring ticks lie far closer than the thinnest tick is
    // wide (a twentieth of a degree on a whole circle) and merge into one band.
    static constexpr int mostTicks = 7200;

    // major x minor + 1 ticks from the start to the end of the scale; every minor-th one,
    // the first included, is a major tick.  A scale too fine to tell the ticks apart (more
    // than mostTicks intervals) is drawn with fewer divisions.  `recolor`, when given, may change the pen
    // before major tick k (0, 1, ...) is drawn; minor ticks keep the pen of the major tick
    // before them.
    void drawTicks(QPainter *painter, QPen pen, int major, int minor,
                   const Tick &majorTick, const Tick &minorTick,
                   const std::function<void(QPen &pen, int k)> &recolor = {}) const;

    // `count` ticks from the start of the scale, `step` degrees apart, for the dials whose
    // ticks follow a rule of their own (one per unit, lit up to the value, a fixed list):
    // `tickAt(i, pen)` sets the pen of tick i and returns its line.  More ticks than can be
    // told apart are thinned to every k-th one, k steps apart, so an absurd count draws the
    // same band promptly.
    void drawTickRun(QPainter *painter, qint64 count, double step,
                     const std::function<Tick(qint64 i, QPen &pen)> &tickAt) const;

    // major + 1 numbers, number i being minValue + i x (maxValue - minValue) / major as
    // `format` writes it, centred on the circle of `radius` at its place of the scale: left
    // edge at radius x cos(a) - width / 2, baseline at -radius x sin(a) + height / 4, both
    // truncated toward zero, with the metrics of the painter's font.  `heightAdjust` is
    // taken off the font height first.  Too many numbers to read are drawn as fewer.
    void drawNumbers(QPainter *painter, double radius, int major, double minValue, double maxValue,
                     const std::function<QString(double number)> &format, double heightAdjust = 0) const;
};

#endif // ZEB_GAUGESCALE_P_H
