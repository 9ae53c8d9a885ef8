/*
 * Paints three kinds of bar into images and reads one row of pixels back as runs of colour, which
 * the tables state as column ranges. A first group of tests handles one bar type at a time and
 * checks defaults, accepted values, the width of the parts and the text. A second group walks a
 * table of factories and drives the bars through their property names, so one test body serves
 * several types. The colours at file scope are shared by both groups and must stay well apart,
 * since pixels are matched with a tolerance.
 */
#include "inkprobe.h"
#include "progressplay.h"
#include "progressthree.h"
#include "xprogressbar.h"
#include "zebtest.h"

#include <QLinearGradient>
#include <QtTest>

#include <limits>

// The flat bars over a rounded background: the three-part bar, the player's bar and the
// painted QProgressBar.  Their parts grow from the left edge under a rounded clip of the
// whole widget, and all three let the radius follow the height and draw an optional border.
class TestRoundedBars : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void threeDefaults();
    void threeSegments_data();
    void threeSegments();
    void threeTexts_data();
    void threeTexts();

    void playDefaults();
    void playOrder_data();
    void playOrder();
    void playParts_data();
    void playParts();
    void playPartsAfterLoweredBound_data();
    void playPartsAfterLoweredBound();

    void xbarDefaults();
    void xbarValue_data();
    void xbarValue();
    void xbarBrush();

    void autoRadius_data();
    void autoRadius();
    void border_data();
    void border();
    void partEnds_data();
    void partEnds();
};

namespace {

constexpr int barIntMax = std::numeric_limits<int>::max();
constexpr int barIntMin = std::numeric_limits<int>::min();

// Pure primaries differ by 255 in two channels, so runs() with its tolerance of 6 cannot take one
// pixel for two of them.
const QColor first(255, 0, 0);
const QColor second(0, 255, 0);
const QColor third(0, 0, 255);
const QColor background(50, 50, 50);
const QColor roundedInk(255, 0, 255);

// The colour runs along row y: (colour, first column, one past the last column), with
// antialiased columns between runs left out.
struct Run
{
    QColor color;
    int from;
    int to;
};

// Reads row y from left to right and returns the stretches that match one of the colours. A column
// that matches none, such as an antialiased end, adds nothing and so leaves a gap between runs.
QList<Run> runs(const QImage &image, int y, const QList<QColor> &colors)
{
    QList<Run> found;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = ZebTest::pixel(image, x, y);
        for (const QColor &color : colors) {
            if (ZebTest::near(c, color, 6)) {
                // A run grows when the colour is the same and the run ended directly before x;
                // after a gap the same colour opens a second run, so a hole in a part shows up.
                // Ten matching columns from 0 on end as from 0, to 10.
                if (!found.isEmpty() && found.last().color == color && found.last().to == x) {
                    found.last().to = x + 1;
                } else {
                    found << Run{color, x, x + 1};
                }
            }
        }
    }
    return found;
}

bool sameRuns(const QList<Run> &found, const QList<Run> &expected)
{
    if (found.size() != expected.size()) {
        return false;
    }
    for (int i = 0; i < found.size(); ++i) {
        if (found.at(i).color != expected.at(i).color || found.at(i).from != expected.at(i).from
            || found.at(i).to != expected.at(i).to) {
            return false;
        }
    }
    return true;
}

// Turns the found runs into the failure message: a colour followed by a range such as 0..100,
// where the end is one past the last column.
QByteArray describe(const QList<Run> &found)
{
    QByteArray text;
    for (const Run &run : found) {
        text += ZebTest::describe(run.color) + ' ' + QByteArray::number(run.from) + ".." + QByteArray::number(run.to) + "; ";
    }
    return text;
}

} // namespace

// Lets lists of Run travel through a test table and QFETCH. The macro has to stand outside
// namespaces and after the complete type.
Q_DECLARE_METATYPE(Run)

