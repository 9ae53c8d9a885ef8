// The weather gauge while its rings move, and while its temperature crosses zero, which
// recolours the icon, the ring and the texts: the gauge keeps each recoloured icon it has
// drawn, so from the second crossing on the frame redraws its face with icons at hand.

#include "gaugeweather.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void weatherMoving(benchmark::State &state)
{
    GaugeWeather gauge;
    gauge.setWeatherType(GaugeWeather::WeatherType_PARTLYCLOUDY);
    gauge.resize(200, 200);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    for (auto _ : state) {
        gauge.setInnerValue(++frame % 2 ? 10 : 11);
        gauge.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void weatherCrossingZero(benchmark::State &state)
{
    GaugeWeather gauge;
    gauge.setWeatherType(GaugeWeather::WeatherType_PARTLYCLOUDY);
    gauge.resize(200, 200);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    for (auto _ : state) {
        gauge.setInnerValue(++frame % 2 ? -5 : 5);
        gauge.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(weatherMoving)->Name("weather/moving rings")->Unit(benchmark::kMicrosecond);
BENCHMARK(weatherCrossingZero)->Name("weather/temperature crossing zero")->Unit(benchmark::kMicrosecond);
