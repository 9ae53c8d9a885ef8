#ifndef ZEB_TITLEDLIST_P_H
#define ZEB_TITLEDLIST_P_H

#include "listrows_p.h"

#include <QAbstractItemDelegate>
#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QListWidgetItem>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QString>
#include <QStyleOptionViewItem>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class ChildPictures;
class QListWidget;
class SheetTwin;
class QWidget;

// The drag-source and drop-target lists are one design: a title row between two rules, then
// one widget row per caption in a wrapping grid, a slim side scroll bar, and one style
// sheet over all of it.  This holds their settings and builds their rows; each list supplies
// the widget of a caption row.
//
// The sheet is set where a sheet set on the list does not take its place: on the list's twin,
// which draws the list itself, on the viewport, which holds the rows near the view, and on the
// side bar.
//
// Every caption row is an item that keeps its caption (captionRole) and has its widget for as
// long as it lives; only the widgets of rows in and near the view are shown.  A view walks
// its item widgets after every inserted row and on every layout, a widget shown marks itself
// for the next paint, which walks all its later siblings for each one marked, and a styled
// widget shown is polished and laid out: thousands of shown widgets would make building,
// showing and resizing the list quadratic, and slow.  So the rows are all inserted before any
// widget is set, the widgets are set hidden and unpolished, and the view shows and places
// them as their rows come near the view.
//
// A new style sheet on the list is resolved again for every widget below it, shown or not,
// some 50 microseconds a button: a colour set on a list of thousands of rows would hold up
// the interface for most of a second.  So the widgets of rows away from the view wait outside
// the list, on shelves (windows that are never shown), and move into the view's viewport as
// their rows come near it: a new sheet, font or palette of the list reaches the title, the
// side bar and the rows near the view at once, and a row that comes later takes what it
// finds there as it moves in.

// A widget of a caption row, or a part of one, polished when it is first shown rather than
// soon after it is made: a styled widget's polish resolves its style sheet and measures its
// text, which the rows far out of view need only once they come near it.
template <typename Widget>
class TitledRowPart : public Widget
{
public:
    using Widget::Widget;

protected:
    bool event(QEvent *event) override
    {
        // Showing polishes a widget in any case.
        if (event->type() == QEvent::PolishRequest && !this->isVisible()) {
            return true;
        }
        return Widget::event(event);
    }
};

// The widget of a caption row, as the list builds it: the view shows every widget it is
// given, and a widget shown is polished and laid out.  While `held`, the widget ignores
// being shown, so that the list shows it when its row comes near the view.
class TitledRow
{
public:
    virtual ~TitledRow() = default;
    virtual QWidget *widget() = 0;
    // The widget has come into the view for the first time.  Style sheets of its own wait
    // until then: each move between the shelf and the view resolves them again, and the
    // widgets of rows that never come into view need none.
    virtual void joined() {}
    bool held = false;
    bool hasJoined = false;
};

template <typename Widget>
class TitledRowWidget : public TitledRowPart<Widget>, public TitledRow
{
public:
    using TitledRowPart<Widget>::TitledRowPart;

    QWidget *widget() override { return this; }

    void setVisible(bool visible) override
    {
        if (!(visible && held)) {
            TitledRowPart<Widget>::setVisible(visible);
        }
    }
};

class TitledList
{
public:
    // Makes the widget of a caption row, with no parent, from what the row's item keeps.
    using RowFactory = std::function<TitledRow *(QListWidgetItem *row)>;
    // Gives a row's widget the place the view's delegate gives it.
    using RowPlacer = std::function<void(QWidget *widget, const QModelIndex &row)>;

    // The caption of a row, kept by its item.  It is the row's accessible text too, so the
    // rows read aloud whether or not their widgets exist.
    static constexpr int captionRole = Qt::AccessibleTextRole;

