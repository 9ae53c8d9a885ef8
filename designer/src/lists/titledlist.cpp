#include "titledlist_p.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

TitledList::TitledList(QListWidget *list, const QString &title, int itemHeight, bool scrollLeft)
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
}

void TitledList::buildRows(const std::function<QWidget *(const QString &)> &makeRow)
{
    list->clear();
    buildTitle();
    fitTitleAndBar();

    const QSize size = ListRows::rowSize(itemWidth, itemHeight);
    for (const QString &caption : ListRows::parts(itemTexts)) {
        if (caption.isEmpty()) {
            continue;
        }
        QWidget *widget = makeRow(caption);
        auto *item = new QListWidgetItem(list);
        item->setSizeHint(size);
        list->setItemWidget(item, widget);
    }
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
