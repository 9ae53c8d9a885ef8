#include "roundlogo.h"
#include "zebtest.h"

#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTransform>
#include <QtTest>

class TestRoundLogo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void petalsEvenlyApart_data();
    void petalsEvenlyApart();
    void emptyListLeavesTheRing();
    void fullTurnComesBack();
    void stopAndStart();
    void speedDrivesTimer_data();
    void speedDrivesTimer();
    void newBackgroundReachesTheRing();
    void newColoursReachThePetals();
    void keptPetalsFollowTheSize_data();
    void keptPetalsFollowTheSize();
    void secondTurnMatchesFreshFrames_data();
    void secondTurnMatchesFreshFrames();
    void composedLikeThePainter_data();
    void composedLikeThePainter();
    void screenFollowsTheTicks_data();
    void screenFollowsTheTicks();
    void ticksBetweenPaintsMatchFreshFrames_data();
    void ticksBetweenPaintsMatchFreshFrames();
};

namespace {

// A point of the first petal that no other petal covers, for two, three or eight petals.
const QPointF firstPetal(-41, -61);

QPointF turned(const QPointF &point, double degrees)
{
    return QTransform().rotate(degrees).map(point);
}

QTimer *timerOf(RoundLogo *logo)
{
    return logo->findChild<QTimer *>();
}

const QList<QColor> defaultColors{QColor("#F1B45B"), QColor("#F2765C"), QColor("#6D59EF"), QColor("#5C9EF2"),
                                  QColor("#5CE6F3"), QColor("#5DF25A"), QColor("#B8F458"), QColor("#F1DC5C")};

// The logo drawn by the painter itself, through its own drawing steps.
class PaintedLogo : public RoundLogo
{
public:
    QImage paint(const QSize &size, qreal ratio = 1)
    {
        resize(size);
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const int side = qMin(size.width(), size.height());
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.translate(size.width() / 2, size.height() / 2);
        painter.scale(side / 200.0, side / 200.0);
        drawBg(&painter);
        drawLogo(&painter);
        painter.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    }
};

} // namespace

void TestRoundLogo::defaults()
{
    RoundLogo logo;
    QCOMPARE(logo.getSpeed(), 5);
    QCOMPARE(logo.getBgColor(), QColor(255, 255, 255));
    QCOMPARE(logo.font().family(), QStringLiteral("Arial"));
    QCOMPARE(logo.font().pointSize(), 9);
    QCOMPARE(logo.sizeHint(), QSize(200, 200));
    QCOMPARE(logo.minimumSizeHint(), QSize(50, 50));
    QVERIFY(timerOf(&logo)->isActive());
    QCOMPARE(timerOf(&logo)->interval(), 5);

    const QImage image = ZebTest::render(&logo, 200, 200);
    for (int i = 0; i < defaultColors.size(); ++i) {
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, turned(firstPetal, i * 45)), defaultColors.at(i), 4);
    }
}

void TestRoundLogo::petalsEvenlyApart_data()
{
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QSize>("size");

    const QList<QColor> three{Qt::red, Qt::green, Qt::blue};
    QTest::newRow("one petal") << QList<QColor>{Qt::red} << 0 << QSize(200, 200);
    QTest::newRow("two, 180 degrees apart") << QList<QColor>{Qt::red, Qt::blue} << 0 << QSize(200, 200);
    QTest::newRow("three, 120 degrees apart") << three << 0 << QSize(200, 200);
    QTest::newRow("three, turned by 30 ticks") << three << 30 << QSize(200, 200);
    QTest::newRow("eight, turned by 45 ticks") << defaultColors << 45 << QSize(200, 200);
    QTest::newRow("eight, turned by 359 ticks") << defaultColors << 359 << QSize(200, 200);
    QTest::newRow("eight, in a wide widget") << defaultColors << 10 << QSize(400, 260);
}

