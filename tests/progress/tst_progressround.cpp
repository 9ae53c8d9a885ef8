#include "heapbytes.h"
#include "progressround.h"
#include "stretchprobe.h"
#include "zebtest.h"

#include <QPainter>
#include <QtMath>
#include <QtTest>

class TestProgressRound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void refusedSettings();
    void formats_data();
    void formats();
    void pie_data();
    void pie();
    void innerDiscPen();
    void lineStyle();
    void centredInWideWidget();
    void gradientData();
    void sharpAtRatio2_data();
    void sharpAtRatio2();
    void figureKeptWithinBound_data();
    void figureKeptWithinBound();
};

// Widget pixel of the figure of a 200 x 200 widget: the figure is placed at
// (99 - 100, 99 - 100), so its centre (100, 100) falls on widget pixel (99, 99).
static QPoint figurePoint(double clockwiseDegrees, double radius)
{
    const double a = qDegreesToRadians(clockwiseDegrees);
    return QPoint(qFloor(99 + radius * qSin(a)), qFloor(99 - radius * qCos(a)));
}

static QColor at(const QImage &image, const QPoint &p)
{
    return ZebTest::pixel(image, p.x(), p.y());
}

// Pixels that differ by more than `tolerance` on any channel.
static int differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!ZebTest::near(QColor::fromRgba(a.pixel(x, y)), QColor::fromRgba(b.pixel(x, y)), tolerance)) {
                ++count;
            }
        }
    }
    return count;
}

void TestProgressRound::defaults()
{
    ProgressRound round;
    QCOMPARE(round.getBgColor(), QColor(Qt::transparent));
    QCOMPARE(round.getTextColor(), QColor(255, 255, 255));
    QCOMPARE(round.getBaseColor(), QColor(100, 100, 100));
    QCOMPARE(round.getInnerBgColor(), QColor(40, 45, 48));
    QCOMPARE(round.getBorderColor(), QColor(255, 255, 255));
    QCOMPARE(round.getProgressColor(), QColor(34, 163, 169));
    QCOMPARE(round.getMinValue(), 0.0);
    QCOMPARE(round.getMaxValue(), 100.0);
    QCOMPARE(round.getValue(), 0.0);
    QCOMPARE(round.getPrecision(), 0);
    QCOMPARE(round.getNullPosition(), 90.0);
    QCOMPARE(round.getOutlinePenWidth(), 1.0);
    QCOMPARE(round.getDataPenWidth(), 2.0);
    QCOMPARE(round.getBarStyle(), ProgressRound::BarStyle_Donut);
    QCOMPARE(round.getFormat(), QStringLiteral("%p"));
    QCOMPARE(round.getClockWise(), true);
    QVERIFY(round.getGradientData().isEmpty());
    QCOMPARE(round.sizeHint(), QSize(200, 200));
    QCOMPARE(round.minimumSizeHint(), QSize(10, 10));
    QVERIFY(round.setProperty("barStyle", ProgressRound::BarStyle_Line));
    QCOMPARE(round.getBarStyle(), ProgressRound::BarStyle_Line);
}

void TestProgressRound::refusedSettings()
{
    ProgressRound round;
    round.setPrecision(-1);
    QCOMPARE(round.getPrecision(), 0);
    round.setPrecision(7);
    QCOMPARE(round.getPrecision(), 7);

    // Angles and pen widths that are not finite would draw nothing sensible.
    for (const char *property : {"nullPosition", "outlinePenWidth", "dataPenWidth"}) {
        const double before = round.property(property).toDouble();
        for (double refused : {qQNaN(), qInf(), -qInf()}) {
            round.setProperty(property, refused);
            QCOMPARE(round.property(property).toDouble(), before);
        }
        round.setProperty(property, before + 1);
        QCOMPARE(round.property(property).toDouble(), before + 1);
    }
}

void TestProgressRound::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected"); // empty: no text at all

    QTest::newRow("%v with one decimal") << "%v" << 0.0 << 42.5 << 1 << "42.5";
    QTest::newRow("%p") << "%p" << 0.0 << 30.0 << 0 << "30%";
    QTest::newRow("%p of an offset range") << "%p" << 50.0 << 100.0 << 0 << "50%";
    QTest::newRow("%p with two decimals") << "%p" << 0.0 << 12.5 << 2 << "12.50%";
    QTest::newRow("%m") << "%m" << 0.0 << 30.0 << 0 << "101m";
    QTest::newRow("token with a caption shows nothing") << "value %v" << 0.0 << 30.0 << 0 << "";
    QTest::newRow("empty format") << "" << 0.0 << 30.0 << 0 << "";
    // Any precision is taken; past a hundred decimals the number would only grow zeros.
    QTest::newRow("absurd precision") << "%v" << 0.0 << 42.0 << int(INT_MAX)
                                      << QString(QStringLiteral("42.") + QString(100, QLatin1Char('0')));
}

