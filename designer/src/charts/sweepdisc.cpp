/*
 * Precomputes, for a turning conical gradient, which pixels lie at each of 1024 angles, so that a
 * frame recolours groups of pixels instead of evaluating the gradient. The sweep's frame persists
 * between paints, and a straight edge can be laid over it temporarily. Each paint must therefore
 * run in order: take the last edge off, prepare the sweep, compose the new edge, blit. A
 * generation number ties the saved pixels under the edge to the frame they came from, so they are
 * not put back into a rebuilt or freed one.
 */
#include "sweepdisc_p.h"

#include "cache/pixelplace.h"
#include "pixels/pixelblend.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Items grouped by a key of 0..keys - 1: start[k] up to start[k + 1] index the grouped
// items of key k, in the order they came.
template <typename T>
void groupByKey(const QVector<T> &items, const QVector<quint16> &itemKeys, int keys, QVector<int> &start, QVector<T> &grouped)
{
    // A counting sort. Counts go one slot high so that the running sum turns them into starts:
    // keys 1, 0, 1 with two possible keys count to {0, 1, 2} and sum to {0, 1, 3}.
    start.fill(0, keys + 1);
    for (quint16 key : itemKeys) {
        ++start[key + 1];
    }
    for (int k = 0; k < keys; ++k) {
        start[k + 1] += start[k];
    }
    // A separate copy serves as write cursors, because start must keep the group boundaries.
    QVector<int> next = start;
    grouped.resize(items.size());
    for (int i = 0; i < items.size(); ++i) {
        grouped[next[itemKeys.at(i)]++] = items.at(i);
    }
}

} // namespace

// Fills the table from alpha 50 at index 0 through 25 at 512 to 0 at 1023; the alpha of the given
// colour is ignored. No rebuild is needed, since prepare() compares the table with what each angle
// shows.
void SweepDisc::setColor(const QColor &color)
{
    const QRgb rgb = color.rgb();
    for (int i = 0; i < Steps; ++i) {
        const int alpha = qRound(50.0 * (1.0 - double(i) / Steps));
        colors[size_t(i)] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha));
    }
}

