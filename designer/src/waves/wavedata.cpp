/*
 * Plots up to three sample series over one another, as lines, a smooth curve or bars, with an
 * optional vertical cursor. Each paint maps every series to widget pixels from scratch, so the
 * setters only store their value and ask for a repaint. The cursor lives on a scale of its own, 0
 * to length, which is never derived from the number of samples; a mouse press converts pixels to
 * that scale and drawLine() converts back.
 */
#include "wavedata.h"

#include "smoothcurve_p.h"
#include "values/assign.h"
#include "values/enumvalue.h"
#include "values/valuerange.h"

#include <QMouseEvent>
#include <QPainter>

WaveData::WaveData(QWidget *parent)
    : QWidget(parent)
    , deep(0.5)
    , showLine(false)
    , lineWidth(5)
    , bgColor(255, 255, 255)
    , lineColor(255, 107, 107)
    , dataColor(100, 184, 255)
    , dataColor2(34, 163, 169)
    , dataColor3(162, 121, 197)
    , waveStyle(WaveStyle_Line)
    , length(100)
    , position(0)
{
}

void WaveData::mousePressEvent(QMouseEvent *event)
{
    if (!showLine || data.isEmpty() || width() <= 0) {
        return;
    }
    // In a widget 500 wide with length 100, a press at x = 125 gives position 25. The signal goes
    // out after the member is set, so a slot reading getPosition() sees the new value;
    // setPosition() itself emits nothing.
    position = ValueRange::toInt(double(event->pos().x()) / width() * length);
    update();
    emit positionChanged(position);
}

void WaveData::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    drawBg(&painter);
    // Later series cover earlier ones, and the cursor goes on top of all three.
    drawData(&painter, data, dataColor);
    drawData(&painter, data2, dataColor2);
    drawData(&painter, data3, dataColor3);
    drawLine(&painter);
}

void WaveData::drawBg(QPainter *painter)
{
    painter->save();
    painter->fillRect(rect(), bgColor);
    painter->restore();
}

void WaveData::drawData(QPainter *painter, const QVector<float> &data, const QColor &color)
{
    if (data.isEmpty()) {
        return;
    }

    const int count = data.size();
    const int w = width();
    const float h = float(height());

    // The scale comes from this series alone, so equal heights in two series need not mean equal
    // values.
    float max = data.at(0);
    float min = data.at(0);
    for (float sample : data) {
        max = qMax(max, sample);
        min = qMin(min, sample);
    }
    // The margin is in sample units, not pixels. Samples from -1 to 1 with deep 0.5 span -1.5 to
    // 1.5, so at height 300 the sample 1 lands at y = 50 and -1 at y = 250.
    max = float(max + deep);
    min = float(min - deep);
    // A flat series with no margin has no scale: it is drawn on the middle line.  A negative
    // span (a margin below minus half the swing) is a scale all the same, turned over.
    const float span = max - min;

    QVector<QPointF> points;
    points.reserve(count);
    for (int j = 0; j < count; ++j) {
        // Dividing by count gives each sample a slot and puts its point at the slot's left edge: 5
        // samples across 500 pixels stand at 0, 100, 200, 300 and 400. The product is taken in 64
        // bits because width times index can pass the int range.
        const int x = int((qint64(w) * j) / count);
        const float y = span != 0 && qIsFinite(span) ? h - (data.at(j) - min) / span * h : h / 2;
        points << QPointF(x, y);
    }

    painter->save();
    switch (waveStyle) {
    case WaveStyle_Line:
        painter->setPen(color);
        // A single sample has no neighbour to join, so this style draws nothing for it; the bar
        // style still shows it.
        for (int j = 0; j < count - 1; ++j) {
            painter->drawLine(points.at(j), points.at(j + 1));
        }
        break;
    case WaveStyle_Smooth:
        painter->setPen(color);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(SmoothCurve::createSmoothCurve(points));
        break;
    case WaveStyle_Bar: {
        // With 5 samples across 500 pixels a bar is 62.5 wide and its centre lies about 52 into
        // the 100-pixel slot, leaving a gap on both sides. The round cap reaches half a bar width
        // above the sample's height.
        const double barWidth = w / (count * 1.6);
        painter->setPen(QPen(color, barWidth, Qt::SolidLine, Qt::RoundCap));
        for (const QPointF &point : qAsConst(points)) {
            const double x = point.x() + barWidth / 1.2;
            painter->drawLine(QPointF(x, point.y()), QPointF(x, h));
        }
        break;
    }
    }
    painter->restore();
}

