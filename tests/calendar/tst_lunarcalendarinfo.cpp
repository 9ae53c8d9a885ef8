/*
 * Checks the conversion of Gregorian dates into Chinese lunar texts by driving the converter's
 * single shared instance with table rows and with long runs of days. Day texts, plain lookups and
 * Gregorian helpers are compared with fixed expectations, while goldenTable reads a reference list
 * of lunar months from a file and compares day by day. Both long runs go through convert(), which
 * gathers the six output strings of one call. The remaining tests pin the edges: days past the end
 * of a month, arguments outside 19 February 1901 to 31 December 2099, and festivals that must come
 * once in a lunar year.
 */
#include "lunarcalendarinfo.h"
#include "zebtest.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <QtTest>

namespace {

// Indexed by the lunar day itself: the "*" at index 0 only shifts the list, so dayNames.at(1) is
// 初一 and dayNames.at(30), the last valid index, is 三十.
const QStringList dayNames = {
    "*", "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
// Indexed by the lunar month, from 1 for 正月 to 12 for 腊月. A leap month has no entry of its own;
// goldenTable puts 闰 before the name of the month it repeats.
const QStringList monthNames = {
    "*", "正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月", "腊月"};

// Filled by position in convert() and in outsideRangeLeavesOutputs, so a new or reordered member
// has to be followed in both places.
struct Texts {
    QString holiday, solarTerm, festival, year, month, day;
};

// Runs one conversion and returns its outputs together. `fill` is what the strings hold
// beforehand, so a caller finds it again wherever the converter writes nothing, as it does for a
// date outside its range.
Texts convert(const QDate &date, const QString &fill = QString())
{
    Texts t{fill, fill, fill, fill, fill, fill};
    LunarCalendarInfo::Instance()->getLunarCalendarInfo(date.year(), date.month(), date.day(), t.holiday,
                                                        t.solarTerm, t.festival, t.year, t.month, t.day);
    return t;
}

} // namespace

// Qt Test runs the private slots in the order of declaration and feeds each test from the slot of
// the same name with _data added. Because a class with Q_OBJECT is defined in a .cpp file here,
// the generated .moc file has to be included at the end.
class TestLunarCalendarInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleInstance();
    void gregorianHelpers_data();
    void gregorianHelpers();
    void goldenTable();
    void dayTexts_data();
    void dayTexts();
    void lookups_data();
    void lookups();
    void dayPastMonthEnd_data();
    void dayPastMonthEnd();
    void outsideRangeLeavesOutputs_data();
    void outsideRangeLeavesOutputs();
    void festivalsOncePerLunarYear();
};

void TestLunarCalendarInfo::singleInstance()
{
    QVERIFY(LunarCalendarInfo::Instance() != nullptr);
    QCOMPARE(LunarCalendarInfo::Instance(), LunarCalendarInfo::Instance());
}

// daysBefore counts the days of the year that precede the month: 31 + 29 = 60 for March 2024, but
// 31 + 28 = 59 for March 2023. firstWeekday runs from 0 for Sunday to 6 for Saturday.
void TestLunarCalendarInfo::gregorianHelpers_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("leapYear");
    QTest::addColumn<int>("monthDays");
    QTest::addColumn<int>("daysBefore");
    QTest::addColumn<int>("firstWeekday");

    // 1900 is divisible by 100 but not by 400, so it is an ordinary year, like 2100 below; 2000 is
    // divisible by 400 and has a 29 February.
    QTest::newRow("1900-02 century, not leap") << 1900 << 2 << false << 28 << 31 << 4;
    QTest::newRow("1901-01 Tuesday") << 1901 << 1 << false << 31 << 0 << 2;
    QTest::newRow("2000-03 leap century") << 2000 << 3 << true << 31 << 60 << 3;
    QTest::newRow("2023-02") << 2023 << 2 << false << 28 << 31 << 3;
    QTest::newRow("2023-03") << 2023 << 3 << false << 31 << 59 << 3;
    QTest::newRow("2023-12") << 2023 << 12 << false << 31 << 334 << 5;
    QTest::newRow("2024-01 Monday") << 2024 << 1 << true << 31 << 0 << 1;
    QTest::newRow("2024-02 leap") << 2024 << 2 << true << 29 << 31 << 4;
    QTest::newRow("2024-03 Friday") << 2024 << 3 << true << 31 << 60 << 5;
    QTest::newRow("2024-04") << 2024 << 4 << true << 30 << 91 << 1;
    QTest::newRow("2024-09 Sunday") << 2024 << 9 << true << 30 << 244 << 0;
    QTest::newRow("2099-12 Tuesday") << 2099 << 12 << false << 31 << 334 << 2;
    QTest::newRow("2100-02 not leap") << 2100 << 2 << false << 28 << 31 << 1;
    // A month outside 1 to 12 is no error for the helpers: they answer 30 days, 0 days before it
    // and the weekday of 1 January, which was a Monday (1) in 2024.
    QTest::newRow("month 0") << 2024 << 0 << true << 30 << 0 << 1;
    QTest::newRow("month 13: weekday of 1 January") << 2024 << 13 << true << 30 << 0 << 1;
}

