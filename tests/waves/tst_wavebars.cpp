#include "wavebar.h"
#include "wavedouble.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The spectrum bar and the mirrored bar: two bands of a level display.
class TestWaveBars : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void barDefaults();
    void barFallsAndCapFollows();
    void capHoldsHalfASecond();
    void barValueRules_data();
    void barValueRules();

    void doubleDefaults();
    void doubleGlidesAndRests_data();
    void doubleGlidesAndRests();
    void doubleBarPixels_data();
    void doubleBarPixels();
};

namespace {

const QColor BarColor(100, 184, 255);

QTimer *timerWithInterval(QObject *owner, int interval)
{
    for (QTimer *timer : owner->findChildren<QTimer *>()) {
        if (timer->interval() == interval) {
            return timer;
        }
    }
    return nullptr;
}

bool isBar(const QImage &image, int y)
{
    return ZebTest::near(ZebTest::pixel(image, 25, y), BarColor, 4);
}

} // namespace

void TestWaveBars::barDefaults()
{
    WaveBar bar;
    QCOMPARE(bar.getMinValue(), 0);
    QCOMPARE(bar.getMaxValue(), 100);
    QCOMPARE(bar.getValue(), 0);
    QCOMPARE(bar.getStep(), 1.0);
    QCOMPARE(bar.getSpace(), 5);
    QCOMPARE(bar.getHeadHeight(), 3);
    QCOMPARE(bar.getBgColorStart(), QColor(100, 100, 100));
    QCOMPARE(bar.getBgColorEnd(), QColor(60, 60, 60));
    QCOMPARE(bar.getBarColor(), BarColor);
    QCOMPARE(bar.sizeHint(), QSize(50, 200));
    QCOMPARE(bar.minimumSizeHint(), QSize(10, 20));
    QVERIFY(!timerWithInterval(&bar, 5)->isActive());
    QVERIFY(!timerWithInterval(&bar, 15)->isActive());
}

void TestWaveBars::barFallsAndCapFollows()
{
    WaveBar bar;
    ZebTest::render(&bar, 50, 200);
    QTimer *barTimer = timerWithInterval(&bar, 5);
    QTimer *headTimer = timerWithInterval(&bar, 15);
    ZebTest::invokeUntil(&bar, "updateBar", [barTimer] { return !barTimer->isActive(); });

    // 100 of 0 ... 100 at 200 px: bar top and cap bottom at 200 - 200 + 5 + 3 = 8.
    bar.setValue(100);
    QVERIFY(barTimer->isActive());
    QImage image = ZebTest::render(&bar, 50, 200);
    QVERIFY(!isBar(image, 3));
    QVERIFY(isBar(image, 6));
    QVERIFY(isBar(image, 9));

    // Ten bar ticks: the bar top at 18, the cap still at 5 ... 8.
    ZebTest::invoke(&bar, "updateBar", 10);
    image = ZebTest::render(&bar, 50, 200);
    QVERIFY(isBar(image, 6));
    QVERIFY(!isBar(image, 13));
    QVERIFY(isBar(image, 19));

    // The bar rests at 192 after 184 ticks in all.
    QCOMPARE(ZebTest::invokeUntil(&bar, "updateBar", [barTimer] { return !barTimer->isActive(); }), 174);
    image = ZebTest::render(&bar, 50, 200);
    QVERIFY(!isBar(image, 190));
    QVERIFY(isBar(image, 193));
    QVERIFY(isBar(image, 6));

    // The cap sinks one pixel per tick: after 100 ticks it covers 105 ... 108.
    ZebTest::invoke(&bar, "updateHead", 100);
    image = ZebTest::render(&bar, 50, 200);
    QVERIFY(!isBar(image, 6));
    QVERIFY(!isBar(image, 103));
    QVERIFY(isBar(image, 106));
    QVERIFY(!isBar(image, 110));

    // It comes to rest at 195, over the resting bar, and its timer stops there.
    headTimer->start();
    QCOMPARE(ZebTest::invokeUntil(&bar, "updateHead", [headTimer] { return !headTimer->isActive(); }), 87);
    image = ZebTest::render(&bar, 50, 200);
    QVERIFY(!isBar(image, 190));
    QVERIFY(isBar(image, 193));
    QVERIFY(!isBar(image, 196));
}