// Rasterises the shape twice to learn its coverage, then sorts the touched pixels by angle. It
// leaves the frame without colours; prepare() writes them.
void SweepDisc::build(const QWidget *widget, const QPointF &centre, const Shape &shape)
{
    const QSize pixels = at.span(widget->size());
    const qreal ratio = at.ratio();
    frame.clear();
    frame.make(at, pixels);
    // The new frame is blank, so the colours remembered for the old one must not let prepare()
    // skip a group.
    shownValid = false;

    // Painted in opaque white over transparency, so the alpha of each mask pixel is its coverage
    // from 0 to 255.
    const auto coverage = [&](bool outline) {
        QImage mask(pixels, QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(at.toPixels());
        shape(&painter, QBrush(Qt::white), outline);
        return mask;
    };
    const QImage disc = coverage(false);
    const QImage outline = coverage(true);

    // The gradient's angle at each pixel's centre, counter-clockwise as seen on screen.
    const double cx = centre.x() * ratio + at.phase().x();
    const double cy = centre.y() * ratio + at.phase().y();
    const auto angleAt = [cx, cy](int x, int y) {
        // Rows grow downward, so y is subtracted from the centre to count counter-clockwise; 0.5
        // moves to the pixel's centre.
        double turns = std::atan2(cy - (y + 0.5), x + 0.5 - cx) / (2 * M_PI);
        if (turns < 0) {
            turns += 1;
        }
        // The mask folds 1024 back to 0, which can arise when a tiny negative angle plus one turn
        // rounds to exactly 1. It needs Steps to be a power of two.
        return quint16(int(turns * Steps) & (Steps - 1));
    };

    QVector<Run> inside;
    QVector<quint16> insideAngles;
    QVector<EdgePixel> edge;
    QVector<quint16> edgeAngles;
    bands.clear();
    const int bandHeight = 32;
    QRect band;
    const int stride = frame.pixels()->bytesPerLine() / int(sizeof(QRgb));
    for (int y = 0; y < pixels.height(); ++y) {
        // Closes a band at each multiple of 32 rows. Bands follow the disc's outline more closely
        // than one bounding box, and no two share a row.
        if (y % bandHeight == 0 && !band.isNull()) {
            bands.append(band);
            band = QRect();
        }
        const QRgb *discLine = reinterpret_cast<const QRgb *>(disc.constScanLine(y));
        const QRgb *outlineLine = reinterpret_cast<const QRgb *>(outline.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int discCover = qAlpha(discLine[x]);
            const int outlineCover = qAlpha(outlineLine[x]);
            if (discCover == 0 && outlineCover == 0) {
                continue;
            }
            band |= QRect(x, y, 1, 1);
            // Full disc coverage without outline takes the angle's colour unchanged, so it can be
            // filled in runs; other touched pixels need blending.
            if (discCover == 255 && outlineCover == 0) {
                // Pixels of a row at one angle lie side by side: kept as one run.
                const int offset = y * stride + x;
                const quint16 angle = angleAt(x, y);
                if (!inside.isEmpty() && insideAngles.constLast() == angle
                    && inside.constLast().offset + inside.constLast().count == offset) {
                    ++inside.last().count;
                } else {
                    inside.append({offset, 1});
                    insideAngles.append(angle);
                }
            } else {
                edge.append({y * stride + x, uchar(discCover), uchar(outlineCover)});
                edgeAngles.append(angleAt(x, y));
            }
        }
    }
    if (!band.isNull()) {
        bands.append(band);
    }
    groupByKey(inside, insideAngles, Steps, insideStart, insideRuns);
    groupByKey(edge, edgeAngles, Steps, edgeStart, edgePixels);
}

// The generation moves on so that ScanEdges does not restore pixels into the freed frame.
// Assigning new vectors releases their memory.
void SweepDisc::hidden()
{
    valid = false;
    ++built;
    shownValid = false;
    frame.clear();
    bands = QVector<QRect>();
    insideStart = QVector<int>();
    insideRuns = QVector<Run>();
    edgeStart = QVector<int>();
    edgePixels = QVector<EdgePixel>();
}

bool SweepDisc::prepare(const QPainter *painter, const QWidget *widget, const QPointF &centre, int angle,
                        const QBrush &gradient, const Shape &shape)
{
    const PixelPlace place = PixelPlace::of(painter, widget);
    const QSize pixels = place.span(widget->size());
    if (pixels.isEmpty()) {
        return false;
    }
    watch(widget);
    // Without an exact place the frame is left alone; the shape and brush are stored for blit() to
    // paint directly.
    asItComes = !place.exact();
    if (asItComes) {
        this->shape = shape;
        this->gradient = gradient;
        return true;
    }
    // An angle or colour change is absent here on purpose: it only recolours groups, while a
    // change of size, pixel ratio, phase or centre alters the grouping itself.
    if (!valid || frame.image().size() != pixels || frame.image().devicePixelRatio() != place.ratio()
        || at.phase() != place.phase()
        || centre != builtCentre) {
        at = place;
        build(widget, centre, shape);
        builtCentre = centre;
        valid = true;
        ++built;
    }
    at = place;
    if (bands.isEmpty()) {
        return false;
    }

    // The colour of each angle with the gradient turned to its start angle; only the pixels
    // of angles whose colour changed are written again.
    const int shift = qRound(angle * double(Steps) / 360);
    QRgb *bits = reinterpret_cast<QRgb *>(frame.pixels()->bits());
    for (int a = 0; a < Steps; ++a) {
        // At 90 degrees shift is 256, so angle 256 gets entry 0, the strongest, and angle 255
        // wraps to entry 1023, the faintest. At 360 degrees shift is 1024, which the mask makes
        // equal to 0.
        const QRgb c = colors[size_t((a - shift) & (Steps - 1))];
        if (shownValid && shown[size_t(a)] == c) {
            continue;
        }
        shown[size_t(a)] = c;
        for (int i = insideStart.at(a); i < insideStart.at(a + 1); ++i) {
            const Run &run = insideRuns.at(i);
            std::fill_n(bits + run.offset, run.count, c);
        }
        // The rim: the disc's colour at its coverage, then the outline's over it, composed as
        // the painter composes a partly covered pixel.
        for (int i = edgeStart.at(a); i < edgeStart.at(a + 1); ++i) {
            const EdgePixel &pixel = edgePixels.at(i);
            bits[pixel.offset] = PixelBlend::sourceOver(PixelBlend::byteMul(c, pixel.disc), PixelBlend::byteMul(c, pixel.outline));
        }
    }
    shownValid = true;
    return true;
}

// The right bound is exclusive while QRect::right() is inclusive, hence the 1: a band over columns
// 10 to 14 covers a stretch from 10 up to 15.
bool SweepDisc::blitCovers(int y, int left, int right) const
{
    for (const QRect &part : bands) {
        if (y >= part.top() && y <= part.bottom()) {
            return left >= part.left() && right <= part.right() + 1;
        }
    }
    return false;
}

void SweepDisc::blit(QPainter *painter) const
{
    if (asItComes) {
        // The disc goes first so the outline lies over it. The transform is reset each time
        // because the shape applies its own.
        for (const bool outline : {false, true}) {
            painter->save();
            painter->resetTransform();
            shape(painter, gradient, outline);
            painter->restore();
        }
        return;
    }
    frame.blit(painter, at, bands);
}

// Needed before prepare(), which skips groups whose colour is unchanged and would leave the old
// edge's pixels standing there.
void ScanEdges::restore(SweepDisc *sweep)
{
    if (onFrame && sweep->generation() == frameGeneration) {
        QImage *frame = sweep->frameImage();
        const QRgb *from = under.constData();
        for (const Row &row : qAsConst(underRows)) {
            std::copy_n(from, row.count, reinterpret_cast<QRgb *>(frame->scanLine(row.y)) + row.x);
            from += row.count;
        }
    }
    onFrame = false;
}

bool ScanEdges::compose(const QWidget *widget, SweepDisc *sweep, int angle, const QRect &box,
                        const std::function<void(QPainter *p)> &paint)
{
    if (sweep->straight()) {
        return false;
    }
    watch(widget);
    const QTransform place = sweep->place().toPixels();
    if (place != keptPlace || widget->size() != keptSize) {
        clear();
        keptPlace = place;
        keptSize = widget->size();
    }
    auto edge = edges.constFind(angle);
    // The bound is tested before adding, so the total may pass it by one edge.
    if (edge == edges.constEnd() && keptBytes < MaxBytes && !box.isEmpty()) {
        edge = edges.insert(angle, make(box, paint, sweep));
        keptBytes += edge->rows.size() * qint64(sizeof(Row)) + edge->pixels.size() * qint64(sizeof(QRgb));
    }
    // An edge that cannot be composed stays in the hash, so later frames learn this without
    // painting it again.
    if (edge == edges.constEnd() || !edge->composable) {
        return false;
    }
    QImage *frame = sweep->frameImage();
    under.resize(edge->pixels.size());
    // Restoring works from this copy, so the kept edges may be cleared between frames while one
    // still lies on the frame.
    underRows = edge->rows;
    QRgb *saved = under.data();
    for (const Row &row : edge->rows) {
        QRgb *line = reinterpret_cast<QRgb *>(frame->scanLine(row.y)) + row.x;
        const QRgb *pixels = edge->pixels.constData() + row.start;
        for (int k = 0; k < row.count; ++k) {
            saved[k] = line[k];
            line[k] = PixelBlend::sourceOver(line[k], pixels[k]);
        }
        saved += row.count;
    }
    onFrame = true;
    frameGeneration = sweep->generation();
    return true;
}

void ScanEdges::hidden()
{
    clear();
    edges.squeeze();
    under = QVector<QRgb>();
    underRows = QVector<Row>();
    onFrame = false;
}

ScanEdges::Edge ScanEdges::make(const QRect &box, const std::function<void(QPainter *p)> &paint, const SweepDisc *sweep)
{
    const QTransform toLayer = sweep->place().toPixels();
    const QRect pixels = toLayer.mapRect(QRectF(box)).toAlignedRect();
    QImage alone(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    QPainter p(&alone);
    // Shifts the layer so that the box's top left pixel lands at 0, 0 of the small image.
    p.setTransform(toLayer * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    paint(&p);
    p.end();

    Edge edge;
    for (int y = 0; y < alone.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(alone.constScanLine(y));
        int first = 0;
        while (first < alone.width() && line[first] == 0) {
            ++first;
        }
        if (first == alone.width()) {
            continue;
        }
        int last = alone.width() - 1;
        // Needs no bounds check: the pixel at first is known to be painted.
        while (line[last] == 0) {
            --last;
        }
        const int count = last - first + 1;
        // Stored in frame coordinates: with the box at column 20 and painted columns 3 to 6, x is
        // 23 and count is 4. Unpainted gaps inside the stretch are kept.
        edge.rows.append({pixels.y() + y, pixels.x() + first, count, int(edge.pixels.size())});
        edge.pixels.append(QVector<QRgb>(line + first, line + last + 1));
        // One row outside the bands rules out the whole edge. As bands lie within the frame, this
        // also keeps the writes in compose() inside it.
        edge.composable = edge.composable && sweep->blitCovers(pixels.y() + y, pixels.x() + first, pixels.x() + last + 1);
    }
    edge.rows.squeeze();
    edge.pixels.squeeze();
    return edge;
}
