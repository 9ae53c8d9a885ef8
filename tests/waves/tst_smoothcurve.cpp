/*
 * Holds the spline builder to fixed control points on small inputs and to general properties on
 * larger ones. Qt Test runs a slot once per row of the table that its _data partner fills, and
 * QFETCH reads the columns by name. The path checks rely on the layout of QPainterPath: one
 * move-to element, then three elements per cubic, so knot k is element 3k.
 */
#include "smoothcurve_p.h"
#include "zebtest.h"

#include <QtTest>

#include <cmath>

class TestSmoothCurve : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tooFewPointsGiveEmptyPath_data();
    void tooFewPointsGiveEmptyPath();
    void knownControlPoints_data();
    void knownControlPoints();
    void passesThroughEveryKnot_data();
    void passesThroughEveryKnot();
    void straightInputGivesStraightLine();
};

namespace {

// The tolerance is absolute, which suits coordinates of a few tens at most. A NaN coordinate makes
// the comparison false and so counts as a mismatch.
bool fuzzyEqual(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

// Twelve significant digits let a difference near the 1e-9 tolerance show in the message, where
// the default of six would print both values alike.
QByteArray describe(const QVector<QPointF> &points)
{
    QByteArray text;
    for (const QPointF &p : points) {
        text += "(" + QByteArray::number(p.x(), 'g', 12) + ", " + QByteArray::number(p.y(), 'g', 12) + ") ";
    }
    return text;
}

// The sizes are compared first, so that expected.at(i) stays in range. A failed check returns from
// this helper alone: the failure is recorded, but the calling test carries on with its next
// statement.
void comparePoints(const QVector<QPointF> &actual, const QVector<QPointF> &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QVERIFY2(fuzzyEqual(actual.at(i), expected.at(i)),
                 "got " + describe(actual) + "expected " + describe(expected));
    }
}

} // namespace

void TestSmoothCurve::tooFewPointsGiveEmptyPath_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::newRow("no knot") << QVector<QPointF>{};
    // A lone move-to would already count as one element, so a single knot must not even start the
    // path.
    QTest::newRow("one knot") << QVector<QPointF>{{4, 2}};
}

void TestSmoothCurve::tooFewPointsGiveEmptyPath()
{
    QFETCH(QVector<QPointF>, points);
    QCOMPARE(SmoothCurve::createSmoothCurve(points).elementCount(), 0);
}

void TestSmoothCurve::knownControlPoints_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<QVector<QPointF>>("first");
    QTest::addColumn<QVector<QPointF>>("second");

    // The control points lie at one and two thirds of the way: (2 * 0 + 3) / 3 = 1, then 2 * 1 - 0
    // = 2.
    QTest::newRow("one segment is straight")
        << QVector<QPointF>{{0, 0}, {3, 3}} << QVector<QPointF>{{1, 1}} << QVector<QPointF>{{2, 2}};
    // At an inner knot the tangents meet: the knot is midway between the second control point
    // before it and the first one after it, here (1 + 1) / 2 = 1 in y.
    QTest::newRow("three knots, symmetric")
        << QVector<QPointF>{{0, 0}, {1, 1}, {2, 0}}
        << QVector<QPointF>{{1.0 / 3, 0.5}, {4.0 / 3, 1}}
        << QVector<QPointF>{{2.0 / 3, 1}, {5.0 / 3, 0.5}};
    // The control points may leave the range of the knots: 20/9 lies above 2 and -2/9 below 0, yet
    // (20/9 + 16/9) / 2 is still the knot's 2.
    QTest::newRow("four knots overshoot")
        << QVector<QPointF>{{0, 0}, {1, 2}, {2, 0}, {3, 2}}
        << QVector<QPointF>{{1.0 / 3, 10.0 / 9}, {4.0 / 3, 16.0 / 9}, {7.0 / 3, -2.0 / 9}}
        << QVector<QPointF>{{2.0 / 3, 20.0 / 9}, {5.0 / 3, 2.0 / 9}, {8.0 / 3, 8.0 / 9}};
}

