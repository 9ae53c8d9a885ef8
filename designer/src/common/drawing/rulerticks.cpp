#include "drawing/rulerticks.h"

#include <QtMath>

namespace RulerTicks {

namespace {
constexpr double MaxTickValue = 1e15;
} // namespace

void walk(double minValue, double maxValue, int longStep, int shortStep, double length, bool fromMax,
          const std::function<void(const Tick &tick)> &visit)
{
    if (!validShortStep(shortStep) || !validLongStep(longStep) || !(maxValue > minValue)) {
        return;
    }
    // Too many ticks draw none, nor does a range whose ends do not fit the 64-bit values.
    if ((maxValue - minValue) / shortStep > MaxTicks || qAbs(minValue) > MaxTickValue
        || qAbs(maxValue) > MaxTickValue) {
        return;
    }

    const double pixelStep = shortStep * length / (maxValue - minValue);
    const int half = longStep / 2;
    // Truncated toward zero; the values walk in whole numbers from there.
    const qint64 first = qint64(fromMax ? maxValue : minValue);
    const int direction = fromMax ? -1 : 1;

    for (qint64 i = 0;; ++i) {
        const qint64 v = first + direction * i * shortStep;
        if (fromMax ? v < minValue : v > maxValue) {
            break;
        }
        Kind kind = Short;
        if (v % longStep == 0) {
            kind = Long;
        } else if (half != 0 && v % half == 0) {
            kind = Medium;
        }
        visit(Tick{v, i * pixelStep, kind});
    }
}

} // namespace RulerTicks
