/*
 * Checks WaveData, a chart widget with three data series and a cursor, through its setters and
 * getters, simulated mouse presses and single pixels of rendered pictures. Each test slot builds
 * its own widget, so no state passes from one test to the next. Where tests press the mouse or
 * read pixels, the widget is 500 x 300: with the default length of 100, one position step is then
 * 5 px wide.
 */
#include "wavedata.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

class TestWaveData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots in the order of declaration. A slot ending in _data is no
    // test itself: it fills the table for the slot of the same name without the suffix, which then
    // runs once per row.
    void defaults();
    void pressMovesCursor_data();
    void pressMovesCursor();
    void positionAndLength();
    void seriesAreStoredAndCleared();
    void cursorPixels();
    void seriesPixels_data();
    void seriesPixels();
    void seriesScaleOnTheirOwn();
};

namespace {

const QColor White(255, 255, 255);
const QColor DataColor(100, 184, 255);
const QColor DataColor2(34, 163, 169);
const QColor LineColor(255, 107, 107);

// Sends the press without a release, so the cursor has to move on the press alone. The y of 100
// only needs to be inside the widget.
void press(QWidget *widget, int x)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, 100));
}

// The darkest of the pixels of column x on rows y - 1 and y: a 1 px line at a whole y is
// spread over both by antialiasing.
QColor lineAt(const QImage &image, int x, int y)
{
    const QColor a = ZebTest::pixel(image, x, y - 1);
    const QColor b = ZebTest::pixel(image, x, y);
    return a.lightness() < b.lightness() ? a : b;
}

} // namespace

