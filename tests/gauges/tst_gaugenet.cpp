#include "fixedsource.h"
#include "gaugekinds.h"
#include "gaugenet.h"
#include "zebtest.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

// The network gauge's scale is fixed and not linear: angles along it (from its start, 45
// degrees clockwise from six o'clock) come from the breakpoints 0, 128, 256, 512, 1024, 5120,
// 10240 and 20480 Kb/s at 0, 90, 135, 180, 210, 233, 255 and 270 degrees.  The glow arc
// (radius 94, 7 wide, translucent) shows how far the scale is lit.
class TestGaugeNet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valueToAngle_data();
    void valueToAngle();
    void ticksLightAtTheirValue();
    void rateTexts_data();
    void rateTexts();
    void timedSweep();
    void sweepRunsOnTheClockWhileHidden_data();
    void sweepRunsOnTheClockWhileHidden();
    void sweepEndsFullWhereverHidden_data();
    void sweepEndsFullWhereverHidden();
    void sweepSettings();
    void storedOnlySettings();
};

static const QSize netSize(400, 400);
static const double netScaleStart = 45;

// Whether the glow arc is lit at `along` degrees past the start of the scale.
static bool netLit(const QImage &image, double along)
{
    const QColor glow = ZebTest::designPixel(image, onDial(netScaleStart + along, 94));
    return ZebTest::near(glow, QColor(70, 244, 66, 120), 16);
}

static bool netDark(const QImage &image, double along)
{
    return ZebTest::designPixel(image, onDial(netScaleStart + along, 94)).alpha() == 0;
}

void TestGaugeNet::valueToAngle_data()
{
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("angle");

    // Each angle is checked a little before and after, clear of the ticks (every 7.5).
    QTest::newRow("64, first piece") << 20480.0 << 0.0 << 64.0 << 45.0;
    QTest::newRow("100, first piece") << 20480.0 << 0.0 << 100.0 << 70.3125;
    QTest::newRow("1536, between 1024 and 5120") << 20480.0 << 0.0 << 1536.0 << 212.875;
    QTest::newRow("3072") << 20480.0 << 0.0 << 3072.0 << 221.5;
    QTest::newRow("5120 stands past its tick") << 20480.0 << 0.0 << 5120.0 << 233.0;
    QTest::newRow("15360") << 20480.0 << 0.0 << 15360.0 << 262.5;
    QTest::newRow("past 20480 in a wider range, the end") << 40000.0 << 0.0 << 30000.0 << 270.0;
    QTest::newRow("negative, back from the start") << 20480.0 << -1000.0 << -64.0 << -45.0;
}

void TestGaugeNet::valueToAngle()
{
    QFETCH(double, maxValue);
    QFETCH(double, minValue);
    QFETCH(double, value);
    QFETCH(double, angle);

    GaugeNet gauge;
    gauge.setRange(minValue, maxValue);
    gauge.setValue(value);
    const QImage image = ZebTest::render(&gauge, netSize);

    // The lit arcs end at the angle, on either side of the start for a negative one.
    const double inside = angle > 0 ? angle - 1.5 : angle / 2;
    const double outside = angle > 0 ? angle + 1.5 : 3;
    QVERIFY2(netLit(image, inside), qPrintable(ZebTest::describe(ZebTest::designPixel(image, onDial(netScaleStart + inside, 94)))));
    QVERIFY2(netDark(image, outside), qPrintable(ZebTest::describe(ZebTest::designPixel(image, onDial(netScaleStart + outside, 94)))));
    // The pointer (a needle with a line along it) turns to the same angle.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(netScaleStart + angle, 40)), gauge.getPointerColor(), 8);
    QVERIFY(!ZebTest::near(ZebTest::designPixel(image, onDial(netScaleStart + angle + 20, 40)), gauge.getPointerColor(), 40));
}

