#ifndef GAUGEKINDS_H
#define GAUGEKINDS_H

// The pointer gauges that share the range and value rules, for the tests that run the same
// table of cases over each of them.

#include <QList>
#include <QPointF>
#include <QWidget>

#include <functional>

struct GaugeKind {
    const char *name;
    std::function<QWidget *()> create;
    bool intSignal;   // valueChanged(int) carries the value truncated toward zero
    bool animated;    // has animation, animationStep and the updateValue timer slot
    bool intRange;    // has setRange(int, int) as well
    bool divided = true; // has scaleMajor and scaleMinor
};

QList<GaugeKind> gaugeKinds();

// Any gauge of the family by class name, those above and the others; nullptr for an unknown
// name.
QWidget *makeGauge(const QString &name);

// Calls setRange(double, double) through the meta-object.
void setGaugeRange(QWidget *gauge, double minValue, double maxValue);
void setGaugeValue(QWidget *gauge, double value);

// A point of a round dial in the design box: `angle` degrees clockwise from six o'clock,
// `radius` from the centre.
QPointF onDial(double angle, double radius);

#endif // GAUGEKINDS_H
