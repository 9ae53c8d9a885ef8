/*
 * Tests the widget that draws one day of a calendar, mostly by rendering it into an image and
 * looking for colours. Each colour property gets its own distinct value, so a colour found in the
 * upper or lower part of the cell tells which property was used there. Further tests cover the
 * default property values, the selection marks, the signal sent on a mouse press and the setters
 * that must or must not cause a repaint. They work on a single cell without a calendar around it,
 * so date, lunar text and day type are supplied by hand.
 */
#include "lunarcalendaritem.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

// Lets the enumeration travel in a QVariant, which the data columns, QFETCH and the recorded
// signal arguments need.
Q_DECLARE_METATYPE(LunarCalendarItem::DayType)
Q_DECLARE_METATYPE(LunarCalendarItem::SelectType)

namespace {

// Colours that differ from each other and from the defaults, so that the colour found in a
// part of the cell tells which property painted it.
const QColor dayColors[] = {QColor(20, 20, 200), QColor(0, 160, 0), QColor(200, 0, 200),
                            QColor(0, 200, 200), QColor(120, 60, 0)};
const QColor lunarColors[] = {QColor(255, 140, 0), QColor(90, 0, 160), QColor(160, 160, 0),
                              QColor(0, 90, 90), QColor(220, 40, 90)};
const QColor selectFill(60, 60, 60);
const QColor hoverFill(100, 100, 100);

// Gives each text colour and both fills a value of their own. Some defaults coincide, such as the
// two colours for other months, both (200, 200, 200), and could not be told apart in an image.
void setDistinctColors(LunarCalendarItem *item)
{
    item->setCurrentTextColor(dayColors[0]);
    item->setOtherTextColor(dayColors[1]);
    item->setWeekColor(dayColors[2]);
    item->setSelectTextColor(dayColors[3]);
    item->setHoverTextColor(dayColors[4]);
    item->setCurrentLunarColor(lunarColors[0]);
    item->setOtherLunarColor(lunarColors[1]);
    item->setLunarColor(lunarColors[2]);
    item->setSelectLunarColor(lunarColors[3]);
    item->setHoverLunarColor(lunarColors[4]);
    item->setSelectBgColor(selectFill);
    item->setHoverBgColor(hoverFill);
}

// Whether any pixel of `area` is close to `color`: text is found without knowing where
// exactly its glyphs fall.

// Counts paint events, to tell whether a setter scheduled a repaint.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        // False passes the event on, so the watched widget still paints as usual.
        return false;
    }
};

} // namespace

class TestLunarCalendarItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void textColors_data();
    void textColors();
    void withoutLunar();
    void marks_data();
    void marks();
    void missingMarkPicture();
    void pressReportsDateAndType();
    void repaintScheduling();
};

void TestLunarCalendarItem::defaults()
{
    LunarCalendarItem item;
    QCOMPARE(item.getSelect(), false);
    QCOMPARE(item.getShowLunar(), true);
    QCOMPARE(item.getBgImage(), QStringLiteral(":/image/bg_calendar.png"));
    QCOMPARE(item.getSelectType(), LunarCalendarItem::SelectType_Rect);
    QCOMPARE(item.getDate(), QDate::currentDate());
    // A fixed text, not derived from the current date: the cell shows the lunar text it is given.
    QCOMPARE(item.getLunar(), QStringLiteral("初一"));
    QCOMPARE(item.getDayType(), LunarCalendarItem::DayType_MonthCurrent);
    QCOMPARE(item.getBorderColor(), QColor(180, 180, 180));
    QCOMPARE(item.getWeekColor(), QColor(255, 0, 0));
    QCOMPARE(item.getSuperColor(), QColor(255, 129, 6));
    QCOMPARE(item.getLunarColor(), QColor(55, 156, 238));
    QCOMPARE(item.getCurrentTextColor(), QColor(0, 0, 0));
    QCOMPARE(item.getOtherTextColor(), QColor(200, 200, 200));
    QCOMPARE(item.getSelectTextColor(), QColor(255, 255, 255));
    QCOMPARE(item.getHoverTextColor(), QColor(250, 250, 250));
    QCOMPARE(item.getCurrentLunarColor(), QColor(150, 150, 150));
    QCOMPARE(item.getOtherLunarColor(), QColor(200, 200, 200));
    QCOMPARE(item.getSelectLunarColor(), QColor(255, 255, 255));
    QCOMPARE(item.getHoverLunarColor(), QColor(250, 250, 250));
    QCOMPARE(item.getCurrentBgColor(), QColor(255, 255, 255));
    QCOMPARE(item.getOtherBgColor(), QColor(240, 240, 240));
    QCOMPARE(item.getSelectBgColor(), QColor(208, 47, 18));
    QCOMPARE(item.getHoverBgColor(), QColor(204, 183, 180));
    QCOMPARE(item.sizeHint(), QSize(100, 100));
    QCOMPARE(item.minimumSizeHint(), QSize(20, 20));

    // Style sheets and Designer set the enumerations by their value names.
    QVERIFY(item.setProperty("selectType", "SelectType_Triangle"));
    QCOMPARE(item.getSelectType(), LunarCalendarItem::SelectType_Triangle);
    QVERIFY(item.setProperty("dayType", "DayType_WeekEnd"));
    QCOMPARE(item.getDayType(), LunarCalendarItem::DayType_WeekEnd);
}

