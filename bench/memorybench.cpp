// The memory the controls hold, each measure taken in a fresh zebbench process (run anew with
// --zeb-memory=<mode>) so that what earlier benchmarks left behind does not count:
//
// - memory/window: one window holding every Designer control, each at 200 x 200 in a grid of
//   twelve columns, shown and painted;
// - memory/each-once: every control created hidden in one 1500 x 1500 window, then shown
//   alone filling it, painted, and hidden again, one after another; the list after the
//   table gives, per control, what showing it added and what stayed once it was hidden.
//
// Reported: the resident memory at the end ("MB", held to 300 MB), its peak and the resident
// memory of the process before any control existed.  Freed heap is handed back to the system
// before each reading, so a reading is what the process holds, not what the allocator keeps.

#include "benchsuites.h"
#include "controlset.h"
#include "ratiotable.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

namespace MemoryBench {

namespace {

const int WindowColumns = 12;
const QSize WindowCell(200, 200);
const QSize EachSize(1500, 1500);

double megabytes(qint64 kb)
{
    return kb / 1024.0;
}

void printMemory(const char *what, const ControlSet::Memory &memory)
{
    std::printf("%s %lld %lld\n", what, memory.residentKb, memory.peakKb);
}

// Runs the event loop until `counter` has seen a paint and a little longer (for what a
// control draws in its next frames), at most `ms`.
void waitForPaint(const ControlSet::PaintCounter &counter, int ms)
{
    for (int waited = 0; waited < ms && counter.count() == 0; waited += 20) {
        ControlSet::runEventLoop(20);
    }
    ControlSet::runEventLoop(200);
}

int windowChild()
{
    const QList<QDesignerCustomWidgetInterface *> &plugins = ControlSet::plugins();
    printMemory("start", ControlSet::memory());
    QWidget window;
    const int rows = (plugins.size() + WindowColumns - 1) / WindowColumns;
    window.resize(WindowCell.width() * WindowColumns, WindowCell.height() * rows);
    for (int i = 0; i < plugins.size(); ++i) {
        QWidget *control = plugins.at(i)->createWidget(&window);
        control->setGeometry(QRect(QPoint(i % WindowColumns * WindowCell.width(), i / WindowColumns * WindowCell.height()),
                                   WindowCell));
    }
    ControlSet::PaintCounter paints(&window);
    window.show();
    waitForPaint(paints, 5000);
    ControlSet::runEventLoop(1000);
    printMemory("end", ControlSet::memory());
    return 0;
}

int eachChild()
{
    const QList<QDesignerCustomWidgetInterface *> &plugins = ControlSet::plugins();
    printMemory("start", ControlSet::memory());
    QWidget window;
    window.resize(EachSize);
    std::vector<QWidget *> controls;
    for (QDesignerCustomWidgetInterface *plugin : plugins) {
        QWidget *control = plugin->createWidget(&window);
        control->hide();
        control->setGeometry(QRect(QPoint(0, 0), EachSize));
        controls.push_back(control);
    }
    window.show();
    ControlSet::runEventLoop(500);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget *control = controls[i];
        const ControlSet::Memory before = ControlSet::memory();
        ControlSet::PaintCounter paints(control);
        control->show();
        control->raise();
        waitForPaint(paints, 3000);
        const ControlSet::Memory shown = ControlSet::memory();
        control->hide();
        ControlSet::runEventLoop(100);
        const ControlSet::Memory hidden = ControlSet::memory();
        std::printf("control %s %lld %lld %lld\n", qPrintable(plugins.at(int(i))->name()), before.residentKb,
                    shown.residentKb, hidden.residentKb);
        std::fflush(stdout);
    }
    printMemory("end", ControlSet::memory());
    return 0;
}

struct ChildReport {
    bool ok = false;
    qint64 startKb = 0;
    qint64 endKb = 0;
    qint64 peakKb = 0;
    struct Control {
        std::string name;
        qint64 addedKb;
        qint64 stayedKb;
    };
    std::vector<Control> controls;
};

ChildReport runChild(const QString &mode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--zeb-memory=") + mode});
    ChildReport report;
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return report;
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.value(0) == "start" && fields.size() == 3) {
            report.startKb = fields.at(1).toLongLong();
        } else if (fields.value(0) == "end" && fields.size() == 3) {
            report.endKb = fields.at(1).toLongLong();
            report.peakKb = fields.at(2).toLongLong();
            report.ok = true;
        } else if (fields.value(0) == "control" && fields.size() == 5) {
            const qint64 before = fields.at(2).toLongLong();
            report.controls.push_back({fields.at(1).toStdString(), fields.at(3).toLongLong() - before,
                                       fields.at(4).toLongLong() - before});
        }
    }
    return report;
}

std::string controlList(std::vector<ChildReport::Control> controls)
{
    std::stable_sort(controls.begin(), controls.end(), [](const ChildReport::Control &a, const ChildReport::Control &b) {
        return a.stayedKb != b.stayedKb ? a.stayedKb > b.stayedKb : a.addedKb > b.addedKb;
    });
    std::ostringstream text;
    char line[160];
    std::snprintf(line, sizeof line, "memory/each-once, per control shown alone at %dx%d (MB; sorted by what stayed):\n",
                  EachSize.width(), EachSize.height());
    text << line;
    std::snprintf(line, sizeof line, "%-24s %10s %10s\n", "control", "shown +", "hidden +");
    text << line;
    int small = 0;
    for (const ChildReport::Control &control : controls) {
        // Below a tenth of a megabyte is the noise of the allocator and of the event loop.
        if (qMax(control.addedKb, control.stayedKb) < 100) {
            ++small;
            continue;
        }
        std::snprintf(line, sizeof line, "%-24s %10.1f %10.1f\n", control.name.c_str(), megabytes(control.addedKb),
                      megabytes(control.stayedKb));
        text << line;
    }
    std::snprintf(line, sizeof line, "(%d other controls added less than 0.1 MB.)\n", small);
    text << line;
    return text.str();
}

void measure(benchmark::State &state, const QString &mode)
{
    ChildReport report;
    for (auto _ : state) {
        report = runChild(mode);
    }
    if (!report.ok) {
        state.SkipWithError("the measuring process failed");
        return;
    }
    state.counters["MB"] = megabytes(report.endKb);
    state.counters["peak MB"] = megabytes(report.peakKb);
    state.counters["start MB"] = megabytes(report.startKb);
    // Noted once, from the first repetition.
    static QStringList noted;
    if (!noted.contains(mode)) {
        noted << mode;
        char line[200];
        std::snprintf(line, sizeof line, "memory/%s: %.1f MB at the end, peak %.1f MB, %.1f MB before any control existed.",
                      qPrintable(mode), megabytes(report.endKb), megabytes(report.peakKb), megabytes(report.startKb));
        RatioTable::addNote(line);
        if (!report.controls.empty()) {
            RatioTable::addNote(controlList(report.controls));
        }
    }
}

} // namespace

int child(const QString &mode)
{
    if (mode == QLatin1String("window")) {
        return windowChild();
    }
    if (mode == QLatin1String("each-once")) {
        return eachChild();
    }
    std::fprintf(stderr, "unknown memory mode %s\n", qPrintable(mode));
    return 2;
}

void registerAll()
{
    RatioTable::limit("memory/", "MB", 300);
    for (const char *mode : {"window", "each-once"}) {
        const std::string name = std::string("memory/") + mode;
        const QString childMode = QString::fromLatin1(mode);
        benchmark::RegisterBenchmark(name.c_str(), [childMode](benchmark::State &state) { measure(state, childMode); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace MemoryBench
