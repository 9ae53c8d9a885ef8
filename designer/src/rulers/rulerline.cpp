/*
 * Paints two horizontal rulers over one shared range, at the top and the bottom margin, and a
 * vertical line between them at the current value. The gradient and both rulers go through the
 * face cache; paintEvent then draws the value line over them. Range and current value are read
 * from the glide object by both layers. The setters below call changeFace when the cached layer is
 * concerned, and just update for the colour and width of the value line.
 */
#include "rulerline.h"

#include "cache/facecache.h"
#include "drawing/rulerticks.h"
#include "drawing/verticalgradient.h"
#include "motion/animatedvalue.h"
#include "values/assign.h"

#include <QPainter>
#include <QTimer>

RulerLine::RulerLine(QWidget *parent)
    : QWidget(parent)
    , precision(0)
    , longStep(10)
    , shortStep(1)
    , space(20)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , lineColor(255, 255, 255)
    , pointerColor(100, 184, 255, 180)
    , pointerWidth(3)
    , glide(new AnimatedValue(this, true))
    , face(new FaceCache)
{
    // The receiver is the widget itself, so Qt ends the connection along with it.
    connect(glide->timer, &QTimer::timeout, this, &RulerLine::updateValue);
    setFont(QFont(QStringLiteral("Arial"), 8));
}

RulerLine::~RulerLine() = default;

ZEB_ANIMATED_RANGE_MEMBERS(RulerLine, glide)
ZEB_ANIMATED_VALUE_MEMBERS(RulerLine, glide, double)
ZEB_ANIMATED_ANIMATION_MEMBERS(RulerLine, glide)

void RulerLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // Everything but the value line changes only with the settings and the size.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawRulerTop(p);
        drawRulerBottom(p);
    });
    // Painted last so that it lies over the rulers; the default colour has an alpha of 180, which
    // lets ticks show through it.
    drawValue(&painter);
}

void RulerLine::drawBg(QPainter *painter)
{
    fillVerticalGradient(painter, rect(), bgColorStart, bgColorEnd);
}

void RulerLine::drawRulerTop(QPainter *painter)
{
    drawRuler(painter, true);
}

void RulerLine::drawRulerBottom(QPainter *painter)
{
    drawRuler(painter, false);
}

// Both rulers walk up from the left; the top one hangs its ticks down from its line with
// the numbers below them, the bottom one stands them up with the numbers above.
void RulerLine::drawRuler(QPainter *painter, bool top)
{
    painter->save();
    painter->setPen(lineColor);

    // In double, as all the layout: the margin may be set to any int.
    const double s = space;
    // With a height of 120 and a margin of 20 the lines are at y 20 and 100, and the long ticks
    // reach 35 and 85.
    const double lineY = top ? s : height() - s;
    const double sign = top ? 1 : -1;
    painter->drawLine(QPointF(s, lineY), QPointF(width() - s, lineY));

    const QFontMetricsF metrics(painter->font());
    const double fontHeight = metrics.height();
    // This is a baseline, with the text above it: the top ruler therefore needs a full font height
    // beyond the 15 pixels of the longest tick, while the bottom one only needs a gap, here half
    // the font height.
    const double textY = top ? lineY + fontHeight + 15 : lineY - fontHeight / 2 - 15;
    // Indexed by tick.kind, so the order must follow the tick kinds of RulerTicks.
    static const int lengths[] = {15, 10, 6};
    // The length is the same as in drawValue, which keeps the value line on the matching tick.
    RulerTicks::walk(glide->minValue, glide->maxValue, longStep, shortStep, width() - 2 * s, false, [&](const RulerTicks::Tick &tick) {
        const double x = s + tick.offset;
        painter->drawLine(QPointF(x, lineY), QPointF(x, lineY + sign * lengths[tick.kind]));
        if (tick.kind != RulerTicks::Long) {
            return;
        }
        // A narrow margin has no room for the numbers at the very ends.
        if (space <= 5 && (tick.value == glide->minValue || tick.value == glide->maxValue)) {
            // The tick itself is already drawn, so only the number is left out: with a margin of 5
            // and 0..100, the ends keep their ticks but lose the 0 and the 100.
            return;
        }
        const QString text = QString::number(double(tick.value), 'f', precision);
        const double textWidth = metrics.horizontalAdvance(text);
        // Starting half the text width to the left centres the number on its tick.
        painter->drawText(QPointF(x - textWidth / 2, textY), text);
    });

    painter->restore();
}

void RulerLine::drawValue(QPainter *painter)
{
    const double s = space;
    // Pixels per unit, which needs a range that is not empty. With a width of 500, a margin of 20
    // and 0..100 it is 4.6, so a value of 25 lands at x = 20 + 115 = 135.
    const double k = (width() - 2 * s) / (glide->maxValue - glide->minValue);
    const double x = s + (glide->currentValue - glide->minValue) * k;

    painter->save();
    // The square cap extends the line by half the pen width at both ends, 1.5 pixels at the
    // default width of 3.
    painter->setPen(QPen(pointerColor, pointerWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(pointerColor);
    painter->drawLine(QPointF(x, s), QPointF(x, height() - s));
    painter->restore();
}

void RulerLine::changeFace()
{
    // Without this the next paint would reuse the rulers drawn with the old settings.
    face->invalidate();
    update();
}

int RulerLine::getPrecision() const { return precision; }
int RulerLine::getLongStep() const { return longStep; }
int RulerLine::getShortStep() const { return shortStep; }
int RulerLine::getSpace() const { return space; }
QColor RulerLine::getBgColorStart() const { return bgColorStart; }
QColor RulerLine::getBgColorEnd() const { return bgColorEnd; }
QColor RulerLine::getLineColor() const { return lineColor; }
QColor RulerLine::getPointerColor() const { return pointerColor; }
int RulerLine::getPointerWidth() const { return pointerWidth; }

QSize RulerLine::sizeHint() const
{
    return QSize(500, 120);
}

QSize RulerLine::minimumSizeHint() const
{
    return QSize(50, 12);
}

ZEB_RULER_STEP_SETTERS(RulerLine)

void RulerLine::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        changeFace();
    }
}

void RulerLine::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        changeFace();
    }
}

void RulerLine::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        changeFace();
    }
}

void RulerLine::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changeFace();
    }
}

void RulerLine::setPointerColor(const QColor &pointerColor)
{
    // Read only by drawValue, outside the face, so a repaint is enough.
    if (assignChanged(this->pointerColor, pointerColor)) {
        update();
    }
}

void RulerLine::setPointerWidth(int pointerWidth)
{
    if (assignChanged(this->pointerWidth, pointerWidth)) {
        update();
    }
}
