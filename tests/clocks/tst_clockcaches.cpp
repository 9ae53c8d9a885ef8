/*
 * Each test here paints a widget once so that it fills its kept images, changes one thing, paints
 * it again and compares that second picture, pixel for pixel, with one from a new widget brought
 * to the same state. A FixedSource called machine stands in for the system clock, so time moves
 * only when a test assigns machine.clock and both widgets read the same moment. Before the
 * comparison a test usually checks that the two pictures of the first widget differ, or else a
 * change that shows nothing would pass unnoticed. The helpers at the top give the calendar and the
 * time axis the place, cursor and scroll position that their pictures depend on.
 */
#include "fixedsource.h"
#include "imageclock.h"
#include "oventimer.h"
#include "shadowcalendar.h"
#include "shadowclock.h"
#include "timeaxis.h"
#include "zebtest.h"

#include <QCursor>
#include <QScrollBar>
#include <QtTest>

namespace {

// Puts the calendar's spotlight at `point`, or takes it away for a null point.
void spotlightAt(ShadowCalendar *calendar, const QPoint &point)
{
    // The attribute is set by hand because no real enter or leave event arrives. QPoint(0, 0) is
    // null too, so the top-left pixel cannot serve as a spotlight position.
    calendar->setAttribute(Qt::WA_UnderMouse, !point.isNull());
    if (!point.isNull()) {
        // The cursor is set in screen coordinates, so the calendar must already stand where it
        // will be painted. When the spotlight is taken away the cursor stays where it was and only
        // the attribute changes.
        QCursor::setPos(calendar->mapToGlobal(point));
    }
}

QImage renderCalendar(ShadowCalendar *calendar, const QSize &size, const QPoint &cursor)
{
    // Moving comes before placing the spotlight, since mapToGlobal depends on the position. Both
    // calendars of a test stand at the same origin, so one point means the same screen position
    // for each.
    calendar->move(0, 0);
    calendar->resize(size);
    spotlightAt(calendar, cursor);
    return ZebTest::render(calendar, size);
}

// The time axis shown at `size`, so that its scroll bars take their places, scrolled to
// `scrolled` and painted.  A fresh picture is drawn after hiding the axis, which frees
// whatever it kept drawn at the first show.
QImage renderAxis(TimeAxis *axis, const QSize &size, int scrolled, bool fresh = false)
{
    axis->resize(size);
    axis->show();
    // A null image tells the caller that the window was not exposed in time.
    if (!QTest::qWaitForWindowExposed(axis)) {
        return QImage();
    }
    // Pending layout work has to finish before scrolling, because setValue bounds the value to the
    // range the scroll bar has at that moment.
    QCoreApplication::processEvents();
    axis->verticalScrollBar()->setValue(scrolled);
    // The scroll value is set before the axis is hidden, so the picture drawn at the second show
    // starts from the final position and owes nothing to an earlier one.
    if (fresh) {
        axis->hide();
        axis->show();
        if (!QTest::qWaitForWindowExposed(axis)) {
            return QImage();
        }
    }
    return ZebTest::render(axis, size);
}

} // namespace

// The clocks keep what does not move in images and draw again only what the time moved: a
// time, setting or size changed after a paint must show exactly as on a clock that had it
// from the start.
class TestClockCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order of declaration and calls the slot with the suffix
    // _data first to fill the table for its namesake. The two names must stay in step.
    void ovenTimeAfterPaint_data();
    void ovenTimeAfterPaint();
    void ovenResizeAfterPaint();
    void pictureClockTimeAfterPaint_data();
    void pictureClockTimeAfterPaint();
    void pictureClockStyleAfterPaint_data();
    void pictureClockStyleAfterPaint();
    void pictureClockResizeAfterPaint();
    void calendarSettingAfterPaint_data();
    void calendarSettingAfterPaint();
    void calendarCursorAfterPaint_data();
    void calendarCursorAfterPaint();
    void axisSettingAfterPaint_data();
    void axisSettingAfterPaint();
    void shadowClockAfterPaint_data();
    void shadowClockAfterPaint();
};

void TestClockCaches::ovenTimeAfterPaint_data()
{
    QTest::addColumn<int>("duration"); // set before the first paint
    QTest::addColumn<int>("elapsed");  // seconds the clock moves on after it
    // Zero is a real value here, as it stops the timer, so "none" needs a negative number.
    QTest::addColumn<int>("reset");    // set after the clock moved, -1 for none

    QTest::newRow("a second of the countdown") << 600 << 1 << -1;
    QTest::newRow("a minute of the countdown") << 2700 << 60 << -1;
    QTest::newRow("new duration while running") << 600 << 0 << 1371;
    QTest::newRow("started from rest") << 0 << 0 << 90;
    QTest::newRow("stopped") << 600 << 5 << 0;
}

