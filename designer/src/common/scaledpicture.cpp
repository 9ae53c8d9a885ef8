#include "scaledpicture.h"

#include <QPainter>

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

const QPixmap &ScaledPicture::scaled(const QSize &size, Qt::AspectRatioMode mode)
{
    if (!valid || cacheSize != size || cacheMode != mode) {
        cache = source.isNull() || size.isEmpty()
            ? QPixmap()
            : QPixmap::fromImage(source.scaled(size, mode, Qt::SmoothTransformation));
        cacheSize = size;
        cacheMode = mode;
        valid = true;
    }
    return cache;
}

void ScaledPicture::drawFitted(QPainter *painter, const QRect &rect)
{
    if (source.isNull()) {
        return;
    }
    const QPixmap &pixmap = scaled(rect.size(), Qt::KeepAspectRatio);
    if (pixmap.isNull()) {
        return;
    }
    const QPoint centre = rect.center();
    painter->drawPixmap(centre.x() - pixmap.width() / 2, centre.y() - pixmap.height() / 2, pixmap);
}
