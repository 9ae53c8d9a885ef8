#ifndef XLISTWIDGET_H
#define XLISTWIDGET_H

#include "zebwidgets_global.h"

#include <QListWidget>
#include <QPersistentModelIndex>
#include <QPixmap>

#include <memory>

class QAction;
class QScrollBar;
class SheetTwin;

// Equal tiles, each a picture above a caption, in rows that wrap with the width, on a dark
// background.  The tile under the mouse shows the hover picture, a slim scroll bar of its
// own runs along one side, and the context menu offers edit, add and delete entries whose
// choice is reported by menuClicked; the list itself changes no tile on them.  By default
// it shows 100 meeting rooms "3%1楼会议室".
class ZEBWIDGETS_EXPORT XListWidget : public QListWidget
{
    Q_OBJECT

    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor selectTextColor READ getSelectTextColor WRITE setSelectTextColor)
    Q_PROPERTY(QColor selectBgColor READ getSelectBgColor WRITE setSelectBgColor)
    Q_PROPERTY(QColor hoverTextColor READ getHoverTextColor WRITE setHoverTextColor)
    Q_PROPERTY(QColor hoverBgColor READ getHoverBgColor WRITE setHoverBgColor)
    // The count comes before the texts: a form sets them in this order, and a count set after
    // the texts would make new captions over them.
    Q_PROPERTY(int itemCount READ getItemCount WRITE setItemCount)
    Q_PROPERTY(QString itemTexts READ getItemTexts WRITE setItemTexts)
    Q_PROPERTY(QPixmap normalPixmap READ getNormalPixmap WRITE setNormalPixmap)
    Q_PROPERTY(QPixmap selectPixmap READ getSelectPixmap WRITE setSelectPixmap)
    Q_PROPERTY(QPixmap hoverPixmap READ getHoverPixmap WRITE setHoverPixmap)
    Q_PROPERTY(int itemWidth READ getItemWidth WRITE setItemWidth)
    Q_PROPERTY(int itemHeight READ getItemHeight WRITE setItemHeight)
    Q_PROPERTY(int scrollWidth READ getScrollWidth WRITE setScrollWidth)
    Q_PROPERTY(bool scrollLeft READ getScrollLeft WRITE setScrollLeft)
    Q_PROPERTY(QColor scrollColor READ getScrollColor WRITE setScrollColor)
    Q_PROPERTY(bool enableEdit READ getEnableEdit WRITE setEnableEdit)
    Q_PROPERTY(bool enableAdd READ getEnableAdd WRITE setEnableAdd)
    Q_PROPERTY(bool enableDelete READ getEnableDelete WRITE setEnableDelete)

public:
    explicit XListWidget(QWidget *parent = nullptr);
    ~XListWidget() override;

protected:
    // The delete action's menu runs from the heap: the list may be deleted while it is open.
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The tiles are drawn as the list's twin draws them, under its rules.
    QStyleOptionViewItem viewOptions() const override;
    // Gives the tile that showed the hover picture its plain pictures back.
    void leaveEvent(QEvent *event) override;

private:
    QColor textColor;
    QColor bgColor;
    QColor selectTextColor;
    QColor selectBgColor;
    QColor hoverTextColor;
    QColor hoverBgColor;
    QString itemTexts;
    QPixmap normalPixmap;
    QPixmap selectPixmap;
    QPixmap hoverPixmap;
    int itemCount;
    int itemWidth;
    int itemHeight;
    int scrollWidth;
    bool scrollLeft;
    QColor scrollColor;
    bool enableEdit;
    bool enableAdd;
    bool enableDelete;

    // Holds the list's style sheet and draws the list and its tiles; the side bar has the sheet
    // too.  A sheet set on the list goes over them.
    std::unique_ptr<SheetTwin> twin;
    QScrollBar *scrollBar = nullptr;
    QAction *actionEdit = nullptr;
    QAction *actionAdd = nullptr;
    QAction *actionDelete = nullptr;
    QPersistentModelIndex hoverIndex; // the tile that showed the hover picture last

    // The pictures of a tile that the mouse is not over.
    QIcon plainIcon() const;
    // The pictures of a tile, the hover picture included.
    QIcon tileIcon() const;

private Q_SLOTS:
    void initForm();
    void initAction();
    void initStyle();
    void initScroll();
    void initPixmap();
    void initItem();
    // Named apart from the list's own itemClicked and itemEntered signals, which they
    // receive, so those stay reachable as &XListWidget::itemEntered.
    void tileClicked(QListWidgetItem *item);
    void tileEntered(QListWidgetItem *item);
    // Receives the actions' triggers (named apart from the menuClicked signal).
    void actionTriggered();
    void setRange(int min, int max);

public:
    QColor getTextColor() const;
    QColor getBgColor() const;
    QColor getSelectTextColor() const;
    QColor getSelectBgColor() const;
    QColor getHoverTextColor() const;
    QColor getHoverBgColor() const;
    QString getItemTexts() const;
    QPixmap getNormalPixmap() const;
    QPixmap getSelectPixmap() const;
    QPixmap getHoverPixmap() const;
    int getItemCount() const;
    int getItemWidth() const;
    int getItemHeight() const;
    int getScrollWidth() const;
    bool getScrollLeft() const;
    QColor getScrollColor() const;
    bool getEnableEdit() const;
    bool getEnableAdd() const;
    bool getEnableDelete() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setTextColor(const QColor &textColor);
    void setBgColor(const QColor &bgColor);
    void setSelectTextColor(const QColor &selectTextColor);
    void setSelectBgColor(const QColor &selectBgColor);
    void setHoverTextColor(const QColor &hoverTextColor);
    void setHoverBgColor(const QColor &hoverBgColor);
    // Captions separated by "|"; the tiles are made anew, one per non-empty caption.
    void setItemTexts(const QString &itemTexts);
    // Every tile takes the new pictures at once.
    void setNormalPixmap(const QPixmap &normalPixmap);
    void setSelectPixmap(const QPixmap &selectPixmap);
    void setHoverPixmap(const QPixmap &hoverPixmap);
    // Generates the captions "3%1楼会议室" with 00, 01... as itemTexts.  A count below 1 is
    // ignored, one above 100,000 taken as 100,000 (some 40 MB of tiles).
    void setItemCount(int itemCount);
    // The size of every tile, at most 10000 pixels either way.
    void setItemWidth(int itemWidth);
    void setItemHeight(int itemHeight);
    // The side bar's width is also the inset of the tiles on its side.
    void setScrollWidth(int scrollWidth);
    void setScrollLeft(bool scrollLeft);
    void setScrollColor(const QColor &scrollColor);
    // A disabled entry stays in the menu, greyed.
    void setEnableEdit(bool enableEdit);
    void setEnableAdd(bool enableAdd);
    void setEnableDelete(bool enableDelete);

Q_SIGNALS:
    // A tile was clicked.  `index` is the place of the first caption equal to `text` in
    // itemTexts split at "|", empty parts counted.
    void itemClicked(int index, const QString &text);
    // An entry of the context menu was chosen: "编辑", "添加" or "删除".
    void menuClicked(const QString &text);
};

#endif // XLISTWIDGET_H
