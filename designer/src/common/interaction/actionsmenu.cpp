#include "interaction/actionsmenu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

bool runActionsMenu(QWidget *widget, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu || widget->contextMenuPolicy() != Qt::ActionsContextMenu
        || widget->actions().isEmpty()) {
        return false;
    }
    // A child of the widget goes with it; exec() notices that and returns.
    QPointer<QMenu> menu = new QMenu(widget);
    menu->addActions(widget->actions());
    menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
    delete menu.data();
    return true;
}
