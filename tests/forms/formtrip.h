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

// The properties of `control` that Designer's property editor offers and a form file holds by
// value: writable and designable, declared by the control's own classes (not by the Qt class
// it derives from), not a picture (Designer writes a picture by the file it came from) and
// not a float (Designer writes none).
QList<QMetaProperty> editableProperties(const QObject *control);

// The editable properties of `control` but those it declares as moving by themselves (the
// class info "movesByItself"): what a loaded form must give back as Designer showed it.
QList<QMetaProperty> comparedProperties(const QObject *control);

// The properties of `control` that Designer offers and writes by value: writable and
// designable, declared by the control's own classes, not a picture.
QList<QMetaProperty> ownProperties(const QObject *control);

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

// Whether two values of `property` are the same as a user sees them.
bool same(const QMetaProperty &property, const QVariant &first, const QVariant &second);

// A value for messages.
QByteArray describe(const QVariant &value);

// The properties of `loaded` that differ from those of `live`, one line each; empty when all
// agree.  `properties` belong to the live control's class.
QByteArray differences(const QList<QMetaProperty> &properties, const QObject *live, const QObject *loaded);

} // namespace FormTrip

#endif // ZEBTEST_FORMTRIP_H
