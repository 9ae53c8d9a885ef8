/*
 * Feeds a table of property combinations to the collection's Designer controls. The data slot
 * pairs a control's class name with an ordered list of property writes; for each row the test slot
 * creates a fresh control of that name, applies the list in order and renders the result against a
 * time limit. The set-up slot has to succeed first: it checks that the plugins load and creates
 * the watchdog that the rows report to.
 */
#include "collection.h"
#include "zebtest.h"

#include <QElapsedTimer>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <limits>
#include <memory>

// Extreme settings that reach drawing code only together.  The hostile-property test sets
// one property at a time and leaves the others at their defaults; here the extreme value
// comes with what leads the drawing to it: a value off the minimum, another style, a range
// narrowed after a marker was placed, a range so wide that its span is not finite.  Each row
// paints at three sizes under the sanitizers, promptly; a paint that hangs is ended by the
// watchdog, which names the row.  It runs in the first slice only.

namespace {

using Settings = QList<QPair<QByteArray, QVariant>>;

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

} // namespace

class TestExtremeSettings : public QObject
{
    Q_OBJECT

private:
    // Null until initTestCase gets past its checks. paintsPromptly uses it without a test, relying
    // on QtTest to run no rows after a skipped or failed initTestCase.
    std::unique_ptr<ZebTest::Watchdog> watchdog;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void paintsPromptly_data();
    void paintsPromptly();
};

void TestExtremeSettings::initTestCase()
{
    // An unset variable counts as "0/1", so a plain run includes these rows; "0/4" runs them too,
    // while "1/4" skips them.
    if (!qEnvironmentVariable("ZEB_HOSTILE_SLICE", QStringLiteral("0/1")).startsWith(QLatin1String("0/"))) {
        QSKIP("the extreme settings run in the first slice");
    }
    QString error;
    // Stops here with the loader's own message; otherwise an empty collection would show up as a
    // missing control in each row.
    QVERIFY2(!ZebTest::collectionPlugins(&error).isEmpty(), qPrintable(error));
    watchdog = std::make_unique<ZebTest::Watchdog>(ZebTest::watchdogSeconds("ZEB_HOSTILE_WATCHDOG", 60));
}

void TestExtremeSettings::cleanupTestCase()
{
    // Also runs after a skipped initTestCase, where resetting the empty pointer does nothing.
    watchdog.reset();
}

