#include "barvumeter.h"

#include "assign.h"
#include "facecache.h"
#include "valuerange.h"

#include <QEvent>
#include <QPainter>

namespace {

// The logical window the meter is drawn in, and the bars inside it.
constexpr int WindowWidth = 100;
constexpr int WindowHeight = 540;
constexpr int BarTop = 50;
constexpr int BarHeight = 450;
constexpr int LeftBarX = 20;
constexpr int RightBarX = 55;
constexpr int BarWidth = 25;
constexpr int Segments = 60;

} // namespace

BarVUMeter::BarVUMeter(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , leftValue(0)
    , rightValue(0)
    , colorBg(60, 60, 60)
    , colorValue(255, 255, 255)
    , colorLow(0, 255, 0)
    , colorHigh(255, 0, 0)
    , face(new FaceCache)
    , segments(new FaceCache)
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    setFont(font);
    changeGradients();
}

BarVUMeter::~BarVUMeter() = default;

void BarVUMeter::paintEvent(QPaintEvent *)
{
    // The same steps as drawBorder, drawBar and drawValue in the same order, with the parts
    // that do not move blitted from their caches.  The number boxes do not overlap the bars,
    // so they can go into the face ahead of the covers.
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        toWindow(p);
        drawBorder(p);
        drawFullBars(p);
        drawBoxes(p);
    });
    painter.setWindow(0, 0, WindowWidth, WindowHeight);
    drawCovers(&painter);
    segments->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        toWindow(p);
        drawSegments(p);
    });
    drawNumbers(&painter);
}

// The caches' painters get the window as a plain scale: a window on an image painter would
// be taken in device pixels, twice too large on a screen of pixel ratio 2.
void BarVUMeter::toWindow(QPainter *painter) const
{
    painter->scale(width() / double(WindowWidth), height() / double(WindowHeight));
}

void BarVUMeter::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        changeFace();
    }
    QWidget::changeEvent(event);
}

