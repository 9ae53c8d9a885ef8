// The colour dial gliding, as its timer drives it: one step of the glide and one paint at
// 200 x 200 per iteration (the paint benchmark shows it at rest).  The glide runs from end
// to end of the scale and back, so the band grows and shrinks over every frame.

#include "gaugecolor.h"
#include "paintbench.h"

#include <QMetaObject>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void MovingGaugeColor(benchmark::State &state)
{
    GaugeColor gauge;
    QTimer *glide = gauge.findChild<QTimer *>();
    double target = 100;
    gauge.setValue(target);
    PaintBench::runMoving(state, &gauge, [&] {
        if (!glide->isActive()) {
            target = 100 - target;
            gauge.setValue(target);
        }
        QMetaObject::invokeMethod(&gauge, "updateValue");
    });
}
BENCHMARK(MovingGaugeColor)->Unit(benchmark::kMicrosecond);

} // namespace