void TestSmoothCurve::knownControlPoints()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(QVector<QPointF>, first);
    QFETCH(QVector<QPointF>, second);

    QVector<QPointF> actualFirst;
    QVector<QPointF> actualSecond;
    SmoothCurve::calculateControlPoints(points, &actualFirst, &actualSecond);
    comparePoints(actualFirst, first);
    comparePoints(actualSecond, second);

    // The path is those segments: move to the first knot, then one cubic per segment.
    const QPainterPath path = SmoothCurve::createSmoothCurve(points);
    QVector<QPointF> elements;
    for (int i = 0; i < path.elementCount(); ++i) {
        elements << QPointF(path.elementAt(i));
    }
    QVector<QPointF> expected{points.at(0)};
    for (int i = 0; i < first.size(); ++i) {
        expected << first.at(i) << second.at(i) << points.at(i + 1);
    }
    comparePoints(elements, expected);
    // Coordinates alone cannot tell a cubic from three straight lines through the same points, so
    // the element type is checked too.
    QCOMPARE(path.elementAt(1).type, QPainterPath::CurveToElement);
}

void TestSmoothCurve::passesThroughEveryKnot_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::newRow("zigzag") << QVector<QPointF>{{0, 5}, {10, -3}, {20, 8}, {30, 1}, {40, 4}, {50, -6}};
    QTest::newRow("back and forth along x") << QVector<QPointF>{{0, 0}, {10, 10}, {5, 20}, {15, 5}};
    // Coinciding knots, like equal x below, would give a zero divisor to any formula based on the
    // distance between neighbours.
    QTest::newRow("repeated knots") << QVector<QPointF>{{1, 1}, {1, 1}, {1, 1}, {2, 3}};
    QTest::newRow("equal x") << QVector<QPointF>{{3, 0}, {3, 4}, {3, -2}};
}

void TestSmoothCurve::passesThroughEveryKnot()
{
    QFETCH(QVector<QPointF>, points);

    const QPainterPath path = SmoothCurve::createSmoothCurve(points);
    // Six knots give 1 + 3 * 5 = 16 elements. The count also keeps the index 3 * k below in range.
    QCOMPARE(path.elementCount(), 1 + 3 * (points.size() - 1));
    for (int k = 0; k < points.size(); ++k) {
        const QPointF onPath = path.elementAt(3 * k);
        QVERIFY2(fuzzyEqual(onPath, points.at(k)), QByteArray("knot ") + QByteArray::number(k));
    }
    // The loop above looks at the knots alone; this one covers the control points between them as
    // well.
    for (int i = 0; i < path.elementCount(); ++i) {
        QVERIFY(std::isfinite(path.elementAt(i).x) && std::isfinite(path.elementAt(i).y));
    }
}

void TestSmoothCurve::straightInputGivesStraightLine()
{
    // Evenly spaced knots on y = 2x + 1: every control point stays on the line, so the curve
    // is the line itself.
    QVector<QPointF> points;
    for (int i = 0; i < 7; ++i) {
        points << QPointF(i * 3.0, i * 6.0 + 1);
    }
    const QPainterPath path = SmoothCurve::createSmoothCurve(points);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF p = path.elementAt(i);
        QVERIFY2(std::abs(p.y() - (2 * p.x() + 1)) < 1e-9, QByteArray::number(i));
    }
    // Steps of 0.125 are exact in binary, so t reaches 1.0 and the end of the path is sampled too.
    for (double t = 0; t <= 1.0; t += 0.125) {
        const QPointF p = path.pointAtPercent(t);
        QVERIFY(std::abs(p.y() - (2 * p.x() + 1)) < 1e-6);
    }
}

ZEB_TEST(TestSmoothCurve)
#include "tst_smoothcurve.moc"
