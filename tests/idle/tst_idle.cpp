#include "collection.h"
#include "zebtest.h"

#include <QAbstractAnimation>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <ctime>
#include <memory>
#include <vector>

// What a control costs when nothing happens: each control of the collection is shown as a
// window of its own, then hidden, and the process's CPU time over a second of idling in the
// event loop must stay near zero, with no timer event reaching the control and none of its
// animations running.  Shown and left alone after its animations have settled, a control
// costs nothing either, unless it moves by design (the table below); those must still stop
// when hidden, and move again once shown.
//
// The controls of a slice idle together first, each in its own window: when the second costs
// the whole group no more than one control may cost, each row reads its own timer events and
// animations from that second; otherwise each control idles alone, which names the culprit.
//
// The CPU limit: under the sanitizers an idle second of the bare process costs about 2 ms,
// up to 10 ms now and then on a busy machine (hence more measurements while one is over); a
// timer repainting a hidden widget costs 10-12 ms at 20 ms, 15-17 ms at 10 ms.  A slower
// ticker may pass under the limit, not the count of timer events, which must be 0.
//
// ZEB_IDLE_SLICE=k/n runs the controls at places k, k+n, k+2n... of the collection (CTest runs
// the slices in parallel); ZEB_IDLE_CONTROLS=A,B runs only the named classes.
// ZEB_IDLE_CPU_MS sets the CPU time allowed for an idle second (default below).

namespace {

// Controls that move for as long as they are shown, each with what moves.
const QMap<QString, const char *> &movingByDesign()
{
    static const QMap<QString, const char *> table{
        {QStringLiteral("AdsWidget"), "the banner changes picture every 3 s"},
        {QStringLiteral("AdsWidget2"), "the carousel slides to the next picture every 3 s"},
        {QStringLiteral("AntLine"), "the dashes crawl along the outline"},
        {QStringLiteral("GaugeClock"), "the clock's hands follow the time"},
        {QStringLiteral("ImageClock"), "the clock's hands follow the time"},
        {QStringLiteral("LcdDateTime"), "the display shows the time to the second"},
        {QStringLiteral("LightPoint"), "the glow breathes"},
        {QStringLiteral("MagicFish"), "the fish swims"},
        {QStringLiteral("ProgressWait"), "a busy indicator turns"},
        {QStringLiteral("RoundCircle"), "the circle spins"},
        {QStringLiteral("RoundLogo"), "the pinwheel turns"},
        {QStringLiteral("RoundWidget"), "the dots orbit"},
        {QStringLiteral("ScanTanTan"), "the radar sweeps"},
        {QStringLiteral("ShadowClock"), "the clock's rings follow the time"},
        {QStringLiteral("TextMoveWidget"), "the text scrolls"},
    };
    return table;
}

// Controls whose timer goes on while hidden because that is their job, with the job.
const QMap<QString, const char *> &workingHidden()
{
    static const QMap<QString, const char *> table{
        {QStringLiteral("AdsWidget"), "the banner's rotation runs from construction on, shown or not"},
        {QStringLiteral("AdsWidget2"), "the carousel rotates on out of sight, one picture every 3 s (the slide waits)"},
    };
    return table;
}

// CPU time of the whole process, in microseconds.
qint64 processCpuMicros()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Runs the event loop for `ms` milliseconds with nothing to do but what the open windows ask.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the timer events that reach `control` or anything inside it.
class TimerEventCounter : public QObject
{
public:
    explicit TimerEventCounter(QWidget *control)
        : control(control)
    {
        qApp->installEventFilter(this);
    }
    ~TimerEventCounter() override { qApp->removeEventFilter(this); }

    int count = 0;
    QByteArray receivers; // the class of each object that got one, once

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            for (QObject *object = watched; object; object = object->parent()) {
                if (object == control) {
                    ++count;
                    const QByteArray name = ' ' + QByteArray(watched->metaObject()->className());
                    if (!receivers.contains(name)) {
                        receivers += name;
                    }
                    break;
                }
            }
        }
        return false;
    }

private:
    QPointer<QWidget> control;
};

// A control shown as a window goes as a window is closed: hidden, then destroyed.  (A control
// destroyed while on screen, its editor in the middle of an edit, is another test's business.)
struct HideThenDelete
{
    void operator()(QWidget *control) const
    {
        control->hide();
        delete control;
    }
};
using ShownControl = std::unique_ptr<QWidget, HideThenDelete>;

QByteArray runningAnimations(QWidget *control)
{
    QByteArray names;
    for (QAbstractAnimation *animation : control->findChildren<QAbstractAnimation *>()) {
        if (animation->state() == QAbstractAnimation::Running && !animation->group()) {
            names += ' ' + QByteArray(animation->metaObject()->className());
        }
    }
    return names;
}

} // namespace

