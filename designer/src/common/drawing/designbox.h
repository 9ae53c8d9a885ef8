#ifndef ZEB_DESIGNBOX_H
#define ZEB_DESIGNBOX_H

#include <QPainter>
#include <QWidget>

// Opens the 200 x 200 design box of a round dial on `painter`: antialiased shapes and
// text, the origin at the widget's centre in whole pixels, scaled by the smaller side over
// 200.  The layers of a dial open it each on their own painter; the round drawings use it too.
inline void toDesignBox(QPainter *painter, const QWidget *widget)
{
    const int side = qMin(widget->width(), widget->height());
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->translate(widget->width() / 2, widget->height() / 2);
    painter->scale(side / 200.0, side / 200.0);
}

#endif // ZEB_DESIGNBOX_H
