#ifndef OVENTIMER_H
#define OVENTIMER_H

#include "zebwidgets_global.h"

#include <QDateTime>
#include <QWidget>

#include <memory>

class FaceCache;
template <typename Key> class KeyedFace;
class QTimer;
class ShownTimer;

// A kitchen timer for up to 45 minutes: a grey dial whose minute scale turns with the time
// left under a fixed marker at the top, with a bar-shaped knob through the middle.  A click
// left of the centre adds time, right of it takes time away, the more the higher up; when
// the time runs out timeout() is emitted once.
class ZEBWIDGETS_EXPORT OvenTimer : public QWidget
{
    Q_OBJECT

public:
    explicit OvenTimer(QWidget *parent = nullptr);
    ~OvenTimer() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void draw(QPainter *painter);
    void drawFace(QPainter *painter);
    void drawTurning(QPainter *painter, int duration);

private:
    QDateTime finishTime;
    ShownTimer *updateTimer; // a repaint a second while the time runs
    QTimer *finishTimer; // fires once when the time has run out

    std::unique_ptr<FaceCache> face;            // marker, face and hub
    std::unique_ptr<KeyedFace<double>> turning; // knob and scale, for the seconds left

    void toDial(QPainter *painter) const;
    // The seconds left as the dial shows them: 0 while the time does not run.
    int shownDuration() const;

public:
    // Whole seconds left, 0 once the time has run out.
    int getDuration() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Held to 0..2700 seconds; restarts the countdown, or stops it at 0 without timeout().
    void setDuration(int secs);

Q_SIGNALS:
    void timeout();
};

#endif // OVENTIMER_H
