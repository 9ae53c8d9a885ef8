/*
 * Reads clock, processor, memory and drive figures and sets the system time through one
 * replaceable object. Free functions reach it through an atomic pointer that starts at a built-in
 * instance and returns to it when null is stored. Figures are gathered anew on each call, from
 * Windows functions or from /proc and the mounted volumes. A processor or memory reading that
 * fails comes back as zeros, a failed disk query as false. Time fields pass a digit check before
 * they are handed to the object in use.
 */
#include "systemservices.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>

#include <atomic>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace SystemServices {

namespace {

const Source machine;
// Atomic, so a swap in one thread never gives a reader in another a torn pointer. It does not keep
// the installed object alive: that must outlive its use.
std::atomic<const Source *> current{&machine};

#ifdef Q_OS_WIN
quint64 fileTimeValue(const FILETIME &time)
{
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 1 and low 5 give 4294967301.
    return (quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}
#else
// File systems that hold no user data and would only clutter a drive list.
bool isPseudoFileSystem(const QByteArray &type)
{
    static const QList<QByteArray> pseudo = {
        "proc", "sysfs", "devtmpfs", "devpts", "tmpfs", "cgroup", "cgroup2", "securityfs",
        "debugfs", "tracefs", "mqueue", "hugetlbfs", "pstore", "bpf", "configfs", "fusectl",
        "autofs", "binfmt_misc", "ramfs", "squashfs", "nsfs", "efivarfs", "rpc_pipefs"};
    return pseudo.contains(type);
}
#endif

} // namespace

QDateTime Source::now() const
{
    return QDateTime::currentDateTime();
}

CpuTimes Source::cpuTimes() const
{
    CpuTimes times;
#ifdef Q_OS_WIN
    FILETIME idle, kernel, user;
    if (GetSystemTimes(&idle, &kernel, &user)) {
        times.idle = fileTimeValue(idle);
        times.kernel = fileTimeValue(kernel);
        times.user = fileTimeValue(user);
    }
#else
    // First line: "cpu  user nice system idle iowait irq softirq steal ..." in clock ticks.
    QFile file(QStringLiteral("/proc/stat"));
    if (!file.open(QIODevice::ReadOnly)) {
        return times;
    }
    // simplified() folds the double space after "cpu" into one; otherwise split() would yield an
    // empty part and shift every column by one.
    const QList<QByteArray> parts = file.readLine().simplified().split(' ');
    if (parts.size() < 5 || parts.at(0) != "cpu") {
        return times;
    }
    // Columns missing from a shorter line count as zero; the size check above guarantees only
    // indices up to 4.
    auto field = [&parts](int index) { return index < parts.size() ? parts.at(index).toULongLong() : 0ULL; };
    const long ticks = sysconf(_SC_CLK_TCK);
    // Units of 100 ns per tick: at 100 ticks per second the scale is 100000, so 250 ticks become
    // 25000000, or 2.5 seconds.
    const quint64 scale = ticks > 0 ? 10000000ULL / quint64(ticks) : 100000ULL;
    const quint64 idle = field(4) + field(5);
    const quint64 system = field(3) + field(6) + field(7) + field(8);
    times.idle = idle * scale;
    // Idle is added in to match the Windows meaning, so kernel + user is the whole time and
    // subtracting idle leaves the busy part.
    times.kernel = (system + idle) * scale;
    times.user = (field(1) + field(2)) * scale;
#endif
    return times;
}

MemoryStatus Source::memoryStatus() const
{
    MemoryStatus status;
#ifdef Q_OS_WIN
    MEMORYSTATUSEX memory;
    // GlobalMemoryStatusEx fails unless the structure's size is filled in first.
    memory.dwLength = sizeof(memory);
    if (GlobalMemoryStatusEx(&memory)) {
        status.load = memory.dwMemoryLoad;
        status.total = memory.ullTotalPhys;
        status.available = memory.ullAvailPhys;
    }
#else
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly)) {
        return status;
    }
    quint64 total = 0, available = 0, free = 0, buffers = 0, cached = 0;
    bool hasAvailable = false;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2) {
            continue;
        }
        // The table gives its sizes in units of 1024 bytes.
        const quint64 bytes = parts.at(1).toULongLong() * 1024;
        if (parts.at(0) == "MemTotal:") {
            total = bytes;
        } else if (parts.at(0) == "MemAvailable:") {
            available = bytes;
            hasAvailable = true;
        } else if (parts.at(0) == "MemFree:") {
            free = bytes;
        } else if (parts.at(0) == "Buffers:") {
            buffers = bytes;
        } else if (parts.at(0) == "Cached:") {
            cached = bytes;
        }
    }
    status.total = total;
    // Without a MemAvailable line, free memory plus buffers and cache stands in. The cap at total
    // keeps this estimate from making the unsigned subtraction below wrap around.
    status.available = hasAvailable ? available : qMin(total, free + buffers + cached);
    // Multiplying before dividing keeps the percentage: total 8000 and available 2000 give 600000
    // / 8000 = 75. The fraction is dropped, and a zero total gives 0.
    status.load = total > 0 ? quint32((total - status.available) * 100 / total) : 0;
