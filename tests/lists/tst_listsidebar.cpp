/*
 * Checks the extra vertical bar that three list widgets show at one side: where bar and viewport
 * stand for a given side and width, and that the bar and the list's own scroll bar move each
 * other. The data rows carry a function that builds the list rather than the list itself, so each
 * run starts from a fresh widget. The tests then work through QListWidget and set options by
 * property name, which lets one body serve all three classes.
 */
#include "xlistwidget.h"
#include "xlistwidgetvs.h"
#include "xlistwidgetvt.h"
#include "zebtest.h"

#include <QScrollBar>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

using MakeList = QListWidget *(*)();

// Turns a list class into a plain function pointer, the form in which a data table can hold it.
// The caller owns the new list; both tests put it straight into a unique_ptr.
template <typename List>
QListWidget *makeSideBarList()
{
    return new List;
}

// The side bar is the one vertical scroll bar that is a child of the list itself.
QScrollBar *sideBar(QListWidget *list)
{
    // Returns null when the list has no such bar, which placement() checks before it reads the
    // geometry.
    for (QScrollBar *bar : list->findChildren<QScrollBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (bar != list->verticalScrollBar() && bar->orientation() == Qt::Vertical) {
            return bar;
        }
    }
    return nullptr;
}

} // namespace

// QtTest keeps column values in QVariant, so the pointer type must be known to the meta-type
// system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(MakeList)

class TestListSideBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data();
    void placement();
    void scrollsWithTheList_data();
    void scrollsWithTheList();
};

void TestListSideBar::placement_data()
{
    QTest::addColumn<MakeList>("make");
    QTest::addColumn<QVariant>("scrollLeft"); // invalid: the default
    QTest::addColumn<int>("scrollWidth");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QRect>("viewport");

    const MakeList icons = makeSideBarList<XListWidget>;
    const MakeList source = makeSideBarList<XListWidgetVS>;
    const MakeList target = makeSideBarList<XListWidgetVT>;
    // The icon list is inset by the bar's width on the bar's side (and by 5 at the top), the
    // titled lists by 10 on the left whenever the bar is there.
    QTest::newRow("icons: default left") << icons << QVariant() << 10 << QRect(0, 0, 10, 250) << QRect(10, 5, 290, 245);
    QTest::newRow("icons: right, 16 wide") << icons << QVariant(false) << 16 << QRect(284, 0, 16, 250) << QRect(0, 5, 284, 245);
    // The expected width is held to 10000: the bar covers the whole 300 pixel list, and the
    // viewport begins at 10000 with no width left.
    QTest::newRow("icons: INT_MAX wide") << icons << QVariant(true) << INT_MAX << QRect(0, 0, 10000, 250) << QRect(10000, 5, 0, 245);
    QTest::newRow("source: default left") << source << QVariant() << 10 << QRect(0, 0, 10, 250) << QRect(10, 0, 290, 250);
    // The inset of a titled list stays 10 even under a 30 pixel bar, so the bar lies over the
    // first 20 pixels of the viewport.
    QTest::newRow("source: left, 30 wide") << source << QVariant(true) << 30 << QRect(0, 0, 30, 250) << QRect(10, 0, 290, 250);
    QTest::newRow("source: right") << source << QVariant(false) << 10 << QRect(290, 0, 10, 250) << QRect(0, 0, 300, 250);
    QTest::newRow("target: default right") << target << QVariant() << 10 << QRect(290, 0, 10, 250) << QRect(0, 0, 300, 250);
    QTest::newRow("target: left") << target << QVariant(true) << 10 << QRect(0, 0, 10, 250) << QRect(10, 0, 290, 250);
    QTest::newRow("target: negative width, at least the sheet's 1 px") << target << QVariant(false) << INT_MIN << QRect(300, 0, 1, 250)
                                                          << QRect(0, 0, 300, 250);
}

void TestListSideBar::placement()
{
    QFETCH(MakeList, make);
    QFETCH(QVariant, scrollLeft);
    QFETCH(int, scrollWidth);
    QFETCH(QRect, bar);
    QFETCH(QRect, viewport);

    std::unique_ptr<QListWidget> list(make());
    QVERIFY(ZebTest::showExposed(list.get(), QSize(300, 250)));
    if (scrollLeft.isValid()) {
        // setProperty() returns false for a property the class does not declare, so a misspelt or
        // renamed one fails here.
        QVERIFY(list->setProperty("scrollLeft", scrollLeft));
    }
    QVERIFY(list->setProperty("scrollWidth", scrollWidth));
    list->ensurePolished();
    // Lets posted layout work finish before the geometry is read.
    QCoreApplication::processEvents();

    QVERIFY(sideBar(list.get()));
    QCOMPARE(sideBar(list.get())->geometry(), bar);
    QVERIFY(sideBar(list.get())->isVisible());
    QVERIFY(!list->verticalScrollBar()->isVisible());
    QCOMPARE(list->viewport()->geometry(), viewport);
}

void TestListSideBar::scrollsWithTheList_data()
{
    QTest::addColumn<MakeList>("make");
    QTest::newRow("icons") << MakeList(makeSideBarList<XListWidget>);
    QTest::newRow("source") << MakeList(makeSideBarList<XListWidgetVS>);
    QTest::newRow("target") << MakeList(makeSideBarList<XListWidgetVT>);
}

void TestListSideBar::scrollsWithTheList()
{
    QFETCH(MakeList, make);

    std::unique_ptr<QListWidget> list(make());
    QVERIFY(ZebTest::showExposed(list.get(), QSize(300, 250)));
    list->doItemsLayout();
    QCoreApplication::processEvents();
    QScrollBar *own = list->verticalScrollBar();
    QScrollBar *bar = sideBar(list.get());
    // Without something to scroll, the comparisons below would hold trivially with 0 on both
    // sides.
    QVERIFY(own->maximum() > 0);
    QCOMPARE(bar->minimum(), own->minimum());
    QCOMPARE(bar->maximum(), own->maximum());

    // The wheel over the tiles moves the side bar.
    QWheelEvent wheel(QPointF(100, 100), QPointF(list->viewport()->mapToGlobal(QPoint(100, 100))), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    QVERIFY(own->value() > 0);
    QCOMPARE(bar->value(), own->value());

    // Dragging the side bar scrolls the list.
    bar->setValue(bar->maximum());
    QCOMPARE(own->value(), own->maximum());
    // A range that changes with the contents follows.
    list->setProperty("itemCount", 1);
    list->doItemsLayout();
    QCoreApplication::processEvents();
    QCOMPARE(bar->maximum(), own->maximum());
    QCOMPARE(bar->value(), own->value());
}

ZEB_TEST(TestListSideBar)
#include "tst_listsidebar.moc"
