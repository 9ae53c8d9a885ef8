#ifndef ZEB_TITLEDLIST_P_H
#define ZEB_TITLEDLIST_P_H

#include "listrows_p.h"

#include <QColor>
#include <QLabel>
#include <QListWidgetItem>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class ChildPictures;
class QListWidget;
class QWidget;

// The drag-source and drop-target lists are one design: a title row between two rules, then
// one widget row per caption in a wrapping grid, a slim side scroll bar, and one style
// sheet over all of it.  This holds their settings and builds their rows; each list supplies
// the widget of a caption row.
//
// A caption row is an item that keeps its caption (captionRole); its widget is made when the
// row comes into view and taken away when it is far out of view.  A styled widget costs far
// more than an item, and a view walks all its item widgets on every layout, so widgets for
// every row made a list of thousands of captions slow to build, show and resize.
class TitledList
{
public:
    // Makes the widget of a caption row from what the row's item keeps.
    using RowFactory = std::function<QWidget *(QListWidgetItem *row)>;

    // The caption of a row, kept by its item.  It is the row's accessible text too, so the
    // rows read aloud whether or not their widgets exist.
    static constexpr int captionRole = Qt::AccessibleTextRole;

    TitledList(QListWidget *list, const QString &title, int itemHeight, bool scrollLeft, RowFactory makeRow);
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

    // Appends the title row: a rule, the title, a rule.
    void buildTitle();
    // Every row anew: the title row, then one row for each non-empty caption.
    void buildRows();
    // Gives the caption rows in and near the view their widgets and takes the widgets of
    // rows a view's height or more out of view.  Returns whether any widget was made.
    bool showRowsInView();
    // Takes every row's widget: a hidden list has no row in view, and a list shown large once
    // must not keep a screenful of row widgets while hidden.
    void releaseRows();
    // Gives every caption row the stored row size.
    void resizeRows();
    // The title row as wide as the list leaves room for, then the side bar in place.
    void fitTitleAndBar();
    void placeBar();

    // Rows are being inserted: no widget is made or placed until they all are.
    bool building = false;

private:
    // The title and the row buttons look the same from frame to frame: the widgets of a row
    // that hold no others paint from kept pictures.
    void keepPictures(QWidget *row);

    const RowFactory makeRow;
    std::unique_ptr<ChildPictures> pictures;
    QVector<QPersistentModelIndex> shownRows; // the caption rows that have their widgets
    bool showing = false; // showRowsInView() runs; the layout it may start calls it again
};

// What both lists write alike: the getters and setters, the first step of construction, the
// side bar, the resize and the row widgets that follow the view.  The class names its title
// list `rows` and writes initStyle() and initItem() itself; `format` makes the captions of
// setItemCount.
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
        if (ListRows::assignCount(rows->itemCount, rows->itemTexts, itemCount, QStringLiteral(format))) { \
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
    void Class::updateEditorGeometries() \
    { \
        if (!rows->building) { \
            rows->showRowsInView(); \
            QListWidget::updateEditorGeometries(); \
        } \
    } \
    void Class::scrollContentsBy(int dx, int dy) \
    { \
        QListWidget::scrollContentsBy(dx, dy); \
        if (rows->showRowsInView()) { \
            QListWidget::updateEditorGeometries(); \
        } \
    } \
    void Class::showEvent(QShowEvent *event) \
    { \
        QListWidget::showEvent(event); \
        updateEditorGeometries(); \
    } \
    void Class::hideEvent(QHideEvent *event) \
    { \
        QListWidget::hideEvent(event); \
        rows->releaseRows(); \
    } \
    void Class::setRange(int min, int max) { rows->scrollBar->setRange(min, max); } \
    QSize Class::sizeHint() const { return QSize(300, 250); } \
    QSize Class::minimumSizeHint() const { return QSize(30, 25); }

#endif // ZEB_TITLEDLIST_P_H
