#ifndef ZEB_PIXELBLEND_H
#define ZEB_PIXELBLEND_H

#include <QRgb>

// The raster painter's own arithmetic on premultiplied pixels, for layers that a control
// composes itself from coverage it had the painter work out once: the pixels come out as the
// painter would have made them.
namespace PixelBlend {

// Every channel of a premultiplied colour times a / 255, rounded as the painter rounds:
// (t + (t >> 8) + 0x80) >> 8 of each channel's t = value * a, two channels at a time (a
// product fits its 16 bits, so the lanes never carry into each other).
inline QRgb byteMul(QRgb colour, int a)
{
    const uint factor = uint(a);
    uint low = (colour & 0xff00ff) * factor;
    low = ((low + ((low >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint high = ((colour >> 8) & 0xff00ff) * factor;
    high = (high + ((high >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return high | low;
}

// A premultiplied `source` over `pixel`, as the painter's source-over composes them.
inline QRgb sourceOver(QRgb pixel, QRgb source)
{
    return source + byteMul(pixel, 255 - qAlpha(source));
}

// A solid premultiplied colour over `pixel` at `coverage` (1 .. 255), as the painter fills a
// partly covered pixel.
inline QRgb over(QRgb pixel, QRgb colour, int coverage)
{
    return sourceOver(pixel, coverage == 255 ? colour : byteMul(colour, coverage));
}

} // namespace PixelBlend

#endif // ZEB_PIXELBLEND_H