void TestLunarCalendarInfo::gregorianHelpers()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(bool, leapYear);
    QFETCH(int, monthDays);
    QFETCH(int, daysBefore);
    QFETCH(int, firstWeekday);

    LunarCalendarInfo *info = LunarCalendarInfo::Instance();
    QCOMPARE(info->isLoopYear(year), leapYear);
    QCOMPARE(info->getMonthDays(year, month), monthDays);
    QCOMPARE(info->getTotalMonthDays(year, month), daysBefore);
    QCOMPARE(info->getFirstDayOfWeek(year, month), firstWeekday);
    // Cross-check against Qt, which numbers Monday 1 to Sunday 7; the remainder by 7 turns Sunday
    // into 0. Months 0 and 13 are left out because QDate has no such date and would give weekday 0
    // instead of the expected 1.
    if (month >= 1 && month <= 12) {
        QCOMPARE(firstWeekday, QDate(year, month, 1).dayOfWeek() % 7);
    }
}

// Lunar months whose first day the engine's tables and liblunar-date place one day apart.
// Each of their new moons falls within minutes of midnight in Beijing, or the independent
// references disagree among themselves.  The engine keeps its own tables there: the test
// moves these month boundaries of the reference before comparing day by day.
struct KnownDifference {
    QDate reference; // first day of the month in the reference
    QDate engine;    // first day of the same month in the engine's tables
};
// The shift goes either way: the 1933 month begins a day later in the engine, so the month before
// it gains a day, while the 1954 month begins a day earlier and takes a day from its predecessor.
// An entry has to name the reference's first day exactly, or it matches nothing and the count in
// goldenTable fails.
const KnownDifference knownDifferences[] = {
    {QDate(1933, 7, 22), QDate(1933, 7, 23)},   // 癸酉 六月
    {QDate(1954, 11, 26), QDate(1954, 11, 25)}, // 甲午 冬月
    {QDate(1956, 12, 3), QDate(1956, 12, 2)},   // 丙申 冬月
    {QDate(1978, 9, 2), QDate(1978, 9, 3)},     // 戊午 八月
    {QDate(2060, 5, 1), QDate(2060, 4, 30)},    // 庚辰 四月
    {QDate(2097, 8, 7), QDate(2097, 8, 8)},     // 丁巳 七月
};

struct ReferenceMonth {
    QDate first;
    QString name; // year, month
};

