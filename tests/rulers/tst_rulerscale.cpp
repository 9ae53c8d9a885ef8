/*
 * Checks the curved scale in two layers: the solved layout as bare numbers, then the painted
 * control against such a layout. The solver tests pass a fixed sample size, so their figures do
 * not depend on a font. The painting tests set up a control, get its layout from layoutOf, render
 * it at the same size, and turn values into pixels with along before reading colours. A layout is
 * a snapshot, so settings that affect it must be made before layoutOf is called. Distinct colours
 * are given to the parts under test, so a pixel tells which part was drawn there.
 */
#include "curvedscale_p.h"
#include "inkprobe.h"
#include "rulerscale.h"
#include "zebtest.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

#include <limits>

// The curved scale: the circle and steps solved for a widget (a pure function, checked case
// by case), then the control drawing what the solution says.
class TestRulerScale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void circle_data();
    void circle();
    void noRoomForAnArc_data();
    void noRoomForAnArc();
    void steps_data();
    void steps();
    void sampleText_data();
    void sampleText();
    void turnedFrame();

    void defaults();
    void refusedSteps();
    void needle_data();
    void needle();
    void ticks_data();
    void ticks();
    void numbers_data();
    void numbers();
    void stripCoverAndValue_data();
    void stripCoverAndValue();
    void drawsNothingWithoutRoom_data();
    void drawsNothingWithoutRoom();
    void settingAfterPaint_data();
    void settingAfterPaint();
    void extremesPaintPromptly_data();
    void extremesPaintPromptly();
};

namespace {

// The limits are used as settings to show that sums and differences of them do not upset the
// solver.
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
// With both flags, as with none, the widget's size decides whether the scale is turned; a single
// flag fixes it.
const Qt::Orientations both = Qt::Horizontal | Qt::Vertical;

// The layout the control itself solves: the sample number measured in its font.
CurvedScale::Layout layoutOf(RulerScale &scale, const QSize &size)
{
    // This really resizes the control under test, so the layout and a render of the same size
    // agree.
    scale.resize(size);
    // Only the size of this rectangle is used. It comes from the control's own font, which is why
    // expected positions are derived from the layout and not written down as numbers.
    const QRect text = scale.fontMetrics().boundingRect(QRect(QPoint(), size), Qt::AlignBottom | Qt::AlignHCenter,
                                                        CurvedScale::sampleText(scale.getMinValue(), scale.getMaxValue()));
    return CurvedScale::solve(size, scale.getBorderWidth(), text.size(), scale.getMinValue(), scale.getMaxValue(),
                              scale.getScaleMajor(), scale.getScaleMinor(), scale.getOrientation());
}

// The widget point `distance` from the circle's centre toward `value`.
QPoint along(const CurvedScale::Layout &layout, double value, double distance)
{
    // Angles are in degrees, with y growing downward, so -90 points straight up: the cosine is 0,
    // the sine is -1, and the point lies `distance` above the centre.
    const double a = qDegreesToRadians(layout.rotation(value));
    const QPointF frame = layout.centre + QPointF(distance * std::cos(a), distance * std::sin(a));
    // The circle is solved in an upright frame, so a turned scale needs this mapping before a
    // pixel can be read; positions in the frame and in the widget must not be mixed.
    const QPointF widget = layout.toWidget().map(frame);
    // Rounding down gives the pixel that contains the point: 12.9 lies in pixel 12. Rounding to
    // nearest would pick 13, the neighbour.
    return QPoint(qFloor(widget.x()), qFloor(widget.y()));
}

QColor at(const QImage &image, const QPoint &p)
{
    return ZebTest::pixel(image, p.x(), p.y());
}

// The most opaque pixel around `p`: a thin antialiased line through a point covers at least
// one of them well, wherever it crosses.
QColor strongest(const QImage &image, const QPoint &p)
{
    // Starts at alpha 0, so if nothing was drawn in the nine pixels the result stays transparent
    // and callers can test its alpha.
    QColor best(Qt::transparent);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = ZebTest::pixel(image, p.x() + dx, p.y() + dy);
            if (c.alpha() > best.alpha()) {
                best = c;
            }
        }
    }
    return best;
}

// A tick of the scale colour (0, 0, 255) drawn over nothing.
bool onTick(const QImage &image, const QPoint &p)
{
    // Nothing lies behind the ticks, so alpha measures how much of a pixel the line covers; 110 of
    // 255 is a little over two fifths. The colour limits keep other parts of the scale from
    // passing as ticks.
    const QColor c = strongest(image, p);
    return c.alpha() > 110 && c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

} // namespace

