#include "colorpanelbtn.h"
#include "colorpanelfader.h"
#include "windowreach.h"
#include "zebtest.h"

#include <QLayout>
#include <QtTest>

#include <limits>
#include <memory>

// The pickers laid out from spacing settings, shown as windows of their own: whatever the
// setting, each gap reaches the layout held to a few hundred pixels and the gaps of a row
// or column to a couple of thousand, so the window stays a few thousand pixels at most.
class TestColorExtremes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spacingHeld_data();
    void spacingHeld();
};

namespace {

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
// The spacing a layout takes from its style: what a negative setting gives.
constexpr int styleSpacing = -1;

} // namespace

void TestColorExtremes::spacingHeld_data()
{
    QTest::addColumn<ZebTest::WidgetFactory>("factory");
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<int>("spacing");

    const ZebTest::WidgetFactory fader = &ZebTest::create<ColorPanelFader>;
    const ZebTest::WidgetFactory swatches = &ZebTest::create<ColorPanelBtn>;
    QTest::newRow("fader: bars INT_MAX apart") << fader << ZebTest::Settings{{"barSpace", intMax}} << 256;
    QTest::newRow("fader: bars 100000 apart") << fader << ZebTest::Settings{{"barSpace", 100000}} << 256;
    QTest::newRow("fader: bars INT_MIN apart after INT_MAX")
        << fader << ZebTest::Settings{{"barSpace", intMax}, {"barSpace", intMin}} << styleSpacing;
    QTest::newRow("fader: bars 12 apart") << fader << ZebTest::Settings{{"barSpace", 12}} << 12;
    QTest::newRow("fader: groups INT_MAX apart") << fader << ZebTest::Settings{{"groupSpace", intMax}} << 6;
    QTest::newRow("fader: groups INT_MIN apart") << fader << ZebTest::Settings{{"groupSpace", intMin}} << 6;
    // Eleven columns of nine: ten gaps along a row share 2048 pixels.
    QTest::newRow("swatches: INT_MAX apart") << swatches << ZebTest::Settings{{"space", intMax}} << 204;
    QTest::newRow("swatches: 300 apart in a row of three")
        << swatches << ZebTest::Settings{{"colors", QStringList{"#FF0000", "#00FF00", "#0000FF"}}, {"space", 300}} << 256;
    // One column of 99: 98 gaps.
    QTest::newRow("swatches: 100000 apart, one column")
        << swatches << ZebTest::Settings{{"columnCount", 1}, {"space", 100000}} << 20;
    QTest::newRow("swatches: one column after 100000 apart")
        << swatches << ZebTest::Settings{{"space", 100000}, {"columnCount", 1}} << 20;
    QTest::newRow("swatches: INT_MIN apart") << swatches << ZebTest::Settings{{"space", intMin}} << styleSpacing;
    QTest::newRow("swatches: 9 apart") << swatches << ZebTest::Settings{{"space", 9}} << 9;
}

void TestColorExtremes::spacingHeld()
{
    QFETCH(ZebTest::WidgetFactory, factory);
    QFETCH(ZebTest::Settings, settings);
    QFETCH(int, spacing);

    std::unique_ptr<QWidget> picker(factory());
    for (const auto &setting : settings) {
        if (setting.first == "colors") {
            // The swatch list is a slot, not a property.
            QVERIFY(QMetaObject::invokeMethod(picker.get(), "setColors", Q_ARG(QStringList, setting.second.toStringList())));
        } else {
            QVERIFY(picker->setProperty(setting.first, setting.second));
        }
        const QSize window = WindowReach::largest(picker.get());
        QVERIFY2(WindowReach::withinLimit(window),
                 qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    }
    // The setting itself is kept as given.
    QCOMPARE(picker->property(settings.last().first), settings.last().second);

    int expected = spacing;
    if (spacing == styleSpacing) {
        std::unique_ptr<QWidget> fresh(factory());
        fresh->layout()->setSpacing(styleSpacing);
        expected = fresh->layout()->spacing();
    }
    QCOMPARE(picker->layout()->spacing(), expected);
}

ZEB_TEST(TestColorExtremes)
#include "tst_colorextremes.moc"
