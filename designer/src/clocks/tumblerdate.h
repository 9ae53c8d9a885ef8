#ifndef TUMBLERDATE_H
#define TUMBLERDATE_H

#include "zebwidgets_global.h"

#include <QDate>
#include <QWidget>

class Tumbler;

// A date picker of three drum-roll pickers side by side: year (2015 to 2030), month and
// day.  The day drum always holds the days of the selected month; when the month or the
// year changes it keeps the selected day, or the month's last day when that is shorter.
// The date is whatever the drums show; a value that is not on a drum is ignored.
class ZEBWIDGETS_EXPORT TumblerDate : public QWidget
{
    Q_OBJECT

public:
    explicit TumblerDate(QWidget *parent = nullptr);

private:
    Tumbler *tumblerYear;
    Tumbler *tumblerMonth;
    Tumbler *tumblerDay;

private Q_SLOTS:
    void initForm();
    void currentValueChanged(const QString &);

public:
    int getYear() const;
    int getMonth() const;
    int getDay() const;
    QDate getDate() const;

public Q_SLOTS:
    void setYear(int year);
    void setMonth(int month);
    void setDay(int day);
    void setDate(int year, int month, int day);
};

#endif // TUMBLERDATE_H
