/*
 * Drives a SliderSelect with mouse events and setters, then checks its getters, the two signals it
 * reports through and the pixels it paints. Every test builds its own slider, so none depends on
 * what another left behind. Tests that use the mouse render the slider first, because their press
 * points are pixel positions in a laid out widget. The signal spies come after that setup and so
 * hold only what the step under test emitted: valueChanged with the pair of ends, rangeChanged
 * with the width. Most tests take their rows from a data function, and an empty list in a row
 * means that the signal must not come.
 */
#include "inkprobe.h"
#include "slidertest.h"
#include "sliderselect.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

using SliderTest::Pair;
using SliderTest::Pairs;

// The selection slider: the window, its end boxes and the arrows where the selection puts
// them; the window moved, resized at its ends and stepped by the arrows; a selection that
// stays in order inside the range and is reported whenever it changes.
class TestSliderSelect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void layout();
    // Qt Test pairs a test with its rows by name: it calls arrows_data() to fill the table and
    // then runs arrows() once a row. Rename both together, or the test loses its rows.
    void arrows_data();
    void arrows();
    void arrowWhileHeld();
    void drag_data();
    void drag();
    void otherButtonAfterADrag();
    void setRange_data();
    void setRange();
    void setCurrentRange_data();
    void setCurrentRange();
    void setRangeValue_data();
    void setRangeValue();
    void borderWidthTakesEffectAtOnce();
};

// defaults() expects these five from the getters, and the pixel tests look for them in the
// rendered image, so a changed default colour has to be changed here too.
static const QColor selectUsedColor(24, 189, 155);
static const QColor selectFreeColor(100, 100, 100);
static const QColor sliderColor(255, 107, 107);
static const QColor btnNormalColor(150, 150, 150);
static const QColor btnPressColor(200, 200, 200);

// Reads a slider on which nothing has been set. The rows further down count from these values: the
// range -100..100, the selection -10..10 and the step 1.
void TestSliderSelect::defaults()
{
    SliderSelect slider;
    QCOMPARE(slider.getMinValue(), -100);
    QCOMPARE(slider.getMaxValue(), 100);
    QCOMPARE(slider.getLeftValue(), -10);
    QCOMPARE(slider.getRightValue(), 10);
    // The width is the distance between the ends, 10 - (-10) = 20, not the number of values in the
    // selection, which would be 21.
    QCOMPARE(slider.getRangeValue(), 20);
    QCOMPARE(slider.getStep(), 1);
    QCOMPARE(slider.getBorderWidth(), 1);
    QCOMPARE(slider.getHorizontal(), true);
    QCOMPARE(slider.getUsedColor(), selectUsedColor);
    QCOMPARE(slider.getFreeColor(), selectFreeColor);
    QCOMPARE(slider.getTextColor(), QColor(255, 255, 255));
    QCOMPARE(slider.getRangeTextColor(), QColor(255, 255, 255));
    QCOMPARE(slider.getSliderColor(), sliderColor);
    QCOMPARE(slider.getBorderColor(), QColor(70, 70, 70));
    QCOMPARE(slider.getBtnNormalColor(), btnNormalColor);
    QCOMPARE(slider.getBtnPressColor(), btnPressColor);
    QCOMPARE(slider.sizeHint(), QSize(450, 60));
    QCOMPARE(slider.minimumSizeHint(), QSize(100, 50));
    QCOMPARE(slider.font().family(), QStringLiteral("Arial"));
    QCOMPARE(slider.font().pointSize(), 10);
    // Without mouse tracking Qt delivers move events only while a button is held, so merely
    // hovering sends the slider none.
    QVERIFY(!slider.hasMouseTracking());
}

