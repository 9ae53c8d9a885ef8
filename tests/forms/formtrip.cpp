#include "formtrip.h"

#include <QBuffer>
#include <QColor>
#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QHash>
#include <QUiLoader>
#include <QWidget>
#include <QtGlobal>
#include <QtDesigner/QFormBuilder>

#include <algorithm>
#include <cmath>

namespace FormTrip {

namespace {

bool fromQt(const QMetaObject *meta)
{
    const QByteArray name = meta->className();
    return name.size() > 1 && name.at(0) == 'Q' && QChar::isUpper(uint(uchar(name.at(1))));
}

bool formType(const QMetaProperty &property)
{
    // The form builder writes no flags (an alignment) and no float.
    if (property.isEnumType()) {
        return !property.isFlagType();
    }
    switch (property.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QColor:
    case QMetaType::QBrush:
    case QMetaType::QFont:
    case QMetaType::QSize:
    case QMetaType::QPoint:
    case QMetaType::QRect:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return true;
    default:
        return false;
    }
}

// The direct children of `parent` named `tag`.
QList<QDomElement> children(const QDomElement &parent, const QString &tag)
{
    QList<QDomElement> found;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) {
        found << e;
    }
    return found;
}

// The object name that the builder wrote for `widget`, as a property.
QString objectName(const QDomElement &widget)
{
    for (const QDomElement &property : children(widget, QStringLiteral("property"))) {
        if (property.attribute(QStringLiteral("name")) == QLatin1String("objectName")) {
            return property.firstChildElement(QStringLiteral("string")).text();
        }
    }
    return {};
}

// The builder notes each property it cannot write (a flag, a float, a pixmap) on the log;
// those types are left out of the edits, so its notes are dropped while it saves.
QtMessageHandler testHandler = nullptr;

void dropBuilderNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Designer: "))) {
        return;
    }
    testHandler(type, context, message);
}

QDomElement widgetNamed(const QDomElement &parent, const QString &name)
{
    for (const QDomElement &widget : children(parent, QStringLiteral("widget"))) {
        if (objectName(widget) == name) {
            return widget;
        }
        const QDomElement inner = widgetNamed(widget, name);
        if (!inner.isNull()) {
            return inner;
        }
    }
    return {};
}

} // namespace

QList<QMetaProperty> editableProperties(const QObject *control)
{
    const QMetaObject *meta = control->metaObject();
    QList<QMetaProperty> properties;
    for (const QMetaObject *m = meta; m && !fromQt(m); m = m->superClass()) {
        for (int i = m->propertyCount() - 1; i >= m->propertyOffset(); --i) {
            const QMetaProperty property = meta->property(i);
            if (property.isWritable() && property.isDesignable(control) && formType(property)) {
                properties.prepend(property);
            }
        }
    }
    return properties;
}

QByteArray save(QWidget *form, QWidget *control, const QList<QByteArray> &edited, QString *error)
{
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    QFormBuilder builder;
    testHandler = qInstallMessageHandler(dropBuilderNotes);
    builder.save(&saved, form);
    qInstallMessageHandler(testHandler);
    if (!builder.errorString().isEmpty()) {
        *error = builder.errorString();
        return {};
    }

    QDomDocument document;
    QString parseError;
    if (!document.setContent(saved.data(), &parseError)) {
        *error = QStringLiteral("the saved form does not parse: ") + parseError;
        return {};
    }
    QDomElement element = widgetNamed(document.documentElement(), control->objectName());
    if (element.isNull()) {
        *error = QStringLiteral("the saved form has no element for ") + control->objectName();
        return {};
    }

    // Designer names a widget in an attribute; what the builder wrote for each property is
    // taken out of the element.
    element.setAttribute(QStringLiteral("name"), control->objectName());
    QHash<QByteArray, QDomElement> written;
    for (const QDomElement &property : children(element, QStringLiteral("property"))) {
        written.insert(property.attribute(QStringLiteral("name")).toLatin1(), property);
        element.removeChild(property);
    }
    for (const QString &tag : {QStringLiteral("widget"), QStringLiteral("layout"), QStringLiteral("item"),
                               QStringLiteral("addaction"), QStringLiteral("attribute")}) {
        for (const QDomElement &child : children(element, tag)) {
            element.removeChild(child);
        }
    }

    // Designer writes the geometry of a widget that no layout places, then the edited
    // properties in the order of the property sheet, which is the order of declaration.
    const QDomNode first = element.firstChild();
    auto append = [&](const QByteArray &name) {
        const QDomElement property = written.value(name);
        if (!property.isNull()) {
            if (first.isNull()) {
                element.appendChild(property);
            } else {
                element.insertBefore(property, first);
            }
        }
        return !property.isNull();
    };
    append("geometry");
    const QMetaObject *meta = control->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QByteArray name = meta->property(i).name();
        if (edited.contains(name) && !append(name)) {
            *error = QStringLiteral("the form builder wrote no value for ") + QString::fromLatin1(name);
            return {};
        }
    }
    return document.toByteArray(1);
}

QWidget *load(QUiLoader *loader, const QByteArray &xml, const QString &objectName, std::unique_ptr<QWidget> *loaded,
              QString *error)
{
    QByteArray text = xml;
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    loaded->reset(loader->load(&buffer));
    if (!*loaded) {
        *error = loader->errorString();
        return nullptr;
    }
    auto *control = (*loaded)->findChild<QWidget *>(objectName);
    if (!control) {
        *error = QStringLiteral("the loaded form has no ") + objectName;
    }
    return control;
}

bool same(const QMetaProperty &property, const QVariant &first, const QVariant &second)
{
    if (property.isEnumType()) {
        return first.toInt() == second.toInt();
    }
    switch (property.userType()) {
    case QMetaType::Double: {
        // A form writes a double with fifteen decimals: the last bits of one that the control
        // worked out (a percent of a value) need not come back.
        const double a = first.toDouble();
        const double b = second.toDouble();
        return a == b || (std::isnan(a) && std::isnan(b))
            || std::abs(a - b) <= 1e-12 * std::max({1.0, std::abs(a), std::abs(b)});
    }
    case QMetaType::QColor: {
        const QColor a = first.value<QColor>();
        const QColor b = second.value<QColor>();
        return a.isValid() == b.isValid() && a.rgba() == b.rgba();
    }
    case QMetaType::QFont:
        return first.value<QFont>().toString() == second.value<QFont>().toString();
    default:
        return first == second;
    }
}

QByteArray describe(const QVariant &value)
{
    QString text;
    QDebug(&text).nospace() << value;
    return text.toUtf8().left(200);
}

QByteArray differences(const QList<QMetaProperty> &properties, const QObject *live, const QObject *loaded)
{
    QByteArray lines;
    for (const QMetaProperty &property : properties) {
        const QVariant shown = property.read(live);
        const QVariant back = property.read(loaded);
        if (!same(property, shown, back)) {
            lines += "\n  " + QByteArray(property.name()) + ": edited to " + describe(shown) + ", loaded as "
                + describe(back);
        }
    }
    return lines;
}

} // namespace FormTrip
