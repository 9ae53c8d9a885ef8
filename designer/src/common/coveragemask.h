#ifndef ZEB_COVERAGEMASK_H
#define ZEB_COVERAGEMASK_H

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QVector>

#include <array>

class QPainterPath;
class QTransform;

// The antialiased coverage of one shape under one transform, worked out once by the painter
// and kept as runs of pixels of a layer image, so that a control whose shapes move through a
// cycle of a few hundred places (a petal turning a degree a tick, a quarter of a pie turning
// by a step) writes them frame after frame at little more than the cost of copying pixels.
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
    // The coverage of `path` under `toLayer` (layer pixels), cut to a layer of `layerSize`.
    CoverageMask(const QPainterPath &path, const QTransform &toLayer, const QSize &layerSize);

    QRect bounds() const { return box; } // in layer pixels
    qint64 bytes() const;

    // Fills the shape in a solid colour over the layer's pixels.
    void fill(QImage *layer, const Shade &shade) const;
    // Fills the shape with `texture` placed with its top-left pixel at `origin` of the layer,
    // covering every pixel of the shape (a texture brush under a whole-pixel translation).
    void fill(QImage *layer, const QImage &texture, const QPoint &origin) const;

private:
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
