#ifndef APPLICATIONFONT_H
#define APPLICATIONFONT_H

// Changing the application's font for a test, and counting what a widget hears of it.

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QObject>
#include <QWidget>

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

} // namespace ZebTest

#endif // APPLICATIONFONT_H
