#include "gaugecolor.h"
#include "gaugekinds.h"
#include "zebtest.h"

#include <QTimer>
#include <QtTest>

class TestGaugeColor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bandColours_data();
    void bandColours();
    void glidesByDefault();
    void ignoredSettings();
};

void TestGaugeColor::bandColours_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("along"); // degrees along the 270 degree scale, between ticks
    QTest::addColumn<QColor>("color");

    // Ticks stand every 5.4 degrees; the band runs cyan, green, orange along the scale,
    // whatever the value, and stops at the value.
    QTest::newRow("start at full") << 100.0 << 2.7 << QColor(30, 231, 253);
    QTest::newRow("start at half") << 50.0 << 2.7 << QColor(30, 231, 253);
    QTest::newRow("end at full") << 100.0 << 267.3 << QColor(251, 83, 0);
    QTest::newRow("beyond the value is dark") << 50.0 << 202.5 << QColor(20, 20, 20);
    QTest::newRow("empty at the minimum") << 0.0 << 2.7 << QColor(20, 20, 20);
}

void TestGaugeColor::bandColours()
{
    QFETCH(double, value);
    QFETCH(double, along);
    QFETCH(QColor, color);

    GaugeColor gauge;
    gauge.setAnimation(false);
    gauge.setValue(value);
    const QImage image = ZebTest::render(&gauge, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(45 + along, 82.5)), color, 10);
}

void TestGaugeColor::glidesByDefault()
{
    GaugeColor gauge;
    gauge.setValue(0.7);
    QTimer *timer = gauge.findChild<QTimer *>();
    QVERIFY(timer->isActive());
    QVERIFY(ZebTest::invokeUntil(&gauge, "updateValue", [timer] { return !timer->isActive(); }, 10) > 0);

    GaugeColor reference;
    reference.setAnimation(false);
    reference.setValue(0.7);
    QCOMPARE(ZebTest::render(&gauge, 200, 200), ZebTest::render(&reference, 200, 200));
}

void TestGaugeColor::ignoredSettings()
{
    GaugeColor gauge;
    gauge.setPrecision(5);
    gauge.setScaleMajor(0);
    gauge.setScaleMinor(0);
    QCOMPARE(gauge.getPrecision(), 0);
    QCOMPARE(gauge.getScaleMajor(), 10);
    QCOMPARE(gauge.getScaleMinor(), 5);
}

ZEB_TEST(TestGaugeColor)
#include "tst_gaugecolor.moc"
