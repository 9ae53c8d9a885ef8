/*
 * Renders a GaugeCar to a 200 x 200 image and compares single pixels with expected colours, at
 * points given in design units from the dial centre. Angles run clockwise from six o'clock, so a
 * pointer at 180 degrees stands straight up. Each test builds its own gauge, so no setting leaks
 * from one to the next. The colour tests switch the glass highlight off before sampling because it
 * would tint the result; only the overlay test turns it on.
 */
#include "gaugecar.h"
#include "gaugekinds.h"
#include "zebtest.h"

#include <QtTest>

// Q_OBJECT in a .cpp file needs the moc include at the end. Qt Test runs a slot once per row of
// the table its _data partner fills, and QFETCH must match the column names and types.
class TestGaugeCar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void threeZones_data();
    void threeZones();
    void currentZones_data();
    void currentZones();
    void pointerAtValue_data();
    void pointerAtValue();
    void hub();
    void overlay();
    void ignoredSettings();
};

// Points in the coloured ring (radius 50 to 60), clear of the glass highlight unless it is on.
static QColor ringPixel(GaugeCar *gauge, double angleAlongScale)
{
    const QImage image = ZebTest::render(gauge, 200, 200);
    // Radius 55 is the middle of the ring, five units from either edge, which keeps antialiased
    // edge pixels out of the sample.
    return ZebTest::designPixel(image, onDial(gauge->getStartAngle() + angleAlongScale, 55));
}

void TestGaugeCar::threeZones_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("along"); // degrees along the 270 degree scale
    QTest::addColumn<QColor>("color");

    // 189, 40.5 and 40.5 degrees, whatever the value.
    QTest::newRow("first zone") << 0.0 << 94.5 << QColor(24, 189, 155);
    // Middles of the zones: 189 + 40.5 / 2 = 209.25, and for the last 189 + 40.5 + 20.25 = 249.75.
    QTest::newRow("middle zone") << 0.0 << 209.25 << QColor(218, 218, 0);
    QTest::newRow("last zone") << 0.0 << 249.75 << QColor(255, 107, 107);
    QTest::newRow("first zone at 100") << 100.0 << 20.0 << QColor(24, 189, 155);
    QTest::newRow("last zone at 100") << 100.0 << 265.0 << QColor(255, 107, 107);
}

void TestGaugeCar::threeZones()
{
    QFETCH(double, value);
    QFETCH(double, along);
    QFETCH(QColor, color);

    GaugeCar gauge;
    gauge.setShowOverlay(false);
    // The pointer has the same colour as the last zone, so one reaching into the ring could be
    // mistaken for it.
    gauge.setPointerStyle(GaugeCar::PointerStyle_Triangle);
    gauge.setValue(value);
    ZEB_COMPARE_COLOR(ringPixel(&gauge, along), color, 6);
}

void TestGaugeCar::currentZones_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("along");
    QTest::addColumn<QColor>("color");

    // Value 50 splits the 270 degree scale at 135, so 120 falls in the used part and 150 in the
    // rest.
    QTest::newRow("used part below the value") << 50.0 << 120.0 << QColor(24, 189, 155);
    QTest::newRow("rest above the value") << 50.0 << 150.0 << QColor(255, 107, 107);
    QTest::newRow("at the minimum all is rest") << 0.0 << 5.0 << QColor(255, 107, 107);
    QTest::newRow("at the maximum all is used") << 100.0 << 265.0 << QColor(24, 189, 155);
}

void TestGaugeCar::currentZones()
{
    QFETCH(double, value);
    QFETCH(double, along);
    QFETCH(QColor, color);

    GaugeCar gauge;
    gauge.setShowOverlay(false);
    gauge.setPointerStyle(GaugeCar::PointerStyle_Triangle);
    gauge.setPieStyle(GaugeCar::PieStyle_Current);
    gauge.setValue(value);
    ZEB_COMPARE_COLOR(ringPixel(&gauge, along), color, 6);
}

void TestGaugeCar::pointerAtValue_data()
{
    // Held as int, which QtTest can store without a metatype for the enum, and cast back in the
    // test.
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("distance");

    QTest::newRow("circle at 0") << int(GaugeCar::PointerStyle_Circle) << 0.0 << 42.0;
    QTest::newRow("circle at 60") << int(GaugeCar::PointerStyle_Circle) << 60.0 << 42.0;
    QTest::newRow("indicatorR at 30") << int(GaugeCar::PointerStyle_IndicatorR) << 30.0 << 65.0;
    QTest::newRow("triangle at 90") << int(GaugeCar::PointerStyle_Triangle) << 90.0 << 41.0;
}

