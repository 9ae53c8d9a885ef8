/*
 * Checks the picture calendar from its defaults and style actions to the pixels of its card. Style
 * tests compare a rendered point free of text with the same point of the background picture, while
 * the text tests check ImageCalendarTexts for fixed moments, apart from any painting. The
 * remaining tests cover where the card lands in the control, deletion while its menu is open, and
 * sharp text at a device pixel ratio of 2. The card shows the current moment, so the pixel checks
 * avoid depending on particular digits.
 */
#include "imagecalendar.h"
#include "imagecalendar_p.h"
#include "stretchprobe.h"
#include "zebtest.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QtTest>

// Makes the enum known to QMetaType, which QTest needs for the style column in pictures_data.
Q_DECLARE_METATYPE(ImageCalendar::CalendarStyle)

namespace {

// Finds an action by its visible caption and returns nullptr when none matches, so a changed
// caption shows up in the tests that trigger it.
QAction *styleAction(ImageCalendar *calendar, const QString &caption)
{
    for (QAction *action : calendar->actions()) {
        if (action->text() == caption) {
            return action;
        }
    }
    return nullptr;
}

// A point of the card that no text covers: left of the day's digits.
const QPoint plainPoint(16, 70);


} // namespace

class TestImageCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void pictures_data();
    void pictures();
    void contextMenu();
    void destroyedWhileItsMenuIsOpen();
    void outOfRangeStyleIgnored();
    void texts();
    void cardDrawn();
    void centredInLargerControl();
    void textsSharpAtRatio2();
};

void TestImageCalendar::defaults()
{
    ImageCalendar calendar;
    QCOMPARE(calendar.getCalendarStyle(), ImageCalendar::CalendarStyle_Blue);
    QCOMPARE(calendar.sizeHint(), QSize(140, 158));
    QCOMPARE(calendar.minimumSizeHint(), QSize(140, 158));
    QCOMPARE(calendar.contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(calendar.font().family(), QStringLiteral("Microsoft Yahei"));
    QCOMPARE(calendar.font().pointSize(), 9);

    QStringList captions;
    for (QAction *action : calendar.actions()) {
        captions << action->text();
        // Having the calendar as parent ties each action's lifetime to it.
        QCOMPARE(action->parent(), &calendar);
    }
    // Comparing the whole list fixes the order of the menu entries and also fails when an action
    // is added or dropped.
    QCOMPARE(captions, (QStringList{"黄色风格", "蓝色风格", "褐色风格", "灰色风格", "紫色风格", "红色风格"}));
    // Writing the style by key name, as a .ui file does, works only while the enum is registered
    // with the meta-object system.
    QVERIFY(calendar.setProperty("calendarStyle", "CalendarStyle_Gray"));
    QCOMPARE(calendar.getCalendarStyle(), ImageCalendar::CalendarStyle_Gray);
}

void TestImageCalendar::pictures_data()
{
    QTest::addColumn<ImageCalendar::CalendarStyle>("style");
    QTest::addColumn<QString>("picture");

    QTest::newRow("yellow") << ImageCalendar::CalendarStyle_Yellow << ":/image/calendar_bg_yellow.png";
    QTest::newRow("blue") << ImageCalendar::CalendarStyle_Blue << ":/image/calendar_bg_blue.png";
    QTest::newRow("brown") << ImageCalendar::CalendarStyle_Brown << ":/image/calendar_bg_brown.png";
    QTest::newRow("gray") << ImageCalendar::CalendarStyle_Gray << ":/image/calendar_bg_gray.png";
    QTest::newRow("purple") << ImageCalendar::CalendarStyle_Purple << ":/image/calendar_bg_purple.png";
    QTest::newRow("red") << ImageCalendar::CalendarStyle_Red << ":/image/calendar_bg_red.png";
}

void TestImageCalendar::pictures()
{
    QFETCH(ImageCalendar::CalendarStyle, style);
    QFETCH(QString, picture);

    const QImage background(picture);
    QCOMPARE(background.size(), QSize(140, 158));
    QVERIFY(background.hasAlphaChannel());

    ImageCalendar calendar;
    // Blue is the default, so without this detour the blue row would pass even if the setter did
    // nothing. It now goes from Blue to Red and back, while the red row sets the same style twice.
    calendar.setCalendarStyle(ImageCalendar::CalendarStyle_Red);
    calendar.setCalendarStyle(style);
    QCOMPARE(calendar.getCalendarStyle(), style);
    const QImage image = ZebTest::render(&calendar, 140, 158);
    // At this size the card lies one pixel up and to the left, so control point (16, 70) shows
    // card point (17, 71). The tolerance of 2 absorbs the small difference between these
    // neighbours.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, plainPoint.x(), plainPoint.y()),
                      ZebTest::pixel(background, plainPoint.x(), plainPoint.y()), 2);
    // The corners of the picture are transparent and stay so.
    QCOMPARE(ZebTest::pixel(image, 0, 157).alpha(), 0);
}

