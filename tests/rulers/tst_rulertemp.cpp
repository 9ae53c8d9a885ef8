#include "rulertemp.h"
#include "rulerpixels.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

class TestRulerTemp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void userValue();
    void marker_data();
    void marker();
    void column_data();
    void column();
    void scaleTicks();
};

void TestRulerTemp::defaults()
{
    RulerTemp temp;
    QCOMPARE(temp.getMinValue(), 0.0);
    QCOMPARE(temp.getMaxValue(), 100.0);
    QCOMPARE(temp.getValue(), 0.0);
    QCOMPARE(temp.getPrecision(), 0);
    QCOMPARE(temp.getLongStep(), 10);
    QCOMPARE(temp.getShortStep(), 2);
    QCOMPARE(temp.getSpace(), 10);
    QCOMPARE(temp.getAnimation(), false);
    QCOMPARE(temp.getAnimationStep(), 1.0);
    QCOMPARE(temp.getShowUserValue(), false);
    QCOMPARE(temp.getUserValue(), 80.0);
    QCOMPARE(temp.getUserValueColor(), QColor(255, 107, 107));
    QCOMPARE(temp.getBgColorStart(), QColor(100, 100, 100));
    QCOMPARE(temp.getBgColorEnd(), QColor(60, 60, 60));
    QCOMPARE(temp.getLineColor(), QColor(255, 255, 255));
    QCOMPARE(temp.getBarBgColor(), QColor(230, 230, 230));
    QCOMPARE(temp.getBarColor(), QColor(100, 184, 255));
    QCOMPARE(temp.getBarPosition(), RulerTemp::BarPosition_Center);
    QCOMPARE(temp.getTickPosition(), RulerTemp::TickPosition_Both);
    QCOMPARE(temp.sizeHint(), QSize(130, 350));
    QCOMPARE(temp.minimumSizeHint(), QSize(20, 50));
    QCOMPARE(temp.font().family(), QStringLiteral("Arial"));
    QCOMPARE(temp.font().pointSize(), 9);
    QVERIFY(temp.setProperty("tickPosition", RulerTemp::TickPosition_Left));
    QCOMPARE(temp.getTickPosition(), RulerTemp::TickPosition_Left);

    QSignalSpy spy(&temp, &RulerTemp::valueChanged);
    temp.setValue(120.0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), 100.0);
}

void TestRulerTemp::userValue()
{
    RulerTemp temp;
    temp.setUserValue(120.0);
    QCOMPARE(temp.getUserValue(), 80.0);
    temp.setUserValue(-1);
    QCOMPARE(temp.getUserValue(), 80.0);
    temp.setUserValue(100);
    QCOMPARE(temp.getUserValue(), 100.0);
    temp.setUserValue(80);
    // A narrower range pulls the user value in with the value: a form sets the user value
    // after the range and could not bring back one left outside.
    temp.setRange(0, 50);
    QCOMPARE(temp.getUserValue(), 50.0);
    temp.setUserValue(60.0);
    QCOMPARE(temp.getUserValue(), 50.0);
    temp.setMinValue(70);
    QCOMPARE(temp.getUserValue(), 70.0);
}

void TestRulerTemp::marker_data()
{
    QTest::addColumn<int>("barPosition");
    QTest::addColumn<int>("tickPosition");
    QTest::addColumn<bool>("show");
    QTest::addColumn<double>("userValue");
    QTest::addColumn<int>("targetX");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");

    const int center = RulerTemp::BarPosition_Center;
    QTest::newRow("both sides at 80") << center << int(RulerTemp::TickPosition_Both) << true << 80.0 << 65 << true << true;
    QTest::newRow("both sides at 25") << center << int(RulerTemp::TickPosition_Both) << true << 25.0 << 65 << true << true;
    QTest::newRow("hidden") << center << int(RulerTemp::TickPosition_Both) << false << 80.0 << 65 << false << false;
    QTest::newRow("left only") << center << int(RulerTemp::TickPosition_Left) << true << 80.0 << 65 << true << false;
    QTest::newRow("right only") << center << int(RulerTemp::TickPosition_Right) << true << 80.0 << 65 << false << true;
    QTest::newRow("no scale, no marker") << center << int(RulerTemp::TickPosition_Null) << true << 80.0 << 65 << false << false;
    QTest::newRow("tube at the left") << int(RulerTemp::BarPosition_Left) << int(RulerTemp::TickPosition_Both) << true << 80.0 << 32 << true << true;
    QTest::newRow("tube at the right") << int(RulerTemp::BarPosition_Right) << int(RulerTemp::TickPosition_Right) << true << 50.0 << 100 << false << true;
}

