/*
 * Tests the month calendar as a whole: a page of 42 day cells, a row of week names, and year and
 * month boxes with navigation slots. Most tests set a date, act through a slot, a box or a mouse
 * press, and then compare the current date, the selected cell and the order of the emitted
 * signals. The expected lunar texts come from the same converter that the calendar is checked
 * against, so only their placement is tested here. The last tests render the widget or measure the
 * heap to show that properties and the picture reach the cells.
 */
#include "heapbytes.h"
#include "lunarcalendarinfo.h"
#include "lunarcalendarwidget.h"
#include "zebtest.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The tests address cells by position: index i is row i / 7 and column i % 7, with Sunday in
// column 0. A change in the order of creation would break those indexes.
QList<LunarCalendarItem *> cells(LunarCalendarWidget *calendar)
{
    QList<LunarCalendarItem *> items = calendar->findChildren<LunarCalendarItem *>();
    // Grid order: creation order is row by row.
    return items;
}

// The calendar's signals in the order they came: "clicked <date>" or "selectionChanged".
class SignalLog : public QObject
{
public:
    QStringList entries;
    explicit SignalLog(LunarCalendarWidget *calendar)
    {
        // qOverload picks the signal that carries a single date. Passing `this` as the context
        // ends the connection together with the log.
        connect(calendar, qOverload<const QDate &>(&LunarCalendarWidget::clicked), this,
                [this](const QDate &date) { entries << "clicked " + date.toString(Qt::ISODate); });
        connect(calendar, &LunarCalendarWidget::selectionChanged, this,
                [this]() { entries << QStringLiteral("selectionChanged"); });
    }
};

// Returns the index of the selected cell, -1 if there is none and -2 if there are several. Both
// negative results fail a comparison with an expected index, so callers need no separate check for
// a single selection.
int selectedCell(LunarCalendarWidget *calendar)
{
    const QList<LunarCalendarItem *> items = cells(calendar);
    int found = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i]->getSelect()) {
            if (found >= 0) {
                return -2; // more than one
            }
            found = i;
        }
    }
    return found;
}

} // namespace

class TestLunarCalendarWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction();
    void weekNames_data();
    void weekNames();
    void layout_data();
    void layout();
    void navigation_data();
    void navigation();
    void pressOnNeighbouringMonth_data();
    void pressOnNeighbouringMonth();
    void pressOnDayOfMonth();
    void comboBoxes();
    void showToday();
    void invalidDateIgnored();
    void cellPropertiesHandedDown();
    void selectedCellPixels();
    void bgImageDecodedOnce();
};

