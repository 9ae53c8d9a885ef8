#include "fixedsource.h"
#include "imageclock.h"
#include "zebtest.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QtMath>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(ImageClock::ClockStyle)

namespace {

const QStringList lookNames = {"trad", "system", "modern", "flower"};

// The pixel `radius` pixels from the pivot of a 200 x 200 clock, in the direction
// `degrees` clockwise from twelve.  The hands turn about the middle of their strips, which
// lands half a pixel right of and below the widget's middle.
QColor ray(const QImage &image, double degrees, double radius)
{
    const double a = qDegreesToRadians(degrees);
    const QPointF pivot(image.width() / 2 + 0.5, image.height() / 2 + 0.5);
    const QPointF p = pivot + QPointF(radius * qSin(a), -radius * qCos(a));
    return ZebTest::pixel(image, qFloor(p.x()), qFloor(p.y()));
}

bool darkHand(const QColor &color)
{
    return color.alpha() > 200 && color.red() < 90 && color.green() < 90 && color.blue() < 90;
}

// How red a pixel is: the second hand of the silver look is red on a white dial.
int redness(const QColor &color)
{
    return color.red() - color.green();
}

// The direction of the reddest pixel on the circle of `radius` around the pivot, in
// tenths of a degree.
double reddestDirection(const QImage &image, double radius)
{
    double best = 0;
    int bestRedness = -256;
    for (int tenth = 0; tenth < 3600; ++tenth) {
        const int r = redness(ray(image, tenth / 10.0, radius));
        if (r > bestRedness) {
            bestRedness = r;
            best = tenth / 10.0;
        }
    }
    return bestRedness > 80 ? best : -1;
}

// How far apart two directions are, in degrees (0 to 180).
double apart(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return qMin(d, 360 - d);
}

QAction *action(ImageClock *clock, const QString &text)
{
    for (QAction *a : clock->actions()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

QTimer *tick(ImageClock *clock)
{
    for (QTimer *timer : clock->findChildren<QTimer *>()) {
        if (timer->isActive() && timer->interval() != 30) {
            return timer;
        }
    }
    return nullptr;
}

} // namespace

class TestImageClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void pictures_data();
    void pictures();
    void faceAtItsOwnSize();
    void throughAScalingPainter_data();
    void throughAScalingPainter();
    void hands_data();
    void hands();
    void springOvershoots();
    void secondStyleCycle();
    void destroyedWhileItsMenuIsOpen();
    void hiddenHandReturnsInPlace();
    void nonEnumeratorsRefused();
    void setSystemDateTime_data();
    void setSystemDateTime();
};

void TestImageClock::defaults()
{
    FixedSource machine;
    ImageClock clock;
    QCOMPARE(clock.getClockStyle(), ImageClock::ClockStyle_System);
    QCOMPARE(clock.getSecondStyle(), ImageClock::SecondStyle_Normal);
    QCOMPARE(clock.sizeHint(), QSize(130, 130));
    QCOMPARE(clock.minimumSizeHint(), QSize(130, 130));
    QCOMPARE(clock.contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(clock.font().family(), QStringLiteral("Microsoft Yahei"));

    QStringList texts;
    for (QAction *a : clock.actions()) {
        texts << a->text();
        QCOMPARE(a->parent(), &clock);
    }
    QCOMPARE(texts, (QStringList{"黑色风格", "银色风格", "红色风格", "花瓣风格", "弹簧效果"}));

    QTimer *timer = tick(&clock);
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
}

void TestImageClock::pictures_data()
{
    QTest::addColumn<ImageClock::ClockStyle>("style");
    QTest::addColumn<QString>("name");
    for (int i = 0; i < lookNames.size(); ++i) {
        QTest::newRow(qPrintable(lookNames.at(i))) << ImageClock::ClockStyle(i) << lookNames.at(i);
    }
}

void TestImageClock::pictures()
{
    QFETCH(ImageClock::ClockStyle, style);
    QFETCH(QString, name);

    const QString base = QStringLiteral(":/image/clock_") + name;
    const QImage face(base + ".png");
    QCOMPARE(face.size(), QSize(130, 130));
    QCOMPARE(QImage(base + "_highlights.png").size(), QSize(130, 130));
    for (const char *strip : {"_h", "_m", "_s", "_dot"}) {
        const QImage image(base + strip + ".png");
        QCOMPARE(image.size(), QSize(13, 129));
        QVERIFY(image.hasAlphaChannel());
        // Drawn upward from the pivot in the middle: the bottom rows stay clear.
        QCOMPARE(ZebTest::pixel(image, 6, 128).alpha(), 0);
        QVERIFY(ZebTest::pixel(image, 6, 64).alpha() > 0);
    }
    QCOMPARE(ZebTest::pixel(face, 0, 0).alpha(), 0);

    // The face of the chosen look, centred: its corner stays clear, its rim shows.
    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), QTime(10, 8, 0));
    ImageClock clock;
    clock.setSecondStyle(ImageClock::SecondStyle_Hide);
    clock.setClockStyle(style);
    QCOMPARE(clock.getClockStyle(), style);
    const QImage image = ZebTest::render(&clock, 200, 200);
    const QPoint rim(65, 126); // below the middle, under no hand at 10:08
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 34 + rim.x(), 34 + rim.y()), ZebTest::pixel(face, rim.x(), rim.y()), 2);
}

