/*
 * Checks a panel that lays a list of widgets out in a grid inside a scroll area. The tests pass
 * labels and a column count to setWidget, then reach by object name to the inner frame and read
 * its QGridLayout: which widget sits in which cell, and where the spacers went that take up the
 * spare room. Further tests call setWidget again with another list, a refused column count or a
 * deleted widget and check what remains. Two tests wait for the window to be exposed, because cell
 * sizes and scroll ranges need a finished layout.
 */
#include "panelwidget.h"
#include "zebtest.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <climits>

namespace {

QGridLayout *grid(PanelWidget &panel)
{
    // Looks the layout up anew on each call. A pointer kept across setWidget could be stale, as a
    // new list may be laid out in a new grid. Null means that the frame or its grid layout was not
    // found.
    auto *frame = panel.findChild<QFrame *>(QStringLiteral("frameMain"));
    return frame ? qobject_cast<QGridLayout *>(frame->layout()) : nullptr;
}

// Labels that want 60 x 40 each; the grid's frame becomes their parent when they are laid out.
struct Cells {
    // Plain pointers with no destructor: once laid out, the labels are deleted with their parent.
    // The list does not notice a deletion, so the entry of a deleted label must not be used again.
    QList<QWidget *> widgets;

    explicit Cells(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto *label = new QLabel(QString::number(i));
            label->setMinimumSize(60, 40);
            widgets << label;
        }
    }
};

struct Spacers {
    QList<QPoint> horizontal;   // (column, row) of each Expanding-wide spacer
    QList<QPoint> vertical;     // (column, row) of each Expanding-high spacer
};

// Sorts the spacers by the direction they expand in. One that does not expand sideways counts as
// vertical without a further check.
Spacers spacersOf(QGridLayout *layout)
{
    Spacers found;
    for (int i = 0; i < layout->count(); ++i) {
        QSpacerItem *spacer = layout->itemAt(i)->spacerItem();
        if (!spacer) {
            continue;
        }
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        layout->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (spacer->expandingDirections() & Qt::Horizontal) {
            found.horizontal << QPoint(column, row);
        } else {
            found.vertical << QPoint(column, row);
        }
        // A spacer of the wrong span or size adds the impossible cell (-1, -1), so the caller's
        // comparison fails; the warning tells why.
        if (rowSpan != 1 || columnSpan != 1 || spacer->sizeHint() != QSize(1, 1)) {
            qWarning("unexpected spacer shape");
            found.vertical << QPoint(-1, -1);
        }
    }
    return found;
}

} // namespace

class TestPanelWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void structure();
    void gridLayout_data();
    void gridLayout();
    void secondCallReplacesTheFirst();
    void columnCountBelowOneRefused();
    void marginsAndSpacing();
    void autoSizeStretchesCells();
    void scrollBarsWhenCrowded();
    void deletedWidgetsAreForgotten();
};

void TestPanelWidget::structure()
{
    PanelWidget panel;
    QCOMPARE(panel.getMargin(), 0);
    QCOMPARE(panel.getSpace(), 0);
    QCOMPARE(panel.getAutoWidth(), false);
    QCOMPARE(panel.getAutoHeight(), false);
    QCOMPARE(panel.getWidgets(), QList<QWidget *>());
    QCOMPARE(panel.getColumnCount(), 0);
    QCOMPARE(panel.sizeHint(), QSize(300, 200));
    QCOMPARE(panel.minimumSizeHint(), QSize(20, 20));

    auto *scrollArea = panel.findChild<QScrollArea *>(QStringLiteral("scrollAreaMain"));
    QVERIFY(scrollArea);
    QCOMPARE(scrollArea->parentWidget(), &panel);
    QVERIFY(scrollArea->widgetResizable());
    auto *frame = panel.findChild<QFrame *>(QStringLiteral("frameMain"));
    QVERIFY(frame);
    QCOMPARE(frame->parentWidget(), scrollArea->widget());
    // The rule names the frame by its object name. QLabel is a QFrame too, so a rule for plain
    // QFrame would reach the labels inside as well.
    QCOMPARE(frame->styleSheet(), QStringLiteral("QFrame#frameMain{border-width:0px;}"));
    QCOMPARE(grid(panel)->spacing(), 0);
    QCOMPARE(grid(panel)->contentsMargins(), QMargins(0, 0, 0, 0));

    panel.resize(321, 123);
    // A hidden widget gets its resize event when it is shown, so the scroll area can be measured
    // after this.
    panel.show();
    QCOMPARE(scrollArea->size(), QSize(321, 123));
}

