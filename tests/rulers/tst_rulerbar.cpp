/*
 * Checks a RulerBar through its getters and through the pixels of images rendered at fixed sizes.
 * Qt Test calls each _data slot first, then runs the slot of the matching name once per row, where
 * QFETCH reads the columns back by name and type. The expected pixel positions are worked out from
 * the widget's geometry, so they hold only for the sizes passed to render and the default space of
 * 20. Each test builds its own bar, so no setting carries over between rows.
 */
#include "rulerbar.h"
#include "rulerpixels.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

// Q_OBJECT inside a .cpp file needs the moc output included at the end of that file; without it
// the slots would not be found and run.
class TestRulerBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void steps_data();
    void steps();
    void tickPositions_data();
    void tickPositions();
    void barLevel_data();
    void barLevel();
};

void TestRulerBar::defaults()
{
    RulerBar bar;
    QCOMPARE(bar.getMinValue(), 0.0);
    QCOMPARE(bar.getMaxValue(), 100.0);
    QCOMPARE(bar.getValue(), 0.0);
    QCOMPARE(bar.getPrecision(), 0);
    QCOMPARE(bar.getLongStep(), 10);
    QCOMPARE(bar.getShortStep(), 1);
    QCOMPARE(bar.getSpace(), 20);
    QCOMPARE(bar.getAnimation(), false);
    QCOMPARE(bar.getAnimationStep(), 0.5);
    QCOMPARE(bar.getBgColorStart(), QColor(100, 100, 100));
    QCOMPARE(bar.getBgColorEnd(), QColor(60, 60, 60));
    QCOMPARE(bar.getLineColor(), QColor(255, 255, 255));
    QCOMPARE(bar.getBarBgColor(), QColor(250, 250, 250));
    QCOMPARE(bar.getBarColor(), QColor(100, 184, 255));
    QCOMPARE(bar.sizeHint(), QSize(100, 350));
    QCOMPARE(bar.minimumSizeHint(), QSize(20, 50));
    // QFont reports the family that was requested, so this passes even where Arial is not
    // installed.
    QCOMPARE(bar.font().family(), QStringLiteral("Arial"));
    QCOMPARE(bar.font().pointSize(), 8);
    // The lookup relies on the bar owning its timer as a child object. Animation is off by
    // default, so the timer must be idle.
    QVERIFY(!bar.findChild<QTimer *>()->isActive());
}

void TestRulerBar::steps_data()
{
    QTest::addColumn<int>("longStep");
    QTest::addColumn<int>("shortStep");
    QTest::addColumn<int>("expectedLong");
    QTest::addColumn<int>("expectedShort");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("expectedPrecision");

    // Steps are set long first, then short.
    QTest::newRow("accepted") << 20 << 5 << 20 << 5 << 2 << 2;
    // The long step arrives while the short step is still 1, so 0 falls below it and the default
    // 10 stays.
    QTest::newRow("long below short refused") << 0 << 1 << 10 << 1 << 3 << 3;
    // Short 20 exceeds long 10, so the default 1 stays. Precision 4 is refused as well and leaves
    // 0, whereas 3 and -1 in the neighbouring rows are kept.
    QTest::newRow("short above long refused") << 10 << 20 << 10 << 1 << 4 << 0;
    QTest::newRow("short step of zero refused") << 10 << 0 << 10 << 1 << -1 << -1;
    QTest::newRow("negative short step refused") << 10 << -2 << 10 << 1 << 0 << 0;
    QTest::newRow("long equal to short") << 1 << 1 << 1 << 1 << 0 << 0;
}

void TestRulerBar::steps()
{
    QFETCH(int, longStep);
    QFETCH(int, shortStep);
    QFETCH(int, expectedLong);
    QFETCH(int, expectedShort);
    QFETCH(int, precision);
    QFETCH(int, expectedPrecision);

    RulerBar bar;
    bar.setLongStep(longStep);
    bar.setShortStep(shortStep);
    bar.setPrecision(precision);
    QCOMPARE(bar.getLongStep(), expectedLong);
    QCOMPARE(bar.getShortStep(), expectedShort);
    QCOMPARE(bar.getPrecision(), expectedPrecision);
    // Whatever was refused, the walk still ends.
    QVERIFY(!ZebTest::render(&bar, 100, 350).isNull());
}

