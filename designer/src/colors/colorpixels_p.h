#ifndef ZEB_COLORPIXELS_P_H
#define ZEB_COLORPIXELS_P_H

#include <QtGlobal>

#include <cmath>

// The pixel settings of the colour pickers (border widths, handle heights, spacings, badge
// sizes) are stored as given.  They reach layouts, style sheets and the painter through
// here, held to a span far beyond any screen yet well inside what int geometry, Qt's
// layouts and the raster engine take, so INT_MAX in a border width draws a bounded shape
// instead of overflowing.
namespace ColorPixels {

constexpr qint64 Limit = qint64(1) << 20;

// A coordinate or length that may be negative.
inline int bound(qint64 pixels)
{
    return int(qBound(-Limit, pixels, Limit));
}

// A coordinate worked out in doubles; NaN gives 0.
inline int bound(double pixels)
{
    return std::isnan(pixels) ? 0 : int(qBound(-double(Limit), pixels, double(Limit)));
}

// A width, spacing or radius that means nothing below 0.
inline int extent(qint64 pixels)
{
    return int(qBound(qint64(0), pixels, Limit));
}

} // namespace ColorPixels

#endif // ZEB_COLORPIXELS_P_H
