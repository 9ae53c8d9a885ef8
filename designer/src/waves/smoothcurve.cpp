/*
 * Builds a smooth path through all the given points, one cubic Bezier segment per neighbouring
 * pair. The first control points come from a linear system solved separately for x and y, and the
 * second ones follow from them. Fewer than two points give an empty path.
 */
#include "smoothcurve_p.h"

QPainterPath SmoothCurve::createSmoothCurve(const QVector<QPointF> &points)
{
    QPainterPath path;
    if (points.size() < 2) {
        return path;
    }

    QVector<QPointF> first;
    QVector<QPointF> second;
    calculateControlPoints(points, &first, &second);

    path.moveTo(points.at(0));
    for (int i = 0; i < first.size(); ++i) {
        path.cubicTo(first.at(i), second.at(i), points.at(i + 1));
    }
    return path;
}

void SmoothCurve::calculateControlPoints(const QVector<QPointF> &points,
                                         QVector<QPointF> *firstControlPoints,
                                         QVector<QPointF> *secondControlPoints)
{
    const int n = points.size() - 1;
    if (n < 1) {
        return;
    }
    firstControlPoints->fill(QPointF(0, 0), n);
    secondControlPoints->fill(QPointF(0, 0), n);

    // With a single segment, the first and last equations below would write the same element.
    if (n == 1) {
        // One segment: a straight line, its control points at the thirds.
        const QPointF c1 = (2 * points.at(0) + points.at(1)) / 3;
        (*firstControlPoints)[0] = c1;
        (*secondControlPoints)[0] = 2 * c1 - points.at(0);
        return;
    }

    QVector<double> rhsX(n);
    QVector<double> rhsY(n);
    for (int i = 1; i < n - 1; ++i) {
        rhsX[i] = 4 * points.at(i).x() + 2 * points.at(i + 1).x();
        rhsY[i] = 4 * points.at(i).y() + 2 * points.at(i + 1).y();
    }
    rhsX[0] = points.at(0).x() + 2 * points.at(1).x();
    rhsY[0] = points.at(0).y() + 2 * points.at(1).y();
    // The last equation is halved so that its neighbour's coefficient is 1, as in the other rows;
    // its own coefficient becomes 3.5.
    rhsX[n - 1] = (8 * points.at(n - 1).x() + points.at(n).x()) / 2.0;
    rhsY[n - 1] = (8 * points.at(n - 1).y() + points.at(n).y()) / 2.0;

    const QVector<double> x = calculateFirstControlPoints(rhsX, n);
    const QVector<double> y = calculateFirstControlPoints(rhsY, n);

    // Each inner point lies midway between the control points on either side, which keeps the
    // tangent continuous across the joint.
    for (int i = 0; i < n; ++i) {
        (*firstControlPoints)[i] = QPointF(x.at(i), y.at(i));
        if (i < n - 1) {
            (*secondControlPoints)[i] = 2 * points.at(i + 1) - QPointF(x.at(i + 1), y.at(i + 1));
        } else {
            (*secondControlPoints)[i] = (points.at(n) + QPointF(x.at(n - 1), y.at(n - 1))) / 2;
        }
    }
}

QVector<double> SmoothCurve::calculateFirstControlPoints(const QVector<double> &rhs, int n)
{
    QVector<double> x(n);
    QVector<double> tmp(n);

    double b = 2.0;
    x[0] = rhs.at(0) / b;
    // Forward elimination, then back substitution from the end. For coordinates 0, 1, 2 the right
    // side is 2, 5: the sweep gives 1 and 4/3, and the way back turns the 1 into 1/3. The divisor
    // stays at 2 or more.
    for (int i = 1; i < n; ++i) {
        tmp[i] = 1 / b;
        b = (i < n - 1 ? 4.0 : 3.5) - tmp[i];
        x[i] = (rhs.at(i) - x[i - 1]) / b;
    }
    for (int i = 1; i < n; ++i) {
        x[n - i - 1] -= tmp[n - i] * x[n - i];
    }
    return x;
}
