#include "pinwheel_p.h"

#include "cache/pixelplace.h"
#include "pixels/pixelblend.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

// A stretch of a layer row that a turn of the wheel rewrites: x from `left` up to `right`.
struct PinwheelSpan
{
    int y;
    int left;
    int right;
    bool operator<(const PinwheelSpan &other) const
    {
        return y != other.y ? y < other.y : left < other.left;
    }
};

// The layer pixels that a turn rewrote, as the cells of a grid that they touch, for the
// widget to repaint: cells are few enough for Qt's repaint to handle them at little cost
// each, and small enough to leave out most of the wheel.
class PinwheelCells
{
public:
    static constexpr int Side = 16; // layer pixels

    explicit PinwheelCells(const QSize &pixels)
        : columns((pixels.width() + Side - 1) / Side)
        , marked(columns * ((pixels.height() + Side - 1) / Side), 0)
    {
    }

    void mark(int y, int left, int right)
    {
        uchar *row = marked.data() + (y / Side) * columns;
        std::fill(row + left / Side, row + (right - 1) / Side + 1, uchar(1));
    }

    // The cell that holds layer pixel (x, y).
    int cell(int x, int y) const { return (y / Side) * columns + x / Side; }
    void markCell(int cell) { marked[cell] = 1; }

    // The widget pixels of the marked cells, for a layer whose pixels `place` maps widget
    // units to.
    QRegion region(const QTransform &place) const
    {
        QVector<QRect> rects;
        for (int start = 0; start < marked.size(); start += columns) {
            const uchar *row = marked.constData() + start;
            for (int cell = 0; cell < columns; ++cell) {
                if (!row[cell]) {
                    continue;
                }
                const int first = cell;
                while (cell < columns && row[cell]) {
                    ++cell;
                }
                rects.append(QRect(first * Side, start / columns * Side, (cell - first) * Side, Side));
            }
        }
        QRegion region;
        if (place.isIdentity()) {
            // Rows of cells, left to right: the bands a region is made of.
            region.setRects(rects.constData(), rects.size());
        } else {
            const QTransform toWidget = place.inverted();
            for (const QRect &rect : qAsConst(rects)) {
                region += toWidget.mapRect(QRectF(rect)).toAlignedRect();
            }
        }
        return region;
    }

private:
    int columns;
    QVector<uchar> marked;
};

PinwheelMask::PinwheelMask(const QPainterPath &path, const QTransform &toLayer, const QRect &clip)
{
    const QRect box = toLayer.mapRect(path.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1) & clip;
    if (box.isEmpty()) {
        return;
    }
    QImage cover(box.size(), QImage::Format_ARGB32_Premultiplied);
    cover.fill(Qt::transparent);
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.translate(-box.x(), -box.y());
    painter.setTransform(toLayer, true);
    painter.drawPath(path);
    painter.end();

    top = box.top();
    int firstRow = -1;
    int lastRow = -1;
    for (int y = 0; y < cover.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(cover.constScanLine(y));
        int first = 0;
        while (first < cover.width() && qAlpha(line[first]) == 0) {
            ++first;
        }
        Row row{0, 0, 0, 0, int(covers.size())};
        if (first < cover.width()) {
            int last = cover.width() - 1;
            while (qAlpha(line[last]) == 0) {
                --last;
            }
            int solidFirst = first;
            while (solidFirst <= last && qAlpha(line[solidFirst]) != 255) {
                ++solidFirst;
            }
            int solidEnd = solidFirst;
            while (solidEnd <= last && qAlpha(line[solidEnd]) == 255) {
                ++solidEnd;
            }
            bool oneRun = true;
            for (int x = solidEnd; x <= last && oneRun; ++x) {
                oneRun = qAlpha(line[x]) != 255;
            }
            if (!oneRun || solidFirst > last) {
                solidFirst = solidEnd = last + 1;
            }
            for (int x = first; x < solidFirst; ++x) {
                covers.append(char(qAlpha(line[x])));
            }
            for (int x = solidEnd; x <= last; ++x) {
                covers.append(char(qAlpha(line[x])));
            }
            row = {quint16(box.x() + first), quint16(box.x() + solidFirst), quint16(box.x() + solidEnd),
                   quint16(box.x() + last + 1), row.covers};
            if (firstRow < 0) {
                firstRow = y;
            }
            lastRow = y;
        }
        rows.append(row);
    }
    if (firstRow < 0) {
        rows.clear();
        return;
    }
    rows = rows.mid(firstRow, lastRow - firstRow + 1);
    top += firstRow;
    rows.squeeze();
    covers.squeeze();
}

