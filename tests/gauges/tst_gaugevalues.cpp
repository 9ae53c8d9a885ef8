/*
 * Runs the shared rules for range, value, signals and animation over the kinds listed by
 * gaugeKinds(). The data slots make a set of rows per kind, and the tests build the widget through
 * kind.create() and reach it by property and slot names, so no gauge class is named here. Flags in
 * GaugeKind tell where kinds differ: the type of the valueChanged argument, an int overload of
 * setRange, and animation. Animated gauges are driven by calling updateValue directly, and their
 * resting picture is compared with that of a gauge set without animation.
 */
#include "gaugekinds.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtMath>
#include <QtTest>

#include <memory>

// The range, value and animation rules that every pointer gauge shares, run over each.
class TestGaugeValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setValue_data();
    void setValue();
    void setRange_data();
    void setRange();
    void animationComesToRest_data();
    void animationComesToRest();
    void animationFollowsNewTarget_data();
    void animationFollowsNewTarget();
    void ignoredAnimationStep_data();
    void ignoredAnimationStep();

private:
    static QList<double> emitted(const QSignalSpy &spy);
    static QList<double> expectedPayloads(const GaugeKind &kind, const QList<double> &values);
};

// QtTest stores a column's values through the meta-type system, so GaugeKind must be declared
// before addColumn<GaugeKind>() is used.
Q_DECLARE_METATYPE(GaugeKind)

QList<double> TestGaugeValues::emitted(const QSignalSpy &spy)
{
    return ZebTest::arguments<double>(spy);
}

QList<double> TestGaugeValues::expectedPayloads(const GaugeKind &kind, const QList<double> &values)
{
    QList<double> payloads;
    // The bounds come before the cast, since converting a double beyond the int range is
    // undefined: 37.6 becomes 37, -2.7 becomes -2 and 5e9 becomes 2147483647.
    for (double v : values) {
        // An int signal truncates toward zero and holds to the int range.
        payloads << (kind.intSignal ? double(int(qBound(-2147483648.0, v, 2147483647.0))) : v);
    }
    return payloads;
}

void TestGaugeValues::setValue_data()
{
    QTest::addColumn<GaugeKind>("kind");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QList<double>>("payloads"); // before truncation for int signals

    // The payload lists tell a clamp from a repeat. 150 twice on 0 to 100 signals 100 twice, as
    // the value asked for differs from the stored 100 both times; 30 after 30 equals the stored
    // value and stays silent, as does 0 on a new gauge.
    for (const GaugeKind &kind : gaugeKinds()) {
        // The lambda returns a pointer because a deduced return type drops the reference and
        // QTestData cannot be copied.
        auto row = [&kind](const char *name) { return &QTest::newRow(qPrintable(QString("%1: %2").arg(kind.name, name))); };
        *row("in range") << kind << 0.0 << 100.0 << QList<double>{42} << 42.0 << QList<double>{42};
        *row("fraction") << kind << 0.0 << 100.0 << QList<double>{37.6} << 37.6 << QList<double>{37.6};
        *row("negative fraction") << kind << -10.0 << 10.0 << QList<double>{-2.7} << -2.7 << QList<double>{-2.7};
        *row("above max clamps") << kind << 0.0 << 100.0 << QList<double>{150} << 100.0 << QList<double>{100};
        *row("below min clamps") << kind << 10.0 << 100.0 << QList<double>{-5} << 10.0 << QList<double>{10};
        *row("same out-of-range value twice signals twice")
            << kind << 0.0 << 100.0 << QList<double>{150, 150} << 100.0 << QList<double>{100, 100};
        *row("same value again is ignored") << kind << 0.0 << 100.0 << QList<double>{30, 30} << 30.0 << QList<double>{30};
        *row("beyond the int range") << kind << -1e10 << 1e10 << QList<double>{5e9, -5e9} << -5e9
                                     << QList<double>{5e9, -5e9};
        *row("unchanged initial value is ignored") << kind << 0.0 << 100.0 << QList<double>{0} << 0.0 << QList<double>{};
    }
}

void TestGaugeValues::setValue()
{
    QFETCH(GaugeKind, kind);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QList<double>, values);
    QFETCH(double, stored);
    QFETCH(QList<double>, payloads);

    std::unique_ptr<QWidget> gauge(kind.create());
    // The range goes first and the spies come after it: a minimum of 10 already moves the initial
    // 0 up to 10 and signals, which must not count among the payloads.
    setGaugeRange(gauge.get(), min, max);
    QSignalSpy spy(gauge.get(), SIGNAL(valueChanged(double)));
    QSignalSpy intSpy(gauge.get(), SIGNAL(valueChanged(int)));
    // A spy on a signal the class lacks is invalid, so each kind is held to exactly one of the two
    // forms, the one its flag names.
    QCOMPARE(spy.isValid(), !kind.intSignal);
    QCOMPARE(intSpy.isValid(), kind.intSignal);
    for (double v : values) {
        setGaugeValue(gauge.get(), v);
    }

    QCOMPARE(gauge->property("value").toDouble(), stored);
    QCOMPARE(emitted(kind.intSignal ? intSpy : spy), expectedPayloads(kind, payloads));

    // The integer overload goes the same way.
    QMetaObject::invokeMethod(gauge.get(), "setValue", Q_ARG(int, 12));
    QCOMPARE(gauge->property("value").toDouble(), qBound(min, 12.0, max));
}