// Works in two passes. The first reads the reference months, checks that they join without gaps
// and moves the known boundaries; the second expands each month into days and compares the
// converter's year, month and day with the names built here.
void TestLunarCalendarInfo::goldenTable()
{
    QFile file(QStringLiteral(ZEB_LUNAR_MONTHS));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));

    QVector<ReferenceMonth> months;
    // The day after the month read last. It is invalid until the first line has been read, which
    // lets that line pass the gap check.
    QDate next;
    int moved = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QStringList f = line.split(' ');
        // A line holds the first day in ISO form, the lunar year, the month number, a leap flag
        // that is "1" for a leap month, and the length in days.
        QCOMPARE(f.size(), 5);
        ReferenceMonth month;
        month.first = QDate::fromString(f[0], Qt::ISODate);
        const int length = f[4].toInt();
        QVERIFY(length == 29 || length == 30);
        QVERIFY(!next.isValid() || month.first == next); // no gap between months
        // Reckoned from the reference's own first day, before any move below, so the gap check
        // compares the reference only with itself.
        next = month.first.addDays(length);
        // The year name is taken from the engine, so this test proves which lunar year a day
        // belongs to, not how the year is spelled; lookups() covers the spelling. The name comes
        // without 年, just as the converter's year output does.
        month.name = LunarCalendarInfo::Instance()->getLunarYear(f[1].toInt())
                   + (f[3] == "1" ? QStringLiteral("闰") : QString()) + monthNames.at(f[2].toInt());
        for (const KnownDifference &difference : knownDifferences) {
            if (difference.reference == month.first) {
                month.first = difference.engine;
                ++moved;
            }
        }
        months << month;
    }
    // Each known difference must have met its month in the file. An entry that no longer matches
    // would otherwise go unnoticed.
    QCOMPARE(moved, int(std::size(knownDifferences)));

    const QDate first(1901, 2, 19);
    const QDate last(2099, 12, 31);
    QCOMPARE(months.first().first, first);
    QVERIFY(next > last);
    // A closing entry without a name: the loop below takes a month's length from the start of its
    // successor, so the last real month needs one too.
    months << ReferenceMonth{next, QString()};

    QStringList unexpected;
    int checked = 0;
    for (int i = 0; i + 1 < months.size(); ++i) {
        // Measured between the moved starts, not read from the file, so a shifted boundary
        // lengthens one month and shortens its neighbour.
        const int length = int(months[i].first.daysTo(months[i + 1].first));
        // The last lunar month runs on past 31 December 2099, so the second condition cuts it off
        // there; `checked` counts only days really compared.
        for (int d = 1; d <= length && months[i].first.addDays(d - 1) <= last; ++d, ++checked) {
            const QDate date = months[i].first.addDays(d - 1);
            const Texts t = convert(date);
            const QString expected = months[i].name + dayNames.at(d);
            if (t.year + t.month + t.day != expected) {
                // Differences are collected rather than failing at once, so that one run shows
                // whether a single day or a whole month is off. The message is limited to the
                // first 20.
                unexpected << date.toString(Qt::ISODate) + ' ' + t.year + t.month + t.day + " / " + expected;
            }
        }
    }
    // 199 years of 365 days are 72635; the 49 leap days from 1904 to 2096 are then cancelled by
    // the 49 days of 1901 before 19 February.
    QCOMPARE(checked, 72635); // every day from 1901-02-19 to 2099-12-31
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.mid(0, 20).join('\n')));
}

