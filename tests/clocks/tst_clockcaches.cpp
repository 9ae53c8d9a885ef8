#include "fixedsource.h"
#include "oventimer.h"
#include "zebtest.h"

#include <QtTest>

// The clocks keep what does not move in images and draw again only what the time moved: a
// time, setting or size changed after a paint must show exactly as on a clock that had it
// from the start.
class TestClockCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ovenTimeAfterPaint_data();
    void ovenTimeAfterPaint();
    void ovenResizeAfterPaint();
};

void TestClockCaches::ovenTimeAfterPaint_data()
{
    QTest::addColumn<int>("duration"); // set before the first paint
    QTest::addColumn<int>("elapsed");  // seconds the clock moves on after it
    QTest::addColumn<int>("reset");    // set after the clock moved, -1 for none

    QTest::newRow("a second of the countdown") << 600 << 1 << -1;
    QTest::newRow("a minute of the countdown") << 2700 << 60 << -1;
    QTest::newRow("new duration while running") << 600 << 0 << 1371;
    QTest::newRow("started from rest") << 0 << 0 << 90;
    QTest::newRow("stopped") << 600 << 5 << 0;
}

void TestClockCaches::ovenTimeAfterPaint()
{
    QFETCH(int, duration);
    QFETCH(int, elapsed);
    QFETCH(int, reset);

    FixedSource machine;
    OvenTimer painted;
    painted.setDuration(duration);
    const QImage before = ZebTest::render(&painted, 200, 200);
    machine.clock = machine.clock.addSecs(elapsed);
    if (reset >= 0) {
        painted.setDuration(reset);
    }
    const QImage after = ZebTest::render(&painted, 200, 200);
    QVERIFY(after != before);

    OvenTimer fresh;
    fresh.setDuration(painted.getDuration());
    QCOMPARE(after, ZebTest::render(&fresh, 200, 200));
}

void TestClockCaches::ovenResizeAfterPaint()
{
    FixedSource machine;
    OvenTimer painted;
    painted.setDuration(1000);
    ZebTest::render(&painted, 200, 200);
    const QImage resized = ZebTest::render(&painted, 260, 150);

    OvenTimer fresh;
    fresh.setDuration(1000);
    QCOMPARE(resized, ZebTest::render(&fresh, 260, 150));
}

ZEB_TEST(TestClockCaches)
#include "tst_clockcaches.moc"
