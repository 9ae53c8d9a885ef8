// The wave chart fed as a live stream (one value appended and the chart painted, as at
// 100 values per second) and one tick of the water ripples with its paint, both at the
// 200 x 200 that every other entry is painted at.

#include "paintbench.h"
#include "wavechart.h"
#include "wavewater.h"

#include <QImage>
#include <QMetaObject>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void WaveChartAppendAndPaint(benchmark::State &state)
{
    WaveChart chart;
    const QSize size(200, 200);
    chart.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    chart.render(&image);

    // Fill the chart first, so every measured append also drops the oldest value.
    int n = 0;
    auto next = [&n] { return 50 + 40 * std::sin(0.15 * n++); };
    for (int i = 0; i < 100; ++i) {
        chart.addData(next());
    }
    chart.render(&image);

    for (auto _ : state) {
        chart.addData(next());
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(WaveChartAppendAndPaint)->Unit(benchmark::kMicrosecond);

void WaveWaterStep(benchmark::State &state)
{
    // A 200 x 200 stretch of the lake: the water has one cell per pixel of the picture, so
    // the widget shows all of it.
    WaveWater water;
    water.setImage(water.getImage().copy(100, 90, 200, 200));
    auto stone = [&water] {
        QMetaObject::invokeMethod(&water, "dropStone", Q_ARG(int, 100), Q_ARG(int, 100),
                                  Q_ARG(int, water.getStoneSize()), Q_ARG(int, water.getStoneWeight()));
    };
    stone();

    // One timer tick (spread, refract) and the paint it asks for.  A new stone every 100
    // ticks keeps the water moving (the ripples of one stone die out after about 165 ticks).
    int ticks = 0;
    PaintBench::runMoving(state, &water, [&] {
        if (++ticks % 100 == 0) {
            stone();
        }
        QMetaObject::invokeMethod(&water, "drawImage");
    });
}
BENCHMARK(WaveWaterStep)->Unit(benchmark::kMicrosecond);

} // namespace
