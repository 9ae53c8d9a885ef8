#include "cache/coveragelayer.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QTransform>
#include <QWidget>

#include <algorithm>

void CoverageLayer::clear()
{
    masks.clear();
    keptBytes = 0;
}

void CoverageLayer::hidden()
{
    clear();
    masks.squeeze();
    layer.clear();
    dirty = QRect();
}

bool CoverageLayer::begin(const QWidget *widget, const PixelPlace &place)
{
    return start(widget, place, QRect(QPoint(0, 0), place.span(widget->size())));
}

bool CoverageLayer::begin(const QWidget *widget, const PixelPlace &place, int top, int bottom)
{
    return start(widget, place, QRect(0, top, place.span(widget->size()).width(), bottom - top));
}

// Starts a frame on a layer that holds `pixels`, in layer pixels.
bool CoverageLayer::start(const QWidget *widget, const PixelPlace &place, const QRect &pixels)
{
    if (!place.exact() || pixels.isEmpty()) {
        return false;
    }
    watch(widget);
    if (top != pixels.top()) {
        layer.clear();
    }
    if (layer.make(place, pixels.size())) {
        top = pixels.top();
        clear();
        dirty = QRect();
    }
    at = place;
    // What the last frame wrote goes: the rest of the layer is transparent still.
    QImage *image = layer.pixels();
    uchar *bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (int y = dirty.top(); y <= dirty.bottom(); ++y) {
        std::fill_n(reinterpret_cast<QRgb *>(bits + y * stride) + dirty.left(), dirty.width(), QRgb(0));
    }
    dirty = QRect();
    return true;
}

// The image's pixels of `box` (layer pixels): the image holds the layer pixels from row `top`
// down, and coverage and fills are worked out in its pixels.
QRect CoverageLayer::cut(const QRect &box) const
{
    return (box & area()).translated(0, -top);
}

// The coverage kept for `key` within `pixels` (the image's), made when new and within the
// budget, with what it covers marked written; nothing when none can be kept.
const CoverageMask *CoverageLayer::kept(qint64 key, const QRect &pixels, const CoverageMask::Shape &shape)
{
    auto found = masks.constFind(key);
    if (found == masks.constEnd() && keptBytes < MaxBytes) {
        const CoverageMask made(pixels, [this, &shape](QPainter *painter, const QBrush &brush) {
            painter->translate(0, -top);
            shape(painter, brush);
        });
        keptBytes += made.bytes();
        found = masks.insert(key, made);
    }
    if (found == masks.constEnd()) {
        return nullptr;
    }
    dirty |= found->bounds();
    return &found.value();
}

// Paints `shape` with `brush` on the layer, within `pixels` (the image's).
void CoverageLayer::paint(const QRect &pixels, const QBrush &brush, const CoverageMask::Shape &shape)
{
    QImage *image = layer.pixels();
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal ratio = image->devicePixelRatio();
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setClipRect(pixels);
    painter.translate(0, -top);
    shape(&painter, brush);
    dirty |= pixels;
}

void CoverageLayer::fill(qint64 key, const QRect &box, const CoverageMask::Shade &shade, const QColor &colour,
                         const CoverageMask::Shape &shape)
{
    const QRect pixels = cut(box);
    if (const CoverageMask *mask = kept(key, pixels, shape)) {
        mask->fill(layer.pixels(), shade);
    } else {
        paint(pixels, colour, shape);
    }
}

void CoverageLayer::fill(qint64 key, const QRect &box, const QImage &texture, const QPoint &origin,
                         const QBrush &brush, bool keep, const CoverageMask::Shape &shape)
{
    const QRect pixels = cut(box);
    if (const CoverageMask *mask = keep ? kept(key, pixels, shape) : nullptr) {
        mask->fill(layer.pixels(), texture, origin);
    } else {
        paint(pixels, brush, shape);
    }
}

void CoverageLayer::draw(QPainter *painter) const
{
    if (dirty.isEmpty()) {
        return;
    }
    layer.blit(painter, at, QPoint(dirty.left(), dirty.top() + top), dirty);
}
