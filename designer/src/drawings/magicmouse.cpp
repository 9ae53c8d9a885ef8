/*
 * Paints a cartoon mouse in fixed design coordinates round the origin and turns the whole picture
 * by one angle. A paint passes the angle, reduced to one turn, to the picture cache together with
 * drawMouse(), which supplies the drawing when the cache calls for it. Turning the mouse leaves
 * the cached pictures in use, while a colour change invalidates them before the repaint.
 */
#include "magicmouse.h"

#include "cache/lookcache.h"
#include "values/assign.h"

#include <QPainter>

MagicMouse::MagicMouse(QWidget *parent)
    : QWidget(parent)
    , angle(0)
    , bodyColor(29, 89, 115)
    , eyeColor(30, 30, 30)
    , eyeballColor(255, 255, 255)
    , noseColor(30, 30, 30)
    , earColor(86, 190, 193)
    , tailColor(168, 126, 166)
    , looks(new LookCache)
{
    // The tail starts at the lowest point of the body ellipse, which spans y -40 to 25, and each
    // curve goes on from the end of the one before.
    tail.moveTo(0, 25);
    tail.cubicTo(-5, 27, -5, 27, 0, 30);
    tail.cubicTo(5, 32, 5, 32, 0, 35);
    tail.cubicTo(-5, 37, -5, 47, 0, 40);
}

MagicMouse::~MagicMouse() = default;

void MagicMouse::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A repaint is a blit; a new angle writes only the pixels it changes once the mouse has
    // been turned that way before.
    looks->draw(&painter, this, turn(), [this](QPainter *p) { drawMouse(p); });
}

void MagicMouse::drawMouse(QPainter *painter)
{
    const int side = qMin(width(), height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // With the origin at the centre before scaling and turning, the mouse turns about the middle
    // of the widget. At 300 x 200 the side is 200 and the scale 2, so the 40 x 65 body covers 80 x
    // 130 pixels.
    painter->translate(width() / 2, height() / 2);
    painter->scale(side / 100.0, side / 100.0);
    painter->rotate(turn());

    painter->setPen(Qt::NoPen);
    painter->setBrush(bodyColor);
    painter->drawEllipse(QRectF(-20, -40, 40, 65));

    painter->setBrush(eyeColor);
    painter->drawEllipse(QRectF(-16, -38, 14, 14));
    painter->drawEllipse(QRectF(2, -38, 14, 14));

    painter->setBrush(eyeballColor);
    painter->drawEllipse(QRectF(-14, -38, 8, 8));
    painter->drawEllipse(QRectF(6, -38, 8, 8));

    painter->setBrush(noseColor);
    painter->drawEllipse(QRectF(-4, -45, 8, 8));

    // After the eyes: the ears cover their lower edge.
    painter->setBrush(earColor);
    painter->drawEllipse(QRectF(-27, -28, 26, 26));
    painter->drawEllipse(QRectF(1, -28, 26, 26));

    QPen pen(tailColor, 2);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // A brush left set would fill the open tail path as if its ends were joined.
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(tail);
    painter->restore();
}

// The angle within a turn: every angle that comes to the same draws the same pixels.
int MagicMouse::turn() const
{
    // The remainder keeps the sign of the angle: -90 gives -90 and becomes 270, while 725 gives 5.
    // The result stays in 0 to 359.
    const int within = angle % 360;
    return within < 0 ? within + 360 : within;
}

void MagicMouse::changeFace()
{
    // The angle is the key given to the cache and the colours are not part of it, so pictures in
    // the old colours would otherwise still match.
    looks->invalidate();
    update();
}

int MagicMouse::getAngle() const { return angle; }
QColor MagicMouse::getBodyColor() const { return bodyColor; }
QColor MagicMouse::getEyeColor() const { return eyeColor; }
QColor MagicMouse::getEyeballColor() const { return eyeballColor; }
QColor MagicMouse::getNoseColor() const { return noseColor; }
QColor MagicMouse::getEarColor() const { return earColor; }
QColor MagicMouse::getTailColor() const { return tailColor; }

QSize MagicMouse::sizeHint() const
{
    return QSize(200, 200);
}

QSize MagicMouse::minimumSizeHint() const
{
    return QSize(30, 30);
}

void MagicMouse::setAngle(int angle)
{
    if (assignChanged(this->angle, angle)) {
        update();
    }
}

void MagicMouse::setBodyColor(const QColor &bodyColor)
{
    if (assignChanged(this->bodyColor, bodyColor)) {
        changeFace();
    }
}

void MagicMouse::setEyeColor(const QColor &eyeColor)
{
    if (assignChanged(this->eyeColor, eyeColor)) {
        changeFace();
    }
}

void MagicMouse::setEyeballColor(const QColor &eyeballColor)
{
    if (assignChanged(this->eyeballColor, eyeballColor)) {
        changeFace();
    }
}

void MagicMouse::setNoseColor(const QColor &noseColor)
{
    if (assignChanged(this->noseColor, noseColor)) {
        changeFace();
    }
}

void MagicMouse::setEarColor(const QColor &earColor)
{
    if (assignChanged(this->earColor, earColor)) {
        changeFace();
    }
}

void MagicMouse::setTailColor(const QColor &tailColor)
{
    if (assignChanged(this->tailColor, tailColor)) {
        changeFace();
    }
}
