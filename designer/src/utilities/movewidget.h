#ifndef MOVEWIDGET_H
#define MOVEWIDGET_H

#include "zebwidgets_global.h"

#include <QObject>
#include <QPointer>

#include <memory>

class DragMove;
class QWidget;

// Lets the user drag any widget with the mouse, through an event filter installed on it.
// The helper does not own the widget and never consumes its events.
class ZEBWIDGETS_EXPORT MoveWidget : public QObject
{
    Q_OBJECT

public:
    // The parent only owns the helper; the dragged widget is given by setWidget.
    explicit MoveWidget(QObject *parent = nullptr);
    ~MoveWidget() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<DragMove> drag;
    QPointer<QWidget> widget;

public Q_SLOTS:
    // Only the left button starts a drag (on by default).
    void setLeftButton(bool leftButton);
    // Refuses a move that would take the widget out of reach inside its parent: less than
    // 20 pixels of it left inside, or less than 20 pixels of the parent beyond its top-left
    // corner (on by default).
    void setInControl(bool inControl);
    // Binds the helper to `widget`; once bound, later calls are ignored.
    void setWidget(QWidget *widget);
};

#endif // MOVEWIDGET_H
