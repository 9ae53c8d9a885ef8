#include "combobox.h"

#include "sheets/ownsheet.h"
#include "values/assign.h"

#include <QAbstractItemView>
#include <QListView>

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
    , itemWidth(5)
    , itemHeight(20)
    , autoWidth(true)
{
    setView(new QListView);
}

void ComboBox::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    if (!autoWidth) {
        return;
    }
    const QFontMetrics metrics = fontMetrics();
    for (int i = 0; i < count(); ++i) {
        itemWidth = qMax(itemWidth, metrics.horizontalAdvance(itemText(i)));
    }
    setViewWidth(qint64(itemWidth) + 20);
}

// A width beyond what a widget can take is held to the largest it can, a negative one to 0.
void ComboBox::setViewWidth(qint64 width)
{
    view()->setFixedWidth(int(qBound(qint64(0), width, qint64(QWIDGETSIZE_MAX))));
}

int ComboBox::getItemWidth() const { return itemWidth; }
int ComboBox::getItemHeight() const { return itemHeight; }
bool ComboBox::getAutoWidth() const { return autoWidth; }

void ComboBox::setItemWidth(int itemWidth)
{
    if (assignChanged(this->itemWidth, itemWidth) && !autoWidth) {
        setViewWidth(itemWidth);
    }
}

void ComboBox::setItemHeight(int itemHeight)
{
    if (assignChanged(this->itemHeight, itemHeight)) {
        // On the list that pops up, where a sheet set on the box reaches it too.
        OwnSheet::set(this, view(), QStringLiteral("QComboBox QAbstractItemView::item{min-height:%1px;}").arg(itemHeight));
    }
}

void ComboBox::setAutoWidth(bool autoWidth)
{
    this->autoWidth = autoWidth;
}
