/*
 * Drives NavListView through its item string, its setters and the mouse, and checks what its model
 * then holds. The model hands out each row's TreeNode as a number under Qt::UserRole; nodeOf()
 * turns it back into a pointer, and rows() builds on that to write the visible list as strings
 * that a test can compare whole. Tests that use the mouse call showLaidOut() first, because
 * rowCenter() needs rows that already have their places. Each test has a view of its own, starting
 * from the eight demonstration rows.
 */
#include "navlistview.h"
#include "navlistview_p.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

#include <climits>

namespace {

// Reads the node's address from Qt::UserRole, going through quintptr because toULongLong() may be
// wider than a pointer. The callers dereference the result unchecked, so `row` has to be below
// rowCount(). The node stays the model's own and must not be kept across setItems().
const TreeNode *nodeOf(const QAbstractItemModel *model, int row)
{
    return reinterpret_cast<const TreeNode *>(quintptr(model->index(row, 0).data(Qt::UserRole).toULongLong()));
}

// The visible rows as "level:text".
QStringList rows(const NavListView &view)
{
    QStringList shown;
    const QAbstractItemModel *model = view.model();
    // A collapsed parent's children have no rows at all, so this walks just what is visible; level
    // 1 is a parent and level 2 a child.
    for (int row = 0; row < model->rowCount(); ++row) {
        shown << QStringLiteral("%1:%2").arg(nodeOf(model, row)->level).arg(model->index(row, 0).data().toString());
    }
    return shown;
}

// Shown and laid out, so rows have their places for the mouse.
void showLaidOut(NavListView &view)
{
    // Tall enough for the demonstration list at its default heights: 2 x 35 + 6 x 30 = 250 pixels,
    // so each row's centre lies inside the viewport and can be clicked.
    view.resize(200, 300);
    view.show();
    // Item views put their layout off until the event loop runs; done here, it makes visualRect()
    // usable at once.
    view.doItemsLayout();
}

// The point is in viewport coordinates, so mouse events made from it go to view.viewport(), not to
// the view.
QPoint rowCenter(const NavListView &view, int row)
{
    return view.visualRect(view.model()->index(row, 0)).center();
}

const QString demoParent1 = QStringLiteral("主界面");
const QString demoParent2 = QStringLiteral("系统设置");

} // namespace

// The slots run in the order declared, with X_data() filling the table for X(). The .moc include
// at the end of the file belongs to this Q_OBJECT.
class TestNavListView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void itemParsing_data();
    void itemParsing();
    void glyphCodes_data();
    void glyphCodes();
    void modelRoles();
    void sameItemsKeepFolding();
    void mouseFolding_data();
    void mouseFolding();
    void foldingOtherRowsChangesNothing();
    void pressedReports_data();
    void pressedReports();
    void rowHeightsFollowLayout();
    void currentRowAndModes();
    void extremeLengthDrawsAsFarOne_data();
    void extremeLengthDrawsAsFarOne();
};

