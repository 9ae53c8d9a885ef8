/*
 * Paints antialiased shapes once as coverage and from then on colours them by table lookup and
 * blending. A mask is painted white on transparent and its alpha split into runs, which fill()
 * writes in a colour or from a texture. A layer keeps masks by key: begin() puts back the pixels
 * written before, the fills write shapes and widen the dirty rectangle, and draw() shows the
 * result. Over a picture, move() is a shorter way to the next frame: it writes just the pixels
 * whose coverage differs between two kept masks, or returns false before it has written one.
 */
#include "coveragemask.h"

#include "pixelblend.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <cstring>

// Works out the premultiplied colour at each coverage from 0 to 255, so that a fill looks a pixel
// up instead of multiplying. The two ends are set directly: 0 is transparent and 255 is the colour
// itself, which fill() and move() read back to learn whether it is opaque.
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

// The path is captured by reference and the transformation by value, so the shape returned may be
// called only while the path lives.
CoverageMask::Shape CoverageMask::pathShape(const QPainterPath &path, const QTransform &toLayer)
{
    return [&path, toLayer](QPainter *painter, const QBrush &brush) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(brush);
        // Combined with what the painter already has: the path goes through `toLayer` first, then
        // through the shift or scale set by whoever calls the shape.
        painter->setTransform(toLayer, true);
        painter->drawPath(path);
    };
}

QRect CoverageMask::pathBox(const QPainterPath &path, const QTransform &toLayer)
{
    // An outline from 2.3 to 7.6 touches pixels 2 to 7, and the margin makes that 1 to 8, with
    // room for the soft edge. A box too large costs little, as collect() shrinks it to the pixels
    // covered.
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
    // The picture is only as large as the box while the shape draws in layer pixels, so the box's
    // corner is taken off here and added again in collect().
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
            // With the box at x = 10, the alphas 0 0 255 255 128 64 give a run at 12 of length 2
            // with `covers` -1, which means covered whole, and a run at 14 of length 2 whose
            // `covers` is the index of the stored 128. Pixels of alpha 0 belong to no run.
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

// The runs are in layer pixels and are not clipped here: the layer must hold the whole of the
// mask's bounds. CoverageLayer sees to it by cutting each box to its layer before the mask is
// made.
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
            // The pair to start from is already right: over a pixel of 0 the colour stands as it
            // is.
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

// Writes only where a run lies inside `area`, so the caller must hand over a grid of width times
// height bytes already set to 0.
void CoverageMask::coverage(uchar *grid, const QRect &area) const
{
    const uchar *coverage = reinterpret_cast<const uchar *>(covers.constData());
    for (const Run &run : runs) {
        if (run.y < area.top() || run.y > area.bottom()) {
            continue;
        }
        const int first = qMax(run.x, area.left());
        // right() is the last column, hence the 1. A run at 8 of length 5 in an area from 10 to 20
        // is written from 10 up to but not including 13, beginning with its third coverage value.
        const int end = qMin(run.x + run.length, area.right() + 1);
        uchar *line = grid + qsizetype(run.y - area.top()) * area.width();
        for (int x = first; x < end; ++x) {
            line[x - area.left()] = run.covers < 0 ? 255 : coverage[run.covers + x - run.x];
        }
    }
}

// `origin` is the layer pixel on which the texture's first pixel lies: with it at x = 20, a run at
// 30 reads from column 10. No index is checked, so the texture must reach over all of the mask's
// bounds.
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
            // The alphas combined bit by bit stay 0xff only if each is 255; a single 254 makes the
            // result 254 and sends the run to the blending below.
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
    // A change is the difference between two masks and shares their byte count, so the three are
    // reset together.
    masks.clear();
    changes.clear();
    keptBytes = 0;
}

bool CoverageLayer::begin(const QWidget *widget, qreal ratio)
{
    return begin(widget, ratio, QImage());
}

void CoverageLayer::hidden()
{
    clear();
    masks.squeeze();
    changes.squeeze();
    layer = QImage();
    dirty = QRect();
    // Until begin() is given a picture again, move() refuses to work.
    underKey = 0;
}

