#ifndef NAVLABEL_H
#define NAVLABEL_H

#include "zebwidgets_global.h"

#include <QLabel>

// A label drawn as a speech bubble: the text on a rounded body with a small arrow on one
// side that points outward, and optionally a small triangle on one edge of the widget that
// points inward.  It paints nothing outside the body and the arrow, so on a translucent
// window (the floating tip of a slider) only the bubble shows.  Any mouse press emits
// clicked().
class ZEBWIDGETS_EXPORT NavLabel : public QLabel
{
    Q_OBJECT

    Q_PROPERTY(int borderRadius READ getBorderRadius WRITE setBorderRadius)
    Q_PROPERTY(QColor background READ getBackground WRITE setBackground)
    Q_PROPERTY(QColor foreground READ getForeground WRITE setForeground)

    Q_PROPERTY(bool showArrow READ getShowArrow WRITE setShowArrow)
    Q_PROPERTY(int arrowSize READ getArrowSize WRITE setArrowSize)
    Q_PROPERTY(ArrowPosition arrowPosition READ getArrowPosition WRITE setArrowPosition)

    Q_PROPERTY(bool showTriangle READ getShowTriangle WRITE setShowTriangle)
    Q_PROPERTY(int triangleLen READ getTriangleLen WRITE setTriangleLen)
    Q_PROPERTY(TrianglePosition trianglePosition READ getTrianglePosition WRITE setTrianglePosition)
    Q_PROPERTY(QColor triangleColor READ getTriangleColor WRITE setTriangleColor)

public:
    enum ArrowPosition : int {
        ArrowPosition_Left = 0,
        ArrowPosition_Right = 1,
        ArrowPosition_Top = 2,
        ArrowPosition_Bottom = 3
    };
    Q_ENUM(ArrowPosition)

    enum TrianglePosition : int {
        TrianglePosition_Left = 0,
        TrianglePosition_Right = 1,
        TrianglePosition_Top = 2,
        TrianglePosition_Bottom = 3
    };
    Q_ENUM(TrianglePosition)

    explicit NavLabel(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawText(QPainter *painter);
    void drawTriangle(QPainter *painter);

private:
    int borderRadius;
    QColor background;
    QColor foreground;

    bool showArrow;
    int arrowSize;
    ArrowPosition arrowPosition;

    bool showTriangle;
    int triangleLen;
    TrianglePosition trianglePosition;
    QColor triangleColor;

    QRect bgRect; // the body, laid out by drawBg and filled with text by drawText

public:
    int getBorderRadius() const;
    QColor getBackground() const;
    QColor getForeground() const;

    bool getShowArrow() const;
    int getArrowSize() const;
    ArrowPosition getArrowPosition() const;

    bool getShowTriangle() const;
    int getTriangleLen() const;
    TrianglePosition getTrianglePosition() const;
    QColor getTriangleColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setBorderRadius(int borderRadius);
    void setBackground(const QColor &background);
    void setForeground(const QColor &foreground);

    void setShowArrow(bool showArrow);
    void setArrowSize(int arrowSize);
    void setArrowPosition(const ArrowPosition &arrowPosition);

    void setShowTriangle(bool showTriangle);
    void setTriangleLen(int triangleLen);
    void setTrianglePosition(const TrianglePosition &trianglePosition);
    void setTriangleColor(const QColor &triangleColor);

Q_SIGNALS:
    void clicked();
};

#endif // NAVLABEL_H
