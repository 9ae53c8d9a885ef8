#ifndef XLISTWIDGETVT_H
#define XLISTWIDGETVT_H

#include "zebwidgets_global.h"

#include <QListWidget>

#include <memory>

class QModelIndex;
class TitledList;

// A titled grid of seats on a dark theme, with a slim scroll bar of its own at one side.
// Each seat shows a name above its caption; dragging plain text onto a seat (such as a
// caption dragged out of XListWidgetVS) lights the name while the drag is over it and
// makes the text its name when dropped, as a copy: the source keeps what it dragged.  By
// default it holds 100 seats under the title "控制大厅".
//
// Every caption is a row with its seat widget (itemWidget()) from the moment it is built; the
// row's item keeps the caption as its accessible text too.  The seats of rows far out of
// view are hidden and wait outside the list, so a list of thousands of seats builds, shows
// and scrolls in time linear in the rows and a new colour restyles only the seats near the
// view; the row with the keyboard focus keeps its seat shown.
class ZEBWIDGETS_EXPORT XListWidgetVT : public QListWidget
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
    explicit XListWidgetVT(QWidget *parent = nullptr);
    ~XListWidgetVT() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Rows show their widgets as they come near the view (see the class comment).
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent *event) override;
    // The items are drawn as the list's twin draws them, under its rules.
    QStyleOptionViewItem viewOptions() const override;

private:
    std::unique_ptr<TitledList> rows;
    // Where the view's delegate puts the widget of a row.
    void placeRow(QWidget *widget, const QModelIndex &row);

private Q_SLOTS:
    void initForm();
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
    void setSelectBgColor(const QColor &selectBgColor);
    void setHoverTextColor(const QColor &hoverTextColor);
    void setHoverBgColor(const QColor &hoverBgColor);
    void setTitle(const QString &title);
    void setTitleColor(const QColor &titleColor);
    // Captions separated by "|"; every row is made anew, one empty seat per non-empty
    // caption.
    void setItemTexts(const QString &itemTexts);
    void setItemColor(const QColor &itemColor);
    // Generates the captions "保障席00", "保障席01"... as itemTexts.  A count
    // below 1 is ignored, one above 1,000 taken as 1,000: every row has its seat, and
    // 1,000 rows hold up to some 20 MB once all have been in view.
    void setItemCount(int itemCount);
    // The row size of every seat, at most 10000 pixels either way.
    void setItemWidth(int itemWidth);
    void setItemHeight(int itemHeight);
    // The title row follows a new width at the next resize.
    void setScrollWidth(int scrollWidth);
    void setScrollLeft(bool scrollLeft);
    void setScrollColor(const QColor &scrollColor);

Q_SIGNALS:
    // A seat was clicked (its name or its caption).  `text` is the seat's caption and
    // `index` the place of the first caption equal to it in itemTexts split at "|", empty
    // parts counted.
    void itemClicked(int index, const QString &text);
};

#endif // XLISTWIDGETVT_H