void TestWaveData::defaults()
{
    WaveData wave;
    QCOMPARE(wave.getDeep(), 0.5);
    QCOMPARE(wave.getShowLine(), false);
    QCOMPARE(wave.getLineWidth(), 5);
    QCOMPARE(wave.getBgColor(), White);
    QCOMPARE(wave.getLineColor(), LineColor);
    QCOMPARE(wave.getDataColor(), DataColor);
    QCOMPARE(wave.getDataColor2(), DataColor2);
    QCOMPARE(wave.getDataColor3(), QColor(162, 121, 197));
    QCOMPARE(wave.getWaveStyle(), WaveData::WaveStyle_Line);
    QCOMPARE(wave.getLength(), 100);
    QCOMPARE(wave.getPosition(), 0);
    QVERIFY(wave.getData().isEmpty());
    QCOMPARE(wave.sizeHint(), QSize(500, 300));
    QCOMPARE(wave.minimumSizeHint(), QSize(50, 30));
    QVERIFY(wave.setProperty("waveStyle", WaveData::WaveStyle_Bar));
    QCOMPARE(wave.getWaveStyle(), WaveData::WaveStyle_Bar);

    // A margin that is no number is ignored.
    wave.setDeep(std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(wave.getDeep(), 0.5);
    wave.setDeep(-std::numeric_limits<double>::infinity());
    QCOMPARE(wave.getDeep(), 0.5);
}

void TestWaveData::pressMovesCursor_data()
{
    QTest::addColumn<bool>("showLine");
    QTest::addColumn<bool>("series1");
    QTest::addColumn<QList<int>>("pressesX");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("signalled");

    // The expected position is x * length / width: 250 * 100 / 500 = 50.
    QTest::newRow("half way") << true << true << QList<int>{250} << 50 << QList<int>{50};
    QTest::newRow("same place twice signals twice") << true << true << QList<int>{250, 250} << 50 << QList<int>{50, 50};
    // 499 * 100 / 500 is 99.8, which has to become 99 and not 100.
    QTest::newRow("truncates toward zero") << true << true << QList<int>{499} << 99 << QList<int>{99};
    QTest::newRow("cursor hidden") << false << true << QList<int>{250} << 0 << QList<int>{};
    QTest::newRow("series 1 empty") << true << false << QList<int>{250} << 0 << QList<int>{};
}

void TestWaveData::pressMovesCursor()
{
    QFETCH(bool, showLine);
    QFETCH(bool, series1);
    QFETCH(QList<int>, pressesX);
    QFETCH(int, position);
    QFETCH(QList<int>, signalled);

    WaveData wave;
    wave.resize(500, 300);
    wave.setShowLine(showLine);
    if (series1) {
        wave.setData({1, 2, 3});
    }
    // Series 2 is filled in every row, so the row with series 1 empty shows that data in series 2
    // alone does not make the cursor movable.
    wave.setData2({1, 2, 3});
    QSignalSpy spy(&wave, &WaveData::positionChanged);
    for (int x : pressesX) {
        press(&wave, x);
    }
    QCOMPARE(wave.getPosition(), position);
    const QList<int> emitted = ZebTest::arguments<int>(spy);
    QCOMPARE(emitted, signalled);
}

void TestWaveData::positionAndLength()
{
    WaveData wave;
    QSignalSpy spy(&wave, &WaveData::positionChanged);

    // A position above the length, here 150 against 100, is dropped rather than cut down to 100.
    wave.setPosition(150);
    QCOMPARE(wave.getPosition(), 0);
    wave.setPosition(40);
    QCOMPARE(wave.getPosition(), 40);
    // A changed length sends the cursor back to 0, even though 40 would fit into 200. Setting the
    // same length again, further down, must leave the position alone.
    wave.setLength(200);
    QCOMPARE(wave.getLength(), 200);
    QCOMPARE(wave.getPosition(), 0);
    wave.setPosition(150);
    QCOMPARE(wave.getPosition(), 150);
    wave.setLength(200);
    QCOMPARE(wave.getPosition(), 150);
    // None of the setter calls above may signal, whether they changed the position or not.
    QCOMPARE(spy.count(), 0);
}

void TestWaveData::seriesAreStoredAndCleared()
{
    WaveData wave;
    wave.setData({1, 2});
    wave.setData2({3});
    wave.setData3({4, 5, 6});
    wave.setPosition(20);
    QCOMPARE(wave.getData(), (QVector<float>{1, 2}));
    QCOMPARE(wave.getData2(), (QVector<float>{3}));
    QCOMPARE(wave.getData3(), (QVector<float>{4, 5, 6}));

    wave.clearData();
    QVERIFY(wave.getData().isEmpty());
    QVERIFY(wave.getData2().isEmpty());
    QVERIFY(wave.getData3().isEmpty());
    QCOMPARE(wave.getPosition(), 20);
    QCOMPARE(wave.getLength(), 100);
}

void TestWaveData::cursorPixels()
{
    WaveData wave;
    wave.setShowLine(true);
    wave.setData({5, 5});
    wave.setPosition(30);
    QImage image = ZebTest::render(&wave, 500, 300);
    // Position 30 of 100 on 500 px puts the cursor at x = 150, and its 5 px width ends well before
    // x = 160. Row 60 keeps clear of the flat series at mid-height, y = 150.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150, 60), LineColor, 4);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 160, 60), White, 4);

    // Without series 1 the cursor goes, although the position stays.
    wave.clearData();
    image = ZebTest::render(&wave, 500, 300);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150, 60), White, 4);

    // A length of 0 has no place for the cursor.
    wave.setData({5, 5});
    // The changed length also puts the position back to 0, so the cursor's place would be 0 / 0.
    wave.setLength(0);
    image = ZebTest::render(&wave, 500, 300);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 0, 60), White, 4);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 1, 60), White, 4);

    // A position far below 0 puts the cursor far left of the widget, out of sight.
    wave.setLength(1);
    // With a length of 1 the cursor's x is the smallest int times 500, which does not fit into an
    // int. Wrapped to 32 bits the product would be 0, the very column checked below.
    wave.setPosition(std::numeric_limits<int>::min());
    image = ZebTest::render(&wave, 500, 300);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 0, 60), White, 4);
}

