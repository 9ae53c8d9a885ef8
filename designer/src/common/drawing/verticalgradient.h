#ifndef ZEB_VERTICALGRADIENT_H
#define ZEB_VERTICALGRADIENT_H

#include <QLinearGradient>
#include <QPainter>

// Fills `rect` with a vertical gradient, `top` at its top edge to `bottom` at its bottom
// edge, without an outline: the background of the rulers and of the picture viewer.
inline void fillVerticalGradient(QPainter *painter, const QRect &rect, const QColor &top, const QColor &bottom)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    QLinearGradient gradient(0, rect.top(), 0, double(rect.top()) + rect.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->setBrush(gradient);
    painter->drawRect(rect);
    painter->restore();
}

#endif // ZEB_VERTICALGRADIENT_H
