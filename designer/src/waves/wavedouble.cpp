/*
 * Moves a drawn bar toward a target value. setValue clamps and stores the target and starts the
 * timer; each tick runs updateValue, which shifts currentValue by step until nothing is left to
 * move and the timer stops. Painting uses currentValue, so the bar lags behind the value that
 * getValue and valueChanged report. The background gradient is kept between paints and rebuilt
 * when one of its colours changes.
 */
#include "wavedouble.h"

#include "motion/shownmotion.h"
#include "motion/valueglide.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/valuerange.h"
#include "wavebackground_p.h"

#include <QPainter>
#include <QTimer>

WaveDouble::WaveDouble(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , step(1)
    , space(5)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , barColor(100, 184, 255)
    , currentValue(0)
    , reverse(false)
{
    timer = new ShownTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, &WaveDouble::updateValue);

    bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
}

WaveDouble::~WaveDouble()
{
    // The timer is a child of the widget, deleted later by the base class, so the pointer is still
    // valid here.
    stop();
}

void WaveDouble::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawBg(&painter);
    drawBar(&painter);
}

void WaveDouble::drawBg(QPainter *painter)
{
    WaveBackground::draw(painter, rect(), bgGradient);
}

void WaveDouble::drawBar(QPainter *painter)
{
    const double centre = height() / 2.0;
    // The span is taken in double, so a range as wide as int itself does not overflow. With
    // 0..100, height 200 and space 5 the scale is 190 / 100 = 1.9; a currentValue of 50 gives half
    // = 47.5 and a bar from 52.5 to 147.5.
    const double scale = (height() - 2.0 * space) / (double(maxValue) - minValue);
    const double half = (currentValue - minValue) / 2 * scale;

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(barColor);
    painter->drawRect(DrawBounds::rect(QPointF(space, centre - half), QPointF(double(width()) - space, centre + half)));
    painter->restore();
}

void WaveDouble::updateValue()
{
    // A false result ends the glide, but the repaint below still runs so that the final position
    // is shown.
    if (!ValueGlide::step(currentValue, value, step)) {
        stop();
    }
    reverse = currentValue > value;
    update();
}

void WaveDouble::writeStep(double step)
{
    // Truncated toward zero as the int setter takes it; a value that is not a finite number
    // is no step at all.
    if (ValueRange::isFinite(step)) {
        setStep(ValueRange::toInt(step));
    }
}

void WaveDouble::stop()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

int WaveDouble::getMinValue() const { return minValue; }
int WaveDouble::getMaxValue() const { return maxValue; }
int WaveDouble::getValue() const { return value; }
int WaveDouble::getStep() const { return step; }
int WaveDouble::getSpace() const { return space; }
QColor WaveDouble::getBgColorStart() const { return bgColorStart; }
QColor WaveDouble::getBgColorEnd() const { return bgColorEnd; }
QColor WaveDouble::getBarColor() const { return barColor; }

QSize WaveDouble::sizeHint() const
{
    return QSize(50, 200);
}

QSize WaveDouble::minimumSizeHint() const
{
    return QSize(10, 20);
}

void WaveDouble::setRange(int minValue, int maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    setValue(ValueRange::clamp(value, this->minValue, this->maxValue));
    // setValue returns early when the value already fits, yet the new span changes the bar's
    // scale, so a repaint is needed either way.
    update();
}

ZEB_INT_RANGE_BOUNDS(WaveDouble)

void WaveDouble::setValue(int value)
{
    const int previous = this->value;
    if (!ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        return;
    }
    if (this->value > previous) {
        reverse = false;
    } else if (this->value < previous) {
        reverse = true;
    }
    emit valueChanged(this->value);
    // Only the target has changed so far; the ticks move currentValue and ask for the repaints.
    timer->start();
}

void WaveDouble::setStep(int step)
{
    if (ValueRange::acceptsStep(step) && assignChanged(this->step, step)) {
        update();
    }
}

void WaveDouble::setStep(double step)
{
    if (ValueRange::isFinite(step)) {
        // Passing an int selects the other overload, which checks the sign: 2.9 becomes 2, while
        // 0.5 becomes 0 and is ignored.
        setStep(ValueRange::toInt(step));
    }
}

void WaveDouble::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        update();
    }
}

void WaveDouble::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
        update();
    }
}

void WaveDouble::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
        update();
    }
}

void WaveDouble::setBarColor(const QColor &barColor)
{
    if (assignChanged(this->barColor, barColor)) {
        update();
    }
}