void TestImageCalendar::contextMenu()
{
    ImageCalendar calendar;
    QAction *red = styleAction(&calendar, QStringLiteral("红色风格"));
    QVERIFY(red);
    red->trigger();
    QCOMPARE(calendar.getCalendarStyle(), ImageCalendar::CalendarStyle_Red);
    // A second trigger must keep the style, since the action selects it and does not toggle it.
    red->trigger();
    QCOMPARE(calendar.getCalendarStyle(), ImageCalendar::CalendarStyle_Red);

    const QImage image = ZebTest::render(&calendar, 140, 158);
    const QImage background(QStringLiteral(":/image/calendar_bg_red.png"));
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, plainPoint.x(), plainPoint.y()),
                      ZebTest::pixel(background, plainPoint.x(), plainPoint.y()), 2);

    styleAction(&calendar, QStringLiteral("黄色风格"))->trigger();
    QCOMPARE(calendar.getCalendarStyle(), ImageCalendar::CalendarStyle_Yellow);
}

void TestImageCalendar::outOfRangeStyleIgnored()
{
    ImageCalendar calendar;
    // The casts hand the setter values it has to drop, leaving the Blue that a new calendar starts
    // with.
    calendar.setCalendarStyle(ImageCalendar::CalendarStyle(6));
    QCOMPARE(calendar.getCalendarStyle(), ImageCalendar::CalendarStyle_Blue);
    calendar.setCalendarStyle(ImageCalendar::CalendarStyle(7));
    QCOMPARE(calendar.getCalendarStyle(), ImageCalendar::CalendarStyle_Blue);
}

void TestImageCalendar::texts()
{
    const QDateTime moment(QDate(2024, 2, 10), QTime(9, 30));
    const ImageCalendarTexts texts = ImageCalendarTexts::of(moment);
    QCOMPARE(texts.yearMonth, QStringLiteral("2024年 02月"));
    QCOMPARE(texts.day, QStringLiteral("10"));
    // 10 February 2024 is the first day of the lunar year, so the festival name stands where the
    // day of the month would otherwise be.
    QCOMPARE(texts.lunar, QStringLiteral("甲辰龙年正月春节"));
    // The expected name comes from the system locale as well, so the test holds in whatever
    // language it runs.
    QCOMPARE(texts.weekday, QLocale::system().toString(moment.date(), QStringLiteral("dddd")));

    // A one-digit day is padded to two digits, 5 becoming 05.
    QCOMPARE(ImageCalendarTexts::of(QDateTime(QDate(2024, 3, 5), QTime(0, 0))).day, QStringLiteral("05"));
    // A date the lunar tables do not cover has no lunar line.
    QCOMPARE(ImageCalendarTexts::of(QDateTime(QDate(2100, 1, 1), QTime(0, 0))).lunar, QString());
}

void TestImageCalendar::cardDrawn()
{
    ImageCalendar calendar;
    calendar.setCalendarStyle(ImageCalendar::CalendarStyle_Purple);
    const QImage image = ZebTest::render(&calendar, 140, 158);

    // Near-white texts on every line, and the dark shadow of the day's digits.
    const QColor light(250, 250, 250);
    // The areas are wide because the length of the texts varies with the date and the locale.
    QVERIFY(ZebTest::hasColor(image, QRect(10, 26, 120, 20), light, 10));
    QVERIFY(ZebTest::hasColor(image, QRect(10, 38, 120, 80), light, 10));
    // The search area starts 2 px right of and below the one for the light digits.
    QVERIFY(ZebTest::hasColor(image, QRect(12, 40, 120, 80), QColor(50, 50, 50), 10));
    QVERIFY(ZebTest::hasColor(image, QRect(10, 106, 120, 18), light, 10));
    QVERIFY(ZebTest::hasColor(image, QRect(10, 126, 120, 18), light, 10));

    // changeDate redraws with the current moment: the same day gives the same card.
    ZebTest::invoke(&calendar, "changeDate");
    // Only the text-free point is compared, so a date that changes between the two renders cannot
    // fail the test.
    QCOMPARE(ZebTest::render(&calendar, 140, 158).pixel(plainPoint), image.pixel(plainPoint));
}

