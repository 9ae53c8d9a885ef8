#ifndef ZEB_COVERAGELAYER_H
#define ZEB_COVERAGELAYER_H

#include "cache/cachebounds.h"
#include "cache/cachewatch.h"
#include "cache/keptimage.h"
#include "cache/pixelplace.h"
#include "pixels/coveragemask.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTransform>

class QBrush;
class QColor;
class QPainter;
class QWidget;

// A layer of the widget's size, or of a band of its rows, into which a control writes moving
// shapes through coverage it keeps by a key of its own (an angle, a sweep, a phase), blitted
// over what lies under them.  Beyond a few megabytes of kept coverage (a large widget, looks
// that come only from outside) a shape is filled by the painter as it comes, with the same
// pixels.  The layer and the coverage are freed when the widget is hidden.
//
// The layer's pixels are those the widget is painted on, counted from the one its origin lies
// in (see PixelPlace): at a ratio such as 1.5 the origin often falls within a pixel, and the
// shapes, worked out through toLayer(), fall across the layer's pixels as a paint in place
// falls across the widget's.  Where no layer can (a painter that turns or scales otherwise
// than by the ratio) the control paints its shapes as they come.
class CoverageLayer : public WatchedCache
{
public:
    // Starts a frame of `widget` at `place`, that of its origin under the painter it is
    // painted with: the layer is made for the widget's pixels there (forgetting the coverage
    // of another size, ratio or place within a pixel), and what the last frame wrote is
    // cleared.  False when no layer shows what a paint in place shows there, or there is
    // nothing to draw on: then the shapes are to be painted as they come.
    bool begin(const QWidget *widget, const PixelPlace &place);
    // The same for the rows from `top` up to `bottom` (layer pixels) of the widget's width:
    // shapes that move within a band cost no more memory or blit than the band.  Layer pixels
    // keep counting from the widget's.
    bool begin(const QWidget *widget, const PixelPlace &place, int top, int bottom);
    // Where the frame lands, and widget units to layer pixels.
    const PixelPlace &place() const { return at; }
    QTransform toLayer() const { return at.toPixels(); }
    // The layer pixels the layer holds.
    QRect area() const { return QRect(QPoint(0, top), layer.image().size()); }
    // Forgets the kept coverage, after a change of the shapes' geometry.
    void clear();

    // Writes what `shape` paints within `box` (layer pixels) in `colour`, whose shade is
    // `shade`, through the coverage kept for `key`, or paints it when none can be kept.
    void fill(qint64 key, const QRect &box, const CoverageMask::Shade &shade, const QColor &colour,
              const CoverageMask::Shape &shape);
    // The same with `texture` placed at `origin` of the layer, or with `brush`, the brush
    // that places it so, when the coverage is not kept or `keep` is false.
    void fill(qint64 key, const QRect &box, const QImage &texture, const QPoint &origin, const QBrush &brush,
              bool keep, const CoverageMask::Shape &shape);

    // Blits what this frame wrote where the widget lies.
    void draw(QPainter *painter) const;

protected:
    // Coverage is geometry alone: the colours come with every frame.
    void lookChanged() override {}
    void hidden() override;

private:
    static constexpr qint64 MaxBytes = CacheBounds::CoverageBytes;

    bool start(const QWidget *widget, const PixelPlace &place, const QRect &pixels);
    QRect cut(const QRect &box) const;
    const CoverageMask *kept(qint64 key, const QRect &pixels, const CoverageMask::Shape &shape);
    void paint(const QRect &pixels, const QBrush &brush, const CoverageMask::Shape &shape);

    QHash<qint64, CoverageMask> masks;
    qint64 keptBytes = 0;
    KeptImage layer;
    PixelPlace at;
    int top = 0; // the layer pixel row of the image's first row
    QRect dirty; // what the frame wrote, in the image's pixels
};

#endif // ZEB_COVERAGELAYER_H
