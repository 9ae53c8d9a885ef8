#ifndef ZEB_PAINTBENCH_H
#define ZEB_PAINTBENCH_H

#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace PaintBench {

// Paints `widget` at `size` into an image once per iteration: the time per iteration is the
// time per frame.  The first paint (caches, fonts) happens before timing starts.
inline void run(benchmark::State &state, QWidget *widget, const QSize &size)
{
    widget->resize(size);
    widget->ensurePolished();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (auto _ : state) {
        widget->update();
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Paints `widget` at 200 x 200 once per iteration after `tick`, which moves it on as its
// timer would: the time per iteration is the time per moving frame.
template <typename Tick>
void runMoving(benchmark::State &state, QWidget *widget, Tick tick)
{
    const QSize size(200, 200);
    widget->resize(size);
    widget->ensurePolished();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    widget->render(&image);
    for (auto _ : state) {
        tick();
        widget->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace PaintBench

#endif // ZEB_PAINTBENCH_H
