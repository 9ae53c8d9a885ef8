/*
 * Turns an item string into a two-level menu, draws its rows and reports presses on them.
 * NavListView::setItems passes the split string to NavModel, which owns a tree of TreeNode objects
 * and flattens its unfolded part into listNodes, one entry per visible row. NavDelegate receives a
 * row's node as an address through Qt::UserRole and reads its settings from the view, so it needs
 * a NavListView as parent. Clicks reach NavModel::expand, which changes a fold flag and rebuilds
 * listNodes. The view also keeps caption lists built by the same SplitItems rules, so reported
 * positions do not depend on folding.
 */
#include "navlistview.h"
#include "navlistview_p.h"

#include "drawing/iconfont.h"
#include "values/drawbounds.h"
#include "values/enumvalue.h"

#include <QHash>
#include <QPainter>

namespace {

// Items are split on "," and their fields on "|", empty parts kept; an item needs its five
// fields (text, parentText, collapse, tip, icon), more are ignored.
constexpr int FieldCount = 5;

// A row taller than any screen means nothing; the view keeps a row's size in 16 bits and
// adds the heights up in int.  Heights are held to 0 .. 32767 pixels.
constexpr int MaxRowHeight = 32767;

// These are private-use code points, so they have to be drawn with the delegate's iconFont; an
// ordinary text font has no agreed glyph for them.
const QChar IconPlus(0xf067);
const QChar IconMinus(0xf068);
const QChar IconChevronRight(0xf054);
const QChar IconChevronDown(0xf078);
const QChar IconCaretRight(0xf0da);
const QChar IconCaretLeft(0xf0d9);

// The items of an item string that have all their fields, in item order, and for every
// parentText the items that name it, so a parent finds its children without scanning every
// item again.
struct SplitItems {
    QList<QStringList> items;
    QHash<QString, QList<int>> byParent;

    explicit SplitItems(const QStringList &list)
    {
        for (const QString &item : list) {
            const QStringList fields = item.split(QLatin1Char('|'));
            if (fields.size() >= FieldCount) {
                // The index is taken before the append below, so items.size() is the place the
                // item is about to get. Swapping the two lines would make every entry point one
                // item too far.
                byParent[fields.at(1)].append(items.size());
                items.append(fields);
            }
        }
    }

    // An empty parentText is what makes an item a parent. A child whose parentText matches no
    // parent's text is never looked up and so gets no row.
    static bool isParent(const QStringList &fields) { return fields.at(1).isEmpty(); }

    // The items naming `text` as their parent, in item order.
    QList<int> childrenOf(const QString &text) const { return byParent.value(text); }
};

// A glyph code written in hexadecimal ("f03e" or "0xf03e"); anything that is not one gives
// no glyph.
QChar glyphFromHex(const QString &field)
{
    if (field.isEmpty()) {
        return QChar();
    }
    bool ok = false;
    // Base 16 accepts the digits with or without a leading 0x, so "f03e" and "0xf03e" give the
    // same code.
    const uint code = field.toUInt(&ok, 16);
    // A QChar holds 16 bits, so a larger code such as 1f600 is refused here instead of being cut
    // to f600, which would show an unrelated glyph.
    return ok && code <= 0xffff ? QChar(ushort(code)) : QChar();
}

// Allocates a node that the caller has to place in the tree, where clearNodes finds and deletes
// it. The children and the last flag are left to setItems and refreshList.
TreeNode *makeNode(const QStringList &fields, int level, const QString &icon)
{
    auto *node = new TreeNode;
    node->level = level;
    // Only a parent can start folded. An empty or non-numeric field reads as 0 through toInt,
    // which means unfolded.
    node->collapse = level == 1 && fields.at(2).toInt() != 0;
    node->icon = glyphFromHex(icon);
    node->text = fields.at(0);
    node->tip = fields.at(3);
    node->parentText = fields.at(1);
    return node;
}

// The badge of a row: a count above 999 is "999+", a text of more than two characters that
// is not a positive count shows its first two and " .".
QString badgeText(const QString &tip)
{
    bool ok = false;
    // Parsing as 64 bits lets long counts through: "1000" gives "999+" and "999" stays as it is.
    // "0" and "-15" are not positive and count as text, giving "0" and "-1 .". Digits too long for
    // 64 bits fail to parse and are shortened like text as well.
    const qlonglong count = tip.toLongLong(&ok);
    if (ok && count > 0) {
        return count > 999 ? QStringLiteral("999+") : tip;
    }
    return tip.length() > 2 ? tip.left(2) + QStringLiteral(" .") : tip;
}

QFont pixelFont(QFont font, qint64 pixelSize)
{
    // QFont::setPixelSize refuses sizes of zero or less, which a small font setting minus 2 for
    // the badge can produce, so the size is held to at least 1. The 64-bit parameter lets callers
    // add settings without overflowing int.
    font.setPixelSize(qMax(1, DrawBounds::extent(pixelSize)));
    return font;
}

// Takes 64-bit values so that sums of a row position and an arbitrary margin are formed without
// overflow and are brought into int range only here.
QRect boundedRect(qint64 x, qint64 y, qint64 width, qint64 height)
{
    return QRect(DrawBounds::length(x), DrawBounds::length(y), DrawBounds::length(width), DrawBounds::length(height));
}

} // namespace

