#ifndef ZEB_TEST_CHILDPLACES_H
#define ZEB_TEST_CHILDPLACES_H

// Controls painted as children at places where their origin falls between two pixels, for
// the tests that compare what a control keeps or composes with what it paints in place.

#include "zebtest.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QtTest>

#include <initializer_list>
#include <memory>

namespace ChildPlaces {

// What the parent is filled with under its child.
const QColor background(240, 240, 200);

// One row for each ratio and offset, named "<name>, ratio <ratio>, at <x>,<y>" (without the
// name when it is empty), holding `values`, then the ratio and the offset.
template <typename... Values>
void addRows(const QString &name, std::initializer_list<qreal> ratios, std::initializer_list<QPoint> offsets,
             const Values &...values)
{
    for (qreal ratio : ratios) {
        for (const QPoint &offset : offsets) {
            const QString place = QString("ratio %1, at %2,%3").arg(ratio).arg(offset.x()).arg(offset.y());
            QTestData &row = QTest::newRow(qPrintable(name.isEmpty() ? place : name + QStringLiteral(", ") + place));
            ((row << values), ...);
            row << ratio << offset;
        }
    }
}

// A parent of `parentSize` holding `child` at `geometry`, rendered at `ratio` over the
// background `paints` times: the last picture.
inline QImage render(std::unique_ptr<QWidget> child, const QRect &geometry, const QSize &parentSize, qreal ratio,
                     int paints = 1)
{
    QWidget parent;
    QWidget *placed = child.release();
    placed->setParent(&parent);
    placed->setGeometry(geometry);
    QImage image;
    for (int paint = 0; paint < paints; ++paint) {
        image = ZebTest::renderAt(&parent, parentSize, ratio, background);
    }
    return image;
}

} // namespace ChildPlaces

#endif // ZEB_TEST_CHILDPLACES_H