#endif
    return status;
}

QStringList Source::drives() const
{
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo &drive : QDir::drives()) {
        roots << drive.absolutePath();
    }
#else
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && !isPseudoFileSystem(volume.fileSystemType())) {
            roots << volume.rootPath();
        }
    }
#endif
    return roots;
}

// On false, neither output is written, so the caller's values stay as they were.
bool Source::diskSpace(const QString &root, quint64 *total, quint64 *free) const
{
#ifdef Q_OS_WIN
    ULARGE_INTEGER available, totalBytes, freeBytes;
    if (!GetDiskFreeSpaceExW(reinterpret_cast<LPCWSTR>(root.utf16()), &available, &totalBytes, &freeBytes)) {
        return false;
    }
    *total = totalBytes.QuadPart;
    *free = freeBytes.QuadPart;
    return true;
#else
    const QStorageInfo volume(root);
    if (!volume.isValid() || !volume.isReady()) {
        return false;
    }
    *total = quint64(volume.bytesTotal());
    *free = quint64(volume.bytesFree());
    return true;
#endif
}

void Source::setDateTime(const QString &year, const QString &month, const QString &day,
                         const QString &hour, const QString &min, const QString &sec) const
{
#ifdef Q_OS_WIN
    // The interpreter by its full path, so a "cmd" earlier on the search path is never run.
    const QString root = qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows"));
    const QString cmd = QDir(root).filePath(QStringLiteral("System32/cmd.exe"));
    const QStringList lines = {QStringLiteral("date %1-%2-%3\n").arg(year, month, day),
                               QStringLiteral("time %1:%2:%3.00\n").arg(hour, min, sec)};
    QProcess process;
    for (const QString &line : lines) {
        // A fresh interpreter runs for each command, date first. The calling thread blocks during
        // the waits.
        process.start(QDir::toNativeSeparators(cmd), QStringList(), QIODevice::ReadWrite);
        process.waitForStarted(30000);
        process.write(line.toLatin1());
        // End of input lets the interpreter exit after the command; close() kills it if it is
        // still running after the one-second wait.
        process.closeWriteChannel();
        process.waitForFinished(1000);
        process.close();
    }
#else
    const QString program = QFile::exists(QStringLiteral("/bin/date")) ? QStringLiteral("/bin/date")
                                                                          : QStringLiteral("/usr/bin/date");
    const QString when = QStringLiteral("%1-%2-%3 %4:%5:%6").arg(year, month, day, hour, min, sec);
    QProcess process;
    process.start(program, {QStringLiteral("-s"), when}, QIODevice::ReadOnly);
    process.waitForStarted(30000);
    process.waitForFinished(1000);
    process.close();
#endif
}

bool setSystemDateTime(const QString &year, const QString &month, const QString &day,
                       const QString &hour, const QString &min, const QString &sec)
{
    for (const QString *field : {&year, &month, &day, &hour, &min, &sec}) {
        if (field->isEmpty()) {
            return false;
        }
        for (const QChar c : *field) {
            // Compared with ASCII '0' to '9' because QChar::isDigit() also accepts digits of other
            // scripts. Ranges are not checked here: month "13" passes.
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                return false;
            }
        }
    }
    source().setDateTime(year, month, day, hour, min, sec);
    // True means the fields were handed on, not that the clock changed.
    return true;
}

const Source &source()
{
    return *current.load();
}

void setSource(const Source *source)
{
    current.store(source ? source : &machine);
}

} // namespace SystemServices