void TestRulerScale::circle_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("border");
    QTest::addColumn<QSize>("text");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("arcAngle");
    QTest::addColumn<double>("tickLength");
    QTest::addColumn<double>("coverRadius");

    // A sample number of 20 x 14 pixels throughout.
    const QSize text(20, 14);
    // The chord is 200 - 20 - 2 * 6 = 168 wide at half height, y = 30, and the arc's top is at 14
    // + 6 = 20. With half a chord of 84 and a rise of 10 the radius is (84 * 84 + 10 * 10) / (2 *
    // 10) = 357.8, which puts the centre at 20 + 357.8 = 377.8.
    QTest::newRow("200x60: the circle through the chord, centre far below")
        << QSize(200, 60) << 6 << text << int(both) << false << QPointF(100, 377.8) << 357.8 << 27.1559 << 13.5 << 326.8;
    // The chord is 100 - 20 - 12 = 68. The centre is at 200 - 6 = 194, and the tick length is a
    // quarter of the radius: 42.1288 / 4 = 10.5322.
    QTest::newRow("100x200 kept upright: the centre moves onto the bottom border")
        << QSize(100, 200) << 6 << text << int(Qt::Horizontal) << false << QPointF(50, 194) << 42.1288 << 107.6171
        << 10.5322 << 38.0;
    // Turned, the frame is 200 x 100 and the sample measures 14 along the chord, 20 across.
    QTest::newRow("100x200 turns by itself") << QSize(100, 200) << 6 << text << int(both) << true
                                             << QPointF(100, 195.6875) << 169.6875 << 61.6886 << 23.5 << 114.6875;
    // Both this row and the one before have a chord of 200 - 14 - 12 = 174 and a rise of 50 - 26 =
    // 24, so the radius is (87 * 87 + 24 * 24) / 48 = 169.6875.
    QTest::newRow("no flag lets the size decide too") << QSize(100, 200) << 6 << text << 0 << true
                                                      << QPointF(100, 195.6875) << 169.6875 << 61.6886 << 23.5 << 114.6875;
    // The frame is 60 wide and 200 high here, so the centre is in the middle at 30 and on the
    // bottom border at 194, as in the upright row above.
    QTest::newRow("Qt::Vertical alone turns a wide widget") << QSize(200, 60) << 6 << text << int(Qt::Vertical) << true
                                                            << QPointF(30, 194) << 28.8540 << 72.1966 << 7.2135 << 38.0;
}

void TestRulerScale::circle()
{
    QFETCH(QSize, size);
    QFETCH(int, border);
    QFETCH(QSize, text);
    QFETCH(int, orientation);
    QFETCH(bool, vertical);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QFETCH(double, arcAngle);
    QFETCH(double, tickLength);
    QFETCH(double, coverRadius);

    const CurvedScale::Layout layout = CurvedScale::solve(size, border, text, 0, 100, 0, 0, Qt::Orientations(orientation));
    QVERIFY(layout.valid);
    QCOMPARE(layout.vertical, vertical);
    // The expected figures are written with four decimals at most, so they are compared to a
    // thousandth of a pixel or degree.
    QVERIFY2(qAbs(layout.centre.x() - centre.x()) < 1e-3 && qAbs(layout.centre.y() - centre.y()) < 1e-3,
             qPrintable(QStringLiteral("%1, %2").arg(layout.centre.x()).arg(layout.centre.y())));
    QVERIFY2(qAbs(layout.radius - radius) < 1e-3, qPrintable(QString::number(layout.radius)));
    QVERIFY2(qAbs(layout.arcAngle - arcAngle) < 1e-3, qPrintable(QString::number(layout.arcAngle)));
    QVERIFY2(qAbs(layout.tickLength - tickLength) < 1e-3, qPrintable(QString::number(layout.tickLength)));
    QVERIFY2(qAbs(layout.coverRadius() - coverRadius) < 1e-3, qPrintable(QString::number(layout.coverRadius())));

    // The ends of the range lie on the ends of the chord, the middle straight up.
    const double chordY = layout.centre.y() - layout.radius * std::cos(qDegreesToRadians(layout.arcAngle / 2));
    const QPointF left = layout.arcPoint(0);
    const QPointF right = layout.arcPoint(100);
    // For a width of 200 and a chord of 168 the left end is at 16: half the sample number plus the
    // border, so a number centred there still fits.
    QVERIFY2(qAbs(left.x() - (layout.width - layout.chord) / 2) < 1e-6, qPrintable(QString::number(left.x())));
    QVERIFY(qAbs(right.x() - (layout.width + layout.chord) / 2) < 1e-6);
    QVERIFY(qAbs(left.y() - chordY) < 1e-6 && qAbs(right.y() - chordY) < 1e-6);
    // Halfway through the range the angle is -90 degrees, straight up from the centre.
    QVERIFY(qAbs(layout.rotation(50) + 90) < 1e-9);
}