void TestNavListView::defaults()
{
    NavListView view;
    // Shows the format: commas separate the items and bars their five fields, which are text,
    // parent's text, collapse, tip and icon. The first item has no parent's text and so is a
    // parent itself; the second names it.
    QVERIFY(view.getItems().startsWith(QStringLiteral("主界面||0|正常|,地图监控|主界面|||0xf03e,")));
    QCOMPARE(view.getRightIconVisible(), true);
    QCOMPARE(view.getTipVisible(), true);
    QCOMPARE(view.getTipWidth(), 40);
    QCOMPARE(view.getSeparateVisible(), true);
    QCOMPARE(view.getSeparateHeight(), 1);
    QCOMPARE(view.getSeparateColor(), QColor(40, 43, 51));
    QCOMPARE(view.getLineLeft(), true);
    QCOMPARE(view.getLineVisible(), true);
    QCOMPARE(view.getLineWidth(), 6);
    QCOMPARE(view.getLineColor(), QColor(0, 187, 158));
    QCOMPARE(view.getTriangleLeft(), false);
    QCOMPARE(view.getTriangleVisible(), true);
    QCOMPARE(view.getTriangleWidth(), 6);
    QCOMPARE(view.getTriangleColor(), QColor(250, 250, 250));
    QCOMPARE(view.getParentIconMargin(), 10);
    QCOMPARE(view.getParentMargin(), 30);
    QCOMPARE(view.getParentFontSize(), 12);
    QCOMPARE(view.getParentHeight(), 35);
    QCOMPARE(view.getParentBgNormalColor(), QColor(57, 61, 73));
    QCOMPARE(view.getParentBgSelectedColor(), QColor(78, 83, 102));
    QCOMPARE(view.getParentBgHoverColor(), QColor(78, 83, 102));
    QCOMPARE(view.getParentTextNormalColor(), QColor(250, 250, 250));
    QCOMPARE(view.getParentTextSelectedColor(), QColor(250, 250, 250));
    QCOMPARE(view.getParentTextHoverColor(), QColor(250, 250, 250));
    QCOMPARE(view.getChildIconMargin(), 15);
    QCOMPARE(view.getChildMargin(), 35);
    QCOMPARE(view.getChildFontSize(), 12);
    QCOMPARE(view.getChildHeight(), 30);
    QCOMPARE(view.getChildBgNormalColor(), QColor(40, 43, 51));
    QCOMPARE(view.getChildBgSelectedColor(), QColor(20, 20, 20));
    QCOMPARE(view.getChildBgHoverColor(), QColor(20, 20, 20));
    QCOMPARE(view.getChildTextNormalColor(), QColor(180, 180, 180));
    QCOMPARE(view.getChildTextSelectedColor(), QColor(250, 250, 250));
    QCOMPARE(view.getChildTextHoverColor(), QColor(255, 255, 255));
    QCOMPARE(view.getExpendMode(), NavListView::ExpendMode_SingleClick);
    // Without tracking, a widget gets move events only while a button is held.
    QVERIFY(view.hasMouseTracking());
    QCOMPARE(view.sizeHint(), QSize(200, 300));
    QCOMPARE(view.minimumSizeHint(), QSize(20, 20));

    QCOMPARE(rows(view), QStringList({QStringLiteral("1:主界面"), QStringLiteral("2:地图监控"),
                                      QStringLiteral("2:视频监控"), QStringLiteral("2:设备监控"),
                                      QStringLiteral("1:系统设置"), QStringLiteral("2:防区信息"),
                                      QStringLiteral("2:位置调整"), QStringLiteral("2:地图编辑")}));
    QCOMPARE(nodeOf(view.model(), 0)->tip, QStringLiteral("正常"));
}

void TestNavListView::itemParsing_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty string") << QString() << QStringList();
    // An item needs five fields, that is four bars. "A||0||" and "C|A|||" have them; "B|A||" and
    // "D||0|" split into four and are dropped.
    QTest::newRow("short items skipped") << QStringLiteral("A||0||,B|A||,C|A|||,D||0|")
                                         << QStringList({"1:A", "2:C"});
    QTest::newRow("fields past the fifth ignored") << QStringLiteral("A||0|||x|y,C|A||||z")
                                                   << QStringList({"1:A", "2:C"});
    QTest::newRow("unknown parent not shown") << QStringLiteral("A||0||,X|Nobody|||,C|A|||")
                                              << QStringList({"1:A", "2:C"});
    // Children are matched by the parent's text wherever they stand in the string, and keep their
    // own order: C before D.
    QTest::newRow("child before its parent") << QStringLiteral("C|A|||,A||0||,D|A|||")
                                             << QStringList({"1:A", "2:C", "2:D"});
    QTest::newRow("collapsed parent hides its children")
        << QStringLiteral("A||1||,C|A|||,B||0||,D|B|||") << QStringList({"1:A", "1:B", "2:D"});
    QTest::newRow("any non-zero collapses") << QStringLiteral("A||-7||,C|A|||") << QStringList({"1:A"});
    // "yes" does not parse as a number and counts as 0, which means expanded.
    QTest::newRow("collapse not a number: expanded") << QStringLiteral("A||yes||,C|A|||")
                                                     << QStringList({"1:A", "2:C"});
    QTest::newRow("collapse ignored on children") << QStringLiteral("A||0||,C|A|1||")
                                                  << QStringList({"1:A", "2:C"});
    QTest::newRow("parent names are case-sensitive") << QStringLiteral("A||0||,c|a|||,C|A|||")
                                                     << QStringList({"1:A", "2:C"});
    // The match is by text alone, so C appears under each parent called A.
    QTest::newRow("same parent text twice: children under both")
        << QStringLiteral("A||0||,C|A|||,A||0||") << QStringList({"1:A", "2:C", "1:A", "2:C"});
    QTest::newRow("all children: empty list") << QStringLiteral("C|A|||,D|A|||") << QStringList();
    // An empty second field marks a parent, and it also equals the empty text of the first item.
    // That item therefore lists itself and B as its children, and B follows once more as a parent.
    QTest::newRow("empty parent text takes every parent")
        << QStringLiteral("||0||,B||0||") << QStringList({"1:", "2:", "2:B", "1:B"});
}

