/*
 * Moves and resizes a window from its own mouse and hover events. setWidget() installs the event
 * filter, and eventFilter() drives the rest: a resize recomputes the border rectangles, a press
 * records the geometry, the point and the part taken hold of, a hover move sets the cursor and
 * calls dragTo(), and a release ends the drag. The link between these events is pressedPart: while
 * it is Part_None, dragTo() changes nothing. Before the first resize event the rectangles are null
 * and every point counts as inside.
 */
#include "framelesswidget.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

Qt::CursorShape partCursor(int part)
{
    // Indexed by Part, so the order must follow that enum. Part_None is -1 and must not be passed;
    // partAt() never returns it.
    static const Qt::CursorShape cursors[] = {
        Qt::ArrowCursor,    // inside
        Qt::SizeHorCursor,  // left
        Qt::SizeHorCursor,  // right
        Qt::SizeVerCursor,  // top
        Qt::SizeVerCursor,  // bottom
        Qt::SizeFDiagCursor, // left-top
        Qt::SizeBDiagCursor, // right-top
        Qt::SizeBDiagCursor, // left-bottom
        Qt::SizeFDiagCursor, // right-bottom
    };
    return cursors[part];
}

} // namespace

FramelessWidget::FramelessWidget(QObject *parent)
    : QObject(parent)
    , padding(8)
    , moveEnable(true)
    , resizeEnable(true)
    , pressedPart(Part_None)
    , pressGeometry(0, 0, 0, 0)
{
    if (parent && parent->isWidgetType()) {
        setWidget(static_cast<QWidget *>(parent));
    }
}

void FramelessWidget::updateBorder()
{
    const int w = widget->width();
    const int h = widget->height();
    // A border wider than the window already covers all of it; held there, the sums below
    // stay in range.
    const int p = qMin(padding, qMax(w, h));
    // For a window of 200x100 and a padding of 8, the left side is (0, 8, 8, 84) and the
    // right-bottom corner (192, 92, 8, 8). The sides stop short of the corners, which keeps a
    // corner from being taken for a side.
    border[Part_Left] = QRect(0, p, p, h - 2 * p);
    border[Part_Right] = QRect(w - p, p, p, h - 2 * p);
    border[Part_Top] = QRect(p, 0, w - 2 * p, p);
    border[Part_Bottom] = QRect(p, h - p, w - 2 * p, p);
    border[Part_LeftTop] = QRect(0, 0, p, p);
    border[Part_RightTop] = QRect(w - p, 0, p, p);
    border[Part_LeftBottom] = QRect(0, h - p, p, p);
    border[Part_RightBottom] = QRect(w - p, h - p, p, p);
}

FramelessWidget::Part FramelessWidget::partAt(const QPoint &pos) const
{
    // Starts after Part_Inside, whose rectangle is never set; the inside is whatever no border
    // part contains.
    for (int part = Part_Left; part < Part_Count; ++part) {
        if (border[part].contains(pos)) {
            return Part(part);
        }
    }
    return Part_Inside;
}

