#include "sliderrange.h"

#include "cache/facecache.h"
#include "sliderpair_p.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/enumvalue.h"
#include "values/valuerange.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

SliderRange::SliderRange(QWidget *parent)
    : QWidget(parent)
    , look(new FaceCache)
    , minValue(0)
    , maxValue(100)
    , leftValue(40)
    , rightValue(60)
    , borderWidth(3)
    , horizontal(true)
    , showText(false)
    , usedColor(24, 189, 155)
    , freeColor(70, 70, 70)
    , textColor(80, 80, 80)
    , rangeTextColor(200, 200, 200)
    , sliderColor(250, 250, 250)
    , borderColor(255, 107, 107)
    , sliderStyle(SliderStyle_Line)
    , sliderBgPercent(SliderBgPercent_0_2)
    , sliderPercent(SliderPercent_0_3)
    , leftPressed(false)
    , rightPressed(false)
    , bothPressed(false)
    , pressX(0)
    , sliderWidth(0)
{
    setFont(QFont(QStringLiteral("Arial"), 8));
}

SliderRange::~SliderRange() = default;

// The track thickness in whole pixels.
int SliderRange::trackThickness() const
{
    return int(qint64(height()) * sliderBgPercent / 10);
}

// The x of a value, truncated to a whole pixel.
int SliderRange::handleX(int value) const
{
    const double k = width() / (double(maxValue) - minValue);
    return ValueRange::toInt((double(value) - minValue) * k);
}

// The value under x, for an x on the widget (0..width), truncated to a whole number.
int SliderRange::valueAt(int x) const
{
    return ValueRange::toInt(minValue + std::trunc(x * (double(maxValue) - minValue) / width()));
}

void SliderRange::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool onLeft = leftSliderRect.contains(event->pos());
    const bool onRight = rightSliderRect.contains(event->pos());
    if (onLeft && onRight && leftValue == rightValue) {
        // Two handles on one value: the left one could not widen the range to the right, nor
        // the right one to the left, so the first move decides which handle it drags.
        bothPressed = true;
        pressX = event->x();
    } else if (onLeft) {
        leftPressed = true;
    } else if (onRight) {
        rightPressed = true;
    } else {
        return;
    }
    changeLook();
}

void SliderRange::mouseReleaseEvent(QMouseEvent *)
{
    leftPressed = false;
    rightPressed = false;
    bothPressed = false;
    changeLook();
}

void SliderRange::mouseMoveEvent(QMouseEvent *event)
{
    if (bothPressed) {
        if (event->x() == pressX) {
            return;
        }
        bothPressed = false;
        (event->x() < pressX ? leftPressed : rightPressed) = true;
    }
    if ((!leftPressed && !rightPressed) || width() <= 0) {
        return;
    }

    // The pointer is held to the widget, so a fast drag past an end lands on that end.
    const int value = valueAt(qBound(0, event->x(), width()));
    if (leftPressed) {
        if (value > rightValue) {
            return;
        }
        leftValue = value;
    } else {
        if (value < leftValue) {
            return;
        }
        rightValue = value;
    }
    emit valueChanged(leftValue, rightValue);
    changeLook();
}

void SliderRange::paintEvent(QPaintEvent *)
{
    // Nothing moves by itself: the picture is drawn once per change and blitted otherwise.
    // The handles' rectangles are placed while drawing; every change that moves them drops
    // the picture, so the ones placed when it was drawn still hold while it is blitted.
    QPainter painter(this);
    look->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawSliderBg(p);
        if (sliderStyle == SliderStyle_Line) {
            drawSliderLine(p);
        } else {
            drawSliderCircle(p);
        }
        drawValue(p);
    });
}