void TestExtremeSettings::paintsPromptly_data()
{
    QTest::addColumn<QString>("control");
    // A list, not a map: the order in a row is the order of the writes, so a setter meets the
    // values written before it.
    QTest::addColumn<Settings>("settings");

    // Finite, but its square is infinite. Neighbouring doubles at this size lie about 1e284 apart,
    // so adding or subtracting 360 leaves it unchanged and a loop that takes off whole turns would
    // never end.
    const double huge = 1e300;
    // widest - (-widest) overflows to infinity although both ends are finite.
    const double widest = std::numeric_limits<double>::max();
    QTest::newRow("ProgressRound: start angle beyond any turn")
        << "ProgressRound" << Settings{{"value", 50.0}, {"nullPosition", huge}};
    QTest::newRow("ProgressRound: line style, start and outline beyond any size")
        << "ProgressRound" << Settings{{"barStyle", 2}, {"value", 50.0}, {"nullPosition", -huge}, {"outlinePenWidth", -huge}};
    QTest::newRow("ProgressRound: line style, outline wider than the figure")
        << "ProgressRound" << Settings{{"barStyle", 2}, {"value", 50.0}, {"outlinePenWidth", huge}};
    // With the value at the top, value - minimum is infinite as well, and infinity divided by
    // infinity is NaN, not 1.
    QTest::newRow("ProgressRound: range without a finite span")
        << "ProgressRound" << Settings{{"minValue", -widest}, {"maxValue", widest}, {"value", widest}, {"format", "%p"}};
    // INT_MIN has no positive counterpart in int, so negating or doubling it overflows.
    QTest::newRow("ProgressRing: negative width and padding")
        << "ProgressRing" << Settings{{"ringWidth", intMin}, {"ringPadding", intMin}, {"value", 50.0}, {"showPercent", true}};
    QTest::newRow("ProgressRing: start angle at the int limit, counter-clockwise")
        << "ProgressRing" << Settings{{"startAngle", intMax}, {"clockWise", false}, {"value", 50.0}};
    QTest::newRow("ProgressArc: both openings at the int limit")
        << "ProgressArc" << Settings{{"startAngle", intMin}, {"endAngle", intMin}, {"value", 50.0}};
    QTest::newRow("ProgressArc: range without a finite span")
        << "ProgressArc" << Settings{{"minValue", -widest}, {"maxValue", widest}, {"value", widest}};
    QTest::newRow("ProgressShadow: start at the int limit, full circle")
        << "ProgressShadow" << Settings{{"nullPosition", intMin}, {"value", 100.0}};
    QTest::newRow("RulerProgress: range without a finite span")
        << "RulerProgress" << Settings{{"minValue", -widest}, {"maxValue", widest}, {"value", widest}};
    QTest::newRow("RulerBar: range without a finite span")
        << "RulerBar" << Settings{{"minValue", -widest}, {"maxValue", widest}, {"value", widest}};
    // The order matters: the marker is written before the maximum shrinks. 80 / 1e-300 is 8e301,
    // still finite but far outside int.
    QTest::newRow("RulerTemp: marker far above a narrowed range")
        << "RulerTemp" << Settings{{"showUserValue", true}, {"userValue", 80.0}, {"maxValue", 1e-300}, {"value", 1e-300}};
    QTest::newRow("RulerTemp: margin at the int limit with a value")
        << "RulerTemp" << Settings{{"space", intMin}, {"value", 50.0}, {"showUserValue", true}};
    QTest::newRow("RulerDouble: own right range without a finite span, margin at the int limit")
        << "RulerDouble" << Settings{{"scaleStyle", 1}, {"minValueRight", -widest}, {"maxValueRight", widest},
                                     {"valueRight", widest}, {"space", intMax}};
    QTest::newRow("RulerLine: margin and pointer width at the int limits")
        << "RulerLine" << Settings{{"space", intMin}, {"pointerWidth", intMax}, {"value", 50.0}};
    QTest::newRow("GaugeDecibel: range without a finite span, one tick per unit")
        << "GaugeDecibel" << Settings{{"minValue", -widest}, {"maxValue", widest}, {"value", widest}};
    QTest::newRow("GaugeDecibel: range narrower than any unit")
        << "GaugeDecibel" << Settings{{"maxValue", 1e-300}, {"value", 1e-300}};
    // Unlike the rows with the value at the top, value - minimum is 0 here, and 0 divided by the
    // infinite span is 0.
    QTest::newRow("GaugeNet: range without a finite span, value at its start")
        << "GaugeNet" << Settings{{"minValue", -widest}, {"maxValue", widest}, {"value", -widest}, {"startAngle", intMin}};
    // The span INT_MAX - INT_MIN is 4294967295, which an int cannot hold.
    QTest::newRow("GaugeRange: finest ticks over a span past any turn")
        << "GaugeRange" << Settings{{"scaleMajor", intMax}, {"startAngle", intMin}, {"endAngle", intMin},
                                    {"minValue", intMin}, {"maxValue", intMax}, {"rightValue", intMax}};
    QTest::newRow("GaugeRange: circle style over the whole int range")
        << "GaugeRange" << Settings{{"rangeStyle", 1}, {"minValue", intMin}, {"maxValue", intMax},
                                    {"leftValue", intMin}, {"startAngle", intMax}};
    QTest::newRow("GaugeRound: bars turned past any turn, the range's ends far apart")
        << "GaugeRound" << Settings{{"angle", intMin}, {"minValue", -widest}, {"maxValue", widest}, {"value", 1.0}};
    QTest::newRow("SliderTip: tick marks up to one below the int limit")
        << "SliderTip" << Settings{{"tickPosition", 3}, {"maximum", intMax - 1}, {"value", intMax / 2}};
    // Counting from 0, marks fall at 1000000000 and 2000000000; the next, 3000000000, passes
    // INT_MAX, so an int counter overflows before it can exceed the maximum.
    QTest::newRow("SliderTip: a tick mark every billion up to one below the int limit")
        << "SliderTip" << Settings{{"tickPosition", 1}, {"maximum", intMax - 1}, {"tickInterval", 1000000000}};
    QTest::newRow("SliderTip: tick marks from the negative int limit, a page step of one")
        << "SliderTip" << Settings{{"tickPosition", 2}, {"minimum", intMin}, {"maximum", -2}, {"pageStep", 1}};
    QTest::newRow("GaugeCompassPan: border past the panel, heading far out")
        << "GaugeCompassPan" << Settings{{"borderWidth", intMax}, {"value", -huge}};
}

void TestExtremeSettings::paintsPromptly()
{
    QFETCH(QString, control);
    QFETCH(Settings, settings);

    std::unique_ptr<QWidget> widget;
    for (QDesignerCustomWidgetInterface *plugin : ZebTest::collectionPlugins()) {
        if (plugin->name() == control) {
            // Created without a parent, so the unique_ptr is the only owner and deletes the
            // control when the row ends, even on a failed check.
            widget.reset(plugin->createWidget(nullptr));
        }
    }
    QVERIFY2(widget, qPrintable(control + QStringLiteral(" is not in the collection")));

    for (const auto &setting : settings) {
        // setProperty returns false for a property the class does not declare, so a renamed
        // property fails the row instead of quietly leaving a default in place.
        QVERIFY2(widget->setProperty(setting.first, setting.second), setting.first.constData());
    }
    // One step covers all three paints, and it is announced before the clock starts.
    watchdog->step(QByteArray("extreme settings: ") + QTest::currentDataTag());
    QElapsedTimer clock;
    clock.start();
    for (const QSize &size : {QSize(200, 200), QSize(1, 1), QSize(37, 300)}) {
        QVERIFY(!ZebTest::render(widget.get(), size).isNull());
    }
    // The limit applies to the three paints together, not to each one. It catches paints that are
    // slow but do return; the failure message is the elapsed milliseconds.
    QVERIFY2(clock.elapsed() < ZebTest::promptMs, qPrintable(QString::number(clock.elapsed())));
}

ZEB_TEST(TestExtremeSettings)
#include "tst_extremes.moc"
