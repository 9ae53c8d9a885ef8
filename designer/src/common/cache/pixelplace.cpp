#include "cache/pixelplace.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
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
    return of(painter, ratioOf(painter, widget));
}

qreal PixelPlace::ratioOf(const QPainter *painter, const QWidget *widget)
{
    const QPaintDevice *device = painter ? painter->device() : nullptr;
    if (device && device->devType() != QInternal::Widget) {
        // A picture, or the painter a kept picture hands out, whose engine may paint on the
        // same pixels seen at another ratio (see KeptImage).
        return device->devicePixelRatioF();
    }
    // A widget's painter paints on the widget even when the paint goes into a picture: its
    // engine paints on what the pixels go to.
    const QPaintEngine *engine = painter ? painter->paintEngine() : nullptr;
    if (engine && engine->paintDevice()) {
        return engine->paintDevice()->devicePixelRatioF();
    }
    return widget->devicePixelRatioF();
}

bool PixelPlace::wholeUnits() const
{
    return keepable && whole(scale) && whole(origin.x()) && whole(origin.y());
}

bool PixelPlace::unitPixels() const
{
    return wholeUnits() && scale == 1;
}

QRect PixelPlace::widgetPixels(const QSize &size) const
{
    const QPoint from(qRound(origin.x()), qRound(origin.y()));
    const QPoint to(qRound(origin.x() + size.width() * scale), qRound(origin.y() + size.height() * scale));
    return QRect(from - corner, to - corner - QPoint(1, 1));
}