// Samples points just inside and just outside the expected edges, so that a part which is shifted
// or resized by a few pixels fails.
void TestSliderSelect::layout()
{
    // 450 x 60, 2.05 pixels a unit: the window (204, 30, 40, 28) reading 20, the boxes
    // (189, 0, 30, 20) and (228, 0, 30, 20), the arrows in (1, 30, 18, 30) and (431, 30, 18, 30).
    SliderSelect slider;
    // The track runs from 20 to 430, so 410 pixels for 200 units give the 2.05. The left end -10
    // lies 90 units from the start: 20 + 90 * 2.05 = 204.5, hence the window's edge at 204.
    const QImage image = ZebTest::render(&slider, 450, 60);
    // One pixel in from the window's corners, where neither its edge nor the number in the middle
    // gets in the way.
    for (const QPoint &p : {QPoint(205, 31), QPoint(242, 31), QPoint(205, 56), QPoint(242, 56)}) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, p.x(), p.y()), selectUsedColor, 8);
    }
    // Two pixels beside the window on either side, then a point near each end of the track.
    for (const QPoint &p : {QPoint(202, 45), QPoint(245, 45), QPoint(30, 45), QPoint(420, 45)}) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, p.x(), p.y()), selectFreeColor, 8);
    }
    // Two opposite corners of each box, again one pixel in: the left box covers x 189 to 218, the
    // right one 228 to 257.
    for (const QPoint &p : {QPoint(190, 1), QPoint(217, 18), QPoint(229, 1), QPoint(256, 18)}) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, p.x(), p.y()), sliderColor, 8);
    }
    // Beside the boxes the upper part of the widget stays unpainted, hence alpha 0 rather than a
    // colour.
    QCOMPARE(ZebTest::pixel(image, 187, 10).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 259, 10).alpha(), 0);
    // The width in the window, the end values in the boxes: white text.
    const QColor white(255, 255, 255);
    // The areas are two pixels smaller than the window and the boxes on each side, so that only
    // text inside them counts.
    QVERIFY(InkProbe::any(image, QRect(206, 32, 36, 24), white, 60));
    QVERIFY(InkProbe::any(image, QRect(191, 2, 26, 16), white, 60));
    QVERIFY(InkProbe::any(image, QRect(230, 2, 26, 16), white, 60));
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 11, 45), btnNormalColor, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 438, 45), btnNormalColor, 8);
    // Inside the left arrow's area but above its triangle, the track's colour shows through.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 11, 35), selectFreeColor, 8);
}

// A row gives the pair after the first press and the pair after the last one. They differ only
// where several presses move the window further.
void TestSliderSelect::arrows_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QPoint>("arrow");
    QTest::addColumn<int>("presses");
    QTest::addColumn<Pair>("first");
    QTest::addColumn<Pair>("last");

    const QPoint right(438, 45);
    const QPoint left(11, 45);
    QTest::newRow("right arrow") << 1 << right << 1 << Pair(-9, 11) << Pair(-9, 11);
    // From -10 the window needs 90 presses to reach 80..100. The other 10 find it at the end and
    // must report the same pair.
    QTest::newRow("right arrow up to the end") << 1 << right << 100 << Pair(-9, 11) << Pair(80, 100);
    QTest::newRow("left arrow down to the start") << 1 << left << 100 << Pair(-11, 9) << Pair(-100, -80);
    QTest::newRow("a step of 15") << 15 << right << 2 << Pair(5, 25) << Pair(20, 40);
    // The width is kept when a step is cut short: the window stops at 80..100 and does not shrink
    // against the maximum.
    QTest::newRow("a step past the end stops there") << 500 << right << 1 << Pair(80, 100) << Pair(80, 100);
    // -10 - INT_MAX lies below INT_MIN, so a plain int subtraction would overflow before the
    // result could be held to the range.
    QTest::newRow("a step at the int limit") << INT_MAX << left << 1 << Pair(-100, -80) << Pair(-100, -80);
    // Going left subtracts the step: -10 - (-3) = -7.
    QTest::newRow("a negative step turns the arrows round") << -3 << left << 1 << Pair(-7, 13) << Pair(-7, 13);
}

