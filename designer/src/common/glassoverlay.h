#ifndef ZEB_GLASSOVERLAY_H
#define ZEB_GLASSOVERLAY_H

class QColor;
class QPainter;

// The glass highlight of the round dials: a crescent along the top of the dial (the disc
// of radius 89 less the disc of radius 178 centred 140 below the centre), leaning 20
// degrees to the upper left, filled from the colour at alpha 100 on the rim to alpha 30 at
// the centre's height.  The colour's own alpha is not used; the caller's colour is not
// changed.  Drawn about the painter's origin in design units.
namespace GlassOverlay {

void draw(QPainter *painter, const QColor &color);

} // namespace GlassOverlay

#endif // ZEB_GLASSOVERLAY_H
