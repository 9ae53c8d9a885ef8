/*
 * Checks how TelPanel places header and item widgets in a grid, keeps its scroll bars in step, and
 * turns mouse drags and flicks into scrolling. The layout tests reduce the grid to one line of
 * text and compare that. The scrolling tests start from a shown panel with a scroll range of 0 to
 * 600, send it mouse events, and read back its position, animation and timer. The panel's inner
 * parts are found by object name or class, so those have to stay as they are. Tests that need a
 * flick create a FixedSource first, which puts the time between press and release under their
 * control.
 */
#include "fixedsource.h"
#include "telpanel_p.h"
#include "zebtest.h"

#include <QApplication>
#include <QGridLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

// Records the vertical deltas of the wheel events that reach a widget.
class WheelProbe : public QObject
{
public:
    QList<int> deltas;

protected:
    // Returning false lets the event travel on to the watched widget. If the probe swallowed it,
    // the list would not scroll and the position checked at the end of dragScrolls() would be
    // wrong.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel) {
            deltas << static_cast<QWheelEvent *>(event)->angleDelta().y();
        }
        return false;
    }
};

// The height is fixed so that the height of the content can be worked out in advance: 20 rows of
// 40 make 800. The widget has no parent yet, so the caller has to hand it on.
QWidget *fixedWidget(const QString &name, int height)
{
    auto *widget = new QWidget;
    widget->setObjectName(name);
    widget->setFixedHeight(height);
    return widget;
}

// Names count from 0, as in "i0", "i1", and are what describe() prints for a cell. A count of 0
// gives an empty list, which the cases without headers or items use.
QList<QWidget *> makeWidgets(const QString &prefix, int count, int height = 40)
{
    QList<QWidget *> widgets;
    for (int i = 0; i < count; ++i) {
        widgets << fixedWidget(prefix + QString::number(i), height);
    }
    return widgets;
}

// The grid belongs to the widget inside the scroll area, not to the panel itself, hence the way
// through the child's layout.
QGridLayout *gridOf(TelPanel *panel)
{
    return qobject_cast<QGridLayout *>(panel->findChild<QWidget *>(QStringLiteral("TelPanel_Widget"))->layout());
}

QScrollArea *areaOf(TelPanel *panel)
{
    return panel->findChild<QScrollArea *>(QStringLiteral("TelPanel_ScrollArea"));
}

// The panel's own bar: its direct child, beside the scroll area.
QScrollBar *ownBar(TelPanel *panel)
{
    return panel->findChild<QScrollBar *>(QString(), Qt::FindDirectChildrenOnly);
}

// The grid as text, cell by cell in reading order: "name@row,column" with "+span" for a
// cell that spans columns; "H" and "V" stand for the horizontal and vertical spacers.
QString describe(QGridLayout *grid)
{
    // The map sorts by row and then by column, so the text does not depend on the order in which
    // the panel added its cells. A multimap also keeps two entries for one cell, so widgets laid
    // on top of each other would both show up.
    QMultiMap<QPair<int, int>, QString> cells;
    for (int i = 0; i < grid->count(); ++i) {
        int row, column, rowSpan, columnSpan;
        // The row span comes with the call but is left out of the text, so a cell that spans rows
        // would look like any other.
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem *item = grid->itemAt(i);
        QString name;
        // A layout item is either a spacer or a widget here. spacerItem() is null for a widget,
        // and only then is item->widget() used.
        if (QSpacerItem *spacer = item->spacerItem()) {
            name = spacer->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding ? QStringLiteral("H") : QStringLiteral("V");
        } else {
            name = item->widget()->objectName();
        }
        QString cell = QStringLiteral("%1@%2,%3").arg(name).arg(row).arg(column);
        // A header over two columns at the top left reads "h0@0,0+2"; a span of one is left out to
        // keep the expected strings short.
        if (columnSpan != 1) {
            cell += QStringLiteral("+%1").arg(columnSpan);
        }
        cells.insert(qMakePair(row, column), cell);
    }
    return QStringList(cells.values()).join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows for a test from the slot of the same
// name ending in _data. Each test builds its own panel, so none depends on what another left
// behind.
class TestTelPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void layout_data();
    void layout();
    void secondLayoutLeavesNothingBehind();
    void barsMoveTogether();
    void ownBarStyleAndPlace();
    void dragScrolls_data();
    void dragScrolls();
    void clickNeitherFlicksNorHides();
    void flickNeedsQuickRelease_data();
    void flickNeedsQuickRelease();
    void barHidesAfterFlickUnlessPressed();
    void pressStopsFlick();

private:
    // A shown panel of 300 x 200 over 20 rows of 40 pixels: 800 pixels of content.
    std::unique_ptr<TelPanel> scrollingPanel();
};

