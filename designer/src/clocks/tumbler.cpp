#include "tumbler.h"

#include "values/assign.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

Tumbler::Tumbler(QWidget *parent)
    : QWidget(parent)
    , currentIndex(0)
    , currentValue(QStringLiteral("1"))
    , horizontal(false)
    , foreground(140, 140, 140)
    , background(40, 40, 40)
    , lineColor(46, 142, 180, 200)
    , textColor(255, 255, 255)
    , visibleRows(3)
    , offset(0)
    , pressed(false)
    , pressedPos(0)
    , currentPos(0)
    , lastIndex(-1)
{
    for (int i = 1; i <= 12; ++i) {
        listValue << QString::number(i);
    }
    setFont(QFont(QStringLiteral("Arial"), 8));
}

int Tumbler::side() const
{
    return horizontal ? width() : height();
}

int Tumbler::axisPos(const QMouseEvent *event) const
{
    return horizontal ? event->pos().x() : event->pos().y();
}

void Tumbler::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    pressedPos = axisPos(event);
}

void Tumbler::mouseMoveEvent(QMouseEvent *event)
{
    const int count = listValue.count();
    if (count <= 1 || !pressed) {
        return;
    }

    // The first item cannot be pulled further toward the bottom, the last one no further
    // toward the top.
    const int pos = axisPos(event);
    if ((currentIndex == 0 && pos >= pressedPos) || (currentIndex == count - 1 && pos <= pressedPos)) {
        return;
    }

    // The drum moves at most one row from its anchor; the paint turns a full row into the
    // next item and moves the anchor by the same row, so a long drag rolls item by item.
    const int step = side() / visibleRows;
    offset = qBound(-step, pos - pressedPos, step);

    if (currentIndex != lastIndex) {
        emitSelection();
        lastIndex = currentIndex;
    }
    update();
}

void Tumbler::mouseReleaseEvent(QMouseEvent *)
{
    if (pressed) {
        pressed = false;
        checkPosition();
    }
}

// A release settles on a neighbour when the selected text has left the middle: its leading
// edge above the middle after a pull toward the top, below it after a pull toward the bottom.
void Tumbler::checkPosition()
{
    const int middle = side() / 2;
    if (offset < 0 && currentPos < middle) {
        offset = 0;
        setCurrentIndex(currentIndex + 1);
    } else if (offset >= 0 && currentPos > middle) {
        offset = 0;
        setCurrentIndex(currentIndex - 1);
    }
}

void Tumbler::wheelEvent(QWheelEvent *event)
{
    // Only a vertical wheel turns the drum, whichever way the drum runs.
    const QPoint delta = event->angleDelta();
    if (qAbs(delta.x()) > qAbs(delta.y())) {
        return;
    }

    // One notch of 120 is one item; away from the user selects earlier items.
    const int steps = delta.y() / 8 / 15;
    const int last = listValue.count() - 1;
    const int target = currentIndex - steps;
    if (steps > 0) {
        setCurrentIndex(target > 0 ? target : 0);
    } else {
        setCurrentIndex(target < last ? target : last);
    }
}

void Tumbler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const int count = listValue.count();
    const int step = side() / visibleRows;

    // Roll the drum by one item for each full row the drag has moved it.  The selection
    // is the stored index, not the first item with the selected text, so that every copy
    // of a repeated item can be selected.  A picker too small for a row does not roll.
    int index = currentIndex;
    if (step > 0) {
        if (offset >= step && index > 0) {
            pressedPos += step;
            offset -= step;
            --index;
        }
        if (offset <= -step && index < count - 1) {
            pressedPos -= step;
            offset += step;
            ++index;
        }
    }
    currentIndex = index;
    currentValue = listValue.at(index);

    drawBg(&painter);
    drawLine(&painter);

    painter.setPen(textColor);
    drawText(&painter, index, offset);

    painter.setPen(foreground);
    if (index > 0) {
        drawText(&painter, index - 1, offset - step);
    }
    if (index < count - 1) {
        drawText(&painter, index + 1, offset + step);
    }
}

