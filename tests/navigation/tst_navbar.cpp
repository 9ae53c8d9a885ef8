#include "navbar.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Items with empty texts make every cell exactly `space` pixels long, whatever the font.
const QString blankItems = QStringLiteral("||||");
const QColor barTop(46, 132, 243);

// Paints once (which lays out the cells and places the bar) at 200 x 30, or 60 x 320 in a column.
QImage paint(NavBar *bar)
{
    return bar->getHorizontal() ? ZebTest::render(bar, 200, 30) : ZebTest::render(bar, 60, 320);
}

// Runs the slide timer's ticks until the bar comes to rest; returns the number of ticks.
int slideToRest(NavBar *bar)
{
    QTimer *timer = bar->findChild<QTimer *>();
    return ZebTest::invokeUntil(bar, "slide", [timer]() { return !timer->isActive(); }, 1000);
}

// Whether the bar starts at `offset` along the strip: the pixel `margin` after it has the
// bar's colour and the one `margin` + 1 before it the background's.  An outlined bar (the
// line styles) reaches half its pen width beyond its rectangle.
bool barStartsAt(const QImage &image, bool horizontal, int offset, int margin = 0)
{
    auto at = [&](int along) {
        return horizontal ? ZebTest::pixel(image, along, 15) : ZebTest::pixel(image, 30, along);
    };
    const bool barAt = ZebTest::near(at(offset + margin), barTop, 40);
    const bool barBefore = offset > 0 && ZebTest::near(at(offset - margin - 1), barTop, 40);
    return barAt && !barBefore;
}

// Whether the bar covers exactly `length` pixels from `offset` along the strip.
bool barSpans(const QImage &image, bool horizontal, int offset, int length)
{
    auto at = [&](int along) {
        return horizontal ? ZebTest::pixel(image, along, 15) : ZebTest::pixel(image, 30, along);
    };
    return barStartsAt(image, horizontal, offset) && ZebTest::near(at(offset + length - 1), barTop, 40)
        && !ZebTest::near(at(offset + length), barTop, 40);
}

// The length of a cell of empty texts: `space` in a row, the bold font's height plus
// `space` in a column.
int cellLength(const NavBar &bar)
{
    QFont bold = bar.font();
    bold.setBold(true);
    return bar.getSpace() + (bar.getHorizontal() ? 0 : QFontMetrics(bold).height());
}

} // namespace

class TestNavBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void slideReachesCell_data();
    void slideReachesCell();
    void slideRestartsFromWhereBarIs();
    void barFollowsNewCells_data();
    void barFollowsNewCells();
    void hugeSpaceStaysDefined_data();
    void hugeSpaceStaysDefined();
    void currentSetBeforeFirstPaint_data();
    void currentSetBeforeFirstPaint();
    void resizeBeforeFirstPaintTakesFirstItem();
    void resizeAfterPaintReportsCurrent();
    void pressChoosesCell();
    void stepMovesOnlyWhenTheyHappen();
    void keys();
    void itemsSplit_data();
    void itemsSplit();
    void itemsPullIndexBack();
    void itemsKeepTheCurrentItem_data();
    void itemsKeepTheCurrentItem();
    void indexWaitsForItems_data();
    void indexWaitsForItems();
    void currentItemKeepsEqualText_data();
    void currentItemKeepsEqualText();
    void itemsOnShownBarLookFresh_data();
    void itemsOnShownBarLookFresh();
    void flat();
};

void TestNavBar::defaults()
{
    NavBar bar;
    QCOMPARE(bar.getBgColorStart(), QColor(121, 121, 121));
    QCOMPARE(bar.getBgColorEnd(), QColor(78, 78, 78));
    QCOMPARE(bar.getBarColorStart(), QColor(46, 132, 243));
    QCOMPARE(bar.getBarColorEnd(), QColor(39, 110, 203));
    QCOMPARE(bar.getTextNormalColor(), QColor(230, 230, 230));
    QCOMPARE(bar.getTextSelectColor(), QColor(255, 255, 255));
    QCOMPARE(bar.getItems(), QStringLiteral("主界面|系统设置|防区管理|警情查询|视频预览"));
    QCOMPARE(bar.getCurrentIndex(), -1);
    QCOMPARE(bar.getCurrentItem(), QString());
    QCOMPARE(bar.getBgRadius(), 0);
    QCOMPARE(bar.getBarRadius(), 0);
    QCOMPARE(bar.getSpace(), 25);
    QCOMPARE(bar.getLineWidth(), 3);
    QCOMPARE(bar.getLineColor(), QColor(255, 107, 107));
    QCOMPARE(bar.getBarStyle(), NavBar::BarStyle_Rect);
    QCOMPARE(bar.getKeyMove(), false);
    QCOMPARE(bar.getHorizontal(), true);
    QCOMPARE(bar.getFlat(), false);
    QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
    QCOMPARE(bar.sizeHint(), QSize(400, 30));
    QCOMPARE(bar.minimumSizeHint(), QSize(30, 30));
    QVERIFY(bar.setProperty("barStyle", NavBar::BarStyle_Line_Left));
    QCOMPARE(bar.getBarStyle(), NavBar::BarStyle_Line_Left);
}

