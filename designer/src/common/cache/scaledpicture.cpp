#include "cache/scaledpicture.h"

#include "files/picturefile.h"

#include <QPainter>
#include <QWidget>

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

qint64 ScaledPicture::bytes() const
{
    return qint64(cache.width()) * cache.height() * ((cache.depth() + 7) / 8);
}

void ScaledPicture::hidden()
{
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
    if (!valid || cacheSize != size || cacheMode != mode || cacheRatio != ratio) {
        // The aspect rule is settled in widget pixels, so the picture covers the same widget
        // pixels at every ratio; only then is it scaled to the screen's pixels.
        const QSize fitted = fittedSize(size, mode);
        if (fitted.isEmpty()) {
            cache = QPixmap();
        } else {
            cache = QPixmap::fromImage(source.scaled(fitted * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            cache.setDevicePixelRatio(ratio);
        }
        cacheSize = size;
        cacheMode = mode;
        cacheRatio = ratio;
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
    const qreal ratio = owner ? paintRatio(painter, owner) : device ? device->devicePixelRatioF() : 1.0;
    const QPixmap &pixmap = scaled(rect.size(), Qt::KeepAspectRatio, ratio, owner);
    if (pixmap.isNull()) {
        return;
    }
    const QSize fitted = fittedSize(rect.size(), Qt::KeepAspectRatio);
    const QPoint centre = rect.center();
    painter->drawPixmap(centre.x() - fitted.width() / 2, centre.y() - fitted.height() / 2, pixmap);
}
