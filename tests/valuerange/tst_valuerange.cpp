#include "collection.h"
#include "formorder.h"
#include "zebtest.h"

#include <QMap>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTimer>
#include <QtMath>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <cmath>
#include <limits>
#include <memory>

// The range-and-value rule that every control with a range shares, run over each of them.
// The controls come from the Designer collection and are recognised by their meta-object,
// so a control added later joins the table without a line changed here:
// - every slot setRange<Side>(double, double) or setRange<Side>(int, int) whose control has
//   the properties minValue<Side>, maxValue<Side> and value<Side> is one range (the double
//   ruler has a second one, "Right"), reported by valueChanged<Side> when that signal exists;
// - every control with the properties animation and animationStep and an updateValue slot
//   glides;
// - every double property named animationStep or step is a step;
// - every pair of properties minValue<Side> and maxValue<Side>, or <prefix>MinValue and
//   <prefix>MaxValue, is a pair of bounds, whatever setters the control has, and so are the
//   properties leftValue and rightValue of a selection that a slot also takes together.
//
// A control judges an unchanged value before clamping, as the gauges do, unless it is named
// in unchangedAfterClamp (ValueRange::Unchanged::AfterClamp).  A control named in
// refusedOutside refuses a value outside the range instead of clamping it
// (ValueRange::Outside::Refuse); when its value must also lie in a window of its own, between
// the properties leftValue<Side> and rightValue<Side>, the window is opened to the whole range
// first.

namespace {

constexpr double intMax = std::numeric_limits<int>::max();
constexpr double intMin = std::numeric_limits<int>::min();

// The controls whose value setter takes a value that clamps to the stored one as unchanged.
const QStringList unchangedAfterClamp = {};

// The double properties named step that are a spacing rather than an advance: 0 or less means
// "none" there (the colour progress bar's separator lines), so only what is no number is
// refused.
const QStringList spacingSteps = {QStringLiteral("ProgressColor.step")};

// The controls whose value setter refuses a value outside the range.
const QStringList refusedOutside = {QStringLiteral("GaugeRange")};

QByteArray rowName(const QByteArray &control, const QByteArray &side, const char *name)
{
    return control + (side.isEmpty() ? QByteArray() : '.' + side) + ": " + name;
}

} // namespace

// The test class, which has external linkage, holds lists of the types below: they live outside
// the unnamed namespace.

// How the other bound follows one set onto or past it.  A range is pushed one unit beyond
// (ValueRange::Follow::Push) unless the control is named here: a range that may be empty meets
// the new bound (Follow::Meet), and a chart's scale takes each bound on its own, drawing
// nothing while it is empty.
enum class Follow { Push, Meet, Apart };
const QMap<QString, Follow> followExceptions = {
    {QStringLiteral("BarVUMeter"), Follow::Meet},
    {QStringLiteral("WaveChart"), Follow::Apart},
};

struct Range
{
    QByteArray control; // class name, for the row names
    int plugin = -1;    // place in the collection
    QByteArray side;    // "" or the suffix of a second range
    bool intValued = false;  // the bounds and the value are ints
    bool intOverload = false; // a double range with a setRange<Side>(int, int) beside it
    QByteArray signal;       // SIGNAL() form of valueChanged<Side>, empty when there is none
    bool intSignal = false;
    bool unchangedAfterClamp = false;
    bool refusedOutside = false;
    bool window = false; // the value must lie between leftValue<Side> and rightValue<Side>
};

struct Control
{
    QByteArray name;
    int plugin = -1;
};

// A pair of bound properties and the value they bound, if the control has one.
struct Bounds
{
    QByteArray control;
    int plugin = -1;
    QByteArray min;
    QByteArray max;
    QByteArray value; // empty when there is none
    bool intValued = false;
    Follow follow = Follow::Push;
};

Q_DECLARE_METATYPE(Range)
Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Bounds)

class TestValueRange : public QObject
{
    Q_OBJECT

private:
    QList<QDesignerCustomWidgetInterface *> plugins;
    QList<Range> ranges;
    QList<Control> animated;
    QList<QPair<Control, QByteArray>> steps;
    QList<Bounds> bounds;