void TestImageClock::faceAtItsOwnSize()
{
    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), QTime(10, 8, 0));
    ImageClock clock;
    clock.setSecondStyle(ImageClock::SecondStyle_Hide);
    const QImage face(QStringLiteral(":/image/clock_system.png"));

    // 200 x 200: the face's top-left corner at (34, 34); 130 x 130: at (-1, -1).
    const QImage large = ZebTest::render(&clock, 200, 200);
    const QImage fitted = ZebTest::render(&clock, 130, 130);
    for (const QPoint &p : {QPoint(65, 126), QPoint(3, 65), QPoint(126, 70)}) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(large, 34 + p.x(), 34 + p.y()), ZebTest::pixel(face, p.x(), p.y()), 2);
        ZEB_COMPARE_COLOR(ZebTest::pixel(fitted, p.x() - 1, p.y() - 1), ZebTest::pixel(face, p.x(), p.y()), 2);
    }
    QCOMPARE(ZebTest::pixel(large, 30, 100).alpha(), 0);
    QCOMPARE(ZebTest::pixel(large, 169, 100).alpha(), 0);
}

void TestImageClock::throughAScalingPainter_data()
{
    QTest::addColumn<int>("secondStyle");
    QTest::newRow("second hand") << int(ImageClock::SecondStyle_Normal);
    QTest::newRow("no second hand") << int(ImageClock::SecondStyle_Hide);
}

// Painted through a painter that scales (a scaled view, a print), the clock draws its kept
// pictures as they come, one within the other: they land where they land on a screen of that
// ratio, face and hands together.
void TestImageClock::throughAScalingPainter()
{
    QFETCH(int, secondStyle);

    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), QTime(10, 8, 21));
    ImageClock clock;
    clock.setSecondStyle(ImageClock::SecondStyle(secondStyle));
    const QSize size(200, 180);
    const QImage onScreen = ZebTest::renderAt(&clock, size, 2);

    QImage scaled(size * 2, QImage::Format_ARGB32_Premultiplied);
    scaled.fill(Qt::transparent);
    QPainter painter(&scaled);
    painter.scale(2, 2);
    clock.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    scaled.setDevicePixelRatio(2);
    QVERIFY2(ZebTest::largestDifference(scaled, onScreen) <= 2,
             qPrintable(QString::number(ZebTest::largestDifference(scaled, onScreen))));
}

void TestImageClock::hands_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("hourAngle");
    QTest::addColumn<double>("minuteAngle");
    QTest::addColumn<double>("secondAngle");

    QTest::newRow("15:30:00") << QTime(15, 30, 0) << 105.0 << 180.0 << 0.0;
    QTest::newRow("09:45:00") << QTime(9, 45, 0) << 292.5 << 270.0 << 0.0;
    QTest::newRow("20:10:30") << QTime(20, 10, 30) << 245.0 << 63.0 << 180.0;
    QTest::newRow("04:50:15.500") << QTime(4, 50, 15, 500) << 145.0 << 301.5 << 93.0;
}

void TestImageClock::hands()
{
    QFETCH(QTime, time);
    QFETCH(double, hourAngle);
    QFETCH(double, minuteAngle);
    QFETCH(double, secondAngle);

    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), time);
    ImageClock clock;
    const QImage image = ZebTest::render(&clock, 200, 200);

    // The black hour hand reaches 36 px, the minute hand 54 px; the red second hand 58 px.
    QVERIFY(darkHand(ray(image, hourAngle, 25)));
    QVERIFY(!darkHand(ray(image, hourAngle + 30, 25)) || qAbs(hourAngle + 30 - minuteAngle) < 10);
    QVERIFY(darkHand(ray(image, minuteAngle, 44)));
    QVERIFY(!darkHand(ray(image, minuteAngle + 20, 44)));
    QVERIFY(apart(reddestDirection(image, 50), secondAngle) <= 1.0);
}

void TestImageClock::springOvershoots()
{
    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), QTime(10, 15, 30, 250));
    ImageClock clock;
    clock.setSecondStyle(ImageClock::SecondStyle_Spring);
    ZebTest::invoke(&clock, "updateTime");

    // Five degrees past its place, then back 30 ms later with the time of the tick.
    QVERIFY(qAbs(reddestDirection(ZebTest::render(&clock, 200, 200), 50) - 186.5) <= 1.0);
    QTimer *spring = nullptr;
    for (QTimer *timer : clock.findChildren<QTimer *>()) {
        if (timer->interval() == 30) {
            spring = timer;
        }
    }
    QVERIFY(spring && spring->isActive());
    machine.clock = machine.clock.addMSecs(30);
    ZebTest::invoke(&clock, "updateSpring");
    QVERIFY(!spring->isActive());
    QVERIFY(qAbs(reddestDirection(ZebTest::render(&clock, 200, 200), 50) - 181.5) <= 1.0);
}