void FramelessWidget::dragTo(const QPoint &pos)
{
    const int dx = pos.x() - pressPoint.x();
    const int dy = pos.y() - pressPoint.y();

    // Positions are relative to the window, so each move brings the pointer back to the press
    // point. Pressed at (50, 50) and hovering at (53, 50), the window moves by 3 and the same
    // pointer position then reads (50, 50) again.
    if (moveEnable && pressedPart == Part_Inside) {
        widget->move(widget->x() + dx, widget->y() + dy);
    }
    // Stops resizing only; a move has already been made above.
    if (!resizeEnable) {
        return;
    }

    // Along the left and top sides the window's origin follows the pointer, which so comes
    // back to the press point after each step: dx and dy are the travel since the previous
    // event and apply to the current geometry.  Along the right and bottom sides they are
    // the travel since the press and apply to the geometry at the press.
    const int px = pressGeometry.x();
    const int py = pressGeometry.y();
    const int pw = pressGeometry.width();
    const int ph = pressGeometry.height();
    const int minW = widget->minimumWidth();
    const int minH = widget->minimumHeight();
    QWidget *const w = widget;

    switch (pressedPart) {
    case Part_Left: {
        const int width = w->width() - dx;
        // The origin moves by as much as the width shrinks, which keeps the right edge in place.
        // Below the minimum, Qt would hold the width but still shift the origin, pushing the
        // window along, so the step is skipped: at a width of 102 and a minimum of 100, a dx of 5
        // does nothing.
        if (width >= minW) {
            w->setGeometry(w->x() + dx, py, width, ph);
        }
        break;
    }
    case Part_Right:
        // Needs no minimum check: the origin is fixed, and setGeometry() itself keeps the size
        // within the window's limits.
        w->setGeometry(px, py, pw + dx, ph);
        break;
    case Part_Top: {
        const int height = w->height() - dy;
        if (height >= minH) {
            w->setGeometry(px, w->y() + dy, pw, height);
        }
        break;
    }
    case Part_Bottom:
        w->setGeometry(px, py, pw, ph + dy);
        break;
    case Part_LeftTop: {
        // Both sizes are computed before the first setGeometry(), which changes what width() and
        // height() return. Each direction has its own check, so one at its minimum does not stop
        // the other.
        const int width = w->width() - dx;
        const int height = w->height() - dy;
        if (width >= minW) {
            w->setGeometry(w->x() + dx, w->y(), width, height);
        }
        if (height >= minH) {
            w->setGeometry(w->x(), w->y() + dy, width, height);
        }
        break;
    }
    case Part_RightTop: {
        // Mixes the two kinds of travel: dx is the total since the press and goes with pw, dy is
        // the latest step and goes with the current height.
        const int width = pw + dx;
        const int height = w->height() - dy;
        if (height >= minH) {
            w->setGeometry(w->x(), w->y() + dy, width, height);
        }
        break;
    }
    case Part_LeftBottom: {
        const int width = w->width() - dx;
        // The mirror case: here the height counts from the press and the width from the current
        // geometry.
        const int height = ph + dy;
        if (width >= minW) {
            w->setGeometry(w->x() + dx, w->y(), width, height);
        }
        if (height >= minH) {
            w->setGeometry(w->x(), w->y(), width, height);
        }
        break;
    }
    case Part_RightBottom:
        w->setGeometry(w->x(), w->y(), pw + dx, ph + dy);
        break;
    default:
        break;
    }
}

bool FramelessWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The pointer to the window is weak and reads as null once the window is destroyed.
    if (!widget || watched != widget) {
        return QObject::eventFilter(watched, event);
    }

    switch (event->type()) {
    case QEvent::Resize:
        updateBorder();
        break;
    case QEvent::MouseButtonPress:
        // Taken whether or not moving and resizing are on: they are read during the drag.
        pressGeometry = QRect(widget->x(), widget->y(), widget->width(), widget->height());
        pressPoint = static_cast<QMouseEvent *>(event)->pos();
        pressedPart = partAt(pressPoint);
        break;
    case QEvent::HoverMove: {
        const QPoint pos = static_cast<QHoverEvent *>(event)->pos();
        if (resizeEnable) {
            // Follows the pointer's present position, not the part that was pressed.
            widget->setCursor(partCursor(partAt(pos)));
        }
        dragTo(pos);
        break;
    }
    case QEvent::MouseButtonRelease:
        pressedPart = Part_None;
        widget->setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
    // The base class returns false, so the window still receives every event seen here.
    return QObject::eventFilter(watched, event);
}

void FramelessWidget::setPadding(int padding)
{
    if (padding >= 0) {
        this->padding = padding;
    }
}

void FramelessWidget::setMoveEnable(bool moveEnable)
{
    this->moveEnable = moveEnable;
}

void FramelessWidget::setResizeEnable(bool resizeEnable)
{
    this->resizeEnable = resizeEnable;
}

void FramelessWidget::setWidget(QWidget *widget)
{
    // Only a living window blocks a new one: after it is destroyed, another can be bound.
    if (this->widget || !widget) {
        return;
    }
    this->widget = widget;
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    // Makes Qt send the HoverMove events on which both the cursor and all dragging depend.
    widget->setAttribute(Qt::WA_Hover, true);
}
