/*
 * Paints two upright scales with numbers and a triangular pointer on each. The left and right draw
 * methods are thin wrappers: they fetch a Side, the range, value and steps to show, and pass it
 * with a mirror flag to drawScale, drawText or drawPointer. The single style is mostly settled in
 * rightSide, which then hands out the left data; drawText alone also places its numbers by style.
 * Background, scales and numbers go through the face cache, and the pointers are painted over it,
 * so a setter calls changeFace or just update depending on which layer its setting reaches.
 */
#include "rulerdouble.h"

#include "cache/facecache.h"
#include "drawing/rulerticks.h"
#include "values/enumvalue.h"
#include "values/valuerange.h"

#include <QPainter>

#include <cmath>

// The defaults already meet the rules the setters keep: minimum below maximum, value inside the
// range, and a positive short step no larger than the long one.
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

// Defaulted here rather than in the header, which only forward-declares FaceCache: the unique_ptr
// needs the complete type to delete it.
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

RulerDouble::Side RulerDouble::leftSide() const
{
    // The values are matched to Side by position, so their order must follow the order of its
    // members.
    return Side{minValue, maxValue, value, longStep, shortStep};
}

RulerDouble::Side RulerDouble::rightSide() const
{
    // The right-hand members keep their stored values while the single style ignores them, so they
    // show again once the double style is set.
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

    // In double, as all the layout: the margin may be set to any int.
    const double s = space;
    // With a width of 120 and a margin of 20 the left line is at x 20 with long ticks reaching 30,
    // and the right line at 100 with long ticks reaching 90; sign does the mirroring.
    const double x0 = right ? width() - s : s;
    const double sign = right ? -1 : 1;
    painter->drawLine(QPointF(x0, s), QPointF(x0, height() - s));

    // Indexed by tick.kind, so the order must follow the tick kinds of RulerTicks.
    static const int lengths[] = {10, 7, 4};
    const double length = height() - 2 * s;
    RulerTicks::walk(side.minValue, side.maxValue, side.longStep, side.shortStep, length, true, [&](const RulerTicks::Tick &tick) {
        const double y = s + tick.offset;
        painter->drawLine(QPointF(x0 + sign * lengths[tick.kind], y), QPointF(x0, y));
    });

    painter->restore();
}

void RulerDouble::drawText(QPainter *painter, const Side &side, bool right)
{
    painter->save();
    painter->setPen(textColor);

    const QFontMetricsF metrics(painter->font());
    const double s = space;
    const double length = height() - 2 * s;
    // Must use the same arguments as the walk in drawScale, or the numbers drift away from their
    // ticks.
    RulerTicks::walk(side.minValue, side.maxValue, side.longStep, side.shortStep, length, true, [&](const RulerTicks::Tick &tick) {
        if (tick.kind != RulerTicks::Long) {
            return;
        }
        const QString text = QString::number(tick.value);
        const double y = s + tick.offset;
        // The box is 20 high, so its middle is at space / 2 + 10 + offset; with a margin of 20
        // that is 20 + offset, the same as y.
        if (scaleStyle == ScaleStyle_Single) {
            // One column between the scales; with the default margin each number is
            // centred on its tick.
            painter->drawText(QRectF(s, space / 2 + tick.offset, width() - 2 * s, 20), Qt::AlignCenter, text);
        } else if (right) {
            // The text ends 17 pixels inside the line, 7 past the longest tick. Its width is
            // subtracted because drawText at a point starts from the left end of the baseline,
            // which is put 4 pixels below the tick.
            painter->drawText(QPointF(width() - s - 17 - metrics.horizontalAdvance(text), y + 4), text);
        } else {
            painter->drawText(QPointF(s + 17, y + 4), text);
        }
    });

    painter->restore();
}

