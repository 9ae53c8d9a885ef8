#include "fixedsource.h"
#include "oventimer.h"
#include "zebtest.h"

#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <QtMath>
#include <QtTest>

#include <limits>

namespace {

bool running(OvenTimer *oven)
{
    for (QTimer *timer : oven->findChildren<QTimer *>()) {
        if (timer->isActive()) {
            return true;
        }
    }
    return false;
}

// The pixel of a 200 x 200 dial at the point (x, y) of the knob's own frame, the knob
// turned by `degrees`; the window of 100 x 100 units is drawn two pixels a unit.
QColor knobPixel(const QImage &image, double x, double y, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    const QPointF w(x * qCos(a) - y * qSin(a), x * qSin(a) + y * qCos(a));
    return ZebTest::pixel(image, qFloor((w.x() + 50) * 2), qFloor((w.y() + 50) * 2));
}

bool darkInk(const QColor &color)
{
    return color.alpha() == 255 && color.red() < 70;
}

// The timer drawn through its own drawing step, on a painter set up as its paint sets one up.
class DrawnOven : public OvenTimer
{
public:
    QImage paint(const QSize &size)
    {
        resize(size);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font());
        const int side = qMin(size.width(), size.height());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setViewport((size.width() - side) / 2, (size.height() - side) / 2, side, side);
        painter.setWindow(-50, -50, 100, 100);
        draw(&painter);
        painter.end();
        return image;
    }
};

} // namespace

class TestOvenTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void setDuration_data();
    void setDuration();
    void timeoutOnce();
    void clicks_data();
    void clicks();
    void clickDropsFraction();
    void knobTurns_data();
    void knobTurns();
    void dialStaysSquare();
    void scaleReadsOnTheFace_data();
    void scaleReadsOnTheFace();
    void drawnLikeThePaint_data();
    void drawnLikeThePaint();
};

void TestOvenTimer::defaults()
{
    FixedSource machine;
    OvenTimer oven;
    QCOMPARE(oven.getDuration(), 0);
    QVERIFY(!running(&oven));
    QCOMPARE(oven.sizeHint(), QSize(200, 200));
    QCOMPARE(oven.minimumSizeHint(), QSize(50, 50));
    QCOMPARE(oven.font().family(), QStringLiteral("Arial"));
    QCOMPARE(oven.font().pointSize(), 8);
}

void TestOvenTimer::setDuration_data()
{
    QTest::addColumn<int>("secs");
    QTest::addColumn<int>("duration");
    QTest::addColumn<bool>("runs");
    QTest::newRow("90 seconds") << 90 << 90 << true;
    QTest::newRow("above 45 minutes") << 3000 << 2700 << true;
    QTest::newRow("exactly 45 minutes") << 2700 << 2700 << true;
    QTest::newRow("zero stops") << 0 << 0 << false;
    QTest::newRow("negative stops") << -5 << 0 << false;
    QTest::newRow("INT_MIN stops") << std::numeric_limits<int>::min() << 0 << false;
}

void TestOvenTimer::setDuration()
{
    QFETCH(int, secs);
    QFETCH(int, duration);
    QFETCH(bool, runs);

    FixedSource machine;
    OvenTimer oven;
    QSignalSpy timeout(&oven, &OvenTimer::timeout);
    oven.setDuration(600);
    oven.setDuration(secs);
    QCOMPARE(oven.getDuration(), duration);
    QCOMPARE(running(&oven), runs);
    QCOMPARE(timeout.count(), 0);

    // The time left counts down with the clock, and is 0 once passed.
    machine.clock = machine.clock.addMSecs(1500);
    QCOMPARE(oven.getDuration(), qMax(0, duration - 2));
    machine.clock = machine.clock.addSecs(3000);
    QCOMPARE(oven.getDuration(), 0);
}

void TestOvenTimer::timeoutOnce()
{
    OvenTimer oven;
    QSignalSpy timeout(&oven, &OvenTimer::timeout);
    oven.setDuration(1);
    QVERIFY(running(&oven));
    QTRY_COMPARE_WITH_TIMEOUT(timeout.count(), 1, 5000);
    QVERIFY(!running(&oven));
    QTest::qWait(1300);
    QCOMPARE(timeout.count(), 1);
}

