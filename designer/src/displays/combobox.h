#ifndef COMBOBOX_H
#define COMBOBOX_H

#include "zebwidgets_global.h"

#include <QComboBox>

// A combo box whose drop-down is a plain list view, whose items can be given a minimum
// height, and whose drop-down can widen itself to its longest item text.
class ZEBWIDGETS_EXPORT ComboBox : public QComboBox
{
    Q_OBJECT

    Q_PROPERTY(int itemWidth READ getItemWidth WRITE setItemWidth)
    Q_PROPERTY(int itemHeight READ getItemHeight WRITE setItemHeight)
    Q_PROPERTY(bool autoWidth READ getAutoWidth WRITE setAutoWidth)

public:
    explicit ComboBox(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    int itemWidth;
    int itemHeight;
    bool autoWidth;

    void setViewWidth(qint64 width);

public:
    // With autoWidth on, the widest item text seen at a show (it only grows).
    int getItemWidth() const;
    int getItemHeight() const;
    bool getAutoWidth() const;

public Q_SLOTS:
    // With autoWidth off the drop-down becomes exactly this wide; with it on, the width from
    // which the widest item text is looked for at the next show.
    void setItemWidth(int itemWidth);
    // Every drop-down item at least this high.  The default of 20 is not applied until
    // another height is set: until then items keep the style's height.
    void setItemHeight(int itemHeight);
    // Takes effect at the next show: the drop-down is then 20 pixels wider than the widest
    // item text.
    void setAutoWidth(bool autoWidth);
};

#endif // COMBOBOX_H
