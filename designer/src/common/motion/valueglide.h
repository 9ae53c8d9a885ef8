#ifndef ZEB_VALUEGLIDE_H
#define ZEB_VALUEGLIDE_H

#include <QtGlobal>

// The animated value of the gauges, rings and rulers: the drawn value moves toward the set
// value by a fixed step per timer tick.
namespace ValueGlide {

// Moves `current` one step toward `target`.  The direction comes from where the drawn
// value is now, so a target changed mid-way is always reached, and the step that would
// reach or pass the target lands exactly on it.  Returns true while more steps are needed
// (the caller stops its timer on false).  A step of 0 or less never reaches anything, so
// setters refuse it before it gets here.
inline bool step(double &current, double target, double step)
{
    if (current < target) {
        current = (target - current <= step) ? target : current + step;
    } else if (current > target) {
        current = (current - target <= step) ? target : current - step;
    }
    return current != target;
}

} // namespace ValueGlide

#endif // ZEB_VALUEGLIDE_H