void TestProgressRound::formats()
{
    QFETCH(QString, format);
    QFETCH(double, min);
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(QString, expected);

    ProgressRound round;
    round.setRange(min, min + 100);
    round.setValue(value);
    round.setPrecision(precision);
    round.setFormat(format);
    const QImage image = ZebTest::render(&round, 200, 200);

    // The same figure without text, with the expected text drawn where the control draws
    // it: the inner square (25, 25, 150, 150) of the figure, which sits one pixel up and
    // left in the widget, in the default family at 150 * (0.35 - 0.08 * precision) px.
    ProgressRound blank;
    blank.setRange(min, min + 100);
    blank.setValue(value);
    blank.setFormat(QString());
    QImage reference = ZebTest::render(&blank, 200, 200);
    if (!expected.isEmpty()) {
        QPainter painter(&reference);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        QFont font;
        font.setPixelSize(int(150 * qMax(0.05, 0.35 - 0.08 * precision)));
        painter.setFont(font);
        painter.setPen(round.getTextColor());
        painter.drawText(QRectF(24, 24, 150, 150), Qt::AlignCenter, expected);
    }
    QVERIFY2(differingPixels(image, reference, 60) < 15,
             qPrintable(QString::number(differingPixels(image, reference, 60))));
}

void TestProgressRound::pie_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("clockWise");
    QTest::addColumn<double>("filledAt"); // degrees clockwise from twelve o'clock
    QTest::addColumn<double>("emptyAt");

    QTest::newRow("donut clockwise") << int(ProgressRound::BarStyle_Donut) << true << 30.0 << 200.0;
    QTest::newRow("donut counter-clockwise") << int(ProgressRound::BarStyle_Donut) << false << -30.0 << 30.0;
    QTest::newRow("pie clockwise") << int(ProgressRound::BarStyle_Pie) << true << 100.0 << 120.0;
}

void TestProgressRound::pie()
{
    QFETCH(int, style);
    QFETCH(bool, clockWise);
    QFETCH(double, filledAt);
    QFETCH(double, emptyAt);

    ProgressRound round;
    round.setBarStyle(ProgressRound::BarStyle(style));
    round.setClockWise(clockWise);
    round.setValue(30); // 108 degrees
    const QImage image = ZebTest::render(&round, 200, 200);
    ZEB_COMPARE_COLOR(at(image, figurePoint(filledAt, 87)), round.getProgressColor(), 4);
    ZEB_COMPARE_COLOR(at(image, figurePoint(emptyAt, 87)), round.getBaseColor(), 4);
    const QColor centreRing = at(image, figurePoint(180, 65));
    if (style == ProgressRound::BarStyle_Donut) {
        ZEB_COMPARE_COLOR(centreRing, round.getInnerBgColor(), 4);
    } else {
        ZEB_COMPARE_COLOR(centreRing, round.getBaseColor(), 4);
    }
}

void TestProgressRound::innerDiscPen()
{
    // The inner disc is outlined with the pen that drew last: the pie's white border pen,
    // or the base disc's grey one when there is no pie.
    ProgressRound round;
    round.setValue(50);
    ZEB_COMPARE_COLOR(at(ZebTest::render(&round, 200, 200), QPoint(99 + 75, 99)), QColor(255, 255, 255), 40);
    round.setValue(0);
    const QColor grey = at(ZebTest::render(&round, 200, 200), QPoint(99 + 75, 99));
    QVERIFY2(grey.red() < 120, ZebTest::describe(grey));
}

void TestProgressRound::lineStyle()
{
    ProgressRound round;
    round.setBarStyle(ProgressRound::BarStyle_Line);
    round.setValue(50);
    const QImage image = ZebTest::render(&round, 200, 200);
    // Circle and arc on radius 97.5 of the figure; no disc inside.
    ZEB_COMPARE_COLOR(at(image, figurePoint(90, 97.5)), round.getProgressColor(), 30);
    const QColor base = at(image, figurePoint(270, 97.5));
    QVERIFY2(base.alpha() > 60 && qAbs(base.red() - 100) < 10, ZebTest::describe(base));
    QCOMPARE(at(image, figurePoint(180, 80)).alpha(), 0);
    QCOMPARE(at(image, figurePoint(180, 65)).alpha(), 0);
}