void TestLunarCalendarWidget::construction()
{
    LunarCalendarWidget calendar;
    QCOMPARE(calendar.objectName(), QStringLiteral("lunarCalendarWidget"));
    QCOMPARE(calendar.getDate(), QDate::currentDate());
    QCOMPARE(calendar.getCalendarStyle(), LunarCalendarWidget::CalendarStyle_Red);
    QCOMPARE(calendar.getWeekNameFormat(), LunarCalendarWidget::WeekNameFormat_Long);
    QCOMPARE(calendar.getWeekTextColor(), QColor(255, 255, 255));
    QCOMPARE(calendar.getWeekBgColor(), QColor(22, 160, 134));
    QCOMPARE(calendar.getShowLunar(), true);
    QCOMPARE(calendar.getBgImage(), QStringLiteral(":/image/bg_calendar.png"));
    QCOMPARE(calendar.getSelectType(), LunarCalendarWidget::SelectType_Rect);
    QCOMPARE(calendar.getBorderColor(), QColor(180, 180, 180));
    QCOMPARE(calendar.getSelectBgColor(), QColor(208, 47, 18));
    QCOMPARE(calendar.getHoverBgColor(), QColor(204, 183, 180));
    // Every cell property starts as the cell's own default.
    const LunarCalendarItem cell;
    for (const char *name : {"showLunar", "bgImage", "borderColor", "weekColor", "superColor", "lunarColor",
                             "currentTextColor", "otherTextColor", "selectTextColor", "hoverTextColor",
                             "currentLunarColor", "otherLunarColor", "selectLunarColor", "hoverLunarColor",
                             "currentBgColor", "otherBgColor", "selectBgColor", "hoverBgColor"}) {
        // An unknown property gives an invalid QVariant, and two invalid ones would compare equal
        // below; this catches a misspelt or missing name first.
        QVERIFY2(calendar.property(name).isValid(), name);
        QVERIFY2(calendar.property(name) == cell.property(name), name);
    }
    QCOMPARE(calendar.sizeHint(), QSize(600, 500));
    QCOMPARE(calendar.minimumSizeHint(), QSize(200, 150));

    QCOMPARE(cells(&calendar).size(), 42);
    auto *years = calendar.findChild<QComboBox *>(QStringLiteral("cboxYear"));
    auto *months = calendar.findChild<QComboBox *>(QStringLiteral("cboxMonth"));
    QVERIFY(years && months);
    // 2099 - 1901 + 1 = 199 years, so index 198 is the last entry.
    QCOMPARE(years->count(), 199);
    QCOMPARE(years->itemText(0), QStringLiteral("1901年"));
    QCOMPARE(years->itemText(198), QStringLiteral("2099年"));
    QCOMPARE(months->count(), 12);
    QCOMPARE(months->itemText(11), QStringLiteral("12月"));
    for (const char *name : {"widgetTop", "widgetWeek", "widgetBody", "btnPrevYear", "btnNextYear",
                             "btnPrevMonth", "btnNextMonth", "btnToday"}) {
        QVERIFY2(calendar.findChild<QWidget *>(QLatin1String(name)), name);
    }

    // Today's cell is selected from the start.
    const QDate today = QDate::currentDate();
    const int first = QDate(today.year(), today.month(), 1).dayOfWeek() % 7;
    // Day 1 sits in the column of its weekday, except that a month starting on a Sunday begins in
    // the second row, at cell 7. With first = 4, day 10 is cell 10 + 4 - 1 = 13; with first = 0,
    // day 15 is cell 15 + 6 = 21.
    QCOMPARE(selectedCell(&calendar), first == 0 ? today.day() + 6 : today.day() + first - 1);

    calendar.setCalendarStyle(LunarCalendarWidget::CalendarStyle_Red);
    QCOMPARE(calendar.getCalendarStyle(), LunarCalendarWidget::CalendarStyle_Red);
}

