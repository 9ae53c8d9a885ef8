/*
 * Turns mouse drags into a knob position, and reports each one as an angle and a distance. A
 * resize fixes the centre and the knob's travel, which press and move events then use through
 * resetPoint; a release recentres the knob without a signal. The pad is painted through a cache
 * and the knob drawn over it on every paint, so dragging only needs update, while changes to the
 * pad's look go through changePad.
 */
#include "customrocker.h"

#include "cache/facecache.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/valuerange.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace {

// The knob stops this many pixels inside the widget's smaller half-extent.
constexpr int RimGap = 3;

} // namespace

CustomRocker::CustomRocker(QWidget *parent)
    : QWidget(parent)
    , online(false)
    , borderWidth(5)
    , rockerRadius(20)
    , borderColor(14, 153, 160)
    , bgColor(14, 153, 160, 50)
    , rockerColor(34, 163, 169)
    , radius(0)
    , pressed(false)
    , pad(new FaceCache(true))
{
}

// Placed where FaceCache is a complete type, as deleting it through unique_ptr requires.
CustomRocker::~CustomRocker() = default;

double CustomRocker::getDistance() const
{
    return twoPtDistance(currentPoint, centerPoint);
}

void CustomRocker::resizeEvent(QResizeEvent *)
{
    const int w2 = width() / 2;
    const int h2 = height() / 2;
    // A widget less than 2 pixels wide or high keeps its previous centre and travel.
    if (w2 <= 0 || h2 <= 0) {
        return;
    }
    // A knob too big for the widget has no room to travel: it stays at the centre.
    radius = int(qMax<qint64>(0, qint64(qMin(w2, h2)) - rockerRadius - RimGap));
    // At 300 by 300 with the default knob of 20 the centre is (150, 150) and the travel 150 - 20 -
    // 3 = 127.
    centerPoint = QPoint(w2, h2);
    currentPoint = centerPoint;
    // No update is needed, as Qt repaints a widget after its resize event.
    pad->invalidate();
}

void CustomRocker::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    resetPoint(event->pos());
    update();
}

void CustomRocker::mouseMoveEvent(QMouseEvent *event)
{
    if (pressed) {
        resetPoint(event->pos());
        update();
    }
}

void CustomRocker::mouseReleaseEvent(QMouseEvent *)
{
    pressed = false;
    currentPoint = centerPoint;
    update();
}

void CustomRocker::resetPoint(const QPoint &point)
{
    // y grows downward on screen, angles grow counter-clockwise as seen.
    const qint64 dx = qint64(point.x()) - centerPoint.x();
    const qint64 dy = qint64(point.y()) - centerPoint.y();
    // The squares are compared as doubles, which avoids both a root and integer overflow. Within
    // the travel the knob sits exactly under the pointer unless online is set.
    const bool onRim = online || double(dx) * dx + double(dy) * dy > double(radius) * radius;

    double angle;
    if (dy == 0) {
        // A pointer exactly on the centre also lands here and reports 180; with online set, the
        // knob then goes to the left.
        angle = dx > 0 ? 0 : 180;
    } else if (dx == 0) {
        angle = dy < 0 ? 90 : 270;
    } else if (dy > 0) {
        // Below the centre: an offset of (10, 10) gives 270 + 45 = 315 and (-10, 10) gives 225.
        // The branches above have ruled out a division by zero.
        angle = 270 + qRadiansToDegrees(std::atan(double(dx) / double(dy)));
    } else {
        // Above the centre: (10, -10) gives 90 - 45 = 45 and (-10, -10) gives 135.
        angle = 90 - qRadiansToDegrees(std::atan(double(dx) / double(-dy)));
    }

    QPoint knob = point;
    if (onRim) {
        const int cx = centerPoint.x();
        const int cy = centerPoint.y();
        // On the axes the knob stops one pixel inside its travel.
        const int reach = qMax(0, radius - 1);
        // Without travel the knob stays put, yet the signal still carries the pointer's angle,
        // with a distance of 0.
        if (radius == 0) {
            knob = centerPoint;
        } else if (dy == 0) {
            knob = QPoint(dx > 0 ? cx + reach : cx - reach, cy);
        } else if (dx == 0) {
            knob = QPoint(cx, dy > 0 ? cy + reach : cy - reach);
        } else {
            const double radians = qDegreesToRadians(angle);
            // The sine is subtracted because screen y grows downward.
            knob = QPoint(ValueRange::toInt(cx + radius * std::cos(radians)),
                          ValueRange::toInt(cy - radius * std::sin(radians)));
        }
    }
    currentPoint = knob;
    // The angle comes from the pointer but the distance from the placed knob: with a travel of
    // 127, a pointer 300 pixels straight to the right reports 0 and 126.
    Q_EMIT moveAngle(angle, getDistance());
}

void CustomRocker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    pad->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHint(QPainter::Antialiasing);
        drawPad(p);
    });
    painter.setRenderHint(QPainter::Antialiasing);
    drawKnob(&painter);
}

// The pad's outline runs along the knob's travel; a knob with no room to travel has no pad.
void CustomRocker::drawPad(QPainter *painter)
{
    if (radius <= 0) {
        return;
    }
    painter->save();
    painter->setPen(QPen(borderColor, DrawBounds::penWidth(borderWidth), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(bgColor);
    painter->drawEllipse(QRectF(centerPoint.x() - radius, centerPoint.y() - radius, 2.0 * radius, 2.0 * radius));
    painter->restore();
}

void CustomRocker::drawKnob(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(rockerColor);
    const double knob = DrawBounds::extent(rockerRadius);
    painter->drawEllipse(QPointF(currentPoint), knob, knob);
    painter->restore();
}

// For settings that drawPad reads; those that only affect the knob call update alone.
void CustomRocker::changePad()
{
    pad->invalidate();
    update();
}

double CustomRocker::twoPtDistance(const QPointF &pt1, const QPointF &pt2)
{
    return QLineF(pt1, pt2).length();
}

bool CustomRocker::getOnline() const { return online; }
int CustomRocker::getBorderWidth() const { return borderWidth; }
int CustomRocker::getRockerRadius() const { return rockerRadius; }
QColor CustomRocker::getBorderColor() const { return borderColor; }
QColor CustomRocker::getBgColor() const { return bgColor; }
QColor CustomRocker::getRockerColor() const { return rockerColor; }

QSize CustomRocker::sizeHint() const
{
    return QSize(300, 300);
}

QSize CustomRocker::minimumSizeHint() const
{
    // With the default knob, 10 - 20 - 3 is negative, so the travel is 0 and no pad is drawn.
    return QSize(20, 20);
}

void CustomRocker::setOnline(bool online)
{
    if (assignChanged(this->online, online)) {
        // The knob is not moved here; the new mode shows at the next press or drag.
        update();
    }
}

void CustomRocker::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        changePad();
    }
}

void CustomRocker::setRockerRadius(int rockerRadius)
{
    // The sign is tested first, so a rejected radius is never stored. The cached pad stays valid
    // because its outline depends on the travel, which only a resize recomputes.
    if (rockerRadius > 0 && assignChanged(this->rockerRadius, rockerRadius)) {
        update();
    }
}

void CustomRocker::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changePad();
    }
}

void CustomRocker::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changePad();
    }
}

void CustomRocker::setRockerColor(const QColor &rockerColor)
{
    if (assignChanged(this->rockerColor, rockerColor)) {
        update();
    }
}