void Tumbler::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);
    painter->drawRect(rect());
    painter->restore();
}

void Tumbler::drawLine(QPainter *painter)
{
    const int margin = 10;
    const int w = width();
    const int h = height();

    painter->save();
    painter->setBrush(Qt::NoBrush);
    QPen pen(lineColor, 3);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    if (horizontal) {
        painter->drawLine(w / 3, margin, w / 3, h - margin);
        painter->drawLine(2 * (w / 3), margin, 2 * (w / 3), h - margin);
    } else {
        painter->drawLine(margin, h / 3, w - margin, h / 3);
        painter->drawLine(margin, 2 * (h / 3), w - margin, 2 * (h / 3));
    }
    painter->restore();
}

void Tumbler::drawText(QPainter *painter, int index, int offset)
{
    painter->save();

    // An item grows as it nears the middle and shrinks as it leaves it; a picker too small
    // for a positive size keeps the widget font's own size.
    QFont font = painter->font();
    const int pixelSize = (side() - qAbs(offset)) / 8;
    if (pixelSize > 0) {
        font.setPixelSize(pixelSize);
    }
    painter->setFont(font);

    const QString text = listValue.at(index);
    const QFontMetrics metrics(font);
    int lead;
    if (horizontal) {
        const int textWidth = metrics.horizontalAdvance(text);
        lead = width() / 2 + offset - textWidth / 2;
        painter->drawText(QRect(lead, 0, textWidth, height()), Qt::AlignCenter, text);
    } else {
        const int textHeight = metrics.height();
        lead = height() / 2 + offset - textHeight / 2;
        painter->drawText(QRect(0, lead, width(), textHeight), Qt::AlignCenter, text);
    }
    if (index == currentIndex) {
        currentPos = lead;
    }

    painter->restore();
}

void Tumbler::emitSelection()
{
    Q_EMIT currentIndexChanged(currentIndex);
    Q_EMIT currentValueChanged(currentValue);
}

int Tumbler::getCurrentIndex() const { return currentIndex; }
QString Tumbler::getCurrentValue() const { return currentValue; }
bool Tumbler::getHorizontal() const { return horizontal; }
QColor Tumbler::getForeground() const { return foreground; }
QColor Tumbler::getBackground() const { return background; }
QColor Tumbler::getLineColor() const { return lineColor; }
QColor Tumbler::getTextColor() const { return textColor; }
QStringList Tumbler::getListValue() const { return listValue; }

QSize Tumbler::sizeHint() const
{
    return QSize(50, 150);
}

QSize Tumbler::minimumSizeHint() const
{
    return QSize(10, 10);
}

void Tumbler::setListValue(const QStringList &listValue)
{
    if (listValue.isEmpty()) {
        return;
    }
    this->listValue = listValue;
    setCurrentIndex(0);
    setCurrentValue(listValue.first());
    update();
}

void Tumbler::setCurrentIndex(int currentIndex)
{
    if (currentIndex < 0 || currentIndex >= listValue.count()) {
        return;
    }
    this->currentIndex = currentIndex;
    currentValue = listValue.at(currentIndex);
    emitSelection();
    update();
}

void Tumbler::setCurrentValue(const QString &currentValue)
{
    const int index = listValue.indexOf(currentValue);
    if (index < 0) {
        return;
    }
    this->currentValue = currentValue;
    currentIndex = index;
    emitSelection();
    update();
}

void Tumbler::setHorizontal(bool horizontal)
{
    if (assignChanged(this->horizontal, horizontal)) {
        update();
    }
}

void Tumbler::setForeground(const QColor &foreground)
{
    if (assignChanged(this->foreground, foreground)) {
        update();
    }
}

void Tumbler::setBackground(const QColor &background)
{
    if (assignChanged(this->background, background)) {
        update();
    }
}

void Tumbler::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        update();
    }
}

void Tumbler::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        update();
    }
}