void TestClockCaches::ovenTimeAfterPaint()
{
    QFETCH(int, duration);
    QFETCH(int, elapsed);
    QFETCH(int, reset);

    FixedSource machine;
    OvenTimer painted;
    painted.setDuration(duration);
    const QImage before = ZebTest::render(&painted, 200, 200);
    // The clock moves before any reset, so a new duration starts counting from the moved time and
    // not from the first paint.
    machine.clock = machine.clock.addSecs(elapsed);
    if (reset >= 0) {
        painted.setDuration(reset);
    }
    const QImage after = ZebTest::render(&painted, 200, 200);
    QVERIFY(after != before);

    OvenTimer fresh;
    // The comparison rests on getDuration giving the seconds that are left: in the first row 600
    // set and 1 elapsed make a new timer of 599.
    fresh.setDuration(painted.getDuration());
    QCOMPARE(after, ZebTest::render(&fresh, 200, 200));
}

void TestClockCaches::ovenResizeAfterPaint()
{
    FixedSource machine;
    OvenTimer painted;
    painted.setDuration(1000);
    // The picture is dropped; this paint is needed only to fill the kept images at the old size.
    // The new size is not square, so the shorter side changes as well as the centre.
    ZebTest::render(&painted, 200, 200);
    const QImage resized = ZebTest::render(&painted, 260, 150);

    OvenTimer fresh;
    fresh.setDuration(1000);
    QCOMPARE(resized, ZebTest::render(&fresh, 260, 150));
}

void TestClockCaches::pictureClockTimeAfterPaint_data()
{
    QTest::addColumn<int>("secondStyle");
    QTest::addColumn<int>("tick");  // milliseconds
    QTest::addColumn<int>("ticks"); // painted one after the other

    // All rows start at 10:14:02.400. One tick leads to 10:14:03.400, 58 ticks to 10:15:00.400 and
    // 65 to 10:15:07.400, where the second hand has passed its starting place.
    QTest::newRow("a second") << int(ImageClock::SecondStyle_Normal) << 1000 << 1;
    QTest::newRow("into the next minute") << int(ImageClock::SecondStyle_Normal) << 1000 << 58;
    QTest::newRow("round the dial and on") << int(ImageClock::SecondStyle_Normal) << 1000 << 65;
    QTest::newRow("into the next hour") << int(ImageClock::SecondStyle_Normal) << 60000 << 45;
    // 75 ticks of 100 ms make 7.5 seconds, so the hand ends between two marks, at 9.900 seconds.
    QTest::newRow("sweeping") << int(ImageClock::SecondStyle_Continue) << 100 << 75;
    QTest::newRow("springing") << int(ImageClock::SecondStyle_Spring) << 1000 << 3;
    QTest::newRow("hidden") << int(ImageClock::SecondStyle_Hide) << 1000 << 61;
}

void TestClockCaches::pictureClockTimeAfterPaint()
{
    QFETCH(int, secondStyle);
    QFETCH(int, tick);
    QFETCH(int, ticks);

    FixedSource machine;
    machine.clock = QDateTime(QDate(2019, 12, 30), QTime(10, 14, 2, 400));
    ImageClock painted;
    painted.setSecondStyle(ImageClock::SecondStyle(secondStyle));
    // The test does not wait for the clock's timer. It invokes the tick itself, so each picture
    // belongs to a known time.
    ZebTest::invoke(&painted, "updateTime");
    const QImage before = ZebTest::render(&painted, 200, 200);
    QImage after;
    // Painting after every tick takes the kept images through each step in between, so an error
    // left behind by one step can build up. Only the last picture is compared, and every row has
    // at least one tick, so it is never null.
    for (int i = 0; i < ticks; ++i) {
        machine.clock = machine.clock.addMSecs(tick);
        ZebTest::invoke(&painted, "updateTime");
        after = ZebTest::render(&painted, 200, 200);
    }
    QVERIFY(after != before);

    ImageClock fresh;
    fresh.setSecondStyle(ImageClock::SecondStyle(secondStyle));
    // The new clock gets a single tick at the final time. In the spring style this also puts its
    // hand past the mark, as the last tick did on the painted clock.
    ZebTest::invoke(&fresh, "updateTime");
    QCOMPARE(after, ZebTest::render(&fresh, 200, 200));

    // The spring's hand falls back on its mark.
    if (secondStyle == ImageClock::SecondStyle_Spring) {
        // After three ticks the time is 5.400 seconds, which is 32.4 degrees. The tick shows the
        // hand five degrees further, at 37.4, and updateSpring brings it back. Both clocks need
        // the call to be in the same state.
        ZebTest::invoke(&painted, "updateSpring");
        ZebTest::invoke(&fresh, "updateSpring");
        QCOMPARE(ZebTest::render(&painted, 200, 200), ZebTest::render(&fresh, 200, 200));
    }
}

