// The weather gauge while its rings move, so every frame draws the whole face, icon
// included, next to what one icon costs when it is read, parsed and recoloured anew for each
// frame instead of once per colour.

#include "gaugeweather.h"

#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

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

void setFill(QDomElement element, const QString &color)
{
    if (element.tagName() == QLatin1String("path")) {
        element.setAttribute(QStringLiteral("fill"), color);
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        setFill(child, color);
    }
}

void weatherIconRecolouredEachFrame(benchmark::State &state)
{
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QFile file(QStringLiteral(":/svg/weather-partlycloudy.svg"));
        file.open(QIODevice::ReadOnly);
        QDomDocument document;
        document.setContent(file.readAll());
        setFill(document.documentElement(), QStringLiteral("#fc515a"));
        QSvgRenderer renderer(document.toByteArray(1));
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, 50, 50));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(weatherMoving)->Name("weather/moving rings")->Unit(benchmark::kMicrosecond);
BENCHMARK(weatherIconRecolouredEachFrame)->Name("weather/icon recoloured anew")->Unit(benchmark::kMicrosecond);