// Presses one arrow repeatedly and checks both the reports and the state left behind.
void TestSliderSelect::arrows()
{
    QFETCH(int, step);
    QFETCH(QPoint, arrow);
    QFETCH(int, presses);
    QFETCH(Pair, first);
    QFETCH(Pair, last);

    SliderSelect slider;
    slider.setStep(step);
    // Lays the slider out at 450 x 60, the size for which the arrow positions in the rows hold.
    ZebTest::render(&slider, 450, 60);
    QSignalSpy values(&slider, &SliderSelect::valueChanged);
    QSignalSpy widths(&slider, &SliderSelect::rangeChanged);
    for (int i = 0; i < presses; ++i) {
        // An empty list of moves makes this a press in place.
        SliderTest::drag(&slider, arrow, {});
    }
    // Every press reports where the window is, also once it stands at an end.
    const Pairs emitted = SliderTest::pairs(values);
    // Has to come before first() and last(), which need a list that isn't empty: a failed QCOMPARE
    // leaves the function.
    QCOMPARE(emitted.size(), presses);
    QCOMPARE(emitted.first(), first);
    QCOMPARE(emitted.last(), last);
    QCOMPARE(Pair(slider.getLeftValue(), slider.getRightValue()), last);
    QCOMPARE(slider.getRangeValue(), 20);
    // An arrow moves both ends by the same amount, so the width must never be reported as changed.
    QCOMPARE(widths.count(), 0);
}

// Renders between the press and the release, since the pressed colour exists only in that time.
// The other arrow is checked too, to show that the press marks one arrow alone.
void TestSliderSelect::arrowWhileHeld()
{
    SliderSelect slider;
    ZebTest::render(&slider, 450, 60);
    ZebTest::sendMouse(&slider, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(11, 45));
    const QImage held = ZebTest::render(&slider, 450, 60);
    ZEB_COMPARE_COLOR(ZebTest::pixel(held, 11, 45), btnPressColor, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(held, 438, 45), btnNormalColor, 8);
    ZebTest::sendMouse(&slider, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(11, 45));
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&slider, 450, 60), 11, 45), btnNormalColor, 8);
}

// Moves are x positions in the widget, not distances. What counts is how far they lie from the
// press, and values holds one pair for each move in the row.
void TestSliderSelect::drag_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<Pairs>("values");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QPoint>("windowPixel"); // a pixel of the window where it ends up

    // 450 wide: the window from 204 to 243, the boxes from 189 and 228.
    const QPoint window(224, 45);
    const QPoint leftBox(200, 10);
    const QPoint rightBox(240, 10);
    // The move to 100 is 124 pixels left of the press and takes the window's edge from 204 to 80:
    // (80 - 20) / 2.05 = 29.3, so -70.7, reported as -70. The next move would go below the range
    // and stops at -100 with the width of 20 kept.
    QTest::newRow("window fully left") << 450 << window << QList<int>{100, -100} << Pairs{{-70, -50}, {-100, -80}}
                                       << QList<int>{} << QPoint(21, 33);
    QTest::newRow("window fully right") << 450 << window << QList<int>{900} << Pairs{{80, 100}} << QList<int>{}
                                        << QPoint(426, 33);
    // The edge goes from 204 to 245: (245 - 20) / 2.05 = 109.8, so 9.8 with the fraction dropped,
    // which is why 41 pixels give 9 here and not 10.
    QTest::newRow("window by 41 pixels and back") << 450 << window << QList<int>{265, 224} << Pairs{{9, 29}, {-10, 10}}
                                                  << QList<int>{} << QPoint(206, 33);
    // Back at the press point the window is back at its first place. The part of the drag beyond
    // the start must not be lost, or the window would run ahead of the pointer.
    QTest::newRow("window past the start and back") << 450 << window << QList<int>{-100, 224}
                                                    << Pairs{{-100, -80}, {-10, 10}} << QList<int>{} << QPoint(206, 33);
    // The dragged end stops at the other one and doesn't push it along or change places with it,
    // which leaves a width of 0.
    QTest::newRow("left box onto the right box") << 450 << leftBox << QList<int>{400} << Pairs{{10, 10}} << QList<int>{0}
                                                 << QPoint(243, 33);
    // Only the left end moves, so the width grows to 10 - (-100) = 110.
    QTest::newRow("left box past the start") << 450 << leftBox << QList<int>{-200} << Pairs{{-100, 10}} << QList<int>{110}
                                             << QPoint(21, 33);
    QTest::newRow("left box a little left") << 450 << leftBox << QList<int>{159} << Pairs{{-30, 10}} << QList<int>{40}
                                            << QPoint(164, 33);
    QTest::newRow("right box past the end") << 450 << rightBox << QList<int>{700} << Pairs{{-10, 100}} << QList<int>{110}
                                            << QPoint(425, 33);
    QTest::newRow("right box onto the left box") << 450 << rightBox << QList<int>{100} << Pairs{{-10, -10}}
                                                 << QList<int>{0} << QPoint(204, 33);
    // The left end stays at -10, so the new width is 29 - (-10) = 39.
    QTest::newRow("right box a little right") << 450 << rightBox << QList<int>{281} << Pairs{{-10, 29}} << QList<int>{39}
                                              << QPoint(283, 33);
    // No length between the arrows: the left box can only go onto the right one.
    QTest::newRow("a track of no length") << 40 << QPoint(10, 10) << QList<int>{30} << Pairs{{10, 10}} << QList<int>{0}
                                          << QPoint(-1, -1);
}

