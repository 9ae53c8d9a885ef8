/*
 * Holds a gauge's set value and the drawn value that follows it. setRange() leaves the value
 * alone, so the gauge must feed pulledValue() back through its setter. setValue() moves only the
 * target; show() then copies it to currentValue or starts the timer, whose ticks arrive in step()
 * until the two meet.
 */
#include "gaugevalue.h"

#include "valueglide.h"

#include <QTimer>
#include <QWidget>
#include <qnumeric.h>

GaugeValue::GaugeValue(QWidget *widget, bool animated, double animationStep)
    : animationStep(animationStep)
    , widget(widget)
{
    if (animated) {
        timer = new QTimer(widget);
        timer->setInterval(10);
    }
}

GaugeValue::~GaugeValue()
{
    if (timer && timer->isActive()) {
        timer->stop();
    }
}

bool GaugeValue::setRange(double minValue, double maxValue)
{
    // Written so that a bound that is not a number fails too; an infinite bound would
    // leave no finite place on the scale for any value.
    if (!(minValue < maxValue) || !qIsFinite(minValue) || !qIsFinite(maxValue)) {
        return false;
    }
    this->minValue = minValue;
    this->maxValue = maxValue;
    return true;
}

double GaugeValue::pulledValue() const
{
    return qBound(minValue, value, maxValue);
}

bool GaugeValue::setValue(double value)
{
    // With 0 to 100 and 100 stored, setting 150 passes this test, clamps to 100 and returns true
    // with `reverse` untouched.
    if (value == this->value) {
        return false;
    }

    value = qBound(minValue, value, maxValue);
    if (value > this->value) {
        reverse = false;
    } else if (value < this->value) {
        reverse = true;
    }
    this->value = value;
    return true;
}

void GaugeValue::show()
{
    if (!animation || !timer) {
        currentValue = value;
        widget->update();
    } else {
        // A glide under way is not reset: it goes on from currentValue toward the new target.
        timer->start();
    }
}

void GaugeValue::step()
{
    if (!ValueGlide::step(currentValue, value, animationStep)) {
        timer->stop();
    }
    reverse = currentValue > value;
    widget->update();
}

bool GaugeValue::setAnimationStep(double animationStep)
{
    // Negated so that NaN, which fails every comparison, is refused.
    if (!(animationStep > 0) || this->animationStep == animationStep) {
        return false;
    }
    this->animationStep = animationStep;
    return true;
}
