/*
 * Paints a round knob in layers and lets the mouse set its value. KnobDrag turns a press or drag
 * into a value for setValue; painting reads it back from the shared GaugeValue and places the
 * ring's split and the pointer by the same fraction of the scale. The finished picture is kept
 * under the value it shows, so whatever else alters the look, a setting or a hover radius, must go
 * through changeFace to drop it. Entering and leaving set the hover flag and restart the
 * animation, whose ticks move the two radii.
 */
#include "gaugeprogress.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "knobdrag_p.h"
#include "motion/frameticker.h"
#include "motion/shownmotion.h"
#include "values/enumvalue.h"

#include <QEasingCurve>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRandomGenerator>

// The radii start at 85 and 80, where the leave animation also ends, so the knob looks the same
// before the first hover as after one.
GaugeProgress::GaugeProgress(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, false))
    , precision(0)
    , startAngle(0)
    , endAngle(0)
    , bgColor(30, 30, 30)
    , progressColor(100, 184, 255)
    , progressBgColor(50, 50, 50)
    , circleColorStart(80, 80, 80)
    , circleColorEnd(50, 50, 50)
    , textColor(200, 200, 200)
    , showPointer(true)
    , showValue(false)
    , pointerStyle(PointerStyle_Circle)
    , hover(false)
    , coverRadius(85)
    , circleRadius(80)
    , drag(new KnobDrag)
    , picture(new KeyedFace<double>(true))
{
    hoverAnimation = newFrameTicker(this, 10, 300);
    connect(hoverAnimation, &QPropertyAnimation::valueChanged, this, &GaugeProgress::updateRadius);
    ShownMotion::pauseWhileHidden(this, hoverAnimation);
    setFont(QFont(QStringLiteral("Arial"), 9));
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
GaugeProgress::~GaugeProgress() = default;

// These macros supply the range and value getters and setters that the header declares.
ZEB_GAUGE_RANGE_MEMBERS(GaugeProgress)
ZEB_GAUGE_VALUE_MEMBERS(GaugeProgress, int)

void GaugeProgress::enterEvent(QEvent *)
{
    // The flag is set before the start because updateRadius reads it on each tick. The stop is
    // needed as start() does nothing on an animation that is still running.
    hover = true;
    hoverAnimation->stop();
    hoverAnimation->start();
}

void GaugeProgress::leaveEvent(QEvent *)
{
    hover = false;
    hoverAnimation->stop();
    hoverAnimation->start();
}

void GaugeProgress::mousePressEvent(QMouseEvent *event)
{
    // A press picks a value at once, without waiting for a move.
    if (drag->press()) {
        setPressedValue(event->localPos());
    }
}

void GaugeProgress::mouseReleaseEvent(QMouseEvent *)
{
    drag->release();
}

void GaugeProgress::mouseMoveEvent(QMouseEvent *event)
{
    if (drag->move()) {
        setPressedValue(event->localPos());
    }
}

void GaugeProgress::setPressedValue(const QPointF &pos)
{
    double value;
    // `value` is set only when valueAt returns true; otherwise the knob keeps its value. The
    // position and rect() are both in widget pixels, not in the units used for drawing.
    if (KnobDrag::valueAt(rect(), pos, startAngle, endAngle, gauge->minValue, gauge->maxValue, &value)) {
        setValue(value);
    }
}

// Shrinks the middle while the mouse is over the knob and grows it back after, one unit
// a tick; a restart begins again from the start of its direction.
void GaugeProgress::updateRadius(const QVariant &radius)
{
    const int r = radius.toInt();
    // Entering takes the cover from 85 to 75 and leaving takes it from 75 to 85, so the ring out
    // to 95 goes from 10 to 20 wide and back. Leaving at r = 5 makes the cover jump from 80 to 75
    // before it grows.
    if (hover) {
        coverRadius = 85 - r;
        circleRadius = 80 - r;
    } else {
        coverRadius = 75 + r;
        circleRadius = 70 + r;
    }
    changeFace();
}

// Picks one of the first forty easing curves at random for the hover animation.  The knob
// never calls it itself.
void GaugeProgress::setEasingCurve()
{
    // bounded(40) gives 0 to 39, Linear to InOutBounce. The elastic and back curves among them
    // overshoot, which can carry the radii a little past their usual ends.
    hoverAnimation->setEasingCurve(QEasingCurve::Type(QRandomGenerator::global()->bounded(40)));
}

// Everything the knob shows follows its value, its radii and its settings, so a paint at
// rest is a blit.
void GaugeProgress::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    picture->draw(&painter, this, gauge->value, [this](QPainter *p) {
        toDesignBox(p, this);
        // The order matters: the pies reach the centre, and the cover drawn over them leaves just
        // the ring. The pointer and then the text go on top.
        drawBg(p);
        drawColorPie(p);
        drawCoverCircle(p);
        drawCircle(p);
        if (showPointer) {
            GaugePointer::drawStyle(this, p, pointerStyle, &GaugeProgress::drawPointerCircle,
                                    &GaugeProgress::drawPointerIndicator, &GaugeProgress::drawPointerIndicatorR,
                                    &GaugeProgress::drawPointerTriangle);
        }
        if (showValue) {
            drawValue(p);
        }
    });
}