    TitledList(QListWidget *list, const QString &title, int itemHeight, bool scrollLeft, RowFactory makeRow,
               RowPlacer placeRow);
    ~TitledList();

    QListWidget *const list;
    QScrollBar *scrollBar;
    QLabel *labTitle;

    QColor textColor;
    QColor bgColor;
    QColor selectTextColor;
    QColor selectBgColor;
    QColor hoverTextColor;
    QColor hoverBgColor;
    QString title;
    QColor titleColor;
    QString itemTexts;
    QColor itemColor;
    int itemCount;
    int itemWidth;
    int itemHeight;
    int scrollWidth;
    bool scrollLeft;
    QColor scrollColor;

    // The sheet of the list, its title and its buttons; `buttonRadius` rounds the buttons.
    QString styleSheet(int buttonRadius) const;
    // The list's twin draws the list and its items.  Called once the list holds this: the
    // events it brings reach the list's own handlers, which read it.
    void drawThroughTwin();
    // The options the list gives its items: the twin's (see SheetTwin::giveItemsTo).
    void giveItemsTo(QStyleOptionViewItem &option) const;
    // Gives the list's parts the sheet.
    void applySheet(int buttonRadius);

    // Appends the title row: a rule, the title, a rule.
    void buildTitle();
    // Every row anew: the title row, then one row with its widget for each non-empty caption.
    void buildRows();
    // Places and shows the widgets of the rows in and near the view, and puts those of rows a
    // view's height or more out of view on their shelves.
    void showRowsInView();
    // Gives every caption row the stored row size.
    void resizeRows();
    // The title row as wide as the list leaves room for, then the side bar in place.
    void fitTitleAndBar();
    void placeBar();

    // Rows are being built: no widget is placed or shown until they all are there.
    bool building = false;

private:
    // Whether a row's widget waits on a shelf, away from the view.
    bool shelved(const QWidget *widget) const;
    // Moves the widget of caption row `row`, hidden, onto its shelf, or into the viewport.
    void shelve(QWidget *widget, int row);
    void unshelve(QWidget *widget);
    // The title looks the same from frame to frame: the widgets of its row that hold no
    // others paint from kept pictures.  (The row buttons keep their pictures themselves.)
    void keepPictures(QWidget *row);

    const RowFactory makeRow;
    const RowPlacer placeRow;
    std::unique_ptr<SheetTwin> twin;
    std::unique_ptr<ChildPictures> pictures;
    // The parents of the widgets of rows away from the view, one for each run of rows, outside
    // the list.  A widget that changes windows is taken out of the old window's focus chain
    // by a walk through all of that chain, so no shelf holds more than a few dozen rows.
    std::vector<std::unique_ptr<QWidget>> shelves;
    QVector<QPersistentModelIndex> shownRows; // the caption rows whose widgets are shown
    bool showing = false; // showRowsInView() runs; the layout it may start calls it again
};