// Three forms of the same day: with year and month, with month, and alone. In place of the plain
// day name the text shows a festival, else a solar term, else a holiday; the rows named "over" pin
// this order pair by pair.
void TestLunarCalendarInfo::dayTexts_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("yearMonthDay");
    QTest::addColumn<QString>("monthDay");
    QTest::addColumn<QString>("day");

    QTest::newRow("Spring Festival 2024") << QDate(2024, 2, 10) << "甲辰龙年正月春节" << "正月春节" << "春节";
    QTest::newRow("eve in a 30-day twelfth month") << QDate(2024, 2, 9) << "癸卯兔年腊月除夕" << "腊月除夕" << "除夕";
    // The eve is the last day of the twelfth month, whichever number that has: the 30th in the row
    // above, the 29th here. The direct lookup for 12-29 finds no festival, as lookups_data shows,
    // so the length of the month has to be considered.
    QTest::newRow("eve in a 29-day twelfth month") << QDate(2025, 1, 28) << "甲辰龙年腊月除夕" << "腊月除夕" << "除夕";
    QTest::newRow("day before that eve") << QDate(2025, 1, 27) << "甲辰龙年腊月廿八" << "腊月廿八" << "廿八";
    QTest::newRow("ordinary second month") << QDate(2023, 2, 20) << "癸卯兔年二月初一" << "二月初一" << "初一";
    QTest::newRow("leap second month begins") << QDate(2023, 3, 22) << "癸卯兔年闰二月初一" << "闰二月初一" << "初一";
    QTest::newRow("leap month has no 龙抬头") << QDate(2023, 3, 23) << "癸卯兔年闰二月初二" << "闰二月初二" << "初二";
    QTest::newRow("端午 in the ordinary fifth month") << QDate(2009, 5, 28) << "己丑牛年五月端午节" << "五月端午节" << "端午节";
    QTest::newRow("leap fifth month has no 端午") << QDate(2009, 6, 27) << "己丑牛年闰五月初五" << "闰五月初五" << "初五";
    // Months whose new moon falls after midnight in Beijing begin on that day.
    QTest::newRow("七月 1989 begins on 2 August") << QDate(1989, 8, 2) << "己巳蛇年七月初一" << "七月初一" << "初一";
    QTest::newRow("四月 2025 begins on 28 April") << QDate(2025, 4, 28) << "乙巳蛇年四月初一" << "四月初一" << "初一";
    QTest::newRow("三月 2025 has 30 days") << QDate(2025, 4, 27) << "乙巳蛇年三月三十" << "三月三十" << "三十";
    QTest::newRow("八月 2089 begins on 4 September") << QDate(2089, 9, 4) << "己酉鸡年八月初一" << "八月初一" << "初一";
    QTest::newRow("七月 2089 has 29 days") << QDate(2089, 9, 3) << "己酉鸡年七月廿九" << "七月廿九" << "廿九";
    // This is the first day of the lunar month, yet 初一 gives way to the solar term.
    QTest::newRow("third month begins on 谷雨") << QDate(2023, 4, 20) << "癸卯兔年三月谷雨" << "三月谷雨" << "谷雨";
    QTest::newRow("leap eleventh month") << QDate(2033, 12, 22) << "癸丑牛年闰冬月初一" << "闰冬月初一" << "初一";
    QTest::newRow("holiday over day name") << QDate(2024, 10, 1) << "甲辰龙年八月国庆节" << "八月国庆节" << "国庆节";
    // The lunar year changes at the Spring Festival, not on 1 January, so New Year's Day 2024
    // still belongs to 癸卯.
    QTest::newRow("元旦") << QDate(2024, 1, 1) << "癸卯兔年冬月元旦" << "冬月元旦" << "元旦";
    QTest::newRow("festival over holiday") << QDate(2020, 10, 1) << "庚子鼠年八月中秋节" << "八月中秋节" << "中秋节";
    QTest::newRow("solar term over holiday") << QDate(2024, 3, 5) << "甲辰龙年正月惊蛰" << "正月惊蛰" << "惊蛰";
    QTest::newRow("festival over solar term") << QDate(2099, 1, 20) << "戊午马年腊月除夕" << "腊月除夕" << "除夕";
    QTest::newRow("first day of the tables") << QDate(1901, 2, 19) << "辛丑牛年正月春节" << "正月春节" << "春节";
    QTest::newRow("Spring Festival 1924") << QDate(1924, 2, 5) << "甲子鼠年正月春节" << "正月春节" << "春节";
    QTest::newRow("eve before 1924") << QDate(1924, 2, 4) << "癸亥猪年腊月除夕" << "腊月除夕" << "除夕";
    QTest::newRow("no solar terms before 1970") << QDate(1969, 1, 5) << "戊申猴年冬月十七" << "冬月十七" << "十七";
    QTest::newRow("first solar term of the tables") << QDate(1970, 1, 6) << "己酉鸡年冬月小寒" << "冬月小寒" << "小寒";
    QTest::newRow("last day of the tables") << QDate(2099, 12, 31) << "己未羊年冬月二十" << "冬月二十" << "二十";
    // Outside the tables the text functions return an empty string rather than a partial text.
    QTest::newRow("day before the tables") << QDate(1901, 2, 18) << "" << "" << "";
    QTest::newRow("1900") << QDate(1900, 6, 1) << "" << "" << "";
    QTest::newRow("2100") << QDate(2100, 1, 1) << "" << "" << "";
}

void TestLunarCalendarInfo::dayTexts()
{
    QFETCH(QDate, date);
    QFETCH(QString, yearMonthDay);
    QFETCH(QString, monthDay);
    QFETCH(QString, day);

    LunarCalendarInfo *info = LunarCalendarInfo::Instance();
    QCOMPARE(info->getLunarYearMonthDay(date.year(), date.month(), date.day()), yearMonthDay);
    QCOMPARE(info->getLunarMonthDay(date.year(), date.month(), date.day()), monthDay);
    QCOMPARE(info->getLunarDay(date.year(), date.month(), date.day()), day);
    // With its three switches off this function returns nothing, even for a date inside the
    // tables.
    QCOMPARE(info->getLunarInfo(date.year(), date.month(), date.day(), false, false, false), QString());
}