void TestRoundedBars::threeDefaults()
{
    ProgressThree bar;
    QCOMPARE(bar.getValue1(), 10);
    QCOMPARE(bar.getValue2(), 10);
    QCOMPARE(bar.getValue3(), 10);
    QCOMPARE(bar.getColor1(), QColor(34, 163, 169));
    QCOMPARE(bar.getColor2(), QColor(255, 192, 1));
    QCOMPARE(bar.getColor3(), QColor(214, 77, 84));
    QCOMPARE(bar.getRadius(), 0);
    QCOMPARE(bar.getAutoRadius(), false);
    QCOMPARE(bar.getShowValue(), false);
    QCOMPARE(bar.getShowPercent(), false);
    QCOMPARE(bar.getAutoFont(), false);
    QCOMPARE(bar.getBorderWidth(), 0.0);
    QCOMPARE(bar.getBorderColor(), QColor(255, 255, 255));
    QCOMPARE(bar.getBgColor(), QColor(40, 45, 48));
    QCOMPARE(bar.getTextColor(), QColor(255, 255, 255));
    QCOMPARE(bar.sizeHint(), QSize(300, 30));
    QCOMPARE(bar.minimumSizeHint(), QSize(10, 5));

    // Shares are never negative.
    bar.setValue2(-5);
    bar.setValue1(-1);
    // The lowest int is refused like -1 and -5: the earlier 10 stays, it is not cut to 0.
    bar.setValue3(barIntMin);
    QCOMPARE(bar.getValue1(), 10);
    QCOMPARE(bar.getValue2(), 10);
    QCOMPARE(bar.getValue3(), 10);
}

// The expected widths follow one rule: the first two segments take their share of the width, cut
// to whole pixels, and the third takes the rest.
void TestRoundedBars::threeSegments_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<Run>>("expected");

    QTest::newRow("thirds") << QList<int>{10, 10, 10} << 300
                            << QList<Run>{{first, 0, 100}, {second, 100, 200}, {third, 200, 300}};
    // 301 / 3 is cut to 100 twice, which leaves 101 columns for the third.
    QTest::newRow("the third takes what the others leave")
        << QList<int>{1, 1, 1} << 301 << QList<Run>{{first, 0, 100}, {second, 100, 200}, {third, 200, 301}};
    QTest::newRow("1, 2, 7") << QList<int>{1, 2, 7} << 200
                             << QList<Run>{{first, 0, 20}, {second, 20, 60}, {third, 60, 200}};
    QTest::newRow("no third share: no third segment")
        << QList<int>{5, 5, 0} << 300 << QList<Run>{{first, 0, 150}, {second, 150, 300}};
    QTest::newRow("no first share") << QList<int>{0, 1, 1} << 300 << QList<Run>{{second, 0, 150}, {third, 150, 300}};
    // The sum is 0 here, so there is no share to work out. The run goes from 1 to 299 because the
    // outermost columns are antialiased and match no colour.
    QTest::newRow("nothing at all: the background only")
        << QList<int>{0, 0, 0} << 300 << QList<Run>{{background, 1, 299}};
    // Three times the largest int no longer fits an int, yet the shares must still come out as
    // thirds.
    QTest::newRow("shares near the int limit add up past it")
        << QList<int>{barIntMax, barIntMax, barIntMax} << 300 << QList<Run>{{first, 0, 100}, {second, 100, 200}, {third, 200, 300}};
}

void TestRoundedBars::threeSegments()
{
    QFETCH(QList<int>, values);
    QFETCH(int, width);
    QFETCH(QList<Run>, expected);

    ProgressThree bar;
    bar.setColor1(first);
    bar.setColor2(second);
    bar.setColor3(third);
    bar.setBgColor(background);
    bar.setValue1(values.at(0));
    bar.setValue2(values.at(1));
    bar.setValue3(values.at(2));
    const QImage image = ZebTest::render(&bar, width, 30);

    // Row 15 is the middle of the 30 px height, and the background is in the list so that
    // uncovered columns are reported too.
    const QList<Run> found = runs(image, 15, {first, second, third, background});
    QVERIFY2(sameRuns(found, expected), describe(found).constData());
}