// The rows state which role wins. Selection beats hovering, hovering beats the day type, and a day
// of another month is never highlighted as a festival.
void TestLunarCalendarItem::textColors_data()
{
    QTest::addColumn<LunarCalendarItem::DayType>("dayType");
    QTest::addColumn<QString>("lunar");
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<int>("dayColor");   // index into dayColors
    QTest::addColumn<int>("lunarColor"); // index into lunarColors

    const auto current = LunarCalendarItem::DayType_MonthCurrent;
    const auto weekEnd = LunarCalendarItem::DayType_WeekEnd;
    const auto pre = LunarCalendarItem::DayType_MonthPre;
    const auto next = LunarCalendarItem::DayType_MonthNext;
    QTest::newRow("plain day of the month") << current << "初五" << false << false << 0 << 0;
    // "*" and the ordinary day names keep the plain lunar colour; a text such as 春节 counts as a
    // festival and gets the highlight.
    QTest::newRow("placeholder * is plain") << current << "*" << false << false << 0 << 0;
    QTest::newRow("三十 is plain") << current << "三十" << false << false << 0 << 0;
    QTest::newRow("festival highlighted") << current << "春节" << false << false << 0 << 2;
    // The two texts are coloured independently: the number by the weekend, the lunar text by the
    // festival. That both indexes are 2 follows from the order of the arrays.
    QTest::newRow("weekend festival highlighted") << weekEnd << "清明" << false << false << 2 << 2;
    QTest::newRow("festival of the month before") << pre << "春节" << false << false << 1 << 1;
    QTest::newRow("plain day of the month after") << next << "初二" << false << false << 1 << 1;
    QTest::newRow("selected festival") << current << "春节" << true << false << 3 << 3;
    QTest::newRow("hovered festival") << current << "春节" << false << true << 4 << 4;
    // Both states at once, to show that the selection colours take precedence.
    QTest::newRow("selected and hovered") << weekEnd << "初九" << true << true << 3 << 3;
    QTest::newRow("hovered day of another month") << pre << "初九" << false << true << 4 << 4;
}

void TestLunarCalendarItem::textColors()
{
    QFETCH(LunarCalendarItem::DayType, dayType);
    QFETCH(QString, lunar);
    QFETCH(bool, select);
    QFETCH(bool, hover);
    QFETCH(int, dayColor);
    QFETCH(int, lunarColor);

    LunarCalendarItem item;
    setDistinctColors(&item);
    item.setDate(QDate(2024, 2, 28), lunar, dayType);
    item.setSelect(select);
    ZebTest::hover(&item, hover);

    const QImage image = ZebTest::render(&item, 100, 100);
    // The day number sits above 100 / 1.7, the lunar text in the lower half.
    const QRect dayArea(0, 0, 100, 58);
    const QRect lunarArea(0, 60, 100, 40);
    // Checks absence as well as presence: of the five colours in each array only the expected one
    // may appear, so text painted twice in different colours fails too.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(ZebTest::hasColor(image, dayArea, dayColors[i], 12), i == dayColor);
        QCOMPARE(ZebTest::hasColor(image, lunarArea, lunarColors[i], 12), i == lunarColor);
    }
    // The number has to stay out of the lower area, or its colour could be mistaken for that of
    // the lunar text.
    QCOMPARE(ZebTest::hasColor(image, lunarArea, dayColors[dayColor], 12), false);

    // Leaving clears the hover colours again.
    ZebTest::hover(&item, false);
    const QImage left = ZebTest::render(&item, 100, 100);
    QCOMPARE(ZebTest::hasColor(left, dayArea, dayColors[4], 12), false);
}

