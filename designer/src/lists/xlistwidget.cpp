/*
 * Shows captions as a grid of icon tiles that light up under the pointer, with a side scroll bar
 * in place of the list's hidden ones and a context menu of three actions. The caption text in
 * itemTexts is the source of the tiles: a new text or count leads to initItem(), which rebuilds
 * them, while new sizes and pictures are applied to the tiles already there. Colours and bar
 * settings go into one style sheet, given to the twin and to the side bar. Clicks and menu choices
 * leave as signals that carry text, so receivers need no access to the tiles.
 */
#include "xlistwidget.h"

#include "interaction/actionsmenu.h"
#include "listrows_p.h"
#include "sheets/ownsheet.h"

#include <QAction>
#include <QScrollBar>

// The order matters. The twin is held before the body runs, because viewOptions() and initStyle()
// use it. initForm() then creates the side bar and sets the colours that initStyle() needs, and
// the enable flags that initAction() copies into the actions. The side bar gets its place later,
// from resizeEvent().
XListWidget::XListWidget(QWidget *parent)
    : QListWidget(parent)
    , twin(new SheetTwin(this, new QListView))
{
    twin->styleControl();
    initForm();
    initAction();
    initStyle();
}

XListWidget::~XListWidget() = default;

void XListWidget::initForm()
{
    textColor = QColor(QStringLiteral("#9A9C9F"));
    bgColor = QColor(QStringLiteral("#26323E"));
    selectTextColor = QColor(QStringLiteral("#1296DB"));
    selectBgColor = QColor(QStringLiteral("#26323E"));
    hoverTextColor = QColor(QStringLiteral("#D4237A"));
    hoverBgColor = QColor(QStringLiteral("#26323E"));
    normalPixmap = QPixmap(QStringLiteral(":/image/xlistwidget_normal.png"));
    selectPixmap = QPixmap(QStringLiteral(":/image/xlistwidget_select.png"));
    hoverPixmap = QPixmap(QStringLiteral(":/image/xlistwidget_hover.png"));
    // Starts at 0 so that the setItemCount(100) at the end of this method counts as a change and
    // builds the first tiles.
    itemCount = 0;
    itemWidth = 80;
    itemHeight = 80;
    scrollWidth = 10;
    scrollLeft = true;
    scrollColor = QColor(QStringLiteral("#26323E"));
    enableEdit = true;
    enableAdd = true;
    enableDelete = true;

    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setTextElideMode(Qt::ElideRight);
    setIconSize(QSize(50, 50));
    setSpacing(2);
    setDragEnabled(false);
    // Without mouse tracking, itemEntered comes only while a button is pressed, and tiles would
    // not light up on plain movement.
    setMouseTracking(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // The base class has to be named here: this class has an itemClicked signal of its own, with
    // an index and a text, which hides the one from QListWidget.
    connect(this, &QListWidget::itemClicked, this, &XListWidget::tileClicked);
    connect(this, &QListWidget::itemEntered, this, &XListWidget::tileEntered);

    scrollBar = ListRows::attachSideBar(this);
    // The list's own vertical bar is hidden but still works out the scroll range as tiles and
    // sizes change; setRange() passes that range on to the side bar.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &XListWidget::setRange);

    // Comes last because it leads to initItem(), which reads the pictures and the tile size set
    // above.
    setItemCount(100);
}

void XListWidget::initAction()
{
    // The labels are also what menuClicked() sends, so changing one changes what receivers must
    // compare with.
    actionEdit = new QAction(QStringLiteral("编辑"), this);
    actionAdd = new QAction(QStringLiteral("添加"), this);
    actionDelete = new QAction(QStringLiteral("删除"), this);
    actionEdit->setEnabled(enableEdit);
    actionAdd->setEnabled(enableAdd);
    actionDelete->setEnabled(enableDelete);
    for (QAction *action : {actionEdit, actionAdd, actionDelete}) {
        connect(action, &QAction::triggered, this, &XListWidget::actionTriggered);
        addAction(action);
    }
}

void XListWidget::initStyle()
{
    const int inset = ListRows::barWidth(scrollWidth);
    QStringList rules;
    // Padding runs top, right, bottom, left, and keeps the tiles clear of the side bar. With
    // scrollLeft true, %1 (right) becomes 0 and %2 (left) the bar's width; with it false the two
    // swap. The numbers are filled in first, so the two colour names then take %3 and %4.
    rules << QStringLiteral("QListView{padding:5px %1px 0px %2px;border:none;outline:0px;color:%3;background:%4;}")
                 .arg(scrollLeft ? 0 : inset)
                 .arg(scrollLeft ? inset : 0)
                 .arg(textColor.name(), bgColor.name());
    rules << QStringLiteral("QListView::item{margin-top:2px;}");
    rules << QStringLiteral("QListView::item:hover{color:%1;background:%2;}").arg(hoverTextColor.name(), hoverBgColor.name());
    rules << QStringLiteral("QListView::item:selected{color:%1;background:%2;}").arg(selectTextColor.name(), selectBgColor.name());
    rules << QStringLiteral("QScrollBar:vertical{min-width:1px;max-width:%1px;background:%2;}")
                 .arg(inset)
                 .arg(scrollColor.name());
    const QString sheet = rules.join(QString());
    // The sheet is not set on the list itself, where a sheet set from outside would replace it:
    // the twin draws the list with it, and the side bar gets its own copy.
    twin->setSheet(sheet);
    OwnSheet::set(this, scrollBar, sheet);
}

// The view asks for these options when it draws and measures tiles, so this is where the twin's
// styling reaches the items.
QStyleOptionViewItem XListWidget::viewOptions() const
{
    QStyleOptionViewItem option = QListWidget::viewOptions();
    twin->giveItemsTo(option);
    return option;
}

void XListWidget::initScroll()
{
    scrollBar->setGeometry(ListRows::barGeometry(size(), scrollWidth, scrollLeft));
}

// The picture set of a tile the pointer has left: one picture at rest, one when selected.
QIcon XListWidget::plainIcon() const
{
    QIcon icon;
    icon.addPixmap(normalPixmap, QIcon::Normal, QIcon::Off);
    icon.addPixmap(selectPixmap, QIcon::Selected, QIcon::Off);
    return icon;
}

QIcon XListWidget::tileIcon() const
{
    QIcon icon = plainIcon();
    icon.addPixmap(hoverPixmap, QIcon::Active, QIcon::Off);
    return icon;
}

void XListWidget::initPixmap()
{
    const QIcon icon = tileIcon();
    for (int i = 0; i < count(); ++i) {
        item(i)->setIcon(icon);
    }
}

void XListWidget::initItem()
{
    clear();
    // The old tiles are gone, so none counts as hovered; itemFromIndex() gives null for an invalid
    // index, and the hover code then has nothing to restore.
    hoverIndex = QPersistentModelIndex();
    // Each tile is complete before it joins the list: a tile changed inside the list is
    // looked up there, and a tile made with the list as its parent changes itself at once,
    // which made building quadratic.
    const QSize size = ListRows::rowSize(itemWidth, itemHeight);
    const QIcon icon = tileIcon();
    for (const QString &caption : ListRows::parts(itemTexts)) {
        // An empty caption gets no tile, so a row number need not match a place in itemTexts:
        // captions A, empty, B give A row 0 and B row 1.
        if (!caption.isEmpty()) {
            auto *tile = new QListWidgetItem(icon, caption);
            tile->setSizeHint(size);
            addItem(tile);
        }
    }
}

// The index is looked up by caption, not taken from the row, so tiles with equal captions report
// the same index. The text is copied before the signal goes out, because a receiver that sets new
// texts makes initItem() delete the tile.
void XListWidget::tileClicked(QListWidgetItem *item)
{
    const QString text = item->text();
    emit itemClicked(ListRows::indexOf(itemTexts, text), text);
}

// Moves the highlight: the tile lit before gets its plain icon back, then the new one is lit and
// remembered. On the first entry hoverIndex is invalid, so there is nothing to put back. The index
// is persistent, so it follows its tile when rows move and turns invalid when the tile is removed.
void XListWidget::tileEntered(QListWidgetItem *item)
{
    QListWidgetItem *hovered = itemFromIndex(hoverIndex);
    if (item == hovered) {
        return;
    }
    if (hovered) {
        hovered->setIcon(plainIcon());
    }
    QIcon icon;
    // The hover picture takes the Normal place, so the tile shows it without the view having to
    // ask for an Active icon. A selected tile keeps its selection picture even under the pointer.
    icon.addPixmap(hoverPixmap, QIcon::Normal, QIcon::Off);
    icon.addPixmap(selectPixmap, QIcon::Selected, QIcon::Off);
    item->setIcon(icon);
    hoverIndex = indexFromItem(item);
}

bool XListWidget::event(QEvent *event)
{
    if (runActionsMenu(this, event)) {
        return true;
    }
    return QListWidget::event(event);
}

// Mouse events over the tiles go to the viewport and arrive here, while those sent to the list
// itself arrive in event(), so both offer them to runActionsMenu(). An event it takes goes no
// further.
bool XListWidget::viewportEvent(QEvent *event)
{
    if (runActionsMenu(this, event)) {
        return true;
    }
    return QListWidget::viewportEvent(event);
}

void XListWidget::leaveEvent(QEvent *event)
{
    if (QListWidgetItem *hovered = itemFromIndex(hoverIndex)) {
        hovered->setIcon(plainIcon());
    }
    // Forgotten as well, so coming back onto the same tile lights it again.
    hoverIndex = QPersistentModelIndex();
    QListWidget::leaveEvent(event);
}

// One slot serves all three actions and tells them apart by sender(), which is null on a direct
// call; the cast then fails and nothing is emitted.
void XListWidget::actionTriggered()
{
    if (auto *action = qobject_cast<QAction *>(sender())) {
        emit menuClicked(action->text());
    }
}

void XListWidget::setRange(int min, int max)
{
    scrollBar->setRange(min, max);
}

void XListWidget::resizeEvent(QResizeEvent *event)
{
    // size() is already the new size when a resize event arrives, so the bar can be placed before
    // the base class handles it.
    initScroll();
    QListWidget::resizeEvent(event);
}

ZEB_LIST_COLOR(XListWidget, TextColor, textColor)
ZEB_LIST_COLOR(XListWidget, BgColor, bgColor)
ZEB_LIST_COLOR(XListWidget, SelectTextColor, selectTextColor)
ZEB_LIST_COLOR(XListWidget, SelectBgColor, selectBgColor)
ZEB_LIST_COLOR(XListWidget, HoverTextColor, hoverTextColor)
ZEB_LIST_COLOR(XListWidget, HoverBgColor, hoverBgColor)
ZEB_LIST_COLOR(XListWidget, ScrollColor, scrollColor)

QString XListWidget::getItemTexts() const { return itemTexts; }
QPixmap XListWidget::getNormalPixmap() const { return normalPixmap; }
QPixmap XListWidget::getSelectPixmap() const { return selectPixmap; }
QPixmap XListWidget::getHoverPixmap() const { return hoverPixmap; }
int XListWidget::getItemCount() const { return itemCount; }
int XListWidget::getItemWidth() const { return itemWidth; }
int XListWidget::getItemHeight() const { return itemHeight; }
int XListWidget::getScrollWidth() const { return scrollWidth; }
bool XListWidget::getScrollLeft() const { return scrollLeft; }
bool XListWidget::getEnableEdit() const { return enableEdit; }
bool XListWidget::getEnableAdd() const { return enableAdd; }
bool XListWidget::getEnableDelete() const { return enableDelete; }

QSize XListWidget::sizeHint() const
{
    return QSize(300, 250);
}

QSize XListWidget::minimumSizeHint() const
{
    return QSize(30, 25);
}

void XListWidget::setItemTexts(const QString &itemTexts)
{
    if (assignChanged(this->itemTexts, itemTexts)) {
        initItem();
    }
}

// QPixmap has no equality operator, so the picture setters cannot skip an unchanged value: each
// call gives every tile a new icon.
void XListWidget::setNormalPixmap(const QPixmap &normalPixmap)
{
    this->normalPixmap = normalPixmap;
    initPixmap();
}

void XListWidget::setSelectPixmap(const QPixmap &selectPixmap)
{
    this->selectPixmap = selectPixmap;
    initPixmap();
}

void XListWidget::setHoverPixmap(const QPixmap &hoverPixmap)
{
    this->hoverPixmap = hoverPixmap;
    initPixmap();
}

void XListWidget::setItemCount(int itemCount)
{
    // initItem() builds from itemTexts alone, so the captions made from the count have to be
    // stored there before it runs.
    if (ListRows::assignCount(this->itemCount, itemTexts, itemCount, QStringLiteral("3%1楼会议室"))) {
        initItem();
    }
}

void XListWidget::setItemWidth(int itemWidth)
{
    if (assignChanged(this->itemWidth, itemWidth)) {
        // Resizes from row 0, as this list has no title row to leave out. The width is the
        // parameter, the height the stored member.
        ListRows::resize(this, 0, ListRows::rowSize(itemWidth, itemHeight));
    }
}

void XListWidget::setItemHeight(int itemHeight)
{
    if (assignChanged(this->itemHeight, itemHeight)) {
        ListRows::resize(this, 0, ListRows::rowSize(itemWidth, itemHeight));
    }
}

void XListWidget::setScrollWidth(int scrollWidth)
{
    if (assignChanged(this->scrollWidth, scrollWidth)) {
        // The width is part of the sheet, as the list's padding and the bar's maximum width, and
        // of the bar's geometry, so both are renewed. Without the first, tiles would keep the old
        // inset beside a bar of another width.
        initStyle();
        initScroll();
    }
}

void XListWidget::setScrollLeft(bool scrollLeft)
{
    if (assignChanged(this->scrollLeft, scrollLeft)) {
        initStyle();
        initScroll();
    }
}

void XListWidget::setEnableEdit(bool enableEdit)
{
    if (assignChanged(this->enableEdit, enableEdit)) {
        // The flag and the action are kept in step here; initAction() applies only the starting
        // value. The action must exist by now, which holds once the constructor is done.
        actionEdit->setEnabled(enableEdit);
    }
}

void XListWidget::setEnableAdd(bool enableAdd)
{
    if (assignChanged(this->enableAdd, enableAdd)) {
        actionAdd->setEnabled(enableAdd);
    }
}

void XListWidget::setEnableDelete(bool enableDelete)
{
    if (assignChanged(this->enableDelete, enableDelete)) {
        actionDelete->setEnabled(enableDelete);
    }
}
