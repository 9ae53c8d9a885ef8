#include "collection.h"
#include "fixedsource.h"
#include "inputsupport.h"
#include "zebtest.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QRandomGenerator>
#include <QWheelEvent>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <limits>
#include <memory>

Q_DECLARE_METATYPE(QDesignerCustomWidgetInterface *)

// A user does anything to a control: every Designer control, in a window the way a form holds
// it, takes a seeded random stream of user input at its preferred size and at two others:
// presses, moves, releases and double clicks of every button, drags that leave the control
// and the window, wheel turns from one eighth of a degree to the end of the int range, keys,
// Chinese text from an input method, focus changes, enter and leave, resizes to nothing and to
// very large sizes, hiding and disabling, with its timers and animations running in between.
// Mouse and keys enter through the window system's path (the window picks the widget under
// the pointer and the focus widget), wheel, enter and leave, context menus, input method text
// and some mouse events go straight to the control or the child under the pointer.  Dialogs,
// menus and popups that the control opens are closed, also from inside their own event loops.
// Under the sanitizers any undefined behaviour ends the run, printing the step under way; a
// step that hangs is ended by the watchdog, which names control, seed and event.  No clock
// of the machine is ever set: every clock reads a fixed time for the whole run.
//
// ZEB_INPUT_SLICE=k/n, ZEB_INPUT_CONTROLS=A,B and ZEB_INPUT_EXCEPT=A,B pick the controls;
// ZEB_INPUT_SEEDS=1,2 and ZEB_INPUT_EVENTS=n (per size) replay a stream.

namespace {

enum class Act {
    Press,
    Release,
    Move,
    DoubleClick,
    Drag,
    StraightMouse,
    Wheel,
    Key,
    InputMethod,
    Focus,
    EnterLeave,
    ContextMenu,
    Resize,
    HideShow,
    Enable,
    Timers,
};

struct Chance {
    Act act;
    int weight;
};

// Mostly what a user does most: moving, pressing and typing.
constexpr Chance chances[] = {
    {Act::Press, 10},      {Act::Release, 8},      {Act::Move, 14},       {Act::DoubleClick, 4},
    {Act::Drag, 4},        {Act::StraightMouse, 5}, {Act::Wheel, 8},       {Act::Key, 17},
    {Act::InputMethod, 3},  {Act::Focus, 4},       {Act::EnterLeave, 3},
    {Act::ContextMenu, 2}, {Act::Resize, 2},       {Act::HideShow, 1},    {Act::Enable, 1},
    {Act::Timers, 6},
};

constexpr Qt::Key keys[] = {
    Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown,
    Qt::Key_Home,     Qt::Key_End,    Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Tab,
    Qt::Key_Backtab,  Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Plus, Qt::Key_Minus,
    Qt::Key_Menu,     Qt::Key_F2,
};

QByteArray text(const QPoint &point)
{
    return '(' + QByteArray::number(point.x()) + ',' + QByteArray::number(point.y()) + ')';
}

QByteArray text(const QSize &size)
{
    return QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
}

QByteArray text(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return "left";
    case Qt::RightButton: return "right";
    case Qt::MiddleButton: return "middle";
    case Qt::BackButton: return "back";
    case Qt::ForwardButton: return "forward";
    default: return QByteArray::number(int(button));
    }
}

QByteArray text(QWidget *widget)
{
    return widget->metaObject()->className() + (widget->objectName().isEmpty() ? QByteArray() : ' ' + widget->objectName().toUtf8());
}

QList<quint32> seeds()
{
    QList<quint32> list;
    for (const QString &seed : qEnvironmentVariable("ZEB_INPUT_SEEDS").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        list << seed.toUInt();
    }
    return list.isEmpty() ? QList<quint32>{1, 2} : list;
}

int eventsPerSize()
{
    const int events = qEnvironmentVariableIntValue("ZEB_INPUT_EVENTS");
    return events > 0 ? events : 200;
}

// One control's stream: the random choices, and the user's hands on mouse and keyboard.
class Stream
{
public:
    Stream(InputTest::Form &form, InputTest::Steps &steps, InputTest::Closer &closer, quint32 seed, const QByteArray &name)
        : form(form), steps(steps), closer(closer), random(seed ^ qHash(name)), pointer(form.handle()),
          where(name + " seed " + QByteArray::number(seed))
    {
    }

