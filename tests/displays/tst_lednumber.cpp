/*
 * Checks how LedNumber paints a number as a 9 by 9 matrix of cells over a gradient, by rendering
 * the widget to an image and probing single pixels. What to expect is worked out apart from the
 * widget: a font table says which cells are lit, cellCentre() says where to look, and gradientAt()
 * gives the colour at that height. Qt Test runs a test slot once per row of its matching _data()
 * slot, and the tests build a new widget each time, so no state passes between rows.
 */
#include "displayprobe.h"
#include "lednumber.h"
#include "zebtest.h"

#include <QtTest>

namespace {

// The digit font, rows 0 to 8, columns 0 to 8 from the left; X lit.
const QHash<int, QStringList> &digitFont()
{
    // Built on the first call and shared afterwards through the returned reference. The strings
    // must stay nine characters long and nine to a digit, because the cell loop indexes them with
    // at().
    static const QHash<int, QStringList> font{
        {0, {".........", "..XXXXX..", "..X...X..", "..X...X..", "..X...X..", "..X...X..", "..X...X..", "..XXXXX..", "........."}},
        {1, {".........", "....X....", "...XX....", "....X....", "....X....", "....X....", "....X....", "...XXX...", "........."}},
        {2, {".........", "..XXXXX..", "......X..", "......X..", "..XXXXX..", "..X......", "..X......", "..XXXXX..", "........."}},
        {3, {".........", "..XXXXX..", "......X..", "......X..", "..XXXXX..", "......X..", "......X..", "..XXXXX..", "........."}},
        {4, {".........", "....X....", "...XX....", "..X.X....", ".XXXXXX..", "....X....", "....X....", "....X....", "........."}},
        {5, {".........", "..XXXXX..", "..X......", "..X......", "..XXXXX..", "......X..", "......X..", "..XXXXX..", "........."}},
        {6, {".........", "..XXXXX..", "..X......", "..X......", "..XXXXX..", "..X...X..", "..X...X..", "..XXXXX..", "........."}},
        {7, {".........", "..XXXXX..", "......X..", ".....X...", "....X....", "...X.....", "..X......", "..X......", "........."}},
        {8, {".........", "..XXXXX..", "..X...X..", "..X...X..", "..XXXXX..", "..X...X..", "..X...X..", "..XXXXX..", "........."}},
        {9, {".........", "..XXXXX..", "..X...X..", "..X...X..", "..XXXXX..", "......X..", "......X..", "..XXXXX..", "........."}},
    };
    return font;
}

// Centre of a cell of the matrix in a widget of `size` with the given margin and gap.
QPoint cellCentre(const QSize &size, int space, int padding, int column, int row)
{
    // Nine cells share what two margins and eight gaps leave over. For 150 x 160 with space 5 and
    // padding 2, a cell is (150 - 10 - 16) / 9 = 13.78 wide and (160 - 10 - 16) / 9 = 14.89 high.
    // The fractions are kept, since rounding each cell would add up to a drift across the matrix.
    const double width = double(size.width() - 2 * space - 8 * padding) / 9;
    const double height = double(size.height() - 2 * space - 8 * padding) / 9;
    // Flooring picks the pixel that holds the centre point: with the numbers above, cell (2, 1) is
    // centred on (43.44, 29.33) and is probed at (43, 29).
    return QPoint(qFloor(space + column * (width + padding) + width / 2),
                  qFloor(space + row * (height + padding) + height / 2));
}

} // namespace

// A Q_OBJECT class inside a .cpp needs the .moc include at the end, or its meta-object is not
// defined and the test does not link.
class TestLedNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void cellsOfEveryDigit_data();
    void cellsOfEveryDigit();
    void gapsShowBackground();
    void cellCorners_data();
    void cellCorners();
    void vanishingCellsPaint_data();
    void vanishingCellsPaint();
};

