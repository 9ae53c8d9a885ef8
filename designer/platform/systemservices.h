#ifndef ZEB_SYSTEMSERVICES_H
#define ZEB_SYSTEMSERVICES_H

#include "zebwidgets_global.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What the system-service utilities ask of the machine: the wall clock, cumulative
// processor times, the physical memory status and the size of each drive.  On Windows the
// figures come from the Windows functions of the same meaning; elsewhere from the kernel's
// own tables (/proc/stat, /proc/meminfo) and the mounted file systems.  The recorders and
// monitors know nothing of which: tests put a source of fixed figures in front of it.
namespace SystemServices {

// Cumulative processor times since system start, in 100-nanosecond units, with the same
// meaning as Windows gives them: kernel time includes idle time.
struct CpuTimes
{
    quint64 idle = 0;
    quint64 kernel = 0;
    quint64 user = 0;
};

// Physical memory: load in percent, total and available bytes.
struct MemoryStatus
{
    quint32 load = 0;
    quint64 total = 0;
    quint64 available = 0;
};

class ZEBWIDGETS_EXPORT Source
{
public:
    virtual ~Source() = default;
    virtual QDateTime now() const;
    virtual CpuTimes cpuTimes() const;
    virtual MemoryStatus memoryStatus() const;
    // Root paths of the drives (Windows drive letters, or the mount points of real file
    // systems), in the order the system lists them.
    virtual QStringList drives() const;
    // Total and free bytes of the drive at `root`; false when it cannot be asked.
    virtual bool diskSpace(const QString &root, quint64 *total, quint64 *free) const;
    // Sets the machine's date and time from fields that setSystemDateTime() below has
    // already checked to be decimal digits.  On Windows the two commands "date y-m-d" and
    // "time h:m:s.00" go to the command interpreter started by its full system path; elsewhere
    // `date -s` runs by its full path with the fields as one argument, no shell involved.
    // Nothing is reported back: the clocks read the new time on their next tick.
    virtual void setDateTime(const QString &year, const QString &month, const QString &day,
                             const QString &hour, const QString &min, const QString &sec) const;
};

// The source in use: the machine's own unless a test installed another one.
ZEBWIDGETS_EXPORT const Source &source();
// Installs `source` (not owned) in place of the machine; nullptr gives the machine back.
ZEBWIDGETS_EXPORT void setSource(const Source *source);

inline QDateTime now() { return source().now(); }

// The "set system date and time" of the clocks: each of the six fields must be one or more
// decimal digits, so no field can add a command or an option; otherwise nothing happens and
// false is returned.  Checked fields go to the source's setDateTime().
ZEBWIDGETS_EXPORT bool setSystemDateTime(const QString &year, const QString &month, const QString &day,
                                         const QString &hour, const QString &min, const QString &sec);

} // namespace SystemServices

#endif // ZEB_SYSTEMSERVICES_H
