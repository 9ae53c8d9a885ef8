/*
 * Paints a half dial from cached layers and turns a pointer across it. The GaugeValue object holds
 * the range and the value being drawn, and its timer drives updateValue. Arc, ticks, numbers and
 * pointer all take their angles from halfScale, so they stay in step when the start or end angle
 * changes. The caches are keyed only by the drawn value or its text, so a setter that changes
 * anything else they show must go through changeFace, while the pointer's style needs only a
 * repaint.
 */
#include "gaugecircle.h"

#include "cache/facecache.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "glassoverlay_p.h"
#include "values/enumvalue.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

GaugeCircle::GaugeCircle(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, true, 1.1))
    , scaleMajor(10)
    , scaleMinor(5)
    , startAngle(0)
    , endAngle(0)
    , usedColor(100, 184, 255)
    , freeColor(100, 100, 100)
    , scaleColor(50, 50, 50)
    , pointerColor(255, 107, 107)
    , textColor(250, 250, 250)
    , titleColor(50, 50, 50)
    , showOverlay(false)
    , overlayColor(70, 70, 70, 60)
    , pointerStyle(PointerStyle_Triangle)
    , hubOffset(20)
    , numberHeightAdjust(17)
    , face(new FaceCache)
    , glass(new GlassOverlay)
    , band(new KeyedFace<double>(true))
    , cover(new KeyedFace<QString>(true))
{
    connect(gauge->timer, &QTimer::timeout, this, &GaugeCircle::updateValue);

    setFont(QFont(QStringLiteral("Arial"), 8));
    // Set here as well as in changeEvent, because setFont sends no FontChange when the font it is
    // given changes nothing.
    valueFont = font();
    valueFont.setPixelSize(12);
}

// Defined here, where the types held by unique_ptr are complete; the header only forward-declares
// them and could not delete them.
GaugeCircle::~GaugeCircle() = default;

ZEB_GAUGE_VALUE_MEMBERS(GaugeCircle, double)
ZEB_GAUGE_ANIMATION_MEMBERS(GaugeCircle)

void GaugeCircle::transformToDial(QPainter *painter) const
{
    // The pivot is the middle of the bottom edge; 100 design units reach the left, right
    // and top ends of the dial, so the scale is the smaller of half the width and the
    // height: the whole dial fits in a widget of any shape.
    const int reach = qMin(width() / 2, height());
    // At 300 x 100, reach is min(150, 100) = 100, so the scale is 1 and 50 pixels stay free on
    // either side. The y axis still points down, so what lies above the pivot has a negative y.
    painter->translate(width() / 2.0, height());
    painter->scale(reach / 100.0, reach / 100.0);
}

// A paint blits the band with the face, draws the pointer and blits what covers it: only
// the pointer is drawn anew on every frame.
void GaugeCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    // Keyed by the drawn value, so each step of a glide redraws the arc. Ticks and numbers sit in
    // the nested face cache and are reused at that moment instead of being laid out again.
    band->draw(&painter, this, gauge->currentValue, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing);
        transformToDial(p);
        drawArc(p);
        face->draw(p, this, [this](QPainter *f) {
            f->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            transformToDial(f);
            drawScale(f);
            drawScaleNum(f);
        });
    });

    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    transformToDial(&painter);
    // The four functions stand in the order of the enumerators, 0 to 3; keep both lists in step.
    GaugePointer::drawStyle(this, &painter, pointerStyle, &GaugeCircle::drawPointerCircle, &GaugeCircle::drawPointerIndicator,
                            &GaugeCircle::drawPointerIndicatorR, &GaugeCircle::drawPointerTriangle);

    // Keyed by the text and not by the value: a glide from 50.1 to 50.4 shows "50" throughout and
    // reuses one picture. Pointer colour and glass settings are not in the key, so their setters
    // have to invalidate it.
    cover->draw(&painter, this, valueText(), [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        transformToDial(p);
        drawRoundCircle(p);
        drawCenterCircle(p);
        drawValue(p);
        if (showOverlay) {
            drawOverlay(p);
        }
    });
}

void GaugeCircle::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // Family and style follow the widget's font, but the size stays 12 design units. The
        // dial's transform scales it: at 400 x 200 the scale is 2 and the text comes out about 24
        // pixels high.
        valueFont = font();
        valueFont.setPixelSize(12);
    }
    QWidget::changeEvent(event);
}

