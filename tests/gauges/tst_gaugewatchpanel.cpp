/*
 * Renders GaugeWatch and GaugePanel at a few values and compares single pixels with the colours
 * expected of face, needle, ring and background; the remaining tests check which settings are
 * refused. Points are given round the dial's centre, with onDial turning an angle clockwise from
 * six o'clock and a radius into a position. For 0 to 100 the watch scale covers 60 to 300 degrees
 * and the panel scale 45 to 315.
 */
#include "gaugekinds.h"
#include "gaugepanel.h"
#include "gaugewatch.h"
#include "zebtest.h"

#include <QtTest>

// The watch-style speedometer and the panel meter: two plain dials with a needle.
class TestGaugeWatchPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void watchFace();
    void watchNeedle_data();
    void watchNeedle();
    void watchIgnoredSettings();
    void panelRing_data();
    void panelRing();
    void panelPointer();
    void panelSettings();
};

void TestGaugeWatchPanel::watchFace()
{
    GaugeWatch gauge;
    const QImage image = ZebTest::render(&gauge, 200, 200);
    // The bezel runs from white at the top to grey at the bottom round the dark face.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, -96)), QColor(253, 253, 253), 6);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, 96)), QColor(168, 168, 168), 6);
    // Six o'clock lies in the gap the scale leaves open, so neither ticks nor the needle's tip
    // cover the face there.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, 85)), QColor(65, 65, 65), 2);
}

void TestGaugeWatchPanel::watchNeedle_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("at 20") << 20.0;
    QTest::newRow("at 90") << 90.0;
}

void TestGaugeWatchPanel::watchNeedle()
{
    QFETCH(double, value);

    GaugeWatch gauge;
    gauge.setValue(value);
    const QImage image = ZebTest::render(&gauge, 400, 400);
    const double angle = 60 + 2.4 * value;
    const QColor face(65, 65, 65);
    const QColor needle = ZebTest::designPixel(image, onDial(angle, 30));
    // 20 stands at 108 degrees and 90 at 276. The needle is told from the face by its red alone,
    // over 140 against 65, and 20 degrees further on the plain face must show.
    QVERIFY2(needle.red() > 140, ZebTest::describe(needle));
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(angle + 20, 30)), face, 2);
}

void TestGaugeWatchPanel::watchIgnoredSettings()
{
    GaugeWatch gauge;
    gauge.setPrecision(4);
    gauge.setScaleMinor(0);
    gauge.setScaleMajor(-1);
    QCOMPARE(gauge.getPrecision(), 0);
    QCOMPARE(gauge.getScaleMinor(), 10);
    QCOMPARE(gauge.getScaleMajor(), 10);
    // 3 is the highest precision taken, 4 the first refused.
    gauge.setPrecision(3);
    QCOMPARE(gauge.getPrecision(), 3);
}

void TestGaugeWatchPanel::panelRing_data()
{
    QTest::addColumn<int>("ringWidth");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("onRing");

    // The ring's middle lies at 70 - width: 55 to 65 by default, 40 to 60 at width 20.
    QTest::newRow("default, middle") << 10 << 60.0 << true;
    QTest::newRow("default, inside") << 10 << 50.0 << false;
    QTest::newRow("wide, inner part") << 20 << 45.0 << true;
    // 63 lies on the default ring but outside one of width 20, so a ring that grew outward would
    // fail.
    QTest::newRow("wide, outer edge gone") << 20 << 63.0 << false;
}

void TestGaugeWatchPanel::panelRing()
{
    QFETCH(int, ringWidth);
    QFETCH(double, radius);
    QFETCH(bool, onRing);

    GaugePanel gauge;
    gauge.setRingWidth(ringWidth);
    // 10 puts the pointer at 45 + 27 = 72 degrees, away from the 180 where the ring is sampled.
    gauge.setValue(10);
    const QImage image = ZebTest::render(&gauge, 200, 200);
    const QColor pixel = ZebTest::designPixel(image, onDial(180, radius));
    if (onRing) {
        ZEB_COMPARE_COLOR(pixel, QColor(54, 192, 254), 6);
    } else {
        QCOMPARE(pixel.alpha(), 0);
    }
}

void TestGaugeWatchPanel::panelPointer()
{
    GaugePanel gauge;
    gauge.setBgColor(QColor(240, 240, 240));
    gauge.setValue(0);
    QImage image = ZebTest::render(&gauge, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(45, 30)), QColor(34, 163, 169), 6);
    // A pixel near the corner, outside the dial, shows that the background fills the whole widget.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 2, 2), QColor(240, 240, 240), 0);

    gauge.setValue(100);
    image = ZebTest::render(&gauge, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(315, 30)), QColor(34, 163, 169), 6);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(45, 30)), QColor(240, 240, 240), 0);
}

void TestGaugeWatchPanel::panelSettings()
{
    GaugePanel gauge;
    gauge.setScalePrecision(3);
    // The scale precision stops at 2 and the precision at 3; each limit is tried from both sides.
    QCOMPARE(gauge.getScalePrecision(), 0);
    gauge.setScalePrecision(2);
    QCOMPARE(gauge.getScalePrecision(), 2);
    gauge.setPrecision(3);
    QCOMPARE(gauge.getPrecision(), 3);
    gauge.setPrecision(4);
    QCOMPARE(gauge.getPrecision(), 3);
    gauge.setScaleMinor(0);
    QCOMPARE(gauge.getScaleMinor(), 5);
}

ZEB_TEST(TestGaugeWatchPanel)
#include "tst_gaugewatchpanel.moc"
