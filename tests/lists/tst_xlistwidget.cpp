/*
 * Checks a QListWidget-based list whose tiles carry generated or given captions and a normal, a
 * select and a hover picture. Each test builds its own list, changes it through its setters or
 * through synthetic mouse and leave events, then reads the result back from getters, tiles,
 * signals or icon pixels. Tests that depend on tile positions first go through settleTiles,
 * because event points are taken from the laid-out rectangles. Icon tests give the list one-colour
 * pictures and identify the picture in use by the colour at the icon's centre. Table-driven tests
 * take their rows from the slot of the same name ending in _data.
 */
#include "xlistwidget.h"
#include "zebtest.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QtTest>

#include <climits>

namespace {

// A picture of one colour, so a tile's icon tells which picture it shows.
QPixmap solidTile(const QColor &colour)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(colour);
    return pixmap;
}

// Each colour lies in a different channel, so the tolerance of 2 used in the comparisons can't
// mistake one picture for another.
const QColor tileNormal(200, 0, 0);
const QColor tileSelect(0, 200, 0);
const QColor tileHover(0, 0, 200);

// The colour a tile's icon shows in `mode`.
QColor iconColour(const QListWidgetItem *tile, QIcon::Mode mode)
{
    // The centre pixel is read so that the result doesn't depend on the size the icon returns:
    // QIcon may hand back less than the 50 x 50 asked for, as with the 20 x 20 tiles made here. An
    // icon without a picture gives a null image, which has no pixel to read, so an invalid colour
    // is returned instead.
    const QImage image = tile->icon().pixmap(QSize(50, 50), mode).toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

QStringList tileCaptions(const QListWidget &list)
{
    QStringList captions;
    for (int i = 0; i < list.count(); ++i) {
        captions << list.item(i)->text();
    }
    return captions;
}

// Makes visualItemRect usable as a target for mouse events: the list is shown at a known size, the
// layout is forced at once instead of waiting for the view's delayed one, and events still queued
// are delivered.
void settleTiles(QListWidget &list)
{
    QVERIFY(ZebTest::showExposed(&list, QSize(300, 250)));
    list.doItemsLayout();
    QCoreApplication::processEvents();
}

} // namespace

class TestXListWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void defaultPicturesAreDrawn();
    void itemCount_data();
    void itemCount();
    void clickReportsFirstEqualCaption_data();
    void clickReportsFirstEqualCaption();
    void menuReportsWithoutChangingTiles();
    void disabledEntryStaysInMenu();
    void destroyedWhileItsMenuIsOpen();
    void hoverPicture();
    void hoverForgottenWithNewCaptions();
    void newPicturesReachEveryTile();
    void tileSize_data();
    void tileSize();
};

void TestXListWidget::defaults()
{
    XListWidget list;
    QCOMPARE(list.getItemCount(), 100);
    QCOMPARE(list.count(), 100);
    // A generated caption is "3" followed by the row padded to two digits: row 7 gives 307, row 99
    // gives 399.
    QCOMPARE(list.item(0)->text(), QStringLiteral("300楼会议室"));
    QCOMPARE(list.item(7)->text(), QStringLiteral("307楼会议室"));
    QCOMPARE(list.item(99)->text(), QStringLiteral("399楼会议室"));
    QCOMPARE(list.getItemTexts(), tileCaptions(list).join(QLatin1Char('|')));
    QCOMPARE(list.getTextColor(), QColor(0x9A, 0x9C, 0x9F));
    QCOMPARE(list.getSelectTextColor(), QColor(0x12, 0x96, 0xDB));
    QCOMPARE(list.getHoverTextColor(), QColor(0xD4, 0x23, 0x7A));
    QCOMPARE(list.getBgColor(), QColor(0x26, 0x32, 0x3E));
    QCOMPARE(list.item(0)->sizeHint(), QSize(80, 80));
    QCOMPARE(list.iconSize(), QSize(50, 50));
    QCOMPARE(list.viewMode(), QListView::IconMode);
    QCOMPARE(list.sizeHint(), QSize(300, 250));
    QCOMPARE(list.minimumSizeHint(), QSize(30, 25));
    QCOMPARE(list.contextMenuPolicy(), Qt::ActionsContextMenu);
}

