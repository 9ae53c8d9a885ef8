/*
 * Arranges items in wrapping rows. Measuring and placing share doLayout(): heightForWidth() runs
 * it in test mode and setGeometry() runs it for real, so the reported height and the placement
 * follow the same rules. The gaps come from itemSpacing(), which tries the constructor's value,
 * then smartSpacing(), then a widget's style. The layout owns the items in itemList until takeAt()
 * hands them out.
 */
#include "flowlayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , hSpace(hSpacing)
    , vSpace(vSpacing)
{
    // A negative margin makes QLayout take each side from the style.
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : hSpace(hSpacing)
    , vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // Ends when takeAt() returns null on the empty list. Deleting an item does not delete the
    // widget it wraps, which belongs to its parent widget.
    while (QLayoutItem *item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::addItem(QLayoutItem *item)
{
    itemList.append(item);
}

int FlowLayout::horizontalSpacing() const
{
    // Zero is a real spacing; only a negative one is looked up, and the lookup may itself give -1.
    return hSpace >= 0 ? hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return vSpace >= 0 ? vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::count() const
{
    return itemList.size();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // value() returns null for an index out of range, which is how callers walking the items find
    // the end.
    return itemList.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    // QList::takeAt() needs a valid index, unlike value(), hence the check. The caller owns the
    // returned item.
    if (index < 0 || index >= itemList.size()) {
        return nullptr;
    }
    return itemList.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The height passed is 0 because wrapping depends on the width alone.
    return doLayout(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    // The base class records the rectangle that geometry() reports.
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    // Width and height may come from different items: 80x20 and 30x50 give 80x50, and an even
    // margin of 9 makes that 98x68.
    QSize size;
    for (const QLayoutItem *item : itemList) {
        size = size.expandedTo(item->minimumSize());
    }
    // The common margin of the four sides, or -1 when they differ.
    const QMargins margins = contentsMargins();
    const bool even = margins.left() == margins.top() && margins.top() == margins.right()
                   && margins.right() == margins.bottom();
    const qint64 margin = even ? margins.left() : -1;
    const auto grown = [margin](int side) { return int(qBound<qint64>(-QWIDGETSIZE_MAX, side + 2 * margin, QWIDGETSIZE_MAX)); };
    return QSize(grown(size.width()), grown(size.height()));
}

int FlowLayout::itemSpacing(QLayoutItem *item, Qt::Orientation orientation) const
{
    const int spacing = orientation == Qt::Horizontal ? horizontalSpacing() : verticalSpacing();
    if (spacing != -1) {
        return spacing;
    }
    // Reached when neither the constructor nor the surroundings gave a spacing. Spacers and nested
    // layouts have no widget of their own.
    const QWidget *widget = item->widget() ? item->widget() : parentWidget();
    if (!widget) {
        return 0;
    }
    return widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

int FlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    int left;
    int top;
    int right;
    int bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = rect.adjusted(+left, +top, -right, -bottom);

    // Positions in 64 bits: a row of many wide items runs past the int range long before
    // anything could show it.
    const qint64 rightEdge = qint64(effective.x()) + effective.width() - 1;
    qint64 x = effective.x();
    qint64 y = effective.y();
    qint64 lineHeight = 0;

    // With no margins, a width of 100, spacings of 6 and items of 40x20, the first two start at x
    // 0 and 46. The third would end at 132, so it moves to x 0, y 26, and the height comes to 46.
    for (QLayoutItem *item : itemList) {
        const qint64 spaceX = itemSpacing(item, Qt::Horizontal);
        const qint64 spaceY = itemSpacing(item, Qt::Vertical);
        const QSize hint = item->sizeHint();
        qint64 nextX = x + hint.width() + spaceX;
        // The first item of a row stays on it however wide it is.
        if (x + hint.width() > rightEdge && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            // Reset only after y has used the old row's height; the new row then starts measuring
            // from this item.
            lineHeight = 0;
        }
        if (!testOnly) {
            item->setGeometry(QRect(QPoint(int(qBound<qint64>(-QWIDGETSIZE_MAX, x, QWIDGETSIZE_MAX)),
                                           int(qBound<qint64>(-QWIDGETSIZE_MAX, y, QWIDGETSIZE_MAX))),
                                    hint));
        }
        x = nextX;
        lineHeight = qMax<qint64>(lineHeight, hint.height());
    }
    // The top margin is already in y, so only the bottom one is added.
    const qint64 height = y + lineHeight - rect.y() + bottom;
    return int(qBound<qint64>(0, height, QWIDGETSIZE_MAX));
}

int FlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    QObject *parent = this->parent();
    if (!parent) {
        return -1;
    }
    if (parent->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(parent);
        return widget->style()->pixelMetric(pm, nullptr, widget);
    }
    // The parent of a layout is either a widget or another layout, so this cast holds once widgets
    // are ruled out.
    return static_cast<QLayout *>(parent)->spacing();
}
