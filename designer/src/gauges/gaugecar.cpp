/*
 * Draws a dashboard dial from cached layers, with only the pointer painted anew on each frame.
 * GaugeValue keeps the range and the drawn value, which places the pointer, splits the ring in the
 * Current style and supplies the text. What lies under the pointer comes from the face alone while
 * the zones are fixed, or from a ring layer built on the face when they follow the value; hub,
 * text and glass form the layer above. Setters store a changed property and drop the layers
 * through changeFace, except for the pointer's shape, which no layer holds. Sizes are in design
 * coordinates around the dial's centre, so every painter passes through toDesignBox before the
 * drawing methods use it.
 */
#include "gaugecar.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "glassoverlay_p.h"
#include "values/enumvalue.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

GaugeCar::GaugeCar(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, true, 0.5))
    , precision(0)
    , scaleMajor(10)
    , scaleMinor(10)
    , startAngle(45)
    , endAngle(45)
    , outerCircleColor(80, 80, 80)
    , innerCircleColor(60, 60, 60)
    , pieColorStart(24, 189, 155)
    , pieColorMid(218, 218, 0)
    , pieColorEnd(255, 107, 107)
    , coverCircleColor(100, 100, 100)
    , scaleColor(255, 255, 255)
    , pointerColor(255, 107, 107)
    , centerCircleColor(250, 250, 250)
    , textColor(0, 0, 0)
    , showOverlay(true)
    , overlayColor(255, 255, 255, 60)
    , circleWidth(15)
    , pieStyle(PieStyle_Three)
    , pointerStyle(PointerStyle_Indicator)
    , face(new FaceCache(true))
    , ring(new KeyedFace<double>(true))
    , cover(new KeyedFace<QString>(true))
    , glass(new GlassOverlay)
{
    // The timer drives the glide: each timeout calls updateValue, so the steps run in the event
    // loop and setValue need not wait for the pointer to arrive.
    connect(gauge->timer, &QTimer::timeout, this, &GaugeCar::updateValue);

    setFont(QFont(QStringLiteral("Arial"), 8));
    valueFont = font();
    // The size is in design units, as the text is painted after toDesignBox; it therefore scales
    // with the dial and ignores the widget font's own size.
    valueFont.setPixelSize(18);
}

// The header only forward-declares the cache, value and glass types, and unique_ptr needs them
// complete to delete them, so the destructor has to be defined here.
GaugeCar::~GaugeCar() = default;

ZEB_GAUGE_RANGE_MEMBERS(GaugeCar)
ZEB_GAUGE_VALUE_MEMBERS(GaugeCar, int)
ZEB_GAUGE_ANIMATION_MEMBERS(GaugeCar)

// A paint blits the face, draws the pointer and blits what covers it: only the pointer is
// drawn anew on every frame.
void GaugeCar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    // Decides which layer owns the zones. Fixed zones do not depend on the value and can stay in
    // the face; zones that follow it would force the whole face to be repainted on every step of a
    // glide.
    const bool fixedPies = pieStyle != PieStyle_Current;
    // The order is back to front: each disc covers the middle of what was drawn before it. The pie
    // sectors reach the centre and become a ring only when the cover circle hides their inner
    // part.
    const FaceCache::Painter paintFace = [this, fixedPies](QPainter *p) {
        toDesignBox(p, this);
        drawOuterCircle(p);
        drawInnerCircle(p);
        if (fixedPies) {
            drawColorPie(p);
            drawCoverCircle(p);
        }
        drawScale(p);
        drawScaleNum(p);
    };
    if (fixedPies) {
        face->draw(&painter, this, paintFace);
    } else {
        // The ticks and numbers lie outside the coloured ring, so zones that follow the
        // value can be drawn over the fixed face without a pixel of it changing.
        ring->draw(&painter, this, gauge->currentValue, [this, &paintFace](QPainter *p) {
            face->draw(p, this, paintFace);
            toDesignBox(p, this);
            drawColorPie(p);
            drawCoverCircle(p);
        });
    }

    toDesignBox(&painter, this);
    // The method pointers follow the order of the PointerStyle enumerators, so a new or moved
    // style has to be changed in both places.
    GaugePointer::drawStyle(this, &painter, pointerStyle, &GaugeCar::drawPointerCircle, &GaugeCar::drawPointerIndicator,
                            &GaugeCar::drawPointerIndicatorR, &GaugeCar::drawPointerTriangle);

    // Comparing the formatted text spares repaints: at precision 0, drawn values of 20.1 and 20.3
    // both give "20" and share one layer. The glass is drawn last so that its highlight also lies
    // over the hub and the text.
    cover->draw(&painter, this, valueText(), [this](QPainter *p) {
        toDesignBox(p, this);
        drawRoundCircle(p);
        drawCenterCircle(p);
        drawValue(p);
        if (showOverlay) {
            drawOverlay(p);
        }
    });
}

