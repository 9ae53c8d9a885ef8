#ifndef PANELWIDGET_H
#define PANELWIDGET_H

#include "zebwidgets_global.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QWidget>

class QFrame;
class QGridLayout;
class QScrollArea;

// Lays the widgets it is handed out in a grid of a given number of columns, row by row,
// inside a scroll area that fills the control.  Unless autoWidth or autoHeight is set, a
// spacer keeps the cells at their preferred width or height; the scroll bars appear when
// the cells need more room than the control has.  The widgets are never deleted by the
// control: adding them makes the grid's frame their parent.
class ZEBWIDGETS_EXPORT PanelWidget : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int margin READ getMargin WRITE setMargin)
    Q_PROPERTY(int space READ getSpace WRITE setSpace) // pixels between the cells of the grid
    Q_PROPERTY(bool autoWidth READ getAutoWidth WRITE setAutoWidth)
    Q_PROPERTY(bool autoHeight READ getAutoHeight WRITE setAutoHeight)

public:
    explicit PanelWidget(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    QScrollArea *scrollArea;
    QFrame *frame;
    QGridLayout *gridLayout;

    int margin;
    int space;
    bool autoWidth;
    bool autoHeight;

    QMargins gridMargins;               // as last set by either setMargin
    QList<QPointer<QWidget>> widgets;   // as last handed over
    int columnCount;

    void applyMargins();
    void applySpace();

public:
    int getMargin() const;
    int getSpace() const;
    bool getAutoWidth() const;
    bool getAutoHeight() const;
    // The widgets last handed to setWidget that still exist, in their order.
    QList<QWidget *> getWidgets() const;
    // The column count of the last setWidget; 0 before the first.
    int getColumnCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Places the widgets row by row, `columnCount` to a row, in place of those of an
    // earlier call (which are taken out of the grid and hidden unless they are in the new
    // list).  A null entry leaves its cell empty.  A column count below 1 is refused.
    void setWidget(const QList<QWidget *> &widgets, int columnCount);

    // The grid's four margins; getMargin() keeps the value of the one-value setter.
    void setMargin(int left, int top, int right, int bottom);
    void setMargin(int margin);
    void setSpace(int space);
    // Both take effect at the next setWidget.
    void setAutoWidth(bool autoWidth);
    void setAutoHeight(bool autoHeight);
};

#endif // PANELWIDGET_H