void TestGaugeNet::ticksLightAtTheirValue()
{
    // After "512k" the minor ticks stand at 640, 768 and 896, 7.5 degrees apart: at 640 the
    // ticks up to the first of them are lit, the next one is not.
    GaugeNet gauge;
    gauge.setValue(640);
    const QImage image = ZebTest::render(&gauge, netSize);
    auto tick = [&image](double along) { return ZebTest::designPixel(image, onDial(netScaleStart + along, 95)); };
    ZEB_COMPARE_COLOR(tick(180), gauge.getTextColor(), 40);
    ZEB_COMPARE_COLOR(tick(187.5), gauge.getTextColor(), 40);
    ZEB_COMPARE_COLOR(tick(195), gauge.getScaleColor(), 40);
    ZEB_COMPARE_COLOR(tick(270), gauge.getScaleColor(), 40);

    gauge.setValue(639);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(ZebTest::render(&gauge, netSize), onDial(netScaleStart + 187.5, 95)),
                      gauge.getScaleColor(), 40);
}

void TestGaugeNet::rateTexts_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("ticks"); // glide ticks with animation on; -1 for none
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");

    QTest::newRow("1000 in Kb/s") << 0.0 << 1000.0 << -1 << 0 << "1000" << "Kb/s";
    QTest::newRow("1024 in Mb/s") << 0.0 << 1024.0 << -1 << 0 << "1.00" << "Mb/s";
    QTest::newRow("1536 in Mb/s") << 0.0 << 1536.0 << -1 << 0 << "1.50" << "Mb/s";
    QTest::newRow("Mb/s always has 2 decimals") << 0.0 << 1536.0 << -1 << 3 << "1.50" << "Mb/s";
    QTest::newRow("precision 2 in Kb/s") << 0.0 << 100.5 << -1 << 2 << "100.50" << "Kb/s";
    // The unit follows the set rate: a climb shows the new rate in Mb/s at once, a fall
    // below 1024 shows the falling drawn rate in Kb/s.
    QTest::newRow("climbing to 1536") << 0.0 << 1536.0 << 10 << 0 << "1.50" << "Mb/s";
    QTest::newRow("falling to 500") << 1536.0 << 500.0 << 10 << 0 << "1526" << "Kb/s";
}

void TestGaugeNet::rateTexts()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, ticks);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QFETCH(QString, unit);

    GaugeNet gauge;
    gauge.setPrecision(precision);
    gauge.setValue(from);
    gauge.setAnimation(ticks >= 0);
    gauge.setValue(to);
    ZebTest::invoke(&gauge, "updateValue", qMax(ticks, 0));
    const QImage image = ZebTest::render(&gauge, netSize);

    // Below the centre, clear of the pointer, the discs and the arcs, only the rate and its
    // unit are drawn: written there by hand (on a premultiplied image, as the gauge keeps
    // its layers) they give the same pixels.
    QImage expected(netSize, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(200, 200);
    painter.scale(2, 2);
    painter.setPen(gauge.getTextColor());
    QFont font = gauge.font();
    font.setPixelSize(30);
    painter.setFont(font);
    painter.drawText(QRectF(-100, 50, 200, 33), Qt::AlignCenter, text);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(QRectF(-100, 100 / 1.3, 200, 25), Qt::AlignCenter, unit);
    painter.end();

    const QRect below(ZebTest::designToPixel(netSize, QPointF(-40, 46)), ZebTest::designToPixel(netSize, QPointF(40, 99)));
    QVERIFY2(ZebTest::largestDifference(image.copy(below), expected.copy(below)) <= 2, qPrintable(text + ' ' + unit));
}

static QTimer *netSweepTimer(GaugeNet *gauge)
{
    for (QTimer *timer : gauge->findChildren<QTimer *>()) {
        if (timer->interval() != 10) {
            return timer;
        }
    }
    return nullptr;
}