void TestLunarCalendarWidget::weekNames_data()
{
    QTest::addColumn<LunarCalendarWidget::WeekNameFormat>("format");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("short") << LunarCalendarWidget::WeekNameFormat_Short
                           << QStringList{"日", "一", "二", "三", "四", "五", "六"};
    QTest::newRow("normal") << LunarCalendarWidget::WeekNameFormat_Normal
                            << QStringList{"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
    QTest::newRow("long") << LunarCalendarWidget::WeekNameFormat_Long
                          << QStringList{"星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    QTest::newRow("English") << LunarCalendarWidget::WeekNameFormat_En
                             << QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}

void TestLunarCalendarWidget::weekNames()
{
    QFETCH(LunarCalendarWidget::WeekNameFormat, format);
    QFETCH(QStringList, names);

    LunarCalendarWidget calendar;
    // Moves away from the default first. Otherwise the row for the long names would set the format
    // the calendar already has and prove nothing about the labels.
    calendar.setWeekNameFormat(LunarCalendarWidget::WeekNameFormat_En);
    calendar.setWeekNameFormat(format);
    QCOMPARE(calendar.getWeekNameFormat(), format);
    QWidget *header = calendar.findChild<QWidget *>(QStringLiteral("widgetWeek"));
    QStringList shown;
    // The labels come back in the order they were created, which has to be Sunday first to match
    // the columns of the cells.
    for (QLabel *label : header->findChildren<QLabel *>()) {
        shown << label->text();
    }
    QCOMPARE(shown, names);
}

// The months are chosen for their shape and for both ends of the range. firstCell is firstOfMonth
// days before day 1, so in each row the two columns have to agree.
void TestLunarCalendarWidget::layout_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("firstCell");
    QTest::addColumn<int>("firstOfMonth"); // cell of day 1
    QTest::addColumn<int>("days");

    // A month that starts on a Sunday leaves the whole first row to the month before: 1 March
    // minus 7 days is 23 February.
    QTest::newRow("March 2020 starts on a Sunday: second row") << QDate(2020, 3, 15) << QDate(2020, 2, 23) << 7 << 31;
    QTest::newRow("May 2021: 31 days from a Saturday") << QDate(2021, 5, 31) << QDate(2021, 4, 25) << 6 << 31;
    QTest::newRow("January 2024 after December") << QDate(2024, 1, 1) << QDate(2023, 12, 31) << 1 << 31;
    QTest::newRow("February 2015: 28 days from a Sunday") << QDate(2015, 2, 14) << QDate(2015, 1, 25) << 7 << 28;
    // The page runs on into January 2100, beyond the converter's tables; the dates continue there
    // although the lunar texts are empty.
    QTest::newRow("December 2099 into 2100") << QDate(2099, 12, 31) << QDate(2099, 11, 29) << 2 << 31;
    // The two cells before day 1 show 30 and 31 December 1900, although no page for that year can
    // be opened.
    QTest::newRow("January 1901 after 1900") << QDate(1901, 1, 1) << QDate(1900, 12, 30) << 2 << 31;
}

void TestLunarCalendarWidget::layout()
{
    QFETCH(QDate, date);
    QFETCH(QDate, firstCell);
    QFETCH(int, firstOfMonth);
    QFETCH(int, days);

    LunarCalendarWidget calendar;
    calendar.setDate(date);
    const QList<LunarCalendarItem *> items = cells(&calendar);
    LunarCalendarInfo *info = LunarCalendarInfo::Instance();

    for (int i = 0; i < 42; ++i) {
        const QDate cellDate = firstCell.addDays(i);
        LunarCalendarItem::DayType type;
        // The order of the branches matters: a Saturday or Sunday of a neighbouring month counts
        // as part of that month, not as a weekend. For May 2021 the month fills cells 6 to 36, and
        // cell 37 is the first one after it.
        if (i < firstOfMonth) {
            type = LunarCalendarItem::DayType_MonthPre;
        } else if (i >= firstOfMonth + days) {
            type = LunarCalendarItem::DayType_MonthNext;
        } else if (i % 7 == 0 || i % 7 == 6) {
            type = LunarCalendarItem::DayType_WeekEnd;
        } else {
            type = LunarCalendarItem::DayType_MonthCurrent;
        }
        QCOMPARE(items[i]->getDate(), cellDate);
        QCOMPARE(items[i]->getDayType(), type);
        // Computed for the cell's own date, so the cells of neighbouring months need their own
        // lunar text too.
        QCOMPARE(items[i]->getLunar(), info->getLunarDay(cellDate.year(), cellDate.month(), cellDate.day()));
    }
    QCOMPARE(items[firstOfMonth]->getDate().day(), 1);
    QCOMPARE(selectedCell(&calendar), firstOfMonth + date.day() - 1);
}

// The end of the range is judged by the step taken: a month can still go forward within 2099 and a
// year cannot. At a limit the expected date equals the starting one, which navigation() takes to
// mean that no signal is sent.
void TestLunarCalendarWidget::navigation_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QDate>("expected");

    // A day after the 28th becomes the 1st of the new month.
    QTest::newRow("31 Jan, next month") << QDate(2021, 1, 31) << "showNextMonth" << QDate(2021, 2, 1);
    QTest::newRow("30 Jan, next month") << QDate(2021, 1, 30) << "showNextMonth" << QDate(2021, 2, 1);
    QTest::newRow("29 Jan, next month") << QDate(2024, 1, 29) << "showNextMonth" << QDate(2024, 2, 1);
    // 28 exists in any month, so it is the largest day that is carried over. 29 January 2024 falls
    // back to the 1st even though that February has a 29th.
    QTest::newRow("28 Jan keeps its day") << QDate(2021, 1, 28) << "showNextMonth" << QDate(2021, 2, 28);
    QTest::newRow("31 Mar, previous month") << QDate(2024, 3, 31) << "showPreviousMonth" << QDate(2024, 2, 1);
    QTest::newRow("29 Feb, next year") << QDate(2024, 2, 29) << "showNextYear" << QDate(2025, 2, 1);
    QTest::newRow("December wraps to January") << QDate(2023, 12, 10) << "showNextMonth" << QDate(2024, 1, 10);
    QTest::newRow("January wraps to December") << QDate(2024, 1, 10) << "showPreviousMonth" << QDate(2023, 12, 10);
    QTest::newRow("previous year") << QDate(2024, 6, 15) << "showPreviousYear" << QDate(2023, 6, 15);
    QTest::newRow("January 1901: no previous month") << QDate(1901, 1, 20) << "showPreviousMonth" << QDate(1901, 1, 20);
    QTest::newRow("1901: no previous year") << QDate(1901, 6, 20) << "showPreviousYear" << QDate(1901, 6, 20);
    // January 1901 can be opened although the lunar tables begin only on 19 February of that year.
    QTest::newRow("February 1901: back to January") << QDate(1901, 2, 20) << "showPreviousMonth" << QDate(1901, 1, 20);
    QTest::newRow("December 2099: no next month") << QDate(2099, 12, 5) << "showNextMonth" << QDate(2099, 12, 5);
    QTest::newRow("2099: no next year") << QDate(2099, 6, 5) << "showNextYear" << QDate(2099, 6, 5);
    QTest::newRow("June 2099: next month still") << QDate(2099, 6, 5) << "showNextMonth" << QDate(2099, 7, 5);
    QTest::newRow("2098: next year still") << QDate(2098, 12, 5) << "showNextYear" << QDate(2099, 12, 5);
}

