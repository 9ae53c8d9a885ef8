// The titled lists with every caption a row with its widget, shown at 300 x 250:
//
// - "lists/build/<Control>/<rows>": the list takes new captions and runs the event loop once,
//   so that the time counts the rows, their widgets, the layout that places the widgets in
//   view and the first paint; the old rows go between iterations, outside the time.  Its
//   "ms" at 5,000 rows is held to 500 (well under a second), and the 10,000-row build to 2.2
//   times the 5,000-row one: building is linear.  "bytes/row" is what the heap holds for a
//   row once built and shown (its item, its widget and what both keep), over the list with
//   no rows.
// - "lists/scroll/<Control>/<rows>": a built list scrolled from top to bottom a page at a
//   time, painted after each page; "us/page" held to 16 ms (a frame at 60 Hz) at 5,000 rows,
//   and "bytes/row" once every row has been in view.
// - "lists/restyle/<Control>/<property>/<rows>": a built and shown list takes a new colour of
//   its rows (itemColor, two colours in turn) or a new side bar width (scrollWidth) and runs
//   the event loop once, so the time counts the new style sheet reaching the rows and the
//   paint after it; "ms" held to 50 at 5,000 rows: a setter must not hold up the interface.
//
// The times the table reads are CPU time of the process, all of it the GUI thread's, which
// the load of a shared machine does not stretch.

#include "controlset.h"
#include "ratiotable.h"
#include "xlistwidgetvs.h"
#include "xlistwidgetvt.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>

namespace {

// The bytes the heap holds now: its arena and the blocks mapped on their own.
qint64 heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

// Runs what the event loop has queued, deletions included.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString captions(int rows)
{
    QStringList list;
    list.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        list << QStringLiteral("摄像机%1").arg(i);
    }
    return list.join(QLatin1Char('|'));
}

template <typename Control>
void registerBuild(const std::string &name, int rows)
{
    const std::string entry = "lists/build/" + name + "/" + std::to_string(rows);
    benchmark::RegisterBenchmark(entry.c_str(), [rows](benchmark::State &state) {
        Control list;
        list.resize(300, 250);
        list.show();
        list.setItemTexts(QString());
        settle();
        const QString texts = captions(rows);
        const qint64 empty = heapBytes();
        qint64 built = empty;
        double seconds = 0;
        for (auto _ : state) {
            const double start = ControlSet::cpuSeconds();
            list.setItemTexts(texts);
            QCoreApplication::processEvents();
            const double took = ControlSet::cpuSeconds() - start;
            state.SetIterationTime(took);
            seconds += took;
            built = heapBytes();
            list.setItemTexts(QString());
            settle();
        }
        if (list.count() != 1) {
            state.SkipWithError("the old rows are still there");
        }
        const double perBuild = seconds / double(state.iterations());
        state.counters["ms"] = perBuild * 1e3;
        state.counters["us/row"] = perBuild * 1e6 / rows;
        state.counters["bytes/row"] = double(built - empty) / rows;
    })->UseManualTime()->Unit(benchmark::kMillisecond);
}

template <typename Control>
void registerScroll(const std::string &name, int rows)
{
    const std::string entry = "lists/scroll/" + name + "/" + std::to_string(rows);
    benchmark::RegisterBenchmark(entry.c_str(), [rows](benchmark::State &state) {
        Control list;
        list.resize(300, 250);
        list.show();
        list.setItemTexts(QString());
        settle();
        const qint64 empty = heapBytes();
        list.setItemTexts(captions(rows));
        settle();
        QScrollBar *bar = list.verticalScrollBar();
        double seconds = 0;
        qint64 pages = 0;
        for (auto _ : state) {
            bar->setValue(0);
            settle();
            const double start = ControlSet::cpuSeconds();
            while (bar->value() < bar->maximum()) {
                bar->setValue(bar->value() + bar->pageStep());
                QCoreApplication::processEvents();
                ++pages;
            }
            const double took = ControlSet::cpuSeconds() - start;
            state.SetIterationTime(took);
            seconds += took;
        }
        settle();
        state.counters["us/page"] = seconds * 1e6 / double(qMax<qint64>(1, pages));
        state.counters["bytes/row"] = double(heapBytes() - empty) / rows;
    })->UseManualTime()->Unit(benchmark::kMillisecond);
}

template <typename Control>
void registerRestyle(const std::string &name, const char *property, int rows)
{
    const std::string entry = "lists/restyle/" + name + "/" + property + "/" + std::to_string(rows);
    benchmark::RegisterBenchmark(entry.c_str(), [property, rows](benchmark::State &state) {
        Control list;
        list.resize(300, 250);
        list.show();
        list.setItemTexts(captions(rows));
        settle();
        const bool width = std::string(property) == "scrollWidth";
        const QVariant values[2] = {width ? QVariant(12) : QVariant(QColor(90, 120, 150)),
                                    width ? QVariant(10) : QVariant(QColor(104, 112, 120))};
        double seconds = 0;
        int turn = 0;
        for (auto _ : state) {
            const double start = ControlSet::cpuSeconds();
            list.setProperty(property, values[turn]);
            QCoreApplication::processEvents();
            const double took = ControlSet::cpuSeconds() - start;
            state.SetIterationTime(took);
            seconds += took;
            turn = 1 - turn;
        }
        state.counters["ms"] = seconds * 1e3 / double(state.iterations());
    })->UseManualTime()->Unit(benchmark::kMillisecond);
}

template <typename Control>
void registerLists(const std::string &name)
{
    const std::string build = "lists/build/" + name + "/";
    registerBuild<Control>(name, 1000);
    registerBuild<Control>(name, 5000);
    registerBuild<Control>(name, 10000);
    RatioTable::limit(build + "5000", "ms", 500);
    RatioTable::compare(build + "10000", build + "5000", 2.2);
    registerScroll<Control>(name, 5000);
    RatioTable::limit("lists/scroll/" + name + "/5000", "us/page", 16000);
    registerRestyle<Control>(name, "itemColor", 5000);
    registerRestyle<Control>(name, "scrollWidth", 5000);
    RatioTable::limit("lists/restyle/" + name + "/", "ms", 50);
}

const bool registered = [] {
    registerLists<XListWidgetVS>("XListWidgetVS");
    registerLists<XListWidgetVT>("XListWidgetVT");
    return true;
}();

} // namespace
