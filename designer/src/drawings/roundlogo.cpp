#include "roundlogo.h"

#include "drawing/designbox.h"
#include "motion/shownmotion.h"
#include "pinwheel_p.h"
#include "values/assign.h"

#include <QPainter>
#include <QRegion>

#include <cmath>
#include <optional>

RoundLogo::RoundLogo(QWidget *parent)
    : QWidget(parent)
    , speed(5)
    , bgColor(255, 255, 255)
    , colors({QColor("#F1B45B"), QColor("#F2765C"), QColor("#6D59EF"), QColor("#5C9EF2"), QColor("#5CE6F3"),
              QColor("#5DF25A"), QColor("#B8F458"), QColor("#F1DC5C")})
    , rotateAngle(0)
    , timer(nullptr)
    , running(true)
    , pinwheel(new Pinwheel)
{
    setFont(QFont(QStringLiteral("Arial"), 9));

    ring.addEllipse(QPointF(0, 0), 99, 99);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 37, 37);
    ring = ring.subtracted(hole);

    // A wedge: two straight sides meeting at a right angle in the corner p1, which lies on
    // the circle that rounds off the third side.  The corners sit on whole design units.
    const double outer = 99;
    const double inset = 15;
    const double shift = 3;
    const double base = -inset / (std::sqrt(2.0) - 1);
    const QPointF p1(int(-(outer - inset) - shift), int(base - shift));
    const QPointF p2(int(-(outer - inset) - shift), int(base - outer - shift));
    const QPointF p3(int(inset - shift), int(base - shift));
    QPainterPath triangle;
    triangle.moveTo(p1);
    triangle.lineTo(p2);
    triangle.lineTo(p3);
    triangle.closeSubpath();
    QPainterPath circle;
    const double radius = TwoPtDistance(QPointF(0, 0), p1);
    circle.addEllipse(QPointF(0, 0), radius, radius);
    petal = triangle.intersected(circle);

    timer = new ShownTimer(this);
    connect(timer, &QTimer::timeout, this, &RoundLogo::updateValue);
    followSpeed();
}

RoundLogo::~RoundLogo()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void RoundLogo::followSpeed()
{
    // A 0 ms timer would spin a core; below 0 the pinwheel stands still.
    timer->setInterval(qMax(1, speed));
    if (running && speed >= 0) {
        timer->start();
    } else {
        timer->stop();
    }
}

void RoundLogo::updateValue()
{
    rotateAngle = (rotateAngle + 1) % 360;
    // The frame on screen moves on in the layer, and only the pixels it changed repaint; a
    // small logo repaints whole, which costs Qt less than many small rectangles.
    const std::optional<QRegion> changed =
        isVisible() ? pinwheel->turn(this, devicePixelRatioF(), petal, colors, rotateAngle) : std::nullopt;
    if (changed && qint64(width()) * height() > Pinwheel::WholeRepaintArea) {
        update(*changed);
    } else {
        update();
    }
}

void RoundLogo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The pinwheel layer composes what drawBg then drawLogo paint (tst_roundlogo composedLikeThePainter).
    if (pinwheel->draw(&painter, this, ring, petal, colors, bgColor, rotateAngle)) {
        return;
    }
    // Wider than the layer's rows reach: the steps themselves paint.
    toDesignBox(&painter, this);
    drawBg(&painter);
    drawLogo(&painter);
}

void RoundLogo::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(bgColor);
    painter->drawPath(ring);
    painter->restore();
}

void RoundLogo::drawLogo(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->rotate(rotateAngle);
    const double step = 360.0 / colors.size();
    for (int i = 0; i < colors.size(); ++i) {
        painter->setBrush(colors.at(i));
        painter->drawPath(petal);
        if (i < colors.size() - 1) {
            painter->rotate(step);
        }
    }
    painter->restore();
}

double RoundLogo::TwoPtDistance(const QPointF &pt1, const QPointF &pt2)
{
    return std::hypot(pt2.x() - pt1.x(), pt2.y() - pt1.y());
}

int RoundLogo::getSpeed() const { return speed; }
QColor RoundLogo::getBgColor() const { return bgColor; }

QSize RoundLogo::sizeHint() const
{
    return QSize(200, 200);
}

QSize RoundLogo::minimumSizeHint() const
{
    return QSize(50, 50);
}

void RoundLogo::setSpeed(int speed)
{
    if (assignChanged(this->speed, speed)) {
        followSpeed();
    }
}

void RoundLogo::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        pinwheel->invalidateRing();
        update();
    }
}

void RoundLogo::setColors(const QList<QColor> &colors)
{
    this->colors = colors;
    pinwheel->invalidate();
    update();
}

void RoundLogo::start()
{
    running = true;
    followSpeed();
}

void RoundLogo::stop()
{
    running = false;
    followSpeed();
}