void TestRoundedBars::threeTexts_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<bool>("showValue");
    QTest::addColumn<bool>("showPercent");
    QTest::addColumn<QStringList>("texts"); // per segment, empty where none is drawn

    QTest::newRow("no text by default") << QList<int>{10, 10, 10} << false << false << QStringList{"", "", ""};
    QTest::newRow("the values") << QList<int>{10, 20, 70} << true << false << QStringList{"10", "20", "70"};
    QTest::newRow("the percentages") << QList<int>{10, 10, 10} << true << true << QStringList{"33%", "33%", "33%"};
    QTest::newRow("percentages need the values shown") << QList<int>{10, 10, 10} << false << true << QStringList{"", "", ""};
    QTest::newRow("no third share, no third text") << QList<int>{20, 20, 0} << true << false << QStringList{"20", "20", ""};
}

// Each text is centred in its segment and as wide as it is drawn in the widget's font.
void TestRoundedBars::threeTexts()
{
    QFETCH(QList<int>, values);
    QFETCH(bool, showValue);
    QFETCH(bool, showPercent);
    QFETCH(QStringList, texts);

    ProgressThree bar;
    bar.setValue1(values.at(0));
    bar.setValue2(values.at(1));
    bar.setValue3(values.at(2));
    bar.setShowValue(showValue);
    bar.setShowPercent(showPercent);
    bar.setTextColor(roundedInk);
    const int width = 600;
    const QImage image = ZebTest::render(&bar, width, 30);

    // A double, so that the division below is not cut to a whole number, which would give 0 for a
    // share smaller than the sum.
    const double sum = values.at(0) + values.at(1) + values.at(2);
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        // Repeats the layout rule of the segments: 10, 20 and 70 at 600 px give 60, 120 and the
        // remaining 420.
        const int segment = i < 2 ? int(width * (values.at(i) / sum)) : width - left;
        const QRect area(left, 0, segment, 30);
        // The search stays inside the segment, so text that belongs to a neighbour cannot stand in
        // for a missing one.
        const QRect found = InkProbe::box(image, roundedInk, 90, area);
        const QByteArray where = QByteArray::number(i + 1);
        if (texts.at(i).isEmpty()) {
            QVERIFY2(found.isEmpty(), where.constData());
        } else {
            QVERIFY2(!found.isEmpty(), where.constData());
            QVERIFY2(qAbs(found.width() - bar.fontMetrics().boundingRect(texts.at(i)).width()) <= 2, where.constData());
            // QRect::right() is the last column itself, so 1 is added for the true middle: columns
            // 10 to 19 give 15.
            QVERIFY2(qAbs((found.left() + found.right() + 1) / 2.0 - (left + segment / 2.0)) <= 1.5, where.constData());
        }
        left += segment;
    }
}

void TestRoundedBars::playDefaults()
{
    ProgressPlay bar;
    QCOMPARE(bar.getValueAll(), 100);
    QCOMPARE(bar.getValuePlay(), 20);
    QCOMPARE(bar.getValueLoad(), 50);
    QCOMPARE(bar.getColorPlay(), QColor(34, 163, 169));
    QCOMPARE(bar.getColorLoad(), QColor(255, 192, 1));
    QCOMPARE(bar.getBgColor(), QColor(40, 45, 48));
    QCOMPARE(bar.getTextColor(), QColor(255, 255, 255));
    QCOMPARE(bar.getRadius(), 0);
    QCOMPARE(bar.getAutoRadius(), false);
    QCOMPARE(bar.getShowProgressRadius(), false);
    QCOMPARE(bar.getBorderWidth(), 0.0);
    QCOMPARE(bar.getBorderColor(), QColor(255, 255, 255));
    QCOMPARE(bar.sizeHint(), QSize(300, 30));
    QCOMPARE(bar.minimumSizeHint(), QSize(10, 5));

    // The text colour is kept, but nothing is drawn in it.
    const QImage before = ZebTest::render(&bar, 300, 30);
    bar.setTextColor(QColor(1, 2, 3));
    QCOMPARE(bar.getTextColor(), QColor(1, 2, 3));
    QCOMPARE(ZebTest::render(&bar, 300, 30), before);
}

