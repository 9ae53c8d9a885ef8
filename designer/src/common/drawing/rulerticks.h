#ifndef ZEB_RULERTICKS_H
#define ZEB_RULERTICKS_H

#include "values/valuerange.h"

#include <QtGlobal>

#include <functional>

// Where the straight rulers and the ruler slider put their ticks.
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

// Past this many ticks a ruler is a solid band of overlapping lines and numbers at any
// widget size: a range that would need more draws none rather than spending minutes on a
// single paint.
constexpr double MaxTicks = 100000;

// Steps the rulers accept: the long step never below the short one, the short step never
// above the long one, a positive short step and a long step that is not 0.  Other steps
// would walk forever or divide by zero, so the setters refuse them.
inline bool validShortStep(int step) { return ValueRange::acceptsStep(step); }
inline bool validLongStep(int step) { return step != 0; }
inline bool acceptsLongStep(int longStep, int shortStep) { return longStep >= shortStep && validLongStep(longStep); }
inline bool acceptsShortStep(int shortStep, int longStep) { return shortStep <= longStep && validShortStep(shortStep); }

// The precision and step setters of a ruler: a precision above 3 and the steps above are
// refused; an accepted change redraws the cached face.
#define ZEB_RULER_STEP_SETTERS(Class) \
    void Class::setPrecision(int precision) \
    { \
        if (precision <= 3 && assignChanged(this->precision, precision)) { \
            changeFace(); \
        } \
    } \
    void Class::setLongStep(int longStep) \
    { \
        if (RulerTicks::acceptsLongStep(longStep, shortStep) && assignChanged(this->longStep, longStep)) { \
            changeFace(); \
        } \
    } \
    void Class::setShortStep(int shortStep) \
    { \
        if (RulerTicks::acceptsShortStep(shortStep, longStep) && assignChanged(this->shortStep, shortStep)) { \
            changeFace(); \
        } \
    }

// Walks a line of `length` pixels that stands for minValue..maxValue and hands each tick
// to `visit`.  The walk starts at the truncated end value (maxValue when `fromMax`, else
// minValue) at offset 0 and moves by `shortStep` value units, shortStep * length / range
// pixels, while the value stays inside the range.  A non-integral end therefore shifts
// every tick by its fraction.  Nothing is collected, and a range of more than 100000 ticks
// (or with an end beyond 1e15) walks no tick at all, so no range stalls a paint.
void walk(double minValue, double maxValue, int longStep, int shortStep, double length, bool fromMax,
          const std::function<void(const Tick &tick)> &visit);

} // namespace RulerTicks

#endif // ZEB_RULERTICKS_H