void TestClockCaches::pictureClockStyleAfterPaint_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("changes"); // the picture; a sweeping hand stands where a jumping one does
    QTest::newRow("clockStyle") << QByteArray("clockStyle") << int(ImageClock::ClockStyle_Flower) << true;
    QTest::newRow("secondStyle hides the hand") << QByteArray("secondStyle") << int(ImageClock::SecondStyle_Hide) << true;
    QTest::newRow("secondStyle springs") << QByteArray("secondStyle") << int(ImageClock::SecondStyle_Spring) << true;
    // The time is the same before and after, so sweeping must leave the picture as it was. This
    // row catches a change of style that disturbs the hand.
    QTest::newRow("secondStyle sweeps") << QByteArray("secondStyle") << int(ImageClock::SecondStyle_Continue) << false;
}

void TestClockCaches::pictureClockStyleAfterPaint()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(bool, changes);

    FixedSource machine;
    ImageClock painted;
    const QImage before = ZebTest::render(&painted, 200, 200);
    // setProperty returns false for a name the class does not declare, so a misspelt row fails
    // here and not as a puzzling difference in pictures.
    QVERIFY(painted.setProperty(property, value));
    // The spring row needs this tick: the hand overshoots on it, which makes the picture differ as
    // the table expects.
    ZebTest::invoke(&painted, "updateTime");
    const QImage after = ZebTest::render(&painted, 200, 200);
    QCOMPARE(after != before, changes);

    ImageClock fresh;
    QVERIFY(fresh.setProperty(property, value));
    ZebTest::invoke(&fresh, "updateTime");
    QCOMPARE(after, ZebTest::render(&fresh, 200, 200));
}

void TestClockCaches::pictureClockResizeAfterPaint()
{
    FixedSource machine;
    ImageClock painted;
    ZebTest::render(&painted, 200, 200);
    // The odd width puts the middle at 150.5, between two pixels, where a rounding that differs
    // between the kept images and a new drawing would show.
    const QImage resized = ZebTest::render(&painted, 301, 180);

    ImageClock fresh;
    QCOMPARE(resized, ZebTest::render(&fresh, 301, 180));
}

void TestClockCaches::calendarSettingAfterPaint_data()
{
    // Most names are properties of the calendar, but "month" and "clock" are handled apart by the
    // test: the first goes through updateCalendar and the second moves the machine's time.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QPoint>("cursor"); // of the spotlight, none when null

    const QVariant color = QColor(200, 30, 120);
    const QPoint spot(150, 170);
    QTest::newRow("bgColor at rest") << QByteArray("bgColor") << color << QPoint();
    QTest::newRow("bgColor under the spotlight") << QByteArray("bgColor") << color << spot;
    QTest::newRow("translucent bgColor under the spotlight") << QByteArray("bgColor")
                                                             << QVariant(QColor(20, 40, 60, 200)) << spot;
    QTest::newRow("textColor") << QByteArray("textColor") << color << QPoint();
    QTest::newRow("textColor under the spotlight") << QByteArray("textColor") << color << spot;
    QTest::newRow("shadowColor under the spotlight") << QByteArray("shadowColor") << color << spot;
    QTest::newRow("selectColor") << QByteArray("selectColor") << color << QPoint();
    QTest::newRow("another month") << QByteArray("month") << QVariant(QDate(2021, 2, 14)) << QPoint();
    QTest::newRow("another month under the spotlight") << QByteArray("month") << QVariant(QDate(2021, 2, 14)) << spot;
    // Midnight moves today from 30 to 31 December while the month shown stays the same, so the
    // mark of today must change cells without any setter being called.
    QTest::newRow("midnight") << QByteArray("clock") << QVariant(QDateTime(QDate(2019, 12, 31), QTime(0, 0))) << QPoint();
}