std::unique_ptr<TelPanel> TestTelPanel::scrollingPanel()
{
    auto panel = std::make_unique<TelPanel>();
    panel->setItems(makeWidgets(QStringLiteral("i"), 20));
    panel->resize(300, 200);
    panel->show();
    // Showing the panel queues layout work. Until that has run, the scroll range need not match
    // the content, and the tests count on 800 - 200 = 600.
    QApplication::processEvents();
    return panel;
}

void TestTelPanel::defaults()
{
    TelPanel panel;
    QCOMPARE(panel.getStep(), 1200);
    QCOMPARE(panel.getMargin(), 0);
    QCOMPARE(panel.getSpace(), 0);
    QCOMPARE(panel.getAutoWidth(), false);
    QCOMPARE(panel.getAutoHeight(), false);
    QCOMPARE(panel.getPosition(), 0);
    QCOMPARE(panel.getNormalColor(), QColor(0, 0, 0, 35));
    QCOMPARE(panel.getHighColor(), QColor(0, 0, 0, 75));
    QVERIFY(panel.getIndexs().isEmpty());
    QVERIFY(panel.getBanners().isEmpty());
    QCOMPARE(panel.getColumnCount(), 1);
    QVERIFY(panel.getItems().isEmpty());
    QCOMPARE(panel.sizeHint(), QSize(300, 200));
    QCOMPARE(panel.minimumSizeHint(), QSize(20, 20));

    QScrollArea *area = areaOf(&panel);
    QVERIFY(area);
    QVERIFY(area->widgetResizable());
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // ownBarStyleAndPlace() casts this bar to ScrollBar without checking, so the class has to hold
    // here.
    QCOMPARE(QByteArray(area->verticalScrollBar()->metaObject()->className()), QByteArray("ScrollBar"));
    QVERIFY(ownBar(&panel)->isHidden());
    QCOMPARE(gridOf(&panel)->spacing(), 0);

    auto *animation = panel.findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    // The animation drives the area's bar and so moves the content itself; the panel's own bar has
    // to follow.
    QCOMPARE(animation->targetObject(), area->verticalScrollBar());
    QCOMPARE(animation->propertyName(), QByteArray("value"));
    QCOMPARE(animation->duration(), 500);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutCirc);
}

// Entry k of indexs is the number of the item that header k goes in front of. A header takes a row
// of its own. The horizontal spacer appears only without autoWidth, the vertical one only without
// autoHeight.
void TestTelPanel::layout_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<int>>("indexs");
    QTest::addColumn<int>("banners");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("autoWidth");
    QTest::addColumn<bool>("autoHeight");
    QTest::addColumn<QString>("grid");

    // Header 1 closes a half-filled row: i2 sits alone in row 2, h1 takes row 3, and i3 starts row
    // 4 at column 0. The spacers land just past the used cells, at column 2 and row 6.
    QTest::newRow("two columns, headers before items 0 and 3")
        << 2 << QList<int>{0, 3} << 2 << 6 << false << false
        << "h0@0,0+2 H@0,2 i0@1,0 i1@1,1 i2@2,0 h1@3,0+2 i3@4,0 i4@4,1 i5@5,0 V@6,0";
    // Index 2 equals the number of items, so it names the place after the last one and is still
    // accepted.
    QTest::newRow("a header at the end closes the grid")
        << 1 << QList<int>{0, 2} << 2 << 2 << true << false << "h0@0,0 i0@1,0 i1@2,0 h1@3,0 V@4,0";
    // Index 1 has no second header to go with it, so i1 stays beside i0 and no row is broken.
    QTest::newRow("an index without a header places nothing")
        << 2 << QList<int>{0, 1} << 1 << 3 << true << true << "h0@0,0+2 i0@1,0 i1@1,1 i2@2,0";
    // Both indexes name item 1. Only h0 is placed there; h1 does not appear in the grid at all.
    QTest::newRow("the first index that names an item counts")
        << 1 << QList<int>{1, 1} << 2 << 2 << true << true << "i0@0,0 h0@1,0 i1@2,0";
    // Index 5 lies past the end of two items, unlike an index equal to the item count.
    QTest::newRow("an index beyond the items is not placed")
        << 1 << QList<int>{5} << 1 << 2 << true << true << "i0@0,0 i1@1,0";
    QTest::newRow("no headers") << 3 << QList<int>{} << 0 << 4 << false << false << "i0@0,0 i1@0,1 i2@0,2 H@0,3 i3@1,0 V@2,0";
    // With no items only one column is in use, so the header spans one column although two are
    // set.
    QTest::newRow("a header without items") << 2 << QList<int>{0} << 1 << 0 << false << false << "h0@0,0 H@0,1 V@1,0";
    // Span and spacer follow the columns in use, here two, and not the number set. Otherwise the
    // grid would be asked for a million columns.
    QTest::newRow("more columns than items") << 1000000 << QList<int>{0} << 1 << 2 << false << false
                                             << "h0@0,0+2 H@0,2 i0@1,0 i1@1,1 V@2,0";
    // A count of 0 lays out like one column; taken literally it would leave no cell to put an item
    // in.
    QTest::newRow("no column count") << 0 << QList<int>{} << 0 << 2 << true << true << "i0@0,0 i1@1,0";
}

