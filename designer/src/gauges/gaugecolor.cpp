/*
 * Paints a round gauge from kept pictures plus a freshly drawn pointer, and holds the properties
 * that shape it. The value, range and glide live in the shared GaugeValue object; its drawn
 * fraction places both the end of the coloured band and the pointer, so the two agree in every
 * frame. Setters store a changed property and drop the kept pictures, and the next paint makes
 * them again. Drawing helpers work in a box of 200 units centred on the origin, so the painter
 * must be mapped with toDesignBox before they are called.
 */
#include "gaugecolor.h"

#include "cache/cachewatch.h"
#include "cache/facecache.h"
#include "cache/keptimage.h"
#include "cache/pixelplace.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "values/enumvalue.h"

#include <QConicalGradient>
#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

#include <cmath>

// The hooks' callbacks use dial through this. The header declares dial before dialHooks, so dial
// is built first and destroyed after the hooks; keep that order.
GaugeColor::GaugeColor(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, true, 0.5))
    , precision(0)
    , scaleMajor(10)
    , scaleMinor(5)
    , startAngle(45)
    , endAngle(45)
    , borderColor1(120, 120, 120)
    , borderColor2(30, 30, 30)
    , percentColor1(30, 231, 253)
    , percentColor2(50, 255, 0)
    , percentColor3(255, 80, 0)
    , bgColor(20, 20, 20)
    , scaleColor(250, 250, 250)
    , scaleNumColor(250, 250, 250)
    , pointerColor(255, 107, 107)
    , textColor(255, 255, 255)
    , pointerStyle(PointerStyle_Indicator)
    , dial(new KeptImage)
    , dialHooks(new CacheHooks([this] { dial->forget(); }, [this] { dial->clear(); }))
    , ring(new FaceCache(true))
    , cover(new KeyedFace<QString>(true))
{
    // The timer's ticks drive updateValue, which moves the drawn value during a glide.
    gauge->animation = true;
    connect(gauge->timer, &QTimer::timeout, this, &GaugeColor::updateValue);

    // The font is set first because valueFont is copied from it. Its 30 pixels are design units:
    // on a gauge 400 pixels across the digits come out 60 pixels high.
    setFont(QFont(QStringLiteral("Arial"), 10));
    valueFont = font();
    valueFont.setPixelSize(30);
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// forward-declares them, and deleting them needs the full types.
GaugeColor::~GaugeColor() = default;

// The range, value and animation members declared in the header, such as setRange, setValue and
// updateValue, are not written out below; look to these macros for them. The int matches the
// argument of valueChanged.
ZEB_GAUGE_RANGE_MEMBERS(GaugeColor)
ZEB_GAUGE_VALUE_MEMBERS(GaugeColor, int)
ZEB_GAUGE_ANIMATION_MEMBERS(GaugeColor)

// A paint blits the dial, draws the pointer and blits what covers it: only the pointer is
// drawn anew on every frame.  While the value moves, the dial is painted again within the
// band's ring only, where the face's ticks are blitted over the band.
void GaugeColor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const PixelPlace place = PixelPlace::of(&painter, this);
    if ((size() * place.ratio()).isEmpty()) {
        return;
    }

    dialHooks->watch(this);
    // Behind an opaque face the band shows only in its ring, and the ring's ticks can be
    // kept; a face that lets the band through is painted with the band.
    const bool opaqueFace = borderColor1.alpha() == 255 && borderColor2.alpha() == 255;
    // Read once, so that the comparison below and the stored dialFraction refer to the same value.
    const double fraction = gauge->drawnFraction();
    const auto paintWholeDial = [this](QPainter *p) { paintDial(p, QRegion(), false); };
    if (place.exact() && !dial->shows(place, size())) {
        dial->paint(this, place, KeptImage::Cut::Whole, paintWholeDial);
        // No place on the scale has the fraction -1, so the next step also repaints the band's
        // ring of a newly made dial.
        dialFraction = -1;
    }
    if (dial->shows(place, size()) && fraction != dialFraction) {
        // The whole dial is painted as the ring is, so that the ring's pixels do not depend
        // on how the dial was made.
        const QPair<QSize, bool> clipKey(size(), !opaqueFace);
        // Building the elliptical regions is needed only when the size or the face's opacity
        // changes, not on every frame of a glide.
        if (bandClipKey != clipKey) {
            bandClip = bandRegion(!opaqueFace);
            bandClipKey = clipKey;
        }
        const QRegion clip = bandClip;
        dial->repaint(this, [this, &clip, opaqueFace](QPainter *p) {
            p->setClipRegion(clip);
            // Source mode overwrites the old pixels with transparency. Painting straight over them
            // would let smoothed edges and translucent colours build up with each frame, and a
            // falling value would leave traces of the longer band.
            p->setCompositionMode(QPainter::CompositionMode_Source);
            p->fillRect(rect(), Qt::transparent);
            p->setCompositionMode(QPainter::CompositionMode_SourceOver);
            paintDial(p, clip, opaqueFace);
        });
        dialFraction = fraction;
    }
    // Without a kept picture that fits this place, the dial is drawn directly, so the gauge still
    // appears complete.
    if (dial->shows(place, size())) {
        dial->blit(&painter, place);
    } else {
        KeptImage::paintInPlace(&painter, this, paintWholeDial);
    }

    // The mapping comes after the blit, which works from the widget's place; the pointer functions
    // expect design units.
    toDesignBox(&painter, this);
    GaugePointer::drawStyle(this, &painter, pointerStyle, &GaugeColor::drawPointerCircle, &GaugeColor::drawPointerIndicator,
                            &GaugeColor::drawPointerIndicatorR, &GaugeColor::drawPointerTriangle);

    // The text is the key: while a glide passes from 41.7 to 42.2 at precision 0 both give "42",
    // and the same cover serves.
    cover->draw(&painter, this, valueText(), [this](QPainter *p) {
        toDesignBox(p, this);
        drawRoundCircle(p);
        drawCenterCircle(p);
        drawValue(p);
    });
}

