/*
 * Draws the pointer and hub shapes of the dials about the painter's origin, which the caller puts
 * at the dial's centre. Each function saves the painter, sets it up, draws and restores it, so no
 * rotation, opacity or colour reaches the next call. Later calls paint over earlier ones.
 */
#include "gaugepointer_p.h"

#include <QPainter>

void GaugePointer::fill(QPainter *painter, const QColor &color, const QPolygonF &shape, qreal opacity, qreal angle)
{
    painter->save();
    painter->rotate(angle);
    painter->setOpacity(opacity);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    // Qt leaves the result undefined for a shape that is not convex.
    painter->drawConvexPolygon(shape);
    painter->restore();
}

void GaugePointer::outlined(QPainter *painter, const QColor &color, const QPolygonF &shape, qreal opacity, qreal angle)
{
    painter->save();
    painter->rotate(angle);
    painter->setOpacity(opacity);
    painter->setPen(QPen(color, 1));
    painter->setBrush(color);
    painter->drawConvexPolygon(shape);
    painter->restore();
}

void GaugePointer::disc(QPainter *painter, const QColor &color, const QRectF &rect, qreal opacity, qreal angle)
{
    painter->save();
    // The turn matters for a disc off the origin: a centre at (0, 50) lands at (-50, 0) with an
    // angle of 90.
    painter->rotate(angle);
    painter->setOpacity(opacity);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawEllipse(rect);
    painter->restore();
}

void GaugePointer::gradientDisc(QPainter *painter, qreal radius, const QColor &top, const QColor &bottom, qreal opacity)
{
    painter->save();
    painter->setOpacity(opacity);
    painter->setPen(Qt::NoPen);
    if (top == bottom) {
        painter->setBrush(top);
    } else {
        // Painter y grows downward, so -radius is the top edge.
        QLinearGradient gradient(0, -radius, 0, radius);
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        painter->setBrush(gradient);
    }
    painter->drawEllipse(QPointF(0, 0), radius, radius);
    painter->restore();
}

void GaugePointer::needle(QPainter *painter, const QColor &color, const QPolygonF &shape, qreal from, qreal to,
                          qreal opacity, qreal angle, qreal lineWidth)
{
    painter->save();
    painter->rotate(angle);
    painter->setOpacity(opacity);
    QPen pen(color, 1);
    painter->setPen(pen);
    painter->setBrush(color);
    painter->drawConvexPolygon(shape);
    // The pen is widened only after the polygon is drawn, or the outline would thicken too. Round
    // caps add half the width at each end: 4 wide from 0 to 65 reaches from -2 to 67.
    pen.setCapStyle(Qt::RoundCap);
    pen.setWidthF(lineWidth);
    painter->setPen(pen);
    painter->drawLine(QLineF(0, from, 0, to));
    painter->restore();
}

void GaugePointer::stem(QPainter *painter, const QColor &color, qreal width, qreal from, qreal to, qreal angle)
{
    painter->save();
    painter->rotate(angle);
    painter->setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter->drawLine(QLineF(0, from, 0, to));
    painter->restore();
}
