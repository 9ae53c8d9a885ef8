#ifndef ZEB_PIXELSCAN_H
#define ZEB_PIXELSCAN_H

#include <QImage>
#include <QRgb>

#include <algorithm>

// Questions asked of a 32-bit picture (premultiplied or not: the alpha is the top byte of
// each pixel either way) before it is kept.  A picture without a translucent pixel is kept
// as one that says so (RGB32), and its blits are plain copies instead of a blend per pixel.
namespace PixelScan {

// Whether the `width` pixels of row `y` from column `left` on are all opaque.
inline bool opaqueRow(const QImage &image, int y, int left, int width)
{
    const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y)) + left;
    return std::all_of(line, line + width, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

// Whether every pixel of `image` is opaque.
inline bool opaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        if (!opaqueRow(image, y, 0, image.width())) {
            return false;
        }
    }
    return true;
}

} // namespace PixelScan

#endif // ZEB_PIXELSCAN_H
