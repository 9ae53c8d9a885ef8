/*
 * Checks the dashed outline that AntLine draws along its border and the way its dashes crawl.
 * rectWithPattern() paints a reference rectangle with a known dash pattern, and the crawl tests
 * call the widget's updateValue slot by name, tick by tick, and compare whole images with it.
 * Other tests probe single pixels for the four styles, look at the child QTimer to see when the
 * line moves, and compare extreme settings with large ordinary ones.
 */
#include "antline.h"
#include "zebtest.h"

#include <QPainter>
#include <QTimer>
#include <QtTest>

class TestAntLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void dashesCrawl_data();
    void dashesCrawl();
    void sameLengthKeepsThePhase();
    void stylesDrawOnTheBorder_data();
    void stylesDrawOnTheBorder();
    void refusedSettings();
    void speedReachesTimer_data();
    void speedReachesTimer();
    void restsWhileHidden();
    void extremeLengthsDrawAsFarOnes_data();
    void extremeLengthsDrawAsFarOnes();
};

namespace {

using Pattern = QPair<int, int>; // the first dash and the first gap, in pen widths

// The rectangle outline with the pattern `first`, then whole dashes and gaps of `length`.
QImage rectWithPattern(const QSize &size, int width, int length, const Pattern &first)
{
    // Dash lengths count in pen widths, and the pattern repeats after its 20 entries. With width
    // 2, length 6 and a first pair of (0, 1), one round is (0 + 1 + 18 * 6) * 2 = 218 pixels. The
    // outline of a 150 x 60 widget is 420 long, so the changed pair turns up twice on it.
    QVector<qreal> dashes(20, length);
    dashes[0] = first.first;
    dashes[1] = first.second;
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Render hint, pen and rectangle have to agree with the widget's own drawing, since some
    // comparisons allow a difference of 0.
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, width);
    pen.setDashPattern(dashes);
    painter.setPen(pen);
    // The rectangle runs along the widget's edge, so the image cuts off the outer half of the pen.
    painter.drawRect(0, 0, size.width(), size.height());
    return image;
}

} // namespace

void TestAntLine::defaults()
{
    AntLine line;
    QCOMPARE(line.getLineLen(), 6);
    QCOMPARE(line.getLineWidth(), 2);
    QCOMPARE(line.getLineStep(), 1);
    QCOMPARE(line.getLineSpeed(), 100);
    QCOMPARE(line.getLineColor(), QColor(0, 0, 0));
    QCOMPARE(line.getLineStyle(), AntLine::LineStyle_Circle);
    QCOMPARE(line.sizeHint(), QSize(100, 100));
    QCOMPARE(line.minimumSizeHint(), QSize(20, 20));
    // The timer is reached as a child object. It already runs although the line has not been
    // shown.
    QTimer *timer = line.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
}

void TestAntLine::dashesCrawl_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<Pattern>>("ticks"); // the pattern after each tick

    // From the whole pattern (6, 6) the first tick drops to an empty dash with a gap of 1. Six
    // ticks fill the gap and six more the dash, so tick 12 is the whole pattern again and tick 13
    // equals tick 1.
    QTest::newRow("defaults: the gap grows, then the dash, twelve ticks a cycle")
        << 6 << 1
        << QList<Pattern>{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6},
                          {0, 1}, {0, 2}};
    QTest::newRow("step 2") << 6 << 2 << QList<Pattern>{{0, 2}, {0, 4}, {0, 6}, {2, 6}, {4, 6}, {6, 6}, {0, 2}};
    // A step that does not divide the length stops at it, so the cycle still closes.
    QTest::newRow("step 4 of 6 stops at the length")
        << 6 << 4 << QList<Pattern>{{0, 4}, {0, 6}, {4, 6}, {6, 6}, {0, 4}, {0, 6}};
    // Both growing parts are filled in a single tick, so the cycle is down to two ticks.
    QTest::newRow("step past the length") << 6 << 10 << QList<Pattern>{{0, 6}, {6, 6}, {0, 6}, {6, 6}};
    // 10 is not a multiple of 3, so gap and dash each take four ticks, the last one adding just 1,
    // and the ninth tick repeats the first.
    QTest::newRow("step 3 of 10") << 10 << 3
                                  << QList<Pattern>{{0, 3}, {0, 6}, {0, 9}, {0, 10}, {3, 10}, {6, 10}, {9, 10}, {10, 10},
                                                    {0, 3}};
}

