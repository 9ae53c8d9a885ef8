#ifndef NAVLISTVIEW_P_H
#define NAVLISTVIEW_P_H

// The model and the row painter of NavListView.  Internal: not installed, not exported.

#include <QAbstractListModel>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QStyledItemDelegate>

class NavListView;

// One parent or child entry of the menu.  Parents own their children.
struct TreeNode {
    int level = 1;          // 1 for a parent, 2 for a child
    bool collapse = false;  // parents: the children are hidden; always false for children
    bool last = false;      // the last row of an expanded parent's block (separator rule)
    QChar icon;             // glyph of the icon font; the null character means none
    QString text;
    QString tip;            // badge text; empty means no badge
    QString parentText;     // empty for parents
    QList<TreeNode *> children;
};

// One visible row.
struct ListNode {
    QString text;
    TreeNode *node = nullptr;
};

// The rows of the menu, built from the items of an item string.  Qt::UserRole carries the
// row's TreeNode, its address as an unsigned 64-bit integer.
class NavModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit NavModel(QObject *parent = nullptr);
    ~NavModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The node of a visible row, or null outside the rows.
    TreeNode *nodeAt(int row) const;

public Q_SLOTS:
    // An empty list changes nothing; otherwise the tree is built anew from the items.
    void setItems(const QStringList &items);
    // Folds or unfolds the parent shown in that row; other rows change nothing.
    void expand(const QModelIndex &index);

private:
    QList<TreeNode *> treeNodes;    // the parents in item order
    QList<ListNode> listNodes;      // the visible rows in display order

    void clearNodes();
    void refreshList();
};

// Paints every row of the view from the view's settings and the row's node, and gives each
// row the height of its level.
class NavDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit NavDelegate(QObject *parent);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    NavListView *nav;
    QFont iconFont;
};

#endif // NAVLISTVIEW_P_H
