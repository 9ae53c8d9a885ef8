#include "sliderspan_p.h"

#include <QPainter>
#include <QRect>
#include <QSlider>
#include <QStyle>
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

bool paintBoundedTicks(QSlider *slider, QStyleOptionSlider *option)
{
    if (slider->tickPosition() == QSlider::NoTicks) {
        return false;
    }
    const QStyle *style = slider->style();
    // The interval the style walks: its own, or without one the single step unless its marks
    // fall closer than 3 pixels, then the page step, and at least 1; the available length is
    // the style's own measure of the groove.
    const int available = qMax(1, style->pixelMetric(QStyle::PM_SliderSpaceAvailable, option, slider));
    qint64 interval = option->tickInterval;
    if (interval <= 0) {
        interval = option->singleStep;
        if (QStyle::sliderPositionFromValue(option->minimum, option->maximum, option->singleStep, available)
                - QStyle::sliderPositionFromValue(option->minimum, option->maximum, 0, available)
            < 3) {
            interval = option->pageStep;
        }
    }
    interval = qMax<qint64>(1, interval);
    const qint64 span = qint64(option->maximum) - option->minimum;
    const qint64 closest = (span + available - 1) / available;
    // The walk ends on the first mark past maximum + 1.
    const qint64 past = qint64(option->maximum) + 1;
    const qint64 lastMark = option->minimum + ((past - option->minimum) / interval + 1) * interval;
    if (interval >= closest && lastMark <= std::numeric_limits<int>::max()) {
        return false;
    }

    // The handle's travel and place, as the style lays it out on the slider's own range.  The
    // option is moved in place rather than copied: a hostile setter may have stored a tick
    // position that is no enumerator, which a copy would read as one.
    const bool horizontal = slider->orientation() == Qt::Horizontal;
    const int position = option->sliderPosition;
    const auto handleAt = [&](int at) {
        option->sliderPosition = at;
        const QRect handle = style->subControlRect(QStyle::CC_Slider, option, QStyle::SC_SliderHandle, slider);
        return horizontal ? handle.x() : handle.y();
    };
    const int start = handleAt(option->minimum);
    const int travel = qAbs(handleAt(option->maximum) - start);
    const int place = qMin(travel, qAbs(handleAt(position) - start));
    const qint64 spacing = span > 0 ? (interval * travel + span / 2) / span : 1;

    option->minimum = 0;
    option->maximum = travel;
    option->sliderPosition = place;
    option->sliderValue = place;
    option->tickInterval = int(qBound<qint64>(1, spacing, qint64(travel) + 1));
    option->subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle | QStyle::SC_SliderTickmarks;
    if (slider->isSliderDown()) {
        option->activeSubControls = QStyle::SC_SliderHandle;
        option->state |= QStyle::State_Sunken;
    }
    QPainter painter(slider);
    style->drawComplexControl(QStyle::CC_Slider, option, &painter, slider);
    return true;
}

} // namespace SliderSpan
