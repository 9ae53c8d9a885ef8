#include "cache/facecache.h"

#include "cache/cachebounds.h"
#include "pixels/pixelscan.h"

#include <QtMath>

#include <algorithm>

namespace {

// Painted stretches of a band closer than this many pixels are blitted as one.
constexpr int faceCacheGap = 32;

// The parts of `image` that hold paint: bands of rows, each cut to the stretches of columns
// that hold a pixel that is not fully transparent, empty bands left out.  A blit costs
// about the same for a transparent pixel as for any other, so the corners beside a round
// dial, the inside of a ring and the empty rows between a hub and a highlight are worth
// leaving out; bands of this height, and stretches joined across small gaps, keep the
// number of blits small.  A stretch that goes on straight down from the band above (a bar,
// the sides of a frame) lengthens the part above it: one blit instead of one per band.
QVector<QRect> paintedParts(const QImage &image)
{
    const int bandHeight = 32;
    const int width = image.width();
    QVector<QRect> parts;
    QVector<int> open; // the parts that reach the last row of the band above
    QVector<bool> inked(width);
    for (int top = 0; top < image.height(); top += bandHeight) {
        const int bottom = qMin(image.height(), top + bandHeight) - 1;
        std::fill(inked.begin(), inked.end(), false);
        int firstRow = -1;
        int lastRow = -1;
        for (int y = top; y <= bottom; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            bool any = false;
            for (int x = 0; x < width; ++x) {
                if (line[x] != 0) {
                    inked[x] = true;
                    any = true;
                }
            }
            if (any) {
                firstRow = firstRow < 0 ? y : firstRow;
                lastRow = y;
            }
        }
        QVector<int> reaching;
        int x = 0;
        while (firstRow >= 0 && x < width) {
            while (x < width && !inked.at(x)) {
                ++x;
            }
            if (x == width) {
                break;
            }
            const int first = x;
            int last = x;
            while (x < width) {
                if (inked.at(x)) {
                    last = x;
                    ++x;
                } else if (x - last <= faceCacheGap) {
                    ++x;
                } else {
                    break;
                }
            }
            const QRect part(first, firstRow, last - first + 1, lastRow - firstRow + 1);
            int index = -1;
            for (int above : qAsConst(open)) {
                const QRect &upper = parts.at(above);
                if (upper.left() == part.left() && upper.right() == part.right() && upper.bottom() + 1 == part.top()) {
                    index = above;
                    break;
                }
            }
            if (index >= 0) {
                parts[index].setBottom(part.bottom());
            } else {
                index = parts.size();
                parts.append(part);
            }
            if (part.bottom() == bottom) {
                reaching.append(index);
            }
        }
        open = reaching;
    }
    return parts;
}

// `part` of `image` cut into runs of rows, each told whether it holds no translucent
// pixel.  An opaque run is kept as a picture that says so, and its blits are copies: the
// same pixels, without the painter weighing each one by its alpha.  Runs of a few rows are
// not worth a blit of their own and stay with their neighbours.
QVector<QPair<QRect, bool>> opaqueRows(const QImage &image, const QRect &part)
{
    constexpr int shortest = 8;
    QVector<QPair<QRect, bool>> runs;
    auto append = [&runs, &part](int top, int bottom, bool opaque) {
        if (!runs.isEmpty() && runs.last().second == opaque) {
            runs.last().first.setBottom(bottom);
        } else {
            runs.append({QRect(part.left(), top, part.width(), bottom - top + 1), opaque});
        }
    };
    int top = part.top();
    bool opaque = false;
    for (int y = part.top(); y <= part.bottom() + 1; ++y) {
        bool rowOpaque = false;
        if (y <= part.bottom()) {
            rowOpaque = PixelScan::opaqueRow(image, y, part.left(), part.width());
        }
        if (y == part.top()) {
            opaque = rowOpaque;
        } else if (rowOpaque != opaque || y > part.bottom()) {
            append(top, y - 1, opaque && y - top >= shortest);
            top = y;
            opaque = rowOpaque;
        }
    }
    return runs;
}

// The picture the trimmed caches paint on: as large as the largest widget painted yet, up
// to a bound, of which each paint takes its widget's size from the top left corner.  A
// larger widget, or a trimmed face painted while another one is (a layer drawn within a
// layer), gets a picture of its own for the paint: a control shown large once must not leave
// a picture of its size behind.
QImage faceCacheScratch;
bool faceCacheScratchBusy = false;

class ScratchPicture
{
public:
    ScratchPicture(const QSize &pixels, qreal ratio)
    {
        const QSize shared = pixels.expandedTo(faceCacheScratch.size());
        if (faceCacheScratchBusy || qint64(shared.width()) * shared.height() > CacheBounds::SharedScratchPixels) {
            picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        } else {
            faceCacheScratchBusy = owner = true;
            QImage &scratch = faceCacheScratch;
            if (scratch.width() < pixels.width() || scratch.height() < pixels.height()) {
                scratch = QImage(shared, QImage::Format_ARGB32_Premultiplied);
            }
            // The shared pixels, seen as a picture of the widget's size.
            picture = QImage(scratch.bits(), pixels.width(), pixels.height(), scratch.bytesPerLine(),
                             QImage::Format_ARGB32_Premultiplied);
        }
        picture.setDevicePixelRatio(ratio);
    }
    ~ScratchPicture()
    {
        if (owner) {
            faceCacheScratchBusy = false;
        }
    }
    ScratchPicture(const ScratchPicture &) = delete;
    ScratchPicture &operator=(const ScratchPicture &) = delete;

