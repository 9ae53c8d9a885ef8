/*
 * Pins down the range slider's defaults, its painting in both handle styles, and how its pair of
 * values answers the mouse and the setters. Painting is checked by sampling single pixels of a 300
 * x 50 image, where the default range of 0..100 gives 3 pixels a unit and puts the pair 40 and 60
 * at x 120 and 180. The drag and setter tests are tables: a row gives the input and the exact list
 * of pairs that valueChanged must report, and the stored pair must agree with the last one
 * reported.
 */
#include "inkprobe.h"
#include "slidertest.h"
#include "sliderrange.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

using SliderTest::Pair;
using SliderTest::Pairs;

// The range slider: its two handles where the pair puts them, dragged by the mouse, and a
// pair that always stays in order inside the range.
class TestSliderRange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void lineStyle();
    void circleStyle();
    void valuesOnTheHandles();
    void drag_data();
    void drag();
    void setRange_data();
    void setRange();
    void setCurrentRange_data();
    void setCurrentRange();
};

// The default colours, shared by the defaults check and the pixel samples, so a new default has to
// be entered here as well.
static const QColor rangeUsedColor(24, 189, 155);
static const QColor rangeFreeColor(70, 70, 70);

// The other tests build on these values without setting them: the starting pair, the range and the
// border width all enter into their expected coordinates and pairs.
void TestSliderRange::defaults()
{
    SliderRange slider;
    QCOMPARE(slider.getMinValue(), 0);
    QCOMPARE(slider.getMaxValue(), 100);
    QCOMPARE(slider.getLeftValue(), 40);
    QCOMPARE(slider.getRightValue(), 60);
    QCOMPARE(slider.getBorderWidth(), 3);
    QCOMPARE(slider.getHorizontal(), true);
    QCOMPARE(slider.getShowText(), false);
    QCOMPARE(slider.getUsedColor(), rangeUsedColor);
    QCOMPARE(slider.getFreeColor(), rangeFreeColor);
    QCOMPARE(slider.getTextColor(), QColor(80, 80, 80));
    QCOMPARE(slider.getRangeTextColor(), QColor(200, 200, 200));
    QCOMPARE(slider.getSliderColor(), QColor(250, 250, 250));
    QCOMPARE(slider.getBorderColor(), QColor(255, 107, 107));
    QCOMPARE(slider.getSliderStyle(), SliderRange::SliderStyle_Line);
    QCOMPARE(slider.getSliderBgPercent(), SliderRange::SliderBgPercent_0_2);
    QCOMPARE(slider.getSliderPercent(), SliderRange::SliderPercent_0_3);
    QCOMPARE(slider.sizeHint(), QSize(300, 50));
    QCOMPARE(slider.minimumSizeHint(), QSize(10, 10));
    QCOMPARE(slider.font().family(), QStringLiteral("Arial"));
}

void TestSliderRange::lineStyle()
{
    // 300 x 50: a track 10 thick along y 25 with round ends about a pixel inside the edges,
    // the band from x 120 to 180 between y 20 and 30, bars 15 wide from y 7.5 to 42.5.
    SliderRange slider;
    const QImage image = ZebTest::render(&slider, 300, 50);
    // The image is transparent where nothing is painted, so alpha 0 means outside the shape.
    QCOMPARE(ZebTest::pixel(image, 0, 25).alpha(), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 3, 25), rangeFreeColor, 8);
    // Rows 21 and 18 bracket the track's upper edge at y 20: the first is just inside, the second
    // just above.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 21), rangeFreeColor, 8);
    QCOMPARE(ZebTest::pixel(image, 100, 18).alpha(), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150, 21), rangeUsedColor, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150, 28), rangeUsedColor, 8);
    QCOMPARE(ZebTest::pixel(image, 150, 18).alpha(), 0);
    // A bar is 15 wide, so the left one covers 112.5 to 127.5 and the right one 172.5 to 187.5.
    // These columns test both edges and the centre of each, at a height above the track where only
    // a bar can give the colour.
    for (int x : {113, 120, 126, 173, 180, 186}) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x, 15), rangeUsedColor, 8);
    }
    // Just above the bars' top at 7.5; the next sample is just right of the left bar, which ends
    // at 127.5.
    QCOMPARE(ZebTest::pixel(image, 120, 5).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 130, 15).alpha(), 0);
}

