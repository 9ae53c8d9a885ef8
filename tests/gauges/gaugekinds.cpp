#include "gaugekinds.h"

#include "gaugearc.h"
#include "gaugecar.h"
#include "gaugecircle.h"
#include "gaugecolor.h"
#include "gaugecompass.h"
#include "gaugecompasspan.h"
#include "gaugedecibel.h"
#include "gaugenet.h"
#include "gaugepanel.h"
#include "gaugepercent.h"
#include "gaugeplane.h"
#include "gaugerange.h"
#include "gaugeround.h"
#include "gaugesimple.h"
#include "gaugespeed.h"
#include "gaugewatch.h"

#include <QVariant>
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
        {"GaugeCompass", make<GaugeCompass>, true, true, false, false, false},
        {"GaugeNet", make<GaugeNet>, true, true, true, false, true},
        {"GaugeDecibel", make<GaugeDecibel>, false, true, true, false, false},
    };
}

QWidget *createGaugeKind(const QString &name)
{
    for (const GaugeKind &kind : gaugeKinds()) {
        if (name == kind.name) {
            return kind.create();
        }
    }
    const QList<QPair<const char *, std::function<QWidget *()>>> others{
        {"GaugeCompassPan", make<GaugeCompassPan>},
        {"GaugePlane", make<GaugePlane>},
        {"GaugeRange", make<GaugeRange>},
        {"GaugeRound", make<GaugeRound>},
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
    if (gauge->metaObject()->indexOfProperty("value") >= 0) {
        gauge->setProperty("value", value);
    }
}

QPointF onDial(double angle, double radius)
{
    const double a = qDegreesToRadians(angle);
    return QPointF(-radius * qSin(a), radius * qCos(a));
}
