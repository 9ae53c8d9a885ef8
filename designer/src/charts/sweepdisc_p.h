#ifndef ZEB_SWEEPDISC_P_H
#define ZEB_SWEEPDISC_P_H

#include "cache/cachebounds.h"
#include "cache/cachewatch.h"
#include "cache/keptimage.h"
#include "cache/pixelplace.h"

#include <QBrush>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <QVector>

#include <array>
#include <functional>

class QColor;
class QPainter;
class QWidget;

// The radar's sweep: a disc and its outline filled with a conical gradient that turns, from
// the sweep colour at alpha 50 at its start angle counter-clockwise round to alpha 0.
//
// The painter works such a gradient out with an arc tangent for every pixel of every frame.
// Here the angle of every pixel and the coverage of the disc and its outline are worked out
// once per size, and the pixels are kept grouped by angle: a frame looks up one colour per
// angle and rewrites only the groups whose colour changed since the last frame (a turn of a
// few degrees moves the gradient's 50 levels over about a third of the disc), then blits the
// disc.  The pixels are the painter's to within a level or two.  All of it is freed when
// the widget is hidden.
//
// The frame holds the pixels the widget is painted on, counted from the one its origin lies
// in (see PixelPlace), and is made again when the widget lands elsewhere within a pixel.
// Where no frame shows what a paint in place shows (a painter that turns or scales otherwise
// than by the pixel ratio), the sweep is painted as it comes.
class SweepDisc : public WatchedCache
{
public:
    // Paints the disc (outline false: no pen) or its outline (no brush) with `brush`, in the
    // control's coordinates.
    using Shape = std::function<void(QPainter *painter, const QBrush &brush, bool outline)>;

    // The disc's size or outline changed.
    void invalidate() { valid = false; }
    void setColor(const QColor &color);

    // Draws the sweep at the widget's origin, its gradient centred at `centre` (widget
    // pixels) and starting at `angle` degrees counter-clockwise from three o'clock, in two
    // steps, so that a caller can compose more over the sweep in between: bring the frame to
    // `angle` (false when there is nothing to draw), then blit it.  `gradient` is the brush
    // the shape is filled and outlined with where the sweep is painted as it comes.
    bool prepare(const QPainter *painter, const QWidget *widget, const QPointF &centre, int angle,
                 const QBrush &gradient, const Shape &shape);
    void blit(QPainter *painter) const;
    // Whether the sweep prepared last is painted as it comes, with nothing to compose over.
    bool straight() const { return asItComes; }
    // The sweep as last prepared, transparent elsewhere; what a caller composed over it must
    // be taken off again before the next prepare().
    QImage *frameImage() { return frame.pixels(); }
    // Where the frame lands.
    const PixelPlace &place() const { return at; }
    // Whether the blit covers the frame's pixels of row `y` from `left` up to `right`.
    bool blitCovers(int y, int left, int right) const;
    // Changes whenever the frame is made anew, and with it whatever lay over it.
    quint64 generation() const { return built; }

protected:
    // The colours come from a setting, the shape from the size.
    void lookChanged() override {}
    void hidden() override;

private:
    // Angles are counted in 1/Steps of a turn: far finer than the gradient's 50 levels.
    static constexpr int Steps = 1024;

    struct Run
    {
        int offset; // of the first pixel, an index into the frame
        int count;
    };

    struct EdgePixel
    {
        int offset;      // index into the frame
        uchar disc;      // coverage by the disc
        uchar outline;   // coverage by the outline
    };

    void build(const QWidget *widget, const QPointF &centre, const Shape &shape);

    std::array<QRgb, Steps> colors{};  // premultiplied, from the start angle round
    std::array<QRgb, Steps> shown{};   // the colour of each angle in the frame
    bool shownValid = false;

    bool valid = false;
    quint64 built = 0;
    QPointF builtCentre;
    PixelPlace at;               // where the frame lands
    KeptImage frame;             // the sweep as last drawn, transparent elsewhere
    // Painted as it comes: the shape and brush to paint it with at the blit.
    bool asItComes = false;
    Shape shape;
    QBrush gradient;
    QVector<QRect> bands;        // the parts of the frame that hold the disc

    // Pixels wholly inside the disc and clear of the outline, by angle, in runs along a row:
    // those of angle a are insideRuns[insideStart[a]] up to insideRuns[insideStart[a + 1]].
    QVector<int> insideStart;
    QVector<Run> insideRuns;
    // Every other pixel that the disc or the outline touches, by angle in the same way.
    QVector<int> edgeStart;
    QVector<EdgePixel> edgePixels;
};

// The sweep's straight edge at each start angle it turns through, as the painter draws it
// over nothing: the gradient pen's premultiplied pixels, kept row by row.  A frame composes
// the current angle's pixels over the sweep's own frame before it is blitted, as drawing the
// edge over the disc would, and keeps the disc's pixels from under them to put back before
// the next frame.  The edges are forgotten with the widget's size and with any setting that
// shapes or colours them, and freed when the widget is hidden; beyond a bound an edge is
// drawn as it comes.
// It lives beside SweepDisc because it writes into the sweep's frame between prepare() and
// blit(), and must take its pixels off again before the next prepare().
class ScanEdges : public WatchedCache
{
public:
    struct Row
    {
        int y;
        int x;
        int count;
        int start; // index of its first pixel in `pixels`
    };
    struct Edge
    {
        QVector<Row> rows;
        QVector<QRgb> pixels;
        bool composable = true; // whether the sweep's blit shows all of it
    };

    void clear()
    {
        edges.clear();
        keptBytes = 0;
    }

    // Puts back the pixels of `sweep`'s frame that the last edge covered, unless the frame
    // was made anew since.
    void restore(SweepDisc *sweep);

    // Composes the edge of `angle` over `sweep`'s frame when it is kept or can be; false when
    // it must be drawn with `paint` (widget coordinates) after the sweep.
    bool compose(const QWidget *widget, SweepDisc *sweep, int angle, const QRect &box,
                 const std::function<void(QPainter *p)> &paint);


protected:
    // The edges' colours come from settings.
    void lookChanged() override {}
    void hidden() override;

private:
    static constexpr qint64 MaxBytes = CacheBounds::SweepEdgeBytes;

    // The edge painted alone over `box` (widget pixels), its painted stretch of each row.
    static Edge make(const QRect &box, const std::function<void(QPainter *p)> &paint, const SweepDisc *sweep);

    QHash<int, Edge> edges;
    qint64 keptBytes = 0;
    QTransform keptPlace;
    QSize keptSize;
    // The frame's pixels under the edge composed last, row by row.
    QVector<QRgb> under;
    QVector<Row> underRows;
    bool onFrame = false;
    quint64 frameGeneration = 0;
};

#endif // ZEB_SWEEPDISC_P_H
