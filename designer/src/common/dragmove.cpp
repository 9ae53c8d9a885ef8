/*
 * Keeps the grabbed point between calls and turns later mouse moves into widget moves, reporting
 * true for those alone.
 */
#include "dragmove.h"

#include <QMouseEvent>
#include <QWidget>

bool DragMove::handle(QWidget *widget, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->pos())) {
            lastPoint = mouse->pos();
            pressed = true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        if (!pressed) {
            return false;
        }
        // Positions are relative to the widget, which itself moves, so lastPoint stays fixed:
        // grabbed at x 10, now 14, it shifts by 4 and the cursor is at 10 again.
        const QPoint delta = static_cast<QMouseEvent *>(event)->pos() - lastPoint;
        widget->move(widget->x() + delta.x(), widget->y() + delta.y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        pressed = false;
        return false;
    default:
        return false;
    }
}