void TestXListWidget::defaultPicturesAreDrawn()
{
    XListWidget list;
    // The pictures a new list comes with are checked at a transparent corner and at an opaque
    // spot, so neither an empty pixmap nor a fully filled one passes.
    for (const QPixmap &picture : {list.getNormalPixmap(), list.getSelectPixmap(), list.getHoverPixmap()}) {
        QCOMPARE(picture.size(), QSize(200, 200));
        QVERIFY(picture.hasAlphaChannel());
        const QImage image = picture.toImage();
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QVERIFY(image.pixelColor(100, 35).alpha() > 200); // the wall screen
    }
    // Compared as images because QPixmap has no comparison of its contents.
    QVERIFY(list.getNormalPixmap().toImage() != list.getHoverPixmap().toImage());
}

void TestXListWidget::itemCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QString>("last");

    // Counts below 1 leave the 100 default tiles in place, so the last caption is still that of
    // row 99.
    QTest::newRow("0 is ignored") << 0 << 100 << 100 << QStringLiteral("399楼会议室");
    QTest::newRow("-3 is ignored") << -3 << 100 << 100 << QStringLiteral("399楼会议室");
    QTest::newRow("5") << 5 << 5 << 5 << QStringLiteral("304楼会议室");
    // The last row is 119, and padding to two digits doesn't cut it: "3" and "119" give 3119.
    QTest::newRow("120 counts on past two digits") << 120 << 120 << 120 << QStringLiteral("3119楼会议室");
    QTest::newRow("100000") << 100000 << 100000 << 100000 << QStringLiteral("399999楼会议室");
    QTest::newRow("INT_MAX is held to 100000") << INT_MAX << 100000 << 100000 << QStringLiteral("399999楼会议室");
}

void TestXListWidget::itemCount()
{
    QFETCH(int, count);
    QFETCH(int, stored);
    QFETCH(int, tiles);
    QFETCH(QString, last);

    XListWidget list;
    list.setItemCount(count);
    QCOMPARE(list.getItemCount(), stored);
    QCOMPARE(list.count(), tiles);
    QCOMPARE(list.item(list.count() - 1)->text(), last);
    // Splitting the joined text must give one part per tile, which ties getItemTexts to the tiles
    // actually made.
    QCOMPARE(list.getItemTexts().split(QLatin1Char('|')).size(), tiles);
}

void TestXListWidget::clickReportsFirstEqualCaption_data()
{
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("index");

    // The parts are "a", "" and "b". The empty one gets no tile but keeps its place, so the tile
    // in row 1 reports index 2.
    QTest::newRow("empty part counts") << "a||b" << QStringList{"a", "b"} << 1 << 2;
    // The index is looked up by caption, so clicking the third tile reports 0, the place of the
    // first "a".
    QTest::newRow("second of two equal captions") << "a|b|a" << QStringList{"a", "b", "a"} << 2 << 0;
    QTest::newRow("leading empty part") << "|x" << QStringList{"x"} << 0 << 1;
}

void TestXListWidget::clickReportsFirstEqualCaption()
{
    QFETCH(QString, texts);
    QFETCH(QStringList, tiles);
    QFETCH(int, clicked);
    QFETCH(int, index);

    XListWidget list;
    list.setItemTexts(texts);
    // Setting captions doesn't touch the stored item count: it stays 100 although only two or
    // three parts were given.
    QCOMPARE(list.getItemCount(), 100);
    QCOMPARE(tileCaptions(list), tiles);
    settleTiles(list);

    QSignalSpy spy(&list, &XListWidget::itemClicked);
    // The click goes to the viewport, since item views take mouse input there and visualItemRect
    // uses its coordinates.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(clicked)).center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), index);
    QCOMPARE(spy.at(0).at(1).toString(), tiles.at(clicked));
}

