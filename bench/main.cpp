// zebbench: paints every control offered in Designer at 200 x 200 into an image, next to
// Qwt's dial and thermometer as references, runs whatever other benchmarks the files of this
// folder register, and ends with the table of ratios to the references and limits.
//
// Given one of its own flags it runs a tool instead of the benchmarks:
//   --zeb-frames=<dir> [--zeb-frames-only=<regex>]   frames of the moving controls (framedump.cpp)
//   --zeb-frames-compare=<before>,<after>            compares two such folders within 2/255
//   --zeb-memory=<mode>                              one memory measure (memorybench.cpp)

#include "benchsuites.h"
#include "controlset.h"
#include "paintbench.h"
#include "ratiotable.h"

#include <QApplication>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <benchmark/benchmark.h>

#include <qwt_dial.h>
#include <qwt_dial_needle.h>
#include <qwt_thermo.h>

#include <memory>

namespace {

QString flagValue(int argc, char **argv, const char *flag)
{
    const QByteArray prefix = QByteArray(flag) + '=';
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith(prefix)) {
            return QString::fromLocal8Bit(argument.mid(prefix.size()));
        }
    }
    return QString();
}

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so for every window shown; the benchmarks show many.
void dropPlatformNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        previousHandler(type, context, message);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    previousHandler = qInstallMessageHandler(dropPlatformNoise);

    const QString memoryMode = flagValue(argc, argv, "--zeb-memory");
    if (!memoryMode.isEmpty()) {
        return MemoryBench::child(memoryMode);
    }
    const QString frames = flagValue(argc, argv, "--zeb-frames");
    if (!frames.isEmpty()) {
        return FrameDump::dump(frames, flagValue(argc, argv, "--zeb-frames-only"));
    }
    const QStringList compared = flagValue(argc, argv, "--zeb-frames-compare").split(QLatin1Char(','));
    if (compared.size() == 2) {
        return FrameDump::compare(compared.at(0), compared.at(1));
    }
    ControlSet::setArguments(argc, argv);

    benchmark::RegisterBenchmark("reference/QwtDial", [](benchmark::State &state) {
        QwtDial dial;
        dial.setNeedle(new QwtDialSimpleNeedle(QwtDialSimpleNeedle::Arrow, true, Qt::red));
        dial.setScale(0, 100);
        dial.setValue(42);
        PaintBench::run(state, &dial, QSize(200, 200));
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("reference/QwtThermo", [](benchmark::State &state) {
        QwtThermo thermo;
        thermo.setScale(0, 100);
        thermo.setValue(42);
        PaintBench::run(state, &thermo, QSize(200, 200));
    })->Unit(benchmark::kMicrosecond);

    for (QDesignerCustomWidgetInterface *plugin : ControlSet::plugins()) {
        const std::string name = "paint/" + plugin->name().toStdString();
        benchmark::RegisterBenchmark(name.c_str(), [plugin](benchmark::State &state) {
            std::unique_ptr<QWidget> control(plugin->createWidget(nullptr));
            PaintBench::run(state, control.get(), QSize(200, 200));
        })->Unit(benchmark::kMicrosecond);
    }

    // A control at rest paints at most half of what the dial costs, a moving frame (a tick of
    // its timer and a paint) at most as much, both timed by CPU time so that the load of a
    // shared machine does not tip the ratios; the encoder is held against ImageMagick, which
    // runs in processes of its own, by wall time.
    RatioTable::compare("paint/", "reference/QwtDial", 0.5, RatioTable::Clock::Cpu);
    for (const char *moving : {"Moving", "weather/", "WaveChartAppendAndPaint", "WaveWaterStep"}) {
        RatioTable::compare(moving, "reference/QwtDial", 1.0, RatioTable::Clock::Cpu);
    }
    RatioTable::compare("gif/encoder/", "gif/reference/ImageMagick-convert", 1.0);

    AnimationBench::registerAll();
    MemoryBench::registerAll();

    benchmark::Initialize(&argc, argv);
    RatioTable::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