    QImage picture;

private:
    bool owner = false;
};

// Paints `image` with `paint` as a painter on the widget would: made `pixels` large at
// `ratio` when it is not (a picture painted again at its size reuses its memory), at the
// widget's resolution so that fonts in points keep their size, cleared, in the widget's font,
// with `origin` (widget units) at `phase` within its first pixel, kept to `clip` (pixels of the
// picture) as Qt keeps a paint to the widget.  False when the phase cannot be painted at.
bool paintPicture(QImage *image, const QWidget *widget, const QSize &pixels, qreal ratio, const QPoint &origin,
                  const QPointF &phase, const QRect &clip, const KeptPicture::Painter &paint)
{
    if (image->size() != pixels || image->devicePixelRatio() != ratio) {
        *image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image->setDevicePixelRatio(ratio);
    }
    image->setDotsPerMeterX(qRound(widget->logicalDpiX() / 0.0254));
    image->setDotsPerMeterY(qRound(widget->logicalDpiY() / 0.0254));
    image->fill(Qt::transparent);

    PlacedPainter placed(image, phase, clip);
    if (!placed.isActive()) {
        return false;
    }
    QPainter *painter = placed.painter();
    painter->setFont(widget->font());
    if (!origin.isNull()) {
        painter->translate(-origin);
    }
    paint(painter);
    return true;
}

} // namespace

QSize KeptPicture::pixelsOf(const QSize &size, qreal ratio, const QPointF &phase)
{
    return PixelPlace::span(size, ratio, phase);
}

bool KeptPicture::paint(const QWidget *widget, const PixelPlace &place, Cut cut, const Painter &paint)
{
    const qreal ratio = place.ratio();
    const QPointF phase = place.phase();
    const QRect clip = place.widgetPixels(widget->size());
    const QSize pixels = pixelsOf(widget->size(), ratio, phase);
    whole = pixels;
    if (cut == Cut::Whole) {
        if (parts.size() != 1) {
            parts = QVector<Part>(1);
        }
        parts.first().at = QPoint();
        if (!paintPicture(&parts.first().pixels, widget, pixels, ratio, QPoint(), phase, clip, paint)) {
            clear();
            return false;
        }
        return true;
    }

    ScratchPicture scratch(pixels, ratio);
    parts.clear();
    if (!paintPicture(&scratch.picture, widget, pixels, ratio, QPoint(), phase, clip, paint)) {
        return false;
    }
    for (const QRect &rect : paintedParts(scratch.picture)) {
        for (const QPair<QRect, bool> &rows : opaqueRows(scratch.picture, rect)) {
            QImage part = scratch.picture.copy(rows.first);
            part.setDevicePixelRatio(ratio);
            if (rows.second) {
                part.reinterpretAsFormat(QImage::Format_RGB32);
            }
            parts.append({rows.first.topLeft(), part});
        }
    }
    return true;
}

