/*
 * Checks how GaugeSpeed draws its three-coloured ring, its pointer and its number readout, and
 * which settings it refuses. A test renders a gauge of its own through ZebTest, then compares
 * single pixels, the QLCDNumber found among the gauge's children, or the getters. Angles handed to
 * onDial count clockwise from six o'clock; the scale starts at 50 degrees and spans 260, so one
 * percent of it is 2.6 degrees.
 */
#include "gaugekinds.h"
#include "gaugespeed.h"
#include "zebtest.h"

#include <QLCDNumber>
#include <QtTest>

class TestGaugeSpeed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ringStretches_data();
    void ringStretches();
    void ignoredSettings();
    void readout_data();
    void readout();
    void readoutFollowsTextColor();
    void readoutPlacement();
    void readoutChangedOnTheLcd_data();
    void readoutChangedOnTheLcd();
    void pointerAtValue();
};

void TestGaugeSpeed::ringStretches_data()
{
    QTest::addColumn<QList<int>>("percents");
    QTest::addColumn<double>("along"); // percent of the scale
    QTest::addColumn<QColor>("color");

    const QColor start(2, 242, 177), mid(45, 196, 248), end(254, 68, 138);
    QTest::newRow("defaults, start") << QList<int>{25, 50, 25} << 12.0 << start;
    QTest::newRow("defaults, middle") << QList<int>{25, 50, 25} << 50.0 << mid;
    QTest::newRow("defaults, end") << QList<int>{25, 50, 25} << 88.0 << end;
    // Over 100 the ring is drawn 25, 50, 25, and the stored percentages stay as set.
    QTest::newRow("over 100 draws defaults, start") << QList<int>{60, 30, 30} << 40.0 << mid;
    // With 60, 30 and 30 taken literally, 88 percent would fall in the middle stretch (60 to 90);
    // the end colour shows that 25, 50, 25 is drawn.
    QTest::newRow("over 100 draws defaults, end") << QList<int>{60, 30, 30} << 88.0 << end;
    // These three do not fit an int when added, so the check for more than 100 must not rest on a
    // plain int sum.
    QTest::newRow("sum past the int range draws defaults") << QList<int>{INT_MAX, INT_MAX, 25} << 40.0 << mid;
    QTest::newRow("under 100, start") << QList<int>{20, 20, 20} << 10.0 << start;
    QTest::newRow("under 100, end stretch") << QList<int>{20, 20, 20} << 50.0 << end;
    QTest::newRow("under 100 leaves the rest bare") << QList<int>{20, 20, 20} << 80.0 << QColor(Qt::transparent);
}

void TestGaugeSpeed::ringStretches()
{
    QFETCH(QList<int>, percents);
    QFETCH(double, along);
    QFETCH(QColor, color);

    GaugeSpeed gauge;
    gauge.setRingPercentStart(percents.at(0));
    gauge.setRingPercentMid(percents.at(1));
    gauge.setRingPercentEnd(percents.at(2));
    // Between ticks (every 32.5 degrees) and clear of the pointer at 0.
    const QImage image = ZebTest::render(&gauge, 200, 200);
    const double angle = 50 + 2.6 * along;
    // Eight major divisions put a tick every 260 / 8 = 32.5 degrees. A sample less than 3 degrees
    // past one moves on by 4: 50 percent is 130 degrees along, exactly on the fourth tick, so the
    // pixel is read at 184 instead of 180.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(angle + (qAbs(std::fmod(2.6 * along, 32.5)) < 3 ? 4 : 0), 90)),
                      color, 12);

    QCOMPARE(gauge.getRingPercentStart(), percents.at(0));
    QCOMPARE(gauge.getRingPercentMid(), percents.at(1));
    QCOMPARE(gauge.getRingPercentEnd(), percents.at(2));
}

void TestGaugeSpeed::ignoredSettings()
{
    GaugeSpeed gauge;
    gauge.setPrecision(4);
    gauge.setScaleMajor(0);
    gauge.setScaleMinor(-1);
    gauge.setRingPercentStart(0);
    gauge.setRingPercentMid(-5);
    gauge.setRingPercentEnd(0);
    // A refused setting leaves the former one in place, here the default of a new gauge.
    QCOMPARE(gauge.getPrecision(), 2);
    QCOMPARE(gauge.getScaleMajor(), 8);
    QCOMPARE(gauge.getScaleMinor(), 1);
    QCOMPARE(gauge.getRingPercentStart(), 25);
    QCOMPARE(gauge.getRingPercentMid(), 50);
    QCOMPARE(gauge.getRingPercentEnd(), 25);
}

