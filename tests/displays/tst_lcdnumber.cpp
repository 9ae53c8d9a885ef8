/*
 * Paints the seven-segment digit at known sizes and reads single pixels back to find which
 * segments are lit and where their edges lie. Expected colours are computed from the widget's own
 * gradient getters for the pixel's row and the full widget height, not written down as constants.
 * The shared probe points hold only for a 150 x 200 widget with a margin of 20, so tests with
 * another size or margin pick pixels of their own.
 */
#include "displayprobe.h"
#include "lcdnumber.h"
#include "zebtest.h"

#include <QtTest>

namespace {

// A point well inside each segment of a 150 x 200 digit with the default margin of 20.
const QHash<QChar, QPoint> &segmentProbes()
{
    // The letters go clockwise from the top bar a, down the right side with b and c, along the
    // bottom bar d, up the left side with e and f, and end at the middle bar g.
    static const QHash<QChar, QPoint> probes{
        {'a', {75, 26}}, {'b', {122, 60}}, {'c', {122, 140}}, {'d', {75, 174}},
        {'e', {27, 140}}, {'f', {27, 60}}, {'g', {75, 100}},
    };
    return probes;
}

// Only the row matters, not x; height is that of the whole widget, not of the figure.
QColor litAt(const LcdNumber &lcd, int y, int height)
{
    return gradientAt(lcd.getNumberColorStart(), lcd.getNumberColorEnd(), y, height);
}

QColor backgroundAt(const LcdNumber &lcd, int y, int height)
{
    return gradientAt(lcd.getBgColorStart(), lcd.getBgColorEnd(), y, height);
}

} // namespace

class TestLcdNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void litSegments_data();
    void litSegments();
    void segmentOutline_data();
    void segmentOutline();
    void marginMovesTheFigure();
    void tinyAndFoldedFiguresPaint_data();
    void tinyAndFoldedFiguresPaint();
};

void TestLcdNumber::defaults()
{
    LcdNumber lcd;
    QCOMPARE(lcd.getNumber(), 0);
    QCOMPARE(lcd.getSpace(), 20);
    QCOMPARE(lcd.getBgColorStart(), QColor(100, 100, 100));
    QCOMPARE(lcd.getBgColorEnd(), QColor(60, 60, 60));
    QCOMPARE(lcd.getNumberColorStart(), QColor(100, 184, 255));
    QCOMPARE(lcd.getNumberColorEnd(), QColor(79, 148, 205));
    QCOMPARE(lcd.sizeHint(), QSize(150, 200));
    QCOMPARE(lcd.minimumSizeHint(), QSize(20, 30));
    QVERIFY(lcd.findChildren<QObject *>().isEmpty());
}

void TestLcdNumber::litSegments_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("lit");

    QTest::newRow("0") << 0 << "abcdef";
    QTest::newRow("1") << 1 << "bc";
    QTest::newRow("2") << 2 << "abdeg";
    QTest::newRow("3") << 3 << "abcdg";
    QTest::newRow("4") << 4 << "bcfg";
    QTest::newRow("5") << 5 << "acdfg";
    QTest::newRow("6") << 6 << "acdefg";
    QTest::newRow("7") << 7 << "abc";
    QTest::newRow("8") << 8 << "abcdefg";
    QTest::newRow("9") << 9 << "abcdfg";
    // A number without a digit of its own is stored as given, not clamped, and paints background
    // only.
    QTest::newRow("10 lights nothing") << 10 << "";
    QTest::newRow("-1 lights nothing") << -1 << "";
    // INT_MIN has no positive counterpart in int, so negating it would overflow.
    QTest::newRow("INT_MIN lights nothing") << std::numeric_limits<int>::min() << "";
}

void TestLcdNumber::litSegments()
{
    QFETCH(int, number);
    QFETCH(QString, lit);

    LcdNumber lcd;
    lcd.setNumber(number);
    QCOMPARE(lcd.getNumber(), number);
    const QImage image = ZebTest::render(&lcd, 150, 200);
    for (const QChar segment : QStringLiteral("abcdefg")) {
        const QPoint p = segmentProbes().value(segment);
        // All seven are checked for each number, so a segment lit by mistake fails like a missing
        // one: for 1, b and c must show the digit's gradient and the other five the background's.
        const QColor expected = lit.contains(segment) ? litAt(lcd, p.y(), 200) : backgroundAt(lcd, p.y(), 200);
        QVERIFY2(ZebTest::near(ZebTest::pixel(image, p.x(), p.y()), expected, 3),
                 qPrintable(QStringLiteral("segment %1 is %2, expected %3").arg(segment)
                                .arg(QString(ZebTest::describe(ZebTest::pixel(image, p.x(), p.y()))),
                                     QString(ZebTest::describe(expected)))));
    }
}

