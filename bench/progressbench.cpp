// The moving progress controls frame after frame, as their timers drive them: one tick and
// one paint at 200 x 200 per iteration (the paint benchmark shows them at rest).

#include "paintbench.h"
#include "progressbutton.h"
#include "progresspercent.h"
#include "progresswait.h"
#include "progresswater.h"
#include "roundcircle.h"

#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>
#include <QMouseEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// The water waves move on every paint.
void MovingProgressPercentWave(benchmark::State &state)
{
    ProgressPercent percent;
    percent.setPercentStyle(ProgressPercent::PercentStyle_Arc_Wave);
    percent.setValue(50);
    PaintBench::runMoving(state, &percent, [] {});
}
BENCHMARK(MovingProgressPercentWave)->Unit(benchmark::kMicrosecond);

void MovingProgressWater(benchmark::State &state)
{
    ProgressWater water;
    water.setValue(50);
    PaintBench::runMoving(state, &water, [] {});
}
BENCHMARK(MovingProgressWater)->Unit(benchmark::kMicrosecond);

void MovingProgressWait(benchmark::State &state)
{
    ProgressWait wait;
    wait.setBarStyle(ProgressWait::BarStyle(state.range(0)));
    PaintBench::runMoving(state, &wait, [&wait] { QMetaObject::invokeMethod(&wait, "updateValue"); });
}
BENCHMARK(MovingProgressWait)->DenseRange(ProgressWait::BarStyle_Arc, ProgressWait::BarStyle_DoubleCircle)->Unit(benchmark::kMicrosecond);

void MovingRoundCircle(benchmark::State &state)
{
    RoundCircle circle;
    PaintBench::runMoving(state, &circle, [&circle] { QMetaObject::invokeMethod(&circle, "updateAngle"); });
}
BENCHMARK(MovingRoundCircle)->Unit(benchmark::kMicrosecond);

// The dial with its sweeping arc; between two sweeps the button finishes its sequence and is
// pressed again.  The dial keeps what each degree of the sweep changes once it has drawn it,
// so the entry times the sweeps after a first whole one, as a button pressed again and
// again paints them (a run of a few hundred frames would otherwise time little but the first).
void MovingProgressButton(benchmark::State &state)
{
    ProgressButton button;
    QTimer *timer = button.findChild<QTimer *>();
    auto step = [&button] { QMetaObject::invokeMethod(&button, "progress"); };
    int sweep = 359;
    auto tick = [&] {
        if (sweep == 359) {
            while (timer->isActive()) {
                step();
            }
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&button, &press);
            // 200 px narrow to a circle in 21 ticks.
            for (int narrowing = 0; narrowing < 21; ++narrowing) {
                step();
            }
            sweep = 0;
        }
        step();
        ++sweep;
    };
    button.resize(200, 200);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    for (int frame = 0; frame < 360; ++frame) {
        tick();
        button.render(&image);
    }
    PaintBench::runMoving(state, &button, tick);
}
BENCHMARK(MovingProgressButton)->Unit(benchmark::kMicrosecond);

} // namespace
