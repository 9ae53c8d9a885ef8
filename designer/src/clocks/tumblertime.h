#ifndef TUMBLERTIME_H
#define TUMBLERTIME_H

#include "zebwidgets_global.h"

#include <QTime>
#include <QWidget>

class Tumbler;

// A time picker of three drum-roll pickers side by side: hour (0 to 23), minute and second
// (0 to 59).  The time is whatever the drums show; a value that is not on a drum is ignored.
class ZEBWIDGETS_EXPORT TumblerTime : public QWidget
{
    Q_OBJECT

public:
    explicit TumblerTime(QWidget *parent = nullptr);

private:
    Tumbler *tumblerHour;
    Tumbler *tumblerMin;
    Tumbler *tumblerSec;

private Q_SLOTS:
    void initForm();

public:
    int getHour() const;
    int getMin() const;
    int getSec() const;
    QTime getTime() const;

public Q_SLOTS:
    void setHour(int hour);
    void setMin(int min);
    void setSec(int sec);
    void setTime(int hour, int min, int sec);
};

#endif // TUMBLERTIME_H