void SliderRange::drawSliderBg(QPainter *painter)
{
    const int w = width();
    const int h = height();
    const int t = trackThickness();

    painter->save();
    painter->setPen(QPen(freeColor, DrawBounds::penWidth(t), Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(QPoint(t / 2 + 1, h / 2), QPoint(w - t / 2 - 1, h / 2));
    painter->restore();
}

void SliderRange::drawSliderLine(QPainter *painter)
{
    const int h = height();
    const int t = trackThickness();
    sliderWidth = int(qint64(h) * sliderPercent / 10);

    const int xl = handleX(leftValue);
    const int xr = handleX(rightValue);
    // Each bar is centred on its value's x, and so is the rectangle that grabs it and holds
    // its value: a handle at the maximum stays within reach.
    leftSliderRect = QRect(xl - sliderWidth / 2, 0, sliderWidth, h);
    rightSliderRect = QRect(xr - sliderWidth / 2, 0, sliderWidth, h);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(usedColor);
    painter->drawRect(QRect(xl, (h - t) / 2, DrawBounds::saturate(qint64(xr) - xl), t));

    painter->setPen(QPen(usedColor, DrawBounds::penWidth(sliderWidth), Qt::SolidLine, Qt::RoundCap));
    for (int x : {xl, xr}) {
        painter->drawLine(QPoint(x, sliderWidth), QPoint(x, h - sliderWidth));
    }
    painter->restore();
}

void SliderRange::drawSliderCircle(QPainter *painter)
{
    const int h = height();
    const int t = trackThickness();
    // The disc stays one pixel inside the height.
    sliderWidth = int(qint64(h) * sliderPercent / 10);
    if (sliderWidth >= h / 2) {
        sliderWidth = qMax(0, h / 2 - 1);
    }

    const int d = 2 * sliderWidth;
    const int y = (h - d) / 2;
    const double k = width() / (double(maxValue) - minValue);
    auto disc = [&](int value) {
        return QRect(ValueRange::toInt((double(value) - minValue) * k - sliderWidth), y, d, d);
    };
    leftSliderRect = disc(leftValue);
    rightSliderRect = disc(rightValue);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(usedColor);
    painter->drawRect(QRect(DrawBounds::saturate(qint64(leftSliderRect.x()) + sliderWidth), (h - t) / 2,
                            DrawBounds::saturate(qint64(rightSliderRect.x()) - leftSliderRect.x()), t));

    // The border is any int: beyond the reach of a widget it rings as one just past the edge.
    const int border = DrawBounds::length(borderWidth);
    for (const QRect &handle : {leftSliderRect, rightSliderRect}) {
        const qint64 outer = qint64(d) + 2 * qint64(border);
        if (outer > 0) {
            painter->setBrush(borderColor);
            painter->drawEllipse(QRectF(double(handle.x()) - border, double(handle.y()) - border, outer, outer));
        }
        painter->setBrush(sliderColor);
        painter->drawEllipse(handle);
    }
    painter->restore();
}

void SliderRange::drawValue(QPainter *painter)
{
    const int pixelSize = int(leftSliderRect.width() / 1.6);
    if (!showText || pixelSize <= 0) {
        return;
    }

    painter->save();
    QFont font;
    font.setPixelSize(pixelSize);
    painter->setFont(font);
    painter->setPen(textColor);
    painter->drawText(leftSliderRect, Qt::AlignCenter, QString::number(leftValue));
    painter->drawText(rightSliderRect, Qt::AlignCenter, QString::number(rightValue));
    painter->restore();
}

int SliderRange::getMinValue() const { return minValue; }
int SliderRange::getMaxValue() const { return maxValue; }
int SliderRange::getLeftValue() const { return leftValue; }
int SliderRange::getRightValue() const { return rightValue; }
int SliderRange::getBorderWidth() const { return borderWidth; }
bool SliderRange::getHorizontal() const { return horizontal; }
bool SliderRange::getShowText() const { return showText; }
QColor SliderRange::getUsedColor() const { return usedColor; }
QColor SliderRange::getFreeColor() const { return freeColor; }
QColor SliderRange::getTextColor() const { return textColor; }
QColor SliderRange::getRangeTextColor() const { return rangeTextColor; }
QColor SliderRange::getSliderColor() const { return sliderColor; }
QColor SliderRange::getBorderColor() const { return borderColor; }
SliderRange::SliderStyle SliderRange::getSliderStyle() const { return sliderStyle; }
SliderRange::SliderBgPercent SliderRange::getSliderBgPercent() const { return sliderBgPercent; }
SliderRange::SliderPercent SliderRange::getSliderPercent() const { return sliderPercent; }

QSize SliderRange::sizeHint() const
{
    return QSize(300, 50);
}

QSize SliderRange::minimumSizeHint() const
{
    return QSize(10, 10);
}

void SliderRange::setRange(int minValue, int maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    if (SliderPair::pullInto(leftValue, rightValue, minValue, maxValue)) {
        emit valueChanged(leftValue, rightValue);
    }
    changeLook();
}

ZEB_INT_RANGE_BOUNDS(SliderRange)

void SliderRange::setCurrentRange(int leftValue, int rightValue)
{
    if (!SliderPair::accepts(leftValue, rightValue, minValue, maxValue)) {
        return;
    }
    this->leftValue = leftValue;
    this->rightValue = rightValue;
    emit valueChanged(leftValue, rightValue);
    changeLook();
}

// An end set past the other one takes the other one along onto itself, so that a form, which
// sets the left end first, loads any pair it was saved with.
void SliderRange::setLeftValue(int leftValue)
{
    const QPair<int, int> pair = ValueRange::withLower(rightValue, leftValue, ValueRange::Follow::Meet);
    setCurrentRange(pair.first, pair.second);
}

void SliderRange::setRightValue(int rightValue)
{
    const QPair<int, int> pair = ValueRange::withUpper(leftValue, rightValue, ValueRange::Follow::Meet);
    setCurrentRange(pair.first, pair.second);
}

void SliderRange::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        changeLook();
    }
}

void SliderRange::setHorizontal(bool horizontal)
{
    if (assignChanged(this->horizontal, horizontal)) {
        changeLook();
    }
}

void SliderRange::setShowText(bool showText)
{
    if (assignChanged(this->showText, showText)) {
        changeLook();
    }
}

void SliderRange::setUsedColor(const QColor &usedColor)
{
    if (assignChanged(this->usedColor, usedColor)) {
        changeLook();
    }
}

void SliderRange::setFreeColor(const QColor &freeColor)
{
    if (assignChanged(this->freeColor, freeColor)) {
        changeLook();
    }
}

void SliderRange::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeLook();
    }
}

void SliderRange::setRangeTextColor(const QColor &rangeTextColor)
{
    if (assignChanged(this->rangeTextColor, rangeTextColor)) {
        changeLook();
    }
}

void SliderRange::setSliderColor(const QColor &sliderColor)
{
    if (assignChanged(this->sliderColor, sliderColor)) {
        changeLook();
    }
}

void SliderRange::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changeLook();
    }
}

void SliderRange::setSliderStyle(const SliderStyle &sliderStyle)
{
    if (assignEnumerator(this->sliderStyle, sliderStyle)) {
        changeLook();
    }
}

void SliderRange::setSliderBgPercent(const SliderBgPercent &sliderBgPercent)
{
    if (assignEnumerator(this->sliderBgPercent, sliderBgPercent)) {
        changeLook();
    }
}

void SliderRange::setSliderPercent(const SliderPercent &sliderPercent)
{
    if (assignEnumerator(this->sliderPercent, sliderPercent)) {
        changeLook();
    }
}

void SliderRange::changeLook()
{
    look->invalidate();
    update();
}
