#include "gaugecloud.h"
#include "inkprobe.h"
#include "zebtest.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <cmath>

namespace {

// The middle of each area of a 200 x 200 pad (r = 20, centre (99, 99)): arrows 0 to 7
// clockwise from the bottom, 8 the centre button.
QPoint areaMiddle(int area)
{
    if (area == 8) {
        return QPoint(99, 99);
    }
    static const QPointF corners[] = {
        {-0.5, 2.6}, {-2.65, 1.65}, {-3.6, -0.5}, {-2.65, -2.65},
        {-0.5, -3.6}, {1.65, -2.65}, {2.6, -0.5}, {1.65, 1.65},
    };
    return (QPointF(99, 99) + (corners[area] + QPointF(0.5, 0.5)) * 20).toPoint();
}

// Where the glyph of an area is drawn, in the design box: arrows 62.5 from the centre.
QRect glyphArea(const QImage &image, int area)
{
    QPointF centre;
    if (area != 8) {
        const double a = qDegreesToRadians(45.0 * area);
        centre = QPointF(-62.5 * std::sin(a), 62.5 * std::cos(a));
    }
    const QPoint p = ZebTest::designToPixel(image.size(), centre);
    return QRect(p - QPoint(12, 12), QSize(25, 25));
}

// Every emission of `signal`, with the milliseconds since `clock` started.
struct Emissions
{
    QList<int> positions;
    QList<qint64> times;
};

void record(GaugeCloud *pad, void (GaugeCloud::*signal)(int), Emissions *emissions, const QElapsedTimer *clock)
{
    QObject::connect(pad, signal, pad, [emissions, clock](int position) {
        emissions->positions << position;
        emissions->times << clock->elapsed();
    });
}

} // namespace

// The pan-tilt pad: nine areas, presses with auto-repeat, releases by area, highlights and
// colour styles.
class TestGaugeCloud : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressAndRelease_data();
    void pressAndRelease();
    void releaseAfterAMissCarriesLastArea();
    void autoRepeat_data();
    void autoRepeat();
    void autoRepeatRunsOnItsOwn();
    void noAutoRepeat();
    void repeatPaceChangesAtOnce_data();
    void repeatPaceChangesAtOnce();
    void repeatsComeBackWithAValidPace_data();
    void repeatsComeBackWithAValidPace();
    void holdMovesToAnotherArea();
    void highlight();
    void styles();
    void glyphCodes();
};

void TestGaugeCloud::pressAndRelease_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("area"); // -1: none

    for (int area = 0; area <= 8; ++area) {
        QTest::newRow(qPrintable(QString("middle of area %1").arg(area))) << areaMiddle(area) << area;
    }
    // The bottom arrow's square runs from y = 151 to 171.
    QTest::newRow("bottom arrow, (99, 161)") << QPoint(99, 161) << 0;
    QTest::newRow("bottom arrow, top edge") << QPoint(99, 151) << 0;
    QTest::newRow("below the bottom arrow") << QPoint(99, 172) << -1;
    QTest::newRow("centre button, 20 px out") << QPoint(119, 99) << 8;
    QTest::newRow("centre button, 30 px out") << QPoint(129, 99) << 8;
    QTest::newRow("just outside the centre button") << QPoint(131, 99) << -1;
    QTest::newRow("between two arrows") << QPoint(99 + 45, 99 + 20) << -1;
    QTest::newRow("a corner of the widget") << QPoint(2, 2) << -1;
}

void TestGaugeCloud::pressAndRelease()
{
    QFETCH(QPoint, pos);
    QFETCH(int, area);

    GaugeCloud pad;
    pad.resize(200, 200);
    QSignalSpy pressed(&pad, &GaugeCloud::mousePressed);
    QSignalSpy released(&pad, &GaugeCloud::mouseReleased);

    QTest::mousePress(&pad, Qt::LeftButton, {}, pos);
    const QList<int> expected = area < 0 ? QList<int>{} : QList<int>{area};
    QCOMPARE(ZebTest::arguments<int>(pressed), expected);
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, pos);
    // A release is always reported; before any area was pressed it carries the bottom arrow.
    QCOMPARE(ZebTest::arguments<int>(released), QList<int>{qMax(area, 0)});
    QCOMPARE(pressed.count(), expected.size());
}

