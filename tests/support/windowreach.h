#ifndef WINDOWREACH_H
#define WINDOWREACH_H

// How large a window a control makes.  A window is never smaller than what its control's
// layout asks for, so a setting that feeds a spacing, margin, fixed size or count can make
// the window grow, and with it the picture the window is painted into.

#include "zebtest.h"

#include <QSize>
#include <QWidget>

namespace WindowReach {

// What no single setting may make a window ask for: a few thousand pixels a side.
constexpr int Limit = 4096;

// Shows `control` as a window of its own and paints it at its size hint, 200 x 200, 1 x 1
// and 37 x 300; returns the largest size the window took on the way.
inline QSize largest(QWidget *control)
{
    control->show();
    QSize largest;
    for (const QSize &size : {control->sizeHint(), QSize(200, 200), QSize(1, 1), QSize(37, 300)}) {
        ZebTest::render(control, size);
        largest = largest.expandedTo(control->size());
    }
    return largest;
}

inline bool withinLimit(const QSize &size)
{
    return size.width() <= Limit && size.height() <= Limit;
}

} // namespace WindowReach

#endif // WINDOWREACH_H