void TestNavListView::itemParsing()
{
    QFETCH(QString, items);
    QFETCH(QStringList, expected);

    NavListView view;
    // Made before setItems(), so that it sees the reset. None of the strings equals the
    // demonstration items, so exactly one is due for each row.
    QSignalSpy reset(view.model(), &QAbstractItemModel::modelReset);
    view.setItems(items);
    QCOMPARE(view.getItems(), items);
    QCOMPARE(rows(view), expected);
    QCOMPARE(reset.count(), 1);

    // The last row of an expanded parent's block carries the separator; no other child does.
    const QAbstractItemModel *model = view.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const TreeNode *node = nodeOf(model, row);
        if (node->level == 2) {
            // A child ends its block when it is the last row or a parent follows. In "1:A", "2:C",
            // "2:D" only D does.
            const bool blockEnds = row + 1 == model->rowCount() || nodeOf(model, row + 1)->level == 1;
            QCOMPARE(node->last, blockEnds);
        }
    }
}

void TestNavListView::glyphCodes_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("code");

    // The icon field is read as hexadecimal with or without 0x and in either case, for parents and
    // children alike.
    QTest::newRow("child with 0x") << QStringLiteral("A||0||,C|A|||0xf03e") << 1 << 0xf03e;
    QTest::newRow("child without 0x") << QStringLiteral("A||0||,C|A|||f03d") << 1 << 0xf03d;
    QTest::newRow("child upper case") << QStringLiteral("A||0||,C|A|||F108") << 1 << 0xf108;
    QTest::newRow("parent with 0x") << QStringLiteral("A||0||0xf0e8") << 0 << 0xf0e8;
    QTest::newRow("parent without 0x") << QStringLiteral("A||0||f060") << 0 << 0xf060;
    QTest::newRow("empty: none") << QStringLiteral("A||0||,C|A|||") << 1 << 0;
    QTest::newRow("not hexadecimal: none") << QStringLiteral("A||0||,C|A|||0xzz") << 1 << 0;
    // 0x1f600 does not fit the 16 bits of a QChar. It must give 0, not the cut-off 0xf600, which
    // would be another character.
    QTest::newRow("past the character range: none") << QStringLiteral("A||0||1f600") << 0 << 0;
}

void TestNavListView::glyphCodes()
{
    QFETCH(QString, items);
    QFETCH(int, row);
    QFETCH(int, code);

    NavListView view;
    view.setItems(items);
    // QCOMPARE needs the same type on both sides, hence the int().
    QCOMPARE(int(nodeOf(view.model(), row)->icon.unicode()), code);
}