void TestRulerBar::tickPositions_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("longStep");
    QTest::addColumn<int>("shortStep");
    QTest::addColumn<int>("column");     // x of the column read: 48 long only, 45 + medium, 42 all
    QTest::addColumn<QList<double>>("values"); // tick values expected along that column

    // The ruler line is 100 pixels long (height 140, space 20) and starts at y = 20 for the
    // truncated maximum.
    QTest::newRow("0..100 long") << 0.0 << 100.0 << 10 << 5 << 48
                                 << QList<double>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
    QTest::newRow("0..100 long and medium") << 0.0 << 100.0 << 20 << 5 << 45
                                            << QList<double>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
    QTest::newRow("long step 20, short step 10") << 0.0 << 100.0 << 20 << 10 << 48
                                                      << QList<double>{100, 80, 60, 40, 20, 0};
    QTest::newRow("0..50 every short tick") << 0.0 << 50.0 << 10 << 5 << 42
                                            << QList<double>{50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0};
    // At 2 pixels per unit the tick for 20 lies at 20 + (25 - 20) * 2 = 30. The ends, -25 and 25,
    // are not multiples of 10 and so get no long tick.
    QTest::newRow("-25..25 across zero") << -25.0 << 25.0 << 10 << 5 << 48
                                         << QList<double>{20, 10, 0, -10, -20};
    // Column 45 shows long ticks at multiples of 5 and medium ones at multiples of 2, which is 5 /
    // 2 in integer division; 15 and 5 appear only as long ticks.
    QTest::newRow("odd long step") << 0.0 << 20.0 << 5 << 1 << 45
                                   << QList<double>{20, 18, 16, 15, 14, 12, 10, 8, 6, 5, 4, 2, 0};
}

void TestRulerBar::tickPositions()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, longStep);
    QFETCH(int, shortStep);
    QFETCH(int, column);
    QFETCH(QList<double>, values);

    RulerBar bar;
    bar.setRange(min, max);
    bar.setLongStep(longStep);
    bar.setShortStep(shortStep);
    const QImage image = ZebTest::render(&bar, 100, 140);

    const double k = 100 / (max - min);
    const double top = int(max);
    const QVector<double> found = RulerPixels::lines(image, column, true);
    // QCOMPARE returns on failure, so the loop below can index found by the positions of values.
    QCOMPARE(found.size(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        const double expected = 20 + (top - values.at(i)) * k;
        // A line filling pixel row 30 reads as 30.5, because the reader measures pixel centres;
        // the tolerance of 0.6 covers that half pixel.
        QVERIFY2(qAbs(found.at(i) - expected) < 0.6,
                 qPrintable(QStringLiteral("tick %1 at %2, expected %3").arg(values.at(i)).arg(found.at(i)).arg(expected)));
    }
}

void TestRulerBar::barLevel_data()
{
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");

    QTest::newRow("42 of 100") << 100.0 << 42.0;
    QTest::newRow("full") << 100.0 << 100.0;
    QTest::newRow("fractional maximum") << 99.5 << 30.0;
}

void TestRulerBar::barLevel()
{
    QFETCH(double, max);
    QFETCH(double, value);

    RulerBar bar;
    bar.setMaxValue(max);
    bar.setValue(value);
    const QImage image = ZebTest::render(&bar, 100, 350);

    // The bar spans x 55..80 and y 20..330; it is filled up to the value.
    const double level = 330 - value * 310 / max;
    // For 42 of 100 the level is 330 - 130.2 = 199.8, so row 201 must be filled and row 197 empty.
    // The two-row margin keeps both samples off the blended edge.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 70, int(level) + 2), bar.getBarColor(), 4);
    // A full bar has its level at y = 20, the top of the bar, so no empty part is left to sample
    // above it.
    if (value < max) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, 70, int(level) - 2), bar.getBarBgColor(), 4);
    }
    // One row below the bar the background shows again: a gradient from 100 to 60 over 350 rows
    // gives 100 - 40 * 331 / 350, about 62.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 70, 331), QColor(62, 62, 62), 6);
}

ZEB_TEST(TestRulerBar)
#include "tst_rulerbar.moc"