// The half dial's scale: it begins startAngle above nine o'clock and ends endAngle above
// three o'clock, running clockwise over the top.
static GaugeScale halfScale(int startAngle, int endAngle)
{
    // GaugeScale counts degrees clockwise from six o'clock, so 90 is nine o'clock. With both
    // angles 30 the scale starts at 120 (ten o'clock) and spans 120 degrees, ending at 240 (two
    // o'clock).
    return GaugeScale(startAngle + 90.0, 180.0 - startAngle - endAngle);
}

void GaugeCircle::drawArc(QPainter *painter)
{
    const GaugeScale scale = halfScale(startAngle, endAngle);
    // Splits the span in two parts that always add up to it: a drawn fraction of 0.25 on 180
    // degrees gives 45 used and 135 free.
    const double used = gauge->drawnFraction() * scale.span;
    const double rest = scale.span - used;
    // The radius is 94 and the pen 10 wide, so the band covers radii 89 to 99 and stays inside the
    // 100 units of the dial.
    const QRectF rect(-94, -94, 188, 188);

    painter->save();
    painter->setBrush(Qt::NoBrush);
    // Flat caps end each arc exactly at its angle; round or square ones would run past the scale's
    // ends and blur the border between the two colours.
    QPen pen(usedColor, 10, Qt::SolidLine, Qt::FlatCap);
    painter->setPen(pen);
    painter->drawArc(rect, scale.arcStart(0, used), GaugeScale::arcSpan(used));
    pen.setColor(freeColor);
    painter->setPen(pen);
    painter->drawArc(rect, scale.arcStart(used, rest), GaugeScale::arcSpan(rest));
    painter->restore();
}

void GaugeCircle::drawScale(QPainter *painter)
{
    QPen pen(scaleColor);
    pen.setCapStyle(Qt::RoundCap);
    // Both division counts are at least 1, since their setters refuse anything lower. The defaults
    // make 10 x 5 = 50 steps, 3.6 degrees each on the full half circle.
    halfScale(startAngle, endAngle).drawTicks(painter, pen, scaleMajor, scaleMinor, {1.5, 57, 67}, {0.5, 62, 67});
}

void GaugeCircle::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(scaleColor);
    // One number more than there are divisions: 0 to 100 in 10 divisions is labelled 0, 10 and so
    // on up to 100. The default number format keeps six significant digits, so 0.30000000000000004
    // reads "0.3".
    halfScale(startAngle, endAngle).drawNumbers(painter, 76, scaleMajor, gauge->minValue, gauge->maxValue,
        [](double number) { return QString("%1").arg(number); }, numberHeightAdjust);
    painter->restore();
}

double GaugeCircle::pointerAngle() const
{
    // Uses the same scale and fraction as drawArc, so the pointer aims at the border between used
    // and free. The pointer shapes lie along positive y, towards six o'clock, and are turned
    // clockwise: 90 degrees takes a tip at (0, 85) to (-85, 0), nine o'clock.
    return halfScale(startAngle, endAngle).angleOf(gauge->drawnFraction());
}

void GaugeCircle::drawPointerCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, QRectF(-8, 40, 16, 16), 1, pointerAngle());
}

// The needles begin at the hub, hubOffset above the pivot.
QPolygonF GaugeCircle::needleShape() const
{
    // The tip at 85 stops short of the band, whose inner edge is at 89. The base circles the pivot
    // at radius hubOffset and meets the hub's centre only when the needle points straight up.
    return QPolygonF({QPointF(-5, hubOffset), QPointF(5, hubOffset), QPointF(0, 85)});
}

void GaugeCircle::drawPointerIndicator(QPainter *painter)
{
    GaugePointer::fill(painter, pointerColor, needleShape(), 0.8, pointerAngle());
}

void GaugeCircle::drawPointerIndicatorR(QPainter *painter)
{
    // The 85 matches the tip in needleShape(); change the two together.
    GaugePointer::needle(painter, pointerColor, needleShape(), 0, 85, 0.6, pointerAngle());
}

void GaugeCircle::drawPointerTriangle(QPainter *painter)
{
    static const QPolygonF triangle({QPointF(-5, 45), QPointF(5, 45), QPointF(0, 55)});
    GaugePointer::fill(painter, pointerColor, triangle, 1, pointerAngle());
}

void GaugeCircle::drawRoundCircle(QPainter *painter)
{
    // Drawn before the centre disc, which covers all but a rim 5 wide. Centred at y = -20 with
    // radius 18, it ends at -2, just above the widget's bottom edge; a hubOffset below 18 would
    // cut it off.
    GaugePointer::disc(painter, pointerColor, 18, 0.6, -hubOffset);
}

void GaugeCircle::drawCenterCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, 13, 1, -hubOffset);
}