// The default colours are pinned to numbers here alone; the other tests read them back through the
// getters and so go on working when a default changes.
void TestLedNumber::defaults()
{
    LedNumber led;
    QCOMPARE(led.getNumber(), 0);
    QCOMPARE(led.getSpace(), 5);
    QCOMPARE(led.getPadding(), 2);
    QCOMPARE(led.getRadius(), 2);
    QCOMPARE(led.getBgColorStart(), QColor(100, 100, 100));
    QCOMPARE(led.getBgColorEnd(), QColor(60, 60, 60));
    QCOMPARE(led.getNumberBgColorStart(), QColor(130, 130, 130));
    QCOMPARE(led.getNumberBgColorEnd(), QColor(90, 90, 90));
    QCOMPARE(led.getNumberColorStart(), QColor(100, 184, 255));
    QCOMPARE(led.getNumberColorEnd(), QColor(79, 148, 205));
    QCOMPARE(led.sizeHint(), QSize(150, 160));
    QCOMPARE(led.minimumSizeHint(), QSize(10, 10));
}

void TestLedNumber::cellsOfEveryDigit_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("padding");
    // Kept apart from the number, so that a number without a digit can ask for a matrix with no
    // lit cell.
    QTest::addColumn<int>("font"); // the digit whose cells are lit, -1 for none

    for (int digit = 0; digit <= 9; ++digit) {
        QTest::newRow(qPrintable(QString::number(digit))) << digit << QSize(150, 160) << 5 << 2 << digit;
    }
    QTest::newRow("10 lights nothing") << 10 << QSize(150, 160) << 5 << 2 << -1;
    QTest::newRow("-1 lights nothing") << -1 << QSize(150, 160) << 5 << 2 << -1;
    // This row and the next change the shape of the cells: 14.22 pixels square here, then 10 wide
    // by 20 high with the cells touching.
    QTest::newRow("4, wide margin and gaps") << 4 << QSize(200, 200) << 20 << 4 << 4;
    QTest::newRow("7, no margin or gap") << 7 << QSize(90, 180) << 0 << 0 << 7;
}

// Probes the centre of all 81 cells, far from gaps and rounded corners, so that a cell lit by
// mistake fails as surely as one left dark.
void TestLedNumber::cellsOfEveryDigit()
{
    QFETCH(int, number);
    QFETCH(QSize, size);
    QFETCH(int, space);
    QFETCH(int, padding);
    QFETCH(int, font);

    LedNumber led;
    led.setNumber(number);
    led.setSpace(space);
    led.setPadding(padding);
    const QImage image = ZebTest::render(&led, size);

    int lit = 0;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const QPoint p = cellCentre(size, space, padding, column, row);
            // The check on font has to come first: the table has no entry for -1, so value() would
            // give an empty list and at(row) would be out of range.
            const bool on = font >= 0 && digitFont().value(font).at(row).at(column) == QLatin1Char('X');
            lit += on ? 1 : 0;
            // The gradient spans the whole widget, not one cell, so the expected colour follows
            // from the pixel's y and the full height.
            const QColor expected = on ? gradientAt(led.getNumberColorStart(), led.getNumberColorEnd(), p.y(), size.height())
                                       : gradientAt(led.getNumberBgColorStart(), led.getNumberBgColorEnd(), p.y(), size.height());
            const QColor actual = ZebTest::pixel(image, p.x(), p.y());
            QVERIFY2(ZebTest::near(actual, expected, 3),
                     qPrintable(QStringLiteral("cell (%1, %2) is %3, expected %4 (%5)").arg(column).arg(row)
                                    .arg(QString(ZebTest::describe(actual)), QString(ZebTest::describe(expected)),
                                         on ? QStringLiteral("lit") : QStringLiteral("unlit"))));
        }
    }
    // The loop above takes its expectation from digitFont(), so these totals are a second record
    // of the font. A 4 lights 1 + 2 + 2 + 6 + 1 + 1 + 1 = 14 cells. A change to a glyph has to be
    // made in both tables.
    static const QHash<int, int> litCells{{-1, 0}, {0, 20}, {1, 10}, {2, 19}, {3, 19}, {4, 14},
                                          {5, 19}, {6, 21}, {7, 11}, {8, 23}, {9, 21}};
    QCOMPARE(lit, litCells.value(font));
}

