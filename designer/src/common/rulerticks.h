#ifndef ZEB_RULERTICKS_H
#define ZEB_RULERTICKS_H

#include <QtGlobal>

#include <functional>

class QTimer;
class QWidget;

// The straight rulers share two rules: where their ticks go, and how their drawn value
// glides toward a newly set value.
namespace RulerTicks {

enum Kind : int {
    Long,   // the value is a multiple of the long step
    Medium, // a multiple of half the long step (rulers without medium ticks draw it short)
    Short
};

struct Tick
{
    qint64 value;  // the value the tick stands for
    double offset; // pixels from the end of the line the walk started at
    Kind kind;
};

// Steps the rulers accept: the long step never below the short one, the short step never
// above the long one, a positive short step and a long step that is not 0.  Other steps
// would walk forever or divide by zero, so the setters refuse them.
inline bool validShortStep(int step) { return step > 0; }
inline bool validLongStep(int step) { return step != 0; }
inline bool acceptsLongStep(int longStep, int shortStep) { return longStep >= shortStep && validLongStep(longStep); }
inline bool acceptsShortStep(int shortStep, int longStep) { return shortStep <= longStep && validShortStep(shortStep); }

// Walks a line of `length` pixels that stands for minValue..maxValue and hands each tick
// to `visit`.  The walk starts at the truncated end value (maxValue when `fromMax`, else
// minValue) at offset 0 and moves by `shortStep` value units, shortStep * length / range
// pixels, while the value stays inside the range.  A non-integral end therefore shifts
// every tick by its fraction.  Nothing is collected, and a range of more than 100000 ticks
// (or with an end beyond 1e15) walks no tick at all, so no range stalls a paint.
void walk(double minValue, double maxValue, int longStep, int shortStep, double length, bool fromMax,
          const std::function<void(const Tick &tick)> &visit);

} // namespace RulerTicks

// The animated value of the rulers (and of the progress ring, whose rule is the same): the
// set value, the drawn value and the 10 ms timer that moves one toward the other.  The drawn value comes to rest exactly on the set value and
// takes its direction from where it is now, so a target changed mid-way is always reached.
class RulerGlide
{
public:
    // Creates the timer as a child of `widget`; the widget connects its timeout to its own
    // updateValue slot, which calls tick().
    explicit RulerGlide(QWidget *widget, double step = 0.5);
    ~RulerGlide();

    double minValue = 0;
    double maxValue = 100;
    double value = 0;        // the set value, kept inside the range
    double currentValue = 0; // the drawn value
    bool reverse = false;    // direction of the running glide: true while moving down
    bool animation = false;
    double step;

    QTimer *timer() const { return clock; }

    // Refuses a range whose minimum is not below its maximum (false); otherwise stores it
    // and moves a set value left outside to the nearer end through `setValue`, the
    // control's own, so that its signal goes out.  The caller repaints on true.
    bool setRange(double minValue, double maxValue, const std::function<void(double)> &setValue);
    // Clamps `v` into the range and stores it; returns false when `v` equals the stored
    // value (the test comes before clamping, so the same out-of-range value set twice is
    // taken twice).  The caller emits its signal, then calls start().
    bool set(double v);
    // Jumps to the set value, or starts the glide when animation is on.
    void start();
    // One timer tick; stops the timer once the drawn value rests on the set value.
    void tick();
    // Steps of 0 or less never arrive and are refused.
    bool setStep(double step);

private:
    QTimer *clock;
};

#endif // ZEB_RULERTICKS_H
