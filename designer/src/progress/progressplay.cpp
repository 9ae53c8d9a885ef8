#include "progressplay.h"

#include "roundedbar_p.h"
#include "values/assign.h"

#include <QPainter>
#include <QtGlobal>

#include <cmath>

ProgressPlay::ProgressPlay(QWidget *parent)
    : QWidget(parent)
    , valueAll(100)
    , valuePlay(20)
    , valueLoad(50)
    , colorPlay(34, 163, 169)
    , colorLoad(255, 192, 1)
    , bgColor(40, 45, 48)
    , textColor(255, 255, 255)
    , radius(0)
    , autoRadius(false)
    , showProgressRadius(false)
    , borderWidth(0)
    , borderColor(255, 255, 255)
{
}

void ProgressPlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    followHeight();

    drawBg(&painter);
    drawValueLoad(&painter);
    drawValuePlay(&painter);
    if (borderWidth > 0) {
        drawBorder(&painter);
    }
}

void ProgressPlay::drawValueLoad(QPainter *painter)
{
    drawPart(painter, valueLoad, colorLoad);
}

void ProgressPlay::drawValuePlay(QPainter *painter)
{
    drawPart(painter, valuePlay, colorPlay);
}

void ProgressPlay::drawPart(QPainter *painter, int value, const QColor &color)
{
    if (valueAll == 0) {
        return;
    }
    painter->save();
    RoundedBar::fillPart(painter, size(), std::trunc(width() * (double(value) / valueAll)), radius, showProgressRadius, color);
    painter->restore();
}

int ProgressPlay::getValueAll() const { return valueAll; }
int ProgressPlay::getValuePlay() const { return valuePlay; }
int ProgressPlay::getValueLoad() const { return valueLoad; }
QColor ProgressPlay::getColorPlay() const { return colorPlay; }
QColor ProgressPlay::getColorLoad() const { return colorLoad; }
QColor ProgressPlay::getTextColor() const { return textColor; }

ZEB_ROUNDED_BAR_MEMBERS(ProgressPlay)
ZEB_ROUNDED_PART_MEMBERS(ProgressPlay)

QSize ProgressPlay::sizeHint() const
{
    return QSize(300, 30);
}

QSize ProgressPlay::minimumSizeHint() const
{
    return QSize(10, 5);
}

// Each amount is checked against the one above it only: played against loaded, loaded
// against the whole.  Lowering the whole or the loaded amount is taken as it is, so that
// shorter media or an emptied buffer can be set from the top down, and no setter moves
// another amount to make room.
// A lowered bound pulls the amounts above it down, so they always lie in order: a form sets
// each amount after its bound and could not bring back one left above it.
void ProgressPlay::setValueAll(int valueAll)
{
    if (valueAll >= 0 && assignChanged(this->valueAll, valueAll)) {
        valueLoad = qMin(valueLoad, valueAll);
        valuePlay = qMin(valuePlay, valueLoad);
        update();
    }
}

void ProgressPlay::setValuePlay(int valuePlay)
{
    if (valuePlay >= 0 && valuePlay <= valueLoad && assignChanged(this->valuePlay, valuePlay)) {
        update();
    }
}

void ProgressPlay::setValueLoad(int valueLoad)
{
    if (valueLoad >= 0 && valueLoad <= valueAll && assignChanged(this->valueLoad, valueLoad)) {
        valuePlay = qMin(valuePlay, valueLoad);
        update();
    }
}

void ProgressPlay::setColorPlay(const QColor &colorPlay)
{
    if (assignChanged(this->colorPlay, colorPlay)) {
        update();
    }
}

void ProgressPlay::setColorLoad(const QColor &colorLoad)
{
    if (assignChanged(this->colorLoad, colorLoad)) {
        update();
    }
}

void ProgressPlay::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        update();
    }
}

