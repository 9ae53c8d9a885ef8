#include "waterfill_p.h"

#include "cache/cachebounds.h"
#include "values/drawbounds.h"

#include <QPainter>
#include <QPaintDevice>
#include <QWidget>

#include <cmath>
#include <cstring>

double WaterFill::advance(double offset, int endX)
{
    offset += 0.6;
    return offset > endX / 2 ? 0.0 : offset;
}

void WaterFill::draw(QPainter *painter, const QWidget *widget, const Waves &waves, double offset,
                     const QPainterPath &vessel, const QColor &color)
{
    // Flat water on the bottom of the box encloses nothing.
    if (waves.surface == Surface::Empty) {
        return;
    }

    watch(widget);
    // The water is blitted with the painter's transform reset to the widget's units.  A
    // painter's combined transform also holds the scale to the pixels it paints on, which a
    // reset leaves in place (a widget rendered into a picture of two pixels a unit paints
    // through a scale of 2): that scale is taken out here and is the ratio of the tints.
    const QTransform full = painter->combinedTransform();
    painter->save();
    painter->resetTransform();
    const QTransform toDevice = full * painter->combinedTransform().inverted();
    const qreal ratio = paintRatio(painter, widget);
    const QPaintDevice *device = painter->device();
    if (!painted || toDevice != transform || ratio != this->ratio || vessel != this->vessel
        || color != this->color) {
        paintTints(toDevice, ratio, QRect(0, 0, device->width(), device->height()), vessel, color);
    }
    if (area.isEmpty()) {
        painter->restore();
        return;
    }

    painter->setClipRect(area, Qt::IntersectClip);
    if (waves.surface == Surface::Full) {
        // Flat on the top of the box, which holds the whole vessel.
        painter->drawImage(area.topLeft(), tints[0]);
        painter->drawImage(area.topLeft(), tints[1]);
        painter->restore();
        return;
    }

    // The waves of one phase look the same on every pass of the cycle: below the band they
    // cross, the tints are blitted; the band itself is written through the coverage kept for
    // the phase, one layer a wave, each blitted as the painter would have filled it.
    if (!sameShape(waves) || widget->size() * ratio != shapeSize) {
        forgetPhases();
        shape = waves;
        shapeSize = widget->size() * ratio;
    }
    qint64 phase;
    static_assert(sizeof(phase) == sizeof(offset), "a phase is keyed by its bits");
    std::memcpy(&phase, &offset, sizeof(phase));
    auto known = deeps.constFind(phase);
    Surfaces surfaces;
    if (known == deeps.constEnd()) {
        surfaces = walk(toDevice, waves, offset);
        known = deeps.size() < CacheBounds::WaterPhases ? deeps.insert(phase, surfaces.deep) : deeps.constEnd();
    }
    const QRect deep = known != deeps.constEnd() ? known.value() : surfaces.deep;
    if (!deep.isEmpty()) {
        painter->save();
        painter->setClipRect(deep, Qt::IntersectClip);
        painter->drawImage(area.topLeft(), tints[0]);
        painter->drawImage(area.topLeft(), tints[1]);
        painter->restore();
    }

    const QRect box(area.topLeft() * ratio, area.size() * ratio);
    const QPoint origin = box.topLeft();
    for (int i = 0; i < 2; ++i) {
        if (!layers[i].begin(widget, ratio)) {
            continue;
        }
        // A texture's brush transform counts in the texture's own pixels.
        QBrush water(tints[i]);
        water.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
        layers[i].fill(phase, box, tints[i], origin, water, true, [&](QPainter *p, const QBrush &brush) {
            if (surfaces.bands[i].isEmpty()) {
                surfaces = walk(toDevice, waves, offset);
            }
            p->setTransform(QTransform::fromScale(ratio, ratio), true);
            p->setPen(Qt::NoPen);
            p->setBrush(brush);
            p->drawPolygon(surfaces.bands[i]);
        });
        layers[i].draw(painter);
    }

    // What the box's bottom leaves of the area below the blitted rows, if anything.
    if (!deep.isEmpty() && deep.bottom() < area.bottom()) {
        if (surfaces.waves[0].isEmpty()) {
            surfaces = walk(toDevice, waves, offset);
        }
        painter->setClipRect(QRect(QPoint(area.left(), deep.bottom() + 1), area.bottomRight()), Qt::IntersectClip);
        painter->setPen(Qt::NoPen);
        for (int i = 0; i < 2; ++i) {
            QBrush water(tints[i]);
            water.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
            painter->setBrush(water);
            painter->drawPolygon(surfaces.waves[i]);
        }
    }
    painter->restore();
}

