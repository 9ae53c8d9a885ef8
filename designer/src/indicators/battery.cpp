/*
 * Keeps two levels, the one set and the one drawn, and moves the second toward the first on a 10
 * ms timer. setValue() stores the target and starts the timer; each tick of updateValue() steps
 * the drawn level and repaints until the step reports that nothing is left to move. A paint first
 * works out the shell rectangle, which border, cap and fill all read. Setters that affect the
 * shell or cap drop the cached face, while those that affect only the fill just ask for a repaint.
 */
#include "battery.h"

#include "cache/facecache.h"
#include "motion/shownmotion.h"
#include "motion/valueglide.h"
#include "values/assign.h"
#include "values/valuerange.h"

#include <QPainter>
#include <QTimer>

// The set and the drawn level both start at 0, so a new battery is at rest and the timer is not
// started here.
Battery::Battery(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , alarmValue(30)
    , step(0.5)
    , borderRadius(8)
    , bgRadius(5)
    , headRadius(3)
    , borderColorStart(100, 100, 100)
    , borderColorEnd(80, 80, 80)
    , alarmColorStart(250, 118, 113)
    , alarmColorEnd(204, 38, 38)
    , normalColorStart(50, 205, 51)
    , normalColorEnd(60, 179, 133)
    , currentValue(0)
    , reverse(false)
    , face(new FaceCache)
{
    timer = new ShownTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, &Battery::updateValue);
}

// Has to be defined where FaceCache is a complete type, because the header only forward-declares
// it and the unique_ptr member deletes one.
Battery::~Battery()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void Battery::paintEvent(QPaintEvent *)
{
    // Set before the face is drawn, since the lambda below reads it. The division is in whole
    // pixels: a 150 by 80 widget gets a shell from 5 to 135 across and 5 to 75 down, leaving 15
    // pixels for the cap.
    batteryRect = QRectF(QPointF(5, 5), QPointF(width() - width() / 10, height() - 5));

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Shell and cap change only with the settings; the fill is drawn over them.  The cap
    // lies beyond the shell, where the fill never reaches, so the order is kept in effect.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBorder(p);
        drawHead(p);
    });
    drawBg(&painter);
}

