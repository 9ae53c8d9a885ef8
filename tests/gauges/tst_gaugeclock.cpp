#include "fixedsource.h"
#include "gaugeclock.h"
#include "textrecorder.h"
#include "zebtest.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtMath>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(GaugeClock::SecondStyle)

namespace {

const QColor hourColor(255, 0, 0);
const QColor minColor(0, 200, 0);
const QColor secColor(0, 0, 255);

// A clock with the hands in colours of their own, at the time `clock` of `machine`.
void paintHands(GaugeClock &clock)
{
    clock.setPointerHourColor(hourColor);
    clock.setPointerMinColor(minColor);
    clock.setPointerSecColor(secColor);
}

// The direction, in degrees clockwise from twelve, of the hand in `color` where it crosses
// the circle of `radius` design units: the middle of the run of directions whose pixel is
// near the colour; -1 when no pixel is.
double handDirection(const QImage &image, const QColor &color, double radius)
{
    QList<int> tenths;
    for (int tenth = 0; tenth < 3600; ++tenth) {
        const double a = qDegreesToRadians(tenth / 10.0);
        const QColor c = ZebTest::designPixel(image, QPointF(radius * std::sin(a), -radius * std::cos(a)));
        if (ZebTest::near(c, color, 70)) {
            tenths << tenth;
        }
    }
    if (tenths.isEmpty()) {
        return -1;
    }
    // A run across twelve o'clock is unwrapped before taking its middle.
    if (tenths.first() == 0 && tenths.last() == 3599) {
        for (int &t : tenths) {
            if (t < 1800) {
                t += 3600;
            }
        }
        std::sort(tenths.begin(), tenths.end());
    }
    return std::fmod((tenths.first() + tenths.last()) / 20.0, 360.0);
}

// How far apart two directions are, 0 to 180 degrees.
double apart(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return qMin(d, 360 - d);
}

QTimer *tick(GaugeClock *clock)
{
    for (QTimer *timer : clock->findChildren<QTimer *>()) {
        if (timer->interval() != 30) {
            return timer;
        }
    }
    return nullptr;
}

QTimer *spring(GaugeClock *clock)
{
    for (QTimer *timer : clock->findChildren<QTimer *>()) {
        if (timer->interval() == 30) {
            return timer;
        }
    }
    return nullptr;
}

const QSize big(800, 800); // four pixels a design unit, for hand directions

class ClockSteps : public GaugeClock
{
public:
    using GaugeClock::drawScaleNum;
};

} // namespace

class TestGaugeClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsTicking();
    void menuCyclesSecondStyle();
    void destroyedWhileItsMenuIsOpen();
    void hands_data();
    void hands();
    void springOvershoots();
    void continuousSweep();
    void hiddenHandComesBackInPlace();
    void hourNumbers();
    void setSystemDateTime_data();
    void setSystemDateTime();
};

void TestGaugeClock::startsTicking()
{
    FixedSource machine;
    GaugeClock clock;
    QCOMPARE(clock.contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(clock.actions().size(), 1);
    QCOMPARE(clock.actions().first()->text(), QStringLiteral("弹簧效果"));
    QTimer *timer = tick(&clock);
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(spring(&clock) && !spring(&clock)->isActive());
}

void TestGaugeClock::menuCyclesSecondStyle()
{
    FixedSource machine;
    GaugeClock clock;
    QAction *action = clock.actions().first();

    // Each choice switches to the movement the entry names; the entry then names the next.
    const struct {
        GaugeClock::SecondStyle style;
        const char *nextText;
        int interval;
    } steps[] = {
        {GaugeClock::SecondStyle_Spring, "连续效果", 1000},
        {GaugeClock::SecondStyle_Continue, "隐藏效果", 100},
        {GaugeClock::SecondStyle_Hide, "普通效果", 1000},
        {GaugeClock::SecondStyle_Normal, "弹簧效果", 1000},
    };
    for (const auto &step : steps) {
        action->trigger();
        QCOMPARE(clock.getSecondStyle(), step.style);
        QCOMPARE(action->text(), QString::fromUtf8(step.nextText));
        QCOMPARE(tick(&clock)->interval(), step.interval);
    }
}

void TestGaugeClock::hands_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("hour");
    QTest::addColumn<double>("minute");
    QTest::addColumn<double>("second");

    // The hour runs 0 to 23, so an afternoon turns the hour hand past a whole turn: 13:30
    // draws at 405 degrees, where 1:30 would.
    QTest::newRow("13:30:15.250") << QTime(13, 30, 15, 250) << 45.0 << 181.5 << 91.5;
    QTest::newRow("08:15:02") << QTime(8, 15, 2) << 247.5 << 90.2 << 12.0;
    QTest::newRow("20:40:50.500") << QTime(20, 40, 50, 500) << 260.0 << 245.0 << 303.0;
}

void TestGaugeClock::hands()
{
    QFETCH(QTime, time);
    QFETCH(double, hour);
    QFETCH(double, minute);
    QFETCH(double, second);

    FixedSource machine;
    machine.clock.setTime(time);
    GaugeClock clock;
    paintHands(clock);
    const QImage image = ZebTest::render(&clock, big);

    QVERIFY2(apart(handDirection(image, hourColor, 30), hour) < 0.5, qPrintable(QString::number(handDirection(image, hourColor, 30))));
    QVERIFY2(apart(handDirection(image, minColor, 45), minute) < 0.5, qPrintable(QString::number(handDirection(image, minColor, 45))));
    QVERIFY2(apart(handDirection(image, secColor, 20), second) < 0.5, qPrintable(QString::number(handDirection(image, secColor, 20))));
}

