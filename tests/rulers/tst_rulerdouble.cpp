/*
 * Checks a RulerDouble, which draws a left and a right scale, through its getters and through
 * rendered pixels. The pointer tests look for red at computed heights, and the tick tests count
 * light runs along columns that only ticks of a certain length reach. Both compare the single
 * style, where the right side repeats the left scale, with the double style, where it follows its
 * own range, value and steps. The coordinates assume a width of 120 and the default space of 20,
 * which puts the scale lines at x = 20 and x = 100.
 */
#include "rulerdouble.h"
#include "rulerpixels.h"
#include "zebtest.h"

#include <QtTest>

class TestRulerDouble : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void steps();
    void pointers_data();
    void pointers();
    void ticks_data();
    void ticks();
};

// Tests for the pointer colour. It equals the default alarm colour, yet the pointers show it at
// values below the alarm limit of 90 too.
static bool redAt(const QImage &image, int x, int y)
{
    return ZebTest::near(ZebTest::pixel(image, x, y), QColor(255, 107, 107), 8);
}

void TestRulerDouble::defaults()
{
    RulerDouble ruler;
    QCOMPARE(ruler.getMinValue(), 0.0);
    QCOMPARE(ruler.getMaxValue(), 100.0);
    QCOMPARE(ruler.getValue(), 0.0);
    QCOMPARE(ruler.getAlarmValue(), 90.0);
    QCOMPARE(ruler.getMinValueRight(), 0.0);
    QCOMPARE(ruler.getMaxValueRight(), 100.0);
    QCOMPARE(ruler.getValueRight(), 0.0);
    QCOMPARE(ruler.getAlarmValueRight(), 90.0);
    QCOMPARE(ruler.getLongStep(), 10);
    QCOMPARE(ruler.getShortStep(), 2);
    QCOMPARE(ruler.getLongStepRight(), 10);
    QCOMPARE(ruler.getShortStepRight(), 2);
    QCOMPARE(ruler.getBgColor(), QColor(2, 16, 34));
    QCOMPARE(ruler.getScaleColor(), QColor(255, 255, 255));
    QCOMPARE(ruler.getTextColor(), QColor(200, 200, 200));
    QCOMPARE(ruler.getAlarmScaleColor(), QColor(255, 107, 107));
    QCOMPARE(ruler.getSpace(), 20);
    QCOMPARE(ruler.getScaleStyle(), RulerDouble::ScaleStyle_Single);
    QCOMPARE(ruler.sizeHint(), QSize(120, 300));
    QCOMPARE(ruler.minimumSizeHint(), QSize(50, 100));
    QCOMPARE(ruler.font().family(), QStringLiteral("Arial"));
    QCOMPARE(ruler.font().pointSize(), 9);
    QVERIFY(ruler.setProperty("scaleStyle", RulerDouble::ScaleStyle_Double));
    QCOMPARE(ruler.getScaleStyle(), RulerDouble::ScaleStyle_Double);
}

void TestRulerDouble::steps()
{
    RulerDouble ruler;
    // All four calls must be refused: long 1 is below short 2, short 20 is above long 10, and zero
    // is not accepted for either step.
    ruler.setLongStep(1);
    ruler.setShortStep(20);
    ruler.setShortStep(0);
    ruler.setLongStep(0);
    QCOMPARE(ruler.getLongStep(), 10);
    QCOMPARE(ruler.getShortStep(), 2);
    ruler.setLongStepRight(1);
    ruler.setShortStepRight(-1);
    // Raising short to 5 fits under long 10, and lowering long to 5 then shows that equal steps
    // are allowed.
    ruler.setShortStepRight(5);
    ruler.setLongStepRight(5);
    QCOMPARE(ruler.getLongStepRight(), 5);
    QCOMPARE(ruler.getShortStepRight(), 5);
}

