// The rules the animated rulers share: the glide comes to rest exactly on the set value
// whichever way it was going, and steps that would never end the walk are refused.

#include "rulerbar.h"
#include "rulerline.h"
#include "rulerprogress.h"
#include "rulertemp.h"
#include "zebtest.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using Factory = std::function<QWidget *()>;
// Qt Test carries row values in its table by metatype, so addColumn<Factory> and QFETCH(Factory,
// ...) do not compile without this declaration.
Q_DECLARE_METATYPE(Factory)

class TestRulerGlide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a _data slot first and then calls the slot of the same name once for each row
    // it added. The pair is matched by name alone, so both must be renamed together.
    void comesToRest_data();
    void comesToRest();
    void followsNewTarget_data();
    void followsNewTarget();
    void refusedSettings_data();
    void refusedSettings();
    void hugeRangePaintsQuickly_data();
    void hugeRangePaintsQuickly();

private:
    // Adds the two columns the tables share. It must run before a row is streamed and before a
    // test adds its own columns, because the << values are matched to columns by position.
    static void addControls();
};

void TestRulerGlide::addControls()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QSize>("size");
}

// One entry for each control under test, with the size it is painted at. The factories return a
// new widget without a parent, so the caller owns it; the tests wrap it in a unique_ptr at once.
static const struct
{
    const char *name;
    Factory factory;
    QSize size;
} controls[] = {
    {"bar", [] { return static_cast<QWidget *>(new RulerBar); }, QSize(100, 350)},
    {"line", [] { return static_cast<QWidget *>(new RulerLine); }, QSize(500, 120)},
    {"thermometer", [] { return static_cast<QWidget *>(new RulerTemp); }, QSize(130, 350)},
    {"progress", [] { return static_cast<QWidget *>(new RulerProgress); }, QSize(500, 50)},
};

// Paints a fresh control that is given the value without animation being turned on, as the picture
// a finished glide has to match. The comparison is between whole images, so a glide that stops a
// fraction of a step away shows up wherever that moves a pixel.
static QImage restingImage(const Factory &factory, const QSize &size, double value)
{
    std::unique_ptr<QWidget> reference(factory());
    reference->setProperty("value", value);
    return ZebTest::render(reference.get(), size);
}

void TestRulerGlide::comesToRest_data()
{
    addControls();
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("step");

    for (const auto &control : controls) {
        // A QByteArray, because a plain const char * cannot be joined to the row text with +.
        const QByteArray name(control.name);
        // 10.3 is not a multiple of 0.5: after 20 steps the glide is at 10.0, and the next step
        // would pass the target at 10.5, so the last step has to be cut short.
        QTest::newRow(name + ": up, target between steps") << control.factory << control.size << 0.0 << 10.3 << 0.5;
        QTest::newRow(name + ": down to the minimum") << control.factory << control.size << 10.3 << 0.0 << 0.5;
        // One step of 7.5 from 20 would land on 27.5, far past 21.
        QTest::newRow(name + ": step larger than the distance") << control.factory << control.size << 20.0 << 21.0 << 7.5;
    }
}

void TestRulerGlide::comesToRest()
{
    QFETCH(Factory, factory);
    QFETCH(QSize, size);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, step);

    std::unique_ptr<QWidget> ruler(factory());
    // The start value is set before animation is turned on, so the control stands there at once.
    // The spy comes later still and sees just the change to the target.
    ruler->setProperty("value", from);
    ruler->setProperty("animation", true);
    ruler->setProperty("animationStep", step);
    QSignalSpy spy(ruler.get(), SIGNAL(valueChanged(double)));
    ruler->setProperty("value", to);
    // The signal comes with the setter and carries the target. It does not wait for the glide,
    // which has not made a tick yet.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), to);

    QTimer *timer = ruler->findChild<QTimer *>();
    // The pointer is tested first, so a control without a timer child fails here instead of being
    // dereferenced below.
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 10);
    // Still at the old value before the first tick.
    QCOMPARE(ZebTest::render(ruler.get(), size), restingImage(factory, size, from));

    // The ticks are made by calling the slot directly until the timer has stopped, so the count
    // does not depend on how fast the event loop runs.
    const int ticks = ZebTest::invokeUntil(ruler.get(), "updateValue", [timer] { return !timer->isActive(); }, 1000);
    QVERIFY(ticks > 0);
    // The distance in whole steps, with one tick more allowed for noticing the arrival. From 0 to
    // 10.3 by 0.5 that is ceil(20.6) + 1 = 22; from 20 to 21 by 7.5 it is 1 + 1 = 2.
    QVERIFY(ticks <= qCeil(qAbs(to - from) / step) + 1);
    QCOMPARE(ZebTest::render(ruler.get(), size), restingImage(factory, size, to));
}

