/*
 * Checks the two horizontal rulers by painting them into images and reading ticks, numbers and
 * colours back at positions worked out by hand, and by sending mouse events to the progress bar.
 * The usual path is to set up a control, render it at a fixed size, collect tick positions from
 * one pixel row or look for light pixels in a box, and compare with value times pixels per unit.
 * Settings have to be made before the render, since the image is a snapshot. Each test builds its
 * own control, so the tests share no state and can run in any order.
 */
#include "rulerline.h"
#include "rulerpixels.h"
#include "rulerprogress.h"
#include "zebtest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

// The two horizontal rulers: the ruler line with its value line, and the ruler progress
// bar that the mouse sets.
class TestRulerLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineDefaults();
    void lineTicks_data();
    void lineTicks();
    void lineEndNumbers_data();
    void lineEndNumbers();
    void lineValue_data();
    void lineValue();

    void progressDefaults();
    void progressMouse_data();
    void progressMouse();
    void progressDragPastEdge();
    void progressBlockAndRuler_data();
    void progressBlockAndRuler();
};

void TestRulerLine::lineDefaults()
{
    RulerLine line;
    QCOMPARE(line.getMinValue(), 0.0);
    QCOMPARE(line.getMaxValue(), 100.0);
    QCOMPARE(line.getValue(), 0.0);
    QCOMPARE(line.getPrecision(), 0);
    QCOMPARE(line.getLongStep(), 10);
    QCOMPARE(line.getShortStep(), 1);
    QCOMPARE(line.getSpace(), 20);
    QCOMPARE(line.getAnimation(), false);
    QCOMPARE(line.getAnimationStep(), 0.5);
    QCOMPARE(line.getBgColorStart(), QColor(100, 100, 100));
    QCOMPARE(line.getBgColorEnd(), QColor(60, 60, 60));
    QCOMPARE(line.getLineColor(), QColor(255, 255, 255));
    QCOMPARE(line.getPointerColor(), QColor(100, 184, 255, 180));
    QCOMPARE(line.getPointerWidth(), 3);
    QCOMPARE(line.sizeHint(), QSize(500, 120));
    QCOMPARE(line.minimumSizeHint(), QSize(50, 12));
    QCOMPARE(line.font().family(), QStringLiteral("Arial"));
    QCOMPARE(line.font().pointSize(), 8);
}

void TestRulerLine::lineTicks_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<int>("row");            // 14 reaches long ticks only, 8 long and medium
    QTest::addColumn<QList<double>>("values");

    // 540 wide, space 20: the lines are 500 pixels long; ticks every 5 units here.
    QTest::newRow("0..100 long") << 0.0 << 14 << QList<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    // With the ticks 5 units apart, the ones between the tens are medium ticks; they reach row 8
    // but not row 14.
    QTest::newRow("0..100 long and medium") << 0.0 << 8 << QList<double>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
    // int(-0.5) is 0, so the walk begins with 0 at the left end. The range ends at 99.5, which
    // leaves 100 out and makes 90 the last long tick.
    QTest::newRow("-0.5 starts the walk at 0") << -0.5 << 14 << QList<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
}

void TestRulerLine::lineTicks()
{
    QFETCH(double, min);
    QFETCH(int, row);
    QFETCH(QList<double>, values);

    RulerLine line;
    // The range is 100 units long in each row, so a unit is 500 / 100 = 5 pixels throughout.
    line.setRange(min, min + 100);
    line.setShortStep(5);
    // The value line would cross the rows read below and be counted as one more tick.
    line.setPointerColor(Qt::transparent);
    const QImage image = ZebTest::render(&line, 540, 120);

    // The walk starts at the truncated minimum, at the left end of the line.
    const double first = int(min);
    const QVector<double> top = RulerPixels::lines(image, 20 + row, false);
    // The same row mirrored in the lower ruler. For row 14 the top is read at y = 34 and the
    // bottom at 120 - 20 - 14 - 1 = 85; the 1 is there because pixel rows count from 0.
    const QVector<double> bottom = RulerPixels::lines(image, 120 - 20 - row - 1, false);
    // The counts are compared first, and a failed QCOMPARE leaves the function, so the loop cannot
    // index past either list.
    QCOMPARE(top.size(), values.size());
    QCOMPARE(bottom.size(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        // The value 50 is expected at 20 + 50 * 5 = 270. The tolerance of 0.6 pixels allows for a
        // line centre that falls between two pixels.
        const double expected = 20 + (values.at(i) - first) * 5;
        QVERIFY2(qAbs(top.at(i) - expected) < 0.6, qPrintable(QStringLiteral("%1 at %2, expected %3").arg(values.at(i)).arg(top.at(i)).arg(expected)));
        QVERIFY2(qAbs(bottom.at(i) - expected) < 0.6, qPrintable(QString::number(bottom.at(i))));
    }
}

void TestRulerLine::lineEndNumbers_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<bool>("endNumbers");

    // The two rows stand on either side of the limit: one pixel more space brings the end numbers
    // in.
    QTest::newRow("space 5 leaves the ends out") << 5 << false;
    QTest::newRow("space 6 numbers every long tick") << 6 << true;
}

