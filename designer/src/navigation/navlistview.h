#ifndef NAVLISTVIEW_H
#define NAVLISTVIEW_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QListView>
#include <QStringList>

class NavModel;
class NavDelegate;

// A two-level navigation menu shown as a flat list: parent entries, each followed by its
// children unless it is folded.  The entries come from one item string, items separated
// by "," and each item "text|parentText|collapse|tip|icon" (a glyph code of the icon font in
// hexadecimal).  A click (or double click, by expendMode) on a parent folds or unfolds it;
// a press on any row is reported by its texts and by its positions among the captions.
//
// The drawing settings are read whenever a row is painted, so their setters only store:
// a new colour shows at the next repaint, a new row height when the view next lays out
// its rows.
class ZEBWIDGETS_EXPORT NavListView : public QListView
{
    Q_OBJECT

    Q_PROPERTY(QString items READ getItems WRITE setItems)
    Q_PROPERTY(bool rightIconVisible READ getRightIconVisible WRITE setRightIconVisible)
    Q_PROPERTY(bool tipVisible READ getTipVisible WRITE setTipVisible)
    Q_PROPERTY(int tipWidth READ getTipWidth WRITE setTipWidth)

    Q_PROPERTY(bool separateVisible READ getSeparateVisible WRITE setSeparateVisible)
    Q_PROPERTY(int separateHeight READ getSeparateHeight WRITE setSeparateHeight)
    Q_PROPERTY(QColor separateColor READ getSeparateColor WRITE setSeparateColor)

    Q_PROPERTY(bool lineLeft READ getLineLeft WRITE setLineLeft)
    Q_PROPERTY(bool lineVisible READ getLineVisible WRITE setLineVisible)
    Q_PROPERTY(int lineWidth READ getLineWidth WRITE setLineWidth)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)

    Q_PROPERTY(bool triangleLeft READ getTriangleLeft WRITE setTriangleLeft)
    Q_PROPERTY(bool triangleVisible READ getTriangleVisible WRITE setTriangleVisible)
    Q_PROPERTY(int triangleWidth READ getTriangleWidth WRITE setTriangleWidth)
    Q_PROPERTY(QColor triangleColor READ getTriangleColor WRITE setTriangleColor)

    Q_PROPERTY(int parentIconMargin READ getParentIconMargin WRITE setParentIconMargin)
    Q_PROPERTY(int parentMargin READ getParentMargin WRITE setParentMargin)
    Q_PROPERTY(int parentFontSize READ getParentFontSize WRITE setParentFontSize)
    Q_PROPERTY(int parentHeight READ getParentHeight WRITE setParentHeight)
    Q_PROPERTY(QColor parentBgNormalColor READ getParentBgNormalColor WRITE setParentBgNormalColor)
    Q_PROPERTY(QColor parentBgSelectedColor READ getParentBgSelectedColor WRITE setParentBgSelectedColor)
    Q_PROPERTY(QColor parentBgHoverColor READ getParentBgHoverColor WRITE setParentBgHoverColor)
    Q_PROPERTY(QColor parentTextNormalColor READ getParentTextNormalColor WRITE setParentTextNormalColor)
    Q_PROPERTY(QColor parentTextSelectedColor READ getParentTextSelectedColor WRITE setParentTextSelectedColor)
    Q_PROPERTY(QColor parentTextHoverColor READ getParentTextHoverColor WRITE setParentTextHoverColor)

    Q_PROPERTY(int childIconMargin READ getChildIconMargin WRITE setChildIconMargin)
    Q_PROPERTY(int childMargin READ getChildMargin WRITE setChildMargin)
    Q_PROPERTY(int childFontSize READ getChildFontSize WRITE setChildFontSize)
    Q_PROPERTY(int childHeight READ getChildHeight WRITE setChildHeight)
    Q_PROPERTY(QColor childBgNormalColor READ getChildBgNormalColor WRITE setChildBgNormalColor)
    Q_PROPERTY(QColor childBgSelectedColor READ getChildBgSelectedColor WRITE setChildBgSelectedColor)
    Q_PROPERTY(QColor childBgHoverColor READ getChildBgHoverColor WRITE setChildBgHoverColor)
    Q_PROPERTY(QColor childTextNormalColor READ getChildTextNormalColor WRITE setChildTextNormalColor)
    Q_PROPERTY(QColor childTextSelectedColor READ getChildTextSelectedColor WRITE setChildTextSelectedColor)
    Q_PROPERTY(QColor childTextHoverColor READ getChildTextHoverColor WRITE setChildTextHoverColor)

    Q_PROPERTY(ExpendMode expendMode READ getExpendMode WRITE setExpendMode)

public:
    // Which mouse action folds and unfolds a parent.
    enum ExpendMode : int {
        ExpendMode_SingleClick = 0,
        ExpendMode_DoubleClick = 1,
        ExpendMode_NoClick = 2
    };
    Q_ENUM(ExpendMode)

    explicit NavListView(QWidget *parent = nullptr);