bool CoverageLayer::begin(const QWidget *widget, qreal ratio, const QImage &under)
{
    const QSize pixels = widget->size() * ratio;
    if (pixels.isEmpty()) {
        return false;
    }
    watch(widget);
    // Masks are kept in the pixels of one layer and cut to it, so another size or ratio makes them
    // useless. The new layer is transparent throughout, which leaves nothing to put back.
    if (layer.size() != pixels || layer.devicePixelRatio() != ratio) {
        layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(ratio);
        layer.fill(Qt::transparent);
        clear();
        dirty = QRect();
        underKey = 0;
    }
    // A picture of another size or format counts as none, since its rows could not be copied as
    // they are.
    const bool over = under.size() == layer.size() && under.format() == layer.format();
    if (over && under.cacheKey() != underKey) {
        // A new picture under the shapes: all of it, once.
        dirty = layer.rect();
    } else if (!over && underKey != 0) {
        // The picture is gone, so its pixels have to be cleared from the whole layer, not only
        // where shapes were written.
        dirty = layer.rect();
    }
    // Puts back what the shapes covered since the last call. A null rectangle has top 0 and bottom
    // -1, so no row is touched when nothing was written.
    for (int y = dirty.top(); y <= dirty.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(layer.scanLine(y)) + dirty.left();
        if (over) {
            std::memcpy(line, reinterpret_cast<const QRgb *>(under.constScanLine(y)) + dirty.left(),
                        size_t(dirty.width()) * sizeof(QRgb));
        } else {
            std::fill_n(line, dirty.width(), QRgb(0));
        }
    }
    underKey = over ? under.cacheKey() : 0;
    dirty = QRect();
    return true;
}

// Writes through the coverage kept for `key` (made when new and within the budget) with
// `through`, or paints `shape` with `brush` on the layer.
void CoverageLayer::write(qint64 key, const QRect &box, bool keep, const QBrush &brush,
                          const CoverageMask::Shape &shape, const std::function<void(const CoverageMask &mask)> &through)
{
    // Cut to the layer, so that a mask's runs can be written without a check. The key alone finds
    // a mask later: a caller whose box or shape changes has to pass another key, or the old
    // coverage is used.
    const QRect cut = box & layer.rect();
    auto found = masks.constFind(key);
    // Tested before the mask is made, so the last one may pass the budget. Once it is used up, new
    // keys are painted directly in every frame and are not there for move() or disjoint() to find.
    if (keep && found == masks.constEnd() && keptBytes < MaxBytes) {
        const CoverageMask made(cut, shape);
        keptBytes += made.bytes();
        found = masks.insert(key, made);
    }
    if (keep && found != masks.constEnd()) {
        through(found.value());
        dirty |= found->bounds();
        return;
    }
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal ratio = layer.devicePixelRatio();
    // Undoes the scaling that the layer's ratio gives its painter, so the shape draws in layer
    // pixels as it does for a mask: at a ratio of 2, 0.5 * 2 = 1.
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setClipRect(cut);
    shape(&painter, brush);
    dirty |= cut;
}

void CoverageLayer::fill(qint64 key, const QPainterPath &path, const QTransform &toLayer,
                         const CoverageMask::Shade &shade, const QColor &colour)
{
    fill(key, CoverageMask::pathBox(path, toLayer), shade, colour, CoverageMask::pathShape(path, toLayer));
}

void CoverageLayer::fill(qint64 key, const QRect &box, const CoverageMask::Shade &shade, const QColor &colour,
                         const CoverageMask::Shape &shape)
{
    // The mask is written from `shade`, while the direct paint uses `colour`: both must stand for
    // the same colour, or the shape would change with the budget.
    write(key, box, true, colour, shape, [this, &shade](const CoverageMask &mask) { mask.fill(&layer, shade); });
}

void CoverageLayer::fill(qint64 key, const QRect &box, const QImage &texture, const QPoint &origin,
                         const QBrush &brush, bool keep, const CoverageMask::Shape &shape)
{
    write(key, box, keep, brush, shape,
          [this, &texture, &origin](const CoverageMask &mask) { mask.fill(&layer, texture, origin); });
}

