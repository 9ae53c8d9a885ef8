#ifndef ZEB_DRAGMOVE_H
#define ZEB_DRAGMOVE_H

#include <QPoint>

class QEvent;
class QWidget;

// Lets a control be dragged across its parent with the left mouse button.  The control
// feeds the events of its filter on itself to `handle` while moving is allowed: a left
// press inside the control records the grabbed point, each move while held moves the
// control so that point stays under the cursor, the release ends the drag.  The state
// belongs to one control, so a drag moves only the control on which it began.
class DragMove
{
public:
    // Returns true when the event moved the widget (the caller decides whether that
    // consumes the event).
    bool handle(QWidget *widget, QEvent *event);

private:
    bool pressed = false;
    QPoint lastPoint;
};

#endif // ZEB_DRAGMOVE_H