void TestSliderRange::circleStyle()
{
    // Discs of radius 24 (not 25: a disc stays inside the height) centred on x 120 and 180,
    // ringed by the 3 pixel border.
    SliderRange slider;
    slider.setSliderStyle(SliderRange::SliderStyle_Circle);
    slider.setSliderPercent(SliderRange::SliderPercent_0_5);
    const QImage image = ZebTest::render(&slider, 300, 50);
    // Read from the slider, as this test is about where the discs and rings lie; the default
    // colours are checked elsewhere.
    const QColor disc = slider.getSliderColor();
    const QColor ring = slider.getBorderColor();
    for (int x : {120, 180}) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x, 25), disc, 8);
        // Y 2 is 23 above the centre at y 25, still within the radius of 24; y 0 is 25 above it
        // and so on the ring.
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x, 2), disc, 8);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x, 0), ring, 8);
        // For the right disc this is x 155, where the band runs too, so the ring has to be painted
        // over the band.
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x - 25, 25), ring, 8);
    }
    // The band runs from the left centre to the right one, under the discs.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150, 25), rangeUsedColor, 8);
    // X 60 is left of the left handle and clear of its disc, so the track keeps its free colour
    // there.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 60, 25), rangeFreeColor, 8);
}

void TestSliderRange::valuesOnTheHandles()
{
    SliderRange slider;
    // The default text colour, 80, 80, 80, is close to the track's 70, 70, 70; pure red can be
    // told from everything else the slider paints.
    slider.setTextColor(QColor(255, 0, 0));
    const QColor red(255, 0, 0);
    // Shows that red is absent while the text is off, so the red found later can only be the
    // values.
    QVERIFY(!InkProbe::any(ZebTest::render(&slider, 300, 50), QRect(0, 0, 300, 50), red, 90));

    slider.setShowText(true);
    const QImage image = ZebTest::render(&slider, 300, 50);
    const QRect left = InkProbe::box(image, red, 90);
    QVERIFY(!left.isEmpty());
    // Each value is centred on its bar.
    const QRect leftText = InkProbe::box(image, red, 90, QRect(100, 0, 40, 50));
    // The two search areas are 40 wide and centred on x 120 and 180, so each holds one value and
    // not its neighbour's.
    const QRect rightText = InkProbe::box(image, red, 90, QRect(160, 0, 40, 50));
    // Two pixels are allowed because the box surrounds the ink of the digits, which need not sit
    // evenly in the space laid out for them.
    QVERIFY2(qAbs(leftText.center().x() - 120) <= 2, qPrintable(QString::number(leftText.center().x())));
    QVERIFY2(qAbs(rightText.center().x() - 180) <= 2, qPrintable(QString::number(rightText.center().x())));
    QVERIFY2(qAbs(leftText.center().y() - 25) <= 2, qPrintable(QString::number(leftText.center().y())));
}

