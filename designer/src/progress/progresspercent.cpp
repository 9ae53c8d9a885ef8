/*
 * Draws a round gauge in layers: a cached figure of disc, ring arc and flat fill, then live water
 * for the two wave styles, then the cached text on top. Both caches are keyed by the value, so
 * other settings must drop them through changeFace. The timer does nothing but request repaints;
 * the wave's phase moves in paintEvent itself. Whether the timer runs depends on the style, the
 * value and the bounds, so setPercentStyle, setValue and setRange each call updateTimer.
 */
#include "progresspercent.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/enumvalue.h"
#include "values/valuerange.h"
#include "waterfill_p.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

namespace {
// The gauge's outer edge in design units, with the origin at its centre.
constexpr int OuterRadius = 99;
}

ProgressPercent::ProgressPercent(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , nullPosition(0)
    , borderWidth(10)
    , waterHeight(0.08)
    , waterDensity(2)
    , showPercent(true)
    , showFree(false)
    , showSmallCircle(false)
    , clockWise(true)
    , borderOut(false)
    , usedColor(100, 184, 255)
    , freeColor(100, 100, 100)
    , circleColor(70, 70, 70)
    , textColor(250, 250, 250)
    , percentStyle(PercentStyle_Arc)
    , offset(0)
    , timer(new ShownTimer(this))
    , face(new KeyedFace<double>)
    , text(new KeyedFace<double>(true))
    , water(new WaterFill)
{
    // Not started here: the default style is the plain arc, which has no water, and updateTimer
    // starts it when waves have to move.
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
    // The text on the gauge does not use this font, as drawValue builds its own.
    setFont(QFont(QStringLiteral("Arial"), 8));
}

ProgressPercent::~ProgressPercent() = default;

void ProgressPercent::paintEvent(QPaintEvent *)
{
    // The phase moves once per paint whatever caused it.
    if (hasWater()) {
        offset = WaterFill::advance(offset, waterRadius());
    }

    QPainter painter(this);
    // Only what stands still at a given value goes in here. The wave styles leave out their water,
    // since its phase differs from paint to paint.
    face->draw(&painter, this, value, [this](QPainter *p) {
        toDesignBox(p, this);
        const int inner = DrawBounds::length(qint64(OuterRadius) - borderWidth);
        drawCircle(p, OuterRadius);
        switch (percentStyle) {
        case PercentStyle_Arc:
            drawArc(p, inner);
            break;
        case PercentStyle_Polo:
            drawPolo(p, inner);
            break;
        case PercentStyle_Wave:
            break;
        case PercentStyle_Arc_Polo:
            drawArc(p, inner);
            drawPolo(p, waterRadius());
            break;
        case PercentStyle_Arc_Wave:
            drawArc(p, inner);
            break;
        }
    });
    if (hasWater()) {
        // The design box transform must be undone before the text layer, which applies its own to
        // the painter it is given.
        painter.save();
        toDesignBox(&painter, this);
        drawWave(&painter, waterRadius());
        painter.restore();
    }
    text->draw(&painter, this, value, [this](QPainter *p) {
        toDesignBox(p, this);
        drawValue(p, OuterRadius);
    });
}

void ProgressPercent::drawCircle(QPainter *painter, int radius)
{
    double r = radius;
    if (borderOut) {
        // The disc gives way so that the ring arc lies outside it.
        if (percentStyle == PercentStyle_Arc) {
            // The ring is centred on 99 - borderWidth, so this is its inner edge: with a border of
            // 10 it runs from 84 to 94 and the disc shrinks to 84.
            r = std::trunc(radius - 1.5 * borderWidth);
        } else if (percentStyle == PercentStyle_Arc_Polo || percentStyle == PercentStyle_Arc_Wave) {
            // Equals waterRadius() for these styles, so disc and fill share one edge: 99 - 20 =
            // 79.
            r = DrawBounds::length(qint64(radius) - 2 * qint64(borderWidth));
        }
    }
    r = DrawBounds::coordinate(r);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(circleColor);
    painter->drawEllipse(QPointF(0, 0), r, r);
    painter->restore();
}

void ProgressPercent::drawArc(QPainter *painter, int radius)
{
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, hence
    // the minus signs below. A quarter at null position 0 spans -90 * 16 = -1440, from three to
    // six o'clock.
    const QRect square(-radius, -radius, 2 * radius, 2 * radius);
    // A positive angle runs clockwise from the null position.
    double angle = 360 * fraction();
    if (!clockWise) {
        angle = -angle;
    }
    // The same direction in a number whose sixteenths fit an int.
    const int start = nullPosition % 360;

    painter->save();
    QPen pen(usedColor, DrawBounds::penWidth(borderWidth));
    painter->setBrush(Qt::NoBrush);
    // The free part has to come before the used arc. Clockwise at 25% it runs -270 degrees from
    // the used end, but counter-clockwise its span is -450, a full ring that the used arc then
    // covers in part.
    if (showFree) {
        pen.setColor(freeColor);
        painter->setPen(pen);
        painter->drawArc(square, int((start - angle) * 16), int(-(360 - angle) * 16));
    }
    pen.setColor(usedColor);
    painter->setPen(pen);
    painter->drawArc(square, start * 16, int(-angle * 16));

    if (showSmallCircle) {
        // A dot where the used arc ends: the painter turned so that six o'clock points there.
        const qint64 c = borderWidth / 2 - 1;
        // With a border of 10 and radius 89, c is 4 and d is 80: the ellipse spans 84 to 92 from
        // the centre. The pen, still 10 wide, closes its middle and makes a dot 18 across, wider
        // than the ring.
        const qint64 d = qint64(radius) - borderWidth + 1;
        // A positive rotate() turns clockwise. The -90 brings six o'clock round to three o'clock,
        // where arc angles begin, -start moves on to the null position, and angle then follows the
        // used arc.
        painter->rotate(-start - 90);
        painter->rotate(angle);
        painter->drawEllipse(QRectF(DrawBounds::length(-c), DrawBounds::length(c + d),
                                    DrawBounds::length(2 * c), DrawBounds::length(2 * c)));
    }
    painter->restore();
}

void ProgressPercent::drawPolo(QPainter *painter, int radius)
{
    const double r = radius;
    // Half the fill's depth, so the share is one of the diameter, not of the area: 25% at radius
    // 89 puts the top edge at 89 - 44.5 = 44.5, below the centre because y grows downward.
    const double h = r * fraction();
    QPainterPath disc;
    disc.addEllipse(QRectF(-r, -r, 2 * r, 2 * r));
    QPainterPath below;
    below.addRect(QRectF(-r, r - 2 * h, 2 * r, 2 * h));

    painter->save();
    painter->setPen(QPen(usedColor, 1));
    painter->setBrush(usedColor);
    painter->drawPath(disc.intersected(below));
    painter->restore();
}

void ProgressPercent::drawWave(QPainter *painter, int radius)
{
    // A wide border can leave no room for water, and the density below divides by the radius.
    if (radius <= 0) {
        return;
    }
    const double r = radius;
    WaterFill::Waves waves;
    waves.startX = -radius;
    waves.startY = -radius;
    waves.endX = radius;
    waves.endY = radius;
    // The same height as drawPolo's top edge: 25% at radius 89 gives 178 * 0.75 - 89 = 44.5.
    waves.level = 2 * r * (1 - fraction()) - r;
    waves.amplitude = r * waterHeight;
    // Multiplied by the diameter 2r this is waterDensity times 2 pi, so the number of waves across
    // the disc does not change with the radius.
    waves.density = waterDensity * M_PI / r;
    waves.surface = WaterFill::surfaceAt(value, minValue, maxValue);

    QPainterPath disc;
    disc.addEllipse(QRectF(-r, -r, 2 * r, 2 * r));
    water->draw(painter, this, waves, offset, disc, usedColor);
}

void ProgressPercent::drawValue(QPainter *painter, int radius)
{
    // Six significant digits: 1 of 0..3 reads 33.3333%.
    const QString text = showPercent ? QStringLiteral("%1%").arg(fraction() * 100, 0, 'g', 6)
                                     : QString::number(value);
    QFont font;
    font.setPixelSize(showPercent ? 65 : 75);

    painter->save();
    painter->setPen(textColor);
    painter->setFont(font);
    painter->drawText(QRect(-radius, -radius, 2 * radius, 2 * radius), Qt::AlignCenter, text);
    painter->restore();
}

bool ProgressPercent::hasWater() const
{
    // Says whether water is drawn at all; wavesMove() is narrower and decides about the timer. On
    // a bound the water is still painted, but no ticks are spent on it.
    return percentStyle == PercentStyle_Wave || percentStyle == PercentStyle_Arc_Wave;
}

// The water has a surface to move only strictly inside the range: on a bound it lies flat.
bool ProgressPercent::wavesMove() const
{
    return hasWater() && value != minValue && value != maxValue;
}

// The radius of the water (and of the polo fill): inside the ring arc when there is one.
int ProgressPercent::waterRadius() const
{
    const qint64 rings = percentStyle == PercentStyle_Arc_Polo || percentStyle == PercentStyle_Arc_Wave ? 2 : 1;
    // With a border of 10 this gives 89 for a style without a ring and 79 for one with it.
    return DrawBounds::length(OuterRadius - rings * borderWidth);
}

// Where the value lies in the range, 0 to 1; the differences of two ints are taken in doubles.
double ProgressPercent::fraction() const
{
    // Needs a maximum above the minimum, as it divides by the span. A value of 0 in -50..50 gives
    // 0.5.
    return (double(value) - minValue) / (double(maxValue) - minValue);
}

void ProgressPercent::changeFace()
{
    // Needed although both faces are keyed by the value: a new colour, width or range changes the
    // picture while the key stays the same.
    face->invalidate();
    text->invalidate();
    update();
}

void ProgressPercent::updateTimer()
{
    if (!wavesMove()) {
        // Safe to call at any time: a timer already running is left alone, so frequent value
        // changes do not keep restarting its interval.
        timer->stop();
    } else if (!timer->isRunning()) {
        timer->start();
    }
}

int ProgressPercent::getMinValue() const { return minValue; }
int ProgressPercent::getMaxValue() const { return maxValue; }
int ProgressPercent::getValue() const { return value; }
int ProgressPercent::getNullPosition() const { return nullPosition; }
int ProgressPercent::getBorderWidth() const { return borderWidth; }
double ProgressPercent::getWaterHeight() const { return waterHeight; }
double ProgressPercent::getWaterDensity() const { return waterDensity; }
bool ProgressPercent::getShowPercent() const { return showPercent; }
bool ProgressPercent::getShowFree() const { return showFree; }
bool ProgressPercent::getShowSmallCircle() const { return showSmallCircle; }
bool ProgressPercent::getClockWise() const { return clockWise; }
bool ProgressPercent::getBorderOut() const { return borderOut; }
QColor ProgressPercent::getUsedColor() const { return usedColor; }
QColor ProgressPercent::getFreeColor() const { return freeColor; }
QColor ProgressPercent::getCircleColor() const { return circleColor; }
QColor ProgressPercent::getTextColor() const { return textColor; }
ProgressPercent::PercentStyle ProgressPercent::getPercentStyle() const { return percentStyle; }

QSize ProgressPercent::sizeHint() const
{
    return QSize(200, 200);
}

QSize ProgressPercent::minimumSizeHint() const
{
    return QSize(10, 10);
}

void ProgressPercent::setRange(int minValue, int maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    // setValue returns early when the value already fits, so the calls below cannot be left to it.
    setValue(ValueRange::clamp(value, this->minValue, this->maxValue));
    // A value that stays put may still have come off a bound, or onto one.
    updateTimer();
    // A value of 50 is 50% of 0..100 but 25% of 0..200, and the cache key is 50 in both cases.
    changeFace();
}

ZEB_INT_RANGE_BOUNDS(ProgressPercent)

void ProgressPercent::setValue(int value)
{
    // Equality is tested before clamping, so writing 150 to a gauge already at its maximum of 100
    // still passes and emits valueChanged(100) again.
    if (!ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        return;
    }
    changeFace();
    emit valueChanged(this->value);
    // Comes after the signal and reads the members afresh, so if a connected slot sets another
    // value, the timer follows that one.
    updateTimer();
}

void ProgressPercent::setNullPosition(int nullPosition)
{
    // Degrees counter-clockwise from three o'clock: 90 starts the arc at twelve.
    if (assignChanged(this->nullPosition, nullPosition)) {
        changeFace();
    }
}

void ProgressPercent::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        changeFace();
    }
}

