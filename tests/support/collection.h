#ifndef ZEBTEST_COLLECTION_H
#define ZEBTEST_COLLECTION_H

// Tests that run over the whole Designer collection: the plugins of the library this test was
// built with (never a copy installed elsewhere on the machine), a watchdog that names the step
// that hangs, CTest slices and a few ticks of a control's own clocks.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QDesignerCustomWidgetInterface;
class QWidget;

namespace ZebTest {

// The controls of the collection in the library built beside this test, loaded by its full
// path; empty (and `error` set) when it cannot be loaded.
QList<QDesignerCustomWidgetInterface *> collectionPlugins(QString *error = nullptr);

// Ends the process when one step takes longer than `seconds`: a control must do something
// bounded, promptly, whatever it was given.  step() names what runs now, for the message.
class Watchdog
{
public:
    explicit Watchdog(int seconds);
    ~Watchdog();
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    void step(const QByteArray &what);

private:
    void watch();

    const int limit;
    std::mutex mutex;
    std::condition_variable wake;
    QByteArray current;
    quint64 counter = 0;
    bool stopping = false;
    std::thread thread;
};

// The watchdog limit in seconds: `variable` from the environment when set, else `fallback`.
int watchdogSeconds(const char *variable, int fallback);

// The slice "k/n" named by the environment variable (CTest runs slices in parallel): the
// controls at places k, k+n, k+2n... of the collection.  {0, 1} when unset.
QPair<int, int> slice(const char *variable);

// Whether the control at `index` named `name` belongs to the slice, and to the list of
// class names in `onlyVariable` (comma separated) when that is set.
bool selected(int index, const QString &name, const char *sliceVariable, const char *onlyVariable);

// Adds the test rows "plugin" (int, an index into `plugins`) and "seed" (quint32): one for
// each seed of each control `chosen` keeps, named "<class> seed <n>".  A slice that keeps
// none gets one row of plugin -1, which the test skips.
void addSeededRows(const QList<QDesignerCustomWidgetInterface *> &plugins,
                   const std::function<bool(int, const QString &)> &chosen, const QList<quint32> &seeds);

// Lets the control's own clocks run: every running timer fires and every running animation
// moves on, a few times, with the queued events delivered in between.
void tick(QWidget *control, int rounds = 3);

} // namespace ZebTest

#endif // ZEBTEST_COLLECTION_H