void TestGaugeNet::timedSweep()
{
    FixedSource machine;
    GaugeNet gauge;
    gauge.setValue(3072);
    QTimer *timer = netSweepTimer(&gauge);
    QVERIFY(timer);

    // Only the time style sweeps.
    gauge.start();
    QVERIFY(!timer->isActive());
    gauge.setScaleStyle(GaugeNet::ScaleStyle_Time);
    QVERIFY(netDark(ZebTest::render(&gauge, netSize), 3));
    gauge.start();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);

    // 15 s in ticks of 100 ms over 270 degrees: 1.8 degrees a tick, while the pointer and
    // the text go on showing the value.
    ZebTest::invoke(&gauge, "updateScale", 50);
    QImage image = ZebTest::render(&gauge, netSize);
    QVERIFY(netLit(image, 88.5));
    QVERIFY(netDark(image, 91.5));
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(netScaleStart + 221.5, 40)), gauge.getPointerColor(), 8);

    // The sweep goes on until more than 16 whole seconds have passed, and stays lit then.
    machine.clock = machine.clock.addSecs(16);
    ZebTest::invoke(&gauge, "updateScale");
    QVERIFY(timer->isActive());
    machine.clock = machine.clock.addSecs(1);
    ZebTest::invoke(&gauge, "updateScale");
    QVERIFY(!timer->isActive());
    image = ZebTest::render(&gauge, netSize);
    QVERIFY(netLit(image, 90.5));
    QVERIFY(netDark(image, 93.5));

    // stop() clears it at once; start() begins again from the start of the scale.
    gauge.stop();
    QVERIFY(netDark(ZebTest::render(&gauge, netSize), 3));
    gauge.start();
    ZebTest::invoke(&gauge, "updateScale", 2);
    image = ZebTest::render(&gauge, netSize);
    QVERIFY(netLit(image, 2));
    QVERIFY(netDark(image, 5));
}

// Off screen the sweep's timer rests, but the sweep runs on the clock: shown again, it shows
// what a sweep that stayed in view shows at that moment, and goes on or has ended with it.
void TestGaugeNet::sweepRunsOnTheClockWhileHidden_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("ticksInView"); // before it goes off screen; -1: started off screen
    QTest::addColumn<int>("restMs");      // how long it stays off screen
    QTest::addColumn<bool>("runsOn");     // the sweep still runs when it is back

    QTest::newRow("4 s sweep off screen from 1 s to 9 s: ended, full") << 4 << 10 << 8000 << false;
    QTest::newRow("4 s sweep off screen from 1 s to 3 s") << 4 << 10 << 2000 << true;
    QTest::newRow("4 s sweep off screen from 1 s to 5.95 s: full, not ended") << 4 << 10 << 4950 << true;
    QTest::newRow("4 s sweep off screen from 1 s to 6 s: ended") << 4 << 10 << 5000 << false;
    QTest::newRow("off screen for 250 ms") << 4 << 10 << 250 << true;
    QTest::newRow("off screen for less than a period") << 4 << 10 << 60 << true;
    QTest::newRow("15 s sweep off screen from 2 s to 7.05 s") << 15 << 20 << 5050 << true;
    QTest::newRow("started off screen, shown at 2.5 s") << 4 << -1 << 2500 << true;
    QTest::newRow("started off screen, shown after its time") << 4 << -1 << 7000 << false;
}