void TestProgressRound::centredInWideWidget()
{
    ProgressRound round;
    round.setBgColor(QColor(200, 0, 0));
    round.setValue(50);
    const QImage image = ZebTest::render(&round, 300, 200);
    // The figure's left edge is at 149 - 100 = 49; the strips beside it show bgColor.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 20, 100), QColor(200, 0, 0), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 280, 100), QColor(200, 0, 0), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 49 + 100 + 87, 99), round.getProgressColor(), 4);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 49 + 100 - 87, 99), round.getBaseColor(), 4);
}

void TestProgressRound::gradientData()
{
    ProgressRound round;
    const QImage before = ZebTest::render(&round, 200, 200);
    round.setGradientData({{0.0, Qt::red}, {1.0, Qt::blue}});
    QCOMPARE(ZebTest::render(&round, 200, 200), before);

    const QBrush brush = round.palette().brush(QPalette::Highlight);
    QVERIFY(brush.gradient());
    QCOMPARE(brush.gradient()->type(), QGradient::ConicalGradient);
    const auto *conical = static_cast<const QConicalGradient *>(brush.gradient());
    QCOMPARE(conical->angle(), 90.0);
    QCOMPARE(conical->coordinateMode(), QGradient::StretchToDeviceMode);
    const QGradientStops stops = conical->stops();
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops.at(0), QGradientStop(0.0, QColor(Qt::blue)));
    QCOMPARE(stops.at(1), QGradientStop(1.0, QColor(Qt::red)));
}

void TestProgressRound::sharpAtRatio2_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("donut") << int(ProgressRound::BarStyle_Donut);
    QTest::newRow("pie") << int(ProgressRound::BarStyle_Pie);
    QTest::newRow("line") << int(ProgressRound::BarStyle_Line);
}

void TestProgressRound::sharpAtRatio2()
{
    QFETCH(int, style);

    // A wide control, so that the figure's place is checked too.
    ProgressRound round;
    round.setBarStyle(ProgressRound::BarStyle(style));
    round.setBgColor(QColor(200, 0, 0));
    round.setValue(30);
    const QImage one = ZebTest::renderAt(&round, QSize(150, 100), 1);
    const QImage two = ZebTest::renderAt(&round, QSize(150, 100), 2);

    // The figure's edges and text are drawn with the pixels of ratio 2, not stretched to it.
    const StretchProbe::Result stretch = StretchProbe::compare(one, two);
    QVERIFY(stretch.evidence > 100);
    QVERIFY2(stretch.stretchedTiles.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 edges stretched").arg(stretch.stretched).arg(stretch.evidence)));

    // It keeps its widget pixels: a square of side 100 at (74 - 50, 49 - 50), bgColor beside
    // it, the base disc (or circle) from 2 pixels into it, level with the centre.
    ZEB_COMPARE_COLOR(ZebTest::pixel(two, 2 * 20, 2 * 49), QColor(200, 0, 0), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(two, 2 * 128, 2 * 49), QColor(200, 0, 0), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(two, 2 * (24 + 2) + 1, 2 * 49), round.getBaseColor(), 4);
}

void TestProgressRound::figureKeptWithinBound_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("kept");
    QTest::newRow("600 px, kept") << 600 << true;
    QTest::newRow("1100 px, made for each paint") << 1100 << false;
}

// The figure is kept between paints up to a bound on its pixels; a larger one is drawn all
// the same.
void TestProgressRound::figureKeptWithinBound()
{
    QFETCH(int, side);
    QFETCH(bool, kept);

    const QSize size(side, side);
    // A first control fills what Qt keeps for the whole process (glyphs, gradients).
    {
        ProgressRound first;
        first.setValue(30);
        ZebTest::renderAt(&first, size, 1);
    }
    ProgressRound round;
    round.setValue(30);
    const qint64 before = ZebTest::heapBytes();
    const QImage image = ZebTest::renderAt(&round, size, 1);
    const qint64 held = ZebTest::heapBytes() - before - image.sizeInBytes();
    const qint64 figure = qint64(side) * side * 4;
    if (kept) {
        QVERIFY2(held >= figure, qPrintable(QStringLiteral("holds %1 KiB").arg(held / 1024)));
    } else {
        QVERIFY2(held < figure / 4, qPrintable(QStringLiteral("holds %1 KiB").arg(held / 1024)));
    }
    // The base disc left of the centre, the progress pie right of it.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, side / 10, side / 2), round.getBaseColor(), 4);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, side - side / 10, side / 2 + side / 20), round.getProgressColor(), 4);
}

ZEB_TEST(TestProgressRound)
#include "tst_progressround.moc"
