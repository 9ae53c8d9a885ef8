#ifndef SLIDERTEST_H
#define SLIDERTEST_H

// Driving the sliders as a user does: a press, a path of moves with the button held, and a
// release, each sent as a real mouse event; and wheel turns.  And the pairs that the
// two-handle sliders report.

#include "zebtest.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QWidget>

namespace SliderTest {

// Presses `button` at `press`, moves through `moves` (x only, at the press's y) holding it,
// and releases it at the last place unless `release` is false.
inline void drag(QWidget *widget, const QPoint &press, const QList<int> &moves, Qt::MouseButton button = Qt::LeftButton,
                 bool release = true)
{
    ZebTest::sendMouse(widget, QEvent::MouseButtonPress, button, press);
    QPoint at = press;
    for (int x : moves) {
        at.setX(x);
        ZebTest::sendMouse(widget, QEvent::MouseMove, button, at);
    }
    if (release) {
        ZebTest::sendMouse(widget, QEvent::MouseButtonRelease, button, at);
    }
}

// Turns the wheel over the widget's middle by `angle` (120 a notch; positive away from the
// user), vertically or sideways.  Returns whether the widget took the event.
inline bool wheel(QWidget *widget, int angle, Qt::Orientation orientation = Qt::Vertical)
{
    const QPoint delta = orientation == Qt::Vertical ? QPoint(0, angle) : QPoint(angle, 0);
    const QPointF pos = QRectF(widget->rect()).center();
    QWheelEvent event(pos, widget->mapToGlobal(pos.toPoint()), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

using Pair = QPair<int, int>;
using Pairs = QList<Pair>;

// The (leftValue, rightValue) of every emission of a two-handle slider's valueChanged.
inline Pairs pairs(const QSignalSpy &spy)
{
    Pairs emitted;
    for (const QList<QVariant> &args : spy) {
        emitted << Pair(args.at(0).toInt(), args.at(1).toInt());
    }
    return emitted;
}

} // namespace SliderTest

Q_DECLARE_METATYPE(SliderTest::Pairs)

#endif // SLIDERTEST_H
