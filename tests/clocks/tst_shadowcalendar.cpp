#include "fixedsource.h"
#include "inkprobe.h"
#include "shadowcalendar.h"
#include "zebtest.h"

#include <QCursor>
#include <QtTest>

namespace {

const QColor ground(0x21, 0x24, 0x25);
const QColor dayText(0, 255, 0);

// The box of grid row `row`, column `column` in a calendar drawn at 336 x 336 (scale 1).
QRect cellBox(int row, int column)
{
    return QRect(48 * column + 3, 48 * (row + 1) + 3, 42, 42);
}

bool hasDayText(const QImage &image, const QRect &box)
{
    return InkProbe::any(image, box, dayText, 60);
}

// Puts the spotlight at `point` of the calendar.
void pointAt(ShadowCalendar *calendar, const QPoint &point)
{
    calendar->setAttribute(Qt::WA_UnderMouse, true);
    QCursor::setPos(calendar->mapToGlobal(point));
}

} // namespace

class TestShadowCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void monthLayout_data();
    void monthLayout();
    void todayMarked();
    void spotlight();
    void spotlightFollowsScale();
};

void TestShadowCalendar::defaults()
{
    FixedSource machine;
    ShadowCalendar calendar;
    QCOMPARE(calendar.getBgColor(), QColor("#212425"));
    QCOMPARE(calendar.getTextColor(), QColor("#FFFFFF"));
    QCOMPARE(calendar.getShadowColor(), QColor("#FFFFFF"));
    QCOMPARE(calendar.getSelectColor(), QColor("#0078D7"));
    QCOMPARE(calendar.sizeHint(), QSize(370, 355));
    QCOMPARE(calendar.minimumSizeHint(), QSize(100, 85));
    QVERIFY(calendar.hasMouseTracking());

    // A new calendar shows the month of the machine's date, today marked: 30 December 2019,
    // a Monday in the sixth row.
    const QImage image = ZebTest::render(&calendar, 336, 336);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, cellBox(5, 0).left() + 6, cellBox(5, 0).top() + 6), QColor("#0078D7"), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 2, 2), ground, 0);
}

void TestShadowCalendar::monthLayout_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<int>("days");
    QTest::addColumn<QPoint>("first"); // (column, row)
    QTest::addColumn<QPoint>("last");

    QTest::newRow("February 2021 starts on a Monday") << QDate(2021, 2, 14) << 28 << QPoint(0, 0) << QPoint(6, 3);
    QTest::newRow("January 2022 starts on a Saturday") << QDate(2022, 1, 1) << 31 << QPoint(5, 0) << QPoint(0, 5);
    QTest::newRow("August 2021 starts on a Sunday") << QDate(2021, 8, 31) << 31 << QPoint(6, 0) << QPoint(1, 5);
    QTest::newRow("February 2020, a leap month") << QDate(2020, 2, 3) << 29 << QPoint(5, 0) << QPoint(5, 4);
}

void TestShadowCalendar::monthLayout()
{
    QFETCH(QDate, month);
    QFETCH(int, days);
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);

    FixedSource machine;
    ShadowCalendar calendar;
    calendar.setTextColor(dayText);
    calendar.updateCalendar(month);
    const QImage image = ZebTest::render(&calendar, 336, 336);

    // Days fill the cells from `first` to `last` in reading order, and no others.
    int filled = 0;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const int order = row * 7 + column;
            const bool expected = order >= first.y() * 7 + first.x() && order <= last.y() * 7 + last.x();
            QVERIFY2(hasDayText(image, cellBox(row, column)) == expected,
                     qPrintable(QString("row %1, column %2").arg(row).arg(column)));
            filled += expected ? 1 : 0;
        }
    }
    QCOMPARE(filled, days);
    // The weekday names sit above the grid.
    QVERIFY(hasDayText(image, QRect(0, 0, 336, 48)));
}

