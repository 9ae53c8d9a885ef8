/*
 * Checks a gauge that carries a second, user-set value beside its main one: the colours of the
 * band for both, the limits on the user value, and the title. Expected positions come from a scale
 * of 270 degrees starting 45 degrees past six o'clock, so one percent is 2.7 degrees. The slots
 * start from a new gauge with the range 0 to 100 and the user value 80.
 */
#include "gaugekinds.h"
#include "gaugesimple.h"
#include "zebtest.h"

#include <QtTest>

class TestGaugeSimple : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void band_data();
    void band();
    void userValueRules();
    void rangePullsUserValue_data();
    void rangePullsUserValue();
    void title();
};

void TestGaugeSimple::band_data()
{
    QTest::addColumn<bool>("showUser");
    QTest::addColumn<double>("along"); // percent of the scale
    QTest::addColumn<QColor>("color");

    // Value 20, user value 80.
    QTest::newRow("used part") << false << 10.0 << QColor(100, 184, 255);
    // 40 lies between the value 20 and the user value 80, so it would take the user colour if the
    // hidden band were still drawn.
    QTest::newRow("free part") << false << 40.0 << QColor(100, 100, 100);
    QTest::newRow("user band") << true << 60.0 << QColor(255, 107, 107);
    QTest::newRow("past the user value") << true << 90.0 << QColor(100, 100, 100);
}

void TestGaugeSimple::band()
{
    QFETCH(bool, showUser);
    QFETCH(double, along);
    QFETCH(QColor, color);

    GaugeSimple gauge;
    gauge.setShowOverlay(false);
    gauge.setShowUserValue(showUser);
    gauge.setValue(20);
    const QImage image = ZebTest::render(&gauge, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(45 + 2.7 * along, 94)), color, 10);
    // The pointer follows the value, not the user value.
    const QColor pointer = ZebTest::designPixel(image, onDial(45 + 2.7 * 20, 40));
    // Wide bounds, since just a reddish pixel is needed to find the pointer at 99 degrees; the
    // user value would stand at 261.
    QVERIFY2(pointer.red() > 200 && pointer.green() < 160, ZebTest::describe(pointer));
}

void TestGaugeSimple::userValueRules()
{
    GaugeSimple gauge;
    QSignalSpy spy(&gauge, &GaugeSimple::valueChanged);
    // Ignored, not clamped: the result is the old 80 and not the maximum 100.
    gauge.setUserValue(120.0);
    QCOMPARE(gauge.getUserValue(), 80.0);
    gauge.setUserValue(-1);
    QCOMPARE(gauge.getUserValue(), 80.0);
    gauge.setUserValue(50);
    QCOMPARE(gauge.getUserValue(), 50.0);
    gauge.setUserValue(100.0);
    QCOMPARE(gauge.getUserValue(), 100.0);
    // Not a number lies in no range.
    gauge.setUserValue(qQNaN());
    QCOMPARE(gauge.getUserValue(), 100.0);
    // Accepted user values, 50 and 100 here, do not send the main value's signal either.
    QCOMPARE(spy.count(), 0);
}

void TestGaugeSimple::rangePullsUserValue_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("expected");

    QTest::newRow("max below the user value") << 0.0 << 50.0 << 50.0;
    QTest::newRow("min above the user value") << 90.0 << 200.0 << 90.0;
    // 80 is exactly the new maximum and still counts as inside.
    QTest::newRow("user value inside") << -10.0 << 80.0 << 80.0;
    // Reversed bounds change nothing; taking the maximum of 10 would have pulled the user value
    // down.
    QTest::newRow("ignored range") << 50.0 << 10.0 << 80.0;
}

void TestGaugeSimple::rangePullsUserValue()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, expected);

    // The user band never runs past the scale.
    GaugeSimple gauge;
    gauge.setRange(min, max);
    QCOMPARE(gauge.getUserValue(), expected);
}

void TestGaugeSimple::title()
{
    GaugeSimple gauge;
    gauge.setShowOverlay(false);
    const QImage untitled = ZebTest::render(&gauge, 200, 200);
    gauge.setTitle(QStringLiteral("WWWW"));
    gauge.setTitleColor(QColor(0, 0, 255));
    const QImage titled = ZebTest::render(&gauge, 200, 200);
    QVERIFY(titled != untitled);

    // The title lies below the centre disc, in its own colour.
    bool blue = false;
    // Searches an area and stops at the first blue pixel, because where the strokes of the letters
    // fall depends on the font.
    for (int y = 120; y < 200 && !blue; ++y) {
        for (int x = 60; x < 140 && !blue; ++x) {
            blue = ZebTest::near(ZebTest::pixel(titled, x, y), QColor(0, 0, 255), 30);
        }
    }
    QVERIFY(blue);

    gauge.setTitle(QString());
    // The title colour is still blue here, so equal pictures show that it affects nothing without
    // a title.
    QCOMPARE(ZebTest::render(&gauge, 200, 200), untitled);
}

ZEB_TEST(TestGaugeSimple)
#include "tst_gaugesimple.moc"