void TestRulerTemp::marker()
{
    QFETCH(int, barPosition);
    QFETCH(int, tickPosition);
    QFETCH(bool, show);
    QFETCH(double, userValue);
    QFETCH(int, targetX);
    QFETCH(bool, left);
    QFETCH(bool, right);

    RulerTemp temp;
    temp.resize(130, 350);
    temp.setBarPosition(RulerTemp::BarPosition(barPosition));
    temp.setTickPosition(RulerTemp::TickPosition(tickPosition));
    temp.setShowUserValue(show);
    temp.setUserValue(userValue);
    const QImage image = ZebTest::render(&temp, 130, 350);

    // At 130 x 350: bulb radius 26, tube 17 wide, column bottom at 350 - 10 - 52 = 288 and
    // 2.78 pixels per unit.  The tips sit 13 pixels from the tube's centre line and the
    // triangles open 15 pixels outward; read 6 pixels in from the tips.
    const int y = int(288 - userValue * 2.78);
    const QColor red(255, 107, 107);
    const QColor leftPixel = ZebTest::pixel(image, targetX - 13 - 6, y);
    const QColor rightPixel = ZebTest::pixel(image, targetX + 13 + 6, y);
    QCOMPARE(ZebTest::near(leftPixel, red, 8), left);
    QCOMPARE(ZebTest::near(rightPixel, red, 8), right);
}

void TestRulerTemp::column_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("empty") << 0.0;
    QTest::newRow("42") << 42.0;
    QTest::newRow("full") << 100.0;
}

void TestRulerTemp::column()
{
    QFETCH(double, value);

    RulerTemp temp;
    temp.setValue(value);
    const QImage image = ZebTest::render(&temp, 130, 350);
    // The column top is 2 pixels below the value's level; the bulb is always filled.
    const int top = int(288 - value * 2.78) + 2;
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 65, top + 2), temp.getBarColor(), 4);
    if (value < 100) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, 65, top - 3), temp.getBarBgColor(), 4);
    }
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 65 - 20, 350 - 28), temp.getBarColor(), 4);
    // Outside the tube and the bulb: the background.
    QVERIFY(qGray(ZebTest::pixel(image, 5, 200).rgb()) < 110);
}

void TestRulerTemp::scaleTicks()
{
    // Ticks walk down from the top of the scale at y = 10 + 2 in steps of 2 * 2.78 pixels;
    // long ticks (10 px) reach 8 pixels or more from the axis, short ones (7 px) do not.
    RulerTemp temp;
    const QImage image = ZebTest::render(&temp, 130, 350);
    const int axis = 65 - (8 + 5);
    // The scale ends above the bulb, which these columns cross further down.
    const QImage scale = image.copy(0, 0, 130, 350 - 52 - 5);
    const QVector<double> longTicks = RulerPixels::lines(scale, axis - 9, true);
    QCOMPARE(longTicks.size(), 11);
    for (int i = 0; i < 11; ++i) {
        QVERIFY2(qAbs(longTicks.at(i) - (12 + i * 27.8)) < 0.6, qPrintable(QString::number(longTicks.at(i))));
    }
    QCOMPARE(RulerPixels::lines(scale, axis - 5, true).size(), 51);
    // The right scale mirrors the left one.
    QCOMPARE(RulerPixels::lines(scale, 65 + 13 + 9, true), longTicks);
}

ZEB_TEST(TestRulerTemp)
#include "tst_rulertemp.moc"