class TestIdle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void hiddenUsesNoCpu_data() { controlRows(false); }
    void hiddenUsesNoCpu();
    void restUsesNoCpu_data() { controlRows(false); }
    void restUsesNoCpu();
    void movesAgainWhenShown_data() { controlRows(true); }
    void movesAgainWhenShown();

private:
    void controlRows(bool movingOnly);
    ShownControl showControl(int plugin);
    struct Idle
    {
        double cpuMs = 0;
        int timerEvents = 0;        // reaching the control or anything inside it
        QByteArray timerReceivers;
        QByteArray animations;      // running, of the control
        QByteArray describe() const;
    };
    // A second of idling: the lowest CPU time of up to three measurements while they are over
    // the limit, so a busy moment of the machine does not fail a quiet control.
    Idle idleSecond(QWidget *control);
    QList<Idle> idleSecond(const QList<QWidget *> &controls);

    // The slice's controls idling together, hidden or at rest: what each of them got, and
    // whether the group stayed within one control's limit.  Measured once, for the first row.
    struct Group
    {
        bool measured = false;
        bool quiet = false;
        double cpuMs = 0;
        QHash<int, Idle> controls;
    };
    const Group &group(bool hidden);
    Group hiddenGroup;
    Group restGroup;

    QList<QDesignerCustomWidgetInterface *> plugins;
    double limitMs = 12;
};

void TestIdle::initTestCase()
{
    QString error;
    plugins = ZebTest::collectionPlugins(&error);
    QVERIFY2(!plugins.isEmpty(), qPrintable(error));
    bool ok = false;
    const double limit = qEnvironmentVariable("ZEB_IDLE_CPU_MS").toDouble(&ok);
    if (ok && limit > 0) {
        limitMs = limit;
    }
    QStringList names;
    for (QDesignerCustomWidgetInterface *plugin : qAsConst(plugins)) {
        names << plugin->name();
    }
    for (const QString &listed : movingByDesign().keys() + workingHidden().keys()) {
        QVERIFY2(names.contains(listed), qPrintable(listed + QStringLiteral(" is no control of the collection")));
    }
    // The process itself at rest, for the record: the limit must stand well above it.
    const qint64 start = processCpuMicros();
    idle(1000);
    qInfo("an idle second of the empty process: %.2f ms of CPU (limit %.2f ms)", (processCpuMicros() - start) / 1000.0, limitMs);
}

void TestIdle::controlRows(bool movingOnly)
{
    QTest::addColumn<int>("plugin");
    int rows = 0;
    for (int i = 0; i < plugins.size(); ++i) {
        const QString name = plugins.at(i)->name();
        if (!ZebTest::selected(i, name, "ZEB_IDLE_SLICE", "ZEB_IDLE_CONTROLS")
            || (movingOnly && !movingByDesign().contains(name))) {
            continue;
        }
        QTest::newRow(qPrintable(name)) << i;
        ++rows;
    }
    if (rows == 0) {
        QTest::newRow("no control in this slice") << -1;
    }
}

ShownControl TestIdle::showControl(int plugin)
{
    ShownControl control(plugins.at(plugin)->createWidget(nullptr));
    if (!control) {
        return control;
    }
    QSize size = control->sizeHint();
    size = size.isValid() ? size.expandedTo(QSize(50, 50)).boundedTo(QSize(400, 400)) : QSize(200, 200);
    control->resize(size);
    control->show();
    if (!QTest::qWaitForWindowExposed(control.get())) {
        return nullptr;
    }
    return control;
}

QByteArray TestIdle::Idle::describe() const
{
    return QByteArray::number(cpuMs, 'f', 2) + " ms of CPU in a second, " + QByteArray::number(timerEvents)
        + " timer events (to" + timerReceivers + "), running animations:" + (animations.isEmpty() ? QByteArray(" none") : animations);
}

TestIdle::Idle TestIdle::idleSecond(QWidget *control)
{
    return idleSecond(QList<QWidget *>{control}).first();
}

QList<TestIdle::Idle> TestIdle::idleSecond(const QList<QWidget *> &controls)
{
    QList<Idle> results;
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::vector<std::unique_ptr<TimerEventCounter>> counters;
        for (QWidget *control : controls) {
            counters.push_back(std::make_unique<TimerEventCounter>(control));
        }
        const qint64 start = processCpuMicros();
        idle(1000);
        const double used = (processCpuMicros() - start) / 1000.0;
        const double least = attempt == 0 ? used : qMin(results.first().cpuMs, used);
        results.clear();
        for (int i = 0; i < controls.size(); ++i) {
            Idle result;
            result.cpuMs = least;
            result.timerEvents = counters.at(std::size_t(i))->count;
            result.timerReceivers = counters.at(std::size_t(i))->receivers;
            result.animations = runningAnimations(controls.at(i));
            results << result;
        }
        if (least <= limitMs) {
            break;
        }
    }
    return results;
}