void TestRulerScale::noRoomForAnArc_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("border");
    QTest::addColumn<QSize>("text");

    const QSize text(20, 14);
    // 30 - 20 - 12 is -2, a negative chord.
    QTest::newRow("text and border leave no chord") << QSize(30, 60) << 6 << text;
    // 32 - 20 - 12 is 0: both ends of the range would fall on one point, which counts as no room.
    QTest::newRow("a chord of exactly 0") << QSize(32, 60) << 6 << text;
    // The arc's top would be at 14 + 16 = 30, which is also half the height. The rise is then 0,
    // and the radius formula divides by it.
    QTest::newRow("the border leaves no height") << QSize(200, 60) << 16 << text;
    QTest::newRow("a border wider than the widget") << QSize(200, 60) << 1000 << text;
    // Twice this border does not fit in an int, so the chord has to be worked out in a wider type.
    QTest::newRow("a border at the int limit") << QSize(200, 60) << intMax << text;
    // Subtracting a negative border widens the chord without limit, so this must be refused for
    // its size, not for a lack of room.
    QTest::newRow("a negative border: a circle beyond any widget") << QSize(200, 60) << intMin << text;
    QTest::newRow("1x1") << QSize(1, 1) << 6 << text;
    QTest::newRow("an empty widget") << QSize(0, 0) << 0 << text;
    QTest::newRow("a sample without size needs no room and steps nowhere") << QSize(200, 60) << 6 << QSize(0, 0);
}

// Where the formulas would take a square root or an arc sine outside its domain, or the
// step search would never end, the scale has no layout and draws nothing.
void TestRulerScale::noRoomForAnArc()
{
    QFETCH(QSize, size);
    QFETCH(int, border);
    QFETCH(QSize, text);

    // Each row is tried upright and turned. For the turned case the size and the sample are
    // transposed beforehand, so after the turn the solver works with the same frame and the same
    // text as in the upright case.
    for (int orientation : {int(Qt::Horizontal), int(Qt::Vertical)}) {
        const QSize frame = orientation == int(Qt::Vertical) ? size.transposed() : size;
        const CurvedScale::Layout layout = CurvedScale::solve(frame, border, orientation == int(Qt::Vertical) ? text.transposed() : text,
                                                              0, 100, 0, 0, Qt::Orientations(orientation));
        QVERIFY(!layout.valid);
        // A caller that walks the ticks of an invalid layout then does nothing.
        QCOMPARE(layout.tickCount, 0);
    }
}

void TestRulerScale::steps_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("scaleMajor");
    QTest::addColumn<int>("scaleMinor");
    QTest::addColumn<double>("major");
    QTest::addColumn<int>("minorCount");
    QTest::addColumn<int>("tickCount");
    QTest::addColumn<double>("firstTick");
    QTest::addColumn<double>("lastTick");
    QTest::addColumn<double>("firstMajorTick"); // the value of the first major tick
    QTest::addColumn<QList<double>>("numbers");

    // 200 x 60 with a sample of 20 x 14 unless said otherwise: a number needs 12.5 units of
    // the range 0..100 along the chord.
    const QSize wide(200, 60);
    // Twenty is the first round step not below 12.5. Four intervals make the ticks 5 apart, so
    // there are 100 / 5 + 1 = 21.
    QTest::newRow("automatic: 2 x 10 with 4 minor intervals")
        << wide << 0 << 100 << 0 << 0 << 20.0 << 4 << 21 << 0.0 << 100.0 << 0.0 << QList<double>{0, 20, 40, 60, 80, 100};
    // Steps of 50 in 5 intervals make the ticks 10 apart, which gives 11.
    QTest::newRow("automatic on a short chord: 5 x 10 with 5")
        << QSize(100, 200) << 0 << 100 << 0 << 0 << 50.0 << 5 << 11 << 0.0 << 100.0 << 0.0 << QList<double>{0, 50, 100};
    // Ticks are 10 / 5 = 2 apart and the first even value from 3 on is 4. A range of 100 gives 100
    // / 2 + 1 = 51 ticks, so the last is 4 + 50 * 2 = 104.
    QTest::newRow("fixed steps from 3: ticks from 4 to 104, majors on the tens")
        << wide << 3 << 103 << 10 << 5 << 10.0 << 5 << 51 << 4.0 << 104.0 << 10.0
        << QList<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    // The same count below 0: from -2 the 51 ticks run to -2 + 100 = 98, and -3 itself gets none.
    QTest::newRow("fixed steps from -3: ticks from -2 to 98, majors from 0")
        << wide << -3 << 97 << 10 << 5 << 10.0 << 5 << 51 << -2.0 << 98.0 << 0.0
        << QList<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    // 25 / 4 = 6.25 between ticks, so 100 / 6.25 + 1 = 17.
    QTest::newRow("a fixed major step keeps the automatic minor count")
        << wide << 0 << 100 << 25 << 0 << 25.0 << 4 << 17 << 0.0 << 100.0 << 0.0 << QList<double>{0, 25, 50, 75, 100};
    // 0.2 / 4 = 0.05 between ticks, again 21 of them. Steps cannot be held as integers because of
    // ranges like this one.
    QTest::newRow("a range of 1: steps below 1")
        << wide << 0 << 1 << 0 << 0 << 0.2 << 4 << 21 << 0.0 << 1.0 << 0.0 << QList<double>{0, 0.2, 0.4, 0.6, 0.8, 1};
    // The length of this range, 2e9, still fits in an int, but only just; ticks are 1e8 apart, so
    // there are 21.
    QTest::newRow("a range of two billion: 5 x 10^8")
        << wide << -1000000000 << 1000000000 << 0 << 0 << 5e8 << 5 << 21 << -1e9 << 1e9 << -1e9
        << QList<double>{-1e9, -5e8, 0, 5e8, 1e9};
    // Past a hundred thousand marks the scale is a smear: none are drawn, in no time.
    QTest::newRow("twenty million ticks: none, the numbers stay")
        << wide << 0 << 100 << 50 << 10000000 << 50.0 << 10000000 << 0 << 0.0 << 0.0 << 0.0 << QList<double>{0, 50, 100};
    // The length of this range is 4294967295, more than an int holds. Both the ticks and the
    // numbers are too many, so neither is drawn.
    QTest::newRow("four billion numbers: none") << wide << intMin << intMax << 1 << 1 << 1.0 << 1 << 0 << 0.0 << 0.0 << 0.0
                                               << QList<double>{};
}