void TestRulerLine::lineEndNumbers()
{
    QFETCH(int, space);
    QFETCH(bool, endNumbers);

    RulerLine line;
    line.setSpace(space);
    const QImage image = ZebTest::render(&line, 500, 200);
    const int right = 500 - space;
    // Below the top ruler's long ticks (15 px) and above the bottom one's.
    const QRect topZero(space - 12, space + 17, 24, 30);
    const QRect topHundred(right - 20, space + 17, 40, 30);
    // The 47 is the box height of 30 plus the same 17 pixels kept from the ruler's edge at the
    // top. With space 5 the box covers the rows 148 to 177, above the lower line at 195.
    const QRect bottomZero(space - 12, 200 - space - 47, 24, 30);
    const QRect topFifty(space + (right - space) / 2 - 15, space + 17, 30, 30);
    QCOMPARE(RulerPixels::hasLight(image, topZero), endNumbers);
    QCOMPARE(RulerPixels::hasLight(image, topHundred), endNumbers);
    QCOMPARE(RulerPixels::hasLight(image, bottomZero), endNumbers);
    // The middle number is expected in both rows, so missing end numbers cannot pass merely
    // because no numbers were drawn.
    QVERIFY(RulerPixels::hasLight(image, topFifty));
}

void TestRulerLine::lineValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pointerWidth");

    QTest::newRow("50, 3 wide") << 50.0 << 3;
    QTest::newRow("12.5, 9 wide") << 12.5 << 9;
    // Qt draws a pen of width 0 one pixel wide whatever the scaling, so the line must still be
    // visible.
    QTest::newRow("100, cosmetic") << 100.0 << 0;
}

void TestRulerLine::lineValue()
{
    QFETCH(double, value);
    QFETCH(int, pointerWidth);

    RulerLine line;
    line.setPointerColor(QColor(255, 0, 0));
    line.setPointerWidth(pointerWidth);
    line.setValue(value);
    const QImage image = ZebTest::render(&line, 540, 120);
    // 12.5 gives 20 + 62.5, cut to pixel column 82.
    const int x = int(20 + value * 5);
    // Across the gap between the rulers, and nowhere 8 pixels beside it.
    const QColor on = ZebTest::pixel(image, qMin(x, 519), 60);
    // The background is grey, with red equal to green, so the difference between them shows the
    // red line even where antialiasing thins it.
    QVERIFY2(on.red() - on.green() > 80, ZebTest::describe(on));
    // The widest pen here is 9 pixels, 4.5 to each side, so 8 pixels away is clear of it. The
    // limit of 120 lies above the lightest default background, whose red is 100.
    const QColor off = ZebTest::pixel(image, x - 8, 60);
    QVERIFY2(off.red() < 120, ZebTest::describe(off));
}

void TestRulerLine::progressDefaults()
{
    RulerProgress progress;
    QCOMPARE(progress.getMinValue(), 0.0);
    QCOMPARE(progress.getMaxValue(), 100.0);
    QCOMPARE(progress.getValue(), 0.0);
    QCOMPARE(progress.getPrecision(), 0);
    QCOMPARE(progress.getLongStep(), 10);
    QCOMPARE(progress.getShortStep(), 1);
    QCOMPARE(progress.getRulerTop(), true);
    QCOMPARE(progress.getAnimation(), false);
    QCOMPARE(progress.getAnimationStep(), 0.5);
    QCOMPARE(progress.getBgColor(), QColor(60, 60, 60));
    QCOMPARE(progress.getLineColor(), QColor(255, 255, 255));
    QCOMPARE(progress.getProgressColor(), QColor(100, 184, 255, 180));
    QCOMPARE(progress.sizeHint(), QSize(500, 50));
    QCOMPARE(progress.minimumSizeHint(), QSize(50, 20));
    // Without mouse tracking Qt sends move events only while a button is held, so hovering does
    // not change the value.
    QVERIFY(!progress.hasMouseTracking());
}