void TestRulerGlide::followsNewTarget_data()
{
    addControls();
    for (const auto &control : controls) {
        QTest::newRow(control.name) << control.factory << control.size;
    }
}

void TestRulerGlide::followsNewTarget()
{
    QFETCH(Factory, factory);
    QFETCH(QSize, size);

    // On the way up to 80 the target drops to 50 while the drawn value is at 30: the glide
    // carries on upward and rests on 50.
    std::unique_ptr<QWidget> ruler(factory());
    ruler->setProperty("animation", true);
    ruler->setProperty("animationStep", 1.0);
    ruler->setProperty("value", 80.0);
    // Thirty ticks of 1.0 from 0 put the drawn value at 30 while the set value is already 80.
    ZebTest::invoke(ruler.get(), "updateValue", 30);
    QCOMPARE(ZebTest::render(ruler.get(), size), restingImage(factory, size, 30));

    ruler->setProperty("value", 50.0);
    // One tick after the target has dropped the drawn value is 31: still rising, as 50 lies above
    // 30.
    ZebTest::invoke(ruler.get(), "updateValue", 1);
    QCOMPARE(ZebTest::render(ruler.get(), size), restingImage(factory, size, 31));

    QTimer *timer = ruler->findChild<QTimer *>();
    // From 31 to 50 is 19 steps of 1.0. The exact count also requires the timer to stop on the
    // tick that arrives, not on one after it.
    QCOMPARE(ZebTest::invokeUntil(ruler.get(), "updateValue", [timer] { return !timer->isActive(); }), 19);
    QCOMPARE(ZebTest::render(ruler.get(), size), restingImage(factory, size, 50));
}

void TestRulerGlide::refusedSettings_data()
{
    addControls();
    for (const auto &control : controls) {
        QTest::newRow(control.name) << control.factory << control.size;
    }
}

void TestRulerGlide::refusedSettings()
{
    QFETCH(Factory, factory);
    QFETCH(QSize, size);

    std::unique_ptr<QWidget> ruler(factory());
    // The starting step is read from the control, so the check is that refused values change
    // nothing, whatever the default is.
    const double step = ruler->property("animationStep").toDouble();
    ruler->setProperty("animationStep", 0.0);
    ruler->setProperty("animationStep", -1.0);
    QCOMPARE(ruler->property("animationStep").toDouble(), step);

    // Walking needs a positive short step and a long step that is not 0.
    const int shortStep = ruler->property("shortStep").toInt();
    ruler->setProperty("shortStep", 0);
    ruler->setProperty("shortStep", -3);
    QCOMPARE(ruler->property("shortStep").toInt(), shortStep);
    ruler->setProperty("longStep", 0);
    QCOMPARE(ruler->property("longStep").toInt(), 10);
    // The smallest long step that makes sense with this short step: it must be taken, not refused
    // along with 0.
    ruler->setProperty("longStep", shortStep);
    QCOMPARE(ruler->property("longStep").toInt(), shortStep);
    // A paint with these steps has to come to an end, which it would not do if a step of 0 had got
    // through.
    QVERIFY(!ZebTest::render(ruler.get(), size).isNull());
}

void TestRulerGlide::hugeRangePaintsQuickly_data()
{
    addControls();
    QTest::addColumn<double>("maxValue");
    for (const auto &control : controls) {
        const QByteArray name(control.name);
        QTest::newRow(name + ": a trillion ticks") << control.factory << control.size << 1e12;
        // The largest signed 64-bit integer is about 9.2e18, so a tick value near 1e30 cannot be
        // held in one.
        QTest::newRow(name + ": beyond 64-bit tick values") << control.factory << control.size << 1e30;
    }
}

void TestRulerGlide::hugeRangePaintsQuickly()
{
    QFETCH(Factory, factory);
    QFETCH(QSize, size);
    QFETCH(double, maxValue);

    // One tick per value unit over such a range would keep a paint busy for hours.
    std::unique_ptr<QWidget> ruler(factory());
    ruler->setProperty("maxValue", maxValue);
    // The maximum has to be kept as given. A control that cut it down would make the timing below
    // meaningless.
    QCOMPARE(ruler->property("maxValue").toDouble(), maxValue);
    ruler->setProperty("value", maxValue / 2);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!ZebTest::render(ruler.get(), size).isNull());
    // The limit is loose on purpose of telling a bounded paint from an endless walk, not of
    // measuring speed.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
}

ZEB_TEST(TestRulerGlide)
#include "tst_rulerglide.moc"
