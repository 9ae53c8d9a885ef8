/*
 * Draws CustomRing widgets into images and checks their pixels: where the two rings lie, which
 * slice a hover lights, how item texts become slices, and which font the title and legend use.
 * Positions are a radius in design units and an angle, which ringPoint turns into pixels both for
 * reading colours and for placing the mouse. A ring has to be painted once before a hover is sent
 * and painted again to show the result. The hover helper assumes the 400 x 300 geometry, so the
 * tests that hover keep to that size.
 */
#include "chartprobe.h"
#include "customring.h"
#include "inkprobe.h"
#include "zebtest.h"

#include <QPainter>
#include <QtTest>

#include <limits>

// The slots share no widget: each builds its own CustomRing, so a palette, font or hover changed
// in one test cannot leak into the next.
class TestCustomRing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    // Qt Test runs the slot with the _data suffix first, then calls the slot without the suffix
    // once for each row that was added.
    void layout_data();
    void layout();
    void hoverHighlightsOneSlice_data();
    void hoverHighlightsOneSlice();
    void repaintsOnlyWhenHoverMatters();
    void parse_data();
    void parse();
    void paletteAppliesToTheNextText();
    void clearAndAppend();
    void absurdDataDrawBounded();
    void titleInTheControlsFont_data();
    void titleInTheControlsFont();
    void legendFollowsTheControlsFont();
};

namespace {

// The order matters: parse() tells items apart by their place here, since an item takes the colour
// at its own position in the text.
const QList<QColor> ringPalette = {QColor(0, 176, 180), QColor(255, 192, 0), QColor(0, 113, 193), QColor(72, 103, 149)};
const QList<QColor> outerColours = {QColor(0, 176, 180), QColor(255, 192, 0), QColor(0, 113, 193)};
const QList<QColor> innerColours = {QColor(250, 170, 20), QColor(111, 9, 176), QColor(0, 150, 121)};
const QColor outCircle(44, 62, 80);
// Also the default colour of the innermost disc, so pixels at radius 5 and radius 42 have the same
// expected colour.
const QColor midCircle(12, 28, 40);
const QColor background(52, 73, 94);
const QColor flag(0, 192, 133);
const QColor high(241, 196, 15);

// The default ring rectangle at 400 x 300: (0, 18, 400, 232), centre (199, 133), scale 1.16.
const QPointF defaultCentre(199, 133);
// The smaller side of the ring rectangle over 200 design units: 232 / 200 = 1.16. The centre is in
// whole pixels, as QRect counts them: the rows run from 18 to 249, and (18 + 249) / 2 gives 133.
const double defaultScale = 1.16;

// Angles run counter-clockwise from three o'clock, as the slices do. At the default scale a radius
// of 62 is 62 * 1.16 = 71.92 pixels.
QPoint ringPoint(const QPointF &centre, double scale, double radius, double degrees)
{
    return ChartProbe::polar(centre, radius * scale, degrees);
}

QColor ringPixel(const QImage &image, const QPointF &centre, double scale, double radius, double degrees)
{
    const QPoint p = ringPoint(centre, scale, radius, degrees);
    return ZebTest::pixel(image, p.x(), p.y());
}

// A slice colour at the hover alpha of 150 over what lies under the band.
QColor band(const QColor &colour, const QColor &under)
{
    // 105 is 255 - 150, the share left to the colour below. Inner slice 0, (250, 170, 20), over
    // midCircle, (12, 28, 40), gives red (37500 + 1260) / 255 = 152, and in full (152, 111, 28).
    // The division truncates, which the tolerance of 6 at the comparisons absorbs.
    return QColor((colour.red() * 150 + under.red() * 105) / 255, (colour.green() * 150 + under.green() * 105) / 255,
                  (colour.blue() * 150 + under.blue() * 105) / 255);
}

// Sends a move with no button held. The position is right only for a ring of 400 x 300 with title
// and legend shown.
void hoverAt(CustomRing *ring, double radius, double degrees)
{
    ZebTest::sendMouse(ring, QEvent::MouseMove, Qt::NoButton, ringPoint(defaultCentre, defaultScale, radius, degrees));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // Counting starts with the filter, so create the counter after the paints that must not count.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // False passes the event on to the widget, so counting does not stop the painting.
        return false;
    }
};

} // namespace

