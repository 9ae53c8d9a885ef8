#ifndef ZEBTEST_FORMTRIP_H
#define ZEBTEST_FORMTRIP_H

// A control's trip through a form file, as users make one: the control is edited on a form in
// Qt Designer's own form editor (designerform.h), Designer saves the form, and the form is
// loaded again the three ways an application or Designer loads one: reopened in Designer, built
// at run time by QUiLoader, and built by code that uic generated, whose order of setting
// properties is replayed here.

#include <QByteArray>
#include <QList>
#include <QMetaProperty>
#include <QString>
#include <QVariant>

#include <memory>

class QUiLoader;
class QWidget;

namespace FormTrip {

// The control named `objectName` in a form built from `text` by `loader`; the form is handed
// to `loaded`.
QWidget *load(QUiLoader *loader, const QByteArray &text, const QString &objectName,
              std::unique_ptr<QWidget> *loaded, QString *error);

// The form `text` as code that uic generated sets it up: setupUi() sets every property in
// the order of the file, except translatable strings and string lists, which retranslateUi()
// sets after all of them, once.  Loading the result with QUiLoader sets the properties in that
// order: each widget's translatable texts move behind its other properties and are marked as
// not translatable, which QUiLoader sets once, in their place.
QByteArray uicOrder(const QByteArray &text);

// A value for messages.
QByteArray describe(const QVariant &value);

// The properties of `loaded` that differ from those of `live` (FormProperties::same), one line
// each; empty when all agree.  `properties` belong to the live control's class.
QByteArray differences(const QList<QMetaProperty> &properties, const QObject *live, const QObject *loaded);

} // namespace FormTrip

#endif // ZEBTEST_FORMTRIP_H
