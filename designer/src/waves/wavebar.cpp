/*
 * Shows one value as a bar with a thin cap; both jump up with the value and then sink to rest. A
 * changed value or a resize reaches placeAtValue(), which turns the value into a pixel height for
 * barY and headY and sets the falls going. Two timers then each move their own edge and ask for a
 * repaint, while painting only reads the edges.
 */
#include "wavebar.h"

#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/valuerange.h"
#include "wavebackground_p.h"

#include <QPainter>
#include <QTimer>

namespace {

// The cap holds at the peak this long before it starts to sink.
constexpr int HeadHoldMs = 500;

} // namespace

WaveBar::WaveBar(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , step(1.0)
    , space(5)
    , headHeight(3)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , barColor(100, 184, 255)
    , barY(0)
    , headY(0)
{
    barTimer = new ShownTimer(this);
    barTimer->setInterval(5);
    connect(barTimer, &QTimer::timeout, this, &WaveBar::updateBar);

    headTimer = new ShownTimer(this);
    headTimer->setInterval(15);
    connect(headTimer, &QTimer::timeout, this, &WaveBar::updateHead);

    bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
}

WaveBar::~WaveBar()
{
    if (barTimer->isRunning()) {
        barTimer->stop();
    }
    if (headTimer->isRunning()) {
        headTimer->stop();
    }
}

void WaveBar::resizeEvent(QResizeEvent *)
{
    // The edges are pixels of the old height, so a resize lifts both anew and the falls run again
    // although the value is the same.
    placeAtValue();
}

void WaveBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawBg(&painter);
    drawBar(&painter);
    drawHead(&painter);
}

void WaveBar::drawBg(QPainter *painter)
{
    WaveBackground::draw(painter, rect(), bgGradient);
}

void WaveBar::drawBar(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(barColor);
    painter->drawRect(DrawBounds::rect(QPointF(space, barY), QPointF(double(width()) - space, double(height()) - space)));
    painter->restore();
}

void WaveBar::drawHead(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(barColor);
    painter->drawRect(DrawBounds::rect(QPointF(space, headY - headHeight), QPointF(double(width()) - space, headY)));
    painter->restore();
}

void WaveBar::placeAtValue()
{
    // In doubles: the span of an int range and the sum of the margins can pass the int range.
    const double h = height();
    // At height 200, space 5, headHeight 3 and range 0..100, a value of 50 gives 200 - 100 + 8 =
    // 108. The maximum gives 8, so the cap fills 5 to 8 and keeps the top margin.
    const double y = h - (double(value) - minValue) * h / (double(maxValue) - minValue) + space + headHeight;
    barY = y;
    headY = y;

    barTimer->start();
    // The single shot belongs to the cap's timer, so it dies with the widget.
    QTimer::singleShot(HeadHoldMs, headTimer, [this] { headTimer->start(); });
}

void WaveBar::updateBar()
{
    // The bar stops headHeight above its foot, so a strip stays visible: 192 to 195 at height 200
    // with the default margins. Clamping after the step keeps a large step from passing that line.
    const double rest = double(height()) - space - headHeight;
    barY += step;
    if (barY >= rest) {
        barTimer->stop();
        barY = rest;
    }
    update();
}

void WaveBar::updateHead()
{
    // headY is the cap's lower edge, so it rests at 195 in the same example and the cap lies
    // exactly over the bar's last strip.
    const double rest = double(height()) - space;
    headY += step;
    if (headY >= rest) {
        headTimer->stop();
        headY = rest;
    }
    update();
}

int WaveBar::getMinValue() const { return minValue; }
int WaveBar::getMaxValue() const { return maxValue; }
int WaveBar::getValue() const { return value; }
double WaveBar::getStep() const { return step; }
int WaveBar::getSpace() const { return space; }
int WaveBar::getHeadHeight() const { return headHeight; }
QColor WaveBar::getBgColorStart() const { return bgColorStart; }
QColor WaveBar::getBgColorEnd() const { return bgColorEnd; }
QColor WaveBar::getBarColor() const { return barColor; }

QSize WaveBar::sizeHint() const
{
    return QSize(50, 200);
}

QSize WaveBar::minimumSizeHint() const
{
    return QSize(10, 20);
}

void WaveBar::setRange(int minValue, int maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    // The new bounds are stored first because setValue() clamps against the members. Under a new
    // range of 0..50 a value of 80 becomes 50 and is lifted; one that still fits starts no lift.
    setValue(ValueRange::clamp(value, this->minValue, this->maxValue));
    update();
}

ZEB_INT_RANGE_BOUNDS(WaveBar)

void WaveBar::setValue(int value)
{
    if (ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        placeAtValue();
    }
}

void WaveBar::setStep(double step)
{
    if (ValueRange::acceptsStep(step) && assignChanged(this->step, step)) {
        update();
    }
}

void WaveBar::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        update();
    }
}

void WaveBar::setHeadHeight(int headHeight)
{
    if (assignChanged(this->headHeight, headHeight)) {
        update();
    }
}

void WaveBar::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        // The gradient keeps its own copies of the colours, so it is rebuilt before the repaint.
        bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
        update();
    }
}

void WaveBar::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
        update();
    }
}

void WaveBar::setBarColor(const QColor &barColor)
{
    if (assignChanged(this->barColor, barColor)) {
        update();
    }
}