void TestShadowCalendar::todayMarked()
{
    FixedSource machine;
    machine.clock = QDateTime(QDate(2021, 2, 10), QTime(12, 0));
    ShadowCalendar calendar;
    const QColor select(200, 40, 90);
    calendar.setSelectColor(select);

    // Wednesday 10 February: row 1, column 2; filled square inside an outline.
    QImage image = ZebTest::render(&calendar, 336, 336);
    const QRect today = cellBox(1, 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, today.left() + 6, today.top() + 6), select, 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, today.left(), today.center().y()), select, 40);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, today.left() + 3, today.center().y()), ground, 0);
    const QRect other = cellBox(1, 3);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, other.left() + 6, other.top() + 6), ground, 0);

    // Another month shows no mark; the same date again changes nothing.
    calendar.updateCalendar(QDate(2021, 3, 10));
    image = ZebTest::render(&calendar, 336, 336);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const QRect box = cellBox(row, column);
            ZEB_COMPARE_COLOR(ZebTest::pixel(image, box.left() + 6, box.top() + 6), ground, 0);
        }
    }
    calendar.updateCalendar(QDate(2021, 3, 10));
    QCOMPARE(ZebTest::render(&calendar, 336, 336), image);

    // Midnight moves the mark without a new month being set.
    calendar.updateCalendar(QDate(2021, 2, 1));
    machine.clock = QDateTime(QDate(2021, 2, 11), QTime(0, 0));
    image = ZebTest::render(&calendar, 336, 336);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, cellBox(1, 3).left() + 6, cellBox(1, 3).top() + 6), select, 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, today.left() + 6, today.top() + 6), ground, 0);
}

void TestShadowCalendar::spotlight()
{
    FixedSource machine;
    machine.clock = QDateTime(QDate(2021, 2, 10), QTime(12, 0));
    ShadowCalendar calendar;
    calendar.setShadowColor(Qt::red);
    calendar.move(0, 0);

    // Without the mouse: only the ground, no outline.
    const QPoint neighbourEdge(cellBox(2, 2).right(), 168); // right edge of the cell left of the cursor
    QImage image = ZebTest::render(&calendar, 336, 336);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, neighbourEdge.x(), neighbourEdge.y()), ground, 0);

    // The cursor in row 2, column 3: that cell has a light outline on top, the cells around
    // it show their outlines through the translucent ground, even the empty ones.
    pointAt(&calendar, QPoint(168, 168));
    image = ZebTest::render(&calendar, 336, 336);
    const QColor edge = ZebTest::pixel(image, neighbourEdge.x(), neighbourEdge.y());
    QVERIFY2(edge.red() > edge.green() + 60, ZebTest::describe(edge));
    const QColor own = ZebTest::pixel(image, cellBox(2, 3).left(), 168);
    QVERIFY2(own.red() > 120 && qAbs(own.red() - own.green()) < 10, ZebTest::describe(own));
    QVERIFY(ZebTest::pixel(image, 155, 152).alpha() < 200);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, cellBox(0, 0).left(), cellBox(0, 0).center().y()), ground, 0);

    // Empty cells at the end of February 2021 show their outlines under the spotlight too.
    pointAt(&calendar, cellBox(4, 3).center());
    image = ZebTest::render(&calendar, 336, 336);
    const QColor empty = ZebTest::pixel(image, cellBox(4, 2).right(), cellBox(4, 2).center().y());
    QVERIFY2(empty.red() > empty.green() + 60, ZebTest::describe(empty));

    // Leaving takes the spotlight away.
    calendar.setAttribute(Qt::WA_UnderMouse, false);
    image = ZebTest::render(&calendar, 336, 336);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, cellBox(4, 2).right(), cellBox(4, 2).center().y()), ground, 0);
}

void TestShadowCalendar::spotlightFollowsScale()
{
    FixedSource machine;
    ShadowCalendar calendar;
    calendar.move(0, 0);
    calendar.resize(672, 336);
    // The cursor in the gap between rows 1 and 2, where nothing but the ground is drawn.
    pointAt(&calendar, QPoint(336, 144));
    const QImage image = ZebTest::render(&calendar, 672, 336);

    // An ellipse with half-axes of 116 and 58 pixels around the cursor.
    QVERIFY(ZebTest::pixel(image, 336 + 110, 144).alpha() < 255);
    QCOMPARE(ZebTest::pixel(image, 336 + 124, 144).alpha(), 255);
    QVERIFY(ZebTest::pixel(image, 336 - 110, 144).alpha() < 255);
    QVERIFY(ZebTest::pixel(image, 336, 144 + 54).alpha() < 255);
    QCOMPARE(ZebTest::pixel(image, 336, 144 + 61).alpha(), 255);
}

ZEB_TEST(TestShadowCalendar)
#include "tst_shadowcalendar.moc"
