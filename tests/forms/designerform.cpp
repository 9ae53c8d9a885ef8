/*
 * Puts controls on a form inside a real Qt Designer core and tells whether their properties
 * survive being written to .ui text and loaded again. One core serves the process; each form made
 * on it registers with the core's form window manager and leaves it on destruction. A test opens
 * generated or given .ui text, edits controls through Designer, takes the contents as bytes, then
 * passes those bytes on. They can be searched for written properties, or loaded in three ways and
 * compared with the control still on show.
 */
#include "designerform.h"

#include "formtrip.h"

#include <QApplication>
#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QMetaProperty>
#include <QUiLoader>
#include <QStringList>
#include <QWidget>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertyEditorInterface>

namespace FormTrip {

// Only the first call reads `pluginRoot`; later ones get the core that is already there.
QDesignerFormEditorInterface *designerCore(const QString &pluginRoot, QString *error)
{
    // Designer hands its plugins one core and initializes each plugin once, so every test
    // of the process shares this one.  It lives until the process ends.
    static QDesignerFormEditorInterface *core = nullptr;
    if (core) {
        return core;
    }
    // Designer loads the plugins of <library path>/designer: only the build tree's, so that
    // neither an installed copy of our library nor other collections come in.
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({pluginRoot});
    core = QDesignerComponents::createFormEditor(nullptr);
    core->setPropertyEditor(QDesignerComponents::createPropertyEditor(core, nullptr));
    // Not kept in a variable: the core is its parent and deletes it.
    new QDesignerIntegration(core, core);
    QDesignerComponents::initializePlugins(core);
    // Library paths are global to the application, so they are put back for plugins Qt loads
    // later, such as image formats.
    QCoreApplication::setLibraryPaths(libraryPaths);

    for (QObject *plugin : core->pluginInstances()) {
        if (QByteArray(plugin->metaObject()->className()) == "ZebPlugin") {
            return core;
        }
    }
    *error = QStringLiteral("Designer's core did not load the collection from ") + pluginRoot;
    return nullptr;
}

// Names go into the XML unescaped and as Latin-1, so they must hold no markup characters. Every
// control gets the same 200 x 200 place at (10, 10), so several overlap; an empty list gives a
// bare form.
QByteArray formText(const QList<QPair<QString, QString>> &controls)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>Form</class>\n"
                      " <widget class=\"QWidget\" name=\"Form\">\n"
                      "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>\n";
    for (const auto &control : controls) {
        text += "  <widget class=\"" + control.first.toLatin1() + "\" name=\"" + control.second.toLatin1() + "\">\n"
              + "   <property name=\"geometry\"><rect><x>10</x><y>10</y><width>200</width><height>200</height></rect></property>\n"
              + "  </widget>\n";
    }
    return text + " </widget>\n</ui>\n";
}

DesignerForm::DesignerForm(QDesignerFormEditorInterface *core)
    : core(core)
    , host(new QWidget)
    , form(core->formWindowManager()->createFormWindow(host.get()))
{
    core->formWindowManager()->addFormWindow(form);
}

DesignerForm::~DesignerForm()
{
    // The manager lets go of the form while it still exists. Deleting it here also takes it out of
    // `host`'s children before `host` itself goes.
    core->formWindowManager()->removeFormWindow(form);
    delete form;
}

void DesignerForm::show()
{
    host->resize(640, 480);
    form->resize(640, 480);
    form->show();
    host->show();
}

// The text is copied because QBuffer needs an array it may modify. Success also requires a main
// container, which the lookups by name start from.
bool DesignerForm::open(const QByteArray &text, QString *error)
{
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return form->setContents(&buffer, error) && form->mainContainer();
}

QWidget *DesignerForm::openOne(const QString &className, const QString &objectName, QString *error)
{
    if (!open(formText({{className, objectName}}), error)) {
        return nullptr;
    }
    QWidget *control = widget(objectName);
    if (!control) {
        *error = className + QStringLiteral(" is not on the form");
    }
    return control;
}

QWidget *DesignerForm::widget(const QString &objectName) const
{
    QWidget *container = form->mainContainer();
    QWidget *found = container ? container->findChild<QWidget *>(objectName) : nullptr;
    // A control's own inner widgets can carry names too; only a widget the form manages counts as
    // placed on it.
    return found && form->isManaged(found) ? found : nullptr;
}

void DesignerForm::edit(QWidget *widget, const QByteArray &name, const QVariant &value)
{
    // Through the form's cursor rather than QObject::setProperty, so that Designer itself knows of
    // the change when it writes the contents.
    form->cursor()->setWidgetProperty(widget, QString::fromLatin1(name), value);
}

QByteArray DesignerForm::contents() const
{
    return form->contents().toUtf8();
}

namespace {

// Depth first in document order, through every kind of element, so widgets nested in layouts and
// their items are found. Gives a null element if there is no match.
QDomElement widgetElement(const QDomElement &parent, const QString &objectName)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("widget") && e.attribute(QStringLiteral("name")) == objectName) {
            return e;
        }
        const QDomElement inner = widgetElement(e, objectName);
        if (!inner.isNull()) {
            return inner;
        }
    }
    return {};
}

} // namespace

// Names keep the order of the text. Only direct children count, so properties of nested widgets
// stay out. Unparsable text or an unknown name gives an empty list, as a null element has no
// children.
QList<QByteArray> writtenProperties(const QByteArray &text, const QString &objectName)
{
    QDomDocument document;
    document.setContent(text);
    const QDomElement widget = widgetElement(document.documentElement(), objectName);
    QList<QByteArray> names;
    for (QDomElement e = widget.firstChildElement(QStringLiteral("property")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("property"))) {
        names << e.attribute(QStringLiteral("name")).toLatin1();
    }
    return names;
}

// An empty result means that all three ways gave back an equal control; otherwise each line starts
// with the way that failed.
QByteArray loadedDifferences(QDesignerFormEditorInterface *core, QUiLoader *loader, const QByteArray &text,
                             const QList<QMetaProperty> &properties, const QWidget *shown)
{
    const QString name = shown->objectName();
    QByteArray lines;
    auto compare = [&](const QByteArray &way, const QWidget *back, const QString &error) {
        if (!back) {
            lines += "\n  " + way + ": no " + name.toUtf8() + " (" + error.toUtf8() + ")";
        } else if (QByteArray(back->metaObject()->className()) != shown->metaObject()->className()) {
            // Reported without comparing values: `properties` belong to the class of `shown` and
            // need not fit another one.
            lines += "\n  " + way + ": " + name.toUtf8() + " is a " + back->metaObject()->className();
        } else {
            // Puts the way into each line: "\n  x" from "QUiLoader" becomes "\n  QUiLoader: x".
            lines += differences(properties, shown, back).replace("\n  ", "\n  " + way + ": ");
        }
    };
    {
        DesignerForm reopened(core);
        QString error;
        reopened.open(text, &error);
        compare("reopened in Designer", reopened.widget(name), error);
    }
    for (const bool uic : {false, true}) {
        // Declared inside the loop so that the loaded form outlasts the comparison of `back`, and
        // is gone before the next load.
        std::unique_ptr<QWidget> form;
        QString error;
        const QWidget *back = load(loader, uic ? uicOrder(text) : text, name, &form, &error);
        compare(uic ? "uic's order" : "QUiLoader", back, error);
    }
    return lines;
}

} // namespace FormTrip
