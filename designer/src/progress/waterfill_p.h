#ifndef ZEB_WATERFILL_P_H
#define ZEB_WATERFILL_P_H

#include "cache/coveragelayer.h"
#include "cache/keptimage.h"
#include "cache/pixelplace.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QTransform>

class QPainter;
class QWidget;

// The two-wave water of the percent and water progress: two sine waves of one amplitude and
// density over a common level, the second half a box behind the first (or running against
// it), each closed along the bottom of the box and filled translucently inside the vessel,
// so the water is denser where the waves overlap.  The waves are worked out in doubles.
//
// The water is what lies both inside the vessel and below a wave.  Rather than intersecting
// the two shapes on every frame, the vessel is painted once in the water's colour and the
// waves are filled with that picture: a pixel then takes the vessel's coverage times the
// wave's, which is the intersection's but for a rounding at the vessel's rim.  All of it is
// worked out in the pixels the widget is painted on, from where its origin lies in them (see
// PixelPlace); where no picture shows what a paint in place shows, the water is filled as it
// comes, each wave cut to the vessel.
// Its own holder, not kept pictures: every frame writes the water through two coverage
// layers rather than blitting a picture it kept.
class WaterFill : public WatchedCache
{
public:
    // Where the surface stands: an empty or a full vessel has flat water whatever the phase.
    enum class Surface : int {
        Waving,
        Empty, // flat on the bottom of the box
        Full   // flat on the top of the box
    };

    struct Waves
    {
        // The box, in whole units: the waves are walked from startX to endX.
        int startX = 0;
        int startY = 0;
        int endX = 0;
        int endY = 0;
        double level = 0;     // the mean water line
        double amplitude = 0;
        double density = 0;   // radians per unit along x
        bool reverse = false; // the second wave runs against the first, 10 radians ahead
        Surface surface = Surface::Waving;
    };

    // The phase after one more frame: 0.6 radians on, and back to 0 once past half the box's
    // right coordinate.  The controls move it once per paint, so the waves move with every
    // repaint, whatever caused it.
    static double advance(double offset, int endX);

    // The surface of a vessel holding `value` of minValue..maxValue: flat at either end.
    static Surface surfaceAt(int value, int minValue, int maxValue)
    {
        return value == minValue ? Surface::Empty : value == maxValue ? Surface::Full : Surface::Waving;
    }

    // Fills the water of `waves` at phase `offset` inside `vessel` (both in the painter's
    // coordinates): the first wave at alpha 100, the second over it at alpha 200, both in
    // `color`, with no pen.
    // The waves' coverage is kept per phase for `widget`'s size, within a bound.
    void draw(QPainter *painter, const QWidget *widget, const Waves &waves, double offset, const QPainterPath &vessel,
              const QColor &color);

protected:
    // The colours are settings; the layers free themselves.
    void lookChanged() override {}
    void hidden() override
    {
        painted = false;
        tints[0].clear();
        tints[1].clear();
        deeps.clear();
    }

private:
    // The vessel painted in the water's colour at alpha 100 and 200 over `area` (layer
    // pixels), for the transform to layer pixels, vessel and colour they were painted for.
    KeptImage tints[2];
    bool painted = false;
    QRect area;
    QTransform transform;
    QRect clip; // the layer pixels the widget's paint is kept to
    QPainterPath vessel;
    QColor color;

    // The two waves of a phase, closed along the bottom of the box, and the rows below both,
    // which are blitted.
    struct Surfaces
    {
        QPolygonF waves[2];
        QRect deep;
    };
    // The waves under `toLayer`, walked over the columns of `within` (in what `toLayer` maps
    // to) and held to just outside it.
    static Surfaces walk(const QTransform &toLayer, const QRectF &within, const Waves &waves, double offset);

    // The waves of each phase seen, for the shape of waves and the place they were seen at:
    // the rows blitted below them, and the coverage of the band each wave crosses.
    Waves shape;
    QHash<qint64, QRect> deeps;
    CoverageLayer layers[2];
    bool sameShape(const Waves &waves) const;
    void forgetPhases();

    void paintTints(const PixelPlace &place, const QTransform &transform, const QRect &clip, const QPainterPath &vessel,
                    const QColor &color);
    static void drawAsItComes(QPainter *painter, const Waves &waves, double offset, const QPainterPath &vessel,
                              const QColor &color);
};

#endif // ZEB_WATERFILL_P_H
