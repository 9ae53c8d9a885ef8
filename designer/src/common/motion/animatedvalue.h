#ifndef ZEB_ANIMATEDVALUE_H
#define ZEB_ANIMATEDVALUE_H

#include "motion/shownmotion.h"
#include "values/valuerange.h"

#include <functional>

class QWidget;

// The range, the set value and the drawn value of a control whose value can glide (the
// gauges, the progress ring, the rulers).  Range and value follow the one range rule of
// valuerange.h, with "unchanged" judged before clamping: the same out-of-range value set
// twice is taken, and reported, twice.  The drawn value either jumps to the set value or,
// with `animation` on, moves toward it by `animationStep` every 10 ms and comes to rest
// exactly on it.
//
// The control keeps its own signal and slots: its setters call into this and emit what they
// must, its `updateValue` slot calls step().  The macros at the end write those members.
class AnimatedValue
{
public:
    // An animated control gets a 10 ms timer, child of `widget`, not started; the control
    // connects its timeout to its own `updateValue` slot.  A glide rests while the control is
    // off screen and goes on when it is shown.
    AnimatedValue(QWidget *widget, bool animated, double animationStep = 0.5);
    ~AnimatedValue();

    AnimatedValue(const AnimatedValue &) = delete;
    AnimatedValue &operator=(const AnimatedValue &) = delete;

    double minValue = 0;
    double maxValue = 100;
    double value = 0;
    double currentValue = 0; // the drawn value
    bool animation = false;
    double animationStep;
    bool reverse = false;    // direction of the running glide: false upward, true downward
    ShownTimer *timer = nullptr;

    // Called each time the drawn value comes to rest on the set value: at once when it jumps,
    // on the last tick when it glides.  A control that notes where its value settled (the
    // marks of the lowest and highest reading) hooks in here.
    std::function<void()> rested;

    // Stores an accepted range (finite, minimum below maximum) and returns true; any other is
    // ignored.  The control then hands pulledValue() to its own value setter, which does
    // nothing when the value already lies inside and otherwise emits the moved value.
    bool setRange(double minValue, double maxValue);
    double pulledValue() const;

    // Returns false for a value that is not finite or equals the stored value (tested before
    // clamping).  Otherwise clamps, stores, notes the direction and returns true; the control
    // emits, then calls show().
    bool setValue(double value);

    // Jumps to the set value and repaints, or starts the glide when `animation` is on.
    void show();

    // One tick of the glide: moves the drawn value one step toward the set value, stops the
    // timer once it rests there, and repaints.
    void step();

    // Refuses a step that is not finite or not above 0 (the glide would never arrive), and an
    // unchanged one; returns whether the step was taken.
    bool setAnimationStep(double animationStep);

    // Where `value` lies in the range, 0 at the minimum and 1 at the maximum.
    double fraction(double value) const { return (value - minValue) / (maxValue - minValue); }
    double drawnFraction() const { return fraction(currentValue); }

private:
    QWidget *widget;
};

// The range getters and the single-bound setters of a control holding an AnimatedValue in
// `member`; each setter goes through the control's own setRange(), pushing the other bound
// one unit beyond the new one when the new one reaches it.
#define ZEB_ANIMATED_RANGE_ACCESSORS(Class, member) \
    double Class::getMinValue() const { return member->minValue; } \
    double Class::getMaxValue() const { return member->maxValue; } \
    void Class::setMinValue(double minValue) \
    { \
        const QPair<double, double> bounds = ValueRange::withLower(member->maxValue, minValue); \
        setRange(bounds.first, bounds.second); \
    } \
    void Class::setMaxValue(double maxValue) \
    { \
        const QPair<double, double> bounds = ValueRange::withUpper(member->minValue, maxValue); \
        setRange(bounds.first, bounds.second); \
    }

// The value getter and setValue(int).  A control whose setValue(double) does more than emit
// one valueChanged (an editable gauge) takes these and writes that setter itself.
#define ZEB_ANIMATED_VALUE_ACCESSORS(Class, member) \
    double Class::getValue() const { return member->value; } \
    void Class::setValue(int value) { setValue(double(value)); }

// The value getter and both value setters, emitting valueChanged with the stored value as
// `SignalType`.  A control with a fixed range (a compass) has these alone.
#define ZEB_ANIMATED_VALUE_SETTERS(Class, member, SignalType) \
    ZEB_ANIMATED_VALUE_ACCESSORS(Class, member) \
    void Class::setValue(double value) \
    { \
        if (!member->setValue(value)) { \
            return; \
        } \
        emit valueChanged(ValueRange::signalValue<SignalType>(member->value)); \
        member->show(); \
    }

// The accessors and slots that every ranged control holding an AnimatedValue writes the same way.
#define ZEB_ANIMATED_VALUE_MEMBERS(Class, member, SignalType) \
    ZEB_ANIMATED_RANGE_ACCESSORS(Class, member) \
    ZEB_ANIMATED_VALUE_SETTERS(Class, member, SignalType)

// Both range setters of a control whose cached face shows the range: a new range pulls the
// value in through the control's own setter (signal included), then changeFace() redraws.
#define ZEB_ANIMATED_RANGE_MEMBERS(Class, member) \
    void Class::setRange(double minValue, double maxValue) \
    { \
        if (!member->setRange(minValue, maxValue)) { \
            return; \
        } \
        setValue(member->pulledValue()); \
        changeFace(); \
    } \
    void Class::setRange(int minValue, int maxValue) { setRange(double(minValue), double(maxValue)); }

// The animation accessors, setters and the timer slot of an animated control.  Switching the
// animation neither starts nor stops a running glide.
#define ZEB_ANIMATED_ANIMATION_MEMBERS(Class, member) \
    bool Class::getAnimation() const { return member->animation; } \
    double Class::getAnimationStep() const { return member->animationStep; } \
    void Class::setAnimation(bool animation) \
    { \
        if (member->animation != animation) { \
            member->animation = animation; \
            update(); \
        } \
    } \
    void Class::setAnimationStep(double animationStep) \
    { \
        if (member->setAnimationStep(animationStep)) { \
            update(); \
        } \
    } \
    void Class::updateValue() { member->step(); }

#endif // ZEB_ANIMATEDVALUE_H
