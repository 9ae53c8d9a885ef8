/*
 * Turns a widget's mouse events into moves of that widget. A press stores the grabbed point in the
 * widget's own coordinates, moves shift the widget by the cursor's offset from it, and a release
 * ends the drag. Only a move that was carried out returns true.
 */
#include "interaction/dragmove.h"

#include <QMouseEvent>
#include <QWidget>

bool DragMove::inReach(const QWidget *widget, const QPoint &pos) const
{
    constexpr qint64 reach = 20;
    // Summed in 64 bits so extreme positions cannot overflow. A widget 100 wide at x = -85 shows
    // 15 pixels and is refused.
    if (qint64(pos.x()) + widget->width() < reach || qint64(pos.y()) + widget->height() < reach) {
        return false;
    }
    if (const QWidget *parent = widget->parentWidget()) {
        if (qint64(parent->width()) - pos.x() < reach || qint64(parent->height()) - pos.y() < reach) {
            return false;
        }
    }
    return true;
}

bool DragMove::handle(QWidget *widget, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if ((!leftButtonOnly || mouse->button() == Qt::LeftButton) && widget->rect().contains(mouse->pos())) {
            lastPoint = mouse->pos();
            pressed = true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        if (!pressed) {
            return false;
        }
        // lastPoint stays fixed because the widget follows the cursor: grabbed at x = 10 and now
        // at 15, it moves 5 right, which puts the cursor back at 10.
        const QPoint delta = static_cast<QMouseEvent *>(event)->pos() - lastPoint;
        const QPoint to(widget->x() + delta.x(), widget->y() + delta.y());
        if (keepInReach && !inReach(widget, to)) {
            return false;
        }
        widget->move(to);
        return true;
    }
    case QEvent::MouseButtonRelease:
        pressed = false;
        return false;
    default:
        return false;
    }
}
