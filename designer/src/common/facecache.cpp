#include "facecache.h"

#include <algorithm>

namespace {

// Painted stretches of a band closer than this many pixels are blitted as one.
constexpr int faceCacheGap = 32;

// The parts of `image` that hold paint: bands of rows, each cut to the stretches of columns
// that hold a pixel that is not fully transparent, empty bands left out.  A blit costs
// about the same for a transparent pixel as for any other, so the corners beside a round
// dial, the inside of a ring and the empty rows between a hub and a highlight are worth
// leaving out; bands of this height, and stretches joined across small gaps, keep the
// number of blits small.
QVector<QRect> paintedParts(const QImage &image)
{
    const int bandHeight = 32;
    const int width = image.width();
    QVector<QRect> parts;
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
        if (firstRow < 0) {
            continue;
        }
        int x = 0;
        while (x < width) {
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
            parts.append(QRect(first, firstRow, last - first + 1, lastRow - firstRow + 1));
        }
    }
    return parts;
}

// The picture the trimmed caches paint on: as large as the largest widget painted yet, up
// to a bound, of which each paint takes its widget's size from the top left corner.  A
// larger widget, or a trimmed face painted while another one is (a layer drawn within a
// layer), gets a picture of its own for the paint: a control shown large once must not leave
// a picture of its size behind.
QImage faceCacheScratch;
bool faceCacheScratchBusy = false;
constexpr qint64 faceCacheScratchPixels = 1024 * 1024;

class ScratchPicture
{
public:
    ScratchPicture(const QSize &pixels, qreal ratio)
    {
        const QSize shared = pixels.expandedTo(faceCacheScratch.size());
        if (faceCacheScratchBusy || qint64(shared.width()) * shared.height() > faceCacheScratchPixels) {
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

} // namespace

void FaceCache::paint(QImage *image, const QWidget *widget, const Painter &paintFace)
{
    paint(image, widget, widget->devicePixelRatioF(), paintFace);
}

void FaceCache::paint(QImage *image, const QWidget *widget, qreal ratio, const Painter &paintFace)
{
    const QSize pixels = widget->size() * ratio;
    // A face repainted at the same size (a layer that moves) reuses its pixels' memory.
    if (image->size() != pixels || image->devicePixelRatio() != ratio) {
        *image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image->setDevicePixelRatio(ratio);
    }
    // Same resolution as the widget, so that fonts in points keep their size.
    image->setDotsPerMeterX(qRound(widget->logicalDpiX() / 0.0254));
    image->setDotsPerMeterY(qRound(widget->logicalDpiY() / 0.0254));
    image->fill(Qt::transparent);

    QPainter face(image);
    face.setFont(widget->font());
    paintFace(&face);
}

qint64 FaceCache::bytes() const
{
    qint64 total = image.sizeInBytes();
    for (const Part &part : parts) {
        total += part.pixels.sizeInBytes();
    }
    return total;
}

qint64 FaceCache::sharedBytes()
{
    return faceCacheScratch.sizeInBytes();
}

void FaceCache::hidden()
{
    image = QImage();
    parts = QVector<Part>();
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
    if (trimmed) {
        if (!valid || paintedSize != pixels || paintedRatio != ratio) {
            ScratchPicture scratch(pixels, ratio);
            paint(&scratch.picture, widget, ratio, paintFace);
            parts.clear();
            for (const QRect &rect : paintedParts(scratch.picture)) {
                QImage part = scratch.picture.copy(rect);
                part.setDevicePixelRatio(ratio);
                parts.append({rect.topLeft(), part});
            }
            paintedSize = pixels;
            paintedRatio = ratio;
            valid = true;
        }
        if (parts.isEmpty()) {
            return;
        }
        painter->save();
        painter->resetTransform();
        for (const Part &part : qAsConst(parts)) {
            painter->drawImage(QPointF(part.at) / ratio, part.pixels);
        }
        painter->restore();
        return;
    }

    if (!valid || image.size() != pixels || image.devicePixelRatio() != ratio) {
        paint(&image, widget, ratio, paintFace);
        valid = true;
    }
    painter->save();
    painter->resetTransform();
    painter->drawImage(QPointF(0, 0), image);
    painter->restore();
}
