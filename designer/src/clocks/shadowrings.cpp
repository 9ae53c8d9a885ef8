#include "shadowrings_p.h"

#include "cache/cachebounds.h"
#include "cache/pixelplace.h"
#include "pixels/pixelblend.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The area of a pixel on the positive side of a line whose unit normal is (nx, ny), the
// pixel's centre `distance` from it.
double shadowClockCut(double distance, double nx, double ny)
{
    double a = std::abs(nx);
    double b = std::abs(ny);
    if (a < b) {
        std::swap(a, b);
    }
    const double reach = (a + b) / 2;
    if (distance >= reach) {
        return 1;
    }
    if (distance <= -reach) {
        return 0;
    }
    if (std::abs(distance) <= (a - b) / 2) {
        return 0.5 + distance / a;
    }
    const double left = reach - std::abs(distance);
    const double corner = left * left / (2 * a * b);
    return distance > 0 ? 1 - corner : corner;
}

// The box, in design units, of the band of a ring between `inner` and `outer` from `from` to
// `to` degrees clockwise from twelve.
QRectF shadowClockBand(double inner, double outer, double from, double to)
{
    const auto at = [](double radius, double degrees) {
        const double a = degrees * M_PI / 180;
        return QPointF(radius * std::sin(a), -radius * std::cos(a));
    };
    const QPointF corners[4] = {at(inner, from), at(outer, from), at(inner, to), at(outer, to)};
    double left = corners[0].x();
    double right = left;
    double top = corners[0].y();
    double bottom = top;
    const auto take = [&](const QPointF &p) {
        left = qMin(left, p.x());
        right = qMax(right, p.x());
        top = qMin(top, p.y());
        bottom = qMax(bottom, p.y());
    };
    for (const QPointF &corner : corners) {
        take(corner);
    }
    // The band bulges out to its outer radius where it crosses an axis.
    for (int quarter = int(std::ceil(from / 90)); quarter * 90 <= to; ++quarter) {
        take(at(outer, quarter * 90));
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace

bool ShadowRings::Look::operator==(const Look &other) const
{
    return radiusWidth == other.radiusWidth && shadowWidth == other.shadowWidth && colors[0] == other.colors[0]
        && colors[1] == other.colors[1] && colors[2] == other.colors[2];
}

void ShadowRings::hidden()
{
    layer = Layer();
}

bool ShadowRings::draw(QPainter *painter, const QWidget *widget, const Look &look, const double angles[3],
                       const Glow &glow)
{
    const PixelPlace place = PixelPlace::of(painter, widget);
    if (!place.unitPixels()) {
        return false;
    }
    watch(widget);
    const QSize size = widget->size();
    const QTransform toWidget = painter->worldTransform();
    if (!layer.made || layer.size != size || layer.toWidget != toWidget || !(layer.look == look)) {
        layer = Layer();
        layer.made = true;
        layer.size = size;
        layer.toWidget = toWidget;
        layer.look = look;
        // About 4 MB at the bound, 1 MB at 200 x 200; larger clocks draw the rings as they come.
        layer.tooLarge = qint64(size.width()) * size.height() > CacheBounds::RingPixels;
        if (!layer.tooLarge) {
            make(place, glow);
        }
    }
    if (layer.tooLarge) {
        return false;
    }

    const int w = layer.size.width();
    QRgb *picture = reinterpret_cast<QRgb *>(layer.picture.pixels()->bits());
    const auto compose = [this, picture](int at) {
        QRgb pixel = 0;
        for (const Ring &ring : layer.rings) {
            const int cover = uchar(ring.cover.at(at));
            if (cover > 0) {
                const QRgb glow = reinterpret_cast<const QRgb *>(ring.glow.constBits())[at];
                pixel = PixelBlend::over(pixel, glow, cover);
            }
        }
        picture[at] = pixel;
    };

    for (int k = 0; k < 3; ++k) {
        Ring &ring = layer.rings[k];
        // The pie's sweep, in whole sixteenths of a degree as a pie takes it.
        const double span = std::trunc(angles[k] * 16) / 16 * M_PI / 180;
        if (ring.span == span || ring.pixels.isEmpty()) {
            continue;
        }
        const double m = ring.margin;
        const double ex = std::sin(span);
        const double ey = -std::cos(span);
        const auto coverage = [&](const Pixel &pixel) {
            double apart = std::abs(pixel.angle - span);
            apart = qMin(apart, 2 * M_PI - apart);
            const bool nearStart = pixel.angle < m || pixel.angle > 2 * M_PI - m;
            const bool nearEnd = apart < m;
            if (!nearStart && !nearEnd) {
                return pixel.angle < span ? 255 : 0;
            }
            const double dx = pixel.at % w + 0.5 - layer.centre.x();
            const double dy = pixel.at / w + 0.5 - layer.centre.y();
            // Right of twelve, and on the near side of the end: the pie's two straight edges.
            const double start = qBound(0.0, 0.5 + dx, 1.0);
            const double end = shadowClockCut(dx * ey - dy * ex, ey, -ex);
            double cover = !nearEnd ? start
                : !nearStart        ? end
                : span <= M_PI      ? qMax(0.0, start + end - 1)
                                    : qMin(1.0, start + end);
            return int(cover * 255 + 0.5);
        };
        const auto write = [&](double from, double to) {
            auto first = std::lower_bound(ring.pixels.cbegin(), ring.pixels.cend(), from,
                                          [](const Pixel &p, double a) { return p.angle < a; });
            for (auto pixel = first; pixel != ring.pixels.cend() && pixel->angle <= to; ++pixel) {
                const char cover = char(coverage(*pixel));
                if (ring.cover.at(pixel->at) != cover) {
                    ring.cover[pixel->at] = cover;
                    compose(pixel->at);
                }
            }
        };
        // A sweep that grew changes only the pixels between its old and new end; one that
        // shrank (a new hour, minute or half day) is written whole.
        const double from = ring.span < 0 || span < ring.span ? -1.0 : ring.span - m;
        const double to = ring.span < 0 || span < ring.span ? 8.0 : span + m;
        write(from, to);
        if (from < m) {
            write(2 * M_PI - m, 8.0);
        }
        if (to > 2 * M_PI - m) {
            write(-1.0, m);
        }
        ring.span = span;
    }

    layer.picture.blit(painter, place);
    return true;
}

void ShadowRings::make(const PixelPlace &place, const Glow &glow)
{
    const int w = layer.size.width();
    const int h = layer.size.height();
    layer.picture.clear();
    layer.picture.make(place, layer.size);
    layer.centre = layer.toWidget.map(QPointF(0, 0));
    for (int k = 0; k < 3; ++k) {
        Ring &ring = layer.rings[k];
        ring.cover = QByteArray(w * h, 0);
        const QRadialGradient gradient = glow(k);
        const double outer = gradient.radius();
        if (outer <= 0 || w <= 0 || h <= 0) {
            continue;
        }
        // The whole pie in the glow: its round edge's coverage is the pie's own.
        QPainterPath whole;
        whole.moveTo(0, 0);
        whole.arcTo(QRectF(-outer, -outer, 2 * outer, 2 * outer), 90, -360);
        whole.closeSubpath();
        ring.glow = QImage(layer.size, QImage::Format_ARGB32_Premultiplied);
        ring.glow.fill(Qt::transparent);
        QPainter p(&ring.glow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(layer.toWidget);
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawPath(whole);
        p.end();

        double nearest = std::numeric_limits<double>::max();
        for (int y = 0; y < h; ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(ring.glow.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                if (row[x] == 0) {
                    continue;
                }
                const double dx = x + 0.5 - layer.centre.x();
                const double dy = y + 0.5 - layer.centre.y();
                double angle = std::atan2(dx, -dy);
                if (angle < 0) {
                    angle += 2 * M_PI;
                }
                ring.pixels.append({float(angle), y * w + x});
                nearest = qMin(nearest, std::hypot(dx, dy));
            }
        }
        std::sort(ring.pixels.begin(), ring.pixels.end(),
                  [](const Pixel &a, const Pixel &b) { return a.angle < b.angle; });
        // A pixel is cut by a line through the centre only within 0.71 pixels of it; a little
        // more covers the angles kept in single precision.
        ring.margin = nearest > 0.8 ? std::asin(0.8 / nearest) + 1e-4 : M_PI / 2;
    }
}

QRectF ShadowRings::changed(double inner, double outer, int before, int now, const QSize &size) const
{
    // A sweep that shrank (a new hour, minute or half day) changes the whole ring.
    QRectF band = now < before || before < 0 ? QRectF(-outer, -outer, 2 * outer, 2 * outer)
                                             : shadowClockBand(inner, outer, before / 16.0, now / 16.0);
    if (!(layer.made && !layer.tooLarge && layer.size == size)) {
        // A gradient filled as it comes is worked out along each row from where the pie
        // starts on it: the rows the moving end crosses change a little all along.
        band = QRectF(-outer, band.top(), 2 * outer, band.height());
    }
    return band;
}