    // Runs `count` events at `size`; false when the control is gone.
    bool run(const QSize &size, int count);

private:
    int below(int bound) { return int(random.bounded(quint32(bound))); }
    bool oneIn(int n) { return below(n) == 0; }
    Act pickAct();
    Qt::MouseButton pickButton();
    Qt::KeyboardModifiers pickModifiers();
    QPoint pickPoint();
    QWidget *pickWidget();
    void say(const QByteArray &what);
    void act(Act act);
    void drag();
    void wheel();
    void key();
    void inputMethod();
    void focus();
    void resize();
    void settle();
    void restore();

    InputTest::Form &form;
    InputTest::Steps &steps;
    InputTest::Closer &closer;
    QRandomGenerator random;
    InputTest::Pointer pointer;
    const QByteArray where;
    QByteArray prefix;
    QSize size;
    int largeFor = 0;
    bool largestDone = false;
};

bool Stream::run(const QSize &atSize, int count)
{
    size = atSize;
    prefix = where + " at " + text(size) + ": ";
    say("resize");
    form.fit(size);
    for (int event = 0; event < count && form.control(); ++event) {
        prefix = where + " at " + text(size) + " event " + QByteArray::number(event) + ": ";
        act(pickAct());
        closer.progress();
        if (!form.control()) {
            break;
        }
        settle();
        if (largeFor > 0 && --largeFor == 0) {
            say("back from a very large size");
            form.fit(size);
        }
        if (event % 6 == 5) {
            say("paint and events");
            QCoreApplication::processEvents();
        }
    }
    prefix = where + " at " + text(size) + " end: ";
    restore();
    return form.control();
}

Act Stream::pickAct()
{
    int total = 0;
    for (const Chance &chance : chances) {
        total += chance.weight;
    }
    int pick = below(total);
    for (const Chance &chance : chances) {
        if (pick < chance.weight) {
            return chance.act;
        }
        pick -= chance.weight;
    }
    return Act::Move;
}

Qt::MouseButton Stream::pickButton()
{
    constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                           Qt::RightButton, Qt::RightButton, Qt::MiddleButton,
                                           Qt::BackButton, Qt::ForwardButton};
    return buttons[below(int(std::size(buttons)))];
}

Qt::KeyboardModifiers Stream::pickModifiers()
{
    constexpr Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                                   Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                                   Qt::ShiftModifier | Qt::ControlModifier};
    return modifiers[below(int(std::size(modifiers)))];
}

// A point in window coordinates: mostly on the control, else on the margin around it, now and
// then far outside the window.
QPoint Stream::pickPoint()
{
    const QSize on = form.control()->size();
    const int kind = below(10);
    if (kind < 7) {
        return form.onControl(QPoint(below(qMax(1, on.width())), below(qMax(1, on.height()))));
    }
    if (kind < 9) {
        const QSize window = form.window()->size();
        return QPoint(below(window.width() + 40) - 20, below(window.height() + 40) - 20);
    }
    constexpr int far[] = {-100000, -1, 100000};
    return QPoint(far[below(3)], far[below(3)]);
}

// The control or one of its visible descendants.
QWidget *Stream::pickWidget()
{
    QWidget *control = form.control();
    QList<QWidget *> visible;
    for (QWidget *child : control->findChildren<QWidget *>()) {
        if (child->isVisible() && !child->isWindow()) {
            visible << child;
        }
    }
    if (visible.isEmpty() || oneIn(2)) {
        return control;
    }
    return visible.at(below(visible.size()));
}

void Stream::say(const QByteArray &what)
{
    steps.step(prefix + what);
}