    std::unique_ptr<QWidget> create(int plugin) const { return std::unique_ptr<QWidget>(plugins.at(plugin)->createWidget(nullptr)); }
    static void setRange(QWidget *control, const Range &range, double minValue, double maxValue);
    static void setValue(QWidget *control, const Range &range, double value);
    static double read(QWidget *control, const Range &range, const char *property);
    static void openWindow(QWidget *control, const Range &range);
    QImage resting(int plugin, const QSize &size, const QList<double> &values) const;

private Q_SLOTS:
    void initTestCase();
    void everyControlWithARangeIsFound();
    void setValue_data();
    void setValue();
    void setRange_data();
    void setRange();
    void singleBoundPushesTheOther_data();
    void singleBoundPushesTheOther();
    void boundSetAtOnceEqualsBoundStepped_data();
    void boundSetAtOnceEqualsBoundStepped();
    void stepsThatNeverArriveAreRefused_data();
    void stepsThatNeverArriveAreRefused();
    void glideComesToRest_data();
    void glideComesToRest();
    void glideFollowsANewTarget_data();
    void glideFollowsANewTarget();
};

void TestValueRange::initTestCase()
{
    QString error;
    plugins = ZebTest::collectionPlugins(&error);
    QVERIFY2(!plugins.isEmpty(), qPrintable(error));

    for (int i = 0; i < plugins.size(); ++i) {
        const std::unique_ptr<QWidget> control = create(i);
        const QMetaObject *meta = control->metaObject();
        const QByteArray name = meta->className();
        auto has = [meta](const QByteArray &property) { return meta->indexOfProperty(property) >= 0; };

        for (int m = 0; m < meta->methodCount(); ++m) {
            const QMetaMethod method = meta->method(m);
            if (!method.name().startsWith("setRange") || method.parameterCount() != 2) {
                continue;
            }
            const bool intValued = method.parameterType(0) == QMetaType::Int;
            const QByteArray side = method.name().mid(8);
            if (!has("minValue" + side) || !has("maxValue" + side) || !has("value" + side)
                || meta->property(meta->indexOfProperty("value" + side)).userType() != (intValued ? QMetaType::Int : QMetaType::Double)) {
                continue;
            }
            const QByteArray doubleSignature = "setRange" + side + "(double,double)";
            if (intValued && meta->indexOfSlot(doubleSignature) >= 0) {
                continue; // the int overload of a double range
            }
            Range range;
            range.control = name;
            range.plugin = i;
            range.side = side;
            range.intValued = intValued;
            range.intOverload = !intValued && meta->indexOfSlot("setRange" + side + "(int,int)") >= 0;
            range.unchangedAfterClamp = unchangedAfterClamp.contains(QLatin1String(name));
            range.refusedOutside = refusedOutside.contains(QLatin1String(name));
            range.window = has("leftValue" + side) && has("rightValue" + side);
            for (const char *type : {"int", "double"}) {
                const QByteArray signature = "valueChanged" + side + '(' + type + ')';
                if (meta->indexOfSignal(signature) >= 0) {
                    range.signal = QByteArray::number(QSIGNAL_CODE) + signature;
                    range.intSignal = qstrcmp(type, "int") == 0;
                }
            }
            ranges << range;
        }

        for (int p = meta->propertyOffset(); p < meta->propertyCount(); ++p) {
            const QByteArray min = meta->property(p).name();
            const int at = min.indexOf("inValue");
            if (at < 1 || (min.at(at - 1) != 'm' && min.at(at - 1) != 'M')) {
                continue;
            }
            QByteArray max = min;
            max.replace(at, 7, "axValue");
            if (!has(max) || !meta->property(p).isWritable()) {
                continue;
            }
            const QByteArray prefix = min.left(at - 1);
            const QByteArray side = min.mid(at + 7);
            const QByteArray value = prefix.isEmpty() ? "value" + side : prefix + "Value" + side;
            Bounds pair;
            pair.control = name;
            pair.plugin = i;
            pair.min = min;
            pair.max = max;
            pair.value = has(value) ? value : QByteArray();
            pair.intValued = meta->property(p).userType() == QMetaType::Int;
            pair.follow = followExceptions.value(QLatin1String(name), Follow::Push);
            bounds << pair;
        }
        // The two ends of a selection inside the range, which a slot also takes together: they
        // may meet, so an end set past the other takes it along onto itself.
        if (has("leftValue") && has("rightValue")
            && (meta->indexOfSlot("setCurrentRange(int,int)") >= 0 || meta->indexOfSlot("setLeftRightRange(int,int)") >= 0)) {
            bounds << Bounds{name, i, "leftValue", "rightValue", has("value") ? QByteArray("value") : QByteArray(), true,
                             Follow::Meet};
        }

        if (has("animation") && has("animationStep") && meta->indexOfSlot("updateValue()") >= 0) {
            animated << Control{name, i};
        }
        for (const QByteArray &step : {QByteArray("animationStep"), QByteArray("step")}) {
            if (has(step) && meta->property(meta->indexOfProperty(step)).userType() == QMetaType::Double) {
                steps << qMakePair(Control{name, i}, step);
            }
        }
    }
}

