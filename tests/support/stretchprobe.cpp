#include "stretchprobe.h"

#include <QMap>
#include <QPainter>
#include <QPair>
#include <QPoint>
#include <QRect>

#include <cstdlib>

namespace StretchProbe {

namespace {

// Widget pixels a side of the tiles that are judged whole.
constexpr int Tile = 8;
// Evidence a tile needs before it is judged, and the share of it that makes it stretched.
constexpr int TileEvidence = 4;
constexpr double StretchedShare = 0.9;
// Two neighbours of an edge differ by more than this on some channel; smooth shading (a
// gradient, a blurred glow) moves less from one pixel to the next but one.
constexpr int EdgeContrast = 64;
// A device pixel within this of the stretch is the stretch (rounding of the painter).
constexpr int Same = 3;

int channel(QRgb pixel, int index)
{
    switch (index) {
    case 0:
        return qRed(pixel);
    case 1:
        return qGreen(pixel);
    case 2:
        return qBlue(pixel);
    default:
        return qAlpha(pixel);
    }
}

int difference(QRgb a, QRgb b)
{
    int largest = 0;
    for (int c = 0; c < 4; ++c) {
        largest = qMax(largest, std::abs(channel(a, c) - channel(b, c)));
    }
    return largest;
}

// Whether `pixel` is a partly covered pixel of an edge from `a` to `b`: a blend of the two
// (the same share of each on every channel), well inside.  A thin line of a colour of its
// own between two areas is no blend.
bool between(QRgb pixel, QRgb a, QRgb b)
{
    int widest = 0;
    int widestChannel = 0;
    for (int c = 0; c < 4; ++c) {
        const int span = std::abs(channel(b, c) - channel(a, c));
        if (span > widest) {
            widest = span;
            widestChannel = c;
        }
    }
    if (widest <= EdgeContrast) {
        return false;
    }
    const double t = double(channel(pixel, widestChannel) - channel(a, widestChannel))
        / (channel(b, widestChannel) - channel(a, widestChannel));
    if (t <= 0.15 || t >= 0.85) {
        return false;
    }
    for (int c = 0; c < 4; ++c) {
        const double blend = channel(a, c) + t * (channel(b, c) - channel(a, c));
        if (std::abs(blend - channel(pixel, c)) > 2 * Same + 2) {
            return false;
        }
    }
    return true;
}

// The largest difference between the 2 x 2 device pixels of widget pixel (x, y) in `two`
// and those of `reference` (or the one colour `flat` when `reference` is null).
int blockDifference(const QImage &two, int x, int y, const QImage *reference, QRgb flat)
{
    int largest = 0;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const QRgb expected = reference ? reference->pixel(2 * x + i, 2 * y + j) : flat;
            largest = qMax(largest, difference(two.pixel(2 * x + i, 2 * y + j), expected));
        }
    }
    return largest;
}

} // namespace

QImage stretched(const QImage &one, bool smooth)
{
    QImage source = one.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    source.setDevicePixelRatio(1);
    QImage two(source.size() * 2, QImage::Format_ARGB32_Premultiplied);
    two.setDevicePixelRatio(2);
    two.fill(Qt::transparent);
    QPainter painter(&two);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(QRect(QPoint(0, 0), source.size()), source);
    painter.end();
    two.setDevicePixelRatio(1);
    return two;
}

Result compare(const QImage &oneImage, const QImage &twoImage, const QRegion &ignored)
{
    Result result;
    const QImage one = oneImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage two = twoImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (two.size() != one.size() * 2) {
        return result;
    }
    const QImage smooth = stretched(one, true);

    // Per tile: the antialiased pixels and those of them shown blocky, and all the evidence and
    // that of it shown smoothly stretched.  A sharp picture of whole-pixel shapes is a blocky
    // stretch of its ratio-1 picture at their hard edges, so blockiness counts at antialiased
    // pixels only.
    struct Tally
    {
        int partial = 0;
        int blocky = 0;
        int edges = 0;
        int smooth = 0;
    };
    QMap<QPair<int, int>, Tally> tiles;
    for (int y = 1; y + 1 < one.height(); ++y) {
        for (int x = 1; x + 1 < one.width(); ++x) {
            if (ignored.contains(QPoint(x, y))) {
                continue;
            }
            const QRgb pixel = one.pixel(x, y);
            const QRgb left = one.pixel(x - 1, y);
            const QRgb right = one.pixel(x + 1, y);
            const QRgb up = one.pixel(x, y - 1);
            const QRgb down = one.pixel(x, y + 1);
            const bool partial = between(pixel, left, right) || between(pixel, up, down);
            const bool hard = qMax(qMax(difference(pixel, left), difference(pixel, right)),
                                   qMax(difference(pixel, up), difference(pixel, down)))
                    > EdgeContrast
                && blockDifference(smooth, x, y, nullptr, pixel) > 4 * Same;
            if (!partial && !hard) {
                continue;
            }
            Tally &tile = tiles[qMakePair(x / Tile, y / Tile)];
            ++result.evidence;
            ++tile.edges;
            // A blocky stretch repeats the pixel, a smooth one blends it with its neighbours.
            const bool blocky = partial && blockDifference(two, x, y, nullptr, pixel) <= Same;
            const bool blended = blockDifference(two, x, y, &smooth, 0) <= Same;
            if (partial) {
                ++tile.partial;
                tile.blocky += blocky ? 1 : 0;
            }
            tile.smooth += blended ? 1 : 0;
            result.stretched += blocky || blended ? 1 : 0;
        }
    }
    for (auto it = tiles.cbegin(); it != tiles.cend(); ++it) {
        const Tally &tile = it.value();
        if ((tile.partial >= TileEvidence && tile.blocky >= StretchedShare * tile.partial)
            || (tile.edges >= TileEvidence && tile.smooth >= StretchedShare * tile.edges)) {
            result.stretchedTiles.append(QRect(it.key().first * Tile, it.key().second * Tile, Tile, Tile));
        }
    }
    return result;
}

} // namespace StretchProbe