void TestPanelWidget::gridLayout_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("autoWidth");
    QTest::addColumn<bool>("autoHeight");
    QTest::addColumn<QList<QPoint>>("horizontal");
    QTest::addColumn<QList<QPoint>>("vertical");

    using Points = QList<QPoint>;
    // The horizontal spacer stands right of the first row's widgets and the vertical one in row
    // count / columns + 1. Seven in 3 columns end in row 2, and 7 / 3 + 1 gives row 3.
    QTest::newRow("7 in 3 columns") << 7 << 3 << false << false << Points{{3, 0}} << Points{{0, 3}};
    // Six fill rows 0 and 1, yet 6 / 3 + 1 is again 3, so a full last row leaves one row empty
    // before the spacer.
    QTest::newRow("6 in 3 columns: row 2 left empty") << 6 << 3 << false << false << Points{{3, 0}} << Points{{0, 3}};
    // Just two columns are in use, so the spacer goes to column 2 and not to column 3.
    QTest::newRow("2 in 3 columns") << 2 << 3 << false << false << Points{{2, 0}} << Points{{0, 1}};
    QTest::newRow("5 in 1 column: row 5 left empty") << 5 << 1 << false << false << Points{{1, 0}} << Points{{0, 6}};
    // With no widgets the spacers still keep off cell (0, 0): column 1, and row 0 / 3 + 1 = 1.
    QTest::newRow("none") << 0 << 3 << false << false << Points{{1, 0}} << Points{{0, 1}};
    // Auto width leaves the horizontal spacer out, so the cells themselves take the spare width;
    // auto height does the same with the vertical one.
    QTest::newRow("auto width") << 7 << 3 << true << false << Points{} << Points{{0, 3}};
    QTest::newRow("auto height") << 7 << 3 << false << true << Points{{3, 0}} << Points{};
    QTest::newRow("auto both") << 7 << 3 << true << true << Points{} << Points{};
}

void TestPanelWidget::gridLayout()
{
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(bool, autoWidth);
    QFETCH(bool, autoHeight);
    QFETCH(QList<QPoint>, horizontal);
    QFETCH(QList<QPoint>, vertical);

    PanelWidget panel;
    panel.setAutoWidth(autoWidth);
    panel.setAutoHeight(autoHeight);
    Cells cells(count);
    panel.setWidget(cells.widgets, columns);
    QCOMPARE(panel.getWidgets(), cells.widgets);
    QCOMPARE(panel.getColumnCount(), columns);

    QGridLayout *layout = grid(panel);
    for (int i = 0; i < count; ++i) {
        QWidget *widget = cells.widgets.at(i);
        // The cells fill row by row: in 3 columns, index 5 goes to row 5 / 3 = 1 and column 5 % 3
        // = 2.
        QCOMPARE(layout->itemAtPosition(i / columns, i % columns)->widget(), widget);
        QCOMPARE(widget->parentWidget(), panel.findChild<QFrame *>(QStringLiteral("frameMain")));
        // The panel is not shown in this test, so isVisible would be false for each label;
        // isHidden tells the label's own state.
        QVERIFY(!widget->isHidden());
    }
    const Spacers spacers = spacersOf(layout);
    QCOMPARE(spacers.horizontal, horizontal);
    QCOMPARE(spacers.vertical, vertical);
    // Rules out stray items: seven widgets with both spacers make 9.
    QCOMPARE(layout->count(), count + horizontal.size() + vertical.size());
}

void TestPanelWidget::secondCallReplacesTheFirst()
{
    PanelWidget panel;
    panel.resize(300, 200);
    panel.show();
    Cells cells(7);
    panel.setWidget(cells.widgets, 3);
    panel.setWidget(cells.widgets, 3);

    // The same list again: the same cells and one pair of spacers where the first call put it.
    QGridLayout *layout = grid(panel);
    QCOMPARE(layout->count(), 7 + 2);
    QCOMPARE(spacersOf(layout).horizontal, QList<QPoint>({{3, 0}}));
    QCOMPARE(spacersOf(layout).vertical, QList<QPoint>({{0, 3}}));
    QCOMPARE(layout->itemAtPosition(2, 0)->widget(), cells.widgets.at(6));

    // A shorter list in two columns: the others leave the grid and are hidden, not deleted.
    const QList<QWidget *> some = {cells.widgets.at(5), cells.widgets.at(1)};
    // Label 5 comes before label 1 here, so the cells must follow the order of the new list and
    // not that of creation.
    panel.setWidget(some, 2);
    layout = grid(panel);
    QCOMPARE(layout->count(), 2 + 2);
    QCOMPARE(layout->itemAtPosition(0, 0)->widget(), cells.widgets.at(5));
    QCOMPARE(layout->itemAtPosition(0, 1)->widget(), cells.widgets.at(1));
    QCOMPARE(spacersOf(layout).horizontal, QList<QPoint>({{2, 0}}));
    QCOMPARE(spacersOf(layout).vertical, QList<QPoint>({{0, 2}}));
    for (int i : {0, 2, 3, 4, 6}) {
        QVERIFY(cells.widgets.at(i)->isHidden());
        QCOMPARE(layout->indexOf(cells.widgets.at(i)), -1);
    }
    QVERIFY(cells.widgets.at(5)->isVisible());
    QCOMPARE(panel.getWidgets(), some);
    QCOMPARE(panel.getColumnCount(), 2);
}