void TestLedNumber::gapsShowBackground()
{
    LedNumber led;
    led.setNumber(8);
    led.setSpace(4);
    led.setPadding(6);
    const QImage image = ZebTest::render(&led, 200, 200);
    // Cells of exactly 16 pixels, column c from 4 + 22c: cell (2, 1) of an 8 is lit, and the
    // gaps beside it, the margin and the far corner are background.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 56, 34),
                      gradientAt(led.getNumberColorStart(), led.getNumberColorEnd(), 34, 200), 3);
    // (89, 34) is in the middle of the gap from 86 to 92 after column 3, and (56, 67) in the gap
    // from 64 to 70 below row 2. The last cell ends at 4 + 8 * 22 + 16 = 196, which leaves (198,
    // 198) in the margin.
    for (const QPoint &gap : {QPoint(89, 34), QPoint(56, 67), QPoint(1, 1), QPoint(198, 198)}) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, gap.x(), gap.y()),
                          gradientAt(led.getBgColorStart(), led.getBgColorEnd(), gap.y(), 200), 3);
    }
}

void TestLedNumber::cellCorners_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<bool>("cornerFilled");
    QTest::addColumn<bool>("round");

    QTest::newRow("square cells") << 0 << true << false;
    QTest::newRow("default radius rounds the corner pixel off") << 2 << false << false;
    // Half of a 16 pixel cell is 8, so a radius of 100 can do no more than turn the cell into a
    // circle.
    QTest::newRow("radius beyond half a cell: round dots") << 100 << false << true;
}

void TestLedNumber::cellCorners()
{
    QFETCH(int, radius);
    QFETCH(bool, cornerFilled);
    QFETCH(bool, round);

    LedNumber led;
    led.setNumber(-1);
    led.setSpace(4);
    led.setPadding(6);
    led.setRadius(radius);
    const QImage image = ZebTest::render(&led, 200, 200);
    auto cell = [&led](int y) { return gradientAt(led.getNumberBgColorStart(), led.getNumberBgColorEnd(), y, 200); };
    auto background = [&led](int y) { return gradientAt(led.getBgColorStart(), led.getBgColorEnd(), y, 200); };

    // Cell (0, 0) spans 4..20 both ways: its corner pixel, a pixel near the corner that only
    // a round dot leaves out, and its middle.
    QCOMPARE(ZebTest::near(ZebTest::pixel(image, 4, 4), cell(4), 3), cornerFilled);
    // The centre of this pixel is (5.5, 5.5). With radius 2 the corner arc is centred on (6, 6),
    // 0.7 away, so the pixel stays filled. A round dot of radius 8 about (12, 12) is centred 9.2
    // away and leaves it bare.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 5, 5), round ? background(5) : cell(5), 3);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 12, 12), cell(12), 3);
}

void TestLedNumber::vanishingCellsPaint_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("padding");
    QTest::addColumn<QPoint>("bare"); // a pixel no cell reaches; none when (-1, -1)

    // The width left for cells is 150 - 2 * 75 = 0, while a cell still has a height of (160 - 150)
    // / 9 = 1.11.
    QTest::newRow("margins fill the widget: cells of no width") << 75 << 0 << QPoint(66, 70);
    // Eight gaps of 19 need 152 of the 150 pixels, so a cell is -0.22 wide. Columns 3 and 4 start
    // near 56.3 and 75.1, rows 3 and 4 near 59.7 and 79.6, and the probe lies between them.
    QTest::newRow("gaps fill the widget: cells turned inside out") << 0 << 19 << QPoint(66, 70);
    // Both cell sizes are far below zero here, (150 - 400 - 16) / 9 = -29.6 for the width, so the
    // row names no pixel that must stay bare.
    QTest::newRow("margins beyond the widget") << 200 << 2 << QPoint(-1, -1);
}

void TestLedNumber::vanishingCellsPaint()
{
    QFETCH(int, space);
    QFETCH(int, padding);
    QFETCH(QPoint, bare);

    LedNumber led;
    led.setNumber(8);
    led.setSpace(space);
    led.setPadding(padding);
    const QImage image = ZebTest::render(&led, 150, 160);
    // An opaque middle shows that the widget still painted itself although its cells have no
    // usable size.
    QCOMPARE(ZebTest::pixel(image, 75, 80).alpha(), 255);
    if (bare.x() >= 0) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, bare.x(), bare.y()),
                          gradientAt(led.getBgColorStart(), led.getBgColorEnd(), bare.y(), 160), 3);
    }
}

ZEB_TEST(TestLedNumber)
#include "tst_lednumber.moc"