void TestValueRange::everyControlWithARangeIsFound()
{
    // The discovery above is what puts a control in the table: a few known ones must be there.
    QStringList found;
    for (const Range &range : qAsConst(ranges)) {
        found << QString::fromLatin1(range.control + range.side);
    }
    for (const char *expected : {"GaugeArc", "GaugeCircle", "ProgressRound", "RulerDouble", "RulerDoubleRight", "Battery", "WaveBar"}) {
        QVERIFY2(found.contains(QLatin1String(expected)), expected);
    }
    QVERIFY(animated.size() >= 10);

    QStringList pairs;
    for (const Bounds &pair : qAsConst(bounds)) {
        pairs << QString::fromLatin1(pair.control + '.' + pair.min);
    }
    for (const char *expected : {"GaugeArc.minValue", "GaugeWeather.outerMinValue", "GaugeWeather.innerMinValue",
                                 "RulerDouble.minValueRight", "SliderRange.minValue", "SliderSelect.minValue",
                                 "ColorPanelBar.minValue", "BarVUMeter.minValue", "GaugeRange.leftValue",
                                 "SliderRange.leftValue", "SliderSelect.leftValue"}) {
        QVERIFY2(pairs.contains(QLatin1String(expected)), expected);
    }
}

void TestValueRange::setRange(QWidget *control, const Range &range, double minValue, double maxValue)
{
    const QByteArray method = "setRange" + range.side;
    if (range.intValued) {
        QVERIFY(QMetaObject::invokeMethod(control, method, Q_ARG(int, int(minValue)), Q_ARG(int, int(maxValue))));
    } else {
        QVERIFY(QMetaObject::invokeMethod(control, method, Q_ARG(double, minValue), Q_ARG(double, maxValue)));
    }
}

void TestValueRange::setValue(QWidget *control, const Range &range, double value)
{
    const QByteArray method = "setValue" + range.side;
    if (range.intValued) {
        QVERIFY(QMetaObject::invokeMethod(control, method, Q_ARG(int, int(value))));
    } else {
        QVERIFY(QMetaObject::invokeMethod(control, method, Q_ARG(double, value)));
    }
}

double TestValueRange::read(QWidget *control, const Range &range, const char *property)
{
    return control->property(property + range.side).toDouble();
}

// Widens the window the value must lie in to the whole range: the left end first, as the
// window never reaches past the range.
void TestValueRange::openWindow(QWidget *control, const Range &range)
{
    if (!range.window) {
        return;
    }
    QVERIFY(control->setProperty("leftValue" + range.side, control->property("minValue" + range.side)));
    QVERIFY(control->setProperty("rightValue" + range.side, control->property("maxValue" + range.side)));
    QCOMPARE(read(control, range, "leftValue"), read(control, range, "minValue"));
    QCOMPARE(read(control, range, "rightValue"), read(control, range, "maxValue"));
}