void TestNavBar::slideReachesCell_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("style");

    QTest::newRow("row forward") << true << 0 << 2 << int(NavBar::BarStyle_Rect);
    QTest::newRow("row back") << true << 4 << 1 << int(NavBar::BarStyle_Rect);
    QTest::newRow("row to itself") << true << 3 << 3 << int(NavBar::BarStyle_Rect);
    QTest::newRow("row, line style") << true << 0 << 4 << int(NavBar::BarStyle_Line_Bottom);
    QTest::newRow("column forward") << false << 0 << 3 << int(NavBar::BarStyle_Rect);
    QTest::newRow("column back") << false << 4 << 0 << int(NavBar::BarStyle_Line_Top);
}

void TestNavBar::slideReachesCell()
{
    QFETCH(bool, horizontal);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, style);

    NavBar bar;
    bar.setItems(blankItems);
    bar.setSpace(30);
    bar.setHorizontal(horizontal);
    bar.setBarStyle(NavBar::BarStyle(style));
    bar.setCurrentIndex(from);
    const int cell = cellLength(bar);
    const int margin = style == int(NavBar::BarStyle_Rect) ? 0 : 5;
    paint(&bar);
    QVERIFY(slideToRest(&bar) >= 0);
    QVERIFY(barStartsAt(paint(&bar), horizontal, cell * from, margin));

    QSignalSpy changed(&bar, &NavBar::currentItemChanged);
    bar.moveTo(to);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), to);
    QCOMPARE(bar.getCurrentIndex(), to);

    // Decelerating: a long way takes several ticks, none overshoots, and the bar rests on the cell.
    const int ticks = slideToRest(&bar);
    QVERIFY(ticks >= 1);
    if (qAbs(to - from) > 1) {
        QVERIFY(ticks > 3);
    }
    const QImage image = paint(&bar);
    QVERIFY(barStartsAt(image, horizontal, cell * to, margin));
    QCOMPARE(changed.count(), 1);
}

void TestNavBar::slideRestartsFromWhereBarIs()
{
    NavBar bar;
    bar.setItems(blankItems);
    bar.setSpace(30);
    paint(&bar);
    bar.moveTo(4);
    ZebTest::invoke(&bar, "slide", 3);
    bar.moveTo(1);
    QVERIFY(slideToRest(&bar) > 0);
    QVERIFY(barStartsAt(paint(&bar), true, 30));
}

// A new cell length or direction puts the bar on the current cell as laid out anew, at once
// and without a report: it is no move.  A slide under way ends there too.
void TestNavBar::barFollowsNewCells_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("sliding");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("space in a row") << true << false << "space" << QVariant(40);
    QTest::newRow("space in a column") << false << false << "space" << QVariant(12);
    QTest::newRow("space while sliding") << true << true << "space" << QVariant(40);
    QTest::newRow("row to column") << true << false << "horizontal" << QVariant(false);
    QTest::newRow("column to row") << false << false << "horizontal" << QVariant(true);
    QTest::newRow("row to column while sliding") << true << true << "horizontal" << QVariant(false);
}