void TestTelPanel::layout()
{
    QFETCH(int, columns);
    QFETCH(QList<int>, indexs);
    QFETCH(int, banners);
    QFETCH(int, items);
    QFETCH(bool, autoWidth);
    QFETCH(bool, autoHeight);
    QFETCH(QString, grid);

    TelPanel panel;
    panel.setColumnCount(columns);
    panel.setAutoWidth(autoWidth);
    panel.setAutoHeight(autoHeight);
    panel.setIndexs(indexs);
    panel.setBanners(makeWidgets(QStringLiteral("h"), banners, 35));
    // The items go in last, once the column count, indexes and headers that decide their cells are
    // set. The panel is never shown, as cell numbers are compared and not pixels.
    panel.setItems(makeWidgets(QStringLiteral("i"), items));
    QCOMPARE(describe(gridOf(&panel)), grid);
}

void TestTelPanel::secondLayoutLeavesNothingBehind()
{
    TelPanel panel;
    panel.setColumnCount(2);
    panel.setIndexs({0, 3});
    QList<QWidget *> banners = makeWidgets(QStringLiteral("h"), 2, 35);
    QList<QWidget *> items = makeWidgets(QStringLiteral("i"), 6);
    panel.setBanners(banners);
    panel.setItems(items);

    // As the contact list does: delete the old rows and headers, hand over new ones.
    qDeleteAll(banners);
    qDeleteAll(items);
    panel.setIndexs({0});
    panel.setBanners(makeWidgets(QStringLiteral("h"), 1, 35));
    panel.setItems(makeWidgets(QStringLiteral("i"), 1));
    // One item in two columns uses one column, so the header has no span and the spacer moves to
    // column 1. The spacers of the first layout, at column 2 and row 6, must not remain.
    QCOMPARE(describe(gridOf(&panel)), QStringLiteral("h0@0,0 H@0,1 i0@1,0 V@2,0"));
}

void TestTelPanel::barsMoveTogether()
{
    std::unique_ptr<TelPanel> panel = scrollingPanel();
    QScrollBar *area = areaOf(panel.get())->verticalScrollBar();
    QScrollBar *own = ownBar(panel.get());
    QCOMPARE(area->maximum(), 600);
    QCOMPARE(own->minimum(), area->minimum());
    QCOMPARE(own->maximum(), area->maximum());

    // The spy starts after the panel is built and laid out, so it holds only the moves made below.
    QSignalSpy moved(panel.get(), &TelPanel::positionChanged);
    panel->setPosition(250);
    QCOMPARE(area->value(), 250);
    // The content has really moved up by 250 pixels, not just the number on the bar.
    QCOMPARE(panel->findChild<QWidget *>(QStringLiteral("TelPanel_Widget"))->y(), -250);
    // The other direction: moving the area's bar has to show in the panel's position.
    area->setValue(90);
    QCOMPARE(panel->getPosition(), 90);
    panel->setPosition(5000);
    QCOMPARE(panel->getPosition(), 600);
    // Each move is reported once, with the value reached: asking for 5000 reports 600, the end of
    // the range.
    QCOMPARE(ZebTest::arguments<int>(moved), (QList<int>{250, 90, 600}));
}

