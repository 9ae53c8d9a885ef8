/*
 * Turns sizes and colours into Qt style sheets for six kinds of stock widget. Each builder
 * collects its rules in a list, writing sizes through num(), and hands the list to applySheet(),
 * which joins it, sets it on the widget and returns the text. The builders are static and keep
 * nothing between calls, so they need no instance and can run in any order; on one widget, the
 * last sheet set is the one that stays.
 */
#include "flatui.h"

#include "interaction/singleinstance.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>

// Every rule is filled in one pass (QString::arg with all its values at once), so a colour
// text that happens to hold "%2" is inserted unchanged rather than filled again.

namespace {

// Sizes are written as plain decimal numbers.
QString num(qint64 value)
{
    // Sizes become text first because the multi-value form of arg() takes strings. QString::number
    // ignores the locale, so 1200 gives "1200" without a group separator.
    return QString::number(value);
}

// Joins the rules with nothing between them and sets the result on the widget.
QString applySheet(QWidget *widget, const QStringList &rules)
{
    // No separator is needed because each rule closes its own brace.
    const QString sheet = rules.join(QString());
    if (widget) {
        widget->setStyleSheet(sheet);
    }
    return sheet;
}

} // namespace

QScopedPointer<FlatUI> FlatUI::self;

FlatUI *FlatUI::Instance()
{
    // The holder itself is the template argument, so this class gets an instantiation of its own.
    return singleInstance<self>();
}

FlatUI::FlatUI(QObject *parent)
    : QObject(parent)
{
}

// The parameters name the background before the text colour, while the rules take the text colour
// first, so each arg() call swaps the pair. Both are plain strings: the compiler does not notice a
// mix-up.
QString FlatUI::setPushButtonQss(QPushButton *btn, int radius, int padding, const QString &normalColor,
                                 const QString &normalTextColor, const QString &hoverColor,
                                 const QString &hoverTextColor, const QString &pressedColor,
                                 const QString &pressedTextColor)
{
    QStringList rules;
    rules << QStringLiteral("QPushButton{border-style:none;padding:%1px;border-radius:%2px;color:%3;background:%4;}")
                 .arg(num(padding), num(radius), normalTextColor, normalColor);
    rules << QStringLiteral("QPushButton:hover{color:%1;background:%2;}").arg(hoverTextColor, hoverColor);
    // Must stay after the hover rule. A button pressed with the mouse is hovered as well, both
    // selectors weigh the same, and the later rule wins.
    rules << QStringLiteral("QPushButton:pressed{color:%1;background:%2;}").arg(pressedTextColor, pressedColor);
    return applySheet(btn, rules);
}

QString FlatUI::setLineEditQss(QLineEdit *txt, int radius, int borderWidth, const QString &borderColor,
                               const QString &focusColor)
{
    QStringList rules;
    // The border declaration comes after border-style:none in the same rule and so overrides it.
    rules << QStringLiteral("QLineEdit{border-style:none;padding:3px;border-radius:%1px;border:%2px solid %3;}")
                 .arg(num(radius), num(borderWidth), borderColor);
    // Repeats the normal border width, so that gaining focus changes the colour without shifting
    // the text.
    rules << QStringLiteral("QLineEdit:focus{border:%1px solid %2;}").arg(num(borderWidth), focusColor);
    return applySheet(txt, rules);
}

QString FlatUI::setProgressQss(QProgressBar *bar, int barHeight, int barRadius, int fontSize, const QString &bgColor,
                               const QString &chunkColor)
{
    QStringList rules;
    // The value for %2 is used twice: the 1px border takes the background's colour and does not
    // stand out from it.
    rules << QStringLiteral("QProgressBar{font:%1pt;background:%2;max-height:%3px;border-radius:%4px;"
                            "text-align:center;border:1px solid %2;}")
                 .arg(num(fontSize), bgColor, num(barHeight), num(barRadius));
    // Placeholders are matched by number, not by their place in the text: %1 is the colour
    // although %2 is met first. The chunk shares the bar's radius so that their rounded ends
    // agree.
    rules << QStringLiteral("QProgressBar:chunk{border-radius:%2px;background-color:%1;}").arg(chunkColor, num(barRadius));
    return applySheet(bar, rules);
}

