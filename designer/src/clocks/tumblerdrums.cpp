/*
 * Supplies the pickers with filled drums, a common row layout and the conversion between numbers
 * and item texts. Items are selected by their text and read back by parsing its first characters,
 * so the texts made here and the parsing in number must stay in step. The day rebuild rests on
 * both: it parses all three drums, then refills one.
 */
#include "tumblerdrums_p.h"

#include "tumbler.h"

#include <QDate>
#include <QHBoxLayout>

namespace TumblerDrums {

namespace {

Tumbler *create(QWidget *parent, const QStringList &items)
{
    auto *drum = new Tumbler(parent);
    drum->setListValue(items);
    return drum;
}

// Used both to fill the month drum and to select on it, so that the two texts agree.
QString monthItem(int month)
{
    return QStringLiteral("%1 月").arg(month);
}

} // namespace

QList<Tumbler *> createDate(QWidget *parent)
{
    QStringList months;
    for (int month = 1; month <= 12; ++month) {
        months << monthItem(month);
    }
    return {create(parent, numbers(2015, 2030)), create(parent, months), create(parent, numbers(1, 31))};
}

QList<Tumbler *> createTime(QWidget *parent)
{
    return {create(parent, numbers(0, 23)), create(parent, numbers(0, 59)), create(parent, numbers(0, 59))};
}

void layOut(QWidget *picker, const QList<Tumbler *> &drums)
{
    auto *layout = new QHBoxLayout(picker);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (Tumbler *drum : drums) {
        layout->addWidget(drum);
    }
}

QStringList numbers(int first, int last)
{
    QStringList items;
    for (int i = first; i <= last; ++i) {
        items << QString::number(i);
    }
    return items;
}

void select(Tumbler *drum, int value)
{
    drum->setCurrentValue(QString::number(value));
}

void selectMonth(Tumbler *drum, int month)
{
    drum->setCurrentValue(monthItem(month));
}

// Two characters are enough for a month: "7 月" is cut to "7 " and gives 7, "12 月" gives 12.
int number(const Tumbler *drum, int digits)
{
    return drum->getCurrentValue().left(digits).trimmed().toInt();
}

void rebuildDays(const Tumbler *year, const Tumbler *month, Tumbler *day)
{
    const int selectedMonth = number(month);
    // Read before the list is replaced, because the refill moves the selection to day 1.
    const int selectedDay = number(day);

    int days = 30;
    if (selectedMonth == 2) {
        days = QDate::isLeapYear(number(year, 4)) ? 29 : 28;
    } else if (selectedMonth == 1 || selectedMonth == 3 || selectedMonth == 5 || selectedMonth == 7
               || selectedMonth == 8 || selectedMonth == 10 || selectedMonth == 12) {
        days = 31;
    }

    // The new list selects its first day (and says so); then the old day comes back, or
    // the month's last day when it is shorter.
    day->setListValue(numbers(1, days));
    // Day n sits at index n - 1: day 31 meeting a 28-day February gives qMin(31, 28) - 1 = 27, the
    // item "28".
    day->setCurrentIndex(qMin(selectedDay, days) - 1);
}

} // namespace TumblerDrums
