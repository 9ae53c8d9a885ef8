#include "rulerdouble.h"

#include "assign.h"
#include "facecache.h"
#include "rulerticks.h"

#include <QEvent>
#include <QPainter>

RulerDouble::RulerDouble(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , alarmValue(90)
    , minValueRight(0)
    , maxValueRight(100)
    , valueRight(0)
    , alarmValueRight(90)
    , longStep(10)
    , shortStep(2)
    , longStepRight(10)
    , shortStepRight(2)
    , bgColor(2, 16, 34)
    , scaleColor(255, 255, 255)
    , textColor(200, 200, 200)
    , alarmScaleColor(255, 107, 107)
    , space(20)
    , scaleStyle(ScaleStyle_Single)
    , face(new FaceCache)
{
    setFont(QFont(QStringLiteral("Arial"), 9));
}

RulerDouble::~RulerDouble() = default;

void RulerDouble::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // Only the pointers follow the values.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawLeftScale(p);
        drawRightScale(p);
        drawLeftText(p);
        drawRightText(p);
    });
    drawLeftPointer(&painter);
    drawRightPointer(&painter);
}

void RulerDouble::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        changeFace();
    }
    QWidget::changeEvent(event);
}

RulerDouble::Side RulerDouble::leftSide() const
{
    return Side{minValue, maxValue, value, longStep, shortStep};
}

RulerDouble::Side RulerDouble::rightSide() const
{
    if (scaleStyle == ScaleStyle_Single) {
        return leftSide();
    }
    return Side{minValueRight, maxValueRight, valueRight, longStepRight, shortStepRight};
}

void RulerDouble::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(bgColor);
    painter->drawRect(rect());
    painter->restore();
}

void RulerDouble::drawLeftScale(QPainter *painter)
{
    drawScale(painter, leftSide(), false);
}

void RulerDouble::drawRightScale(QPainter *painter)
{
    drawScale(painter, rightSide(), true);
}

void RulerDouble::drawLeftText(QPainter *painter)
{
    drawText(painter, leftSide(), false);
}

void RulerDouble::drawRightText(QPainter *painter)
{
    drawText(painter, rightSide(), true);
}

void RulerDouble::drawLeftPointer(QPainter *painter)
{
    drawPointer(painter, leftSide(), false);
}

void RulerDouble::drawRightPointer(QPainter *painter)
{
    drawPointer(painter, rightSide(), true);
}

// Both scales walk down from the top, their ticks pointing inward.
void RulerDouble::drawScale(QPainter *painter, const Side &side, bool right)
{
    painter->save();
    QPen pen(scaleColor, 2);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);

    const double x0 = right ? width() - space : space;
    const double sign = right ? -1 : 1;
    painter->drawLine(QPointF(x0, space), QPointF(x0, height() - space));

    static const int lengths[] = {10, 7, 4};
    const double length = height() - 2.0 * space;
    RulerTicks::walk(side.minValue, side.maxValue, side.longStep, side.shortStep, length, true, [&](const RulerTicks::Tick &tick) {
        const double y = space + tick.offset;
        painter->drawLine(QPointF(x0 + sign * lengths[tick.kind], y), QPointF(x0, y));
    });

    painter->restore();
}

void RulerDouble::drawText(QPainter *painter, const Side &side, bool right)
{
    painter->save();
    painter->setPen(textColor);

    const QFontMetricsF metrics(painter->font());
    const double length = height() - 2.0 * space;
    RulerTicks::walk(side.minValue, side.maxValue, side.longStep, side.shortStep, length, true, [&](const RulerTicks::Tick &tick) {
        if (tick.kind != RulerTicks::Long) {
            return;
        }
        const QString text = QString::number(tick.value);
        const double y = space + tick.offset;
        if (scaleStyle == ScaleStyle_Single) {
            // One column between the scales; with the default margin each number is
            // centred on its tick.
            painter->drawText(QRectF(space, space / 2 + tick.offset, width() - 2 * space, 20), Qt::AlignCenter, text);
        } else if (right) {
            painter->drawText(QPointF(width() - space - 17 - metrics.horizontalAdvance(text), y + 4), text);
        } else {
            painter->drawText(QPointF(space + 17, y + 4), text);
        }
    });

    painter->restore();
}

void RulerDouble::drawPointer(QPainter *painter, const Side &side, bool right)
{
    const double k = (height() - 2.0 * space) / (side.maxValue - side.minValue);
    const int y = int(height() - space - (side.value - side.minValue) * k);
    const int tip = right ? width() - space - 10 : space + 10;
    const int base = right ? width() - space - 20 : space + 20;
    const QPoint triangle[] = {QPoint(tip, y), QPoint(base, y - 5), QPoint(base, y + 5)};

    painter->save();
    painter->setPen(alarmScaleColor);
    painter->setBrush(alarmScaleColor);
    painter->drawPolygon(triangle, 3);
    painter->restore();
}

void RulerDouble::changeFace()
{
    face->invalidate();
    update();
}