// What both lists write alike: the getters and setters, the first step of construction, the
// side bar, the resize, the row widgets shown as they come near the view, and their places,
// which the view's delegate gives them.  The class names its title list `rows` and writes
// initStyle() and initItem() itself; `format` makes the captions of setItemCount.
#define ZEB_TITLED_LIST_MEMBERS(Class, format) \
    ZEB_LIST_COLOR(Class, TextColor, rows->textColor) \
    ZEB_LIST_COLOR(Class, BgColor, rows->bgColor) \
    ZEB_LIST_COLOR(Class, SelectTextColor, rows->selectTextColor) \
    ZEB_LIST_COLOR(Class, SelectBgColor, rows->selectBgColor) \
    ZEB_LIST_COLOR(Class, HoverTextColor, rows->hoverTextColor) \
    ZEB_LIST_COLOR(Class, HoverBgColor, rows->hoverBgColor) \
    ZEB_LIST_COLOR(Class, TitleColor, rows->titleColor) \
    ZEB_LIST_COLOR(Class, ItemColor, rows->itemColor) \
    ZEB_LIST_COLOR(Class, ScrollColor, rows->scrollColor) \
    QString Class::getTitle() const { return rows->title; } \
    QString Class::getItemTexts() const { return rows->itemTexts; } \
    int Class::getItemCount() const { return rows->itemCount; } \
    int Class::getItemWidth() const { return rows->itemWidth; } \
    int Class::getItemHeight() const { return rows->itemHeight; } \
    int Class::getScrollWidth() const { return rows->scrollWidth; } \
    bool Class::getScrollLeft() const { return rows->scrollLeft; } \
    void Class::setTitle(const QString &title) \
    { \
        if (assignChanged(rows->title, title)) { \
            rows->labTitle->setText(title); \
        } \
    } \
    void Class::setItemTexts(const QString &itemTexts) \
    { \
        if (assignChanged(rows->itemTexts, itemTexts)) { \
            initItem(); \
        } \
    } \
    void Class::setItemCount(int itemCount) \
    { \
        if (ListRows::assignCount(rows->itemCount, rows->itemTexts, itemCount, QStringLiteral(format), \
                                  ListRows::maxWidgetRowCount)) { \
            initItem(); \
        } \
    } \
    void Class::setItemWidth(int itemWidth) \
    { \
        if (assignChanged(rows->itemWidth, itemWidth)) { \
            rows->resizeRows(); \
        } \
    } \
    void Class::setItemHeight(int itemHeight) \
    { \
        if (assignChanged(rows->itemHeight, itemHeight)) { \
            rows->resizeRows(); \
        } \
    } \
    void Class::setScrollWidth(int scrollWidth) \
    { \
        if (assignChanged(rows->scrollWidth, scrollWidth)) { \
            initStyle(); \
            initScroll(); \
        } \
    } \
    void Class::setScrollLeft(bool scrollLeft) \
    { \
        if (assignChanged(rows->scrollLeft, scrollLeft)) { \
            initStyle(); \
            initScroll(); \
        } \
    } \
    void Class::initForm() \
    { \
        rows->drawThroughTwin(); \
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &Class::setRange); \
        setItemCount(100); \
    } \
    void Class::initScroll() { rows->placeBar(); } \
    void Class::resizeEvent(QResizeEvent *event) \
    { \
        rows->fitTitleAndBar(); \
        QListWidget::resizeEvent(event); \
        /* A wider list lays its rows out again only later: rows that come into view now */ \
        /* need their widgets now. */ \
        updateEditorGeometries(); \
    } \
    /* The view's own placing would show every widget. */ \
    void Class::updateEditorGeometries() \
    { \
        if (!rows->building) { \
            rows->showRowsInView(); \
        } \
    } \
    void Class::scrollContentsBy(int dx, int dy) \
    { \
        QListWidget::scrollContentsBy(dx, dy); \
        rows->showRowsInView(); \
    } \
    void Class::showEvent(QShowEvent *event) \
    { \
        QListWidget::showEvent(event); \
        updateEditorGeometries(); \
    } \
    void Class::placeRow(QWidget *widget, const QModelIndex &row) \
    { \
        QStyleOptionViewItem option = viewOptions(); \
        option.rect = visualRect(row); \
        if (QAbstractItemDelegate *delegate = itemDelegate(row)) { \
            delegate->updateEditorGeometry(widget, option, row); \
        } \
    } \
    void Class::setRange(int min, int max) { rows->scrollBar->setRange(min, max); } \
    QStyleOptionViewItem Class::viewOptions() const \
    { \
        QStyleOptionViewItem option = QListWidget::viewOptions(); \
        rows->giveItemsTo(option); \
        return option; \
    } \
    QSize Class::sizeHint() const { return QSize(300, 250); } \
    QSize Class::minimumSizeHint() const { return QSize(30, 25); }

#endif // ZEB_TITLEDLIST_P_H