// Plays one row's drag, then compares the reports, the getters and one painted pixel, so that the
// picture can't lag behind the values.
void TestSliderSelect::drag()
{
    QFETCH(int, width);
    QFETCH(QPoint, press);
    QFETCH(QList<int>, moves);
    QFETCH(Pairs, values);
    QFETCH(QList<int>, widths);
    QFETCH(QPoint, windowPixel);

    SliderSelect slider;
    ZebTest::render(&slider, width, 60);
    QSignalSpy valueSpy(&slider, &SliderSelect::valueChanged);
    QSignalSpy widthSpy(&slider, &SliderSelect::rangeChanged);
    SliderTest::drag(&slider, press, moves);

    QCOMPARE(SliderTest::pairs(valueSpy), values);
    QCOMPARE(ZebTest::arguments<int>(widthSpy), widths);
    // Needs at least one expected pair, which all the rows have.
    const Pair last = values.last();
    QCOMPARE(Pair(slider.getLeftValue(), slider.getRightValue()), last);
    QCOMPARE(slider.getRangeValue(), last.second - last.first);
    // The row without a track has no window to look for and marks that with a pixel at -1.
    if (windowPixel.x() >= 0) {
        const QImage image = ZebTest::render(&slider, width, 60);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, windowPixel.x(), windowPixel.y()), selectUsedColor, 8);
    }
}

// A finished left drag must not leave an end box or the window held, or the moves of another
// button would carry on with it.
void TestSliderSelect::otherButtonAfterADrag()
{
    SliderSelect slider;
    ZebTest::render(&slider, 450, 60);
    // Puts the left end at -30, which moves its box to about x 148 to 178 and widens the window to
    // begin at 163.
    SliderTest::drag(&slider, QPoint(200, 10), {159});
    QCOMPARE(slider.getLeftValue(), -30);
    QSignalSpy spy(&slider, &SliderSelect::valueChanged);
    // The press hits the left box at its new place, so it is the button and not a missed target
    // that keeps the value.
    SliderTest::drag(&slider, QPoint(150, 10), {100, 0}, Qt::RightButton);
    SliderTest::drag(&slider, QPoint(224, 45), {100}, Qt::MiddleButton);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(Pair(slider.getLeftValue(), slider.getRightValue()), Pair(-30, 10));
}

