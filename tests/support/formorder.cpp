#include "formorder.h"

#include <QDebug>
#include <QList>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QSet>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

QList<QMetaProperty> ownProperties(const QObject *control)
{
    QList<QMetaProperty> properties;
    const QMetaObject *meta = control->metaObject();
    for (int p = QWidget::staticMetaObject.propertyCount(); p < meta->propertyCount(); ++p) {
        properties << meta->property(p);
    }
    return properties;
}

QVariantList values(const QObject *control, const QList<QMetaProperty> &properties)
{
    QVariantList read;
    for (const QMetaProperty &property : properties) {
        read << property.read(control);
    }
    return read;
}

// Exactly equal, a value that is not a number included: a value a form brings back a last
// bit off is a value lost.
bool same(const QVariant &first, const QVariant &second)
{
    if (first.userType() == QMetaType::Double && second.userType() == QMetaType::Double) {
        const double a = first.toDouble();
        const double b = second.toDouble();
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    return first == second;
}

QByteArray describeValue(const QVariant &value)
{
    if (value.userType() == QMetaType::Double) {
        return QByteArray::number(value.toDouble(), 'g', 17);
    }
    QString text;
    QDebug(&text).nospace() << value;
    return text.toUtf8();
}

} // namespace

namespace ZebTest {

Settings formAfterEdits(QObject *control, const Settings &edits)
{
    const QList<QMetaProperty> properties = ownProperties(control);
    QSet<int> saved;
    for (const auto &edit : edits) {
        const QVariantList before = values(control, properties);
        control->setProperty(edit.first, edit.second);
        const QVariantList after = values(control, properties);
        for (int p = 0; p < properties.size(); ++p) {
            if (properties.at(p).name() == edit.first || !same(before.at(p), after.at(p))) {
                saved.insert(p);
            }
        }
    }
    Settings form;
    for (int p = 0; p < properties.size(); ++p) {
        const QMetaProperty &property = properties.at(p);
        if (saved.contains(p) && property.isWritable() && property.isDesignable()) {
            form << qMakePair(QByteArray(property.name()), property.read(control));
        }
    }
    return form;
}

void loadForm(QObject *control, const Settings &form)
{
    for (const auto &setting : form) {
        control->setProperty(setting.first, setting.second);
    }
}

QByteArray propertyDifferences(const QObject *shown, const QObject *loaded)
{
    QByteArray differences;
    for (const QMetaProperty &property : ownProperties(shown)) {
        const QVariant before = property.read(shown);
        const QVariant after = property.read(loaded);
        if (!same(before, after)) {
            differences += QByteArray(property.name()) + ": shown " + describeValue(before) + ", loaded " + describeValue(after) + '\n';
        }
    }
    return differences;
}

QByteArray formTrip(QObject *edited, QObject *loaded, const Settings &edits)
{
    loadForm(loaded, formAfterEdits(edited, edits));
    return propertyDifferences(edited, loaded);
}

} // namespace ZebTest
