#include "formfollower.h"

#include <QByteArray>
#include <QList>
#include <QMetaClassInfo>
#include <QMetaProperty>
#include <QString>
#include <QUndoStack>
#include <QWidget>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include <cmath>
#include <iterator>

// The sanitizer's check of dynamic types reads the run-time type information of Designer's
// classes, which lives in Designer's own libraries: code that handles them goes unchecked,
// or the library would need those libraries.
#if defined(__GNUC__) || defined(__clang__)
#define ZEB_DESIGNER_TYPES __attribute__((no_sanitize("vptr")))
#else
#define ZEB_DESIGNER_TYPES
#endif

namespace {

// A class of Qt's own, whose properties Designer knows and this library does not declare.
bool qtClass(const QMetaObject *meta)
{
    const QByteArray name = meta->className();
    return name.size() > 1 && name.at(0) == 'Q' && QChar::isUpper(uint(uchar(name.at(1))));
}

// Pictures are left alone: Designer writes a picture by the file it came from, and a picture
// that a setter made has none.  Nor does Designer write a float.
bool followedType(const QMetaProperty &property)
{
    switch (property.userType()) {
    case QMetaType::Float:
    case QMetaType::QPixmap:
    case QMetaType::QImage:
    case QMetaType::QIcon:
    case QMetaType::QBitmap:
        return false;
    default:
        return true;
    }
}

bool sameShown(const QMetaProperty &property, const QVariant &first, const QVariant &second)
{
    if (property.isEnumType()) {
        return first.toInt() == second.toInt();
    }
    if (property.userType() == QMetaType::Double) {
        const double a = first.toDouble();
        const double b = second.toDouble();
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    return first == second;
}

} // namespace

void FormFollower::follow(QDesignerFormEditorInterface *core, const QMetaObject *control)
{
    QObject *editor = core;
    auto *follower = editor->findChild<FormFollower *>(QString(), Qt::FindDirectChildrenOnly);
    if (!follower) {
        follower = new FormFollower(editor);
    }
    follower->controls.insert(control);
}

QSet<QByteArray> FormFollower::movingByThemselves(const QMetaObject *control)
{
    QSet<QByteArray> names;
    const int index = control->indexOfClassInfo("movesByItself");
    if (index >= 0) {
        for (const QByteArray &name : QByteArray(control->classInfo(index).value()).split(',')) {
            if (!name.trimmed().isEmpty()) {
                names.insert(name.trimmed());
            }
        }
    }
    return names;
}

// Designer makes its form window manager and extension manager, children of the core, before
// it initializes any plugin.
ZEB_DESIGNER_TYPES FormFollower::FormFollower(QObject *core)
    : QObject(core)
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
    forms.insert(window);
    QUndoStack *commands = form->commandHistory();
    connect(commands, &QUndoStack::indexChanged, this, [this, window, commands] {
        // An emptied history moved nothing: the form is being loaded again (its new contents
        // follow with mainContainerChanged) or destroyed.
        if (commands->count() > 0 && forms.contains(window)) {
            settle(window, true);
        }
    });
    connect(window, SIGNAL(mainContainerChanged(QWidget*)), this, SLOT(formReloaded()));
    connect(window, &QObject::destroyed, this, [this, window] { forms.remove(window); });
    settle(window, false);
}

void FormFollower::formReloaded()
{
    QObject *window = sender();
    if (forms.contains(window)) {
        settle(window, false);
    }
}

const QVector<int> &FormFollower::followed(const QWidget *control)
{
    const QMetaObject *meta = control->metaObject();
    auto found = followedProperties.constFind(meta);
    if (found != followedProperties.constEnd()) {
        return *found;
    }
    int first = meta->propertyCount();
    for (const QMetaObject *m = meta; m && !qtClass(m); m = m->superClass()) {
        first = m->propertyOffset();
    }
    const QSet<QByteArray> moving = movingByThemselves(meta);
    QVector<int> indices;
    for (int i = first; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isReadable() && property.isWritable() && property.isDesignable(control)
            && followedType(property) && !moving.contains(property.name())) {
            indices << i;
        }
    }
    return *followedProperties.insert(meta, indices);
}

// After a command (markMoved) every property of a control that changed its value while
// Designer left its mark alone was moved by a setter, and is marked for Designer to write.
// A property whose mark Designer itself set or cleared is the one the command edited, undid
// or reset, and keeps Designer's mark.
ZEB_DESIGNER_TYPES void FormFollower::settle(QObject *window, bool markMoved)
{
    auto *form = static_cast<QDesignerFormWindowInterface *>(window);
    for (auto it = shown.begin(); it != shown.end();) {
        it = it->widget.isNull() ? shown.erase(it) : std::next(it);
    }
    QWidget *container = form->mainContainer();
    if (!container) {
        return;
    }
    QList<QWidget *> widgets = container->findChildren<QWidget *>();
    widgets.prepend(container);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!controls.contains(widget->metaObject()) || !form->isManaged(widget)) {
            continue;
        }
        QDesignerPropertySheetExtension *sheet = qt_extension<QDesignerPropertySheetExtension *>(extensions, widget);
        if (!sheet) {
            continue;
        }
        const QVector<int> &properties = followed(widget);
        const QMetaObject *meta = widget->metaObject();
        Shown now;
        now.widget = widget;
        now.meta = meta;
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
        if (markMoved && before != shown.constEnd() && before->widget == widget && before->meta == meta) {
            for (int k = 0; k < properties.size(); ++k) {
                if (sheetIndices.at(k) >= 0 && !now.changed.at(k) && !before->changed.at(k)
                    && !sameShown(meta->property(properties.at(k)), before->values.at(k), now.values.at(k))) {
                    sheet->setChanged(sheetIndices.at(k), true);
                    now.changed[k] = true;
                }
            }
        }
        shown.insert(widget, now);
    }
}
