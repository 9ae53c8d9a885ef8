#ifndef FIXEDSOURCE_H
#define FIXEDSOURCE_H

#include "systemservices.h"

#include <QHash>

// Figures of a made-up machine, installed in place of the real one while it lives.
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
};

#endif // FIXEDSOURCE_H