namespace {

// Each petal's angle with the wheel at `rotateAngle`, in millionths of a degree: the keys of
// its kept coverage.
inline QVector<qint64> petalKeys(int count, int rotateAngle)
{
    QVector<qint64> keys;
    const double step = count == 0 ? 0 : 360.0 / count;
    for (int i = 0; i < count; ++i) {
        double angle = std::fmod(rotateAngle + i * step, 360.0);
        angle = angle < 0 ? angle + 360 : angle;
        keys.append(qRound64(angle * 1e6));
    }
    return keys;
}

// The design box's transform to layer pixels (`place` from widget units), the petal turned by
// `key`.
inline QTransform designToLayer(const QWidget *widget, const QTransform &place, qint64 key)
{
    const int side = qMin(widget->width(), widget->height());
    QTransform world = place;
    world.translate(widget->width() / 2, widget->height() / 2);
    world.scale(side / 200.0, side / 200.0);
    world.rotate(key / 1e6);
    return world;
}

// The first row of `mask`, or of `other` when `mask` is empty.
inline int firstRowOf(const PinwheelMask &mask, const PinwheelMask &other)
{
    return mask.isEmpty() ? other.topRow() : mask.topRow();
}

// The stretches of row `y` whose pixels may differ between a petal's row `from` and its
// row `to` (either missing where the petal leaves the row alone): the edges of either
// and what lies between their solid runs.  Writes one or two stretches and tells how many.
inline int changedSpans(const PinwheelMask::Row *from, const PinwheelMask::Row *to, int y, PinwheelSpan *spans)
{
    if (!from || !to) {
        const PinwheelMask::Row *row = from ? from : to;
        spans[0] = {y, row->left, row->right};
        return 1;
    }
    const int leftEnd = qMax(from->solidLeft, to->solidLeft);
    const int rightStart = qMin(from->solidRight, to->solidRight);
    if (leftEnd >= rightStart) {
        spans[0] = {y, qMin(from->left, to->left), qMax(from->right, to->right)};
        return 1;
    }
    spans[0] = {y, qMin(from->left, to->left), leftEnd};
    spans[1] = {y, rightStart, qMax(from->right, to->right)};
    return 2;
}

} // namespace

bool Pinwheel::draw(QPainter *painter, const QWidget *widget, const QPainterPath &ring, const QPainterPath &petal,
                    const QList<QColor> &colors, const QColor &ringColor, int rotateAngle)
{
    const PixelPlace place = PixelPlace::of(painter, widget);
    const QSize pixels = place.span(widget->size());
    if (pixels.isEmpty()) {
        return true;
    }
    watch(widget);
    if (!place.exact()) {
        // No layer of pixels shows there what a paint in place shows.
        return false;
    }
    if (pixels.width() > MaxWidth) {
        // Nothing kept for a smaller size is of use at this one.
        hidden();
        return false;
    }
    // A layer left at another angle (ticks that came while nothing was shown, or a paint
    // into another device) moves on through the pixels that change, like a tick.
    const QTransform toLayer = place.toPixels();
    if (!holds(pixels, toLayer, rotateAngle)
        && !(layerPlace == toLayer && turn(widget, place.ratio(), petal, colors, rotateAngle))) {
        compose(widget, place, ring, petal, colors, ringColor, rotateAngle);
    }
    layer.blit(painter, place);
    return true;
}