void TestGaugeClock::springOvershoots()
{
    FixedSource machine;
    machine.clock.setTime(QTime(10, 10, 10));
    GaugeClock clock;
    paintHands(clock);
    clock.setSecondStyle(GaugeClock::SecondStyle_Spring);

    // Each tick first draws the hand 5 degrees past the time and, 30 ms later, on it.
    ZebTest::invoke(&clock, "updateTime");
    QVERIFY(spring(&clock)->isActive());
    QVERIFY(apart(handDirection(ZebTest::render(&clock, big), secColor, 20), 65) < 0.5);
    ZebTest::invoke(&clock, "updateSpring");
    QVERIFY(!spring(&clock)->isActive());
    QVERIFY(apart(handDirection(ZebTest::render(&clock, big), secColor, 20), 60) < 0.5);
}

void TestGaugeClock::continuousSweep()
{
    FixedSource machine;
    machine.clock.setTime(QTime(10, 10, 10));
    GaugeClock clock;
    paintHands(clock);
    clock.setSecondStyle(GaugeClock::SecondStyle_Continue);
    QCOMPARE(tick(&clock)->interval(), 100);

    // Ten ticks a second, 0.6 degrees each.
    ZebTest::invoke(&clock, "updateTime");
    const double before = handDirection(ZebTest::render(&clock, big), secColor, 20);
    machine.clock = machine.clock.addMSecs(100);
    ZebTest::invoke(&clock, "updateTime");
    const double after = handDirection(ZebTest::render(&clock, big), secColor, 20);
    QVERIFY2(qAbs(after - before - 0.6) < 0.2, qPrintable(QString("%1 -> %2").arg(before).arg(after)));
}

void TestGaugeClock::hiddenHandComesBackInPlace()
{
    FixedSource machine;
    machine.clock.setTime(QTime(10, 10, 10));
    GaugeClock clock;
    paintHands(clock);

    clock.setSecondStyle(GaugeClock::SecondStyle_Hide);
    QCOMPARE(handDirection(ZebTest::render(&clock, big), secColor, 20), -1.0);
    machine.clock.setTime(QTime(10, 10, 40));
    ZebTest::invoke(&clock, "updateTime");

    // Shown again by the spring or sweeping movement, the hand stands where it was hidden
    // until the next tick; the normal movement reads the time at once.
    clock.setSecondStyle(GaugeClock::SecondStyle_Continue);
    QVERIFY(apart(handDirection(ZebTest::render(&clock, big), secColor, 20), 60) < 0.5);
    clock.setSecondStyle(GaugeClock::SecondStyle_Hide);
    clock.setSecondStyle(GaugeClock::SecondStyle_Normal);
    QVERIFY(apart(handDirection(ZebTest::render(&clock, big), secColor, 20), 240) < 0.5);
}

void TestGaugeClock::hourNumbers()
{
    FixedSource machine;
    ClockSteps clock;
    TextRecorder recorder;
    QPainter painter(&recorder);
    clock.drawScaleNum(&painter);
    painter.end();

    QStringList texts;
    for (const TextRecorder::Text &t : recorder.texts) {
        texts << t.text;
    }
    QCOMPARE(texts, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));

    // On the circle of radius 70: one at one o'clock, three to the right, twelve on top.
    const QPointF one = recorder.texts.at(0).origin;
    const QPointF three = recorder.texts.at(2).origin;
    const QPointF six = recorder.texts.at(5).origin;
    const QPointF twelve = recorder.texts.at(11).origin;
    QVERIFY(three.x() > 60 && qAbs(three.y()) < 10);
    QVERIFY(six.y() > 65 && qAbs(six.x()) < 10);
    QVERIFY(twelve.y() < -55 && qAbs(twelve.x()) < 15);
    QVERIFY(one.x() > 25 && one.y() < -45);
}

void TestGaugeClock::setSystemDateTime_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("taken");

    // Fields go on as given: no leading zeros are added.
    QTest::newRow("digits") << QStringList{"2024", "5", "7", "9", "3", "0"} << true;
    QTest::newRow("empty field") << QStringList{"2024", "", "7", "9", "3", "0"} << false;
    QTest::newRow("space") << QStringList{"2024", "5", "7", "9 ", "3", "0"} << false;
    QTest::newRow("sign") << QStringList{"2024", "-5", "7", "9", "3", "0"} << false;
    QTest::newRow("letter") << QStringList{"2024", "5", "7", "9", "3", "0a"} << false;
    QTest::newRow("a second command") << QStringList{"2024", "5", "7", "9", "3", "0&del x"} << false;
}

void TestGaugeClock::setSystemDateTime()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, taken);

    FixedSource machine;
    GaugeClock clock;
    clock.setSystemDateTime(fields.at(0), fields.at(1), fields.at(2), fields.at(3), fields.at(4), fields.at(5));
    QCOMPARE(machine.dateTimeRequests, taken ? QList<QStringList>{fields} : QList<QStringList>{});
}

// A right click runs the menu of the clock's actions; deleted from inside that menu's loop
// (by a timer, or its form closing), the clock takes the menu with it and nothing is left
// open.
void TestGaugeClock::destroyedWhileItsMenuIsOpen()
{
    FixedSource machine;
    QWidget window;
    QPointer<GaugeClock> clock = new GaugeClock(&window);
    clock->resize(200, 200);
    window.show();
    const QStringList entries = ZebTest::actionTexts(clock);
    QCOMPARE(ZebTest::openMenuAndDelete(clock), entries);
    QVERIFY(!clock);
    QVERIFY(!QApplication::activePopupWidget());
}

ZEB_TEST(TestGaugeClock)
#include "tst_gaugeclock.moc"