void TestNavBar::barFollowsNewCells()
{
    QFETCH(bool, horizontal);
    QFETCH(bool, sliding);
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    NavBar bar;
    bar.setItems(blankItems);
    bar.setSpace(30);
    bar.setHorizontal(horizontal);
    paint(&bar);
    bar.moveTo(1);
    slideToRest(&bar);
    QVERIFY(barSpans(paint(&bar), horizontal, cellLength(bar), cellLength(bar)));
    int current = 1;
    if (sliding) {
        bar.moveTo(4);
        ZebTest::invoke(&bar, "slide", 3);
        current = 4;
    }

    QSignalSpy changed(&bar, &NavBar::currentItemChanged);
    QVERIFY(bar.setProperty(property.toLatin1(), value));
    QVERIFY(!bar.findChild<QTimer *>()->isActive());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(bar.getCurrentIndex(), current);
    // Painted in the strip's new shape (a resize, which reports the current item again).
    const QImage image = paint(&bar);
    const int cell = cellLength(bar);
    QVERIFY(barSpans(image, bar.getHorizontal(), cell * current, cell));
}

void TestNavBar::hugeSpaceStaysDefined_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("rect") << int(NavBar::BarStyle_Rect);
    QTest::newRow("line") << int(NavBar::BarStyle_Line_Left);
}

void TestNavBar::hugeSpaceStaysDefined()
{
    QFETCH(int, style);

    // Cells far beyond any int coordinate: laying them out and moving to the last one stay
    // defined (the sanitiser halts on an overflow), and the bar heads for it.
    NavBar bar;
    bar.setItems(blankItems);
    bar.setSpace(std::numeric_limits<int>::max() / 2);
    bar.setBarStyle(NavBar::BarStyle(style));
    paint(&bar);
    QSignalSpy changed(&bar, &NavBar::currentItemChanged);
    bar.moveTo(4);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(bar.getCurrentIndex(), 4);
    ZebTest::invoke(&bar, "slide", 30000); // far past any int coordinate
    QVERIFY(bar.findChild<QTimer *>()->isActive());
    paint(&bar);
}

void TestNavBar::currentSetBeforeFirstPaint_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("index");

    QTest::newRow("currentIndex") << "currentIndex" << QVariant(3) << 3;
    QTest::newRow("currentItem") << "currentItem" << QVariant(QStringLiteral("防区管理")) << 2;
    QTest::newRow("index past the list") << "currentIndex" << QVariant(5) << -1;
    QTest::newRow("unknown item") << "currentItem" << QVariant(QStringLiteral("nothing")) << -1;
}

void TestNavBar::currentSetBeforeFirstPaint()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, index);

    // As a form does: the property is written before the control is ever shown.
    NavBar bar;
    QSignalSpy changed(&bar, &NavBar::currentItemChanged);
    QVERIFY(bar.setProperty(property.toLatin1(), value));
    QCOMPARE(bar.getCurrentIndex(), index);
    QCOMPARE(changed.count(), index < 0 ? 0 : 1);

    const QStringList texts = bar.getItems().split(QLatin1Char('|'));
    bar.setItems(blankItems); // the same number of items, cells of exactly `space`
    const QImage image = paint(&bar);
    if (index < 0) {
        QCOMPARE(bar.getCurrentIndex(), 0); // the resize takes the first item
        QVERIFY(barStartsAt(image, true, 0));
    } else {
        QCOMPARE(changed.at(0).at(1).toString(), texts.at(index));
        QCOMPARE(bar.getCurrentIndex(), index);
        QVERIFY(barStartsAt(image, true, 25 * index)); // shown from the first paint on
    }
}

void TestNavBar::resizeBeforeFirstPaintTakesFirstItem()
{
    NavBar bar;
    QSignalSpy changed(&bar, &NavBar::currentItemChanged);
    bar.resize(300, 30);
    bar.show();
    QCOMPARE(bar.getCurrentIndex(), 0);
    QCOMPARE(bar.getCurrentItem(), QStringLiteral("主界面"));
    QCOMPARE(changed.count(), 0);
}

void TestNavBar::resizeAfterPaintReportsCurrent()
{
    NavBar bar;
    bar.setItems(blankItems);
    paint(&bar);
    bar.moveTo(2);
    slideToRest(&bar);

    QSignalSpy changed(&bar, &NavBar::currentItemChanged);
    ZebTest::render(&bar, 250, 30);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
}

void TestNavBar::pressChoosesCell()
{
    NavBar bar;
    bar.setItems(blankItems);
    bar.setSpace(30);
    paint(&bar);
    QSignalSpy changed(&bar, &NavBar::currentItemChanged);

    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(75, 15));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);

    // The shared edge belongs to the later cell.
    QTest::mousePress(&bar, Qt::RightButton, {}, QPoint(90, 15));
    QCOMPARE(changed.at(1).at(0).toInt(), 3);

    // Again on the current cell: reported again.
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(100, 15));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(2).at(0).toInt(), 3);

    // Beyond the last cell (five cells end at 150): nothing.
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(170, 15));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(bar.getCurrentIndex(), 3);
}