void TestNavListView::modelRoles()
{
    NavListView view;
    const QAbstractItemModel *model = view.model();
    QCOMPARE(model->rowCount(), 8);
    // The model is a flat list: even a parent row has no rows beneath its index, and its children
    // are rows of the same level.
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    QCOMPARE(model->index(6, 0).data(Qt::DisplayRole).toString(), QStringLiteral("位置调整"));
    // Rows 0 and 4 are the parents, so row 6 is the second child of the second one.
    QCOMPARE(nodeOf(model, 6)->parentText, demoParent2);
    QVERIFY(!model->index(0, 0).data(Qt::DecorationRole).isValid());
    // Row 8 is one past the last.
    QVERIFY(!model->index(8, 0).data(Qt::DisplayRole).isValid());
    QVERIFY(!QModelIndex().data(Qt::UserRole).isValid());
}

void TestNavListView::sameItemsKeepFolding()
{
    NavListView view;
    showLaidOut(view);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rowCenter(view, 0));
    // The click has folded the first parent, taking its three children out of the eight rows.
    QCOMPARE(view.model()->rowCount(), 5);

    QSignalSpy reset(view.model(), &QAbstractItemModel::modelReset);
    view.setItems(view.getItems());
    // Setting the string already held must not rebuild the list, or the user's folding would be
    // lost.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(view.model()->rowCount(), 5);

    // A different string starts again from its own collapse fields.
    view.setItems(view.getItems() + QStringLiteral(",新增|主界面|||"));
    QCOMPARE(reset.count(), 1);
    // Eight rows and the new child: the first parent is open again, because its collapse field
    // still says 0.
    QCOMPARE(view.model()->rowCount(), 9);
}

void TestNavListView::mouseFolding_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("folds");

    QTest::newRow("single-click mode, click") << int(NavListView::ExpendMode_SingleClick) << false << true;
    QTest::newRow("double-click mode, click") << int(NavListView::ExpendMode_DoubleClick) << false << false;
    QTest::newRow("double-click mode, double click") << int(NavListView::ExpendMode_DoubleClick) << true << true;
    QTest::newRow("no-click mode, click") << int(NavListView::ExpendMode_NoClick) << false << false;
    QTest::newRow("no-click mode, double click") << int(NavListView::ExpendMode_NoClick) << true << false;
}

void TestNavListView::mouseFolding()
{
    QFETCH(int, mode);
    QFETCH(bool, doubleClick);
    QFETCH(bool, folds);

    NavListView view;
    // Through another mode first, so the connections are rewired, not just left as built.
    view.setExpendMode(NavListView::ExpendMode_NoClick);
    view.setExpendMode(NavListView::ExpendMode_DoubleClick);
    view.setExpendMode(NavListView::ExpendMode(mode));
    showLaidOut(view);
    // The spies start only after the set-up, so they count what act() causes and nothing else.
    QSignalSpy removed(view.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(view.model(), &QAbstractItemModel::rowsInserted);

    // The second parent (row 4) with its three children in rows 5 to 7.
    auto act = [&]() {
        const QPoint pos = rowCenter(view, 4);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pos);
        if (doubleClick) {
            // The rest of what a user's double click sends after the first click.
            QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, pos);
            QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, pos);
        }
    };

    act();
    if (!folds) {
        QCOMPARE(removed.count() + inserted.count(), 0);
        QCOMPARE(view.model()->rowCount(), 8);
        return;
    }
    // One removal covers the whole block. In double-click mode this also shows that the first
    // click of the pair did not fold by itself.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(inserted.count(), 0);
    // Arguments 1 and 2 of rowsRemoved are the first and last row, both included; argument 0 is
    // the parent index.
    QCOMPARE(removed.at(0).at(1).toInt(), 5);
    QCOMPARE(removed.at(0).at(2).toInt(), 7);
    QCOMPARE(rows(view), QStringList({QStringLiteral("1:主界面"), QStringLiteral("2:地图监控"),
                                      QStringLiteral("2:视频监控"), QStringLiteral("2:设备监控"),
                                      QStringLiteral("1:系统设置")}));
    // The parent keeps its row and remembers the folding in its node.
    QVERIFY(nodeOf(view.model(), 4)->collapse);

    // The rows have changed, so they are laid out again before the next click is aimed.
    view.doItemsLayout();
    act();
    // Still the one removal from before: the second round only inserts, bringing back the same
    // rows 5 to 7.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 5);
    QCOMPARE(inserted.at(0).at(2).toInt(), 7);
    QCOMPARE(view.model()->rowCount(), 8);
    QVERIFY(nodeOf(view.model(), 7)->last);
}

