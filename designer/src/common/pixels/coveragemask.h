#ifndef ZEB_COVERAGEMASK_H
#define ZEB_COVERAGEMASK_H

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QTransform>
#include <QVector>

#include <array>
#include <functional>

class QBrush;
class QPainter;
class QPainterPath;

// The antialiased coverage of one shape under one transform, worked out once by the painter
// and kept as runs of pixels of a layer image, so that a control whose shapes move through a
// cycle of a few hundred places (a quarter of a pie turning by a step, a wave rolling on by
// a phase) writes them frame after frame at little more than the cost of copying pixels.
// The writes use the painter's own arithmetic: the pixels are the ones the painter's fill of
// the shape would give on the same layer.
class CoverageMask
{
public:
    // A solid brush colour at every coverage, as the painter holds it (premultiplied from
    // 16 bits a channel): shade[255] is the colour, shade[c] the colour times c / 255.
    using Shade = std::array<QRgb, 256>;
    static Shade shade(const QColor &colour);

    CoverageMask() = default;
    // Paints a shape with the given brush on a painter in layer pixels, antialiased.
    using Shape = std::function<void(QPainter *painter, const QBrush &brush)>;

    // Fills `path` under `toLayer` (layer pixels), and the layer pixels it may touch.
    static Shape pathShape(const QPainterPath &path, const QTransform &toLayer);
    static QRect pathBox(const QPainterPath &path, const QTransform &toLayer);
    // The coverage of what `shape` paints within `box` (layer pixels).
    CoverageMask(const QRect &box, const Shape &shape);

    QRect bounds() const { return box; } // what the shape covers, in layer pixels
    qint64 bytes() const;

    // Fills the shape in a solid colour over the layer's pixels.
    void fill(QImage *layer, const Shade &shade) const;
    // Fills the shape with `texture` placed with its top-left pixel at `origin` of the layer,
    // covering every pixel of the shape (a texture brush under a whole-pixel translation).
    void fill(QImage *layer, const QImage &texture, const QPoint &origin) const;

private:
    void collect(const QImage &cover);

    struct Run
    {
        int x;
        int y;
        int length;
        int covers; // index of its coverage in `covers`, or -1 when covered whole
    };
    QVector<Run> runs;
    QByteArray covers;
    QRect box;
};

#endif // ZEB_COVERAGEMASK_H