std::optional<QRegion> Pinwheel::turn(const QWidget *widget, qreal ratio, const QPainterPath &petal,
                                      const QList<QColor> &colors, int rotateAngle)
{
    // The layer turns on where it was composed last, at the place within a pixel it was
    // composed for.
    const QSize pixels = PixelPlace::span(widget->size(), ratio, QPointF(layerPlace.dx(), layerPlace.dy()));
    if (!composed || layerPlace.m11() != ratio || !holds(pixels, layerPlace, composedAngle)
        || colors.size() != shades.size()) {
        return std::nullopt;
    }
    const QVector<qint64> from = petalKeys(colors.size(), composedAngle);
    const QVector<qint64> to = petalKeys(colors.size(), rotateAngle);
    QVector<const PinwheelMask *> before;
    QVector<const PinwheelMask *> after;
    for (int i = 0; i < colors.size(); ++i) {
        before.append(kept(widget, petal, from.at(i)));
        after.append(kept(widget, petal, to.at(i)));
        if (!before.last() || !after.last()) {
            composed = false;
            return std::nullopt;
        }
    }

    PinwheelCells cells(pixels);
    uchar *bits = layer.pixels()->bits();
    const qsizetype stride = layer.pixels()->bytesPerLine();
    if (sweptApart(before, after, composedAngle, rotateAngle)) {
        // Each petal keeps to pixels of its own: the pixels it changes are written from
        // the ring and that petal alone, through the kept step when the layer is small
        // enough to keep them all.
        QVarLengthArray<const PinwheelStep *, 16> moves;
        for (int i = 0; i < colors.size(); ++i) {
            const PinwheelStep *step = keptStep(from.at(i), to.at(i), *before.at(i), *after.at(i));
            if (!step) {
                break;
            }
            moves.append(step);
        }
        if (moves.size() == colors.size()) {
            QRgb *layerPixels = reinterpret_cast<QRgb *>(bits);
            for (int i = 0; i < colors.size(); ++i) {
                const PinwheelStep &step = *moves.at(i);
                const CoverageMask::Shade &shade = shades.at(i);
                const int *at = step.at.constData();
                const uchar *covers = reinterpret_cast<const uchar *>(step.covers.constData());
                const QRgb *under = step.under.constData();
                // At coverage 0 the shade is 0 and the ring shows as it is.
                for (int k = 0, count = step.at.size(); k < count; ++k) {
                    layerPixels[at[k]] = PixelBlend::sourceOver(under[k], shade[covers[k]]);
                }
                for (const int cell : step.cells) {
                    cells.markCell(cell);
                }
            }
            composedAngle = rotateAngle;
            return cells.region(layerPlace);
        }
        for (int i = 0; i < colors.size(); ++i) {
            const PinwheelMask *from = before.at(i);
            const PinwheelMask *to = after.at(i);
            PinwheelSpan spans[2];
            const int last = qMax(from->bottom(), to->bottom());
            for (int y = qMin(firstRowOf(*from, *to), firstRowOf(*to, *from)); y <= last; ++y) {
                const PinwheelMask::Row *old = from->row(y);
                const PinwheelMask::Row *now = to->row(y);
                if (!old && !now) {
                    continue;
                }
                const int count = changedSpans(old, now, y, spans);
                QRgb *line = reinterpret_cast<QRgb *>(bits + y * stride);
                const PinwheelMask::Row *ringRow = ringMask->row(y);
                for (int k = 0; k < count; ++k) {
                    const PinwheelSpan &span = spans[k];
                    cells.mark(y, span.left, span.right);
                    std::fill(line + span.left, line + span.right, QRgb(0));
                    if (ringRow) {
                        ringMask->blend(line, *ringRow, span.left, span.right, ringShade);
                    }
                    if (now) {
                        to->blend(line, *now, span.left, span.right, shades.at(i));
                    }
                }
            }
        }
        composedAngle = rotateAngle;
        return cells.region(layerPlace);
    }

    // Row by row: the stretches where some petal's coverage may change, merged, and
    // composed anew from the ring and the petals at the new angle.
    int first = INT_MAX;
    int last = INT_MIN;
    for (int i = 0; i < colors.size(); ++i) {
        for (const PinwheelMask *mask : {before.at(i), after.at(i)}) {
            if (!mask->isEmpty()) {
                first = qMin(first, mask->topRow());
                last = qMax(last, mask->bottom());
            }
        }
    }
    struct Track
    {
        const PinwheelMask *before;
        const PinwheelMask *after;
        const CoverageMask::Shade *shade;
    };
    QVarLengthArray<Track, 32> tracks;
    for (int i = 0; i < colors.size(); ++i) {
        tracks.append({before.at(i), after.at(i), &shades.at(i)});
    }
    // Petals on the row at the new angle, and the stretches they change, for one row.
    QVarLengthArray<const Track *, 32> onRow(tracks.size());
    QVarLengthArray<const PinwheelMask::Row *, 32> rowsAfter(tracks.size());
    QVarLengthArray<PinwheelSpan, 64> row(2 * tracks.size());
    for (int y = first; y <= last; ++y) {
        int spans = 0;
        int petals = 0;
        for (const Track &track : qAsConst(tracks)) {
            const PinwheelMask::Row *from = track.before->row(y);
            const PinwheelMask::Row *to = track.after->row(y);
            if (!from && !to) {
                continue;
            }
            spans += changedSpans(from, to, y, row.data() + spans);
            if (to) {
                onRow[petals] = &track;
                rowsAfter[petals] = to;
                ++petals;
            }
        }
        if (spans == 0) {
            continue;
        }
        std::sort(row.data(), row.data() + spans);
        int merged = 0;
        for (int k = 1; k < spans; ++k) {
            if (row[k].left <= row[merged].right) {
                row[merged].right = qMax(row[merged].right, row[k].right);
            } else {
                row[++merged] = row[k];
            }
        }
        QRgb *line = reinterpret_cast<QRgb *>(bits + y * stride);
        const PinwheelMask::Row *ringRow = ringMask->row(y);
        for (int k = 0; k <= merged; ++k) {
            const PinwheelSpan &span = row[k];
            cells.mark(y, span.left, span.right);
            std::fill(line + span.left, line + span.right, QRgb(0));
            if (ringRow) {
                ringMask->blend(line, *ringRow, span.left, span.right, ringShade);
            }
            for (int i = 0; i < petals; ++i) {
                const PinwheelMask::Row *petalRow = rowsAfter[i];
                if (petalRow->left < span.right && petalRow->right > span.left) {
                    onRow[i]->after->blend(line, *petalRow, span.left, span.right, *onRow[i]->shade);
                }
            }
        }
    }
    composedAngle = rotateAngle;
    return cells.region(layerPlace);
}

