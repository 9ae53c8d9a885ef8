/*
 * Gives the collection-wide benchmarks their shared helpers for loading controls, choosing entries
 * and measuring. The filter text and the plugin list live in function-local statics, so
 * setArguments has to run before any selected call meant to honour the command line, while plugins
 * loads the library on first use and ends the process if that fails. A PaintCounter tallies paints
 * through an event filter it owns while runEventLoop lets them happen.
 */
#include "controlset.h"

#include <QChildEvent>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QPluginLoader>
#include <QTimer>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <malloc.h>
#include <regex>
#include <time.h>

namespace ControlSet {

namespace {

std::string &filter()
{
    static std::string text;
    return text;
}

// A line such as "VmRSS:  5120 kB" loses the field name, is trimmed to "5120 kB" and cut at the
// space, which leaves 5120. An absent field gives 0.
qint64 statusKb(const QByteArray &status, const char *field)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

} // namespace

const QList<QDesignerCustomWidgetInterface *> &plugins()
{
    static const QList<QDesignerCustomWidgetInterface *> list = [] {
        static QPluginLoader loader(QStringLiteral(ZEB_LIBRARY_FILE));
        auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
        if (!collection) {
            qFatal("cannot load the Designer collection: %s", qPrintable(loader.errorString()));
        }
        return collection->customWidgets();
    }();
    return list;
}

QSize hintSize(QWidget *control)
{
    const QSize hint = control->sizeHint();
    return hint.isValid() && !hint.isEmpty() ? hint : QSize(200, 200);
}

void setArguments(int argc, char **argv)
{
    const std::string flag = "--benchmark_filter";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // The comparison takes in the '=', so a longer flag that merely starts alike does not
        // match. When the flag is repeated, the last one wins.
        if (argument.compare(0, flag.size() + 1, flag + "=") == 0) {
            filter() = argument.substr(flag.size() + 1);
        } else if (argument == flag && i + 1 < argc) {
            filter() = argv[i + 1];
        }
    }
}

bool selected(const std::string &name)
{
    std::string pattern = filter();
    if (pattern.empty() || pattern == "all" || pattern == ".") {
        return true;
    }
    const bool negated = pattern[0] == '-';
    if (negated) {
        pattern.erase(0, 1);
    }
    try {
        const bool found = std::regex_search(name, std::regex(pattern, std::regex::extended | std::regex::nosubs));
        // With "-hint" the pattern becomes "hint"; a name containing it makes found equal to
        // negated and is turned down.
        return found != negated;
    } catch (const std::regex_error &) {
        // A pattern that does not compile lets every name through.
        return true;
    }
}

double cpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

Memory memory()
{
    malloc_trim(0);
    QFile file(QStringLiteral("/proc/self/status"));
    Memory memory;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray status = file.readAll();
        memory.residentKb = statusKb(status, "VmRSS:");
        memory.peakKb = statusKb(status, "VmHWM:");
    }
    return memory;
}

class PaintCounter::Filter : public QObject
{
public:
    int paints = 0;

    void watch(QObject *object)
    {
        object->installEventFilter(this);
        for (QObject *child : object->children()) {
            watch(child);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        } else if (event->type() == QEvent::ChildAdded) {
            // The child may still be under construction here, so it is handled only as a QObject;
            // children it gains later announce themselves through its own ChildAdded.
            watch(static_cast<QChildEvent *>(event)->child());
        }
        return QObject::eventFilter(watched, event);
    }
};

PaintCounter::PaintCounter(QWidget *root)
    : filter(new Filter)
{
    filter->watch(root);
}

PaintCounter::~PaintCounter()
{
    // Destroying the filter also detaches it from the objects it watches, so the counter may go
    // before the widgets.
    delete filter;
}

int PaintCounter::count() const
{
    return filter->paints;
}

void PaintCounter::reset()
{
    filter->paints = 0;
}

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace ControlSet
