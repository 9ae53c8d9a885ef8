#ifndef ZEB_FORMPROPERTIES_H
#define ZEB_FORMPROPERTIES_H

#include "zebwidgets_global.h"

#include <QByteArray>
#include <QMetaProperty>
#include <QVariant>
#include <QList>

class QMetaObject;
class QObject;

// What a Designer form holds of a control, answered once: the plugin follows forms by it and
// the tests check forms by it.  Not installed: the functions are exported for the tests.
namespace FormProperties {

// Whether `meta` is one of Qt's own classes (its properties are Designer's business), as
// opposed to a class of this library, none of whose names starts with Q and a capital.
ZEBWIDGETS_EXPORT bool qtClass(const QMetaObject *meta);

// The properties that Designer's property editor offers of `control` and that the control's
// own classes declare (not the Qt class it derives from): readable, writable and designable,
// in the order they are declared, which is the order a form sets them in.
ZEBWIDGETS_EXPORT QList<QMetaProperty> own(const QObject *control);

// Of those, the ones a form holds by value: not a picture (Designer writes a picture by the
// file it came from) and not a float (Designer writes none).
ZEBWIDGETS_EXPORT QList<QMetaProperty> held(const QObject *control);

// Of those, the ones a loaded form must give back as Designer showed them: all but those the
// control declares as moving by themselves (a clock's time), in the class info
// "movesByItself", a comma-separated list of property names.
ZEBWIDGETS_EXPORT QList<QMetaProperty> followed(const QObject *control);

// Whether `meta` declares `property` as moving by itself.
ZEBWIDGETS_EXPORT bool movesByItself(const QMetaObject *meta, const QByteArray &property);

// Whether two values of `property` are the same as a form holds them: enumerations by their
// number, doubles to the fifteen decimals a form writes (two not-a-numbers alike), colours by
// their red, green, blue and alpha, fonts by their description.
ZEBWIDGETS_EXPORT bool same(const QMetaProperty &property, const QVariant &first, const QVariant &second);

} // namespace FormProperties

#endif // ZEB_FORMPROPERTIES_H
