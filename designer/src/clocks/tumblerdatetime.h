#ifndef TUMBLERDATETIME_H
#define TUMBLERDATETIME_H

#include "zebwidgets_global.h"

#include <QWidget>

class Tumbler;

// A date and time picker of six drum-roll pickers side by side: year (2015 to 2030), month,
// day, hour, minute and second.  The day drum follows the selected month and year as in the
// date picker.  The values are whatever the drums show; a value not on a drum is ignored.
class ZEBWIDGETS_EXPORT TumblerDateTime : public QWidget
{
    Q_OBJECT

public:
    explicit TumblerDateTime(QWidget *parent = nullptr);

private:
    Tumbler *tumblerYear;
    Tumbler *tumblerMonth;
    Tumbler *tumblerDay;
    Tumbler *tumblerHour;
    Tumbler *tumblerMin;
    Tumbler *tumblerSec;

private Q_SLOTS:
    void initForm();
    void currentValueChanged(const QString &);

public:
    int getYear() const;
    int getMonth() const;
    int getDay() const;
    int getHour() const;
    int getMin() const;
    int getSec() const;

public Q_SLOTS:
    void setYear(int year);
    void setMonth(int month);
    void setDay(int day);
    void setHour(int hour);
    void setMin(int min);
    void setSec(int sec);
    void setDateTime(int year, int month, int day, int hour, int min, int sec);
};

#endif // TUMBLERDATETIME_H
