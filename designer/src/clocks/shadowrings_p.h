#ifndef ZEB_SHADOWRINGS_P_H
#define ZEB_SHADOWRINGS_P_H

#include "cache/cachewatch.h"
#include "cache/keptimage.h"
#include "cache/pixelplace.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <QVector>
#include <QtMath>

#include <functional>

class QPainter;
class QWidget;

// The shadow clock's three rings, composed in one picture of the widget's pixels and kept
// from frame to frame; the clock's paint shows it in place of what its ring step draws.
//
// A ring is a pie filled with a radial gradient, and the painter works such a gradient out
// for every pixel of the pie on every frame, twenty frames a second.  Here each ring's glow
// is painted whole once per size and look, with the pixels it shows on sorted by their angle
// from twelve: a frame works out the pie's coverage only of the pixels about each ring's
// moving end and composes those again.  The pixels are the pie's to within a level or two,
// but at a ring's end, which lies on the exact angle where the painter's arc ends on its
// curve: apart by up to 13 of 255 levels at the design size, and by up to 24 on the largest
// clock kept, whose rings are the furthest out.
// Kept for widgets of up to 400 x 400 pixels painted on whole device pixels; all of it is
// freed when the widget is hidden.
class ShadowRings : public WatchedCache
{
public:
    // What the glows are made of besides the widget's size and the painter's transform.
    struct Look
    {
        int radiusWidth = 0;
        int shadowWidth = 0;
        QColor colors[3];
        bool operator==(const Look &other) const;
    };
    // The glow of ring `ring` (0 hours, 1 minutes, 2 seconds), whose radius is the ring's
    // outer edge.
    using Glow = std::function<QRadialGradient(int ring)>;

    // Draws the rings swept over `angles` (degrees clockwise from twelve) as pies filled with
    // their glows, under the painter's transform.  False when a widget unit is not a device
    // pixel from the widget's origin on (see PixelPlace::unitPixels) or the widget is too
    // large to keep them: then nothing is drawn.
    bool draw(QPainter *painter, const QWidget *widget, const Look &look, const double angles[3], const Glow &glow);

    // The box, in design units, of the pixels that a ring whose glow lies between `inner`
    // and `outer` changes when its end moves from `before` to `now` sixteenths of a degree,
    // on a widget of `size`.
    QRectF changed(double inner, double outer, int before, int now, const QSize &size) const;

protected:
    // The glows are of the settings and the size, which the paint compares.
    void lookChanged() override {}
    void hidden() override;

private:
    void make(const PixelPlace &place, const Glow &glow);

    struct Pixel
    {
        float angle; // of its centre, clockwise from twelve, in radians
        int at;      // in the picture
    };
    struct Ring
    {
        QImage glow;               // the whole ring, over the picture
        QByteArray cover;          // the sector's coverage of each pixel, as last written
        QVector<Pixel> pixels;     // those the glow shows on, by angle
        double margin = M_PI / 2;  // a pixel this far in angle from an edge is not cut by it
        double span = -1;          // written last, in radians; -1 for none
    };
    struct Layer
    {
        bool made = false;
        bool tooLarge = false;
        QSize size;
        QTransform toWidget;
        Look look;
        QPointF centre;
        Ring rings[3];
        KeptImage picture;
    };
    Layer layer;
};

#endif // ZEB_SHADOWRINGS_P_H
