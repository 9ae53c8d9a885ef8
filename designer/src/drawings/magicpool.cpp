/*
 * Runs one click ripple from a timer: a press sets the centre and the starting radius, each tick
 * enlarges the circle and asks for a repaint, and the tick that reaches the limit hides it and
 * stops the timer. Painting draws through pictures keyed by radius, centred on the origin and
 * placed at the pressed point.
 */
#include "magicpool.h"

#include "cache/keptpictures.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/drawbounds.h"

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
    , sprites(new KeptPictures<int>)
{
    timer = new ShownTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, &MagicPool::updateValue);
}

MagicPool::~MagicPool()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void MagicPool::changeSprites()
{
    // The key holds the radius alone, so a new pen or colour has to drop the pictures drawn with
    // the old one.
    sprites->clear();
    update();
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
    // The sum is taken in 64 bits so that it cannot overflow. From 5 with a limit of 35, the ticks
    // show 7, 9 and so on up to 33, and the fifteenth ends the ripple.
    radius = DrawBounds::saturate(qint64(radius) + 2);
    if (radius >= maxRadius) {
        radius = startRadius;
        rippleVisible = false;
        timer->stop();
    }
    // Needed after the last step too: that paint draws no circle, which removes the ripple from
    // the widget.
    update();
}

void MagicPool::paintEvent(QPaintEvent *)
{
    if (!rippleVisible) {
        return;
    }
    const int drawn = DrawBounds::extent(radius);
    const int pen = DrawBounds::penWidth(borderWidth);
    // Round the centre, cut to the widget.
    const int reach = drawn + pen / 2 + 2;
    // The box is relative to the pressed point, hence the shifted widget rectangle. Radius 33 with
    // pen 5 reaches 33 + 2 + 2 = 37, a box 75 pixels wide before the cut.
    const QRect box = QRect(-reach, -reach, 2 * reach + 1, 2 * reach + 1) & rect().translated(-lastPoint);
    if (box.isEmpty()) {
        return;
    }
    QPainter painter(this);
    sprites->draw(&painter, this, drawn, box, [this, drawn, pen](QPainter *p) {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(borderColor, pen));
        p->setBrush(bgColor);
        p->drawEllipse(QPoint(0, 0), drawn, drawn);
    }, lastPoint);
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
    // The limit does not alter how a given radius looks, so the kept pictures stay.
    if (assignChanged(this->maxRadius, maxRadius)) {
        update();
    }
}

void MagicPool::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        changeSprites();
    }
}

void MagicPool::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changeSprites();
    }
}

void MagicPool::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeSprites();
    }
}
