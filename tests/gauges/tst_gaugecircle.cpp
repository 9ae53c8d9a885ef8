#include "gaugecircle.h"
#include "gaugekinds.h"
#include "zebtest.h"

#include <QtTest>

// The half-round gauge pivots at the middle of its bottom edge and scales so that the
// whole half dial (radius 100 in design units) fits: by the smaller of half the width and
// the height.
class TestGaugeCircle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anchoredAtBottomCentre_data();
    void anchoredAtBottomCentre();
    void pointerAndHub_data();
    void pointerAndHub();
    void overlayAndTitleColor();
    void ignoredSettings();
};

// The widget pixel of a design point of the half dial (origin at the pivot).
static QColor dialPixel(const QImage &image, const QPointF &design)
{
    const double scale = qMin(image.width() / 2, image.height()) / 100.0;
    return ZebTest::pixel(image, qFloor(image.width() / 2.0 + design.x() * scale),
                          qFloor(image.height() + design.y() * scale));
}

void TestGaugeCircle::anchoredAtBottomCentre_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("200 x 100") << QSize(200, 100);
    QTest::newRow("200 x 200, dial in the lower half") << QSize(200, 200);
    QTest::newRow("100 x 200, tall: the dial still fits") << QSize(100, 200);
    QTest::newRow("400 x 100, wide") << QSize(400, 100);
}

void TestGaugeCircle::anchoredAtBottomCentre()
{
    QFETCH(QSize, size);

    GaugeCircle gauge;
    gauge.setValue(50);
    const QImage image = ZebTest::render(&gauge, size.width(), size.height());

    // The band (radius 89 to 99) is used up to twelve o'clock and free after it; its ends
    // lie at nine and three o'clock on the bottom edge, inside the widget.
    const QColor used(100, 184, 255);
    const QColor free(100, 100, 100);
    ZEB_COMPARE_COLOR(dialPixel(image, onDial(135, 94)), used, 12);
    ZEB_COMPARE_COLOR(dialPixel(image, onDial(225, 94)), free, 12);
    ZEB_COMPARE_COLOR(dialPixel(image, onDial(95, 94)), used, 30);
    ZEB_COMPARE_COLOR(dialPixel(image, onDial(265, 94)), free, 30);

    // Nothing above the band.
    QCOMPARE(dialPixel(image, QPointF(0, -103)).alpha(), 0);
    QCOMPARE(dialPixel(image, QPointF(-75, -75)).alpha(), 0);
}

void TestGaugeCircle::pointerAndHub_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("distance");

    // The pointer starts at nine o'clock (90 degrees from six) and turns 1.8 degrees a unit.
    QTest::newRow("triangle at 5") << int(GaugeCircle::PointerStyle_Triangle) << 5.0 << 48.0;
    QTest::newRow("triangle at 70") << int(GaugeCircle::PointerStyle_Triangle) << 70.0 << 48.0;
    QTest::newRow("circle at 25") << int(GaugeCircle::PointerStyle_Circle) << 25.0 << 48.0;
    QTest::newRow("indicator at 100") << int(GaugeCircle::PointerStyle_Indicator) << 100.0 << 40.0;
}

void TestGaugeCircle::pointerAndHub()
{
    QFETCH(int, style);
    QFETCH(double, value);
    QFETCH(double, distance);

    GaugeCircle gauge;
    gauge.setPointerStyle(GaugeCircle::PointerStyle(style));
    gauge.setValue(value);
    const QImage image = ZebTest::render(&gauge, 200, 100);

    const QColor pointer(255, 107, 107);
    const double angle = 90 + value * 1.8;
    const QColor atValue = dialPixel(image, onDial(angle, distance));
    QVERIFY2(atValue.red() > 240 && atValue.green() < 160, ZebTest::describe(atValue));
    QVERIFY(!ZebTest::near(dialPixel(image, onDial(angle + 40, distance)), pointer, 40));

    // The hub floats 20 above the pivot: solid within 13, beside the value text.
    ZEB_COMPARE_COLOR(dialPixel(image, QPointF(-11, -20)), pointer, 8);
}

void TestGaugeCircle::overlayAndTitleColor()
{
    GaugeCircle gauge;
    gauge.setValue(30);
    const QImage plain = ZebTest::render(&gauge, 200, 100);

    gauge.setTitleColor(Qt::red);
    QCOMPARE(gauge.getTitleColor(), QColor(Qt::red));
    QCOMPARE(ZebTest::render(&gauge, 200, 100), plain);

    gauge.setShowOverlay(true);
    gauge.setOverlayColor(QColor(0, 0, 255, 1));
    const QImage glass = ZebTest::render(&gauge, 200, 100);
    const QColor inCrescent = dialPixel(glass, onDial(160, 84));
    QVERIFY2(inCrescent.blue() > dialPixel(plain, onDial(160, 84)).blue() + 20, ZebTest::describe(inCrescent));
    QCOMPARE(gauge.getOverlayColor(), QColor(0, 0, 255, 1));
}

void TestGaugeCircle::ignoredSettings()
{
    GaugeCircle gauge;
    gauge.setScaleMajor(0);
    gauge.setScaleMinor(-3);
    QCOMPARE(gauge.getScaleMajor(), 10);
    QCOMPARE(gauge.getScaleMinor(), 5);
    QCOMPARE(gauge.metaObject()->indexOfMethod("setRange(int,int)"), -1);
}

ZEB_TEST(TestGaugeCircle)
#include "tst_gaugecircle.moc"
