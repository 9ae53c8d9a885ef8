/*
 * Checks that timers and animations tied to a control rest while it is off screen and go on when
 * it returns. Each test builds its widgets, ties a ShownTimer or a QVariantAnimation to the
 * control, takes the control away, and reads the state before and after bringing it back. A timer
 * has two states here: isActive() tells whether it ticks now, isRunning() whether it is still
 * meant to tick, so a resting timer is running but not active. State is mostly read straight after
 * a hide or show, with no event loop in between, so pausing and resuming must happen within those
 * calls.
 */
#include "motion/shownmotion.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QVariantAnimation>
#include <QtTest>

#include <memory>

// The pause of a control's timers and animations while it is off screen, and their return.

namespace {

// Hidden acts on the control itself, the other two on its window. A minimized window still counts
// as visible to QWidget::isVisible(), so that flag alone cannot tell the third case.
enum class OffScreen { Hidden, AncestorHidden, Minimized };

// A window holding a control, shown; `away` and `back` take the control off screen and
// bring it back in the way the row names.
struct Scene
{
    QWidget window;
    // Members are initialised in the order they are declared, so the window must stay above the
    // control that takes it as parent. The window deletes the control when the scene ends.
    QWidget *control = new QWidget(&window);

    // The control exists before the window is shown, so window.show() shows it too; a child added
    // afterwards would stay hidden until shown itself.
    Scene()
    {
        window.resize(100, 100);
        control->resize(50, 50);
        window.show();
    }

    void away(OffScreen how)
    {
        switch (how) {
        case OffScreen::Hidden:
            control->hide();
            break;
        case OffScreen::AncestorHidden:
            window.hide();
            break;
        case OffScreen::Minimized:
            window.showMinimized();
            break;
        }
    }

    // Must be given the same value as away(): showing the window does not undo a hide() of the
    // control, nor the other way round.
    void back(OffScreen how)
    {
        switch (how) {
        case OffScreen::Hidden:
            control->show();
            break;
        case OffScreen::AncestorHidden:
            window.show();
            break;
        case OffScreen::Minimized:
            window.showNormal();
            break;
        }
    }
};

// The column name has to match the variable in each QFETCH(OffScreen, how), as the value is looked
// up by that name.
void addOffScreenRows()
{
    QTest::addColumn<OffScreen>("how");
    QTest::newRow("control hidden") << OffScreen::Hidden;
    QTest::newRow("window hidden") << OffScreen::AncestorHidden;
    QTest::newRow("window minimized") << OffScreen::Minimized;
}

} // namespace

// Lets the enum be a column type of the test table; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(OffScreen)

class TestShownMotion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the rows by the slot's name with _data added, so the two must be renamed
    // together.
    void timerRestsOffScreen_data() { addOffScreenRows(); }
    void timerRestsOffScreen();
    void stoppedOffScreenStaysStopped_data() { addOffScreenRows(); }
    void stoppedOffScreenStaysStopped();
    void startedOffScreenWaitsForShow();
    void tickOffScreenIsTheLast();
    void singleShotFiresOffScreen();
    void catchUpTicksOnShow();
    void windowNeverShownRuns();
    void animationRestsOffScreen_data() { addOffScreenRows(); }
    void animationRestsOffScreen();
    void animationStartedOffScreenWaits();
    void animationStoppedOffScreenStaysStopped();
};

void TestShownMotion::timerRestsOffScreen()
{
    QFETCH(OffScreen, how);
    Scene scene;
    auto *timer = new ShownTimer(scene.control, 5);
    QSignalSpy ticks(timer, &QTimer::timeout);
    timer->start();
    QTRY_VERIFY(ticks.count() > 0);

    scene.away(how);
    QVERIFY(!timer->isActive());
    QVERIFY(timer->isRunning());
    // Drops the ticks from before the pause, so that the count below covers only the time off
    // screen.
    ticks.clear();
    // Room for about twelve ticks of 5 ms, had the timer gone on.
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);

    scene.back(how);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 5);
    QTRY_VERIFY(ticks.count() > 0);
}

void TestShownMotion::stoppedOffScreenStaysStopped()
{
    QFETCH(OffScreen, how);
    Scene scene;
    auto *timer = new ShownTimer(scene.control, 5);
    timer->start();
    scene.away(how);
    // Stopping a resting timer must also end its running state, or the return would start it
    // again.
    timer->stop();
    QVERIFY(!timer->isRunning());
    scene.back(how);
    QVERIFY(!timer->isActive());
}

void TestShownMotion::startedOffScreenWaitsForShow()
{
    Scene scene;
    auto *timer = new ShownTimer(scene.control, 5);
    QSignalSpy ticks(timer, &QTimer::timeout);
    scene.control->hide();
    // The new interval must be kept although nothing ticks yet: 7, not the 5 of the constructor,
    // is expected after the show.
    timer->start(7);
    QVERIFY(!timer->isActive());
    QVERIFY(timer->isRunning());
    QTest::qWait(40);
    QCOMPARE(ticks.count(), 0);

    scene.control->show();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 7);
    QTRY_VERIFY(ticks.count() > 0);
}

