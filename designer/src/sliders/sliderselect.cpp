#include "sliderselect.h"

#include "cache/facecache.h"
#include "sliderpair_p.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/valuerange.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// A layout position worked out in doubles, truncated to a whole pixel within reach.
int pixel(double value)
{
    return int(DrawBounds::coordinate(value));
}

} // namespace

SliderSelect::SliderSelect(QWidget *parent)
    : QWidget(parent)
    , look(new FaceCache)
    , minValue(-100)
    , maxValue(100)
    , leftValue(-10)
    , rightValue(10)
    , rangeValue(20)
    , step(1)
    , borderWidth(1)
    , horizontal(true)
    , usedColor(24, 189, 155)
    , freeColor(100, 100, 100)
    , textColor(255, 255, 255)
    , rangeTextColor(255, 255, 255)
    , sliderColor(255, 107, 107)
    , borderColor(70, 70, 70)
    , btnNormalColor(150, 150, 150)
    , btnPressColor(200, 200, 200)
    , rangePressed(false)
    , leftPressed(false)
    , rightPressed(false)
    , leftBtnPressed(false)
    , rightBtnPressed(false)
{
    setFont(QFont(QStringLiteral("Arial"), 10));
}

SliderSelect::~SliderSelect() = default;

// Pixels per unit along the track between the two arrow buttons; 0 or less when the
// widget leaves the track no length.
double SliderSelect::pixelsPerUnit() const
{
    return (width() - 2.0 * btnWidth) / (double(maxValue) - minValue);
}

// The border width, which may be any int, as far as a widget can show it.
int SliderSelect::border() const
{
    return DrawBounds::length(borderWidth);
}

void SliderSelect::resizeEvent(QResizeEvent *)
{
    layoutButtons();
    updateUI();
}

void SliderSelect::layoutButtons()
{
    const int bw = border();
    const int w = width();
    const int h = height();
    leftBtnRect = QRect(bw, topSpace, btnWidth - 2 * bw, h - topSpace);
    rightBtnRect = QRect(w - btnWidth + bw, topSpace, btnWidth - 2 * bw, h - topSpace);
}

// Lays the window out from the selection and the boxes over its ends, and repaints.
void SliderSelect::updateUI()
{
    const double ppu = pixelsPerUnit();
    const int bw = border();
    rangeRect = QRect(pixel(btnWidth + (double(leftValue) - minValue) * ppu), bw / 2 + topSpace,
                      pixel(rangeValue * ppu - bw), height() - topSpace - 2 * bw);
    placeBoxes();
    changeLook();
}

// Each box is centred on one end of the window.
void SliderSelect::placeBoxes()
{
    leftRect = QRect(rangeRect.x() - 15, 0, 30, 20);
    rightRect = QRect(rangeRect.right() - 15, 0, 30, 20);
}

void SliderSelect::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }

    const QPoint pos = event->pos();
    pressPoint = movePoint = pos;
    rangePressed = leftPressed = rightPressed = false;

    if (rangeRect.contains(pos)) {
        rangePressed = true;
        pressRangeRect = rangeRect;
        changeLook();
    } else if (leftRect.contains(pos)) {
        leftPressed = true;
        pressLeftRect = leftRect;
        changeLook();
    } else if (rightRect.contains(pos)) {
        rightPressed = true;
        pressRightRect = rightRect;
        changeLook();
    } else if (rightBtnRect.contains(pos)) {
        rightBtnPressed = true;
        shiftWindow(step);
    } else if (leftBtnRect.contains(pos)) {
        leftBtnPressed = true;
        shiftWindow(-qint64(step));
    }
}

// An arrow moves the window by `by`, stopping it at either end of the range, and reports
// where it is, also when it could not move.
void SliderSelect::shiftWindow(qint64 by)
{
    leftValue = int(qBound<qint64>(minValue, qint64(leftValue) + by, qint64(maxValue) - rangeValue));
    rightValue = leftValue + rangeValue;
    emit valueChanged(leftValue, rightValue);
    updateUI();
}

void SliderSelect::mouseMoveEvent(QMouseEvent *event)
{
    movePoint = event->pos();
    const int dx = movePoint.x() - pressPoint.x();
    if (rangePressed) {
        moveWindow(dx);
    } else if (leftPressed) {
        moveLeftEnd(dx);
    } else if (rightPressed) {
        moveRightEnd(dx);
    }
}

// The window follows the pointer between the arrow buttons and lands on either end of the
// range when it reaches that end.
void SliderSelect::moveWindow(int dx)
{
    const QRect &r = pressRangeRect;
    const qint64 w = width();
    const qint64 lastRight = w - btnWidth - 3;
    if (qint64(r.left()) + dx <= btnWidth) {
        rangeRect.moveLeft(btnWidth);
        leftValue = minValue;
    } else if (qint64(r.right()) + dx >= lastRight) {
        rangeRect.moveRight(int(lastRight));
        leftValue = maxValue - rangeValue;
    } else {
        // Here the window lies strictly inside the track, which therefore has a length.
        rangeRect.moveLeft(r.left() + dx);
        const double fraction = (rangeRect.x() - btnWidth) / double(w - 2 * btnWidth);
        const double value = std::trunc(minValue + fraction * (double(maxValue) - minValue));
        leftValue = int(qBound(double(minValue), value, double(maxValue) - rangeValue));
    }
    placeBoxes();
    rightValue = leftValue + rangeValue;
    emit valueChanged(leftValue, rightValue);
    changeLook();
}

