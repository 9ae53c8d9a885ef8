#ifndef XLISTWIDGETVS_H
#define XLISTWIDGETVS_H

#include "zebwidgets_global.h"

#include <QListWidget>
#include <QPixmap>

#include <memory>

class QModelIndex;
class QPushButton;
class TitledList;

// A titled grid of caption buttons on a dark theme, with a slim scroll bar of its own at
// one side.  Clicking a button reports its caption; pressing one and moving the mouse past
// the start-drag distance drags the caption out as plain text (the seats of XListWidgetVT
// take it as their names).  By default it holds 100 cameras under the title "指挥大厅".
//
// Every caption is a row with its button (itemWidget()) from the moment it is built; the
// row's item keeps the caption as its accessible text too.  The buttons of rows far out of
// view are hidden and wait outside the list, so a list of thousands of captions builds,
// shows and scrolls in time linear in the rows and a new colour restyles only the buttons
// near the view; the row with the keyboard focus keeps its button shown.
class ZEBWIDGETS_EXPORT XListWidgetVS : public QListWidget
{
    Q_OBJECT

    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor selectTextColor READ getSelectTextColor WRITE setSelectTextColor)
    Q_PROPERTY(QColor selectBgColor READ getSelectBgColor WRITE setSelectBgColor)
    Q_PROPERTY(QColor hoverTextColor READ getHoverTextColor WRITE setHoverTextColor)
    Q_PROPERTY(QColor hoverBgColor READ getHoverBgColor WRITE setHoverBgColor)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)
    Q_PROPERTY(QColor titleColor READ getTitleColor WRITE setTitleColor)
    // The count comes before the texts: a form sets them in this order, and a count set after
    // the texts would make new captions over them.
    Q_PROPERTY(int itemCount READ getItemCount WRITE setItemCount)
    Q_PROPERTY(QString itemTexts READ getItemTexts WRITE setItemTexts)
    Q_PROPERTY(QColor itemColor READ getItemColor WRITE setItemColor)
    Q_PROPERTY(int itemWidth READ getItemWidth WRITE setItemWidth)
    Q_PROPERTY(int itemHeight READ getItemHeight WRITE setItemHeight)
    Q_PROPERTY(int scrollWidth READ getScrollWidth WRITE setScrollWidth)
    Q_PROPERTY(bool scrollLeft READ getScrollLeft WRITE setScrollLeft)
    Q_PROPERTY(QColor scrollColor READ getScrollColor WRITE setScrollColor)

public:
    explicit XListWidgetVS(QWidget *parent = nullptr);
    ~XListWidgetVS() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Rows show their widgets as they come near the view (see the class comment).
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent *event) override;
    // The items are drawn as the list's twin draws them, under its rules.
    QStyleOptionViewItem viewOptions() const override;
    // Watches the item buttons: a press and a move past the start-drag distance start a drag.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<TitledList> rows;
    // Where the view's delegate puts the widget of a row.
    void placeRow(QWidget *widget, const QModelIndex &row);
    QPixmap dragPixmap;  // shown under the mouse while a caption is dragged
    bool pressed;        // a mouse button went down on an item button of this list
    QPoint pressPos;     // where, in that button's coordinates

    // Clicks the button, drags its caption out and ends its press; false when the button
    // did not survive the drag.
    bool dragCaption(QPushButton *button);

private Q_SLOTS:
    void initForm();
    // The style sheet, then the drag picture in the current row size.
    void initStyle();
    void initScroll();
    void initItem();
    // Receives the clicks of the row buttons (named apart from the signal, which needs no
    // overload selection then).
    void buttonClicked();
    void setRange(int min, int max);

public:
    QColor getTextColor() const;
    QColor getBgColor() const;
    QColor getSelectTextColor() const;
    QColor getSelectBgColor() const;
    QColor getHoverTextColor() const;
    QColor getHoverBgColor() const;
    QString getTitle() const;
    QColor getTitleColor() const;
    QString getItemTexts() const;
    QColor getItemColor() const;
    int getItemCount() const;
    int getItemWidth() const;
    int getItemHeight() const;
    int getScrollWidth() const;
    bool getScrollLeft() const;
    QColor getScrollColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setTextColor(const QColor &textColor);
    void setBgColor(const QColor &bgColor);
    void setSelectTextColor(const QColor &selectTextColor);
    // Also the fill of the drag picture.
    void setSelectBgColor(const QColor &selectBgColor);
    void setHoverTextColor(const QColor &hoverTextColor);
    void setHoverBgColor(const QColor &hoverBgColor);
    void setTitle(const QString &title);
    void setTitleColor(const QColor &titleColor);
    // Captions separated by "|"; every row is made anew, one button per non-empty caption.
    void setItemTexts(const QString &itemTexts);
    void setItemColor(const QColor &itemColor);
    // Generates the captions "移动摄像机00", "移动摄像机01"... as itemTexts.  A count
    // below 1 is ignored, one above 1,000 taken as 1,000: every row has its button, and
    // 1,000 rows hold up to some 7.5 MB once all have been in view.
    void setItemCount(int itemCount);
    // The row size of every button row; the drag picture follows at the next style change.
    // Rows are at most 10000 pixels either way.
    void setItemWidth(int itemWidth);
    void setItemHeight(int itemHeight);
    // The title row follows a new width at the next resize.
    void setScrollWidth(int scrollWidth);
    void setScrollLeft(bool scrollLeft);
    void setScrollColor(const QColor &scrollColor);

Q_SIGNALS:
    // A button was clicked, or a drag started from it.  `index` is the place of the first
    // caption equal to `text` in itemTexts split at "|", empty parts counted.
    void itemClicked(int index, const QString &text);
};

#endif // XLISTWIDGETVS_H
