#include "inputsupport.h"

#include "collection.h"

#include <QApplication>
#include <QDialog>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <csignal>
#include <cstring>
#include <iterator>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __asan_set_death_callback(void (*callback)(void));
#define INPUT_DEATH_CALLBACK 1
#endif

namespace InputTest {

namespace {

// The step under way, kept in plain memory so that the last words of a crash can print it.
char stepText[1024];
volatile std::sig_atomic_t stepPrinting = 0;

// Safe in a crash: nothing but write(), and once.
void printStep()
{
    if (!stepPrinting) {
        return;
    }
    stepPrinting = 0;
    const char head[] = "\nFAIL! the run ended at: ";
    ssize_t ignored = ::write(STDERR_FILENO, head, sizeof head - 1);
    ignored = ::write(STDERR_FILENO, stepText, std::strlen(stepText));
    ignored = ::write(STDERR_FILENO, "\n", 1);
    Q_UNUSED(ignored)
}

// A crash inside a library built without the sanitizers (a font engine, say) can end the run
// in the middle of the sanitizer's report, before its death callback: the step is printed
// first, then the signal goes on to whoever handled it before.
constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction previousActions[std::size(fatalSignals)];

void onFatalSignal(int signal, siginfo_t *info, void *context)
{
    printStep();
    for (size_t i = 0; i < std::size(fatalSignals); ++i) {
        if (fatalSignals[i] != signal) {
            continue;
        }
        const struct sigaction &before = previousActions[i];
        if (before.sa_flags & SA_SIGINFO) {
            before.sa_sigaction(signal, info, context);
        } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
            before.sa_handler(signal);
        } else {
            ::sigaction(signal, &before, nullptr);
            ::raise(signal);
        }
    }
}

// Timestamps of the window system's mouse events.  Each pointer starts well after the last
// one ended, so no press is taken for the second half of a double click it was not.
int mouseClock = 0;

} // namespace

QList<QPair<int, QDesignerCustomWidgetInterface *>> chosenControls(QString *error)
{
    QList<QPair<int, QDesignerCustomWidgetInterface *>> chosen;
    const QList<QDesignerCustomWidgetInterface *> plugins = ZebTest::collectionPlugins(error);
    const QStringList except = qEnvironmentVariable("ZEB_INPUT_EXCEPT").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < plugins.size(); ++i) {
        const QString name = plugins.at(i)->name();
        if (ZebTest::selected(i, name, "ZEB_INPUT_SLICE", "ZEB_INPUT_CONTROLS") && !except.contains(name)) {
            chosen << qMakePair(i, plugins.at(i));
        }
    }
    return chosen;
}

Steps::Steps(int watchdogSeconds)
    : watchdog(std::make_unique<ZebTest::Watchdog>(watchdogSeconds))
{
    stepPrinting = 1;
#ifdef INPUT_DEATH_CALLBACK
    __asan_set_death_callback(printStep);
#endif
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(fatalSignals); ++i) {
        ::sigaction(fatalSignals[i], &action, &previousActions[i]);
    }
}

Steps::~Steps()
{
    stepPrinting = 0;
    for (size_t i = 0; i < std::size(fatalSignals); ++i) {
        ::sigaction(fatalSignals[i], &previousActions[i], nullptr);
    }
#ifdef INPUT_DEATH_CALLBACK
    __asan_set_death_callback(nullptr);
#endif
}

void Steps::step(const QByteArray &what)
{
    watchdog->step(what);
    const size_t length = qMin(size_t(what.size()), sizeof stepText - 1);
    std::memcpy(stepText, what.constData(), length);
    stepText[length] = '\0';
}

Closer::Closer()
{
    connect(&timer, &QTimer::timeout, this, [this] { poll(); });
    timer.start(10);
}

void Closer::poll()
{
    // Between two steps of the test the timer fires only while the test lets events through;
    // when it fires twice with no step in between, something holds the test in a loop of its
    // own.
    if (moves != seen) {
        seen = moves;
        still = 0;
    } else if (++still >= 2) {
        // Not from this timeout itself: a dialog that closing opens (a menu entry can) runs a
        // loop in which this timer, still busy, would not fire again.
        still = 0;
        QTimer::singleShot(0, this, [this] { closeAll(); });
    }
}

bool Closer::closeAll()
{
    bool found = false;
    for (int attempt = 0; attempt < 50; ++attempt) {
        QWidget *open = QApplication::activePopupWidget();
        if (!open) {
            open = QApplication::activeModalWidget();
        }
        if (!open) {
            break;
        }
        found = true;
        if (whenOpen) {
            const std::function<void()> hook = std::move(whenOpen);
            whenOpen = nullptr;
            hook();
            continue;
        }
        if (auto *menu = qobject_cast<QMenu *>(open); menu && choosing && chooser.bounded(2)) {
            if (chooseFrom(menu)) {
                continue;
            }
        }
        if (auto *dialog = qobject_cast<QDialog *>(open)) {
            dialog->reject();
        } else {
            open->close();
        }
        if (open == QApplication::activePopupWidget() || open == QApplication::activeModalWidget()) {
            open->hide();
        }
    }
    // A drag runs its own loop on window systems that have one.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->findChildren<QDrag *>().isEmpty()) {
            found = true;
            QDrag::cancel();
            break;
        }
    }
    return found;
}