void GaugeCircle::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    // The rectangle only serves to centre the text: it runs from y = -120 to 80, so its middle is
    // -20, the centre of the hub.
    painter->drawText(QRectF(-100, -100 - hubOffset, 200, 200), Qt::AlignCenter, valueText());
    painter->restore();
}

void GaugeCircle::drawOverlay(QPainter *painter)
{
    glass->draw(painter, overlayColor, this);
}

QString GaugeCircle::valueText() const
{
    // Rounds to a whole number, so 49.6 reads "50". It follows the drawn value, so the text counts
    // along during a glide, and it doubles as the key of the cover.
    return QString::number(gauge->currentValue, 'f', 0);
}

void GaugeCircle::changeFace()
{
    // The band's picture contains a copy of the face, so dropping the face alone would leave old
    // ticks and numbers on screen.
    band->invalidate();
    face->invalidate();
    cover->invalidate();
    update();
}

int GaugeCircle::getScaleMajor() const { return scaleMajor; }
int GaugeCircle::getScaleMinor() const { return scaleMinor; }
int GaugeCircle::getStartAngle() const { return startAngle; }
int GaugeCircle::getEndAngle() const { return endAngle; }
QColor GaugeCircle::getUsedColor() const { return usedColor; }
QColor GaugeCircle::getFreeColor() const { return freeColor; }
QColor GaugeCircle::getScaleColor() const { return scaleColor; }
QColor GaugeCircle::getPointerColor() const { return pointerColor; }
QColor GaugeCircle::getTextColor() const { return textColor; }
QColor GaugeCircle::getTitleColor() const { return titleColor; }
bool GaugeCircle::getShowOverlay() const { return showOverlay; }
QColor GaugeCircle::getOverlayColor() const { return overlayColor; }
GaugeCircle::PointerStyle GaugeCircle::getPointerStyle() const { return pointerStyle; }

QSize GaugeCircle::sizeHint() const
{
    // Twice as wide as high, the shape the dial fills completely.
    return QSize(200, 100);
}

QSize GaugeCircle::minimumSizeHint() const
{
    return QSize(50, 25);
}

void GaugeCircle::setRange(double minValue, double maxValue)
{
    if (!gauge->setRange(minValue, maxValue)) {
        return;
    }
    // Changing the range moves the arc even when the value stays: 50 is half of 0 to 100 but a
    // quarter of 0 to 200. The band's key would still be 50, so changeFace has to follow.
    setValue(gauge->pulledValue());
    changeFace();
}

void GaugeCircle::setScaleMajor(int scaleMajor)
{
    // The check comes first because assignChanged stores the value; a refused count must not reach
    // the member.
    if (scaleMajor > 0 && assignChanged(this->scaleMajor, scaleMajor)) {
        changeFace();
    }
}

void GaugeCircle::setScaleMinor(int scaleMinor)
{
    if (scaleMinor > 0 && assignChanged(this->scaleMinor, scaleMinor)) {
        changeFace();
    }
}

void GaugeCircle::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugeCircle::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugeCircle::setUsedColor(const QColor &usedColor)
{
    if (assignChanged(this->usedColor, usedColor)) {
        changeFace();
    }
}

void GaugeCircle::setFreeColor(const QColor &freeColor)
{
    if (assignChanged(this->freeColor, freeColor)) {
        changeFace();
    }
}

void GaugeCircle::setScaleColor(const QColor &scaleColor)
{
    if (assignChanged(this->scaleColor, scaleColor)) {
        changeFace();
    }
}

void GaugeCircle::setPointerColor(const QColor &pointerColor)
{
    // The hub in the cached cover has this colour too, so a plain update() would recolour the
    // pointer alone.
    if (assignChanged(this->pointerColor, pointerColor)) {
        changeFace();
    }
}

void GaugeCircle::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugeCircle::setTitleColor(const QColor &titleColor)
{
    if (assignChanged(this->titleColor, titleColor)) {
        update();
    }
}

void GaugeCircle::setShowOverlay(bool showOverlay)
{
    if (assignChanged(this->showOverlay, showOverlay)) {
        changeFace();
    }
}

void GaugeCircle::setOverlayColor(const QColor &overlayColor)
{
    if (assignChanged(this->overlayColor, overlayColor)) {
        changeFace();
    }
}

void GaugeCircle::setPointerStyle(const PointerStyle &pointerStyle)
{
    // The pointer is drawn directly on each paint and is in no cache, so a repaint is enough.
    if (assignEnumerator(this->pointerStyle, pointerStyle)) {
        update();
    }
}
