#include "chartprobe.h"
#include "custompie.h"
#include "inkprobe.h"
#include "zebtest.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QtTest>

#include <limits>

class TestCustomPie : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void sliceSpans_data();
    void sliceSpans();
    void labelsSitInTheirSlices_data();
    void labelsSitInTheirSlices();
    void smallSlicesShowNoPercent();
    void explodedSlices_data();
    void explodedSlices();
    void clearedPieTakesTheSameTextAgain();
    void listsAndPairs();
    void paletteRepeatsAndFallsBack();
    void absurdValuesDrawPromptly();
    void labelsInTheControlsFont_data();
    void labelsInTheControlsFont();
};

namespace {

const QList<QColor> piePalette = {QColor(0, 176, 180), QColor(255, 192, 0), QColor(0, 113, 193), QColor(72, 103, 149)};
const QColor transparent(0, 0, 0, 0);

// Spans of the first colours of the palette, read on the circle of radius 80 (of 93) of a pie
// rendered at 200 x 200 without labels.
QList<int> spans(CustomPie *pie)
{
    pie->setTextColor(transparent);
    return ChartProbe::degreesPerColour(ZebTest::render(pie, 200, 200), QPointF(100, 100), 80, piePalette);
}

void compareSpans(const QList<int> &actual, const QList<int> &expected)
{
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(qAbs(actual.at(i) - expected.at(i)) <= 1,
                 qPrintable(QStringLiteral("colour %1 covers %2 degrees, not %3").arg(i).arg(actual.at(i)).arg(expected.at(i))));
    }
}

// The white ink of a label near `centre` (design units of a 200 x 200 pie).
QRect labelInk(const QImage &image, const QPoint &centre)
{
    return InkProbe::box(image, Qt::white, 40, QRect(100 + centre.x() - 34, 100 + centre.y() - 26, 68, 52));
}

} // namespace

void TestCustomPie::defaults()
{
    CustomPie pie;
    QCOMPARE(pie.getTextColor(), QColor(255, 255, 255));
    QCOMPARE(pie.getBorderColor(), QColor(255, 0, 0));
    QCOMPARE(pie.getInfos(), QStringLiteral("非常好,5|正常,6|不合格,4"));
    QCOMPARE(pie.sizeHint(), QSize(200, 200));
    QCOMPARE(pie.minimumSizeHint(), QSize(20, 20));
}

void TestCustomPie::sliceSpans_data()
{
    QTest::addColumn<QString>("infos");
    QTest::addColumn<QList<int>>("degrees");

    QTest::newRow("default: 5, 6 and 4") << QString() << QList<int>{120, 144, 96};
    QTest::newRow("decimal values") << "正常,6.5|异常,3.5" << QList<int>{234, 126};
    // Only an item with exactly one comma makes a slice; a value that is no number is 0.
    QTest::newRow("items without one comma are skipped")
        << "好,1|差|中,1,2|坏,x" << QList<int>{360, 0, 0};
    QTest::newRow("empty items take no colour") << "a,1||b,3" << QList<int>{90, 270, 0};
    QTest::newRow("values that are not finite are 0") << "a,nan|b,inf|c,1" << QList<int>{0, 0, 360};
    QTest::newRow("all values 0 draw no slice") << "a,0|b,0" << QList<int>{0, 0, 0};
    QTest::newRow("no item") << "" << QList<int>{0, 0, 0};
    QTest::newRow("spaces around a value") << "a, 1|b,3 " << QList<int>{90, 270};
}

void TestCustomPie::sliceSpans()
{
    QFETCH(QString, infos);
    QFETCH(QList<int>, degrees);

    CustomPie pie;
    if (!infos.isNull()) {
        pie.setInfos(infos);
        QCOMPARE(pie.getInfos(), infos);
    }
    compareSpans(spans(&pie), degrees);
}

