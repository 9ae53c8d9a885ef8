#include "pixels/coveragemask.h"

#include "pixels/pixelblend.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cstring>

CoverageMask::Shade CoverageMask::shade(const QColor &colour)
{
    const QRgb premultiplied = colour.rgba64().premultiplied().toArgb32();
    Shade shade;
    shade[0] = 0;
    for (int coverage = 1; coverage < 255; ++coverage) {
        shade[size_t(coverage)] = PixelBlend::byteMul(premultiplied, coverage);
    }
    shade[255] = premultiplied;
    return shade;
}

CoverageMask::Shape CoverageMask::pathShape(const QPainterPath &path, const QTransform &toLayer)
{
    return [&path, toLayer](QPainter *painter, const QBrush &brush) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(brush);
        painter->setTransform(toLayer, true);
        painter->drawPath(path);
    };
}

QRect CoverageMask::pathBox(const QPainterPath &path, const QTransform &toLayer)
{
    return toLayer.mapRect(path.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
}

CoverageMask::CoverageMask(const QRect &box, const Shape &shape)
    : box(box)
{
    if (box.isEmpty()) {
        return;
    }
    QImage cover(box.size(), QImage::Format_ARGB32_Premultiplied);
    cover.fill(Qt::transparent);
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-box.x(), -box.y());
    shape(&painter, QBrush(Qt::white));
    painter.end();
    collect(cover);
}

// The runs of `cover`'s alpha, which is the coverage of white painted on transparent.
void CoverageMask::collect(const QImage &cover)
{
    for (int y = 0; y < cover.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(cover.constScanLine(y));
        int x = 0;
        while (x < cover.width()) {
            const int first = qAlpha(line[x]);
            if (first == 0) {
                ++x;
                continue;
            }
            Run run{box.x() + x, box.y() + y, 0, -1};
            const int start = x;
            if (first == 255) {
                while (x < cover.width() && qAlpha(line[x]) == 255) {
                    ++x;
                }
            } else {
                run.covers = covers.size();
                while (x < cover.width() && qAlpha(line[x]) != 0 && qAlpha(line[x]) != 255) {
                    covers.append(char(qAlpha(line[x])));
                    ++x;
                }
            }
            run.length = x - start;
            runs.append(run);
        }
    }
    runs.squeeze();
    covers.squeeze();
    // The bounds shrink to what the shape covers, so that a layer blits no empty margin.
    QRect ink;
    for (const Run &run : runs) {
        ink |= QRect(run.x, run.y, run.length, 1);
    }
    box = ink;
}

qint64 CoverageMask::bytes() const
{
    return runs.size() * qint64(sizeof(Run)) + covers.size();
}

void CoverageMask::fill(QImage *layer, const Shade &shade) const
{
    const QRgb colour = shade[255];
    const bool opaque = qAlpha(colour) == 255;
    const uchar *coverage = reinterpret_cast<const uchar *>(covers.constData());
    uchar *bits = layer->bits();
    const qsizetype stride = layer->bytesPerLine();
    for (const Run &run : runs) {
        QRgb *pixel = reinterpret_cast<QRgb *>(bits + run.y * stride) + run.x;
        const int length = run.length;
        if (run.covers < 0 && opaque) {
            std::fill_n(pixel, length, colour);
            continue;
        }
        if (run.covers < 0) {
            // A translucent colour over a run of pixels that are mostly alike (what lies
            // under a band of water): each new pixel under is blended once.
            QRgb lastUnder = 0;
            QRgb lastOut = colour;
            for (int k = 0; k < length; ++k) {
                const QRgb under = pixel[k];
                if (under != lastUnder) {
                    lastUnder = under;
                    lastOut = PixelBlend::sourceOver(under, colour);
                }
                pixel[k] = lastOut;
            }
            continue;
        }
        const uchar *cover = run.covers < 0 ? nullptr : coverage + run.covers;
        for (int k = 0; k < length; ++k) {
            const QRgb source = shade[cover ? cover[k] : 255];
            const QRgb under = pixel[k];
            // A pixel that nothing covered yet takes the shade as it stands.
            pixel[k] = under == 0 ? source : PixelBlend::sourceOver(under, source);
        }
    }
}

void CoverageMask::fill(QImage *layer, const QImage &texture, const QPoint &origin) const
{
    const uchar *coverage = reinterpret_cast<const uchar *>(covers.constData());
    uchar *bits = layer->bits();
    const qsizetype stride = layer->bytesPerLine();
    const uchar *textureBits = texture.constBits();
    const qsizetype textureStride = texture.bytesPerLine();
    for (const Run &run : runs) {
        QRgb *pixel = reinterpret_cast<QRgb *>(bits + run.y * stride) + run.x;
        const QRgb *source = reinterpret_cast<const QRgb *>(textureBits + (run.y - origin.y()) * textureStride) + (run.x - origin.x());
        const uchar *cover = run.covers < 0 ? nullptr : coverage + run.covers;
        if (!cover) {
            // Covered whole by an opaque stretch of texture: a copy.
            uint alphas = 0xff;
            for (int k = 0; k < run.length; ++k) {
                alphas &= qAlpha(source[k]);
            }
            if (alphas == 0xff) {
                std::memcpy(pixel, source, size_t(run.length) * sizeof(QRgb));
                continue;
            }
        }
        for (int k = 0; k < run.length; ++k) {
            QRgb s = source[k];
            if (cover) {
                s = PixelBlend::byteMul(s, cover[k]);
            } else if (qAlpha(s) == 255) {
                pixel[k] = s;
                continue;
            }
            pixel[k] = PixelBlend::sourceOver(pixel[k], s);
        }
    }
}

void CoverageLayer::clear()
{
    masks.clear();
    keptBytes = 0;
}

void CoverageLayer::hidden()
{
    clear();
    masks.squeeze();
    layer = QImage();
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
    const qreal ratio = place.ratio();
    if (layer.size() != pixels.size() || layer.devicePixelRatio() != ratio || top != pixels.top()
        || at.phase() != place.phase()) {
        layer = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(ratio);
        layer.fill(Qt::transparent);
        top = pixels.top();
        clear();
        dirty = QRect();
    }
    at = place;
    // What the last frame wrote goes: the rest of the layer is transparent still.
    uchar *bits = layer.bits();
    const qsizetype stride = layer.bytesPerLine();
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
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal ratio = layer.devicePixelRatio();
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
        mask->fill(&layer, shade);
    } else {
        paint(pixels, colour, shape);
    }
}

void CoverageLayer::fill(qint64 key, const QRect &box, const QImage &texture, const QPoint &origin,
                         const QBrush &brush, bool keep, const CoverageMask::Shape &shape)
{
    const QRect pixels = cut(box);
    if (const CoverageMask *mask = keep ? kept(key, pixels, shape) : nullptr) {
        mask->fill(&layer, texture, origin);
    } else {
        paint(pixels, brush, shape);
    }
}

void CoverageLayer::draw(QPainter *painter) const
{
    if (dirty.isEmpty()) {
        return;
    }
    at.blit(painter, layer, QPoint(dirty.left(), dirty.top() + top), dirty);
}
