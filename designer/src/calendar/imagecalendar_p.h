#ifndef IMAGECALENDAR_P_H
#define IMAGECALENDAR_P_H

#include "lunarcalendarinfo.h"

#include <QDateTime>
#include <QString>

// The four lines of the picture day calendar's card for a moment.
struct ImageCalendarTexts {
    QString yearMonth; // "2024年 02月"
    QString weekday;   // full weekday name of the system locale
    QString day;       // "10"
    QString lunar;     // lunar year, month and day text, such as 甲辰龙年正月春节

    static ImageCalendarTexts of(const QDateTime &dateTime)
    {
        const QDate date = dateTime.date();
        return {dateTime.toString(QStringLiteral("yyyy年 MM月")), dateTime.toString(QStringLiteral("dddd")),
                dateTime.toString(QStringLiteral("dd")),
                LunarCalendarInfo::Instance()->getLunarYearMonthDay(date.year(), date.month(), date.day())};
    }
};

#endif // IMAGECALENDAR_P_H
