/*
 * Draws a rotary knob in three layers and turns mouse positions into values. The face and the boss
 * with its value are kept as pictures, while the pointer between them is drawn afresh on each
 * paint. A press or drag goes through setPressedValue to setValue, and the next paint places the
 * pointer by pointerAngle. Settings that show in a kept picture must go through changeFace, or the
 * old picture stays on screen; those that only choose what is painted need no more than update().
 */
#include "gaugedial.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "knobdrag_p.h"
#include "values/enumvalue.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

GaugeDial::GaugeDial(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, false))
    , precision(0)
    , scaleMajor(10)
    , scaleMinor(5)
    , startAngle(45)
    , endAngle(45)
    , darkColor(100, 100, 100)
    , lightColor(250, 250, 250)
    , textColor(0, 0, 0)
    , showValue(true)
    , pointerStyle(PointerStyle_Triangle)
    , drag(new KnobDrag)
    , face(new FaceCache)
    , cover(new KeyedFace<QString>(true))
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    // Called directly so that valueFont is ready even if setFont sends no FontChange.
    changeFonts();
}

// Defaulted here and not in the header, where the classes held by unique_ptr are only forward
// declared and could not be deleted.
GaugeDial::~GaugeDial() = default;

// The value text takes the widget's family at a size of its own, bold.
void GaugeDial::changeFonts()
{
    valueFont = font();
    valueFont.setPixelSize(12);
    valueFont.setBold(true);
}

// The range and value members declared in the header come from these two macros; int is the type
// that valueChanged carries.
ZEB_GAUGE_RANGE_MEMBERS(GaugeDial)
ZEB_GAUGE_VALUE_MEMBERS(GaugeDial, int)

// The face is blitted, the pointer drawn and the boss with the value blitted over it.
void GaugeDial::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Order matters within the face: the disc of 60 goes over the disc of 70, leaving a rim 10
    // wide.
    face->draw(&painter, this, [this](QPainter *p) {
        toDesignBox(p, this);
        drawScale(p);
        drawScaleNum(p);
        drawBorderCircle(p);
        drawBgCircle(p);
    });

    // On a blit the callback above does not run, so the pointer needs its own call to set up the
    // painter.
    toDesignBox(&painter, this);
    // The four functions stand in the order of the PointerStyle enumerators, 0 to 3.
    GaugePointer::drawStyle(this, &painter, pointerStyle, &GaugeDial::drawPointerCircle, &GaugeDial::drawPointerIndicator,
                            &GaugeDial::drawPointerIndicatorR, &GaugeDial::drawPointerTriangle);

    if (showValue) {
        // The value text is the key: at precision 0 a move from 41.6 to 42.3 keeps "42" and so the
        // boss picture, while the pointer still turns.
        cover->draw(&painter, this, valueText(), [this](QPainter *p) {
            toDesignBox(p, this);
            drawCenterCircle(p);
            drawValue(p);
        });
    }
}

// The value font follows a new widget font, set here or inherited from the parent; the kept
// pictures drawn in it are dropped as for any new font.
void GaugeDial::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        changeFonts();
    }
    QWidget::changeEvent(event);
}

void GaugeDial::mousePressEvent(QMouseEvent *event)
{
    if (drag->press()) {
        setPressedValue(event->localPos());
    }
}

void GaugeDial::mouseReleaseEvent(QMouseEvent *)
{
    drag->release();
}

void GaugeDial::mouseMoveEvent(QMouseEvent *event)
{
    if (drag->move()) {
        setPressedValue(event->localPos());
    }
}

void GaugeDial::setPressedValue(const QPointF &pos)
{
    // Left unset until valueAt succeeds, so it may be read only inside the branch.
    double value;
    if (KnobDrag::valueAt(rect(), pos, startAngle, endAngle, gauge->minValue, gauge->maxValue, &value)) {
        setValue(value);
    }
}

void GaugeDial::drawScale(QPainter *painter)
{
    QPen pen(textColor);
    pen.setCapStyle(Qt::RoundCap);
    // Ticks start at 72, just outside the rim at 70. With the default settings, 10 times 5
    // divisions over 270 degrees put them 5.4 degrees apart.
    GaugeScale::round(startAngle, endAngle).drawTicks(painter, pen, scaleMajor, scaleMinor, {1.5, 72, 80}, {0.5, 72, 77});
}

void GaugeDial::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    // Labels are rounded to the precision: three major divisions of 0 to 10 at precision 0 read 0,
    // 3, 7, 10.
    GaugeScale::round(startAngle, endAngle).drawNumbers(painter, 90, scaleMajor, gauge->minValue, gauge->maxValue,
        [this](double number) { return QString::number(number, 'f', precision); });
    painter->restore();
}

void GaugeDial::drawBorderCircle(QPainter *painter)
{
    GaugePointer::gradientDisc(painter, 70, darkColor, lightColor);
}