void RulerDouble::drawPointer(QPainter *painter, const Side &side, bool right)
{
    // Whole pixels, truncated, but in double: the margin may be set to any int.
    const double s = space;
    // Pixels per unit of value, which needs a maximum above the minimum. With a height of 300, a
    // margin of 20 and 0..100 it is 2.6, so a value of 50 gives y = 300 - 20 - 130 = 150.
    const double k = (height() - 2 * s) / (side.maxValue - side.minValue);
    const double y = std::trunc(height() - s - (side.value - side.minValue) * k);
    // The tip lies 10 pixels inside the line, just where the longest tick ends, and the base 10
    // further in, so the triangle points outward at its scale.
    const double tip = right ? width() - s - 10 : s + 10;
    const double base = right ? width() - s - 20 : s + 20;
    const QPointF triangle[] = {QPointF(tip, y), QPointF(base, y - 5), QPointF(base, y + 5)};

    painter->save();
    painter->setPen(alarmScaleColor);
    painter->setBrush(alarmScaleColor);
    painter->drawPolygon(triangle, 3);
    painter->restore();
}

void RulerDouble::changeFace()
{
    // For settings read inside the face callback: update alone would paint the old cached picture
    // again.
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

ZEB_RANGE_OVERLOADS(RulerDouble)
ZEB_RANGE_OVERLOADS_OF(RulerDouble, Right)

void RulerDouble::setRange(double minValue, double maxValue)
{
    // On false neither the value nor the face is touched.
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    // Must follow store, as the clamp and setValue both read the new bounds: a value of 80 becomes
    // 50 when the range shrinks to 0..50. The face is redrawn even if the value stays, because the
    // ticks and numbers have moved.
    setValue(ValueRange::clamp(value, this->minValue, this->maxValue));
    changeFace();
}

void RulerDouble::setRangeRight(double minValueRight, double maxValueRight)
{
    if (!ValueRange::store(this->minValueRight, this->maxValueRight, minValueRight, maxValueRight)) {
        return;
    }
    // Uses the right-hand bounds alone; the left value is not affected.
    setValueRight(ValueRange::clamp(valueRight, this->minValueRight, this->maxValueRight));
    changeFace();
}

void RulerDouble::setValue(double value)
{
    // The value moves only pointers, both of them in the single style, and those lie outside the
    // face.
    if (ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        update();
    }
}

void RulerDouble::setValueRight(double valueRight)
{
    if (ValueRange::assign(this->valueRight, valueRight, minValueRight, maxValueRight, ValueRange::Unchanged::BeforeClamp)) {
        update();
    }
}

void RulerDouble::setAlarmValue(double alarmValue)
{
    if (ValueRange::isFinite(alarmValue) && assignChanged(this->alarmValue, alarmValue)) {
        update();
    }
}

void RulerDouble::setAlarmValueRight(double alarmValueRight)
{
    if (ValueRange::isFinite(alarmValueRight) && assignChanged(this->alarmValueRight, alarmValueRight)) {
        update();
    }
}

void RulerDouble::setLongStep(int longStep)
{
    // Checked against the current short step before anything is stored, so the order of calls
    // matters: going from 10 and 2 to 50 and 20 takes the long step first, since a short step of
    // 20 would be refused while the long one is 10.
    if (RulerTicks::acceptsLongStep(longStep, shortStep) && assignChanged(this->longStep, longStep)) {
        changeFace();
    }
}

void RulerDouble::setShortStep(int shortStep)
{
    // The mirror case: going from 10 and 2 down to 1 and 1 takes the short step first, since a
    // long step of 1 would fall below 2.
    if (RulerTicks::acceptsShortStep(shortStep, longStep) && assignChanged(this->shortStep, shortStep)) {
        changeFace();
    }
}

void RulerDouble::setLongStepRight(int longStepRight)
{
    // Compared with the right-hand short step only, so the two sides can be set independently.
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
    // This colour fills and outlines the pointers, which are painted afresh each time, so the face
    // can stay.
    if (assignChanged(this->alarmScaleColor, alarmScaleColor)) {
        update();
    }
}

void RulerDouble::setSpace(int space)
{
    // The pointers need no extra step, as drawPointer works out its position from the margin at
    // every paint.
    if (assignChanged(this->space, space)) {
        changeFace();
    }
}

void RulerDouble::setScaleStyle(const ScaleStyle &scaleStyle)
{
    // The style changes both where the numbers stand and which data the right scale shows, so the
    // whole face has to be redrawn.
    if (assignEnumerator(this->scaleStyle, scaleStyle)) {
        changeFace();
    }
}
