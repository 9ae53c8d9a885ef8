/*
 * Drives one gauge through its setters and checks three things against fixed expectations: the
 * getters, the recorded valueChanged signals and single pixels of a rendered picture. The rules
 * under test nest: the stretch between the left and right value stays ordered and inside the
 * range, and the value stays inside the stretch. Qt Test runs a slot once per row of the function
 * of the same name ending in _data. The slots build a gauge of their own, so expectations start
 * from the range 0 to 100, the stretch 40 to 60 and the value 50.
 */
#include "gaugekinds.h"
#include "gaugerange.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

using RangePair = QPair<int, int>;

class TestGaugeRange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stretch_data();
    void stretch();
    void valueWithinStretch();
    void rangePullsStretchAndValue_data();
    void rangePullsStretchAndValue();
    void litTicks_data();
    void litTicks();
    void circleStyle();
};

// Turns the recorded signals into pairs in the order they were sent, so one comparison with a
// row's list checks their number, order and both arguments. A spy that recorded nothing gives an
// empty list, which is what the refused rows expect.
static QList<RangePair> rangePairs(const QSignalSpy &spy)
{
    QList<RangePair> result;
    for (const QList<QVariant> &args : spy) {
        result << RangePair(args.at(0).toInt(), args.at(1).toInt());
    }
    return result;
}

void TestGaugeRange::stretch_data()
{
    QTest::addColumn<QList<RangePair>>("calls"); // setLeftValue when second is INT_MIN, setRightValue when first is
    QTest::addColumn<RangePair>("stored");
    QTest::addColumn<QList<RangePair>>("reported");
    QTest::addColumn<int>("value"); // 50 at first, pulled into the stretch

    // Marks the end that a call leaves alone. No row uses INT_MIN as a real bound, so it cannot be
    // mistaken for one.
    const int keep = INT_MIN;
    // A refused call changes neither end and sends nothing: 60, 40 is not swapped into 40, 60 as a
    // new setting, and the out-of-range rows below are not clamped.
    QTest::newRow("reversed is refused") << QList<RangePair>{{60, 40}} << RangePair(40, 60) << QList<RangePair>{} << 50;
    QTest::newRow("below the range is refused") << QList<RangePair>{{-5, 50}} << RangePair(40, 60) << QList<RangePair>{} << 50;
    QTest::newRow("above the range is refused") << QList<RangePair>{{50, 101}} << RangePair(40, 60) << QList<RangePair>{} << 50;
    QTest::newRow("the same stretch is reported again") << QList<RangePair>{{40, 60}} << RangePair(40, 60)
                                                        << QList<RangePair>{{40, 60}} << 50;
    QTest::newRow("the whole range") << QList<RangePair>{{0, 100}} << RangePair(0, 100) << QList<RangePair>{{0, 100}} << 50;
    // Equal ends are a valid stretch, unlike equal bounds of the range. The value has just one
    // place left, so 50 moves to 70.
    QTest::newRow("a single value") << QList<RangePair>{{70, 70}} << RangePair(70, 70) << QList<RangePair>{{70, 70}} << 70;
    // A single end set past the other takes it along, as a form sets the left end first.
    QTest::newRow("left past right takes right along") << QList<RangePair>{{70, keep}} << RangePair(70, 70)
                                                       << QList<RangePair>{{70, 70}} << 70;
    QTest::newRow("right below left takes left along") << QList<RangePair>{{keep, 30}} << RangePair(30, 30)
                                                       << QList<RangePair>{{30, 30}} << 30;
    QTest::newRow("left past right, beyond the range, is refused") << QList<RangePair>{{101, keep}} << RangePair(40, 60)
                                                                   << QList<RangePair>{} << 50;
    // Setting the right end to 80 gives 40 to 80 and the first signal, with the value still at 50.
    // Setting the left end to 70 then gives 70 to 80 and the second signal, and lifts the value to
    // 70.
    QTest::newRow("right, then left") << QList<RangePair>{{keep, 80}, {70, keep}} << RangePair(70, 80)
                                      << QList<RangePair>{{40, 80}, {70, 80}} << 70;
}