const TestIdle::Group &TestIdle::group(bool hidden)
{
    Group &group = hidden ? hiddenGroup : restGroup;
    if (group.measured) {
        return group;
    }
    group.measured = true;
    std::vector<ShownControl> shown;
    QList<int> indexes;
    QList<QWidget *> controls;
    for (int i = 0; i < plugins.size(); ++i) {
        const QString name = plugins.at(i)->name();
        if (!ZebTest::selected(i, name, "ZEB_IDLE_SLICE", "ZEB_IDLE_CONTROLS")
            || (!hidden && movingByDesign().contains(name)) || (hidden && workingHidden().contains(name))) {
            continue;
        }
        ShownControl control = showControl(i);
        if (!control) {
            return group; // not quiet: each row shows its control alone and says why
        }
        indexes << i;
        controls << control.get();
        shown.push_back(std::move(control));
    }
    idle(hidden ? 300 : 1500);
    for (QWidget *control : qAsConst(controls)) {
        if (hidden) {
            control->hide();
        } else if (QWidget *focus = control->focusWidget()) {
            focus->clearFocus();
        }
    }
    if (hidden) {
        idle(200);
    }
    const QList<Idle> costs = idleSecond(controls);
    for (int i = 0; i < indexes.size(); ++i) {
        group.controls.insert(indexes.at(i), costs.at(i));
    }
    group.cpuMs = costs.isEmpty() ? 0 : costs.first().cpuMs;
    group.quiet = group.cpuMs <= limitMs;
    qInfo("%s, %d controls together: %.2f ms of CPU in a second", hidden ? "hidden" : "at rest",
          int(indexes.size()), group.cpuMs);
    return group;
}

void TestIdle::hiddenUsesNoCpu()
{
    QFETCH(int, plugin);
    if (plugin < 0) {
        QSKIP("no control in this slice");
    }
    const QByteArray name = plugins.at(plugin)->name().toLatin1();
    const Group &together = group(true);
    Idle cost = together.controls.value(plugin);
    QByteArray what = name + " hidden with its slice: " + cost.describe();
    if (!together.quiet || !together.controls.contains(plugin)) {
        ShownControl control = showControl(plugin);
        QVERIFY2(control, "the control did not come on screen");
        idle(300);

        control->hide();
        // What was under way when it went: a queued repaint, the last tick of a timer.
        idle(200);
        cost = idleSecond(control.get());
        what = name + " hidden: " + cost.describe();
    }
    QVERIFY2(cost.cpuMs <= limitMs, what.constData());
    QVERIFY2(cost.animations.isEmpty(), what.constData());
    if (!workingHidden().contains(QString::fromLatin1(name))) {
        QVERIFY2(cost.timerEvents == 0, what.constData());
    }
}

void TestIdle::restUsesNoCpu()
{
    QFETCH(int, plugin);
    if (plugin < 0) {
        QSKIP("no control in this slice");
    }
    const QString name = plugins.at(plugin)->name();
    if (movingByDesign().contains(name)) {
        QSKIP(qPrintable(name + QStringLiteral(" moves by design: ") + QLatin1String(movingByDesign().value(name))));
    }
    const Group &together = group(false);
    Idle cost = together.controls.value(plugin);
    QByteArray what = name.toLatin1() + " at rest with its slice: " + cost.describe();
    if (!together.quiet || !together.controls.contains(plugin)) {
        ShownControl control = showControl(plugin);
        QVERIFY2(control, "the control did not come on screen");
        // Long enough for every opening glide and fade to come to rest.  An editor with the
        // focus blinks its text cursor, Qt's own motion: the focus goes.
        idle(1500);
        if (QWidget *focus = control->focusWidget()) {
            focus->clearFocus();
        }
        cost = idleSecond(control.get());
        what = name.toLatin1() + " at rest: " + cost.describe();
    }
    QVERIFY2(cost.cpuMs <= limitMs, what.constData());
    QVERIFY2(cost.animations.isEmpty(), what.constData());
    QVERIFY2(cost.timerEvents == 0, what.constData());
}

void TestIdle::movesAgainWhenShown()
{
    QFETCH(int, plugin);
    if (plugin < 0) {
        QSKIP("no control in this slice moves by design");
    }
    const QByteArray name = plugins.at(plugin)->name().toLatin1();
    ShownControl control = showControl(plugin);
    QVERIFY2(control, "the control did not come on screen");
    idle(200);
    control->hide();
    idle(300);
    control->show();
    QVERIFY(QTest::qWaitForWindowExposed(control.get()));

    // The slowest of them changes once every 3 s.
    const QImage first = control->grab().toImage();
    bool moved = false;
    for (int wait = 0; wait < 25 && !moved; ++wait) {
        idle(150);
        moved = control->grab().toImage() != first;
    }
    QVERIFY2(moved, (name + " stands still after it was shown again").constData());
}

ZEB_TEST(TestIdle)
#include "tst_idle.moc"
