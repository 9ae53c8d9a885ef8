/*
 * Paints a horizontal bar divided in proportion to three integer shares. The setters here store a
 * changed setting and call update(); the layout is worked out afresh in paintEvent. The segment
 * steps depend on their order: the first two store pixel widths that place the segments after
 * them, and the third takes the remainder. drawSegment paints and labels all three.
 */
#include "progressthree.h"

#include "roundedbar_p.h"
#include "values/assign.h"

#include <QPainter>

#include <cmath>

ProgressThree::ProgressThree(QWidget *parent)
    : QWidget(parent)
    , value1(10)
    , value2(10)
    , value3(10)
    , color1(34, 163, 169)
    , color2(255, 192, 1)
    , color3(214, 77, 84)
    , radius(0)
    , autoRadius(false)
    , showValue(false)
    , showPercent(false)
    , autoFont(false)
    , borderWidth(0)
    , borderColor(255, 255, 255)
    , bgColor(40, 45, 48)
    , textColor(255, 255, 255)
    , width1(0)
    , width2(0)
    , width3(0)
{
}

void ProgressThree::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // The radius must be settled before any segment is drawn, as drawSegment clips with it.
    followHeight();
    if (autoFont) {
        QFont font;
        // The new QFont starts from the application's default, so the widget's own font is not
        // used in this mode. A height of 30 gives 24 pixels; a height of 1 gives 0, which
        // setPixelSize does not accept.
        const int pixelSize = int(height() * 0.8);
        if (pixelSize > 0) {
            font.setPixelSize(pixelSize);
        }
        painter.setFont(font);
    }

    drawBg(&painter);
    drawValue1(&painter);
    drawValue2(&painter);
    // A zero third share would still fill the columns lost to rounding: shares 1, 2 and 0 on 100
    // pixels take 33 and 66, and the last column stays background.
    if (value3 > 0) {
        drawValue3(&painter);
    }
    if (borderWidth > 0) {
        drawBorder(&painter);
    }
}

// A segment's share of the whole; 0 for every segment when all three are 0.  The sum is
// taken in qint64: three shares near INT_MAX add up past the int range.
double ProgressThree::ratio(int value) const
{
    const qint64 sum = qint64(value1) + value2 + value3;
    return sum > 0 ? double(value) / double(sum) : 0;
}

void ProgressThree::drawValue1(QPainter *painter)
{
    width1 = int(width() * ratio(value1));
    drawSegment(painter, value1, 0, width1, color1);
}

void ProgressThree::drawValue2(QPainter *painter)
{
    width2 = int(width() * ratio(value2));
    drawSegment(painter, value2, width1, width2, color2);
}

// The third segment takes what the first two leave, so the three fill the width exactly.
void ProgressThree::drawValue3(QPainter *painter)
{
    // Three equal shares on 100 pixels give 33, 33 and 34.
    width3 = width() - width1 - width2;
    drawSegment(painter, value3, width1 + width2, width3, color3);
}

void ProgressThree::drawSegment(QPainter *painter, int value, int left, int width, const QColor &color)
{
    // With all shares 0 neither a block nor a label is drawn.
    if (qint64(value1) + value2 + value3 == 0) {
        return;
    }
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    // The clip is given the whole widget's size, not the segment's, so the seams between segments
    // stay straight. The save and restore around it keep it from reaching the next step.
    RoundedBar::clipToBar(painter, size(), radius);
    const QRect segment(left, 0, width, height());
    painter->drawRect(segment);

    if (showValue) {
        // Each percentage is rounded on its own: three equal shares read 33% each, 99 in all.
        const QString text = showPercent ? QStringLiteral("%1%").arg(ratio(value) * 100, 0, 'f', 0) : QString::number(value);
        painter->setPen(textColor);
        painter->drawText(segment, Qt::AlignCenter, text);
    }
    painter->restore();
}

int ProgressThree::getValue1() const { return value1; }
int ProgressThree::getValue2() const { return value2; }
int ProgressThree::getValue3() const { return value3; }
QColor ProgressThree::getColor1() const { return color1; }
QColor ProgressThree::getColor2() const { return color2; }
QColor ProgressThree::getColor3() const { return color3; }
bool ProgressThree::getShowValue() const { return showValue; }
bool ProgressThree::getShowPercent() const { return showPercent; }
bool ProgressThree::getAutoFont() const { return autoFont; }
QColor ProgressThree::getTextColor() const { return textColor; }

ZEB_ROUNDED_BAR_MEMBERS(ProgressThree)

QSize ProgressThree::sizeHint() const
{
    return QSize(300, 30);
}

QSize ProgressThree::minimumSizeHint() const
{
    return QSize(10, 5);
}

void ProgressThree::setValue1(int value1)
{
    // The sign is tested first, so a negative share leaves the stored one untouched; 0 is allowed.
    if (value1 >= 0 && assignChanged(this->value1, value1)) {
        update();
    }
}

void ProgressThree::setValue2(int value2)
{
    if (value2 >= 0 && assignChanged(this->value2, value2)) {
        update();
    }
}

void ProgressThree::setValue3(int value3)
{
    if (value3 >= 0 && assignChanged(this->value3, value3)) {
        update();
    }
}

void ProgressThree::setColor1(const QColor &color1)
{
    if (assignChanged(this->color1, color1)) {
        update();
    }
}

void ProgressThree::setColor2(const QColor &color2)
{
    if (assignChanged(this->color2, color2)) {
        update();
    }
}

void ProgressThree::setColor3(const QColor &color3)
{
    if (assignChanged(this->color3, color3)) {
        update();
    }
}

void ProgressThree::setShowValue(bool showValue)
{
    if (assignChanged(this->showValue, showValue)) {
        update();
    }
}

void ProgressThree::setShowPercent(bool showPercent)
{
    if (assignChanged(this->showPercent, showPercent)) {
        update();
    }
}

void ProgressThree::setAutoFont(bool autoFont)
{
    // Switching this off needs no undoing, as the large font is set on the painter of one paint,
    // not on the widget.
    if (assignChanged(this->autoFont, autoFont)) {
        update();
    }
}

void ProgressThree::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        update();
    }
}