// Pins the values the other tests build on: title and legend heights of 18 and 50 leave 300 - 18 -
// 50 = 232 rows for the rings, and offset 6 with alpha 150 shapes the hover band.
void TestCustomRing::defaults()
{
    CustomRing ring;
    QCOMPARE(ring.getShowTitle(), true);
    QCOMPARE(ring.getTitleHeight(), 18);
    QCOMPARE(ring.getTitleFontSize(), 10);
    QCOMPARE(ring.getTitle(), QStringLiteral("环形图"));
    QCOMPARE(ring.getShowLegend(), true);
    QCOMPARE(ring.getLegendHeight(), 50);
    QCOMPARE(ring.getLegendFontSize(), 8);
    QCOMPARE(ring.getHoverOffset(), 6);
    QCOMPARE(ring.getHoverAlpha(), 150);
    QCOMPARE(ring.getBgColor(), background);
    QCOMPARE(ring.getTextColor(), QColor(255, 255, 255));
    QCOMPARE(ring.getHighColor(), high);
    QCOMPARE(ring.getFlagColor(), flag);
    QCOMPARE(ring.getOutCircleColor(), outCircle);
    QCOMPARE(ring.getMidCircleColor(), midCircle);
    QCOMPARE(ring.getInCircleColor(), midCircle);
    QCOMPARE(ring.getOutPieInfos(), QStringLiteral("直接访问,60|邮件营销,30|联盟广告,10"));
    QCOMPARE(ring.getInPieInfos(), QStringLiteral("视频广告,40|搜索引擎,30|其他广告,30"));
    QCOMPARE(ring.sizeHint(), QSize(400, 300));
    QCOMPARE(ring.minimumSizeHint(), QSize(40, 30));
    // Without mouse tracking Qt delivers moves only while a button is held, and hovering would not
    // work.
    QVERIFY(ring.hasMouseTracking());
    QVERIFY(ring.testAttribute(Qt::WA_StyledBackground));
    QCOMPARE(ring.font().family(), QStringLiteral("Microsoft Yahei"));
    QCOMPARE(ring.font().pointSize(), 9);
}

void TestCustomRing::layout_data()
{
    QTest::addColumn<bool>("showTitle");
    QTest::addColumn<bool>("showLegend");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("scale");

    QTest::newRow("title and legend") << true << true << QSize(400, 300) << defaultCentre << defaultScale;
    // The rectangle is the full 400 x 300, so the scale is 300 / 200 = 1.5 and the centre row (0 +
    // 299) / 2 = 149.
    QTest::newRow("neither: the whole height") << false << false << QSize(400, 300) << QPointF(199, 149) << 1.5;
    // Rows 18 to 299 remain: 282 / 200 = 1.41, and the centre row is (18 + 299) / 2 = 158.
    QTest::newRow("title only") << true << false << QSize(400, 300) << QPointF(199, 158) << 1.41;
    // Here the width limits the scale: 200 is less than the 232 rows, so it is 200 / 200 = 1.0.
    QTest::newRow("narrow") << true << true << QSize(200, 300) << QPointF(99, 133) << 1.0;
}

