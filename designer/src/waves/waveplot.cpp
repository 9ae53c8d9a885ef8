#include "waveplot.h"

#include "assign.h"
#include "shownmotion.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QtMath>

namespace {

// Phase advance per repaint, in radians.
constexpr double PhaseStep = 0.6;

} // namespace

WavePlot::WavePlot(QWidget *parent)
    : QWidget(parent)
    , interval(100)
    , waterHeight(0.05)
    , waterDensity(5.0)
    , lineColor(100, 184, 255)
    , bgColor(50, 50, 50)
    , offset(0)
{
    timer = new ShownTimer(this);
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

WavePlot::~WavePlot()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void WavePlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawBg(&painter);
    drawLine(&painter);
}

void WavePlot::drawBg(QPainter *painter)
{
    painter->save();
    painter->setBrush(bgColor);
    painter->drawRect(rect());
    painter->restore();
}

void WavePlot::drawLine(QPainter *painter)
{
    const int w = width();
    const int h = height();
    if (w <= 0) {
        return;
    }
    const double k = waterDensity * M_PI / w;
    const double amplitude = h * waterHeight;
    const double middle = h * 0.5;
    const int halfWidth = w / 2;

    QPainterPath first;
    QPainterPath second;
    first.moveTo(0, h);
    second.moveTo(0, h);

    offset += PhaseStep;
    if (offset > halfWidth) {
        offset = 0;
    }

    for (int x = 0; x <= w; ++x) {
        const double y1 = qSin(x * k + offset) * amplitude + middle;
        const double y2 = qSin(x * k + offset + halfWidth * k) * amplitude + middle;
        first.lineTo(x, y1);
        second.lineTo(x, y2);
    }
    first.lineTo(w, h);
    second.lineTo(w, h);

    QColor back = lineColor;
    back.setAlpha(100);
    QColor front = lineColor;
    front.setAlpha(200);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(back);
    painter->drawPath(first);
    painter->setBrush(front);
    painter->drawPath(second);
    painter->restore();
}

int WavePlot::getInterval() const { return interval; }
double WavePlot::getWaterHeight() const { return waterHeight; }
double WavePlot::getWaterDensity() const { return waterDensity; }
QColor WavePlot::getLineColor() const { return lineColor; }
QColor WavePlot::getBgColor() const { return bgColor; }

QSize WavePlot::sizeHint() const
{
    return QSize(400, 200);
}

QSize WavePlot::minimumSizeHint() const
{
    return QSize(50, 30);
}

void WavePlot::start()
{
    timer->start();
}

void WavePlot::stop()
{
    timer->stop();
}

void WavePlot::setInterval(int interval)
{
    if (interval >= 10 && assignChanged(this->interval, interval)) {
        timer->setInterval(interval);
    }
}

void WavePlot::setWaterHeight(double waterHeight)
{
    if (waterHeight <= 0.1 && assignChanged(this->waterHeight, waterHeight)) {
        update();
    }
}

void WavePlot::setWaterDensity(double waterDensity)
{
    if (assignChanged(this->waterDensity, waterDensity)) {
        update();
    }
}

void WavePlot::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        update();
    }
}

void WavePlot::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}
