#ifndef SINGLEINSTANCE_P_H
#define SINGLEINSTANCE_P_H

// The single-instance idiom of the utility windows: created without parent on first use,
// guarded by the caller's own mutex (tested again once held), and owned by the caller's
// static scoped pointer, which deletes it when the library unloads.

#include <QMutex>
#include <QScopedPointer>

template <typename T>
T *singleInstance(QScopedPointer<T> &self, QMutex &mutex)
{
    if (self.isNull()) {
        QMutexLocker locker(&mutex);
        if (self.isNull()) {
            self.reset(new T);
        }
    }
    return self.data();
}

#endif // SINGLEINSTANCE_P_H
