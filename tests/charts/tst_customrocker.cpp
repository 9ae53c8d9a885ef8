/*
 * Drives a CustomRocker with synthetic mouse events and checks the angle and distance it reports,
 * and the pixels of its pad and knob. A render at a given size comes first, because the knob's
 * travel is worked out on resize; a press then places the knob, moves drag it and a release
 * recentres it. Distances are pixels from the pad's centre and angles run counter-clockwise from
 * three o'clock.
 */
#include "customrocker.h"
#include "zebtest.h"

#include <QtTest>

#include <limits>

class TestCustomRocker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void angleAndDistance_data();
    void angleAndDistance();
    void dragFollowsAndReleaseRecentres();
    void drawsPadAndKnob();
    void radiusOfZeroOrLessIsIgnored();
    void narrowWidgetKeepsTheTravel();
    void knobWithoutRoomStaysAtTheCentre();
};

namespace {

const QColor rim(14, 153, 160);
// The rim's colour at alpha 50. The widget is drawn on a transparent image, so the alpha can be
// compared as well.
const QColor pad(14, 153, 160, 50);
const QColor knob(34, 163, 169);

// At 300 x 300 the pad is centred at (150, 150) and the knob travels 150 - 20 - 3 = 127.
void press(CustomRocker *rocker, const QPoint &pos)
{
    ZebTest::sendMouse(rocker, QEvent::MouseButtonPress, Qt::LeftButton, pos);
}

} // namespace

void TestCustomRocker::defaults()
{
    CustomRocker rocker;
    QCOMPARE(rocker.getOnline(), false);
    QCOMPARE(rocker.getBorderWidth(), 5);
    QCOMPARE(rocker.getRockerRadius(), 20);
    QCOMPARE(rocker.getBorderColor(), rim);
    QCOMPARE(rocker.getBgColor(), pad);
    QCOMPARE(rocker.getRockerColor(), knob);
    QCOMPARE(rocker.getDistance(), 0.0);
    QCOMPARE(rocker.sizeHint(), QSize(300, 300));
    QCOMPARE(rocker.minimumSizeHint(), QSize(20, 20));
    // The widget must work without a timer of its own: reports come from mouse events.
    QVERIFY(rocker.findChildren<QTimer *>().isEmpty());
}

// Screen y grows downwards, so a pointer above the centre is at 90 degrees and one below at 270.
void TestCustomRocker::angleAndDistance_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("distance");

    QTest::newRow("right") << false << QPoint(200, 150) << 0.0 << 50.0;
    QTest::newRow("above") << false << QPoint(150, 100) << 90.0 << 50.0;
    QTest::newRow("left") << false << QPoint(100, 150) << 180.0 << 50.0;
    QTest::newRow("below") << false << QPoint(150, 200) << 270.0 << 50.0;
    // The offset (1, 100) is atan(1 / 100) = 0.573 degrees past straight down, and its length is
    // sqrt(10001) = 100.005. The next two rows mirror it.
    QTest::newRow("100 below, 1 right") << false << QPoint(151, 250) << 270.573 << 100.005;
    QTest::newRow("100 above, 1 right") << false << QPoint(151, 50) << 89.427 << 100.005;
    QTest::newRow("100 below, 1 left") << false << QPoint(149, 250) << 269.427 << 100.005;
    QTest::newRow("up and left") << false << QPoint(100, 100) << 135.0 << 70.711;
    QTest::newRow("down and right") << false << QPoint(200, 200) << 315.0 << 70.711;
    // The centre has no direction; 180 degrees is the value expected for it.
    QTest::newRow("centre") << false << QPoint(150, 150) << 180.0 << 0.0;
    // 277 - 150 = 127 is exactly the travel, which is not yet past it, so the knob is not pulled
    // in to 126.
    QTest::newRow("on the travel, inside") << false << QPoint(277, 150) << 0.0 << 127.0;
    // Past the travel the knob stops on the rim: on the axes one pixel inside it.
    QTest::newRow("far right") << false << QPoint(1000, 150) << 0.0 << 126.0;
    QTest::newRow("far above") << false << QPoint(150, -500) << 90.0 << 126.0;
    QTest::newRow("far below") << false << QPoint(150, 5000) << 270.0 << 126.0;
    QTest::newRow("far up and right") << false << QPoint(1000, -700) << 45.0 << 127.0;
    // The offsets are 100000000 to the right and up. Their squares are far beyond a 32-bit int, so
    // the length needs a wider type.
    QTest::newRow("very far") << false << QPoint(100000150, -99999850) << 45.0 << 127.0;
    // When online, the distance of the pointer does not count: 2 pixels from the centre already
    // send the knob to the rim.
    QTest::newRow("online, near the centre") << true << QPoint(152, 150) << 0.0 << 126.0;
    QTest::newRow("online, diagonal") << true << QPoint(160, 160) << 315.0 << 127.0;
    QTest::newRow("online, on the centre") << true << QPoint(150, 150) << 180.0 << 126.0;
}

void TestCustomRocker::angleAndDistance()
{
    QFETCH(bool, online);
    QFETCH(QPoint, pointer);
    QFETCH(double, angle);
    QFETCH(double, distance);

    CustomRocker rocker;
    rocker.setOnline(online);
    // Sets the size and with it the travel of 127; the spy is attached afterwards, so it records
    // the press alone.
    ZebTest::render(&rocker, 300, 300);
    QSignalSpy moved(&rocker, &CustomRocker::moveAngle);
    press(&rocker, pointer);

    QCOMPARE(moved.count(), 1);
    const double reportedAngle = moved.at(0).at(0).toDouble();
    const double reportedDistance = moved.at(0).at(1).toDouble();
    QVERIFY2(qAbs(reportedAngle - angle) < 0.001, qPrintable(QString::number(reportedAngle, 'f', 4)));
    // Off the axes the rim position is truncated to whole pixels.
    QVERIFY2(qAbs(reportedDistance - distance) < 1.5, qPrintable(QString::number(reportedDistance, 'f', 4)));
    // The signal and the getter must agree, so a receiver may use either.
    QCOMPARE(reportedDistance, rocker.getDistance());
    QVERIFY(rocker.getDistance() <= 127);
}

