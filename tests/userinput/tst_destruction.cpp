#include "collection.h"
#include "fixedsource.h"
#include "inputsupport.h"
#include "zebtest.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

// A control goes away while the user is in the middle of something: every Designer control,
// shown and focused in a window, is destroyed with a half-typed edit in its editor (or typed
// keys and uncommitted input-method text in the control itself), in the middle of a drag
// that has left it, in the middle of an animation that a new value or a click started, and
// from inside the event loop of a menu, dialog or popup it opened.  The control is deleted on
// its own, the way code drops it from a form, and for the edit also with the whole window.
// What was under way must not call back into the half-destroyed control: under the
// sanitizers any use of freed memory ends the run, printing the step under way.
//
// The same variables as the stream test pick the controls.

namespace {

enum class Use {
    HalfTypedEdit,
    HalfTypedEditFormClosed,
    Drag,
    Animation,
    Popup,
};

// The visible widget of `control` (the control included) that takes typed text.
QWidget *findEditor(QWidget *control)
{
    QList<QWidget *> candidates{control};
    candidates += control->findChildren<QWidget *>();
    for (QWidget *widget : candidates) {
        const bool edits = qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
            || qobject_cast<QTextEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget);
        if (edits && widget->isVisible() && widget->isEnabled() && !widget->isWindow()) {
            return widget;
        }
    }
    return nullptr;
}

QPoint centreOf(InputTest::Form &form, QWidget *widget)
{
    return widget->mapTo(form.window(), widget->rect().center());
}

} // namespace

Q_DECLARE_METATYPE(Use)

class TestDestructionInUse : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FixedSource> source;
    std::unique_ptr<InputTest::Steps> steps;
    std::unique_ptr<InputTest::Closer> closer;
    QByteArray where;

    void say(const QByteArray &what) { steps->step(where + ": " + what); }
    void halfTypedEdit(InputTest::Form &form, InputTest::Pointer &pointer);
    void drag(InputTest::Form &form, InputTest::Pointer &pointer);
    void animate(InputTest::Form &form, InputTest::Pointer &pointer);
    bool openPopup(InputTest::Form &form, InputTest::Pointer &pointer);

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void destroyedInUse_data();
    void destroyedInUse();
};

void TestDestructionInUse::initTestCase()
{
    QString error;
    QVERIFY2(!ZebTest::collectionPlugins(&error).isEmpty(), qPrintable(error));
    source = std::make_unique<FixedSource>();
    steps = std::make_unique<InputTest::Steps>(ZebTest::watchdogSeconds("ZEB_INPUT_WATCHDOG", 60));
    closer = std::make_unique<InputTest::Closer>();
}

void TestDestructionInUse::cleanupTestCase()
{
    closer.reset();
    steps.reset();
    source.reset();
}

void TestDestructionInUse::destroyedInUse_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<Use>("use");

    const auto controls = InputTest::chosenControls(nullptr);
    for (const auto &control : controls) {
        const QByteArray name = control.second->name().toLatin1();
        QTest::newRow((name + " with a half-typed edit").constData()) << control.first << Use::HalfTypedEdit;
        QTest::newRow((name + " with a half-typed edit, form closed").constData()) << control.first << Use::HalfTypedEditFormClosed;
        QTest::newRow((name + " during a drag").constData()) << control.first << Use::Drag;
        QTest::newRow((name + " mid-animation").constData()) << control.first << Use::Animation;
        QTest::newRow((name + " with a menu or popup open").constData()) << control.first << Use::Popup;
    }
    if (controls.isEmpty()) {
        QTest::newRow("no control in this slice") << -1 << Use::Drag;
    }
}

