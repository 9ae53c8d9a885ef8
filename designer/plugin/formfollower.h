#ifndef ZEB_FORMFOLLOWER_H
#define ZEB_FORMFOLLOWER_H

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QVector>

class QAbstractExtensionManager;
class QDesignerFormEditorInterface;
class QDesignerFormWindowInterface;
class QDesignerFormWindowManagerInterface;
class QDesignerPropertySheetExtension;
class QEvent;
class QUndoCommand;
class QUndoStack;
class QWidget;

// Designer writes into a form only the properties the user edited.  When a setter moves
// another property of the control (a range's other end, a value pulled into a new range, a
// part lowered with its whole), Designer shows the moved value but would not save it, and the
// form would replay a different history when it loads.  The follower watches every command
// of every form window of one Designer core and marks the properties that the command moved
// on the controls it edited, as if the user had edited them, so that Designer writes them
// too.  It keeps what each command moved, values and marks on both sides, and puts them back
// when Designer undoes or redoes the command, which restores only the property it edited.
//
// What changes without an edit is never marked: the properties a control declares as moving
// by themselves (a clock's time) in the class info "movesByItself", a comma-separated list of
// property names, and whatever a control settles on when it is shown, laid out or resized (a
// first current item, a height that follows the widget's, the machine's drives), which the
// follower takes as it finds it once the events of that moment are handled.
//
// The library is also what applications link, so this reaches Designer only through the
// abstract interfaces' virtual functions, interface casts and the meta-object system, never
// through a function of Designer's own libraries: the form window manager and the extension
// manager are found among the core's children by class name, the property editors among the
// application's widgets.
class FormFollower : public QObject
{
    Q_OBJECT

public:
    // Follows the forms of `core`, once per core, and the controls of class `control` on them.
    static void follow(QDesignerFormEditorInterface *core, const QMetaObject *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void followFormWindows();
    void formReloaded();

private:
    // What the user saw of one control after the last command: the values of its followed
    // properties and whether Designer would write them.
    struct Shown {
        QPointer<QWidget> widget;
        const QMetaObject *meta = nullptr;
        QObject *window = nullptr;
        QVector<QVariant> values;
        QVector<bool> changed;
    };

    // One property of one control that a command changed, on both sides of the command.
    struct Move {
        QPointer<QWidget> widget;
        int property = -1;
        QVariant before;
        QVariant after;
        bool markedBefore = false;
        bool markedAfter = false;
    };

    // What the follower knows of one command on a form's history.
    struct Done {
        const QUndoCommand *command = nullptr;
        QVector<Move> moves;
    };

    // One followed form window: its history, where it stood, and what each command did.
    struct Form {
        QUndoStack *commands = nullptr;
        int index = 0;
        QVector<Done> done;
        bool takePending = false;
    };

    enum class Direction { Back, Forth };

    explicit FormFollower(QObject *core);

    void followForm(QDesignerFormWindowInterface *form);
    void commandsMoved(QObject *window);
    QVector<Move> settle(QObject *window, bool markMoved);
    void replay(QObject *window, const Form &form, int from, int to, Direction direction);
    void takeWhenSettled(QObject *window);
    void showInEditors(QWidget *widget, QDesignerPropertySheetExtension *sheet, const QVector<int> &sheetIndices);
    const QVector<int> &followed(const QWidget *control);
    QDesignerPropertySheetExtension *sheetOf(QWidget *widget) const;

    QObject *core;
    QAbstractExtensionManager *extensions = nullptr;
    QDesignerFormWindowManagerInterface *windows = nullptr;
    QSet<const QMetaObject *> controls;
    QHash<QObject *, Form> forms;
    QHash<const QMetaObject *, QVector<int>> followedProperties;
    QHash<QWidget *, Shown> shown;
};

#endif // ZEB_FORMFOLLOWER_H
