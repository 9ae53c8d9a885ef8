/*
 * Draws the dial highlight by one of two routes: blitting a kept image, or filling the path
 * straight onto the painter. draw() first brings the box, transform and colour up to date,
 * forgetting the image when any of them changed. It then repaints the image if the painter's place
 * allows one, and what the image shows afterwards decides the route.
 */
#include "glassoverlay_p.h"

#include "cache/pixelplace.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace {

// Built once on first use. The cutting circle's top is at y = -38, so on the centre line the
// crescent runs from -89 to -38.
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

// Leaves its rotation, pen and brush on the painter, so a caller that goes on using the painter
// must save and restore around it.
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
    // The bounds follow the painter's transform alone: a paint under the same one maps no path.
    if (box.isNull() || world != transform) {
        transform = world;
        // The lean is applied before the world transform, matching the rotate() in
        // paintCrescent(); otherwise the box would miss the shape.
        const QTransform shape = QTransform().rotate(-20) * world;
        box = shape.map(crescent()).boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        image.forget();
    }
    // rgb() reports full alpha, so the initial 0 differs even from black, and a change of alpha
    // alone repaints nothing.
    if (color.rgb() != rgb) {
        rgb = color.rgb();
        image.forget();
    }
    // The image lands where painting in place would only at the same place within a pixel.
    const PixelPlace place = PixelPlace::of(painter, PixelPlace::ratioOf(painter, widget), box.topLeft());
    if (place.exact() && !image.shows(place, box.size())) {
        image.paintBox(widget, place, box, [&world, &color](QPainter *p) {
            p->setRenderHint(QPainter::Antialiasing);
            p->setWorldTransform(world, true);
            paintCrescent(p, color);
        });
    }
    if (!image.shows(place, box.size())) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        paintCrescent(painter, color);
        painter->restore();
        return;
    }
    image.blit(painter, place);
}
