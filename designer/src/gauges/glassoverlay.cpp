#include "glassoverlay_p.h"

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
    const qreal ratio = painter->device()->devicePixelRatioF();
    if (image.isNull() || world != transform || color.rgb() != rgb || image.devicePixelRatio() != ratio) {
        transform = world;
        rgb = color.rgb();

        // Whole pixels of offset keep the image's pixels on the widget's pixel grid, so the
        // antialiased edges come out as if drawn in place.
        const QTransform shape = QTransform().rotate(-20) * world;
        const QRect bounds = shape.map(crescent()).boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        image = QImage(bounds.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        origin = bounds.topLeft();

        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setWorldTransform(world * QTransform::fromTranslate(-origin.x(), -origin.y()));
        paintCrescent(&p, color);
    }

    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(origin, image);
    painter->restore();
}