void TestRoundLogo::petalsEvenlyApart()
{
    QFETCH(QList<QColor>, colors);
    QFETCH(int, ticks);
    QFETCH(QSize, size);

    RoundLogo logo;
    logo.setColors(colors);
    // One degree clockwise a tick.
    ZebTest::invoke(&logo, "updateValue", ticks);
    const QImage image = ZebTest::render(&logo, size);
    const double step = 360.0 / colors.size();
    for (int i = 0; i < colors.size(); ++i) {
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, turned(firstPetal, ticks + i * step)), colors.at(i), 4);
    }
    if (colors.size() == 1) {
        // Half a turn away lies the white ring only.
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, turned(firstPetal, 180)), QColor(Qt::white), 4);
    }
    // The hole in the middle stays empty.
    QCOMPARE(ZebTest::designPixel(image, QPointF(0, 0)).alpha(), 0);
    QCOMPARE(ZebTest::designPixel(image, QPointF(20, 20)).alpha(), 0);
}

void TestRoundLogo::emptyListLeavesTheRing()
{
    RoundLogo logo;
    logo.setBgColor(QColor(40, 40, 40));
    logo.setColors({});
    const QImage image = ZebTest::render(&logo, 200, 200);
    for (const QPointF &ring : {QPointF(0, -60), QPointF(90, 0), QPointF(-40, 40), firstPetal}) {
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, ring), QColor(40, 40, 40), 2);
    }
    QCOMPARE(ZebTest::designPixel(image, QPointF(0, 0)).alpha(), 0);
    QCOMPARE(ZebTest::designPixel(image, QPointF(0, 99.5)).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 2, 2).alpha(), 0);
}

void TestRoundLogo::fullTurnComesBack()
{
    RoundLogo logo;
    const QImage start = ZebTest::render(&logo, 200, 200);
    ZebTest::invoke(&logo, "updateValue");
    QVERIFY(ZebTest::largestDifference(ZebTest::render(&logo, 200, 200), start) > 100);
    ZebTest::invoke(&logo, "updateValue", 359);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&logo, 200, 200), start), 0);
}

void TestRoundLogo::stopAndStart()
{
    RoundLogo logo;
    logo.stop();
    QVERIFY(!timerOf(&logo)->isActive());
    // A new speed while stopped waits for start().
    logo.setSpeed(40);
    QCOMPARE(timerOf(&logo)->interval(), 40);
    QVERIFY(!timerOf(&logo)->isActive());
    logo.start();
    QVERIFY(timerOf(&logo)->isActive());
    QCOMPARE(timerOf(&logo)->interval(), 40);
}

void TestRoundLogo::speedDrivesTimer_data()
{
    QTest::addColumn<bool>("stoppedFirst");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("turns");
    QTest::addColumn<int>("interval");

    QTest::newRow("running, 40") << false << 40 << true << 40;
    // A 0 ms timer would keep a core busy for as long as the logo lives.
    QTest::newRow("running, 0 waits a millisecond") << false << 0 << true << 1;
    QTest::newRow("running, -5 stands still") << false << -5 << false << 1;
    QTest::newRow("running, INT_MIN stands still") << false << INT_MIN << false << 1;
    QTest::newRow("stopped, 40 waits for start()") << true << 40 << false << 40;
    QTest::newRow("stopped, 0 waits for start()") << true << 0 << false << 1;
}

void TestRoundLogo::speedDrivesTimer()
{
    QFETCH(bool, stoppedFirst);
    QFETCH(int, speed);
    QFETCH(bool, turns);
    QFETCH(int, interval);

    RoundLogo logo;
    if (stoppedFirst) {
        logo.stop();
    }
    logo.setSpeed(speed);
    QCOMPARE(logo.getSpeed(), speed);
    QCOMPARE(timerOf(&logo)->isActive(), turns);
    QCOMPARE(timerOf(&logo)->interval(), interval);

    // start() turns the pinwheel only at a speed of 0 or more; a later such speed turns a
    // started pinwheel again.
    logo.start();
    QCOMPARE(timerOf(&logo)->isActive(), speed >= 0);
    logo.setSpeed(25);
    QVERIFY(timerOf(&logo)->isActive());
    QCOMPARE(timerOf(&logo)->interval(), 25);
}