void TestTelPanel::ownBarStyleAndPlace()
{
    std::unique_ptr<TelPanel> panel = scrollingPanel();
    QScrollBar *own = ownBar(panel.get());
    // The bar is 10 wide and keeps 3 pixels from the edges: x is 300 - 10 - 3 = 287 and the height
    // is 200 - 2 * 3 = 194. It lies over the scroll area, which keeps the full width.
    QCOMPARE(own->geometry(), QRect(287, 3, 10, 194));
    QCOMPARE(areaOf(panel.get())->geometry(), QRect(0, 0, 300, 200));

    panel->setNormalColor(QColor(1, 2, 3, 4));
    panel->setHighColor(QColor(5, 6, 7, 8));
    const QString sheet = own->styleSheet();
    QVERIFY2(sheet.contains(QStringLiteral("QScrollBar::handle:vertical{background:rgba(1,2,3,4);border-radius:5px;}")), qPrintable(sheet));
    QVERIFY2(sheet.contains(QStringLiteral("QScrollBar::handle:vertical:hover,QScrollBar::handle:vertical:pressed{background:rgba(5,6,7,8);}")),
             qPrintable(sheet));
    QVERIFY(sheet.startsWith(QStringLiteral("QScrollBar:vertical{background:transparent;padding:0px;}")));

    // The handle's least height: the area bar's handle plus 50, but never above the panel.
    const QRegularExpression minHeight(QStringLiteral("min-height:(\\d+)px"));
    const int handle = static_cast<ScrollBar *>(areaOf(panel.get())->verticalScrollBar())->getSliderHeight();
    // Without a match captured(1) is empty and converts to 0, so a missing min-height fails here
    // too.
    QCOMPARE(minHeight.match(sheet).captured(1).toInt(), qMin(handle + 50, 200));
    panel->resize(300, 40);
    // The colour is set after the resize so that the sheet is written for the new height. The
    // handle plus 50 is over 40 whatever the handle measures, so the panel's height decides.
    panel->setNormalColor(QColor(9, 9, 9));
    QCOMPARE(minHeight.match(own->styleSheet()).captured(1).toInt(), qMin(handle + 50, 40));
}

// A wheel delta is twice the mouse step since the previous event, and the list moves by half the
// delta, so it follows the mouse pixel for pixel. From 150 to 140 sends -20 and scrolls 10 further
// down the list.
void TestTelPanel::dragScrolls_data()
{
    QTest::addColumn<int>("start");            // position before the drag
    QTest::addColumn<QList<int>>("mouseYs");   // the press, then each move
    QTest::addColumn<QList<int>>("deltas");    // wheel deltas sent
    QTest::addColumn<int>("position");         // position after the drag

    QTest::newRow("30 pixels up") << 0 << QList<int>{150, 140, 130, 120} << QList<int>{-20, -20, -20} << 30;
    QTest::newRow("down at the top sends nothing") << 0 << QList<int>{100, 110, 120} << QList<int>{} << 0;
    // Steps of 10 and 15 pixels give 20 and 30, and 300 - 25 leaves 275.
    QTest::newRow("down from the middle") << 300 << QList<int>{100, 110, 125} << QList<int>{20, 30} << 275;
    QTest::newRow("up at the bottom sends nothing") << 600 << QList<int>{150, 140, 100} << QList<int>{} << 600;
    QTest::newRow("no move sends nothing") << 100 << QList<int>{100, 100} << QList<int>{} << 100;
}

void TestTelPanel::dragScrolls()
{
    QFETCH(int, start);
    QFETCH(QList<int>, mouseYs);
    QFETCH(QList<int>, deltas);
    QFETCH(int, position);

    std::unique_ptr<TelPanel> panel = scrollingPanel();
    panel->setPosition(start);
    WheelProbe probe;
    // Mouse events go to the panel, but the wheel events it makes from them arrive at the
    // viewport, so the probe has to sit there.
    areaOf(panel.get())->viewport()->installEventFilter(&probe);

    ZebTest::sendMouse(panel.get(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, mouseYs.first()));
    for (int i = 1; i < mouseYs.size(); ++i) {
        ZebTest::sendMouse(panel.get(), QEvent::MouseMove, Qt::LeftButton, QPoint(100, mouseYs.at(i)));
    }
    // Comparing the whole list also shows that a move at either end sends no event at all, not one
    // with a delta of 0.
    QCOMPARE(probe.deltas, deltas);
    QCOMPARE(panel->getPosition(), position);
}

void TestTelPanel::clickNeitherFlicksNorHides()
{
    std::unique_ptr<TelPanel> panel = scrollingPanel();
    ZebTest::sendMouse(panel.get(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 100));
    QVERIFY(ownBar(panel.get())->isVisible());
    ZebTest::sendMouse(panel.get(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, 100));

    // However quick the release, a press without movement starts no flick, and without a flick the
    // timer that hides the bar stays off.
    QCOMPARE(panel->findChild<QPropertyAnimation *>()->state(), QAbstractAnimation::Stopped);
    QVERIFY(!panel->findChild<QTimer *>()->isActive());
    QVERIFY(ownBar(panel.get())->isVisible());
}