void GaugeCar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        valueFont = font();
        valueFont.setPixelSize(18);
    }
    QWidget::changeEvent(event);
}

void GaugeCar::drawOuterCircle(QPainter *painter)
{
    GaugePointer::disc(painter, outerCircleColor, 99);
}

void GaugeCar::drawInnerCircle(QPainter *painter)
{
    GaugePointer::disc(painter, innerCircleColor, 90);
}

// Fills sectors from the centre out to radius 60; drawCoverCircle must follow and hide everything
// within 50, which leaves a band 10 units wide. There is no outline, as a pen would widen the
// sectors and blur the gaps between them.
void GaugeCar::drawColorPie(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(startAngle, endAngle);
    const QRectF rect(-60, -60, 120, 120);

    painter->save();
    painter->setPen(Qt::NoPen);

    if (pieStyle == PieStyle_Three) {
        // The shares add up to the whole scale. With both angles at 45 the span is 270 degrees:
        // the first zone takes 189, the other two 40.5 each, and the last begins 229.5 degrees
        // along.
        const double a = 0.7 * scale.span;
        const double b = 0.15 * scale.span;
        const double c = 0.15 * scale.span;
        // The later zones start a few sixteenths of a degree late, leaving a hairline gap.
        painter->setBrush(pieColorStart);
        painter->drawPie(rect, scale.arcStart(0, a), GaugeScale::arcSpan(a));
        painter->setBrush(pieColorMid);
        painter->drawPie(rect, scale.arcStart(a, b, 3), GaugeScale::arcSpan(b));
        painter->setBrush(pieColorEnd);
        // The offset is 6, not 3 again, because the middle zone is itself shifted by 3; with equal
        // offsets the last two zones would touch.
        painter->drawPie(rect, scale.arcStart(a + b, c, 6), GaugeScale::arcSpan(c));
    } else if (pieStyle == PieStyle_Current) {
        // At 30 on a range of 0..100 and a span of 270 degrees, 81 are used and 189 are left. The
        // middle colour plays no part in this style.
        const double used = gauge->drawnFraction() * scale.span;
        const double rest = scale.span - used;
        painter->setBrush(pieColorStart);
        painter->drawPie(rect, scale.arcStart(0, used), GaugeScale::arcSpan(used));
        painter->setBrush(pieColorEnd);
        painter->drawPie(rect, scale.arcStart(used, rest), GaugeScale::arcSpan(rest));
    }

    painter->restore();
}

void GaugeCar::drawCoverCircle(QPainter *painter)
{
    GaugePointer::disc(painter, coverCircleColor, 50);
}

void GaugeCar::drawScale(QPainter *painter)
{
    QPen pen(scaleColor);
    pen.setCapStyle(Qt::RoundCap);
    // Both kinds of tick end at radius 72 and begin outside the ring's edge at 60. Moving them
    // inward would let the zones, drawn over the finished face in the Current style, cover them.
    GaugeScale::round(startAngle, endAngle).drawTicks(painter, pen, scaleMajor, scaleMinor, {1.5, 62, 72}, {0.5, 67, 72});
}