void Pinwheel::hidden()
{
    composed = false;
    layer.clear();
    ringMask.reset();
    masks.clear();
    masks.squeeze();
    apart.clear();
    keptBytes = 0;
    steps.clear();
    stepBytes = 0;
}

// The petal's coverage at `key`, kept while the kept coverage stays within its bound;
// nothing beyond it.
const PinwheelMask *Pinwheel::kept(const QWidget *widget, const QPainterPath &petal, qint64 key)
{
    auto found = masks.constFind(key);
    if (found != masks.constEnd()) {
        return &found.value();
    }
    if (keptBytes >= MaxBytes) {
        return nullptr;
    }
    PinwheelMask mask(petal, designToLayer(widget, layerPlace, key), layer.image().rect());
    keptBytes += mask.bytes();
    return &masks.insert(key, std::move(mask)).value();
}

// The pixels whose coverage differs between a petal's `from` and its `to`, kept for the
// step from key `fromKey` to `toKey` while the layer is small and the kept steps stay
// within their bound; nothing beyond it.
const PinwheelStep *Pinwheel::keptStep(qint64 fromKey, qint64 toKey, const PinwheelMask &from, const PinwheelMask &to)
{
    const QPair<qint64, qint64> key(fromKey, toKey);
    auto found = steps.constFind(key);
    if (found != steps.constEnd()) {
        return &found.value();
    }
    if (qint64(layer.image().width()) * layer.image().height() > StepPixels || stepBytes >= MaxStepBytes || !ringMask) {
        return nullptr;
    }
    PinwheelStep step;
    const PinwheelCells grid(layer.image().size());
    const int width = layer.image().width();
    QVector<uchar> before(width, 0);
    QVector<uchar> after(width, 0);
    QVector<QRgb> ringLine(width, 0);
    for (int y = qMin(firstRowOf(from, to), firstRowOf(to, from)), last = qMax(from.bottom(), to.bottom()); y <= last;
         ++y) {
        const PinwheelMask::Row *old = from.row(y);
        const PinwheelMask::Row *now = to.row(y);
        if (!old && !now) {
            continue;
        }
        const int left = qMin(old ? int(old->left) : INT_MAX, now ? int(now->left) : INT_MAX);
        const int right = qMax(old ? int(old->right) : INT_MIN, now ? int(now->right) : INT_MIN);
        std::fill(before.begin() + left, before.begin() + right, uchar(0));
        std::fill(after.begin() + left, after.begin() + right, uchar(0));
        std::fill(ringLine.begin() + left, ringLine.begin() + right, QRgb(0));
        if (old) {
            from.coverage(*old, before.data());
        }
        if (now) {
            to.coverage(*now, after.data());
        }
        if (const PinwheelMask::Row *ringRow = ringMask->row(y)) {
            ringMask->blend(ringLine.data(), *ringRow, left, right, ringShade);
        }
        for (int x = left; x < right; ++x) {
            if (before.at(x) != after.at(x)) {
                step.at.append(y * width + x);
                step.covers.append(char(after.at(x)));
                step.under.append(ringLine.at(x));
                const int cell = grid.cell(x, y);
                if (!step.cells.contains(cell)) {
                    step.cells.append(cell);
                }
            }
        }
    }
    step.at.squeeze();
    step.covers.squeeze();
    step.under.squeeze();
    step.cells.squeeze();
    stepBytes += step.bytes();
    return &steps.insert(key, std::move(step)).value();
}

