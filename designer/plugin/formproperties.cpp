/*
 * Answers which properties of a control a form has to hold and when two values of one count as
 * equal. The lists narrow in stages: own() finds where the control's non-Qt classes begin among
 * its properties, held() drops pictures and floats from that, and followed() drops the names
 * listed in the class info. Each stage appends in turn, so declaration order survives. The state
 * kept between calls is the table of class infos that movesByItself() looks in.
 */
#include "formproperties.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMetaClassInfo>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <cmath>

namespace FormProperties {

namespace {

bool picture(const QMetaProperty &property)
{
    switch (property.userType()) {
    case QMetaType::QPixmap:
    case QMetaType::QImage:
    case QMetaType::QIcon:
    case QMetaType::QBitmap:
        return true;
    default:
        return false;
    }
}

// The class info "movesByItself" of `meta`, read once per class.
const QList<QByteArray> &movingNames(const QMetaObject *meta)
{
    // Keyed by the meta-object's address. A class without the info gets an empty list stored too,
    // so it is not searched again. Blank pieces are dropped: "a, ,b" gives a and b.
    static QHash<const QMetaObject *, QList<QByteArray>> known;
    auto found = known.constFind(meta);
    if (found == known.constEnd()) {
        QList<QByteArray> names;
        const int index = meta->indexOfClassInfo("movesByItself");
        if (index >= 0) {
            for (const QByteArray &name : QByteArray(meta->classInfo(index).value()).split(',')) {
                if (!name.trimmed().isEmpty()) {
                    names << name.trimmed();
                }
            }
        }
        found = known.insert(meta, names);
    }
    return *found;
}

} // namespace

bool qtClass(const QMetaObject *meta)
{
    const QByteArray name = meta->className();
    // The size test guards the look at the second character. QWidget passes, Quux does not.
    return name.size() > 1 && name.at(0) == 'Q' && QChar::isUpper(uint(uchar(name.at(1))));
}

QList<QMetaProperty> own(const QObject *control)
{
    const QMetaObject *meta = control->metaObject();
    // Starts past the last property, so a Qt class gives an empty list. If two own classes began
    // at 60 and 63, the walk would set first to 63, then to 60.
    int first = meta->propertyCount();
    for (const QMetaObject *m = meta; m && !qtClass(m); m = m->superClass()) {
        first = m->propertyOffset();
    }
    QList<QMetaProperty> properties;
    for (int i = first; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isReadable() && property.isWritable() && property.isDesignable(control)) {
            properties << property;
        }
    }
    return properties;
}

QList<QMetaProperty> held(const QObject *control)
{
    QList<QMetaProperty> properties;
    for (const QMetaProperty &property : own(control)) {
        if (!picture(property) && property.userType() != QMetaType::Float) {
            properties << property;
        }
    }
    return properties;
}

QList<QMetaProperty> followed(const QObject *control)
{
    QList<QMetaProperty> properties;
    for (const QMetaProperty &property : held(control)) {
        if (!movesByItself(control->metaObject(), property.name())) {
            properties << property;
        }
    }
    return properties;
}

bool movesByItself(const QMetaObject *meta, const QByteArray &property)
{
    return movingNames(meta).contains(property);
}

bool same(const QMetaProperty &property, const QVariant &first, const QVariant &second)
{
    if (property.isEnumType()) {
        return first.toInt() == second.toInt();
    }
    switch (property.userType()) {
    case QMetaType::Double: {
        const double a = first.toDouble();
        const double b = second.toDouble();
        // 0.1 + 0.2 and 0.3 differ in their last bits, yet both print as 0.300000000000000.
        return a == b || (std::isnan(a) && std::isnan(b))
            || QString::number(a, 'f', 15) == QString::number(b, 'f', 15);
    }
    case QMetaType::QColor: {
        const QColor a = first.value<QColor>();
        const QColor b = second.value<QColor>();
        // An invalid colour also reads as opaque black, so validity has to be compared as well.
        return a.isValid() == b.isValid() && a.rgba() == b.rgba();
    }
    case QMetaType::QFont:
        return first.value<QFont>().toString() == second.value<QFont>().toString();
    default:
        return first == second;
    }
}

} // namespace FormProperties
