#ifndef ZEB_GAUGEVALUE_H
#define ZEB_GAUGEVALUE_H

#include <QtGlobal>

#include <limits>

class QTimer;
class QWidget;

// The range, the set value and the drawn value of a pointer gauge, with the rules they all
// share: a range is taken only when its minimum lies below its maximum, a set value is
// clamped into the range, and the drawn value either jumps to the set value or glides
// there in steps of `animationStep` every 10 ms and comes to rest exactly on it.
//
// The gauge keeps its own signal and slots: its setters call into this and emit what they
// must, its `updateValue` slot calls step().
class GaugeValue
{
public:
    // An animated gauge gets a 10 ms timer, child of `widget`, not started; the gauge
    // connects its timeout to its own `updateValue` slot.
    GaugeValue(QWidget *widget, bool animated, double animationStep = 0.5);
    ~GaugeValue();

    GaugeValue(const GaugeValue &) = delete;
    GaugeValue &operator=(const GaugeValue &) = delete;

    double minValue = 0;
    double maxValue = 100;
    double value = 0;
    double currentValue = 0; // the drawn value
    bool animation = false;
    double animationStep;
    bool reverse = false;    // direction of the running glide: false upward, true downward
    QTimer *timer = nullptr;

    // Stores a finite range whose minimum lies below its maximum and returns true; any
    // other is ignored.  The gauge then hands pulledValue() to its own value setter, which does
    // nothing when the value already lies inside and otherwise emits the moved value.
    bool setRange(double minValue, double maxValue);
    double pulledValue() const;

    // Returns false when `value` equals the stored value.  The test comes before
    // clamping, so the same out-of-range value set twice is taken (and reported) twice.
    // Otherwise clamps, stores and returns true; the gauge emits, then calls show().
    bool setValue(double value);

    // Jumps to the set value and repaints, or starts the glide when `animation` is on.
    void show();

    // One tick of the glide: moves the drawn value one step toward the set value,
    // stops the timer once it rests there, and repaints.
    void step();

    // A step of 0 or less, or not a number, is refused: the glide would never arrive.
    bool setAnimationStep(double animationStep);

    // Where `value` lies in the range, 0 at the minimum and 1 at the maximum.
    double fraction(double value) const { return (value - minValue) / (maxValue - minValue); }
    double drawnFraction() const { return fraction(currentValue); }

private:
    QWidget *widget;
};

// The payload of valueChanged: the stored value, truncated toward zero for an int signal
// and held to the int range first, so a value beyond it reports the nearest int.
template <typename SignalType>
inline SignalType gaugeSignalValue(double value)
{
    return SignalType(value);
}

template <>
inline int gaugeSignalValue<int>(double value)
{
    return int(qBound(double(std::numeric_limits<int>::min()), value, double(std::numeric_limits<int>::max())));
}

// The accessors and slots that every gauge with a `gauge` member of this class writes the
// same way: range getters, the single-bound setters, both value setters (emitting
// valueChanged with the stored value converted to `SignalType`).  Each gauge writes its
// own setRange, which decides what a new range must rebuild.
#define ZEB_GAUGE_VALUE_MEMBERS(Class, SignalType) \
    double Class::getMinValue() const { return gauge->minValue; } \
    double Class::getMaxValue() const { return gauge->maxValue; } \
    double Class::getValue() const { return gauge->value; } \
    void Class::setMinValue(double minValue) { setRange(minValue, gauge->maxValue); } \
    void Class::setMaxValue(double maxValue) { setRange(gauge->minValue, maxValue); } \
    void Class::setValue(int value) { setValue(double(value)); } \
    void Class::setValue(double value) \
    { \
        if (!gauge->setValue(value)) { \
            return; \
        } \
        emit valueChanged(gaugeSignalValue<SignalType>(gauge->value)); \
        gauge->show(); \
    }

// Both range setters of a gauge whose face shows the range: a new range pulls the value in
// through the gauge's own setter (signal included) and repaints the face.
#define ZEB_GAUGE_RANGE_MEMBERS(Class) \
    void Class::setRange(double minValue, double maxValue) \
    { \
        if (!gauge->setRange(minValue, maxValue)) { \
            return; \
        } \
        setValue(gauge->pulledValue()); \
        changeFace(); \
    } \
    void Class::setRange(int minValue, int maxValue) { setRange(double(minValue), double(maxValue)); }

// The animation accessors, setters and the timer slot of an animated gauge.
#define ZEB_GAUGE_ANIMATION_MEMBERS(Class) \
    bool Class::getAnimation() const { return gauge->animation; } \
    double Class::getAnimationStep() const { return gauge->animationStep; } \
    void Class::setAnimation(bool animation) \
    { \
        if (gauge->animation != animation) { \
            gauge->animation = animation; \
            update(); \
        } \
    } \
    void Class::setAnimationStep(double animationStep) \
    { \
        if (gauge->setAnimationStep(animationStep)) { \
            update(); \
        } \
    } \
    void Class::updateValue() { gauge->step(); }

#endif // ZEB_GAUGEVALUE_H
