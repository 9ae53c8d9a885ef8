#ifndef ZEB_VIDEO_PENWIDTH_P_H
#define ZEB_VIDEO_PENWIDTH_P_H

#include <QSize>
#include <QtGlobal>

// A border or line width taken from a setting, as the video family draws and lays out with
// it: a negative width counts as none, and a width beyond twice the widget's larger side
// covers the widget all the same, so it is held there instead of reaching the stroker and
// the layout arithmetic at any size.
inline int boundedPenWidth(qint64 width, const QSize &size)
{
    const qint64 most = qMax<qint64>(1, 2 * qint64(qMax(size.width(), size.height())));
    return int(qBound<qint64>(0, width, most));
}

#endif // ZEB_VIDEO_PENWIDTH_P_H