void TestGaugeCloud::releaseAfterAMissCarriesLastArea()
{
    GaugeCloud pad;
    pad.resize(200, 200);
    QSignalSpy pressed(&pad, &GaugeCloud::mousePressed);
    QSignalSpy released(&pad, &GaugeCloud::mouseReleased);

    QTest::mousePress(&pad, Qt::LeftButton, {}, areaMiddle(3));
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, areaMiddle(3));
    QCOMPARE(ZebTest::arguments<int>(released), QList<int>{3});

    // A press between two arrows reports nothing; its release reports the last area pressed.
    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(99 + 45, 99 + 20));
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, QPoint(99 + 45, 99 + 20));
    QCOMPARE(ZebTest::arguments<int>(released), (QList<int>{3, 3}));
    QCOMPARE(pressed.count(), 1);

    // Dragged from beside the areas onto one, the press reaches it, even the last one pressed.
    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(2, 2));
    ZebTest::sendMouse(&pad, QEvent::MouseMove, Qt::LeftButton, areaMiddle(3));
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, areaMiddle(3));
    QCOMPARE(ZebTest::arguments<int>(pressed), (QList<int>{3, 3}));
    QCOMPARE(ZebTest::arguments<int>(released), (QList<int>{3, 3, 3}));
}

// The repeat timers of a pad: the single-shot delay and the repeating pace.
struct RepeatTimers
{
    explicit RepeatTimers(GaugeCloud *pad)
    {
        for (QTimer *timer : pad->findChildren<QTimer *>()) {
            (timer->isSingleShot() ? delay : pace) = timer;
        }
    }
    QTimer *delay = nullptr;
    QTimer *pace = nullptr;
};

// Held still: at once, again after the delay, then at the pace until the release.  The
// timers are driven here, so the schedule is checked without reading a clock.
void TestGaugeCloud::autoRepeat_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("paceInterval");
    QTest::addColumn<int>("repeats");
    QTest::newRow("the default 200 ms") << 200 << 200 << 3;
    // 0 waits a millisecond rather than keep a core busy; a negative interval repeats nothing.
    QTest::newRow("0 runs at 1 ms") << 0 << 1 << 3;
    QTest::newRow("negative repeats nothing") << -5 << 1 << 0;
}

void TestGaugeCloud::autoRepeat()
{
    QFETCH(int, interval);
    QFETCH(int, paceInterval);
    QFETCH(int, repeats);
    GaugeCloud pad;
    pad.resize(200, 200);
    if (interval != 200) {
        pad.setAutoRepeatInterval(interval);
    }
    QCOMPARE(pad.getAutoRepeatInterval(), interval);
    const RepeatTimers timers(&pad);
    QVERIFY(timers.delay && timers.pace);
    QSignalSpy pressed(&pad, &GaugeCloud::mousePressed);
    QSignalSpy released(&pad, &GaugeCloud::mouseReleased);

    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(99, 161));
    QCOMPARE(pressed.count(), 1);
    QVERIFY(timers.delay->isActive());
    QCOMPARE(timers.delay->interval(), 500);
    QVERIFY(!timers.pace->isActive());

    QMetaObject::invokeMethod(timers.delay, "timeout", Qt::DirectConnection);
    QCOMPARE(timers.pace->isActive(), repeats > 0);
    QCOMPARE(timers.pace->interval(), paceInterval);
    for (int i = 0; i < repeats; ++i) {
        QMetaObject::invokeMethod(timers.pace, "timeout", Qt::DirectConnection);
    }
    QCOMPARE(pressed.count(), 1 + repeats);

    QTest::mouseRelease(&pad, Qt::LeftButton, {}, QPoint(99, 161));
    QVERIFY(!timers.delay->isActive());
    QVERIFY(!timers.pace->isActive());
    ZebTest::invoke(&pad, "checkPressed");
    QCOMPARE(pressed.count(), 1 + repeats);
    for (int position : ZebTest::arguments<int>(pressed)) {
        QCOMPARE(position, 0);
    }
    QCOMPARE(ZebTest::arguments<int>(released), QList<int>{0});
}

