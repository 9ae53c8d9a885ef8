#ifndef SCREENSELECTION_P_H
#define SCREENSELECTION_P_H

// The rectangle of the screenshot tool: two corners kept in order, the rubber band's ends,
// whether a press starts a new area or moves this one, and the screen size it stays in.

#include <QPoint>
#include <QSize>

class ScreenSelection
{
public:
    enum Status : int { Selecting = 0, Moving = 1 };

    explicit ScreenSelection(const QSize &size)
        : leftUpPos(-1, -1)
        , rightDownPos(-1, -1)
        , startPos(-1, -1)
        , endPos(-1, -1)
        , maxWidth(size.width())
        , maxHeight(size.height())
        , status(Selecting)
    {
    }

    void setStart(const QPoint &pos) { startPos = pos; }

    void setEnd(const QPoint &pos)
    {
        endPos = pos;
        leftUpPos = startPos;
        rightDownPos = endPos;
        orderCorners();
    }

    QPoint getStart() const { return startPos; }
    QPoint getEnd() const { return endPos; }
    QPoint getLeftUp() const { return leftUpPos; }
    QPoint getRightDown() const { return rightDownPos; }
    int getStatus() const { return status; }
    void setStatus(int status) { this->status = status; }
    int width() const { return maxWidth; }
    int height() const { return maxHeight; }

    // Strictly inside: a press on the frame starts a new area.
    bool isInArea(const QPoint &pos) const
    {
        return pos.x() > leftUpPos.x() && pos.x() < rightDownPos.x()
            && pos.y() > leftUpPos.y() && pos.y() < rightDownPos.y();
    }

    // Moves the area by `offset` as far as the screen allows; it keeps its size, so a move
    // against an edge stops there.
    void move(const QPoint &offset)
    {
        int dx = offset.x();
        int dy = offset.y();
        if (leftUpPos.x() + dx < 0) {
            dx = -leftUpPos.x();
        }
        if (leftUpPos.y() + dy < 0) {
            dy = -leftUpPos.y();
        }
        if (rightDownPos.x() + dx > maxWidth) {
            dx = maxWidth - rightDownPos.x();
        }
        if (rightDownPos.y() + dy > maxHeight) {
            dy = maxHeight - rightDownPos.y();
        }
        leftUpPos += QPoint(dx, dy);
        rightDownPos += QPoint(dx, dy);
        startPos = leftUpPos;
        endPos = rightDownPos;
    }

private:
    void orderCorners()
    {
        const QPoint a = leftUpPos;
        const QPoint b = rightDownPos;
        leftUpPos = QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y()));
        rightDownPos = QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y()));
    }

    QPoint leftUpPos;
    QPoint rightDownPos;
    QPoint startPos;
    QPoint endPos;
    int maxWidth;
    int maxHeight;
    int status;
};

#endif // SCREENSELECTION_P_H
