/*
 * Keeps two equally long series, the target values and the values as drawn, and draws the second
 * as connected segments. setData replaces the target and starts the timer; each tick runs
 * updateData, which moves every drawn value toward its target and asks for a repaint. The timer
 * stops on the tick that finds no point still moving. Range and colour setters leave both series
 * alone and only repaint.
 */
#include "waveline.h"

#include "motion/shownmotion.h"
#include "motion/valueglide.h"
#include "values/assign.h"
#include "wavebackground_p.h"

#include <QPainter>
#include <QTimer>

WaveLine::WaveLine(QWidget *parent)
    : QWidget(parent)
    , maxValue(100)
    , step(1)
    , space(10)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , lineColor(100, 184, 255)
{
    timer = new ShownTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, &WaveLine::updateData);

    bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
    linePen = QPen(lineColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

WaveLine::~WaveLine()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void WaveLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawBg(&painter);
    drawLine(&painter);
}

void WaveLine::drawBg(QPainter *painter)
{
    WaveBackground::draw(painter, rect(), bgGradient);
}

void WaveLine::drawLine(QPainter *painter)
{
    const int count = currentData.size();
    // A segment needs two points, and a maxValue of 0 would divide by zero below; in both cases
    // only the background shows.
    if (count < 2 || maxValue == 0) {
        return;
    }

    const double w = width();
    const double h = height();
    // Dividing by the count, not by the gaps, ends the line one spacing before the right edge: 5
    // points in a width of 200 lie at 0, 40, 80, 120 and 160.
    const double spacing = w / count;
    // Zero lies on the bottom edge and maxValue on the top: with height 200 and maxValue 100, a
    // value of 25 gives 200 - 2 * 25 = 150.
    auto y = [this, h](int i) { return h - h / maxValue * currentData.at(i); };

    QVector<QLineF> lines;
    lines.reserve(count - 1);
    for (int i = 0; i < count - 1; ++i) {
        lines << QLineF(i * spacing, y(i), (i + 1) * spacing, y(i + 1));
    }

    painter->save();
    painter->setPen(linePen);
    painter->drawLines(lines);
    painter->restore();
}

void WaveLine::updateData()
{
    bool moving = false;
    for (int i = 0; i < targetData.size(); ++i) {
        // The glide works on a double; start, target and step are whole numbers, so storing the
        // result as int suits the series.
        double current = currentData.at(i);
        if (ValueGlide::step(current, targetData.at(i), step)) {
            moving = true;
        }
        currentData[i] = int(current);
    }
    if (!moving) {
        timer->stop();
    }
    // Also runs on the stopping tick, which paints the last positions and clears the line after an
    // empty series.
    update();
}

int WaveLine::getMaxValue() const { return maxValue; }
int WaveLine::getStep() const { return step; }
int WaveLine::getSpace() const { return space; }
QColor WaveLine::getBgColorStart() const { return bgColorStart; }
QColor WaveLine::getBgColorEnd() const { return bgColorEnd; }
QColor WaveLine::getLineColor() const { return lineColor; }

QSize WaveLine::sizeHint() const
{
    return QSize(50, 200);
}

QSize WaveLine::minimumSizeHint() const
{
    return QSize(10, 20);
}

void WaveLine::setData(const QVector<int> &dataVec)
{
    // updateData indexes both series by the length of targetData, so they must be resized
    // together.
    currentData.resize(dataVec.size());
    targetData = dataVec;
    // A glide under way carries on from the points' present places toward the new targets.
    if (!timer->isRunning()) {
        timer->start();
    }
}

void WaveLine::setMaxValue(int maxValue)
{
    if (assignChanged(this->maxValue, maxValue)) {
        update();
    }
}

void WaveLine::setStep(int step)
{
    if (step > 0 && assignChanged(this->step, step)) {
        update();
    }
}

void WaveLine::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        update();
    }
}

void WaveLine::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
        update();
    }
}

void WaveLine::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
        update();
    }
}

void WaveLine::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        // Only the colour changes; the pen keeps the width, cap and join set in the constructor.
        linePen.setColor(lineColor);
        update();
    }
}
