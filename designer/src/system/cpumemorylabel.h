#ifndef CPUMEMORYLABEL_H
#define CPUMEMORYLABEL_H

#include "zebwidgets_global.h"

#include <QLabel>

class QProcess;
class QTimer;

// A one-line system monitor: once started it samples the processor load and the physical
// memory at a fixed interval and shows them as "CPU 5%  Mem 50% ( 已用 8000 MB / 共 16000 MB )".
// It also parses the Linux text forms of those figures when something feeds its process.
class ZEBWIDGETS_EXPORT CpuMemoryLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CpuMemoryLabel(QWidget *parent = nullptr);
    ~CpuMemoryLabel() override;

private:
    quint64 totalNew;
    quint64 idleNew;
    quint64 totalOld;
    quint64 idleOld;

    quint64 cpuPercent;
    quint64 memoryPercent;
    quint64 memoryAll;
    quint64 memoryUse;
    quint64 memoryFree;

    // The previous processor sample of this label: each label measures the load over its
    // own interval, not since whichever label sampled last.
    quint64 idleTimeOld;
    quint64 kernelTimeOld;
    quint64 userTimeOld;

    QTimer *timerCPU;
    QTimer *timerMemory;
    QProcess *process;

private Q_SLOTS:
    void getCPU();
    void getMemory();
    void readData();
    void setData();

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void start(int interval);
    void stop();

Q_SIGNALS:
    void textChanged(const QString &text);
    void valueChanged(qulonglong cpuPercent, qulonglong memoryPercent, qulonglong memoryAll,
                      qulonglong memoryUse, qulonglong memoryFree);
};

#endif // CPUMEMORYLABEL_H