void TestLunarCalendarWidget::navigation()
{
    QFETCH(QDate, date);
    QFETCH(QString, slot);
    QFETCH(QDate, expected);

    LunarCalendarWidget calendar;
    calendar.setDate(date);
    // Connected after setDate(), so the log holds only what the navigation step itself causes.
    SignalLog log(&calendar);
    ZebTest::invoke(&calendar, slot.toLatin1().constData());

    QCOMPARE(calendar.getDate(), expected);
    const QStringList signalsExpected = expected == date
        ? QStringList()
        : QStringList{"clicked " + expected.toString(Qt::ISODate), "selectionChanged"};
    QCOMPARE(log.entries, signalsExpected);
    // The boxes must follow a step made through a slot, and must keep the old month when the step
    // was refused.
    QCOMPARE(calendar.findChild<QComboBox *>(QStringLiteral("cboxYear"))->currentText(),
             QStringLiteral("%1年").arg(expected.year()));
    QCOMPARE(calendar.findChild<QComboBox *>(QStringLiteral("cboxMonth"))->currentText(),
             QStringLiteral("%1月").arg(expected.month()));
}

void TestLunarCalendarWidget::pressOnNeighbouringMonth_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QDate>("expected");

    // Cell 0 shows 28 January and cell 41 shows 9 March, yet the expected days are both the 10th:
    // a press here only chooses the direction of the page turn.
    QTest::newRow("day of the month before") << QDate(2024, 2, 10) << 0 << QDate(2024, 1, 10);
    QTest::newRow("day of the month after") << QDate(2024, 2, 10) << 41 << QDate(2024, 3, 10);
    QTest::newRow("month before, day 31 kept back to 1") << QDate(2024, 3, 31) << 0 << QDate(2024, 2, 1);
    // The pressed cell shows 30 December 1900. In the next row cell 41 shows 9 January 2100.
    // Neither page exists, so the press changes nothing.
    QTest::newRow("January 1901: nothing") << QDate(1901, 1, 15) << 0 << QDate(1901, 1, 15);
    QTest::newRow("December 2099: nothing") << QDate(2099, 12, 15) << 41 << QDate(2099, 12, 15);
}

void TestLunarCalendarWidget::pressOnNeighbouringMonth()
{
    QFETCH(QDate, date);
    QFETCH(int, cell);
    QFETCH(QDate, expected);

    LunarCalendarWidget calendar;
    calendar.resize(600, 500);
    calendar.setDate(date);
    SignalLog log(&calendar);

    LunarCalendarItem *item = cells(&calendar).at(cell);
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());

    // The page turns, keeping the day of the old date; the pressed day is not selected.
    QCOMPARE(calendar.getDate(), expected);
    const QStringList signalsExpected = expected == date
        ? QStringList()
        : QStringList{"clicked " + expected.toString(Qt::ISODate), "selectionChanged"};
    QCOMPARE(log.entries, signalsExpected);
    // The cells are searched again after the press, since the same positions now show the dates of
    // another page.
    QCOMPARE(cells(&calendar).at(selectedCell(&calendar))->getDate(), expected);
}