void TestRulerScale::steps()
{
    QFETCH(QSize, size);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, scaleMajor);
    QFETCH(int, scaleMinor);
    QFETCH(double, major);
    QFETCH(int, minorCount);
    QFETCH(int, tickCount);
    QFETCH(double, firstTick);
    QFETCH(double, lastTick);
    QFETCH(double, firstMajorTick);
    QFETCH(QList<double>, numbers);

    const CurvedScale::Layout layout = CurvedScale::solve(size, 6, QSize(20, 14), min, max, scaleMajor, scaleMinor,
                                                          Qt::Horizontal);
    QVERIFY(layout.valid);
    // The step is compared with a relative tolerance, because values such as 0.2 have no exact
    // binary form.
    QVERIFY2(qFuzzyCompare(layout.major, major), qPrintable(QString::number(layout.major)));
    // The layout counts in 64 bits and QCOMPARE wants the same type on both sides, hence the
    // conversion.
    QCOMPARE(layout.minorCount, qint64(minorCount));
    QCOMPARE(layout.tickCount, qint64(tickCount));

    QList<double> drawnNumbers;
    // Numbers are kept as multiples of the major step. For the range from 3 to 103 with step 10, j
    // runs from 1 to 10 and gives 10 to 100. If lastNumber is below firstNumber there are none and
    // the loop does not start.
    for (double j = layout.firstNumber; j <= layout.lastNumber; ++j) {
        drawnNumbers << j * layout.major;
    }
    // The sizes are compared first, so that the loop below stays within both lists.
    QCOMPARE(drawnNumbers.size(), numbers.size());
    for (int i = 0; i < numbers.size(); ++i) {
        // The tolerance grows with the number but never falls below 1e-9: for 5e8 it is 0.5, and
        // for 0 it is still not 0.
        QVERIFY2(qAbs(drawnNumbers.at(i) - numbers.at(i)) < 1e-9 * qMax(1.0, qAbs(numbers.at(i))),
                 qPrintable(QString::number(drawnNumbers.at(i))));
    }
    // With no ticks there is no first or last one to ask the layout for.
    if (tickCount == 0) {
        return;
    }

    const auto near = [](double a, double b) { return qAbs(a - b) < 1e-9 * qMax(1.0, qAbs(b)); };
    QVERIFY2(near(layout.tickValue(0), firstTick), qPrintable(QString::number(layout.tickValue(0))));
    QVERIFY2(near(layout.tickValue(tickCount - 1), lastTick), qPrintable(QString::number(layout.tickValue(tickCount - 1))));
    // firstMajor is an index into the ticks, not a value. From 3 the ticks are 4, 6, 8, 10, so the
    // index is 3 and the value 10.
    QVERIFY2(near(layout.tickValue(layout.firstMajor), firstMajorTick), qPrintable(QString::number(layout.firstMajor)));
    // Exactly the ticks on multiples of the major step are major ones.
    for (qint64 i = 0; i < layout.tickCount; ++i) {
        // The quotient is rounded before it is judged, since 0.6 / 0.2 comes out slightly below 3
        // in floating point.
        const double ratio = layout.tickValue(i) / layout.major;
        QVERIFY2(layout.isMajor(i) == (qAbs(ratio - std::round(ratio)) < 1e-6), qPrintable(QString::number(i)));
    }
}

void TestRulerScale::sampleText_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("text");

    // The sample stands for the widest number to expect: an 8 followed by zeros, with as many
    // digits as the larger end of the range. 100 has three digits, so it is 800.
    QTest::newRow("0..100") << 0 << 100 << "800";
    QTest::newRow("0..99") << 0 << 99 << "80";
    // The minimum is below 0, so a minus sign has to fit as well.
    QTest::newRow("-50..50: negative with the minimum") << -50 << 50 << "-80";
    QTest::newRow("-1000..5: the larger magnitude") << -1000 << 5 << "-8000";
    QTest::newRow("0..1") << 0 << 1 << "8";
    // The lower end has ten digits. At that length the text goes over to the exponent form, which
    // is what has to fit on the scale.
    QTest::newRow("the whole int range") << intMin << intMax << "-8e+09";
}