void GaugeProgress::drawBg(QPainter *painter)
{
    // At 99 the disc stands 4 beyond the pies, which gives the ring an outer rim in the background
    // colour.
    GaugePointer::disc(painter, bgColor, 99);
}

void GaugeProgress::drawColorPie(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(startAngle, endAngle);
    // The two pies share the scale and meet at the value: with both angles 30 the scale spans 300
    // degrees, and a quarter of the range gives 75 used and 225 free.
    const double used = gauge->drawnFraction() * scale.span;
    const double free = scale.span - used;
    const QRectF rect(-95, -95, 190, 190);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(progressColor);
    painter->drawPie(rect, scale.arcStart(0, used), GaugeScale::arcSpan(used));
    painter->setBrush(progressBgColor);
    painter->drawPie(rect, scale.arcStart(used, free), GaugeScale::arcSpan(free));
    painter->restore();
}

void GaugeProgress::drawCoverCircle(QPainter *painter)
{
    GaugePointer::disc(painter, bgColor, coverRadius);
}

void GaugeProgress::drawCircle(QPainter *painter)
{
    GaugePointer::gradientDisc(painter, circleRadius, circleColorStart, circleColorEnd);
}

// Uses the same scale and fraction as drawColorPie, so the pointer aims at the place where the
// ring changes colour.
double GaugeProgress::pointerAngle() const
{
    return GaugeScale::round(startAngle, endAngle).angleOf(gauge->drawnFraction());
}

// A disc whose centre lies 30 inside the centre disc's rim.
void GaugeProgress::drawPointerCircle(QPainter *painter)
{
    // With circleRadius 80 the disc runs from 35 to 65 along the axis; with 70, under the mouse,
    // from 25 to 55.
    GaugePointer::disc(painter, progressColor, QRectF(-15, 15 + (circleRadius - 60), 30, 30), 1, pointerAngle());
}

void GaugeProgress::drawPointerIndicator(QPainter *painter)
{
    // At rest the length is 65 and the hub radius 65 / 4 = 16 in whole numbers, wide enough to
    // hide the needle's base, which reaches 8 to each side.
    const int length = circleRadius - 15;
    GaugePointer::fill(painter, progressColor, QPolygonF({QPointF(-8, 0), QPointF(8, 0), QPointF(0, length)}), 1,
                       pointerAngle());
    GaugePointer::disc(painter, progressColor, length / 4);
}

// The hub is drawn with the needle's 4 wide outline, so it stands 2 fuller than the plain
// indicator's.
void GaugeProgress::drawPointerIndicatorR(QPainter *painter)
{
    const int length = circleRadius - 15;
    GaugePointer::needle(painter, progressColor, QPolygonF({QPointF(-8, 0), QPointF(8, 0), QPointF(0, length)}), 0,
                         length, 1, pointerAngle());
    GaugePointer::disc(painter, progressColor, length / 4 + 2);
}