// Measures slices by counting the degrees each colour covers on a circle, then samples single
// pixels for the discs, the panel, the title's flag and the legend.
void TestCustomRing::layout()
{
    QFETCH(bool, showTitle);
    QFETCH(bool, showLegend);
    QFETCH(QSize, size);
    QFETCH(QPointF, centre);
    QFETCH(double, scale);

    CustomRing ring;
    ring.setShowTitle(showTitle);
    ring.setShowLegend(showLegend);
    const QImage image = ZebTest::render(&ring, size);

    // Outer slices 60, 30 and 10 % (spans of 3456, 1728 and 576 sixteenths) from three
    // o'clock counter-clockwise; inner slices 40, 30 and 30 %.
    // Near the centre a degree is less than a pixel: the blended pixels of a border take up
    // to two degrees from the slices beside it.
    const QList<int> outer = ChartProbe::degreesPerColour(image, centre, 62 * scale, outerColours);
    // Shares of 360 degrees: 60 % is 216, 30 % is 108 and 10 % is 36.
    QVERIFY2(qAbs(outer.at(0) - 216) <= 2 && qAbs(outer.at(1) - 108) <= 2 && qAbs(outer.at(2) - 36) <= 2,
             qPrintable(QStringLiteral("%1 %2 %3").arg(outer.at(0)).arg(outer.at(1)).arg(outer.at(2))));
    // 40 % is 144 degrees and 30 % is 108. Radius 22 runs through the inner slices as 62 does
    // through the outer ones.
    const QList<int> inner = ChartProbe::degreesPerColour(image, centre, 22 * scale, innerColours);
    QVERIFY2(qAbs(inner.at(0) - 144) <= 2 && qAbs(inner.at(1) - 108) <= 2 && qAbs(inner.at(2) - 108) <= 2,
             qPrintable(QStringLiteral("%1 %2 %3").arg(inner.at(0)).arg(inner.at(1)).arg(inner.at(2))));

    // The next four radii avoid both rings of slices: 85 lies on the disc outside the outer
    // slices, 42 between the rings, 5 in the hole of the inner ring and 100 on the panel.
    ZEB_COMPARE_COLOR(ringPixel(image, centre, scale, 85, 45), outCircle, 6);
    ZEB_COMPARE_COLOR(ringPixel(image, centre, scale, 42, 45), midCircle, 6);
    ZEB_COMPARE_COLOR(ringPixel(image, centre, scale, 5, 45), midCircle, 6);
    ZEB_COMPARE_COLOR(ringPixel(image, centre, scale, 100, 45), background, 6);

    // The title's flag: (10, 10, 3, 18) in scaled units.
    const QPoint flagPoint(qFloor(11.5 * scale), qFloor(20 * scale));
    // The sample is at the middle of the flag's width, 10 + 3 / 2 = 11.5. At scale 1.16 that is
    // pixel (13, 23). Without a title the same spot must show the panel.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, flagPoint.x(), flagPoint.y()), showTitle ? flag : background, 6);
    // The legend writes white text in both bottom corners.
    const QRect left(0, size.height() - 45, size.width() / 3, 45);
    // The corners are the outer thirds of the bottom 45 rows, which keeps the white title text at
    // the top out of the search.
    const QRect right(size.width() * 2 / 3, size.height() - 45, size.width() / 3, 45);
    QCOMPARE(InkProbe::any(image, left, Qt::white, 40), showLegend);
    QCOMPARE(InkProbe::any(image, right, Qt::white, 40), showLegend);
}

void TestCustomRing::hoverHighlightsOneSlice_data()
{
    QTest::addColumn<QList<QPointF>>("moves");   // (radius, degrees) in design units
    QTest::addColumn<QString>("hovered");         // "in i", "out i" or empty

    // Inner slices cover 0 to 144, 144 to 252 and 252 to 360 degrees; outer ones 0 to 216, 216 to
    // 324 and 324 to 360. So 60 degrees is inner slice 0, while 250 is outer slice 1.
    QTest::newRow("inner slice") << QList<QPointF>{{22, 60}} << "in 0";
    QTest::newRow("centre disc belongs to the inner ring") << QList<QPointF>{{5, 200}} << "in 1";
    QTest::newRow("middle disc belongs to the outer ring") << QList<QPointF>{{42, 200}} << "out 0";
    QTest::newRow("outer slice") << QList<QPointF>{{62, 250}} << "out 1";
    QTest::newRow("last outer slice") << QList<QPointF>{{62, 340}} << "out 2";
    QTest::newRow("beyond the wedges") << QList<QPointF>{{95, 30}} << "";
    // Leaving an inner slice clears every highlight first; the next move finds the outer one.
    QTest::newRow("inner, then outer clears") << QList<QPointF>{{22, 60}, {62, 250}} << "";
    QTest::newRow("inner, then outer twice") << QList<QPointF>{{22, 60}, {62, 250}, {63, 252}} << "out 1";
    // This direction needs no second move: the inner slice lights up at once although an outer one
    // was lit before.
    QTest::newRow("outer, then inner") << QList<QPointF>{{62, 250}, {22, 300}} << "in 2";
    QTest::newRow("inner, then empty panel clears") << QList<QPointF>{{22, 60}, {120, 10}} << "";
    QTest::newRow("outer, then beyond clears") << QList<QPointF>{{62, 100}, {95, 100}} << "";
}