// Once the real clock runs, the first repetition waits for the delay (a timer never fires
// early) and the repetitions follow.
void TestGaugeCloud::autoRepeatRunsOnItsOwn()
{
    GaugeCloud pad;
    pad.resize(200, 200);
    QElapsedTimer clock;
    Emissions presses;
    record(&pad, &GaugeCloud::mousePressed, &presses, &clock);

    clock.start();
    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(99, 161));
    QTRY_VERIFY_WITH_TIMEOUT(presses.times.size() >= 3, 30000);
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, QPoint(99, 161));
    const int held = presses.times.size();
    QTest::qWait(250);
    QCOMPARE(presses.times.size(), held);
    // Times are read in whole milliseconds after each emission: a few may be lost.
    QVERIFY2(presses.times.at(1) - presses.times.at(0) >= 490, qPrintable(QString::number(presses.times.at(1))));
    QVERIFY2(presses.times.at(2) - presses.times.at(0) >= 690, qPrintable(QString::number(presses.times.at(2))));
}

void TestGaugeCloud::noAutoRepeat()
{
    GaugeCloud pad;
    pad.resize(200, 200);
    pad.setAutoRepeat(false);
    QSignalSpy pressed(&pad, &GaugeCloud::mousePressed);
    QSignalSpy released(&pad, &GaugeCloud::mouseReleased);

    QTest::mousePress(&pad, Qt::LeftButton, {}, areaMiddle(6));
    QTest::qWait(800);
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, areaMiddle(6));
    QCOMPARE(ZebTest::arguments<int>(pressed), QList<int>{6});
    QCOMPARE(ZebTest::arguments<int>(released), QList<int>{6});

    // A release before the delay has passed leaves no repetition behind either.
    pad.setAutoRepeat(true);
    QTest::mousePress(&pad, Qt::LeftButton, {}, areaMiddle(6));
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, areaMiddle(6));
    QTest::qWait(800);
    QCOMPARE(pressed.count(), 2);
}

// A new pace reaches the running repetitions at once: 0 runs them at 1 ms, and a negative
// interval ends them, as one set before the press would have given none.
void TestGaugeCloud::repeatPaceChangesAtOnce_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("repeating");
    QTest::addColumn<int>("paceInterval");
    QTest::newRow("50 ms") << 50 << true << 50;
    QTest::newRow("0 runs at 1 ms") << 0 << true << 1;
    QTest::newRow("negative ends them") << -1 << false << 0;
}

void TestGaugeCloud::repeatPaceChangesAtOnce()
{
    QFETCH(int, interval);
    QFETCH(bool, repeating);
    QFETCH(int, paceInterval);

    GaugeCloud pad;
    pad.resize(200, 200);
    const RepeatTimers timers(&pad);
    QSignalSpy pressed(&pad, &GaugeCloud::mousePressed);
    QTest::mousePress(&pad, Qt::LeftButton, {}, areaMiddle(2));
    QMetaObject::invokeMethod(timers.delay, "timeout", Qt::DirectConnection);
    QVERIFY(timers.pace->isActive());
    QCOMPARE(timers.pace->interval(), 200);

    pad.setAutoRepeatInterval(interval);
    QCOMPARE(pad.getAutoRepeatInterval(), interval);
    QCOMPARE(timers.pace->isActive(), repeating);
    if (repeating) {
        QCOMPARE(timers.pace->interval(), paceInterval);
    } else {
        // Held on for a while: nothing more is reported.
        QTest::qWait(50);
        QCOMPARE(pressed.count(), 1);
    }
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, areaMiddle(2));
}