void TestImageClock::secondStyleCycle()
{
    FixedSource machine;
    ImageClock clock;
    QAction *effect = clock.actions().last();

    const struct {
        ImageClock::SecondStyle style;
        const char *text;
        int interval;
    } cycle[] = {
        {ImageClock::SecondStyle_Spring, "连续效果", 1000},
        {ImageClock::SecondStyle_Continue, "隐藏效果", 100},
        {ImageClock::SecondStyle_Hide, "普通效果", 1000},
        {ImageClock::SecondStyle_Normal, "弹簧效果", 1000},
    };
    for (const auto &step : cycle) {
        effect->trigger();
        QCOMPARE(clock.getSecondStyle(), step.style);
        QCOMPARE(effect->text(), QString::fromUtf8(step.text));
        QCOMPARE(tick(&clock)->interval(), step.interval);
    }

    action(&clock, QStringLiteral("花瓣风格"))->trigger();
    QCOMPARE(clock.getClockStyle(), ImageClock::ClockStyle_Flower);
    action(&clock, QStringLiteral("黑色风格"))->trigger();
    QCOMPARE(clock.getClockStyle(), ImageClock::ClockStyle_Trad);

    // The property takes the enumerators by name, as a form does.
    QVERIFY(clock.setProperty("secondStyle", "SecondStyle_Continue"));
    QCOMPARE(effect->text(), QStringLiteral("隐藏效果"));
}

void TestImageClock::hiddenHandReturnsInPlace()
{
    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), QTime(10, 8, 15));
    ImageClock clock;
    clock.setSecondStyle(ImageClock::SecondStyle_Hide);
    QCOMPARE(reddestDirection(ZebTest::render(&clock, 200, 200), 50), -1.0);

    // Shown again at the time of the switch, without waiting for the tick.
    machine.clock = QDateTime(QDate(2024, 5, 1), QTime(10, 8, 40));
    clock.setSecondStyle(ImageClock::SecondStyle_Normal);
    QVERIFY(qAbs(reddestDirection(ZebTest::render(&clock, 200, 200), 50) - 240.0) <= 1.0);
}

void TestImageClock::nonEnumeratorsRefused()
{
    FixedSource machine;
    ImageClock clock;
    clock.setClockStyle(ImageClock::ClockStyle_Modern);
    clock.setSecondStyle(ImageClock::SecondStyle_Continue);
    for (int value : {-1, 4, 100}) {
        clock.setClockStyle(ImageClock::ClockStyle(value));
        clock.setSecondStyle(ImageClock::SecondStyle(value));
    }
    QCOMPARE(clock.getClockStyle(), ImageClock::ClockStyle_Modern);
    QCOMPARE(clock.getSecondStyle(), ImageClock::SecondStyle_Continue);
    QCOMPARE(tick(&clock)->interval(), 100);
    QCOMPARE(clock.actions().last()->text(), QStringLiteral("隐藏效果"));
}

void TestImageClock::setSystemDateTime_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("taken");
    QTest::newRow("date and time") << QStringList{"2024", "05", "01", "08", "30", "00"} << true;
    QTest::newRow("without leading zeros") << QStringList{"2024", "5", "1", "8", "30", "0"} << true;
    QTest::newRow("empty field") << QStringList{"2024", "05", "01", "", "30", "00"} << false;
    QTest::newRow("blank") << QStringList{"2024", "05", "01", "08", "30 ", "00"} << false;
    QTest::newRow("ampersand") << QStringList{"2024", "05", "01&calc", "08", "30", "00"} << false;
    QTest::newRow("option") << QStringList{"--set", "05", "01", "08", "30", "00"} << false;
    QTest::newRow("full-width digit") << QStringList{"2024", "05", "01", "08", "30", QStringLiteral("０")} << false;
}

void TestImageClock::setSystemDateTime()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, taken);

    FixedSource machine;
    ImageClock clock;
    clock.setSystemDateTime(fields.at(0), fields.at(1), fields.at(2), fields.at(3), fields.at(4), fields.at(5));
    QCOMPARE(machine.dateTimeRequests, taken ? QList<QStringList>{fields} : QList<QStringList>{});
}

// A right click runs the menu of the clock's actions; deleted from inside that menu's loop
// (by a timer, or its form closing), the clock takes the menu with it and nothing is left
// open.
void TestImageClock::destroyedWhileItsMenuIsOpen()
{
    FixedSource machine;
    QWidget window;
    QPointer<ImageClock> clock = new ImageClock(&window);
    clock->resize(130, 130);
    window.show();
    const QStringList entries = ZebTest::actionTexts(clock);
    QCOMPARE(ZebTest::openMenuAndDelete(clock), entries);
    QVERIFY(!clock);
    QVERIFY(!QApplication::activePopupWidget());
}

ZEB_TEST(TestImageClock)
#include "tst_imageclock.moc"
