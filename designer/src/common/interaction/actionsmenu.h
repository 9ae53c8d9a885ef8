#ifndef ZEB_ACTIONSMENU_H
#define ZEB_ACTIONSMENU_H

class QEvent;
class QWidget;

// Runs the context menu of a widget whose policy is Qt::ActionsContextMenu, the menu Qt would
// show, from a menu on the heap.  Qt keeps that menu on its stack as a child of the widget, so
// a widget deleted while the menu is open (by a timer, a signal, its form closing) would take
// the menu with it and free memory that was never allocated.  Call it first in the widget's
// event(): when it returns true it ran the menu, and the widget may be gone, so the caller
// returns at once without touching itself.
bool runActionsMenu(QWidget *widget, QEvent *event);

#endif // ZEB_ACTIONSMENU_H