WaterFill::Surfaces WaterFill::walk(const QTransform &toDevice, const Waves &waves, double offset) const
{
    // Only the columns over the vessel are walked, one unit beyond each side.  The waves
    // are graphs over x, so points held to just outside the vessel's pixels cut away only
    // what the vessel hides: the bottom corners, far coordinates of an absurd box.
    const QRectF columns = toDevice.inverted().mapRect(QRectF(area));
    const qint64 from = qMax<qint64>(waves.startX, qint64(std::floor(DrawBounds::coordinate(columns.left()))) - 1);
    const qint64 to = qMin<qint64>(waves.endX, qint64(std::ceil(DrawBounds::coordinate(columns.right()))) + 1);
    const QRectF reach = QRectF(area).adjusted(-1, -1, 1, 1);
    auto place = [&toDevice, &reach](double x, double y) {
        const QPointF p = toDevice.map(QPointF(x, DrawBounds::coordinate(y)));
        return QPointF(qBound(reach.left(), p.x(), reach.right()), qBound(reach.top(), p.y(), reach.bottom()));
    };

    // The second wave runs half a box behind the first: endX / 2 whole units.
    const double behind = (waves.endX / 2) * waves.density;
    Surfaces surfaces;
    QPolygonF &first = surfaces.waves[0];
    QPolygonF &second = surfaces.waves[1];
    first << place(waves.startX, waves.endY);
    second << place(waves.startX, waves.endY);
    double lowestCrest = reach.top();
    for (qint64 x = from; x <= to; ++x) {
        const double wx = waves.density * double(x);
        first << place(x, waves.amplitude * std::sin(wx + offset) + waves.level);
        second << place(x, waves.amplitude * std::sin(waves.reverse ? -wx + offset + 10.0 : wx + offset + behind) + waves.level);
        lowestCrest = qMax(lowestCrest, qMax(first.last().y(), second.last().y()));
    }
    first << place(waves.endX, waves.endY);
    second << place(waves.endX, waves.endY);

    // Below the lowest point of both waves and above the box's bottom, both cover every
    // pixel of the area whole (their sides lie outside it): there the water is the two tints
    // blitted one over the other, the same pixels as filling, at the cost of a copy.  Only
    // the band that the waves cross is filled, with the waves closed along the top of the
    // blitted rows: a horizontal edge on a pixel boundary leaves the coverage above it as
    // it was.
    const double bottom = qMin(first.last().y(), second.last().y());
    const int deepTop = int(std::ceil(lowestCrest)) + 1;
    const int deepBottom = int(std::floor(bottom)) - 1;
    surfaces.deep = QRect(QPoint(area.left(), deepTop), QPoint(area.right(), deepBottom)) & area;
    for (int i = 0; i < 2; ++i) {
        surfaces.bands[i] = surfaces.waves[i];
        if (!surfaces.deep.isEmpty()) {
            surfaces.bands[i].first().setY(surfaces.deep.top());
            surfaces.bands[i].last().setY(surfaces.deep.top());
        }
    }
    return surfaces;
}

bool WaterFill::sameShape(const Waves &waves) const
{
    return waves.startX == shape.startX && waves.startY == shape.startY && waves.endX == shape.endX
        && waves.endY == shape.endY && waves.level == shape.level && waves.amplitude == shape.amplitude
        && waves.density == shape.density && waves.reverse == shape.reverse;
}

void WaterFill::forgetPhases()
{
    deeps.clear();
    layers[0].clear();
    layers[1].clear();
}

void WaterFill::paintTints(const QTransform &transform, qreal ratio, const QRect &device, const QPainterPath &vessel,
                           const QColor &color)
{
    painted = true;
    forgetPhases();
    this->transform = transform;
    this->ratio = ratio;
    this->vessel = vessel;
    this->color = color;
    area = (transform.mapRect(vessel.boundingRect()) & QRectF(device)).toAlignedRect() & device;

    const int alphas[2] = {100, 200};
    for (int i = 0; i < 2; ++i) {
        tints[i] = QImage(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        tints[i].setDevicePixelRatio(ratio);
        tints[i].fill(Qt::transparent);
        if (area.isEmpty()) {
            continue;
        }
        QColor water = color;
        water.setAlpha(alphas[i]);
        QPainter painter(&tints[i]);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(water);
        painter.translate(-area.topLeft());
        painter.setTransform(transform, true);
        painter.drawPath(vessel);
    }
}