void TestTelPanel::flickNeedsQuickRelease_data()
{
    QTest::addColumn<int>("msecs");
    QTest::addColumn<int>("releaseY"); // pressed at 150
    QTest::addColumn<bool>("flicks");
    QTest::addColumn<int>("endValue");

    // The drag moves the list to 30 (up) or from 300 to 270 (down) before the release.
    QTest::newRow("up after 600 ms") << 600 << 120 << true << 30 + 1200;
    // The end value is not read in rows that do not flick.
    QTest::newRow("up after 601 ms") << 601 << 120 << false << 0;
    QTest::newRow("up at once") << 0 << 120 << true << 30 + 1200;
    QTest::newRow("down after 200 ms") << 200 << 180 << true << 270 - 1200;
}

void TestTelPanel::flickNeedsQuickRelease()
{
    QFETCH(int, msecs);
    QFETCH(int, releaseY);
    QFETCH(bool, flicks);
    QFETCH(int, endValue);

    FixedSource machine;
    std::unique_ptr<TelPanel> panel = scrollingPanel();
    const bool up = releaseY < 150;
    // A downward drag needs room above it: at position 0 it would send nothing and the list would
    // not move.
    panel->setPosition(up ? 0 : 300);

    ZebTest::sendMouse(panel.get(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 150));
    ZebTest::sendMouse(panel.get(), QEvent::MouseMove, Qt::LeftButton, QPoint(100, releaseY));
    QCOMPARE(panel->getPosition(), up ? 30 : 270);
    // Press and move share one clock time, so the whole delay falls just before the release.
    machine.clock = machine.clock.addMSecs(msecs);
    ZebTest::sendMouse(panel.get(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, releaseY));

    auto *animation = panel->findChild<QPropertyAnimation *>();
    auto *timer = panel->findChild<QTimer *>();
    QCOMPARE(animation->state() == QAbstractAnimation::Running, flicks);
    QCOMPARE(timer->isActive(), flicks);
    if (flicks) {
        QCOMPARE(animation->startValue().toInt(), up ? 30 : 270);
        // The end value is stored unclipped, as 1230 or -930, although the bar only goes from 0 to
        // 600.
        QCOMPARE(animation->endValue().toInt(), endValue);
        QCOMPARE(timer->interval(), 800);
        // The scroll bar holds the flick to its range.
        animation->setCurrentTime(animation->duration());
        QCOMPARE(panel->getPosition(), up ? 600 : 0);
    }
}

void TestTelPanel::barHidesAfterFlickUnlessPressed()
{
    FixedSource machine;
    std::unique_ptr<TelPanel> panel = scrollingPanel();
    ZebTest::sendMouse(panel.get(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 150));
    ZebTest::sendMouse(panel.get(), QEvent::MouseMove, Qt::LeftButton, QPoint(100, 120));
    ZebTest::sendMouse(panel.get(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, 120));
    auto *timer = panel->findChild<QTimer *>();
    QVERIFY(timer->isActive());

    // Touched again before the timer fires: the bar stays until the next firing.
    ZebTest::sendMouse(panel.get(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 100));
    // The slot is called directly, so the test does not wait 800 ms for the timer. With the mouse
    // down it must leave both bar and timer as they are.
    ZebTest::invoke(panel.get(), "checkBar");
    QVERIFY(ownBar(panel.get())->isVisible());
    QVERIFY(timer->isActive());

    // Press and release at the same point start no new flick, so the next call finds the panel
    // untouched and may hide the bar.
    ZebTest::sendMouse(panel.get(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, 100));
    ZebTest::invoke(panel.get(), "checkBar");
    QVERIFY(ownBar(panel.get())->isHidden());
    QVERIFY(!timer->isActive());
}

void TestTelPanel::pressStopsFlick()
{
    FixedSource machine;
    std::unique_ptr<TelPanel> panel = scrollingPanel();
    ZebTest::sendMouse(panel.get(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 150));
    ZebTest::sendMouse(panel.get(), QEvent::MouseMove, Qt::LeftButton, QPoint(100, 120));
    ZebTest::sendMouse(panel.get(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, 120));
    auto *animation = panel->findChild<QPropertyAnimation *>();
    // At 10 of 500 ms the OutCirc curve has covered about a fifth of the way: 30 + 0.2 * 1200 is
    // near 270. That is past the start and short of the bar's end at 600, so a stop in mid-flick
    // can be told from a finished one.
    animation->setCurrentTime(10);
    const int position = panel->getPosition();
    QVERIFY(position > 30 && position < 600);

    ZebTest::sendMouse(panel.get(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 100));
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    // The press freezes the list where it is; it neither jumps back nor on to the end.
    QCOMPARE(panel->getPosition(), position);
}

ZEB_TEST(TestTelPanel)
#include "tst_telpanel.moc"
