/*
 * Lays a frame with eight handles around another widget, so that it can be moved and resized with
 * the mouse, nudged with the arrow keys and removed with Delete. The frame filters two objects:
 * the widget, whose own moves and resizes it follows, and itself, where a press picks a handle, a
 * mouse move changes the frame and the widget is then fitted inside. Geometry is carried over
 * between the two without mapping, so they need the same parent. The handle rectangles, set on
 * resize, serve hit testing, cursor choice and painting.
 */
#include "selectwidget.h"

#include "penwidth_p.h"
#include "values/assign.h"
#include "values/enumvalue.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int MinimumSide = 30;

// Positions and sizes worked out from settings are held to what a widget can take, so the
// arithmetic on them stays in range whatever the padding.
int heldPosition(qint64 value)
{
    return int(qBound<qint64>(-QWIDGETSIZE_MAX, value, QWIDGETSIZE_MAX));
}

int heldSize(qint64 value)
{
    return int(qBound<qint64>(0, value, QWIDGETSIZE_MAX));
}

} // namespace

SelectWidget::SelectWidget(QWidget *parent)
    : QWidget(parent)
    , drawPoint(false)
    , padding(5)
    , borderWidth(1)
    , pointSize(8)
    , pointColor(34, 163, 168)
    , pointStyle(PointStyle_Rect)
    , rectX(0)
    , rectY(0)
    , rectW(0)
    , rectH(0)
{
    clearPressed();
    // Moves must arrive with no button down too, so that the cursor can change over a handle.
    setMouseTracking(true);
    // As its own filter the frame sees an event before its handlers do, so a drag has changed the
    // geometry by the time mouseMoveEvent picks the cursor.
    installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
}

QSize SelectWidget::sizeHint() const
{
    return QSize(200, 200);
}

QSize SelectWidget::minimumSizeHint() const
{
    return QSize(MinimumSide, MinimumSide);
}

void SelectWidget::clearPressed()
{
    pressed = false;
    pressedLeft = false;
    pressedRight = false;
    pressedTop = false;
    pressedBottom = false;
    pressedLeftTop = false;
    pressedRightTop = false;
    pressedLeftBottom = false;
    pressedRightBottom = false;
}

void SelectWidget::setWidget(QWidget *widget)
{
    // A frame around itself would resize itself from its own resize.
    if (!widget || widget == this) {
        return;
    }
    if (this->widget && this->widget != widget) {
        this->widget->removeEventFilter(this);
    }
    widget->installEventFilter(this);
    this->widget = widget;
    widget->show();
    show();
    // Set before the fit: a widget 10 pixels wide with a padding of 5 then gets a frame of 30, not
    // 20.
    setMinimumSize(MinimumSide, MinimumSide);
    fitToWidget();
}

QWidget *SelectWidget::getWidget() const
{
    return widget;
}

// The widget must not be null. With a padding of 5, one at (50, 40) of 100 x 60 gets a frame at
// (45, 35) of 110 x 70.
void SelectWidget::fitToWidget()
{
    const QRect target = widget->geometry();
    const qint64 pad = padding;
    resize(heldSize(target.width() + 2 * pad), heldSize(target.height() + 2 * pad));
    move(heldPosition(target.x() - pad), heldPosition(target.y() - pad));
}

// The reverse of fitToWidget, run after the user changes the frame; the widget must not be null.
// The Move and Resize events it causes come back through eventFilter, but those branches change
// the frame alone, so the two do not chase each other. A padding above half the frame's side gives
// a size of 0.
void SelectWidget::fitWidget()
{
    const qint64 pad = padding;
    widget->setGeometry(heldPosition(x() + pad), heldPosition(y() + pad), heldSize(width() - 2 * pad),
                        heldSize(height() - 2 * pad));
}

