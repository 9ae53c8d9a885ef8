#ifndef TUMBLERDRUMS_P_H
#define TUMBLERDRUMS_P_H

#include <QList>
#include <QStringList>

class QWidget;
class Tumbler;

// The drums of the date and time pickers: creating and laying them out, selecting and
// reading their numbers, and keeping the day drum as long as the selected month.
namespace TumblerDrums {

// The year (2015 to 2030), month and day drums, children of `parent`, first items selected.
QList<Tumbler *> createDate(QWidget *parent);
// The hour (0 to 23), minute and second (0 to 59) drums.
QList<Tumbler *> createTime(QWidget *parent);

// Puts `drums` side by side in `picker`, left to right, without margins or gaps.
void layOut(QWidget *picker, const QList<Tumbler *> &drums);

// "first" to "last" in decimal without leading zeros.
QStringList numbers(int first, int last);

// Selects the item of `value` ("7", or "7 月" on the month drum); a value that is not on
// the drum changes nothing.
void select(Tumbler *drum, int value);
void selectMonth(Tumbler *drum, int month);

// The number that the selected text of `drum` begins with: its first `digits` characters,
// blanks around them ignored (0 when they are no number).
int number(const Tumbler *drum, int digits = 2);

// Rebuilds the day drum for the month and year selected on the other two drums, keeping the
// selected day or the last day of a shorter month.
void rebuildDays(const Tumbler *year, const Tumbler *month, Tumbler *day);

} // namespace TumblerDrums

#endif // TUMBLERDRUMS_P_H