void TestGaugeValues::setRange_data()
{
    QTest::addColumn<GaugeKind>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("expectedMin");
    QTest::addColumn<double>("expectedMax");
    QTest::addColumn<double>("expectedValue");
    QTest::addColumn<QList<double>>("payloads");

    // A refused call changes neither bound, so the expected range stays at the default 0 to 100
    // and the value at 30. Reversed bounds are not swapped: 80 and 20 do not become 20 to 80.
    // Not-a-number needs a test of its own, as an ordering comparison with it is false and it
    // would slip past min >= max.
    for (const GaugeKind &kind : gaugeKinds()) {
        auto row = [&kind](const char *name) { return &QTest::newRow(qPrintable(QString("%1: %2").arg(kind.name, name))); };
        *row("equal bounds ignored") << kind << 30.0 << 50.0 << 50.0 << 0.0 << 100.0 << 30.0 << QList<double>{};
        *row("reversed bounds ignored") << kind << 30.0 << 80.0 << 20.0 << 0.0 << 100.0 << 30.0 << QList<double>{};
        *row("value below new min moves up") << kind << 10.0 << 20.0 << 80.0 << 20.0 << 80.0 << 20.0 << QList<double>{20};
        *row("value above new max moves down") << kind << 90.0 << 0.0 << 50.5 << 0.0 << 50.5 << 50.5 << QList<double>{50.5};
        *row("value inside stays") << kind << 40.0 << -100.0 << 200.0 << -100.0 << 200.0 << 40.0 << QList<double>{};
        // A bound that is not a finite number would put the pointer nowhere.
        *row("not-a-number minimum ignored") << kind << 30.0 << qQNaN() << 50.0 << 0.0 << 100.0 << 30.0 << QList<double>{};
        *row("not-a-number maximum ignored") << kind << 30.0 << 10.0 << qQNaN() << 0.0 << 100.0 << 30.0 << QList<double>{};
        *row("infinite bounds ignored") << kind << 30.0 << -qInf() << qInf() << 0.0 << 100.0 << 30.0 << QList<double>{};
    }
}

void TestGaugeValues::setRange()
{
    QFETCH(GaugeKind, kind);
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, expectedMin);
    QFETCH(double, expectedMax);
    QFETCH(double, expectedValue);
    QFETCH(QList<double>, payloads);

    std::unique_ptr<QWidget> gauge(kind.create());
    setGaugeValue(gauge.get(), value);
    QSignalSpy spy(gauge.get(), kind.intSignal ? SIGNAL(valueChanged(int)) : SIGNAL(valueChanged(double)));
    setGaugeRange(gauge.get(), min, max);

    QCOMPARE(gauge->property("minValue").toDouble(), expectedMin);
    QCOMPARE(gauge->property("maxValue").toDouble(), expectedMax);
    QCOMPARE(gauge->property("value").toDouble(), expectedValue);
    QCOMPARE(emitted(spy), expectedPayloads(kind, payloads));

    // The single-bound setters go through the same rule.
    QVERIFY(gauge->setProperty("minValue", expectedMax));
    // A minimum equal to the maximum would leave an empty range and is dropped, and so is a
    // maximum below the minimum. setProperty() still returns true, since it tells only that the
    // setter was called.
    QCOMPARE(gauge->property("minValue").toDouble(), expectedMin);
    QVERIFY(gauge->setProperty("maxValue", expectedMin - 1));
    QCOMPARE(gauge->property("maxValue").toDouble(), expectedMax);
    // A valid bound must get through, or setters that ignored everything would pass the checks
    // above.
    QVERIFY(gauge->setProperty("maxValue", expectedMax + 10));
    QCOMPARE(gauge->property("maxValue").toDouble(), expectedMax + 10);

    if (kind.intRange) {
        QMetaObject::invokeMethod(gauge.get(), "setRange", Q_ARG(int, -5), Q_ARG(int, 5));
        QCOMPARE(gauge->property("minValue").toDouble(), -5.0);
        QCOMPARE(gauge->property("maxValue").toDouble(), 5.0);
    }
}

// One row per animated gauge and case: "<class>: <case>".
static QTestData &animatedRow(const GaugeKind &kind, const char *name)
{
    // The kind fills the first column here, so a table using this function has to add "kind"
    // before its other columns.
    return QTest::newRow(qPrintable(QString("%1: %2").arg(kind.name, name))) << kind;
}

static QList<GaugeKind> animatedKinds()
{
    QList<GaugeKind> kinds;
    for (const GaugeKind &kind : gaugeKinds()) {
        if (kind.animated) {
            kinds << kind;
        }
    }
    return kinds;
}

