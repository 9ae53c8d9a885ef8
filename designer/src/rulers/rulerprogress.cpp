/*
 * Paints a horizontal bar in three layers: a cached background, a block drawn anew on each paint,
 * and a cached ruler on top. The range, the value and the drawn value sit in glide, which the
 * painting reads. Mouse positions turn into values in setPressedValue and go on through setValue.
 * A setting that is drawn into a cached layer has to pass through changeFace, or the old picture
 * would stay; the block needs no more than update().
 */
#include "rulerprogress.h"

#include "cache/facecache.h"
#include "drawing/rulerticks.h"
#include "motion/animatedvalue.h"
#include "values/assign.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

RulerProgress::RulerProgress(QWidget *parent)
    : QWidget(parent)
    , precision(0)
    , longStep(10)
    , shortStep(1)
    , rulerTop(true)
    , bgColor(60, 60, 60)
    , lineColor(255, 255, 255)
    , progressColor(100, 184, 255, 180)
    , glide(new AnimatedValue(this, true))
    , face(new FaceCache)
    , ruler(new FaceCache(true))
{
    connect(glide->timer, &QTimer::timeout, this, &RulerProgress::updateValue);
    setFont(QFont(QStringLiteral("Arial"), 8));
}

// Defaulted here and not in the header, where FaceCache and AnimatedValue are incomplete types
// that unique_ptr could not delete.
RulerProgress::~RulerProgress() = default;

// The range, value and animation members declared in the header come from these macros and work on
// glide.
ZEB_ANIMATED_RANGE_MEMBERS(RulerProgress, glide)
ZEB_ANIMATED_VALUE_MEMBERS(RulerProgress, glide, double)
ZEB_ANIMATED_ANIMATION_MEMBERS(RulerProgress, glide)

void RulerProgress::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // The block lies between the background and the ruler, so each is cached on its own.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
    });
    drawProgress(&painter);
    ruler->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        if (rulerTop) {
            drawRulerTop(p);
        } else {
            drawRulerBottom(p);
        }
    });
}

void RulerProgress::mousePressEvent(QMouseEvent *event)
{
    setPressedValue(event->pos());
}

void RulerProgress::mouseMoveEvent(QMouseEvent *event)
{
    // Without mouse tracking, which is off by default, Qt sends moves only while a button is held,
    // so the value follows a drag and not a mere hover.
    setPressedValue(event->pos());
}

void RulerProgress::setPressedValue(QPoint pos)
{
    // Maps x linearly onto the range: on 0..100 and a width of 500, x = 125 gives 25. A drag can
    // leave the widget, so x = -20 gives -4, which setValue clamps to 0.
    setValue(glide->minValue + pos.x() * (glide->maxValue - glide->minValue) / width());
}

void RulerProgress::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(lineColor);
    painter->setBrush(bgColor);
    painter->drawRect(rect());
    painter->restore();
}

void RulerProgress::drawProgress(QPainter *painter)
{
    // Pixels per value unit. Reading currentValue, not the value being glided to, makes the block
    // move: 500 pixels over 0..100 give k = 5, and a drawn value of 30 fills 150 pixels.
    const double k = width() / (glide->maxValue - glide->minValue);
    const int filled = ValueRange::toInt((glide->currentValue - glide->minValue) * k);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(progressColor);
    painter->drawRect(0, 0, filled, height());
    painter->restore();
}

void RulerProgress::drawRulerTop(QPainter *painter)
{
    drawRuler(painter, true);
}

void RulerProgress::drawRulerBottom(QPainter *painter)
{
    drawRuler(painter, false);
}

// The ruler spans the full width; the numbers at the two ends of the range would stand
// half outside the widget and are always left out.
void RulerProgress::drawRuler(QPainter *painter, bool top)
{
    painter->save();
    painter->setPen(lineColor);

    const double lineY = top ? 0 : height();
    // Points the ticks into the widget: down from y = 0, or up from the bottom edge.
    const double sign = top ? 1 : -1;
    painter->drawLine(QPointF(0, lineY), QPointF(width(), lineY));

    const QFontMetricsF metrics(font());
    const double fontHeight = metrics.height();
    // This is the text's baseline. With a font height of 14 it lies at 29 for the top ruler, and
    // at 50 - 7 - 15 = 28 for the bottom ruler of a widget 50 pixels high.
    const double textY = top ? fontHeight + 15 : lineY - fontHeight / 2 - 15;
    // Indexed by tick.kind, so the order of the lengths must match the order of the kinds.
    static const int lengths[] = {15, 10, 6};
    RulerTicks::walk(glide->minValue, glide->maxValue, longStep, shortStep, width(), false, [&](const RulerTicks::Tick &tick) {
        const double x = tick.offset;
        painter->drawLine(QPointF(x, lineY), QPointF(x, lineY + sign * lengths[tick.kind]));
        if (tick.kind != RulerTicks::Long || tick.value == glide->minValue || tick.value == glide->maxValue) {
            return;
        }
        const QString text = QString::number(double(tick.value), 'f', precision);
        painter->drawText(QPointF(x - metrics.horizontalAdvance(text) / 2, textY), text);
    });

    painter->restore();
}

void RulerProgress::changeFace()
{
    // Both layers go, since lineColor is used in each: as the background's outline and for the
    // ruler.
    face->invalidate();
    ruler->invalidate();
    update();
}

int RulerProgress::getPrecision() const { return precision; }
int RulerProgress::getLongStep() const { return longStep; }
int RulerProgress::getShortStep() const { return shortStep; }
bool RulerProgress::getRulerTop() const { return rulerTop; }
QColor RulerProgress::getBgColor() const { return bgColor; }
QColor RulerProgress::getLineColor() const { return lineColor; }
QColor RulerProgress::getProgressColor() const { return progressColor; }

QSize RulerProgress::sizeHint() const
{
    return QSize(500, 50);
}

QSize RulerProgress::minimumSizeHint() const
{
    return QSize(50, 20);
}

ZEB_RULER_STEP_SETTERS(RulerProgress)

void RulerProgress::setRulerTop(bool rulerTop)
{
    if (assignChanged(this->rulerTop, rulerTop)) {
        changeFace();
    }
}

void RulerProgress::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void RulerProgress::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changeFace();
    }
}

void RulerProgress::setProgressColor(const QColor &progressColor)
{
    if (assignChanged(this->progressColor, progressColor)) {
        // The block is in neither cached layer, so a repaint is enough.
        update();
    }
}