// Rows start from the defaults 100, 50 and 20, and their settings are applied from left to right,
// so the outcome depends on that order.
void TestRoundedBars::playOrder_data()
{
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<QList<int>>("expected"); // all, load, play

    QTest::newRow("played past loaded is refused") << ZebTest::Settings{{"valuePlay", 60}} << QList<int>{100, 50, 20};
    QTest::newRow("loaded past the whole is refused") << ZebTest::Settings{{"valueLoad", 120}} << QList<int>{100, 50, 20};
    QTest::newRow("loaded below played is taken and takes played down") << ZebTest::Settings{{"valueLoad", 10}}
                                                                        << QList<int>{100, 10, 10};
    QTest::newRow("the whole below loaded is taken and takes loaded down") << ZebTest::Settings{{"valueAll", 40}}
                                                                           << QList<int>{40, 40, 20};
    QTest::newRow("the whole below both takes both down") << ZebTest::Settings{{"valueAll", 15}}
                                                          << QList<int>{15, 15, 15};
    QTest::newRow("shorter media: whole, loaded, played")
        << ZebTest::Settings{{"valueAll", 40}, {"valueLoad", 10}, {"valuePlay", 5}} << QList<int>{40, 10, 5};
    QTest::newRow("a buffer reset: loaded, then played to 0")
        << ZebTest::Settings{{"valueLoad", 0}, {"valuePlay", 0}} << QList<int>{100, 0, 0};
    QTest::newRow("played past a lowered loaded is refused")
        << ZebTest::Settings{{"valueLoad", 10}, {"valuePlay", 15}} << QList<int>{100, 10, 10};
    QTest::newRow("loaded past a lowered whole is refused")
        << ZebTest::Settings{{"valueAll", 40}, {"valueLoad", 45}} << QList<int>{40, 40, 20};
    QTest::newRow("negatives are refused")
        << ZebTest::Settings{{"valuePlay", -1}, {"valueLoad", -1}, {"valueAll", -1}} << QList<int>{100, 50, 20};
    QTest::newRow("up to the ends") << ZebTest::Settings{{"valueLoad", 100}, {"valuePlay", 100}} << QList<int>{100, 100, 100};
    QTest::newRow("down in order") << ZebTest::Settings{{"valuePlay", 5}, {"valueLoad", 30}, {"valueAll", 30}}
                                   << QList<int>{30, 30, 5};
    // The whole has to grow first: with it still at 100, the new loaded amount would be refused.
    QTest::newRow("a larger whole, then the rest")
        << ZebTest::Settings{{"valueAll", barIntMax}, {"valueLoad", barIntMax}, {"valuePlay", barIntMax - 1}}
        << QList<int>{barIntMax, barIntMax, barIntMax - 1};
    QTest::newRow("all down to 0") << ZebTest::Settings{{"valuePlay", 0}, {"valueLoad", 0}, {"valueAll", 0}}
                                   << QList<int>{0, 0, 0};
}

// A new played amount above the loaded one, or a new loaded amount above the whole, is
// refused, as is a negative one; lowering the whole or the loaded amount takes the amounts
// above it down with it, so the three always lie in order (a form sets each after its bound).
void TestRoundedBars::playOrder()
{
    QFETCH(ZebTest::Settings, settings);
    QFETCH(QList<int>, expected);

    ProgressPlay bar;
    for (const auto &setting : settings) {
        // setProperty tells whether the property exists and takes the type; a value that the
        // setter turns down still returns true. Refusals show in the comparison below.
        QVERIFY(bar.setProperty(setting.first, setting.second));
    }
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE((QList<int>{bar.getValueAll(), bar.getValueLoad(), bar.getValuePlay()}), expected);
}

void TestRoundedBars::playParts_data()
{
    QTest::addColumn<QList<int>>("values"); // all, load, play, set in an order that keeps them
    QTest::addColumn<QList<Run>>("expected");

    // 300 * 50 / 100 = 150 and 300 * 20 / 100 = 60. Played lies over loaded, so loaded shows from
    // 60 on.
    QTest::newRow("defaults: loaded 150, played 60 in front")
        << QList<int>{100, 50, 20} << QList<Run>{{first, 0, 60}, {second, 60, 150}, {background, 150, 299}};
    QTest::newRow("played up to loaded hides it") << QList<int>{100, 50, 50} << QList<Run>{{first, 0, 150}, {background, 150, 299}};
    QTest::newRow("nothing played") << QList<int>{100, 30, 0} << QList<Run>{{second, 0, 90}, {background, 90, 299}};
    // 300 * 333 / 1000 = 99.9 is cut to 99, not rounded to 100.
    QTest::newRow("all loaded") << QList<int>{1000, 1000, 333} << QList<Run>{{first, 0, 99}, {second, 99, 300}};
    QTest::newRow("an empty whole: the background only") << QList<int>{0, 0, 0} << QList<Run>{{background, 1, 299}};
}