void TestSliderRange::drag_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<Pair>("range");
    QTest::addColumn<Pair>("start");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("moves");
    // The pairs reported in order, one for each move that is accepted; a move that is ignored adds
    // nothing.
    QTest::addColumn<Pairs>("emitted");

    // 300 wide: three pixels a unit over 0..100; the handles of 40 and 60 are at x 120
    // and 180.
    const int line = SliderRange::SliderStyle_Line;
    const int circle = SliderRange::SliderStyle_Circle;
    const int left = Qt::LeftButton;
    const Pair standard(0, 100);
    const Pair pair(40, 60);
    // The press is 2 pixels off the handle's centre, yet x 90 gives exactly 90 / 3 = 30: the value
    // follows the pointer itself and the offset of the grab is not kept.
    QTest::newRow("left handle follows") << line << standard << pair << QPoint(122, 25) << left << QList<int>{90, 150}
                                         << Pairs{{30, 60}, {50, 60}};
    // Meeting is allowed: x 180 gives 60, equal to the right value.
    QTest::newRow("left handle onto the right one") << line << standard << pair << QPoint(118, 25) << left << QList<int>{180}
                                                    << Pairs{{60, 60}};
    // X 210 and 240 stand for 70 and 80, both beyond 60. Such moves are ignored, not cut back to
    // 60.
    QTest::newRow("left handle past the right one stays put") << line << standard << pair << QPoint(120, 25) << left
                                                              << QList<int>{210, 240} << Pairs{};
    // Past the widget's end the value is held to the range, unlike at the other handle. Both -50
    // and -400 give 0, and the second is reported although the pair is unchanged.
    QTest::newRow("left handle past the left end lands on the minimum")
        << line << standard << pair << QPoint(120, 25) << left << QList<int>{30, -50, -400} << Pairs{{10, 60}, {0, 60}, {0, 60}};
    QTest::newRow("right handle past the right end lands on the maximum")
        << line << standard << pair << QPoint(182, 25) << left << QList<int>{270, 400} << Pairs{{40, 90}, {40, 100}};
    QTest::newRow("right handle below the left one stays put") << line << standard << pair << QPoint(182, 25) << left
                                                               << QList<int>{60} << Pairs{};
    // X 75 is 25 units from the left, added to the minimum of 100.
    QTest::newRow("another range") << line << Pair(100, 200) << Pair(140, 160) << QPoint(120, 25) << left << QList<int>{75}
                                   << Pairs{{125, 160}};
    QTest::newRow("the right button grabs nothing") << line << standard << pair << QPoint(120, 25) << int(Qt::RightButton)
                                                    << QList<int>{30} << Pairs{};
    QTest::newRow("between the handles grabs nothing") << line << standard << pair << QPoint(150, 25) << left
                                                       << QList<int>{30} << Pairs{};
    // Both handles on one value: the one that can go the drag's way is taken.
    QTest::newRow("both on the minimum, dragged right") << line << standard << Pair(0, 0) << QPoint(2, 25) << left
                                                        << QList<int>{2, 30} << Pairs{{0, 10}};
    // The right handle cannot go further right and the drag goes left, so the left one is taken.
    QTest::newRow("both on the maximum, dragged left") << line << standard << Pair(100, 100) << QPoint(297, 25) << left
                                                       << QList<int>{270} << Pairs{{90, 100}};
    // The first move settles which handle is held. The left one goes to 40; x 180 would then mean
    // 60, beyond the right value of 50, and is ignored instead of passing to the right handle.
    QTest::newRow("both in the middle, dragged left") << line << standard << Pair(50, 50) << QPoint(150, 25) << left
                                                      << QList<int>{120, 180} << Pairs{{40, 50}};
    QTest::newRow("both in the middle, dragged right") << circle << standard << Pair(50, 50) << QPoint(150, 25) << left
                                                       << QList<int>{180, 120} << Pairs{{50, 60}};
    QTest::newRow("circle: left disc") << circle << standard << pair << QPoint(112, 25) << left << QList<int>{30}
                                       << Pairs{{10, 60}};
    // 299 / 3 is 99.67 and the expected value is 99: the fraction is dropped, not rounded.
    QTest::newRow("circle: right disc") << circle << standard << pair << QPoint(188, 25) << left << QList<int>{299}
                                        << Pairs{{40, 99}};
}

