/*
 * Blits a face from its kept picture, repainted first when stale, or paints straight on the widget
 * when none fits.
 */
#include "cache/facecache.h"

#include "cache/pixelplace.h"

#include <QPainter>
#include <QWidget>

QFont FaceCache::widgetFont(const QWidget *widget, const QFont &font)
{
    QFont resolved = font.resolve(widget->font());
    // Marks every property as set, so a painter resolving against the application's font replaces
    // none.
    resolved.resolve(QFont::AllPropertiesResolved);
    return resolved;
}

void FaceCache::draw(QPainter *painter, const QWidget *widget, const Painter &paintFace)
{
    const PixelPlace place = PixelPlace::of(painter, widget);
    if ((widget->size() * place.ratio()).isEmpty()) {
        return;
    }

    watch(widget);
    if (place.exact() && !picture.shows(place, widget->size())) {
        picture.paint(widget, place, cut, paintFace);
    }
    // Still true when the place is not exact or the painting above failed.
    if (!picture.shows(place, widget->size())) {
        KeptImage::paintInPlace(painter, widget, paintFace);
        return;
    }
    picture.blit(painter, place);
}