void TestGaugeRange::stretch()
{
    QFETCH(QList<RangePair>, calls);
    QFETCH(RangePair, stored);
    QFETCH(QList<RangePair>, reported);
    QFETCH(int, value);

    GaugeRange gauge;
    // Attached before the first call, so the signal of every step is kept, while the getters below
    // see just the final state.
    QSignalSpy spy(&gauge, &GaugeRange::valueChanged);
    for (const RangePair &call : calls) {
        // Picks the setter from the marker: {70, INT_MIN} sets the left end alone, {INT_MIN, 30}
        // the right end alone, and a pair without the marker sets both in one call.
        if (call.second == INT_MIN) {
            gauge.setLeftValue(call.first);
        } else if (call.first == INT_MIN) {
            gauge.setRightValue(call.second);
        } else {
            gauge.setLeftRightRange(call.first, call.second);
        }
    }
    QCOMPARE(RangePair(gauge.getLeftValue(), gauge.getRightValue()), stored);
    QCOMPARE(rangePairs(spy), reported);
    QCOMPARE(gauge.getValue(), value);
}

// A value outside the stretch is ignored, not clamped: 30 and 61 lie in the range 0 to 100 yet
// leave 50 in place. The ends belong to the stretch, so 60 is taken.
void TestGaugeRange::valueWithinStretch()
{
    GaugeRange gauge;
    QSignalSpy spy(&gauge, &GaugeRange::valueChanged);
    gauge.setValue(30);
    QCOMPARE(gauge.getValue(), 50);
    gauge.setValue(61);
    QCOMPARE(gauge.getValue(), 50);
    gauge.setValue(45);
    QCOMPARE(gauge.getValue(), 45);
    gauge.setValue(60);
    QCOMPARE(gauge.getValue(), 60);
    // The signal carries the ends of the stretch, so moving the value inside it sends none.
    QCOMPARE(spy.count(), 0);

    // A later stretch that leaves it outside pulls it in: a form sets the value after the
    // stretch and could not bring back one outside.
    gauge.setValue(45);
    gauge.setLeftRightRange(60, 80);
    QCOMPARE(gauge.getValue(), 60);
}

void TestGaugeRange::rangePullsStretchAndValue_data()
{
    QTest::addColumn<RangePair>("range");
    QTest::addColumn<RangePair>("stretch");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<RangePair>>("reported");

    // From the stretch 40 to 60 and the value 50.
    QTest::newRow("equal bounds are ignored") << RangePair(20, 20) << RangePair(40, 60) << 50 << QList<RangePair>{};
    QTest::newRow("reversed bounds are ignored") << RangePair(80, 20) << RangePair(40, 60) << 50 << QList<RangePair>{};
    // A new range that already holds the stretch sends no signal, whereas setting the same stretch
    // again does.
    QTest::newRow("wider, nothing moves") << RangePair(-100, 200) << RangePair(40, 60) << 50 << QList<RangePair>{};
    // Just the left end has to move, from 40 to 50. The value 50 now lies on that end and stays.
    QTest::newRow("minimum raises the left end") << RangePair(50, 100) << RangePair(50, 60) << 50 << QList<RangePair>{{50, 60}};
    QTest::newRow("maximum lowers the right end") << RangePair(0, 50) << RangePair(40, 50) << 50 << QList<RangePair>{{40, 50}};
    // The ends move from 40 to 52 and from 60 to 55, and the value follows to 52, yet a single
    // signal reports the finished stretch.
    QTest::newRow("both ends and the value") << RangePair(52, 55) << RangePair(52, 55) << 52 << QList<RangePair>{{52, 55}};
    // Past the whole stretch both ends meet at the near bound, still in order.
    QTest::newRow("above the stretch") << RangePair(70, 100) << RangePair(70, 70) << 70 << QList<RangePair>{{70, 70}};
    QTest::newRow("below the stretch") << RangePair(-30, 10) << RangePair(10, 10) << 10 << QList<RangePair>{{10, 10}};
}

void TestGaugeRange::rangePullsStretchAndValue()
{
    QFETCH(RangePair, range);
    QFETCH(RangePair, stretch);
    QFETCH(int, value);
    QFETCH(QList<RangePair>, reported);

    GaugeRange gauge;
    QSignalSpy spy(&gauge, &GaugeRange::valueChanged);
    gauge.setRange(range.first, range.second);
    QCOMPARE(RangePair(gauge.getLeftValue(), gauge.getRightValue()), stretch);
    QCOMPARE(gauge.getValue(), value);
    QCOMPARE(rangePairs(spy), reported);
    // Holds for ignored ranges as well, since those keep the old bounds along with the old
    // stretch.
    QVERIFY(gauge.getMinValue() <= gauge.getLeftValue() && gauge.getRightValue() <= gauge.getMaxValue());
}