void TestLunarCalendarWidget::pressOnDayOfMonth()
{
    LunarCalendarWidget calendar;
    calendar.resize(600, 500);
    calendar.setDate(QDate(2020, 3, 15));
    SignalLog log(&calendar);

    // Cell 13 is Saturday 7 March 2020 (a weekend day of the month).
    LunarCalendarItem *item = cells(&calendar).at(13);
    QCOMPARE(item->getDayType(), LunarCalendarItem::DayType_WeekEnd);
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());

    QCOMPARE(calendar.getDate(), QDate(2020, 3, 7));
    QCOMPARE(selectedCell(&calendar), 13);
    QCOMPARE(log.entries, (QStringList{"clicked 2020-03-07", "selectionChanged"}));
    // The first cell keeps its date, so choosing a day of the shown month has not moved the page.
    QCOMPARE(cells(&calendar).at(0)->getDate(), QDate(2020, 2, 23)); // same page
}

// Changes the boxes as a user's choice would. The day stays at 20 through both changes, as it does
// when stepping with the slots.
void TestLunarCalendarWidget::comboBoxes()
{
    LunarCalendarWidget calendar;
    calendar.setDate(QDate(2024, 5, 20));
    SignalLog log(&calendar);

    auto *years = calendar.findChild<QComboBox *>(QStringLiteral("cboxYear"));
    auto *months = calendar.findChild<QComboBox *>(QStringLiteral("cboxMonth"));
    years->setCurrentIndex(years->findText(QStringLiteral("2030年")));
    QCOMPARE(calendar.getDate(), QDate(2030, 5, 20));
    months->setCurrentIndex(months->findText(QStringLiteral("1月")));
    QCOMPARE(calendar.getDate(), QDate(2030, 1, 20));

    // One selection per change: moving the boxes to the shown month is not a change.
    QCOMPARE(log.entries, (QStringList{"clicked 2030-05-20", "selectionChanged",
                                       "clicked 2030-01-20", "selectionChanged"}));
}

void TestLunarCalendarWidget::showToday()
{
    LunarCalendarWidget calendar;
    // Far enough back that showToday() has to change the year.
    calendar.setDate(QDate(1950, 7, 1));
    SignalLog log(&calendar);
    calendar.showToday();

    const QString today = "clicked " + QDate::currentDate().toString(Qt::ISODate);
    QCOMPARE(calendar.getDate(), QDate::currentDate());
    QCOMPARE(log.entries, (QStringList{today, "selectionChanged", today, "selectionChanged"}));
}

void TestLunarCalendarWidget::invalidDateIgnored()
{
    LunarCalendarWidget calendar;
    calendar.setDate(QDate(2024, 2, 10));
    SignalLog log(&calendar);
    // Neither a null date nor the date already shown may change anything or send a signal.
    calendar.setDate(QDate());
    calendar.setDate(QDate(2024, 2, 10));
    QCOMPARE(calendar.getDate(), QDate(2024, 2, 10));
    QVERIFY(log.entries.isEmpty());

    // Another day of the same month lays the page out again and selects it.
    calendar.setDate(QDate(2024, 2, 11));
    QCOMPARE(log.entries, (QStringList{"clicked 2024-02-11", "selectionChanged"}));
}

void TestLunarCalendarWidget::cellPropertiesHandedDown()
{
    LunarCalendarWidget calendar;
    // Properties set through a style sheet reach a widget when Qt polishes it, which has happened
    // once it is shown.
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    const QList<LunarCalendarItem *> items = cells(&calendar);

    // The same value does not rebuild the style sheet: a value set on a cell stays.
    items[5]->setSelectBgColor(QColor(1, 2, 3));
    calendar.setSelectBgColor(QColor(208, 47, 18));
    QCOMPARE(items[5]->getSelectBgColor(), QColor(1, 2, 3));

    // From here on the values really change, so the new values must reach each cell, including
    // cell 5 with the colour given to it above.
    calendar.setSelectBgColor(QColor(10, 200, 30));
    calendar.setShowLunar(false);
    calendar.setSelectType(LunarCalendarWidget::SelectType_Circle);
    calendar.setBgImage(QStringLiteral(":/image/calendar_bg_red.png"));
    calendar.setHoverTextColor(QColor(1, 1, 1));
    for (LunarCalendarItem *item : items) {
        QCOMPARE(item->getSelectBgColor(), QColor(10, 200, 30));
        QCOMPARE(item->getShowLunar(), false);
        // The calendar and the cell each have their own SelectType, so this also checks that the
        // two are matched by meaning.
        QCOMPARE(item->getSelectType(), LunarCalendarItem::SelectType_Circle);
        QCOMPARE(item->getBgImage(), QStringLiteral(":/image/calendar_bg_red.png"));
        QCOMPARE(item->getHoverTextColor(), QColor(1, 1, 1));
    }
    QCOMPARE(calendar.getSelectBgColor(), QColor(10, 200, 30));

    // Switches back, to show that the cells follow a second change and not only the first.
    calendar.setShowLunar(true);
    QCOMPARE(items[0]->getShowLunar(), true);
}