void TestGaugeCar::pointerAtValue()
{
    QFETCH(int, style);
    QFETCH(double, value);
    QFETCH(double, distance);

    GaugeCar gauge;
    gauge.setShowOverlay(false);
    gauge.setPointerStyle(GaugeCar::PointerStyle(style));
    gauge.setValue(value);
    const QImage image = ZebTest::render(&gauge, 200, 200);
    // 270 degrees over 100 units gives 2.7 a unit from a start at 45: value 60 lies at 45 + 162 =
    // 207.
    const double angle = 45 + value * 2.7;
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(angle, distance)), QColor(255, 107, 107), 30);
    // The opposite side must lack the pointer colour, or a full ring of it would pass the check
    // above.
    QVERIFY(!ZebTest::near(ZebTest::designPixel(image, onDial(angle + 180, distance)), QColor(255, 107, 107), 30));
}

void TestGaugeCar::hub()
{
    GaugeCar gauge;
    gauge.setShowOverlay(false);
    gauge.setPointerStyle(GaugeCar::PointerStyle_Circle);
    gauge.setValue(50);   // pointer straight up, text on the hub
    // (-13, 6) is 14.3 from the centre, just inside the disc; -16.5 falls in the ring. There 0.8 x
    // 255 + 0.2 x 100 gives red 224, and 0.8 x 107 + 0.2 x 100 gives 106.
    QImage image = ZebTest::render(&gauge, 200, 200);
    // Hub disc of radius 15 and the translucent ring to 18, left of the value text.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(-13, 6)), QColor(250, 250, 250), 8);
    // 80 % of the pointer colour over the grey cover disc.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(-16.5, 0)), QColor(224, 106, 106), 8);

    // No hub disc at width 0, still a translucent ring of radius 3 over the cover disc.
    gauge.setCircleWidth(0);
    // The value text is drawn on the hub and would cover the sample at (1, 1).
    gauge.setTextColor(Qt::transparent);
    image = ZebTest::render(&gauge, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(1, 1)), QColor(224, 106, 106), 10);
    // Eight units out is beyond the ring of radius 3, so the bare cover disc shows.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(-8, 0)), QColor(100, 100, 100), 8);
}

void TestGaugeCar::overlay()
{
    // The crescent leans to the upper left: its middle lies about 85 out, 20 degrees left
    // of twelve o'clock.
    const QPointF inCrescent = onDial(160, 84);
    const QPointF belowCrescent(0, 60);

    GaugeCar gauge;
    gauge.setShowOverlay(false);
    const QImage plain = ZebTest::render(&gauge, 200, 200);

    gauge.setShowOverlay(true);
    // The getter must return alpha 7 unchanged although painting uses its own. At alpha 7 a
    // channel could shift by 7 at most, well short of the 50 demanded below.
    gauge.setOverlayColor(QColor(255, 0, 0, 7));
    QCOMPARE(gauge.getOverlayColor(), QColor(255, 0, 0, 7));
    const QImage glass = ZebTest::render(&gauge, 200, 200);

    const QColor before = ZebTest::designPixel(plain, inCrescent);
    const QColor after = ZebTest::designPixel(glass, inCrescent);
    // Red at alpha near 100 over the inner disc: far more than the colour's own alpha 7.
    QVERIFY2(after.red() - before.red() > 50, ZebTest::describe(after));
    QVERIFY2(after.green() < before.green(), ZebTest::describe(after));
    // Compared without tolerance: outside the crescent the highlight must not change the pixel at
    // all.
    QCOMPARE(ZebTest::designPixel(glass, belowCrescent), ZebTest::designPixel(plain, belowCrescent));
}

void TestGaugeCar::ignoredSettings()
{
    GaugeCar gauge;
    // The getters must still give 0, 10 and 10 after these calls.
    gauge.setPrecision(4);
    gauge.setScaleMajor(0);
    gauge.setScaleMinor(-1);
    QCOMPARE(gauge.getPrecision(), 0);
    QCOMPARE(gauge.getScaleMajor(), 10);
    QCOMPARE(gauge.getScaleMinor(), 10);
    // Unlike the scale steps, a negative width is stored as given, so painting has to cope with
    // it.
    gauge.setCircleWidth(-4);
    QCOMPARE(gauge.getCircleWidth(), -4);
    QVERIFY(!ZebTest::render(&gauge, 200, 200).isNull());
}

ZEB_TEST(TestGaugeCar)
#include "tst_gaugecar.moc"