void TestNavListView::foldingOtherRowsChangesNothing()
{
    // A child row and a parent without children have nothing to fold.
    NavListView view;
    // C is a child in row 1 and B a parent without children in row 2. The view stays in its
    // default single-click mode, in which a click on a parent with children would fold it.
    view.setItems(QStringLiteral("A||0||,C|A|||,B||0||"));
    showLaidOut(view);
    QSignalSpy removed(view.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(view.model(), &QAbstractItemModel::rowsInserted);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rowCenter(view, 1));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rowCenter(view, 2));
    QCOMPARE(removed.count() + inserted.count(), 0);
    QCOMPARE(view.model()->rowCount(), 3);
}

void TestNavListView::pressedReports_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("reports");

    const QString demo;   // the demonstration items
    // The three entries are "text|parent's text", "index|parent's index" and the child's index
    // over the whole list. A parent reports its own place among the parents, with -1 for the other
    // two numbers.
    QTest::newRow("first parent") << demo << 0 << QStringList({"主界面|", "0|-1", "-1"});
    QTest::newRow("second parent") << demo << 4 << QStringList({"系统设置|", "1|-1", "-1"});
    QTest::newRow("first child") << demo << 1 << QStringList({"地图监控|主界面", "0|0", "0"});
    // Second within its parent, so 1|1; over the whole list the first parent's three children come
    // before it, giving 3 + 1 = 4.
    QTest::newRow("second child of the second parent")
        << demo << 6 << QStringList({"位置调整|系统设置", "1|1", "4"});
    // Row 5 is the second Y under B, but the indexes are looked up by text. The first Y is number
    // 0 within B, and number 1 among the children X, Y, X, Y.
    QTest::newRow("same text twice: the first names both")
        << QStringLiteral("A||0||,X|A|||,B||0||,Y|B|||,X|B|||,Y|B|||") << 5
        << QStringList({"Y|B", "0|1", "1"});
    // The pressed X is the only one in B, hence 0|1, yet the last number finds the X under A first
    // and gives 0 instead of 1.
    QTest::newRow("text of a child elsewhere: the first in parent order")
        << QStringLiteral("A||0||,X|A|||,B||0||,X|B|||") << 3 << QStringList({"X|B", "0|1", "0"});
}

void TestNavListView::pressedReports()
{
    QFETCH(QString, items);
    QFETCH(int, row);
    QFETCH(QStringList, reports);

    NavListView view;
    if (!items.isEmpty()) {
        view.setItems(items);
    }
    showLaidOut(view);

    // One list in emission order, so the order of the three signals is checked too.
    QStringList seen;
    // The signal `pressed` has three overloads, so each connection picks its own with qOverload.
    connect(&view, qOverload<const QString &, const QString &>(&NavListView::pressed), this,
            [&seen](const QString &text, const QString &parentText) { seen << text + "|" + parentText; });
    connect(&view, qOverload<int, int>(&NavListView::pressed), this,
            [&seen](int index, int parentIndex) { seen << QStringLiteral("%1|%2").arg(index).arg(parentIndex); });
    connect(&view, qOverload<int>(&NavListView::pressed), this,
            [&seen](int childIndex) { seen << QString::number(childIndex); });

    // A press without a release: the reports must not wait for the button to come up.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, rowCenter(view, row));
    // Comparing the whole list also fails on a missing or repeated signal.
    QCOMPARE(seen, reports);
}

