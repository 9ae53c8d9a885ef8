// The animated drawings and the radar frame after frame, as their timers drive them: one
// tick and one paint at 200 x 200 per iteration (the paint benchmark shows them at rest).

#include "antline.h"
#include "magicfish.h"
#include "magicmouse.h"
#include "magicpool.h"
#include "paintbench.h"
#include "roundlogo.h"
#include "roundwidget.h"
#include "scantantan.h"

#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>
#include <QMouseEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void tickOf(QObject *object, const char *slot)
{
    QMetaObject::invokeMethod(object, slot);
}

void clickAt(QWidget *widget, const QPoint &pos)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}

void MovingAntLine(benchmark::State &state)
{
    AntLine line;
    line.setLineStyle(AntLine::LineStyle(state.range(0)));
    PaintBench::runMoving(state, &line, [&line] { tickOf(&line, "updateValue"); });
}
BENCHMARK(MovingAntLine)->DenseRange(AntLine::LineStyle_Rect, AntLine::LineStyle_Circle)->Unit(benchmark::kMicrosecond);

// Still fins (0) and moving fins (1).
void MovingMagicFish(benchmark::State &state)
{
    MagicFish fish;
    fish.setFinMove(state.range(0) != 0);
    PaintBench::runMoving(state, &fish, [&fish] { tickOf(&fish, "updateValue"); });
}
BENCHMARK(MovingMagicFish)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The mouse has no timer of its own: whoever animates it turns it a degree at a time.  It
// keeps what each degree changes once it has drawn it, so a mouse that keeps turning paints
// its first turn whole and every later one from what it kept; the entry times the later
// turns (a run of a few hundred frames would otherwise time little but the first).
void MovingMagicMouse(benchmark::State &state)
{
    MagicMouse mouse;
    auto turn = [&mouse] { mouse.setAngle((mouse.getAngle() + 1) % 360); };
    mouse.resize(200, 200);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    for (int degree = 0; degree < 360; ++degree) {
        turn();
        mouse.render(&image);
    }
    PaintBench::runMoving(state, &mouse, turn);
}
BENCHMARK(MovingMagicMouse)->Unit(benchmark::kMicrosecond);

// A ripple from a click grows until it stops; the next click starts another.
void MovingMagicPool(benchmark::State &state)
{
    MagicPool pool;
    QTimer *timer = pool.findChild<QTimer *>();
    PaintBench::runMoving(state, &pool, [&] {
        if (!timer->isActive()) {
            clickAt(&pool, QPoint(100, 100));
        }
        tickOf(&pool, "updateValue");
    });
}
BENCHMARK(MovingMagicPool)->Unit(benchmark::kMicrosecond);

// The discs are child widgets: a frame moves them and paints the parent with its children.
void MovingRoundWidget(benchmark::State &state)
{
    RoundWidget round;
    PaintBench::runMoving(state, &round, [&round] { tickOf(&round, "updateValue"); });
}
BENCHMARK(MovingRoundWidget)->Unit(benchmark::kMicrosecond);

void MovingRoundLogo(benchmark::State &state)
{
    RoundLogo logo;
    PaintBench::runMoving(state, &logo, [&logo] { tickOf(&logo, "updateValue"); });
}
BENCHMARK(MovingRoundLogo)->Unit(benchmark::kMicrosecond);

// The sweep turning alone (0), and with a ring always alive (1): a click on the avatar
// sends out a new one as soon as the last has reached the sweep's edge.
void MovingScanTanTan(benchmark::State &state)
{
    ScanTanTan radar;
    const bool rings = state.range(0) != 0;
    int ticks = 0;
    PaintBench::runMoving(state, &radar, [&] {
        // A ring lives (scan radius - avatar radius) / ring step = 24 ticks by default.
        if (rings && ticks++ % 24 == 0) {
            clickAt(&radar, QPoint(100, 100));
        }
        tickOf(&radar, "changeScan");
        tickOf(&radar, "changeRing");
    });
}
BENCHMARK(MovingScanTanTan)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