void TestPanelWidget::columnCountBelowOneRefused()
{
    PanelWidget panel;
    Cells cells(4);
    panel.setWidget(cells.widgets, 2);
    for (int columns : {0, -1, INT_MIN}) {
        // The list is shorter than the one in place, so a call that was half carried out, with the
        // list taken and the count refused, would show. A count of 0 would also be a division by
        // zero in the cell arithmetic.
        panel.setWidget(cells.widgets.mid(0, 1), columns);
        QCOMPARE(panel.getColumnCount(), 2);
        QCOMPARE(panel.getWidgets(), cells.widgets);
        QCOMPARE(grid(panel)->itemAtPosition(1, 1)->widget(), cells.widgets.at(3));
    }
}

void TestPanelWidget::marginsAndSpacing()
{
    PanelWidget panel;
    panel.setMargin(5);
    QCOMPARE(panel.getMargin(), 5);
    QCOMPARE(grid(panel)->contentsMargins(), QMargins(5, 5, 5, 5));
    // The four-sided call reaches the layout but not the single margin property, which still
    // reports 5.
    panel.setMargin(1, 2, 3, 4);
    QCOMPARE(panel.getMargin(), 5);
    QCOMPARE(grid(panel)->contentsMargins(), QMargins(1, 2, 3, 4));
    panel.setSpace(7);
    QCOMPARE(panel.getSpace(), 7);
    QCOMPARE(grid(panel)->horizontalSpacing(), 7);
    QCOMPARE(grid(panel)->verticalSpacing(), 7);

    // Both outlive the grid a new list is laid out in.
    Cells cells(2);
    panel.setWidget(cells.widgets, 2);
    QCOMPARE(grid(panel)->contentsMargins(), QMargins(1, 2, 3, 4));
    QCOMPARE(grid(panel)->horizontalSpacing(), 7);

    // A margin or space past the largest widget size is held to it.
    panel.setMargin(INT_MAX);
    panel.setSpace(INT_MAX);
    // The getters return the value as it was set; the limit applies just to what the layout
    // receives.
    QCOMPARE(panel.getMargin(), INT_MAX);
    QCOMPARE(panel.getSpace(), INT_MAX);
    QCOMPARE(grid(panel)->contentsMargins().left(), QWIDGETSIZE_MAX);
    QCOMPARE(grid(panel)->horizontalSpacing(), QWIDGETSIZE_MAX);
}

void TestPanelWidget::autoSizeStretchesCells()
{
    for (bool stretch : {false, true}) {
        PanelWidget panel;
        panel.setAutoWidth(stretch);
        panel.setAutoHeight(stretch);
        Cells cells(2);
        panel.setWidget(cells.widgets, 2);
        panel.resize(300, 200);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Lets layout requests still in the queue run before sizes are read.
        QCoreApplication::processEvents();

        // The two cells share the viewport, or keep the width and height they want.
        const QSize size = cells.widgets.at(0)->size();
        // Two cells share 300 pixels, about 150 each, and have the full height of 200; the limits
        // of 140 and 180 leave some slack. Without stretching the spacers take the rest and the
        // labels stay at their minimum.
        if (stretch) {
            QVERIFY2(size.width() >= 140 && size.height() >= 180, qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        } else {
            QCOMPARE(size, QSize(60, 40));
        }
    }
}

void TestPanelWidget::scrollBarsWhenCrowded()
{
    PanelWidget panel;
    Cells cells(7);
    panel.setWidget(cells.widgets, 3);
    panel.resize(100, 80);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCoreApplication::processEvents();
    auto *scrollArea = panel.findChild<QScrollArea *>(QStringLiteral("scrollAreaMain"));
    // Three columns of 60 need 180 of the 100 pixels, and three rows of 40 need 120 of the 80, so
    // both bars must have a range to scroll.
    QVERIFY(scrollArea->horizontalScrollBar()->maximum() > 0);
    QVERIFY(scrollArea->verticalScrollBar()->maximum() > 0);
}

void TestPanelWidget::deletedWidgetsAreForgotten()
{
    PanelWidget panel;
    Cells cells(3);
    panel.setWidget(cells.widgets, 2);
    QWidget *kept = cells.widgets.at(2);
    // Deleted behind the panel's back, as an application may do; the panel's list has to drop the
    // entry without another setWidget.
    delete cells.widgets.at(1);
    QCOMPARE(panel.getWidgets(), QList<QWidget *>({cells.widgets.at(0), kept}));

    // The next layout does not touch the deleted one; a null entry leaves its cell empty.
    panel.setWidget({kept, nullptr, cells.widgets.at(0)}, 2);
    QCOMPARE(grid(panel)->itemAtPosition(0, 0)->widget(), kept);
    // Both forms of an empty cell are accepted: no item at all, or an item without a widget.
    QVERIFY(!grid(panel)->itemAtPosition(0, 1) || !grid(panel)->itemAtPosition(0, 1)->widget());
    // The null entry still used up its place, so the third entry lands in row 1; getWidgets leaves
    // the null out.
    QCOMPARE(grid(panel)->itemAtPosition(1, 0)->widget(), cells.widgets.at(0));
    QCOMPARE(panel.getWidgets(), QList<QWidget *>({kept, cells.widgets.at(0)}));
}

ZEB_TEST(TestPanelWidget)
#include "tst_panelwidget.moc"
