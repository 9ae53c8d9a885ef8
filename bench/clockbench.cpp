// The clocks and the shadow calendar frame after frame, as their timers or the mouse drive
// them: one step of the time (or of the cursor) and one paint at 200 x 200 per iteration.
// The clocks read a made-up time that moves on by their tick; the paint benchmark shows them
// at rest.

#include "imageclock.h"
#include "lcddatetime.h"
#include "oventimer.h"
#include "paintbench.h"
#include "shadowcalendar.h"
#include "shadowclock.h"
#include "systemservices.h"

#include <QCursor>
#include <QMetaObject>

#include <benchmark/benchmark.h>

namespace {

// A wall clock that moves on only when told, installed while it lives.  It keeps universal
// time: stepping a local time looks up the time zone (files read from disk) on every step,
// which would weigh on each frame more than some of the clocks themselves.
class SteppedClock : public SystemServices::Source
{
public:
    SteppedClock() { SystemServices::setSource(this); }
    ~SteppedClock() override { SystemServices::setSource(nullptr); }
    SteppedClock(const SteppedClock &) = delete;
    SteppedClock &operator=(const SteppedClock &) = delete;

    QDateTime now() const override { return clock; }
    void step(int msecs) { clock = clock.addMSecs(msecs); }

private:
    QDateTime clock = QDateTime(QDate(2024, 5, 1), QTime(8, 30, 15, 250), Qt::UTC);
};

// Twenty frames a second.
void MovingShadowClock(benchmark::State &state)
{
    SteppedClock clock;
    ShadowClock shadow;
    PaintBench::runMoving(state, &shadow, [&clock] { clock.step(50); });
}
BENCHMARK(MovingShadowClock)->Unit(benchmark::kMicrosecond);

// A second of the countdown, wound up again when it runs out.
void MovingOvenTimer(benchmark::State &state)
{
    SteppedClock clock;
    OvenTimer oven;
    oven.setDuration(2700);
    PaintBench::runMoving(state, &oven, [&clock, &oven] {
        clock.step(1000);
        if (oven.getDuration() < 1) {
            oven.setDuration(2700);
        }
    });
}
BENCHMARK(MovingOvenTimer)->Unit(benchmark::kMicrosecond);

// A tick of the second hand: once a second, or ten times a second when it sweeps.
void MovingImageClock(benchmark::State &state)
{
    SteppedClock clock;
    ImageClock picture;
    picture.setSecondStyle(ImageClock::SecondStyle(state.range(0)));
    const int tick = state.range(0) == ImageClock::SecondStyle_Continue ? 100 : 1000;
    PaintBench::runMoving(state, &picture, [&clock, &picture, tick] {
        clock.step(tick);
        QMetaObject::invokeMethod(&picture, "updateTime");
    });
}
BENCHMARK(MovingImageClock)
    ->Arg(ImageClock::SecondStyle_Normal)
    ->Arg(ImageClock::SecondStyle_Continue)
    ->Unit(benchmark::kMicrosecond);

void MovingLcdDateTime(benchmark::State &state)
{
    SteppedClock clock;
    LcdDateTime lcd;
    PaintBench::runMoving(state, &lcd, [&clock, &lcd] {
        clock.step(1000);
        lcd.setDateTime();
    });
}
BENCHMARK(MovingLcdDateTime)->Unit(benchmark::kMicrosecond);

// The spotlight following the cursor a pixel at a time.
void MovingShadowCalendar(benchmark::State &state)
{
    SteppedClock clock;
    ShadowCalendar calendar;
    calendar.setAttribute(Qt::WA_UnderMouse, true);
    QPoint at(100, 100);
    int step = 1;
    PaintBench::runMoving(state, &calendar, [&calendar, &at, &step] {
        if (at.x() > 150 || at.x() < 50) {
            step = -step;
        }
        at.rx() += step;
        QCursor::setPos(calendar.mapToGlobal(at));
        calendar.update();
    });
}
BENCHMARK(MovingShadowCalendar)->Unit(benchmark::kMicrosecond);

} // namespace
