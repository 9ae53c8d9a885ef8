#ifndef CLOCKS_DRUM_H
#define CLOCKS_DRUM_H

#include "zebtest.h"

#include <QApplication>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>

// Driving a drum-roll picker as a user does.  The picker rolls to the next item while
// painting, so every step of a drag is followed by a paint, as on screen.
namespace Drum {

// The items "first" .. "last" of a numeric drum.
inline QStringList numbers(int first, int last)
{
    QStringList items;
    for (int i = first; i <= last; ++i) {
        items << QString::number(i);
    }
    return items;
}

inline void paint(QWidget *picker)
{
    ZebTest::render(picker, picker->size());
}

// Presses at `from`, moves in steps of `step` pixels along the picker's axis to `to` with
// a paint after each move, and releases there.
inline void drag(QWidget *picker, const QPoint &from, const QPoint &to, int step = 5)
{
    ZebTest::sendMouse(picker, QEvent::MouseButtonPress, Qt::LeftButton, from);
    QPoint at = from;
    while (at != to) {
        const QPoint left = to - at;
        at += QPoint(qBound(-step, left.x(), step), qBound(-step, left.y(), step));
        ZebTest::sendMouse(picker, QEvent::MouseMove, Qt::LeftButton, at);
        paint(picker);
    }
    ZebTest::sendMouse(picker, QEvent::MouseButtonRelease, Qt::LeftButton, to);
}

inline void wheel(QWidget *picker, const QPoint &angleDelta)
{
    const QPointF pos(picker->width() / 2.0, picker->height() / 2.0);
    QWheelEvent event(pos, picker->mapToGlobal(pos.toPoint()), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(picker, &event);
}

} // namespace Drum

#endif // CLOCKS_DRUM_H
