/*
 * Scales the press position's fraction of the slider's length to its range and sets that value.
 */
#include "sliderjump_p.h"

#include "values/valuerange.h"

#include <QSlider>

#include <cmath>

namespace SliderJump {

bool jumpTo(QSlider *slider, const QPoint &pos)
{
    const bool horizontal = slider->orientation() == Qt::Horizontal;
    const int length = horizontal ? slider->width() : slider->height();
    if (length <= 0) {
        return false;
    }
    const double minValue = slider->minimum();
    // Subtracted in double, since a range wider than an int would overflow.
    const double span = double(slider->maximum()) - minValue;
    const double value = horizontal ? double(pos.x()) / length * span + minValue
                                    : slider->maximum() - double(pos.y()) / length * span;
    // Floor after adding a half takes -2.5 to -2, where std::round would give -3.
    slider->setValue(ValueRange::toInt(std::floor(value + 0.5)));
    return true;
}

} // namespace SliderJump