// Lays both coverages over the area that holds the two masks and compares them pixel by pixel. A
// coverage going from 128 to 0 is a pixel left, one going from 0 or 64 to 128 is a pixel covered,
// and an equal one is not recorded.
CoverageLayer::Change CoverageLayer::change(const CoverageMask &from, const CoverageMask &to) const
{
    Change made;
    const QRect area = from.bounds() | to.bounds();
    if (area.isEmpty()) {
        return made;
    }
    const qsizetype size = qsizetype(area.width()) * area.height();
    QByteArray before(size, 0);
    QByteArray after(size, 0);
    from.coverage(reinterpret_cast<uchar *>(before.data()), area);
    to.coverage(reinterpret_cast<uchar *>(after.data()), area);
    int left = area.right();
    int right = area.left();
    int top = area.bottom();
    int bottom = area.top();
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const qsizetype at = qsizetype(y) * area.width() + x;
            if (before.at(at) == after.at(at)) {
                continue;
            }
            // An index into the layer's pixels counted row after row: (7, 3) in a layer 100 wide
            // is 307. It holds for this width only and for rows without padding, which move()
            // checks.
            const int pixel = (area.top() + y) * layer.width() + area.left() + x;
            if (after.at(at) == 0) {
                made.left.append(pixel);
            } else {
                made.covered.append(pixel);
                made.covers.append(after.at(at));
            }
            left = qMin(left, area.left() + x);
            right = qMax(right, area.left() + x);
            top = qMin(top, area.top() + y);
            bottom = qMax(bottom, area.top() + y);
        }
    }
    made.left.squeeze();
    made.covered.squeeze();
    made.covers.squeeze();
    if (left <= right) {
        made.bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    }
    return made;
}

bool CoverageLayer::move(const QWidget *widget, qreal ratio, const QImage &under, const QVector<Move> &moves)
{
    // The layer must already stand over this very picture, and both images must have rows of the
    // same length without padding, because one index addresses a pixel in either.
    if (underKey == 0 || under.cacheKey() != underKey || widget->size() * ratio != layer.size()
        || ratio != layer.devicePixelRatio() || under.size() != layer.size() || under.format() != layer.format()
        || layer.bytesPerLine() != layer.width() * qsizetype(sizeof(QRgb))
        || under.bytesPerLine() != layer.bytesPerLine()) {
        return false;
    }
    // Every change is found or made before a pixel is written.
    for (const Move &move : moves) {
        const QPair<qint64, qint64> key(move.from, move.to);
        if (changes.contains(key)) {
            continue;
        }
        const auto from = masks.constFind(move.from);
        const auto to = masks.constFind(move.to);
        // A change can be made only from masks that earlier fills kept. Changes made before this
        // return stay and serve a later call.
        if (from == masks.constEnd() || to == masks.constEnd() || keptBytes >= MaxBytes) {
            return false;
        }
        const Change made = change(from.value(), to.value());
        keptBytes += made.bytes();
        changes.insert(key, made);
    }
    QVarLengthArray<const Change *, 16> found;
    for (const Move &move : moves) {
        // The pointers are gathered in a second loop, when no more changes are inserted, as an
        // insert may move the entries of the hash.
        Change &change = changes.find(QPair<qint64, qint64>(move.from, move.to)).value();
        // What shows through beside the shape depends on the picture and the coverage, not on the
        // colour, so it is worked out once for each picture under the layer. Coverage 64 leaves
        // 255 - 64 = 191 parts of 255.
        if (change.restKey != underKey) {
            change.rest.resize(change.covered.size());
            const QRgb *back = reinterpret_cast<const QRgb *>(under.constBits());
            for (int k = 0; k < change.covered.size(); ++k) {
                change.rest[k] = PixelBlend::byteMul(back[change.covered.at(k)], 255 - uchar(change.covers.at(k)));
            }
            change.restKey = underKey;
        }
        found.append(&change);
    }

    // Put back first: a pixel one shape leaves may be one another shape comes to.  No other
    // shape covers a pixel that one covers, so it is written over what lies under them all,
    // as CoverageMask::fill writes it.
    QRgb *pixels = reinterpret_cast<QRgb *>(layer.bits());
    const QRgb *back = reinterpret_cast<const QRgb *>(under.constBits());
    for (const Change *change : found) {
        for (const int at : change->left) {
            pixels[at] = back[at];
        }
        // Only widened, so that the next begin() puts back what this and earlier moves wrote.
        dirty |= change->bounds;
    }
    // Pixels of equal coverage in both masks are not rewritten. The layer must therefore show each
    // shape as its `from` mask in this same shade, or parts of the old colour would remain.
    for (int i = 0; i < moves.size(); ++i) {
        const CoverageMask::Shade &shade = *moves.at(i).shade;
        const Change &change = *found.at(i);
        const int *covered = change.covered.constData();
        const uchar *covers = reinterpret_cast<const uchar *>(change.covers.constData());
        if (qAlpha(shade[255]) == 255) {
            // An opaque colour at coverage c has alpha c: what shows through is kept.
            const QRgb *rest = change.rest.constData();
            for (int k = 0; k < change.covered.size(); ++k) {
                // One addition serves all four channels, as none carries into the next: at
                // coverage 100 the shade has at most 100 in a channel and the rest at most 155.
                pixels[covered[k]] = shade[covers[k]] + rest[k];
            }
            continue;
        }
        for (int k = 0; k < change.covered.size(); ++k) {
            const QRgb source = shade[covers[k]];
            const int at = covered[k];
            // Blended over the picture and not over the layer's pixel, which may still hold the
            // shape at its old coverage.
            pixels[at] = PixelBlend::sourceOver(back[at], source);
        }
    }
    return true;
}

