#include "formfollower.h"

#include "formproperties.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QMap>
#include <QMetaProperty>
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>
#include <QWidget>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include <algorithm>
#include <iterator>

// The sanitizer's check of dynamic types reads the run-time type information of Designer's
// classes, which lives in Designer's own libraries: code that handles them goes unchecked,
// or the library would need those libraries.
#if defined(__GNUC__) || defined(__clang__)
#define ZEB_DESIGNER_TYPES __attribute__((no_sanitize("vptr")))
#else
#define ZEB_DESIGNER_TYPES
#endif

void FormFollower::follow(QDesignerFormEditorInterface *core, const QMetaObject *control)
{
    QObject *editor = core;
    auto *follower = editor->findChild<FormFollower *>(QString(), Qt::FindDirectChildrenOnly);
    if (!follower) {
        follower = new FormFollower(editor);
    }
    follower->controls.insert(control);
}

// Designer makes its form window manager and extension manager, children of the core, before
// it initializes any plugin.
ZEB_DESIGNER_TYPES FormFollower::FormFollower(QObject *core)
    : QObject(core)
    , core(core)
{
    for (QObject *child : core->children()) {
        if (!windows && child->inherits("QDesignerFormWindowManagerInterface")) {
            windows = static_cast<QDesignerFormWindowManagerInterface *>(child);
        }
        if (!extensions) {
            extensions = qobject_cast<QAbstractExtensionManager *>(child);
        }
    }
    if (windows && extensions) {
        QObject *manager = windows;
        connect(manager, SIGNAL(formWindowAdded(QDesignerFormWindowInterface*)), this, SLOT(followFormWindows()));
        followFormWindows();
    }
}

ZEB_DESIGNER_TYPES void FormFollower::followFormWindows()
{
    for (int i = 0; i < windows->formWindowCount(); ++i) {
        QDesignerFormWindowInterface *form = windows->formWindow(i);
        if (form && !forms.contains(form)) {
            followForm(form);
        }
    }
}

ZEB_DESIGNER_TYPES void FormFollower::followForm(QDesignerFormWindowInterface *form)
{
    QObject *window = form;
    Form &followed = forms[window];
    followed.commands = form->commandHistory();
    followed.index = followed.commands->index();
    connect(followed.commands, &QUndoStack::indexChanged, this, [this, window] {
        if (forms.contains(window)) {
            commandsMoved(window);
        }
    });
    connect(window, SIGNAL(mainContainerChanged(QWidget*)), this, SLOT(formReloaded()));
    connect(window, &QObject::destroyed, this, [this, window] { forms.remove(window); });
    settle(window, false);
    takeWhenSettled(window);
}

void FormFollower::formReloaded()
{
    QObject *window = sender();
    auto found = forms.find(window);
    if (found != forms.end()) {
        found->done.clear();
        found->index = found->commands->index();
        settle(window, false);
        takeWhenSettled(window);
    }
}

// A control settles on what its first show, its layout, its size and the timers they start
// decide once the events of that moment are handled; the follower takes it as it finds it
// then, so that the next command on the control does not count it as moved.
void FormFollower::takeWhenSettled(QObject *window)
{
    Form &form = forms[window];
    if (form.takePending) {
        return;
    }
    form.takePending = true;
    QMetaObject::invokeMethod(this, [this, window] {
        const auto found = forms.find(window);
        if (found != forms.end()) {
            found->takePending = false;
            settle(window, false);
        }
    }, Qt::QueuedConnection);
}

