/*
 * Checks that LedText shows its text as a 160 by 16 matrix of dots, lit where the text covers a
 * pixel. textPixels() draws the same text into a one-bit image to learn which dots should be lit,
 * and dotMiddle() tells where a dot's glyph lies from its baseline point, so that the tests can
 * probe the rendered widget dot by dot. The remaining tests cover the black around the dots, fonts
 * sized in pixels and steps that push the matrix off the widget.
 */
#include "ledtext.h"
#include "zebtest.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>

namespace {

// The text as the sign's 160 x 16 pixel picture: true where the text covers a pixel.
QVector<QBitArray> textPixels(const QString &text, const QFont &font)
{
    // One bit per pixel leaves no half tones, so a pixel is either covered by the text or not.
    QImage bits(160, 16, QImage::Format_MonoLSB);
    bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Index 1 is white paper. The painter's default pen is black, which is index 0, and that is
    // why index 0 counts as covered below.
    bits.fill(1);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&bits);
        painter.setFont(font);
        painter.drawText(bits.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    QVector<QBitArray> rows;
    for (int y = 0; y < 16; ++y) {
        QBitArray row(160);
        for (int x = 0; x < 160; ++x) {
            row.setBit(x, bits.pixelIndex(x, y) == 0);
        }
        rows << row;
    }
    return rows;
}

// Where the middle of a dot glyph lies from its baseline point, for dots of `pointSize`.
QPointF dotMiddle(const QString &family, int pointSize)
{
    // Metrics are asked for an image rather than the screen, whose resolution could turn the same
    // point size into other pixel sizes.
    const QImage device(1, 1, QImage::Format_ARGB32);
    // The rectangle is relative to the baseline with y growing downwards, so a glyph standing
    // above its baseline has its middle at a negative y.
    return QFontMetricsF(QFont(family, pointSize), &device).boundingRect(QString(QChar(0x25CF))).center();
}

// The two colours are 215 apart in red and 180 in green, far beyond the tolerance of 40 used for
// the dots.
const QColor lit(255, 40, 40);
const QColor unlit(40, 220, 40);

} // namespace

class TestLedText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void dotsFollowTheText_data();
    void dotsFollowTheText();
    void pixelFontServesAsPointSize();
    void blackAroundTheMatrix();
    void degenerateSteps_data();
    void degenerateSteps();
};

void TestLedText::defaults()
{
    LedText led;
    QCOMPARE(led.getText(), QStringLiteral("123456789"));
    QCOMPARE(led.getStep(), 5);
    QCOMPARE(led.getForeground(), QColor(100, 184, 255));
    QCOMPARE(led.getBackground(), QColor(22, 22, 22));
    QCOMPARE(led.sizeHint(), QSize(200, 80));
    QCOMPARE(led.minimumSizeHint(), QSize(20, 10));
}

void TestLedText::dotsFollowTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");

    QTest::newRow("digits") << QStringLiteral("123456789") << 8;
    QTest::newRow("letters, larger") << QStringLiteral("LED WM") << 11;
    // Sixty letters do not fit in 160 columns, so the text has to be cut at the right edge of the
    // matrix.
    QTest::newRow("longer than the matrix") << QString(60, QLatin1Char('H')) << 8;
    QTest::newRow("empty: every dot unlit") << QString() << 8;
}

void TestLedText::dotsFollowTheText()
{
    QFETCH(QString, text);
    QFETCH(int, pointSize);

    // Dots of half the text's size, 8 pixels apart: each dot stands clear of its neighbours.
    const QFont font(QStringLiteral("Arial"), pointSize);
    LedText led;
    led.setFont(font);
    led.setText(text);
    led.setStep(8);
    led.setForeground(lit);
    led.setBackground(unlit);
    const QImage image = ZebTest::render(&led, 160 * 8, 16 * 8);

    const QVector<QBitArray> pixels = textPixels(text, font);
    // The halving is in whole points: text of 11 points gets dots of 5.
    const QPointF middle = dotMiddle(font.family(), pointSize / 2);
    int litDots = 0;
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 160; ++column) {
            const bool covered = pixels.at(row).testBit(column);
            litDots += covered ? 1 : 0;
            // The baseline of row 0 is at y = 8, not 0, as the glyph stands above it. Dot (10, 5)
            // starts from (80, 48).
            const QPointF centre = QPointF(8 * column, 8 * (row + 1)) + middle;
            const QColor actual = ZebTest::pixel(image, qFloor(centre.x()), qFloor(centre.y()));
            QVERIFY2(ZebTest::near(actual, covered ? lit : unlit, 40),
                     qPrintable(QStringLiteral("dot (%1, %2) is %3, expected %4").arg(column).arg(row)
                                    .arg(QString(ZebTest::describe(actual)), covered ? "lit" : "unlit")));
        }
    }
    // Guards the test itself: if the font covered no pixel, the loop would expect unlit dots
    // throughout and pass without having seen a lit one.
    QCOMPARE(litDots > 0, !text.isEmpty());
}

