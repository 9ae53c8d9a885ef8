#ifndef ZEB_SMOOTHCURVE_P_H
#define ZEB_SMOOTHCURVE_P_H

#include <QPainterPath>
#include <QPointF>
#include <QVector>

// The smooth line of the charts: a chain of cubic Bezier segments through every knot whose
// control points make the first and second derivatives continuous at the inner knots (a
// natural cubic spline written in Bezier form).  Internal to the library; no state.
class SmoothCurve
{
public:
    // The open path through `points` in list order; empty for fewer than two points.
    static QPainterPath createSmoothCurve(const QVector<QPointF> &points);

    // Fills `firstControlPoints` and `secondControlPoints` with one point per segment:
    // segment i runs from points[i] through both control points to points[i + 1].
    static void calculateControlPoints(const QVector<QPointF> &points,
                                       QVector<QPointF> *firstControlPoints,
                                       QVector<QPointF> *secondControlPoints);

    // Solves one axis of the tridiagonal system (1 off the diagonal; 2, 4 ... 4, 3.5 on it)
    // for the first control points of `n` segments.
    static QVector<double> calculateFirstControlPoints(const QVector<double> &rhs, int n);
};

#endif // ZEB_SMOOTHCURVE_P_H
