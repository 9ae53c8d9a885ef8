#ifndef ZEB_VALUERANGE_H
#define ZEB_VALUERANGE_H

#include <QtGlobal>

#include <cmath>
#include <limits>
#include <type_traits>

// The one range-and-value rule of every control with a value range:
//
// - a range is taken only when both bounds are finite and the minimum lies below the
//   maximum; it is never swapped, and a refused range changes nothing;
// - a value, bound or step that is not a finite number is refused;
// - a taken value is clamped into the range before it is stored, so signals carry the
//   stored value;
// - an int signal payload is the stored value truncated toward zero and held to the int
//   range, so a value beyond it reports the nearest int.
//
// The controls differ only where their own rules say so, and those differences are the
// parameters here: whether "unchanged" is judged before or after clamping, whether a value
// outside the range is clamped or refused, whether crossed bounds are refused or put in order
// (storeOrdered), and what a control does with a value that a new range leaves outside
// (its own setter, so its signal goes out, is the usual answer).
namespace ValueRange {

template <typename T>
inline bool isFinite(T value)
{
    if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(value);
    } else {
        return true;
    }
}

// Whether minValue..maxValue is a range a control may take.
template <typename T>
inline bool accepts(T minValue, T maxValue)
{
    return isFinite(minValue) && isFinite(maxValue) && minValue < maxValue;
}

// Stores an accepted range and returns true; returns false and stores nothing otherwise.
// The caller then pulls its value (or values) into the stored range.
template <typename T, typename U>
inline bool store(T &minValue, T &maxValue, U newMin, U newMax)
{
    if (!accepts(newMin, newMax)) {
        return false;
    }
    minValue = T(newMin);
    maxValue = T(newMax);
    return true;
}

// The variation of a control that puts its bounds in order instead of refusing them (a
// bound set past the other one trades places with it, and an empty range is allowed): both
// finite bounds are stored, the smaller as the minimum.  Returns false, storing nothing, when
// a bound is not finite.
template <typename T, typename U>
inline bool storeOrdered(T &minValue, T &maxValue, U first, U second)
{
    if (!isFinite(first) || !isFinite(second)) {
        return false;
    }
    minValue = T(qMin(first, second));
    maxValue = T(qMax(first, second));
    return true;
}

// `value` held to minValue..maxValue.
template <typename T>
inline T clamp(T value, T minValue, T maxValue)
{
    return qBound(minValue, value, maxValue);
}

// When a value setter judges "unchanged": against the value as given (the same
// out-of-range value set twice is taken twice, as the gauges do), or against the value
// after clamping (most other controls: a value that clamps to the stored one is nothing new).
enum class Unchanged : int {
    BeforeClamp,
    AfterClamp
};

// What a value setter does with a value outside the range: clamp it into the range (most
// controls), or refuse it and keep the stored value (a control whose value must already lie
// in a window it shows, such as the selected stretch of a range dial).
enum class Outside : int {
    Clamp,
    Refuse
};

// The first half of every value setter: refuses a value that is not finite, clamps it into
// the range (or refuses it there) and stores it.  Returns whether the setter goes on (emit,
// repaint, animate).
template <typename T, typename U>
inline bool assign(T &stored, U value, T minValue, T maxValue, Unchanged when = Unchanged::AfterClamp,
                   Outside outside = Outside::Clamp)
{
    if (!isFinite(value)) {
        return false;
    }
    if (outside == Outside::Refuse && (double(value) < double(minValue) || double(value) > double(maxValue))) {
        return false;
    }
    if (when == Unchanged::BeforeClamp && double(value) == double(stored)) {
        return false;
    }
    T clamped;
    if constexpr (std::is_floating_point_v<U> && std::is_integral_v<T>) {
        // Hold the double to the target range before converting: out of it, the
        // conversion itself is undefined.
        clamped = T(qBound(double(minValue), double(value), double(maxValue)));
    } else {
        clamped = clamp(T(value), minValue, maxValue);
    }
    if (when == Unchanged::AfterClamp && clamped == stored) {
        return false;
    }
    stored = clamped;
    return true;
}

// A step (animation step, tick step, glide step) is taken only when finite and above 0.
template <typename T>
inline bool acceptsStep(T step)
{
    return isFinite(step) && step > 0;
}

// Converts a double to an int without undefined behaviour: truncated toward zero, held to
// the int range, and 0 for a value that is not a number.  Use it wherever a double setting
// becomes an int for drawing or for a signal.
inline int toInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    return int(qBound(double(std::numeric_limits<int>::min()), value, double(std::numeric_limits<int>::max())));
}

// The payload of valueChanged for a control whose signal carries `SignalType`.
template <typename SignalType>
inline SignalType signalValue(double value)
{
    if constexpr (std::is_same_v<SignalType, int>) {
        return toInt(value);
    } else {
        return SignalType(value);
    }
}

} // namespace ValueRange

// The overloads that every control with a range writes the same way, each forwarding to the
// control's setRange(double, double) or setValue(double): setRange(int, int),
// setMinValue(double) and setMaxValue(double) (each keeping the other stored bound) and
// setValue(int).  The control keeps its bounds in the fields `minValue` and `maxValue`.  A
// control with a second range names its setters and fields with a suffix:
// ZEB_RANGE_OVERLOADS_OF(RulerDouble, Right) writes setRangeRight(int, int) and so on.
#define ZEB_RANGE_OVERLOADS_OF(Class, Side) \
    void Class::setRange##Side(int minValue, int maxValue) { setRange##Side(double(minValue), double(maxValue)); } \
    void Class::setMinValue##Side(double minValue) { setRange##Side(minValue, this->maxValue##Side); } \
    void Class::setMaxValue##Side(double maxValue) { setRange##Side(this->minValue##Side, maxValue); } \
    void Class::setValue##Side(int value) { setValue##Side(double(value)); }

#define ZEB_RANGE_OVERLOADS(Class) ZEB_RANGE_OVERLOADS_OF(Class, )

#endif // ZEB_VALUERANGE_H