void TestImageCalendar::centredInLargerControl()
{
    ImageCalendar calendar;
    const QImage image = ZebTest::render(&calendar, 300, 300);
    const QImage background(QStringLiteral(":/image/calendar_bg_blue.png"));
    // QRect::center() rounds down, giving (149, 149) here, and less (70, 79) that is (79, 70). The
    // same sum for a control of 140 x 158 is (69, 78) less (70, 79), hence the (-1, -1) below.
    const QPoint origin(79, 70); // QRect(0, 0, 300, 300).center() - (140 / 2, 158 / 2)

    ZEB_COMPARE_COLOR(ZebTest::pixel(image, origin.x() + plainPoint.x(), origin.y() + plainPoint.y()),
                      ZebTest::pixel(background, plainPoint.x(), plainPoint.y()), 2);
    QCOMPARE(ZebTest::pixel(image, 10, 10).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 290, 290).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, origin.x() - 3, 150).alpha(), 0);

    // At its own size the card lands at (-1, -1): its first row and column are cut off and
    // the control's last row and column stay unpainted.
    const QImage fitted = ZebTest::render(&calendar, 140, 158);
    ZEB_COMPARE_COLOR(ZebTest::pixel(fitted, plainPoint.x() - 1, plainPoint.y() - 1),
                      ZebTest::pixel(background, plainPoint.x(), plainPoint.y()), 2);
    // The two loops find the first and last columns of the picture that are not fully transparent
    // on this row. With the shift of one, column left shows at left - 1 and column right at right
    // - 1, so control column right must already be empty.
    int left = 0;
    while (ZebTest::pixel(background, left, 79).alpha() == 0) {
        ++left;
    }
    int right = 139;
    while (ZebTest::pixel(background, right, 79).alpha() == 0) {
        --right;
    }
    // left has to exceed 0 because left - 1 is read next.
    QVERIFY(left > 0 && right > left);
    QVERIFY(ZebTest::pixel(fitted, left - 1, 79).alpha() > 0);
    QVERIFY(ZebTest::pixel(fitted, right - 1, 79).alpha() > 0);
    QCOMPARE(ZebTest::pixel(fitted, right, 79).alpha(), 0);
}

// A right click runs the menu of the calendar's actions; deleted from inside that menu's loop
// (by a timer, or its form closing), the calendar takes the menu with it and nothing is left
// open.
void TestImageCalendar::destroyedWhileItsMenuIsOpen()
{
    QWidget window;
    // Allocated on the heap so it can be deleted while the window lives on. Its deletion also
    // takes it off the window's list of children, and the QPointer then turns null.
    QPointer<ImageCalendar> calendar = new ImageCalendar(&window);
    calendar->resize(140, 158);
    window.show();
    // Read beforehand, as the calendar no longer exists once openMenuAndDelete returns.
    const QStringList entries = ZebTest::actionTexts(calendar);
    QCOMPARE(ZebTest::openMenuAndDelete(calendar), entries);
    QVERIFY(!calendar);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestImageCalendar::textsSharpAtRatio2()
{
    ImageCalendar calendar;
    const QImage one = ZebTest::renderAt(&calendar, QSize(140, 158), 1);
    const QImage two = ZebTest::renderAt(&calendar, QSize(140, 158), 2);

    // The day's digits, drawn over the picture at (10, 38) of the card, which starts at
    // (-1, -1): the picture has the pixels of its own size only, the digits are drawn with
    // those of ratio 2.
    const QRect digits(20, 56, 100, 40);
    // Taking the digits out of the region leaves the smaller text lines to be judged.
    const StretchProbe::Result stretch = StretchProbe::compare(one, two, QRegion(calendar.rect()) - digits);
    // Without enough edges to judge, the empty list expected below would prove nothing.
    QVERIFY(stretch.evidence > 100);
    QVERIFY2(stretch.stretchedTiles.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 edges stretched").arg(stretch.stretched).arg(stretch.evidence)));
}

ZEB_TEST(TestImageCalendar)
#include "tst_imagecalendar.moc"
