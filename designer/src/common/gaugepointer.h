#ifndef ZEB_GAUGEPOINTER_H
#define ZEB_GAUGEPOINTER_H

#include <QPolygonF>
#include <QRectF>

class QColor;
class QPainter;

// The pointer shapes and hub discs that the dials share, each in one colour, drawn along
// the painter's downward axis once the gauge has turned it to the value.  Each gauge gives
// its own sizes.
namespace GaugePointer {

// A filled shape without outline, at the given painter opacity.
void fill(QPainter *painter, const QColor &color, const QPolygonF &shape, qreal opacity = 1);
void disc(QPainter *painter, const QColor &color, const QRectF &rect, qreal opacity = 1);
inline void disc(QPainter *painter, const QColor &color, qreal radius, qreal opacity = 1, qreal y = 0)
{
    disc(painter, color, QRectF(-radius, y - radius, radius * 2, radius * 2), opacity);
}

// A needle outlined with a 1 wide pen, then a round-capped line 4 wide along its axis
// from `from` to `to`.
void needle(QPainter *painter, const QColor &color, const QPolygonF &shape, qreal from, qreal to, qreal opacity = 1);

} // namespace GaugePointer

#endif // ZEB_GAUGEPOINTER_H
