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
class QWidget;

// Designer writes into a form only the properties the user edited.  When a setter moves
// another property of the control (a range's other end, a value pulled into a new range, a
// part lowered with its whole), Designer shows the moved value but would not save it, and the
// form would replay a different history when it loads.  The follower watches every command
// of every form window of one Designer core and marks the properties that the command moved,
// as if the user had edited them, so that Designer writes them too.  Properties that move by
// themselves (a clock's time) are declared by the control in the class info "movesByItself",
// a comma-separated list of property names, and are never marked.
//
// The library is also what applications link, so this reaches Designer only through the
// abstract interfaces' virtual functions, interface casts and the meta-object system, never
// through a function of Designer's own libraries: the form window manager and the extension
// manager are found among the core's children by class name.
class FormFollower : public QObject
{
    Q_OBJECT

public:
    // Follows the forms of `core`, once per core, and the controls of class `control` on them.
    static void follow(QDesignerFormEditorInterface *core, const QMetaObject *control);

private Q_SLOTS:
    void followFormWindows();
    void formReloaded();

private:
    // What the user saw of one control after the last command: the values of its followed
    // properties and whether Designer would write them.
    struct Shown {
        QPointer<QWidget> widget;
        const QMetaObject *meta = nullptr;
        QVector<QVariant> values;
        QVector<bool> changed;
    };

    explicit FormFollower(QObject *core);

    // The property names that `control` declares as moving by themselves.
    static QSet<QByteArray> movingByThemselves(const QMetaObject *control);

    void followForm(QDesignerFormWindowInterface *form);
    void settle(QObject *window, bool markMoved);
    const QVector<int> &followed(const QWidget *control);

    QAbstractExtensionManager *extensions = nullptr;
    QDesignerFormWindowManagerInterface *windows = nullptr;
    QSet<const QMetaObject *> controls;
    QSet<QObject *> forms;
    QHash<const QMetaObject *, QVector<int>> followedProperties;
    QHash<QWidget *, Shown> shown;
};

#endif // ZEB_FORMFOLLOWER_H
