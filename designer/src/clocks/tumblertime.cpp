/*
 * Sets up hour, minute and second drums in a row and converts between their selected texts and
 * numbers. The drums hold the only copy of the time. None affects another, so no signals are
 * connected and the order of the setters does not matter.
 */
#include "tumblertime.h"

#include "tumbler.h"
#include "tumblerdrums_p.h"

TumblerTime::TumblerTime(QWidget *parent)
    : QWidget(parent)
{
    initForm();
}

void TumblerTime::initForm()
{
    const QList<Tumbler *> drums = TumblerDrums::createTime(this);
    tumblerHour = drums.at(0);
    tumblerMin = drums.at(1);
    tumblerSec = drums.at(2);
    TumblerDrums::layOut(this, drums);
}

int TumblerTime::getHour() const { return TumblerDrums::number(tumblerHour); }
int TumblerTime::getMin() const { return TumblerDrums::number(tumblerMin); }
int TumblerTime::getSec() const { return TumblerDrums::number(tumblerSec); }

QTime TumblerTime::getTime() const
{
    // The numbers carry no leading zeros, so the format has single letters: five past seven is
    // "7:5:0".
    return QTime::fromString(QStringLiteral("%1:%2:%3").arg(getHour()).arg(getMin()).arg(getSec()),
                             QStringLiteral("h:m:s"));
}

void TumblerTime::setHour(int hour) { TumblerDrums::select(tumblerHour, hour); }
void TumblerTime::setMin(int min) { TumblerDrums::select(tumblerMin, min); }
void TumblerTime::setSec(int sec) { TumblerDrums::select(tumblerSec, sec); }

void TumblerTime::setTime(int hour, int min, int sec)
{
    setHour(hour);
    setMin(min);
    setSec(sec);
}