void TestRulerScale::sampleText()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, text);
    QCOMPARE(CurvedScale::sampleText(min, max), text);
}

// Turned, a frame point (X, Y) lies at the widget point (H - tw / 4 - Y, X).
void TestRulerScale::turnedFrame()
{
    const CurvedScale::Layout layout = CurvedScale::solve(QSize(100, 200), 6, QSize(20, 14), 0, 100, 0, 0, both);
    QVERIFY(layout.vertical);
    // In the turned frame the height is the widget's width, 100.
    QCOMPARE(layout.height, 100.0);
    // The numbers stay upright when the scale turns, so along the chord they take up their height
    // of 14, not their width of 20.
    QCOMPARE(layout.textWidth, 14.0);
    const QPointF mapped = layout.toWidget().map(QPointF(30, 40));
    // 100 - 3.5 - 40 = 56.5, with 30, the frame's x, becoming the widget's y.
    QVERIFY(qAbs(mapped.x() - (100 - 14 / 4.0 - 40)) < 1e-9);
    QVERIFY(qAbs(mapped.y() - 30) < 1e-9);
}

void TestRulerScale::defaults()
{
    RulerScale scale;
    QCOMPARE(scale.getMinValue(), 0);
    QCOMPARE(scale.getMaxValue(), 100);
    QCOMPARE(scale.getValue(), 0);
    QCOMPARE(scale.getBorderWidth(), 6);
    QCOMPARE(scale.getScaleMajor(), 0);
    QCOMPARE(scale.getScaleMinor(), 0);
    QCOMPARE(scale.getScaleColor(), QColor(20, 20, 20));
    QCOMPARE(scale.getScaleNumColor(), QColor(0, 0, 0));
    QCOMPARE(scale.getPointerColor(), QColor(80, 80, 80));
    QCOMPARE(scale.getBorderColor(), QColor(120, 120, 120));
    QCOMPARE(scale.getCoverColor(), QColor(120, 120, 120));
    QCOMPARE(scale.getTextColor(), QColor(250, 250, 250));
    QCOMPARE(scale.getOrientation(), both);
    QCOMPARE(scale.sizeHint(), QSize(200, 60));
    QCOMPARE(scale.minimumSizeHint(), QSize(80, 60));
    // Compared with a bare widget's font, so the check holds on any platform: the scale brings no
    // font of its own.
    QCOMPARE(scale.font(), QWidget().font());

    QSignalSpy spy(&scale, &RulerScale::valueChanged);
    scale.setValue(150);
    QCOMPARE(scale.getValue(), 100);
    // 150 is held at the maximum, and the one signal carries 100, the value kept, not the one
    // asked for.
    QCOMPARE(ZebTest::arguments<int>(spy), QList<int>{100});
}

void TestRulerScale::refusedSteps()
{
    RulerScale scale;
    // A step of 0 means automatic and is the starting state, but it cannot be set: the setters
    // refuse it along with negative steps.
    scale.setScaleMajor(0);
    scale.setScaleMajor(-5);
    scale.setScaleMinor(-1);
    QCOMPARE(scale.getScaleMajor(), 0);
    QCOMPARE(scale.getScaleMinor(), 0);

    // Once fixed, a step does not return to the automatic choice.
    scale.setScaleMajor(25);
    scale.setScaleMinor(2);
    scale.setScaleMajor(0);
    scale.setScaleMinor(0);
    QCOMPARE(scale.getScaleMajor(), 25);
    QCOMPARE(scale.getScaleMinor(), 2);
}

void TestRulerScale::needle_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("value");

    // The two ends of the range and a value off the middle, so that a needle mirrored or stuck
    // upright fails.
    for (int value : {0, 37, 100}) {
        QTest::addRow("200x60, %d", value) << QSize(200, 60) << int(both) << value;
        QTest::addRow("200x200, %d", value) << QSize(200, 200) << int(both) << value;
        QTest::addRow("turned 120x300, %d", value) << QSize(120, 300) << int(both) << value;
    }
}

// The needle runs from the centre to the arc at the value: on it near the tip, and not a
// few degrees beside it.
void TestRulerScale::needle()
{
    QFETCH(QSize, size);
    QFETCH(int, orientation);
    QFETCH(int, value);

    RulerScale scale;
    scale.setOrientation(Qt::Orientations(orientation));
    scale.setPointerColor(QColor(255, 0, 0));
    // The value moves the needle but does not enter the layout.
    scale.setValue(value);
    const CurvedScale::Layout layout = layoutOf(scale, size);
    QVERIFY(layout.valid);
    const QImage image = ZebTest::render(&scale, size);

    // Inside the ring the ticks start on, above the cover.
    const double distance = layout.radius - layout.tickLength - 3;
    ZEB_COMPARE_COLOR(at(image, along(layout, value, distance)), QColor(255, 0, 0), 40);
    // Eight degrees expressed in units of the range. On an arc of 27 degrees over 0..100 that is
    // about 30 units. The sign leads toward the middle, so the point beside the needle stays
    // within the scale for values near either end.
    const double aside = (value < 50 ? 8 : -8) / layout.arcAngle * (layout.maxValue - layout.minValue);
    ZEB_COMPARE_COLOR(at(image, along(layout, value + aside, distance)), QColor(Qt::transparent), 10);
}

