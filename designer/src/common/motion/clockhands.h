#ifndef ZEB_CLOCKHANDS_H
#define ZEB_CLOCKHANDS_H

#include "motion/shownmotion.h"

#include <QString>

class QAction;
class QWidget;

// What the analogue clocks share: the local time read at each tick, the angles of the three
// hands, and the second hand's four movements, numbered as each clock's SecondStyle is:
// 0 a jump once a second, 1 a spring 5 degrees past the mark and back after 30 ms, 2 a sweep
// ten times a second, 3 hidden.  The clock's context menu has one entry that names the
// movement after the current one and switches to it.
//
// The clock keeps its own slots: it connects `timer` to its updateTime (which calls read()
// and repaints), `springTimer` to its updateSpring (unspring() and a repaint) and `action`
// to the slot that switches to styleOfAction(), and adds `action` to its menu where it wants.
class ClockHands
{
public:
    // Children of `clock`: the tick timer, started at 1000 ms, the spring timer of 30 ms and
    // the menu entry offering the spring.  The timers rest while the clock is off screen; the
    // tick comes at once when it is back, so it never shows a stale time.
    explicit ClockHands(QWidget *clock);
    ~ClockHands();

    ClockHands(const ClockHands &) = delete;
    ClockHands &operator=(const ClockHands &) = delete;

    ShownTimer *timer;
    ShownTimer *springTimer;
    QAction *action;

    int style = 0;

    // The time read at the last tick, the hour from 0 to 23.
    int hour = 0;
    int min = 0;
    int sec = 0;
    int msec = 0;
    double secondAngle = 0; // degrees clockwise from twelve

    // Takes a movement: the tick's pace and the menu entry follow.  Returns true for the
    // jumping movement, which the clock shows at once by reading the time.
    bool setStyle(int style);
    // The movement the menu entry names, or -1.
    int styleOfAction() const;

    // Reads the time; the second hand follows unless hidden (a hidden hand keeps its angle,
    // so it comes back there), overshooting and starting the spring timer in the spring.
    void read();
    // Puts a sprung hand back on its mark.
    void unspring();

    // Afternoon hours turn the hand past a whole turn, to the same place.
    double hourAngle() const { return (hour + min / 60.0) * 30; }
    double minuteAngle() const { return (min + sec / 60.0) * 6; }

    // The menu text naming `style`.
    static QString caption(int style);
};

#endif // ZEB_CLOCKHANDS_H