// The lookups are called while the rows are built, so lookups() itself only compares two strings.
void TestLunarCalendarInfo::lookups_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    LunarCalendarInfo *info = LunarCalendarInfo::Instance();
    QTest::newRow("holiday 2-14") << info->getHoliday(2, 14) << "情人节";
    QTest::newRow("holiday 12-25") << info->getHoliday(12, 25) << "圣诞节";
    QTest::newRow("no holiday 2-15") << info->getHoliday(2, 15) << "";
    QTest::newRow("no holiday in month -1") << info->getHoliday(-1, 1) << "";
    // Arguments outside the calendar must find nothing. Under a key such as month * 256 + day,
    // this pair would give 257, the same as 1 January.
    QTest::newRow("no holiday on day 257 of month 0") << info->getHoliday(0, 257) << "";
    QTest::newRow("no festival in month -12") << info->getLunarFestival(-12, 30) << "";
    QTest::newRow("festival 8-15") << info->getLunarFestival(8, 15) << "中秋节";
    QTest::newRow("no festival 12-29") << info->getLunarFestival(12, 29) << "";
    QTest::newRow("term: high nibble, 1970-01-06") << info->getSolarTerms(1970, 1, 6) << "小寒";
    QTest::newRow("term: low nibble, 1970-01-20") << info->getSolarTerms(1970, 1, 20) << "大寒";
    QTest::newRow("term: 2099-12-21") << info->getSolarTerms(2099, 12, 21) << "冬至";
    QTest::newRow("term: 2017-02-03 (C3)") << info->getSolarTerms(2017, 2, 3) << "立春";
    QTest::newRow("term: 2017-02-18") << info->getSolarTerms(2017, 2, 18) << "雨水";
    QTest::newRow("no term on the 15th") << info->getSolarTerms(2024, 3, 15) << "";
    // The term of early March 2024 falls on the 5th, so the day right after it must come back
    // empty.
    QTest::newRow("no term on other days") << info->getSolarTerms(2024, 3, 6) << "";
    QTest::newRow("no term before 1970") << info->getSolarTerms(1969, 1, 6) << "";
    QTest::newRow("no term after 2099") << info->getSolarTerms(2100, 1, 6) << "";
    QTest::newRow("no term in month 13") << info->getSolarTerms(2024, 13, 6) << "";
    // Accepted here although dates in 1900 cannot be converted. Names repeat after 60 years,
    // combining a cycle of 10 with one of 12: counted from 甲子 in 1924, the year 2024 is 100 on,
    // 100 % 10 = 0 gives 甲 and 100 % 12 = 4 gives 辰, the dragon.
    QTest::newRow("year 1900") << info->getLunarYear(1900) << "庚子鼠";
    QTest::newRow("year 1901") << info->getLunarYear(1901) << "辛丑牛";
    QTest::newRow("year 1923") << info->getLunarYear(1923) << "癸亥猪";
    QTest::newRow("year 1924") << info->getLunarYear(1924) << "甲子鼠";
    QTest::newRow("year 2024") << info->getLunarYear(2024) << "甲辰龙";
    QTest::newRow("year 2099") << info->getLunarYear(2099) << "己未羊";
}

void TestLunarCalendarInfo::lookups()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// `next` is the real date that the overlong day runs on to: February 2023 has 28 days, so its day
// 30 becomes 30 - 28 = 2 March.
void TestLunarCalendarInfo::dayPastMonthEnd_data()
{
    QTest::addColumn<QDate>("next");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");

    QTest::newRow("30 February 2023") << QDate(2023, 3, 2) << 2023 << 2 << 30;
    QTest::newRow("29 February 2023") << QDate(2023, 3, 1) << 2023 << 2 << 29;
    QTest::newRow("31 February 2024") << QDate(2024, 3, 2) << 2024 << 2 << 31;
    QTest::newRow("31 April 2024") << QDate(2024, 5, 1) << 2024 << 4 << 31;
    QTest::newRow("31 November 2099") << QDate(2099, 12, 1) << 2099 << 11 << 31;
}

