#ifndef ROUNDCIRCLE_H
#define ROUNDCIRCLE_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class QTransform;
class RoundCircleQuarters;
class ShownTimer;

// A decorative busy indicator: a disc shaded from its centre, with a wheel of four quarter
// pies on top, shaded alike in two alternating colour pairs, that turns by `step` degrees
// every 30 ms.  A step of 0 holds the wheel still, and then the timer rests too.
class ZEBWIDGETS_EXPORT RoundCircle : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int step READ getStep WRITE setStep) // degrees turned per 30 ms tick
    Q_PROPERTY(bool clockWise READ getClockWise WRITE setClockWise)
    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)
    Q_PROPERTY(QColor pieColor1Start READ getPieColor1Start WRITE setPieColor1Start)
    Q_PROPERTY(QColor pieColor1End READ getPieColor1End WRITE setPieColor1End)
    Q_PROPERTY(QColor pieColor2Start READ getPieColor2Start WRITE setPieColor2Start)
    Q_PROPERTY(QColor pieColor2End READ getPieColor2End WRITE setPieColor2End)

public:
    explicit RoundCircle(QWidget *parent = nullptr);
    ~RoundCircle() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawPie(QPainter *painter);

private:
    int step;
    bool clockWise;
    QColor bgColorStart;
    QColor bgColorEnd;
    QColor pieColor1Start;
    QColor pieColor1End;
    QColor pieColor2Start;
    QColor pieColor2End;

    double angle;  // the wheel's turn in degrees
    double radius; // the disc's radius, worked out on every paint
    ShownTimer *timer;
    std::unique_ptr<FaceCache> background;  // the disc under the wheel, which never turns
    std::unique_ptr<RoundCircleQuarters> quarters; // the pie at the current turn, and its shading

    void shadeQuarters(const QTransform &toLayer);
    void drawQuartersStraight(QPainter *painter, const QRectF &square, double start);
    void changeFace();

private Q_SLOTS:
    void updateAngle();

public:
    int getStep() const;
    bool getClockWise() const;
    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    QColor getPieColor1Start() const;
    QColor getPieColor1End() const;
    QColor getPieColor2Start() const;
    QColor getPieColor2End() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Degrees per tick, any number: a negative one turns the wheel backwards.
    void setStep(int step);
    void setClockWise(bool clockWise);
    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);
    void setPieColor1Start(const QColor &pieColor1Start);
    void setPieColor1End(const QColor &pieColor1End);
    void setPieColor2Start(const QColor &pieColor2Start);
    void setPieColor2End(const QColor &pieColor2End);
};

#endif // ROUNDCIRCLE_H