void TestClockCaches::calendarSettingAfterPaint()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QPoint, cursor);

    FixedSource machine;
    // Seven equal columns of whole pixels do not fill a width of 370, so cell edges fall on
    // fractions.
    const QSize size(370, 355);
    // The same change is applied to the painted and the new calendar. QVERIFY returns from this
    // lambda alone, so after a failure the test is marked as failed but still runs on.
    const auto set = [&](ShadowCalendar *calendar) {
        if (property == "month") {
            calendar->updateCalendar(value.toDate());
        } else if (property == "clock") {
            machine.clock = value.toDateTime();
        } else {
            QVERIFY(calendar->setProperty(property, value));
        }
    };
    ShadowCalendar painted;
    // The cursor is the same for all three pictures, so the change under test alone can make the
    // first two differ.
    const QImage before = renderCalendar(&painted, size, cursor);
    set(&painted);
    const QImage after = renderCalendar(&painted, size, cursor);
    QVERIFY(after != before);

    ShadowCalendar fresh;
    set(&fresh);
    QCOMPARE(after, renderCalendar(&fresh, size, cursor));
}

void TestClockCaches::calendarCursorAfterPaint_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("from"); // none when null
    QTest::addColumn<QPoint>("to");

    // 30 December 2019, today, is in row 5, column 0.
    QTest::newRow("spotlight comes") << QSize(336, 336) << QPoint() << QPoint(170, 170);
    QTest::newRow("spotlight goes") << QSize(336, 336) << QPoint(170, 170) << QPoint();
    // At 336 pixels a column is 48 wide, so 170 and 171 are both in column 3. The spotlight has to
    // follow the cursor within a cell, not just from cell to cell.
    QTest::newRow("spotlight moves a pixel") << QSize(336, 336) << QPoint(170, 170) << QPoint(171, 170);
    QTest::newRow("spotlight moves to another cell") << QSize(336, 336) << QPoint(170, 170) << QPoint(60, 120);
    // The point (20, 310) is in column 0 of the last row, which is today's cell; (60, 250) is in
    // column 1 of the row above.
    QTest::newRow("spotlight onto today") << QSize(336, 336) << QPoint(60, 250) << QPoint(20, 310);
    QTest::newRow("spotlight off today") << QSize(336, 336) << QPoint(20, 310) << QPoint(60, 250);
    QTest::newRow("spotlight at the edge") << QSize(336, 336) << QPoint(170, 170) << QPoint(2, 3);
    // Columns are 96 wide here, so the spotlight goes from column 3 (300 / 96) to column 4 (420 /
    // 96).
    QTest::newRow("spotlight on a wide calendar") << QSize(672, 336) << QPoint(300, 144) << QPoint(420, 200);
    QTest::newRow("spotlight on a small calendar") << QSize(100, 85) << QPoint(50, 40) << QPoint(30, 60);
}

void TestClockCaches::calendarCursorAfterPaint()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    FixedSource machine;
    ShadowCalendar painted;
    const QImage before = renderCalendar(&painted, size, from);
    // Nothing but the cursor changes between the two paints, so whatever the old spotlight lit
    // must be restored as the new one is drawn.
    const QImage after = renderCalendar(&painted, size, to);
    QVERIFY(after != before);

    ShadowCalendar fresh;
    QCOMPARE(after, renderCalendar(&fresh, size, to));
}

void TestClockCaches::axisSettingAfterPaint_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scrolled"); // after the first paint

    const QVariant color = QColor(200, 30, 120);
    const QSize small(200, 200);
    const QSize large(500, 500);
    QTest::newRow("itemMargin") << QByteArray("itemMargin") << QVariant(25) << large << 0;
    QTest::newRow("itemHeight") << QByteArray("itemHeight") << QVariant(90) << large << 0;
    QTest::newRow("infoPadding") << QByteArray("infoPadding") << QVariant(9) << large << 0;
    QTest::newRow("infoHeight") << QByteArray("infoHeight") << QVariant(30) << large << 0;
    QTest::newRow("baseColor") << QByteArray("baseColor") << color << large << 0;
    QTest::newRow("lineColor") << QByteArray("lineColor") << color << small << 0;
    QTest::newRow("title") << QByteArray("title") << QVariant(QStringLiteral("History")) << large << 0;
    QTest::newRow("fewer infos, no scroll bar") << QByteArray("infos") << QVariant(QStringLiteral("2001,a|2002,bb"))
                                                << large << 0;
    QTest::newRow("more infos, a longer scroll")
        << QByteArray("infos") << QVariant(QStringLiteral("1,a|2,b|3,c|4,d|5,e|6,f|7,g|8,h|9,i|10,j|11,k|12,l"))
        << small << 0;
    // An empty property name means that no setting changes and the scroll position alone makes the
    // difference.
    QTest::newRow("scrolled") << QByteArray() << QVariant() << small << 123;
    // The scroll bar bounds 1000 to its maximum, so the row need not know how long the axis is.
    QTest::newRow("scrolled to the end") << QByteArray() << QVariant() << large << 1000;
    QTest::newRow("disabled") << QByteArray("enabled") << QVariant(false) << small << 40;
}