void Stream::act(Act act)
{
    switch (act) {
    case Act::Press: {
        const Qt::MouseButton button = pickButton();
        const QPoint at = pickPoint();
        say("press " + text(button) + " at " + text(at));
        pointer.press(button, at, pickModifiers());
        break;
    }
    case Act::Release: {
        const Qt::MouseButton button = pointer.held() && !oneIn(4) ? Qt::MouseButton(int(pointer.held()) & -int(pointer.held()))
                                                                   : pickButton();
        const QPoint at = oneIn(2) ? pointer.position() : pickPoint();
        say("release " + text(button) + " at " + text(at));
        pointer.release(button, at);
        break;
    }
    case Act::Move: {
        const QPoint at = pickPoint();
        say("move to " + text(at));
        pointer.move(at, pickModifiers());
        break;
    }
    case Act::DoubleClick: {
        const Qt::MouseButton button = pickButton();
        const QPoint at = pickPoint();
        say("double click " + text(button) + " at " + text(at));
        pointer.doubleClick(button, at, pickModifiers());
        break;
    }
    case Act::Drag:
        drag();
        break;
    case Act::StraightMouse: {
        // Straight to the widget under the pointer, which passes on what it ignores, as a
        // widget that forwards or filters mouse events does.
        constexpr QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease,
                                          QEvent::MouseButtonDblClick};
        const QEvent::Type type = types[below(4)];
        const Qt::MouseButton button = pickButton();
        const QPoint at = pickPoint();
        QWidget *target = form.widgetAt(at);
        const QPoint local = target->mapFrom(form.window(), at);
        say("straight mouse event " + QByteArray::number(int(type)) + ' ' + text(button) + " to " + text(target)
            + " at " + text(local));
        ZebTest::sendMouse(target, type, button, local);
        break;
    }
    case Act::Wheel:
        wheel();
        break;
    case Act::Key:
        key();
        break;
    case Act::InputMethod:
        inputMethod();
        break;
    case Act::Focus:
        focus();
        break;
    case Act::EnterLeave: {
        QWidget *target = oneIn(2) ? form.control() : pickWidget();
        if (oneIn(2)) {
            const QPoint local(below(qMax(1, target->width())), below(qMax(1, target->height())));
            say("enter " + text(target) + " at " + text(local));
            QEnterEvent enter(local, target->mapTo(form.window(), local), target->mapToGlobal(local));
            QApplication::sendEvent(target, &enter);
        } else {
            say("leave " + text(target));
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(target, &leave);
        }
        break;
    }
    case Act::ContextMenu: {
        const QPoint at = oneIn(3) ? pickPoint() : form.onControl(QPoint(form.control()->width() / 2, form.control()->height() / 2));
        QWidget *target = form.widgetAt(at);
        const QPoint local = target->mapFrom(form.window(), at);
        const auto reason = oneIn(2) ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard;
        say("context menu (" + QByteArray(reason == QContextMenuEvent::Mouse ? "mouse" : "keyboard") + ") on "
            + text(target) + " at " + text(local));
        QContextMenuEvent menu(reason, local, target->mapToGlobal(local));
        QApplication::sendEvent(target, &menu);
        break;
    }
    case Act::Resize:
        resize();
        break;
    case Act::HideShow:
        if (oneIn(4)) {
            say("hide and show the window");
            form.window()->hide();
            QCoreApplication::processEvents();
            form.window()->show();
            QApplication::setActiveWindow(form.window());
        } else {
            say(form.control()->isVisible() ? "hide" : "show");
            form.control()->setVisible(!form.control()->isVisible());
        }
        break;
    case Act::Enable:
        say(form.control()->isEnabled() ? "disable" : "enable");
        form.control()->setEnabled(!form.control()->isEnabled());
        break;
    case Act::Timers:
        say("timers and animations");
        ZebTest::tick(form.control(), 1 + below(2));
        break;
    }
}

// A press on the control, moves that leave it and the window, and mostly a release out there.
void Stream::drag()
{
    const Qt::MouseButton button = oneIn(3) ? pickButton() : Qt::LeftButton;
    const QSize on = form.control()->size();
    QPoint at = form.onControl(QPoint(below(qMax(1, on.width())), below(qMax(1, on.height()))));
    say("drag " + text(button) + " from " + text(at));
    pointer.press(button, at);
    const QPoint step(below(61) - 30, below(61) - 30);
    const int moves = 2 + below(8);
    for (int i = 0; i < moves; ++i) {
        at += step * (i + 1);
        say("drag " + text(button) + " through " + text(at));
        pointer.move(at);
    }
    if (!oneIn(4) && form.control()) {
        say("drag " + text(button) + " released at " + text(at));
        pointer.release(button, at);
    }
}