// The selection is held to the new range end by end, so its width may shrink. A refused range
// leaves the old range and selection and reports nothing.
void TestSliderSelect::setRange_data()
{
    QTest::addColumn<Pair>("range");
    QTest::addColumn<Pair>("storedRange");
    QTest::addColumn<Pairs>("values");
    QTest::addColumn<QList<int>>("widths");

    // From -100..100 with the selection -10..10.
    QTest::newRow("left end raised") << Pair(0, 100) << Pair(0, 100) << Pairs{{0, 10}} << QList<int>{10};
    QTest::newRow("right end lowered") << Pair(-100, 5) << Pair(-100, 5) << Pairs{{-10, 5}} << QList<int>{15};
    // Both ends lie below 20 and are both raised to it, which leaves an empty selection at the
    // minimum.
    QTest::newRow("a range wholly above") << Pair(20, 100) << Pair(20, 100) << Pairs{{20, 20}} << QList<int>{0};
    QTest::newRow("a range wholly below") << Pair(-300, -50) << Pair(-300, -50) << Pairs{{-50, -50}} << QList<int>{0};
    QTest::newRow("the selection inside stays") << Pair(-50, 50) << Pair(-50, 50) << Pairs{} << QList<int>{};
    // The span is -1 - INT_MIN = INT_MAX, the largest distance an int can hold. One more, as in
    // the next row, is refused.
    QTest::newRow("the widest range an int can span") << Pair(INT_MIN, -1) << Pair(INT_MIN, -1) << Pairs{{-10, -1}}
                                                       << QList<int>{9};
    QTest::newRow("wider than an int: refused") << Pair(INT_MIN, 0) << Pair(-100, 100) << Pairs{} << QList<int>{};
    QTest::newRow("empty: refused") << Pair(10, 10) << Pair(-100, 100) << Pairs{} << QList<int>{};
    QTest::newRow("inverted: refused") << Pair(100, -100) << Pair(-100, 100) << Pairs{} << QList<int>{};
}

// Sets one range on a slider that is already laid out and compares the stored range, the signals
// and the selection.
void TestSliderSelect::setRange()
{
    QFETCH(Pair, range);
    QFETCH(Pair, storedRange);
    QFETCH(Pairs, values);
    QFETCH(QList<int>, widths);

    SliderSelect slider;
    ZebTest::render(&slider, 450, 60);
    QSignalSpy valueSpy(&slider, &SliderSelect::valueChanged);
    QSignalSpy widthSpy(&slider, &SliderSelect::rangeChanged);
    slider.setRange(range.first, range.second);

    QCOMPARE(Pair(slider.getMinValue(), slider.getMaxValue()), storedRange);
    QCOMPARE(SliderTest::pairs(valueSpy), values);
    QCOMPARE(ZebTest::arguments<int>(widthSpy), widths);
    const Pair selection(slider.getLeftValue(), slider.getRightValue());
    // No reported pair means that the selection must still be the default one.
    QCOMPARE(selection, values.isEmpty() ? Pair(-10, 10) : values.last());
    QCOMPARE(slider.getRangeValue(), selection.second - selection.first);
    // Painting with the new range, even one that spans INT_MAX, only has to come to an end here.
    // Nothing is compared.
    ZebTest::render(&slider, 450, 60);
}

// A pair is taken whole or not at all: one with an end outside the range is refused and not cut to
// fit, unlike the selection in setRange().
void TestSliderSelect::setCurrentRange_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<Pair>("stored");
    QTest::addColumn<Pairs>("values");
    QTest::addColumn<QList<int>>("widths");

    QTest::newRow("inverted: refused") << Pair(30, 20) << Pair(-10, 10) << Pairs{} << QList<int>{};
    QTest::newRow("below the range: refused") << Pair(-150, 0) << Pair(-10, 10) << Pairs{} << QList<int>{};
    QTest::newRow("above the range: refused") << Pair(0, 150) << Pair(-10, 10) << Pairs{} << QList<int>{};
    QTest::newRow("empty selection") << Pair(5, 5) << Pair(5, 5) << Pairs{{5, 5}} << QList<int>{0};
    // 70 - 50 is the old width of 20, so only valueChanged comes.
    QTest::newRow("same width elsewhere") << Pair(50, 70) << Pair(50, 70) << Pairs{{50, 70}} << QList<int>{};
    QTest::newRow("the stored pair is reported again") << Pair(-10, 10) << Pair(-10, 10) << Pairs{{-10, 10}} << QList<int>{};
    QTest::newRow("the whole range") << Pair(-100, 100) << Pair(-100, 100) << Pairs{{-100, 100}} << QList<int>{200};
}

