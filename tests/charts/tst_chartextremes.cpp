/*
 * Pairs a property value at an end of the int range with a merely large or low one and expects
 * both to give the same drawing. The data function lists the rows, each with a renderer for one
 * control, a size, a property name, the two values and extra settings; the comparison itself is
 * left to the shared helper from zebtest.h. Arithmetic that overflows near INT_MAX or INT_MIN
 * would show as a difference.
 */
#include "customring.h"
#include "customrocker.h"
#include "scantantan.h"
#include "zebtest.h"

#include <QtTest>

#include <climits>

// A length at an end of the int range draws as one far past the widget's edge does.
class TestChartExtremes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extremeLengthDrawsAsFarOne_data();
    void extremeLengthDrawsAsFarOne();
};

void TestChartExtremes::extremeLengthDrawsAsFarOne_data()
{
    // Sets up the columns that compareExtremeRow() works on, so it must run before the first row,
    // and the values below must keep its order and types.
    ZebTest::addExtremeColumns();

    const auto ring = &ZebTest::renderFresh<CustomRing>;
    const auto rocker = &ZebTest::renderFresh<CustomRocker>;
    const auto scan = &ZebTest::renderFresh<ScanTanTan>;
    const QSize panel(400, 300);
    const QSize square(200, 200);

    // Bands that leave the rings no room.
    QTest::newRow("ring title INT_MAX") << ring << panel << QByteArray("titleHeight") << QVariant(INT_MAX)
                                        << QVariant(1000000) << ZebTest::Settings{};
    QTest::newRow("ring legend INT_MAX") << ring << panel << QByteArray("legendHeight") << QVariant(INT_MAX)
                                         << QVariant(1000000) << ZebTest::Settings{};
    // Bands that push the rings far below the widget.
    QTest::newRow("ring title INT_MIN") << ring << panel << QByteArray("titleHeight") << QVariant(INT_MIN)
                                        << QVariant(-100000000) << ZebTest::Settings{{"showLegend", false}};
    QTest::newRow("ring title font INT_MAX") << ring << panel << QByteArray("titleFontSize") << QVariant(INT_MAX)
                                             << QVariant(5000) << ZebTest::Settings{};
    // A font size of -5 is as far below the usable sizes as the comparison needs, so INT_MIN is
    // expected to look the same.
    QTest::newRow("ring legend font INT_MIN") << ring << panel << QByteArray("legendFontSize") << QVariant(INT_MIN)
                                              << QVariant(-5) << ZebTest::Settings{};

    // The second value is 500 times the 200 pixel side, yet small enough to be doubled without
    // leaving int.
    QTest::newRow("joystick border INT_MAX") << rocker << square << QByteArray("borderWidth") << QVariant(INT_MAX)
                                             << QVariant(100000) << ZebTest::Settings{};
    QTest::newRow("joystick knob INT_MAX") << rocker << square << QByteArray("rockerRadius") << QVariant(INT_MAX)
                                           << QVariant(100000000) << ZebTest::Settings{};

    QTest::newRow("radar sweep INT_MAX") << scan << square << QByteArray("scanRadius") << QVariant(INT_MAX)
                                         << QVariant(100000) << ZebTest::Settings{};
    QTest::newRow("radar sweep outline INT_MAX") << scan << square << QByteArray("scanWidth") << QVariant(INT_MAX)
                                                 << QVariant(100000) << ZebTest::Settings{};
    QTest::newRow("radar avatar border INT_MAX") << scan << square << QByteArray("imageBorderWidth") << QVariant(INT_MAX)
                                                 << QVariant(100000) << ZebTest::Settings{};
}

void TestChartExtremes::extremeLengthDrawsAsFarOne()
{
    ZebTest::compareExtremeRow();
}

ZEB_TEST(TestChartExtremes)
#include "tst_chartextremes.moc"