// The widget pixels the band can reach (the disc inside the rim, with a margin for the
// smoothed edges), without the inside of the face unless `withInside`.
QRegion GaugeColor::bandRegion(bool withInside) const
{
    // At 200 by 200 pixels the scale is 1, so the region runs from radius 72 to 93. At 50 by 50 it
    // is 0.25, which gives 15 to 26.
    const double scale = qMin(width(), height()) / 200.0;
    const QPoint centre(width() / 2, height() / 2);
    const int margin = 3;
    const int outer = int(std::ceil(90 * scale)) + margin;
    QRegion region(QRect(centre - QPoint(outer, outer), QSize(2 * outer, 2 * outer)), QRegion::Ellipse);
    // On a tiny gauge the inner radius drops to 0 or below; nothing is cut out then and the region
    // is the full disc.
    const int inner = int(std::floor(75 * scale)) - margin;
    if (!withInside && inner > 0) {
        region -= QRegion(QRect(centre - QPoint(inner, inner), QSize(2 * inner, 2 * inner)), QRegion::Ellipse);
    }
    return region;
}

// The rim, the band and the face on `painter`, whose clip is `clip` (none for the whole
// dial); with `ringCached`, the face within the clip is blitted from the kept ring.
void GaugeColor::paintDial(QPainter *painter, const QRegion &clip, bool ringCached)
{
    // Restoring afterwards returns the painter to widget coordinates, which both branches below
    // start from before mapping again.
    painter->save();
    toDesignBox(painter, this);
    drawCircle(painter, 99, borderColor1, borderColor2);
    drawCircle(painter, 90, bgColor, bgColor);

    // Full strength between 80 and 85, half strength over the background between 75 and 80
    // and between 85 and 90.
    drawPercent(painter, 90, 0.5);
    // The order of these layers matters: this pie reaches the centre, the background disc of
    // radius 80 covers its inside, and only then can the half-strength pie lie over plain
    // background.
    drawPercent(painter, 85, 1.0);
    drawCircle(painter, 80, bgColor, bgColor);
    drawPercent(painter, 80, 0.5);
    painter->restore();

    // Taken only for an opaque face. The kept ring does not depend on the value, so a moving value
    // costs the band's pies and one blit instead of every tick.
    if (ringCached) {
        ring->draw(painter, this, [this, clip](QPainter *f) {
            f->setClipRegion(clip);
            toDesignBox(f, this);
            drawCircle(f, 75, borderColor1, borderColor2);
            drawScale(f);
            // The numbers reach into the ring on a small gauge.
            drawScaleNum(f);
        });
        return;
    }
    painter->save();
    toDesignBox(painter, this);
    drawCircle(painter, 75, borderColor1, borderColor2);
    drawScale(painter);
    drawScaleNum(painter);
    painter->restore();
}

