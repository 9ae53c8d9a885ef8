/*
 * Joins three date drums and three time drums in one row, the drums themselves holding the values.
 * Changes of year and month are routed to a rebuild of the day drum, while the time drums are
 * connected to nothing. Getters and setters convert between numbers and item texts through
 * TumblerDrums.
 */
#include "tumblerdatetime.h"

#include "tumbler.h"
#include "tumblerdrums_p.h"

TumblerDateTime::TumblerDateTime(QWidget *parent)
    : QWidget(parent)
{
    initForm();
}

void TumblerDateTime::initForm()
{
    const QList<Tumbler *> date = TumblerDrums::createDate(this);
    tumblerYear = date.at(0);
    tumblerMonth = date.at(1);
    tumblerDay = date.at(2);

    // The drums were filled inside createDate, before these connections, so their first selections
    // trigger no rebuild.
    connect(tumblerYear, &Tumbler::currentValueChanged, this, &TumblerDateTime::currentValueChanged);
    connect(tumblerMonth, &Tumbler::currentValueChanged, this, &TumblerDateTime::currentValueChanged);

    const QList<Tumbler *> time = TumblerDrums::createTime(this);
    tumblerHour = time.at(0);
    tumblerMin = time.at(1);
    tumblerSec = time.at(2);

    // One call with all six drums, since a widget takes only one layout.
    TumblerDrums::layOut(this, date + time);
}

void TumblerDateTime::currentValueChanged(const QString &)
{
    TumblerDrums::rebuildDays(tumblerYear, tumblerMonth, tumblerDay);
}

int TumblerDateTime::getYear() const { return TumblerDrums::number(tumblerYear, 4); }
int TumblerDateTime::getMonth() const { return TumblerDrums::number(tumblerMonth); }
int TumblerDateTime::getDay() const { return TumblerDrums::number(tumblerDay); }
int TumblerDateTime::getHour() const { return TumblerDrums::number(tumblerHour); }
int TumblerDateTime::getMin() const { return TumblerDrums::number(tumblerMin); }
int TumblerDateTime::getSec() const { return TumblerDrums::number(tumblerSec); }

void TumblerDateTime::setYear(int year) { TumblerDrums::select(tumblerYear, year); }
void TumblerDateTime::setMonth(int month) { TumblerDrums::selectMonth(tumblerMonth, month); }
void TumblerDateTime::setDay(int day) { TumblerDrums::select(tumblerDay, day); }
void TumblerDateTime::setHour(int hour) { TumblerDrums::select(tumblerHour, hour); }
void TumblerDateTime::setMin(int min) { TumblerDrums::select(tumblerMin, min); }
void TumblerDateTime::setSec(int sec) { TumblerDrums::select(tumblerSec, sec); }

void TumblerDateTime::setDateTime(int year, int month, int day, int hour, int min, int sec)
{
    // The day must follow year and month: going from 28 February 2023 to 31 March 2024, the month
    // change first lengthens the drum to 31 days, and only then can setDay find its item.
    setYear(year);
    setMonth(month);
    setDay(day);
    setHour(hour);
    setMin(min);
    setSec(sec);
}
