#ifndef STRETCHPROBE_H
#define STRETCHPROBE_H

// Whether a control painted at a pixel ratio of 2 shows more than its picture at ratio 1
// stretched.  A control that keeps a picture made in widget pixels and stretches it onto a
// screen of ratio 2 shows exactly such a stretch (smooth or blocky), softer than its
// neighbours; one that paints at the screen's resolution resolves its edges within each
// widget pixel.
//
// The evidence is taken where the two differ: at an antialiased edge of the ratio-1 picture
// (a partly covered pixel, a blend of two clearly different neighbours) a sharp picture
// splits the widget pixel into device pixels of their own where a blocky stretch repeats it,
// and at any hard edge a sharp picture stays hard where a smooth stretch blurs it.  Smooth
// content (a gradient, a blurred glow) is the same either way and gives no evidence, and a
// sharp picture of whole-pixel shapes is a blocky stretch of itself: blockiness is only
// evidence at antialiased pixels.  A tile of the widget is stretched when nearly all of its
// evidence shows one of the two stretches.

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QVector>

namespace StretchProbe {

struct Result
{
    int evidence = 0;  // pixels of the ratio-1 picture at which a sharp picture differs from a stretch
    int stretched = 0; // of those, the ones the ratio-2 picture shows stretched
    // Tiles of the widget (in widget pixels) whose evidence is nearly all stretched.
    QVector<QRect> stretchedTiles;
};

// `one` is the picture at ratio 1, `two` the same control at ratio 2, twice as large each
// way.  Widget pixels in `ignored` give no evidence.
Result compare(const QImage &one, const QImage &two, const QRegion &ignored = QRegion());

// `one` drawn onto a picture of ratio 2 at the widget's origin, as a painter draws a kept
// picture of widget pixels there: smoothly, or without the smooth transformation hint.
QImage stretched(const QImage &one, bool smooth);

} // namespace StretchProbe

#endif // STRETCHPROBE_H
