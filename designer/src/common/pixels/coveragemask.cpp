/*
 * Turns a painted shape into runs of covered pixels and later writes those runs into a layer
 * without the painter. The constructor has the shape painted in white on a transparent image, and
 * collect() reads the alpha back as coverage, splitting each row into fully covered and partly
 * covered runs. Both fill() overloads then walk the runs, copying where the result is opaque and
 * blending elsewhere. Runs are kept in layer coordinates, so a mask fits one position only, and
 * neither overload clips: the layer must be a 32-bit premultiplied image that contains bounds().
 */
#include "pixels/coveragemask.h"

#include "pixels/pixelblend.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cstring>

CoverageMask::Shade CoverageMask::shade(const QColor &colour)
{
    // Premultiplied at 16 bits a channel and only then cut to 8, which rounds differently from
    // premultiplying 8-bit channels.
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
    // The path is captured by reference and the transform by value, so the path must outlive the
    // returned shape.
    return [&path, toLayer](QPainter *painter, const QBrush &brush) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(brush);
        // Combined with the painter's current transform instead of replacing it; otherwise the
        // constructor's shift to the box's corner would be lost.
        painter->setTransform(toLayer, true);
        painter->drawPath(path);
    };
}

QRect CoverageMask::pathBox(const QPainterPath &path, const QTransform &toLayer)
{
    // The mapped bounds are rounded outward and widened by a pixel on each side, leaving room for
    // antialiased edges. The excess costs little, as collect() shrinks the box again.
    return toLayer.mapRect(path.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
}

CoverageMask::CoverageMask(const QRect &box, const Shape &shape)
    : box(box)
{
    // An empty box leaves the mask without runs, so filling with it changes nothing.
    if (box.isEmpty()) {
        return;
    }
    QImage cover(box.size(), QImage::Format_ARGB32_Premultiplied);
    cover.fill(Qt::transparent);
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing);
    // Layer pixel (box.x, box.y) lands on pixel (0, 0) of the small cover image; collect() adds
    // the offset back.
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
            // Starts as a fully covered run; -1 is replaced below when the run needs its own
            // coverage bytes.
            Run run{box.x() + x, box.y() + y, 0, -1};
            const int start = x;
            if (first == 255) {
                while (x < cover.width() && qAlpha(line[x]) == 255) {
                    ++x;
                }
            } else {
                // With box.x = 10 and a first row of alphas 0, 80, 200, 255, 255, 90, the runs
                // start at x = 11 (length 2, covers 0), 13 (length 2, covers -1) and 15 (length 1,
                // covers 2).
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
    // Uniting with a null rectangle gives the other one, so the first run sets the bounds; a shape
    // that painted nothing ends with null bounds.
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
            // Matches lastUnder = 0: over a fully transparent pixel the blend is the colour
            // itself.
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
        // Layer pixel (x, y) takes texture pixel (x - origin.x, y - origin.y): with the origin at
        // (10, 5), a run at (12, 7) reads from column 2 of row 2. The texture must therefore reach
        // under every run and hold 32-bit premultiplied pixels.
        const QRgb *source = reinterpret_cast<const QRgb *>(textureBits + (run.y - origin.y()) * textureStride) + (run.x - origin.x());
        const uchar *cover = run.covers < 0 ? nullptr : coverage + run.covers;
        if (!cover) {
            // Covered whole by an opaque stretch of texture: a copy.
            uint alphas = 0xff;
            for (int k = 0; k < run.length; ++k) {
                // The AND stays 0xff only if every alpha is 255; a single 254 clears a bit and
                // sends the run to the loop below.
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
                // Scaling all four channels by the coverage keeps the texture pixel premultiplied,
                // as sourceOver() needs.
                s = PixelBlend::byteMul(s, cover[k]);
            } else if (qAlpha(s) == 255) {
                pixel[k] = s;
                continue;
            }
            pixel[k] = PixelBlend::sourceOver(pixel[k], s);
        }
    }
}

