#include "waterfill_p.h"

#include "cache/cachebounds.h"
#include "cache/pixelplace.h"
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
    const PixelPlace place = PixelPlace::of(painter, widget);
    if (!place.exact()) {
        drawAsItComes(painter, waves, offset, vessel, color);
        return;
    }
    // The vessel and the waves are in the control's coordinates; the painter's transform
    // less what a reset leaves in place (a widget rendered through another painter) maps them
    // to widget units, and the place from there to the layer's pixels.
    const QTransform full = painter->combinedTransform();
    painter->save();
    painter->resetTransform();
    const QTransform toLayer = full * painter->combinedTransform().inverted() * place.toPixels();
    painter->restore();
    const QRect clip = place.widgetPixels(widget->size());
    if (!painted || toLayer != transform || clip != this->clip || vessel != this->vessel || color != this->color) {
        paintTints(place, toLayer, clip, vessel, color);
    }
    if (area.isEmpty()) {
        return;
    }

    if (waves.surface == Surface::Full) {
        // Flat on the top of the box, which holds the whole vessel.
        tints[0].blit(painter, place, area.topLeft(), tints[0].image().rect());
        tints[1].blit(painter, place, area.topLeft(), tints[1].image().rect());
        return;
    }

    // The waves of one phase look the same on every pass of the cycle: below the band they
    // cross, the tints are blitted; the band itself is written through the coverage kept for
    // the phase, one layer a wave, each blitted as the painter would have filled it.
    if (!sameShape(waves)) {
        forgetPhases();
        shape = waves;
    }
    qint64 phase;
    static_assert(sizeof(phase) == sizeof(offset), "a phase is keyed by its bits");
    std::memcpy(&phase, &offset, sizeof(phase));
    auto known = deeps.constFind(phase);
    Surfaces surfaces;
    if (known == deeps.constEnd()) {
        surfaces = walk(toLayer, area, waves, offset);
        known = deeps.size() < CacheBounds::WaterPhases ? deeps.insert(phase, surfaces.deep) : deeps.constEnd();
    }
    const QRect deep = known != deeps.constEnd() ? known.value() : surfaces.deep;
    if (!deep.isEmpty()) {
        const QRect rows = deep.translated(-area.topLeft());
        tints[0].blit(painter, place, deep.topLeft(), rows);
        tints[1].blit(painter, place, deep.topLeft(), rows);
    }

    // Above the blitted rows the waves cross; below them lies what the bottom of their
    // outlines leaves of the area.  A pixel row's edge leaves the coverage on either side as
    // the whole wave gives it.
    const QRect above = deep.isEmpty() ? area : QRect(QPoint(area.left(), area.top()), QPoint(area.right(), deep.top() - 1));
    const QRect below = deep.isEmpty() ? QRect() : QRect(QPoint(area.left(), deep.bottom() + 1), area.bottomRight());
    for (int i = 0; i < 2; ++i) {
        if (!layers[i].begin(widget, place)) {
            continue;
        }
        // A texture's brush counts in its own pixels, here the layer's.
        QBrush water(tints[i].image());
        water.setTransform(QTransform::fromTranslate(area.left(), area.top()));
        const auto wave = [&](QPainter *p, const QBrush &brush) {
            if (surfaces.waves[i].isEmpty()) {
                surfaces = walk(toLayer, area, waves, offset);
            }
            p->setPen(Qt::NoPen);
            p->setBrush(brush);
            p->drawPolygon(surfaces.waves[i]);
        };
        layers[i].fill(phase, above, tints[i].image(), area.topLeft(), water, true, wave);
        if (!below.isEmpty()) {
            layers[i].fill(0, below, tints[i].image(), area.topLeft(), water, false, wave);
        }
        layers[i].draw(painter);
    }
}