double RulerDouble::getMinValue() const { return minValue; }
double RulerDouble::getMaxValue() const { return maxValue; }
double RulerDouble::getValue() const { return value; }
double RulerDouble::getAlarmValue() const { return alarmValue; }
double RulerDouble::getMinValueRight() const { return minValueRight; }
double RulerDouble::getMaxValueRight() const { return maxValueRight; }
double RulerDouble::getValueRight() const { return valueRight; }
double RulerDouble::getAlarmValueRight() const { return alarmValueRight; }
int RulerDouble::getLongStep() const { return longStep; }
int RulerDouble::getShortStep() const { return shortStep; }
int RulerDouble::getLongStepRight() const { return longStepRight; }
int RulerDouble::getShortStepRight() const { return shortStepRight; }
QColor RulerDouble::getBgColor() const { return bgColor; }
QColor RulerDouble::getScaleColor() const { return scaleColor; }
QColor RulerDouble::getTextColor() const { return textColor; }
QColor RulerDouble::getAlarmScaleColor() const { return alarmScaleColor; }
int RulerDouble::getSpace() const { return space; }
RulerDouble::ScaleStyle RulerDouble::getScaleStyle() const { return scaleStyle; }

QSize RulerDouble::sizeHint() const
{
    return QSize(120, 300);
}

QSize RulerDouble::minimumSizeHint() const
{
    return QSize(50, 100);
}

void RulerDouble::setRange(double minValue, double maxValue)
{
    if (minValue >= maxValue) {
        return;
    }

    this->minValue = minValue;
    this->maxValue = maxValue;

    if (minValue > value) {
        setValue(minValue);
    } else if (value > maxValue) {
        setValue(maxValue);
    }

    changeFace();
}

void RulerDouble::setRange(int minValue, int maxValue)
{
    setRange(double(minValue), double(maxValue));
}

void RulerDouble::setMinValue(double minValue)
{
    setRange(minValue, maxValue);
}

void RulerDouble::setMaxValue(double maxValue)
{
    setRange(minValue, maxValue);
}

void RulerDouble::setRangeRight(double minValueRight, double maxValueRight)
{
    if (minValueRight >= maxValueRight) {
        return;
    }

    this->minValueRight = minValueRight;
    this->maxValueRight = maxValueRight;

    if (minValueRight > valueRight) {
        setValueRight(minValueRight);
    } else if (valueRight > maxValueRight) {
        setValueRight(maxValueRight);
    }

    changeFace();
}

void RulerDouble::setRangeRight(int minValueRight, int maxValueRight)
{
    setRangeRight(double(minValueRight), double(maxValueRight));
}

void RulerDouble::setMinValueRight(double minValueRight)
{
    setRangeRight(minValueRight, maxValueRight);
}

void RulerDouble::setMaxValueRight(double maxValueRight)
{
    setRangeRight(minValueRight, maxValueRight);
}

void RulerDouble::setValue(double value)
{
    if (this->value == value) {
        return;
    }
    this->value = qBound(minValue, value, maxValue);
    update();
}

void RulerDouble::setValue(int value)
{
    setValue(double(value));
}

void RulerDouble::setValueRight(double valueRight)
{
    if (this->valueRight == valueRight) {
        return;
    }
    this->valueRight = qBound(minValueRight, valueRight, maxValueRight);
    update();
}

void RulerDouble::setValueRight(int valueRight)
{
    setValueRight(double(valueRight));
}

void RulerDouble::setAlarmValue(double alarmValue)
{
    if (assignChanged(this->alarmValue, alarmValue)) {
        update();
    }
}

void RulerDouble::setAlarmValueRight(double alarmValueRight)
{
    if (assignChanged(this->alarmValueRight, alarmValueRight)) {
        update();
    }
}

void RulerDouble::setLongStep(int longStep)
{
    if (RulerTicks::acceptsLongStep(longStep, shortStep) && assignChanged(this->longStep, longStep)) {
        changeFace();
    }
}

void RulerDouble::setShortStep(int shortStep)
{
    if (RulerTicks::acceptsShortStep(shortStep, longStep) && assignChanged(this->shortStep, shortStep)) {
        changeFace();
    }
}

void RulerDouble::setLongStepRight(int longStepRight)
{
    if (RulerTicks::acceptsLongStep(longStepRight, shortStepRight) && assignChanged(this->longStepRight, longStepRight)) {
        changeFace();
    }
}

void RulerDouble::setShortStepRight(int shortStepRight)
{
    if (RulerTicks::acceptsShortStep(shortStepRight, longStepRight) && assignChanged(this->shortStepRight, shortStepRight)) {
        changeFace();
    }
}

void RulerDouble::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void RulerDouble::setScaleColor(const QColor &scaleColor)
{
    if (assignChanged(this->scaleColor, scaleColor)) {
        changeFace();
    }
}

void RulerDouble::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void RulerDouble::setAlarmScaleColor(const QColor &alarmScaleColor)
{
    if (assignChanged(this->alarmScaleColor, alarmScaleColor)) {
        update();
    }
}

void RulerDouble::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        changeFace();
    }
}

void RulerDouble::setScaleStyle(const ScaleStyle &scaleStyle)
{
    if (assignChanged(this->scaleStyle, scaleStyle)) {
        changeFace();
    }
}
