/*
 * Shows the caller's widgets in a grid, nested as scroll area, contents widget, frame and grid
 * layout. setWidget replaces the layout on every accepted call and then reapplies margins and
 * spacing from the fields, which their setters also apply to the current layout directly.
 * autoWidth and autoHeight are read only when setWidget adds its spacers. Guarded pointers
 * remember the widgets, so ones deleted elsewhere drop out by themselves.
 */
#include "panelwidget.h"

#include "cache/keptstockwidgets.h"
#include "values/assign.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QScrollArea>

namespace {

// Margins and spacing beyond the largest widget size mean nothing, and the layout adds
// them up in int.  A negative value keeps its Qt meaning: the style's default.
int layoutLength(int value)
{
    return qMin(value, QWIDGETSIZE_MAX);
}

} // namespace

PanelWidget::PanelWidget(QWidget *parent)
    : QWidget(parent)
    , margin(0)
    , space(0)
    , autoWidth(false)
    , autoHeight(false)
    , gridMargins(0, 0, 0, 0)
    , columnCount(0)
{
    scrollArea = new KeptScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollAreaMain"));
    // Lets the contents grow with the viewport, which gives the spacers or the cells spare room to
    // take up.
    scrollArea->setWidgetResizable(true);

    auto *contents = new QWidget;
    contents->setGeometry(0, 0, 100, 100);
    auto *box = new QVBoxLayout(contents);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);

    frame = new QFrame(contents);
    frame->setObjectName(QStringLiteral("frameMain"));
    // The selector names this one frame, so the rule doesn't reach placed widgets that are QFrames
    // too, such as labels.
    frame->setStyleSheet(QStringLiteral("QFrame#frameMain{border-width:0px;}"));
    box->addWidget(frame);

    gridLayout = new QGridLayout(frame);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    scrollArea->setWidget(contents);
}

void PanelWidget::resizeEvent(QResizeEvent *)
{
    // The scroll area is in no layout, so it has to be resized by hand.
    scrollArea->resize(size());
}

void PanelWidget::applyMargins()
{
    gridLayout->setContentsMargins(layoutLength(gridMargins.left()), layoutLength(gridMargins.top()),
                                   layoutLength(gridMargins.right()), layoutLength(gridMargins.bottom()));
}

void PanelWidget::applySpace()
{
    gridLayout->setSpacing(layoutLength(space));
}

int PanelWidget::getMargin() const
{
    return margin;
}

int PanelWidget::getSpace() const
{
    return space;
}

bool PanelWidget::getAutoWidth() const
{
    return autoWidth;
}

bool PanelWidget::getAutoHeight() const
{
    return autoHeight;
}

QList<QWidget *> PanelWidget::getWidgets() const
{
    QList<QWidget *> alive;
    for (const QPointer<QWidget> &widget : widgets) {
        if (widget) {
            alive.append(widget);
        }
    }
    return alive;
}

int PanelWidget::getColumnCount() const
{
    return columnCount;
}

QSize PanelWidget::sizeHint() const
{
    return QSize(300, 200);
}

QSize PanelWidget::minimumSizeHint() const
{
    return QSize(20, 20);
}

void PanelWidget::setWidget(const QList<QWidget *> &widgets, int columnCount)
{
    // Tested before anything changes. With a count of 0 the test on ++column below would never
    // match and the first row would never end.
    if (columnCount < 1) {
        return;
    }

    // Widgets of the earlier call that are not placed again leave the grid out of sight.
    for (const QPointer<QWidget> &old : qAsConst(this->widgets)) {
        if (old && !widgets.contains(old.data())) {
            old->hide();
        }
    }
    this->widgets.clear();
    for (QWidget *widget : widgets) {
        this->widgets.append(widget);
    }
    this->columnCount = columnCount;

    // A fresh grid: a grid layout never forgets a row or column once used, so the spacers
    // of a later call would land ever further out.  Deleting the layout deletes its spacers
    // and cells, not the widgets.
    delete gridLayout;
    gridLayout = new QGridLayout(frame);
    applyMargins();
    applySpace();

    for (QWidget *widget : widgets) {
        if (widget) {
            widget->hide();
        }
    }

    int row = 0;
    int column = 0;
    for (QWidget *widget : widgets) {
        if (widget) {
            gridLayout->addWidget(widget, row, column, 1, 1);
            // Needed because the loop above hid the widget explicitly, and a layout leaves such a
            // widget hidden.
            widget->show();
        }
        // A null entry counts too, which is what keeps its cell free.
        if (++column == columnCount) {
            ++row;
            column = 0;
        }
    }
    // Moves past the last row used: five widgets in three columns end in row 1, so the vertical
    // spacer goes to row 2.
    ++row;

    // The layout's own column count is used, so the spacer follows the last column in use: two
    // widgets at three columns put it in column 2.
    if (!autoWidth) {
        gridLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
                            gridLayout->columnCount());
    }
    if (!autoHeight) {
        gridLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
    }
}

void PanelWidget::setMargin(int left, int top, int right, int bottom)
{
    gridMargins = QMargins(left, top, right, bottom);
    applyMargins();
}

void PanelWidget::setMargin(int margin)
{
    if (assignChanged(this->margin, margin)) {
        gridMargins = QMargins(margin, margin, margin, margin);
        applyMargins();
    }
}

void PanelWidget::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        applySpace();
    }
}

void PanelWidget::setAutoWidth(bool autoWidth)
{
    assignChanged(this->autoWidth, autoWidth);
}

void PanelWidget::setAutoHeight(bool autoHeight)
{
    assignChanged(this->autoHeight, autoHeight);
}