void Stream::wheel()
{
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int angles[] = {1, -1, 120, -120, intMax, -intMax};
    constexpr int pixels[] = {0, 0, 1, -1, intMax, -intMax};
    const int angle = angles[below(int(std::size(angles)))];
    const int pixel = pixels[below(int(std::size(pixels)))];
    const bool vertical = !oneIn(3);
    const QPoint angleDelta = vertical ? QPoint(0, angle) : QPoint(angle, 0);
    const QPoint pixelDelta = vertical ? QPoint(0, pixel) : QPoint(pixel, 0);
    const QPoint at = pickPoint();
    QWidget *target = form.widgetAt(at);
    const QPoint local = target->mapFrom(form.window(), at);
    say("wheel angle " + text(angleDelta) + " pixels " + text(pixelDelta) + " on " + text(target) + " at " + text(local));
    QWheelEvent event(local, target->mapToGlobal(local), pixelDelta, angleDelta, pointer.held(), pickModifiers(),
                      Qt::NoScrollPhase, oneIn(4));
    QApplication::sendEvent(target, &event);
}

void Stream::key()
{
    Qt::Key key;
    const int kind = below(10);
    if (kind < 6) {
        key = keys[below(int(std::size(keys)))];
    } else if (kind < 8) {
        key = Qt::Key(Qt::Key_0 + below(10));
    } else {
        key = Qt::Key(Qt::Key_A + below(26));
    }
    const Qt::KeyboardModifiers modifiers = pickModifiers();
    if (oneIn(5)) {
        // Straight to the control, which may not hold the focus.
        say("key " + QKeySequence(key).toString().toUtf8() + " straight to the control");
        const QString typed = key >= Qt::Key_0 && key <= Qt::Key_Z ? QString(QChar(key)) : QString();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
        QApplication::sendEvent(form.control(), &press);
        if (form.control()) {
            QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
            QApplication::sendEvent(form.control(), &release);
        }
        return;
    }
    const bool held = oneIn(8);
    say((held ? "key press " : "key ") + QKeySequence(key | int(modifiers)).toString().toUtf8() + " to the focus");
    if (held) {
        QTest::keyPress(form.handle(), key, modifiers);
    } else {
        QTest::keyClick(form.handle(), key, modifiers);
    }
}

void Stream::inputMethod()
{
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != form.window()) {
        target = form.control();
    }
    say("input method query to " + text(target));
    QInputMethodQueryEvent query(Qt::ImQueryAll);
    QApplication::sendEvent(target, &query);
    if (!form.control()) {
        return;
    }
    say("input method composes on " + text(target));
    const QList<QInputMethodEvent::Attribute> cursor{{QInputMethodEvent::Cursor, 5, 1, QVariant()}};
    QInputMethodEvent compose(QStringLiteral("zhong"), cursor);
    QApplication::sendEvent(target, &compose);
    if (form.control() && !oneIn(4)) {
        say("input method commits Chinese text to " + text(target));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("中文"));
        QApplication::sendEvent(target, &commit);
    }
}

void Stream::focus()
{
    switch (below(6)) {
    case 0:
        say("focus the control");
        form.control()->setFocus(oneIn(2) ? Qt::TabFocusReason : Qt::MouseFocusReason);
        break;
    case 1: {
        QWidget *target = pickWidget();
        say("focus " + text(target));
        target->setFocus(Qt::OtherFocusReason);
        break;
    }
    case 2:
        if (QWidget *focused = QApplication::focusWidget()) {
            say("clear the focus of " + text(focused));
            focused->clearFocus();
        }
        break;
    case 3:
        say("deactivate the window");
        QApplication::setActiveWindow(nullptr);
        break;
    case 4:
        say("activate the window");
        QApplication::setActiveWindow(form.window());
        break;
    default:
        if (QWidget *focused = QApplication::focusWidget()) {
            QWidget *next = focused->nextInFocusChain();
            say("focus moves on to " + text(next));
            next->setFocus(Qt::TabFocusReason);
        }
        break;
    }
}

