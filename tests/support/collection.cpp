/*
 * Gives collection-wide tests their controls, their share of the rows and protection against
 * hangs. The plugins come from a library loaded once per process, and environment variables then
 * decide which of them become test rows, each row holding an index into that plugin list. While a
 * test runs, a second thread watches a step counter under a mutex and ends the process when it
 * stands still too long.
 */
#include "collection.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QPluginLoader>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace ZebTest {

QList<QDesignerCustomWidgetInterface *> collectionPlugins(QString *error)
{
    // One loader for the process: the collection and its plugins live until the end.
    static QPluginLoader loader(QStringLiteral(ZEB_LIBRARY_FILE));
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
    // A failed load gives a null instance, which the cast passes on as null, so one check covers
    // that and a plugin of another interface.
    if (!collection) {
        if (error) {
            *error = loader.errorString();
        }
        return {};
    }
    return collection->customWidgets();
}

// The thread is the last member declared, so the mutex, condition and counters that watch() uses
// exist before it starts.
Watchdog::Watchdog(int seconds)
    : limit(seconds)
    , thread([this] { watch(); })
{
}

// The lock is released before the join, because watch() must take the mutex again to leave its
// wait.
Watchdog::~Watchdog()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void Watchdog::step(const QByteArray &what)
{
    std::lock_guard<std::mutex> lock(mutex);
    current = what;
    // The counter, not the text, marks progress: two steps of the same name still restart the
    // clock.
    ++counter;
}

void Watchdog::watch()
{
    std::unique_lock<std::mutex> lock(mutex);
    quint64 seen = counter;
    auto since = std::chrono::steady_clock::now();
    while (!stopping) {
        // Wakes at least about once a second, so a new step's time counts from when it is noticed.
        wake.wait_for(lock, std::chrono::seconds(1));
        if (counter != seen) {
            seen = counter;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(limit)) {
            std::fprintf(stderr, "FAIL! step hangs for more than %d s: %s\n", limit, current.constData());
            std::fflush(stderr);
            // Leaves without running destructors, since the hung thread cannot be unwound.
            std::_Exit(3);
        }
    }
}

int watchdogSeconds(const char *variable, int fallback)
{
    const int seconds = qEnvironmentVariableIntValue(variable);
    return seconds > 0 ? seconds : fallback;
}

QPair<int, int> slice(const char *variable)
{
    const QList<QByteArray> parts = qgetenv(variable).split('/');
    // "1/4" gives {1, 4}, which selected() matches to indexes 1, 5, 9; a zero or unreadable count
    // falls back to {0, 1}, keeping its modulo from dividing by zero.
    if (parts.size() == 2 && parts.at(1).toInt() > 0) {
        return {parts.at(0).toInt(), parts.at(1).toInt()};
    }
    return {0, 1};
}

bool selected(int index, const QString &name, const char *sliceVariable, const char *onlyVariable)
{
    const QPair<int, int> part = slice(sliceVariable);
    const QStringList only = qEnvironmentVariable(onlyVariable).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return index % part.second == part.first && (only.isEmpty() || only.contains(name));
}

void addSeededRows(const QList<QDesignerCustomWidgetInterface *> &plugins,
                   const std::function<bool(int, const QString &)> &chosen, const QList<quint32> &seeds)
{
    QTest::addColumn<int>("plugin");
    QTest::addColumn<quint32>("seed");

    int rows = 0;
    for (int i = 0; i < plugins.size(); ++i) {
        if (!chosen(i, plugins.at(i)->name())) {
            continue;
        }
        for (const quint32 seed : seeds) {
            const QByteArray row = plugins.at(i)->name().toLatin1() + " seed " + QByteArray::number(seed);
            QTest::newRow(row.constData()) << i << seed;
            ++rows;
        }
    }
    if (rows == 0) {
        // The cast matches the quint32 column, as QtTest checks each value's type.
        QTest::newRow("no control in this slice") << -1 << quint32(0);
    }
}

void tick(QWidget *control, int rounds)
{
    // A timeout may delete other timers or animations of the control: hold them guarded.
    for (int round = 0; round < rounds; ++round) {
        QList<QPointer<QTimer>> timers;
        for (QTimer *timer : control->findChildren<QTimer *>()) {
            timers << timer;
        }
        for (const QPointer<QTimer> &timer : timers) {
            if (timer && timer->isActive()) {
                // Emits the signal at once, whatever the interval.
                QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            }
        }
        QList<QPointer<QAbstractAnimation>> animations;
        for (QAbstractAnimation *animation : control->findChildren<QAbstractAnimation *>()) {
            animations << animation;
        }
        for (const QPointer<QAbstractAnimation> &animation : animations) {
            if (animation && animation->state() == QAbstractAnimation::Running && animation->duration() != 0) {
                animation->setCurrentTime(animation->currentTime() + 100);
            }
        }
        QCoreApplication::processEvents();
    }
}

} // namespace ZebTest
