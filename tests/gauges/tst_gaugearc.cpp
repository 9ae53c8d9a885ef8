#include "gaugearc.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

class TestGaugeArc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void ignoredSettings();
    void pointerPixels_data();
    void pointerPixels();
    void nonSquareWidget();
};

void TestGaugeArc::defaults()
{
    GaugeArc gauge;
    QCOMPARE(gauge.getMinValue(), 0.0);
    QCOMPARE(gauge.getMaxValue(), 100.0);
    QCOMPARE(gauge.getValue(), 0.0);
    QCOMPARE(gauge.getPrecision(), 0);
    QCOMPARE(gauge.getScaleMajor(), 10);
    QCOMPARE(gauge.getScaleMinor(), 10);
    QCOMPARE(gauge.getStartAngle(), 45);
    QCOMPARE(gauge.getEndAngle(), 45);
    QCOMPARE(gauge.getAnimation(), false);
    QCOMPARE(gauge.getAnimationStep(), 0.5);
    QCOMPARE(gauge.getArcColor(), QColor(50, 50, 50));
    QCOMPARE(gauge.getScaleColor(), QColor(60, 60, 60));
    QCOMPARE(gauge.getScaleNumColor(), QColor(20, 20, 20));
    QCOMPARE(gauge.getPointerColor(), QColor(255, 107, 107));
    QCOMPARE(gauge.getTextColor(), QColor(100, 184, 255));
    QCOMPARE(gauge.getPointerStyle(), GaugeArc::PointerStyle_Indicator);
    QCOMPARE(gauge.sizeHint(), QSize(200, 200));
    QCOMPARE(gauge.minimumSizeHint(), QSize(50, 50));
    QCOMPARE(gauge.font().family(), QStringLiteral("Arial"));
    QCOMPARE(gauge.font().pointSize(), 8);

    // Designer sets properties by name: they must all be there, the enumeration included.
    QVERIFY(gauge.setProperty("pointerStyle", GaugeArc::PointerStyle_Circle));
    QCOMPARE(gauge.getPointerStyle(), GaugeArc::PointerStyle_Circle);
    QVERIFY(gauge.metaObject()->indexOfEnumerator("PointerStyle") >= 0);
}

void TestGaugeArc::ignoredSettings()
{
    GaugeArc gauge;
    gauge.setPrecision(4);
    QCOMPARE(gauge.getPrecision(), 0);
    gauge.setPrecision(3);
    QCOMPARE(gauge.getPrecision(), 3);
    gauge.setScaleMinor(0);
    gauge.setScaleMajor(-1);
    QCOMPARE(gauge.getScaleMinor(), 10);
    QCOMPARE(gauge.getScaleMajor(), 10);
    gauge.setAnimationStep(0);
    gauge.setAnimationStep(-1);
    QCOMPARE(gauge.getAnimationStep(), 0.5);

    // Angles are taken as they are, even a negative span; the gauge still paints.
    gauge.setStartAngle(200);
    gauge.setEndAngle(200);
    QCOMPARE(gauge.getStartAngle(), 200);
    QVERIFY(!ZebTest::render(&gauge, 200, 200).isNull());
}

void TestGaugeArc::pointerPixels_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("distance"); // from the centre, along the pointer, in the design box
    QTest::addColumn<int>("alpha");

    // Angles: the pointer starts at startAngle (45) clockwise from six o'clock and turns
    // 2.7 degrees per unit of the default 0..100 range.
    QTest::newRow("circle at 0") << int(GaugeArc::PointerStyle_Circle) << 0.0 << 46.0 << 255;
    QTest::newRow("circle at 50") << int(GaugeArc::PointerStyle_Circle) << 50.0 << 46.0 << 255;
    QTest::newRow("indicator at 25") << int(GaugeArc::PointerStyle_Indicator) << 25.0 << 40.0 << 204;
    QTest::newRow("indicatorR at 75") << int(GaugeArc::PointerStyle_IndicatorR) << 75.0 << 60.0 << 255;
    QTest::newRow("triangle at 100") << int(GaugeArc::PointerStyle_Triangle) << 100.0 << 58.0 << 255;
}

void TestGaugeArc::pointerPixels()
{
    QFETCH(int, style);
    QFETCH(double, value);
    QFETCH(double, distance);
    QFETCH(int, alpha);

    GaugeArc gauge;
    gauge.setPointerStyle(GaugeArc::PointerStyle(style));
    gauge.setValue(value);
    const QImage image = ZebTest::render(&gauge, 200, 200);

    // Clockwise from six o'clock in screen coordinates (y down).
    const double angle = qDegreesToRadians(45 + value * 2.7);
    auto along = [angle](double r) { return QPointF(-r * qSin(angle), r * qCos(angle)); };
    const QColor pointer(255, 107, 107, alpha);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, along(distance)), pointer, 40);

    // Opposite the pointer at the same distance there is nothing of it.
    const QColor opposite = ZebTest::designPixel(image, along(-distance));
    QVERIFY2(!ZebTest::near(opposite, pointer, 40), ZebTest::describe(opposite));

    // The centre disc is always there, solid.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, 0)), QColor(255, 107, 107), 8);
}

void TestGaugeArc::nonSquareWidget()
{
    // 300 x 100: the design box is 100 pixels across, centred at (150, 50).
    GaugeArc gauge;
    const QImage image = ZebTest::render(&gauge, 300, 100);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150, 50), QColor(255, 107, 107), 8);
    // The outer arc crosses twelve o'clock at radius 98 -> y = 50 - 49.
    QVERIFY(ZebTest::pixel(image, 150, 1).alpha() > 100);
    // Nothing is drawn beside the design box.
    QCOMPARE(ZebTest::pixel(image, 20, 50).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 280, 50).alpha(), 0);
}

ZEB_TEST(TestGaugeArc)
#include "tst_gaugearc.moc"
