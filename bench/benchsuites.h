#ifndef ZEB_BENCHSUITES_H
#define ZEB_BENCHSUITES_H

// The suites that go over the whole collection and need the application (and, for the
// memory, a fresh process) before they can register their entries, and the tool modes that
// zebbench runs instead of benchmarks when given their flag.

#include <QSize>
#include <QString>
#include <QVector>

class QDesignerCustomWidgetInterface;
class QWidget;

namespace AnimationBench {

// How a control moves once shown on its own.
enum class Motion {
    Still,
    Moving,            // its timers or animations keep it painting
    MovingAfterValue,  // it keeps painting once its value has been changed
};

struct Surveyed {
    QDesignerCustomWidgetInterface *plugin;
    Motion motion;
};

// Shows every control whose name `wanted` accepts, all at once at their preferred sizes, and
// watches their paints: first at rest, then after a change of their value.
QVector<Surveyed> survey(bool (*wanted)(const QString &name));

// Moves the value of a control with a "value" property away from where it rests; returns
// whether it had one.
bool changeValue(QWidget *control);

// "animation/hint/<Control>" and "animation/1500x1000/<Control>" for each moving control.
void registerAll();

} // namespace AnimationBench

namespace MemoryBench {

// "memory/window" and "memory/each-once", each measured by zebbench run anew with
// --zeb-memory=<mode>.
void registerAll();

// The child's side: builds, shows and measures, and prints what the parent reads.
int child(const QString &mode);

} // namespace MemoryBench

namespace FrameDump {

// zebbench --zeb-frames=<dir> [--zeb-frames-only=<regex>]: each moving control at its
// preferred size and at 1500 x 1000, advanced on a clock of its own in 10 ms steps, grabbed
// every 200 ms of that clock into <dir>/<Control>-<size>-<ms>.png.
int dump(const QString &directory, const QString &only);

// zebbench --zeb-frames-compare=<before>,<after>: the largest channel difference of every
// frame of <before> against the same frame of <after>; fails when one is above 2 or missing.
int compare(const QString &before, const QString &after);

} // namespace FrameDump

#endif // ZEB_BENCHSUITES_H
