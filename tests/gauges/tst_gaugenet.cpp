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
    void sweepRestsWhileHidden();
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

// Off screen the sweep rests, its clock too: shown again after a long time it goes on from
// where it was, and ends its time limit later by as long as it rested.
void TestGaugeNet::sweepRestsWhileHidden()
{
    FixedSource machine;
    GaugeNet gauge;
    gauge.setValue(3072);
    gauge.setScaleStyle(GaugeNet::ScaleStyle_Time);
    QVERIFY(ZebTest::showExposed(&gauge, netSize));
    QTimer *timer = netSweepTimer(&gauge);
    gauge.start();
    ZebTest::invoke(&gauge, "updateScale", 50);

    gauge.hide();
    QVERIFY(!timer->isActive());
    machine.clock = machine.clock.addSecs(60);
    gauge.show();
    QVERIFY(timer->isActive());
    ZebTest::invoke(&gauge, "updateScale");
    QVERIFY(timer->isActive());
    QImage image = ZebTest::render(&gauge, netSize);
    QVERIFY(netLit(image, 90.5));
    QVERIFY(netDark(image, 93.5));

    machine.clock = machine.clock.addSecs(17);
    ZebTest::invoke(&gauge, "updateScale");
    QVERIFY(!timer->isActive());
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

// A sweep lights the whole scale before its time runs out, wherever it rested off screen:
// started there, taken there part-way by a switch of tabs, or found there by a tick before
// its window was first shown; and for however long, the sweep's whole time included.  Its
// clock rests with it, so the time it has on screen is the whole sweep.
void TestGaugeNet::sweepEndsFullWhereverHidden_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("restMs"); // how long it stays off screen

    QTest::newRow("started hidden, shown after 2.5 s") << "started hidden" << 2500;
    QTest::newRow("started hidden, shown after the sweep's time") << "started hidden" << 4500;
    QTest::newRow("tab switched away part-way for 1 s") << "tab switched" << 1000;
    QTest::newRow("tab switched away part-way for a minute") << "tab switched" << 60000;
    QTest::newRow("on a tab not shown when the window came") << "window shown" << 6000;
}

void TestGaugeNet::sweepEndsFullWhereverHidden()
{
    QFETCH(QString, way);
    QFETCH(int, restMs);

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
    QVERIFY(timer->isActive());

    // 40 ticks of 6.75 degrees fill the scale; the timer stops once more than 5 whole seconds
    // of the sweep's own time have passed, and the scale stays lit.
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
