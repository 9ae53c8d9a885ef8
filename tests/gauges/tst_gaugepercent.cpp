/*
 * Checks a gauge whose arc is split at its value, partly by reading settings back through the
 * getters and partly by rendering the widget and sampling single pixels. Each test builds its own
 * gauge, so no state passes between them and their order does not matter. Points on the dial are
 * given to onDial() as degrees clockwise from six o'clock and a radius, and designPixel() finds
 * them in the rendered image. The expected colours are mostly the gauge's defaults, so a changed
 * default breaks the drawing tests as well as defaults().
 */
#include "gaugekinds.h"
#include "gaugepercent.h"
#include "zebtest.h"

#include <QtMath>
#include <QtTest>

class TestGaugePercent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void baseColorSpreads();
    void ignoredSettings();
    // QtTest runs this first to fill the table, then calls arcSplitsAtValue() once for each row.
    void arcSplitsAtValue_data();
    void arcSplitsAtValue();
    void background();
};

void TestGaugePercent::defaults()
{
    GaugePercent gauge;
    QCOMPARE(gauge.getPrecision(), 0);
    QCOMPARE(gauge.getScaleMajor(), 10);
    QCOMPARE(gauge.getScaleMinor(), 5);
    QCOMPARE(gauge.getStartAngle(), 60);
    QCOMPARE(gauge.getEndAngle(), 60);
    QCOMPARE(gauge.getArcColor(), QColor(34, 163, 169, 255));
    QCOMPARE(gauge.getScaleColor(), QColor(34, 163, 169, 100));
    QCOMPARE(gauge.getScaleNumColor(), QColor(34, 163, 169, 200));
    QCOMPARE(gauge.getTextColor(), QColor(34, 163, 169));
    QCOMPARE(gauge.getTitleColor(), QColor(34, 163, 169));
    QCOMPARE(gauge.getBaseColor(), QColor(34, 163, 169));
    QCOMPARE(gauge.getBgColor(), QColor(Qt::transparent));
    QCOMPARE(gauge.getPercent(), true);
    QCOMPARE(gauge.getTitle(), QStringLiteral("销售额任务"));
    QCOMPARE(gauge.sizeHint(), QSize(200, 200));
    QCOMPARE(gauge.minimumSizeHint(), QSize(50, 50));
    QCOMPARE(gauge.font().family(), QStringLiteral("Microsoft Yahei"));
    QCOMPARE(gauge.font().pointSize(), 10);
    // Nothing moves: no timer, no animation properties.
    QVERIFY(!gauge.findChild<QTimer *>());
    // indexOfProperty() gives -1 for a name the class and its bases do not declare.
    QCOMPARE(gauge.metaObject()->indexOfProperty("animation"), -1);
}

void TestGaugePercent::baseColorSpreads()
{
    GaugePercent gauge;
    // Set before the base colour to show that the background is the one colour the base does not
    // overwrite.
    gauge.setBgColor(Qt::blue);
    gauge.setBaseColor(QColor(255, 0, 0));
    QCOMPARE(gauge.getBaseColor(), QColor(255, 0, 0));
    QCOMPARE(gauge.getArcColor(), QColor(255, 0, 0));
    QCOMPARE(gauge.getTextColor(), QColor(255, 0, 0));
    QCOMPARE(gauge.getTitleColor(), QColor(255, 0, 0));
    QCOMPARE(gauge.getScaleColor(), QColor(255, 0, 0, 100));
    QCOMPARE(gauge.getScaleNumColor(), QColor(255, 0, 0, 200));
    QCOMPARE(gauge.getBgColor(), QColor(Qt::blue));

    // A colour set on its own stays until the base colour changes again.
    gauge.setArcColor(Qt::green);
    gauge.setBaseColor(QColor(255, 0, 0));
    QCOMPARE(gauge.getArcColor(), QColor(Qt::green));
    // The arc takes over the base's alpha of 128, while the scale keeps its own alpha of 100
    // whatever the base has.
    gauge.setBaseColor(QColor(0, 0, 255, 128));
    QCOMPARE(gauge.getArcColor(), QColor(0, 0, 255, 128));
    QCOMPARE(gauge.getScaleColor(), QColor(0, 0, 255, 100));
    QCOMPARE(gauge.getBaseColor(), QColor(0, 0, 255, 128));

    // The drawing follows: the used arc at 12 o'clock with the value at the maximum.
    gauge.setValue(100);
    const QImage image = ZebTest::render(&gauge, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(180, 93)).rgb(), QColor(0, 0, 255).rgb(), 40);
}

void TestGaugePercent::ignoredSettings()
{
    GaugePercent gauge;
    // A value out of range is dropped, not clamped: a clamp would turn 4 into 3, but the precision
    // stays at 0.
    gauge.setPrecision(4);
    gauge.setScaleMajor(0);
    gauge.setScaleMinor(-2);
    QCOMPARE(gauge.getPrecision(), 0);
    QCOMPARE(gauge.getScaleMajor(), 10);
    QCOMPARE(gauge.getScaleMinor(), 5);
    gauge.setPrecision(3);
    QCOMPARE(gauge.getPrecision(), 3);
}

void TestGaugePercent::arcSplitsAtValue_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("valueAngle"); // where the value lies on the dial

    // The scale runs 240 degrees from 60 degrees past six o'clock.
    QTest::newRow("half way") << 0.0 << 100.0 << 50.0 << 180.0;
    // The angle is 60 + 240 * (value - min) / (max - min), here 60 + 240 * 50 / 100 = 180. Without
    // subtracting the minimum it would come out further on.
    QTest::newRow("offset range, half way") << 50.0 << 150.0 << 100.0 << 180.0;
    QTest::newRow("a quarter") << 0.0 << 100.0 << 25.0 << 120.0;
    QTest::newRow("at the maximum") << 0.0 << 10.0 << 10.0 << 300.0;
}

void TestGaugePercent::arcSplitsAtValue()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(double, valueAngle);

    GaugePercent gauge;
    gauge.setRange(min, max);
    gauge.setValue(value);
    const QImage image = ZebTest::render(&gauge, 200, 200);

    const QColor full(34, 163, 169);
    QColor faint(34, 163, 169, 100);
    // Before the value the arc is full, past it translucent.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial((60 + valueAngle) / 2, 93)), full, 12);
    // Each part is sampled at its middle: for a value at 120 degrees that is 90 and 210. At the
    // maximum no faint part is left to sample.
    if (valueAngle < 300) {
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial((valueAngle + 300) / 2, 93)), faint, 12);
    }
    // The disc rides on the arc at the value, beyond the arc's own width.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(valueAngle, 98)), full, 40);
    QCOMPARE(ZebTest::designPixel(image, onDial(valueAngle + 20, 98)).alpha(), 0);
}

void TestGaugePercent::background()
{
    GaugePercent gauge;
    // Wider than high, so that both sampled corners lie outside the middle square and show the
    // colour filling the whole widget.
    QImage image = ZebTest::render(&gauge, 300, 200);
    QCOMPARE(ZebTest::pixel(image, 5, 5).alpha(), 0);
    gauge.setBgColor(QColor(10, 20, 30));
    image = ZebTest::render(&gauge, 300, 200);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 5, 5), QColor(10, 20, 30), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 295, 195), QColor(10, 20, 30), 0);
}

ZEB_TEST(TestGaugePercent)
#include "tst_gaugepercent.moc"
