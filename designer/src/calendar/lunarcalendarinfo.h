#ifndef LUNARCALENDARINFO_H
#define LUNARCALENDARINFO_H

#include "zebwidgets_global.h"

#include <QHash>
#include <QObject>
#include <QScopedPointer>
#include <QStringList>

// The Chinese lunar calendar for Gregorian dates from 19 February 1901 (the first Spring
// Festival the tables know) to 31 December 2099.  Everything comes from literal tables: a
// packed entry per lunar year (Spring Festival date, month lengths, leap month), the days
// of the solar terms of 1970 to 2099 and the Chinese names.  One instance serves the
// whole application through Instance(); after construction it never changes.
class ZEBWIDGETS_EXPORT LunarCalendarInfo : public QObject
{
    Q_OBJECT

public:
    static LunarCalendarInfo *Instance();
    explicit LunarCalendarInfo(QObject *parent = nullptr);
    ~LunarCalendarInfo() override;

private:
    // The holder of the single instance stays inside each copy of the library: an
    // application that links the library and loads its Designer plugin holds two copies, and
    // a shared holder would be deleted by both as they unload.
    static Q_DECL_HIDDEN QScopedPointer<LunarCalendarInfo> self;

    QList<int> lunarYearData;   // index = lunar year - 1901
    QList<int> solarTermData;   // index = (year - 1970) * 12 + month - 1
    QList<int> monthStartDays;  // days before the first of each month of a common year
    QStringList dayNames;       // index = lunar day, 0 holds "*"
    QStringList monthNames;     // index = lunar month, 0 holds "*"
    QStringList solarTermNames; // the 24 terms from 小寒 to 冬至
    QStringList heavenlyStems;
    QStringList earthlyBranches;
    QStringList zodiacNames;    // in the order of the branches

    QHash<int, QString> holidays;  // key (Gregorian month << 8) | day
    QHash<int, QString> festivals; // key (lunar month << 8) | lunar day

    // The lunar date of a Gregorian date, and the length of its lunar month.  False for
    // dates the tables do not cover.  A day past the end of its Gregorian month counts on
    // into the next month.
    bool toLunar(int year, int month, int day, int &lunarYear, int &lunarMonth, int &lunarDay,
                 bool &leap, int &lunarMonthDays) const;

public:
    // Gregorian helpers: any integers are accepted.
    bool isLoopYear(int year);
    int getMonthDays(int year, int month);       // 30 for a month outside 1..12
    int getTotalMonthDays(int year, int month);  // days of the year before the month's first
    int getFirstDayOfWeek(int year, int month);  // 0 = Sunday .. 6 = Saturday

    QString getHoliday(int month, int day);
    QString getSolarTerms(int year, int month, int day);
    QString getLunarFestival(int month, int day);
    // Stem, branch and animal of a lunar year from the 60-year cycle, such as 甲辰龙.
    QString getLunarYear(int year);

    // Writes the holiday, solar term, lunar festival, lunar year, month and day names of a
    // Gregorian date.  A date outside the tables leaves all six outputs untouched.  A leap
    // month carries no festival; 除夕 is the last day of the twelfth month, 29 or 30.
    void getLunarCalendarInfo(int year, int month, int day,
                              QString &strHoliday, QString &strSolarTerms, QString &strLunarFestival,
                              QString &strLunarYear, QString &strLunarMonth, QString &strLunarDay);

    // The year (with 年), the month and the day text, each when asked for.  The day text is
    // the festival, else the solar term, else the holiday, else the lunar day name.  A date
    // outside the tables gives an empty string.
    QString getLunarInfo(int year, int month, int day, bool yearInfo, bool monthInfo, bool dayInfo);
    QString getLunarYearMonthDay(int year, int month, int day);
    QString getLunarMonthDay(int year, int month, int day);
    QString getLunarDay(int year, int month, int day);
};

#endif // LUNARCALENDARINFO_H