void TestSliderRange::drag()
{
    QFETCH(int, style);
    QFETCH(Pair, range);
    QFETCH(Pair, start);
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(QList<int>, moves);
    QFETCH(Pairs, emitted);

    SliderRange slider;
    slider.setSliderStyle(SliderRange::SliderStyle(style));
    // The range must come first, because a pair outside the current range is refused: 140 and 160
    // would not be taken while it is still 0..100.
    slider.setRange(range.first, range.second);
    slider.setCurrentRange(start.first, start.second);
    ZebTest::render(&slider, 300, 50); // lays the handles out where the press finds them
    // Created after the setup, since setCurrentRange reports even a pair that is already stored
    // and would add to the count.
    QSignalSpy spy(&slider, &SliderRange::valueChanged);
    SliderTest::drag(&slider, press, moves, Qt::MouseButton(button));

    QCOMPARE(SliderTest::pairs(spy), emitted);
    const Pair last = emitted.isEmpty() ? start : emitted.last();
    QCOMPARE(Pair(slider.getLeftValue(), slider.getRightValue()), last);

    // Released: a move drags nothing.
    ZebTest::sendMouse(&slider, QEvent::MouseMove, Qt::LeftButton, QPoint(150, 25));
    // X 150 means 50, which for the pair 40 and 60 either handle could accept, so one still held
    // would add a signal.
    QCOMPARE(spy.count(), emitted.size());
}

void TestSliderRange::setRange_data()
{
    QTest::addColumn<Pair>("range");
    QTest::addColumn<Pair>("storedRange");
    QTest::addColumn<Pairs>("emitted");

    // From 0..100 with the pair 40, 60.
    QTest::newRow("wider: the pair stays") << Pair(-100, 200) << Pair(-100, 200) << Pairs{};
    // A value outside the new range is moved to the nearest end: 40 becomes 50 while 60 stays.
    QTest::newRow("the left end raised") << Pair(50, 100) << Pair(50, 100) << Pairs{{50, 60}};
    QTest::newRow("the right end lowered") << Pair(0, 55) << Pair(0, 55) << Pairs{{40, 55}};
    QTest::newRow("both moved in") << Pair(45, 55) << Pair(45, 55) << Pairs{{45, 55}};
    // Both values lie below 70 and land on it together, in a single report.
    QTest::newRow("a range wholly above") << Pair(70, 100) << Pair(70, 100) << Pairs{{70, 70}};
    QTest::newRow("a range wholly below") << Pair(-50, 30) << Pair(-50, 30) << Pairs{{30, 30}};
    // The span here is 2^32 - 1, more than an int holds, and the paint at the end of the test has
    // to cope with it too.
    QTest::newRow("the int range") << Pair(INT_MIN, INT_MAX) << Pair(INT_MIN, INT_MAX) << Pairs{};
    QTest::newRow("inverted: refused") << Pair(100, 0) << Pair(0, 100) << Pairs{};
    QTest::newRow("empty: refused") << Pair(50, 50) << Pair(0, 100) << Pairs{};
}

void TestSliderRange::setRange()
{
    QFETCH(Pair, range);
    QFETCH(Pair, storedRange);
    QFETCH(Pairs, emitted);

    SliderRange slider;
    QSignalSpy spy(&slider, &SliderRange::valueChanged);
    slider.setRange(range.first, range.second);
    QCOMPARE(Pair(slider.getMinValue(), slider.getMaxValue()), storedRange);
    QCOMPARE(SliderTest::pairs(spy), emitted);
    const Pair pair(slider.getLeftValue(), slider.getRightValue());
    QCOMPARE(pair, emitted.isEmpty() ? Pair(40, 60) : emitted.last());
    QVERIFY(ZebTest::render(&slider, 300, 50).pixel(150, 25) != 0);

    // Each bound alone goes the same way, except that a maximum set onto or below the minimum
    // pushes the minimum to one below it.
    SliderRange single;
    QSignalSpy singleSpy(&single, &SliderRange::valueChanged);
    // Leaves out the row whose minimum is 100, not below the initial maximum. For 50, 50 the
    // minimum becomes 50, then the maximum set to 50 pushes it to 49, giving 49..50.
    if (range.first < single.getMaxValue()) {
        single.setMinValue(range.first);
        single.setMaxValue(range.second);
        QCOMPARE(Pair(single.getMinValue(), single.getMaxValue()),
                 range.first < range.second ? range : Pair(range.second - 1, range.second));
        QVERIFY(single.getMinValue() <= single.getLeftValue() && single.getLeftValue() <= single.getRightValue()
                && single.getRightValue() <= single.getMaxValue());
    }
}