void TestShownMotion::tickOffScreenIsTheLast()
{
    // Started past this class, through QTimer itself: the first tick off screen stops it
    // before the control hears of it, and the show brings it back.
    Scene scene;
    auto *timer = new ShownTimer(scene.control, 5);
    QSignalSpy ticks(timer, &QTimer::timeout);
    scene.control->hide();
    // QTimer::start() is not virtual, so the cast bypasses any start() of ShownTimer.
    static_cast<QTimer *>(timer)->start();
    QTRY_VERIFY(!timer->isActive());
    QCOMPARE(ticks.count(), 0);
    QVERIFY(timer->isRunning());
    scene.control->show();
    QTRY_VERIFY(ticks.count() > 0);
}

void TestShownMotion::singleShotFiresOffScreen()
{
    Scene scene;
    auto *timer = new ShownTimer(scene.control, 30);
    timer->setSingleShot(true);
    QSignalSpy ticks(timer, &QTimer::timeout);
    timer->start();
    scene.control->hide();
    // A single shot is not paused by the hide: its one tick is still due.
    QVERIFY(timer->isActive());
    QTRY_COMPARE(ticks.count(), 1);
    QVERIFY(!timer->isRunning());
    scene.control->show();
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 1);
}

void TestShownMotion::catchUpTicksOnShow()
{
    Scene scene;
    // With a minute between ticks, one seen within the test's short waits can only come from
    // catching up.
    auto *timer = new ShownTimer(scene.control, 60000);
    timer->setCatchUp(true);
    QSignalSpy ticks(timer, &QTimer::timeout);
    timer->start();
    scene.control->hide();
    scene.control->show();
    QCOMPARE(ticks.count(), 0); // not from inside the show
    QTRY_COMPARE(ticks.count(), 1);
    QVERIFY(timer->isActive());

    // Without catching up the next tick keeps its interval.
    timer->setCatchUp(false);
    scene.control->hide();
    scene.control->show();
    QTest::qWait(50);
    QCOMPARE(ticks.count(), 1);
}

// Never shown is not the same as off screen, though isVisible() is false in both cases.
void TestShownMotion::windowNeverShownRuns()
{
    // A control set up in code before its window is shown moves as it always has.
    QWidget control;
    auto *timer = new ShownTimer(&control, 5);
    QSignalSpy ticks(timer, &QTimer::timeout);
    timer->start();
    QVERIFY(timer->isActive());
    QTRY_VERIFY(ticks.count() > 1);

    QVariantAnimation animation;
    animation.setDuration(1000);
    animation.setStartValue(0);
    animation.setEndValue(100);
    ShownMotion::pauseWhileHidden(&control, &animation);
    animation.start();
    QCOMPARE(animation.state(), QAbstractAnimation::Running);
}

void TestShownMotion::animationRestsOffScreen()
{
    QFETCH(OffScreen, how);
    Scene scene;
    auto *animation = new QVariantAnimation(scene.control);
    animation->setDuration(100000);
    animation->setStartValue(0);
    animation->setEndValue(100000);
    ShownMotion::pauseWhileHidden(scene.control, animation);
    animation->start();
    // Waits for some progress, so that going on can be told from starting over.
    QTRY_VERIFY(animation->currentTime() > 0);

    scene.away(how);
    QCOMPARE(animation->state(), QAbstractAnimation::Paused);
    const int pausedAt = animation->currentTime();
    QTest::qWait(60);
    QCOMPARE(animation->currentTime(), pausedAt);

    scene.back(how);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // It goes on from where it was, not from the start.
    QTRY_VERIFY(animation->currentTime() > pausedAt);
    // Catches a jump ahead: paused at 40, it must now be past 40 and below 5040.
    QVERIFY(animation->currentTime() < pausedAt + 5000);
}

void TestShownMotion::animationStartedOffScreenWaits()
{
    Scene scene;
    auto *animation = new QVariantAnimation(scene.control);
    animation->setDuration(1000);
    animation->setStartValue(0);
    animation->setEndValue(100);
    ShownMotion::pauseWhileHidden(scene.control, animation);
    scene.control->hide();
    animation->start();
    // Paused rather than Stopped, so the start is remembered until the show.
    QCOMPARE(animation->state(), QAbstractAnimation::Paused);
    scene.control->show();
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
}

void TestShownMotion::animationStoppedOffScreenStaysStopped()
{
    Scene scene;
    auto *animation = new QVariantAnimation(scene.control);
    animation->setDuration(1000);
    animation->setStartValue(0);
    animation->setEndValue(100);
    ShownMotion::pauseWhileHidden(scene.control, animation);
    animation->start();
    scene.control->hide();
    animation->stop();
    scene.control->show();
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);

    // A pause of the control's own survives a hide and a show.
    animation->start();
    // This pause gives the same state as one made by hiding, so the show must resume only what the
    // hide paused.
    animation->pause();
    scene.control->hide();
    scene.control->show();
    QCOMPARE(animation->state(), QAbstractAnimation::Paused);
}

ZEB_TEST(TestShownMotion)
#include "tst_shownmotion.moc"