// Whether no two petals share a pixel of what they cover before or after the turn from
// `fromAngle` to `toAngle`: each petal's changes can then be composed alone.
bool Pinwheel::sweptApart(const QVector<const PinwheelMask *> &before, const QVector<const PinwheelMask *> &after,
                          int fromAngle, int toAngle)
{
    const quint64 key = (quint64(before.size()) << 32) | quint64(fromAngle * 360 + toAngle);
    auto known = apart.constFind(key);
    if (known != apart.constEnd()) {
        return known.value();
    }
    int first = INT_MAX;
    int last = INT_MIN;
    for (int i = 0; i < before.size(); ++i) {
        first = qMin(first, firstRowOf(*before.at(i), *after.at(i)));
        first = qMin(first, firstRowOf(*after.at(i), *before.at(i)));
        last = qMax(last, qMax(before.at(i)->bottom(), after.at(i)->bottom()));
    }
    bool disjoint = true;
    QVarLengthArray<QPair<int, int>, 32> reach;
    for (int y = first; y <= last && disjoint; ++y) {
        reach.clear();
        for (int i = 0; i < before.size(); ++i) {
            const PinwheelMask::Row *a = before.at(i)->row(y);
            const PinwheelMask::Row *b = after.at(i)->row(y);
            if (a || b) {
                reach.append({qMin(a ? a->left : INT_MAX, b ? b->left : INT_MAX),
                              qMax(a ? a->right : INT_MIN, b ? b->right : INT_MIN)});
            }
        }
        std::sort(reach.begin(), reach.end());
        for (int k = 1; k < reach.size() && disjoint; ++k) {
            disjoint = reach.at(k).first >= reach.at(k - 1).second;
        }
    }
    apart.insert(key, disjoint);
    return disjoint;
}

void Pinwheel::compose(const QWidget *widget, const PixelPlace &at, const QPainterPath &ring,
                       const QPainterPath &petal, const QList<QColor> &colors, const QColor &ringColor,
                       int rotateAngle)
{
    const QTransform place = at.toPixels();
    if (layer.make(at, at.span(widget->size()))) {
        layerPlace = place;
        ringMask.reset();
        masks.clear();
        apart.clear();
        keptBytes = 0;
        steps.clear();
        stepBytes = 0;
    }
    QImage &pixels = *layer.pixels();
    pixels.fill(Qt::transparent);
    if (!ringMask) {
        ringMask.emplace(ring, designToLayer(widget, place, 0), pixels.rect());
    }
    ringShade = CoverageMask::shade(ringColor);
    shades.clear();
    for (const QColor &colour : colors) {
        shades.append(CoverageMask::shade(colour));
    }
    const QVector<qint64> angles = petalKeys(colors.size(), rotateAngle);
    QVector<const PinwheelMask *> petals;
    std::vector<PinwheelMask> passing; // coverage beyond the bound, for this frame only
    passing.reserve(size_t(colors.size()));
    for (int i = 0; i < colors.size(); ++i) {
        const PinwheelMask *mask = kept(widget, petal, angles.at(i));
        if (!mask) {
            passing.emplace_back(petal, designToLayer(widget, place, angles.at(i)), pixels.rect());
            mask = &passing.back();
        }
        petals.append(mask);
    }
    for (int y = 0; y < pixels.height(); ++y) {
        const PinwheelMask::Row *ringRow = ringMask->row(y);
        QRgb *line = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        if (ringRow) {
            ringMask->blend(line, *ringRow, 0, pixels.width(), ringShade);
        }
        for (int i = 0; i < petals.size(); ++i) {
            if (const PinwheelMask::Row *row = petals.at(i)->row(y)) {
                petals.at(i)->blend(line, *row, 0, pixels.width(), shades.at(i));
            }
        }
    }
    composed = true;
    composedAngle = rotateAngle;
}
