#ifndef ZEB_LISTROWS_P_H
#define ZEB_LISTROWS_P_H

#include "values/assign.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QListWidget;
class QScrollBar;

// What the three styled lists share: captions held as one "|"-separated string, rows of a
// fixed size, and the slim side scroll bar that stands in for the list's own.
namespace ListRows {

// The most captions setItemCount generates in the icon list.  A row costs its item, about
// 400 bytes, and building is linear: 100,000 rows take some 40 MB and build in about a tenth
// of a second.  More would be memory and waiting spent on rows nobody scrolls through;
// setItemTexts takes any number.
constexpr int maxItemCount = 100000;

// The most captions setItemCount generates in the two titled lists, whose rows each have
// their widget: a caption button row holds some 4.5 kB once built and 7.5 kB once it has
// been in view, a seat row 9 kB and 20 kB (the list benchmark measures them).  1,000 rows
// take up to 7.5 or 20 MB.  setItemTexts takes more; building stays linear, 5,000 rows in
// well under a second, and a new style sheet reaches only the rows near the view.
constexpr int maxWidgetRowCount = 1000;

// Row sizes and the side bar's width are used up to this many pixels; a row wider than any
// screen means nothing, and the view lays rows out in int.
constexpr int maxLength = 10000;

// The captions as stored: split at "|", empty parts kept (they count for indexes).
QStringList parts(const QString &itemTexts);

// The place of the first caption equal to `caption`, -1 when there is none.
int indexOf(const QString &itemTexts, const QString &caption);

// `count` captions from `format` ("%1" takes the number, at least two digits), joined by "|".
QString generate(const QString &format, int count);

// The stored-count rule of setItemCount: a count below 1 is refused, one above `most`
// taken as `most`; on a new count the captions are generated into `itemTexts` and true is
// returned (the caller rebuilds its rows).
bool assignCount(int &itemCount, QString &itemTexts, int count, const QString &format, int most = maxItemCount);

// The size hint a row is given for a stored width and height.
QSize rowSize(int itemWidth, int itemHeight);

// Gives the rows from `firstRow` on the size hint `size`.
void resize(QListWidget *list, int firstRow, const QSize &size);

// A side bar width as the layout and the style sheet use it.
int barWidth(int scrollWidth);

// Where the side bar stands in a list of `listSize`: at the left or right edge, full height.
QRect barGeometry(const QSize &listSize, int scrollWidth, bool scrollLeft);

// Makes the side bar, a child of `list` itself (not of its viewport), and ties it to the
// list's own vertical bar in both directions.  The caller forwards the own bar's range to it.
QScrollBar *attachSideBar(QListWidget *list);

} // namespace ListRows

// A colour of a list's style sheet: its getter, and its setter, which rebuilds the sheet
// through the class's initStyle().  `stored` names the field.
#define ZEB_LIST_COLOR(Class, Name, stored) \
    QColor Class::get##Name() const { return stored; } \
    void Class::set##Name(const QColor &color) \
    { \
        if (assignChanged(stored, color)) { \
            initStyle(); \
        } \
    }

#endif // ZEB_LISTROWS_P_H
