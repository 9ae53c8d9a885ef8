// lunargolden: writes one line per lunar month that begins between the first lunar New
// Year of 1901 and the end of 2099, as liblunar-date sees it:
//
//     <Gregorian date of the month's first day> <lunar year> <month> <leap 0|1> <days>
//
// The calendar tests expand the lines to single days and compare every day with the engine.
// Usage: lunargolden <output file>

#include <lunar-date/lunar-date-version.h>
#include <lunar-date/lunar-date.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Lunar {
    int year;
    int month;
    bool leap;
    int day;
};

Lunar lunarOf(LunarDate *date, const GDate *day)
{
    GError *error = nullptr;
    // Noon, well away from any boundary of the day.
    lunar_date_set_solar_date(date, g_date_get_year(day), g_date_get_month(day), g_date_get_day(day), 12, &error);
    if (error) {
        std::fprintf(stderr, "lunargolden: %d-%d-%d: %s\n", g_date_get_year(day), g_date_get_month(day),
                     g_date_get_day(day), error->message);
        std::exit(1);
    }
    // Numeric lunar year, month (leap months are marked with a leading '*') and day.
    gchar *text = lunar_date_strftime(date, "%(nian) %(yue) %(ri)");
    Lunar lunar{};
    char month[16] = {};
    if (std::sscanf(text, "%d %15s %d", &lunar.year, month, &lunar.day) != 3) {
        std::fprintf(stderr, "lunargolden: cannot read \"%s\"\n", text);
        std::exit(1);
    }
    lunar.leap = month[0] == '*';
    lunar.month = std::atoi(month + (lunar.leap ? 1 : 0));
    g_free(text);
    return lunar;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lunargolden <output file>\n");
        return 2;
    }
    FILE *out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }

    std::fprintf(out, "# Lunar months from liblunar-date %d.%d.%d, written by tools/lunargolden.\n"
                      "# first day (Gregorian), lunar year, month, leap (1) or not (0), days\n",
                 LUNAR_DATE_MAJOR_VERSION, LUNAR_DATE_MINOR_VERSION, LUNAR_DATE_MICRO_VERSION);

    LunarDate *date = lunar_date_new();
    GDate *day = g_date_new_dmy(19, G_DATE_FEBRUARY, 1901);
    GDate *last = g_date_new_dmy(31, G_DATE_DECEMBER, 2099);

    Lunar current = lunarOf(date, day);
    if (current.day != 1) {
        std::fprintf(stderr, "lunargolden: 1901-02-19 is not the first of a lunar month\n");
        return 1;
    }
    char first[16];
    int length = 0;
    g_date_strftime(first, sizeof first, "%Y-%m-%d", day);
    // The last month runs on past 2099 so that its length is whole.
    for (;;) {
        ++length;
        g_date_add_days(day, 1);
        const Lunar next = lunarOf(date, day);
        if (next.day == 1) {
            std::fprintf(out, "%s %d %d %d %d\n", first, current.year, current.month, current.leap ? 1 : 0, length);
            if (g_date_compare(day, last) > 0) {
                break;
            }
            current = next;
            length = 0;
            g_date_strftime(first, sizeof first, "%Y-%m-%d", day);
        }
    }

    g_date_free(last);
    g_date_free(day);
    lunar_date_free(date);
    return std::fclose(out) == 0 ? 0 : 1;
}