void TestRulerScale::ticks_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scaleMajor");
    QTest::addColumn<int>("scaleMinor");

    QTest::newRow("200x60, automatic") << QSize(200, 60) << 0 << 0;
    QTest::newRow("200x200, 25 by 5") << QSize(200, 200) << 25 << 5;
    QTest::newRow("turned 120x300, 10 by 2") << QSize(120, 300) << 10 << 2;
}

// All ticks start on the same inner circle; the majors reach the arc, the minors stop at
// 0.4 of their length short of it.
void TestRulerScale::ticks()
{
    QFETCH(QSize, size);
    QFETCH(int, scaleMajor);
    QFETCH(int, scaleMinor);

    RulerScale scale;
    scale.setScaleMajor(scaleMajor);
    scale.setScaleMinor(scaleMinor);
    scale.setScaleColor(QColor(0, 0, 255));
    // A visible needle would cross the gaps between ticks that have to be empty.
    scale.setPointerColor(Qt::transparent);
    const CurvedScale::Layout layout = layoutOf(scale, size);
    QVERIFY(layout.valid);
    // Makes sure the loop has ticks to look at; with a count of 0 the test would pass without
    // checking anything.
    QVERIFY(layout.tickCount > 2);
    const QImage image = ZebTest::render(&scale, size);

    const double r = layout.radius;
    const double length = layout.tickLength;
    for (qint64 i = 0; i < layout.tickCount; ++i) {
        const double value = layout.tickValue(i);
        const QByteArray where = QByteArray::number(value);
        // 0.8 of the length inside the arc lies on majors and minors alike, as both begin a full
        // length inside.
        QVERIFY2(onTick(image, along(layout, value, r - 0.8 * length)), where.constData());
        // 0.15 of the length inside the arc is beyond the end of a minor tick, which stops at 0.4,
        // so a tick found here must be a major one and a major one must be found.
        QVERIFY2(onTick(image, along(layout, value, r - 0.15 * length)) == layout.isMajor(i), where.constData());
        // Halfway between two ticks there is none.
        QVERIFY2(strongest(image, along(layout, value + layout.minorStep() / 2, r - 0.8 * length)).alpha() < 60, where.constData());
    }
}

void TestRulerScale::numbers_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");

    QTest::newRow("200x60") << QSize(200, 60) << 0 << 100;
    QTest::newRow("400x80, -50..50") << QSize(400, 80) << -50 << 50;
    QTest::newRow("turned 120x300") << QSize(120, 300) << 0 << 100;
}

// Upright, each number stands centred on its arc point; turned, it starts tw / 4 right of
// the point, centred on its height.
void TestRulerScale::numbers()
{
    QFETCH(QSize, size);
    QFETCH(int, min);
    QFETCH(int, max);

    RulerScale scale;
    // The range decides the sample text and with it the whole layout, so it is set before
    // layoutOf.
    scale.setRange(min, max);
    scale.setScaleNumColor(QColor(255, 0, 255));
    const CurvedScale::Layout layout = layoutOf(scale, size);
    QVERIFY(layout.valid);
    QVERIFY(layout.lastNumber > layout.firstNumber);
    const QImage image = ZebTest::render(&scale, size);
    const QColor ink(255, 0, 255);

    const QSize textSize = scale.fontMetrics().size(0, CurvedScale::sampleText(min, max));
    // The first, a middle and the last number. The middle index is rounded down, since only whole
    // multiples of the major step carry a number.
    for (const double j : {layout.firstNumber, std::floor((layout.firstNumber + layout.lastNumber) / 2), layout.lastNumber}) {
        // Adding 0.0 turns a negative zero into a plain 0, so that the text made from it has no
        // minus sign.
        const double number = j * layout.major + 0.0;
        const QPointF p = layout.toWidget().map(layout.arcPoint(number));
        // Around where the number goes, no wider than the sample, so a neighbour stays out.
        const QRect area = layout.vertical ? QRect(qRound(p.x()), qRound(p.y()) - textSize.height(), textSize.width() * 2, 2 * textSize.height())
                                           : QRect(qRound(p.x()) - textSize.width() / 2 - 2, qRound(p.y()) - textSize.height() - 2,
                                                   textSize.width() + 4, textSize.height() + 4);
        // The bounding box of the number's pixels within the area. The tests below measure the ink
        // itself and so need some tolerance for the empty margin around a glyph.
        const QRect found = InkProbe::box(image, ink, 100, area);
        const QByteArray where = CurvedScale::numberText(number).toLatin1();
        QVERIFY2(!found.isEmpty(), where.constData());
        if (layout.vertical) {
            // Measured from the arc point to the first inked column. The allowance is wider to the
            // right, as a glyph may begin a few pixels into its box.
            const double gap = found.left() - p.x();
            QVERIFY2(gap >= layout.textWidth / 4 - 1 && gap <= layout.textWidth / 4 + 4, (where + ' ' + QByteArray::number(gap)).constData());
            QVERIFY2(qAbs(found.center().y() - p.y()) <= 4, where.constData());
        } else {
            QVERIFY2(qAbs(found.center().x() - p.x()) <= 2, (where + ' ' + QByteArray::number(found.center().x() - p.x())).constData());
            // The figures stand on the baseline, the descent above the bottom of the text box.
            const double baseline = p.y() - scale.fontMetrics().descent();
            // QRect::bottom() is the last row inside the box; adding 1 gives the edge beneath it,
            // which is what the baseline describes.
            QVERIFY2(found.bottom() + 1 >= baseline - 1.5 && found.bottom() + 1 <= baseline + 1.5,
                     (where + ' ' + QByteArray::number(found.bottom() + 1 - baseline)).constData());
        }
    }
}

