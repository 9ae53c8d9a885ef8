#ifndef ZEB_FRAMETICKER_H
#define ZEB_FRAMETICKER_H

#include <QPropertyAnimation>

// A frame ticker: a property animation of an integer from 0 to `last` over `duration` ms on
// no property of `owner`, read only through its valueChanged ticks.  A child of `owner`.
inline QPropertyAnimation *newFrameTicker(QObject *owner, int last, int duration)
{
    auto *animation = new QPropertyAnimation(owner, QByteArray(), owner);
    animation->setStartValue(0);
    animation->setEndValue(last);
    animation->setDuration(duration);
    return animation;
}

#endif // ZEB_FRAMETICKER_H
