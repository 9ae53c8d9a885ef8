/*
 * Paints a progress bar whose range and value come from QProgressBar and whose look is held here.
 * Each paint settles the radius, then lays down background, value part with text, and border, so
 * later layers cover earlier ones. The setters ask for a repaint through update() and draw nothing
 * themselves.
 */
#include "xprogressbar.h"

#include "roundedbar_p.h"
#include "values/assign.h"

#include <QPainter>

#include <cmath>

XProgressBar::XProgressBar(QWidget *parent)
    : QProgressBar(parent)
    , valueBrush(Qt::NoBrush)
    , valueColor(34, 163, 169)
    , bgColor(40, 45, 48)
    , textColor(255, 255, 255)
    , radius(0)
    , autoRadius(false)
    , showProgressRadius(false)
    , borderWidth(0)
    , borderColor(255, 255, 255)
{
}

void XProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // Must come first: the background, the clip and the border all read the radius this may
    // replace.
    followHeight();

    drawBg(&painter);
    drawValue(&painter);
    if (borderWidth > 0) {
        drawBorder(&painter);
    }
}

void XProgressBar::drawValue(QPainter *painter)
{
    // The base reports minimum - 1 until a value is set: that is no value to show, neither
    // as a part nor as the text "-1".
    if (value() < minimum()) {
        return;
    }
    // fillPart leaves its clip, pen and brush on the painter; without this pair the border would
    // be clipped too.
    painter->save();
    // In double: maximum - minimum overflows int for the widest ranges.
    const double share = RoundedBar::share(value(), minimum(), maximum());
    // Whole pixels only: 25 in 0..200 on a 250 wide bar gives 0.125, 31.25, then 31.
    RoundedBar::fillPart(painter, size(), std::trunc(width() * share), radius, showProgressRadius,
                         RoundedBar::brushOr(valueBrush, valueColor));

    painter->setPen(textColor);
    painter->drawText(rect(), Qt::AlignCenter, QString::number(value()));
    painter->restore();
}

QBrush XProgressBar::getValueBrush() const { return valueBrush; }
QColor XProgressBar::getValueColor() const { return valueColor; }
QColor XProgressBar::getTextColor() const { return textColor; }

// Defines drawBg, drawBorder and followHeight, which paintEvent calls.
ZEB_ROUNDED_BAR_MEMBERS(XProgressBar)
ZEB_ROUNDED_PART_MEMBERS(XProgressBar)

QSize XProgressBar::sizeHint() const
{
    return QSize(300, 30);
}

QSize XProgressBar::minimumSizeHint() const
{
    return QSize(10, 5);
}

void XProgressBar::setValueBrush(const QBrush &valueBrush)
{
    if (assignChanged(this->valueBrush, valueBrush)) {
        update();
    }
}

void XProgressBar::setValueColor(const QColor &valueColor)
{
    // While a value brush is set, a new colour repaints but does not show.
    if (assignChanged(this->valueColor, valueColor)) {
        update();
    }
}

void XProgressBar::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        update();
    }
}