private:
    NavModel *navModel;
    NavDelegate *navDelegate;
    QStringList parentTexts;            // the parents' captions in item order
    QList<QStringList> childTexts;      // per entry of parentTexts, its children's captions

    QString items;
    bool rightIconVisible;
    bool tipVisible;
    int tipWidth;

    bool separateVisible;
    int separateHeight;
    QColor separateColor;

    bool lineLeft;
    bool lineVisible;
    int lineWidth;
    QColor lineColor;

    bool triangleLeft;
    bool triangleVisible;
    int triangleWidth;
    QColor triangleColor;

    int parentIconMargin;
    int parentMargin;
    int parentFontSize;
    int parentHeight;
    QColor parentBgNormalColor;
    QColor parentBgSelectedColor;
    QColor parentBgHoverColor;
    QColor parentTextNormalColor;
    QColor parentTextSelectedColor;
    QColor parentTextHoverColor;

    int childIconMargin;
    int childMargin;
    int childFontSize;
    int childHeight;
    QColor childBgNormalColor;
    QColor childBgSelectedColor;
    QColor childBgHoverColor;
    QColor childTextNormalColor;
    QColor childTextSelectedColor;
    QColor childTextHoverColor;

    ExpendMode expendMode;

private Q_SLOTS:
    void pressed(const QModelIndex &data);
    void setData(const QStringList &listItems);

public:
    QString getItems() const;
    bool getRightIconVisible() const;
    bool getTipVisible() const;
    int getTipWidth() const;

    bool getSeparateVisible() const;
    int getSeparateHeight() const;
    QColor getSeparateColor() const;

    bool getLineLeft() const;
    bool getLineVisible() const;
    int getLineWidth() const;
    QColor getLineColor() const;

    bool getTriangleLeft() const;
    bool getTriangleVisible() const;
    int getTriangleWidth() const;
    QColor getTriangleColor() const;

    int getParentIconMargin() const;
    int getParentMargin() const;
    int getParentFontSize() const;
    int getParentHeight() const;
    QColor getParentBgNormalColor() const;
    QColor getParentBgSelectedColor() const;
    QColor getParentBgHoverColor() const;
    QColor getParentTextNormalColor() const;
    QColor getParentTextSelectedColor() const;
    QColor getParentTextHoverColor() const;

    int getChildIconMargin() const;
    int getChildMargin() const;
    int getChildFontSize() const;
    int getChildHeight() const;
    QColor getChildBgNormalColor() const;
    QColor getChildBgSelectedColor() const;
    QColor getChildBgHoverColor() const;
    QColor getChildTextNormalColor() const;
    QColor getChildTextSelectedColor() const;
    QColor getChildTextHoverColor() const;

    ExpendMode getExpendMode() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Rebuilds the rows (collapse states from the string) unless the string is unchanged.
    void setItems(const QString &items);

    void setRightIconVisible(bool rightIconVisible);
    void setTipVisible(bool tipVisible);
    void setTipWidth(int tipWidth);

    void setSeparateVisible(bool separateVisible);
    void setSeparateHeight(int separateHeight);
    void setSeparateColor(const QColor &separateColor);

    void setLineLeft(bool lineLeft);
    void setLineVisible(bool lineVisible);
    void setLineWidth(int lineWidth);
    void setLineColor(const QColor &lineColor);

    void setTriangleLeft(bool triangleLeft);
    void setTriangleVisible(bool triangleVisible);
    void setTriangleWidth(int triangleWidth);
    void setTriangleColor(const QColor &triangleColor);

    void setParentIconMargin(int parentIconMargin);
    void setParentMargin(int parentMargin);
    void setParentFontSize(int parentFontSize);
    void setParentHeight(int parentHeight);
    void setParentBgNormalColor(const QColor &parentBgNormalColor);
    void setParentBgSelectedColor(const QColor &parentBgSelectedColor);
    void setParentBgHoverColor(const QColor &parentBgHoverColor);
    void setParentTextNormalColor(const QColor &parentTextNormalColor);
    void setParentTextSelectedColor(const QColor &parentTextSelectedColor);
    void setParentTextHoverColor(const QColor &parentTextHoverColor);

    void setChildIconMargin(int childIconMargin);
    void setChildMargin(int childMargin);
    void setChildFontSize(int childFontSize);
    void setChildHeight(int childHeight);
    void setChildBgNormalColor(const QColor &childBgNormalColor);
    void setChildBgSelectedColor(const QColor &childBgSelectedColor);
    void setChildBgHoverColor(const QColor &childBgHoverColor);
    void setChildTextNormalColor(const QColor &childTextNormalColor);
    void setChildTextSelectedColor(const QColor &childTextSelectedColor);
    void setChildTextHoverColor(const QColor &childTextHoverColor);

    // Makes the row (of the visible rows, counted from 0) the current one.
    void setCurrentRow(int row);
    // Rewires which of the view's clicks folds a parent; a value that is no mode is refused.
    void setExpendMode(const ExpendMode &expendMode);

Q_SIGNALS:
    // Emitted in this order for every mouse press on a row.  The texts are the row's
    // caption and its parent's caption (empty for a parent row).
    void pressed(const QString &text, const QString &parentText);
    // parentIndex: the parent's place among the parents (-1 for a parent row); index: the
    // row's place among its parent's children, or among the parents for a parent row.
    void pressed(int index, int parentIndex);
    // The place of the first child with the row's caption counted over the children of
    // all parents in order; -1 for a parent row.
    void pressed(int childIndex);
};

#endif // NAVLISTVIEW_H