void TestRoundLogo::newBackgroundReachesTheRing()
{
    RoundLogo logo;
    ZebTest::render(&logo, 200, 200);
    logo.setBgColor(QColor(10, 20, 200));
    RoundLogo fresh;
    fresh.setBgColor(QColor(10, 20, 200));
    const QImage image = ZebTest::render(&logo, 200, 200);
    QCOMPARE(ZebTest::largestDifference(image, ZebTest::render(&fresh, 200, 200)), 0);
    // Between two petals, near the outer edge, the ring shows.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, -98)), QColor(10, 20, 200), 40);
}

void TestRoundLogo::newColoursReachThePetals()
{
    // The petals of the last angle are kept between paints: new colours must not wait for a tick.
    const QList<QColor> colors{QColor(200, 0, 0), QColor(0, 0, 200), QColor(0, 150, 0)};
    RoundLogo logo;
    ZebTest::invoke(&logo, "updateValue", 7);
    ZebTest::render(&logo, 200, 200);
    logo.setColors(colors);
    RoundLogo fresh;
    fresh.setColors(colors);
    ZebTest::invoke(&fresh, "updateValue", 7);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&logo, 200, 200), ZebTest::render(&fresh, 200, 200)), 0);
}

void TestRoundLogo::keptPetalsFollowTheSize_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second");
    QTest::addColumn<int>("ticks");

    QTest::newRow("grown") << QSize(200, 200) << QSize(300, 240) << 12;
    QTest::newRow("shrunk") << QSize(300, 300) << QSize(120, 150) << 12;
    // So large that the kept petals soon fill their memory and the rest are filled as they
    // come: both ways give the same pixels.
    QTest::newRow("beyond the kept petals") << QSize(1000, 1000) << QSize(1000, 1000) << 44;
}

// Each petal's look at each angle is kept for the size it was drawn at: after turning a
// while and a change of size, a frame draws as on a fresh logo.
void TestRoundLogo::keptPetalsFollowTheSize()
{
    QFETCH(QSize, first);
    QFETCH(QSize, second);
    QFETCH(int, ticks);

    RoundLogo logo;
    for (int tick = 0; tick < ticks; ++tick) {
        ZebTest::render(&logo, first);
        ZebTest::invoke(&logo, "updateValue");
    }
    RoundLogo fresh;
    ZebTest::invoke(&fresh, "updateValue", ticks);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&logo, second), ZebTest::render(&fresh, second)), 0);
}

void TestRoundLogo::secondTurnMatchesFreshFrames_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<QColor>("background");

    QTest::newRow("eight petals") << QSize(200, 200) << defaultColors << QColor();
    QTest::newRow("small") << QSize(50, 50) << defaultColors << QColor();
    QTest::newRow("three wide") << QSize(260, 180) << defaultColors.mid(0, 3) << QColor();
    // Translucent petals show the ring through them in their own way.
    QTest::newRow("translucent") << QSize(200, 200)
                                 << QList<QColor>{QColor(200, 0, 0, 120), QColor(0, 0, 200), QColor(0, 150, 0, 30)}
                                 << QColor();
    // So many petals that they overlap: every frame is composed whole.
    QTest::newRow("overlapping") << QSize(200, 200) << (defaultColors + defaultColors + defaultColors) << QColor();
    // The ring changes colour halfway through the second turn.
    QTest::newRow("new ring") << QSize(200, 200) << defaultColors << QColor(20, 40, 60);
}

// After a whole turn every angle is kept, and a tick writes only the pixels it changes: frame
// after frame of the second turn must be the frame a fresh logo draws at that angle.
void TestRoundLogo::secondTurnMatchesFreshFrames()
{
    QFETCH(QSize, size);
    QFETCH(QList<QColor>, colors);
    QFETCH(QColor, background);

    RoundLogo logo;
    logo.setColors(colors);
    for (int tick = 0; tick < 360 + 180; ++tick) {
        ZebTest::render(&logo, size);
        ZebTest::invoke(&logo, "updateValue");
    }
    if (background.isValid()) {
        logo.setBgColor(background);
    }
    for (int tick = 180; tick < 360 + 3; ++tick) {
        const QImage frame = ZebTest::render(&logo, size);
        if (tick % 9 == 0 || tick > 357) {
            RoundLogo fresh;
            fresh.setColors(colors);
            if (background.isValid()) {
                fresh.setBgColor(background);
            }
            ZebTest::invoke(&fresh, "updateValue", tick % 360);
            QVERIFY2(ZebTest::largestDifference(frame, ZebTest::render(&fresh, size)) == 0,
                     qPrintable(QStringLiteral("at %1 degrees").arg(tick % 360)));
        }
        ZebTest::invoke(&logo, "updateValue");
    }
}

