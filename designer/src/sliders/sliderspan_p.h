#ifndef SLIDERSPAN_P_H
#define SLIDERSPAN_P_H

class QAbstractSlider;
class QSlider;
class QStyleOptionSlider;

namespace SliderSpan {

// Qt's styles place a slider's handle from maximum - minimum worked out in 32 bits: a span
// past INT_MAX divides by zero as the slider paints, or puts the handle anywhere.  Called
// from sliderChange() on every range change, with the range as it stood before (which it
// then brings up to date): a range wider than INT_MAX is narrowed to exactly INT_MAX, the
// end that moved staying where it was put and the other following it; when both moved, the
// minimum stays.  Returns true when it narrowed the range, in which case the narrowed range
// has already been through sliderChange() and the caller has nothing left to do.
bool hold(QAbstractSlider *slider, int &lastMinimum, int &lastMaximum);

// Paints the slider from `option` (its own style option) when its tick marks would fall
// less than a pixel apart, with the marks held a pixel apart: the styles walk the range mark
// by mark, so a range of billions with a small interval took minutes to paint.  Returns
// false, painting nothing, when the marks are sparse enough for QSlider's own paint.
bool paintDenseTicks(QSlider *slider, QStyleOptionSlider *option);

} // namespace SliderSpan

#endif // SLIDERSPAN_P_H