void TestRulerDouble::pointers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("valueRight");
    QTest::addColumn<double>("maxRight");
    QTest::addColumn<int>("leftY");
    QTest::addColumn<int>("rightY");

    // 120 x 300, space 20: the scales are 260 pixels long.
    QTest::newRow("single: both show the left value")
        << int(RulerDouble::ScaleStyle_Single) << 50.0 << 30.0 << 50.0 << 150 << 150;
    // The scale runs from y = 280 up to y = 20, so 30 of 50 gives 280 - 260 * 30 / 50 = 124, while
    // 50 of 100 on the left gives 150.
    QTest::newRow("double: right value on its own range")
        << int(RulerDouble::ScaleStyle_Double) << 50.0 << 30.0 << 50.0 << 150 << 124;
    QTest::newRow("double: same range")
        << int(RulerDouble::ScaleStyle_Double) << 25.0 << 75.0 << 100.0 << 215 << 85;
}

void TestRulerDouble::pointers()
{
    QFETCH(int, style);
    QFETCH(double, value);
    QFETCH(double, valueRight);
    QFETCH(double, maxRight);
    QFETCH(int, leftY);
    QFETCH(int, rightY);

    RulerDouble ruler;
    ruler.setScaleStyle(RulerDouble::ScaleStyle(style));
    ruler.setMaxValueRight(maxRight);
    ruler.setValue(value);
    ruler.setValueRight(valueRight);
    // The right value is stored in either style, even when the single style does not draw it.
    QCOMPARE(ruler.getValueRight(), valueRight);
    const QImage image = ZebTest::render(&ruler, 120, 300);

    // Tips at x = 30 and 90, bases 10 pixels further in.
    QVERIFY(redAt(image, 37, leftY));
    QVERIFY(redAt(image, 83, rightY));
    // Twelve rows away the red must be gone, so a red column or a misplaced pointer cannot pass.
    QVERIFY(!redAt(image, 37, leftY + 12));
    QVERIFY(!redAt(image, 83, rightY - 12));
}

void TestRulerDouble::ticks_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("longStepRight");
    QTest::addColumn<int>("leftLong");  // long ticks on the left scale
    QTest::addColumn<int>("leftAll");   // all ticks on the left scale
    QTest::addColumn<int>("rightLong");

    QTest::newRow("single, default") << int(RulerDouble::ScaleStyle_Single) << 0.0 << 100.0 << 20 << 11 << 51 << 11;
    QTest::newRow("double, right steps of its own") << int(RulerDouble::ScaleStyle_Double) << 0.0 << 100.0 << 20 << 11 << 51 << 6;
    // A span of 99 holds 50 ticks two units apart, and with fractional ends none of them lands on
    // a multiple of 10.
    QTest::newRow("0.5..99.5 has no long ticks") << int(RulerDouble::ScaleStyle_Single) << 0.5 << 99.5 << 20 << 0 << 50 << 0;
}

void TestRulerDouble::ticks()
{
    QFETCH(int, style);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, longStepRight);
    QFETCH(int, leftLong);
    QFETCH(int, leftAll);
    QFETCH(int, rightLong);

    RulerDouble ruler;
    ruler.setScaleStyle(RulerDouble::ScaleStyle(style));
    ruler.setRange(min, max);
    // Only the double style uses this step: 20 gives 6 long ticks on the right, while the single
    // style keeps the left step of 10 and shows 11.
    ruler.setLongStepRight(longStepRight);
    // Taller than the hint so that 2-unit ticks stand apart.
    const QImage image = ZebTest::render(&ruler, 120, 540);

    // Long ticks reach 10 pixels in from the scale line, medium 7, short 4.
    QCOMPARE(RulerPixels::lines(image, 20 + 9, true, 60).size(), leftLong);
    // The limit of 60 also catches alarm-coloured lines. Their grey is about 157, and roughly half
    // of that when antialiasing spreads a line over two rows, which the default limit of 110 would
    // miss.
    QCOMPARE(RulerPixels::lines(image, 20 + 2, true, 60).size(), leftAll);
    // Mirrors the left reading: column 91 is beyond the medium ticks and just outside the pointer
    // tip at 90, so the pointer is not counted.
    QCOMPARE(RulerPixels::lines(image, 100 - 9, true, 60).size(), rightLong);
}

ZEB_TEST(TestRulerDouble)
#include "tst_rulerdouble.moc"
