#ifndef SELECTWIDGET_H
#define SELECTWIDGET_H

#include "zebwidgets_global.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

// The selection frame of a form editor: laid around a sibling widget, the target, a few
// pixels larger on every side, with eight handles and a thin border.  Dragging inside the
// frame moves it, dragging a handle resizes it, the arrow keys nudge it by a pixel and
// Delete removes the target and the frame.  The target follows every change of the frame,
// and the frame every move and resize of the target.
//
// The frame must lie above the target (created after it or raised) to receive the mouse
// over it; it paints no background, so the target shows through.
class ZEBWIDGETS_EXPORT SelectWidget : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(bool drawPoint READ getDrawPoint WRITE setDrawPoint)
    Q_PROPERTY(int padding READ getPadding WRITE setPadding)
    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int pointSize READ getPointSize WRITE setPointSize)
    Q_PROPERTY(QColor pointColor READ getPointColor WRITE setPointColor)
    Q_PROPERTY(PointStyle pointStyle READ getPointStyle WRITE setPointStyle)

public:
    enum PointStyle : int {
        PointStyle_Rect = 0,  // square handles
        PointStyle_Circle = 1 // round handles inscribed in the squares
    };
    Q_ENUM(PointStyle)

    explicit SelectWidget(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

    void drawRect(QPainter *painter);
    void drawCircle(QPainter *painter);
    void drawBorder(QPainter *painter);

private:
    bool drawPoint;
    int padding;
    int borderWidth;
    int pointSize;
    QColor pointColor;
    PointStyle pointStyle;

    // Which part a press took hold of; at most one is set, for the whole drag.
    bool pressed;
    bool pressedLeft;
    bool pressedRight;
    bool pressedTop;
    bool pressedBottom;
    bool pressedLeftTop;
    bool pressedRightTop;
    bool pressedLeftBottom;
    bool pressedRightBottom;

    // The frame's geometry and the mouse position (frame coordinates) at the press.
    int rectX;
    int rectY;
    int rectW;
    int rectH;
    QPoint lastPos;

    QRectF rectLeft;
    QRectF rectRight;
    QRectF rectTop;
    QRectF rectBottom;
    QRectF rectLeftTop;
    QRectF rectRightTop;
    QRectF rectLeftBottom;
    QRectF rectRightBottom;

    // Watched for its lifetime: a target deleted elsewhere reads as none.
    QPointer<QWidget> widget;

    // The eight handle rectangles: left, right, top, bottom, then the corners left-top,
    // right-top, left-bottom, right-bottom.
    QVector<QRectF> handles() const;
    void pressAt(const QPoint &pos);
    void dragTo(const QPoint &pos);
    void clearPressed();
    // The frame laid around the target, and the target inside the frame.
    void fitToWidget();
    void fitWidget();

public:
    bool getDrawPoint() const;
    int getPadding() const;
    int getBorderWidth() const;
    int getPointSize() const;
    QColor getPointColor() const;
    PointStyle getPointStyle() const;

    QWidget *getWidget() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Without drawPoint the frame paints nothing; its handles work all the same.
    void setDrawPoint(bool drawPoint);
    // Takes effect at the next key, drag, or move or resize of the target.
    void setPadding(int padding);
    // 0 draws no border.
    void setBorderWidth(int borderWidth);
    // The handles keep their rectangles until the frame is next resized.
    void setPointSize(int pointSize);
    void setPointColor(const QColor &pointColor);
    void setPointStyle(const PointStyle &pointStyle);

    // Frames `widget`, a sibling of the frame: shows both and lays the frame around it.  A
    // previous target is let go; a null widget is ignored.
    void setWidget(QWidget *widget);

Q_SIGNALS:
    void widgetPressed(QWidget *widget);
    void widgetRelease(QWidget *widget);
    void widgetDelete(QWidget *widget);
};

#endif // SELECTWIDGET_H