void TestValueRange::setValue_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QList<double>>("payloads");    // of a double signal
    QTest::addColumn<QList<double>>("intPayloads"); // of an int signal

    const double nan = qQNaN();
    const double inf = qInf();
    enum Unchanged { Either, BeforeClamp, AfterClamp }; // the controls a case applies to
    const struct
    {
        const char *name;
        bool wholeNumbers; // the case applies to int ranges too
        Unchanged unchanged;
        // Every value lies outside the range: a control that refuses such values keeps the
        // minimum it was set to and reports nothing.
        bool outside;
        double min;
        double max;
        QList<double> values;
        double stored;
        QList<double> payloads;
        QList<double> intPayloads;
    } cases[] = {
        {"in range", true, Either, false, 0, 100, {42}, 42, {42}, {42}},
        {"fraction, truncated toward zero in an int signal", false, Either, false, 0, 100, {37.6}, 37.6, {37.6}, {37}},
        {"negative fraction, truncated toward zero", false, Either, false, -10, 10, {-2.7}, -2.7, {-2.7}, {-2}},
        {"above max clamps", true, Either, true, 0, 100, {150}, 100, {100}, {100}},
        {"below min clamps", true, Either, true, 10, 100, {-5}, 10, {10}, {10}},
        {"same out-of-range value twice is reported twice", true, BeforeClamp, true, 0, 100, {150, 150}, 100,
         {100, 100}, {100, 100}},
        {"same out-of-range value twice is reported once", true, AfterClamp, true, 0, 100, {150, 150}, 100, {100},
         {100}},
        {"the bound after a clamped bound is unchanged", true, Either, false, 0, 100, {150, 100}, 100, {100}, {100}},
        {"same value again is ignored", true, Either, false, 0, 100, {30, 30}, 30, {30}, {30}},
        {"unchanged initial value is ignored", true, Either, false, 0, 100, {0}, 0, {}, {}},
        {"not a number is refused", false, Either, false, 0, 100, {30, nan}, 30, {30}, {30}},
        {"infinities are refused", false, Either, false, 0, 100, {30, inf, -inf}, 30, {30}, {30}},
        {"beyond the int range an int signal holds to it", false, Either, false, -1e10, 1e10, {5e9, -5e9}, -5e9,
         {5e9, -5e9}, {intMax, intMin}},
    };

    for (const Range &range : qAsConst(ranges)) {
        for (const auto &c : cases) {
            if ((range.intValued && !c.wholeNumbers)
                || c.unchanged == (range.unchangedAfterClamp ? BeforeClamp : AfterClamp)) {
                continue;
            }
            const bool refused = c.outside && range.refusedOutside;
            QTest::newRow(rowName(range.control, range.side, c.name))
                << range << c.min << c.max << c.values << (refused ? c.min : c.stored)
                << (refused ? QList<double>() : c.payloads) << (refused ? QList<double>() : c.intPayloads);
        }
    }
}

void TestValueRange::setValue()
{
    QFETCH(Range, range);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QList<double>, values);
    QFETCH(double, stored);
    QFETCH(QList<double>, payloads);
    QFETCH(QList<double>, intPayloads);

    const std::unique_ptr<QWidget> control = create(range.plugin);
    setRange(control.get(), range, min, max);
    QCOMPARE(read(control.get(), range, "minValue"), min);
    QCOMPARE(read(control.get(), range, "maxValue"), max);
    if (range.refusedOutside) {
        // A value it refuses leaves the control where it was: at the minimum, for the table.
        openWindow(control.get(), range);
        setValue(control.get(), range, min);
        QCOMPARE(read(control.get(), range, "value"), min);
    }

    std::unique_ptr<QSignalSpy> spy;
    if (!range.signal.isEmpty()) {
        spy = std::make_unique<QSignalSpy>(control.get(), range.signal.constData());
    }
    for (double v : values) {
        setValue(control.get(), range, v);
    }

    QCOMPARE(read(control.get(), range, "value"), stored);
    if (spy) {
        QCOMPARE(ZebTest::arguments<double>(*spy), range.intSignal ? intPayloads : payloads);
    }

    // The int overload of a double value setter goes the same way.
    if (!range.intValued && control->metaObject()->indexOfSlot("setValue" + range.side + "(int)") >= 0) {
        const double before = read(control.get(), range, "value");
        QVERIFY(QMetaObject::invokeMethod(control.get(), "setValue" + range.side, Q_ARG(int, 12)));
        const bool inside = min <= 12 && 12 <= max;
        QCOMPARE(read(control.get(), range, "value"), inside || !range.refusedOutside ? qBound(min, 12.0, max) : before);
    }
}