void TestRoundLogo::composedLikeThePainter_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("painted"); // of the last ticks, each painted as it comes

    const QList<QColor> translucent{QColor(200, 0, 0, 120), QColor(0, 0, 200), QColor(0, 150, 0, 30)};
    const QList<QColor> overlapping = defaultColors + defaultColors + defaultColors;
    // Composed whole at the angle.
    QTest::newRow("eight at its size") << QSize(200, 200) << 1.0 << defaultColors << QColor() << 17 << 0;
    QTest::newRow("eight, large and wide") << QSize(900, 600) << 1.0 << defaultColors << QColor() << 200 << 0;
    QTest::newRow("translucent, tall") << QSize(160, 300) << 1.0 << translucent << QColor() << 95 << 0;
    QTest::newRow("overlapping") << QSize(300, 300) << 1.0 << overlapping << QColor() << 3 << 0;
    QTest::newRow("one petal, small") << QSize(50, 50) << 1.0 << QList<QColor>{Qt::red} << QColor() << 30 << 0;
    QTest::newRow("the ring alone") << QSize(200, 200) << 1.0 << QList<QColor>() << QColor(30, 60, 90) << 0 << 0;
    QTest::newRow("twice the pixels") << QSize(150, 150) << 2.0 << defaultColors << QColor() << 33 << 0;
    // Moved on to the angle tick by tick: through the steps kept for a small layer, through
    // the changed stretches of a large one, and row by row where the petals overlap.
    QTest::newRow("eight, by kept steps") << QSize(200, 200) << 1.0 << defaultColors << QColor() << 60 << 60;
    QTest::newRow("translucent, by kept steps") << QSize(200, 200) << 1.0 << translucent << QColor(20, 40, 60) << 50
                                                 << 50;
    QTest::newRow("twice the pixels, by kept steps") << QSize(180, 200) << 2.0 << defaultColors << QColor() << 20
                                                      << 20;
    QTest::newRow("one and a half pixels, by kept steps") << QSize(151, 137) << 1.5 << defaultColors << QColor() << 12
                                                           << 12;
    QTest::newRow("large, by changed stretches") << QSize(700, 500) << 1.0 << defaultColors << QColor() << 40 << 40;
    QTest::newRow("overlapping, row by row") << QSize(300, 300) << 1.0 << overlapping << QColor() << 20 << 20;
    // Wider than the pinwheel's rows reach (and than the painter reaches: it paints nothing
    // so far out, where the rows would wrap round to a logo at the wrong place).
    QTest::newRow("wider than 16 bits of pixels") << QSize(140000, 60) << 1.0 << defaultColors << QColor() << 10
                                                  << 2;
}

// What the logo shows, composed in its layer and moved on by the pixels each tick changes,
// is what its drawing steps paint: drawBg, then drawLogo.
void TestRoundLogo::composedLikeThePainter()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QList<QColor>, colors);
    QFETCH(QColor, background);
    QFETCH(int, ticks);
    QFETCH(int, painted);

    PaintedLogo logo;
    logo.setColors(colors);
    if (background.isValid()) {
        logo.setBgColor(background);
    }
    for (int tick = 0; tick < ticks; ++tick) {
        if (tick >= ticks - painted) {
            ZebTest::renderAt(&logo, size, ratio);
        }
        ZebTest::invoke(&logo, "updateValue");
    }
    const int difference = ZebTest::largestDifference(ZebTest::renderAt(&logo, size, ratio), logo.paint(size, ratio));
    QVERIFY2(difference <= 2, qPrintable(QStringLiteral("differs by %1").arg(difference)));
}

