#ifndef ZEB_SWEEPDISC_P_H
#define ZEB_SWEEPDISC_P_H

#include "cachewatch.h"

#include <QBrush>
#include <QImage>
#include <QPointF>
#include <QRect>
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
    // pixels) and starting at `angle` degrees counter-clockwise from three o'clock.
    void draw(QPainter *painter, const QWidget *widget, const QPointF &centre, int angle, const Shape &shape);
    // The same in two steps, so that a caller can compose more over the sweep in between:
    // bring the frame to `angle` (false when there is nothing to draw), then blit it.
    bool prepare(const QPainter *painter, const QWidget *widget, const QPointF &centre, int angle, const Shape &shape);
    void blit(QPainter *painter) const;
    // The sweep as last prepared, transparent elsewhere; what a caller composed over it must
    // be taken off again before the next prepare().
    QImage *frameImage() { return &frame; }
    // Whether the blit covers the frame's pixels of row `y` from `left` up to `right`.
    bool blitCovers(int y, int left, int right) const;
    // Changes whenever the frame is made anew, and with it whatever lay over it.
    quint64 generation() const { return built; }

    qint64 bytes() const override;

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

    void build(const QWidget *widget, qreal ratio, const QPointF &centre, const Shape &shape);

    std::array<QRgb, Steps> colors{};  // premultiplied, from the start angle round
    std::array<QRgb, Steps> shown{};   // the colour of each angle in the frame
    bool shownValid = false;

    bool valid = false;
    quint64 built = 0;
    QPointF builtCentre;
    QImage frame;                // the sweep as last drawn, transparent elsewhere
    QVector<QRect> bands;        // the parts of the frame that hold the disc

    // Pixels wholly inside the disc and clear of the outline, by angle, in runs along a row:
    // those of angle a are insideRuns[insideStart[a]] up to insideRuns[insideStart[a + 1]].
    QVector<int> insideStart;
    QVector<Run> insideRuns;
    // Every other pixel that the disc or the outline touches, by angle in the same way.
    QVector<int> edgeStart;
    QVector<EdgePixel> edgePixels;
};

#endif // ZEB_SWEEPDISC_P_H
