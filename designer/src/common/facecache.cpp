#include "facecache.h"

// The parts of `image` to blit: bands of rows, each cut to the columns that hold a pixel
// that is not fully transparent, empty bands left out.  A blit costs about the same for a
// transparent pixel as for any other, so the corners beside a round dial and the empty
// rows between a hub and a highlight are worth leaving out; bands of this height keep
// the number of blits small.
static QVector<QRect> paintedBands(const QImage &image)
{
    const int bandHeight = 32;
    const int width = image.width();
    QVector<QRect> bands;
    QRect band;
    for (int y = 0; y < image.height(); ++y) {
        if (y % bandHeight == 0 && !band.isNull()) {
            bands.append(band);
            band = QRect();
        }
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int first = 0;
        while (first < width && line[first] == 0) {
            ++first;
        }
        if (first == width) {
            continue;
        }
        int last = width - 1;
        while (line[last] == 0) {
            --last;
        }
        band |= QRect(first, y, last - first + 1, 1);
    }
    if (!band.isNull()) {
        bands.append(band);
    }
    return bands;
}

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

void FaceCache::hidden()
{
    image = QImage();
    painted.clear();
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
    if (!valid || image.size() != pixels || image.devicePixelRatio() != ratio) {
        paint(&image, widget, ratio, paintFace);
        painted = trimmed ? paintedBands(image) : QVector<QRect>{image.rect()};
        valid = true;
    }

    if (painted.isEmpty()) {
        return;
    }
    painter->save();
    painter->resetTransform();
    for (const QRect &part : painted) {
        painter->drawImage(QPointF(part.topLeft()) / ratio, image, part);
    }
    painter->restore();
}