void TestGaugeSpeed::readout_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("digits");

    // The whole value with its sign, padded with zeros to five places: nothing is cut off.
    QTest::newRow("zero pads to 00.00") << 0.0 << 0.0 << 2 << 5;
    // The decimal point takes a place too: 100.00 needs six, and so does -10.00 with its sign,
    // while -0.50 just fills the five.
    QTest::newRow("maximum 100.00") << 0.0 << 100.0 << 2 << 6;
    QTest::newRow("negative -10.00") << -20.0 << -10.0 << 2 << 6;
    QTest::newRow("negative -0.50") << -20.0 << -0.5 << 2 << 5;
    QTest::newRow("no decimals 00042") << 0.0 << 42.0 << 0 << 5;
    QTest::newRow("three decimals 99.125") << 0.0 << 99.125 << 3 << 6;
}

void TestGaugeSpeed::readout()
{
    QFETCH(double, min);
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(int, digits);

    GaugeSpeed gauge;
    // The range comes before the value because -10 and -0.5 lie outside a scale that starts at 0.
    gauge.setRange(min, 100.0);
    gauge.setPrecision(precision);
    gauge.setValue(value);
    ZebTest::render(&gauge, 200, 200);

    QLCDNumber *lcd = gauge.findChild<QLCDNumber *>();
    QVERIFY(lcd);
    QCOMPARE(lcd->value(), value);
    QCOMPARE(lcd->digitCount(), digits);
    QVERIFY(!lcd->checkOverflow(lcd->value()));
    QCOMPARE(lcd->segmentStyle(), QLCDNumber::Flat);
    QCOMPARE(lcd->frameShape(), QFrame::NoFrame);
}

void TestGaugeSpeed::readoutFollowsTextColor()
{
    GaugeSpeed gauge;
    QLCDNumber *lcd = gauge.findChild<QLCDNumber *>();
    QCOMPARE(lcd->styleSheet(), QStringLiteral("color:#323232;"));
    gauge.setTextColor(QColor(255, 0, 0));
    QCOMPARE(lcd->styleSheet(), QStringLiteral("color:#ff0000;"));
    gauge.setDigitCount(8);
    QCOMPARE(lcd->digitCount(), 8);
}

void TestGaugeSpeed::readoutPlacement()
{
    GaugeSpeed gauge;
    ZebTest::render(&gauge, 300, 120);
    // On a widget wider than high the readout stays centred: of the 300 pixels, 107 are free to
    // its left and 108 to its right.
    QCOMPARE(gauge.findChild<QLCDNumber *>()->geometry(), QRect(107, 80, 85, 20));
}

// The gauge keeps the LCD's picture; whatever changes the LCD itself after a paint shows as
// on a gauge that keeps nothing from before.
void TestGaugeSpeed::readoutChangedOnTheLcd_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("number") << 0;
    QTest::newRow("segment style") << 1;
    QTest::newRow("style sheet") << 2;
    QTest::newRow("digit count") << 3;
    QTest::newRow("geometry") << 4;
    QTest::newRow("hidden") << 5;
}

void TestGaugeSpeed::readoutChangedOnTheLcd()
{
    QFETCH(int, change);

    GaugeSpeed gauge;
    gauge.setValue(42.5);
    // This first paint gives the gauge a picture to keep; without it a stale one could not show up
    // below.
    const QImage before = ZebTest::render(&gauge, 200, 200);
    QLCDNumber *lcd = gauge.findChild<QLCDNumber *>();
    switch (change) {
    case 0:
        lcd->display(QStringLiteral("17.25"));
        break;
    case 1:
        lcd->setSegmentStyle(QLCDNumber::Filled);
        break;
    case 2:
        lcd->setStyleSheet(QStringLiteral("color:#00c000;"));
        break;
    case 3:
        lcd->setDigitCount(9);
        break;
    case 4:
        lcd->setGeometry(10, 10, 120, 40);
        break;
    case 5:
        lcd->hide();
        break;
    }
    const QImage after = ZebTest::render(&gauge, 200, 200);
    // A change that altered nothing visible would let the last comparison pass for no reason.
    QVERIFY(after != before);

    // sendEvent() delivers the hide events at once and leaves the widgets' visibility alone. A
    // picture drawn after them must equal the one drawn just after the change.
    QHideEvent hide;
    QCoreApplication::sendEvent(&gauge, &hide);
    QCoreApplication::sendEvent(lcd, &hide);
    QCOMPARE(after, ZebTest::render(&gauge, 200, 200));
}

void TestGaugeSpeed::pointerAtValue()
{
    GaugeSpeed gauge;
    gauge.setValue(75);
    const QImage image = ZebTest::render(&gauge, 200, 200);
    const double angle = 50 + 260 * 0.75;
    // 75 on 0 to 100 stands at 50 + 195 = 245 degrees. A quarter turn back, at 155, nothing may be
    // drawn at that radius.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(angle, 20)), QColor(178, 221, 253), 10);
    QCOMPARE(ZebTest::designPixel(image, onDial(angle - 90, 20)).alpha(), 0);
}

ZEB_TEST(TestGaugeSpeed)
#include "tst_gaugespeed.moc"