void TestDestructionInUse::destroyedInUse()
{
    QFETCH(int, control);
    QFETCH(Use, use);
    if (control < 0) {
        QSKIP("no control is chosen in this slice");
    }
    where = QTest::currentDataTag();
    say("created");
    {
        InputTest::Form form(ZebTest::collectionPlugins().at(control));
        QVERIFY(form.control());
        form.fit(form.hint());
        QVERIFY(form.showActive());
        InputTest::Pointer pointer(form.handle());
        switch (use) {
        case Use::HalfTypedEdit:
        case Use::HalfTypedEditFormClosed:
            halfTypedEdit(form, pointer);
            break;
        case Use::Drag:
            drag(form, pointer);
            break;
        case Use::Animation:
            animate(form, pointer);
            break;
        case Use::Popup:
            if (openPopup(form, pointer)) {
                QVERIFY2(!form.control(), "the control outlived the loop of what it opened");
            }
            break;
        }
        if (use == Use::HalfTypedEditFormClosed) {
            say("window destroyed");
            form.destroyWindow();
        } else {
            say("destroyed");
            form.destroyControl();
        }
        // What the control left behind: deferred calls, timers, the mouse grab, the focus.
        say("events after the destruction");
        closer->whenOpen = nullptr;
        closer->closeAll();
        pointer.move(QPoint(5, 5));
        pointer.releaseAll();
        if (form.handle()) {
            QTest::keyClick(form.handle(), Qt::Key_Tab);
            QTest::keyClick(form.handle(), Qt::Key_A);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(30);
        say("window destroyed at the end");
    }
    closer->closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Opens the control's editor the ways a user does when none shows, types into it and leaves
// the input method composing.
void TestDestructionInUse::halfTypedEdit(InputTest::Form &form, InputTest::Pointer &pointer)
{
    QWidget *editor = findEditor(form.control());
    const QPoint centre = centreOf(form, form.control());
    for (int attempt = 0; !editor && attempt < 4 && form.control(); ++attempt) {
        switch (attempt) {
        case 0:
            say("double click to open an editor");
            pointer.doubleClick(Qt::LeftButton, centre);
            break;
        case 1:
            say("Return to open an editor");
            QTest::keyClick(form.handle(), Qt::Key_Return);
            break;
        case 2:
            say("F2 to open an editor");
            QTest::keyClick(form.handle(), Qt::Key_F2);
            break;
        default:
            say("click to open an editor");
            pointer.press(Qt::LeftButton, centre);
            pointer.release(Qt::LeftButton, centre);
            break;
        }
        // A dialog is not the editor sought here.
        closer->closeAll();
        if (form.control()) {
            editor = findEditor(form.control());
        }
    }
    if (!form.control()) {
        return;
    }
    QWidget *typing = editor ? editor : form.control();
    say("focus " + QByteArray(typing->metaObject()->className()));
    typing->setFocus(Qt::MouseFocusReason);
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Period, Qt::Key_5}) {
        say("type");
        QTest::keyClick(form.handle(), key);
        closer->closeAll();
    }
    if (QWidget *focused = QApplication::focusWidget()) {
        say("compose with the input method");
        const QList<QInputMethodEvent::Attribute> cursor{{QInputMethodEvent::Cursor, 3, 1, QVariant()}};
        QInputMethodEvent compose(QStringLiteral("zho"), cursor);
        QApplication::sendEvent(focused, &compose);
    }
}

// Pressed on the control, then dragged over its edge and out of the window, never released.
void TestDestructionInUse::drag(InputTest::Form &form, InputTest::Pointer &pointer)
{
    QWidget *control = form.control();
    const QPoint centre = centreOf(form, control);
    const int right = form.onControl(QPoint(control->width(), 0)).x();
    say("press");
    pointer.press(Qt::LeftButton, centre);
    for (const QPoint &at : {centre + QPoint(3, 2), QPoint(right - 1, centre.y()), QPoint(right + 5, centre.y()),
                             QPoint(form.window()->width() + 40, centre.y() + 30), QPoint(-300, -200)}) {
        if (!form.control()) {
            return;
        }
        say("drag to " + QByteArray::number(at.x()) + ',' + QByteArray::number(at.y()));
        pointer.move(at);
        closer->closeAll();
    }
}