void TestXListWidget::menuReportsWithoutChangingTiles()
{
    XListWidget list;
    const QList<QAction *> actions = list.actions();
    QStringList texts;
    for (QAction *action : actions) {
        texts << action->text();
    }
    // The extra parentheses keep the commas inside the braces from being read as macro arguments.
    QCOMPARE(texts, (QStringList{QStringLiteral("编辑"), QStringLiteral("添加"), QStringLiteral("删除")}));

    QSignalSpy spy(&list, &XListWidget::menuClicked);
    for (QAction *action : actions) {
        // trigger() fires the entry without opening a menu. The signal must carry each entry's
        // text in order, while the tile count stays at 100.
        action->trigger();
    }
    QCOMPARE(ZebTest::arguments<QString>(spy), texts);
    QCOMPARE(list.count(), 100);
}

void TestXListWidget::disabledEntryStaysInMenu()
{
    XListWidget list;
    // Delete is only switched off, Add is switched off and on again, and Edit is left alone, so
    // the checks cover all three cases.
    list.setEnableDelete(false);
    list.setEnableAdd(false);
    list.setEnableAdd(true);
    QCOMPARE(list.actions().size(), 3);
    QVERIFY(list.actions().at(0)->isEnabled());
    QVERIFY(list.actions().at(1)->isEnabled());
    QVERIFY(!list.actions().at(2)->isEnabled());
    QVERIFY(!list.getEnableDelete());
}

// The menu opens over the tiles (the viewport) as well as over the frame; the list may be
// deleted while it is open.
void TestXListWidget::destroyedWhileItsMenuIsOpen()
{
    QWidget window;
    QPointer<XListWidget> list = new XListWidget(&window);
    list->resize(300, 300);
    window.show();
    QCOMPARE(ZebTest::openMenuAndDelete(list, list->viewport()),
             (QStringList{QStringLiteral("编辑"), QStringLiteral("添加"), QStringLiteral("删除")}));
    // The QPointer turns null once the list is gone, which shows that the deletion really took
    // place while the window still lives.
    QVERIFY(!list);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestXListWidget::hoverPicture()
{
    XListWidget list;
    list.setNormalPixmap(solidTile(tileNormal));
    list.setSelectPixmap(solidTile(tileSelect));
    list.setHoverPixmap(solidTile(tileHover));
    settleTiles(list);
    QListWidgetItem *first = list.item(0);
    QListWidgetItem *second = list.item(1);

    // Before any hover a tile shows the plain picture, and the hover one only when active.
    ZEB_COMPARE_COLOR(iconColour(first, QIcon::Normal), tileNormal, 2);
    ZEB_COMPARE_COLOR(iconColour(first, QIcon::Selected), tileSelect, 2);
    ZEB_COMPARE_COLOR(iconColour(first, QIcon::Active), tileHover, 2);

    // After the move the tile's Normal mode itself yields the hover picture, so hovering shows
    // without the view asking for the Active mode. The Selected picture must stay as it was.
    ZebTest::sendMouse(list.viewport(), QEvent::MouseMove, Qt::NoButton, list.visualItemRect(first).center());
    ZEB_COMPARE_COLOR(iconColour(first, QIcon::Normal), tileHover, 2);
    ZEB_COMPARE_COLOR(iconColour(first, QIcon::Selected), tileSelect, 2);

    ZebTest::sendMouse(list.viewport(), QEvent::MouseMove, Qt::NoButton, list.visualItemRect(second).center());
    ZEB_COMPARE_COLOR(iconColour(first, QIcon::Normal), tileNormal, 2);
    ZEB_COMPARE_COLOR(iconColour(second, QIcon::Normal), tileHover, 2);

    // Leave is sent to the list itself, not to the viewport that receives the moves, and must put
    // the plain picture back on the last hovered tile.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&list, &leave);
    ZEB_COMPARE_COLOR(iconColour(second, QIcon::Normal), tileNormal, 2);
    ZEB_COMPARE_COLOR(iconColour(second, QIcon::Selected), tileSelect, 2);

    // Coming back onto the tile the mouse left from lights it again.
    ZebTest::sendMouse(list.viewport(), QEvent::MouseMove, Qt::NoButton, QPoint(1, 1));
    ZebTest::sendMouse(list.viewport(), QEvent::MouseMove, Qt::NoButton, list.visualItemRect(second).center());
    ZEB_COMPARE_COLOR(iconColour(second, QIcon::Normal), tileHover, 2);
}

void TestXListWidget::hoverForgottenWithNewCaptions()
{
    XListWidget list;
    list.setNormalPixmap(solidTile(tileNormal));
    list.setHoverPixmap(solidTile(tileHover));
    settleTiles(list);
    ZebTest::sendMouse(list.viewport(), QEvent::MouseMove, Qt::NoButton, list.visualItemRect(list.item(0)).center());
    // Replaces the tiles while tile 0 is hovered. A pointer kept to the old tile would dangle when
    // the next move or leave restores its picture.
    list.setItemTexts(QStringLiteral("a|b"));
    // A tile removed by hand is forgotten too.
    list.addItem(QStringLiteral("c"));
    ZebTest::sendMouse(list.viewport(), QEvent::MouseMove, Qt::NoButton, list.visualItemRect(list.item(2)).center());
    // takeItem hands ownership to the caller, so the tile is deleted here, again while it is the
    // hovered one.
    delete list.takeItem(2);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&list, &leave);
    QCOMPARE(list.count(), 2);
    // The two tiles left must look as if never hovered: plain in Normal mode, with the hover
    // picture still there for Active.
    for (int i = 0; i < list.count(); ++i) {
        ZEB_COMPARE_COLOR(iconColour(list.item(i), QIcon::Normal), tileNormal, 2);
        ZEB_COMPARE_COLOR(iconColour(list.item(i), QIcon::Active), tileHover, 2);
    }
}

