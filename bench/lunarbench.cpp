// Converts every day that the lunar calendar engine knows, 19 February 1901 to
// 31 December 2099, to its six texts.

#include "lunarcalendarinfo.h"

#include <QDate>
#include <QVector>

#include <benchmark/benchmark.h>

namespace {

struct Day {
    int year;
    int month;
    int day;
};

// Splits each date into plain numbers up front, so the timed loops do no QDate arithmetic. Both
// ends are included, which gives 72,635 days.
QVector<Day> allDays()
{
    QVector<Day> days;
    for (QDate date(1901, 2, 19); date <= QDate(2099, 12, 31); date = date.addDays(1)) {
        days.append({date.year(), date.month(), date.day()});
    }
    return days;
}

// One iteration is a pass over the whole range, so the reported time divided by the "days" counter
// is the cost of one conversion.
void lunarConvertAllDays(benchmark::State &state)
{
    const QVector<Day> days = allDays();

    LunarCalendarInfo *info = LunarCalendarInfo::Instance();
    // Declared outside the loop and handed to every call, so the six strings are reused from one
    // day to the next.
    QString holiday, solarTerm, festival, year, month, day;
    for (auto _ : state) {
        for (const Day &d : days) {
            info->getLunarCalendarInfo(d.year, d.month, d.day, holiday, solarTerm, festival, year, month, day);
            benchmark::DoNotOptimize(day.constData());
        }
    }
    state.counters["days"] = days.size();
}

// Same days as lunarConvertAllDays, but asks for the day text alone, returned as a new string per
// call.
void lunarDayTextAllDays(benchmark::State &state)
{
    const QVector<Day> days = allDays();

    LunarCalendarInfo *info = LunarCalendarInfo::Instance();
    for (auto _ : state) {
        for (const Day &d : days) {
            const QString text = info->getLunarDay(d.year, d.month, d.day);
            benchmark::DoNotOptimize(text.constData());
        }
    }
}

} // namespace

BENCHMARK(lunarConvertAllDays)->Unit(benchmark::kMillisecond);
BENCHMARK(lunarDayTextAllDays)->Unit(benchmark::kMillisecond);