// A new value and a click, each of which may start an animation, and a tick of its clocks so
// that the animation is under way.
void TestDestructionInUse::animate(InputTest::Form &form, InputTest::Pointer &pointer)
{
    QWidget *control = form.control();
    if (control->metaObject()->indexOfProperty("animation") >= 0) {
        say("animation on");
        control->setProperty("animation", true);
    }
    const int valueIndex = control->metaObject()->indexOfProperty("value");
    if (valueIndex >= 0 && control->metaObject()->property(valueIndex).isWritable()) {
        const QVariant minimum = control->property("minValue");
        const QVariant maximum = control->property("maxValue");
        const double low = minimum.isValid() ? minimum.toDouble() : 0;
        const double high = maximum.isValid() ? maximum.toDouble() : 100;
        const double current = control->property("value").toDouble();
        double target = low + (high - low) * 0.75;
        if (qAbs(target - current) < (high - low) * 0.1) {
            target = low + (high - low) * 0.25;
        }
        say("new value");
        control->setProperty("value", target);
    }
    const QPoint at = form.onControl(QPoint(control->width() * 3 / 4, control->height() / 2));
    say("click");
    pointer.press(Qt::LeftButton, at);
    pointer.release(Qt::LeftButton, at);
    closer->closeAll();
    if (form.control()) {
        say("timers and animations");
        ZebTest::tick(form.control(), 1);
        QCoreApplication::processEvents();
    }
}

// Opens a context menu, dialog or popup the ways a user does, until one opens; the control is
// deleted from inside its event loop (or, for a popup without a loop of its own, while it
// shows).  Returns whether anything opened.
bool TestDestructionInUse::openPopup(InputTest::Form &form, InputTest::Pointer &pointer)
{
    bool opened = false;
    closer->whenOpen = [this, &form, &opened] {
        opened = true;
        say("destroyed from inside what it opened");
        form.destroyControl();
    };
    QWidget *control = form.control();
    QList<QPointer<QWidget>> children;
    for (QWidget *child : control->findChildren<QWidget *>()) {
        if (child->isVisible() && !child->isWindow() && children.size() < 40) {
            children << child;
        }
    }
    const QPoint centre = centreOf(form, control);
    for (int attempt = 0; form.control() && !opened; ++attempt) {
        if (attempt == 0) {
            say("right press");
            pointer.press(Qt::RightButton, centre);
            if (form.control()) {
                pointer.release(Qt::RightButton, centre);
            }
        } else if (attempt == 1) {
            say("menu key");
            QTest::keyClick(form.handle(), Qt::Key_Menu);
        } else if (attempt == 2) {
            QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : control;
            say("keyboard context menu");
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, focused->rect().center(),
                                   focused->mapToGlobal(focused->rect().center()));
            QApplication::sendEvent(focused, &menu);
        } else if (attempt == 3) {
            say("click");
            pointer.press(Qt::LeftButton, centre);
            if (form.control()) {
                pointer.release(Qt::LeftButton, centre);
            }
        } else if (attempt == 4) {
            say("double click");
            pointer.doubleClick(Qt::LeftButton, centre);
        } else if (attempt - 5 < 2 * children.size()) {
            const QPointer<QWidget> &child = children.at((attempt - 5) / 2);
            if (!child || !child->isVisible()) {
                continue;
            }
            const Qt::MouseButton button = (attempt - 5) % 2 ? Qt::RightButton : Qt::LeftButton;
            const QPoint at = centreOf(form, child);
            say(QByteArray(button == Qt::LeftButton ? "click " : "right click ") + child->metaObject()->className());
            pointer.press(button, at);
            if (form.control()) {
                pointer.release(button, at);
            }
        } else {
            break;
        }
        // A popup that runs no loop of its own is still showing here.
        closer->closeAll();
    }
    closer->whenOpen = nullptr;
    return opened;
}

ZEB_TEST(TestDestructionInUse)
#include "tst_destruction.moc"
