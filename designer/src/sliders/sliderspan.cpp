#include "sliderspan_p.h"

#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>

#include <limits>

namespace SliderSpan {

bool hold(QAbstractSlider *slider, int &lastMinimum, int &lastMaximum)
{
    constexpr qint64 widest = std::numeric_limits<int>::max();
    const int minimum = slider->minimum();
    const int maximum = slider->maximum();
    const bool onlyMaximumMoved = minimum == lastMinimum && maximum != lastMaximum;
    lastMinimum = minimum;
    lastMaximum = maximum;
    if (qint64(maximum) - minimum <= widest) {
        return false;
    }
    // Past INT_MAX the minimum is below 0 and the maximum above it, so both results fit.
    if (onlyMaximumMoved) {
        slider->setRange(int(maximum - widest), maximum);
    } else {
        slider->setRange(minimum, int(minimum + widest));
    }
    return true;
}

bool paintDenseTicks(QSlider *slider, QStyleOptionSlider *option)
{
    if (slider->tickPosition() == QSlider::NoTicks) {
        return false;
    }
    // The interval the style walks: its own, or without one the single step unless its marks
    // fall closer than 3 pixels, then the page step; the available length is the style's own
    // measure of the groove.
    const int available = qMax(1, slider->style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, option, slider));
    qint64 interval = option->tickInterval;
    if (interval <= 0) {
        interval = option->singleStep;
        if (QStyle::sliderPositionFromValue(option->minimum, option->maximum, option->singleStep, available)
                - QStyle::sliderPositionFromValue(option->minimum, option->maximum, 0, available)
            < 3) {
            interval = option->pageStep;
        }
    }
    const qint64 span = qint64(option->maximum) - option->minimum;
    const qint64 closest = (span + available - 1) / available;
    if (interval >= closest) {
        return false;
    }

    option->tickInterval = int(closest);
    option->subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle | QStyle::SC_SliderTickmarks;
    if (slider->isSliderDown()) {
        option->activeSubControls = QStyle::SC_SliderHandle;
        option->state |= QStyle::State_Sunken;
    }
    QPainter painter(slider);
    slider->style()->drawComplexControl(QStyle::CC_Slider, option, &painter, slider);
    return true;
}

} // namespace SliderSpan