// To nothing, to very large sizes for a few events, or to an ordinary one for the rest of the
// size's stream.  Very large stays within what a window system gives a window, so that the
// test does not fill the memory with pixels.  The largest comes once a stream and is painted
// once, in a window that stays as it was and shows a corner of the control: the control does
// all its work at that size, the window is spared a backing store of the same.
void Stream::resize()
{
    const int pick = below(5);
    if (pick == 3 && !largestDone) {
        const QSize largest(4000, 3000);
        say("resize to " + text(largest) + " inside the window");
        form.control()->resize(largest);
        say("paint at " + text(largest));
        QCoreApplication::processEvents();
        largestDone = true;
        largeFor = 1;
        return;
    }
    QSize to;
    if (pick == 0) {
        to = QSize(0, 0);
    } else if (pick == 1 || pick == 3) {
        to = QSize(5000, 36);
    } else if (pick == 2) {
        to = QSize(36, 5000);
    } else {
        to = QSize(1 + below(600), 1 + below(400));
    }
    say("resize to " + text(to));
    form.fit(to);
    if (pick == 0 || pick == 4) {
        size = to;
    } else {
        largeFor = 4;
    }
}

// What a user does about what a control opened: a modal dialog is closed at once, a popup
// stays open for a few events now and then and takes them as it would.
void Stream::settle()
{
    if (QApplication::activeModalWidget() || (QApplication::activePopupWidget() && !oneIn(3))) {
        say("close what the control opened");
        closer.closeAll();
    }
}

void Stream::restore()
{
    say("release the buttons");
    pointer.releaseAll();
    closer.closeAll();
    if (form.control()) {
        form.control()->setEnabled(true);
        form.control()->show();
    }
    form.window()->show();
    QApplication::setActiveWindow(form.window());
    say("timers and events");
    if (form.control()) {
        ZebTest::tick(form.control(), 1);
    }
    largeFor = 0;
}

} // namespace

class TestUserInput : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FixedSource> source;
    std::unique_ptr<InputTest::Steps> steps;
    std::unique_ptr<InputTest::Closer> closer;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void survivesRandomInput_data();
    void survivesRandomInput();
};

void TestUserInput::initTestCase()
{
    QString error;
    QVERIFY2(!ZebTest::collectionPlugins(&error).isEmpty(), qPrintable(error));
    source = std::make_unique<FixedSource>();
    steps = std::make_unique<InputTest::Steps>(ZebTest::watchdogSeconds("ZEB_INPUT_WATCHDOG", 60));
    closer = std::make_unique<InputTest::Closer>();
}

void TestUserInput::cleanupTestCase()
{
    closer.reset();
    steps.reset();
    source.reset();
}

void TestUserInput::survivesRandomInput_data()
{
    QTest::addColumn<QDesignerCustomWidgetInterface *>("plugin");
    QTest::addColumn<quint32>("seed");

    const auto controls = InputTest::chosenControls(nullptr);
    for (const auto &control : controls) {
        for (quint32 seed : seeds()) {
            const QByteArray row = control.second->name().toLatin1() + " seed " + QByteArray::number(seed);
            QTest::newRow(row.constData()) << control.second << seed;
        }
    }
    if (controls.isEmpty()) {
        QTest::newRow("no control in this slice") << static_cast<QDesignerCustomWidgetInterface *>(nullptr) << 0u;
    }
}

void TestUserInput::survivesRandomInput()
{
    QFETCH(QDesignerCustomWidgetInterface *, plugin);
    QFETCH(quint32, seed);
    if (!plugin) {
        QSKIP("no control is chosen in this slice");
    }
    const QByteArray name = plugin->name().toLatin1();
    steps->step(name + " seed " + QByteArray::number(seed) + " created");
    {
        InputTest::Form form(plugin);
        QVERIFY(form.control());
        form.fit(form.hint());
        QVERIFY(form.showActive());
        closer->chooseEntries(seed);
        Stream stream(form, *steps, *closer, seed, name);
        for (const QSize &size : {form.hint(), QSize(31, 17), QSize(420, 90)}) {
            QVERIFY2(stream.run(size, eventsPerSize()), (name + " deleted itself").constData());
        }
        steps->step(name + " seed " + QByteArray::number(seed) + " destroyed");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    closer->closeAll();
}

ZEB_TEST(TestUserInput)
#include "tst_userinput.moc"
