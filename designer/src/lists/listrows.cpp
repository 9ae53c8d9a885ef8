#include "listrows_p.h"

#include "cache/keptstockwidgets.h"

#include <QListWidget>
#include <QScrollBar>

namespace ListRows {

QStringList parts(const QString &itemTexts)
{
    return itemTexts.split(QLatin1Char('|'));
}

int indexOf(const QString &itemTexts, const QString &caption)
{
    return parts(itemTexts).indexOf(caption);
}

QString generate(const QString &format, int count)
{
    QStringList captions;
    captions.reserve(count);
    for (int i = 0; i < count; ++i) {
        captions << format.arg(i, 2, 10, QLatin1Char('0'));
    }
    return captions.join(QLatin1Char('|'));
}

bool assignCount(int &itemCount, QString &itemTexts, int count, const QString &format, int most)
{
    if (count < 1) {
        return false;
    }
    count = qMin(count, most);
    if (count == itemCount) {
        return false;
    }
    itemCount = count;
    itemTexts = generate(format, count);
    return true;
}

QSize rowSize(int itemWidth, int itemHeight)
{
    return QSize(qBound(0, itemWidth, maxLength), qBound(0, itemHeight, maxLength));
}

void resize(QListWidget *list, int firstRow, const QSize &size)
{
    for (int i = firstRow; i < list->count(); ++i) {
        list->item(i)->setSizeHint(size);
    }
}

int barWidth(int scrollWidth)
{
    return qBound(0, scrollWidth, maxLength);
}

QRect barGeometry(const QSize &listSize, int scrollWidth, bool scrollLeft)
{
    const int width = barWidth(scrollWidth);
    return QRect(scrollLeft ? 0 : listSize.width() - width, 0, width, listSize.height());
}

QScrollBar *attachSideBar(QListWidget *list)
{
    // The side bar paints through the style sheet, which costs about as much as a fifth of
    // the list's own frame, and it lies over the view: every repaint of the rows beside it
    // repaints it too.
    auto *bar = new KeptScrollBar(Qt::Vertical, list);
    QScrollBar *own = list->verticalScrollBar();
    QObject::connect(own, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
    QObject::connect(bar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    return bar;
}

} // namespace ListRows
