#ifndef FLOWLAYOUT_H
#define FLOWLAYOUT_H

#include "zebwidgets_global.h"

#include <QLayout>
#include <QList>
#include <QStyle>

// Lays its items out like words in a paragraph: left to right at their preferred sizes,
// starting a new row whenever the next item no longer fits.  Its height depends on its
// width, which it reports through height-for-width.  Items are never stretched, and
// alignment and size policies play no part.
//
// A spacing left negative comes from the surroundings: the parent widget's style, or the
// parent layout's spacing; failing both, from the style of each item's widget (for an item
// without a widget, the style of the layout's parent widget).
class ZEBWIDGETS_EXPORT FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int horizontalSpacing() const;
    int verticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QLayoutItem *takeAt(int index) override;

private:
    // Places the items in `rect` (or, in test mode, only measures them) and returns the
    // height used from the top of `rect`, margins included.
    int doLayout(const QRect &rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric pm) const;
    int itemSpacing(QLayoutItem *item, Qt::Orientation orientation) const;

    QList<QLayoutItem *> itemList;
    int hSpace;
    int vSpace;
};

#endif // FLOWLAYOUT_H
