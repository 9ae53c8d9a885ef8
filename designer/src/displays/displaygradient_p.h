#ifndef DISPLAYGRADIENT_P_H
#define DISPLAYGRADIENT_P_H

#include <QColor>
#include <QLinearGradient>
#include <QPainter>

// The digit displays shade everything with gradients that run down the whole widget, not
// down the shape they fill: a segment or cell takes the colour of its height in the widget.
inline QLinearGradient displayGradient(const QColor &top, const QColor &bottom, int height)
{
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// The background step of the digit displays: the widget filled top to bottom.
inline void drawDisplayBackground(QPainter *painter, const QRect &rect, const QColor &top, const QColor &bottom)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(displayGradient(top, bottom, rect.height()));
    painter->drawRect(rect);
    painter->restore();
}

#endif // DISPLAYGRADIENT_P_H