// The left box moves between the left end of the track and the right box; the window's
// left edge follows it.
void SliderSelect::moveLeftEnd(int dx)
{
    const qint64 x = qint64(pressLeftRect.x()) + dx;
    if (x <= btnWidth - 15) {
        leftRect.moveLeft(btnWidth - 15);
        leftValue = minValue;
    } else if (x >= rightRect.x()) {
        leftRect.moveLeft(rightRect.x());
        leftValue = rightValue;
    } else {
        leftRect.moveLeft(int(x));
        // The value under the box's middle pixel; a track of no length has only its minimum.
        const double ppu = pixelsPerUnit();
        const double value = ppu > 0 ? std::trunc(minValue + (leftRect.x() + 14 - btnWidth) / ppu) : minValue;
        leftValue = int(qBound(double(minValue), value, double(rightValue)));
    }
    rangeRect.setLeft(leftRect.x() + 15);
    rangeValue = rightValue - leftValue;
    emit valueChanged(leftValue, rightValue);
    emit rangeChanged(rangeValue);
    changeLook();
}

// The right box moves between the left box and the right end of the track; the window's
// right edge follows it.
void SliderSelect::moveRightEnd(int dx)
{
    const QRect &r = pressRightRect;
    const qint64 lastRight = qint64(width()) - btnWidth + 11;
    bool following = false;
    if (qint64(r.x()) + dx <= leftRect.x()) {
        rightRect.moveLeft(leftRect.x());
        rangeValue = 0;
    } else if (qint64(r.right()) + dx >= lastRight) {
        rightRect.moveRight(int(lastRight));
        rangeValue = maxValue - leftValue;
    } else {
        rightRect.moveLeft(r.x() + dx);
        following = true;
    }
    rangeRect.setRight(rightRect.x() + 15);
    if (following) {
        const double ppu = pixelsPerUnit();
        const double units = ppu > 0 ? std::trunc(rangeRect.width() / ppu) : 0;
        rangeValue = int(qBound(0.0, units, double(maxValue) - leftValue));
    }
    rightValue = leftValue + rangeValue;
    emit valueChanged(leftValue, rightValue);
    emit rangeChanged(rangeValue);
    changeLook();
}

void SliderSelect::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    rangePressed = leftPressed = rightPressed = false;
    leftBtnPressed = rightBtnPressed = false;
    changeLook();
}

void SliderSelect::paintEvent(QPaintEvent *)
{
    // Nothing moves by itself: the picture is drawn once per change and blitted otherwise.
    QPainter painter(this);
    look->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawValue(p);
        drawBtn(p);
        drawSlider(p);
    });
}

void SliderSelect::drawBg(QPainter *painter)
{
    const int bw = border();
    painter->save();
    QPen pen(borderColor);
    pen.setWidthF(DrawBounds::penWidth(bw));
    painter->setPen(pen);
    painter->setBrush(freeColor);
    painter->drawRect(QRect(bw, topSpace, width() - 2 * bw, height() - topSpace - bw));
    painter->restore();
}

void SliderSelect::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(usedColor);
    painter->drawRect(rangeRect);
    painter->setPen(textColor);
    painter->drawText(rangeRect, Qt::AlignCenter, QString::number(rangeValue));
    painter->restore();
}

void SliderSelect::drawBtn(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);

    auto arrow = [painter](const QRect &r, bool pointsLeft, const QColor &color) {
        const int x = r.x();
        const int y = r.y();
        const int rw = r.width();
        const int midY = y + r.height() / 2;
        QPolygon triangle;
        if (pointsLeft) {
            triangle << QPoint(x + rw / 4, midY) << QPoint(x + 3 * rw / 4, midY - 5) << QPoint(x + 3 * rw / 4, midY + 5);
        } else {
            triangle << QPoint(x + rw / 4, midY - 5) << QPoint(x + rw / 4, midY + 5) << QPoint(x + 3 * rw / 4, midY);
        }
        painter->setBrush(color);
        painter->drawConvexPolygon(triangle);
    };
    arrow(leftBtnRect, true, leftBtnPressed ? btnPressColor : btnNormalColor);
    arrow(rightBtnRect, false, rightBtnPressed ? btnPressColor : btnNormalColor);
    painter->restore();
}