void GaugeProgress::drawPointerTriangle(QPainter *painter)
{
    // At rest the base lies at 55 and the tip at 75, 5 inside the centre disc's rim, pointing
    // outward.
    const int top = circleRadius - 25;
    GaugePointer::fill(painter, progressColor,
                       QPolygonF({QPointF(-10, top), QPointF(10, top), QPointF(0, top + 20)}), 1, pointerAngle());
}

void GaugeProgress::drawValue(QPainter *painter)
{
    QFont font = this->font();
    font.setBold(true);
    // Without a pointer the text has the middle to itself and can be larger. The text is rounded
    // while valueChanged truncates: at precision 0, 49.6 reads 50 but is signalled as 49.
    font.setPixelSize(showPointer ? 50 : 85);
    painter->save();
    painter->setPen(textColor);
    painter->setFont(font);
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter, QString::number(gauge->value, 'f', precision));
    painter->restore();
}

// Dropping the picture comes with a repaint request: update() alone would show the kept picture
// again, as the value it is kept under has not changed.
void GaugeProgress::changeFace()
{
    picture->invalidate();
    update();
}

int GaugeProgress::getPrecision() const { return precision; }
int GaugeProgress::getStartAngle() const { return startAngle; }
int GaugeProgress::getEndAngle() const { return endAngle; }
QColor GaugeProgress::getBgColor() const { return bgColor; }
QColor GaugeProgress::getProgressColor() const { return progressColor; }
QColor GaugeProgress::getProgressBgColor() const { return progressBgColor; }
QColor GaugeProgress::getCircleColorStart() const { return circleColorStart; }
QColor GaugeProgress::getCircleColorEnd() const { return circleColorEnd; }
QColor GaugeProgress::getTextColor() const { return textColor; }
bool GaugeProgress::getShowPointer() const { return showPointer; }
bool GaugeProgress::getShowValue() const { return showValue; }
GaugeProgress::PointerStyle GaugeProgress::getPointerStyle() const { return pointerStyle; }

QSize GaugeProgress::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeProgress::minimumSizeHint() const
{
    return QSize(20, 20);
}

void GaugeProgress::setPrecision(int precision)
{
    // The limit is tested first because assignChanged stores the new number.
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        changeFace();
    }
}

// The angles also steer setPressedValue, so after a change the same mouse position can pick
// another value. The value itself stays.
void GaugeProgress::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugeProgress::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

// Colours both the outer disc and the cover, so the ring is framed alike on both sides.
void GaugeProgress::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

// The pointers use this colour as well as the used part of the ring.
void GaugeProgress::setProgressColor(const QColor &progressColor)
{
    if (assignChanged(this->progressColor, progressColor)) {
        changeFace();
    }
}

void GaugeProgress::setProgressBgColor(const QColor &progressBgColor)
{
    if (assignChanged(this->progressBgColor, progressBgColor)) {
        changeFace();
    }
}

// Setting the same colour as circleColorEnd makes the centre disc a plain fill.
void GaugeProgress::setCircleColorStart(const QColor &circleColorStart)
{
    if (assignChanged(this->circleColorStart, circleColorStart)) {
        changeFace();
    }
}

void GaugeProgress::setCircleColorEnd(const QColor &circleColorEnd)
{
    if (assignChanged(this->circleColorEnd, circleColorEnd)) {
        changeFace();
    }
}

void GaugeProgress::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

// This also changes the size of the value text, 50 with the pointer and 85 without.
void GaugeProgress::setShowPointer(bool showPointer)
{
    if (assignChanged(this->showPointer, showPointer)) {
        changeFace();
    }
}

void GaugeProgress::setShowValue(bool showValue)
{
    if (assignChanged(this->showValue, showValue)) {
        changeFace();
    }
}

void GaugeProgress::setPointerStyle(const PointerStyle &pointerStyle)
{
    if (assignEnumerator(this->pointerStyle, pointerStyle)) {
        changeFace();
    }
}
