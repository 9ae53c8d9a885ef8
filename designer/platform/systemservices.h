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
};

// The source in use: the machine's own unless a test installed another one.
ZEBWIDGETS_EXPORT const Source &source();
// Installs `source` (not owned) in place of the machine; nullptr gives the machine back.
ZEBWIDGETS_EXPORT void setSource(const Source *source);

inline QDateTime now() { return source().now(); }

} // namespace SystemServices

#endif // ZEB_SYSTEMSERVICES_H
