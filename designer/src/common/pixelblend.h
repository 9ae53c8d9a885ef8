#ifndef ZEB_PIXELBLEND_H
#define ZEB_PIXELBLEND_H

#include <QRgb>

// The raster painter's own arithmetic on premultiplied pixels, for layers that a control
// composes itself from coverage it had the painter work out once: the pixels come out as the
// painter would have made them.
namespace PixelBlend {

// Every channel of a premultiplied colour times a / 255, rounded as the painter rounds.
inline QRgb byteMul(QRgb colour, int a)
{
    const auto channel = [a](uint value) {
        const uint t = value * uint(a);
        return int((t + (t >> 8) + 0x80) >> 8);
    };
    return qRgba(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)), channel(qAlpha(colour)));
}

// A solid premultiplied colour over `pixel` at `coverage` (1 .. 255), as the painter fills a
// partly covered pixel.
inline QRgb over(QRgb pixel, QRgb colour, int coverage)
{
    const QRgb source = coverage == 255 ? colour : byteMul(colour, coverage);
    return source + byteMul(pixel, 255 - qAlpha(source));
}

} // namespace PixelBlend

#endif // ZEB_PIXELBLEND_H