QString FlatUI::setSliderQss(QSlider *slider, int grooveHeight, const QString &grooveColor, const QString &filledColor,
                             const QString &handleRimColor, const QString &handleColor)
{
    // In 64 bits, so that a huge groove height cannot overflow on its way into the sheet.
    const qint64 h = grooveHeight;
    // All divisions round down. A groove height of 8 gives half 4, handleSize 12 + 1 = 13,
    // handleRadius 6 and overhang 3; a height of 20 gives 10, 34, 17 and 8.
    const qint64 half = h / 2;
    const qint64 handleSize = (3 * h) / 2 + h / 5;
    const qint64 handleRadius = handleSize / 2;
    const qint64 overhang = handleRadius / 2;

    QStringList rules;
    // The sheet carries the rules for both orientations, so it still fits if the slider is turned
    // later.
    for (const bool horizontal : {true, false}) {
        const QString orientation = horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
        // The groove's thickness runs across the slider, the handle's length along it.
        const QString across = horizontal ? QStringLiteral("height") : QStringLiteral("width");
        const QString along = horizontal ? QStringLiteral("width") : QStringLiteral("height");
        const QString sideA = horizontal ? QStringLiteral("top") : QStringLiteral("left");
        const QString sideB = horizontal ? QStringLiteral("bottom") : QStringLiteral("right");
        // The part between the minimum end and the handle is the sub-page of a horizontal
        // slider but the add-page of a vertical one: it takes the filled colour either way.
        const QString &addPage = horizontal ? grooveColor : filledColor;
        const QString &subPage = horizontal ? filledColor : grooveColor;
        // The vertical handle is one pixel longer.
        const qint64 length = horizontal ? handleSize : handleSize + 1;

        // A shared body for the groove and the two pages: colour, thickness property, thickness,
        // radius. A radius of half the thickness rounds the ends fully.
        const QString groove = QStringLiteral("{background:%1;%2:%3px;border-radius:%4px;}");
        // For a height of 8 this asks for 16px, room enough for the handle, which covers 8 + 2 * 3
        // = 14px across the groove.
        rules << QStringLiteral("QSlider::%1{min-%2:%3px;}").arg(orientation, across, num(2 * h));
        rules << QStringLiteral("QSlider::groove:") + orientation + groove.arg(grooveColor, across, num(h), num(half));
        rules << QStringLiteral("QSlider::add-page:") + orientation + groove.arg(addPage, across, num(h), num(half));
        rules << QStringLiteral("QSlider::sub-page:") + orientation + groove.arg(subPage, across, num(h), num(half));
        // The negative margins let the handle stick out of the groove on both sides, %5 serving
        // for both. The handle colour fills the middle up to 0.6 of the radius and blends into the
        // rim colour, reached at 0.8.
        rules << QStringLiteral("QSlider::handle:%1{%2:%3px;margin-%4:-%5px;margin-%6:-%5px;border-radius:%7px;"
                                "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                                "stop:0.6 %8,stop:0.8 %9);}")
                     .arg(orientation, along, num(length), sideA, num(overhang), sideB, num(handleRadius),
                          handleColor, handleRimColor);
    }
    return applySheet(slider, rules);
}

QString FlatUI::setRadioButtonQss(QRadioButton *rbtn, int indicatorRadius, const QString &uncheckedColor,
                                  const QString &checkedColor)
{
    // Holds no placeholder and ends in a comma, so each rule below can append its own colour
    // stops.
    const QString gradient = QStringLiteral("background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,");
    QStringList rules;
    // Twice the radius makes the indicator a full circle: 8 gives a box of 16 by 16. The doubling
    // is done in 64 bits to avoid overflow.
    rules << QStringLiteral("QRadioButton::indicator{border-radius:%1px;width:%2px;height:%2px;}")
                 .arg(num(indicatorRadius), num(2 * qint64(indicatorRadius)));
    // The parentheses matter: the pieces are joined before arg() runs, so it fills the whole rule.
    rules << (QStringLiteral("QRadioButton::indicator::unchecked{") + gradient
              + QStringLiteral("stop:0.6 #FFFFFF,stop:0.7 %1);}")).arg(uncheckedColor);
    // With a radius of 8 the dot reaches 2.4px from the centre (0.3) and the ring starts at 5.6px
    // (0.7), the same place as in the unchecked rule, so the ring does not jump when the button is
    // toggled.
    rules << (QStringLiteral("QRadioButton::indicator::checked{") + gradient
              + QStringLiteral("stop:0 %1,stop:0.3 %1,stop:0.4 #FFFFFF,stop:0.6 #FFFFFF,stop:0.7 %1);}")).arg(checkedColor);
    return applySheet(rbtn, rules);
}

QString FlatUI::setScrollBarQss(QWidget *scroll, int radius, int handleMinLength, int barThickness,
                                const QString &bgColor, const QString &handleNormalColor,
                                const QString &handleHoverColor, const QString &handlePressedColor)
{
    const int padding = 0;
    QStringList rules;
    for (const QString &orientation : {QStringLiteral("horizontal"), QStringLiteral("vertical")}) {
        const bool horizontal = orientation == QLatin1String("horizontal");
        // A horizontal bar's thickness is its height, its handle's length the width.
        const QString across = horizontal ? QStringLiteral("height") : QStringLiteral("width");
        const QString along = horizontal ? QStringLiteral("width") : QStringLiteral("height");
        // Equal minimum and maximum fix the thickness: a horizontal bar of 12 gets min-height:12px
        // and max-height:12px.
        rules << QStringLiteral("QScrollBar:%1{background:%2;padding:%3px;border-radius:%4px;min-%5:%6px;max-%5:%6px;}")
                     .arg(orientation, bgColor, num(padding), num(radius), across, num(barThickness));
        // The minimum length keeps the handle large enough to grab when the content is very long.
        rules << QStringLiteral("QScrollBar::handle:%1{background:%2;min-%3:%4px;border-radius:%5px;}")
                     .arg(orientation, handleNormalColor, along, num(handleMinLength), num(radius));
        rules << QStringLiteral("QScrollBar::handle:%1:hover{background:%2;}").arg(orientation, handleHoverColor);
        // Follows the hover rule for the same reason as on the push button: a handle being dragged
        // is usually hovered too.
        rules << QStringLiteral("QScrollBar::handle:%1:pressed{background:%2;}").arg(orientation, handlePressedColor);
        // Clears the areas on both sides of the handle and the end buttons, so that the bar's own
        // background shows there.
        for (const char *part : {"add-page", "sub-page", "add-line", "sub-line"}) {
            rules << QStringLiteral("QScrollBar::%1:%2{background:none;}").arg(QLatin1String(part), orientation);
        }
    }
    return applySheet(scroll, rules);
}
