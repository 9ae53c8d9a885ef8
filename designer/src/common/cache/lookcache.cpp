/*
 * Draws a control by replaying recorded pixel differences between two looks in place of painting
 * it again. draw() first settles where the widget lands and whether the kept picture still fits
 * there. It then either writes a kept step into that picture, or paints the look into a second
 * picture, records how the two differ and swaps them. A step holds only on top of the look it
 * starts from, so the picture, the look it shows and the steps are given up together.
 */
#include "cache/lookcache.h"

#include "cache/cachebounds.h"
#include "cache/pixelplace.h"

#include <QPainter>
#include <QWidget>

#include <cstring>
#include <utility>

qint64 LookCache::Step::bytes() const
{
    // With what the step costs the table even when no pixel differs.
    return qint64(sizeof(Step)) + (starts.size() + lengths.size()) * qint64(sizeof(int))
        + pixels.size() * qint64(sizeof(QRgb));
}

void LookCache::invalidate()
{
    valid = false;
    steps.clear();
    keptBytes = 0;
}

void LookCache::hidden()
{
    invalidate();
    steps.squeeze();
    image.clear();
    next.clear();
}

LookCache::Step LookCache::stepBetween(const QImage &from, const QImage &to)
{
    Step step;
    const int width = to.width();
    for (int y = 0; y < to.height(); ++y) {
        const QRgb *before = reinterpret_cast<const QRgb *>(from.constScanLine(y));
        const QRgb *after = reinterpret_cast<const QRgb *>(to.constScanLine(y));
        int x = 0;
        while (x < width) {
            if (before[x] == after[x]) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < width && before[x] != after[x]) {
                step.pixels.append(after[x]);
                ++x;
            }
            // In a picture 10 pixels wide, pixels 3 to 5 differing in row 2 give the start 2 * 10
            // + 3 = 23 and the length 3. A run ends with its row at the latest.
            step.starts.append(y * width + first);
            step.lengths.append(x - first);
        }
    }
    step.starts.squeeze();
    step.lengths.squeeze();
    step.pixels.squeeze();
    return step;
}

void LookCache::take(const Step &step)
{
    // Whole rows of 32-bit pixels: the picture's pixels lie one row after another.
    QRgb *pixels = reinterpret_cast<QRgb *>(image.pixels()->bits());
    const QRgb *from = step.pixels.constData();
    for (int i = 0; i < step.starts.size(); ++i) {
        const int length = step.lengths.at(i);
        std::memcpy(pixels + step.starts.at(i), from, size_t(length) * sizeof(QRgb));
        from += length;
    }
}

void LookCache::draw(QPainter *painter, const QWidget *widget, qint64 look, const Painter &paintLook)
{
    const PixelPlace place = PixelPlace::of(painter, widget);
    if ((widget->size() * place.ratio()).isEmpty()) {
        return;
    }
    watch(widget);
    if (!place.exact()) {
        KeptImage::paintInPlace(painter, widget, paintLook);
        return;
    }
    if (valid && !image.shows(place, widget->size())) {
        invalidate(); // the kept steps are of another size or phase
    }
    if (!valid || look != shown) {
        const QPair<qint64, qint64> key(shown, look);
        // Without a valid picture `shown` names no look, so no step can start from it.
        const auto step = valid ? steps.constFind(key) : steps.constEnd();
        if (step != steps.constEnd()) {
            take(step.value());
        } else {
            if (!next.paint(widget, place, KeptImage::Cut::Whole, paintLook)) {
                invalidate();
                KeptImage::paintInPlace(painter, widget, paintLook);
                return;
            }
            // The budget is tested before the step is added, so the last one kept may pass it.
            // From then on new steps are painted whole each time, while those kept still serve.
            if (valid && keptBytes < CacheBounds::KeptStepBytes) {
                const Step made = stepBetween(image.image(), next.image());
                keptBytes += made.bytes();
                steps.insert(key, made);
            }
            // Only now: the comparison needs the old look in `image`.
            std::swap(image, next);
        }
        shown = look;
        valid = true;
    }
    image.blit(painter, place);
}