void TestWaveBars::capHoldsHalfASecond()
{
    WaveBar bar;
    bar.resize(50, 200);
    bar.setValue(60);
    QTimer *headTimer = timerWithInterval(&bar, 15);
    QVERIFY(!headTimer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(headTimer->isActive(), 2000);
}

void TestWaveBars::barValueRules_data()
{
    QTest::addColumn<int>("rangeMin");
    QTest::addColumn<int>("rangeMax");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("storedMin");
    QTest::addColumn<int>("storedMax");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("barTop"); // at 200 px, the row just below the bar top

    QTest::newRow("half way") << 0 << 100 << 50 << 0 << 100 << 50 << 109;
    QTest::newRow("above max clamps") << 0 << 100 << 150 << 0 << 100 << 100 << 9;
    QTest::newRow("reversed range ignored") << 100 << 0 << 50 << 0 << 100 << 50 << 109;
    QTest::newRow("other range") << 50 << 150 << 100 << 50 << 150 << 100 << 109;
}

void TestWaveBars::barValueRules()
{
    QFETCH(int, rangeMin);
    QFETCH(int, rangeMax);
    QFETCH(int, value);
    QFETCH(int, storedMin);
    QFETCH(int, storedMax);
    QFETCH(int, stored);
    QFETCH(int, barTop);

    WaveBar bar;
    ZebTest::render(&bar, 50, 200);
    bar.setRange(rangeMin, rangeMax);
    bar.setValue(value);
    QCOMPARE(bar.getMinValue(), storedMin);
    QCOMPARE(bar.getMaxValue(), storedMax);
    QCOMPARE(bar.getValue(), stored);

    const QImage image = ZebTest::render(&bar, 50, 200);
    QVERIFY(!isBar(image, barTop - 5));
    QVERIFY(isBar(image, barTop));
}

void TestWaveBars::doubleDefaults()
{
    WaveDouble wave;
    QCOMPARE(wave.getMinValue(), 0);
    QCOMPARE(wave.getMaxValue(), 100);
    QCOMPARE(wave.getValue(), 0);
    QCOMPARE(wave.getStep(), 1);
    QCOMPARE(wave.getSpace(), 5);
    QCOMPARE(wave.getBgColorStart(), QColor(100, 100, 100));
    QCOMPARE(wave.getBgColorEnd(), QColor(60, 60, 60));
    QCOMPARE(wave.getBarColor(), BarColor);
    QCOMPARE(wave.sizeHint(), QSize(50, 200));
    QCOMPARE(wave.minimumSizeHint(), QSize(10, 20));

    // The step is a double to the property system and truncated on the way in.
    QVERIFY(wave.setProperty("step", 3.7));
    QCOMPARE(wave.getStep(), 3);
    QCOMPARE(wave.property("step").toDouble(), 3.0);
}

void TestWaveBars::doubleGlidesAndRests_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("targets");    // values set one after another, each glided to
    QTest::addColumn<QList<int>>("tickCounts"); // ticks until the timer stops, per target

    QTest::newRow("0 to 100 by 1") << 1 << QList<int>{100} << QList<int>{100};
    QTest::newRow("lands exactly on 5 by 2") << 2 << QList<int>{5} << QList<int>{3};
    QTest::newRow("down again") << 3 << QList<int>{90, 10} << QList<int>{30, 27};
}

void TestWaveBars::doubleGlidesAndRests()
{
    QFETCH(int, step);
    QFETCH(QList<int>, targets);
    QFETCH(QList<int>, tickCounts);

    WaveDouble wave;
    WaveDouble reference;
    wave.setStep(step);
    QTimer *timer = timerWithInterval(&wave, 10);
    for (int i = 0; i < targets.size(); ++i) {
        wave.setValue(targets.at(i));
        QVERIFY(timer->isActive());
        QCOMPARE(ZebTest::invokeUntil(&wave, "updateValue", [timer] { return !timer->isActive(); }), tickCounts.at(i));

        // At rest the bar is exactly that of the value.
        reference.setValue(targets.at(i));
        ZebTest::invokeUntil(&reference, "updateValue", [&reference] {
            return !timerWithInterval(&reference, 10)->isActive();
        });
        QCOMPARE(ZebTest::render(&wave, 50, 200), ZebTest::render(&reference, 50, 200));
    }
}

void TestWaveBars::doubleBarPixels_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");    // first bar row
    QTest::addColumn<int>("bottom"); // last bar row

    QTest::newRow("full") << 100 << 5 << 194;
    QTest::newRow("half") << 50 << 53 << 146; // 52.5 ... 147.5
    QTest::newRow("empty") << 0 << -1 << -1;
}

void TestWaveBars::doubleBarPixels()
{
    QFETCH(int, value);
    QFETCH(int, top);
    QFETCH(int, bottom);

    WaveDouble wave;
    wave.setValue(value);
    ZebTest::invokeUntil(&wave, "updateValue", [&wave] { return !timerWithInterval(&wave, 10)->isActive(); });
    const QImage image = ZebTest::render(&wave, 50, 200);

    if (top < 0) {
        for (int y = 0; y < 200; y += 4) {
            QVERIFY(!isBar(image, y));
        }
        return;
    }
    QVERIFY(!isBar(image, top - 2));
    QVERIFY(isBar(image, top));
    QVERIFY(isBar(image, 100));
    QVERIFY(isBar(image, bottom));
    QVERIFY(!isBar(image, bottom + 2));
    // Only the margins stay free on either side.
    QVERIFY(!ZebTest::near(ZebTest::pixel(image, 3, 100), BarColor, 4));
    QVERIFY(ZebTest::near(ZebTest::pixel(image, 6, 100), BarColor, 4));
    QVERIFY(!ZebTest::near(ZebTest::pixel(image, 46, 100), BarColor, 4));
}

ZEB_TEST(TestWaveBars)
#include "tst_wavebars.moc"
