#ifndef ZEBTEST_DESIGNERFORM_H
#define ZEBTEST_DESIGNERFORM_H

// Forms made, edited and saved by Qt Designer's own form editor, as a user makes them: one
// core for the process with the build tree's plugin, form windows from its form window
// manager, properties set through the form window cursor (what the property editor does)
// and the text Designer saves.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <memory>

class QDesignerFormEditorInterface;
class QDesignerFormWindowInterface;
class QMetaProperty;
class QUiLoader;
class QWidget;

namespace FormTrip {

// The form editor of this process, made on first use with the Designer plugins of
// `pluginRoot`/designer and nothing else; null with `error` set when our collection is not
// among its plugins.
QDesignerFormEditorInterface *designerCore(const QString &pluginRoot, QString *error);

// The text of a form "Form" of 400 x 300 that holds, for each (class, object name), one
// control at 10, 10 of 200 x 200, with no property set.
QByteArray formText(const QList<QPair<QString, QString>> &controls);

// One form window of the core, shown or not, removed again with the object.
class DesignerForm
{
public:
    explicit DesignerForm(QDesignerFormEditorInterface *core);
    ~DesignerForm();
    DesignerForm(const DesignerForm &) = delete;
    DesignerForm &operator=(const DesignerForm &) = delete;

    // Replaces the form by the one in `text`, as opening a file does.
    bool open(const QByteArray &text, QString *error);
    // Replaces the form by one that holds a single control of `className` named `objectName`
    // (see formText), and returns that control; null, with `error` set, when that fails.
    QWidget *openOne(const QString &className, const QString &objectName, QString *error);
    // The managed widget named `objectName`, or null.
    QWidget *widget(const QString &objectName) const;
    // Sets a property of `widget` as the property editor does: one command on the form's
    // history, the property marked as edited.
    void edit(QWidget *widget, const QByteArray &name, const QVariant &value);
    // What Designer writes into the form's file.
    QByteArray contents() const;

    QDesignerFormWindowInterface *window() const { return form; }
    // Shows the form in a window of its own, as Designer shows it in its editing area.
    void show();

private:
    QDesignerFormEditorInterface *core;
    std::unique_ptr<QWidget> host;
    QDesignerFormWindowInterface *form;
};

// The properties that the element of the widget `objectName` in the form `text` holds, in
// their order; empty when there is no such widget.
QList<QByteArray> writtenProperties(const QByteArray &text, const QString &objectName);

// The form `text` loaded the three ways (reopened in Designer, by QUiLoader and in uic's
// order), each compared with `shown`, the control as Designer showed it before saving: one
// line for each of `properties` that a way loads otherwise, naming the way; empty when all
// three give back what Designer showed.
QByteArray loadedDifferences(QDesignerFormEditorInterface *core, QUiLoader *loader, const QByteArray &text,
                             const QList<QMetaProperty> &properties, const QWidget *shown);

} // namespace FormTrip

#endif // ZEBTEST_DESIGNERFORM_H
