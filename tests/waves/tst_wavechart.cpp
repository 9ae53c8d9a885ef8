/*
 * Renders the chart into images and judges it by the pixels: dots are found by their colour at
 * computed places, labels and grid lines by counting bright pixels on a row. Most expectations
 * rest on the geometry of the default 500 x 300 chart, with the newest value at the right edge and
 * older ones stepping left. Where two ways of reaching the same state must agree, whole images of
 * two charts are compared instead. The last test rebuilds the dots with a plain painter and allows
 * a small colour difference.
 */
#include "wavechart.h"
#include "zebtest.h"

#include <QPainter>
#include <QPen>
#include <QtTest>

#include <cmath>
#include <limits>

// The two steps are easily confused: xStep is the distance between labels on the vertical value
// scale, in value units, while yStep is the horizontal distance between neighbouring points, in
// pixels.
class TestWaveChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void keepsNewestValuesInOrderUpToCapacity();
    void valuesBeforeFirstPaintAreKept();
    void setDataTakesElementZeroAsNewest();
    void clearDataEmptiesChart();
    void axisLabels_data();
    void axisLabels();
    void singleSmoothValueDrawsOnlyItsDot();
    void degenerateSettings_data();
    void degenerateSettings();
    void nonFiniteSettingsIgnored_data();
    void nonFiniteSettingsIgnored();
    void dotsAsPaintedOneByOne_data();
    void dotsAsPaintedOneByOne();
};

