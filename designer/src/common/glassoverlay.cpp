/*
 * Paints a glass highlight from a path cut once and kept, filled on each call with a gradient of
 * the given colour.
 */
#include "glassoverlay.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QPainterPath crescent()
{
    QPainterPath dial;
    dial.addEllipse(QPointF(0, 0), 89, 89);
    QPainterPath below;
    // Its top lies at y = -38, so on the axis the crescent spans -89 to -38.
    below.addEllipse(QRectF(-178, -38, 356, 356));
    return dial.subtracted(below);
}

} // namespace

void GlassOverlay::draw(QPainter *painter, const QColor &color)
{
    static const QPainterPath shape = crescent();

    QColor top = color;
    top.setAlpha(100);
    QColor bottom = color;
    bottom.setAlpha(30);
    QLinearGradient gradient(0, -89, 0, 0);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);

    painter->save();
    painter->setPen(Qt::NoPen);
    // Turns the gradient along with the shape.
    painter->rotate(-20);
    painter->setBrush(gradient);
    painter->drawPath(shape);
    painter->restore();
}
