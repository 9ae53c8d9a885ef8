#ifndef ZEB_DRAGMOVE_H
#define ZEB_DRAGMOVE_H

#include <QPoint>

class QEvent;
class QWidget;

// Lets a widget be dragged across its parent with the mouse.  The owner feeds the events
// of its filter on the widget to `handle` while moving is allowed: a press inside the
// widget records the grabbed point, each move while held moves the widget so that point
// stays under the cursor, the release of any button ends the drag.  The state belongs to
// one widget, so a drag moves only the widget on which it began.
class DragMove
{
public:
    // Returns true when the event moved the widget (the caller decides whether that
    // consumes the event).
    bool handle(QWidget *widget, QEvent *event);

    // Only the left button starts a drag; off, any button does.
    bool leftButtonOnly = true;
    // A move that would leave less than 20 pixels of the widget inside its parent (or, for
    // a window, on the screen's top and left), or less than 20 pixels of the parent beyond
    // the widget's top-left corner, is refused: the widget waits where it is until the
    // pointer comes back far enough.
    bool keepInReach = false;

private:
    bool inReach(const QWidget *widget, const QPoint &pos) const;

    bool pressed = false;
    QPoint lastPoint;
};

#endif // ZEB_DRAGMOVE_H
