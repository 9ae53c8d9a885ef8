#ifndef RULERPIXELS_H
#define RULERPIXELS_H

// Pixel readers shared by the ruler tests: where the light tick lines cross a column or a
// row of a rendered ruler, and whether a box holds any light (text) pixel.

#include <QImage>
#include <QRect>
#include <QVector>

namespace RulerPixels {

// Centres of the light runs along column x (vertical = true) or row y: each run is
// weighted by how far its pixels are lighter than `background`, so an antialiased
// one-pixel line at 29.3 reads as about 29.3.
inline QVector<double> lines(const QImage &image, int at, bool vertical, int background = 110)
{
    QVector<double> centres;
    const int count = vertical ? image.height() : image.width();
    double weight = 0;
    double sum = 0;
    for (int i = 0; i <= count; ++i) {
        int excess = 0;
        if (i < count) {
            const QRgb p = vertical ? image.pixel(at, i) : image.pixel(i, at);
            excess = qMax(0, qGray(p) - background);
        }
        if (excess > 10) {
            weight += excess;
            sum += excess * (i + 0.5);
        } else if (weight > 0) {
            centres << sum / weight;
            weight = 0;
            sum = 0;
        }
    }
    return centres;
}

inline bool hasLight(const QImage &image, const QRect &box, int background = 150)
{
    const QRect area = box.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) > background) {
                return true;
            }
        }
    }
    return false;
}

} // namespace RulerPixels

#endif // RULERPIXELS_H