void GaugeColor::changeEvent(QEvent *event)
{
    // The digits follow the new font's family and style but keep their fixed size in design units.
    if (event->type() == QEvent::FontChange) {
        valueFont = font();
        valueFont.setPixelSize(30);
    }
    QWidget::changeEvent(event);
}

void GaugeColor::drawCircle(QPainter *painter, int radius, const QColor &color1, const QColor &color2)
{
    GaugePointer::gradientDisc(painter, radius, color1, color2);
}

// Fills a pie from the start of the scale to the drawn value. It reaches the centre, and the discs
// painted later turn it into a band.
void GaugeColor::drawPercent(QPainter *painter, int radius, double opacity)
{
    const GaugeScale scale = GaugeScale::round(startAngle, endAngle);
    const double swept = gauge->drawnFraction() * scale.span;

    // The gradient starts at the end of the scale and grows back along it, so each point
    // of the scale keeps its colour whatever the value.
    QConicalGradient gradient(0, 0, endAngle - 90.0);
    // Positions run counter-clockwise from the scale's end. With both angles at 45 the scale spans
    // 270 degrees and starts at 270 / 360 = 0.75, so percentColor1 holds for the first 18 degrees,
    // down to 0.7, before blending towards percentColor2 at 0.4 and percentColor3 at the end.
    gradient.setColorAt(0, percentColor3);
    gradient.setColorAt(0.4, percentColor2);
    gradient.setColorAt(0.7, percentColor1);
    gradient.setColorAt(1, percentColor1);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->setOpacity(opacity);
    painter->drawPie(QRectF(-radius, -radius, radius * 2, radius * 2), scale.arcStart(0, swept), GaugeScale::arcSpan(swept));
    painter->restore();
}

// With 10 major and 5 minor divisions the scale has 50 steps, so on a range of 0 to 100 the ticks
// stand 2 apart.
void GaugeColor::drawScale(QPainter *painter)
{
    QPen pen(scaleColor);
    pen.setCapStyle(Qt::RoundCap);
    GaugeScale::round(startAngle, endAngle).drawTicks(painter, pen, scaleMajor, scaleMinor, {1.5, 76, 89}, {1, 81, 89});
}

// The numbers share the value's precision: at precision 0 a division at 0.3 is labelled "0", so a
// narrow range needs more decimals.
void GaugeColor::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(scaleNumColor);
    GaugeScale::round(startAngle, endAngle).drawNumbers(painter, 57, scaleMajor, gauge->minValue, gauge->maxValue,
        [this](double number) { return QString::number(number, 'f', precision); });
    painter->restore();
}

double GaugeColor::pointerAngle() const
{
    return GaugeScale::round(startAngle, endAngle).angleOf(gauge->drawnFraction());
}

// Shapes are drawn pointing down, towards six o'clock, and then turned by the pointer angle. The
// tip at 75 touches the inner edge of the band.
static const QPolygonF colorNeedle({QPointF(-5, 0), QPointF(5, 0), QPointF(0, 75)});

void GaugeColor::drawPointerCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, QRectF(-5, 65, 10, 10), 1, pointerAngle());
}

void GaugeColor::drawPointerIndicator(QPainter *painter)
{
    GaugePointer::fill(painter, pointerColor, colorNeedle, 0.8, pointerAngle());
}

void GaugeColor::drawPointerIndicatorR(QPainter *painter)
{
    GaugePointer::needle(painter, pointerColor, colorNeedle, 0, 75, 1, pointerAngle());
}

void GaugeColor::drawPointerTriangle(QPainter *painter)
{
    static const QPolygonF triangle({QPointF(-5, 65), QPointF(5, 65), QPointF(0, 75)});
    GaugePointer::fill(painter, pointerColor, triangle, 1, pointerAngle());
}

// Drawn before the centre cap: the half-transparent disc of radius 12 shows as a ring 4 units wide
// around the cap of radius 8.
void GaugeColor::drawRoundCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, 12, 0.5);
}

void GaugeColor::drawCenterCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, 8);
}

// The box is centred on x = 0 and spans y from 33 to 66, below the centre.
void GaugeColor::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    painter->drawText(QRectF(-100, 33, 200, 33), Qt::AlignCenter, valueText());
    painter->restore();
}

