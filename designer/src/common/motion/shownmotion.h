#ifndef ZEB_SHOWNMOTION_H
#define ZEB_SHOWNMOTION_H

#include <QTimer>

class QAbstractAnimation;
class QWidget;

// Motion that runs only while its control is on screen.  A repeating timer or a running
// animation of a hidden control (hidden itself, through an ancestor, or in a minimized window)
// only burns processor time: it pauses there and picks up where it was once the control is
// shown again, without the control having to track its own visibility.
//
// A control whose window has never been put on screen keeps its motion running as started,
// so a control built and set up in code before it is shown behaves as always.

namespace ShownMotion {

// Whether `control` is off screen: not visible although its window exists (it was shown
// and then hidden, or an ancestor is hidden), or in a minimized window.
bool offScreen(const QWidget *control);

// Pauses `animation` (a ticker, a glide, a group) while `control` is off screen and resumes
// it when the control is shown; one started while off screen waits for the show.  The
// control starts, stops and reads the animation as usual; a paused one reads as Paused.
void pauseWhileHidden(QWidget *control, QAbstractAnimation *animation);

} // namespace ShownMotion

// A timer of a control, child of the control, whose repeating ticks stop while the control is
// off screen and come back when it is shown.  The control starts and stops it through this
// class (QTimer's own start and stop are not virtual); isRunning() tells whether the control
// has it going, ticking or waiting for the show.  A one-shot is a single wake-up: it fires on
// time, hidden or not, so a pending alarm is never lost.
class ShownTimer : public QTimer
{
public:
    explicit ShownTimer(QWidget *control, int interval = 0);

    void start();
    void start(int msec);
    void stop();
    bool isRunning() const { return paused || isActive(); }

    // For a tick that brings the control up to date (a clock reading the time): the first
    // one comes as soon as the control is back on screen, not an interval later.
    void setCatchUp(bool catchUp) { this->catchUp = catchUp; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QWidget *control;
    bool paused = false; // going, but stopped while the control is off screen
    bool catchUp = false;
};

#endif // ZEB_SHOWNMOTION_H