// Replays the moves, then checks the band of all six slices, so a highlight on a wrong or second
// slice fails as well as a missing one.
void TestCustomRing::hoverHighlightsOneSlice()
{
    QFETCH(QList<QPointF>, moves);
    QFETCH(QString, hovered);

    CustomRing ring;
    // Hover regions exist from the first paint on.
    ZebTest::render(&ring, 400, 300);
    // The order counts, because what a move does depends on the highlight left by the one before
    // it.
    for (const QPointF &move : moves) {
        hoverAt(&ring, move.x(), move.y());
    }
    const QImage image = ZebTest::render(&ring, 400, 300);

    // A hovered slice reaches 6 units beyond its ring in a translucent band.
    const double innerMiddles[] = {72, 198, 306};
    // Middles of the slices: outer slice 1 runs from 216 to 324 degrees, so its middle is 270.
    // Sampling there keeps clear of the borders.
    const double outerMiddles[] = {108, 270, 342};
    for (int i = 0; i < 3; ++i) {
        const bool inner = hovered == QStringLiteral("in %1").arg(i);
        // Radius 38 is past the inner slices but within the band, so it shows the bare disc unless
        // this slice is hovered. Radius 78 plays the same part for the outer ring below.
        ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 38, innerMiddles[i]),
                          inner ? band(innerColours.at(i), midCircle) : midCircle, 6);
        const bool outer = hovered == QStringLiteral("out %1").arg(i);
        ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 78, outerMiddles[i]),
                          outer ? band(outerColours.at(i), outCircle) : outCircle, 6);
    }
    // Its legend entry turns to the highlight colour.
    QCOMPARE(!InkProbe::box(image, high, 8).isEmpty(), !hovered.isEmpty());
}

// Needs a shown window, since the paints counted here are those the event loop delivers.
void TestCustomRing::repaintsOnlyWhenHoverMatters()
{
    CustomRing ring;
    ring.resize(400, 300);
    ring.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ring));
    // Lets the paints of showing the window finish before the counter exists; otherwise they would
    // be counted too.
    QCoreApplication::processEvents();
    PaintCounter counter(&ring);

    // Returns the running total, not the paints of this move. The events must be processed first,
    // because a requested repaint waits in the queue.
    const auto paintsAfter = [&](double radius, double degrees) {
        hoverAt(&ring, radius, degrees);
        QCoreApplication::processEvents();
        return counter.paints;
    };
    QCOMPARE(paintsAfter(95, 30), 0);   // nothing hovered before or after
    QCOMPARE(paintsAfter(22, 60), 1);   // onto an inner slice
    QCOMPARE(paintsAfter(25, 70), 2);   // within it: every move repaints
    QCOMPARE(paintsAfter(95, 30), 3);   // off it: the highlight goes
    // The total stays at 3: the highlight is already gone, so another move over the empty rim has
    // nothing to redraw.
    QCOMPARE(paintsAfter(96, 40), 3);
}

void TestCustomRing::parse_data()
{
    QTest::addColumn<QString>("infos");
    QTest::addColumn<QList<int>>("degrees");   // palette colours 0 to 3, then the bare disc

    // The part without a comma is skipped but still uses up colour 1; "x" is 0 %.
    QTest::newRow("skipped part keeps its colour") << "a,50|b|c,x|d,25" << QList<int>{180, 0, 0, 90, 90};
    // "12.5" is not a whole number and counts as 0 %, so b alone is drawn, in colour 1, over 180
    // degrees.
    QTest::newRow("percents are integers") << "a,12.5|b,50" << QList<int>{0, 180, 0, 0, 180};
    // The two empty parts use up colours 0 and 1, which leaves colour 2 for a: 25 % is 90 degrees.
    QTest::newRow("empty parts count") << "||a,25" << QList<int>{0, 0, 90, 0, 270};
    // a covers 0 to 270 degrees and b goes on from 270 to 540, which wraps round to 180. Drawn
    // later, b hides a there and leaves it 270 - 180 = 90 degrees.
    QTest::newRow("overlap beyond 100 %") << "a,75|b,75" << QList<int>{90, 270, 0, 0, 0};
    QTest::newRow("nothing") << "" << QList<int>{0, 0, 0, 0, 360};
}

