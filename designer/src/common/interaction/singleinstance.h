#ifndef ZEB_SINGLEINSTANCE_H
#define ZEB_SINGLEINSTANCE_H

#include <QCoreApplication>
#include <QMutex>
#include <QScopedPointer>

#include <type_traits>

// The single instance of a utility class, held by the class's static scoped pointer `self`:
// its Instance() is `return singleInstance<self>();`.  While no instance exists, a mutex of
// the class's own is taken, `self` is tested again and the object is made without a parent.
//
// The instance goes with the application: the running QCoreApplication (or, for one made
// before any, the next) deletes it as it ends, while its windows, event loop and platform are
// still there.  A widget left to the library's unload would be deleted after QApplication has
// gone, which crashes.  An Instance() after that makes a new object for the next application
// of the process.  `self` still deletes what no application ever took (an object made where
// none runs), and a copy of the library that unloads before its application ends (a plugin
// let go) takes its instance with it rather than leave the application a routine to call in
// a library no longer there.
namespace SingleInstance {

template <auto &self>
QMutex &mutex()
{
    static QMutex lock; // one per class: the function is instantiated once per holder
    return lock;
}

// Run by the application as it ends.  The object is deleted while `self` still holds it, as
// the holder's own destructor deletes it: a destructor may ask whether it is the single
// instance (the log recorder does, to give Qt its output back).
template <auto &self>
void drop()
{
    QMutexLocker locker(&mutex<self>());
    delete self.data();
    (void)self.take();
}

template <auto &self>
class Unregister
{
public:
    Unregister() = default;
    ~Unregister() { qRemovePostRoutine(&drop<self>); }
    Unregister(const Unregister &) = delete;
    Unregister &operator=(const Unregister &) = delete;
};

} // namespace SingleInstance

template <auto &self>
typename std::remove_reference_t<decltype(self)>::pointer singleInstance()
{
    using Object = std::remove_pointer_t<typename std::remove_reference_t<decltype(self)>::pointer>;
    if (self.isNull()) {
        QMutexLocker locker(&SingleInstance::mutex<self>());
        if (self.isNull()) {
            // Made after `self`, so destroyed before it when the library unloads.
            static SingleInstance::Unregister<self> unregister;
            self.reset(new Object);
            qAddPostRoutine(&SingleInstance::drop<self>);
        }
    }
    return self.data();
}

#endif // ZEB_SINGLEINSTANCE_H
