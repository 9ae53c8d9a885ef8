#include "magicpool.h"

#include "assign.h"
#include "drawbounds.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int startRadius = 5;

} // namespace

MagicPool::MagicPool(QWidget *parent)
    : QWidget(parent)
    , maxRadius(35)
    , borderWidth(5)
    , borderColor(34, 163, 169, 255)
    , bgColor(34, 163, 169, 0)
    , rippleVisible(false)
    , radius(startRadius)
{
    timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, &MagicPool::updateValue);
}

MagicPool::~MagicPool()
{
    if (timer->isActive()) {
        timer->stop();
    }
}

void MagicPool::mousePressEvent(QMouseEvent *event)
{
    // The first frame is drawn by the first tick.
    lastPoint = event->pos();
    rippleVisible = true;
    radius = startRadius;
    timer->start();
}

void MagicPool::updateValue()
{
    radius = DrawBounds::saturate(qint64(radius) + 2);
    if (radius >= maxRadius) {
        radius = startRadius;
        rippleVisible = false;
        timer->stop();
    }
    update();
}

void MagicPool::paintEvent(QPaintEvent *)
{
    if (!rippleVisible) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(borderColor, DrawBounds::penWidth(borderWidth)));
    painter.setBrush(bgColor);
    const int drawn = DrawBounds::extent(radius);
    painter.drawEllipse(lastPoint, drawn, drawn);
}

int MagicPool::getMaxRadius() const { return maxRadius; }
int MagicPool::getBorderWidth() const { return borderWidth; }
QColor MagicPool::getBorderColor() const { return borderColor; }
QColor MagicPool::getBgColor() const { return bgColor; }

QSize MagicPool::sizeHint() const
{
    return QSize(100, 100);
}

QSize MagicPool::minimumSizeHint() const
{
    return QSize(20, 20);
}

void MagicPool::setMaxRadius(int maxRadius)
{
    if (assignChanged(this->maxRadius, maxRadius)) {
        update();
    }
}

void MagicPool::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        update();
    }
}

void MagicPool::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        update();
    }
}

void MagicPool::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}