void TestCustomPie::labelsSitInTheirSlices_data()
{
    QTest::addColumn<int>("slice");
    QTest::addColumn<QPoint>("centre");

    // Mid angles 60, 192 and 312 degrees; radii 55, 55 and 60.
    QTest::newRow("非常好") << 0 << QPoint(27, -47);
    QTest::newRow("正常") << 1 << QPoint(-53, 11);
    QTest::newRow("不合格") << 2 << QPoint(40, 44);
}

void TestCustomPie::labelsSitInTheirSlices()
{
    QFETCH(int, slice);
    QFETCH(QPoint, centre);

    CustomPie pie;
    const QRect label = labelInk(ZebTest::render(&pie, 200, 200), centre);
    QVERIFY(!label.isEmpty());
    QVERIFY2(qAbs(label.center().x() - (100 + centre.x())) <= 3 && qAbs(label.center().y() - (100 + centre.y())) <= 4,
             qPrintable(QStringLiteral("slice %1: label centred at %2,%3").arg(slice).arg(label.center().x()).arg(label.center().y())));
    QVERIFY(label.height() < 24);

    // With percentages each label gets a second line (33%, 40%, 27%), still centred.
    pie.loadPercent();
    const QRect twoLines = labelInk(ZebTest::render(&pie, 200, 200), centre);
    QVERIFY2(twoLines.height() > 30, qPrintable(QString::number(twoLines.height())));
    QVERIFY(qAbs(twoLines.center().y() - (100 + centre.y())) <= 4);
}

void TestCustomPie::smallSlicesShowNoPercent()
{
    // 7 % exactly: no percentage; the 93 % slice (radius 45) gets one.
    CustomPie pie;
    pie.setInfos(QStringLiteral("小,7|大,93"));
    pie.loadPercent();
    const QImage image = ZebTest::render(&pie, 200, 200);
    // Mid angles 12 and 192 degrees: label centres (58, -12) and (-44, 9).
    const QRect small = labelInk(image, QPoint(58, -12));
    const QRect large = labelInk(image, QPoint(-44, 9));
    QVERIFY(!small.isEmpty());
    QVERIFY2(small.height() < 24, qPrintable(QString::number(small.height())));
    QVERIFY2(large.height() > 30, qPrintable(QString::number(large.height())));
}

void TestCustomPie::explodedSlices_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<bool>>("out");

    QTest::newRow("none") << false << -1 << QList<bool>{false, false, false};
    QTest::newRow("second: moved by (-5, 1)") << false << 1 << QList<bool>{false, true, false};
    QTest::newRow("index past the slices") << false << 3 << QList<bool>{false, false, false};
    QTest::newRow("all") << true << -1 << QList<bool>{true, true, true};
}

void TestCustomPie::explodedSlices()
{
    QFETCH(bool, all);
    QFETCH(int, index);
    QFETCH(QList<bool>, out);

    CustomPie pie;
    pie.setTextColor(transparent);
    pie.setExplodedAll(all);
    pie.setExplodedIndex(index);
    // At 400 x 400: 2 pixels a unit.  Three units beyond the pie's radius, on each slice's
    // mid angle, only a slice pushed 6 units outward shows.
    const QImage image = ZebTest::render(&pie, 400, 400);
    const double middles[] = {60, 192, 312};
    for (int i = 0; i < 3; ++i) {
        const QPoint p = ChartProbe::polar(QPointF(200, 200), 2 * 96, middles[i]);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, p.x(), p.y()), out.at(i) ? piePalette.at(i) : transparent, 12);
    }
    // Exploded slices are outlined in the border colour.
    QCOMPARE(!InkProbe::box(image, QColor(255, 0, 0), 60).isEmpty(), out.contains(true));
}

// A mended fault: clearing used to keep the text, so the same text set again changed nothing
// and the pie stayed empty.
void TestCustomPie::clearedPieTakesTheSameTextAgain()
{
    CustomPie pie;
    const QString text = pie.getInfos();
    pie.clearPie();
    QCOMPARE(pie.getInfos(), QString());
    compareSpans(spans(&pie), {0, 0, 0});

    pie.setInfos(text);
    QCOMPARE(pie.getInfos(), text);
    compareSpans(spans(&pie), {120, 144, 96});
}