void BarVUMeter::drawBorder(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(colorBg, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(frameGradient);
    painter->drawRoundedRect(QRectF(5, 5, 90, 530), 5, 5);
    painter->setBrush(panelGradient);
    painter->drawRoundedRect(QRectF(20, 5, 75, 530), 5, 5);

    painter->setPen(QPen(colorValue, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawText(QRectF(20, 505, 25, 20), Qt::AlignCenter, QStringLiteral("左"));
    painter->drawText(QRectF(55, 505, 25, 20), Qt::AlignCenter, QStringLiteral("右"));
    painter->restore();
}

void BarVUMeter::drawBar(QPainter *painter)
{
    drawFullBars(painter);
    drawCovers(painter);
    drawSegments(painter);
}

void BarVUMeter::drawValue(QPainter *painter)
{
    drawBoxes(painter);
    drawNumbers(painter);
}

void BarVUMeter::drawFullBars(QPainter *painter)
{
    painter->save();
    painter->setBrush(barGradient);
    painter->drawRect(LeftBarX, BarTop, BarWidth, BarHeight);
    painter->drawRect(RightBarX, BarTop, BarWidth, BarHeight);
    painter->restore();
}

void BarVUMeter::drawCovers(QPainter *painter)
{
    painter->save();
    painter->setBrush(QColor(40, 40, 40));
    painter->drawRect(QRectF(LeftBarX, BarTop, BarWidth, BarHeight - litHeight(leftValue)));
    painter->drawRect(QRectF(RightBarX, BarTop, BarWidth, BarHeight - litHeight(rightValue)));
    painter->restore();
}

void BarVUMeter::drawSegments(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 0; i <= Segments; ++i) {
        const int y = BarTop + BarHeight - (i * BarHeight) / Segments;
        painter->drawLine(21, y, 44, y);
        painter->drawLine(56, y, 79, y);
    }
    painter->restore();
}

void BarVUMeter::drawBoxes(QPainter *painter)
{
    painter->save();
    painter->setBrush(Qt::black);
    painter->drawRect(20, 15, 25, 25);
    painter->drawRect(55, 15, 25, 25);
    painter->setPen(QColor(160, 160, 164));
    painter->drawLine(20, 40, 45, 40);
    painter->drawLine(45, 15, 45, 40);
    painter->drawLine(55, 40, 80, 40);
    painter->drawLine(80, 15, 80, 40);
    painter->restore();
}

void BarVUMeter::drawNumbers(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(colorValue, 1));
    painter->drawText(QRectF(20, 15, 25, 25), Qt::AlignCenter, QString::number(leftValue, 'f', 0));
    painter->drawText(QRectF(55, 15, 25, 25), Qt::AlignCenter, QString::number(rightValue, 'f', 0));
    painter->restore();
}

void BarVUMeter::changeGradients()
{
    frameGradient = QLinearGradient(5, 250, 10, 250);
    frameGradient.setColorAt(0, Qt::white);
    frameGradient.setColorAt(1, colorBg);

    panelGradient = QLinearGradient(85, 250, 95, 250);
    panelGradient.setColorAt(0, colorBg);
    panelGradient.setColorAt(1, colorBg.darker(140));

    barGradient = QLinearGradient(50, 0, 50, 500);
    barGradient.setColorAt(0, colorHigh);
    barGradient.setColorAt(1, colorLow);
}

void BarVUMeter::changeFace()
{
    face->invalidate();
    update();
}

double BarVUMeter::litHeight(double level) const
{
    // An empty range has no scale: nothing is lit.
    if (maxValue == minValue) {
        return 0;
    }
    return qAbs((minValue - level) * BarHeight / (maxValue - minValue));
}

void BarVUMeter::clampLevels()
{
    setLeftValue(leftValue);
    setRightValue(rightValue);
}

double BarVUMeter::getMinValue() const { return minValue; }
double BarVUMeter::getMaxValue() const { return maxValue; }
double BarVUMeter::getLeftValue() const { return leftValue; }
double BarVUMeter::getRightValue() const { return rightValue; }
QColor BarVUMeter::getColorBg() const { return colorBg; }
QColor BarVUMeter::getColorValue() const { return colorValue; }
QColor BarVUMeter::getColorLow() const { return colorLow; }
QColor BarVUMeter::getColorHigh() const { return colorHigh; }

QSize BarVUMeter::sizeHint() const
{
    return QSize(100, 540);
}

QSize BarVUMeter::minimumSizeHint() const
{
    return QSize(10, 54);
}

void BarVUMeter::setMinValue(double minValue)
{
    if (ValueRange::storeOrdered(this->minValue, this->maxValue, minValue, this->maxValue)) {
        clampLevels();
        update();
    }
}

void BarVUMeter::setMaxValue(double maxValue)
{
    if (ValueRange::storeOrdered(this->minValue, this->maxValue, this->minValue, maxValue)) {
        clampLevels();
        update();
    }
}

void BarVUMeter::setLeftValue(double leftValue)
{
    if (ValueRange::assign(this->leftValue, leftValue, minValue, maxValue, ValueRange::Unchanged::AfterClamp)) {
        update();
        emit valueLChanged(this->leftValue);
    }
}

void BarVUMeter::setRightValue(double rightValue)
{
    if (ValueRange::assign(this->rightValue, rightValue, minValue, maxValue, ValueRange::Unchanged::AfterClamp)) {
        update();
        emit valueRChanged(this->rightValue);
    }
}

void BarVUMeter::setColorBg(const QColor &colorBg)
{
    if (assignChanged(this->colorBg, colorBg)) {
        changeGradients();
        changeFace();
    }
}

void BarVUMeter::setColorValue(const QColor &colorValue)
{
    if (assignChanged(this->colorValue, colorValue)) {
        changeFace();
    }
}

void BarVUMeter::setColorLow(const QColor &colorLow)
{
    if (assignChanged(this->colorLow, colorLow)) {
        changeGradients();
        changeFace();
    }
}

void BarVUMeter::setColorHigh(const QColor &colorHigh)
{
    if (assignChanged(this->colorHigh, colorHigh)) {
        changeGradients();
        changeFace();
    }
}