void Closer::chooseEntries(quint32 seed)
{
    choosing = true;
    chooser.seed(seed);
}

// Picks an entry as a user does, with the keyboard: a submenu opens, an action is triggered
// and may open a dialog of its own.
bool Closer::chooseFrom(QMenu *menu)
{
    QList<QAction *> entries;
    for (QAction *action : menu->actions()) {
        if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
            entries << action;
        }
    }
    if (entries.isEmpty()) {
        return false;
    }
    QAction *entry = entries.at(int(chooser.bounded(quint32(entries.size()))));
    menu->setActiveAction(entry);
    QKeyEvent key(QEvent::KeyPress, entry->menu() ? Qt::Key_Right : Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &key);
    return true;
}

Form::Form(QDesignerCustomWidgetInterface *plugin)
    : frame(new QWidget)
    , widget(plugin->createWidget(frame))
{
    frame->setWindowTitle(plugin->name());
    if (widget) {
        widget->move(margin, margin);
    }
}

Form::~Form()
{
    destroyWindow();
}

void Form::destroyControl()
{
    delete widget.data();
}

void Form::destroyWindow()
{
    delete frame.data();
}

QWindow *Form::handle() const
{
    return frame ? frame->windowHandle() : nullptr;
}

QSize Form::hint() const
{
    QSize size = widget ? widget->sizeHint() : QSize();
    if (!size.isValid() || size.isEmpty()) {
        size = QSize(200, 200);
    }
    return size.boundedTo(QSize(800, 600));
}

void Form::fit(const QSize &size)
{
    if (widget) {
        widget->resize(size);
    }
    frame->resize(size.width() + 2 * margin, size.height() + 2 * margin);
}

bool Form::showActive()
{
    frame->show();
    QApplication::setActiveWindow(frame);
    if (!QTest::qWaitForWindowActive(frame)) {
        return false;
    }
    if (widget) {
        widget->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

QWidget *Form::widgetAt(const QPoint &windowPoint)
{
    QWidget *child = frame->childAt(windowPoint);
    return child ? child : frame.data();
}

QPoint Form::onControl(const QPoint &controlPoint) const
{
    return controlPoint + QPoint(margin, margin);
}

Pointer::Pointer(QWindow *window)
    : window(window)
{
    mouseClock += 100000;
}

Pointer::~Pointer()
{
    releaseAll();
}

void Pointer::send(QEvent::Type type, Qt::MouseButton button, const QPoint &at, Qt::KeyboardModifiers modifiers)
{
    where = at;
    if (window) {
        // The window system's entry for the mouse, the one QTest's window functions use.
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), buttons, button, type, modifiers, ++mouseClock);
    }
}

void Pointer::press(Qt::MouseButton button, const QPoint &at, Qt::KeyboardModifiers modifiers)
{
    buttons |= button;
    send(QEvent::MouseButtonPress, button, at, modifiers);
}

void Pointer::release(Qt::MouseButton button, const QPoint &at, Qt::KeyboardModifiers modifiers)
{
    buttons &= ~Qt::MouseButtons(button);
    send(QEvent::MouseButtonRelease, button, at, modifiers);
    // A press that follows is a new click, not the second half of a double click.
    mouseClock += 1000;
}

void Pointer::move(const QPoint &at, Qt::KeyboardModifiers modifiers)
{
    send(QEvent::MouseMove, Qt::NoButton, at, modifiers);
}

void Pointer::doubleClick(Qt::MouseButton button, const QPoint &at, Qt::KeyboardModifiers modifiers)
{
    buttons |= button;
    send(QEvent::MouseButtonPress, button, at, modifiers);
    buttons &= ~Qt::MouseButtons(button);
    send(QEvent::MouseButtonRelease, button, at, modifiers);
    buttons |= button;
    send(QEvent::MouseButtonPress, button, at, modifiers);
    release(button, at, modifiers);
}

void Pointer::releaseAll()
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
        if (buttons & button) {
            release(button, where);
        }
    }
}

} // namespace InputTest

#if defined(__SANITIZE_ADDRESS__)
// The undefined-behaviour sanitizer keeps a runtime of its own, which knows nothing of the
// address sanitizer's death callback and ends the run without a signal: it calls this with
// each report.
extern "C" void __ubsan_on_report()
{
    InputTest::printStep();
}
#endif
