/*
 * Paints a vertical scale with a bar beside it that fills from the bottom in proportion to the
 * current value. The gradient, the scale and the empty bar go through the face cache, while the
 * filled part is painted over them by paintEvent. Range and current value live in the glide
 * object, and both layers read them there. A setter below whose setting shows in the cached layer
 * calls changeFace; one that concerns the filled part alone just calls update.
 */
#include "rulerbar.h"

#include "cache/facecache.h"
#include "drawing/rulerticks.h"
#include "drawing/verticalgradient.h"
#include "motion/animatedvalue.h"
#include "values/assign.h"

#include <QPainter>
#include <QTimer>

RulerBar::RulerBar(QWidget *parent)
    : QWidget(parent)
    , precision(0)
    , longStep(10)
    , shortStep(1)
    , space(20)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , lineColor(255, 255, 255)
    , barBgColor(250, 250, 250)
    , barColor(100, 184, 255)
    , glide(new AnimatedValue(this, true))
    , face(new FaceCache)
{
    // With this as the receiver, Qt drops the connection when the widget is destroyed.
    connect(glide->timer, &QTimer::timeout, this, &RulerBar::updateValue);
    setFont(QFont(QStringLiteral("Arial"), 8));
}

RulerBar::~RulerBar() = default;

ZEB_ANIMATED_RANGE_MEMBERS(RulerBar, glide)
ZEB_ANIMATED_VALUE_MEMBERS(RulerBar, glide, double)
ZEB_ANIMATED_ANIMATION_MEMBERS(RulerBar, glide)

void RulerBar::paintEvent(QPaintEvent *)
{
    // In double, as all the layout: the margin may be set to any int.
    const double s = space;
    // Set before either layer is painted, since drawBarBg and drawBar both read it. With a margin
    // of 20 in a widget 100 wide the bar spans x 55 to 80; the scale line is at 40 and its longest
    // ticks end at 50, which leaves 5 pixels free.
    barRect = QRectF(QPointF(s + 35, s), QPointF(width() - s, height() - s));

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // Everything but the filled bar changes only with the settings and the size.
    face->draw(&painter, this, [this](QPainter *p) {
        // Render hints belong to one painter, so the painter handed to the callback gets its own.
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawRuler(p);
        drawBarBg(p);
    });
    drawBar(&painter);
}

void RulerBar::drawBg(QPainter *painter)
{
    fillVerticalGradient(painter, rect(), bgColorStart, bgColorEnd);
}

void RulerBar::drawRuler(QPainter *painter)
{
    painter->save();
    painter->setPen(lineColor);

    const double top = space;
    const double x0 = top + 20;
    painter->drawLine(QPointF(x0, top), QPointF(x0, height() - top));

    const QFontMetricsF metrics(painter->font());
    const double fontHeight = metrics.height();
    static const int lengths[] = {10, 7, 4};
    // The walk's length equals the height of barRect, so ticks and filled part use the same pixels
    // per unit; change one and the bar no longer matches the numbers.
    RulerTicks::walk(glide->minValue, glide->maxValue, longStep, shortStep, height() - 2.0 * space, true, [&](const RulerTicks::Tick &tick) {
        const double y = top + tick.offset;
        painter->drawLine(QPointF(x0 + lengths[tick.kind], y), QPointF(x0, y));
        if (tick.kind == RulerTicks::Long) {
            // The cast selects the overload that takes a format and a number of decimals.
            const QString text = QString::number(double(tick.value), 'f', precision);
            const double textWidth = metrics.horizontalAdvance(text);
            // Numbers are right-aligned, ending 5 pixels left of the line; the baseline sits a
            // third of the font height below the tick to centre the digits roughly on it.
            painter->drawText(QPointF(x0 - textWidth - 5, y + fontHeight / 3), text);
        }
    });

    painter->restore();
}

void RulerBar::drawBarBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(barBgColor);
    painter->drawRect(barRect);
    painter->restore();
}

void RulerBar::drawBar(QPainter *painter)
{
    // Pixels to fill: in 0..100 a value of 25 on a bar 310 high gives 77.5. The division needs a
    // range that is not empty.
    const double filled = (glide->currentValue - glide->minValue) * barRect.height() / (glide->maxValue - glide->minValue);
    // Reached at the minimum, and also when the margins use up the height and barRect's height is
    // zero or negative.
    if (filled <= 0) {
        return;
    }

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(barColor);
    painter->drawRect(QRectF(QPointF(barRect.left(), barRect.bottom() - filled), barRect.bottomRight()));
    painter->restore();
}

void RulerBar::changeFace()
{
    face->invalidate();
    update();
}

int RulerBar::getPrecision() const { return precision; }
int RulerBar::getLongStep() const { return longStep; }
int RulerBar::getShortStep() const { return shortStep; }
int RulerBar::getSpace() const { return space; }
QColor RulerBar::getBgColorStart() const { return bgColorStart; }
QColor RulerBar::getBgColorEnd() const { return bgColorEnd; }
QColor RulerBar::getLineColor() const { return lineColor; }
QColor RulerBar::getBarBgColor() const { return barBgColor; }
QColor RulerBar::getBarColor() const { return barColor; }

QSize RulerBar::sizeHint() const
{
    return QSize(100, 350);
}

QSize RulerBar::minimumSizeHint() const
{
    return QSize(20, 50);
}

ZEB_RULER_STEP_SETTERS(RulerBar)

void RulerBar::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        changeFace();
    }
}

void RulerBar::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        changeFace();
    }
}

void RulerBar::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        changeFace();
    }
}

void RulerBar::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changeFace();
    }
}

void RulerBar::setBarBgColor(const QColor &barBgColor)
{
    if (assignChanged(this->barBgColor, barBgColor)) {
        changeFace();
    }
}

void RulerBar::setBarColor(const QColor &barColor)
{
    // Only drawBar reads this colour, so the cached face stays valid.
    if (assignChanged(this->barColor, barColor)) {
        update();
    }
}