NavModel::NavModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

NavModel::~NavModel()
{
    // The nodes are plain heap objects outside Qt's parent-child ownership, so the model has to
    // delete them itself.
    clearNodes();
}

int NavModel::rowCount(const QModelIndex &parent) const
{
    // A flat list model must report no children below a valid index; folded children are not
    // counted because listNodes leaves them out.
    return parent.isValid() ? 0 : listNodes.size();
}

QVariant NavModel::data(const QModelIndex &index, int role) const
{
    // An index of another model, or a row beyond the current list, yields no node and so an empty
    // QVariant.
    TreeNode *node = index.isValid() && index.model() == this ? nodeAt(index.row()) : nullptr;
    if (!node) {
        return QVariant();
    }
    if (role == Qt::DisplayRole) {
        return listNodes.at(index.row()).text;
    }
    if (role == Qt::UserRole) {
        // The node travels as a number that the delegate casts back to a pointer. It must be used
        // at once and not kept, since the next setItems deletes the node.
        return QVariant::fromValue(quint64(quintptr(node)));
    }
    return QVariant();
}

TreeNode *NavModel::nodeAt(int row) const
{
    return row >= 0 && row < listNodes.size() ? listNodes.at(row).node : nullptr;
}

void NavModel::setItems(const QStringList &items)
{
    // An empty list leaves the present rows untouched. Splitting an empty string still gives a
    // list with one empty item, so setting the view's items to "" passes this test and clears the
    // menu.
    if (items.isEmpty()) {
        return;
    }

    const SplitItems split(items);
    // The reset has to be announced before the nodes are deleted and finished only after
    // refreshList, because views ask for the row count and data again at endResetModel.
    beginResetModel();
    clearNodes();
    for (const QStringList &fields : split.items) {
        if (!SplitItems::isParent(fields)) {
            continue;
        }
        TreeNode *parent = makeNode(fields, 1, fields.at(4));
        // Children are matched by caption, not by position, so they may stand before their parent
        // in the string. Two parents with the same caption each get their own nodes for all
        // children naming it.
        for (int i : split.childrenOf(parent->text)) {
            const QStringList &child = split.items.at(i);
            QString icon = child.at(4);
            icon.remove(QStringLiteral("0x"));
            parent->children.append(makeNode(child, 2, icon));
        }
        treeNodes.append(parent);
    }
    refreshList();
    endResetModel();
}

void NavModel::expand(const QModelIndex &index)
{
    TreeNode *node = index.isValid() && index.model() == this ? nodeAt(index.row()) : nullptr;
    // Children and parents without children have nothing to fold. Going on with a count of 0 would
    // announce a row range that ends before it starts.
    if (!node || node->children.isEmpty()) {
        return;
    }

    const int row = index.row();
    const int count = node->children.size();
    const bool collapsing = !node->collapse;
    if (collapsing) {
        // The range must be announced while listNodes still has its old content. A parent in row 0
        // with three children announces rows 1 to 3, both when they go and when they come back.
        beginRemoveRows(QModelIndex(), row + 1, row + count);
    } else {
        beginInsertRows(QModelIndex(), row + 1, row + count);
    }
    // The flag has to change before refreshList, which decides by it whether the children are
    // listed, and both must happen between the begin and end calls.
    node->collapse = collapsing;
    refreshList();
    if (collapsing) {
        endRemoveRows();
    } else {
        endInsertRows();
    }
}

