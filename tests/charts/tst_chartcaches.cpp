/*
 * Compares two widgets of one class pixel for pixel: one is painted, changed and painted again,
 * the other gets the same change before its first paint. The data function supplies rows of a
 * factory, a starting size and a function pointer that makes the change, and a single test body
 * runs them. The change receives a plain QWidget pointer, so small cast helpers turn it back into
 * the class the row's factory made. An image wrongly kept from the first paint shows up as a
 * difference.
 */
#include "custompie.h"
#include "customring.h"
#include "customrocker.h"
#include "scantantan.h"
#include "zebtest.h"

#include <QtTest>

#include <memory>

// The pie, the ring chart, the joystick's pad and the radar's sweep and avatar are kept in images between paints: a change
// made after a paint, or a new size, must show exactly as on a control that had it from the
// start.
class TestChartCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changeAfterPaint_data();
    void changeAfterPaint();
};

namespace {

using Change = void (*)(QWidget *);

// The cast is unchecked, so a row must pair this helper with newPie; the other three helpers are
// tied to their factories in the same way.
CustomPie *pie(QWidget *widget)
{
    return static_cast<CustomPie *>(widget);
}

CustomRing *ring(QWidget *widget)
{
    return static_cast<CustomRing *>(widget);
}

CustomRocker *rocker(QWidget *widget)
{
    return static_cast<CustomRocker *>(widget);
}

ScanTanTan *scan(QWidget *widget)
{
    return static_cast<ScanTanTan *>(widget);
}

// Has to differ from the default of each colour it replaces: setting the value already there would
// leave both widgets alike even if a kept image were not redrawn.
const QColor colour(200, 30, 120);

} // namespace

// Lets QVariant carry the function pointer for addColumn() and QFETCH. The macro belongs at global
// scope and ahead of the first column of this type.
Q_DECLARE_METATYPE(Change)

