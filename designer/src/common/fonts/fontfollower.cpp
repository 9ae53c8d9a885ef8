#include "fonts/fontfollower.h"

#include "cache/cachewatch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace {

// The library's own classes, each with whether it is a container.
QHash<const QMetaObject *, bool> &ownClasses()
{
    static QHash<const QMetaObject *, bool> classes;
    return classes;
}

} // namespace

void FontFollower::ownClass(const QMetaObject *meta, bool container)
{
    ownClasses().insert(meta, container);
}

FontFollower::Owner FontFollower::ownerOf(const QWidget *widget)
{
    const QHash<const QMetaObject *, bool> &classes = ownClasses();
    if (classes.isEmpty()) {
        return Owner::Application;
    }
    for (const QMetaObject *meta = widget->metaObject(); meta && meta != &QWidget::staticMetaObject;
         meta = meta->superClass()) {
        const auto found = classes.constFind(meta);
        if (found != classes.constEnd()) {
            return found.value() ? Owner::Container : Owner::Control;
        }
    }
    return Owner::Application;
}

// Heard before Qt tells the windows, which it goes on to do itself: nothing here asks whether
// a window has heard yet.  Every widget is looked at, but only what is the library's is
// touched: the pictures of a widget with a watcher (only the library makes one) and the parts
// of its controls.  The application's windows and widgets, those in a container of the
// library among them, are left as Qt leaves them.
void FontFollower::applicationFontChanged()
{
    QVector<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        windows.append(window);
    }
    for (const QPointer<QWidget> &window : qAsConst(windows)) {
        if (window) {
            follow(window, false);
        }
    }
}

// `inControl`: the widget is a part of one of the library's controls.
void FontFollower::follow(QWidget *widget, bool inControl)
{
    const QPointer<QWidget> alive(widget);
    // A container, with everything inside it, belongs to the application's widgets it holds;
    // a control placed among them is the library's again.
    inControl = inControl || ownerOf(widget) == Owner::Control;
    if (inControl && !widget->isWindow() && widget->testAttribute(Qt::WA_StyleSheet)) {
        // Qt leaves it at the font it was made with.  It resolves as a widget with a style
        // sheet resolves when it is made, against the application's font, keeping what it has
        // of its own or from its style sheet and what it took from a parent that had it of its
        // own (a size the control was given): what it holds unresolved came from the
        // application's font.
        const QFont before = widget->font();
        const QFont kept = before.resolve(QApplication::font(widget));
        if (before != kept) {
            QEvent change(QEvent::ApplicationFontChange);
            QCoreApplication::sendEvent(widget, &change);
            if (alive && widget->font() != kept) {
                widget->setFont(kept);
            }
        }
    }
    if (!alive) {
        return;
    }
    CacheWatch::applicationFontChanged(widget);
    // A part may make or delete parts of its own when its font changes.  A window inside is
    // met on its own, as Qt tells it on its own.
    QVector<QPointer<QWidget>> parts;
    for (QObject *child : widget->children()) {
        QWidget *part = qobject_cast<QWidget *>(child);
        if (part && !part->isWindow()) {
            parts.append(part);
        }
    }
    for (const QPointer<QWidget> &part : qAsConst(parts)) {
        if (part) {
            follow(part, inControl);
        }
    }
}

namespace {

void hearApplicationFont()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QObject::connect(qApp, &QGuiApplication::fontChanged, qApp, &FontFollower::applicationFontChanged);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hearApplicationFont)
