/*
 * Draws a rotary knob and turns presses and drags on it into values. A mouse position goes through
 * setPressedValue to setValue, and painting turns the stored value back into an angle that the
 * ticks and the pointer share. The result is kept as one picture keyed by the value, so a setter
 * that alters the look has to discard it through changeFace. Shapes are laid out around the origin
 * of a design box, with angles counted clockwise from six o'clock.
 */
#include "gaugemini.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "knobdrag_p.h"
#include "values/enumvalue.h"

#include <QMouseEvent>
#include <QPainter>

GaugeMini::GaugeMini(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, false))
    , precision(1)
    , step(20)
    , startAngle(45)
    , endAngle(45)
    , borderColor(0, 0, 0)
    , bgColor(50, 50, 50)
    , textColor(0, 0, 0)
    , percentColor(100, 184, 255)
    , doublePercent(true)
    , showValue(false)
    , pointerStyle(PointerStyle_Line)
    , drag(new KnobDrag)
    , picture(new KeyedFace<double>(true))
{
    // A range centred on zero makes 0 the resting middle of the two-sided mode, which is on by
    // default.
    gauge->setRange(-100, 100);
    setFont(QFont(QStringLiteral("Arial"), 9));
}

// Defaulted here because the header only forward-declares the types its unique_ptr members delete.
GaugeMini::~GaugeMini() = default;

// The range and value members declared in the header, setValue among them, come from these macros.
ZEB_GAUGE_RANGE_MEMBERS(GaugeMini)
ZEB_GAUGE_VALUE_MEMBERS(GaugeMini, double)

// Everything the knob shows follows its value and settings, so a paint at rest is a blit.
void GaugeMini::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    picture->draw(&painter, this, gauge->value, [this](QPainter *p) {
        toDesignBox(p, this);
        drawScale(p);
        drawBgCircle(p);
        drawCenterCircle(p);
        GaugePointer::drawStyle(this, p, pointerStyle, &GaugeMini::drawPointerLine, &GaugeMini::drawPointerIndicator,
                                &GaugeMini::drawPointerIndicatorR, &GaugeMini::drawPointerTriangle);
        // Drawn last so that the pointer cannot cover the text.
        if (showValue) {
            drawValue(p);
        }
    });
}

void GaugeMini::mousePressEvent(QMouseEvent *event)
{
    if (drag->press()) {
        setPressedValue(event->localPos());
    }
}

void GaugeMini::mouseReleaseEvent(QMouseEvent *)
{
    drag->release();
}

void GaugeMini::mouseMoveEvent(QMouseEvent *event)
{
    if (drag->move()) {
        setPressedValue(event->localPos());
    }
}

void GaugeMini::setPressedValue(const QPointF &pos)
{
    double value;
    // The result is read only when valueAt returns true; otherwise the knob keeps its value.
    if (KnobDrag::valueAt(rect(), pos, startAngle, endAngle, gauge->minValue, gauge->maxValue, &value)) {
        setValue(value);
    }
}

// How far along the scale the value lies, in degrees.
double GaugeMini::valueAngle() const
{
    // With the default angles the span is 270 degrees, so 0 on -100..100 lies at 135.
    return GaugeScale::round(startAngle, endAngle).span * gauge->drawnFraction();
}

// The cap and the pointer show the middle of a two-sided knob in the border colour.
QColor GaugeMini::emphasisColor() const
{
    // The same expression as in drawScale, so the exact comparison switches the cap, the pointer
    // and the ticks together. A value of 0.001 on -100..100 already counts as off the middle,
    // though the text may read 0.0.
    const double middle = gauge->minValue + (gauge->maxValue - gauge->minValue) / 2;
    return doublePercent && gauge->value == middle ? borderColor : percentColor;
}

void GaugeMini::drawScale(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(startAngle, endAngle);
    // Caps only what is drawn; getStep still returns the number that was set.
    const int steps = qMin(step, GaugeScale::mostTicks);
    const int middleTick = steps / 2;
    const double tickAngle = scale.span / steps;
    const double a = valueAngle();
    const double value = gauge->value;
    const double minValue = gauge->minValue;
    const double middle = minValue + (gauge->maxValue - minValue) / 2;

    auto lit = [&](int i) {
        const double theta = i * tickAngle;
        if (!doublePercent) {
            // The first tick stands at angle 0, so without the test against the minimum it would
            // stay lit on an empty scale.
            return value != minValue && a >= theta;
        }
        if (value == middle) {
            return false;
        }
        // The middle tick is lit on either side of the middle. Below it the final test would fail,
        // as the value's angle has not reached this tick when steps is even.
        if (i == middleTick && value <= middle) {
            return true;
        }
        // With 20 steps the ticks are 13.5 degrees apart. A value of -50 lies at 67.5 degrees and
        // lights ticks 5 to 10; a value of 50 lies at 202.5 and lights ticks 10 to 15.
        if (i < middleTick) {
            return value == minValue || theta >= a;
        }
        return theta <= a;
    };

    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    const GaugeScale::Tick tick{5, 86, 96};
    scale.drawTicks(painter, pen, steps, 1, tick, tick, [&](QPen &pen, int i) {
        pen.setColor(lit(i) ? percentColor : textColor);
    });
}