void TestOvenTimer::clicks_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QPoint>("offset"); // from the centre of the widget
    QTest::addColumn<int>("duration");

    QTest::newRow("10 px left adds 771 s") << 600 << QPoint(-10, 0) << 1371;
    QTest::newRow("far left adds the same") << 600 << QPoint(-80, 0) << 1371;
    QTest::newRow("10 px right takes 771 s, stopping at 0") << 600 << QPoint(10, 0) << 0;
    QTest::newRow("right from 1000") << 1000 << QPoint(10, 0) << 229;
    QTest::newRow("below left at 45 degrees") << 600 << QPoint(-10, 10) << 985;
    QTest::newRow("straight below keeps the time") << 600 << QPoint(0, 10) << 600;
    QTest::newRow("straight above takes the most") << 2000 << QPoint(0, -10) << 458;
    QTest::newRow("left near the limit stops at 45 minutes") << 2000 << QPoint(-10, 0) << 2700;
    QTest::newRow("left from idle") << 0 << QPoint(-10, -10) << 1157;
}

void TestOvenTimer::clicks()
{
    QFETCH(int, start);
    QFETCH(QPoint, offset);
    QFETCH(int, duration);

    FixedSource machine;
    OvenTimer oven;
    oven.resize(200, 200);
    oven.setDuration(start);
    QSignalSpy timeout(&oven, &OvenTimer::timeout);
    ZebTest::sendMouse(&oven, QEvent::MouseButtonPress, Qt::LeftButton, oven.rect().center() + offset);
    QCOMPARE(oven.getDuration(), duration);
    QCOMPARE(running(&oven), duration > 0);
    QCOMPARE(timeout.count(), 0);
}

void TestOvenTimer::clickDropsFraction()
{
    FixedSource machine;
    OvenTimer oven;
    oven.resize(200, 200);
    oven.setDuration(600);
    machine.clock = machine.clock.addMSecs(400); // 599.6 s left
    ZebTest::sendMouse(&oven, QEvent::MouseButtonPress, Qt::RightButton, QPoint(99, 150));
    QCOMPARE(oven.getDuration(), 599);
    machine.clock = machine.clock.addMSecs(999);
    QCOMPARE(oven.getDuration(), 598);
}

void TestOvenTimer::knobTurns_data()
{
    QTest::addColumn<int>("secs");
    QTest::addColumn<double>("degrees");
    QTest::newRow("idle: upright") << 0 << 0.0;
    QTest::newRow("10 minutes: 70 degrees") << 600 << 70.0;
    QTest::newRow("45 minutes: 315 degrees") << 2700 << 315.0;
}

void TestOvenTimer::knobTurns()
{
    QFETCH(int, secs);
    QFETCH(double, degrees);

    FixedSource machine;
    OvenTimer oven;
    oven.setDuration(secs);
    const QImage image = ZebTest::render(&oven, 200, 200);

    // The knob's dark long edges lie along its turn; where an upright knob would be, and
    // is not, the light face shows.
    QVERIFY(darkInk(knobPixel(image, -6.6, -12, degrees)));
    QVERIFY(darkInk(knobPixel(image, 6.6, 12, degrees)));
    if (degrees != 0) {
        QVERIFY(!darkInk(knobPixel(image, -6.6, -12, 0)));
    }
    // The marker stays at the top.
    QVERIFY(darkInk(ZebTest::pixel(image, 100, 3)));
}

void TestOvenTimer::dialStaysSquare()
{
    FixedSource machine;
    OvenTimer oven;
    const QImage image = ZebTest::render(&oven, 300, 200);
    QVERIFY(darkInk(ZebTest::pixel(image, 150, 3)));
    QCOMPARE(ZebTest::pixel(image, 45, 100).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 255, 100).alpha(), 0);
    QVERIFY(ZebTest::pixel(image, 60, 100).alpha() > 0);
}

