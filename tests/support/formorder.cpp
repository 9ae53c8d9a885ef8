/*
 * Replays edits on a live control and watches which followed properties react, so that a test can
 * load the result into a second control and compare the two. The three functions meet in the
 * Settings list: formAfterEdits builds it, loadForm applies it, and propertyDifferences then reads
 * both controls.
 */
#include "formorder.h"

#include "formproperties.h"

#include <QDebug>
#include <QList>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QSet>
#include <QVariant>

namespace {

// Results keep the order of `properties`, so index p means the same property in two snapshots.
QVariantList values(const QObject *control, const QList<QMetaProperty> &properties)
{
    QVariantList read;
    for (const QMetaProperty &property : properties) {
        read << property.read(control);
    }
    return read;
}

QByteArray describeValue(const QVariant &value)
{
    // 17 significant digits tell any two unequal doubles apart: 0.1 prints as 0.10000000000000001.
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
    const QList<QMetaProperty> properties = FormProperties::followed(control);
    QSet<int> saved;
    for (const auto &edit : edits) {
        const QVariantList before = values(control, properties);
        control->setProperty(edit.first, edit.second);
        const QVariantList after = values(control, properties);
        for (int p = 0; p < properties.size(); ++p) {
            // The name test keeps an edit that sets the value already there, which the comparison
            // alone would miss. A property moved and later moved back also stays in.
            if (properties.at(p).name() == edit.first || !FormProperties::same(properties.at(p), before.at(p), after.at(p))) {
                saved.insert(p);
            }
        }
    }
    Settings form;
    // Walks the indices because QSet has no order of its own.
    for (int p = 0; p < properties.size(); ++p) {
        const QMetaProperty &property = properties.at(p);
        if (saved.contains(p)) {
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
    for (const QMetaProperty &property : FormProperties::followed(shown)) {
        // The property comes from `shown`'s class, so `loaded` must be of that class too.
        const QVariant before = property.read(shown);
        const QVariant after = property.read(loaded);
        if (!FormProperties::same(property, before, after)) {
            differences += QByteArray(property.name()) + ": shown " + describeValue(before) + ", loaded " + describeValue(after) + '\n';
        }
    }
    return differences;
}

} // namespace ZebTest