// Checks colours in the finished picture, so a property that is stored but not painted would fail
// here.
void TestLunarCalendarWidget::selectedCellPixels()
{
    LunarCalendarWidget calendar;
    calendar.setDate(QDate(2024, 2, 10)); // cell 13: 1 February is a Thursday
    calendar.setSelectBgColor(QColor(10, 200, 30));
    calendar.setWeekBgColor(QColor(200, 20, 120));

    const QImage image = ZebTest::render(&calendar, 600, 500);
    LunarCalendarItem *selected = cells(&calendar).at(13);
    QVERIFY(selected->getSelect());
    // Near the lower left corner the rectangular mark covers the cell but no text does. mapTo() is
    // needed because the picture shows the whole calendar, not this cell.
    const QPoint corner = selected->mapTo(&calendar, QPoint(3, selected->height() - 3));
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, corner.x(), corner.y()), QColor(10, 200, 30), 8);

    QWidget *header = calendar.findChild<QWidget *>(QStringLiteral("widgetWeek"));
    const QPoint headerCorner = header->mapTo(&calendar, QPoint(2, 2));
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, headerCorner.x(), headerCorner.y()), QColor(200, 20, 120), 8);
}

// The 42 cells show one picture decoded once: a photograph given as bgImage grows the heap by
// less than three decoded copies of it (42 without sharing), and the selected cell shows it.
void TestLunarCalendarWidget::bgImageDecodedOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mark.png"));
    // 2000 x 2000 pixels of 4 bytes are 16,000,000 bytes. Growth must therefore stay below
    // 48,000,000, while a copy for each cell would take 672,000,000, so the limit leaves room for
    // other allocations without hiding a lack of sharing.
    QImage picture(2000, 2000, QImage::Format_ARGB32);
    picture.fill(QColor(30, 140, 220));
    QVERIFY(picture.save(path));
    const qint64 decoded = picture.sizeInBytes();
    // Released before the first measurement, so that this copy does not enter the difference.
    picture = QImage();

    LunarCalendarWidget calendar;
    calendar.setDate(QDate(2024, 2, 10)); // cell 13 selected
    // Only this type of mark shows the picture, which the pixel check at the end depends on.
    calendar.setSelectType(LunarCalendarWidget::SelectType_Image);
    // A first rendering, so that what the calendar allocates for painting once is already in the
    // starting value.
    ZebTest::render(&calendar, 600, 500);

    const qint64 before = ZebTest::heapBytes();
    calendar.setBgImage(path);
    // Taken before the next rendering, so the difference covers the change of picture and not the
    // painting after it.
    const qint64 grown = ZebTest::heapBytes() - before;
    QVERIFY2(grown < 3 * decoded, qPrintable(QStringLiteral("%1 MB for a picture of %2 MB")
                                                 .arg(grown >> 20).arg(decoded >> 20)));
    // Sharing the decoded picture must not cost the cells their property: each still reports the
    // path.
    for (LunarCalendarItem *item : cells(&calendar)) {
        QCOMPARE(item->getBgImage(), path);
    }

    const QImage image = ZebTest::render(&calendar, 600, 500);
    LunarCalendarItem *selected = cells(&calendar).at(13);
    QVERIFY(selected->getSelect());
    const QPoint centre = selected->mapTo(&calendar, selected->rect().center());
    // The picture has a single colour, so scaling it to the cell does not alter the value expected
    // at the centre.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, centre.x(), centre.y()), QColor(30, 140, 220), 4);
}

ZEB_TEST(TestLunarCalendarWidget)
#include "tst_lunarcalendarwidget.moc"