void TestOvenTimer::scaleReadsOnTheFace_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("windowText"); // active and inactive
    QTest::addColumn<QColor>("disabledText");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("scale");

    const QColor black(Qt::black);
    const QColor light(239, 239, 239);
    const QColor dark(0x35, 0x35, 0x35);
    const QColor lightGrey(190, 190, 190);
    const QColor midGrey(127, 127, 127);
    QTest::newRow("light palette: its black") << light << black << lightGrey << true << black;
    QTest::newRow("dark palette: white would vanish, black") << dark << QColor(Qt::white) << midGrey << true << black;
    QTest::newRow("navy reads on the whole face: kept") << light << QColor(0, 0, 128) << lightGrey << true
                                                        << QColor(0, 0, 128);
    QTest::newRow("red does not read on the dark grey: black") << light << QColor(255, 0, 0) << lightGrey << true
                                                               << black;
    // Disabled, the scale greys as the palette greys its text, though that grey reads poorly
    // on the face; where the palette's ink gave way to black, the black is greyed instead: at
    // half strength on the white top of the face.
    QTest::newRow("light palette disabled: its grey") << light << black << lightGrey << false << lightGrey;
    QTest::newRow("navy disabled: the palette's grey") << light << QColor(0, 0, 128) << QColor(150, 150, 170) << false
                                                       << QColor(150, 150, 170);
    QTest::newRow("dark palette disabled: black greyed") << dark << QColor(Qt::white) << midGrey << false
                                                         << QColor(128, 128, 128);
    QTest::newRow("red disabled: black greyed") << light << QColor(255, 0, 0) << QColor(255, 160, 160) << false
                                                << QColor(128, 128, 128);
}

void TestOvenTimer::scaleReadsOnTheFace()
{
    QFETCH(QColor, window);
    QFETCH(QColor, windowText);
    QFETCH(QColor, disabledText);
    QFETCH(bool, enabled);
    QFETCH(QColor, scale);

    FixedSource machine;
    OvenTimer oven;
    QPalette palette = oven.palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    palette.setColor(QPalette::Text, windowText);
    oven.setPalette(palette);
    oven.setEnabled(enabled);
    const QImage image = ZebTest::renderAt(&oven, QSize(200, 200), 1, window);

    // The 0 mark under the marker, from 12 to 18 px, 3 px wide, and its number below it.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 99, 15), scale, 40);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 15), scale, 40);
    QVERIFY(ZebTest::hasColor(image, QRect(92, 19, 16, 18), scale, 40));
    // The marker lies on the window, where the palette's colour reads.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 3), enabled ? windowText : disabledText, 40);
}

void TestOvenTimer::drawnLikeThePaint_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("secs");
    QTest::addColumn<bool>("finished"); // the end signalled with time still on the clock

    QTest::newRow("idle") << QSize(200, 200) << 0 << false;
    QTest::newRow("running") << QSize(200, 200) << 600 << false;
    QTest::newRow("running, wide") << QSize(300, 200) << 1900 << false;
    QTest::newRow("ended a little early") << QSize(200, 200) << 600 << true;
    QTest::newRow("ended a little early, tall") << QSize(150, 260) << 2700 << true;
}

// The drawing step draws what the paint shows: the scale turned by the seconds left while the
// time runs, and upright once it has ended, even when the end came before the clock reached it
// (a coarse timer may fire a little early).
void TestOvenTimer::drawnLikeThePaint()
{
    QFETCH(QSize, size);
    QFETCH(int, secs);
    QFETCH(bool, finished);

    FixedSource machine;
    DrawnOven oven;
    oven.setDuration(secs);
    machine.clock = machine.clock.addMSecs(100400);
    if (finished) {
        for (QTimer *timer : oven.findChildren<QTimer *>()) {
            timer->stop();
        }
        QVERIFY(oven.getDuration() > 0);
    }
    const int difference = ZebTest::largestDifference(ZebTest::render(&oven, size), oven.paint(size));
    QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));
}

ZEB_TEST(TestOvenTimer)
#include "tst_oventimer.moc"
