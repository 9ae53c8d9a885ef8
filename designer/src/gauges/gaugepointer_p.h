#ifndef ZEB_GAUGEPOINTER_P_H
#define ZEB_GAUGEPOINTER_P_H

#include <QPolygonF>
#include <QRectF>

class QColor;
class QPainter;

// The pointer shapes and hub discs that the dials share, each in one colour, drawn along
// the painter's downward axis turned by `angle` degrees (a pointer turned to the value by
// GaugeScale::angleOf; 0 for the hubs).  Each gauge gives its own sizes.
namespace GaugePointer {

// A filled shape without outline, at the given painter opacity.
void fill(QPainter *painter, const QColor &color, const QPolygonF &shape, qreal opacity = 1, qreal angle = 0);
// The same shape filled and outlined with a 1 wide pen of the colour, a little fuller.
void outlined(QPainter *painter, const QColor &color, const QPolygonF &shape, qreal opacity = 1, qreal angle = 0);
void disc(QPainter *painter, const QColor &color, const QRectF &rect, qreal opacity = 1, qreal angle = 0);
inline void disc(QPainter *painter, const QColor &color, qreal radius, qreal opacity = 1, qreal y = 0)
{
    disc(painter, color, QRectF(-radius, y - radius, radius * 2, radius * 2), opacity);
}

// A disc of `radius` about the origin without outline, shading from `top` at its top to
// `bottom` at its bottom (a plain fill when they are the same): the crowns, rims, faces,
// bezels, covers and bosses of the dials.
void gradientDisc(QPainter *painter, qreal radius, const QColor &top, const QColor &bottom, qreal opacity = 1);

// A needle outlined with a 1 wide pen, then a round-capped line `lineWidth` wide along its
// axis from `from` to `to`.
void needle(QPainter *painter, const QColor &color, const QPolygonF &shape, qreal from, qreal to,
            qreal opacity = 1, qreal angle = 0, qreal lineWidth = 4);

// A round-capped line `width` wide along the axis from `from` to `to`.
void stem(QPainter *painter, const QColor &color, qreal width, qreal from, qreal to, qreal angle = 0);

// Runs the drawing step of a gauge's pointer style: 0 circle, 1 indicator, 2 indicator
// with a line, 3 triangle; any other style draws no pointer.
template <typename Gauge>
void drawStyle(Gauge *gauge, QPainter *painter, int style, void (Gauge::*circle)(QPainter *),
               void (Gauge::*indicator)(QPainter *), void (Gauge::*indicatorR)(QPainter *),
               void (Gauge::*triangle)(QPainter *))
{
    switch (style) {
    case 0:
        (gauge->*circle)(painter);
        break;
    case 1:
        (gauge->*indicator)(painter);
        break;
    case 2:
        (gauge->*indicatorR)(painter);
        break;
    case 3:
        (gauge->*triangle)(painter);
        break;
    default:
        break;
    }
}

} // namespace GaugePointer

#endif // ZEB_GAUGEPOINTER_P_H
