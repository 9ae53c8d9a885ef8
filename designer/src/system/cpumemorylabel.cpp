/*
 * Turns samples of the machine into one line of text and a set of figures. Two timers, started by
 * start(), call getCPU() and getMemory(), which read SystemServices; readData() derives the same
 * percentages and megabytes from text arriving on the process. All three store results in shared
 * members and finish in setData(), which shows and emits them together, so a new processor load
 * goes out with the last known memory figures.
 */
#include "cpumemorylabel.h"
#include "systemservices.h"

#include <QProcess>
#include <QTimer>

namespace {

const quint64 MB = 1048576;

// Load over an interval from cumulative busy-and-idle totals; an interval in which no time
// passed has no load to show.
quint64 loadPercent(quint64 busy, quint64 total)
{
    // Integer division rounds down: 1 busy out of 3 gives 33.
    return total == 0 ? 0 : busy * 100 / total;
}

} // namespace

CpuMemoryLabel::CpuMemoryLabel(QWidget *parent)
    : QLabel(parent),
      totalNew(0), idleNew(0), totalOld(0), idleOld(0),
      cpuPercent(0), memoryPercent(0), memoryAll(0), memoryUse(0), memoryFree(0),
      idleTimeOld(0), kernelTimeOld(0), userTimeOld(0)
{
    timerCPU = new QTimer(this);
    connect(timerCPU, &QTimer::timeout, this, &CpuMemoryLabel::getCPU);
    timerMemory = new QTimer(this);
    connect(timerMemory, &QTimer::timeout, this, &CpuMemoryLabel::getMemory);
    process = new QProcess(this);
    connect(process, &QProcess::readyRead, this, &CpuMemoryLabel::readData);
}

CpuMemoryLabel::~CpuMemoryLabel()
{
    stop();
}

// Samples both figures at once, so the label has text before the first timeout. A timer that is
// already running keeps its old interval: call stop() first to change it.
void CpuMemoryLabel::start(int interval)
{
    getCPU();
    getMemory();
    // A timer of 0 ms would sample the machine on every pass of the event loop.
    if (interval <= 0) {
        return;
    }
    if (!timerCPU->isActive()) {
        timerCPU->start(interval);
    }
    if (!timerMemory->isActive()) {
        timerMemory->start(interval + 1000);
    }
}

void CpuMemoryLabel::stop()
{
    if (timerCPU->isActive()) {
        timerCPU->stop();
    }
    if (timerMemory->isActive()) {
        timerMemory->stop();
    }
}

void CpuMemoryLabel::getCPU()
{
    // Kernel time includes idle time, so what was busy is kernel plus user less idle.
    const SystemServices::CpuTimes times = SystemServices::source().cpuTimes();
    // The totals are cumulative, so only the differences since the last sample count; the first
    // sample is measured against zeros. Kernel up 80, of which idle 60, and user up 20 make total
    // 100, busy 40 and so 40 %.
    const quint64 idle = times.idle - idleTimeOld;
    const quint64 total = (times.kernel - kernelTimeOld) + (times.user - userTimeOld);
    cpuPercent = loadPercent(total > idle ? total - idle : 0, total);

    idleTimeOld = times.idle;
    kernelTimeOld = times.kernel;
    userTimeOld = times.user;
    setData();
}

void CpuMemoryLabel::getMemory()
{
    const SystemServices::MemoryStatus status = SystemServices::source().memoryStatus();
    memoryPercent = status.load;
    memoryAll = status.total / MB;
    memoryFree = status.available / MB;
    memoryUse = memoryAll > memoryFree ? memoryAll - memoryFree : 0;
    setData();
}

void CpuMemoryLabel::readData()
{
    while (process->canReadLine()) {
        const QString line = QString::fromLatin1(process->readLine());
        if (line.startsWith(QLatin1String("cpu"))) {
            // The summary line of Linux has two spaces after "cpu", which makes an empty second
            // part and puts the idle time at index 5.
            const QStringList parts = line.split(QLatin1Char(' '));
            idleNew = parts.size() > 5 ? parts.at(5).toULongLong() : 0;
            totalNew = 0;
            for (const QString &part : parts) {
                totalNew += part.toULongLong();
            }
            const quint64 total = totalNew - totalOld;
            const quint64 idle = idleNew - idleOld;
            cpuPercent = loadPercent(total - idle, total);
            totalOld = totalNew;
            idleOld = idleNew;
            break;
        }

        const bool total = line.startsWith(QLatin1String("MemTotal"));
        const bool free = line.startsWith(QLatin1String("MemFree"));
        const bool cached = line.startsWith(QLatin1String("Cached"));
        if (!total && !free && !cached && !line.startsWith(QLatin1String("Buffers"))) {
            continue;
        }
        // "MemTotal: 16000000 kB" is reduced to "16000000kB" and its line end; chopping three
        // characters leaves the number, and the shift by 10 bits gives 15625 MB.
        QString value = QString(line).remove(QLatin1Char(' ')).split(QLatin1Char(':')).value(1);
        value.chop(3);
        const quint64 mb = value.toULongLong() >> 10;
        if (total) {
            memoryAll = mb;
        } else if (free) {
            memoryFree = mb;
        } else {
            memoryFree += mb;
        }
        // Buffers and Cached add to the free figure that MemFree sets, so MemFree has to come
        // before them. Cached closes the set: only there are the used share and percentage worked
        // out.
        if (cached) {
            memoryUse = memoryAll > memoryFree ? memoryAll - memoryFree : 0;
            memoryPercent = loadPercent(memoryUse, memoryAll);
            break;
        }
    }
    setData();
}

void CpuMemoryLabel::setData()
{
    // A load over 100 % only comes from counters that went backwards: show it as full.
    cpuPercent = qMin<quint64>(cpuPercent, 100);
    const QString text = QStringLiteral("CPU %1%  Mem %2% ( 已用 %3 MB / 共 %4 MB )")
                             .arg(cpuPercent).arg(memoryPercent).arg(memoryUse).arg(memoryAll);
    setText(text);
    emit textChanged(text);
    emit valueChanged(cpuPercent, memoryPercent, memoryAll, memoryUse, memoryFree);
}

QSize CpuMemoryLabel::sizeHint() const
{
    return QSize(300, 30);
}

QSize CpuMemoryLabel::minimumSizeHint() const
{
    return QSize(30, 10);
}
