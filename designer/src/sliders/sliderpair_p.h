#ifndef SLIDERPAIR_P_H
#define SLIDERPAIR_P_H

#include "values/valuerange.h"

// The two ends of a selection, leftValue..rightValue, kept in order inside the slider's
// range by every operation of the sliders that select one.
namespace SliderPair {

// Whether the pair may be taken as it is: in order and inside the range.  A pair that is
// not is refused, never clamped.
inline bool accepts(int leftValue, int rightValue, int minValue, int maxValue)
{
    return leftValue <= rightValue && leftValue >= minValue && rightValue <= maxValue;
}

// After a new range: both ends held to it, which keeps them in order even when the range
// lies wholly beside the old pair.  Returns whether either end moved.
inline bool pullInto(int &leftValue, int &rightValue, int minValue, int maxValue)
{
    const int left = ValueRange::clamp(leftValue, minValue, maxValue);
    const int right = ValueRange::clamp(rightValue, minValue, maxValue);
    const bool moved = left != leftValue || right != rightValue;
    leftValue = left;
    rightValue = right;
    return moved;
}

} // namespace SliderPair

#endif // SLIDERPAIR_P_H