void TestNavBar::stepMovesOnlyWhenTheyHappen()
{
    NavBar bar;
    paint(&bar);
    QSignalSpy changed(&bar, &NavBar::currentItemChanged);

    bar.movePrevious(); // at the first item already
    bar.moveFirst();
    QCOMPARE(bar.getCurrentIndex(), 0);
    bar.moveLast();
    QCOMPARE(bar.getCurrentIndex(), 4);
    bar.moveNext(); // at the last item already
    bar.moveLast();
    QCOMPARE(changed.count(), 1);
    bar.movePrevious();
    QCOMPARE(bar.getCurrentIndex(), 3);
    QCOMPARE(changed.count(), 2);

    // With no cells there is nothing to move to, and the index stays.
    bar.clearItem();
    bar.movePrevious();
    bar.moveNext();
    bar.moveFirst();
    QCOMPARE(bar.getCurrentIndex(), 3);
    QCOMPARE(changed.count(), 2);
    paint(&bar); // nothing to highlight, nothing read past the empty list

    // Emptied before the bar was ever placed: no trace of a bar, whatever its style.
    NavBar empty;
    empty.clearItem();
    empty.setBarStyle(NavBar::BarStyle_Line_Top);
    const QImage image = paint(&empty);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 0, 1), QColor(121, 121, 121), 4);
}

void TestNavBar::keys()
{
    NavBar bar;
    paint(&bar);
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(bar.getCurrentIndex(), 0); // keyboard moving is off

    bar.setKeyMove(true);
    QCOMPARE(bar.focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_Down);
    QCOMPARE(bar.getCurrentIndex(), 2);
    QTest::keyClick(&bar, Qt::Key_Up);
    QCOMPARE(bar.getCurrentIndex(), 1);
    QTest::keyClick(&bar, Qt::Key_Left);
    QTest::keyClick(&bar, Qt::Key_Left);
    QCOMPARE(bar.getCurrentIndex(), 0);

    bar.setKeyMove(false);
    QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
}

void TestNavBar::itemsSplit_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("two separators in a row") << "a||b" << QStringList{"a", "", "b"};
    QTest::newRow("empty string") << "" << QStringList{""};
}

void TestNavBar::itemsSplit()
{
    QFETCH(QString, items);
    QFETCH(QStringList, texts);

    NavBar bar;
    bar.setItems(items);
    paint(&bar);
    QSignalSpy changed(&bar, &NavBar::currentItemChanged);
    for (int i = 0; i < texts.count() + 1; ++i) {
        bar.moveTo(i);
    }
    QCOMPARE(changed.count(), texts.count());
    for (int i = 0; i < texts.count(); ++i) {
        QCOMPARE(changed.at(i).at(1).toString(), texts.at(i));
    }
}

void TestNavBar::itemsPullIndexBack()
{
    NavBar bar;
    paint(&bar);
    bar.moveTo(4);
    bar.setItems(QStringLiteral("one|two"));
    QCOMPARE(bar.getCurrentIndex(), 1);
    QCOMPARE(bar.getCurrentItem(), QStringLiteral("two"));
    paint(&bar);
    bar.movePrevious();
    QCOMPARE(bar.getCurrentItem(), QStringLiteral("one"));
}

void TestNavBar::itemsKeepTheCurrentItem_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("current"); // chosen before the new items
    QTest::addColumn<QString>("newItems");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("reported");

    QTest::newRow("the text moved: the place stays") << "a|b|c|d" << 3 << "d|c|b|a" << 3 << "a" << true;
    QTest::newRow("the text stayed") << "a|b|c|d" << 1 << "x|b|y" << 1 << "b" << false;
    QTest::newRow("the text is gone: the place stays") << "a|b|c|d" << 2 << "w|x|y|z" << 2 << "y" << true;
    QTest::newRow("the text and the place are gone") << "a|b|c|d" << 3 << "w|x" << 1 << "x" << true;
    QTest::newRow("equal texts: the very one stays") << "a|b|a" << 2 << "a|c|a" << 2 << "a" << false;
    QTest::newRow("the same items again") << "a|b|a" << 2 << "a|b|a" << 2 << "a" << false;
    QTest::newRow("nothing chosen yet") << "a|b" << -1 << "c|d" << -1 << "" << false;
}

