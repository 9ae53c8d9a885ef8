#include "wavebar.h"
#include "wavedouble.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <climits>
#include <limits>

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
    void doubleStepWrittenAsProperty_data();
    void doubleStepWrittenAsProperty();

    void barsOverTheWholeIntRange_data();
    void barsOverTheWholeIntRange();
    void extremeLengthDrawsAsFarOne_data();
    void extremeLengthDrawsAsFarOne();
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

void TestWaveBars::doubleStepWrittenAsProperty_data()
{
    QTest::addColumn<double>("written");
    QTest::addColumn<int>("stored");

    // Truncated toward zero and held to the int range; what is no step at all is refused.
    QTest::newRow("fraction") << 2.9 << 2;
    QTest::newRow("1e300") << 1e300 << INT_MAX;
    QTest::newRow("below 1") << 0.9 << 1;
    QTest::newRow("-1e300") << -1e300 << 1;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 1;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 1;
}

void TestWaveBars::doubleStepWrittenAsProperty()
{
    QFETCH(double, written);
    QFETCH(int, stored);

    WaveDouble wave;
    wave.setProperty("step", written);
    QCOMPARE(wave.getStep(), stored);
}

void TestWaveBars::barsOverTheWholeIntRange_data()
{
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");    // first bar (or cap) row
    QTest::addColumn<int>("bottom"); // last bar row

    // The span of INT_MIN ... INT_MAX does not fit an int: the value's share of it is
    // worked out in doubles.  The spectrum bar's cap sits just above the bar, in its colour.
    QTest::newRow("spectrum bar at 0") << false << 0 << 105 << 194;
    QTest::newRow("spectrum bar at INT_MAX") << false << INT_MAX << 5 << 194;
    QTest::newRow("mirrored bar at 0") << true << 0 << 53 << 146;
    QTest::newRow("mirrored bar at INT_MAX") << true << INT_MAX << 5 << 194;
}

void TestWaveBars::barsOverTheWholeIntRange()
{
    QFETCH(bool, mirrored);
    QFETCH(int, value);
    QFETCH(int, top);
    QFETCH(int, bottom);

    WaveBar bar;
    WaveDouble wave;
    QWidget *control = mirrored ? static_cast<QWidget *>(&wave) : &bar;
    control->setProperty("minValue", INT_MIN);
    control->setProperty("maxValue", INT_MAX);
    control->setProperty("value", value);
    QCOMPARE(control->property("minValue").toInt(), INT_MIN);
    if (mirrored) {
        wave.setStep(INT_MAX); // the glide arrives in one tick
        ZebTest::invokeUntil(&wave, "updateValue", [&wave] { return !timerWithInterval(&wave, 10)->isActive(); });
    }

    const QImage image = ZebTest::render(control, 50, 200);
    QVERIFY(!isBar(image, top - 3));
    QVERIFY(isBar(image, top));
    QVERIFY(isBar(image, bottom));
    QVERIFY(!isBar(image, bottom + 3));
}

void TestWaveBars::extremeLengthDrawsAsFarOne_data()
{
    ZebTest::addExtremeColumns();

    // Margins and the cap's height once overflowed int in the bars' rectangles and rest
    // levels; held to the reach of any widget they draw what a length past the edge draws.
    const auto bar = &ZebTest::renderFresh<WaveBar>;
    const auto wave = &ZebTest::renderFresh<WaveDouble>;
    const QSize size(50, 200);
    const ZebTest::Settings lifted{{"value", 50}};
    const ZebTest::Settings centred{{"minValue", -100}}; // a drawn value of 0 is half way up
    const QVariant farAbove(100000);
    const QVariant farBelow(-100000);
    QTest::newRow("spectrum space INT_MAX") << bar << size << QByteArray("space") << QVariant(INT_MAX) << farAbove << lifted;
    QTest::newRow("spectrum space INT_MIN") << bar << size << QByteArray("space") << QVariant(INT_MIN) << farBelow << lifted;
    QTest::newRow("spectrum cap INT_MAX") << bar << size << QByteArray("headHeight") << QVariant(INT_MAX) << farAbove << lifted;
    QTest::newRow("spectrum cap INT_MIN") << bar << size << QByteArray("headHeight") << QVariant(INT_MIN) << farBelow << lifted;
    QTest::newRow("mirrored space INT_MAX") << wave << size << QByteArray("space") << QVariant(INT_MAX) << farAbove << centred;
    QTest::newRow("mirrored space INT_MIN") << wave << size << QByteArray("space") << QVariant(INT_MIN) << farBelow << centred;
}

void TestWaveBars::extremeLengthDrawsAsFarOne()
{
    ZebTest::compareExtremeRow();
}

ZEB_TEST(TestWaveBars)
#include "tst_wavebars.moc"
