// What a moving control costs while it stands on the screen: each control that keeps
// painting once shown (found by showing them all and watching their paints) is shown alone,
// top-level, at its preferred size and at 1500 x 1000, and the event loop runs for a fixed
// wall time (2 s, ZEB_BENCH_ANIMATION_MS to change it).  Reported: the process's CPU time over
// that wall time as a percentage of one core ("cpu%", held to 2 % at the preferred size and
// 15 % at 1500 x 1000) and the paint events per second of the control and its children.
//
// The offscreen platform paints through the event loop into a backing store as a desktop
// does, minus the flush to the screen.

#include "benchsuites.h"
#include "controlset.h"
#include "ratiotable.h"

#include <QElapsedTimer>
#include <QMetaProperty>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace AnimationBench {

namespace {

const QSize LargeSize(1500, 1000);

int windowMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ZEB_BENCH_ANIMATION_MS", &ok);
    return ok && ms > 0 ? ms : 2000;
}

std::string entryName(const char *size, const QString &control)
{
    return std::string("animation/") + size + "/" + control.toStdString();
}

// The filter sees the name as the library reports it, with the fixed iteration count.
bool wantedHere(const QString &name)
{
    return ControlSet::selected(entryName("hint", name) + "/iterations:1")
        || ControlSet::selected(entryName("1500x1000", name) + "/iterations:1");
}

double propertyValue(const QObject *object, const char *name, double fallback)
{
    const QVariant value = object->property(name);
    bool ok = false;
    const double number = value.toDouble(&ok);
    return value.isValid() && ok ? number : fallback;
}

// A glide to a new value ends within a few seconds at the slowest steps.
const int GlideMs = 3000;
// Start-up paints and zero timers.
const int SettleMs = 500;
// Long enough to see two ticks of a carousel that turns every 3 s.
const int RestWatchMs = 6500;
// Long enough to see two ticks of a once-a-second clock.
const int WatchMs = 2100;

void measure(benchmark::State &state, QDesignerCustomWidgetInterface *plugin, const QSize &size, bool afterValue)
{
    std::unique_ptr<QWidget> control(plugin->createWidget(nullptr));
    control->resize(size.isValid() ? size : ControlSet::hintSize(control.get()));
    if (afterValue) {
        changeValue(control.get());
    }
    control->show();
    ControlSet::runEventLoop(afterValue ? GlideMs : SettleMs);

    ControlSet::PaintCounter paints(control.get());
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double start = ControlSet::cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        ControlSet::runEventLoop(windowMs());
        cpu = ControlSet::cpuSeconds() - start;
        wall = clock.nsecsElapsed() * 1e-9;
    }
    state.counters["cpu%"] = 100.0 * cpu / wall;
    state.counters["paints/s"] = paints.count() / wall;
    state.SetLabel(QStringLiteral("%1x%2%3")
                       .arg(control->width())
                       .arg(control->height())
                       .arg(afterValue ? QStringLiteral(" after a value change") : QString())
                       .toStdString());
}

} // namespace

bool changeValue(QWidget *control)
{
    const QMetaObject *meta = control->metaObject();
    const int index = meta->indexOfProperty("value");
    if (index < 0 || !meta->property(index).isWritable()) {
        return false;
    }
    const double low = propertyValue(control, "minValue", 0);
    const double high = propertyValue(control, "maxValue", 100);
    const double now = propertyValue(control, "value", low);
    double target = low + (high - low) * 0.7;
    if (qFuzzyCompare(target + 1, now + 1)) {
        target = low + (high - low) * 0.3;
    }
    return meta->property(index).write(control, target);
}

QVector<Surveyed> survey(bool (*wanted)(const QString &name))
{
    struct Shown {
        QDesignerCustomWidgetInterface *plugin;
        std::unique_ptr<QWidget> control;
        std::unique_ptr<ControlSet::PaintCounter> paints;
        Motion motion;
    };
    std::vector<Shown> shown;
    for (QDesignerCustomWidgetInterface *plugin : ControlSet::plugins()) {
        if (!wanted(plugin->name())) {
            continue;
        }
        std::unique_ptr<QWidget> control(plugin->createWidget(nullptr));
        control->resize(ControlSet::hintSize(control.get()));
        control->show();
        auto *raw = control.get();
        shown.push_back({plugin, std::move(control), std::make_unique<ControlSet::PaintCounter>(raw), Motion::Still});
    }
    if (shown.empty()) {
        return {};
    }
    ControlSet::runEventLoop(SettleMs);
    for (Shown &one : shown) {
        one.paints->reset();
    }
    ControlSet::runEventLoop(RestWatchMs);

    bool anyValue = false;
    for (Shown &one : shown) {
        if (one.paints->count() >= 2) {
            one.motion = Motion::Moving;
        } else if (changeValue(one.control.get())) {
            one.motion = Motion::MovingAfterValue;
            anyValue = true;
        }
    }
    if (anyValue) {
        ControlSet::runEventLoop(GlideMs);
        for (Shown &one : shown) {
            one.paints->reset();
        }
        ControlSet::runEventLoop(WatchMs);
        for (Shown &one : shown) {
            if (one.motion == Motion::MovingAfterValue && one.paints->count() < 2) {
                one.motion = Motion::Still;
            }
        }
    }

    QVector<Surveyed> result;
    for (const Shown &one : shown) {
        result.append({one.plugin, one.motion});
    }
    return result;
}

void registerAll()
{
    RatioTable::limit("animation/hint/", "cpu%", 2.0);
    RatioTable::limit("animation/1500x1000/", "cpu%", 15.0);

    const QVector<Surveyed> controls = survey(wantedHere);
    QStringList moving;
    for (const Surveyed &one : controls) {
        if (one.motion != Motion::Still) {
            moving << one.plugin->name() + (one.motion == Motion::MovingAfterValue ? QStringLiteral(" (after a value change)") : QString());
        }
    }
    if (!controls.isEmpty()) {
        std::fprintf(stderr, "Moving controls: %s\n", qPrintable(moving.join(QStringLiteral(", "))));
    }
    for (const Surveyed &one : controls) {
        if (one.motion == Motion::Still) {
            continue;
        }
        const bool afterValue = one.motion == Motion::MovingAfterValue;
        QDesignerCustomWidgetInterface *plugin = one.plugin;
        for (const QSize &size : {QSize(), LargeSize}) {
            const std::string name = entryName(size.isValid() ? "1500x1000" : "hint", plugin->name());
            benchmark::RegisterBenchmark(name.c_str(), [plugin, size, afterValue](benchmark::State &state) {
                measure(state, plugin, size, afterValue);
            })->Iterations(1)->Unit(benchmark::kMillisecond);
        }
    }
}

} // namespace AnimationBench
