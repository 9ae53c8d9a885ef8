#ifndef FIXEDSOURCE_H
#define FIXEDSOURCE_H

#include "systemservices.h"

#include <QHash>

// Figures of a made-up machine, installed in place of the real one while it lives.  Its
// clock is the time every clock-showing control reads, and a request to set the system
// clock is recorded here instead of reaching the machine.
class FixedSource : public SystemServices::Source
{
public:
    FixedSource() { SystemServices::setSource(this); }
    ~FixedSource() override { SystemServices::setSource(nullptr); }

    QDateTime clock = QDateTime(QDate(2019, 12, 30), QTime(8, 15, 2));
    SystemServices::CpuTimes cpu;
    SystemServices::MemoryStatus memory;
    QStringList roots;
    QHash<QString, QPair<quint64, quint64>> sizes; // root -> (total, free); missing = not ready
    mutable QList<QStringList> dateTimeRequests;    // the fields of each setDateTime call

    QDateTime now() const override { return clock; }
    SystemServices::CpuTimes cpuTimes() const override { return cpu; }
    SystemServices::MemoryStatus memoryStatus() const override { return memory; }
    QStringList drives() const override { return roots; }
    bool diskSpace(const QString &root, quint64 *total, quint64 *free) const override
    {
        if (!sizes.contains(root)) {
            return false;
        }
        *total = sizes.value(root).first;
        *free = sizes.value(root).second;
        return true;
    }
    void setDateTime(const QString &year, const QString &month, const QString &day, const QString &hour,
                     const QString &min, const QString &sec) const override
    {
        dateTimeRequests << QStringList{year, month, day, hour, min, sec};
    }
};

#endif // FIXEDSOURCE_H