WaterFill::Surfaces WaterFill::walk(const QTransform &toLayer, const QRectF &within, const Waves &waves, double offset)
{
    // Only the columns over the vessel are walked, one unit beyond each side.  The waves
    // are graphs over x, so points held to just outside the vessel's pixels cut away only
    // what the vessel hides: the bottom corners, far coordinates of an absurd box.  Nor do
    // the waves end at the vessel's sides or bottom: a pixel there takes the vessel's
    // coverage alone, as the water cut to the vessel covers it, and not that coverage twice.
    const QRectF columns = toLayer.inverted().mapRect(within);
    const qint64 from = qint64(std::floor(DrawBounds::coordinate(columns.left()))) - 1;
    const qint64 to = qint64(std::ceil(DrawBounds::coordinate(columns.right()))) + 1;
    const double floor = double(waves.endY) + 1;
    const QRectF reach = within.adjusted(-1, -1, 1, 1);
    auto place = [&toLayer, &reach](double x, double y) {
        const QPointF p = toLayer.map(QPointF(x, DrawBounds::coordinate(y)));
        return QPointF(qBound(reach.left(), p.x(), reach.right()), qBound(reach.top(), p.y(), reach.bottom()));
    };

    // The second wave runs half a box behind the first: endX / 2 whole units.
    const double behind = (waves.endX / 2) * waves.density;
    Surfaces surfaces;
    QPolygonF &first = surfaces.waves[0];
    QPolygonF &second = surfaces.waves[1];
    first << place(from, floor);
    second << place(from, floor);
    double lowestCrest = reach.top();
    for (qint64 x = from; x <= to; ++x) {
        const double wx = waves.density * double(x);
        first << place(x, waves.amplitude * std::sin(wx + offset) + waves.level);
        second << place(x, waves.amplitude * std::sin(waves.reverse ? -wx + offset + 10.0 : wx + offset + behind) + waves.level);
        lowestCrest = qMax(lowestCrest, qMax(first.last().y(), second.last().y()));
    }
    first << place(to, floor);
    second << place(to, floor);

    // Below the lowest point of both waves and above the bottom of their outlines, both cover
    // every pixel within whole (their sides lie outside it): there the water is the two tints
    // blitted one over the other, the same pixels as filling, at the cost of a copy.
    const double bottom = qMin(first.last().y(), second.last().y());
    const int deepTop = int(std::ceil(lowestCrest)) + 1;
    const int deepBottom = int(std::floor(bottom)) - 1;
    const QRect rows = within.toAlignedRect();
    surfaces.deep = QRect(QPoint(rows.left(), deepTop), QPoint(rows.right(), deepBottom)) & rows;
    return surfaces;
}

// Each wave cut to the vessel and filled, where no layer of pixels shows what a paint in
// place shows (a painter that turns or scales otherwise than by the pixel ratio).
void WaterFill::drawAsItComes(QPainter *painter, const Waves &waves, double offset, const QPainterPath &vessel,
                              const QColor &color)
{
    const QRectF within = vessel.boundingRect();
    const Surfaces surfaces = walk(QTransform(), within, waves, offset);
    const int alphas[2] = {100, 200};
    painter->save();
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < 2; ++i) {
        QPainterPath wave;
        if (waves.surface == Surface::Full) {
            wave.addRect(within.adjusted(-1, -1, 1, 1));
        } else {
            wave.addPolygon(surfaces.waves[i]);
            wave.closeSubpath();
        }
        QColor water = color;
        water.setAlpha(alphas[i]);
        painter->setBrush(water);
        painter->drawPath(vessel.intersected(wave));
    }
    painter->restore();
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

void WaterFill::paintTints(const PixelPlace &place, const QTransform &transform, const QRect &clip,
                           const QPainterPath &vessel, const QColor &color)
{
    painted = true;
    forgetPhases();
    this->transform = transform;
    this->clip = clip;
    this->vessel = vessel;
    this->color = color;
    area = (transform.mapRect(vessel.boundingRect()) & QRectF(clip)).toAlignedRect() & clip;

    const int alphas[2] = {100, 200};
    for (int i = 0; i < 2; ++i) {
        // In layer pixels, also as the texture of a brush on the layers.
        tints[i].clear();
        tints[i].make(place, area.size(), 1);
        if (area.isEmpty()) {
            continue;
        }
        QColor water = color;
        water.setAlpha(alphas[i]);
        QPainter painter(tints[i].pixels());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(water);
        painter.setTransform(transform * QTransform::fromTranslate(-area.left(), -area.top()));
        painter.drawPath(vessel);
    }
}
