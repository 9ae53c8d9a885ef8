#include "battery.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

QList<double> emitted(const QSignalSpy &spy)
{
    return ZebTest::arguments<double>(spy);
}

// Right end of the fill on the middle row of a battery whose shell is hidden: the last
// painted column left of the cap.
int fillRight(const QImage &image)
{
    const int y = image.height() / 2;
    int right = -1;
    for (int x = 10; x < image.width() - image.width() / 10; ++x) {
        if (ZebTest::pixel(image, x, y).alpha() > 128) {
            right = x;
        }
    }
    return right;
}

void settle(Battery &battery)
{
    QTimer *timer = battery.findChild<QTimer *>();
    ZebTest::invokeUntil(&battery, "updateValue", [timer] { return !timer->isActive(); });
}

} // namespace

class TestBattery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void animationComesToRest_data();
    void animationComesToRest();
    void levelEqualToShownStopsTheFill();
    void intStepOverload();
    void fillLengthFollowsShare_data();
    void fillLengthFollowsShare();
    void fillStaysInsideAfterRangeShrinks();
    void alarmColourFollowsShownLevel();
    void freshBatteryShowsShellAndCap();
};

void TestBattery::defaults()
{
    Battery battery;
    QCOMPARE(battery.getMinValue(), 0.0);
    QCOMPARE(battery.getMaxValue(), 100.0);
    QCOMPARE(battery.getValue(), 0.0);
    QCOMPARE(battery.getAlarmValue(), 30.0);
    QCOMPARE(battery.getStep(), 0.5);
    QCOMPARE(battery.getBorderRadius(), 8);
    QCOMPARE(battery.getBgRadius(), 5);
    QCOMPARE(battery.getHeadRadius(), 3);
    QCOMPARE(battery.getBorderColorStart(), QColor(100, 100, 100));
    QCOMPARE(battery.getBorderColorEnd(), QColor(80, 80, 80));
    QCOMPARE(battery.getAlarmColorStart(), QColor(250, 118, 113));
    QCOMPARE(battery.getAlarmColorEnd(), QColor(204, 38, 38));
    QCOMPARE(battery.getNormalColorStart(), QColor(50, 205, 51));
    QCOMPARE(battery.getNormalColorEnd(), QColor(60, 179, 133));
    QCOMPARE(battery.sizeHint(), QSize(150, 80));
    QCOMPARE(battery.minimumSizeHint(), QSize(30, 10));
    QTimer *timer = battery.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 10);
    QVERIFY(!timer->isActive());
}

void TestBattery::animationComesToRest_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("ticks");

    QTest::newRow("0 to 80 in 160 ticks") << 0.0 << 80.0 << 0.5 << 160;
    QTest::newRow("target between steps") << 0.0 << 33.3 << 0.5 << 67;
    QTest::newRow("down") << 50.0 << 10.0 << 3.0 << 14;
}

void TestBattery::animationComesToRest()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, step);
    QFETCH(int, ticks);

    Battery battery;
    battery.setStep(step);
    battery.setValue(from);
    settle(battery);
    QSignalSpy spy(&battery, &Battery::valueChanged);
    battery.setValue(to);
    QCOMPARE(emitted(spy), QList<double>{to}); // once, at the call

    QTimer *timer = battery.findChild<QTimer *>();
    QVERIFY(timer->isActive());
    QCOMPARE(ZebTest::invokeUntil(&battery, "updateValue", [timer] { return !timer->isActive(); }), ticks);
    QCOMPARE(spy.count(), 1);

    // At rest the fill is exactly that of a battery set without animation steps between.
    Battery reference;
    reference.setValue(to);
    settle(reference);
    QCOMPARE(ZebTest::render(&battery, 150, 80), ZebTest::render(&reference, 150, 80));
}

void TestBattery::levelEqualToShownStopsTheFill()
{
    Battery battery;
    battery.setValue(50);
    ZebTest::invoke(&battery, "updateValue", 20); // shown level 10
    QSignalSpy spy(&battery, &Battery::valueChanged);
    battery.setValue(10);
    QCOMPARE(emitted(spy), QList<double>{10});
    QVERIFY(!battery.findChild<QTimer *>()->isActive());
}