// A negative interval stops the repetitions of a held button, and a valid one set while the
// button is still held past the delay brings them back at its pace; the delay and the release
// keep their say.  Steps: "delay" fires the delay, "release" lets go, a number is a new interval.
void TestGaugeCloud::repeatsComeBackWithAValidPace_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("repeating");

    QTest::newRow("-1 then 200 after the delay") << QStringList{"delay", "-1", "200"} << true;
    QTest::newRow("-1 then 0 after the delay") << QStringList{"delay", "-1", "0"} << true;
    QTest::newRow("-1 when the delay ends, then 200") << QStringList{"-1", "delay", "200"} << true;
    QTest::newRow("-1 then 200 within the delay: it waits") << QStringList{"-1", "200"} << false;
    QTest::newRow("... until the delay ends") << QStringList{"-1", "200", "delay"} << true;
    QTest::newRow("-1, released, then 200") << QStringList{"delay", "-1", "release", "200"} << false;
    QTest::newRow("-1 then -5 after the delay") << QStringList{"delay", "-1", "-5"} << false;
}

void TestGaugeCloud::repeatsComeBackWithAValidPace()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, repeating);

    GaugeCloud pad;
    pad.resize(200, 200);
    const RepeatTimers timers(&pad);
    QSignalSpy pressed(&pad, &GaugeCloud::mousePressed);
    QTest::mousePress(&pad, Qt::LeftButton, {}, areaMiddle(5));
    for (const QString &step : steps) {
        if (step == "delay") {
            QMetaObject::invokeMethod(timers.delay, "timeout", Qt::DirectConnection);
        } else if (step == "release") {
            QTest::mouseRelease(&pad, Qt::LeftButton, {}, areaMiddle(5));
        } else {
            pad.setAutoRepeatInterval(step.toInt());
        }
    }
    QCOMPARE(timers.pace->isActive(), repeating);
    if (repeating) {
        QCOMPARE(timers.pace->interval(), qMax(1, pad.getAutoRepeatInterval()));
        QMetaObject::invokeMethod(timers.pace, "timeout", Qt::DirectConnection);
        QCOMPARE(ZebTest::arguments<int>(pressed), (QList<int>{5, 5}));
    } else {
        QCOMPARE(pressed.count(), 1);
    }
}

void TestGaugeCloud::holdMovesToAnotherArea()
{
    GaugeCloud pad;
    pad.resize(200, 200);
    QSignalSpy pressed(&pad, &GaugeCloud::mousePressed);
    QSignalSpy released(&pad, &GaugeCloud::mouseReleased);

    QTest::mousePress(&pad, Qt::LeftButton, {}, areaMiddle(2));
    ZebTest::sendMouse(&pad, QEvent::MouseMove, Qt::LeftButton, QPoint(29, 74)); // between arrows
    ZebTest::sendMouse(&pad, QEvent::MouseMove, Qt::LeftButton, areaMiddle(4));
    ZebTest::sendMouse(&pad, QEvent::MouseMove, Qt::LeftButton, areaMiddle(4) + QPoint(3, 3));
    QCOMPARE(ZebTest::arguments<int>(pressed), (QList<int>{2, 4}));

    // The repetitions that follow carry the new area, and so does the release.
    ZebTest::invoke(&pad, "checkPressed");
    QCOMPARE(ZebTest::arguments<int>(pressed), (QList<int>{2, 4, 4}));
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, areaMiddle(4));
    QCOMPARE(ZebTest::arguments<int>(released), QList<int>{4});

    // Moves without a button only move the highlight.
    ZebTest::sendMouse(&pad, QEvent::MouseMove, Qt::NoButton, areaMiddle(0));
    QCOMPARE(pressed.count(), 3);
}

