#include "facecache.h"

void FaceCache::draw(QPainter *painter, const QWidget *widget, const Painter &paintFace)
{
    const qreal ratio = widget->devicePixelRatioF();
    const QSize pixels = widget->size() * ratio;
    if (pixels.isEmpty()) {
        return;
    }

    if (!valid || image.size() != pixels || image.devicePixelRatio() != ratio) {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // Same resolution as the widget, so that fonts in points keep their size.
        image.setDotsPerMeterX(qRound(widget->logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(widget->logicalDpiY() / 0.0254));
        image.fill(Qt::transparent);

        QPainter face(&image);
        face.setFont(widget->font());
        paintFace(&face);
        valid = true;
    }

    painter->save();
    painter->resetTransform();
    painter->drawImage(0, 0, image);
    painter->restore();
}