void TestRoundedBars::playParts()
{
    QFETCH(QList<int>, values);
    QFETCH(QList<Run>, expected);

    ProgressPlay bar;
    bar.setColorPlay(first);
    bar.setColorLoad(second);
    bar.setBgColor(background);
    // Played and loaded are cleared first, then the amounts are set from the whole downwards,
    // since an amount above its bound is refused. A loaded amount of 1000 set ahead of the whole
    // would meet the default bound of 100 and be lost.
    bar.setValuePlay(0);
    bar.setValueLoad(0);
    bar.setValueAll(values.at(0));
    bar.setValueLoad(values.at(1));
    bar.setValuePlay(values.at(2));
    // Confirms that no amount was refused or taken down, so a wrong run below points at the
    // painting.
    QCOMPARE((QList<int>{bar.getValueAll(), bar.getValueLoad(), bar.getValuePlay()}), values);
    const QImage image = ZebTest::render(&bar, 300, 30);

    const QList<Run> found = runs(image, 15, {first, second, background});
    QVERIFY2(sameRuns(found, expected), describe(found).constData());
}

void TestRoundedBars::playPartsAfterLoweredBound_data()
{
    QTest::addColumn<ZebTest::Settings>("settings"); // made on a default bar: 100, 50, 20
    QTest::addColumn<QList<Run>>("expected");

    // Both amounts end at 10, that is at column 30, and played in front leaves nothing of loaded
    // to see.
    QTest::newRow("loaded below played: the played part comes down with it")
        << ZebTest::Settings{{"valueLoad", 10}} << QList<Run>{{first, 0, 30}, {background, 30, 299}};
    QTest::newRow("the whole below loaded: the loaded part comes down to the end")
        << ZebTest::Settings{{"valueAll", 40}} << QList<Run>{{first, 0, 150}, {second, 150, 300}};
    // Names valueAll twice, so the settings have to be an ordered list that keeps repeats. After
    // the last entry the three amounts are 1, and played covers the whole width of 300.
    QTest::newRow("a whole of 1 under everything loaded: every part fills the bar")
        << ZebTest::Settings{{"valueAll", barIntMax}, {"valueLoad", barIntMax}, {"valuePlay", barIntMax}, {"valueAll", 1}}
        << QList<Run>{{first, 0, 300}};
}

// A lowered bound takes the parts above it down: none is drawn past its bound.
void TestRoundedBars::playPartsAfterLoweredBound()
{
    QFETCH(ZebTest::Settings, settings);
    QFETCH(QList<Run>, expected);

    ProgressPlay bar;
    bar.setColorPlay(first);
    bar.setColorLoad(second);
    bar.setBgColor(background);
    for (const auto &setting : settings) {
        QVERIFY(bar.setProperty(setting.first, setting.second));
    }
    const QList<Run> found = runs(ZebTest::render(&bar, 300, 30), 15, {first, second, background});
    QVERIFY2(sameRuns(found, expected), describe(found).constData());
}

void TestRoundedBars::xbarDefaults()
{
    XProgressBar bar;
    QCOMPARE(bar.getValueBrush(), QBrush(Qt::NoBrush));
    QCOMPARE(bar.getValueColor(), QColor(34, 163, 169));
    QCOMPARE(bar.getBgColor(), QColor(40, 45, 48));
    QCOMPARE(bar.getTextColor(), QColor(255, 255, 255));
    QCOMPARE(bar.getRadius(), 0);
    QCOMPARE(bar.getAutoRadius(), false);
    QCOMPARE(bar.getShowProgressRadius(), false);
    QCOMPARE(bar.getBorderWidth(), 0.0);
    QCOMPARE(bar.getBorderColor(), QColor(255, 255, 255));
    QCOMPARE(bar.sizeHint(), QSize(300, 30));
    QCOMPARE(bar.minimumSizeHint(), QSize(10, 5));
    // Range and value are the base's, untouched: 0..100 in the reset state.
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(bar.maximum(), 100);
    QCOMPARE(bar.value(), -1);
}

