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

// Paints the slider from `option` (its own style option) when the style could not walk its
// tick marks promptly, and returns false, painting nothing, when QSlider's own paint can.
// The styles walk the range mark by mark from the minimum until a mark passes the maximum:
// marks less than a pixel apart over billions of values took minutes, and with the maximum
// within an interval of INT_MAX no mark can pass it and the walk never ends.  The style then
// gets the marks on a range as long as the handle's travel in pixels, spaced as the slider's
// own range spaces them but never closer than a pixel, and the handle where the slider's own
// range puts it.
bool paintBoundedTicks(QSlider *slider, QStyleOptionSlider *option);

} // namespace SliderSpan

#endif // SLIDERSPAN_P_H
