#include "gaugekinds.h"
#include "gaugeplane.h"
#include "zebtest.h"

#include <QtTest>

class TestGaugePlane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void acceptedValues_data();
    void acceptedValues();
    void ground_data();
    void ground();
    void ladderRollsInWidgetPixels_data();
    void ladderRollsInWidgetPixels();
    void bankPointer();
    void colorsDrawnAsTheyMust();
};

void TestGaugePlane::acceptedValues_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");

    // Out of range is ignored, keeping what was there (set to 7 first), never clamped.
    QTest::newRow("bank -180") << QByteArray("degValue") << -180 << -180;
    QTest::newRow("bank 180") << QByteArray("degValue") << 180 << 180;
    QTest::newRow("bank 181 ignored") << QByteArray("degValue") << 181 << 7;
    QTest::newRow("bank INT_MIN ignored") << QByteArray("degValue") << INT_MIN << 7;
    QTest::newRow("pitch 100") << QByteArray("rollValue") << 100 << 100;
    QTest::newRow("pitch -100") << QByteArray("rollValue") << -100 << -100;
    QTest::newRow("pitch -101 ignored") << QByteArray("rollValue") << -101 << 7;
    QTest::newRow("pitch INT_MAX ignored") << QByteArray("rollValue") << INT_MAX << 7;
}

void TestGaugePlane::acceptedValues()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, stored);

    GaugePlane plane;
    QVERIFY(plane.setProperty(property, 7));
    const QImage before = ZebTest::render(&plane, 200, 200);
    plane.setProperty(property, value);
    QCOMPARE(plane.property(property).toInt(), stored);
    if (stored == 7) {
        QCOMPARE(ZebTest::render(&plane, 200, 200), before);
    }
}

void TestGaugePlane::ground_data()
{
    QTest::addColumn<int>("deg");
    QTest::addColumn<int>("roll");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("ground");

    // Sampled inside the sky disc (90) but outside the glass (80), clear of the bank scale,
    // the ladder and the aircraft.
    const QPointF leftAbove(-85, -10), leftBelow(-85, 10), rightAbove(85, -10), rightBelow(85, 10);
    QTest::newRow("level: lower half") << 0 << 0 << leftBelow << true;
    QTest::newRow("level: upper half is sky") << 0 << 0 << leftAbove << false;
    QTest::newRow("level: right, lower half") << 0 << 0 << rightBelow << true;
    QTest::newRow("roll 100: no ground") << 0 << 100 << leftBelow << false;
    QTest::newRow("roll 100: none low down either") << 0 << 100 << QPointF(-40, 75) << false;
    QTest::newRow("roll 50: horizon 63.6 below the centre") << 0 << 50 << QPointF(-40, 75) << true;
    QTest::newRow("roll 50: above the horizon") << 0 << 50 << leftBelow << false;
    QTest::newRow("roll -100: all ground, above") << 0 << -100 << leftAbove << true;
    QTest::newRow("roll -100: all ground, right") << 0 << -100 << rightAbove << true;
    QTest::newRow("bank 90: the left half") << 90 << 0 << leftAbove << true;
    QTest::newRow("bank 90: not the right half") << 90 << 0 << rightBelow << false;
    QTest::newRow("bank -90: the right half") << -90 << 0 << rightAbove << true;
}

void TestGaugePlane::ground()
{
    QFETCH(int, deg);
    QFETCH(int, roll);
    QFETCH(QPointF, point);
    QFETCH(bool, ground);

    GaugePlane plane;
    plane.setDegValue(deg);
    plane.setRollValue(roll);
    const QColor pixel = ZebTest::designPixel(ZebTest::render(&plane, 200, 200), point);
    if (ground) {
        ZEB_COMPARE_COLOR(pixel, plane.getPlaneColor(), 6);
    } else {
        // The sky: the blue colour fading toward the bottom, over the bezel.
        QVERIFY2(pixel.blue() > pixel.red() + 60, qPrintable(ZebTest::describe(pixel)));
    }
}

void TestGaugePlane::ladderRollsInWidgetPixels_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("200 x 200") << 200;
    QTest::newRow("400 x 400") << 400;
}

void TestGaugePlane::ladderRollsInWidgetPixels()
{
    QFETCH(int, side);

    // The ladder's lower "30" line lies 40.71 design units below the centre; 22 units right
    // of it, it is clear of the aircraft.  A roll moves it that many widget pixels down,
    // whatever the scale.
    const double scale = side / 200.0;
    const int x = side / 2 + int(22 * scale);
    const int level = side / 2 + int(95 / 70.0 * 30 * scale);
    GaugePlane plane;
    const QColor white(255, 255, 255);
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&plane, side, side), x, level), white, 40);

    plane.setRollValue(-30);
    const QImage rolled = ZebTest::render(&plane, side, side);
    ZEB_COMPARE_COLOR(ZebTest::pixel(rolled, x, level - 30), white, 40);
    QVERIFY(!ZebTest::near(ZebTest::pixel(rolled, x, level), white, 40));
}

void TestGaugePlane::bankPointer()
{
    // The pointer triangle stands over the 180 tick when level and turns with the bank.
    GaugePlane plane;
    ZEB_COMPARE_COLOR(ZebTest::designPixel(ZebTest::render(&plane, 200, 200), onDial(180, 63)),
                      plane.getPointerColor(), 10);
    plane.setDegValue(30);
    const QImage banked = ZebTest::render(&plane, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(banked, onDial(210, 63)), plane.getPointerColor(), 10);
    QVERIFY(!ZebTest::near(ZebTest::designPixel(banked, onDial(180, 63)), plane.getPointerColor(), 40));
}

void TestGaugePlane::colorsDrawnAsTheyMust()
{
    GaugePlane plane;
    plane.setDegValue(12);
    plane.setRollValue(20);
    const QImage picture = ZebTest::render(&plane, 200, 200);

    // The sky and the glass take alphas of their own; the getters keep the colours as set.
    const QColor translucentSky(41, 127, 184, 40);
    const QColor translucentGlass(250, 250, 250, 0);
    plane.setBgColor(translucentSky);
    plane.setGlassColor(translucentGlass);
    QCOMPARE(plane.getBgColor(), translucentSky);
    QCOMPARE(plane.getGlassColor(), translucentGlass);
    QCOMPARE(ZebTest::render(&plane, 200, 200), picture);

    // The text colour is stored only: the ladder's numbers are in the line colour.
    plane.setTextColor(Qt::red);
    QCOMPARE(plane.getTextColor(), QColor(Qt::red));
    QCOMPARE(ZebTest::render(&plane, 200, 200), picture);
}

ZEB_TEST(TestGaugePlane)
#include "tst_gaugeplane.moc"