void TestRoundedBars::xbarValue_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value"); // set when not below min
    QTest::addColumn<int>("partEnd");
    QTest::addColumn<QString>("text"); // empty when none is shown

    // A QProgressBar with its default range starts at -1, so -1 in this row means that setValue is
    // not called.
    QTest::newRow("before any value: no part and no -1") << 0 << 100 << -1 << 0 << "";
    QTest::newRow("at the minimum: the text only") << 0 << 100 << 0 << 0 << "0";
    QTest::newRow("half of 0..100") << 0 << 100 << 50 << 150 << "50";
    // The part counts from the minimum, (100 - 50) / (150 - 50) = one half, while the text is the
    // value itself.
    QTest::newRow("half of 50..150") << 50 << 150 << 100 << 150 << "100";
    QTest::newRow("full") << 0 << 100 << 100 << 300 << "100";
    // Minimum and maximum meet, so there is no span to divide by: the part is left out and the
    // value is still written.
    QTest::newRow("the busy range 0..0") << 0 << 0 << 0 << 0 << "0";
    // The span is 2^32 - 1 and does not fit an int; 0 lies 2^31 above the minimum, which is half
    // and ends at column 150.
    QTest::newRow("the whole int range") << barIntMin << barIntMax << 0 << 150 << "0";
}

void TestRoundedBars::xbarValue()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(int, partEnd);
    QFETCH(QString, text);

    XProgressBar bar;
    bar.setRange(min, max);
    if (value >= min) {
        bar.setValue(value);
    }
    bar.setValueColor(first);
    bar.setBgColor(background);
    bar.setTextColor(roundedInk);
    const QImage image = ZebTest::render(&bar, 300, 30);

    // Row 3 passes above the text in the middle, which would break up the runs.
    const QList<Run> found = runs(image, 3, {first, background});
    QList<Run> expected;
    if (partEnd > 0) {
        expected << Run{first, 0, partEnd};
    }
    if (partEnd < 300) {
        // Background that begins at the left edge loses the antialiased column 0, so its run
        // starts at 1; behind a part it starts where the part ends.
        expected << Run{background, qMax(partEnd, 1), 299};
    }
    QVERIFY2(sameRuns(found, expected), describe(found).constData());

    // The value itself, not a percentage, in the middle of the bar.
    const QRect written = InkProbe::box(image, roundedInk, 90);
    if (text.isEmpty()) {
        QVERIFY(written.isEmpty());
    } else {
        QVERIFY(!written.isEmpty());
        QVERIFY2(qAbs(written.width() - bar.fontMetrics().boundingRect(text).width()) <= 2, qPrintable(QString::number(written.width())));
        QVERIFY(qAbs((written.left() + written.right() + 1) / 2.0 - 150) <= 1.5);
    }
}

// Any brush but the empty one fills the value part; the empty brush returns it to its colour.
void TestRoundedBars::xbarBrush()
{
    XProgressBar bar;
    bar.setValue(50);
    bar.setValueColor(first);
    // Taken before the brush is set, to show later that taking the brush away restores the same
    // picture.
    const QImage plain = ZebTest::render(&bar, 300, 30);

    QLinearGradient gradient(0, 0, 300, 0);
    gradient.setColorAt(0, QColor(255, 0, 255));
    gradient.setColorAt(1, QColor(0, 255, 255));
    bar.setValueBrush(gradient);
    const QImage brushed = ZebTest::render(&bar, 300, 30);
    // Column 30 is a tenth of the way from magenta to cyan: red 255 * 0.9 = 229.5, green 255 * 0.1
    // = 25.5. Column 120 is at 0.4, with 153 and 102.
    ZEB_COMPARE_COLOR(ZebTest::pixel(brushed, 30, 4), QColor(230, 25, 255), 12);
    ZEB_COMPARE_COLOR(ZebTest::pixel(brushed, 120, 4), QColor(153, 102, 255), 12);

    bar.setValueBrush(QBrush(Qt::NoBrush));
    QCOMPARE(ZebTest::render(&bar, 300, 30), plain);
    ZEB_COMPARE_COLOR(ZebTest::pixel(plain, 30, 4), first, 6);
}


