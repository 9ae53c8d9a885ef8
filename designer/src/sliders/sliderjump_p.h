#ifndef SLIDERJUMP_P_H
#define SLIDERJUMP_P_H

#include <QPoint>

class QSlider;

namespace SliderJump {

// Moves the slider's value to the pressed place: the left edge of a horizontal slider
// stands for its minimum and the right edge for its maximum, the top edge of a vertical one
// for its maximum and the bottom edge for its minimum.  The place's value is rounded half
// up, on either side of 0, and clamped by the slider.  Returns false, moving nothing, when
// the slider has no length along its orientation.
bool jumpTo(QSlider *slider, const QPoint &pos);

} // namespace SliderJump

#endif // SLIDERJUMP_P_H
