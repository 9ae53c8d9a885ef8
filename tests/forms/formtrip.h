#ifndef ZEBTEST_FORMTRIP_H
#define ZEBTEST_FORMTRIP_H

// A control's trip through a form file, as Designer makes it: the control is edited on a form,
// the form is saved, and a form loader builds it again.  Saving goes through QFormBuilder; the
// control's properties are then written as Designer writes them (only those the user edited,
// in the order the control declares them, which is the order uic and QUiLoader set them in),
// and the form is loaded through the library's own Designer plugin.

#include <QByteArray>
#include <QList>
#include <QMetaProperty>
#include <QString>
#include <QVariant>

#include <memory>

class QUiLoader;
class QWidget;

namespace FormTrip {

// The properties of `control` that Designer's property editor offers and a form file holds:
// writable and designable, declared by the control's own classes (not by the Qt class it
// derives from), of a type the form builder writes.  It writes no QImage, no QPixmap (it
// knows no file for one), no float and no flags, so those stay out.
QList<QMetaProperty> editableProperties(const QObject *control);

// Saves `form`, which holds `control` (found by its object name), and returns the file's
// text, the control's element holding its geometry and exactly the properties named in
// `edited`, in declaration order.  Children that the control built for itself are not part of
// the form.  Empty, with `error` set, when the builder fails.
QByteArray save(QWidget *form, QWidget *control, const QList<QByteArray> &edited, QString *error);

// The control named `objectName` in a form built from `xml`; the form is handed to `loaded`.
QWidget *load(QUiLoader *loader, const QByteArray &xml, const QString &objectName,
              std::unique_ptr<QWidget> *loaded, QString *error);

// Whether two values of `property` are the same as a user sees them.
bool same(const QMetaProperty &property, const QVariant &first, const QVariant &second);

// A value for messages.
QByteArray describe(const QVariant &value);

// The properties of `loaded` that differ from those of `live`, one line each; empty when all
// agree.  `properties` belong to the live control's class.
QByteArray differences(const QList<QMetaProperty> &properties, const QObject *live, const QObject *loaded);

} // namespace FormTrip

#endif // ZEBTEST_FORMTRIP_H