namespace {

// The default 500 x 300 chart: box from (40, 40) to (480, 280).
constexpr int Right = 480;
// The left and top margins are the full space of 40, the right and bottom ones half of it: 300 -
// 40 / 2 = 280.
constexpr int Bottom = 280;
constexpr double BoxHeight = 240;
const QColor PointColor(38, 114, 179);

// Holds for the default range of 0 to 100 at 300 px height, where one unit is 2.4 px: 50 lands on
// 280 - 120 = 160. Tests with another range need their own mapping, as axisLabels() has.
int valueY(double value)
{
    return qRound(Bottom - value * BoxHeight / 100);
}

// A chart that draws only dots and a plain line, so each value's dot can be found.
void showDotsOnly(WaveChart *chart)
{
    // With this on, the chart also puts a dot on the bottom edge at either end of the values,
    // which a search for a value's dot could hit.
    chart->setShowPointBg(false);
    chart->setShowHLine(false);
}

// Bright label ink left of the box on the rows y - 2 ... y + 2.
int labelInk(const QImage &image, int y)
{
    int ink = 0;
    for (int row = y - 2; row <= y + 2; ++row) {
        // Stopping at 36 keeps the box's left edge at x = 40 out of the count.
        for (int x = 0; x < 36; ++x) {
            if (ZebTest::pixel(image, x, row).lightness() > 160) {
                ++ink;
            }
        }
    }
    return ink;
}

// Dotted grid ink inside the box on row y (and the row above, which antialiasing shares).
int gridInk(const QImage &image, int y)
{
    int ink = 0;
    // The columns stay 20 px clear of the box's sides, so its vertical edges add no ink. The
    // threshold of 110 lies above the background, whose lightness is 79 at most.
    for (int x = 60; x < 460; ++x) {
        if (qMax(ZebTest::pixel(image, x, y - 1).lightness(), ZebTest::pixel(image, x, y).lightness()) > 110) {
            ++ink;
        }
    }
    return ink;
}

// Looks at 3 x 3 pixels, since the centre is rounded to whole pixels while the dot, 3 px in
// radius, may sit at a fraction. The colour tolerance of 20 absorbs blending.
bool hasPointColorNear(const QImage &image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (ZebTest::near(ZebTest::pixel(image, x + dx, y + dy), PointColor, 20)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void TestWaveChart::defaults()
{
    WaveChart chart;
    QCOMPARE(chart.getMinValue(), 0.0);
    QCOMPARE(chart.getMaxValue(), 100.0);
    QCOMPARE(chart.getXStep(), 10.0);
    QCOMPARE(chart.getYStep(), 10.0);
    QCOMPARE(chart.getSpace(), 40.0);
    QCOMPARE(chart.getTitle(), QStringLiteral("曲线图"));
    QCOMPARE(chart.getSmooth(), false);
    QCOMPARE(chart.getShowHLine(), true);
    QCOMPARE(chart.getShowPoint(), true);
    QCOMPARE(chart.getShowPointBg(), true);
    QCOMPARE(chart.getBgColorStart(), QColor(79, 79, 79));
    QCOMPARE(chart.getBgColorEnd(), QColor(51, 51, 51));
    QCOMPARE(chart.getTextColor(), QColor(250, 250, 250));
    QCOMPARE(chart.getPointColor(), PointColor);
    QCOMPARE(chart.sizeHint(), QSize(500, 300));
    QCOMPARE(chart.minimumSizeHint(), QSize(200, 70));

    const QImage image = ZebTest::render(&chart, 500, 300);
    // Two rows inside the edges the gradient has moved by well under one level: 28 levels are
    // spread over 300 rows.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 250, 2), QColor(79, 79, 79), 4);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 250, 297), QColor(51, 51, 51), 4);
    // The box's top edge, spread over two rows by antialiasing.
    QVERIFY(qMax(ZebTest::pixel(image, 250, 39).lightness(), ZebTest::pixel(image, 250, 40).lightness()) > 140);
}

void TestWaveChart::keepsNewestValuesInOrderUpToCapacity()
{
    WaveChart chart;
    showDotsOnly(&chart);
    // The chart is painted once before any value arrives; valuesBeforeFirstPaintAreKept() covers
    // the other order.
    ZebTest::render(&chart, 500, 300);

    // Value i is 2 * i: the newest (98) sits at the right edge, each older one 10 px left.
    for (int i = 0; i < 50; ++i) {
        chart.addData(2 * i);
    }
    const QImage image = ZebTest::render(&chart, 500, 300);

    // 440 px of box in steps of 10: the 44 newest values stay.
    for (int k = 0; k < 44; ++k) {
        // Runs from 98 at x = 480 down to 98 - 86 = 12 at x = 50.
        const double value = 98 - 2 * k;
        QVERIFY2(hasPointColorNear(image, Right - 10 * k, valueY(value)),
                 QByteArray("value ") + QByteArray::number(value));
    }
    // The 45th newest (10) would sit on the box's left edge; it has been dropped.
    QVERIFY(!hasPointColorNear(image, 37, valueY(10)));
    // One step further left, where the dot after that one would be centred.
    QVERIFY(!hasPointColorNear(image, 30, valueY(10)));
}

void TestWaveChart::valuesBeforeFirstPaintAreKept()
{
    WaveChart early;
    // Only the size is set here, without a paint, so the values have to be kept by a chart that
    // has not drawn yet.
    early.resize(500, 300);
    for (int i = 0; i < 50; ++i) {
        early.addData(2 * i);
    }

    WaveChart painted;
    ZebTest::render(&painted, 500, 300);
    for (int i = 0; i < 50; ++i) {
        painted.addData(2 * i);
    }

    // Both charts saw the same 50 values, more than the 44 that fit, so equal images also mean
    // that the same oldest ones were dropped.
    const QImage image = ZebTest::render(&early, 500, 300);
    QCOMPARE(image, ZebTest::render(&painted, 500, 300));
    QVERIFY(hasPointColorNear(image, Right, valueY(98)));

    // The next value scrolls the kept ones on as usual.
    early.addData(50);
    painted.addData(50);
    // Equal pictures before the append could hide a different stored order or count; one more
    // value shifts everything and would bring that out.
    QCOMPARE(ZebTest::render(&early, 500, 300), ZebTest::render(&painted, 500, 300));
}

// The list runs opposite to a series of addData() calls, where the value added last is the newest.
void TestWaveChart::setDataTakesElementZeroAsNewest()
{
    WaveChart chart;
    showDotsOnly(&chart);
    ZebTest::render(&chart, 500, 300);
    chart.setData({80, 20, 60});

    const QImage image = ZebTest::render(&chart, 500, 300);
    QVERIFY(hasPointColorNear(image, Right, valueY(80)));
    QVERIFY(hasPointColorNear(image, Right - 10, valueY(20)));
    QVERIFY(hasPointColorNear(image, Right - 20, valueY(60)));
    // The fourth place from the right must stay empty: three values were given, and the last one
    // is not repeated.
    QVERIFY(!hasPointColorNear(image, Right - 30, valueY(60)));
}

void TestWaveChart::clearDataEmptiesChart()
{
    WaveChart chart;
    WaveChart empty;
    ZebTest::render(&chart, 500, 300);
    chart.setData({80, 20, 60});
    chart.clearData();
    // The reference chart has not been given any values, so leftovers of the cleared ones would
    // show as a difference.
    QCOMPARE(ZebTest::render(&chart, 500, 300), ZebTest::render(&empty, 500, 300));
}

void TestWaveChart::axisLabels_data()
{
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("xStep");
    QTest::addColumn<QList<double>>("labelled");   // values with a label (and, inside, a grid line)
    QTest::addColumn<QList<double>>("unlabelled"); // values with neither

    QTest::newRow("defaults") << 0.0 << 100.0 << 10.0
                              << QList<double>{100, 90, 50, 10, 0} << QList<double>{};
    // Labels count down from the maximum. The unlabelled values lie midway between two labels:
    // 107.5 is at y = 70, 30 px from both 120 and 95.
    QTest::newRow("20 to 120 by 25") << 20.0 << 120.0 << 25.0
                                     << QList<double>{120, 95, 70, 45, 20} << QList<double>{107.5, 32.5};
    // 100 is not a multiple of 30: the last label names 10 and stands at 10, not on the
    // bottom edge.
    QTest::newRow("range not a multiple of the step") << 0.0 << 100.0 << 30.0
                                                      << QList<double>{100, 70, 40, 10} << QList<double>{0, 55};
    // The maximum keeps its label even when no further step fits below it.
    QTest::newRow("step wider than the range") << 0.0 << 100.0 << 150.0
                                               << QList<double>{100} << QList<double>{50, 0};
}

void TestWaveChart::axisLabels()
{
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(double, xStep);
    QFETCH(QList<double>, labelled);
    QFETCH(QList<double>, unlabelled);

    WaveChart chart;
    chart.setMinValue(minValue);
    chart.setMaxValue(maxValue);
    chart.setXStep(xStep);
    const QImage image = ZebTest::render(&chart, 500, 300);

    // The general form of valueY() for any range: with 20 to 120, the value 70 is at 280 - 50 *
    // 240 / 100 = 160.
    auto y = [&](double value) {
        return qRound(Bottom - (value - minValue) * BoxHeight / (maxValue - minValue));
    };
    for (double value : labelled) {
        QVERIFY2(labelInk(image, y(value)) > 0, QByteArray("no label at ") + QByteArray::number(value));
        // The top and bottom rows carry the box's own edges, so ink there would say nothing about
        // grid lines.
        if (value != minValue && value != maxValue) {
            // The lines are dotted and cover just part of the 400 columns counted, hence a
            // threshold well below 400.
            QVERIFY2(gridInk(image, y(value)) > 50, QByteArray("no grid line at ") + QByteArray::number(value));
        }
    }
    for (double value : unlabelled) {
        QVERIFY2(labelInk(image, y(value)) == 0, QByteArray("label at ") + QByteArray::number(value));
        // The bottom edge of the box would count as grid ink at the minimum.
        if (value != minValue) {
            QVERIFY2(gridInk(image, y(value)) == 0, QByteArray("grid line at ") + QByteArray::number(value));
        }
    }
}

// A single knot gives no curve to draw, but the value must still show. The filled background is
// off because its two extra points on the bottom edge would join the value.
void TestWaveChart::singleSmoothValueDrawsOnlyItsDot()
{
    WaveChart chart;
    chart.setSmooth(true);
    chart.setShowPointBg(false);
    ZebTest::render(&chart, 500, 300);
    chart.addData(50);

    const QImage image = ZebTest::render(&chart, 500, 300);
    QVERIFY(hasPointColorNear(image, Right, valueY(50)));
    QVERIFY(!hasPointColorNear(image, Right - 10, valueY(50)));
}

void TestWaveChart::degenerateSettings_data()
{
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("xStep");
    QTest::addColumn<double>("yStep");
    QTest::addColumn<bool>("lineDrawn");

    // The height of a value is divided by the maximum less the minimum, which is zero here and
    // negative in the next row; neither gives the values a place.
    QTest::newRow("empty range") << 50.0 << 50.0 << 10.0 << 10.0 << false;
    QTest::newRow("reversed range") << 100.0 << 0.0 << 10.0 << 10.0 << false;
    // Without a positive spacing the points cannot step left, and the number that fits would come
    // from a division by zero.
    QTest::newRow("zero point spacing") << 0.0 << 100.0 << 10.0 << 0.0 << false;
    QTest::newRow("negative point spacing") << 0.0 << 100.0 << 10.0 << -5.0 << false;
    // Without a usable scale step there are no labels, but the values still have a place.
    QTest::newRow("zero scale step") << 0.0 << 100.0 << 0.0 << 10.0 << true;
    QTest::newRow("negative scale step") << 0.0 << 100.0 << -10.0 << 10.0 << true;
    // Two hundred million bands would be one solid block of labels: none are drawn.
    QTest::newRow("scale step too fine to label") << 0.0 << 100.0 << 5e-7 << 10.0 << true;
    // 440 px / 1e-12 is 4.4e14 points, far beyond the range of an int, so the capacity has to be
    // limited before it is converted. The hundred values then share the right edge.
    QTest::newRow("point spacing too fine to count") << 0.0 << 100.0 << 10.0 << 1e-12 << true;
}

void TestWaveChart::degenerateSettings()
{
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(double, xStep);
    QFETCH(double, yStep);
    QFETCH(bool, lineDrawn);

    WaveChart chart;
    chart.setMinValue(minValue);
    chart.setMaxValue(maxValue);
    chart.setXStep(xStep);
    chart.setYStep(yStep);
    ZebTest::render(&chart, 500, 300);
    for (int i = 0; i < 100; ++i) {
        chart.addData(i % 100);
    }
    const QImage image = ZebTest::render(&chart, 500, 300);

    bool anyPointColor = false;
    // Every second pixel in both directions is enough, as a dot is 6 px across. The flag in both
    // loop conditions ends the search at the first hit.
    for (int x = 0; x < 500 && !anyPointColor; x += 2) {
        for (int y = 0; y < 300 && !anyPointColor; y += 2) {
            anyPointColor = ZebTest::near(ZebTest::pixel(image, x, y), PointColor, 20);
        }
    }
    QCOMPARE(anyPointColor, lineDrawn);
    if (xStep <= 0) {
        // Rows 40 and 160 are the heights of 100 and 50, both of which carry a label at the
        // default step.
        QCOMPARE(labelInk(image, 40), 0);
        QCOMPARE(labelInk(image, 160), 0);
    }
}

void TestWaveChart::nonFiniteSettingsIgnored_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<double>("value");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("minValue NaN") << QByteArray("minValue") << nan;
    QTest::newRow("maxValue +inf") << QByteArray("maxValue") << inf;
    QTest::newRow("xStep NaN") << QByteArray("xStep") << nan;
    QTest::newRow("yStep -inf") << QByteArray("yStep") << -inf;
    QTest::newRow("space NaN") << QByteArray("space") << nan;
}

// A value that is not a number would reach the scale and the box; the setting keeps its
// value and the chart still draws its values.
void TestWaveChart::nonFiniteSettingsIgnored()
{
    QFETCH(QByteArray, property);
    QFETCH(double, value);

    WaveChart chart;
    // Reading the default back, rather than writing it out, lets one test body serve all the
    // properties.
    const double before = chart.property(property).toDouble();
    chart.setProperty(property, value);
    // The return value of setProperty() tells nothing about a setter that refuses the value, so
    // the stored setting is compared.
    QCOMPARE(chart.property(property).toDouble(), before);

    ZebTest::render(&chart, 500, 300);
    chart.addData(50);
    const QImage image = ZebTest::render(&chart, 500, 300);
    // The dot is expected at its default place, which depends on the range, the spacing and the
    // margins together.
    QVERIFY(hasPointColorNear(image, Right, valueY(50)));
}

// Stands at file scope because the macro cannot be used inside a namespace, and ahead of the first
// table column of this type because the specialisation must precede its use.
Q_DECLARE_METATYPE(QVector<double>)

namespace {

} // namespace

// The rows vary what decides a dot's place within a pixel. With a width of 333, a space of 31 and
// a spacing of 7.25, x runs 317.5, 310.25, 303, 295.75: four different fractions.
void TestWaveChart::dotsAsPaintedOneByOne_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("appends"); // values appended after a first paint, sliding the dots
    QTest::addColumn<qreal>("ratio");

    const QVector<double> wave{50, 61.3, 70.07, 77.5, 66.6, 50.01, 33.3, 20.9, 12.25, 30, 49.999, 72.4, 88.8, 95.1};
    QTest::newRow("filled, newest value at the right") << QSize(200, 200) << ZebTest::Settings{} << wave << 0 << 1.0;
    QTest::newRow("values slid along") << QSize(200, 200) << ZebTest::Settings{} << wave << 9 << 1.0;
    QTest::newRow("line only, odd spacing")
        << QSize(333, 171) << ZebTest::Settings{{"showPointBg", false}, {"yStep", 7.25}, {"space", 31.0}} << wave << 5 << 1.0;
    QTest::newRow("smooth") << QSize(260, 150) << ZebTest::Settings{{"smooth", true}} << wave << 3 << 1.0;
    QTest::newRow("point colour") << QSize(200, 200) << ZebTest::Settings{{"pointColor", QColor(230, 40, 90, 180)}} << wave << 2
                                  << 1.0;
    QTest::newRow("two pixels a unit") << QSize(200, 200) << ZebTest::Settings{} << wave << 4 << 2.0;
}

// The dots are blitted from pictures kept for their place within a pixel: they show as the
// painter's own dots painted one by one over the chart.
void TestWaveChart::dotsAsPaintedOneByOne()
{
    QFETCH(QSize, size);
    QFETCH(ZebTest::Settings, settings);
    QFETCH(QVector<double>, values);
    QFETCH(int, appends);
    QFETCH(qreal, ratio);

    WaveChart chart;
    WaveChart bare;
    // Both charts get the same settings and values and differ in their dots alone, so the bare one
    // can serve as the ground to paint the expected dots on.
    for (WaveChart *each : {&chart, &bare}) {
        for (const auto &setting : settings) {
            QVERIFY(each->setProperty(setting.first.constData(), setting.second));
        }
        each->setShowHLine(false);
        for (double value : values) {
            each->addData(value);
        }
    }
    bare.setShowPoint(false);
    QVector<double> added = values;
    // Painting before and after each append makes the chart slide what it has already drawn; the
    // bare chart is painted once, at the end.
    ZebTest::renderAt(&chart, size, ratio, Qt::transparent, QImage::Format_ARGB32);
    for (int i = 0; i < appends; ++i) {
        // Spans 2.3 to 77.7 inside the default range, with uneven fractions, so that the dots fall
        // at varied heights within a pixel.
        const double value = 40 + 37.7 * std::sin(0.9 * i);
        chart.addData(value);
        bare.addData(value);
        added.append(value);
        ZebTest::renderAt(&chart, size, ratio, Qt::transparent, QImage::Format_ARGB32);
    }
    const QImage image = ZebTest::renderAt(&chart, size, ratio, Qt::transparent, QImage::Format_ARGB32);

    QImage expected = ZebTest::renderAt(&bare, size, ratio, Qt::transparent, QImage::Format_ARGB32);
    const QRectF box(QPointF(chart.getSpace(), chart.getSpace()),
                     QPointF(size.width() - chart.getSpace() / 2, size.height() - chart.getSpace() / 2));
    QVector<QPointF> points;
    double x = box.right();
    // The filled area starts on the bottom edge below the newest value, and that corner has a dot
    // of its own.
    if (chart.getShowPointBg()) {
        points << QPointF(x, box.bottom());
    }
    // Newest first, as many as the box holds.
    const int capacity = int(box.width() / chart.getYStep());
    // At 200 x 200 the box is 140 wide and holds 14 points: with 14 + 9 values, i runs from 22
    // down to 9. When there are fewer values than places, qMax stops at index 0.
    for (int i = added.size() - 1; i >= qMax(0, added.size() - capacity); --i) {
        const double value = added.at(i);
        points << QPointF(x, box.bottom() - (value - chart.getMinValue()) * box.height() / (chart.getMaxValue() - chart.getMinValue()));
        x -= chart.getYStep();
    }
    if (chart.getShowPointBg()) {
        // By now x is one step past the oldest value: 180 - 14 * 10 = 40 at 200 x 200, the left
        // edge of the box.
        points << QPointF(x, box.bottom());
    }
    QPainter painter(&expected);
    painter.setRenderHints(QPainter::Antialiasing);
    // Pen and brush both carry the colour. With an alpha of 180 the outline blends over the rim of
    // the fill, so leaving either out would change the dot.
    painter.setPen(QPen(chart.getPointColor(), 1));
    painter.setBrush(chart.getPointColor());
    for (const QPointF &point : qAsConst(points)) {
        painter.drawEllipse(point, 3, 3);
    }
    painter.end();

    // Two levels leave room for rounding when a kept picture is blended instead of a shape being
    // painted.
    const int difference = ZebTest::largestDifference(image, expected);
    QVERIFY2(difference <= 2, qPrintable(QStringLiteral("differs by %1").arg(difference)));
}

ZEB_TEST(TestWaveChart)
#include "tst_wavechart.moc"
