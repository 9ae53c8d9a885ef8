/*
 * Loads a form's text with QUiLoader, rewrites such a text so that loading it replays uic's setter
 * order, and lists the properties in which two controls differ. The text from uicOrder() is again
 * a form that load() can take, and differences() then compares the control found there with the
 * live one. Nothing is kept between calls.
 */
#include "formtrip.h"

#include "formproperties.h"

#include <QBuffer>
#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QUiLoader>
#include <QWidget>
#include <QtGlobal>


namespace FormTrip {

namespace {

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

// The returned control belongs to the form in `loaded`, so it lives only as long as that does.
// When just the name is missing, `loaded` still holds the form although null is returned.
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
        // children() has gathered the properties beforehand, so removing one here does not disturb
        // the loop.
        for (const QDomElement &property : children(widget, QStringLiteral("property"))) {
            const QDomElement value = property.firstChildElement();
            if ((value.tagName() == QLatin1String("string") || value.tagName() == QLatin1String("stringlist"))
                && value.attribute(QStringLiteral("notr")) != QLatin1String("true")) {
                texts << property;
                widget.removeChild(property);
            }
        }
        // Looked up after the removals, this is the last property that stays. Moving the anchor
        // along keeps the texts in file order: string a, number b, string c becomes b, a, c. With
        // no property left, the first text goes to the front of the widget.
        QDomNode anchor = widget.lastChildElement(QStringLiteral("property"));
        for (const QDomElement &property : qAsConst(texts)) {
            property.firstChildElement().setAttribute(QStringLiteral("notr"), QStringLiteral("true"));
            anchor = anchor.isNull() ? widget.insertBefore(property, widget.firstChild())
                                     : widget.insertAfter(property, anchor);
        }
    }
    return document.toByteArray(1);
}

QByteArray describe(const QVariant &value)
{
    QString text;
    QDebug(&text).nospace() << value;
    // The cap counts UTF-8 bytes, not characters.
    return text.toUtf8().left(200);
}

// Both objects must be of the class that `properties` come from, since each one is read from both.
// Every line starts with a line break, so callers can append the result to a heading.
QByteArray differences(const QList<QMetaProperty> &properties, const QObject *live, const QObject *loaded)
{
    QByteArray lines;
    for (const QMetaProperty &property : properties) {
        const QVariant shown = property.read(live);
        const QVariant back = property.read(loaded);
        if (!FormProperties::same(property, shown, back)) {
            lines += "\n  " + QByteArray(property.name()) + ": shown as " + describe(shown) + ", loaded as "
                + describe(back);
        }
    }
    return lines;
}

} // namespace FormTrip