void GaugeCar::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(scaleColor);
    // Labels sit at radius 82, between the ticks and the rim that starts at 90. They share the
    // value's precision, so 4 divisions of 0..10, which are 2.5 apart, need a precision of 1 to
    // read exactly.
    GaugeScale::round(startAngle, endAngle).drawNumbers(painter, 82, scaleMajor, gauge->minValue, gauge->maxValue,
        [this](double number) { return QString::number(number, 'f', precision); });
    painter->restore();
}

// Uses the same scale and fraction as the Current zones, so the pointer stays on the border
// between the used part and the rest, also during a glide.
double GaugeCar::pointerAngle() const
{
    return GaugeScale::round(startAngle, endAngle).angleOf(gauge->drawnFraction());
}

// Points down because the scale's angles count clockwise from six o'clock. With both angles at 45,
// the middle of the range turns it by 45 + 135 = 180 degrees, straight up.
static const QPolygonF carNeedle({QPointF(-5, 0), QPointF(5, 0), QPointF(0, 75)});

void GaugeCar::drawPointerCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, QRectF(-6, 36, 12, 12), 1, pointerAngle());
}

void GaugeCar::drawPointerIndicator(QPainter *painter)
{
    GaugePointer::fill(painter, pointerColor, carNeedle, 0.8, pointerAngle());
}

void GaugeCar::drawPointerIndicatorR(QPainter *painter)
{
    GaugePointer::needle(painter, pointerColor, carNeedle, 0, 75, 1, pointerAngle());
}

void GaugeCar::drawPointerTriangle(QPainter *painter)
{
    static const QPolygonF triangle({QPointF(-5, 38), QPointF(5, 38), QPointF(0, 48)});
    GaugePointer::fill(painter, pointerColor, triangle, 1, pointerAngle());
}

void GaugeCar::drawRoundCircle(QPainter *painter)
{
    // Three units wider than the centre disc that is painted over it, so a translucent rim of the
    // pointer's colour remains at any circleWidth.
    GaugePointer::disc(painter, pointerColor, circleWidth + 3.0, 0.8);
}

void GaugeCar::drawCenterCircle(QPainter *painter)
{
    // circleWidth serves as a radius here: the default of 15 gives a hub 30 units across.
    GaugePointer::disc(painter, centerCircleColor, circleWidth);
}

void GaugeCar::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    // The box spans the whole dial, not just the hub, so a text wider than the hub stays centred
    // and runs on over the dial instead of being cut off at the hub's edge.
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter, valueText());
    painter->restore();
}

void GaugeCar::drawOverlay(QPainter *painter)
{
    glass->draw(painter, overlayColor, this);
}

QString GaugeCar::valueText() const
{
    return QString::number(gauge->currentValue, 'f', precision);
}

// The ring layer holds a painted copy of the face, so it has to be dropped along with it. Several
// setters called in a row cost little, since update() only schedules a paint and Qt merges the
// requests.
void GaugeCar::changeFace()
{
    face->invalidate();
    ring->invalidate();
    cover->invalidate();
    update();
}

int GaugeCar::getPrecision() const { return precision; }
int GaugeCar::getScaleMajor() const { return scaleMajor; }
int GaugeCar::getScaleMinor() const { return scaleMinor; }
int GaugeCar::getStartAngle() const { return startAngle; }
int GaugeCar::getEndAngle() const { return endAngle; }
QColor GaugeCar::getOuterCircleColor() const { return outerCircleColor; }
QColor GaugeCar::getInnerCircleColor() const { return innerCircleColor; }
QColor GaugeCar::getPieColorStart() const { return pieColorStart; }
QColor GaugeCar::getPieColorMid() const { return pieColorMid; }
QColor GaugeCar::getPieColorEnd() const { return pieColorEnd; }
QColor GaugeCar::getCoverCircleColor() const { return coverCircleColor; }
QColor GaugeCar::getScaleColor() const { return scaleColor; }
QColor GaugeCar::getPointerColor() const { return pointerColor; }
QColor GaugeCar::getCenterCircleColor() const { return centerCircleColor; }
QColor GaugeCar::getTextColor() const { return textColor; }
bool GaugeCar::getShowOverlay() const { return showOverlay; }
QColor GaugeCar::getOverlayColor() const { return overlayColor; }
int GaugeCar::getCircleWidth() const { return circleWidth; }
GaugeCar::PieStyle GaugeCar::getPieStyle() const { return pieStyle; }
GaugeCar::PointerStyle GaugeCar::getPointerStyle() const { return pointerStyle; }