// Follows one whole drag. The signal count shows which events report, and the distance shows where
// the knob is.
void TestCustomRocker::dragFollowsAndReleaseRecentres()
{
    CustomRocker rocker;
    ZebTest::render(&rocker, 300, 300);
    QSignalSpy moved(&rocker, &CustomRocker::moveAngle);

    // Moves before a press place nothing.
    ZebTest::sendMouse(&rocker, QEvent::MouseMove, Qt::NoButton, QPoint(200, 150));
    QCOMPARE(moved.count(), 0);

    press(&rocker, QPoint(150, 150));
    ZebTest::sendMouse(&rocker, QEvent::MouseMove, Qt::LeftButton, QPoint(150, 100));
    ZebTest::sendMouse(&rocker, QEvent::MouseMove, Qt::LeftButton, QPoint(100, 150));
    // Argument 0 is the angle: 180 for the press on the centre, then 90 above and 180 to the left.
    // Argument 1, below, is the distance.
    QCOMPARE(ZebTest::arguments<double>(moved, 0), (QList<double>{180, 90, 180}));
    QCOMPARE(ZebTest::arguments<double>(moved, 1), (QList<double>{0, 50, 50}));

    // The release recentres the knob and reports nothing.
    ZebTest::sendMouse(&rocker, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, 150));
    QCOMPARE(moved.count(), 3);
    QCOMPARE(rocker.getDistance(), 0.0);
    // The release ended the drag, so this move must not place the knob again.
    ZebTest::sendMouse(&rocker, QEvent::MouseMove, Qt::NoButton, QPoint(200, 150));
    QCOMPARE(moved.count(), 3);

    // A resize recentres it too, even while held.
    press(&rocker, QPoint(200, 150));
    ZebTest::render(&rocker, 200, 200);
    QCOMPARE(rocker.getDistance(), 0.0);
}

// Samples along the row through the centre: knob, pad at 60, rim at 127, and nothing at 133.
void TestCustomRocker::drawsPadAndKnob()
{
    CustomRocker rocker;
    QImage image = ZebTest::render(&rocker, 300, 300);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150, 150), knob, 4);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150 + 60, 150), pad, 4);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150 + 127, 150), rim, 4);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150 + 133, 150), QColor(0, 0, 0, 0), 4);

    // Pressed far to the right the knob stops one pixel inside its travel, at (276, 150).
    press(&rocker, QPoint(5000, 150));
    image = ZebTest::render(&rocker, 300, 300);
    // Both samples are within the knob's radius of 20 around 276. One lies inside the pad and the
    // other beyond its rim, so the knob must be drawn over both.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 276 + 15, 150), knob, 4);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 276 - 15, 150), knob, 4);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150, 150), pad, 4);
}

// A mended fault: a knob of no size (or less) made the travel reach past the pad.
void TestCustomRocker::radiusOfZeroOrLessIsIgnored()
{
    CustomRocker rocker;
    rocker.setRockerRadius(0);
    rocker.setRockerRadius(-30);
    // The smallest int has no positive counterpart, so a check that negated the radius would
    // overflow.
    rocker.setRockerRadius(std::numeric_limits<int>::min());
    QCOMPARE(rocker.getRockerRadius(), 20);
    rocker.setRockerRadius(1);
    QCOMPARE(rocker.getRockerRadius(), 1);

    // The travel follows at the next resize: 150 - 1 - 3.
    ZebTest::render(&rocker, 300, 300);
    press(&rocker, QPoint(5000, 150));
    // The travel is 146, and on an axis the knob stops one pixel inside it.
    QCOMPARE(rocker.getDistance(), 145.0);
}

void TestCustomRocker::narrowWidgetKeepsTheTravel()
{
    CustomRocker rocker;
    ZebTest::render(&rocker, 300, 300);
    ZebTest::render(&rocker, 1, 300);
    ZebTest::render(&rocker, 300, 1);
    press(&rocker, QPoint(5000, 150));
    // The same 126 as at 300 x 300. At 1 pixel, half the side less 20 and 3 would be negative, so
    // such sizes must not replace the travel.
    QCOMPARE(rocker.getDistance(), 126.0);
}

void TestCustomRocker::knobWithoutRoomStaysAtTheCentre()
{
    CustomRocker rocker;
    // Half of 40 less this radius is far below zero; the travel has to end at 0, not at a negative
    // length.
    rocker.setRockerRadius(std::numeric_limits<int>::max());
    QSignalSpy moved(&rocker, &CustomRocker::moveAngle);
    ZebTest::render(&rocker, 40, 40);
    press(&rocker, QPoint(30, 5));
    QCOMPARE(moved.count(), 1);
    // The press is still reported, but the knob cannot leave the centre.
    QCOMPARE(moved.at(0).at(1).toDouble(), 0.0);
    // Still a direction: up and right of (20, 20).
    QVERIFY(qAbs(moved.at(0).at(0).toDouble() - 56.31) < 0.01);

    // The knob covers the widget; no pad is left to draw.
    const QImage image = ZebTest::render(&rocker, 40, 40);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 0, 0), knob, 4);
}

ZEB_TEST(TestCustomRocker)
#include "tst_customrocker.moc"
