#ifndef MAGICFISH_H
#define MAGICFISH_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QPointF>
#include <QWidget>

#include <memory>

class ShownTimer;
struct MagicFishLook;
template <typename Key>
class KeptPictures;

// A stylised fish swimming on the spot in the middle of the widget: the body sways, the
// tail sections swing at rates of their own and the side fins may flap.  Every part is
// placed from the head outward; all motion follows one phase counter that a 100 ms timer
// advances.  Sizes follow the smaller side of the widget.
class ZEBWIDGETS_EXPORT MagicFish : public QWidget
{
    Q_OBJECT

    // The base colour comes before the colours it presets: a form sets its properties in
    // this order, so a colour chosen after the base colour stays chosen.
    Q_PROPERTY(QColor baseColor READ getBaseColor WRITE setBaseColor)
    Q_PROPERTY(QColor headColor READ getHeadColor WRITE setHeadColor)
    Q_PROPERTY(QColor bodyColor READ getBodyColor WRITE setBodyColor)
    Q_PROPERTY(QColor finColor READ getFinColor WRITE setFinColor)
    Q_PROPERTY(QColor tailColor READ getTailColor WRITE setTailColor)
    Q_PROPERTY(bool finMove READ getFinMove WRITE setFinMove)
    Q_PROPERTY(int speed READ getSpeed WRITE setSpeed) // phase advance per 100 ms tick
    Q_PROPERTY(double wave READ getWave WRITE setWave)
    Q_PROPERTY(double currentAngle READ getCurrentAngle WRITE setCurrentAngle)

public:
    explicit MagicFish(QWidget *parent = nullptr);
    ~MagicFish() override;

protected:
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawHead(QPainter *painter);
    void drawBody(QPainter *painter, const QPointF &pos, double angle);
    void drawFin(QPainter *painter, const QPointF &pos, bool isLeft, double angle);
    void drawTail(QPainter *painter, const QPointF &pos, double angle);
    void drawTail1(QPainter *painter, const QPointF &pos, double angle);
    void drawTail2(QPainter *painter, const QPointF &pos, double angle);

private:
    QColor headColor;
    QColor bodyColor;
    QColor finColor;
    QColor tailColor;
    QColor baseColor;
    bool finMove;
    int speed;
    double wave;
    double currentAngle;

    int phase;       // 0 .. 53999: every oscillation turns a whole number of times over it
    double headLen;  // radius of the head; the other lengths follow it
    double bodyLen;
    double finLen;
    double tailLen;
    QPointF headPos; // centre of the head as last painted
    ShownTimer *timer;
    // Each part of the fish at each look it passes through, cut to what it covers: with the
    // default speed the head and body take ten looks (the sway), the fins and the tail 120
    // each.  Looks past the bounds (a large widget, speeds and waves whose cycle never
    // closes) are painted as they come.
    std::unique_ptr<KeptPictures<MagicFishLook>> frames;

    void setLengths(double headLen);
    void changeFrames();
    void drawTailRoot(QPainter *painter, const QPointF &pos);
    void drawTailJoint(QPainter *painter, const QPointF &pos, double angle);
    // The point `length` away from `point` in the direction `angle` (degrees,
    // counter-clockwise on screen, 0 to the right).
    QPointF calcPoint(const QPointF &point, double length, double angle) const;
    // The phase turned into degrees at `rate` turns per phase unit (times `wave`); 0 where
    // the product runs out of range.
    double phaseAngle(double rate) const;

private Q_SLOTS:
    void updateValue();

public:
    QColor getHeadColor() const;
    QColor getBodyColor() const;
    QColor getFinColor() const;
    QColor getTailColor() const;
    QColor getBaseColor() const;
    bool getFinMove() const;
    int getSpeed() const;
    double getWave() const;
    double getCurrentAngle() const;
    QPointF getHeadPos() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setHeadColor(const QColor &headColor);
    void setBodyColor(const QColor &bodyColor);
    void setFinColor(const QColor &finColor);
    void setTailColor(const QColor &tailColor);
    // Gives the head, body, fins and tail this colour at alphas 200, 220, 150 and 180.
    // The colour kept as baseColor is the tail's (alpha 180), so the same opaque colour set
    // again is taken again.
    void setBaseColor(const QColor &baseColor);
    void setFinMove(bool finMove);
    // Phase advance per tick; 0 freezes the fish and a negative speed runs it backwards.
    void setSpeed(int speed);
    // Multiplies every rate of motion; a value that is not finite is ignored.
    void setWave(double wave);
    // Heading in degrees, 90 = head up; a value that is not finite is ignored.
    void setCurrentAngle(double currentAngle);
    void setCurrentAngle(int currentAngle);
    // Head radius in pixels until the next resize sets it from the widget's size again.
    void setHeadLen(int headLen);
};

#endif // MAGICFISH_H
