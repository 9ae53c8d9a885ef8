#include "gaugedecibel.h"
#include "gaugekinds.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The decibel meter's scale runs 280 degrees from 40 degrees past six o'clock, one tick per
// unit of the range.
class TestGaugeDecibel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restingMarks_data();
    void restingMarks();
    void rangeFromAboveZero();
    void fractionLightsWholeUnits();
};

static double decibelAngle(double value, double minValue = 0, double maxValue = 150)
{
    return 40 + (value - minValue) * 280 / (maxValue - minValue);
}

static bool decibelMarked(const QImage &image, double value, double minValue = 0, double maxValue = 150)
{
    return ZebTest::near(ZebTest::designPixel(image, onDial(decibelAngle(value, minValue, maxValue), 99.5)),
                         QColor(214, 77, 84), 30);
}

void TestGaugeDecibel::restingMarks_data()
{
    QTest::addColumn<bool>("animation");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<QList<double>>("unmarked");

    QTest::newRow("none yet: both at the start") << false << QList<double>{} << 0.0 << 0.0 << QList<double>{50};
    QTest::newRow("80 then 20") << false << QList<double>{80, 20} << 20.0 << 80.0 << QList<double>{0, 50};
    QTest::newRow("20, 80, 50: the extremes stay") << false << QList<double>{20, 80, 50} << 20.0 << 80.0
                                                   << QList<double>{50};
    // With animation only where the needle comes to rest counts, not what it passes.
    QTest::newRow("glides to 100 then 60") << true << QList<double>{100, 60} << 60.0 << 100.0
                                           << QList<double>{0, 30, 80, 120};
    QTest::newRow("clamped above the range") << false << QList<double>{200} << 150.0 << 150.0 << QList<double>{0};
}

void TestGaugeDecibel::restingMarks()
{
    QFETCH(bool, animation);
    QFETCH(QList<double>, values);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(QList<double>, unmarked);

    GaugeDecibel meter;
    meter.setAnimation(animation);
    QTimer *timer = meter.findChild<QTimer *>();
    for (double value : values) {
        meter.setValue(value);
        if (animation) {
            ZebTest::invoke(&meter, "updateValue", 30);
            ZebTest::render(&meter, 400, 400); // painted on the way
            QVERIFY(ZebTest::invokeUntil(&meter, "updateValue", [timer] { return !timer->isActive(); }) > 0);
        }
    }
    const QImage image = ZebTest::render(&meter, 400, 400);
    QVERIFY2(decibelMarked(image, lowest), "lowest");
    QVERIFY2(decibelMarked(image, highest), "highest");
    for (double value : unmarked) {
        QVERIFY2(!decibelMarked(image, value), qPrintable(QString::number(value)));
    }
}

void TestGaugeDecibel::rangeFromAboveZero()
{
    // 50 to 150: a value stands at its distance from 50, so 100 is at the top of the scale,
    // with the ticks of 50 to 100 lit, and the whole scale stays on the dial.
    GaugeDecibel meter;
    QSignalSpy spy(&meter, &GaugeDecibel::valueChanged);
    meter.setRange(50, 150);
    QCOMPARE(ZebTest::arguments<double>(spy), QList<double>{50});
    meter.setValue(100);
    const QImage image = ZebTest::render(&meter, 400, 400);

    // The needle runs from 74 to 92.5 over the top, in the rainbow there.
    const QColor needle = ZebTest::designPixel(image, onDial(180, 76));
    QVERIFY2(needle.alpha() == 255 && needle.green() > 200, qPrintable(ZebTest::describe(needle)));
    QCOMPARE(ZebTest::designPixel(image, onDial(decibelAngle(100), 76)).alpha(), 0);

    const double step = 280.0 / 100;
    auto tick = [&image, step](int i) { return ZebTest::designPixel(image, onDial(40 + i * step, 86)); };
    ZEB_COMPARE_COLOR(tick(0), meter.getUsedColor(), 40);
    ZEB_COMPARE_COLOR(tick(49), meter.getUsedColor(), 40);
    ZEB_COMPARE_COLOR(tick(51), meter.getBgColor(), 40);
    ZEB_COMPARE_COLOR(tick(100), meter.getBgColor(), 40);
    QCOMPARE(ZebTest::designPixel(image, onDial(40 + 101 * step, 86)).alpha(), 0); // no tick past the end

    QVERIFY(decibelMarked(image, 50, 50, 150) && decibelMarked(image, 100, 50, 150));
}

void TestGaugeDecibel::fractionLightsWholeUnits()
{
    // 37.1 lights the units 0 to 37 (the needle stands on the last of them); the scale keeps
    // its 151 ticks, none past its end.
    GaugeDecibel meter;
    meter.setValue(37.1);
    const QImage image = ZebTest::render(&meter, 400, 400);
    auto tick = [&image](double units) { return ZebTest::designPixel(image, onDial(decibelAngle(units), 86)); };
    ZEB_COMPARE_COLOR(tick(36), meter.getUsedColor(), 40);
    ZEB_COMPARE_COLOR(tick(38), meter.getBgColor(), 40);
    ZEB_COMPARE_COLOR(tick(150), meter.getBgColor(), 40);
    QCOMPARE(ZebTest::designPixel(image, onDial(decibelAngle(151), 86)).alpha(), 0);
}

ZEB_TEST(TestGaugeDecibel)
#include "tst_gaugedecibel.moc"
