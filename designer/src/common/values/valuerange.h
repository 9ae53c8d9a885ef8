#ifndef ZEB_VALUERANGE_H
#define ZEB_VALUERANGE_H

#include <QPair>
#include <QtGlobal>

#include <cmath>
#include <limits>
#include <type_traits>

// The one range-and-value rule of every control with a value range:
//
// - a range is taken only when both bounds are finite and the minimum lies below the
//   maximum; it is never swapped, and a refused range changes nothing;
// - a single bound set onto or past the other one pushes the other one to one unit beyond it
//   (withLower, withUpper): a minimum of 150 on 0..100 gives 150..151, a maximum of -20 gives
//   -21..-20.  The result depends only on the bound set, so typing 150 and stepping up to it
//   one unit at a time end on the same range, and a form, which sets the bounds one at a time,
//   loads any range it was saved with.  Only where no unit is left beyond the bound (an int
//   at the edge of the int range, a double too large for one unit to count) is it refused;
// - a value, bound or step that is not a finite number is refused;
// - a taken value is clamped into the range before it is stored, so signals carry the
//   stored value;
// - an int signal payload is the stored value truncated toward zero and held to the int
//   range, so a value beyond it reports the nearest int.
//
// Pushing is this library's own rule.  QAbstractSlider lets a bound set past the other one
// take it along onto itself, leaving an empty range; a range here stays non-empty because
// drawing divides by its span.
//
// The controls differ only where their own rules say so, and those differences are the
// parameters here: whether "unchanged" is judged before or after clamping, whether a value
// outside the range is clamped or refused, whether a range may be empty (storeOrdered), how
// the other end of a pair follows one set past it (Follow), and what a control does with a
// value that a new range leaves outside (its own setter, so its signal goes out, is the usual
// answer).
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

// The variation of a control whose range may be empty: both finite bounds are stored, the
// smaller as the minimum.  Returns false, storing nothing, when a bound is not finite.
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

// How the other end of a pair follows when one end is set on its own onto or past it.  A form
// sets a control's properties one after another in the order they are declared, the lower end
// first, so refusing such an end loses saved forms: a range of 150 to 300 reaches a control
// whose maximum is still 100 as a minimum of 150.  The other end moves instead, and the pair
// the setter asks for is then taken or refused by the control's own setRange as any other.
enum class Follow : int {
    // A range, whose minimum stays below its maximum (drawing divides by the span): the other
    // bound is pushed to one unit beyond the new one.
    Push,
    // A selection inside a range, or a range that may be empty: the other end moves onto the
    // new one, as QAbstractSlider's does.
    Meet
};

namespace detail {

// The end one unit beyond `end` (step +1 or -1), held to what T can hold: an int end past the
// int range stops at its edge, where it meets `end` and the setter refuses the empty pair; a
// double so large that one unit is lost in it meets `end` too.
template <typename T>
inline T unitBeyond(T end, int step)
{
    if constexpr (std::is_integral_v<T>) {
        const qint64 beyond = qint64(end) + step;
        return T(qBound(qint64(std::numeric_limits<T>::min()), beyond, qint64(std::numeric_limits<T>::max())));
    } else {
        return end + T(step);
    }
}

} // namespace detail

// The pair that setting the lower end to `newLower` asks for, while the upper end is `upper`:
// the upper end as it is, or moved when the new lower end reaches it.  A value that is not a
// number is handed on as it is, for the pair's setter to refuse.
template <typename T>
inline QPair<T, T> withLower(T upper, T newLower, Follow follow = Follow::Push)
{
    if (follow == Follow::Push && newLower >= upper) {
        return {newLower, detail::unitBeyond(newLower, +1)};
    }
    if (follow == Follow::Meet && newLower > upper) {
        return {newLower, newLower};
    }
    return {newLower, upper};
}

// The pair that setting the upper end to `newUpper` asks for, while the lower end is `lower`
// (see withLower).
template <typename T>
inline QPair<T, T> withUpper(T lower, T newUpper, Follow follow = Follow::Push)
{
    if (follow == Follow::Push && newUpper <= lower) {
        return {detail::unitBeyond(newUpper, -1), newUpper};
    }
    if (follow == Follow::Meet && newUpper < lower) {
        return {newUpper, newUpper};
    }
    return {lower, newUpper};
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

// The single-bound setters setMinValue<Side>(Type) and setMaxValue<Side>(Type) of a control
// that keeps its bounds in the fields minValue<Side> and maxValue<Side> and takes a range
// through setRange<Side>(Type, Type): each keeps the other stored bound unless the new one
// reaches it, and then pushes it one unit beyond (see Follow).
#define ZEB_RANGE_BOUNDS_OF(Class, Side, Type) \
    void Class::setMinValue##Side(Type minValue) \
    { \
        const QPair<Type, Type> bounds = ValueRange::withLower<Type>(this->maxValue##Side, minValue); \
        setRange##Side(bounds.first, bounds.second); \
    } \
    void Class::setMaxValue##Side(Type maxValue) \
    { \
        const QPair<Type, Type> bounds = ValueRange::withUpper<Type>(this->minValue##Side, maxValue); \
        setRange##Side(bounds.first, bounds.second); \
    }

// The same for a control whose range is whole numbers: setMinValue(int) and setMaxValue(int).
#define ZEB_INT_RANGE_BOUNDS(Class) ZEB_RANGE_BOUNDS_OF(Class, , int)

// The overloads that every control with a range writes the same way, each forwarding to the
// control's setRange(double, double) or setValue(double): setRange(int, int), the
// single-bound setters setMinValue(double) and setMaxValue(double) above, and setValue(int).
// The control keeps its bounds in the fields `minValue` and `maxValue`.  A control with a
// second range names its setters and fields with a suffix: ZEB_RANGE_OVERLOADS_OF(RulerDouble,
// Right) writes setRangeRight(int, int) and so on.
#define ZEB_RANGE_OVERLOADS_OF(Class, Side) \
    void Class::setRange##Side(int minValue, int maxValue) { setRange##Side(double(minValue), double(maxValue)); } \
    ZEB_RANGE_BOUNDS_OF(Class, Side, double) \
    void Class::setValue##Side(int value) { setValue##Side(double(value)); }

#define ZEB_RANGE_OVERLOADS(Class) ZEB_RANGE_OVERLOADS_OF(Class, )

#endif // ZEB_VALUERANGE_H
