#ifndef ZEB_PIECHART_P_H
#define ZEB_PIECHART_P_H

#include "values/valuerange.h"

#include <QColor>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QVector>

// What the pie and the ring chart share: their palette, the reading of a data text and the
// drawing of a slice from angles that any data may produce.
namespace PieChart {

// The slice colours, in the order slices take them.
inline QList<QColor> palette()
{
    return {QColor(0, 176, 180), QColor(255, 192, 0), QColor(0, 113, 193), QColor(72, 103, 149),
            QColor(185, 87, 86), QColor(0, 177, 125), QColor(214, 77, 84), QColor(71, 164, 233),
            QColor(34, 163, 169), QColor(40, 45, 48), QColor(162, 121, 197), QColor(72, 202, 245),
            QColor(0, 150, 121), QColor(111, 9, 176), QColor(250, 170, 20)};
}

// One "label,value" item of a data text, with its place among all the items (those that were
// skipped included), which picks its palette colour in the ring chart.
struct Item
{
    int index;
    QString label;
    QString value;
};

// Items are separated by "|", label and value by ",".  Empty items are kept in the count;
// an item without exactly one comma is skipped.
inline QVector<Item> parse(const QString &text)
{
    QVector<Item> items;
    const QStringList parts = text.split(QLatin1Char('|'));
    for (int i = 0; i < parts.size(); ++i) {
        const QStringList fields = parts.at(i).split(QLatin1Char(','));
        if (fields.size() == 2) {
            items.append({i, fields.at(0), fields.at(1)});
        }
    }
    return items;
}

// An angle in degrees as the sixteenths of a degree that QPainter's pies take, held to the
// int range.
inline qint64 sixteenths(double degrees)
{
    return ValueRange::toInt(degrees * 16);
}

constexpr qint64 FullTurn = 360 * 16;

// A pie from start16 over span16 sixteenths.  A start past a turn lies where it would
// after whole turns and a span beyond a turn draws the full disc, so slices of any data
// stay within what the painter draws promptly.
inline void drawSlice(QPainter *painter, const QRectF &rect, qint64 start16, qint64 span16)
{
    painter->drawPie(rect, int(start16 % FullTurn), int(qBound(-FullTurn, span16, FullTurn)));
}

} // namespace PieChart

#endif // ZEB_PIECHART_P_H