void WaveData::drawLine(QPainter *painter)
{
    // The cursor depends on the first series: with data empty it stays hidden even if data2 or
    // data3 has samples. The test on length also guards the division below.
    if (!showLine || position > length || length <= 0 || data.isEmpty()) {
        return;
    }

    painter->save();
    painter->setPen(QPen(lineColor, lineWidth));
    // A position far below 0 lies far left of the widget, beyond the int range.
    const int x = ValueRange::toInt(double(position) / length * width());
    painter->drawLine(x, 0, x, height());
    painter->restore();
}

double WaveData::getDeep() const { return deep; }
bool WaveData::getShowLine() const { return showLine; }
int WaveData::getLineWidth() const { return lineWidth; }
QColor WaveData::getBgColor() const { return bgColor; }
QColor WaveData::getLineColor() const { return lineColor; }
QColor WaveData::getDataColor() const { return dataColor; }
QColor WaveData::getDataColor2() const { return dataColor2; }
QColor WaveData::getDataColor3() const { return dataColor3; }
WaveData::WaveStyle WaveData::getWaveStyle() const { return waveStyle; }
int WaveData::getLength() const { return length; }
int WaveData::getPosition() const { return position; }
QVector<float> WaveData::getData() const { return data; }
QVector<float> WaveData::getData2() const { return data2; }
QVector<float> WaveData::getData3() const { return data3; }

QSize WaveData::sizeHint() const
{
    return QSize(500, 300);
}

QSize WaveData::minimumSizeHint() const
{
    return QSize(50, 30);
}

void WaveData::setDeep(double deep)
{
    if (ValueRange::isFinite(deep) && assignChanged(this->deep, deep)) {
        update();
    }
}

void WaveData::setShowLine(bool showLine)
{
    if (assignChanged(this->showLine, showLine)) {
        update();
    }
}

void WaveData::setLineWidth(int lineWidth)
{
    if (assignChanged(this->lineWidth, lineWidth)) {
        update();
    }
}

void WaveData::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}

void WaveData::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        update();
    }
}

void WaveData::setDataColor(const QColor &dataColor)
{
    if (assignChanged(this->dataColor, dataColor)) {
        update();
    }
}

void WaveData::setDataColor2(const QColor &dataColor2)
{
    if (assignChanged(this->dataColor2, dataColor2)) {
        update();
    }
}

void WaveData::setDataColor3(const QColor &dataColor3)
{
    if (assignChanged(this->dataColor3, dataColor3)) {
        update();
    }
}

void WaveData::setWaveStyle(const WaveStyle &waveStyle)
{
    if (assignEnumerator(this->waveStyle, waveStyle)) {
        update();
    }
}

void WaveData::setLength(int length)
{
    if (assignChanged(this->length, length)) {
        // A position on the old scale could lie beyond the new length, so the cursor returns to
        // the start, without a signal.
        position = 0;
        update();
    }
}

void WaveData::setPosition(int position)
{
    // A position above length is ignored rather than clamped: with length 100, 101 changes
    // nothing. There is no lower bound, so -5 is stored.
    if (position <= length && assignChanged(this->position, position)) {
        update();
    }
}

void WaveData::setData(const QVector<float> &data)
{
    this->data = data;
    update();
}

void WaveData::setData2(const QVector<float> &data)
{
    data2 = data;
    update();
}

void WaveData::setData3(const QVector<float> &data)
{
    data3 = data;
    update();
}

void WaveData::clearData()
{
    // The cursor's position and length survive, but it stays hidden and presses are ignored until
    // setData() brings samples again.
    data.clear();
    data2.clear();
    data3.clear();
    update();
}
