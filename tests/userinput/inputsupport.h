#ifndef INPUTSUPPORT_H
#define INPUTSUPPORT_H

// What the user-input tests share: the controls they run (slice, names to run, names to leave
// out), the step under way (named by the watchdog when it hangs and printed when a sanitizer
// ends the process), a window holding one control the way a form does, and the closer that
// ends the dialogs, menus, popups and drags a control opens on top of the test.

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRandomGenerator>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

class QDesignerCustomWidgetInterface;
class QMenu;

namespace ZebTest {
class Watchdog;
}

namespace InputTest {

// The controls of this run: the slice ZEB_INPUT_SLICE, the names of ZEB_INPUT_CONTROLS when
// set, less the names of ZEB_INPUT_EXCEPT.  Pairs of (place in the collection, plugin).
QList<QPair<int, QDesignerCustomWidgetInterface *>> chosenControls(QString *error);

// The step under way.  One per process: the watchdog that ends a hang names it, and so does
// the message printed when a sanitizer report or a crash ends the run.
class Steps
{
public:
    explicit Steps(int watchdogSeconds);
    ~Steps();
    void step(const QByteArray &what);

private:
    std::unique_ptr<ZebTest::Watchdog> watchdog;
};

// Ends what a control opened over the test.  A dialog or menu run with its own event loop
// holds the test inside that loop: a timer notices that the test has stopped moving on and
// closes it there.  progress() marks each step of the test; closeAll() closes at once.
class Closer : public QObject
{
public:
    Closer();

    void progress() { ++moves; }

    // Closes every modal dialog, popup and menu and cancels a running drag; returns whether
    // anything was open.  When `whenOpen` is set, it runs (once) on the first thing found
    // open, before that is closed.
    bool closeAll();

    std::function<void()> whenOpen;

    // From now on, a menu found open has one of its entries chosen half of the time instead
    // of being closed; the choices follow `seed`.
    void chooseEntries(quint32 seed);

private:
    void poll();
    bool chooseFrom(QMenu *menu);

    QTimer timer;
    quint64 moves = 0;
    quint64 seen = 0;
    int still = 0;
    bool choosing = false;
    QRandomGenerator chooser;
};

// A top-level window holding one control at a margin from its edges, so that pointer events
// can land beside the control and beyond it.
class Form
{
public:
    static constexpr int margin = 24;

    explicit Form(QDesignerCustomWidgetInterface *plugin);
    ~Form();

    QWidget *window() const { return frame.data(); }
    QWindow *handle() const;
    QWidget *control() const { return widget.data(); }

    // Deletes the control, as code that drops it from a form does, or the whole window with
    // it, as closing the form does.
    void destroyControl();
    void destroyWindow();

    // The size the control asks for, kept within what a test can paint quickly.
    QSize hint() const;

    // Resizes the control and the window around it.
    void fit(const QSize &size);

    // Shows the window, makes it active and gives the control the focus.
    bool showActive();

    // The deepest visible widget of the window under `windowPoint`, the window itself when
    // none is.
    QWidget *widgetAt(const QPoint &windowPoint);

    // A point of the control in window coordinates.
    QPoint onControl(const QPoint &controlPoint) const;

private:
    QPointer<QWidget> frame;
    QPointer<QWidget> widget;
};

// The mouse as the window system reports it: events enter through the window, which picks the
// widget under the pointer, grabs the mouse for the widget pressed, sends enter and leave and
// makes double clicks of quick presses.  Points are in window coordinates and may lie outside
// the window; buttons stay held until released.
class Pointer
{
public:
    explicit Pointer(QWindow *window);
    ~Pointer();

    void press(Qt::MouseButton button, const QPoint &at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(Qt::MouseButton button, const QPoint &at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void move(const QPoint &at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void doubleClick(Qt::MouseButton button, const QPoint &at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Lets go of every held button where the pointer is.
    void releaseAll();

    Qt::MouseButtons held() const { return buttons; }
    QPoint position() const { return where; }

private:
    void send(QEvent::Type type, Qt::MouseButton button, const QPoint &at, Qt::KeyboardModifiers modifiers);

    QPointer<QWindow> window;
    Qt::MouseButtons buttons;
    QPoint where;
};

} // namespace InputTest

#endif // INPUTSUPPORT_H
