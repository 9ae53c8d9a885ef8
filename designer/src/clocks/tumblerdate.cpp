/*
 * Builds a date picker from three drums, whose selected texts are its only state: getters parse
 * them and setters select on them. A change of year or month, by hand or by a setter, arrives in
 * currentValueChanged and refits the day drum. The day drum is not connected, so refilling it
 * starts no further round.
 */
#include "tumblerdate.h"

#include "tumbler.h"
#include "tumblerdrums_p.h"

TumblerDate::TumblerDate(QWidget *parent)
    : QWidget(parent)
{
    initForm();
}

void TumblerDate::initForm()
{
    const QList<Tumbler *> drums = TumblerDrums::createDate(this);
    tumblerYear = drums.at(0);
    tumblerMonth = drums.at(1);
    tumblerDay = drums.at(2);

    connect(tumblerYear, &Tumbler::currentValueChanged, this, &TumblerDate::currentValueChanged);
    connect(tumblerMonth, &Tumbler::currentValueChanged, this, &TumblerDate::currentValueChanged);

    TumblerDrums::layOut(this, drums);
}

void TumblerDate::currentValueChanged(const QString &)
{
    TumblerDrums::rebuildDays(tumblerYear, tumblerMonth, tumblerDay);
}

// Four digits, because the default of two would read 2024 as 20.
int TumblerDate::getYear() const { return TumblerDrums::number(tumblerYear, 4); }
int TumblerDate::getMonth() const { return TumblerDrums::number(tumblerMonth); }
int TumblerDate::getDay() const { return TumblerDrums::number(tumblerDay); }

QDate TumblerDate::getDate() const
{
    return QDate::fromString(QStringLiteral("%1-%2-%3").arg(getYear()).arg(getMonth()).arg(getDay()),
                             QStringLiteral("yyyy-M-d"));
}

void TumblerDate::setYear(int year) { TumblerDrums::select(tumblerYear, year); }
void TumblerDate::setMonth(int month) { TumblerDrums::selectMonth(tumblerMonth, month); }
void TumblerDate::setDay(int day) { TumblerDrums::select(tumblerDay, day); }

void TumblerDate::setDate(int year, int month, int day)
{
    // Year and month go first, as the day drum offers only the days of the month shown: with
    // February showing, day 31 would be ignored.
    setYear(year);
    setMonth(month);
    setDay(day);
}