void ProgressPercent::setWaterHeight(double waterHeight)
{
    // The height is a share of the water's radius. One above 0.1 is ignored, not clamped, so at
    // radius 89 the amplitude stays at 8.9 or less.
    if (ValueRange::isFinite(waterHeight) && waterHeight <= 0.1 && assignChanged(this->waterHeight, waterHeight)) {
        changeFace();
    }
}

void ProgressPercent::setWaterDensity(double waterDensity)
{
    if (ValueRange::isFinite(waterDensity) && assignChanged(this->waterDensity, waterDensity)) {
        changeFace();
    }
}

void ProgressPercent::setShowPercent(bool showPercent)
{
    if (assignChanged(this->showPercent, showPercent)) {
        changeFace();
    }
}

void ProgressPercent::setShowFree(bool showFree)
{
    if (assignChanged(this->showFree, showFree)) {
        changeFace();
    }
}

void ProgressPercent::setShowSmallCircle(bool showSmallCircle)
{
    if (assignChanged(this->showSmallCircle, showSmallCircle)) {
        changeFace();
    }
}

void ProgressPercent::setClockWise(bool clockWise)
{
    if (assignChanged(this->clockWise, clockWise)) {
        changeFace();
    }
}

void ProgressPercent::setBorderOut(bool borderOut)
{
    // Changes the disc only in the three styles with a ring; drawCircle leaves it at full size for
    // the others.
    if (assignChanged(this->borderOut, borderOut)) {
        changeFace();
    }
}

void ProgressPercent::setUsedColor(const QColor &usedColor)
{
    if (assignChanged(this->usedColor, usedColor)) {
        changeFace();
    }
}

void ProgressPercent::setFreeColor(const QColor &freeColor)
{
    if (assignChanged(this->freeColor, freeColor)) {
        changeFace();
    }
}

void ProgressPercent::setCircleColor(const QColor &circleColor)
{
    if (assignChanged(this->circleColor, circleColor)) {
        changeFace();
    }
}

void ProgressPercent::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void ProgressPercent::setPercentStyle(const PercentStyle &percentStyle)
{
    if (assignEnumerator(this->percentStyle, percentStyle)) {
        // A switch to a wave style may have to start the timer, and a switch away from one has to
        // stop it.
        updateTimer();
        changeFace();
    }
}