void TestAntLine::dashesCrawl()
{
    QFETCH(int, length);
    QFETCH(int, step);
    QFETCH(QList<Pattern>, ticks);

    const QSize size(150, 60);
    AntLine line;
    line.setLineStyle(AntLine::LineStyle_Rect);
    line.setLineLen(length);
    line.setLineStep(step);
    // A new line starts from the whole pattern, before any tick.
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&line, size), rectWithPattern(size, 2, length, {length, length})), 0);

    for (int i = 0; i < ticks.size(); ++i) {
        // Calling the slot directly makes the phase depend on the number of ticks and not on
        // elapsed time.
        ZebTest::invoke(&line, "updateValue");
        const int difference = ZebTest::largestDifference(ZebTest::render(&line, size), rectWithPattern(size, 2, length, ticks.at(i)));
        QVERIFY2(difference <= 2, qPrintable(QStringLiteral("tick %1 (dash %2, gap %3) differs by %4")
                                                 .arg(i + 1).arg(ticks.at(i).first).arg(ticks.at(i).second).arg(difference)));
    }
}

void TestAntLine::sameLengthKeepsThePhase()
{
    const QSize size(150, 60);
    AntLine line;
    line.setLineStyle(AntLine::LineStyle_Rect);
    // Three ticks at the default step of 1 leave an empty dash and a gap of 3, which setting the
    // same length again must not reset.
    ZebTest::invoke(&line, "updateValue", 3);
    line.setLineLen(6);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&line, size), rectWithPattern(size, 2, 6, {0, 3})), 0);

    // A new length starts again from the whole pattern, and its cycle takes 20 ticks.
    line.setLineLen(10);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&line, size), rectWithPattern(size, 2, 10, {10, 10})), 0);
    // Ten ticks for the gap and ten for the dash close the cycle, so the picture is whole again;
    // one tick more opens the next cycle at (0, 1).
    ZebTest::invoke(&line, "updateValue", 20);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&line, size), rectWithPattern(size, 2, 10, {10, 10})), 0);
    ZebTest::invoke(&line, "updateValue");
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&line, size), rectWithPattern(size, 2, 10, {0, 1})), 0);
}

// Each row names a pixel the line must cover and one nearby or farther in or out that it must
// leave clear.
void TestAntLine::stylesDrawOnTheBorder_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("on");
    QTest::addColumn<QPoint>("off");

    // Dashes longer than any outline here: the line is whole.  Its pen of 4 is centred on
    // the widget's edge, so half of it falls outside.
    QTest::newRow("rectangle, top") << int(AntLine::LineStyle_Rect) << QSize(200, 100) << QPoint(60, 1) << QPoint(60, 3);
    // The inner half of the pen covers x from 198 to 200, so 198 is painted and 196 is clear.
    QTest::newRow("rectangle, right") << int(AntLine::LineStyle_Rect) << QSize(200, 100) << QPoint(198, 50) << QPoint(196, 50);
    QTest::newRow("rounded rectangle, left") << int(AntLine::LineStyle_RoundedRect) << QSize(200, 100) << QPoint(1, 50)
                                             << QPoint(3, 50);
    // The ellipse touches the left edge at mid height only; near the corner, at y = 10, it has
    // already curved away.
    QTest::newRow("ellipse, left end") << int(AntLine::LineStyle_Ellipse) << QSize(200, 100) << QPoint(1, 50) << QPoint(1, 10);
    QTest::newRow("ellipse, bottom") << int(AntLine::LineStyle_Ellipse) << QSize(200, 100) << QPoint(100, 98) << QPoint(100, 95);
    // The circle takes the shorter side, 100, as its diameter and is centred across the width,
    // from x = 50 to 150. Its pen covers 48 to 52 on the left.
    QTest::newRow("circle, centred on the width") << int(AntLine::LineStyle_Circle) << QSize(200, 100) << QPoint(51, 50)
                                                  << QPoint(10, 50);
    // On the right the pen covers 148 to 152, so 148 is the first painted pixel and 152 the first
    // clear one.
    QTest::newRow("circle, right side") << int(AntLine::LineStyle_Circle) << QSize(200, 100) << QPoint(148, 50)
                                        << QPoint(152, 50);
    // In a tall widget the circle is not centred but keeps to the top: its lowest point is at y =
    // 100, and y = 150 stays clear.
    QTest::newRow("circle, at the top of a tall widget") << int(AntLine::LineStyle_Circle) << QSize(100, 200) << QPoint(50, 98)
                                                         << QPoint(50, 150);
}

void TestAntLine::stylesDrawOnTheBorder()
{
    QFETCH(int, style);
    QFETCH(QSize, size);
    QFETCH(QPoint, on);
    QFETCH(QPoint, off);

    AntLine line;
    // A dash of 1000 pen widths of 4 is 4000 pixels, while the longest outline here, the 200 x 100
    // rectangle, is 600.
    const QImage image = ZebTest::renderSettled(
        &line, {{"lineStyle", style}, {"lineLen", 1000}, {"lineWidth", 4}, {"lineColor", QColor(200, 0, 0)}}, size);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, on.x(), on.y()), QColor(200, 0, 0), 10);
    // Alpha 0 shows that the widget paints no background of its own behind the line.
    QCOMPARE(ZebTest::pixel(image, off.x(), off.y()).alpha(), 0);
}