void TestValueRange::setRange_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("expectedValue");
    QTest::addColumn<QList<double>>("payloads");
    QTest::addColumn<QList<double>>("intPayloads");

    const double nan = qQNaN();
    const double inf = qInf();
    const struct
    {
        const char *name;
        bool wholeNumbers;
        double value; // set before the range
        double min;
        double max;
        bool taken;
        double expectedValue;
        QList<double> payloads;
        QList<double> intPayloads;
    } cases[] = {
        {"equal bounds ignored", true, 30, 50, 50, false, 30, {}, {}},
        {"reversed bounds ignored", true, 30, 80, 20, false, 30, {}, {}},
        // A value left outside goes through the control's own setter, signal included.
        {"value below the new min moves up", true, 10, 20, 80, true, 20, {20}, {20}},
        {"value above the new max moves down", true, 90, 0, 50, true, 50, {50}, {50}},
        {"value above a fractional max moves down", false, 90, 0, 50.5, true, 50.5, {50.5}, {50}},
        {"value inside stays", true, 40, -100, 200, true, 40, {}, {}},
        // A bound that is not a finite number would put the value nowhere.
        {"not-a-number minimum ignored", false, 30, nan, 50, false, 30, {}, {}},
        {"not-a-number maximum ignored", false, 30, 10, nan, false, 30, {}, {}},
        {"infinite bounds ignored", false, 30, -inf, inf, false, 30, {}, {}},
        {"infinite maximum ignored", false, 30, 0, inf, false, 30, {}, {}},
    };

    for (const Range &range : qAsConst(ranges)) {
        for (const auto &c : cases) {
            if (range.intValued && !c.wholeNumbers) {
                continue;
            }
            QTest::newRow(rowName(range.control, range.side, c.name)) << range << c.value << c.min << c.max << c.taken
                                                                      << c.expectedValue << c.payloads << c.intPayloads;
        }
    }
}

void TestValueRange::setRange()
{
    QFETCH(Range, range);
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, taken);
    QFETCH(double, expectedValue);
    QFETCH(QList<double>, payloads);
    QFETCH(QList<double>, intPayloads);

    const std::unique_ptr<QWidget> control = create(range.plugin);
    const double initialMin = read(control.get(), range, "minValue");
    const double initialMax = read(control.get(), range, "maxValue");
    QVERIFY(initialMin <= value && value <= initialMax);
    openWindow(control.get(), range);
    setValue(control.get(), range, value);
    QCOMPARE(read(control.get(), range, "value"), value);
    std::unique_ptr<QSignalSpy> spy;
    if (!range.signal.isEmpty()) {
        spy = std::make_unique<QSignalSpy>(control.get(), range.signal.constData());
    }
    setRange(control.get(), range, min, max);

    const double expectedMin = taken ? min : initialMin;
    const double expectedMax = taken ? max : initialMax;
    QCOMPARE(read(control.get(), range, "minValue"), expectedMin);
    QCOMPARE(read(control.get(), range, "maxValue"), expectedMax);
    QCOMPARE(read(control.get(), range, "value"), expectedValue);
    if (spy) {
        QCOMPARE(ZebTest::arguments<double>(*spy), range.intSignal ? intPayloads : payloads);
    }

    // The single-bound setters go through the same rule, keeping the other bound.
    QVERIFY(control->setProperty("maxValue" + range.side, expectedMax + 10));
    QCOMPARE(read(control.get(), range, "maxValue"), expectedMax + 10);
    QCOMPARE(read(control.get(), range, "minValue"), expectedMin);

    if (range.intOverload) {
        QVERIFY(QMetaObject::invokeMethod(control.get(), "setRange" + range.side, Q_ARG(int, -5), Q_ARG(int, 5)));
        QCOMPARE(read(control.get(), range, "minValue"), -5.0);
        QCOMPARE(read(control.get(), range, "maxValue"), 5.0);
    }
}

