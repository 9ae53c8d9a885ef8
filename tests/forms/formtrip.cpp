#include "formtrip.h"

#include <QBuffer>
#include <QColor>
#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QMetaClassInfo>
#include <QUiLoader>
#include <QWidget>
#include <QtGlobal>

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
    if (property.isEnumType()) {
        return true;
    }
    // Designer writes no float ("not supported yet").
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

} // namespace

QList<QMetaProperty> ownProperties(const QObject *control)
{
    const QMetaObject *meta = control->metaObject();
    QList<QMetaProperty> properties;
    for (const QMetaObject *m = meta; m && !fromQt(m); m = m->superClass()) {
        for (int i = m->propertyCount() - 1; i >= m->propertyOffset(); --i) {
            const QMetaProperty property = meta->property(i);
            const int type = property.userType();
            if (property.isWritable() && property.isDesignable(control) && type != QMetaType::QPixmap
                && type != QMetaType::QImage) {
                properties.prepend(property);
            }
        }
    }
    return properties;
}

QList<QMetaProperty> editableProperties(const QObject *control)
{
    QList<QMetaProperty> properties = ownProperties(control);
    properties.erase(std::remove_if(properties.begin(), properties.end(),
                                    [](const QMetaProperty &property) { return !formType(property); }),
                     properties.end());
    return properties;
}

QList<QMetaProperty> comparedProperties(const QObject *control)
{
    const QMetaObject *meta = control->metaObject();
    const int info = meta->indexOfClassInfo("movesByItself");
    const QList<QByteArray> moving = info < 0 ? QList<QByteArray>() : QByteArray(meta->classInfo(info).value()).split(',');
    QList<QMetaProperty> properties = editableProperties(control);
    properties.erase(std::remove_if(properties.begin(), properties.end(),
                                    [&](const QMetaProperty &property) { return moving.contains(property.name()); }),
                     properties.end());
    return properties;
}

QWidget *load(QUiLoader *loader, const QByteArray &text, const QString &objectName, std::unique_ptr<QWidget> *loaded,
              QString *error)
{
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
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

QByteArray uicOrder(const QByteArray &text)
{
    QDomDocument document;
    document.setContent(text);
    QList<QDomElement> widgets = children(document.documentElement(), QStringLiteral("widget"));
    while (!widgets.isEmpty()) {
        QDomElement widget = widgets.takeFirst();
        widgets << children(widget, QStringLiteral("widget"));
        QList<QDomElement> texts;
        for (const QDomElement &property : children(widget, QStringLiteral("property"))) {
            const QDomElement value = property.firstChildElement();
            if ((value.tagName() == QLatin1String("string") || value.tagName() == QLatin1String("stringlist"))
                && value.attribute(QStringLiteral("notr")) != QLatin1String("true")) {
                texts << property;
                widget.removeChild(property);
            }
        }
        QDomNode anchor = widget.lastChildElement(QStringLiteral("property"));
        for (const QDomElement &property : qAsConst(texts)) {
            property.firstChildElement().setAttribute(QStringLiteral("notr"), QStringLiteral("true"));
            anchor = anchor.isNull() ? widget.insertBefore(property, widget.firstChild())
                                     : widget.insertAfter(property, anchor);
        }
    }
    return document.toByteArray(1);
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
            lines += "\n  " + QByteArray(property.name()) + ": shown as " + describe(shown) + ", loaded as "
                + describe(back);
        }
    }
    return lines;
}

} // namespace FormTrip