void TestBattery::intStepOverload()
{
    // The refusals of the double setter hold for the int one too.
    Battery battery;
    battery.setStep(0);
    battery.setStep(-2);
    QCOMPARE(battery.getStep(), 0.5);
    battery.setStep(4);
    QCOMPARE(battery.getStep(), 4.0);
}

void TestBattery::fillLengthFollowsShare_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("share");

    // 150 x 80: shell from x 5 to 135, margin 4, so the fill spans 122 px from x 9.
    QTest::newRow("full") << 0.0 << 100.0 << 100.0 << 1.0;
    QTest::newRow("half") << 0.0 << 100.0 << 50.0 << 0.5;
    QTest::newRow("range 0-1000 full stays inside") << 0.0 << 1000.0 << 1000.0 << 1.0;
    QTest::newRow("range 0-1000 quarter") << 0.0 << 1000.0 << 250.0 << 0.25;
    QTest::newRow("offset range") << 200.0 << 300.0 << 275.0 << 0.75;
}

void TestBattery::fillLengthFollowsShare()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(double, share);

    Battery battery;
    battery.setRange(min, max);
    battery.setStep(max); // any positive step; settle drives it
    battery.setValue(value);
    settle(battery);
    battery.setBorderColorStart(QColor(0, 0, 0, 0)); // hide the shell, keep the fill
    const QImage image = ZebTest::render(&battery, 150, 80);
    const double expectedRight = 9 + share * 122;
    QVERIFY2(qAbs(fillRight(image) - expectedRight) <= 1.5,
             qPrintable(QStringLiteral("fill ends at %1, expected %2").arg(fillRight(image)).arg(expectedRight)));
}

void TestBattery::fillStaysInsideAfterRangeShrinks()
{
    Battery battery;
    battery.setStep(10);
    battery.setValue(100);
    settle(battery);
    // The shown level (100) is now above the new maximum until the fill has slid down.
    battery.setRange(0, 50);
    QCOMPARE(battery.getValue(), 50.0);
    // The cap beyond the shell keeps its own grey: no fill drawn over it.
    const QImage image = ZebTest::render(&battery, 150, 80);
    for (int x : {140, 145}) {
        const QColor cap = ZebTest::pixel(image, x, 40);
        QVERIFY2(qAbs(cap.red() - cap.green()) <= 4 && qAbs(cap.green() - cap.blue()) <= 4,
                 ZebTest::describe(cap).constData());
    }
    battery.setBorderColorStart(QColor(0, 0, 0, 0)); // hide the shell, keep the fill
    const int right = fillRight(ZebTest::render(&battery, 150, 80));
    QVERIFY2(qAbs(right - (9 + 122)) <= 1.5, qPrintable(QString::number(right)));
}

void TestBattery::alarmColourFollowsShownLevel()
{
    Battery battery;
    battery.setStep(5);
    battery.setValue(50);
    settle(battery);
    // Normal colours: green at the top of the fill.
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&battery, 150, 80), 40, 12), QColor(50, 205, 51), 16);

    // Falling to 10: still green while the shown level is above 30, red from there on.
    battery.setValue(10);
    ZebTest::invoke(&battery, "updateValue", 3); // shown 35
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&battery, 150, 80), 20, 12), QColor(50, 205, 51), 16);
    ZebTest::invoke(&battery, "updateValue");    // shown 30: at the threshold
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&battery, 150, 80), 20, 12), QColor(250, 118, 113), 16);
}

void TestBattery::freshBatteryShowsShellAndCap()
{
    Battery battery;
    const QImage image = ZebTest::render(&battery, 150, 80);
    // Shell outline on the left edge, nothing inside.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 5, 40), QColor(100, 100, 100), 4);
    QCOMPARE(ZebTest::pixel(image, 40, 40).alpha(), 0);
    // The cap: the middle third of the height beyond the shell (w/10 = 15 px).
    QVERIFY(ZebTest::pixel(image, 145, 40).alpha() > 200);
    QCOMPARE(ZebTest::pixel(image, 145, 15).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 145, 65).alpha(), 0);

    // A new shell colour shows at the next paint.
    battery.setBorderColorStart(QColor(200, 0, 0));
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&battery, 150, 80), 5, 40), QColor(200, 0, 0), 4);
}

ZEB_TEST(TestBattery)
#include "tst_battery.moc"
