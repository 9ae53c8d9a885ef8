#ifndef COLORPANELHSB_H
#define COLORPANELHSB_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QWidget>

#include <memory>

class CacheHooks;
template <typename Key> class KeptPictures;

// A rectangular colour plane: hue runs across the full circle from left to right, and each
// column fades from the pure hue at the top to white at the bottom.  A "+" cursor follows
// presses and drags inside a translucent frame along the edges; the colour under it comes
// from a picture of the plane and is reported with a hue in degrees and a saturation in
// percent.
class ZEBWIDGETS_EXPORT ColorPanelHSB : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int percent READ getPercent WRITE setPercent)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor cursorColor READ getCursorColor WRITE setCursorColor)

    Q_PROPERTY(QColor color READ getColor)
    Q_PROPERTY(double hue READ getHue)
    Q_PROPERTY(double sat READ getSat)

public:
    explicit ColorPanelHSB(QWidget *parent = nullptr);
    ~ColorPanelHSB() override;

protected:
    void showEvent(QShowEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawCursor(QPainter *painter);
    void drawBorder(QPainter *painter);

private:
    int percent;
    QColor borderColor;
    QColor cursorColor;

    QColor color;
    double hue;
    double sat;

    const int border; // width of the frame, which the cursor stays inside
    QPoint cursor;
    QImage plane;             // the plane at the widget's size, opaque
    // Its own picture, not a face: its gradient columns are one widget pixel wide; at the
    // device ratio it would not be the same picture.
    std::unique_ptr<CacheHooks> planeHooks; // frees the plane while hidden, forgets the "+"
    QPainterPath cursorShape; // the "+" at the origin, made again when percent or the look changes
    // The stroked "+", drawn once and moved to the cursor by whole pixels.
    std::unique_ptr<KeptPictures<int>> cursorSprite;

    void buildPlane();
    void changeCursorShape();
    void pick(const QMouseEvent *event);

public:
    int getPercent() const;
    QColor getBorderColor() const;
    QColor getCursorColor() const;

    QColor getColor() const;
    double getHue() const;
    double getSat() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // The cursor's size: its font is percent * 35 / 100 + 20 pixels.
    void setPercent(int percent);
    void setBorderColor(const QColor &borderColor);
    void setCursorColor(const QColor &cursorColor);

Q_SIGNALS:
    void colorChanged(const QColor &color, double hue, double sat);
};

#endif // COLORPANELHSB_H
