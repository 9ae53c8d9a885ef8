#include "cache/pixelplace.h"

#include "cache/cachewatch.h"

#include <QImage>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace {

// The transformation of `painter` to the pixels with what the control set on it taken away:
// widget units, the ratio and the widget's place.
QTransform widgetToPixels(const QPainter *painter)
{
    if (!painter->viewTransformEnabled() && painter->worldTransform().isIdentity()) {
        return painter->deviceTransform();
    }
    auto *reset = const_cast<QPainter *>(painter);
    reset->save();
    reset->resetTransform();
    const QTransform transform = reset->deviceTransform();
    reset->restore();
    return transform;
}

bool whole(qreal value)
{
    return value == std::floor(value);
}

} // namespace

PixelPlace PixelPlace::of(const QPainter *painter, qreal ratio, const QPointF &at)
{
    const QTransform toPixels = widgetToPixels(painter);
    PixelPlace place;
    place.scale = ratio;
    place.origin = QPointF(toPixels.dx(), toPixels.dy());
    const QPointF point = toPixels.map(at);
    place.keepable = toPixels.type() <= QTransform::TxScale && ratio > 0 && qFuzzyCompare(toPixels.m11(), ratio)
        && qFuzzyCompare(toPixels.m22(), ratio) && qAbs(point.x()) < 1e9 && qAbs(point.y()) < 1e9;
    if (place.keepable) {
        place.corner = QPoint(qFloor(point.x()), qFloor(point.y()));
        place.within = point - QPointF(place.corner);
    }
    return place;
}

QTransform PixelPlace::toPixels() const
{
    return QTransform(scale, 0, 0, scale, within.x(), within.y());
}

QSize PixelPlace::span(const QSize &size, qreal ratio, const QPointF &phase)
{
    // Up to the pixel the far edge falls in; a hair less than a whole pixel is none.
    const auto reach = [](qreal from, qreal length) { return qMax(0, qCeil(from + length - 1e-6)); };
    return QSize(reach(phase.x(), size.width() * ratio), reach(phase.y(), size.height() * ratio));
}

PixelPlace PixelPlace::of(const QPainter *painter, const QWidget *widget)
{
    return of(painter, WatchedCache::paintRatio(painter, widget));
}

bool PixelPlace::wholeUnits() const
{
    return keepable && whole(scale) && whole(origin.x()) && whole(origin.y());
}

QRect PixelPlace::widgetPixels(const QSize &size) const
{
    const QPoint from(qRound(origin.x()), qRound(origin.y()));
    const QPoint to(qRound(origin.x() + size.width() * scale), qRound(origin.y() + size.height() * scale));
    return QRect(from - corner, to - corner - QPoint(1, 1));
}

void PixelPlace::blit(QPainter *painter, const QImage &image, const QPoint &offset) const
{
    PixelBlit blit(painter, *this);
    blit.draw(image, offset);
}

void PixelPlace::blit(QPainter *painter, const QImage &image, const QPoint &offset, const QRect &part) const
{
    PixelBlit blit(painter, *this);
    blit.draw(image, offset, part);
}

PixelBlit::PixelBlit(QPainter *painter, const PixelPlace &place)
    : painter(painter)
    , place(place)
    // At a ratio of 1 or 2, with the widget's origin on a pixel, a picture drawn at a point of
    // the widget lands on whole pixels by itself: a copy, or Qt's own blit of doubled
    // pictures.  Anywhere else widget units are set to be pixels, and the picture is drawn
    // as the pixels it holds.
    , inUnits((place.ratio() == 1 || place.ratio() == 2) && whole(place.widgetOrigin().x()) && whole(place.widgetOrigin().y()))
    , saved(!inUnits || painter->viewTransformEnabled() || !painter->worldTransform().isIdentity())
{
    if (saved) {
        painter->save();
        painter->resetTransform();
        if (!inUnits) {
            painter->setWorldTransform(QTransform::fromScale(1 / place.ratio(), 1 / place.ratio()));
        }
    }
}

