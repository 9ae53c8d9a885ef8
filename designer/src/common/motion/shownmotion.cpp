#include "motion/shownmotion.h"

#include <QAbstractAnimation>
#include <QEvent>
#include <QTimerEvent>
#include <QWidget>

namespace ShownMotion {

bool offScreen(const QWidget *control)
{
    const QWidget *window = control->window();
    return (window->testAttribute(Qt::WA_WState_Created) && !control->isVisible()) || window->isMinimized();
}

namespace {

// Follows the control's show and hide for one animation.  A child of the animation, so it
// goes with it; the control's event filter list forgets it then by itself.
class AnimationPause : public QObject
{
public:
    AnimationPause(QWidget *control, QAbstractAnimation *animation)
        : QObject(animation)
        , control(control)
        , animation(animation)
    {
        control->installEventFilter(this);
        connect(animation, &QAbstractAnimation::stateChanged, this, &AnimationPause::stateChanged);
        if (animation->state() == QAbstractAnimation::Running && offScreen(control)) {
            pause();
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == control) {
            if (event->type() == QEvent::Hide) {
                if (animation->state() == QAbstractAnimation::Running && offScreen(control)) {
                    pause();
                }
            } else if (event->type() == QEvent::Show) {
                if (paused && animation->state() == QAbstractAnimation::Paused && !offScreen(control)) {
                    paused = false;
                    animation->resume();
                }
            }
        }
        return false;
    }

private:
    void pause()
    {
        paused = true;
        animation->pause();
    }

    void stateChanged(QAbstractAnimation::State state)
    {
        if (state == QAbstractAnimation::Running) {
            paused = false;
            if (offScreen(control)) {
                pause();
            }
        } else if (state == QAbstractAnimation::Stopped) {
            paused = false;
        }
    }

    QWidget *control;
    QAbstractAnimation *animation;
    bool paused = false; // paused here, not by the control
};

} // namespace

void pauseWhileHidden(QWidget *control, QAbstractAnimation *animation)
{
    new AnimationPause(control, animation);
}

} // namespace ShownMotion

ShownTimer::ShownTimer(QWidget *control, int interval)
    : QTimer(control)
    , control(control)
{
    setInterval(interval);
    control->installEventFilter(this);
}

void ShownTimer::start()
{
    if (!isSingleShot() && ShownMotion::offScreen(control)) {
        QTimer::stop();
        paused = true;
        return;
    }
    paused = false;
    QTimer::start();
}

void ShownTimer::start(int msec)
{
    setInterval(msec);
    start();
}

void ShownTimer::stop()
{
    paused = false;
    QTimer::stop();
}

bool ShownTimer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == control) {
        if (event->type() == QEvent::Hide) {
            if (isActive() && !isSingleShot() && ShownMotion::offScreen(control)) {
                QTimer::stop();
                paused = true;
            }
        } else if (event->type() == QEvent::Show) {
            if (paused && !ShownMotion::offScreen(control)) {
                paused = false;
                QTimer::start();
                if (catchUp) {
                    // Queued: the control finishes showing before it reads the time.
                    QMetaObject::invokeMethod(this, "timeout", Qt::QueuedConnection);
                }
            }
        }
    }
    return QTimer::eventFilter(watched, event);
}

void ShownTimer::timerEvent(QTimerEvent *event)
{
    // A tick that finds the control off screen (started through QTimer itself, or hidden in
    // a way that sent no event) is the last one until the show.
    if (event->timerId() == timerId() && !isSingleShot() && ShownMotion::offScreen(control)) {
        QTimer::stop();
        paused = true;
        return;
    }
    QTimer::timerEvent(event);
}