// A QFont sized in pixels reports a point size of -1, so pointSize() alone would not give the sign
// a usable size. Text and step stay at their defaults, which leaves the font as the one
// difference.
void TestLedText::pixelFontServesAsPointSize()
{
    LedText byPoints;
    byPoints.setFont(QFont(QStringLiteral("Arial"), 10));
    QFont pixels(QStringLiteral("Arial"));
    pixels.setPixelSize(10);
    LedText byPixels;
    byPixels.setFont(pixels);
    QCOMPARE(ZebTest::render(&byPixels, 200, 80), ZebTest::render(&byPoints, 200, 80));
}

void TestLedText::blackAroundTheMatrix()
{
    LedText led;
    led.setFont(QFont(QStringLiteral("Arial"), 8));
    led.setStep(8);
    led.setText(QString());
    const QImage image = ZebTest::render(&led, 160 * 8 + 40, 16 * 8 + 40);
    // Between two dots, and beyond the matrix on the right and below.
    const QPointF middle = dotMiddle(QStringLiteral("Arial"), 4);
    // The baseline point is that of dot (10, 5), and 4 more pixels are half a step, which lands
    // between it and dot (11, 5).
    QCOMPARE(ZebTest::pixel(image, qFloor(8 * 10 + middle.x() + 4), qFloor(8 * 6 + middle.y())), QColor(Qt::black));
    QCOMPARE(ZebTest::pixel(image, 160 * 8 + 20, 40), QColor(Qt::black));
    QCOMPARE(ZebTest::pixel(image, 400, 16 * 8 + 20), QColor(Qt::black));
    // The default background is itself close to black, 22 in each channel, so a much wider
    // tolerance would accept a missing dot.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, qFloor(8 * 10 + middle.x()), qFloor(8 * 6 + middle.y())),
                      led.getBackground(), 20);
}

void TestLedText::degenerateSteps_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("dotsShow");

    QTest::newRow("1 squeezes the matrix into the corner") << 1 << true;
    // Every baseline is the corner point, and a dot glyph stands above its baseline.
    QTest::newRow("0 piles every dot on the corner point") << 0 << false;
    // Row 0 has its baseline at -5 and row 15 at -80, with the glyphs higher still.
    QTest::newRow("negative runs the matrix off the top") << -5 << false;
    // From row 1 on, step * (row + 1) does not fit in an int, so this row and the next also try
    // the position arithmetic.
    QTest::newRow("INT_MAX puts every row below the widget") << std::numeric_limits<int>::max() << false;
    QTest::newRow("INT_MIN puts every row above the widget") << std::numeric_limits<int>::min() << false;
}

void TestLedText::degenerateSteps()
{
    QFETCH(int, step);
    QFETCH(bool, dotsShow);

    LedText led;
    led.setFont(QFont(QStringLiteral("Arial"), 20));
    led.setStep(step);
    led.setBackground(unlit);
    const QImage image = ZebTest::render(&led, 200, 80);
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Anything but pure black counts, so lit dots, unlit dots and their blended edges are
            // all found.
            coloured += ZebTest::pixel(image, x, y) != QColor(Qt::black) ? 1 : 0;
        }
    }
    QCOMPARE(coloured > 0, dotsShow);
    // Whatever the step, the sign never reaches the lower right of the widget.
    QCOMPARE(ZebTest::pixel(image, 190, 70), QColor(Qt::black));
}

ZEB_TEST(TestLedText)
#include "tst_ledtext.moc"
