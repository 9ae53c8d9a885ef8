#ifndef ZEB_EDGETRIANGLE_P_H
#define ZEB_EDGETRIANGLE_P_H

#include <QPolygon>

// The small marker triangle that several controls put on one edge of their rectangle: its
// base (2 x depth long) lies on the edge, centred, and its tip points into the rectangle.
// `edge` is 0 left, 1 right, 2 top, 3 bottom, the order of the controls' position
// enumerations; any other value gives an empty polygon.  A depth beyond the reach of any
// widget is held to it, so the corners stay within int.
namespace EdgeTriangle {

QPolygon inward(int edge, int width, int height, int depth);

} // namespace EdgeTriangle

#endif // ZEB_EDGETRIANGLE_P_H