void TestRulerScale::stripCoverAndValue_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("strip");     // a pixel of the border strip the cover leaves free
    QTest::addColumn<QRect>("valueBox");  // the fifth the value is centred in

    // A fifth of the height is 60 / 5 = 12, so the value's box starts at 48. The strip takes the
    // last 6 rows, from 54 on.
    QTest::newRow("200x60: along the bottom") << QSize(200, 60) << QPoint(0, 54) << QRect(0, 48, 200, 12);
    QTest::newRow("200x200: along the bottom") << QSize(200, 200) << QPoint(0, 194) << QRect(0, 160, 200, 40);
    // Turned, the bottom of the frame is the widget's left side: the fifth is 120 / 5 = 24 columns
    // wide, and the strip is at its outer edge.
    QTest::newRow("turned 120x300: along the left") << QSize(120, 300) << QPoint(2, 1) << QRect(0, 0, 24, 300);
}

void TestRulerScale::stripCoverAndValue()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, strip);
    QFETCH(QRect, valueBox);

    RulerScale scale;
    scale.setBorderColor(QColor(0, 200, 0));
    scale.setCoverColor(QColor(0, 0, 200));
    scale.setTextColor(QColor(255, 255, 0));
    scale.setPointerColor(QColor(255, 0, 0));
    scale.setValue(30);
    const CurvedScale::Layout layout = layoutOf(scale, size);
    QVERIFY(layout.valid);
    const QImage image = ZebTest::render(&scale, size);

    const QPointF centre = layout.toWidget().map(layout.centre);
    // Guards the choice of pixel: it has to lie more than a pixel outside the cover, or the colour
    // read below would be the cover's. The 0.5 moves from the pixel's corner to its centre.
    QVERIFY(QLineF(centre, QPointF(strip) + QPointF(0.5, 0.5)).length() > layout.coverRadius() + 1);
    ZEB_COMPARE_COLOR(at(image, strip), QColor(0, 200, 0), 10);

    // The cover hides the needle's root: just inside its edge on the needle's line.
    const double radius = layout.coverRadius();
    // Two points on the needle's line on either side of the cover's edge. Inside, the cover's blue
    // wins, so it must be painted after the needle; just outside, the red needle shows again.
    ZEB_COMPARE_COLOR(at(image, along(layout, 30, radius - 2)), QColor(0, 0, 200), 10);
    ZEB_COMPARE_COLOR(at(image, along(layout, 30, radius + 3)), QColor(255, 0, 0), 40);

    // The value, centred in its fifth of the widget.
    const QRect text = InkProbe::box(image, QColor(255, 255, 0), 60);
    QVERIFY(!text.isEmpty());
    // The text is placed by its centre, so this holds for numbers of different widths and in
    // different fonts.
    QVERIFY2(valueBox.contains(text.center()), qPrintable(QStringLiteral("%1,%2").arg(text.center().x()).arg(text.center().y())));
    QVERIFY(qAbs(text.center().x() - valueBox.center().x()) <= 2);
}

void TestRulerScale::drawsNothingWithoutRoom_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("border");

    QTest::newRow("30x60") << QSize(30, 60) << 6;
    QTest::newRow("1x1") << QSize(1, 1) << 6;
    // The arc has to rise above half the height, 30. A border of 25 leaves 5 pixels there for a
    // line of text.
    QTest::newRow("a border that leaves no height") << QSize(200, 60) << 25;
    QTest::newRow("a border wider than the widget") << QSize(200, 60) << 500;
    QTest::newRow("a border at the int limit") << QSize(200, 60) << intMax;
    QTest::newRow("a border far below 0") << QSize(200, 60) << intMin;
}