// No rendering is needed before the call, as no row depends on a pixel position.
void TestSliderSelect::setCurrentRange()
{
    QFETCH(Pair, pair);
    QFETCH(Pair, stored);
    QFETCH(Pairs, values);
    QFETCH(QList<int>, widths);

    SliderSelect slider;
    QSignalSpy valueSpy(&slider, &SliderSelect::valueChanged);
    QSignalSpy widthSpy(&slider, &SliderSelect::rangeChanged);
    slider.setCurrentRange(pair.first, pair.second);
    QCOMPARE(Pair(slider.getLeftValue(), slider.getRightValue()), stored);
    QCOMPARE(slider.getRangeValue(), stored.second - stored.first);
    QCOMPARE(SliderTest::pairs(valueSpy), values);
    QCOMPARE(ZebTest::arguments<int>(widthSpy), widths);
}

// A new width keeps the left end and moves the right one: -10 + 30 = 20.
void TestSliderSelect::setRangeValue_data()
{
    QTest::addColumn<Pair>("start");
    QTest::addColumn<int>("rangeValue");
    QTest::addColumn<Pair>("stored");
    QTest::addColumn<Pairs>("values");

    QTest::newRow("wider") << Pair(-10, 10) << 30 << Pair(-10, 20) << Pairs{{-10, 20}};
    QTest::newRow("empty") << Pair(-10, 10) << 0 << Pair(-10, -10) << Pairs{{-10, -10}};
    // Unlike setCurrentRange(), which reports the stored pair again, an unchanged width reports
    // nothing.
    QTest::newRow("unchanged") << Pair(-10, 10) << 20 << Pair(-10, 10) << Pairs{};
    // 80 + 50 = 130 lies past 100. The window is neither cut short nor moved left to make room.
    QTest::newRow("past the maximum: refused") << Pair(80, 100) << 50 << Pair(80, 100) << Pairs{};
    QTest::newRow("negative: refused") << Pair(-10, 10) << -5 << Pair(-10, 10) << Pairs{};
    QTest::newRow("the int limit: refused") << Pair(-10, 10) << INT_MAX << Pair(-10, 10) << Pairs{};
}

// Starts from a chosen pair, since the refusal at the maximum needs a window that stands there.
void TestSliderSelect::setRangeValue()
{
    QFETCH(Pair, start);
    QFETCH(int, rangeValue);
    QFETCH(Pair, stored);
    QFETCH(Pairs, values);

    SliderSelect slider;
    slider.setCurrentRange(start.first, start.second);
    // Taken after the start pair is set, as the picture that a refused width must leave as it is.
    const QImage before = ZebTest::render(&slider, 450, 60);
    QSignalSpy valueSpy(&slider, &SliderSelect::valueChanged);
    QSignalSpy widthSpy(&slider, &SliderSelect::rangeChanged);
    slider.setRangeValue(rangeValue);

    QCOMPARE(Pair(slider.getLeftValue(), slider.getRightValue()), stored);
    QCOMPARE(slider.getRangeValue(), stored.second - stored.first);
    QCOMPARE(SliderTest::pairs(valueSpy), values);
    // An accepted width is itself the argument of rangeChanged. Without a new pair no width may be
    // reported either.
    QCOMPARE(ZebTest::arguments<int>(widthSpy), values.isEmpty() ? QList<int>{} : QList<int>{rangeValue});
    if (values.isEmpty()) {
        // Nothing changed, not even after the next layout.
        QCOMPARE(ZebTest::largestDifference(ZebTest::render(&slider, 450, 60), before), 0);
        // One pixel more makes the size differ, so the positions are worked out anew, and a
        // refused width that had been kept somewhere would show up now.
        ZebTest::render(&slider, 451, 60);
        QCOMPARE(Pair(slider.getLeftValue(), slider.getRightValue()), stored);
    }
}

// Compares two sliders with the same border: one got it after a layout, the other before its
// first.
void TestSliderSelect::borderWidthTakesEffectAtOnce()
{
    // A changed border moves the window and the arrows at once, not at the next resize.
    SliderSelect changed;
    ZebTest::render(&changed, 450, 60);
    changed.setBorderWidth(4);
    SliderSelect fresh;
    fresh.setBorderWidth(4);
    // The size is the same as in the first rendering, so no resize can bring the changed slider up
    // to date in place of the setter.
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&changed, 450, 60), ZebTest::render(&fresh, 450, 60)), 0);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included below it, or the meta-object code would be missing.
ZEB_TEST(TestSliderSelect)
#include "tst_sliderselect.moc"