void TestClockCaches::axisSettingAfterPaint()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QSize, size);
    QFETCH(int, scrolled);

    TimeAxis painted;
    // The first picture is taken at the top in every row, so a row's scroll value takes effect
    // only with the second.
    const QImage before = renderAxis(&painted, size, 0);
    QVERIFY(!before.isNull());
    if (!property.isEmpty()) {
        QVERIFY(painted.setProperty(property, value));
    }
    // The axis is still visible from the first call, so showing it again does nothing and it keeps
    // what it had drawn. That is the state under test.
    const QImage after = renderAxis(&painted, size, scrolled);
    QVERIFY(after != before);

    TimeAxis fresh;
    if (!property.isEmpty()) {
        QVERIFY(fresh.setProperty(property, value));
    }
    // The last argument hides and shows the new axis after scrolling, so its picture is drawn anew
    // and can serve as the reference.
    QCOMPARE(after, renderAxis(&fresh, size, scrolled, true));
}

void TestClockCaches::shadowClockAfterPaint_data()
{
    QTest::addColumn<int>("elapsed"); // milliseconds the clock moves on after the first paint
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QSize>("size");

    const QSize square(200, 200);
    QTest::newRow("a frame") << 50 << QByteArray() << QVariant() << square;
    // From 58.100 seconds, 10 ms lead to 58.110, so a 0 gives way to a 1 and the width of the text
    // may change with it.
    QTest::newRow("a narrower digit") << 10 << QByteArray() << QVariant() << square;
    QTest::newRow("a second") << 1000 << QByteArray() << QVariant() << square;
    QTest::newRow("into the next day") << 3000 << QByteArray() << QVariant() << square;
    QTest::newRow("into the next year") << 3000 << QByteArray() << QVariant() << square;
    // Neither time nor setting changes, so this row expects the second paint to repeat the first
    // exactly.
    QTest::newRow("no time at all") << 0 << QByteArray() << QVariant() << QSize(301, 180);
    QTest::newRow("a frame on a wide clock") << 50 << QByteArray() << QVariant() << QSize(301, 180);
    QTest::newRow("textColor") << 0 << QByteArray("textColor") << QVariant(QColor(200, 30, 120)) << square;
    QTest::newRow("shadowWidth") << 0 << QByteArray("shadowWidth") << QVariant(9) << square;
    QTest::newRow("shadowWidth and a frame") << 50 << QByteArray("shadowWidth") << QVariant(1) << square;
    QTest::newRow("radiusWidth") << 0 << QByteArray("radiusWidth") << QVariant(12) << square;
    QTest::newRow("secondColor") << 0 << QByteArray("secondColor") << QVariant(QColor(Qt::red)) << square;
}

void TestClockCaches::shadowClockAfterPaint()
{
    QFETCH(int, elapsed);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QSize, size);

    FixedSource machine;
    // The next day's date is as wide as the last one's; the next year's is not.
    const bool nextYear = QByteArray(QTest::currentDataTag()) == "into the next year";
    // Three seconds from 23:59:58.100 lead to 00:00:01.100 on the next day: 31 December 2019 in
    // one row, 1 January 2020 in the other. The start date is chosen by the row's name, so
    // renaming that row must be matched in the comparison above.
    machine.clock = QDateTime(QDate(2019, 12, nextYear ? 31 : 30), QTime(23, 59, 58, 100));
    ShadowClock painted;
    const QImage before = ZebTest::render(&painted, size);
    machine.clock = machine.clock.addMSecs(elapsed);
    if (!property.isEmpty()) {
        QVERIFY(painted.setProperty(property, value));
    }
    const QImage after = ZebTest::render(&painted, size);
    // This checks both ways: a picture that stays the same after a change fails, and so does one
    // that changes without cause.
    QCOMPARE(after != before, elapsed > 0 || !property.isEmpty());

    // The new clock needs no time set, because it reads the machine's clock, which has already
    // moved on.
    ShadowClock fresh;
    if (!property.isEmpty()) {
        QVERIFY(fresh.setProperty(property, value));
    }
    QCOMPARE(after, ZebTest::render(&fresh, size));
}

// The class is declared with Q_OBJECT in a source file, so the moc file must be included here,
// after the class, for its meta-object code to be compiled.
ZEB_TEST(TestClockCaches)
#include "tst_clockcaches.moc"