void TestRulerScale::drawsNothingWithoutRoom()
{
    QFETCH(QSize, size);
    QFETCH(int, border);

    RulerScale scale;
    scale.setBorderWidth(border);
    // A value away from the minimum, so a needle or a number drawn in spite of the missing layout
    // would have something to show.
    scale.setValue(40);
    // Confirms with the font in use that there really is no layout; otherwise an empty image would
    // prove nothing.
    QVERIFY(!layoutOf(scale, size).valid);
    QImage empty(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    empty.fill(Qt::transparent);
    QCOMPARE(ZebTest::render(&scale, size), empty);
}

void TestRulerScale::settingAfterPaint_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    // One colour for the six properties, unlike each of their defaults, so that a picture kept
    // from before the change differs.
    const QVariant color = QColor(200, 30, 120);
    for (const char *property : {"scaleColor", "scaleNumColor", "pointerColor", "borderColor", "coverColor", "textColor"}) {
        QTest::newRow(property) << QByteArray(property) << color;
    }
    QTest::newRow("value") << QByteArray("value") << QVariant(70);
    QTest::newRow("minValue") << QByteArray("minValue") << QVariant(-40);
    QTest::newRow("maxValue") << QByteArray("maxValue") << QVariant(1000);
    QTest::newRow("borderWidth") << QByteArray("borderWidth") << QVariant(12);
    QTest::newRow("scaleMajor") << QByteArray("scaleMajor") << QVariant(30);
    QTest::newRow("scaleMinor") << QByteArray("scaleMinor") << QVariant(3);
    // The font is a property of QWidget, not one of the scale's own, yet it changes the sample's
    // size and with it the circle and the steps.
    QFont font;
    font.setPixelSize(9);
    QTest::newRow("font") << QByteArray("font") << QVariant(font);
}

// The ticks and numbers, and what covers the needle, are kept in images: a setting changed
// after a paint must show exactly as on a scale that had it from the start.
void TestRulerScale::settingAfterPaint()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    const QSize size(240, 80);
    RulerScale changed;
    changed.setValue(20);
    // The picture is thrown away. The render is there to fill the kept images, without which there
    // would be nothing out of date to find.
    ZebTest::render(&changed, size);
    // setProperty returns false when the class declares no such property, so a misspelt name in
    // the table fails here instead of passing as two equal pictures.
    QVERIFY(changed.setProperty(property, value));

    RulerScale fresh;
    fresh.setValue(20);
    QVERIFY(fresh.setProperty(property, value));
    // The size is the same as in the first render, so a change of size cannot be what refreshes
    // the images.
    QCOMPARE(ZebTest::render(&changed, size), ZebTest::render(&fresh, size));

    // The turn and the size go the same way.
    changed.setOrientation(Qt::Vertical);
    fresh.setOrientation(Qt::Vertical);
    QCOMPARE(ZebTest::render(&changed, QSize(120, 300)), ZebTest::render(&fresh, QSize(120, 300)));
}

void TestRulerScale::extremesPaintPromptly_data()
{
    QTest::addColumn<ZebTest::Settings>("settings");

    // With unit steps this would be about 4.3 billion ticks and as many numbers.
    QTest::newRow("unit steps over the whole int range")
        << ZebTest::Settings{{"minValue", intMin}, {"maxValue", intMax}, {"scaleMajor", 1}, {"scaleMinor", 1}, {"value", 7}};
    // 100 steps of 100000 intervals would be ten million ticks.
    QTest::newRow("a hundred thousand minor intervals a step")
        << ZebTest::Settings{{"scaleMajor", 1}, {"scaleMinor", 100000}, {"value", 50}};
    // 100 * 999 + 1 = 99901 ticks, below the limit of a hundred thousand, so they are all drawn
    // and the paint has to be quick with them.
    QTest::newRow("just under the most ticks drawn") << ZebTest::Settings{{"scaleMajor", 1}, {"scaleMinor", 999}};
    // The quotient of the two is 1, so the ticks are one unit apart although the major step
    // reaches far beyond the range.
    QTest::newRow("the largest steps")
        << ZebTest::Settings{{"scaleMajor", intMax}, {"scaleMinor", intMax}, {"value", 100}};
    QTest::newRow("a border far below 0 with unit steps")
        << ZebTest::Settings{{"borderWidth", -1000}, {"scaleMajor", 1}, {"scaleMinor", 10}};
}

// Settings whose ticks or numbers would run to billions paint at once, at any size.
void TestRulerScale::extremesPaintPromptly()
{
    QFETCH(ZebTest::Settings, settings);

    RulerScale scale;
    QElapsedTimer clock;
    clock.start();
    // Wide, tall, large and tiny in turn on the same control, so upright and turned layouts and
    // one without room follow each other.
    for (const QSize &size : {QSize(200, 60), QSize(2000, 300), QSize(1, 1), QSize(37, 300), QSize(300, 2000)}) {
        ZebTest::renderSettled(&scale, settings, size);
    }
    // One limit for the five paints together.
    QVERIFY2(clock.elapsed() < ZebTest::promptMs, qPrintable(QString::number(clock.elapsed())));
}

ZEB_TEST(TestRulerScale)
#include "tst_rulerscale.moc"
