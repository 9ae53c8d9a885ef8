/*
 * Keeps the set value apart from the drawn one, so a control can report a change at once and draw
 * it gradually. Range rules are left to ValueRange and the movement to ValueGlide. After a
 * successful setValue() the control calls show(), which jumps or starts the timer; ticks come back
 * through step() until the drawn value arrives. Both ways end in `rested`.
 */
#include "motion/animatedvalue.h"

#include "motion/shownmotion.h"
#include "motion/valueglide.h"
#include "values/assign.h"

#include <QTimer>
#include <QWidget>

AnimatedValue::AnimatedValue(QWidget *widget, bool animated, double animationStep)
    : animationStep(animationStep)
    , widget(widget)
{
    if (animated) {
        timer = new ShownTimer(widget, 10);
    }
}

AnimatedValue::~AnimatedValue()
{
    // The timer belongs to the widget, which is being destroyed with this.
    if (timer && timer->isActive()) {
        timer->stop();
    }
}

bool AnimatedValue::setRange(double minValue, double maxValue)
{
    return ValueRange::store(this->minValue, this->maxValue, minValue, maxValue);
}

double AnimatedValue::pulledValue() const
{
    return ValueRange::clamp(value, minValue, maxValue);
}

bool AnimatedValue::setValue(double value)
{
    // Saved first because assign() overwrites the member; the direction is judged from the clamped
    // result.
    const double previous = this->value;
    if (!ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        return false;
    }
    if (this->value > previous) {
        reverse = false;
    } else if (this->value < previous) {
        reverse = true;
    }
    return true;
}

void AnimatedValue::show()
{
    if (!animation || !timer) {
        currentValue = value;
        widget->update();
        // An empty std::function throws when called.
        if (rested) {
            rested();
        }
    } else {
        timer->start();
    }
}

void AnimatedValue::step()
{
    const bool moving = ValueGlide::step(currentValue, value, animationStep);
    if (!moving && timer) {
        timer->stop();
    }
    reverse = currentValue > value;
    widget->update();
    // Called last, so the hook sees the final value and direction.
    if (!moving && rested) {
        rested();
    }
}

bool AnimatedValue::setAnimationStep(double animationStep)
{
    // The order matters: a refused step never reaches the assignment.
    return ValueRange::acceptsStep(animationStep) && assignChanged(this->animationStep, animationStep);
}