void TestGaugeValues::animationComesToRest_data()
{
    QTest::addColumn<GaugeKind>("kind");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("step");

    // Steps of 0.5 from 0 meet 10.0 and 10.5 but not 10.3, so the last step has to be cut to land
    // on the target; 7.5 toward a target 1 away has to be cut at once.
    for (const GaugeKind &kind : animatedKinds()) {
        animatedRow(kind, "up, target between steps") << 0.0 << 10.3 << 0.5;
        animatedRow(kind, "down to zero") << 10.3 << 0.0 << 0.5;
        animatedRow(kind, "down, target between steps") << 50.0 << 12.34 << 3.0;
        animatedRow(kind, "step larger than the distance") << 20.0 << 21.0 << 7.5;
    }
}

void TestGaugeValues::animationComesToRest()
{
    QFETCH(GaugeKind, kind);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, step);

    std::unique_ptr<QWidget> gauge(kind.create());
    // With animation off the starting value is drawn at once; only the second value, set with
    // animation on, starts the timer.
    gauge->setProperty("animation", false);
    setGaugeValue(gauge.get(), from);
    gauge->setProperty("animation", true);
    gauge->setProperty("animationStep", step);
    setGaugeValue(gauge.get(), to);

    QTimer *timer = gauge->findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10);

    const int ticks = ZebTest::invokeUntil(gauge.get(), "updateValue", [timer] { return !timer->isActive(); }, 1000);
    QVERIFY(ticks > 0);
    // Up to 10.3 in steps of 0.5 is 20.6 steps, rounded up to 21; one call more is allowed before
    // the timer must have stopped.
    QVERIFY(ticks <= qCeil(qAbs(to - from) / step) + 1);

    // At rest the gauge draws exactly what a gauge set to the value without animation draws.
    std::unique_ptr<QWidget> reference(kind.create());
    reference->setProperty("animation", false);
    setGaugeValue(reference.get(), to);
    QCOMPARE(ZebTest::render(gauge.get(), 200, 200), ZebTest::render(reference.get(), 200, 200));
}

void TestGaugeValues::animationFollowsNewTarget_data()
{
    QTest::addColumn<GaugeKind>("kind");
    QTest::addColumn<double>("target");
    for (const GaugeKind &kind : animatedKinds()) {
        // Set while the pointer travels up from 0 toward 50 and stands at 20.
        animatedRow(kind, "behind the old target, ahead of the drawn value") << 30.0;
        animatedRow(kind, "behind the drawn value") << 10.0;
    }
}

void TestGaugeValues::animationFollowsNewTarget()
{
    QFETCH(GaugeKind, kind);
    QFETCH(double, target);

    // The direction comes from the drawn value, so any new target is reached.
    std::unique_ptr<QWidget> gauge(kind.create());
    gauge->setProperty("animation", true);
    gauge->setProperty("animationStep", 1.0);
    setGaugeValue(gauge.get(), 50);
    ZebTest::invoke(gauge.get(), "updateValue", 20);
    // For 30 the pointer must go on upward although 30 is less than the stored 50; for 10 it must
    // turn round. Taking the direction from the stored value would get 30 wrong.
    setGaugeValue(gauge.get(), target);
    QTimer *timer = gauge->findChild<QTimer *>();
    QVERIFY(ZebTest::invokeUntil(gauge.get(), "updateValue", [timer] { return !timer->isActive(); }, 1000) > 0);

    std::unique_ptr<QWidget> reference(kind.create());
    reference->setProperty("animation", false);
    setGaugeValue(reference.get(), target);
    QCOMPARE(ZebTest::render(gauge.get(), 200, 200), ZebTest::render(reference.get(), 200, 200));
}

void TestGaugeValues::ignoredAnimationStep_data()
{
    QTest::addColumn<GaugeKind>("kind");
    for (const GaugeKind &kind : animatedKinds()) {
        animatedRow(kind, "zero and negative steps");
    }
}

void TestGaugeValues::ignoredAnimationStep()
{
    QFETCH(GaugeKind, kind);
    std::unique_ptr<QWidget> gauge(kind.create());
    const double step = gauge->property("animationStep").toDouble();
    QVERIFY(step > 0);
    // A step of 0 would never arrive, a negative one would move away, and not-a-number would spoil
    // the drawn value, so the old step must stay.
    gauge->setProperty("animationStep", 0.0);
    gauge->setProperty("animationStep", -1.0);
    gauge->setProperty("animationStep", qQNaN());
    QCOMPARE(gauge->property("animationStep").toDouble(), step);
    gauge->setProperty("animationStep", 2.5);
    QCOMPARE(gauge->property("animationStep").toDouble(), 2.5);

    // Switching the animation neither starts nor stops the timer.
    QTimer *timer = gauge->findChild<QTimer *>();
    // Two flips pass through both on and off whatever the default is, and put it back. No value
    // was set, so the timer must still be idle at the end.
    gauge->setProperty("animation", !gauge->property("animation").toBool());
    gauge->setProperty("animation", !gauge->property("animation").toBool());
    QVERIFY(!timer->isActive());
}

ZEB_TEST(TestGaugeValues)
#include "tst_gaugevalues.moc"