void TestCustomRing::parse()
{
    QFETCH(QString, infos);
    QFETCH(QList<int>, degrees);

    CustomRing ring;
    ring.setOutPieInfos(infos);
    QCOMPARE(ring.getOutPieInfos(), infos);
    const QImage image = ZebTest::render(&ring, 400, 300);
    // The disc's own colour is added as a fifth entry, so the degrees no slice covers are measured
    // too.
    const QList<int> actual = ChartProbe::degreesPerColour(image, defaultCentre, 62 * defaultScale, ringPalette + QList<QColor>{outCircle});
    for (int i = 0; i < degrees.size(); ++i) {
        QVERIFY2(qAbs(actual.at(i) - degrees.at(i)) <= 2,
                 qPrintable(QStringLiteral("colour %1 covers %2 degrees, not %3").arg(i).arg(actual.at(i)).arg(degrees.at(i))));
    }
}

// Colours are given out when a text is set, so a new palette leaves the existing slices as they
// are.
void TestCustomRing::paletteAppliesToTheNextText()
{
    CustomRing ring;
    const QColor red(255, 0, 0);
    ring.setOutPieColors({red});
    QImage image = ZebTest::render(&ring, 400, 300);
    ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 62, 100), outerColours.at(0), 6);

    // An item beyond the palette takes the first colour of the built-in one.
    ring.setOutPieInfos(QStringLiteral("a,50|b,50"));
    // Two halves: 90 degrees is the middle of a, which takes the one palette colour, and 270 the
    // middle of b, which has none left.
    image = ZebTest::render(&ring, 400, 300);
    ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 62, 90), red, 6);
    ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 62, 270), QColor(0, 176, 180), 6);

    // The inner ring's palette runs the other way.
    ring.setInPieInfos(QStringLiteral("a,10|b,10|c,80"));
    image = ZebTest::render(&ring, 400, 300);
    // 10 % is 36 degrees, so the middles of a and b are at 18 and 54; c fills the rest from 72 on.
    ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 22, 18), QColor(250, 170, 20), 6);
    ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 22, 54), QColor(111, 9, 176), 6);
    ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 22, 200), QColor(0, 150, 121), 6);
}

void TestCustomRing::clearAndAppend()
{
    CustomRing ring;
    const QString text = ring.getOutPieInfos();
    ring.clearOutPie();
    // Clearing removes the slices but keeps the text, so the text need not match what is drawn.
    QCOMPARE(ring.getOutPieInfos(), text);
    QImage image = ZebTest::render(&ring, 400, 300);
    ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 62, 100), outCircle, 6);

    CustomRing::RingData data;
    data.percent = 25;
    data.text = QStringLiteral("新");
    // The data sets no colour, and the slice is expected in (0, 192, 133). After the clear it
    // starts at three o'clock again: 25 % covers 0 to 90 degrees, so 45 is on it and 100 is not.
    ring.appendOutPie(data);
    image = ZebTest::render(&ring, 400, 300);
    ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 62, 45), QColor(0, 192, 133), 6);
    ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 62, 100), outCircle, 6);

    // The inner ring is left alone.
    ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 22, 60), innerColours.at(0), 6);
    ring.clearInPie();
    image = ZebTest::render(&ring, 400, 300);
    ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 22, 60), midCircle, 6);
}