bool KeptPicture::paintBox(const QWidget *widget, const PixelPlace &place, const QRect &box, const Painter &paint)
{
    const qreal ratio = place.ratio();
    const QPointF phase = place.phase();
    if (parts.size() != 1) {
        parts = QVector<Part>(1);
    }
    whole = pixelsOf(box.size(), ratio, phase);
    Part &part = parts.first();
    part.at = QPoint();
    // A sprite shows at other places than the one it is painted for: it is not kept to the
    // widget.
    if (!paintPicture(&part.pixels, widget, whole, ratio, box.topLeft(), phase, QRect(), paint)) {
        clear();
        return false;
    }
    return true;
}

void KeptPicture::blit(QPainter *painter, const PixelPlace &place) const
{
    if (parts.isEmpty()) {
        return;
    }
    PixelBlit blit(painter, place);
    for (const Part &part : parts) {
        blit.draw(part.pixels, part.at);
    }
}

void KeptPicture::paintInPlace(QPainter *painter, const QWidget *widget, const Painter &paint)
{
    painter->save();
    painter->resetTransform();
    painter->setFont(widget->font());
    paint(painter);
    painter->restore();
}

qint64 KeptPicture::bytes() const
{
    qint64 total = 0;
    for (const Part &part : parts) {
        total += part.pixels.sizeInBytes();
    }
    return total;
}

bool KeptPicture::opaque() const
{
    if (parts.size() != 1) {
        return false;
    }
    const Part &part = parts.first();
    return part.at.isNull() && part.pixels.size() == whole && part.pixels.format() == QImage::Format_RGB32;
}

void FaceCache::paint(QImage *image, const QWidget *widget, const Painter &paintFace)
{
    paint(image, widget, widget->devicePixelRatioF(), paintFace);
}

void FaceCache::paint(QImage *image, const QWidget *widget, qreal ratio, const Painter &paintFace)
{
    paintPicture(image, widget, widget->size() * ratio, ratio, QPoint(), QPointF(), QRect(), paintFace);
}

bool FaceCache::paint(QImage *image, const QWidget *widget, const PixelPlace &place, const Painter &paintFace)
{
    return paintPicture(image, widget, KeptPicture::pixelsOf(widget->size(), place.ratio(), place.phase()),
                        place.ratio(), QPoint(), place.phase(), place.widgetPixels(widget->size()), paintFace);
}

QFont FaceCache::widgetFont(const QWidget *widget, const QFont &font)
{
    QFont resolved = font.resolve(widget->font());
    resolved.resolve(QFont::AllPropertiesResolved);
    return resolved;
}

qint64 FaceCache::sharedBytes()
{
    return faceCacheScratch.sizeInBytes();
}

void FaceCache::hidden()
{
    picture.clear();
    valid = false;
}

void FaceCache::draw(QPainter *painter, const QWidget *widget, const Painter &paintFace)
{
    const qreal ratio = paintRatio(painter, widget);
    const QSize pixels = widget->size() * ratio;
    if (pixels.isEmpty()) {
        return;
    }

    watch(widget);
    const PixelPlace place = PixelPlace::of(painter, ratio);
    if (place.exact() && (!valid || paintedSize != pixels || paintedRatio != ratio || paintedPhase != place.phase())) {
        valid = picture.paint(widget, place, cut, paintFace);
        paintedSize = pixels;
        paintedRatio = ratio;
        paintedPhase = place.phase();
    }
    if (!place.exact() || !valid) {
        KeptPicture::paintInPlace(painter, widget, paintFace);
        return;
    }
    picture.blit(painter, place);
}
