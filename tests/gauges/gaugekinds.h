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
    bool divisions = true; // draws scaleMajor x scaleMinor ticks (not a fixed scale of its own)
    bool fontFace = true;  // draws its scale in the widget's font, size included
};

QList<GaugeKind> gaugeKinds();

// Any gauge of the family by class name: the pointer gauges above and those whose value
// follows rules of their own.  Null for an unknown name.
QWidget *createGaugeKind(const QString &name);

// Calls setRange(double, double) through the meta-object.
void setGaugeRange(QWidget *gauge, double minValue, double maxValue);
// Sets the value property, as Designer and style sheets do; a gauge without one is left as
// it is.
void setGaugeValue(QWidget *gauge, double value);

// A point of a round dial in the design box: `angle` degrees clockwise from six o'clock,
// `radius` from the centre.
QPointF onDial(double angle, double radius);

#endif // GAUGEKINDS_H