void TestCustomRing::absurdDataDrawBounded()
{
    // A hover band far past the widget draws as one just past it.
    QList<QImage> images;
    for (int offset : {std::numeric_limits<int>::max(), 100000}) {
        CustomRing ring;
        ring.setHoverOffset(offset);
        // This paint creates the regions that the hover on the next line needs.
        ZebTest::render(&ring, 400, 300);
        hoverAt(&ring, 62, 250);
        images << ZebTest::render(&ring, 400, 300);
    }
    QCOMPARE(ZebTest::largestDifference(images.at(0), images.at(1)), 0);

    // Percents at the ends of the int range.
    CustomRing ring;
    // The first two values are the largest and smallest int; the third does not fit an int at all.
    ring.setOutPieInfos(QStringLiteral("a,2147483647|b,-2147483648|c,99999999999"));
    ring.setInPieInfos(QStringLiteral("a,-2147483648|b,2147483647|c,1"));
    ZebTest::render(&ring, 400, 300);
    hoverAt(&ring, 22, 10);
    const QImage image = ZebTest::render(&ring, 400, 300);
    // Checks just that the disc outside the slices is still drawn; what the slices look like with
    // such values is left open.
    ZEB_COMPARE_COLOR(ringPixel(image, defaultCentre, defaultScale, 85, 45), outCircle, 6);
}

ZEB_TEST(TestCustomRing)
#include "tst_customring.moc"

void TestCustomRing::titleInTheControlsFont_data()
{
    QTest::addColumn<QFont>("font");
    // None of the three sizes is 10, so a title that took its size from the control's font would
    // fail.
    QTest::newRow("serif 9 pt") << QFont(QStringLiteral("Liberation Serif"), 9);
    QTest::newRow("bold mono 12 pt") << QFont(QStringLiteral("DejaVu Sans Mono"), 12, QFont::Bold);
    QTest::newRow("italic sans 7 pt") << QFont(QStringLiteral("Liberation Sans"), 7, QFont::Normal, true);
}

// The title is written in the control's font at the title's point size: the same text drawn
// so over the panel colour gives the same pixels.
void TestCustomRing::titleInTheControlsFont()
{
    QFETCH(QFont, font);
    CustomRing ring;
    ring.setFont(font);
    ring.setTitle(QStringLiteral("Ab 12%"));
    const QImage image = ZebTest::render(&ring, 400, 300);

    QImage expected(400, 300, QImage::Format_ARGB32);
    // Gives the image the widget's resolution, so that 10 points become the same number of pixels
    // in both. 0.0254 is metres per inch: 96 dpi gives 3780 dots per metre.
    expected.setDotsPerMeterX(qRound(ring.logicalDpiX() / 0.0254));
    expected.setDotsPerMeterY(qRound(ring.logicalDpiY() / 0.0254));
    // The background has to be there before the text, because the smoothed edges of the letters
    // blend with it.
    expected.fill(background);
    QPainter painter(&expected);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(defaultScale, defaultScale);
    QFont titleFont = font;
    titleFont.setPointSize(10);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(18, 10, 120, 18), Qt::AlignLeft | Qt::AlignVCenter, ring.getTitle());
    painter.end();

    // The edges are rounded inwards: 18 * 1.16 = 20.88 becomes 21 and 10 * 1.16 = 11.6 becomes 12,
    // so no pixel from outside the title's rectangle is compared.
    const QRect title(21, 12, 138, 20); // (18, 10, 120, 18) scaled by 1.16
    const int difference = ZebTest::largestDifference(image.copy(title), expected.copy(title));
    QVERIFY2(difference <= 2, qPrintable(QStringLiteral("the title differs by %1").arg(difference)));
}

// The legend's texts are in the control's font: another family moves their ink, and a family
// set after a paint shows as on a ring that had it from the start.
void TestCustomRing::legendFollowsTheControlsFont()
{
    // The bottom 50 rows, the default legend height.
    const QRect legend(0, 250, 400, 50);
    CustomRing serif;
    serif.setFont(QFont(QStringLiteral("Liberation Serif"), 9));
    CustomRing mono;
    mono.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
    const QImage serifImage = ZebTest::render(&serif, 400, 300);
    QVERIFY(ZebTest::largestDifference(serifImage.copy(legend), ZebTest::render(&mono, 400, 300).copy(legend)) > 100);

    // The ring has already painted in the old family, so anything it kept from that paint must be
    // renewed. The whole image is compared, title included.
    mono.setFont(serif.font());
    QVERIFY(ZebTest::largestDifference(serifImage, ZebTest::render(&mono, 400, 300)) <= 2);
}