void TestChartCaches::changeAfterPaint_data()
{
    QTest::addColumn<ZebTest::WidgetFactory>("create");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Change>("change");

    // Typed as WidgetFactory because operator<< on a test row goes by the static type of the
    // value, and Qt Test rejects one that differs from its column's type.
    const ZebTest::WidgetFactory newPie = &ZebTest::create<CustomPie>;
    const ZebTest::WidgetFactory newRing = &ZebTest::create<CustomRing>;
    const ZebTest::WidgetFactory newRocker = &ZebTest::create<CustomRocker>;
    const ZebTest::WidgetFactory newScan = &ZebTest::create<ScanTanTan>;
    const QSize square(200, 200);
    const QSize panel(400, 300);

    // The lambdas capture nothing, which is what lets them convert to the plain function pointer;
    // colour is reachable because it lives at namespace scope.
    QTest::newRow("pie: text colour") << newPie << square << Change([](QWidget *w) { pie(w)->setTextColor(colour); });
    // The border is drawn round exploded slices, so the third of the three default slices is
    // pulled out first; with none exploded the new colour would show nowhere.
    QTest::newRow("pie: border colour") << newPie << square << Change([](QWidget *w) {
        pie(w)->setExplodedIndex(2);
        pie(w)->setBorderColor(colour);
    });
    QTest::newRow("pie: infos") << newPie << square << Change([](QWidget *w) { pie(w)->setInfos("a,1|b,2"); });
    QTest::newRow("pie: exploded index") << newPie << square << Change([](QWidget *w) { pie(w)->setExplodedIndex(0); });
    QTest::newRow("pie: exploded all") << newPie << square << Change([](QWidget *w) { pie(w)->setExplodedAll(true); });
    QTest::newRow("pie: colours") << newPie << square << Change([](QWidget *w) { pie(w)->setColors({colour}); });
    QTest::newRow("pie: percent") << newPie << square << Change([](QWidget *w) { pie(w)->loadPercent(); });
    QTest::newRow("pie: lists") << newPie << square << Change([](QWidget *w) { pie(w)->setDataPie({"a"}, {1}); });
    QTest::newRow("pie: appended") << newPie << square << Change([](QWidget *w) { pie(w)->appendPie("d", 5); });
    QTest::newRow("pie: cleared") << newPie << square << Change([](QWidget *w) { pie(w)->clearPie(); });
    QTest::newRow("pie: size") << newPie << square << Change([](QWidget *w) { w->resize(150, 120); });

    QTest::newRow("ring: background") << newRing << panel << Change([](QWidget *w) { ring(w)->setBgColor(colour); });
    QTest::newRow("ring: text colour") << newRing << panel << Change([](QWidget *w) { ring(w)->setTextColor(colour); });
    QTest::newRow("ring: flag colour") << newRing << panel << Change([](QWidget *w) { ring(w)->setFlagColor(colour); });
    QTest::newRow("ring: outer disc") << newRing << panel << Change([](QWidget *w) { ring(w)->setOutCircleColor(colour); });
    QTest::newRow("ring: middle disc") << newRing << panel << Change([](QWidget *w) { ring(w)->setMidCircleColor(colour); });
    QTest::newRow("ring: inner disc") << newRing << panel << Change([](QWidget *w) { ring(w)->setInCircleColor(colour); });
    QTest::newRow("ring: title") << newRing << panel << Change([](QWidget *w) { ring(w)->setTitle("标题"); });
    QTest::newRow("ring: title height") << newRing << panel << Change([](QWidget *w) { ring(w)->setTitleHeight(40); });
    QTest::newRow("ring: title font") << newRing << panel << Change([](QWidget *w) { ring(w)->setTitleFontSize(14); });
    QTest::newRow("ring: no title") << newRing << panel << Change([](QWidget *w) { ring(w)->setShowTitle(false); });
    QTest::newRow("ring: legend height") << newRing << panel << Change([](QWidget *w) { ring(w)->setLegendHeight(80); });
    QTest::newRow("ring: legend font") << newRing << panel << Change([](QWidget *w) { ring(w)->setLegendFontSize(12); });
    QTest::newRow("ring: no legend") << newRing << panel << Change([](QWidget *w) { ring(w)->setShowLegend(false); });
    QTest::newRow("ring: outer data") << newRing << panel << Change([](QWidget *w) { ring(w)->setOutPieInfos("a,20|b,70"); });
    QTest::newRow("ring: inner data") << newRing << panel << Change([](QWidget *w) { ring(w)->setInPieInfos("a,50"); });
    QTest::newRow("ring: outer cleared") << newRing << panel << Change([](QWidget *w) { ring(w)->clearOutPie(); });
    QTest::newRow("ring: inner appended") << newRing << panel << Change([](QWidget *w) { ring(w)->appendInPie({}); });
    QTest::newRow("ring: size") << newRing << panel << Change([](QWidget *w) { w->resize(300, 400); });

    QTest::newRow("joystick: border colour") << newRocker << square
                                             << Change([](QWidget *w) { rocker(w)->setBorderColor(colour); });
    QTest::newRow("joystick: border width") << newRocker << square << Change([](QWidget *w) { rocker(w)->setBorderWidth(9); });
    QTest::newRow("joystick: pad colour") << newRocker << square << Change([](QWidget *w) { rocker(w)->setBgColor(colour); });
    QTest::newRow("joystick: knob colour") << newRocker << square << Change([](QWidget *w) { rocker(w)->setRockerColor(colour); });
    QTest::newRow("joystick: size") << newRocker << square << Change([](QWidget *w) { w->resize(260, 180); });

    QTest::newRow("radar: sweep colour") << newScan << square << Change([](QWidget *w) { scan(w)->setScanColor(colour); });
    QTest::newRow("radar: sweep radius") << newScan << square << Change([](QWidget *w) { scan(w)->setScanRadius(60); });
    QTest::newRow("radar: sweep outline") << newScan << square << Change([](QWidget *w) { scan(w)->setScanWidth(7); });
    QTest::newRow("radar: avatar border colour") << newScan << square
                                                 << Change([](QWidget *w) { scan(w)->setImageBorderColor(colour); });
    QTest::newRow("radar: avatar border width") << newScan << square
                                                << Change([](QWidget *w) { scan(w)->setImageBorderWidth(12); });
    // The picture is built inside the lambda, once for each widget, and filled before use because
    // a new QPixmap starts with undefined pixels.
    QTest::newRow("radar: picture") << newScan << square << Change([](QWidget *w) {
        QPixmap picture(8, 8);
        picture.fill(colour);
        scan(w)->setImage(picture);
    });
    QTest::newRow("radar: size") << newScan << square << Change([](QWidget *w) { w->resize(300, 250); });
}

void TestChartCaches::changeAfterPaint()
{
    QFETCH(ZebTest::WidgetFactory, create);
    QFETCH(QSize, size);
    QFETCH(Change, change);

    std::unique_ptr<QWidget> changed(create());
    // The picture is thrown away; this paint is there to fill the kept images, without which
    // nothing could be stale afterwards.
    ZebTest::render(changed.get(), size);
    change(changed.get());

    std::unique_ptr<QWidget> fresh(create());
    // The starting size comes before the change, so that a row which resizes has the last word. In
    // "pie: size" both widgets end at 150 x 120; the other way round this one would go back to 200
    // x 200.
    fresh->resize(size);
    change(fresh.get());

    // Read after the change, since the row's starting size may no longer hold.
    const QSize now = changed->size();
    QCOMPARE(fresh->size(), now);
    const int difference = ZebTest::largestDifference(ZebTest::render(changed.get(), now), ZebTest::render(fresh.get(), now));
    // No tolerance is given: both pictures come from the same drawing code at the same size, so a
    // difference of even 1 means old pixels survived.
    QVERIFY2(difference == 0, qPrintable(QString::number(difference)));
}

ZEB_TEST(TestChartCaches)
#include "tst_chartcaches.moc"
