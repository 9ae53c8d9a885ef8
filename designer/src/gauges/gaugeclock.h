#ifndef GAUGECLOCK_H
#define GAUGECLOCK_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class ClockHands;
class FaceCache;

// An analogue wall clock showing the local time: a shaded bezel, a dark face with sixty
// minute marks and the hours 1 to 12, hour, minute and second hands and a centre dot.  The
// second hand ticks, springs past its mark and back, sweeps, or hides; the one entry of the
// right-click menu switches to the next of these.  The clock can also set the computer's
// date and time through the library's platform layer.
class ZEBWIDGETS_EXPORT GaugeClock : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QColor crownColorStart READ getCrownColorStart WRITE setCrownColorStart)
    Q_PROPERTY(QColor crownColorEnd READ getCrownColorEnd WRITE setCrownColorEnd)

    Q_PROPERTY(QColor foreground READ getForeground WRITE setForeground)
    Q_PROPERTY(QColor background READ getBackground WRITE setBackground)

    Q_PROPERTY(QColor pointerHourColor READ getPointerHourColor WRITE setPointerHourColor)
    Q_PROPERTY(QColor pointerMinColor READ getPointerMinColor WRITE setPointerMinColor)
    Q_PROPERTY(QColor pointerSecColor READ getPointerSecColor WRITE setPointerSecColor)

    Q_PROPERTY(SecondStyle secondStyle READ getSecondStyle WRITE setSecondStyle)

public:
    enum SecondStyle : int {
        SecondStyle_Normal = 0,   // jumps once a second
        SecondStyle_Spring = 1,   // overshoots its mark by 5 degrees for 30 ms on every tick
        SecondStyle_Continue = 2, // moves ten times a second
        SecondStyle_Hide = 3      // no second hand
    };
    Q_ENUM(SecondStyle)

    explicit GaugeClock(QWidget *parent = nullptr);
    ~GaugeClock() override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawCrown(QPainter *painter);
    void drawBg(QPainter *painter);
    void drawScale(QPainter *painter);
    void drawScaleNum(QPainter *painter);
    void drawHour(QPainter *painter);
    void drawMin(QPainter *painter);
    void drawSec(QPainter *painter);
    void drawDot(QPainter *painter);

private:
    QColor crownColorStart;
    QColor crownColorEnd;
    QColor foreground;
    QColor background;
    QColor pointerHourColor;
    QColor pointerMinColor;
    QColor pointerSecColor;

    std::unique_ptr<ClockHands> hands; // the time, the tick and the second hand's movement
    std::unique_ptr<FaceCache> face;   // bezel, face, marks and hours
    std::unique_ptr<FaceCache> hand;   // the hands and the centre dot, until they move

    void changeHands();
    void changeFace();

private Q_SLOTS:
    void doAction();
    void updateTime();
    void updateSpring();

public:
    QColor getCrownColorStart() const;
    QColor getCrownColorEnd() const;
    QColor getForeground() const;
    QColor getBackground() const;
    QColor getPointerHourColor() const;
    QColor getPointerMinColor() const;
    QColor getPointerSecColor() const;
    SecondStyle getSecondStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Applied even when unchanged: the normal movement reads the time at once.  A value that
    // is not an enumerator is ignored.
    void setSecondStyle(const SecondStyle &secondStyle);

    // Sets the computer's clock.  Every field must be one or more decimal digits, or nothing
    // happens; no field can reach a shell or add an option.  Whether the clock changes is
    // up to the system and the user's rights; nothing is reported back, and the clock shows
    // the new time from its next tick.
    void setSystemDateTime(const QString &year, const QString &month, const QString &day,
                           const QString &hour, const QString &min, const QString &sec);

    void setCrownColorStart(const QColor &crownColorStart);
    void setCrownColorEnd(const QColor &crownColorEnd);
    void setForeground(const QColor &foreground);
    void setBackground(const QColor &background);
    void setPointerHourColor(const QColor &pointerHourColor);
    void setPointerMinColor(const QColor &pointerMinColor);
    void setPointerSecColor(const QColor &pointerSecColor);
};

#endif // GAUGECLOCK_H