namespace {

// Makes a bar on the heap with the shared background colour and returns it as a QWidget, so that
// one factory type fits the three bars. The caller owns the result.
template <typename Bar>
QWidget *newBar()
{
    auto *bar = new Bar;
    bar->setProperty("bgColor", background);
    return bar;
}

// The three bars, each showing a part to the middle (the three-part bar its first segment).
void addBars()
{
    // Rows must stream these three first and in this order; columns that a test adds of its own
    // come after.
    QTest::addColumn<ZebTest::WidgetFactory>("create");
    QTest::addColumn<ZebTest::Settings>("half");
    QTest::addColumn<QByteArray>("partColor");
}

const struct
{
    const char *name;
    ZebTest::WidgetFactory create;
    // Brings a part to column 150 of 300: shares of 10, 0 and 10 for the three-part bar, played
    // raised to the loaded 50, or 50 of 100 with the text made invisible.
    ZebTest::Settings half;
    // The property that colours this part, since the three types name it differently.
    const char *partColor;
} bars[] = {
    {"three", &newBar<ProgressThree>, {{"value1", 10}, {"value2", 0}, {"value3", 10}}, "color1"},
    {"play", &newBar<ProgressPlay>, {{"valuePlay", 50}}, "colorPlay"},
    {"xbar", &newBar<XProgressBar>, {{"value", 50}, {"textColor", QColor(Qt::transparent)}}, "valueColor"},
};

} // namespace

void TestRoundedBars::autoRadius_data()
{
    addBars();
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("radius");
    for (const auto &bar : bars) {
        QTest::addRow("%s, 31 high", bar.name) << bar.create << bar.half << QByteArray(bar.partColor) << 31 << 15;
        QTest::addRow("%s, 20 high", bar.name) << bar.create << bar.half << QByteArray(bar.partColor) << 20 << 10;
    }
}

// On with autoRadius, every paint makes the radius half the height, and the clip rounds
// the ends of the parts with it.
void TestRoundedBars::autoRadius()
{
    QFETCH(ZebTest::WidgetFactory, create);
    QFETCH(ZebTest::Settings, half);
    QFETCH(QByteArray, partColor);
    QFETCH(int, height);
    QFETCH(int, radius);

    const std::unique_ptr<QWidget> bar(create());
    bar->setProperty("radius", 3);
    bar->setProperty("autoRadius", true);
    bar->setProperty(partColor, first);
    // Still 3, because the radius changes in the paint and not in the setter.
    QCOMPARE(bar->property("radius").toInt(), 3);
    const QImage image = ZebTest::renderSettled(bar.get(), half, QSize(300, height));
    QCOMPARE(bar->property("radius").toInt(), radius);

    // The part's left end is rounded by the clip: its corner is empty, its middle full.
    QVERIFY(ZebTest::pixel(image, 1, 1).alpha() < 40);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, radius, 1), first, 12);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 1, height / 2), first, 12);
    // The right end likewise, over whatever covers it.
    QVERIFY(ZebTest::pixel(image, 298, 1).alpha() < 40);
    // The last column before the right arc, 300 - 15 - 1 = 284 at a height of 31. Its alpha alone
    // is checked, since the colour there depends on the bar.
    QCOMPARE(ZebTest::pixel(image, 300 - radius - 1, 2).alpha(), 255);
}

void TestRoundedBars::border_data()
{
    addBars();
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<bool>("drawn");
    for (const auto &bar : bars) {
        QTest::addRow("%s, none at 0", bar.name) << bar.create << bar.half << QByteArray(bar.partColor) << 0.0 << false;
        // A negative width is kept by the property, not refused, and must draw nothing.
        QTest::addRow("%s, none below 0", bar.name) << bar.create << bar.half << QByteArray(bar.partColor) << -2.0 << false;
        QTest::addRow("%s, half a pixel", bar.name) << bar.create << bar.half << QByteArray(bar.partColor) << 0.5 << true;
        QTest::addRow("%s, 3 pixels", bar.name) << bar.create << bar.half << QByteArray(bar.partColor) << 3.0 << true;
    }
}