// Renders the same cell with and without the lunar text. Hiding the text must also move the number
// from the upper part to the centre, which the last two checks show by where its colour appears.
void TestLunarCalendarItem::withoutLunar()
{
    LunarCalendarItem item;
    setDistinctColors(&item);
    item.setDate(QDate(2024, 2, 10), QStringLiteral("春节"), LunarCalendarItem::DayType_MonthCurrent);

    const QImage with = ZebTest::render(&item, 100, 100);
    QVERIFY(ZebTest::hasColor(with, QRect(0, 60, 100, 40), lunarColors[2], 12));
    QVERIFY(!ZebTest::hasColor(with, QRect(0, 60, 100, 40), dayColors[0], 12));

    item.setShowLunar(false);
    const QImage without = ZebTest::render(&item, 100, 100);
    // The whole picture is searched for each of the lunar colours, since the text must be gone,
    // not merely moved.
    for (const QColor &color : lunarColors) {
        QVERIFY(!ZebTest::hasColor(without, without.rect(), color, 12));
    }
    // The number, 50 px high, is centred: it reaches below the middle of the cell.
    QVERIFY(ZebTest::hasColor(without, QRect(0, 55, 100, 20), dayColors[0], 12));
    QVERIFY(!ZebTest::hasColor(without, QRect(0, 0, 100, 20), dayColors[0], 12));
}

void TestLunarCalendarItem::marks_data()
{
    QTest::addColumn<LunarCalendarItem::SelectType>("selectType");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("expected");

    // A cell of 100 x 60: side 60 for the circle and the triangle, the full width for the
    // rectangles.
    const auto rect = LunarCalendarItem::SelectType_Rect;
    const auto circle = LunarCalendarItem::SelectType_Circle;
    const auto triangle = LunarCalendarItem::SelectType_Triangle;
    const QColor white(255, 255, 255);
    // The cell's default superColor. marks() sets only the two fills, so this one and the white
    // background keep their defaults.
    const QColor super(255, 129, 6);
    QTest::newRow("rect fills the left end") << rect << true << QPoint(4, 30) << selectFill;
    QTest::newRow("rect fills the right end") << rect << true << QPoint(96, 30) << selectFill;
    QTest::newRow("rect when hovered") << rect << false << QPoint(96, 30) << hoverFill;
    // The centre is (50, 30), so this point lies 20 px from it and inside the circle. The two
    // points that follow are 42 px and 29 px away, just outside radius 27 in the second case, and
    // show the background.
    QTest::newRow("circle inside radius 27") << circle << true << QPoint(30, 30) << selectFill;
    QTest::newRow("circle leaves the ends") << circle << true << QPoint(8, 30) << white;
    QTest::newRow("circle leaves the top") << circle << true << QPoint(50, 1) << white;
    QTest::newRow("triangle corner") << triangle << true << QPoint(4, 4) << super;
    // The triangle's legs are 60 / 3 = 20 px long, so x = 24 is already past it. The expected
    // colour is the fill, not white: the triangle lies on top of a filled cell.
    QTest::newRow("triangle ends at side / 3") << triangle << true << QPoint(24, 4) << selectFill;
    QTest::newRow("triangle when hovered") << triangle << false << QPoint(4, 4) << super;
}