// Index and text agree after new items: a form, which may set the index before or after the
// items, brings back the very item the user saw.  A current item that moves or takes a new
// text is reported.
void TestNavBar::itemsKeepTheCurrentItem()
{
    QFETCH(QString, items);
    QFETCH(int, current);
    QFETCH(QString, newItems);
    QFETCH(int, index);
    QFETCH(QString, item);
    QFETCH(bool, reported);

    NavBar bar;
    bar.setItems(items);
    bar.moveTo(current);
    QCOMPARE(bar.getCurrentIndex(), current);
    QSignalSpy changed(&bar, &NavBar::currentItemChanged);
    bar.setItems(newItems);
    QCOMPARE(bar.getCurrentIndex(), index);
    QCOMPARE(bar.getCurrentItem(), item);
    QCOMPARE(changed.count(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(changed.at(0).at(0).toInt(), index);
        QCOMPARE(changed.at(0).at(1).toString(), item);
    }
}

void TestNavBar::indexWaitsForItems_data()
{
    QTest::addColumn<bool>("painted");
    QTest::addColumn<int>("waiting");    // set while the bar has its five first items
    QTest::addColumn<int>("moveBetween"); // a move before the new items; -1 for none
    QTest::addColumn<QString>("newItems");
    QTest::addColumn<int>("index");

    const QString seven = QStringLiteral("a|b|c|d|e|f|a");
    QTest::newRow("past the items, then more items") << false << 6 << -1 << seven << 6;
    QTest::newRow("on a painted bar") << true << 6 << -1 << seven << 6;
    QTest::newRow("past the new items too") << false << 9 << -1 << seven << -1;
    QTest::newRow("a move in between") << true << 6 << 1 << seven << 1;
}

// uic sets the items after the index: an index past the items the bar has then is kept for
// the items that come next, and until then nothing moves or is reported.
void TestNavBar::indexWaitsForItems()
{
    QFETCH(bool, painted);
    QFETCH(int, waiting);
    QFETCH(int, moveBetween);
    QFETCH(QString, newItems);
    QFETCH(int, index);

    NavBar bar;
    if (painted) {
        paint(&bar);
    }
    const int before = bar.getCurrentIndex();
    QSignalSpy changed(&bar, &NavBar::currentItemChanged);
    bar.setCurrentIndex(waiting);
    QCOMPARE(bar.getCurrentIndex(), before);
    QCOMPARE(changed.count(), 0);
    if (moveBetween >= 0) {
        bar.moveTo(moveBetween);
    }
    changed.clear();

    bar.setItems(newItems);
    const int expected = index >= 0 ? index : before;
    QCOMPARE(bar.getCurrentIndex(), expected);
    QCOMPARE(changed.count(), index >= 0 ? 1 : 0); // a new text at least
    if (!changed.isEmpty()) {
        QCOMPARE(changed.at(0).at(0).toInt(), index);
        QCOMPARE(changed.at(0).at(1).toString(), newItems.split(QLatin1Char('|')).at(index));
    }

    // Placed on its cell at once when painted already, on the first paint otherwise.
    bar.setItems(QStringLiteral("||||||"));
    QVERIFY(barSpans(paint(&bar), true, 25 * qMax(0, expected), 25));
}

void TestNavBar::currentItemKeepsEqualText_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");

    // Items "A|B|C|B".
    QTest::newRow("the current text: the second B stays") << 3 << "B" << 3;
    QTest::newRow("the current text: the first B stays") << 1 << "B" << 1;
    QTest::newRow("another text") << 1 << "C" << 2;
    QTest::newRow("from another text: the first B") << 2 << "B" << 1;
    QTest::newRow("no such text") << 3 << "D" << 3;
}

// A form sets the text after the index (QUiLoader once more after everything): among equal
// texts the text keeps the index's very item.  It is still a move, reported as one.
void TestNavBar::currentItemKeepsEqualText()
{
    QFETCH(int, current);
    QFETCH(QString, text);
    QFETCH(int, index);

    NavBar bar;
    bar.setItems(QStringLiteral("A|B|C|B"));
    bar.setCurrentIndex(current);
    QSignalSpy changed(&bar, &NavBar::currentItemChanged);
    QVERIFY(bar.setProperty("currentItem", text));
    QCOMPARE(bar.getCurrentIndex(), index);
    QCOMPARE(bar.getCurrentItem(), QStringLiteral("ABCB").mid(index, 1));
    QCOMPARE(changed.count(), text == QLatin1String("D") ? 0 : 1);
}

