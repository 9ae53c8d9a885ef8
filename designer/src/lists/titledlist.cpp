#include "titledlist_p.h"

#include "cache/childpictures.h"
#include "sheets/ownsheet.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QVector>

TitledList::TitledList(QListWidget *list, const QString &title, int itemHeight, bool scrollLeft, RowFactory makeRow,
                       RowPlacer placeRow)
    : list(list)
    , scrollBar(nullptr)
    , labTitle(nullptr)
    , textColor(243, 249, 251)
    , bgColor(38, 50, 62)
    , selectTextColor(50, 62, 84)
    , selectBgColor(65, 189, 251)
    , hoverTextColor(50, 62, 84)
    , hoverBgColor(104, 112, 120)
    , title(title)
    , titleColor(19, 125, 177)
    , itemColor(104, 112, 120)
    , itemCount(0)
    , itemWidth(100)
    , itemHeight(itemHeight)
    , scrollWidth(10)
    , scrollLeft(scrollLeft)
    , scrollColor(38, 50, 62)
    , makeRow(std::move(makeRow))
    , placeRow(std::move(placeRow))
    , twin(new SheetTwin(list, new QListView))
    , pictures(new ChildPictures(list))
{
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setTextElideMode(Qt::ElideRight);
    list->setIconSize(QSize(50, 50));
    list->setSpacing(10);
    list->setDragEnabled(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBar = ListRows::attachSideBar(list);
}

TitledList::~TitledList() = default;

void TitledList::keepPictures(QWidget *row)
{
    const QList<QWidget *> inner = row->findChildren<QWidget *>();
    if (inner.isEmpty()) {
        pictures->keep(row);
    }
    for (QWidget *widget : inner) {
        if (widget->findChildren<QWidget *>().isEmpty()) {
            pictures->keep(widget);
        }
    }
}

QString TitledList::styleSheet(int buttonRadius) const
{
    QStringList rules;
    rules << QStringLiteral("QListView{border:none;outline:0px;color:%1;background:%2;padding-left:%3px;}")
                 .arg(textColor.name(), bgColor.name())
                 .arg(scrollLeft ? 10 : 0);
    rules << QStringLiteral("QListView::item{margin-top:2px;}");
    rules << QStringLiteral("QPushButton{color:%1;background:%2;border:2px solid #283440;border-radius:%3px;}")
                 .arg(textColor.name(), itemColor.name())
                 .arg(buttonRadius);
    rules << QStringLiteral("QPushButton:hover{color:%1;background:%2;}").arg(hoverTextColor.name(), hoverBgColor.name());
    rules << QStringLiteral("QPushButton:pressed{color:%1;background:%2;}").arg(selectTextColor.name(), selectBgColor.name());
    rules << QStringLiteral("QScrollBar:vertical{min-width:1px;max-width:%1px;background:%2;}")
                 .arg(ListRows::barWidth(scrollWidth))
                 .arg(scrollColor.name());
    rules << QStringLiteral("QLabel{font:15px;color:%1;}").arg(titleColor.name());
    rules << QStringLiteral("QFrame{background:#415569;}");
    return rules.join(QString());
}

void TitledList::drawThroughTwin()
{
    twin->styleControl();
}

void TitledList::giveItemsTo(QStyleOptionViewItem &option) const
{
    twin->giveItemsTo(option);
}

void TitledList::applySheet(int buttonRadius)
{
    const QString sheet = styleSheet(buttonRadius);
    twin->setSheet(sheet);
    OwnSheet::set(list, list->viewport(), sheet);
    OwnSheet::set(list, scrollBar, sheet);
}

void TitledList::buildTitle()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    const auto rule = [row]() {
        auto *line = new QFrame(row);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    labTitle = new QLabel(row);
    labTitle->setObjectName(QStringLiteral("labTitle"));
    labTitle->setAlignment(Qt::AlignCenter);
    labTitle->setText(title);

    layout->addWidget(rule());
    layout->addWidget(labTitle);
    layout->addWidget(rule());

    auto *item = new QListWidgetItem(list);
    list->setItemWidget(item, row);
    keepPictures(row);
}

void TitledList::buildRows()
{
    list->clear();
    shownRows.clear();
    // The view has let the old rows' widgets go, to be deleted later; their shelves go with
    // them.
    for (std::unique_ptr<QWidget> &shelf : shelves) {
        shelf.release()->deleteLater();
    }
    shelves.clear();
    buildTitle();
    fitTitleAndBar();

    {
        QScopedValueRollback<bool> guard(building, true);
        const QSize size = ListRows::rowSize(itemWidth, itemHeight);
        for (const QString &caption : ListRows::parts(itemTexts)) {
            if (!caption.isEmpty()) {
                auto *row = new QListWidgetItem;
                row->setSizeHint(size);
                row->setData(captionRole, caption);
                list->addItem(row);
            }
        }
        // Widgets only once every row is in: a new row moves the persistent index of every
        // widget already set.  The view takes a widget as the row's by moving it into its
        // viewport and showing it: it stays hidden, and goes on to its shelf at once.  The
        // rows near the view bring theirs back next.
        for (int i = 1; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            TitledRow *row = makeRow(item);
            QWidget *widget = row->widget();
            widget->hide();
            row->held = true;
            list->setItemWidget(item, widget);
            row->held = false;
            shelve(widget, i);
        }
    }
    showRowsInView();
}

bool TitledList::shelved(const QWidget *widget) const
{
    return widget && widget->parentWidget() != list->viewport();
}

void TitledList::shelve(QWidget *widget, int row)
{
    constexpr int rowsPerShelf = 32;
    const size_t shelf = size_t(qMax(0, row - 1) / rowsPerShelf);
    if (shelves.size() <= shelf) {
        shelves.resize(shelf + 1);
    }
    if (!shelves[shelf]) {
        shelves[shelf].reset(new QWidget);
    }
    widget->hide();
    widget->setParent(shelves[shelf].get());
}

void TitledList::unshelve(QWidget *widget)
{
    widget->setParent(list->viewport());
    auto *row = dynamic_cast<TitledRow *>(widget);
    if (row && !row->hasJoined) {
        row->hasJoined = true;
        row->joined();
    }
}

void TitledList::showRowsInView()
{
    QAbstractItemModel *model = list->model();
    const int rows = model->rowCount();
    if (showing || building || rows == 0) {
        return;
    }
    QScopedValueRollback<bool> guard(showing, true);

    // A visual rect lays the rows out when a layout is due, so the view is measured after it.
    list->visualRect(model->index(0, 0));
    const QRect view = list->viewport()->rect();
    // Rows show their widgets half a view ahead, so a short scroll finds them shown, and keep
    // them shown until they are a whole view away.
    const QRect wanted = view.adjusted(0, -view.height() / 2, 0, view.height() / 2);
    const QRect near = view.adjusted(0, -view.height(), 0, view.height());
    const auto rectOf = [this, model](int row) { return list->visualRect(model->index(row, 0)); };

    // The title row always shows.
    const QModelIndex titleRow = model->index(0, 0);
    if (QWidget *title = list->indexWidget(titleRow)) {
        placeRow(title, titleRow);
        title->show();
    }

    QVector<QPersistentModelIndex> kept;
    QWidget *focus = QApplication::focusWidget();
    for (const QPersistentModelIndex &row : qAsConst(shownRows)) {
        QWidget *widget = list->indexWidget(row);
        if (!widget) {
            continue;
        }
        // The row with the focus stays shown: hiding it would pass the focus on to a row in
        // view, and the view scrolls to the row that takes the focus.
        if (list->visualRect(row).intersects(near) || (focus && (focus == widget || widget->isAncestorOf(focus)))) {
            placeRow(widget, row);
            kept << row;
        } else {
            shelve(widget, row.row());
        }
    }

    // The rows flow left to right and wrap, so their tops never fall: the first row that
    // reaches the wanted band is found by halving, and the band ends at the first row below it.
    const bool wrapped = list->flow() == QListView::LeftToRight && list->isWrapping();
    int first = 1;
    if (wrapped) {
        int last = rows;
        while (first < last) {
            const int middle = first + (last - first) / 2;
            if (rectOf(middle).bottom() < wanted.top()) {
                first = middle + 1;
            } else {
                last = middle;
            }
        }
    }
    for (int row = first; row < rows; ++row) {
        const QRect rect = rectOf(row);
        if (rect.top() > wanted.bottom() && wrapped) {
            break;
        }
        const QModelIndex index = model->index(row, 0);
        QWidget *widget = list->indexWidget(index);
        if (shelved(widget) && rect.intersects(wanted)) {
            unshelve(widget);
            placeRow(widget, index);
            widget->show();
            kept << index;
        }
    }
    shownRows = kept;
}

void TitledList::resizeRows()
{
    ListRows::resize(list, 1, ListRows::rowSize(itemWidth, itemHeight));
}

void TitledList::fitTitleAndBar()
{
    if (list->count() > 0) {
        const qint64 width = qint64(list->width()) - 2 * qint64(list->spacing()) - ListRows::barWidth(scrollWidth);
        list->item(0)->setSizeHint(QSize(int(qMax<qint64>(0, width)), 40));
    }
    placeBar();
}

void TitledList::placeBar()
{
    scrollBar->setGeometry(ListRows::barGeometry(list->size(), scrollWidth, scrollLeft));
}