void TestValueRange::singleBoundPushesTheOther_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<QByteArray>("bound");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<double>>("payloads"); // of a double signal; an int one truncates them

    // From the range 0 to 100 with the value 40.  A form sets the minimum first, while the
    // maximum is still what it was: a minimum onto or past it pushes the maximum to one unit
    // above it, and a maximum onto or below the minimum pushes the minimum to one unit below.
    // The value follows through its own setter.
    const double nan = qQNaN();
    const struct
    {
        const char *name;
        int kinds; // 1: double ranges, 2: int ranges
        const char *bound;
        double set;
        double min;
        double max;
        double value;
        QList<double> payloads;
    } cases[] = {
        {"minimum inside keeps the maximum", 3, "minValue", 20, 20, 100, 40, {}},
        {"maximum inside keeps the minimum", 3, "maxValue", 60, 0, 60, 40, {}},
        {"minimum onto the maximum pushes it one above", 3, "minValue", 100, 100, 101, 100, {100}},
        {"minimum above the maximum pushes it one above", 3, "minValue", 150, 150, 151, 150, {150}},
        {"fractional minimum above the maximum pushes it one above", 1, "minValue", 100.25, 100.25, 101.25, 100.25,
         {100.25}},
        {"maximum onto the minimum pushes it one below", 3, "maxValue", 0, -1, 0, 0, {0}},
        {"maximum below the minimum pushes it one below", 3, "maxValue", -50, -51, -50, -50, {-50}},
        {"not-a-number minimum refused", 1, "minValue", nan, 0, 100, 40, {}},
        // Where one unit beyond the bound cannot be held, the range would be empty: refused.
        {"minimum with no unit left above it refused", 1, "minValue", 1e308, 0, 100, 40, {}},
        {"maximum with no unit left below it refused", 1, "maxValue", -1e308, 0, 100, 40, {}},
        {"minimum at the top of the int range refused", 2, "minValue", intMax, 0, 100, 40, {}},
        {"maximum at the bottom of the int range refused", 2, "maxValue", intMin, 0, 100, 40, {}},
        {"minimum one below the top of the int range takes the last unit", 2, "minValue", intMax - 1, intMax - 1,
         intMax, intMax - 1, {intMax - 1}},
        {"maximum one above the bottom of the int range takes the last unit", 2, "maxValue", intMin + 1, intMin,
         intMin + 1, intMin + 1, {intMin + 1}},
    };

    for (const Range &range : qAsConst(ranges)) {
        for (const auto &c : cases) {
            if (!(c.kinds & (range.intValued ? 2 : 1))) {
                continue;
            }
            QTest::newRow(rowName(range.control, range.side, c.name))
                << range << QByteArray(c.bound) << c.set << c.min << c.max << c.value << c.payloads;
        }
    }
}

void TestValueRange::singleBoundPushesTheOther()
{
    QFETCH(Range, range);
    QFETCH(QByteArray, bound);
    QFETCH(double, set);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(QList<double>, payloads);

    const std::unique_ptr<QWidget> control = create(range.plugin);
    setRange(control.get(), range, 0, 100);
    openWindow(control.get(), range);
    setValue(control.get(), range, 40);
    QCOMPARE(read(control.get(), range, "value"), 40.0);
    std::unique_ptr<QSignalSpy> spy;
    if (!range.signal.isEmpty()) {
        spy = std::make_unique<QSignalSpy>(control.get(), range.signal.constData());
    }

    const QVariant argument = range.intValued ? QVariant(int(set)) : QVariant(set);
    QVERIFY(control->setProperty(bound + range.side, argument));
    QCOMPARE(read(control.get(), range, "minValue"), min);
    QCOMPARE(read(control.get(), range, "maxValue"), max);
    QCOMPARE(read(control.get(), range, "value"), value);
    if (spy) {
        if (range.intSignal) {
            for (double &payload : payloads) {
                payload = std::trunc(payload);
            }
        }
        QCOMPARE(ZebTest::arguments<double>(*spy), payloads);
    }
}