void TestGaugeNet::sweepRunsOnTheClockWhileHidden()
{
    QFETCH(int, seconds);
    QFETCH(int, ticksInView);
    QFETCH(int, restMs);
    QFETCH(bool, runsOn);

    FixedSource machine;
    GaugeNet hidden;
    GaugeNet seen; // never off screen: its window is never made, so its timer never rests
    for (GaugeNet *gauge : {&hidden, &seen}) {
        gauge->setValue(3072);
        gauge->setScaleStyle(GaugeNet::ScaleStyle_Time);
        gauge->setSeconds(seconds);
    }
    QVERIFY(ZebTest::showExposed(&hidden, netSize));
    QTimer *timer = netSweepTimer(&hidden);
    QTimer *seenTimer = netSweepTimer(&seen);
    const auto tick = [&machine](const QList<GaugeNet *> &gauges) {
        machine.clock = machine.clock.addMSecs(100);
        for (GaugeNet *gauge : gauges) {
            ZebTest::invoke(gauge, "updateScale");
        }
    };

    if (ticksInView < 0) {
        hidden.hide();
    }
    hidden.start();
    seen.start();
    for (int i = 0; i < ticksInView; ++i) {
        tick({&hidden, &seen});
    }
    hidden.hide();
    QVERIFY(!timer->isActive());

    const QDateTime away = machine.clock;
    for (int ms = 100; ms <= restMs && seenTimer->isActive(); ms += 100) {
        tick({&seen});
    }
    machine.clock = away.addMSecs(restMs);
    hidden.show();
    QCOMPARE(timer->isActive(), runsOn);
    QCOMPARE(seenTimer->isActive(), runsOn);
    QImage image = ZebTest::render(&hidden, netSize);
    QCOMPARE(ZebTest::largestDifference(image, ZebTest::render(&seen, netSize)), 0);
    if (!runsOn) {
        QVERIFY(netLit(image, 268.5));
    }

    // From there the two go on in step, from the period's phase the clock has reached, and
    // end together.
    machine.clock = away.addMSecs((restMs / 100 + 1) * 100);
    for (int ticks = 0; (timer->isActive() || seenTimer->isActive()) && ticks < 100; ++ticks) {
        ZebTest::invoke(&hidden, "updateScale");
        ZebTest::invoke(&seen, "updateScale");
        QCOMPARE(timer->isActive(), seenTimer->isActive());
        machine.clock = machine.clock.addMSecs(100);
    }
    QVERIFY(!timer->isActive());
    image = ZebTest::render(&hidden, netSize);
    QCOMPARE(ZebTest::largestDifference(image, ZebTest::render(&seen, netSize)), 0);
    QVERIFY(netLit(image, 268.5));
}

// Runs the sweep's ticks as its timer would, the clock moving on by the period before each,
// while the timer runs; returns the number of ticks.
static int netRunSweep(GaugeNet *gauge, FixedSource *machine, int limit = 1000)
{
    QTimer *timer = netSweepTimer(gauge);
    int ticks = 0;
    while (timer->isActive() && ticks < limit) {
        machine->clock = machine->clock.addMSecs(timer->interval());
        ZebTest::invoke(gauge, "updateScale");
        ++ticks;
    }
    return ticks;
}

// A sweep lights the whole scale by the end of its time, wherever it rested off screen:
// started there, taken there part-way by a switch of tabs, or found there by a tick before
// its window was first shown; and for however long, the sweep's whole time included.  Its
// clock runs on meanwhile, so back on screen it goes on, or has already ended, full.
void TestGaugeNet::sweepEndsFullWhereverHidden_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("restMs");  // how long it stays off screen
    QTest::addColumn<bool>("runsOn"); // the sweep still runs when it is back

    QTest::newRow("started hidden, shown after 2.5 s") << "started hidden" << 2500 << true;
    QTest::newRow("started hidden, shown after the sweep's time") << "started hidden" << 4500 << true;
    QTest::newRow("started hidden, shown after its time ran out") << "started hidden" << 6500 << false;
    QTest::newRow("tab switched away part-way for 1 s") << "tab switched" << 1000 << true;
    QTest::newRow("tab switched away part-way for a minute") << "tab switched" << 60000 << false;
    QTest::newRow("on a tab not shown when the window came") << "window shown" << 6000 << false;
    QTest::newRow("on a tab not shown when the window came, for 1 s") << "window shown" << 1000 << true;
}

