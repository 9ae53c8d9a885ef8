#include "gaugekinds.h"

#include "gaugearc.h"
#include "gaugecar.h"
#include "gaugecircle.h"
#include "gaugeclock.h"
#include "gaugecloud.h"
#include "gaugecolor.h"
#include "gaugedial.h"
#include "gaugeedit.h"
#include "gaugelpm.h"
#include "gaugemini.h"
#include "gaugepanel.h"
#include "gaugepercent.h"
#include "gaugeprogress.h"
#include "gaugesimple.h"
#include "gaugespeed.h"
#include "gaugewatch.h"
#include "gaugeweather.h"

#include <QtMath>

template <typename T>
static QWidget *make()
{
    return new T;
}

QList<GaugeKind> gaugeKinds()
{
    return {
        {"GaugeArc", make<GaugeArc>, true, true, true},
        {"GaugePercent", make<GaugePercent>, true, false, true},
        {"GaugeCar", make<GaugeCar>, true, true, true},
        {"GaugeCircle", make<GaugeCircle>, false, true, false},
        {"GaugeColor", make<GaugeColor>, true, true, true},
        {"GaugeSimple", make<GaugeSimple>, false, true, false},
        {"GaugeSpeed", make<GaugeSpeed>, true, true, true},
        {"GaugeWatch", make<GaugeWatch>, true, true, true},
        {"GaugePanel", make<GaugePanel>, true, true, true},
        {"GaugeDial", make<GaugeDial>, true, false, true},
        {"GaugeMini", make<GaugeMini>, false, false, true, false},
        {"GaugeProgress", make<GaugeProgress>, true, false, true, false},
        {"GaugeLpm", make<GaugeLpm>, true, false, true, false},
    };
}

QWidget *makeGauge(const QString &name)
{
    for (const GaugeKind &kind : gaugeKinds()) {
        if (name == kind.name) {
            return kind.create();
        }
    }
    const QList<QPair<const char *, QWidget *(*)()>> others{
        {"GaugeClock", make<GaugeClock>},
        {"GaugeCloud", make<GaugeCloud>},
        {"GaugeWeather", make<GaugeWeather>},
        {"GaugeEdit", make<GaugeEdit>},
    };
    for (const auto &other : others) {
        if (name == other.first) {
            return other.second();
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
