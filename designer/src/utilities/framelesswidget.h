#ifndef FRAMELESSWIDGET_H
#define FRAMELESSWIDGET_H

#include "zebwidgets_global.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;

// Gives a window without a system frame the behaviour of a framed one: dragging its inside
// moves it, dragging one of its edges or corners resizes it, and over the border the cursor
// shows the direction.  Works through an event filter on the window, which it does not own;
// all dragging follows the window's hover moves, so a held button is not needed for the
// cursor to change.
class ZEBWIDGETS_EXPORT FramelessWidget : public QObject
{
    Q_OBJECT

public:
    // A widget parent becomes the window the helper serves.
    explicit FramelessWidget(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The part of the window a press took hold of.  The border parts are in the order in
    // which a press tests them.
    enum Part : int {
        Part_None = -1,
        Part_Inside = 0,
        Part_Left,
        Part_Right,
        Part_Top,
        Part_Bottom,
        Part_LeftTop,
        Part_RightTop,
        Part_LeftBottom,
        Part_RightBottom,
        Part_Count
    };

    int padding;
    bool moveEnable;
    bool resizeEnable;
    QPointer<QWidget> widget;

    Part pressedPart;
    QRect pressGeometry; // the window's x, y, width and height at the press
    QPoint pressPoint;   // in the window's coordinates
    QRect border[Part_Count]; // for each border part, its rectangle; null until the first resize

    void updateBorder();
    Part partAt(const QPoint &pos) const;
    void dragTo(const QPoint &pos);

public Q_SLOTS:
    // Width of the resize border along each edge, 8 by default; it takes effect at the
    // window's next resize.  A negative width is refused.
    void setPadding(int padding);
    void setMoveEnable(bool moveEnable);
    // Off, the border neither resizes nor changes the cursor.
    void setResizeEnable(bool resizeEnable);
    // Binds the helper to `widget` and switches on its mouse tracking and hover events;
    // once bound, later calls are ignored.
    void setWidget(QWidget *widget);
};

#endif // FRAMELESSWIDGET_H