void TestValueRange::boundSetAtOnceEqualsBoundStepped_data()
{
    QTest::addColumn<Bounds>("pair");
    QTest::addColumn<bool>("lower"); // the minimum is set, else the maximum
    QTest::addColumn<double>("target");

    // From the control's own defaults, up and down, onto and past the other bound: the bound
    // typed in at once and the bound stepped there one unit at a time, as a spin box's arrow
    // keys do, leave the control the same.
    for (const Bounds &pair : qAsConst(bounds)) {
        const std::unique_ptr<QWidget> control = create(pair.plugin);
        const double min = control->property(pair.min).toDouble();
        const double max = control->property(pair.max).toDouble();
        auto row = [&pair](const char *name) -> QTestData & {
            return QTest::newRow(pair.control + '.' + pair.min + ": " + name) << pair;
        };
        row("minimum up past the maximum") << true << max + 20;
        row("minimum up onto the maximum") << true << max;
        row("minimum down") << true << min - 30;
        row("maximum down past the minimum") << false << min - 20;
        row("maximum down onto the minimum") << false << min;
        row("maximum up") << false << max + 30;
    }
}

void TestValueRange::boundSetAtOnceEqualsBoundStepped()
{
    QFETCH(Bounds, pair);
    QFETCH(bool, lower);
    QFETCH(double, target);

    const QByteArray bound = lower ? pair.min : pair.max;
    auto variant = [&pair](double v) { return pair.intValued ? QVariant(int(v)) : QVariant(v); };

    const std::unique_ptr<QWidget> typed = create(pair.plugin);
    const double defaultMin = typed->property(pair.min).toDouble();
    const double defaultMax = typed->property(pair.max).toDouble();
    const double defaultValue = pair.value.isEmpty() ? 0 : typed->property(pair.value).toDouble();
    QVERIFY(typed->setProperty(bound, variant(target)));

    const std::unique_ptr<QWidget> stepped = create(pair.plugin);
    const double from = stepped->property(bound).toDouble();
    const double direction = target > from ? 1 : -1;
    for (double at = from + direction; direction * (target - at) >= 0; at += direction) {
        QVERIFY(stepped->setProperty(bound, variant(at)));
    }

    // The other bound stays where it was unless the new one reached it.
    double min = lower ? target : defaultMin;
    double max = lower ? defaultMax : target;
    if (lower && target >= defaultMax) {
        max = pair.follow == Follow::Push ? target + 1 : pair.follow == Follow::Meet ? target : defaultMax;
    } else if (!lower && target <= defaultMin) {
        min = pair.follow == Follow::Push ? target - 1 : pair.follow == Follow::Meet ? target : defaultMin;
    }
    for (QWidget *control : {typed.get(), stepped.get()}) {
        QCOMPARE(control->property(pair.min).toDouble(), min);
        QCOMPARE(control->property(pair.max).toDouble(), max);
        if (!pair.value.isEmpty()) {
            QCOMPARE(control->property(pair.value).toDouble(), qBound(min, defaultValue, max));
        }
    }
    QCOMPARE(ZebTest::propertyDifferences(typed.get(), stepped.get()), QByteArray());
}

void TestValueRange::stepsThatNeverArriveAreRefused_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QByteArray>("property");
    for (const auto &step : qAsConst(steps)) {
        QTest::newRow(step.first.name + '.' + step.second) << step.first << step.second;
    }
}

void TestValueRange::stepsThatNeverArriveAreRefused()
{
    QFETCH(Control, control);
    QFETCH(QByteArray, property);

    const std::unique_ptr<QWidget> widget = create(control.plugin);
    const double step = widget->property(property).toDouble();
    const bool spacing = spacingSteps.contains(QString::fromLatin1(control.name + '.' + property));
    QVERIFY(spacing || step > 0);
    const QList<double> refused = spacing ? QList<double>{qQNaN(), qInf(), -qInf()}
                                          : QList<double>{0.0, -1.0, qQNaN(), qInf(), -qInf()};
    for (double value : refused) {
        widget->setProperty(property, value);
        QCOMPARE(widget->property(property).toDouble(), step);
    }
    widget->setProperty(property, step + 2);
    QCOMPARE(widget->property(property).toDouble(), step + 2);

    // Switching the animation neither starts nor stops the glide.
    if (widget->metaObject()->indexOfProperty("animation") >= 0) {
        QTimer *timer = widget->findChild<QTimer *>();
        QVERIFY(timer && !timer->isActive());
        widget->setProperty("animation", !widget->property("animation").toBool());
        widget->setProperty("animation", !widget->property("animation").toBool());
        QVERIFY(!timer->isActive());
    }
}