// The reverse of the rim, so the face looks sunk.
void GaugeDial::drawBgCircle(QPainter *painter)
{
    GaugePointer::gradientDisc(painter, 60, lightColor, darkColor);
}

// Degrees clockwise from six o'clock, where the unrotated pointer shapes point. With 45 degrees
// free on both sides, a value halfway through the range gives 45 + 0.5 * 270 = 180, which is
// twelve o'clock.
double GaugeDial::pointerAngle() const
{
    return GaugeScale::round(startAngle, endAngle).angleOf(gauge->drawnFraction());
}

void GaugeDial::drawPointerCircle(QPainter *painter)
{
    QLinearGradient gradient(0, 0, 30, 30);
    gradient.setColorAt(0, darkColor);
    gradient.setColorAt(1, lightColor);

    painter->save();
    painter->rotate(pointerAngle());
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(QRectF(-15, 25, 30, 30));
    painter->restore();
    // The stem is given the angle itself, so the rotation above has to be restored first or it
    // would be turned twice.
    GaugePointer::stem(painter, darkColor, 2, 40, 50, pointerAngle());
}

// Points straight down from the centre; its tip at 55 stays inside the face of radius 60, and the
// boss covers its base when the value is shown.
static const QPolygonF dialNeedle({QPointF(-5, 0), QPointF(5, 0), QPointF(0, 55)});

void GaugeDial::drawPointerIndicator(QPainter *painter)
{
    GaugePointer::fill(painter, darkColor, dialNeedle, 0.8, pointerAngle());
}

void GaugeDial::drawPointerIndicatorR(QPainter *painter)
{
    GaugePointer::needle(painter, darkColor, dialNeedle, 0, 55, 0.6, pointerAngle());
}

void GaugeDial::drawPointerTriangle(QPainter *painter)
{
    static const QPolygonF triangle({QPointF(-5, 45), QPointF(5, 45), QPointF(0, 55)});
    GaugePointer::fill(painter, darkColor, triangle, 1, pointerAngle());
}

void GaugeDial::drawCenterCircle(QPainter *painter)
{
    GaugePointer::gradientDisc(painter, 15, darkColor, lightColor);
}

void GaugeDial::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter, valueText());
    painter->restore();
}

// Serves as both the cover's key and the text drawn, so the two cannot disagree.
QString GaugeDial::valueText() const
{
    return QString::number(gauge->value, 'f', precision);
}

void GaugeDial::changeFace()
{
    face->invalidate();
    cover->invalidate();
    update();
}

int GaugeDial::getPrecision() const { return precision; }
int GaugeDial::getScaleMajor() const { return scaleMajor; }
int GaugeDial::getScaleMinor() const { return scaleMinor; }
int GaugeDial::getStartAngle() const { return startAngle; }
int GaugeDial::getEndAngle() const { return endAngle; }
QColor GaugeDial::getDarkColor() const { return darkColor; }
QColor GaugeDial::getLightColor() const { return lightColor; }
QColor GaugeDial::getTextColor() const { return textColor; }
bool GaugeDial::getShowValue() const { return showValue; }
GaugeDial::PointerStyle GaugeDial::getPointerStyle() const { return pointerStyle; }

QSize GaugeDial::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeDial::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeDial::setPrecision(int precision)
{
    // The limit is tested before assigning, so a rejected number leaves the old setting: 4 after 2
    // keeps 2. The scale setters work the same way.
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        changeFace();
    }
}

void GaugeDial::setScaleMajor(int scaleMajor)
{
    if (scaleMajor > 0 && assignChanged(this->scaleMajor, scaleMajor)) {
        changeFace();
    }
}

void GaugeDial::setScaleMinor(int scaleMinor)
{
    if (scaleMinor > 0 && assignChanged(this->scaleMinor, scaleMinor)) {
        changeFace();
    }
}

void GaugeDial::setStartAngle(int startAngle)
{
    // The value stays but the pointer swings, as the angles also map values to directions: a start
    // of 90 with an end of 45 moves the halfway value from 180 to 202.5 degrees.
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugeDial::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugeDial::setDarkColor(const QColor &darkColor)
{
    if (assignChanged(this->darkColor, darkColor)) {
        changeFace();
    }
}

void GaugeDial::setLightColor(const QColor &lightColor)
{
    if (assignChanged(this->lightColor, lightColor)) {
        changeFace();
    }
}

void GaugeDial::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugeDial::setShowValue(bool showValue)
{
    if (assignChanged(this->showValue, showValue)) {
        // The flag is tested outside the cover's callback, so the kept boss picture remains valid
        // while hidden.
        update();
    }
}

void GaugeDial::setPointerStyle(const PointerStyle &pointerStyle)
{
    if (assignEnumerator(this->pointerStyle, pointerStyle)) {
        // No kept picture contains the pointer, so a repaint is enough.
        update();
    }
}
