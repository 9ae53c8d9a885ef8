#ifndef CUSTOMROCKER_H
#define CUSTOMROCKER_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <memory>

class FaceCache;

// An on-screen joystick: a round pad with a smaller round knob.  While a mouse button is
// held the knob follows the pointer without leaving the pad, and every placement reports
// the direction (degrees counter-clockwise from the right, 90 straight up) and the distance
// from the centre.  Releasing the button sends the knob back to the centre.
class ZEBWIDGETS_EXPORT CustomRocker : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(bool online READ getOnline WRITE setOnline)
    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int rockerRadius READ getRockerRadius WRITE setRockerRadius)

    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor rockerColor READ getRockerColor WRITE setRockerColor)

public:
    explicit CustomRocker(QWidget *parent = nullptr);
    ~CustomRocker() override;

    // How far the knob's centre is from the pad's centre, in pixels.
    double getDistance() const;

protected:
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void paintEvent(QPaintEvent *) override;

    // Places the knob for the pointer at `point` and reports the placement.
    void resetPoint(const QPoint &point);

private:
    bool online;
    int borderWidth;
    int rockerRadius;

    QColor borderColor;
    QColor bgColor;
    QColor rockerColor;

    int radius;          // how far the knob's centre travels; 0 leaves it at the centre
    bool pressed;
    QPoint currentPoint; // the knob's centre
    QPoint centerPoint;  // the pad's centre

    std::unique_ptr<FaceCache> pad; // the pad: only the knob moves

    static double twoPtDistance(const QPointF &pt1, const QPointF &pt2);
    void drawPad(QPainter *painter);
    void drawKnob(QPainter *painter);
    void changePad();

public:
    bool getOnline() const;
    int getBorderWidth() const;
    int getRockerRadius() const;

    QColor getBorderColor() const;
    QColor getBgColor() const;
    QColor getRockerColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // With `online` the knob always sits on the rim of its travel, toward the pointer.
    void setOnline(bool online);
    void setBorderWidth(int borderWidth);
    // A radius of 0 or less is ignored.  The knob's travel follows at the next resize.
    void setRockerRadius(int rockerRadius);

    void setBorderColor(const QColor &borderColor);
    void setBgColor(const QColor &bgColor);
    void setRockerColor(const QColor &rockerColor);

Q_SIGNALS:
    // After every placement of the knob by a press or a drag (not by the release that
    // recentres it): the pointer's direction in degrees, 0 <= angle < 360, and the knob's
    // distance from the centre.
    void moveAngle(double angle, double distance);
};

#endif // CUSTOMROCKER_H