// The border runs along the rounded rectangle one pixel inside the widget, over the parts.
void TestRoundedBars::border()
{
    QFETCH(ZebTest::WidgetFactory, create);
    QFETCH(ZebTest::Settings, half);
    QFETCH(QByteArray, partColor);
    QFETCH(double, borderWidth);
    QFETCH(bool, drawn);

    // The same bar without a border, so that a comparison with it leaves just the border as a
    // difference.
    const std::unique_ptr<QWidget> plain(create());
    plain->setProperty(partColor, first);
    const QImage without = ZebTest::renderSettled(plain.get(), half, QSize(300, 30));

    const std::unique_ptr<QWidget> bar(create());
    bar->setProperty(partColor, first);
    bar->setProperty("borderColor", QColor(255, 255, 255));
    bar->setProperty("borderWidth", borderWidth);
    QCOMPARE(bar->property("borderWidth").toDouble(), borderWidth);
    const QImage image = ZebTest::renderSettled(bar.get(), half, QSize(300, 30));

    if (!drawn) {
        QCOMPARE(image, without);
        return;
    }
    // Lighter along the top edge, over the part and over the background; the middle keeps
    // its colour.
    const int reach = qCeil(1 + borderWidth / 2);
    // Column 40 lies over the part and 250 beyond it. The border is centred on row 1, so a width
    // of 3 reaches down to 2.5 and makes reach 3, and a width of 0.5 makes it 2.
    for (int x : {40, 250}) {
        int lighter = 0;
        for (int y = 0; y <= reach; ++y) {
            // The strongest brightening counts, because a thin border may spread over two rows.
            lighter = qMax(lighter, qGray(image.pixel(x, y)) - qGray(without.pixel(x, y)));
        }
        QVERIFY2(lighter > 20, qPrintable(QString::number(x)));
        QCOMPARE(image.pixel(x, 15), without.pixel(x, 15));
        QCOMPARE(image.pixel(x, reach + 2), without.pixel(x, reach + 2));
    }
}

void TestRoundedBars::partEnds_data()
{
    QTest::addColumn<ZebTest::WidgetFactory>("create");
    QTest::addColumn<ZebTest::Settings>("half");
    QTest::addColumn<QByteArray>("partColor");
    for (const auto &bar : bars) {
        // Right of column 150 the test expects background, but the three-part bar has its third
        // segment there.
        if (qstrcmp(bar.name, "three") != 0) {
            QTest::newRow(bar.name) << bar.create << bar.half << QByteArray(bar.partColor);
        }
    }
}

// With showProgressRadius the parts' own right ends are rounded too; otherwise square.
void TestRoundedBars::partEnds()
{
    QFETCH(ZebTest::WidgetFactory, create);
    QFETCH(ZebTest::Settings, half);
    QFETCH(QByteArray, partColor);

    for (bool rounded : {false, true}) {
        const std::unique_ptr<QWidget> bar(create());
        bar->setProperty(partColor, first);
        // The default radius is 0, and an end rounded by that would look the same as a square one.
        bar->setProperty("radius", 10);
        bar->setProperty("showProgressRadius", rounded);
        const QImage image = ZebTest::renderSettled(bar.get(), half, QSize(300, 30));
        // The part ends at 150: its top right corner.
        const QColor corner = ZebTest::pixel(image, 148, 1);
        // The arc's centre is (140, 10), about 12 from pixel (148, 1) and so beyond the radius of
        // 10: a rounded end leaves this pixel without the part's colour.
        QVERIFY2(ZebTest::near(corner, first, 12) == !rounded, ZebTest::describe(corner).constData());
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, 148, 15), first, 12);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, 152, 15), background, 12);
    }
}

ZEB_TEST(TestRoundedBars)
#include "tst_roundedbars.moc"