void TestAntLine::refusedSettings()
{
    AntLine line;
    const QImage before = ZebTest::render(&line, 100, 100);
    // No pattern without a dash, no crawl without a step, no look outside the list.
    line.setLineLen(0);
    line.setLineLen(-6);
    line.setLineStep(0);
    line.setLineStep(-1);
    // Going through the property lets the test offer plain ints that match no style.
    for (int refused : {-1, 4, INT_MIN}) {
        line.setProperty("lineStyle", refused);
    }
    QCOMPARE(line.getLineLen(), 6);
    QCOMPARE(line.getLineStep(), 1);
    QCOMPARE(line.getLineStyle(), AntLine::LineStyle_Circle);
    // The picture is compared as well as the getters, so a refused value cannot slip into the
    // drawing unnoticed.
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&line, 100, 100), before), 0);
}

void TestAntLine::speedReachesTimer_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("crawls");
    // Read for rows that crawl; the 0 in the others is a filler.
    QTest::addColumn<int>("interval"); // while it crawls

    QTest::newRow("20") << 20 << true << 20;
    QTest::newRow("INT_MAX") << INT_MAX << true << INT_MAX;
    // A 0 ms timer would keep a core busy for as long as the line lives.
    QTest::newRow("0 waits a millisecond") << 0 << true << 1;
    QTest::newRow("-1 stands still") << -1 << false << 0;
    QTest::newRow("INT_MIN stands still") << INT_MIN << false << 0;
}

void TestAntLine::speedReachesTimer()
{
    QFETCH(int, speed);
    QFETCH(int, interval);

    QFETCH(bool, crawls);

    AntLine line;
    line.setLineSpeed(speed);
    // The getter returns the speed as it was set, even where the timer runs at another interval,
    // as with 0, or not at all.
    QCOMPARE(line.getLineSpeed(), speed);
    QTimer *timer = line.findChild<QTimer *>();
    QCOMPARE(timer->isActive(), crawls);
    if (crawls) {
        QCOMPARE(timer->interval(), interval);
    }

    // A speed of 0 or more sets the ants going again.
    line.setLineSpeed(30);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 30);
}

// Hiding stops the timer, and from then on setLineSpeed() may store a speed but not start it. The
// order matters: the line must first be shown, since one that has not been shown yet does run its
// timer, as defaults() checks.
void TestAntLine::restsWhileHidden()
{
    AntLine line;
    QVERIFY(ZebTest::showExposed(&line, QSize(100, 100)));
    QTimer *timer = line.findChild<QTimer *>();
    QVERIFY(timer->isActive());
    line.hide();
    QVERIFY(!timer->isActive());
    // A new speed while hidden waits for the show.
    line.setLineSpeed(50);
    QVERIFY(!timer->isActive());
    line.show();
    QVERIFY(timer->isActive());
    // The show has to pick up the speed set while hidden, not the 100 the timer had when it
    // stopped.
    QCOMPARE(timer->interval(), 50);
}

void TestAntLine::extremeLengthsDrawAsFarOnes_data()
{
    ZebTest::addExtremeColumns();

    // The rows carry this function, so that the shared comparison can render an AntLine without
    // naming the type.
    const auto line = &ZebTest::renderFresh<AntLine>;
    const QList<QPair<const char *, int>> styles{{"rect", AntLine::LineStyle_Rect},
                                                 {"rounded rect", AntLine::LineStyle_RoundedRect},
                                                 {"ellipse", AntLine::LineStyle_Ellipse},
                                                 {"circle", AntLine::LineStyle_Circle}};
    for (const auto &style : styles) {
        const ZebTest::Settings look{{"lineStyle", style.second}};
        // A row holds the property, its extreme value and the value whose picture it should match,
        // then the style to set. INT_MAX is matched with 100000, which is already far larger than
        // the 120 x 80 widget.
        QTest::addRow("%s, width INT_MAX", style.first)
            << line << QSize(120, 80) << QByteArray("lineWidth") << QVariant(INT_MAX) << QVariant(100000) << look;
        // A negative width has no size to compare by, so INT_MIN is held against -1.
        QTest::addRow("%s, width INT_MIN", style.first)
            << line << QSize(120, 80) << QByteArray("lineWidth") << QVariant(INT_MIN) << QVariant(-1) << look;
        // There is no INT_MIN row for the length, because lengths of 0 and below belong to
        // refusedSettings().
        QTest::addRow("%s, length INT_MAX", style.first)
            << line << QSize(120, 80) << QByteArray("lineLen") << QVariant(INT_MAX) << QVariant(100000) << look;
    }
}

void TestAntLine::extremeLengthsDrawAsFarOnes()
{
    // Takes the current row's columns, which addExtremeColumns() declared, so the two calls belong
    // together.
    ZebTest::compareExtremeRow();
}

ZEB_TEST(TestAntLine)
#include "tst_antline.moc"