PixelBlit::~PixelBlit()
{
    if (saved) {
        painter->restore();
    }
}

void PixelBlit::draw(const QImage &image, const QPoint &offset)
{
    draw(image, offset, image.rect());
}

void PixelBlit::draw(const QImage &image, const QPoint &offset, const QRect &part)
{
    const bool whole = part == image.rect();
    const auto drawAt = [this, whole, &part](const QPointF &at, const QImage &pixels) {
        if (whole) {
            painter->drawImage(at, pixels);
        } else {
            painter->drawImage(at, pixels, part);
        }
    };
    const QPointF at = QPointF(place.pixel() + offset) - place.widgetOrigin();
    if (inUnits && image.devicePixelRatio() == place.ratio()) {
        drawAt(at / place.ratio(), image);
    } else if (image.devicePixelRatio() == 1 && !inUnits) {
        drawAt(at, image);
    } else {
        // The same pixels seen as a picture of ratio 1, without a copy.
        const QImage pixels(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
        if (inUnits) {
            painter->save();
            painter->setWorldTransform(QTransform::fromScale(1 / place.ratio(), 1 / place.ratio()));
            drawAt(at, pixels);
            painter->restore();
        } else {
            drawAt(at, pixels);
        }
    }
}

QPaintEngine *PlacedPainter::Shared::paintEngine() const
{
    return outer->paintEngine();
}

int PlacedPainter::Shared::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return image->width();
    case PdmHeight:
        return image->height();
    case PdmWidthMM:
        return image->widthMM();
    case PdmHeightMM:
        return image->heightMM();
    case PdmNumColors:
        return image->colorCount();
    case PdmDepth:
        return image->depth();
    case PdmDpiX:
        return image->logicalDpiX();
    case PdmDpiY:
        return image->logicalDpiY();
    case PdmPhysicalDpiX:
        return image->physicalDpiX();
    case PdmPhysicalDpiY:
        return image->physicalDpiY();
    case PdmDevicePixelRatio:
        return int(image->devicePixelRatioF());
    case PdmDevicePixelRatioScaled:
        return int(image->devicePixelRatioF() * devicePixelRatioFScale());
    }
    return 0;
}

// With a shift or a clip, the picture's pixels are painted through a painter on the same
// pixels seen as a picture of ratio 1, set to map widget units by the ratio and the shift: a
// painter that shares it takes that mapping whole (taking a ratio out and putting it back
// could leave the last bit of the shift off), and still tells the steps that it paints at the
// ratio.
PlacedPainter::PlacedPainter(QImage *image, const QPointF &shift, const QRect &clip)
    : cut(clip.isValid() && !clip.contains(image->rect()))
    , pixels(shift.isNull() && !cut ? QImage()
                                    : QImage(image->bits(), image->width(), image->height(), image->bytesPerLine(),
                                             image->format()))
    , outer(pixels.isNull() ? static_cast<QPaintDevice *>(image) : &pixels)
    , shared(image, &outer)
{
    if (!outer.isActive()) {
        return;
    }
    if (pixels.isNull()) {
        active = true;
        return;
    }
    const qreal ratio = image->devicePixelRatioF();
    if (cut) {
        outer.setClipRect(clip);
    }
    outer.setWorldTransform(QTransform(ratio, 0, 0, ratio, shift.x(), shift.y()));
    inner.reset(new QPainter);
    if (!inner->begin(&shared)) {
        inner.reset();
        return;
    }
    // The painter handed out maps as the widget's own does, or none is.
    const QTransform toPixels = inner->deviceTransform();
    active = toPixels.m11() == ratio && toPixels.m22() == ratio && toPixels.m12() == 0 && toPixels.m21() == 0
        && toPixels.dx() == shift.x() && toPixels.dy() == shift.y();
    if (!active) {
        inner.reset();
    }
}

// The shared painter ends before the one it shares.
PlacedPainter::~PlacedPainter()
{
    inner.reset();
}
