#ifndef ZEB_KNOBDRAG_P_H
#define ZEB_KNOBDRAG_P_H

#include <QPointF>
#include <QRect>

// How the knobs turn the mouse into a value.  A press with any button starts a drag and
// picks the value under the pointer, moves go on picking while the drag lasts, a release
// ends it.  The value is read from the direction of the pointer seen from the centre of the
// widget, with the scale taken as centred on twelve o'clock: twelve o'clock is the middle
// of the range and the two sides of six o'clock are its ends.
class KnobDrag
{
public:
    // Starts the drag; returns true, so the caller picks the value at once.
    bool press()
    {
        pressed = true;
        return true;
    }
    // Whether a move picks a value.
    bool move() const { return pressed; }
    void release() { pressed = false; }

    // The value at `pos` for a scale with gaps of `startAngle` and `endAngle` before and
    // after it, over minValue..maxValue, held to the range.  A scale with no span left (the
    // gaps take the whole turn or more) has no value to pick: returns false.
    static bool valueAt(const QRect &rect, const QPointF &pos, int startAngle, int endAngle,
                        double minValue, double maxValue, double *value);

private:
    bool pressed = false;
};

#endif // ZEB_KNOBDRAG_P_H
