/*
 * Keeps one scaled copy of a source picture and scales again only when a request differs from the
 * one the copy was made for. scaled() and covering() share that copy and its key, with a flag for
 * which of them made it, so a control that alternates between the two scales at every call.
 * drawFitted() finds the pixel ratio, takes the copy from scaled() and centres it. The references
 * returned all lead to the shared copy, so a later request can change what an earlier one shows.
 */
#include "cache/scaledpicture.h"

#include "cache/pixelplace.h"
#include "files/picturefile.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

void ScaledPicture::setImage(const QImage &image)
{
    source = image;
    valid = false;
    cache = QPixmap();
}

void ScaledPicture::load(const QString &path)
{
    setImage(PictureFile::readImage(path));
}

void ScaledPicture::hidden()
{
    // The source stays, so the next request scales it again without loading.
    cache = QPixmap();
    valid = false;
}

QSize ScaledPicture::fittedSize(const QSize &size, Qt::AspectRatioMode mode) const
{
    // As QImage::scaled works it out, a pixel at the least.
    return source.isNull() || size.isEmpty() ? QSize() : source.size().scaled(size, mode).expandedTo(QSize(1, 1));
}

const QPixmap &ScaledPicture::scaled(const QSize &size, Qt::AspectRatioMode mode, qreal ratio, const QWidget *owner)
{
    if (owner) {
        watch(owner);
    }
    if (!valid || cacheCovering || cacheSize != size || cacheMode != mode || cacheRatio != ratio) {
        // The aspect rule is settled in widget pixels, so the picture covers the same widget
        // pixels at every ratio; only then is it scaled to the screen's pixels.
        const QSize fitted = fittedSize(size, mode);
        // The null copy for an empty size or a null source is kept as a valid answer too.
        if (fitted.isEmpty()) {
            cache = QPixmap();
        } else {
            // 100 x 50 widget pixels at a ratio of 1.5 become 150 x 75 here; the ratio set on the
            // copy makes it draw as 100 x 50 again.
            cache = QPixmap::fromImage(source.scaled(fitted * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            cache.setDevicePixelRatio(ratio);
        }
        cacheSize = size;
        cacheMode = mode;
        cacheRatio = ratio;
        cacheCovering = false;
        valid = true;
    }
    return cache;
}

const QPixmap &ScaledPicture::covering(const QSize &size, qreal ratio, const QWidget *owner)
{
    if (owner) {
        watch(owner);
    }
    if (!valid || !cacheCovering || cacheSize != size || cacheRatio != ratio) {
        cache = QPixmap();
        if (!source.isNull() && !size.isEmpty()) {
            // Shown pixels per source pixel, the larger of the two ratios.
            const double scale = qMax(double(size.width()) / source.width(), double(size.height()) / source.height());
            // A source of 200 x 100 over 50 x 50 has the scale max(0.25, 0.5) = 0.5. It would show
            // as 100 x 50 and is cut to 50 x 50, for which 50 / 0.5 = 100 source pixels each way
            // are read.
            const int shownWidth = int(qMin<double>(size.width(), std::round(source.width() * scale)));
            const int shownHeight = int(qMin<double>(size.height(), std::round(source.height() * scale)));
            const QRect part(0, 0, int(qMin<double>(source.width(), std::ceil(shownWidth / scale))),
                             int(qMin<double>(source.height(), std::ceil(shownHeight / scale))));
            const QSize shown(qMax(1, shownWidth), qMax(1, shownHeight));
            cache = QPixmap::fromImage(
                source.copy(part).scaled(shown * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            cache.setDevicePixelRatio(ratio);
        }
        cacheSize = size;
        cacheRatio = ratio;
        cacheCovering = true;
        valid = true;
    }
    return cache;
}

void ScaledPicture::drawFitted(QPainter *painter, const QRect &rect)
{
    if (source.isNull()) {
        return;
    }
    const QPaintDevice *device = painter->device();
    const QWidget *owner = device && device->devType() == QInternal::Widget ? static_cast<const QWidget *>(device)
                                                                            : nullptr;
    const qreal ratio = owner ? PixelPlace::ratioOf(painter, owner) : device ? device->devicePixelRatioF() : 1.0;
    const QPixmap &pixmap = scaled(rect.size(), Qt::KeepAspectRatio, ratio, owner);
    if (pixmap.isNull()) {
        return;
    }
    const QSize fitted = fittedSize(rect.size(), Qt::KeepAspectRatio);
    const QPoint centre = rect.center();
    painter->drawPixmap(centre.x() - fitted.width() / 2, centre.y() - fitted.height() / 2, pixmap);
}
