#include "gaugekinds.h"

#include "gaugearc.h"
#include "gaugecar.h"
#include "gaugecircle.h"
#include "gaugecolor.h"
#include "gaugepanel.h"
#include "gaugepercent.h"
#include "gaugesimple.h"
#include "gaugespeed.h"
#include "gaugewatch.h"
#include "zebtest.h"

#include <QtMath>

QList<GaugeKind> gaugeKinds()
{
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
    };
}

QWidget *createGaugeKind(const QString &name)
{
    for (const GaugeKind &kind : gaugeKinds()) {
        if (name == QLatin1String(kind.name)) {
            return kind.create();
        }
    }
    return nullptr;
}

void setGaugeRange(QWidget *gauge, double minValue, double maxValue)
{
    QMetaObject::invokeMethod(gauge, "setRange", Q_ARG(double, minValue), Q_ARG(double, maxValue));
}

void setGaugeValue(QWidget *gauge, double value)
{
    QMetaObject::invokeMethod(gauge, "setValue", Q_ARG(double, value));
}

QPointF onDial(double angle, double radius)
{
    const double a = qDegreesToRadians(angle);
    return QPointF(-radius * qSin(a), radius * qCos(a));
}