bool FormFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
        const auto found = shown.constFind(static_cast<QWidget *>(watched));
        if (found != shown.constEnd() && forms.contains(found->window)) {
            takeWhenSettled(found->window);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FormFollower::commandsMoved(QObject *window)
{
    Form &form = forms[window];
    QUndoStack *commands = form.commands;
    const int from = form.index;
    const int to = commands->index();
    form.index = to;

    // Line up what is known with the history as it stands: a new command drops those that
    // could be redone, a history at its limit drops its oldest, an emptied one all (the form
    // is loaded again, its new contents follow with mainContainerChanged, or it goes).
    QHash<const QUndoCommand *, int> places;
    for (int i = 0; i < commands->count(); ++i) {
        places.insert(commands->command(i), i);
    }
    QVector<Done> done(commands->count());
    for (const Done &known : qAsConst(form.done)) {
        const auto place = places.constFind(known.command);
        if (known.command && place != places.constEnd()) {
            done[*place] = known;
        }
    }
    form.done = done;
    if (commands->count() == 0) {
        return;
    }
    const auto known = [&form](int first, int last) {
        for (int i = first; i < last; ++i) {
            if (!form.done.at(i).command) {
                return false;
            }
        }
        return true;
    };

    if (to < from && known(to, from)) {
        replay(window, form, from, to, Direction::Back);
        return;
    }
    if (to > from && known(from, to)) {
        replay(window, form, from, to, Direction::Forth);
        return;
    }

    const QVector<Move> moves = settle(window, true);
    if (to == 0) {
        return;
    }
    Done &last = form.done[to - 1];
    if (to == from && last.command) {
        // A command merged into the last one (a spin box stepped on): one command, from what
        // the first step found to what the last one left.
        for (const Move &move : moves) {
            const auto same = std::find_if(last.moves.begin(), last.moves.end(), [&move](const Move &m) {
                return m.widget == move.widget && m.property == move.property;
            });
            if (same == last.moves.end()) {
                last.moves << move;
            } else {
                same->after = move.after;
                same->markedAfter = move.markedAfter;
            }
        }
    } else if (!last.command && (to == from + 1 || to == from)) {
        last.command = commands->command(to - 1);
        last.moves = moves;
    }
}

// After a command (markMoved) every property of a control the command edited that changed
// its value while Designer left its mark alone was moved by a setter, and is marked for
// Designer to write.  A property whose mark Designer itself set or cleared is the one the
// command edited, undid or reset, and keeps Designer's mark.  A control the command did not
// edit is only looked at again: what changed there changed by itself.  Returns every property
// of the edited controls that changed, with its values and marks on both sides.
ZEB_DESIGNER_TYPES QVector<FormFollower::Move> FormFollower::settle(QObject *window, bool markMoved)
{
    auto *form = static_cast<QDesignerFormWindowInterface *>(window);
    for (auto it = shown.begin(); it != shown.end();) {
        it = it->widget.isNull() ? shown.erase(it) : std::next(it);
    }
    QVector<Move> moves;
    QWidget *container = form->mainContainer();
    if (!container) {
        return moves;
    }
    QList<QWidget *> widgets = container->findChildren<QWidget *>();
    widgets.prepend(container);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!controls.contains(widget->metaObject()) || !form->isManaged(widget)) {
            continue;
        }
        QDesignerPropertySheetExtension *sheet = sheetOf(widget);
        if (!sheet) {
            continue;
        }
        const QVector<int> &properties = followed(widget);
        const QMetaObject *meta = widget->metaObject();
        Shown now;
        now.widget = widget;
        now.meta = meta;
        now.window = window;
        now.values.reserve(properties.size());
        now.changed.reserve(properties.size());
        QVector<int> sheetIndices;
        sheetIndices.reserve(properties.size());
        for (const int i : properties) {
            const QMetaProperty property = meta->property(i);
            const int index = sheet->indexOf(QString::fromLatin1(property.name()));
            sheetIndices << index;
            now.values << property.read(widget);
            now.changed << (index >= 0 && sheet->isChanged(index));
        }

        const auto before = shown.constFind(widget);
        const bool known = before != shown.constEnd() && before->widget == widget && before->meta == meta;
        if (!known) {
            widget->installEventFilter(this);
        }
        if (markMoved && known) {
            QVector<bool> differs(properties.size());
            bool edited = false;
            for (int k = 0; k < properties.size(); ++k) {
                differs[k] = !FormProperties::same(meta->property(properties.at(k)), before->values.at(k), now.values.at(k));
                edited = edited || before->changed.at(k) != now.changed.at(k) || (now.changed.at(k) && differs.at(k));
            }
            if (edited) {
                QVector<int> marked;
                for (int k = 0; k < properties.size(); ++k) {
                    if (sheetIndices.at(k) >= 0 && differs.at(k) && !now.changed.at(k) && !before->changed.at(k)) {
                        sheet->setChanged(sheetIndices.at(k), true);
                        now.changed[k] = true;
                        marked << sheetIndices.at(k);
                    }
                    if (differs.at(k) || before->changed.at(k) != now.changed.at(k)) {
                        moves << Move{widget, properties.at(k), before->values.at(k), now.values.at(k),
                                      before->changed.at(k), now.changed.at(k)};
                    }
                }
                showInEditors(widget, sheet, marked);
            }
        }
        shown.insert(widget, now);
    }
    return moves;
}