void TestSliderRange::setCurrentRange_data()
{
    // Either setCurrentRange or the name of the property to set. A property row uses its own half
    // of the pair; the 0 in the other half is ignored.
    QTest::addColumn<QByteArray>("how");
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<Pair>("stored");
    QTest::addColumn<Pairs>("emitted");

    const QByteArray both("setCurrentRange");
    QTest::newRow("inside") << both << Pair(10, 90) << Pair(10, 90) << Pairs{{10, 90}};
    // Differs from setRange, which reports nothing when the pair is left as it was.
    QTest::newRow("the stored pair is reported again") << both << Pair(40, 60) << Pair(40, 60) << Pairs{{40, 60}};
    QTest::newRow("one value") << both << Pair(70, 70) << Pair(70, 70) << Pairs{{70, 70}};
    QTest::newRow("the whole range") << both << Pair(0, 100) << Pair(0, 100) << Pairs{{0, 100}};
    QTest::newRow("inverted: refused") << both << Pair(70, 30) << Pair(40, 60) << Pairs{};
    // The pair is refused whole, although 60 by itself would fit.
    QTest::newRow("below the range: refused, not clamped") << both << Pair(-1, 60) << Pair(40, 60) << Pairs{};
    QTest::newRow("above the range: refused, not clamped") << both << Pair(40, 101) << Pair(40, 60) << Pairs{};
    QTest::newRow("left value") << QByteArray("leftValue") << Pair(55, 0) << Pair(55, 60) << Pairs{{55, 60}};
    // An end set on its own past the other takes it along, as a form sets the left end first.
    QTest::newRow("left value past the right takes it along") << QByteArray("leftValue") << Pair(70, 0) << Pair(70, 70)
                                                              << Pairs{{70, 70}};
    // 101 is above the maximum of 100, so neither end moves and nothing is reported.
    QTest::newRow("left value past the right and the range: refused") << QByteArray("leftValue") << Pair(101, 0)
                                                                      << Pair(40, 60) << Pairs{};
    QTest::newRow("right value") << QByteArray("rightValue") << Pair(0, 45) << Pair(40, 45) << Pairs{{40, 45}};
    QTest::newRow("right value below the left takes it along") << QByteArray("rightValue") << Pair(0, 30)
                                                               << Pair(30, 30) << Pairs{{30, 30}};
    QTest::newRow("right value below the left and the range: refused") << QByteArray("rightValue") << Pair(0, -1)
                                                                       << Pair(40, 60) << Pairs{};
}

void TestSliderRange::setCurrentRange()
{
    QFETCH(QByteArray, how);
    QFETCH(Pair, pair);
    QFETCH(Pair, stored);
    QFETCH(Pairs, emitted);

    SliderRange slider;
    QSignalSpy spy(&slider, &SliderRange::valueChanged);
    // setProperty tells whether the property exists and takes the type, not whether the setter
    // accepted the value, so it returns true for the refused rows too; the stored pair and the
    // signals show the refusal.
    if (how == "leftValue") {
        QVERIFY(slider.setProperty(how, pair.first));
    } else if (how == "rightValue") {
        QVERIFY(slider.setProperty(how, pair.second));
    } else {
        slider.setCurrentRange(pair.first, pair.second);
    }
    QCOMPARE(Pair(slider.getLeftValue(), slider.getRightValue()), stored);
    QCOMPARE(SliderTest::pairs(spy), emitted);
}

ZEB_TEST(TestSliderRange)
#include "tst_sliderrange.moc"