// Serves both as the cover's key and as the text drawn into it. Whatever else changes the cover's
// look must go through changeFace, since the key would not notice it.
QString GaugeColor::valueText() const
{
    return QString::number(gauge->currentValue, 'f', precision);
}

// Drops all three pictures together, because one property can enter several of them: the border
// colours, for example, are in both the dial and the ring.
void GaugeColor::changeFace()
{
    dial->forget();
    ring->invalidate();
    cover->invalidate();
    update();
}

int GaugeColor::getPrecision() const { return precision; }
int GaugeColor::getScaleMajor() const { return scaleMajor; }
int GaugeColor::getScaleMinor() const { return scaleMinor; }
int GaugeColor::getStartAngle() const { return startAngle; }
int GaugeColor::getEndAngle() const { return endAngle; }
QColor GaugeColor::getBorderColor1() const { return borderColor1; }
QColor GaugeColor::getBorderColor2() const { return borderColor2; }
QColor GaugeColor::getPercentColor1() const { return percentColor1; }
QColor GaugeColor::getPercentColor2() const { return percentColor2; }
QColor GaugeColor::getPercentColor3() const { return percentColor3; }
QColor GaugeColor::getBgColor() const { return bgColor; }
QColor GaugeColor::getScaleColor() const { return scaleColor; }
QColor GaugeColor::getScaleNumColor() const { return scaleNumColor; }
QColor GaugeColor::getPointerColor() const { return pointerColor; }
QColor GaugeColor::getTextColor() const { return textColor; }
GaugeColor::PointerStyle GaugeColor::getPointerStyle() const { return pointerStyle; }

// At this size one design unit is one pixel.
QSize GaugeColor::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeColor::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeColor::setPrecision(int precision)
{
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        changeFace();
    }
}

void GaugeColor::setScaleMajor(int scaleMajor)
{
    if (scaleMajor > 0 && assignChanged(this->scaleMajor, scaleMajor)) {
        changeFace();
    }
}

void GaugeColor::setScaleMinor(int scaleMinor)
{
    if (scaleMinor > 0 && assignChanged(this->scaleMinor, scaleMinor)) {
        changeFace();
    }
}

void GaugeColor::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

// Besides the scale's length this moves the origin of the band's gradient, which is tied to the
// scale's end.
void GaugeColor::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

// The alpha of the two border colours also chooses how the dial is repainted: only when both are
// 255 is the ring's picture used and the inside of the face left alone.
void GaugeColor::setBorderColor1(const QColor &borderColor1)
{
    if (assignChanged(this->borderColor1, borderColor1)) {
        changeFace();
    }
}

void GaugeColor::setBorderColor2(const QColor &borderColor2)
{
    if (assignChanged(this->borderColor2, borderColor2)) {
        changeFace();
    }
}

void GaugeColor::setPercentColor1(const QColor &percentColor1)
{
    if (assignChanged(this->percentColor1, percentColor1)) {
        changeFace();
    }
}

void GaugeColor::setPercentColor2(const QColor &percentColor2)
{
    if (assignChanged(this->percentColor2, percentColor2)) {
        changeFace();
    }
}

void GaugeColor::setPercentColor3(const QColor &percentColor3)
{
    if (assignChanged(this->percentColor3, percentColor3)) {
        changeFace();
    }
}

void GaugeColor::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void GaugeColor::setScaleColor(const QColor &scaleColor)
{
    if (assignChanged(this->scaleColor, scaleColor)) {
        changeFace();
    }
}

void GaugeColor::setScaleNumColor(const QColor &scaleNumColor)
{
    if (assignChanged(this->scaleNumColor, scaleNumColor)) {
        changeFace();
    }
}

// The pointer itself is drawn anew in each paint, but the cap and its ring are kept in the cover
// in this colour, so the pictures must go.
void GaugeColor::setPointerColor(const QColor &pointerColor)
{
    if (assignChanged(this->pointerColor, pointerColor)) {
        changeFace();
    }
}

void GaugeColor::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

// A repaint is enough here, as no kept picture contains the pointer.
void GaugeColor::setPointerStyle(const PointerStyle &pointerStyle)
{
    if (assignEnumerator(this->pointerStyle, pointerStyle)) {
        update();
    }
}