void TestGaugeNet::sweepEndsFullWhereverHidden()
{
    QFETCH(QString, way);
    QFETCH(int, restMs);
    QFETCH(bool, runsOn);

    FixedSource machine;
    QTabWidget tabs;
    tabs.resize(netSize + QSize(40, 60));
    tabs.addTab(new QWidget, QStringLiteral("other"));
    auto *gauge = new GaugeNet;
    tabs.addTab(gauge, QStringLiteral("gauge"));
    gauge->setScaleStyle(GaugeNet::ScaleStyle_Time);
    gauge->setSeconds(4);
    QTimer *timer = netSweepTimer(gauge);
    const auto ticks = [gauge, &machine](int count) {
        for (int i = 0; i < count; ++i) {
            machine.clock = machine.clock.addMSecs(100);
            ZebTest::invoke(gauge, "updateScale");
        }
    };

    if (way == QLatin1String("window shown")) {
        // Before its window exists the sweep runs; the first tick that finds it off screen
        // is the last one until it is shown.
        gauge->start();
        ticks(12);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
    } else {
        tabs.setCurrentIndex(1);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        if (way == QLatin1String("started hidden")) {
            tabs.setCurrentIndex(0);
            gauge->start();
        } else {
            gauge->start();
            ticks(12);
            tabs.setCurrentIndex(0);
        }
    }
    QVERIFY(!timer->isActive());
    machine.clock = machine.clock.addMSecs(restMs);
    tabs.setCurrentIndex(1);
    QCOMPARE(timer->isActive(), runsOn);

    // 40 ticks of 6.75 degrees fill the scale; the timer stops once more than 5 whole seconds
    // of the sweep's time have passed, and the scale stays lit.
    const int left = netRunSweep(gauge, &machine);
    QVERIFY(!timer->isActive());
    const QImage image = ZebTest::render(gauge, netSize);
    QVERIFY2(netLit(image, 268.5), qPrintable(QString::number(left)));
    QVERIFY(netLit(image, 3));
}

void TestGaugeNet::sweepSettings()
{
    FixedSource machine;
    GaugeNet gauge;
    gauge.setScaleStyle(GaugeNet::ScaleStyle_Time);
    QTimer *timer = netSweepTimer(&gauge);

    // A period of 0 or less is refused: the sweep divides its length by it.
    for (int refused : {0, -100}) {
        gauge.setInterval(refused);
        QCOMPARE(gauge.getInterval(), 100);
        QCOMPARE(timer->interval(), 100);
    }
    gauge.setInterval(2000);
    QCOMPARE(timer->interval(), 2000);

    // One second in ticks of two leaves no tick for the sweep: the first lights it all.
    gauge.setSeconds(1);
    gauge.start();
    ZebTest::invoke(&gauge, "updateScale");
    QVERIFY(netLit(ZebTest::render(&gauge, netSize), 268.5));

    // A sweep of no time at all does the same.
    gauge.setSeconds(0);
    gauge.setInterval(100);
    gauge.start();
    ZebTest::invoke(&gauge, "updateScale");
    QVERIFY(netLit(ZebTest::render(&gauge, netSize), 268.5));
}

void TestGaugeNet::storedOnlySettings()
{
    // The divisions are kept for the interface but the fixed scale does not use them.
    GaugeNet gauge;
    gauge.setValue(700);
    const QImage before = ZebTest::render(&gauge, 200, 200);
    gauge.setScaleMajor(3);
    gauge.setScaleMinor(7);
    gauge.setScaleMinor(0);
    QCOMPARE(gauge.getScaleMajor(), 3);
    QCOMPARE(gauge.getScaleMinor(), 7);
    QCOMPARE(ZebTest::render(&gauge, 200, 200), before);

    gauge.setPrecision(4);
    QCOMPARE(gauge.getPrecision(), 0);
}

ZEB_TEST(TestGaugeNet)
#include "tst_gaugenet.moc"
