#include "sliderspan_p.h"

#include <QAbstractSlider>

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

} // namespace SliderSpan
