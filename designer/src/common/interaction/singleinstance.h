#ifndef ZEB_SINGLEINSTANCE_H
#define ZEB_SINGLEINSTANCE_H

#include <QMutex>
#include <QScopedPointer>

// The single-instance idiom of the utility classes: while no instance exists, take a mutex
// of the class's own, test again and create the object without a parent; the class's
// static scoped pointer `self` holds it and deletes it when the library unloads.
template <typename T>
T *singleInstance(QScopedPointer<T> &self)
{
    if (self.isNull()) {
        static QMutex mutex; // one per class: the function is instantiated once per T
        QMutexLocker locker(&mutex);
        if (self.isNull()) {
            self.reset(new T);
        }
    }
    return self.data();
}

#endif // ZEB_SINGLEINSTANCE_H