// Designer has undone or redone the commands between `from` and `to` for the property each
// edited; every other property they changed goes back to the value and mark it had before
// them (Back) or forth to those they left (Forth).  The values are set in the order a form
// sets them, again while a setter moves one of them away, as a range's ends push each other.
ZEB_DESIGNER_TYPES void FormFollower::replay(QObject *window, const Form &form, int from, int to, Direction direction)
{
    struct Target {
        QVariant value;
        bool marked;
    };
    QVector<QWidget *> order;
    QHash<QWidget *, QMap<int, Target>> targets;
    const bool back = direction == Direction::Back;
    const int first = back ? from - 1 : from;
    const int step = back ? -1 : 1;
    for (int i = first; back ? i >= to : i < to; i += step) {
        for (const Move &move : form.done.at(i).moves) {
            QWidget *widget = move.widget;
            if (!widget) {
                continue;
            }
            if (!targets.contains(widget)) {
                order << widget;
            }
            targets[widget].insert(move.property, back ? Target{move.before, move.markedBefore}
                                                       : Target{move.after, move.markedAfter});
        }
    }

    for (QWidget *widget : qAsConst(order)) {
        const QMap<int, Target> &wanted = targets.value(widget);
        const QMetaObject *meta = widget->metaObject();
        for (int round = 0; round < 3; ++round) {
            bool settled = true;
            for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
                const QMetaProperty property = meta->property(it.key());
                if (!FormProperties::same(property, property.read(widget), it->value)) {
                    property.write(widget, it->value);
                    settled = false;
                }
            }
            if (settled) {
                break;
            }
        }
        QDesignerPropertySheetExtension *sheet = sheetOf(widget);
        if (!sheet) {
            continue;
        }
        QVector<int> indices;
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            const int index = sheet->indexOf(QString::fromLatin1(meta->property(it.key()).name()));
            if (index >= 0) {
                if (sheet->isChanged(index) != it->marked) {
                    sheet->setChanged(index, it->marked);
                }
                indices << index;
            }
        }
        showInEditors(widget, sheet, indices);
    }
    settle(window, false);
}

// Designer's property editor shows a value and its mark as the command that edited it left
// them; what the follower changed besides is shown at once, not when the control is next
// selected.  Every editor of this core that shows the control is told.
ZEB_DESIGNER_TYPES void FormFollower::showInEditors(QWidget *widget, QDesignerPropertySheetExtension *sheet,
                                                    const QVector<int> &sheetIndices)
{
    if (sheetIndices.isEmpty()) {
        return;
    }
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget *candidate : all) {
        if (!candidate->inherits("QDesignerPropertyEditorInterface")) {
            continue;
        }
        auto *editor = static_cast<QDesignerPropertyEditorInterface *>(candidate);
        if (editor->core() != core || editor->object() != widget) {
            continue;
        }
        for (const int index : sheetIndices) {
            editor->setPropertyValue(sheet->propertyName(index), sheet->property(index), sheet->isChanged(index));
        }
    }
}

QDesignerPropertySheetExtension *FormFollower::sheetOf(QWidget *widget) const
{
    return qt_extension<QDesignerPropertySheetExtension *>(extensions, widget);
}

const QVector<int> &FormFollower::followed(const QWidget *control)
{
    const QMetaObject *meta = control->metaObject();
    auto found = followedProperties.constFind(meta);
    if (found == followedProperties.constEnd()) {
        QVector<int> indices;
        for (const QMetaProperty &property : FormProperties::followed(control)) {
            indices << property.propertyIndex();
        }
        found = followedProperties.insert(meta, indices);
    }
    return *found;
}
