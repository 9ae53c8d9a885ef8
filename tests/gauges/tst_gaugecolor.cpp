#include "gaugecolor.h"
#include "gaugekinds.h"
#include "heapbytes.h"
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
    void dialFollowsValue_data();
    void dialFollowsValue();
    void oneLayerWhileGliding();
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

// Once painted, the dial is drawn again only within the band's ring as the value moves: each
// value shows what a gauge painted afresh at it shows, with a face that lets the band show
// through, at sizes where the ring is thin, and at two pixels per unit.
void TestGaugeColor::dialFollowsValue_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("setting");

    const QVariant none;
    QTest::newRow("opaque face") << QSize(200, 200) << 1.0 << QByteArray() << none;
    QTest::newRow("translucent face top") << QSize(200, 200) << 1.0 << QByteArray("borderColor1")
                                          << QVariant(QColor(255, 0, 0, 90));
    QTest::newRow("translucent face bottom") << QSize(260, 200) << 1.0 << QByteArray("borderColor2")
                                             << QVariant(QColor(0, 0, 255, 60));
    QTest::newRow("translucent background") << QSize(200, 260) << 1.0 << QByteArray("bgColor")
                                            << QVariant(QColor(20, 200, 20, 120));
    QTest::newRow("translucent band") << QSize(200, 200) << 1.0 << QByteArray("percentColor3")
                                      << QVariant(QColor(10, 210, 200, 128));
    QTest::newRow("small and tall") << QSize(61, 90) << 1.0 << QByteArray() << none;
    QTest::newRow("wide") << QSize(400, 250) << 1.0 << QByteArray("startAngle") << QVariant(10);
    QTest::newRow("two pixels per unit") << QSize(200, 200) << 2.0 << QByteArray() << none;
    QTest::newRow("two pixels per unit, translucent face") << QSize(150, 170) << 2.0 << QByteArray("borderColor1")
                                                           << QVariant(QColor(255, 0, 0, 90));
}

void TestGaugeColor::dialFollowsValue()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, setting);

    GaugeColor gauge;
    gauge.setAnimation(false);
    if (!property.isEmpty()) {
        gauge.setProperty(property, setting);
    }
    gauge.setValue(20);
    QImage before = ZebTest::renderAt(&gauge, size, ratio);
    for (double value : {65.0, 64.5, 3.0, 100.0}) {
        gauge.setValue(value);
        const QImage moved = ZebTest::renderAt(&gauge, size, ratio);
        QVERIFY(moved != before);
        before = moved;

        GaugeColor fresh;
        fresh.setAnimation(false);
        if (!property.isEmpty()) {
            fresh.setProperty(property, setting);
        }
        fresh.setValue(value);
        QCOMPARE(ZebTest::largestDifference(moved, ZebTest::renderAt(&fresh, size, ratio)), 0);
    }
}

// Shown large and gliding, the gauge holds one picture of its size and the small parts of
// its face that lie in the band's ring, not a layer under the band and another over it.
void TestGaugeColor::oneLayerWhileGliding()
{
    const QSize size(1500, 1500);
    // A first gauge fills what Qt keeps for the whole process (glyphs, gradients) and the
    // picture the trimmed layers share.
    {
        GaugeColor first;
        first.setValue(30);
        ZebTest::renderAt(&first, size, 1);
        ZebTest::invoke(&first, "updateValue", 3);
        ZebTest::renderAt(&first, size, 1);
    }
    GaugeColor gauge;
    const qint64 before = ZebTest::heapBytes();
    gauge.setValue(30);
    for (int i = 0; i < 4; ++i) {
        ZebTest::renderAt(&gauge, size, 1);
        ZebTest::invoke(&gauge, "updateValue");
    }
    const qint64 held = ZebTest::heapBytes() - before;
    const qint64 layer = qint64(size.width()) * size.height() * 4;
    QVERIFY2(held <= layer + layer / 2, qPrintable(QStringLiteral("holds %1 KiB").arg(held / 1024)));
}

ZEB_TEST(TestGaugeColor)
#include "tst_gaugecolor.moc"