void Battery::drawBorder(QPainter *painter)
{
    painter->save();
    // The 5 pixel pen is centred on the rectangle's edge, so 2.5 pixels fall outside it, within
    // the 5 pixel inset on the left, top and bottom. On the right the cap is drawn over that half,
    // which is why the border comes first.
    painter->setPen(QPen(borderColorStart, 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(batteryRect, borderRadius, borderRadius);
    painter->restore();
}

void Battery::drawBg(QPainter *painter)
{
    // Integer division: 4 pixels at 150 by 80, and 0 once the shorter side is under 20.
    const double margin = qMin(width(), height()) / 20;
    // The fill is the drawn level's share of the range, so any range fills the shell
    // exactly at its maximum and never draws past it, also while a level left above a
    // narrowed range slides back into it.
    const double share = qBound(0.0, (currentValue - minValue) / (maxValue - minValue), 1.0);
    // At 150 by 80 the shell is 130 wide, so a full fill is 122 pixels and a level of 50 on 0..100
    // is 61.
    const double length = share * (batteryRect.width() - 2 * margin);
    if (length <= 0) {
        return;
    }

    painter->save();
    QLinearGradient gradient(0, 0, 0, height());
    // Tests the drawn level, not the target, so the colours switch in mid-glide: going from 50 to
    // 20 with the alarm at 30 and a step of 0.5, they change on the 40th tick.
    if (alarmValue >= currentValue) {
        gradient.setColorAt(0, alarmColorStart);
        gradient.setColorAt(1, alarmColorEnd);
    } else {
        gradient.setColorAt(0, normalColorStart);
        gradient.setColorAt(1, normalColorEnd);
    }
    const QPointF topLeft(batteryRect.left() + margin, batteryRect.top() + margin);
    const QPointF bottomRight(topLeft.x() + length, batteryRect.bottom() - margin);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(QRectF(topLeft, bottomRight), bgRadius, bgRadius);
    painter->restore();
}

void Battery::drawHead(QPainter *painter)
{
    // The same whole-pixel third is taken off top and bottom, which keeps the cap centred: at a
    // height of 80 it runs from 26 to 54.
    const QPointF headTopLeft(batteryRect.right(), height() / 3);
    const QPointF headBottomRight(width(), height() - height() / 3);
    const QRectF headRect(headTopLeft, headBottomRight);

    painter->save();
    QLinearGradient gradient(headRect.topLeft(), headRect.bottomLeft());
    gradient.setColorAt(0, borderColorStart);
    gradient.setColorAt(1, borderColorEnd);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(headRect, headRadius, headRadius);
    painter->restore();
}

// For settings painted into the cached face; update() alone would show the old shell and cap
// again.
void Battery::changeFace()
{
    face->invalidate();
    update();
}

// The step moves currentValue itself. The repaint also follows the tick that stops the timer, so
// the resting level gets drawn.
void Battery::updateValue()
{
    if (!ValueGlide::step(currentValue, value, step)) {
        timer->stop();
    }
    reverse = currentValue > value;
    update();
}

double Battery::getMinValue() const { return minValue; }
double Battery::getMaxValue() const { return maxValue; }
// The target, which differs from the level on screen while the fill is gliding.
double Battery::getValue() const { return value; }
double Battery::getAlarmValue() const { return alarmValue; }
double Battery::getStep() const { return step; }
int Battery::getBorderRadius() const { return borderRadius; }
int Battery::getBgRadius() const { return bgRadius; }
int Battery::getHeadRadius() const { return headRadius; }
QColor Battery::getBorderColorStart() const { return borderColorStart; }
QColor Battery::getBorderColorEnd() const { return borderColorEnd; }
QColor Battery::getAlarmColorStart() const { return alarmColorStart; }
QColor Battery::getAlarmColorEnd() const { return alarmColorEnd; }
QColor Battery::getNormalColorStart() const { return normalColorStart; }
QColor Battery::getNormalColorEnd() const { return normalColorEnd; }

QSize Battery::sizeHint() const
{
    return QSize(150, 80);
}

QSize Battery::minimumSizeHint() const
{
    return QSize(30, 10);
}

ZEB_RANGE_OVERLOADS(Battery)

void Battery::setRange(double minValue, double maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    // The new bounds are already stored here, so setValue() checks against them and not the old
    // ones.
    setValue(ValueRange::clamp(value, this->minValue, this->maxValue));
    // Needed even when the value stays the same and setValue() returns early, because the fill's
    // share changes: 50 fills half of 0..100 but a quarter of 0..200.
    update();
}

void Battery::setValue(double value)
{
    if (!ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        return;
    }

    // The fill moves from the level shown now.
    if (this->value > currentValue) {
        reverse = false;
    } else if (this->value < currentValue) {
        reverse = true;
    }

    update();
    // Sent once per accepted value, at the start of the glide, and not on the ticks. The
    // comparison below reads the members afresh, so if a connected slot sets another value, the
    // timer still follows the latest target.
    emit valueChanged(this->value);

    // Reached when a glide is redirected to exactly the level it is showing, which leaves nothing
    // to move.
    if (this->value == currentValue) {
        if (timer->isRunning()) {
            timer->stop();
        }
    } else {
        timer->start();
    }
}

// The threshold is not held to the range: 120 on 0..100 gives the alarm colours at each level.
void Battery::setAlarmValue(double alarmValue)
{
    if (ValueRange::isFinite(alarmValue) && assignChanged(this->alarmValue, alarmValue)) {
        update();
    }
}

void Battery::setAlarmValue(int alarmValue)
{
    // The cast selects the double overload; without it this function would call itself without
    // end.
    setAlarmValue(double(alarmValue));
}

// A glide under way takes up the new step at its next tick, as updateValue() reads the member each
// time.
void Battery::setStep(double step)
{
    if (ValueRange::acceptsStep(step) && assignChanged(this->step, step)) {
        update();
    }
}

void Battery::setStep(int step)
{
    setStep(double(step));
}

void Battery::setBorderRadius(int borderRadius)
{
    if (assignChanged(this->borderRadius, borderRadius)) {
        changeFace();
    }
}

// Only the fill uses this radius, and the fill is painted afresh each time, so the cached face
// stays valid.
void Battery::setBgRadius(int bgRadius)
{
    if (assignChanged(this->bgRadius, bgRadius)) {
        update();
    }
}

void Battery::setHeadRadius(int headRadius)
{
    if (assignChanged(this->headRadius, headRadius)) {
        changeFace();
    }
}

void Battery::setBorderColorStart(const QColor &borderColorStart)
{
    if (assignChanged(this->borderColorStart, borderColorStart)) {
        changeFace();
    }
}

// Shows only in the cap, but the cap shares the cached face with the shell, so the whole face is
// dropped.
void Battery::setBorderColorEnd(const QColor &borderColorEnd)
{
    if (assignChanged(this->borderColorEnd, borderColorEnd)) {
        changeFace();
    }
}

// This and the three setters after it colour only the fill, so a repaint is enough.
void Battery::setAlarmColorStart(const QColor &alarmColorStart)
{
    if (assignChanged(this->alarmColorStart, alarmColorStart)) {
        update();
    }
}

void Battery::setAlarmColorEnd(const QColor &alarmColorEnd)
{
    if (assignChanged(this->alarmColorEnd, alarmColorEnd)) {
        update();
    }
}

void Battery::setNormalColorStart(const QColor &normalColorStart)
{
    if (assignChanged(this->normalColorStart, normalColorStart)) {
        update();
    }
}

void Battery::setNormalColorEnd(const QColor &normalColorEnd)
{
    if (assignChanged(this->normalColorEnd, normalColorEnd)) {
        update();
    }
}