void TestRoundLogo::screenFollowsTheTicks_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QColor>>("colors");

    QTest::newRow("small, repainted whole") << QSize(200, 200) << defaultColors;
    QTest::newRow("large, repainted where it moves") << QSize(700, 500) << defaultColors;
    QTest::newRow("large, three petals") << QSize(500, 640) << defaultColors.mid(0, 3);
    QTest::newRow("large, overlapping petals") << QSize(600, 600) << (defaultColors + defaultColors + defaultColors);
}

// A tick repaints only what it changes: what the window shows after ticks that the event
// loop paints one by one is the frame a fresh logo draws whole at that angle.
void TestRoundLogo::screenFollowsTheTicks()
{
    QFETCH(QSize, size);
    QFETCH(QList<QColor>, colors);

    RoundLogo logo;
    logo.stop();
    logo.setColors(colors);
    QVERIFY(ZebTest::showExposed(&logo, size));
    for (int tick = 1; tick <= 400; ++tick) {
        ZebTest::invoke(&logo, "updateValue");
        QCoreApplication::processEvents();
        if (tick % 50 == 3 || tick == 361) {
            const QImage shown = logo.screen()->grabWindow(logo.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
            RoundLogo fresh;
            fresh.setColors(colors);
            fresh.resize(size);
            ZebTest::invoke(&fresh, "updateValue", tick % 360);
            const QImage drawn = fresh.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(ZebTest::largestDifference(shown, drawn) == 0, qPrintable(QStringLiteral("after %1 ticks").arg(tick)));
        }
    }
}

void TestRoundLogo::ticksBetweenPaintsMatchFreshFrames_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<int>("step");

    QTest::newRow("small, one tick") << QSize(200, 200) << 1.0 << defaultColors << 1;
    QTest::newRow("small, seven ticks") << QSize(200, 200) << 1.0 << defaultColors << 7;
    // Each petal comes to where the next one was.
    QTest::newRow("small, an eighth of a turn") << QSize(200, 200) << 1.0 << defaultColors << 45;
    QTest::newRow("small, most of a turn") << QSize(180, 220) << 1.0 << defaultColors << 301;
    QTest::newRow("small, translucent") << QSize(200, 200) << 1.0
                                        << QList<QColor>{QColor(200, 0, 0, 120), QColor(0, 0, 200),
                                                         QColor(0, 150, 0, 30)}
                                        << 3;
    QTest::newRow("twice the pixels") << QSize(200, 200) << 2.0 << defaultColors << 1;
    QTest::newRow("twice the pixels, five ticks") << QSize(150, 150) << 2.0 << defaultColors << 5;
    QTest::newRow("large, one tick") << QSize(600, 500) << 1.0 << defaultColors << 1;
    QTest::newRow("large, seven ticks") << QSize(600, 500) << 1.0 << defaultColors << 7;
}

// A logo that nothing shows takes its ticks between paints into images: each paint moves the
// last frame on to the angle at hand, whatever the ticks between, and must draw the frame a
// fresh logo draws at that angle, at the image's pixel ratio.
void TestRoundLogo::ticksBetweenPaintsMatchFreshFrames()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QList<QColor>, colors);
    QFETCH(int, step);

    const auto paint = [&size, ratio](RoundLogo *logo) { return ZebTest::renderAt(logo, size, ratio); };
    RoundLogo logo;
    logo.setColors(colors);
    int angle = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const QImage drawn = paint(&logo);
        if (frame % 37 == 5 || frame > 396) {
            RoundLogo fresh;
            fresh.setColors(colors);
            ZebTest::invoke(&fresh, "updateValue", angle);
            QVERIFY2(ZebTest::largestDifference(drawn, paint(&fresh)) == 0,
                     qPrintable(QStringLiteral("frame %1, at %2 degrees").arg(frame).arg(angle)));
        }
        ZebTest::invoke(&logo, "updateValue", step);
        angle = (angle + step) % 360;
    }
}

ZEB_TEST(TestRoundLogo)
#include "tst_roundlogo.moc"
