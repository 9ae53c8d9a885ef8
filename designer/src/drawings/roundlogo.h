#ifndef ROUNDLOGO_H
#define ROUNDLOGO_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QWidget>

#include <memory>

class Pinwheel;
class ShownTimer;

// A turning emblem: a ring in `bgColor` under a pinwheel of petals, one petal per colour of
// a list, spaced evenly round the centre.  The pinwheel turns one degree every `speed` ms.
// Drawn in a 200 x 200 design box scaled to the smaller side.
class ZEBWIDGETS_EXPORT RoundLogo : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int speed READ getSpeed WRITE setSpeed) // milliseconds per one-degree turn: lower turns faster
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)

public:
    explicit RoundLogo(QWidget *parent = nullptr);
    ~RoundLogo() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawLogo(QPainter *painter);
    double TwoPtDistance(const QPointF &pt1, const QPointF &pt2);

private:
    int speed;
    QColor bgColor;

    QList<QColor> colors; // one petal each, drawn in list order
    int rotateAngle;      // of the pinwheel, 0 .. 359 degrees
    ShownTimer *timer;
    bool running;         // started and not stopped; it turns only at a speed of 0 or more

    QPainterPath ring;  // fixed shapes of the design box
    QPainterPath petal;
    std::unique_ptr<Pinwheel> pinwheel; // the ring and the petals at the last angle drawn

    void followSpeed();

private Q_SLOTS:
    void updateValue();

public:
    int getSpeed() const;
    QColor getBgColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // The timer's interval in ms, at least 1, running or not; a negative speed holds the
    // pinwheel still until a speed of 0 or more comes.
    void setSpeed(int speed);
    void setBgColor(const QColor &bgColor);
    // An empty list leaves the ring alone.
    void setColors(const QList<QColor> &colors);

    // The pinwheel stops where it is and goes on from there.
    void start();
    void stop();
};

#endif // ROUNDLOGO_H
