#include "progresspercent.h"
#include "progresswait.h"
#include "progresswater.h"
#include "zebtest.h"

#include <QtTest>

#include <climits>

// Settings at the ends of their range draw what a far but ordinary setting draws.
class TestProgressExtremes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extremeSettings_data();
    void extremeSettings() { ZebTest::compareExtremeRow(); }
};

void TestProgressExtremes::extremeSettings_data()
{
    ZebTest::addExtremeColumns();
    const QSize size(200, 200);

    // An angle is the same a whole number of turns on: INT_MAX = 127 + 5965232 turns.
    const ZebTest::Settings arc{{"value", 25}, {"showFree", true}, {"showSmallCircle", true}};
    QTest::newRow("percent null position INT_MAX")
        << &ZebTest::renderFresh<ProgressPercent> << size << QByteArray("nullPosition") << QVariant(INT_MAX)
        << QVariant(127) << arc;
    QTest::newRow("percent null position INT_MIN")
        << &ZebTest::renderFresh<ProgressPercent> << size << QByteArray("nullPosition") << QVariant(INT_MIN)
        << QVariant(-128) << arc;
    // A padding past the widget leaves no room for water, however far past.
    QTest::newRow("water padding 1e300")
        << &ZebTest::renderFresh<ProgressWater> << size << QByteArray("borderPadding") << QVariant(1e300)
        << QVariant(1e9) << ZebTest::Settings{{"value", 50}, {"percentStyle", int(ProgressWater::PercentStyle_Rect)}};
    // Past one a degree, spokes and dots are drawn one a degree.
    QTest::newRow("busy indicator INT_MAX spokes")
        << &ZebTest::renderFresh<ProgressWait> << size << QByteArray("maxValue") << QVariant(INT_MAX)
        << QVariant(3600000) << ZebTest::Settings{};
}

ZEB_TEST(TestProgressExtremes)
#include "tst_progressextremes.moc"
