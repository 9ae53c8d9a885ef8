/*
 * Builds gauge widgets by class name for table-driven tests and drives them without knowing their
 * concrete type. One table pairs each pointer gauge's name with its factory and the traits that
 * tests use to choose cases. The lookup by name searches that table first, then a second list kept
 * only inside it. Range and value go through Qt's meta-object, so a plain QWidget pointer is
 * enough.
 */
#include "gaugekinds.h"

#include "gaugearc.h"
#include "gaugecar.h"
#include "gaugecircle.h"
#include "gaugeclock.h"
#include "gaugecloud.h"
#include "gaugecolor.h"
#include "gaugecompass.h"
#include "gaugecompasspan.h"
#include "gaugedecibel.h"
#include "gaugedial.h"
#include "gaugeedit.h"
#include "gaugelpm.h"
#include "gaugemini.h"
#include "gaugenet.h"
#include "gaugepanel.h"
#include "gaugepercent.h"
#include "gaugeplane.h"
#include "gaugeprogress.h"
#include "gaugerange.h"
#include "gaugeround.h"
#include "gaugesimple.h"
#include "gaugespeed.h"
#include "gaugewatch.h"
#include "gaugeweather.h"
#include "zebtest.h"

#include <QVariant>
#include <QtMath>

QList<GaugeKind> gaugeKinds()
{
    // The flags follow the field order of GaugeKind, and trailing ones left out default to true:
    // GaugeNet's "false, true" means no divisions but fontFace, while GaugeMini's single false
    // turns off divisions alone.
    return {
        {"GaugeArc", ZebTest::create<GaugeArc>, true, true, true},
        {"GaugePercent", ZebTest::create<GaugePercent>, true, false, true},
        {"GaugeCar", ZebTest::create<GaugeCar>, true, true, true},
        {"GaugeCircle", ZebTest::create<GaugeCircle>, false, true, false},
        {"GaugeColor", ZebTest::create<GaugeColor>, true, true, true},
        {"GaugeSimple", ZebTest::create<GaugeSimple>, false, true, false},
        {"GaugeSpeed", ZebTest::create<GaugeSpeed>, true, true, true},
        {"GaugeWatch", ZebTest::create<GaugeWatch>, true, true, true},
        {"GaugePanel", ZebTest::create<GaugePanel>, true, true, true},
        {"GaugeCompass", ZebTest::create<GaugeCompass>, true, true, false, false, false},
        {"GaugeNet", ZebTest::create<GaugeNet>, true, true, true, false, true},
        {"GaugeDecibel", ZebTest::create<GaugeDecibel>, false, true, true, false, false},
        {"GaugeDial", ZebTest::create<GaugeDial>, true, false, true},
        {"GaugeMini", ZebTest::create<GaugeMini>, false, false, true, false},
        {"GaugeProgress", ZebTest::create<GaugeProgress>, true, false, true, false},
        {"GaugeLpm", ZebTest::create<GaugeLpm>, true, false, true, false},
    };
}

// The match is exact and case-sensitive. The new widget has no parent here, so the caller must own
// it.
QWidget *createGaugeKind(const QString &name)
{
    for (const GaugeKind &kind : gaugeKinds()) {
        if (name == QLatin1String(kind.name)) {
            return kind.create();
        }
    }
    // Gauges listed here can be created by name but stay out of tests that loop over gaugeKinds().
    const QList<QPair<const char *, ZebTest::WidgetFactory>> others{
        {"GaugeCompassPan", ZebTest::create<GaugeCompassPan>},
        {"GaugePlane", ZebTest::create<GaugePlane>},
        {"GaugeRange", ZebTest::create<GaugeRange>},
        {"GaugeRound", ZebTest::create<GaugeRound>},
        {"GaugeClock", ZebTest::create<GaugeClock>},
        {"GaugeCloud", ZebTest::create<GaugeCloud>},
        {"GaugeWeather", ZebTest::create<GaugeWeather>},
        {"GaugeEdit", ZebTest::create<GaugeEdit>},
    };
    for (const auto &other : others) {
        if (name == QLatin1String(other.first)) {
            return other.second();
        }
    }
    return nullptr;
}

void setGaugeRange(QWidget *gauge, double minValue, double maxValue)
{
    // The Q_ARG types select the double overload even where an int one exists.
    QMetaObject::invokeMethod(gauge, "setRange", Q_ARG(double, minValue), Q_ARG(double, maxValue));
}

void setGaugeValue(QWidget *gauge, double value)
{
    // Without this check, setProperty would add a dynamic property called "value" to a gauge that
    // declares none.
    if (gauge->metaObject()->indexOfProperty("value") >= 0) {
        gauge->setProperty("value", value);
    }
}

QPointF onDial(double angle, double radius)
{
    const double a = qDegreesToRadians(angle);
    // With y pointing down, 90 degrees at radius 46 gives (-46, 0), nine o'clock, and 180 gives
    // (0, -46), twelve.
    return QPointF(-radius * qSin(a), radius * qCos(a));
}