void TestNavListView::rowHeightsFollowLayout()
{
    NavListView view;
    showLaidOut(view);
    const QModelIndex parent = view.model()->index(0, 0);
    const QModelIndex child = view.model()->index(1, 0);
    QCOMPARE(view.visualRect(parent).height(), 35);
    QCOMPARE(view.visualRect(child).height(), 30);

    // Stored at once; the rows move to their new places at the next layout of the rows.
    view.setParentHeight(50);
    view.setChildHeight(INT_MAX);
    // The getter returns the value as it was set; only the layout limits it.
    QCOMPARE(view.getChildHeight(), INT_MAX);
    // Still 35, the old height of the parent above, although 50 is already stored.
    QCOMPARE(view.visualRect(child).top(), 35);
    view.doItemsLayout();
    QCOMPARE(view.visualRect(child).top(), 50);
    QCOMPARE(view.visualRect(parent).height(), 50);
    // A height past any screen is held, so the rows still add up within int.
    QCOMPARE(view.visualRect(child).height(), 32767);
    // The parent's 50 and one limited child height make 32817. Adding 50 to INT_MAX would have
    // overflowed.
    QCOMPARE(view.visualRect(view.model()->index(2, 0)).top(), 50 + 32767);
}

void TestNavListView::currentRowAndModes()
{
    NavListView view;
    view.setCurrentRow(6);
    QCOMPARE(view.currentIndex().row(), 6);
    // The rows end at 7. A row beyond them clears the current index instead of keeping row 6.
    view.setCurrentRow(99);
    QVERIFY(!view.currentIndex().isValid());

    view.setExpendMode(NavListView::ExpendMode_DoubleClick);
    // The write reaches the property, so setProperty() returns true even though the mode does not
    // change. Double-click was set first so that the value kept differs from the default.
    QVERIFY(view.setProperty("expendMode", 3));
    QCOMPARE(view.getExpendMode(), NavListView::ExpendMode_DoubleClick);
    view.setExpendMode(NavListView::ExpendMode(-1));
    QCOMPARE(view.getExpendMode(), NavListView::ExpendMode_DoubleClick);
}

void TestNavListView::extremeLengthDrawsAsFarOne_data()
{
    // The helper declares the columns, and each row below has to fill them in its order: render
    // function, size, property, extreme value, far value and further settings.
    ZebTest::addExtremeColumns();
    const auto view = &ZebTest::renderFresh<NavListView>;
    const QSize size(200, 300);
    const ZebTest::Settings none;

    // On a 200 x 300 image a width of 100000 already reaches far past the edge, so INT_MAX must
    // look the same. A difference would point to int arithmetic that wrapped around.
    QTest::newRow("tip width INT_MAX") << view << size << QByteArray("tipWidth") << QVariant(INT_MAX)
                                       << QVariant(100000) << none;
    QTest::newRow("separator INT_MAX") << view << size << QByteArray("separateHeight") << QVariant(INT_MAX)
                                       << QVariant(100000) << none;
    // The other end of the range: both margins lie far to the left of the image.
    QTest::newRow("parent margin INT_MIN") << view << size << QByteArray("parentMargin") << QVariant(INT_MIN)
                                           << QVariant(-100000) << none;
    QTest::newRow("child icon margin INT_MAX") << view << size << QByteArray("childIconMargin")
                                               << QVariant(INT_MAX) << QVariant(100000) << none;
    QTest::newRow("parent height INT_MAX") << view << size << QByteArray("parentHeight") << QVariant(INT_MAX)
                                           << QVariant(100000) << none;
    // INT_MIN has no positive counterpart in int, so even negating it would overflow.
    QTest::newRow("child height INT_MIN") << view << size << QByteArray("childHeight") << QVariant(INT_MIN)
                                          << QVariant(-100000) << none;
}

// Runs once for each row of the table; the comparison takes no arguments, as it works from the
// columns declared above.
void TestNavListView::extremeLengthDrawsAsFarOne()
{
    ZebTest::compareExtremeRow();
}

ZEB_TEST(TestNavListView)
#include "tst_navlistview.moc"