void NavModel::clearNodes()
{
    // The list only borrows the pointers that treeNodes owns, so it is emptied first and never
    // holds a deleted node. A node's children are deleted before the node, because only it knows
    // them.
    listNodes.clear();
    for (TreeNode *parent : qAsConst(treeNodes)) {
        qDeleteAll(parent->children);
        delete parent;
    }
    treeNodes.clear();
}

// Rebuilds the visible rows from the tree without notifying anyone; callers must wrap it in a
// model reset or a row insertion or removal.
void NavModel::refreshList()
{
    listNodes.clear();
    for (TreeNode *parent : qAsConst(treeNodes)) {
        listNodes.append({parent->text, parent});
        if (parent->collapse) {
            continue;
        }
        for (TreeNode *child : qAsConst(parent->children)) {
            child->last = false;
            listNodes.append({child->text, child});
        }
        // After an unfolded parent with children, the final entry is its last child, which gets
        // the closing separator. Without children it is the parent itself, where the flag has no
        // effect because paint tests it only at level 2.
        listNodes.last().node->last = true;
    }
}

// The parent must be a NavListView: for any other object the cast gives null, and sizeHint and
// paint use nav without testing it.
NavDelegate::NavDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , nav(qobject_cast<NavListView *>(parent))
    , iconFont(IconFont::fontAwesome())
{
}

QSize NavDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const auto *node = reinterpret_cast<const TreeNode *>(quintptr(index.data(Qt::UserRole).toULongLong()));
    // Anything that is not a level 1 node, a missing node included, takes the child height. The
    // setting is limited here and not in the setter: -5 becomes 0 and 40000 becomes 32767.
    const int height = node && node->level == 1 ? nav->getParentHeight() : nav->getChildHeight();
    return QSize(50, qBound(0, height, MaxRowHeight));
}

void NavDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *node = reinterpret_cast<const TreeNode *>(quintptr(index.data(Qt::UserRole).toULongLong()));
    if (!node) {
        return;
    }

    const bool parent = node->level == 1;
    const bool selected = option.state & QStyle::State_Selected;
    const bool hover = option.state & QStyle::State_MouseOver;

    QColor bgColor;
    QColor textColor;
    QColor tipBgColor;
    QColor tipTextColor;
    const QColor bgSelected = parent ? nav->getParentBgSelectedColor() : nav->getChildBgSelectedColor();
    const QColor textSelected = parent ? nav->getParentTextSelectedColor() : nav->getChildTextSelectedColor();
    // Selection wins over hover. The badge uses the selected colour pair in all three cases:
    // swapped on a selected or hovered row, so that it stands out from the row, and in normal
    // order on a plain one.
    if (selected) {
        bgColor = bgSelected;
        textColor = textSelected;
        tipBgColor = textSelected;
        tipTextColor = bgSelected;
    } else if (hover) {
        bgColor = parent ? nav->getParentBgHoverColor() : nav->getChildBgHoverColor();
        textColor = parent ? nav->getParentTextHoverColor() : nav->getChildTextHoverColor();
        tipBgColor = textSelected;
        tipTextColor = bgSelected;
    } else {
        bgColor = parent ? nav->getParentBgNormalColor() : nav->getChildBgNormalColor();
        textColor = parent ? nav->getParentTextNormalColor() : nav->getChildTextNormalColor();
        tipBgColor = bgSelected;
        tipTextColor = textSelected;
    }

    const QRect rect = option.rect;
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();

    // The same painter goes on to draw other rows, so pen, brush, font and render hint are put
    // back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, bgColor);

    // The side line and the triangle mark the selected or hovered child.
    if (!parent && (selected || hover)) {
        const int lineWidth = nav->getLineWidth();
        // QPen draws width 0 as a one-pixel line, so a width of zero or less has to be caught here
        // for the line to disappear.
        if (nav->getLineVisible() && lineWidth > 0) {
            const int penWidth = DrawBounds::penWidth(lineWidth);
            painter->setPen(QPen(nav->getLineColor(), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            const double lineX = nav->getLineLeft() ? x : w;
            // The square cap adds half the pen width at each end, so the ends are drawn in by that
            // much: with width 6 in a 30 pixel row the line runs from 3 to 27 and covers 0 to 30.
            // It is centred on the edge, so on the left 3 of its 6 pixels lie inside the row.
            painter->drawLine(QPointF(lineX, y + penWidth / 2.0), QPointF(lineX, y + h - penWidth / 2.0));
        }

        // The glyph size is the parents' font size plus the triangle width, even though only child
        // rows show it: 12 + 6 gives 18 pixels with the defaults.
        const qint64 triangleSize = qint64(nav->getParentFontSize()) + nav->getTriangleWidth();
        if (nav->getTriangleVisible() && nav->getTriangleWidth() > 0 && triangleSize > 0) {
            painter->setFont(pixelFont(iconFont, triangleSize));
            painter->setPen(nav->getTriangleColor());
            if (nav->getTriangleLeft()) {
                painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, IconCaretRight);
            } else {
                painter->drawText(rect, Qt::AlignRight | Qt::AlignVCenter, IconCaretLeft);
            }
        }
    }

    // Each parent gets a line at its foot, unfolded or not, and so does the last child of a group;
    // children in between get none.
    if (nav->getSeparateVisible() && (parent || (node->level == 2 && node->last))) {
        painter->setPen(QPen(nav->getSeparateColor(), DrawBounds::penWidth(nav->getSeparateHeight()),
                             Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(QPointF(x, y + h), QPointF(qint64(x) + w, y + h));
    }

    // A child row without a caption keeps the parents' font size for its badge and icon.
    qint64 fontSize = nav->getParentFontSize();
    if (!node->text.isEmpty()) {
        qint64 margin = nav->getParentMargin();
        if (node->level == 2) {
            margin = nav->getChildMargin();
            fontSize = nav->getChildFontSize();
        }
        painter->setFont(pixelFont(QFont(), fontSize));
        painter->setPen(textColor);
        // The margin is taken off on both sides: with a row of 200 and a margin of 35 the text
        // gets 130 pixels starting at 35. Because margin is 64 bits wide, these terms cannot
        // overflow.
        painter->drawText(boundedRect(x + margin, y, w - 2 * margin, h), Qt::AlignLeft | Qt::AlignVCenter, node->text);
    }

    const bool showTip = nav->getTipVisible() && !node->tip.isEmpty();
    if (showTip) {
        const int q = h / 4;
        const double tipWidth = DrawBounds::extent(nav->getTipWidth());
        // The badge is about half the row high and centred: a row of 35 gives q = 8, a height of
        // 16 and a top offset of 9. It ends 5 pixels before the row's right edge, and the radius q
        // makes its ends half circles. Its width is fixed and does not follow the text.
        const QRectF box(rect.right() - tipWidth - 5, y + (h - 2 * q) / 2, tipWidth, 2 * q);
        painter->setFont(pixelFont(QFont(), fontSize - 2));
        painter->setPen(Qt::NoPen);
        painter->setBrush(tipBgColor);
        painter->drawRoundedRect(box, q, q, Qt::AbsoluteSize);
        painter->setPen(tipTextColor);
        painter->setBrush(Qt::NoBrush);
        painter->drawText(box, Qt::AlignCenter, badgeText(node->tip));
    }

    // The icon box starts at the margin counted from the view's left edge, not the row's.
    QRect iconRect = rect;
    iconRect.setLeft(DrawBounds::length(parent ? nav->getParentIconMargin() : nav->getChildIconMargin()));
    painter->setFont(pixelFont(iconFont, fontSize));
    painter->setPen(textColor);
    // A glyph of the item's own takes precedence. Without one, a parent shows plus when folded and
    // minus when unfolded, and a child shows nothing.
    if (!node->icon.isNull()) {
        painter->drawText(iconRect, Qt::AlignLeft | Qt::AlignVCenter, node->icon);
    } else if (parent) {
        painter->drawText(iconRect, Qt::AlignLeft | Qt::AlignVCenter, node->collapse ? IconPlus : IconMinus);
    }

    iconRect.setRight(w - 10);
    // The badge and the fold arrow share the right end of the row, so a visible badge suppresses
    // the arrow. The arrow uses the icon font and text colour set above.
    if (parent && nav->getRightIconVisible() && !showTip) {
        painter->drawText(iconRect, Qt::AlignRight | Qt::AlignVCenter,
                          node->collapse ? IconChevronRight : IconChevronDown);
    }

    painter->restore();
}

NavListView::NavListView(QWidget *parent)
    : QListView(parent)
    , rightIconVisible(true)
    , tipVisible(true)
    , tipWidth(40)
    , separateVisible(true)
    , separateHeight(1)
    , separateColor(40, 43, 51)
    , lineLeft(true)
    , lineVisible(true)
    , lineWidth(6)
    , lineColor(0, 187, 158)
    , triangleLeft(false)
    , triangleVisible(true)
    , triangleWidth(6)
    , triangleColor(250, 250, 250)
    , parentIconMargin(10)
    , parentMargin(30)
    , parentFontSize(12)
    , parentHeight(35)
    , parentBgNormalColor(57, 61, 73)
    , parentBgSelectedColor(78, 83, 102)
    , parentBgHoverColor(78, 83, 102)
    , parentTextNormalColor(250, 250, 250)
    , parentTextSelectedColor(250, 250, 250)
    , parentTextHoverColor(250, 250, 250)
    , childIconMargin(15)
    , childMargin(35)
    , childFontSize(12)
    , childHeight(30)
    , childBgNormalColor(40, 43, 51)
    , childBgSelectedColor(20, 20, 20)
    , childBgHoverColor(20, 20, 20)
    , childTextNormalColor(180, 180, 180)
    , childTextSelectedColor(250, 250, 250)
    , childTextHoverColor(255, 255, 255)
    , expendMode(ExpendMode_SingleClick)
{
    // The row painter shows the row under the mouse.
    setMouseTracking(true);
    // Both objects are children of the view, which deletes them. They must exist before setItems
    // below, which fills the model and attaches both to the view.
    navModel = new NavModel(this);
    navDelegate = new NavDelegate(this);
    // The name pressed covers this class's slot and three signals, so the slot has to be picked by
    // its parameter type and the base class signal by its qualified name.
    connect(this, &QAbstractItemView::pressed, this, qOverload<const QModelIndex &>(&NavListView::pressed));
    // This wiring must match the initial expendMode, single click; setExpendMode replaces it
    // later.
    connect(this, &QAbstractItemView::clicked, navModel, &NavModel::expand);

    const QStringList demo = {
        QStringLiteral("主界面||0|正常|"),
        QStringLiteral("地图监控|主界面|||0xf03e"),
        QStringLiteral("视频监控|主界面|||0xf03d"),
        QStringLiteral("设备监控|主界面|||0xf108"),
        QStringLiteral("系统设置||0||"),
        QStringLiteral("防区信息|系统设置|||0xf0e8"),
        QStringLiteral("位置调整|系统设置|||0xf060"),
        QStringLiteral("地图编辑|系统设置|||0xf03e"),
    };
    setItems(demo.join(QLatin1Char(',')));
}

void NavListView::pressed(const QModelIndex &data)
{
    const TreeNode *node = data.model() == navModel ? navModel->nodeAt(data.row()) : nullptr;
    if (!node) {
        return;
    }

    const QString text = data.data(Qt::DisplayRole).toString();
    const QString &parentText = node->parentText;
    // A parent row has an empty parentText, which is normally not among the captions, so
    // parentIndex is -1 and index is looked up among the parents instead.
    const int parentIndex = parentTexts.indexOf(parentText);
    const int index = parentIndex >= 0 ? childTexts.at(parentIndex).indexOf(text) : parentTexts.indexOf(text);

    int childIndex = -1;
    if (parentIndex >= 0) {
        // The offset counts the children of the parents already passed. With two parents of three
        // children each, the second child of the second parent gives 3 + 1 = 4, whether or not the
        // first parent is folded.
        int offset = 0;
        for (const QStringList &children : qAsConst(childTexts)) {
            const int at = children.indexOf(text);
            if (at >= 0) {
                childIndex = offset + at;
                break;
            }
            offset += children.size();
        }
    }

    Q_EMIT pressed(text, parentText);
    Q_EMIT pressed(index, parentIndex);
    Q_EMIT pressed(childIndex);
}

void NavListView::setData(const QStringList &listItems)
{
    navModel->setItems(listItems);
    setModel(navModel);
    setItemDelegate(navDelegate);
}

QString NavListView::getItems() const { return items; }
bool NavListView::getRightIconVisible() const { return rightIconVisible; }
bool NavListView::getTipVisible() const { return tipVisible; }
int NavListView::getTipWidth() const { return tipWidth; }

bool NavListView::getSeparateVisible() const { return separateVisible; }
int NavListView::getSeparateHeight() const { return separateHeight; }
QColor NavListView::getSeparateColor() const { return separateColor; }

bool NavListView::getLineLeft() const { return lineLeft; }
bool NavListView::getLineVisible() const { return lineVisible; }
int NavListView::getLineWidth() const { return lineWidth; }
QColor NavListView::getLineColor() const { return lineColor; }

bool NavListView::getTriangleLeft() const { return triangleLeft; }
bool NavListView::getTriangleVisible() const { return triangleVisible; }
int NavListView::getTriangleWidth() const { return triangleWidth; }
QColor NavListView::getTriangleColor() const { return triangleColor; }

int NavListView::getParentIconMargin() const { return parentIconMargin; }
int NavListView::getParentMargin() const { return parentMargin; }
int NavListView::getParentFontSize() const { return parentFontSize; }
int NavListView::getParentHeight() const { return parentHeight; }
QColor NavListView::getParentBgNormalColor() const { return parentBgNormalColor; }
QColor NavListView::getParentBgSelectedColor() const { return parentBgSelectedColor; }
QColor NavListView::getParentBgHoverColor() const { return parentBgHoverColor; }
QColor NavListView::getParentTextNormalColor() const { return parentTextNormalColor; }
QColor NavListView::getParentTextSelectedColor() const { return parentTextSelectedColor; }
QColor NavListView::getParentTextHoverColor() const { return parentTextHoverColor; }

int NavListView::getChildIconMargin() const { return childIconMargin; }
int NavListView::getChildMargin() const { return childMargin; }
int NavListView::getChildFontSize() const { return childFontSize; }
int NavListView::getChildHeight() const { return childHeight; }
QColor NavListView::getChildBgNormalColor() const { return childBgNormalColor; }
QColor NavListView::getChildBgSelectedColor() const { return childBgSelectedColor; }
QColor NavListView::getChildBgHoverColor() const { return childBgHoverColor; }
QColor NavListView::getChildTextNormalColor() const { return childTextNormalColor; }
QColor NavListView::getChildTextSelectedColor() const { return childTextSelectedColor; }
QColor NavListView::getChildTextHoverColor() const { return childTextHoverColor; }

NavListView::ExpendMode NavListView::getExpendMode() const { return expendMode; }

QSize NavListView::sizeHint() const
{
    return QSize(200, 300);
}

QSize NavListView::minimumSizeHint() const
{
    return QSize(20, 20);
}

void NavListView::setItems(const QString &items)
{
    // Stores the string as well as comparing it. Setting the same string again therefore keeps the
    // folding the user has changed since.
    if (!assignChanged(this->items, items)) {
        return;
    }

    const QStringList list = items.split(QLatin1Char(','));
    setData(list);

    parentTexts.clear();
    childTexts.clear();
    // Splitting by the same rules as the model keeps these lists in step with its tree. Each
    // parent adds one entry to both lists, an empty one if it has no children, because pressed
    // uses one index for both.
    const SplitItems split(list);
    for (const QStringList &fields : split.items) {
        if (!SplitItems::isParent(fields)) {
            continue;
        }
        QStringList children;
        for (int i : split.childrenOf(fields.at(0))) {
            children.append(split.items.at(i).at(0));
        }
        parentTexts.append(fields.at(0));
        childTexts.append(children);
    }
}

// The drawing settings are read by the row painter at every paint: storing them is all.
void NavListView::setRightIconVisible(bool rightIconVisible) { this->rightIconVisible = rightIconVisible; }
void NavListView::setTipVisible(bool tipVisible) { this->tipVisible = tipVisible; }
void NavListView::setTipWidth(int tipWidth) { this->tipWidth = tipWidth; }

void NavListView::setSeparateVisible(bool separateVisible) { this->separateVisible = separateVisible; }
// Used as the pen width of the separator; it adds nothing to the row height.
void NavListView::setSeparateHeight(int separateHeight) { this->separateHeight = separateHeight; }
void NavListView::setSeparateColor(const QColor &separateColor) { this->separateColor = separateColor; }

void NavListView::setLineLeft(bool lineLeft) { this->lineLeft = lineLeft; }
void NavListView::setLineVisible(bool lineVisible) { this->lineVisible = lineVisible; }
void NavListView::setLineWidth(int lineWidth) { this->lineWidth = lineWidth; }
void NavListView::setLineColor(const QColor &lineColor) { this->lineColor = lineColor; }

void NavListView::setTriangleLeft(bool triangleLeft) { this->triangleLeft = triangleLeft; }
void NavListView::setTriangleVisible(bool triangleVisible) { this->triangleVisible = triangleVisible; }
// Zero or less hides the triangle. Otherwise the value is added to the parents' font size, so it
// enlarges the glyph and is not its width in pixels.
void NavListView::setTriangleWidth(int triangleWidth) { this->triangleWidth = triangleWidth; }
void NavListView::setTriangleColor(const QColor &triangleColor) { this->triangleColor = triangleColor; }

void NavListView::setParentIconMargin(int parentIconMargin) { this->parentIconMargin = parentIconMargin; }
void NavListView::setParentMargin(int parentMargin) { this->parentMargin = parentMargin; }
// Also affects child rows: it sizes their triangle, and the badge and icon of a child without a
// caption.
void NavListView::setParentFontSize(int parentFontSize) { this->parentFontSize = parentFontSize; }
void NavListView::setParentHeight(int parentHeight) { this->parentHeight = parentHeight; }
void NavListView::setParentBgNormalColor(const QColor &color) { parentBgNormalColor = color; }
void NavListView::setParentBgSelectedColor(const QColor &color) { parentBgSelectedColor = color; }
void NavListView::setParentBgHoverColor(const QColor &color) { parentBgHoverColor = color; }
void NavListView::setParentTextNormalColor(const QColor &color) { parentTextNormalColor = color; }
void NavListView::setParentTextSelectedColor(const QColor &color) { parentTextSelectedColor = color; }
void NavListView::setParentTextHoverColor(const QColor &color) { parentTextHoverColor = color; }

void NavListView::setChildIconMargin(int childIconMargin) { this->childIconMargin = childIconMargin; }
void NavListView::setChildMargin(int childMargin) { this->childMargin = childMargin; }
void NavListView::setChildFontSize(int childFontSize) { this->childFontSize = childFontSize; }
void NavListView::setChildHeight(int childHeight) { this->childHeight = childHeight; }
void NavListView::setChildBgNormalColor(const QColor &color) { childBgNormalColor = color; }
void NavListView::setChildBgSelectedColor(const QColor &color) { childBgSelectedColor = color; }
void NavListView::setChildBgHoverColor(const QColor &color) { childBgHoverColor = color; }
void NavListView::setChildTextNormalColor(const QColor &color) { childTextNormalColor = color; }
void NavListView::setChildTextSelectedColor(const QColor &color) { childTextSelectedColor = color; }
void NavListView::setChildTextHoverColor(const QColor &color) { childTextHoverColor = color; }

void NavListView::setCurrentRow(int row)
{
    // Rows shift with folding: with two parents of three children each, the second parent is row
    // 4, or row 1 once the first is folded. A row out of range gives an invalid index, so no row
    // becomes current. The pressed signals are not emitted, as they follow mouse presses.
    setCurrentIndex(navModel->index(row, 0));
}

void NavListView::setExpendMode(const ExpendMode &expendMode)
{
    if (!assignEnumerator(this->expendMode, expendMode)) {
        return;
    }
    // Both signals are disconnected first, whichever was in use; disconnecting an absent
    // connection does nothing. A leftover one would call expand twice during a double click and
    // undo the fold. With ExpendMode_NoClick neither is connected again, and parents stay as they
    // are.
    disconnect(this, &QAbstractItemView::clicked, navModel, &NavModel::expand);
    disconnect(this, &QAbstractItemView::doubleClicked, navModel, &NavModel::expand);
    if (expendMode == ExpendMode_SingleClick) {
        connect(this, &QAbstractItemView::clicked, navModel, &NavModel::expand);
    } else if (expendMode == ExpendMode_DoubleClick) {
        connect(this, &QAbstractItemView::doubleClicked, navModel, &NavModel::expand);
    }
}
