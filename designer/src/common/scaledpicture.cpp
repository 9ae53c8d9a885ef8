/*
 * Keeps a source image and one pixmap scaled from it, so that repeated paints at the same size and
 * aspect mode skip the smooth scaling. A new source or a call to hidden() drops the pixmap, and
 * the next scaled() builds it again. Only the latest size is held, so alternating between two
 * sizes rescales every time.
 */
#include "scaledpicture.h"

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
    setImage(QImage(path));
}

qint64 ScaledPicture::bytes() const
{
    // Bits per pixel are rounded up to whole bytes: 100 x 50 at depth 32 counts 20000.
    return qint64(cache.width()) * cache.height() * ((cache.depth() + 7) / 8);
}

void ScaledPicture::hidden()
{
    cache = QPixmap();
    valid = false;
}

const QPixmap &ScaledPicture::scaled(const QSize &size, Qt::AspectRatioMode mode, const QWidget *owner)
{
    if (owner) {
        watch(owner);
    }
    if (!valid || cacheSize != size || cacheMode != mode) {
        cache = source.isNull() || size.isEmpty()
            ? QPixmap()
            : QPixmap::fromImage(source.scaled(size, mode, Qt::SmoothTransformation));
        cacheSize = size;
        cacheMode = mode;
        // Set for a null result too, so an empty size is not tried again until something changes.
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
    // Only a painter working directly on a widget yields an owner to watch; for other devices it
    // stays null.
    const QWidget *owner = device && device->devType() == QInternal::Widget ? static_cast<const QWidget *>(device)
                                                                            : nullptr;
    const QPixmap &pixmap = scaled(rect.size(), Qt::KeepAspectRatio, owner);
    if (pixmap.isNull()) {
        return;
    }
    const QPoint centre = rect.center();
    painter->drawPixmap(centre.x() - pixmap.width() / 2, centre.y() - pixmap.height() / 2, pixmap);
}
