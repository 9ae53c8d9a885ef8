#include "glassoverlay_p.h"

#include "cache/facecache.h"
#include "cache/pixelplace.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace {

const QPainterPath &crescent()
{
    static const QPainterPath shape = [] {
        QPainterPath dial;
        dial.addEllipse(QPointF(0, 0), 89, 89);
        QPainterPath below;
        below.addEllipse(QRectF(-178, -38, 356, 356));
        return dial.subtracted(below);
    }();
    return shape;
}

void paintCrescent(QPainter *painter, const QColor &color)
{
    QColor top = color;
    top.setAlpha(100);
    QColor bottom = color;
    bottom.setAlpha(30);
    QLinearGradient gradient(0, -89, 0, 0);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);

    painter->setPen(Qt::NoPen);
    painter->rotate(-20);
    painter->setBrush(gradient);
    painter->drawPath(crescent());
}

} // namespace

void GlassOverlay::draw(QPainter *painter, const QColor &color, const QWidget *widget)
{
    watch(widget);
    const QTransform world = painter->worldTransform();
    const qreal ratio = paintRatio(painter, widget);
    // The bounds follow the painter's transform alone: a paint under the same one maps no path.
    if (box.isNull() || world != transform) {
        transform = world;
        const QTransform shape = QTransform().rotate(-20) * world;
        box = shape.map(crescent()).boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        image = QImage();
    }
    const auto paintInPlace = [painter, &color] {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        paintCrescent(painter, color);
        painter->restore();
    };
    // The image lands where painting in place would only at the same place within a pixel.
    const PixelPlace place = PixelPlace::of(painter, ratio, box.topLeft());
    if (!place.exact()) {
        paintInPlace();
        return;
    }
    if (image.isNull() || color.rgb() != rgb || image.devicePixelRatio() != ratio || phase != place.phase()) {
        rgb = color.rgb();
        phase = place.phase();
        image = QImage(KeptPicture::pixelsOf(box.size(), ratio, phase), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);

        PlacedPainter placed(&image, phase);
        if (!placed.isActive()) {
            image = QImage();
            paintInPlace();
            return;
        }
        QPainter *p = placed.painter();
        p->setRenderHint(QPainter::Antialiasing);
        p->setWorldTransform(world * QTransform::fromTranslate(-box.left(), -box.top()));
        paintCrescent(p, color);
    }
    place.blit(painter, image);
}