void TestXListWidget::newPicturesReachEveryTile()
{
    XListWidget list;
    list.setItemCount(3);
    // The tiles exist before the pictures are set, and the select picture is set first, so setting
    // the normal one must not drop it.
    list.setSelectPixmap(solidTile(tileSelect));
    list.setNormalPixmap(solidTile(tileNormal));
    for (int i = 0; i < list.count(); ++i) {
        ZEB_COMPARE_COLOR(iconColour(list.item(i), QIcon::Selected), tileSelect, 2);
        ZEB_COMPARE_COLOR(iconColour(list.item(i), QIcon::Normal), tileNormal, 2);
    }
    // Tiles made afterwards carry them too, the hover picture included.
    list.setHoverPixmap(solidTile(tileHover));
    list.setItemCount(5000);
    QCOMPARE(list.count(), 5000);
    for (int i : {0, 4999}) {
        ZEB_COMPARE_COLOR(iconColour(list.item(i), QIcon::Normal), tileNormal, 2);
        ZEB_COMPARE_COLOR(iconColour(list.item(i), QIcon::Selected), tileSelect, 2);
        ZEB_COMPARE_COLOR(iconColour(list.item(i), QIcon::Active), tileHover, 2);
    }
}

void TestXListWidget::tileSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("hint");

    QTest::newRow("120 x 90") << 120 << 90 << QSize(120, 90);
    // Only the size hint is limited: getItemWidth still returns INT_MAX, while the tile is 10000
    // wide.
    QTest::newRow("INT_MAX wide is held to 10000") << INT_MAX << 80 << QSize(10000, 80);
    QTest::newRow("negative is none") << -5 << INT_MIN << QSize(0, 0);
}

void TestXListWidget::tileSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, hint);

    XListWidget list;
    list.setItemWidth(width);
    list.setItemHeight(height);
    QCOMPARE(list.getItemWidth(), width);
    QCOMPARE(list.getItemHeight(), height);
    // The first and the last of the 100 default tiles show that the setters also resize tiles that
    // already exist.
    QCOMPARE(list.item(0)->sizeHint(), hint);
    QCOMPARE(list.item(99)->sizeHint(), hint);
    // New tiles are made in the stored size too.
    list.setItemTexts(QStringLiteral("a|b"));
    QCOMPARE(list.item(1)->sizeHint(), hint);
}

// The test class is declared in a .cpp with Q_OBJECT, so its moc output has to be included after
// it.
ZEB_TEST(TestXListWidget)
#include "tst_xlistwidget.moc"