void TestGaugeCloud::highlight()
{
    GaugeCloud pad;
    pad.resize(200, 200);
    const QColor text(210, 210, 210);
    const QColor enter(14, 153, 160);
    const QColor press(255, 255, 255);

    QImage image = ZebTest::render(&pad, 200, 200);
    QVERIFY(InkProbe::any(image, glyphArea(image, 5), text, 30));
    QVERIFY(!InkProbe::any(image, glyphArea(image, 5), enter, 30));

    // The glyph under the pointer lights up, and takes the press colour while held.
    ZebTest::hover(&pad, true);
    ZebTest::sendMouse(&pad, QEvent::MouseMove, Qt::NoButton, areaMiddle(5));
    image = ZebTest::render(&pad, 200, 200);
    QVERIFY(InkProbe::any(image, glyphArea(image, 5), enter, 30));
    QVERIFY(!InkProbe::any(image, glyphArea(image, 4), enter, 30));
    QTest::mousePress(&pad, Qt::LeftButton, {}, areaMiddle(5));
    image = ZebTest::render(&pad, 200, 200);
    QVERIFY(InkProbe::any(image, glyphArea(image, 5), press, 30));
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, areaMiddle(5));

    // Over the centre button, the button itself turns from the base to the background
    // colour.
    const QPointF button(-22, 0);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, button), QColor(63, 67, 76), 10);
    ZebTest::sendMouse(&pad, QEvent::MouseMove, Qt::NoButton, areaMiddle(8));
    image = ZebTest::render(&pad, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, button), QColor(25, 31, 37), 10);
    QVERIFY(InkProbe::any(image, glyphArea(image, 8), enter, 30));

    // Once the pointer has left, nothing is lit.
    ZebTest::hover(&pad, false);
    image = ZebTest::render(&pad, 200, 200);
    for (int area = 0; area <= 8; ++area) {
        QVERIFY(!InkProbe::any(image, glyphArea(image, area), enter, 30));
    }
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, button), QColor(63, 67, 76), 10);
}

void TestGaugeCloud::styles()
{
    GaugeCloud pad;
    const QColor enter = pad.getEnterColor();

    pad.setCloudStyle(GaugeCloud::CloudStyle_White);
    QCOMPARE(pad.getTextColor(), QColor(150, 150, 150));
    QCOMPARE(pad.getPressColor(), QColor(50, 50, 50));
    QCOMPARE(pad.getEnterColor(), enter);
    QImage image = ZebTest::render(&pad, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, -96)), QColor(249, 249, 249), 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(-22, 0)), QColor(245, 245, 245), 10);

    pad.setCloudStyle(GaugeCloud::CloudStyle_Blue);
    QCOMPARE(pad.getTextColor(), QColor(75, 165, 221));
    image = ZebTest::render(&pad, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, 45)), QColor(31, 66, 98), 10);

    pad.setCloudStyle(GaugeCloud::CloudStyle_Purple);
    QCOMPARE(pad.getPressColor(), QColor(160, 160, 198));
    image = ZebTest::render(&pad, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(-22, 0)), QColor(62, 59, 103), 10);

    // The custom style keeps the colours as they are set; black sets all seven again.
    pad.setCloudStyle(GaugeCloud::CloudStyle_Custom);
    pad.setBaseColor(QColor(1, 2, 3));
    QCOMPARE(pad.getTextColor(), QColor(146, 144, 198));
    image = ZebTest::render(&pad, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, 45)), QColor(1, 2, 3), 10);
    pad.setCloudStyle(GaugeCloud::CloudStyle_Black);
    QCOMPARE(pad.getBaseColor(), QColor(63, 67, 76));
    QCOMPARE(pad.getBgColor(), QColor(25, 31, 37));
    QCOMPARE(pad.getArcColor(), QColor(41, 45, 54));
    QCOMPARE(pad.getBorderColor(), QColor(34, 163, 169));
    QCOMPARE(pad.getTextColor(), QColor(210, 210, 210));
    QCOMPARE(pad.getEnterColor(), QColor(14, 153, 160));
    QCOMPARE(pad.getPressColor(), QColor(255, 255, 255));
}

void TestGaugeCloud::glyphCodes()
{
    GaugeCloud prefixed;
    GaugeCloud bare;
    bare.setIconText(QStringLiteral("f0d7"));
    QCOMPARE(bare.getIconText(), QStringLiteral("f0d7"));
    const QImage image = ZebTest::render(&prefixed, 200, 200);
    QCOMPARE(ZebTest::render(&bare, 200, 200), image);

    // A code that is no number draws nothing where the arrows were.
    bare.setIconText(QStringLiteral("arrow"));
    const QImage none = ZebTest::render(&bare, 200, 200);
    QVERIFY(InkProbe::any(image, glyphArea(image, 0), QColor(210, 210, 210), 30));
    QVERIFY(!InkProbe::any(none, glyphArea(none, 0), QColor(210, 210, 210), 30));
}

ZEB_TEST(TestGaugeCloud)
#include "tst_gaugecloud.moc"