void TestLunarCalendarItem::marks()
{
    QFETCH(LunarCalendarItem::SelectType, selectType);
    QFETCH(bool, select);
    QFETCH(QPoint, point);
    QFETCH(QColor, expected);

    LunarCalendarItem item;
    item.setSelectBgColor(selectFill);
    item.setHoverBgColor(hoverFill);
    item.setSelectType(selectType);
    item.setSelect(select);
    // A row that is not selected is hovered instead, so exactly one of the two states is on and a
    // mark is drawn in either case.
    ZebTest::hover(&item, !select);

    const QImage image = ZebTest::render(&item, 100, 60);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, point.x(), point.y()), expected, 8);
}

// A picture that cannot be loaded must leave the cell readable: no mark, but the date and lunar
// text still painted as selected.
void TestLunarCalendarItem::missingMarkPicture()
{
    LunarCalendarItem item;
    setDistinctColors(&item);
    item.setSelectType(LunarCalendarItem::SelectType_Image);
    item.setBgImage(QStringLiteral(":/image/no-such-picture.png"));
    item.setSelect(true);

    // Only the background and the texts, in the selection colours.
    const QImage image = ZebTest::render(&item, 100, 100);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 5, 50), QColor(255, 255, 255), 8);
    QVERIFY(ZebTest::hasColor(image, QRect(0, 0, 100, 58), dayColors[3], 12));
    QVERIFY(ZebTest::hasColor(image, QRect(0, 60, 100, 40), lunarColors[3], 12));

    // The picture of the library fills the middle of the cell instead.
    item.setBgImage(QStringLiteral(":/image/bg_calendar.png"));
    const QImage marked = ZebTest::render(&item, 100, 100);
    QVERIFY(!ZebTest::near(ZebTest::pixel(marked, 50, 20), QColor(255, 255, 255), 8)
            || !ZebTest::near(ZebTest::pixel(marked, 30, 50), QColor(255, 255, 255), 8));
}

void TestLunarCalendarItem::pressReportsDateAndType()
{
    LunarCalendarItem item;
    item.resize(100, 100);
    // The last day of December as it appears on the page for January, so a neighbouring month is
    // reported along with its type.
    item.setDate(QDate(2023, 12, 31), QStringLiteral("十九"), LunarCalendarItem::DayType_MonthPre);
    QSignalSpy spy(&item, &LunarCalendarItem::clicked);

    QTest::mousePress(&item, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(&item, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    // The right button counts as well. Two presses give two signals; the release in between must
    // not add a third.
    QTest::mousePress(&item, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));

    QCOMPARE(spy.count(), 2);
    for (const QList<QVariant> &args : spy) {
        QCOMPARE(args.at(0).toDate(), QDate(2023, 12, 31));
        QCOMPARE(args.at(1).value<LunarCalendarItem::DayType>(), LunarCalendarItem::DayType_MonthPre);
    }
    // The owner decides what is selected.
    QCOMPARE(item.getSelect(), false);
}

// The counter runs on through the test, so each expected number is the previous one plus the
// repaints caused since. Events are processed before each comparison because a scheduled paint
// arrives only through the event loop.
void TestLunarCalendarItem::repaintScheduling()
{
    LunarCalendarItem item;
    const QDate date(2024, 5, 1);
    item.setDate(date, QStringLiteral("劳动节"), LunarCalendarItem::DayType_MonthCurrent);
    item.resize(60, 60);
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));

    PaintCounter counter;
    item.installEventFilter(&counter);
    // Lets paints left over from showing the window arrive first, so that the count starts from a
    // quiet state.
    QCoreApplication::processEvents();
    counter.paints = 0;

    // These three setters receive the values already held and must not schedule anything.
    item.setDate(date);
    item.setLunar(QStringLiteral("劳动节"));
    item.setSelectType(LunarCalendarItem::SelectType_Rect);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    // The form with three arguments repaints even though nothing differs, unlike the setters
    // above.
    item.setDate(date, QStringLiteral("劳动节"), LunarCalendarItem::DayType_MonthCurrent);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);

    // Changing the date alone repaints once and leaves the lunar text as it was, which the last
    // check confirms; supplying a matching text is up to the caller.
    item.setDate(date.addDays(1));
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 2);
    QCOMPARE(item.getDate(), date.addDays(1));
    QCOMPARE(item.getLunar(), QStringLiteral("劳动节"));
}

ZEB_TEST(TestLunarCalendarItem)
#include "tst_lunarcalendaritem.moc"
