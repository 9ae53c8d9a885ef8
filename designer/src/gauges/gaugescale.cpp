#include "gaugescale_p.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <cmath>

GaugeScale GaugeScale::round(int startAngle, int endAngle)
{
    return GaugeScale(startAngle, 360.0 - startAngle - endAngle);
}

// Whole turns are dropped before truncating, exactly, so the arc stays the same and an
// absurd angle still fits an int.  A piece that is not a number (a value in a range too
// wide for a double to measure) starts at three o'clock and, by arcSpan, has no length.
int GaugeScale::arcStart(double from, double length, double extra) const
{
    const double angle = (270 - start - from - length) * 16 + extra;
    return std::isfinite(angle) ? int(std::fmod(angle, 360 * 16)) : 0;
}

// QPainter sweeps at most one turn either way, so a longer span is cut to a few turns.
int GaugeScale::arcSpan(double length)
{
    if (std::isnan(length)) {
        return 0;
    }
    return int(qBound(-4.0 * 360 * 16, length * 16, 4.0 * 360 * 16));
}

// Past mostTicks intervals the ticks merge into one band, and past this many numbers the
// texts pile into one smudge.  A finer scale is drawn with fewer divisions, which looks
// alike and keeps an absurd setting from walking billions of steps or overflowing their
// count.
static const int mostNumbers = 720;

void GaugeScale::drawTicks(QPainter *painter, QPen pen, int major, int minor,
                           const Tick &majorTick, const Tick &minorTick,
                           const std::function<void(QPen &pen, int k)> &recolor) const
{
    major = qMin(major, mostTicks);
    minor = qMin(minor, qMax(1, mostTicks / major));
    const int steps = major * minor;
    const double angleStep = span / steps;

    painter->save();
    painter->rotate(start);

    int k = 0;
    for (int i = 0; i <= steps; ++i) {
        const bool isMajor = i % minor == 0;
        if (isMajor && recolor) {
            recolor(pen, k++);
        }
        const Tick &tick = isMajor ? majorTick : minorTick;
        pen.setWidthF(tick.width);
        painter->setPen(pen);
        painter->drawLine(QLineF(0, tick.from, 0, tick.to));
        painter->rotate(angleStep);
    }

    painter->restore();
}

void GaugeScale::drawTickRun(QPainter *painter, qint64 count, double step,
                             const std::function<Tick(qint64 i, QPen &pen)> &tickAt) const
{
    if (count <= 0) {
        return;
    }
    const qint64 stride = count / mostTicks + (count % mostTicks != 0 ? 1 : 0);
    const double angleStep = step * double(stride);

    painter->save();
    painter->rotate(start);
    QPen pen = painter->pen();
    for (qint64 i = 0; i < count; i += stride) {
        const Tick tick = tickAt(i, pen);
        pen.setWidthF(tick.width);
        painter->setPen(pen);
        painter->drawLine(QLineF(0, tick.from, 0, tick.to));
        if (std::isfinite(angleStep)) {
            painter->rotate(angleStep);
        }
    }
    painter->restore();
}

void GaugeScale::drawNumbers(QPainter *painter, double radius, int major, double minValue, double maxValue,
                             const std::function<QString(double number)> &format, double heightAdjust) const
{
    major = qMin(major, mostNumbers);
    const double startRad = qDegreesToRadians(270 - start);
    const double deltaRad = qDegreesToRadians(span) / major;
    const QFontMetricsF metrics(painter->font(), painter->device());
    const double textHeight = metrics.height() - heightAdjust;

    for (int i = 0; i <= major; ++i) {
        const double angle = startRad - i * deltaRad;
        const QString text = format(minValue + i * (maxValue - minValue) / major);
        const double textWidth = metrics.horizontalAdvance(text);
        const int x = int(radius * qCos(angle) - textWidth / 2);
        const int y = int(-radius * qSin(angle) + textHeight / 4);
        painter->drawText(x, y, text);
    }
}
