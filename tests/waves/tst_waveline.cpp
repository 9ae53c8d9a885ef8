/*
 * Checks WaveLine, whose points move step by step to their values, and WavePlot, whose waves move
 * on with each paint. The tests do not wait for real time: they call the line's updateData by name
 * until its timer stops, which makes the number of ticks exact. Two lines at rest can be compared
 * as whole pictures, but two pictures of the plot cannot, since painting itself changes its state.
 */
#include "waveline.h"
#include "waveplot.h"
#include "zebtest.h"

#include <QTimer>
#include <QtTest>

// The flowing polyline and the rolling sine waves.
class TestWaveLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineDefaults();
    void lineTimerStopsOnArrival_data();
    void lineTimerStopsOnArrival();
    void lineKeepsDrawnPointsOnNewLength();
    void lineDrawsNothingWithoutTwoPoints_data();
    void lineDrawsNothingWithoutTwoPoints();

    void plotDefaults();
    void plotSetters();
    void plotWavesStayInTheirBand_data();
    void plotWavesStayInTheirBand();
    void plotMovesOnEveryPaint();
};

namespace {

const QColor WaveLineColor(100, 184, 255);

QTimer *timerOf(QObject *owner)
{
    // Finds the timer by its type among the widget's child objects, so a test can see whether an
    // animation is running.
    return owner->findChild<QTimer *>();
}

// Drives the animation without an event loop: calls updateData until that has stopped the timer,
// and returns the number of calls. Call setData first, as it starts the timer.
int settle(WaveLine *line)
{
    QTimer *timer = timerOf(line);
    return ZebTest::invokeUntil(line, "updateData", [timer] { return !timer->isActive(); });
}

bool anyLineColor(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The background runs through greys from 100 to 60, far from the line's blue of 255,
            // so the tolerance lets in antialiased line pixels but no background.
            if (ZebTest::near(ZebTest::pixel(image, x, y), WaveLineColor, 40)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void TestWaveLines::lineDefaults()
{
    WaveLine line;
    QCOMPARE(line.getMaxValue(), 100);
    QCOMPARE(line.getStep(), 1);
    QCOMPARE(line.getSpace(), 10);
    QCOMPARE(line.getBgColorStart(), QColor(100, 100, 100));
    QCOMPARE(line.getBgColorEnd(), QColor(60, 60, 60));
    QCOMPARE(line.getLineColor(), WaveLineColor);
    QCOMPARE(line.sizeHint(), QSize(50, 200));
    QCOMPARE(line.minimumSizeHint(), QSize(10, 20));
    QVERIFY(!timerOf(&line)->isActive());

    // A step of 0 would never bring a point to its value and the timer would run on for good, so
    // the old step stays.
    line.setStep(0);
    QCOMPARE(line.getStep(), 1);
}

void TestWaveLines::lineTimerStopsOnArrival_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QVector<int>>("data");
    QTest::addColumn<int>("ticks");

    // The farthest point sets the count: 0 to 80 by 1 takes 80 ticks. The timer stops in the tick
    // of arrival, not one later.
    QTest::newRow("three points by 1") << 1 << QVector<int>{50, 80, 20} << 80;
    // The points go 3, 6, 9, 10: the last step is cut short, or they would jump past 10 and never
    // rest on it.
    QTest::newRow("lands on 10 by 3") << 3 << QVector<int>{10, 10} << 4;
    // 130 / 5 = 26 ticks, so the value is not held at the top value of 100; -20 arrives after 4
    // ticks and waits.
    QTest::newRow("negative and above the top") << 5 << QVector<int>{-20, 130, 0} << 26;
    // setData starts the timer even with nothing to move; the first tick finds that out and stops
    // it.
    QTest::newRow("already there") << 1 << QVector<int>{0, 0} << 1;
}

void TestWaveLines::lineTimerStopsOnArrival()
{
    QFETCH(int, step);
    QFETCH(QVector<int>, data);
    QFETCH(int, ticks);

    WaveLine line;
    line.setStep(step);
    line.setData(data);
    QVERIFY(timerOf(&line)->isActive());
    QCOMPARE(settle(&line), ticks);

    // At rest every point is exactly on its value: the same picture as a line that moved
    // there in single steps.
    WaveLine reference;
    reference.setData(data);
    settle(&reference);
    QCOMPARE(ZebTest::render(&line, 300, 200), ZebTest::render(&reference, 300, 200));
}

void TestWaveLines::lineKeepsDrawnPointsOnNewLength()
{
    WaveLine line;
    line.setData({50, 80, 20});
    settle(&line);

    // Five values: the three drawn points stay, the new ones start at 0 and take one step.
    line.setData({50, 80, 20, 40, 60});
    // One tick takes the new points from 0 to 1, the picture that the reference reaches with {50,
    // 80, 20, 1, 1}. Had setData started over, all five points would be at 1.
    ZebTest::invoke(&line, "updateData");
    WaveLine reference;
    reference.setData({50, 80, 20, 1, 1});
    settle(&reference);
    QCOMPARE(ZebTest::render(&line, 300, 200), ZebTest::render(&reference, 300, 200));

    // Two values drop the rest.
    line.setData({50, 80});
    settle(&line);
    reference.setData({50, 80});
    settle(&reference);
    QCOMPARE(ZebTest::render(&line, 300, 200), ZebTest::render(&reference, 300, 200));
}

void TestWaveLines::lineDrawsNothingWithoutTwoPoints_data()
{
    QTest::addColumn<QVector<int>>("data");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("no data") << QVector<int>{} << 100 << false;
    QTest::newRow("one value") << QVector<int>{50} << 100 << false;
    // A top value of 0 leaves no scale on which to place the values, so nothing may be drawn.
    QTest::newRow("zero top value") << QVector<int>{50, 30} << 0 << false;
    QTest::newRow("two values") << QVector<int>{50, 30} << 100 << true;
}

void TestWaveLines::lineDrawsNothingWithoutTwoPoints()
{
    QFETCH(QVector<int>, data);
    QFETCH(int, maxValue);
    QFETCH(bool, drawn);

    WaveLine line;
    line.setMaxValue(maxValue);
    line.setData(data);
    settle(&line);
    QCOMPARE(anyLineColor(ZebTest::render(&line, 60, 100)), drawn);
}

void TestWaveLines::plotDefaults()
{
    WavePlot plot;
    QCOMPARE(plot.getInterval(), 100);
    QCOMPARE(plot.getWaterHeight(), 0.05);
    QCOMPARE(plot.getWaterDensity(), 5.0);
    QCOMPARE(plot.getLineColor(), WaveLineColor);
    QCOMPARE(plot.getBgColor(), QColor(50, 50, 50));
    QCOMPARE(plot.sizeHint(), QSize(400, 200));
    QCOMPARE(plot.minimumSizeHint(), QSize(50, 30));
    QVERIFY(!timerOf(&plot)->isActive());
}

void TestWaveLines::plotSetters()
{
    WavePlot plot;
    QTimer *timer = timerOf(&plot);

    plot.setInterval(5);
    QCOMPARE(plot.getInterval(), 100);
    plot.setInterval(10);
    QCOMPARE(plot.getInterval(), 10);
    QCOMPARE(timer->interval(), 10);

    // A height out of range is ignored, not cut down to the limit. Negative heights are accepted,
    // as the next pair shows.
    plot.setWaterHeight(0.2);
    QCOMPARE(plot.getWaterHeight(), 0.05);
    plot.setWaterHeight(-0.05);
    QCOMPARE(plot.getWaterHeight(), -0.05);

    plot.start();
    QVERIFY(timer->isActive());
    plot.stop();
    QVERIFY(!timer->isActive());
}

void TestWaveLines::plotWavesStayInTheirBand_data()
{
    QTest::addColumn<double>("waterHeight");
    QTest::addColumn<int>("clearAbove"); // every row above is background
    QTest::addColumn<int>("waterBelow"); // every row below is water

    // Amplitude 10 px around y = 100 at 400 x 200.
    QTest::newRow("defaults") << 0.05 << 89 << 111;
    QTest::newRow("flat") << 0.0 << 99 << 101;
    // 0.1 of 200 px is 20 px either side of y = 100, rows 80 to 120; the checked rows 79 and 121
    // lie one beyond.
    QTest::newRow("highest") << 0.1 << 79 << 121;
}

void TestWaveLines::plotWavesStayInTheirBand()
{
    QFETCH(double, waterHeight);
    QFETCH(int, clearAbove);
    QFETCH(int, waterBelow);

    WavePlot plot;
    plot.setWaterHeight(waterHeight);
    const QImage image = ZebTest::render(&plot, 400, 200);
    const QColor background(50, 50, 50);
    for (int x = 2; x < 398; x += 7) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x, clearAbove), background, 2);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x, 20), background, 2);
        // Blue alone tells water from background, which has only 50, without tying the test to
        // exact shades.
        QVERIFY(ZebTest::pixel(image, x, waterBelow).blue() > 150);
        QVERIFY(ZebTest::pixel(image, x, 190).blue() > 150);
    }
}

void TestWaveLines::plotMovesOnEveryPaint()
{
    WavePlot plot;
    const QImage first = ZebTest::render(&plot, 400, 200);
    const QImage second = ZebTest::render(&plot, 400, 200);
    // The timer was never started, so the waves can only have moved by being painted.
    QVERIFY(first != second);
}

ZEB_TEST(TestWaveLines)
#include "tst_waveline.moc"