// What a control shows once its drawn value rests on the last of `values`: a fresh control
// of the same class set to each of them in turn without animation, painted at `size`.  A
// control that marks the values it came to rest on (the lowest and highest reading) has
// rested on the same ones.
QImage TestValueRange::resting(int plugin, const QSize &size, const QList<double> &values) const
{
    const std::unique_ptr<QWidget> reference = create(plugin);
    reference->setProperty("animation", false);
    for (double value : values) {
        reference->setProperty("value", value);
    }
    return ZebTest::render(reference.get(), size);
}

// The control's glide timer: the running one of 10 ms.
static QTimer *glideTimer(QWidget *control)
{
    for (QTimer *timer : control->findChildren<QTimer *>()) {
        if (timer->isActive() && timer->interval() == 10) {
            return timer;
        }
    }
    return nullptr;
}

void TestValueRange::glideComesToRest_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("ticks");

    // The step that would reach or pass the target lands on it and stops the timer.
    for (const Control &control : qAsConst(animated)) {
        auto row = [&control](const char *name) -> QTestData & { return QTest::newRow(rowName(control.name, {}, name)) << control; };
        row("up, in whole steps") << 0.0 << 10.0 << 0.5 << 20;
        row("up, target between steps") << 0.0 << 10.3 << 0.5 << 21;
        row("down to the minimum") << 10.3 << 0.0 << 0.5 << 21;
        row("down, target between steps") << 50.0 << 12.34 << 3.0 << 13;
        row("step larger than the distance") << 20.0 << 21.0 << 7.5 << 1;
    }
}

void TestValueRange::glideComesToRest()
{
    QFETCH(Control, control);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, step);
    QFETCH(int, ticks);

    const std::unique_ptr<QWidget> widget = create(control.plugin);
    const QSize size = widget->sizeHint();
    widget->setProperty("animation", false);
    widget->setProperty("value", from);
    widget->setProperty("animation", true);
    widget->setProperty("animationStep", step);
    widget->setProperty("value", to);
    QCOMPARE(widget->property("value").toDouble(), to);

    // The drawn value starts from where it was: a jump would rest after the first tick.
    QTimer *timer = glideTimer(widget.get());
    QVERIFY(timer);
    QCOMPARE(ZebTest::invokeUntil(widget.get(), "updateValue", [timer] { return !timer->isActive(); }, 1000), ticks);
    QCOMPARE(ZebTest::render(widget.get(), size), resting(control.plugin, size, {from, to}));
}

void TestValueRange::glideFollowsANewTarget_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<double>("first");
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<double>("second");
    QTest::addColumn<int>("ticksAfter");

    // The direction comes from where the drawn value is, so any new target is reached.
    for (const Control &control : qAsConst(animated)) {
        auto row = [&control](const char *name) -> QTestData & { return QTest::newRow(rowName(control.name, {}, name)) << control; };
        row("behind the old target, ahead of the drawn value") << 80.0 << 30 << 50.0 << 20;
        row("behind the drawn value") << 50.0 << 20 << 10.0 << 10;
    }
}

void TestValueRange::glideFollowsANewTarget()
{
    QFETCH(Control, control);
    QFETCH(double, first);
    QFETCH(int, ticksBefore);
    QFETCH(double, second);
    QFETCH(int, ticksAfter);

    const std::unique_ptr<QWidget> widget = create(control.plugin);
    const QSize size = widget->sizeHint();
    widget->setProperty("animation", true);
    widget->setProperty("animationStep", 1.0);
    widget->setProperty("value", first);
    QTimer *timer = glideTimer(widget.get());
    QVERIFY(timer);
    ZebTest::invoke(widget.get(), "updateValue", ticksBefore); // the drawn value is ticksBefore now

    widget->setProperty("value", second);
    QCOMPARE(ZebTest::invokeUntil(widget.get(), "updateValue", [timer] { return !timer->isActive(); }, 1000), ticksAfter);
    QCOMPARE(ZebTest::render(widget.get(), size), resting(control.plugin, size, {second}));
}

ZEB_TEST(TestValueRange)
#include "tst_valuerange.moc"
