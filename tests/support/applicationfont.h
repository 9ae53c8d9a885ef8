#ifndef APPLICATIONFONT_H
#define APPLICATIONFONT_H

// Changing the application's font for a test, counting what a widget hears of it, and what
// an application's own widget keeps through it.

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPair>
#include <QWidget>
#include <QtTest>

namespace ZebTest {

// Another family and size than the application starts with, nothing else: a widget whose own
// font names a family and a size hears of no change of its own.
inline QFont changedApplicationFont()
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(15);
    return font;
}

// Sets the application's font for as long as it lives, then puts the old one back.
class ApplicationFont
{
public:
    explicit ApplicationFont(const QFont &font) : before(QApplication::font()) { QApplication::setFont(font); }
    ~ApplicationFont() { QApplication::setFont(before); }
    ApplicationFont(const ApplicationFont &) = delete;
    ApplicationFont &operator=(const ApplicationFont &) = delete;

private:
    const QFont before;
};

// Counts the font events a widget hears while it lives.
class FontEvents : public QObject
{
public:
    explicit FontEvents(QWidget *widget) { widget->installEventFilter(this); }
    int fontChanges = 0;
    int applicationFontChanges = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        fontChanges += event->type() == QEvent::FontChange;
        applicationFontChanges += event->type() == QEvent::ApplicationFontChange;
        return false;
    }
};

// The fonts of its own that an application's widget is given in the tests: a size alone (its
// family is the application's font's), and a family and a size.
inline QList<QPair<const char *, QFont>> ownFonts()
{
    QFont size;
    size.setPixelSize(21);
    return {{"a size of its own", size}, {"a family and size of its own", QFont(QStringLiteral("DejaVu Sans Mono"), 11)}};
}

// An application's own widget with a style sheet and a font of its own, `own` in `window`,
// through a change of the application's font: made before the change, verifyKept() checks
// after it that the widget keeps its font and hears nothing of the change, as Qt leaves it,
// while Qt tells the window once.
class OwnWidgetFont
{
public:
    OwnWidgetFont(QWidget *own, QWidget *window) : own(own), before(own->font()), ownEvents(own), windowEvents(window) {}

    void verifyKept() const
    {
        QCOMPARE(own->font().toString(), before.toString());
        QCOMPARE(own->font().resolve(), before.resolve());
        QCOMPARE(ownEvents.fontChanges, 0);
        QCOMPARE(ownEvents.applicationFontChanges, 0);
        QCOMPARE(windowEvents.applicationFontChanges, 1);
    }

private:
    QWidget *own;
    const QFont before;
    FontEvents ownEvents;
    FontEvents windowEvents;
};

} // namespace ZebTest

#endif // APPLICATIONFONT_H