void TestCustomPie::listsAndPairs()
{
    CustomPie pie;
    const QString text = pie.getInfos();

    // Only as many slices as there are both labels and values.
    pie.setDataPie({"a", "b", "c"}, {1, 3});
    QCOMPARE(pie.getInfos(), text);
    compareSpans(spans(&pie), {90, 270, 0});

    pie.setDataPie({"a", "b"}, {1, std::numeric_limits<double>::quiet_NaN()});
    compareSpans(spans(&pie), {90, 270, 0});

    pie.appendPie(QStringLiteral("c"), 4);
    pie.appendPie(QStringLiteral("d"), std::numeric_limits<double>::infinity());
    compareSpans(spans(&pie), {45, 135, 180});
}

void TestCustomPie::paletteRepeatsAndFallsBack()
{
    CustomPie pie;
    pie.setColors({piePalette.at(2), piePalette.at(3)});
    // The third slice starts the palette again.
    compareSpans(spans(&pie), {0, 0, 120 + 96, 144});

    pie.setColors({});
    compareSpans(spans(&pie), {120, 144, 96});
}

void TestCustomPie::absurdValuesDrawPromptly()
{
    CustomPie pie;
    const double huge = std::numeric_limits<double>::max();
    QElapsedTimer clock;
    clock.start();
    for (const QList<double> &values : {QList<double>{huge, huge, 1}, QList<double>{huge, -huge, 1e-300},
                                        QList<double>{-1, 1, 0}, QList<double>{-5, -6}}) {
        pie.setExplodedAll(true);
        pie.loadPercent();
        pie.setDataPie({"a", "b", "c"}, values);
        for (const QSize &size : {QSize(200, 200), QSize(1, 1), QSize(37, 300)}) {
            ZebTest::render(&pie, size);
        }
    }
    QVERIFY2(clock.elapsed() < ZebTest::promptMs, qPrintable(QString::number(clock.elapsed())));
}

ZEB_TEST(TestCustomPie)
#include "tst_custompie.moc"

void TestCustomPie::labelsInTheControlsFont_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("serif") << QFont(QStringLiteral("Liberation Serif"), 9);
    QTest::newRow("bold mono") << QFont(QStringLiteral("DejaVu Sans Mono"), 30, QFont::Bold);
    QTest::newRow("italic sans") << QFont(QStringLiteral("Liberation Sans"), 5, QFont::Normal, true);
}

// A label is written in the control's font at 17 pixels: the first slice's label drawn so
// over the slice's colour gives the same pixels, the font set before or after a paint.
void TestCustomPie::labelsInTheControlsFont()
{
    QFETCH(QFont, font);
    CustomPie before;
    before.setInfos(QStringLiteral("Ab,5|Cd,6|Ef,4"));
    before.setFont(font);
    CustomPie after;
    after.setInfos(before.getInfos());
    ZebTest::render(&after, 200, 200);
    after.setFont(font);

    QImage expected(200, 200, QImage::Format_ARGB32);
    expected.setDotsPerMeterX(qRound(before.logicalDpiX() / 0.0254));
    expected.setDotsPerMeterY(qRound(before.logicalDpiY() / 0.0254));
    expected.fill(QColor(0, 176, 180));
    QPainter painter(&expected);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(100, 100);
    QFont labelFont = font;
    labelFont.setPixelSize(17);
    painter.setFont(labelFont);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(27 - 40, -47 - 30, 80, 60), Qt::AlignCenter, QStringLiteral("Ab"));
    painter.end();

    const QRect label(112, 44, 30, 18); // within the first slice, round its label at (27, -47)
    for (CustomPie *pie : {&before, &after}) {
        const int difference = ZebTest::largestDifference(ZebTest::render(pie, 200, 200).copy(label), expected.copy(label));
        QVERIFY2(difference <= 2, qPrintable(QStringLiteral("the label differs by %1").arg(difference)));
    }
}
