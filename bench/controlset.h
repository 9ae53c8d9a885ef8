#ifndef ZEB_CONTROLSET_H
#define ZEB_CONTROLSET_H

// What the benchmarks that go over every Designer control share: the collection, loaded once
// through the plugin interface as Designer loads it, the size a control is shown at, which
// entries the command line asks for, and the process's CPU time and memory.

#include <QList>
#include <QSize>
#include <QString>

#include <string>

class QDesignerCustomWidgetInterface;
class QObject;
class QWidget;

namespace ControlSet {

// The collection's controls in widget-box order; the first call loads the library.
const QList<QDesignerCustomWidgetInterface *> &plugins();

// The control's own preferred size, or 200 x 200 when it has none.
QSize hintSize(QWidget *control);

// Keeps the command line's --benchmark_filter, so that expensive set-up (showing every
// control to find the animated ones) runs only when one of its entries is wanted.
void setArguments(int argc, char **argv);
// Whether `name` passes the filter (a regular expression; a leading '-' negates it).
bool selected(const std::string &name);

// CPU time of the whole process (all threads), in seconds.
double cpuSeconds();

// Resident memory now and its peak, in kB, after handing freed heap back to the system,
// so that what is left is what the process holds.
struct Memory {
    qint64 residentKb = 0;
    qint64 peakKb = 0;
};
Memory memory();

// Counts the paint events that reach a widget and every widget below it, children added
// later included: the frames a control draws while the event loop runs.
class PaintCounter
{
public:
    explicit PaintCounter(QWidget *root);
    ~PaintCounter();
    int count() const;
    void reset();

private:
    class Filter;
    Filter *filter;
};

// Runs the event loop for `ms` milliseconds of wall time.
void runEventLoop(int ms);

} // namespace ControlSet

#endif // ZEB_CONTROLSET_H