void SliderSelect::drawSlider(QPainter *painter)
{
    painter->save();
    const QPair<QRect, int> boxes[] = {{leftRect, leftValue}, {rightRect, rightValue}};
    for (const auto &box : boxes) {
        const QRect &r = box.first;
        painter->setPen(sliderColor);
        painter->setBrush(sliderColor);
        painter->drawRect(r);
        // The pointer from the box's bottom corners down onto the end of the window.
        const QPoint tip(r.x() + 15, 30);
        painter->drawLine(QPoint(r.x(), 20), tip);
        painter->drawLine(QPoint(r.right(), 20), tip);
        painter->setPen(rangeTextColor);
        painter->drawText(r, Qt::AlignCenter, QString::number(box.second));
    }
    painter->restore();
}

int SliderSelect::getMinValue() const { return minValue; }
int SliderSelect::getMaxValue() const { return maxValue; }
int SliderSelect::getLeftValue() const { return leftValue; }
int SliderSelect::getRightValue() const { return rightValue; }
int SliderSelect::getRangeValue() const { return rangeValue; }
int SliderSelect::getStep() const { return step; }
int SliderSelect::getBorderWidth() const { return borderWidth; }
bool SliderSelect::getHorizontal() const { return horizontal; }
QColor SliderSelect::getUsedColor() const { return usedColor; }
QColor SliderSelect::getFreeColor() const { return freeColor; }
QColor SliderSelect::getTextColor() const { return textColor; }
QColor SliderSelect::getRangeTextColor() const { return rangeTextColor; }
QColor SliderSelect::getSliderColor() const { return sliderColor; }
QColor SliderSelect::getBorderColor() const { return borderColor; }
QColor SliderSelect::getBtnNormalColor() const { return btnNormalColor; }
QColor SliderSelect::getBtnPressColor() const { return btnPressColor; }

QSize SliderSelect::sizeHint() const
{
    return QSize(450, 60);
}

QSize SliderSelect::minimumSizeHint() const
{
    return QSize(100, 50);
}

void SliderSelect::setRange(int minValue, int maxValue)
{
    if (qint64(maxValue) - minValue > std::numeric_limits<int>::max()
        || !ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    int left = leftValue;
    int right = rightValue;
    if (SliderPair::pullInto(left, right, minValue, maxValue)) {
        setCurrentRange(left, right);
    }
    updateUI();
}

ZEB_INT_RANGE_BOUNDS(SliderSelect)

void SliderSelect::setCurrentRange(int leftValue, int rightValue)
{
    if (!SliderPair::accepts(leftValue, rightValue, minValue, maxValue)) {
        return;
    }
    this->leftValue = leftValue;
    this->rightValue = rightValue;
    // Inside a range no wider than an int, so is the width.
    const bool widthChanged = assignChanged(rangeValue, rightValue - leftValue);
    emit valueChanged(leftValue, rightValue);
    if (widthChanged) {
        emit rangeChanged(rangeValue);
    }
    updateUI();
}

// An end set past the other one takes the other one along onto itself, so that a form, which
// sets the left end first, loads any pair it was saved with.
void SliderSelect::setLeftValue(int leftValue)
{
    const QPair<int, int> pair = ValueRange::withLower(rightValue, leftValue, ValueRange::Follow::Meet);
    setCurrentRange(pair.first, pair.second);
}

void SliderSelect::setRightValue(int rightValue)
{
    const QPair<int, int> pair = ValueRange::withUpper(leftValue, rightValue, ValueRange::Follow::Meet);
    setCurrentRange(pair.first, pair.second);
}

void SliderSelect::setRangeValue(int rangeValue)
{
    const qint64 right = qint64(leftValue) + rangeValue;
    if (rangeValue == this->rangeValue || rangeValue < 0 || right > maxValue) {
        return;
    }
    setRightValue(int(right));
}

void SliderSelect::setStep(int step)
{
    assignChanged(this->step, step);
}

void SliderSelect::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        layoutButtons();
        updateUI();
    }
}

void SliderSelect::setHorizontal(bool horizontal)
{
    if (assignChanged(this->horizontal, horizontal)) {
        changeLook();
    }
}

void SliderSelect::setUsedColor(const QColor &usedColor)
{
    if (assignChanged(this->usedColor, usedColor)) {
        changeLook();
    }
}

void SliderSelect::setFreeColor(const QColor &freeColor)
{
    if (assignChanged(this->freeColor, freeColor)) {
        changeLook();
    }
}

void SliderSelect::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeLook();
    }
}

void SliderSelect::setRangeTextColor(const QColor &rangeTextColor)
{
    if (assignChanged(this->rangeTextColor, rangeTextColor)) {
        changeLook();
    }
}

void SliderSelect::setSliderColor(const QColor &sliderColor)
{
    if (assignChanged(this->sliderColor, sliderColor)) {
        changeLook();
    }
}

void SliderSelect::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changeLook();
    }
}

void SliderSelect::setBtnNormalColor(const QColor &btnNormalColor)
{
    if (assignChanged(this->btnNormalColor, btnNormalColor)) {
        changeLook();
    }
}

void SliderSelect::setBtnPressColor(const QColor &btnPressColor)
{
    if (assignChanged(this->btnPressColor, btnPressColor)) {
        changeLook();
    }
}

void SliderSelect::changeLook()
{
    look->invalidate();
    update();
}