void GaugeMini::drawBgCircle(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(borderColor, 5));
    painter->setBrush(bgColor);
    // Half of the 5 unit border falls outside the radius, so the disc ends at 77.5, short of the
    // ticks that begin beyond it.
    painter->drawEllipse(QPointF(0, 0), 75, 75);
    painter->restore();
}

void GaugeMini::drawCenterCircle(QPainter *painter)
{
    GaugePointer::disc(painter, emphasisColor(), 15);
}

void GaugeMini::drawPointerLine(QPainter *painter)
{
    // valueAngle counts from the first tick, so startAngle is added to count from six o'clock: at
    // 0 on the default scale, 45 + 135 = 180 points straight up.
    GaugePointer::stem(painter, emphasisColor(), 10, 0, 62, startAngle + valueAngle());
}

void GaugeMini::drawPointerIndicator(QPainter *painter)
{
    static const QPolygonF needle({QPointF(-8, 0), QPointF(8, 0), QPointF(0, 65)});
    GaugePointer::outlined(painter, emphasisColor(), needle, 0.8, startAngle + valueAngle());
}

void GaugeMini::drawPointerIndicatorR(QPainter *painter)
{
    static const QPolygonF needle({QPointF(-8, 0), QPointF(8, 0), QPointF(0, 62)});
    GaugePointer::needle(painter, emphasisColor(), needle, 0, 62, 0.6, startAngle + valueAngle(), 7);
}

void GaugeMini::drawPointerTriangle(QPainter *painter)
{
    static const QPolygonF triangle({QPointF(-12, 40), QPointF(12, 40), QPointF(0, 65)});
    GaugePointer::outlined(painter, emphasisColor(), triangle, 1, startAngle + valueAngle());
}

// Always white, under the cap, whatever textColor is: that colour is the unlit ticks'.
void GaugeMini::drawValue(QPainter *painter)
{
    QFont font = this->font();
    font.setPixelSize(30);
    painter->save();
    painter->setPen(Qt::white);
    painter->setFont(font);
    // Bottom alignment puts the text's lower edge at y = 65, inside the disc of radius 75.
    painter->drawText(QRect(-100, -100, 200, 165), Qt::AlignBottom | Qt::AlignHCenter,
                      QString::number(gauge->value, 'f', precision));
    painter->restore();
}

void GaugeMini::changeFace()
{
    // The picture is keyed by the value alone, so after a change of any other setting update() by
    // itself would blit the old look.
    picture->invalidate();
    update();
}

int GaugeMini::getPrecision() const { return precision; }
int GaugeMini::getStep() const { return step; }
int GaugeMini::getStartAngle() const { return startAngle; }
int GaugeMini::getEndAngle() const { return endAngle; }
QColor GaugeMini::getBorderColor() const { return borderColor; }
QColor GaugeMini::getBgColor() const { return bgColor; }
QColor GaugeMini::getTextColor() const { return textColor; }
QColor GaugeMini::getPercentColor() const { return percentColor; }
bool GaugeMini::getDoublePercent() const { return doublePercent; }
bool GaugeMini::getShowValue() const { return showValue; }
GaugeMini::PointerStyle GaugeMini::getPointerStyle() const { return pointerStyle; }

QSize GaugeMini::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeMini::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeMini::setPrecision(int precision)
{
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        changeFace();
    }
}

void GaugeMini::setStep(int step)
{
    // drawScale divides the span by this number, so zero must not get in.
    if (step >= 1 && assignChanged(this->step, step)) {
        changeFace();
    }
}

void GaugeMini::setStartAngle(int startAngle)
{
    // The angles also steer setPressedValue: after a change the value stays, but the same press
    // position can pick another one.
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugeMini::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugeMini::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changeFace();
    }
}

void GaugeMini::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void GaugeMini::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugeMini::setPercentColor(const QColor &percentColor)
{
    if (assignChanged(this->percentColor, percentColor)) {
        changeFace();
    }
}

void GaugeMini::setDoublePercent(bool doublePercent)
{
    // Changes both which ticks are lit and whether the middle value takes the border colour; the
    // value itself is untouched.
    if (assignChanged(this->doublePercent, doublePercent)) {
        changeFace();
    }
}

void GaugeMini::setShowValue(bool showValue)
{
    if (assignChanged(this->showValue, showValue)) {
        changeFace();
    }
}

void GaugeMini::setPointerStyle(const PointerStyle &pointerStyle)
{
    if (assignEnumerator(this->pointerStyle, pointerStyle)) {
        changeFace();
    }
}