void TestWaveData::seriesPixels_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QVector<float>>("data");
    QTest::addColumn<double>("deep");
    QTest::addColumn<QPoint>("drawn");   // a pixel in the series colour (whole-y lines: rows y-1, y)
    QTest::addColumn<QPoint>("blank");   // a pixel left white

    QTest::newRow("flat series at mid-height")
        << int(WaveData::WaveStyle_Line) << QVector<float>{5, 5, 5, 5} << 0.5 << QPoint(250, 150) << QPoint(250, 100);
    QTest::newRow("flat series without margin at mid-height")
        << int(WaveData::WaveStyle_Line) << QVector<float>{5, 5, 5, 5} << 0.0 << QPoint(250, 150) << QPoint(250, 100);
    QTest::newRow("smooth flat series at mid-height")
        << int(WaveData::WaveStyle_Smooth) << QVector<float>{2, 2, 2} << 0.5 << QPoint(200, 150) << QPoint(200, 200);
    QTest::newRow("single sample bar is wide")
        << int(WaveData::WaveStyle_Bar) << QVector<float>{7} << 0.5 << QPoint(260, 250) << QPoint(480, 250);
    // A negative x in "drawn" means there is no coloured pixel to look for; only the blank one is
    // checked.
    QTest::newRow("single sample line draws nothing")
        << int(WaveData::WaveStyle_Line) << QVector<float>{7} << 0.5 << QPoint(-1, -1) << QPoint(0, 150);
    // Two samples on 500 px are 250 px apart, so the line runs from x = 0 to 250: 200 is on it,
    // 300 beyond it.
    QTest::newRow("line ends one spacing short of the right edge")
        << int(WaveData::WaveStyle_Line) << QVector<float>{1, 1} << 0.5 << QPoint(200, 150) << QPoint(300, 150);
    // A margin below minus half the swing turns the scale over: 0 is drawn at the top
    // (a full-height bar) and 10 half-way down.
    QTest::newRow("negative margin beyond the swing turns the series over")
        << int(WaveData::WaveStyle_Bar) << QVector<float>{0, 10} << -10.0 << QPoint(130, 40) << QPoint(380, 40);
}

void TestWaveData::seriesPixels()
{
    QFETCH(int, style);
    QFETCH(QVector<float>, data);
    QFETCH(double, deep);
    QFETCH(QPoint, drawn);
    QFETCH(QPoint, blank);

    WaveData wave;
    wave.setWaveStyle(WaveData::WaveStyle(style));
    wave.setDeep(deep);
    wave.setData(data);
    const QImage image = ZebTest::render(&wave, 500, 300);
    if (drawn.x() >= 0) {
        // Antialiasing may leave a line pixel half covered: DataColor mixed evenly with white has
        // a red of about 178 instead of 100, hence the wide tolerance.
        ZEB_COMPARE_COLOR(lineAt(image, drawn.x(), drawn.y()), DataColor, 100);
        QVERIFY(lineAt(image, drawn.x(), drawn.y()) != White);
    }
    // lineAt returns the darker row, so an exact match with white means that both rows are white.
    ZEB_COMPARE_COLOR(lineAt(image, blank.x(), blank.y()), White, 0);
}

void TestWaveData::seriesScaleOnTheirOwn()
{
    // A small and a large series of the same shape cover each other exactly; the later
    // series is drawn on top.
    WaveData wave;
    wave.setDeep(0);
    wave.setData({0, 1});
    wave.setData2({0, 100});
    const QImage image = ZebTest::render(&wave, 500, 300);
    // Both run from (0, 300) to (250, 0).  Only the second colour shows along it: series 1
    // keeps full blue even where antialiasing mixes it with the white background.
    for (int x = 20; x < 240; x += 20) {
        // At x = 20 this gives 300 - 24 = 276. Two rows either side are searched too, as the steep
        // antialiased line need not be darkest on the computed row.
        const int y = 300 - x * 300 / 250;
        QColor darkest = White;
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c = ZebTest::pixel(image, x, y + dy);
            darkest = c.lightness() < darkest.lightness() ? c : darkest;
        }
        QVERIFY2(darkest != White && darkest.blue() < 240, ZebTest::describe(darkest));
    }
}

// The moc output has to be included after the class, because a Q_OBJECT class defined in a .cpp is
// not visible to it otherwise.
ZEB_TEST(TestWaveData)
#include "tst_wavedata.moc"