bool SelectWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (widget && watched == widget) {
        if (event->type() == QEvent::Resize) {
            const qint64 pad = padding;
            resize(heldSize(widget->width() + 2 * pad), heldSize(widget->height() + 2 * pad));
        } else if (event->type() == QEvent::Move) {
            const qint64 pad = padding;
            move(heldPosition(widget->x() - pad), heldPosition(widget->y() - pad));
        }
    } else if (watched == this) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Left) {
                move(x() - 1, y());
            } else if (key == Qt::Key_Right) {
                move(x() + 1, y());
            } else if (key == Qt::Key_Up) {
                move(x(), y() - 1);
            } else if (key == Qt::Key_Down) {
                move(x(), y() + 1);
            } else if (key == Qt::Key_Delete && widget) {
                // The binding is dropped before the signal, so a slot finds no bound widget and
                // the old one is not fitted again. The guarded copy turns null if a slot deletes
                // the widget itself.
                QPointer<QWidget> target = widget;
                widget = nullptr;
                emit widgetDelete(target);
                if (target) {
                    target->deleteLater();
                }
                // Deferred, because the frame is still handling this key press.
                deleteLater();
            }
            if (widget) {
                fitWidget();
            }
            break;
        }
        case QEvent::MouseButtonPress:
            pressAt(static_cast<QMouseEvent *>(event)->pos());
            if (widget) {
                emit widgetPressed(widget);
            }
            break;
        case QEvent::MouseButtonRelease:
            clearPressed();
            if (widget) {
                emit widgetRelease(widget);
            }
            break;
        case QEvent::MouseMove:
            dragTo(static_cast<QMouseEvent *>(event)->pos());
            if (widget) {
                fitWidget();
            }
            break;
        default:
            break;
        }
    }
    // The base returns false, so the event goes on to its receiver; mouseMoveEvent depends on
    // that.
    return QWidget::eventFilter(watched, event);
}

// The order must match the flags in pressAt, which pairs the two by index.
QVector<QRectF> SelectWidget::handles() const
{
    return {rectLeft, rectRight, rectTop, rectBottom, rectLeftTop, rectRightTop, rectLeftBottom, rectRightBottom};
}

void SelectWidget::pressAt(const QPoint &pos)
{
    rectX = x();
    rectY = y();
    rectW = width();
    rectH = height();
    lastPos = pos;

    // The first handle that holds the point, in the order of handles(); else the inside.
    bool *const flags[] = {&pressedLeft,    &pressedRight,    &pressedTop,        &pressedBottom,
                           &pressedLeftTop, &pressedRightTop, &pressedLeftBottom, &pressedRightBottom};
    const QVector<QRectF> rects = handles();
    for (int i = 0; i < rects.size(); ++i) {
        if (rects.at(i).contains(pos)) {
            *flags[i] = true;
            return;
        }
    }
    pressed = true;
}

// Mouse positions are relative to the frame's corner. Dragging the left or top edge moves that
// corner, so the current geometry is used: pressed at 2 and now at -8, a frame at 100 of width 110
// goes to 90 and 120, and the pointer is at 2 again. Dragging the right or bottom edge leaves the
// corner in place, so the offset keeps growing and is added to the size at the press: 110 + 10,
// then 110 + 20.
void SelectWidget::dragTo(const QPoint &pos)
{
    const qint64 dx = qint64(pos.x()) - lastPos.x();
    const qint64 dy = qint64(pos.y()) - lastPos.y();
    const qint64 left = qint64(x()) + dx;
    const qint64 top = qint64(y()) + dy;
    const auto place = [this](qint64 x, qint64 y, qint64 w, qint64 h) {
        setGeometry(heldPosition(x), heldPosition(y), heldSize(w), heldSize(h));
    };

    // Dragging the left or top edge moves it as long as the frame keeps its minimum size;
    // the right and bottom edges are held there by the minimum size itself.
    if (pressed) {
        move(heldPosition(left), heldPosition(top));
    } else if (pressedLeft) {
        const qint64 w = width() - dx;
        // The minimum size would hold the width but not the position: at width 35, a drag of 10 to
        // the right would leave 30 and push the frame along.
        if (w >= minimumWidth()) {
            place(left, rectY, w, rectH);
        }
    } else if (pressedRight) {
        place(rectX, rectY, rectW + dx, rectH);
    } else if (pressedTop) {
        const qint64 h = height() - dy;
        if (h >= minimumHeight()) {
            place(rectX, top, rectW, h);
        }
    } else if (pressedBottom) {
        place(rectX, rectY, rectW, rectH + dy);
    } else if (pressedLeftTop) {
        // Both sizes are worked out first, because place changes width() and height() before the
        // second step.
        const qint64 w = width() - dx;
        const qint64 h = height() - dy;
        if (w >= minimumWidth()) {
            place(left, y(), w, h);
        }
        if (h >= minimumHeight()) {
            place(x(), top, w, h);
        }
    } else if (pressedRightTop) {
        const qint64 w = rectW + dx;
        const qint64 h = height() - dy;
        if (h >= minimumHeight()) {
            place(x(), top, w, h);
        }
    } else if (pressedLeftBottom) {
        const qint64 w = width() - dx;
        const qint64 h = rectH + dy;
        if (w >= minimumWidth()) {
            place(left, y(), w, h);
        }
        if (h >= minimumHeight()) {
            place(x(), y(), w, h);
        }
    } else if (pressedRightBottom) {
        place(x(), y(), rectW + dx, rectH + dy);
    }
}

void SelectWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    const struct {
        const QRectF &rect;
        Qt::CursorShape shape;
    } handles[] = {
        {rectLeft, Qt::SizeHorCursor},       {rectTop, Qt::SizeVerCursor},
        {rectRight, Qt::SizeHorCursor},      {rectBottom, Qt::SizeVerCursor},
        {rectLeftTop, Qt::SizeFDiagCursor},  {rectRightTop, Qt::SizeBDiagCursor},
        {rectLeftBottom, Qt::SizeBDiagCursor}, {rectRightBottom, Qt::SizeFDiagCursor},
    };
    Qt::CursorShape shape = Qt::ArrowCursor;
    for (const auto &handle : handles) {
        if (handle.rect.contains(pos)) {
            shape = handle.shape;
            break;
        }
    }
    setCursor(shape);
}

void SelectWidget::resizeEvent(QResizeEvent *)
{
    // Handles are in frame coordinates, so a move leaves them valid. For a 110 x 70 frame and a
    // point size of 8, the left one starts at (0, 31) and the bottom one at (51, 62).
    const qint64 s = pointSize;
    const qint64 w = width();
    const qint64 h = height();
    const auto handle = [s](qint64 x, qint64 y) { return QRectF(x, y, s, s); };
    rectLeft = handle(0, h / 2 - s / 2);
    rectRight = handle(w - s, h / 2 - s / 2);
    rectTop = handle(w / 2 - s / 2, 0);
    rectBottom = handle(w / 2 - s / 2, h - s);
    rectLeftTop = handle(0, 0);
    rectRightTop = handle(w - s, 0);
    rectLeftBottom = handle(0, h - s);
    rectRightBottom = handle(w - s, h - s);
}

void SelectWidget::paintEvent(QPaintEvent *)
{
    // This hides handles and border alike, yet the handles still answer the mouse.
    if (!drawPoint) {
        return;
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pointColor);

    if (pointStyle == PointStyle_Rect) {
        drawRect(&painter);
    } else if (pointStyle == PointStyle_Circle) {
        drawCircle(&painter);
    }

    // A pen of width 0 would still draw a one-pixel line, so no border has to mean no call.
    if (borderWidth > 0) {
        drawBorder(&painter);
    }
}

void SelectWidget::drawRect(QPainter *painter)
{
    painter->save();
    for (const QRectF &rect : handles()) {
        painter->drawRect(rect);
    }
    painter->restore();
}

void SelectWidget::drawCircle(QPainter *painter)
{
    painter->save();
    for (const QRectF &rect : handles()) {
        painter->drawEllipse(rect);
    }
    painter->restore();
}

void SelectWidget::drawBorder(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(pointColor, boundedPenWidth(borderWidth, size())));
    painter->setBrush(Qt::NoBrush);
    const qint64 s = pointSize;
    // Half a handle inside each side, so the line runs through the handles' centres: (4, 4) and
    // 102 x 62 for a 110 x 70 frame with points of 8.
    painter->drawRect(QRectF(s / 2, s / 2, width() - s, height() - s));
    painter->restore();
}

bool SelectWidget::getDrawPoint() const { return drawPoint; }
int SelectWidget::getPadding() const { return padding; }
int SelectWidget::getBorderWidth() const { return borderWidth; }
int SelectWidget::getPointSize() const { return pointSize; }
QColor SelectWidget::getPointColor() const { return pointColor; }
SelectWidget::PointStyle SelectWidget::getPointStyle() const { return pointStyle; }

void SelectWidget::setDrawPoint(bool drawPoint)
{
    if (assignChanged(this->drawPoint, drawPoint)) {
        update();
    }
}

void SelectWidget::setPadding(int padding)
{
    if (assignChanged(this->padding, padding)) {
        update();
    }
}

// Kept as given, even when negative; the bound is applied at each paint, against the frame's size
// at that time.
void SelectWidget::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        update();
    }
}

void SelectWidget::setPointSize(int pointSize)
{
    if (assignChanged(this->pointSize, pointSize)) {
        update();
    }
}

void SelectWidget::setPointColor(const QColor &pointColor)
{
    if (assignChanged(this->pointColor, pointColor)) {
        update();
    }
}

void SelectWidget::setPointStyle(const PointStyle &pointStyle)
{
    if (assignEnumerator(this->pointStyle, pointStyle)) {
        update();
    }
}
