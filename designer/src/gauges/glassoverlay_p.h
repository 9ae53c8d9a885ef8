#ifndef ZEB_GLASSOVERLAY_P_H
#define ZEB_GLASSOVERLAY_P_H

#include "cache/cachewatch.h"
#include "cache/keptimage.h"

#include <QColor>
#include <QRect>
#include <QTransform>

class QPainter;
class QWidget;

// The glass highlight of the round dials: a crescent along the top of the dial (the disc
// of radius 89 less the disc of radius 178 centred 140 below the centre), leaning 20
// degrees to the upper left, filled from the colour at alpha 100 on the rim to alpha 30 at
// the centre's height.  The colour's own alpha is not used; the caller's colour is not
// changed.  Drawn about the painter's origin in design units.
//
// Filling the gradient costs more than the rest of a dial together, so the crescent is
// painted once into an image of its own bounds and blitted until the painter's transform,
// the pixel ratio, the place of its corner within a pixel or the colour changes, and freed
// when `widget`, the dial it is drawn for, is hidden.
// Its own holder, not a kept sprite: its box follows the painter's transform in design units,
// not the widget's size.
class GlassOverlay : public WatchedCache
{
public:
    void draw(QPainter *painter, const QColor &color, const QWidget *widget);

protected:
    void lookChanged() override {}
    void hidden() override { image.clear(); }

private:
    KeptImage image;
    QTransform transform; // the painter's transform the image and its box are for
    QRect box;            // the crescent's bounds under it, a pixel to spare all round
    QRgb rgb = 0;         // the colour it was painted in
};

#endif // ZEB_GLASSOVERLAY_P_H