// Gives no answer when a key has no kept mask, true when no pixel is covered by two of the shapes,
// and false at the first that is.
std::optional<bool> CoverageLayer::disjoint(const QVector<qint64> &keys) const
{
    QVarLengthArray<const CoverageMask *, 16> found;
    QRect area;
    for (const qint64 key : keys) {
        const auto mask = masks.constFind(key);
        if (mask == masks.constEnd()) {
            return std::nullopt;
        }
        found.append(&mask.value());
        area |= mask->bounds();
    }
    if (area.isEmpty()) {
        return true;
    }
    // Each shape's coverage over its own bounds, laid into one grid of the pixels taken.
    QByteArray taken(qsizetype(area.width()) * area.height(), 0);
    QByteArray own;
    for (const CoverageMask *mask : found) {
        const QRect box = mask->bounds();
        // Set to 0 for each mask, since coverage() leaves the pixels between runs alone.
        own.fill(0, qsizetype(box.width()) * box.height());
        mask->coverage(reinterpret_cast<uchar *>(own.data()), box);
        for (int y = 0; y < box.height(); ++y) {
            char *line = taken.data() + qsizetype(box.top() - area.top() + y) * area.width() + (box.left() - area.left());
            const char *cover = own.constData() + qsizetype(y) * box.width();
            for (int x = 0; x < box.width(); ++x) {
                if (cover[x] == 0) {
                    continue;
                }
                // Soft edges that meet in one pixel count as an overlap, however little each
                // covers, and so does a key given twice if its mask covers a pixel.
                if (line[x] != 0) {
                    return false;
                }
                line[x] = 1;
            }
        }
    }
    return true;
}

void CoverageLayer::draw(QPainter *painter) const
{
    // Over a picture, the whole layer shows; else what this frame wrote.
    const QRect shown = underKey != 0 ? layer.rect() : dirty;
    if (shown.isEmpty()) {
        return;
    }
    painter->save();
    painter->resetTransform();
    // The target is in widget units and the source in layer pixels: at a ratio of 2, a part
    // starting at pixel (10, 6) is drawn at (5, 3).
    painter->drawImage(QPointF(shown.topLeft()) / layer.devicePixelRatio(), layer, shown);
    painter->restore();
}
