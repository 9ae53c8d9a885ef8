#ifndef PICTUREPROBE_H
#define PICTUREPROBE_H

// Colours expected at known places of a rendered progress control, for tables of cases.

#include "zebtest.h"

#include <QImage>
#include <QVector>
#include <QWidget>
#include <QtMath>

namespace PictureProbe {

struct Probe
{
    QPointF at;     // a point of the design box, or a widget pixel
    QColor colour;
};

enum class Place : int {
    DesignBox,
    WidgetPixel
};

// The point at distance `radius`, `degrees` counter-clockwise from three o'clock (Qt's
// angles), in a box whose y axis points down.
inline QPointF polar(double degrees, double radius)
{
    const double a = qDegreesToRadians(degrees);
    return QPointF(radius * qCos(a), -radius * qSin(a));
}

// `colour` at `alpha` laid over the opaque `base`.
inline QColor over(const QColor &base, const QColor &colour, int alpha)
{
    auto mix = [alpha](int b, int c) { return (c * alpha + b * (255 - alpha)) / 255; };
    return QColor(mix(base.red(), colour.red()), mix(base.green(), colour.green()), mix(base.blue(), colour.blue()));
}

// The probes whose pixel is not within `tolerance` of their colour, one line each; empty
// when all of them are.
inline QByteArray misses(const QImage &image, const QVector<Probe> &probes, Place place, int tolerance = 4)
{
    QByteArray lines;
    for (const Probe &probe : probes) {
        const QColor actual = place == Place::DesignBox
            ? ZebTest::designPixel(image, probe.at)
            : ZebTest::pixel(image, qFloor(probe.at.x()), qFloor(probe.at.y()));
        if (!ZebTest::near(actual, probe.colour, tolerance)) {
            lines += "at " + QByteArray::number(probe.at.x()) + ',' + QByteArray::number(probe.at.y()) + ": "
                   + ZebTest::describe(actual) + " is not " + ZebTest::describe(probe.colour) + '\n';
        }
    }
    return lines;
}

// `control` made with `settings`, shown at `size` and rendered into an image of `ratio`
// device pixels per widget pixel.
inline QImage renderAt(QWidget *control, const ZebTest::Settings &settings, const QSize &size, qreal ratio)
{
    for (const auto &setting : settings) {
        if (!control->setProperty(setting.first.constData(), setting.second)) {
            qFatal("%s has no writable property %s", control->metaObject()->className(), setting.first.constData());
        }
    }
    control->resize(size);
    control->show();
    control->ensurePolished();
    QImage image(size * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace PictureProbe

Q_DECLARE_METATYPE(QVector<PictureProbe::Probe>)

// Every probe of `probes` shows its colour in `image`.
#define COMPARE_PROBES(image, probes, place) \
    do { \
        const QByteArray misses_ = PictureProbe::misses((image), (probes), (place)); \
        QVERIFY2(misses_.isEmpty(), misses_.constData()); \
    } while (false)

#endif // PICTUREPROBE_H