void TestNavBar::itemsOnShownBarLookFresh_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("sliding");
    QTest::addColumn<QString>("newItems");
    QTest::addColumn<int>("index"); // the current item after the new items

    QTest::newRow("longer texts") << true << 3 << false << QStringLiteral("系统设置管理|视频|报警记录查询|日志|关于") << 3;
    QTest::newRow("shorter texts") << true << 2 << false << QStringLiteral("一|二|三|四|五") << 2;
    QTest::newRow("fewer items") << true << 4 << false << QStringLiteral("一|二") << 1;
    QTest::newRow("while sliding") << true << 1 << true << QStringLiteral("系统设置管理|视频|报警记录查询|日志|关于") << 4;
    QTest::newRow("column, fewer items") << false << 4 << false << QStringLiteral("一|二|三") << 2;
}

// A shown bar given new items looks as a fresh bar given them: the bar stands on the current
// cell as laid out anew, with its new length.
void TestNavBar::itemsOnShownBarLookFresh()
{
    QFETCH(bool, horizontal);
    QFETCH(int, chosen);
    QFETCH(bool, sliding);
    QFETCH(QString, newItems);
    QFETCH(int, index);

    const QSize size = horizontal ? QSize(600, 30) : QSize(80, 300);
    NavBar fresh;
    fresh.setHorizontal(horizontal);
    fresh.setItems(newItems);
    fresh.setCurrentIndex(index);
    QVERIFY(ZebTest::showExposed(&fresh, size));
    const QImage expected = ZebTest::render(&fresh, size);

    NavBar shown;
    shown.setHorizontal(horizontal);
    QVERIFY(ZebTest::showExposed(&shown, size));
    ZebTest::render(&shown, size);
    shown.moveTo(chosen);
    slideToRest(&shown);
    if (sliding) {
        shown.moveTo(4);
        ZebTest::invoke(&shown, "slide", 2);
    }
    const QImage before = ZebTest::render(&shown, size);
    shown.setItems(newItems);
    QCOMPARE(shown.getCurrentIndex(), index);
    const QImage after = ZebTest::render(&shown, size);
    QVERIFY(ZebTest::largestDifference(before, expected) > 100);
    QCOMPARE(ZebTest::largestDifference(after, expected), 0);
}

void TestNavBar::flat()
{
    NavBar bar;
    bar.setItems(QStringLiteral(""));
    bar.setBgColorEnd(QColor(0, 0, 0));
    bar.setFlat(true);
    QCOMPARE(bar.getBgColorEnd(), QColor(121, 121, 121));
    QCOMPARE(bar.getBarColorEnd(), QColor(46, 132, 243));
    QImage image = ZebTest::render(&bar, 200, 30);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 28), QColor(121, 121, 121), 1);

    bar.setFlat(false);
    QCOMPARE(bar.getBgColorEnd(), QColor(0, 0, 0));
    QCOMPARE(bar.getBarColorEnd(), QColor(39, 110, 203));
    image = ZebTest::render(&bar, 200, 30);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 1), QColor(121, 121, 121), 6);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 29), QColor(0, 0, 0), 6);

    // A new end colour while flat shows at once, although the bar stays flat.
    bar.setFlat(true);
    bar.setBgColorEnd(QColor(0, 0, 200));
    QVERIFY(bar.getFlat());
    image = ZebTest::render(&bar, 200, 30);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 29), QColor(0, 0, 200), 8);

    // A new start colour while flat leaves the end colour chosen: the background keeps the
    // gradient it showed, and leaving flat brings back the end colours set.
    bar.setBgColorStart(QColor(0, 150, 0));
    bar.setBarColorStart(QColor(150, 0, 0));
    QCOMPARE(bar.getBgColorEnd(), QColor(0, 0, 200));
    QCOMPARE(bar.getBarColorEnd(), QColor(46, 132, 243));
    image = ZebTest::render(&bar, 200, 30);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 0), QColor(0, 150, 0), 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 29), QColor(0, 0, 200), 8);
    bar.setFlat(false);
    QCOMPARE(bar.getBgColorEnd(), QColor(0, 0, 200));
    QCOMPARE(bar.getBarColorEnd(), QColor(39, 110, 203));
}

ZEB_TEST(TestNavBar)
#include "tst_navbar.moc"
