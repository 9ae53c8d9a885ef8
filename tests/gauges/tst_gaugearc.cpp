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
    void setValue_data();
    void setValue();
    void setRange_data();
    void setRange();
    void ignoredSettings();
    void animationComesToRest_data();
    void animationComesToRest();
    void animationFollowsNewTarget();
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

void TestGaugeArc::setValue_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QList<int>>("expectedSignals");

    QTest::newRow("in range") << 0.0 << 100.0 << QList<double>{42} << 42.0 << QList<int>{42};
    QTest::newRow("truncates toward zero") << 0.0 << 100.0 << QList<double>{37.9} << 37.9 << QList<int>{37};
    QTest::newRow("negative truncates toward zero") << -10.0 << 10.0 << QList<double>{-2.7} << -2.7 << QList<int>{-2};
    QTest::newRow("above max clamps") << 0.0 << 100.0 << QList<double>{150} << 100.0 << QList<int>{100};
    QTest::newRow("below min clamps") << 10.0 << 100.0 << QList<double>{-5} << 10.0 << QList<int>{10};
    QTest::newRow("same out-of-range value twice signals twice")
        << 0.0 << 100.0 << QList<double>{150, 150} << 100.0 << QList<int>{100, 100};
    QTest::newRow("same value again is ignored") << 0.0 << 100.0 << QList<double>{30, 30} << 30.0 << QList<int>{30};
    QTest::newRow("unchanged initial value is ignored") << 0.0 << 100.0 << QList<double>{0} << 0.0 << QList<int>{};
}

void TestGaugeArc::setValue()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QList<double>, values);
    QFETCH(double, stored);
    QFETCH(QList<int>, expectedSignals);

    GaugeArc gauge;
    gauge.setRange(min, max);
    QSignalSpy spy(&gauge, &GaugeArc::valueChanged);
    for (double v : values) {
        gauge.setValue(v);
    }

    QCOMPARE(gauge.getValue(), stored);
    const QList<int> emitted = ZebTest::arguments<int>(spy);
    QCOMPARE(emitted, expectedSignals);
}

void TestGaugeArc::setRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("expectedMin");
    QTest::addColumn<double>("expectedMax");
    QTest::addColumn<double>("expectedValue");
    QTest::addColumn<QList<int>>("expectedSignals");

    QTest::newRow("equal bounds ignored") << 30.0 << 50.0 << 50.0 << 0.0 << 100.0 << 30.0 << QList<int>{};
    QTest::newRow("reversed bounds ignored") << 30.0 << 80.0 << 20.0 << 0.0 << 100.0 << 30.0 << QList<int>{};
    QTest::newRow("value below new min moves up") << 10.0 << 20.0 << 80.0 << 20.0 << 80.0 << 20.0 << QList<int>{20};
    QTest::newRow("value above new max moves down") << 90.0 << 0.0 << 50.5 << 0.0 << 50.5 << 50.5 << QList<int>{50};
    QTest::newRow("value inside stays") << 40.0 << -100.0 << 200.0 << -100.0 << 200.0 << 40.0 << QList<int>{};
}

void TestGaugeArc::setRange()
{
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, expectedMin);
    QFETCH(double, expectedMax);
    QFETCH(double, expectedValue);
    QFETCH(QList<int>, expectedSignals);

    GaugeArc gauge;
    gauge.setValue(value);
    QSignalSpy spy(&gauge, &GaugeArc::valueChanged);
    gauge.setRange(min, max);

    QCOMPARE(gauge.getMinValue(), expectedMin);
    QCOMPARE(gauge.getMaxValue(), expectedMax);
    QCOMPARE(gauge.getValue(), expectedValue);
    const QList<int> emitted = ZebTest::arguments<int>(spy);
    QCOMPARE(emitted, expectedSignals);

    // The single-bound setters go through the same rule.
    gauge.setMinValue(gauge.getMaxValue());
    QCOMPARE(gauge.getMinValue(), expectedMin);
    gauge.setMaxValue(gauge.getMinValue() - 1);
    QCOMPARE(gauge.getMaxValue(), expectedMax);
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

void TestGaugeArc::animationComesToRest_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("step");

    QTest::newRow("up, target between steps") << 0.0 << 10.3 << 0.5;
    QTest::newRow("down to zero") << 10.3 << 0.0 << 0.5;
    QTest::newRow("down, target between steps") << 50.0 << 12.34 << 3.0;
    QTest::newRow("step larger than the distance") << 20.0 << 21.0 << 7.5;
}

void TestGaugeArc::animationComesToRest()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, step);

    GaugeArc gauge;
    gauge.setPrecision(2);
    gauge.setValue(from);
    gauge.setAnimation(true);
    gauge.setAnimationStep(step);
    gauge.setValue(to);

    QTimer *timer = gauge.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10);

    const int ticks = ZebTest::invokeUntil(&gauge, "updateValue", [timer] { return !timer->isActive(); }, 1000);
    QVERIFY(ticks > 0);
    QVERIFY(ticks <= qCeil(qAbs(to - from) / step) + 1);

    // The drawn value is the value text: at rest it shows exactly the set value.
    QCOMPARE(gauge.property("value").toDouble(), to);
    const QImage image = ZebTest::render(&gauge, 200, 200);
    GaugeArc reference;
    reference.setPrecision(2);
    reference.setValue(to);
    QCOMPARE(image, ZebTest::render(&reference, 200, 200));
}

void TestGaugeArc::animationFollowsNewTarget()
{
    // A new value behind the drawn one, set while the pointer travels, is still reached.
    GaugeArc gauge;
    gauge.setAnimation(true);
    gauge.setAnimationStep(1);
    gauge.setValue(50);
    ZebTest::invoke(&gauge, "updateValue", 20);   // drawn value now 20
    gauge.setValue(30);                            // below the old target, above the drawn value
    QTimer *timer = gauge.findChild<QTimer *>();
    QVERIFY(ZebTest::invokeUntil(&gauge, "updateValue", [timer] { return !timer->isActive(); }) > 0);

    GaugeArc reference;
    reference.setValue(30);
    QCOMPARE(ZebTest::render(&gauge, 200, 200), ZebTest::render(&reference, 200, 200));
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