// The figure at the preferred size: Z = 15, A = 6, B = 5, M = 100 with the margin of 20.
void TestLcdNumber::segmentOutline_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("inside");

    // Many rows come in pairs that close in on an edge. The upper left segment is lit at x = 34
    // but not at 36, which puts its inner edge at 20 + 15 = 35; the lower right one ends between
    // 129 and 131, at 150 - 20 = 130.
    QTest::newRow("top bar, just below its long side") << QPoint(75, 20) << true;
    QTest::newRow("top bar, above it") << QPoint(75, 18) << false;
    QTest::newRow("top bar, just above its short side") << QPoint(75, 31) << true;
    QTest::newRow("top bar, below its short side") << QPoint(75, 33) << false;
    // Neighbouring segments do not touch: this pixel stays background although both are lit.
    QTest::newRow("corner gap between top bar and upper left") << QPoint(29, 26) << false;
    QTest::newRow("middle bar, near its left point") << QPoint(29, 100) << true;
    QTest::newRow("middle bar, left of its point") << QPoint(26, 100) << false;
    QTest::newRow("middle bar, below it") << QPoint(75, 107) << false;
    QTest::newRow("upper left, on the margin line") << QPoint(20, 50) << true;
    QTest::newRow("upper left, in the margin") << QPoint(18, 50) << false;
    QTest::newRow("upper left, inner edge") << QPoint(34, 50) << true;
    QTest::newRow("upper left, past its inner edge") << QPoint(36, 50) << false;
    QTest::newRow("lower right, outer edge") << QPoint(129, 150) << true;
    QTest::newRow("lower right, in the margin") << QPoint(131, 150) << false;
    QTest::newRow("bottom bar, just above its long side") << QPoint(75, 179) << true;
    QTest::newRow("bottom bar, below it") << QPoint(75, 181) << false;
}

void TestLcdNumber::segmentOutline()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, inside);

    LcdNumber lcd;
    // 8 lights all seven segments, so an outside pixel is background because of the outline and
    // not because its segment is off.
    lcd.setNumber(8);
    const QImage image = ZebTest::render(&lcd, 150, 200);
    const QColor expected = inside ? litAt(lcd, pixel.y(), 200) : backgroundAt(lcd, pixel.y(), 200);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, pixel.x(), pixel.y()), expected, 3);
}

void TestLcdNumber::marginMovesTheFigure()
{
    LcdNumber lcd;
    lcd.setNumber(8);
    lcd.setSpace(40);
    // With the default margin, x = 27 would lie in the upper left segment and y = 26 in the top
    // bar. Both must be background now, so the old place is checked as well as the new.
    const QImage image = ZebTest::render(&lcd, 150, 200);
    // The upper left segment now runs from x = 40 to 55; the segments still take the
    // gradient of the whole widget, not of the figure.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 27, 80), backgroundAt(lcd, 80, 200), 3);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 47, 80), litAt(lcd, 80, 200), 3);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 75, 46), litAt(lcd, 46, 200), 3);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 75, 26), backgroundAt(lcd, 26, 200), 3);
}

void TestLcdNumber::tinyAndFoldedFiguresPaint_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("space");

    QTest::newRow("narrower than 10: no thickness") << QSize(9, 200) << 2;
    QTest::newRow("lower than 30: flat bars") << QSize(150, 29) << 2;
    // The left edge comes to x = 100 and the right one to 150 - 100 = 50, so the sides have
    // changed places.
    QTest::newRow("margin past the middle folds over") << QSize(150, 200) << 100;
    // The figure would reach from x = -50 to 200, beyond the widget on both sides.
    QTest::newRow("negative margin") << QSize(150, 200) << -50;
}

void TestLcdNumber::tinyAndFoldedFiguresPaint()
{
    QFETCH(QSize, size);
    QFETCH(int, space);

    LcdNumber lcd;
    lcd.setNumber(8);
    lcd.setSpace(space);
    const QImage image = ZebTest::render(&lcd, size);
    // The corners stay background whatever the segments became.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 0, 0), backgroundAt(lcd, 0, size.height()), 3);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, size.width() - 1, size.height() - 1),
                      backgroundAt(lcd, size.height() - 1, size.height()), 3);
}

ZEB_TEST(TestLcdNumber)
#include "tst_lcdnumber.moc"