void TestGaugeRange::litTicks_data()
{
    QTest::addColumn<RangePair>("range");
    QTest::addColumn<RangePair>("stretch");
    QTest::addColumn<int>("firstLit");
    QTest::addColumn<int>("lastLit");

    QTest::newRow("defaults: ticks 40 to 60 of 100") << RangePair(0, 100) << RangePair(40, 60) << 40 << 60;
    // Ticks count from the minimum, not from zero: 60 is (60 - 50) / 100 of the way along, which
    // is tick 10, and 80 is tick 30.
    QTest::newRow("a range from 50: ticks 10 to 30") << RangePair(50, 150) << RangePair(60, 80) << 10 << 30;
    QTest::newRow("the whole range") << RangePair(0, 100) << RangePair(0, 100) << 0 << 100;
}

void TestGaugeRange::litTicks()
{
    QFETCH(RangePair, range);
    QFETCH(RangePair, stretch);
    QFETCH(int, firstLit);
    QFETCH(int, lastLit);

    GaugeRange gauge;
    // The range goes first, because a stretch is checked against the range in force when it is
    // set.
    gauge.setRange(range.first, range.second);
    gauge.setLeftRightRange(stretch.first, stretch.second);
    gauge.setValue(stretch.first);
    const QImage image = ZebTest::render(&gauge, 400, 400);

    // 101 ticks, 3 degrees apart from 30 degrees past six o'clock.
    auto tick = [&image](int i) { return ZebTest::designPixel(image, onDial(30 + 3 * i, 95)); };
    // Both ends and the middle must be lit; for the defaults these are ticks 40, 50 and 60.
    for (int i : {firstLit, (firstLit + lastLit) / 2, lastLit}) {
        ZEB_COMPARE_COLOR(tick(i), gauge.getUsedColor(), 30);
    }
    // The direct neighbours, 39 and 61 for the defaults, must be unlit, so a stretch drawn one
    // tick too long fails. The whole range gives -1 and 101, which do not exist and are skipped.
    for (int i : {firstLit - 1, lastLit + 1}) {
        if (i >= 0 && i <= 100) {
            ZEB_COMPARE_COLOR(tick(i), gauge.getFreeColor(), 30);
        }
    }
}

void TestGaugeRange::circleStyle()
{
    // The range 50 to 150 and the stretch 60 to 80: the arc covers a tenth to three tenths of
    // the 300 degrees of the scale, 60 to 120 degrees past six o'clock, over the full-scale
    // arc (radius 92.5, 5 wide).
    GaugeRange gauge;
    gauge.setRangeStyle(GaugeRange::RangeStyle_Circle);
    gauge.setRange(50, 150);
    gauge.setLeftRightRange(60, 80);
    const QImage image = ZebTest::render(&gauge, 400, 400);
    // Radius 92 falls inside the arc, which reaches from 90 to 95.
    auto arc = [&image](double angle) { return ZebTest::designPixel(image, onDial(angle, 92)); };
    ZEB_COMPARE_COLOR(arc(90), gauge.getUsedColor(), 10);
    ZEB_COMPARE_COLOR(arc(70), gauge.getUsedColor(), 10);
    // 50 lies before the stretch, 135 and 320 after it, all within the scale's 30 to 330 degrees.
    ZEB_COMPARE_COLOR(arc(50), gauge.getFreeColor(), 10);
    ZEB_COMPARE_COLOR(arc(135), gauge.getFreeColor(), 10);
    ZEB_COMPARE_COLOR(arc(320), gauge.getFreeColor(), 10);
    QCOMPARE(arc(10).alpha(), 0); // the gap below

    // A round handle sits on each end of the stretch.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(60, 93)), gauge.getUsedColor(), 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(120, 92)), gauge.getUsedColor(), 10);
    // Radius 97 is outside the arc's outer edge at 95, so the colour found here comes from the
    // handle.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(60, 97)), gauge.getUsedColor(), 30);

    // No ticks in this style.
    QCOMPARE(ZebTest::designPixel(image, onDial(300, 97)).alpha(), 0);
}

ZEB_TEST(TestGaugeRange)
#include "tst_gaugerange.moc"