void TestLunarCalendarInfo::dayPastMonthEnd()
{
    QFETCH(QDate, next);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);

    Texts past;
    LunarCalendarInfo::Instance()->getLunarCalendarInfo(year, month, day, past.holiday, past.solarTerm,
                                                        past.festival, past.year, past.month, past.day);
    const Texts same = convert(next);
    // Without this, the comparisons below would also hold if both conversions had written nothing.
    QVERIFY(!past.day.isEmpty());
    QCOMPARE(past.year, same.year);
    QCOMPARE(past.month, same.month);
    QCOMPARE(past.day, same.day);
    QCOMPARE(past.festival, same.festival);
    // The holiday and solar-term lookups keep the month and day as given: 31 April is no
    // 劳动节.
    QCOMPARE(past.holiday, LunarCalendarInfo::Instance()->getHoliday(month, day));
    QCOMPARE(past.solarTerm, LunarCalendarInfo::Instance()->getSolarTerms(year, month, day));
}

// Each row is refused as a whole. Day 32 is outside the accepted 1 to 31, unlike day 31 of a short
// month, which dayPastMonthEnd expects to be carried over.
void TestLunarCalendarInfo::outsideRangeLeavesOutputs_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");

    QTest::newRow("18 February 1901") << 1901 << 2 << 18;
    QTest::newRow("January 1901") << 1901 << 1 << 31;
    QTest::newRow("1900") << 1900 << 12 << 31;
    QTest::newRow("2100") << 2100 << 1 << 1;
    QTest::newRow("month 0") << 2024 << 0 << 1;
    QTest::newRow("month 13") << 2024 << 13 << 1;
    QTest::newRow("day 0") << 2024 << 1 << 0;
    QTest::newRow("day 32") << 2024 << 1 << 32;
}

void TestLunarCalendarInfo::outsideRangeLeavesOutputs()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);

    // A text that the converter does not produce, so an output that was cleared would be noticed
    // as well as one that was filled.
    const QString old = QStringLiteral("old");
    Texts t{old, old, old, old, old, old};
    LunarCalendarInfo::Instance()->getLunarCalendarInfo(year, month, day, t.holiday, t.solarTerm, t.festival,
                                                        t.year, t.month, t.day);
    for (const QString &text : {t.holiday, t.solarTerm, t.festival, t.year, t.month, t.day}) {
        QCOMPARE(text, old);
    }
    QCOMPARE(LunarCalendarInfo::Instance()->getLunarYearMonthDay(year, month, day), QString());
}

void TestLunarCalendarInfo::festivalsOncePerLunarYear()
{
    // Every lunar year that lies wholly in the tables (1901 to 2098) has each of the nine
    // festivals exactly once: 除夕 also in the years whose twelfth month has 29 days, and no
    // second 龙抬头 or 端午节 in a leap month.  除夕 is always the eve of the Spring Festival.
    QHash<QString, QMap<QString, int>> count; // lunar year -> festival -> days
    QList<QDate> eves;
    QList<QDate> newYears;
    // The walk starts on a Spring Festival, so the first day already raises this to 1901.
    int lunarYear = 1900;
    // Up to the Spring Festival of 2099, 21 January.
    for (QDate date(1901, 2, 19); date <= QDate(2099, 1, 21); date = date.addDays(1)) {
        const Texts t = convert(date);
        if (t.festival == QStringLiteral("春节")) {
            ++lunarYear;
            newYears << date;
        }
        if (t.festival == QStringLiteral("除夕")) {
            eves << date;
        }
        // Leaves out the Spring Festival of 2099 itself, whose year is not walked to its end.
        if (!t.festival.isEmpty() && lunarYear < 2099) {
            QVERIFY2(!t.month.startsWith(QStringLiteral("闰")), qPrintable(date.toString(Qt::ISODate)));
            ++count[QString::number(lunarYear)][t.festival];
        }
    }
    QCOMPARE(lunarYear, 2099);
    QCOMPARE(newYears.last(), QDate(2099, 1, 21));
    // 2098 - 1901 + 1 = 198 lunar years.
    QCOMPARE(count.size(), 198);
    for (auto year = count.cbegin(); year != count.cend(); ++year) {
        QCOMPARE(year.value().size(), 9);
        for (int days : year.value()) {
            QCOMPARE(days, 1);
        }
    }
    QCOMPARE(eves.size(), 198);
    for (int i = 0; i < eves.size(); ++i) {
        // newYears[0] is the first day of the walk and has no eve in it, so the eve at index i
        // belongs to the new year at i + 1: the eve of 4 February 1924 goes with 5 February 1924.
        QCOMPARE(eves[i].addDays(1), newYears[i + 1]);
    }
}

ZEB_TEST(TestLunarCalendarInfo)
#include "tst_lunarcalendarinfo.moc"
