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

// A gap a picker's layout puts between its parts (bars, swatches, groups) and the window
// around it then has to hold.  A picker lines up ten gaps or more, so each is held to
// GapLimit pixels: the widest setting asks for a few thousand pixels, not millions.
constexpr int GapLimit = 256;

inline int gap(qint64 pixels)
{
    return int(qBound(qint64(0), pixels, qint64(GapLimit)));
}

// What the gaps along one row or column of a picker's parts add up to at most, however many
// parts the row or column holds.
constexpr int GapRunLimit = 2048;

// A layout's spacing between a picker's parts: held like a gap, and -1 below 0, which a Qt
// layout takes as its style's spacing.
inline int layoutSpacing(qint64 pixels)
{
    return pixels < 0 ? -1 : gap(pixels);
}

} // namespace ColorPixels

#endif // ZEB_COLORPIXELS_P_H