void TestRulerLine::progressMouse_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("signalCount");

    // The range 20..120 over 500 pixels gives 5 pixels a unit: 250 / 5 + 20 = 70, and 125 / 5 + 20
    // = 45 in the last row.
    QTest::newRow("middle") << 250 << int(Qt::LeftButton) << 70.0 << 1;
    // Raising the minimum to 20 has already lifted the value from 0 to 20, so this press sets the
    // value the bar has and no signal follows.
    QTest::newRow("left edge: already at 20, nothing to report") << 0 << int(Qt::LeftButton) << 20.0 << 0;
    QTest::newRow("any button") << 125 << int(Qt::RightButton) << 45.0 << 1;
}

void TestRulerLine::progressMouse()
{
    QFETCH(int, x);
    QFETCH(int, button);
    QFETCH(double, expected);
    QFETCH(int, signalCount);

    RulerProgress progress;
    progress.resize(500, 50);
    progress.setRange(20, 120);
    // Connected after setRange, so a signal from the value being moved into the new range is not
    // counted.
    QSignalSpy spy(&progress, &RulerProgress::valueChanged);
    QTest::mousePress(&progress, Qt::MouseButton(button), Qt::NoModifier, QPoint(x, 25));
    QCOMPARE(progress.getValue(), expected);
    QCOMPARE(spy.count(), signalCount);
    // With no signal the spy is empty, and at(0) would be out of range.
    if (signalCount) {
        QCOMPARE(spy.at(0).at(0).toDouble(), expected);
    }
}

void TestRulerLine::progressDragPastEdge()
{
    RulerProgress progress;
    progress.resize(500, 50);
    progress.setRange(20, 120);
    QSignalSpy spy(&progress, &RulerProgress::valueChanged);
    QTest::mousePress(&progress, Qt::LeftButton, Qt::NoModifier, QPoint(400, 25));
    for (int x : {450, 520, 560}) {
        // A drag in Qt's terms: the move itself has no button, while the set of held buttons
        // contains the left one. sendEvent delivers it before returning, so the event can live on
        // the stack.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 25), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&progress, &move);
    }
    // Out there every move clamps again and reports the maximum again.
    const QList<double> emitted = ZebTest::arguments<double>(spy);
    // The press at 400 gives 400 / 5 + 20 = 100 and the move to 450 gives 110. 520 and 560 would
    // give 124 and 132, and both are held at 120.
    QCOMPARE(emitted, (QList<double>{100, 110, 120, 120}));
    QCOMPARE(progress.getValue(), 120.0);
}

void TestRulerLine::progressBlockAndRuler_data()
{
    QTest::addColumn<bool>("rulerTop");

    QTest::newRow("ruler on top") << true;
    QTest::newRow("ruler at the bottom") << false;
}

void TestRulerLine::progressBlockAndRuler()
{
    QFETCH(bool, rulerTop);

    RulerProgress progress;
    progress.setRulerTop(rulerTop);
    progress.setValue(50);
    const QImage image = ZebTest::render(&progress, 500, 80);

    // The translucent block covers the left half only.
    const int midY = rulerTop ? 75 : 5;
    const QColor block = ZebTest::pixel(image, 100, midY);
    // The colour (100, 184, 255) at alpha 180 over a grey of 60 mixes to a blue of about 198 and a
    // red of about 88.
    QVERIFY2(block.blue() > 180 && block.red() < 110, ZebTest::describe(block));
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 400, midY), QColor(60, 60, 60), 2);

    // Long ticks (15 px) every 50 pixels along the chosen edge, right past the medium ones;
    // read without the block.  The first and the last share a pixel with the outline.
    progress.setProgressColor(Qt::transparent);
    const QImage bare = ZebTest::render(&progress, 500, 80);
    // Row 12 from the chosen edge: 12 from the top, or 80 - 13 = 67 from the bottom, counting rows
    // from 0.
    const int tickRow = rulerTop ? 12 : 80 - 13;
    const QVector<double> ticks = RulerPixels::lines(bare, tickRow, false);
    // A long tick at each ten from 0 to 100, with 500 / 10 = 50 pixels between them.
    QCOMPARE(ticks.size(), 11);
    for (int i = 0; i < ticks.size(); ++i) {
        QVERIFY2(qAbs(ticks.at(i) - i * 50) < 0.6, qPrintable(QString::number(ticks.at(i))));
    }
    // Numbers 10..90 only: nothing next to the ends of the range.
    const int textTop = rulerTop ? 17 : 80 - 47;
    QVERIFY(!RulerPixels::hasLight(image, QRect(1, textTop, 12, 30)));
    QVERIFY(!RulerPixels::hasLight(image, QRect(486, textTop, 12, 30)));
    // The number 10 belongs to the tick at x = 50, the middle of this box, which shows that
    // numbers are drawn at all.
    QVERIFY(RulerPixels::hasLight(image, QRect(40, textTop, 20, 30)));
}

ZEB_TEST(TestRulerLine)
#include "tst_rulerline.moc"