QSize GaugeCar::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeCar::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeCar::setPrecision(int precision)
{
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        changeFace();
    }
}

void GaugeCar::setScaleMajor(int scaleMajor)
{
    // The test comes before the assignment, so a count of 0 or less leaves both the stored value
    // and the layers as they were.
    if (scaleMajor > 0 && assignChanged(this->scaleMajor, scaleMajor)) {
        changeFace();
    }
}

void GaugeCar::setScaleMinor(int scaleMinor)
{
    if (scaleMinor > 0 && assignChanged(this->scaleMinor, scaleMinor)) {
        changeFace();
    }
}

void GaugeCar::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugeCar::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugeCar::setOuterCircleColor(const QColor &outerCircleColor)
{
    if (assignChanged(this->outerCircleColor, outerCircleColor)) {
        changeFace();
    }
}

void GaugeCar::setInnerCircleColor(const QColor &innerCircleColor)
{
    if (assignChanged(this->innerCircleColor, innerCircleColor)) {
        changeFace();
    }
}

void GaugeCar::setPieColorStart(const QColor &pieColorStart)
{
    if (assignChanged(this->pieColorStart, pieColorStart)) {
        changeFace();
    }
}

void GaugeCar::setPieColorMid(const QColor &pieColorMid)
{
    if (assignChanged(this->pieColorMid, pieColorMid)) {
        changeFace();
    }
}

void GaugeCar::setPieColorEnd(const QColor &pieColorEnd)
{
    if (assignChanged(this->pieColorEnd, pieColorEnd)) {
        changeFace();
    }
}

void GaugeCar::setCoverCircleColor(const QColor &coverCircleColor)
{
    if (assignChanged(this->coverCircleColor, coverCircleColor)) {
        changeFace();
    }
}

void GaugeCar::setScaleColor(const QColor &scaleColor)
{
    if (assignChanged(this->scaleColor, scaleColor)) {
        changeFace();
    }
}

void GaugeCar::setPointerColor(const QColor &pointerColor)
{
    // The rim around the hub is painted in this colour and lives in the cover layer, so repainting
    // the pointer alone would not be enough.
    if (assignChanged(this->pointerColor, pointerColor)) {
        changeFace();
    }
}

void GaugeCar::setCenterCircleColor(const QColor &centerCircleColor)
{
    if (assignChanged(this->centerCircleColor, centerCircleColor)) {
        changeFace();
    }
}

void GaugeCar::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugeCar::setShowOverlay(bool showOverlay)
{
    if (assignChanged(this->showOverlay, showOverlay)) {
        changeFace();
    }
}

void GaugeCar::setOverlayColor(const QColor &overlayColor)
{
    if (assignChanged(this->overlayColor, overlayColor)) {
        changeFace();
    }
}

void GaugeCar::setCircleWidth(int circleWidth)
{
    if (assignChanged(this->circleWidth, circleWidth)) {
        changeFace();
    }
}

void GaugeCar::setPieStyle(const PieStyle &pieStyle)
{
    if (assignEnumerator(this->pieStyle, pieStyle)) {
        // The face itself differs between the styles: it includes the zones only while they are
        // fixed. Without dropping it, a change from Current to Three could show a face that has
        // none.
        changeFace();
    }
}

void GaugeCar::setPointerStyle(const PointerStyle &pointerStyle)
{
    if (assignEnumerator(this->pointerStyle, pointerStyle)) {
        update();
    }
}
