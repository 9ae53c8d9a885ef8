/*
 * Hands the bound widget's events to a DragMove, which does the dragging, while two of the setters
 * write that object's flags directly.
 */
#include "movewidget.h"

#include "interaction/dragmove.h"

#include <QWidget>

MoveWidget::MoveWidget(QObject *parent)
    : QObject(parent)
    , drag(new DragMove)
{
    drag->leftButtonOnly = true;
    drag->keepInReach = true;
}

// Defined here, where DragMove is a complete type, as unique_ptr needs to delete it.
MoveWidget::~MoveWidget() = default;

bool MoveWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (widget && watched == widget) {
        drag->handle(widget, event);
    }
    return QObject::eventFilter(watched, event);
}

void MoveWidget::setLeftButton(bool leftButton)
{
    drag->leftButtonOnly = leftButton;
}

void MoveWidget::setInControl(bool inControl)
{
    drag->keepInReach = inControl;
}

void MoveWidget::setWidget(QWidget *widget)
{
    if (!this->widget && widget) {
        this->widget = widget;
        widget->installEventFilter(this);
    }
}
