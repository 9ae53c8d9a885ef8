#include "chartprobe.h"
#include "radarsweep.h"
#include "scantantan.h"
#include "zebtest.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QtTest>

#include <limits>

class TestScanTanTan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void pressesCountOnTheAvatar_data();
    void pressesCountOnTheAvatar();
    void pressStopsThePulseAndReleaseRestartsIt();
    void ringLifetime_data();
    void ringLifetime();
    void ringsOfSeveralClicks();
    void keptRingsTakeANewColour();
    void scanRadiusOfZeroRemovesRings();
    void sweepTurns_data();
    void sweepTurns();
    void sweepIsTheConicalPie_data();
    void sweepIsTheConicalPie();
    void sweepFrameByFrameEqualsOneJump();
    void pulseIgnoredWhileHidden();
    void absurdStepsStayBounded();
    void keptEdgesFollowChanges_data();
    void keptEdgesFollowChanges();
    void screenFollowsTheTicks_data();
    void screenFollowsTheTicks();
};

namespace {

const QColor scanNone(0, 0, 0, 0);
const QColor blue(0, 0, 255);

QSequentialAnimationGroup *pulse(ScanTanTan *scan)
{
    return scan->findChild<QSequentialAnimationGroup *>();
}

void click(ScanTanTan *scan, const QPoint &press, const QPoint &release)
{
    ZebTest::sendMouse(scan, QEvent::MouseButtonPress, Qt::LeftButton, press);
    ZebTest::sendMouse(scan, QEvent::MouseButtonRelease, Qt::LeftButton, release);
}

// Rings alone: no sweep, rings in blue, at 400 x 400 (2 pixels a unit, centre (200, 200)).
void ringsOnly(ScanTanTan *scan)
{
    scan->setScanColor(scanNone);
    scan->setRingColor(blue);
    ZebTest::render(scan, 400, 400);
}

// The strongest blue of the pixels on the ring of `radius` (design units), right of the
// centre: a pen at least two pixels wide covers one of them whole.
int ringOpacity(const QImage &image, int radius)
{
    int strongest = 0;
    for (int x = 200 + 2 * radius - 3; x <= 200 + 2 * radius + 3; ++x) {
        const QColor c = ZebTest::pixel(image, x, 200);
        if (c.blue() > 200 && c.red() < 40) {
            strongest = qMax(strongest, c.alpha());
        }
    }
    return strongest;
}

} // namespace

void TestScanTanTan::defaults()
{
    ScanTanTan scan;
    QVERIFY(!scan.getImage().isNull());
    QCOMPARE(scan.getImage().size(), QImage(QStringLiteral(":/image/head.jpg")).size());
    QCOMPARE(scan.getImageBorderWidth(), 5);
    QCOMPARE(scan.getImageBorderColor(), QColor(255, 255, 255));
    QCOMPARE(scan.getScanRadius(), 98);
    QCOMPARE(scan.getScanWidth(), 2);
    QCOMPARE(scan.getRingWidth(), 5);
    QCOMPARE(scan.getScanStep(), 2);
    QCOMPARE(scan.getRingStep(), 2);
    QCOMPARE(scan.getScanColor(), QColor(255, 0, 0));
    QCOMPARE(scan.getRingColor(), QColor(255, 0, 0));
    QCOMPARE(scan.sizeHint(), QSize(200, 200));
    QCOMPARE(scan.minimumSizeHint(), QSize(50, 50));

    // The sweep runs from the start; the pulse waits for a click.
    const QList<QTimer *> timers = scan.findChildren<QTimer *>();
    QCOMPARE(timers.size(), 1);
    QVERIFY(timers.first()->isActive());
    QCOMPARE(timers.first()->interval(), 15);
    QCOMPARE(pulse(&scan)->state(), QAbstractAnimation::Stopped);
    QCOMPARE(pulse(&scan)->animationCount(), 3);
    const QList<QPair<int, int>> legs = {{40, 50}, {50, 30}, {30, 40}};
    for (int i = 0; i < 3; ++i) {
        auto *leg = qobject_cast<QPropertyAnimation *>(pulse(&scan)->animationAt(i));
        QVERIFY(leg);
        QCOMPARE(leg->duration(), 300);
        QCOMPARE(leg->startValue().toInt(), legs.at(i).first);
        QCOMPARE(leg->endValue().toInt(), legs.at(i).second);
    }

    // A null picture is refused.
    scan.setImage(QPixmap());
    QVERIFY(!scan.getImage().isNull());
}

void TestScanTanTan::pressesCountOnTheAvatar_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("offset");   // from the centre, pixels
    QTest::addColumn<bool>("counts");

    // The avatar area is 50 design units: 100 pixels at 400 x 400.
    QTest::newRow("400: 90 px right (45 units)") << QSize(400, 400) << QPoint(90, 0) << true;
    QTest::newRow("400: 110 px right (55 units)") << QSize(400, 400) << QPoint(110, 0) << false;
    QTest::newRow("400: up and left, 45 units") << QSize(400, 400) << QPoint(-64, -64) << true;
    QTest::newRow("400: 101 px is 50.5 units, truncated to 50") << QSize(400, 400) << QPoint(0, 101) << true;
    QTest::newRow("400: 102 px is 51 units") << QSize(400, 400) << QPoint(0, 102) << false;
    QTest::newRow("200: on the edge") << QSize(200, 200) << QPoint(50, 0) << true;
    QTest::newRow("200: just past it") << QSize(200, 200) << QPoint(-51, 0) << false;
    QTest::newRow("wide: the smaller side scales") << QSize(600, 200) << QPoint(-50, 0) << true;
    QTest::newRow("wide: not the larger one") << QSize(600, 200) << QPoint(120, 0) << false;
}

void TestScanTanTan::pressesCountOnTheAvatar()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, offset);
    QFETCH(bool, counts);

    ScanTanTan scan;
    ZebTest::render(&scan, size);
    const QPoint centre(size.width() / 2, size.height() / 2);
    click(&scan, centre + offset, centre + offset);
    QCOMPARE(pulse(&scan)->state() == QAbstractAnimation::Running, counts);
}

void TestScanTanTan::pressStopsThePulseAndReleaseRestartsIt()
{
    ScanTanTan scan;
    ZebTest::render(&scan, 200, 200);
    click(&scan, QPoint(100, 100), QPoint(100, 100));
    QCOMPARE(pulse(&scan)->state(), QAbstractAnimation::Running);
    pulse(&scan)->setCurrentTime(450);
    // The first click's ring moves out of the way of the second's.
    ZebTest::invoke(&scan, "changeRing", 5);

    ZebTest::sendMouse(&scan, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(110, 100));
    QCOMPARE(pulse(&scan)->state(), QAbstractAnimation::Stopped);
    QCOMPARE(pulse(&scan)->currentTime(), 450);

    // Released far from the avatar: the press counted, so the ring goes out all the same.
    ZebTest::sendMouse(&scan, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(0, 0));
    QCOMPARE(pulse(&scan)->state(), QAbstractAnimation::Running);
    QCOMPARE(pulse(&scan)->currentTime(), 0);
    ringsOnly(&scan);
    ZebTest::invoke(&scan, "changeRing");
    QCOMPARE(ringOpacity(ZebTest::render(&scan, 400, 400), 52), 151);

    // A release without a press on the avatar sends nothing.
    pulse(&scan)->stop();
    ZebTest::sendMouse(&scan, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(200, 200));
    QCOMPARE(pulse(&scan)->state(), QAbstractAnimation::Stopped);
}

void TestScanTanTan::ringLifetime_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("opacity");   // -1: thinner than a pixel, only some ink

    // Each tick: radius + 2, width 5 - radius * 5 / 98, opacity 255 - 2 * radius.
    QTest::newRow("new: invisible") << 0 << 50 << 0;
    QTest::newRow("first tick") << 1 << 52 << 151;
    QTest::newRow("twelfth tick") << 12 << 74 << 107;
    QTest::newRow("24th tick: at the edge, hairline") << 24 << 98 << -1;
}

void TestScanTanTan::ringLifetime()
{
    QFETCH(int, ticks);
    QFETCH(int, radius);
    QFETCH(int, opacity);

    ScanTanTan scan;
    ringsOnly(&scan);
    click(&scan, QPoint(200, 200), QPoint(200, 200));
    ZebTest::invoke(&scan, "changeRing", ticks);
    const QImage image = ZebTest::render(&scan, 400, 400);
    if (opacity >= 0) {
        QVERIFY2(qAbs(ringOpacity(image, radius) - opacity) <= 4, qPrintable(QString::number(ringOpacity(image, radius))));
    } else {
        QVERIFY(ringOpacity(image, radius) > 10);
    }

    // It is removed on the tick after it reaches the edge.
    ZebTest::invoke(&scan, "changeRing", 25 - ticks);
    ScanTanTan fresh;
    ringsOnly(&fresh);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&scan, 400, 400), ZebTest::render(&fresh, 400, 400)), 0);
}

void TestScanTanTan::ringsOfSeveralClicks()
{
    ScanTanTan scan;
    ringsOnly(&scan);
    click(&scan, QPoint(200, 200), QPoint(200, 200));
    ZebTest::invoke(&scan, "changeRing", 5);
    click(&scan, QPoint(210, 200), QPoint(210, 200));
    ZebTest::invoke(&scan, "changeRing", 1);
    const QImage image = ZebTest::render(&scan, 400, 400);
    QCOMPARE(ringOpacity(image, 62), 255 - 2 * 62);
    QCOMPARE(ringOpacity(image, 52), 151);
}

// Each look of a ring is drawn once and kept: a ring sent out after a change of colour
// draws as on a fresh radar.
void TestScanTanTan::keptRingsTakeANewColour()
{
    ScanTanTan scan;
    ringsOnly(&scan);
    click(&scan, QPoint(200, 200), QPoint(200, 200));
    for (int tick = 0; tick < 25; ++tick) {
        ZebTest::invoke(&scan, "changeRing");
        ZebTest::render(&scan, 400, 400);
    }
    scan.setRingColor(Qt::red);
    click(&scan, QPoint(200, 200), QPoint(200, 200));
    ZebTest::invoke(&scan, "changeRing", 6);

    ScanTanTan fresh;
    ringsOnly(&fresh);
    fresh.setRingColor(Qt::red);
    click(&fresh, QPoint(200, 200), QPoint(200, 200));
    ZebTest::invoke(&fresh, "changeRing", 6);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&scan, 400, 400), ZebTest::render(&fresh, 400, 400)), 0);
}

void TestScanTanTan::scanRadiusOfZeroRemovesRings()
{
    ScanTanTan scan;
    ringsOnly(&scan);
    click(&scan, QPoint(200, 200), QPoint(200, 200));
    ZebTest::invoke(&scan, "changeRing", 3);
    scan.setScanRadius(0);
    ZebTest::invoke(&scan, "changeRing");
    scan.setScanRadius(98);
    QCOMPARE(ringOpacity(ZebTest::render(&scan, 400, 400), 56), 0);
}

void TestScanTanTan::sweepTurns_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("angle");

    // From 0 the start angle runs 360, 358, ..., 2, 360: clockwise.
    QTest::newRow("first tick") << 2 << 1 << 360;
    QTest::newRow("a quarter turn") << 2 << 46 << 270;
    QTest::newRow("last before the turn") << 2 << 180 << 2;
    QTest::newRow("a whole turn") << 2 << 181 << 360;
    QTest::newRow("larger step") << 7 << 10 << 297;
    QTest::newRow("negative step turns the other way") << -2 << 200 << 40;
}

void TestScanTanTan::sweepTurns()
{
    QFETCH(int, step);
    QFETCH(int, ticks);
    QFETCH(int, angle);

    ScanTanTan scan;
    scan.setScanStep(step);
    ZebTest::invoke(&scan, "changeScan", ticks);
    const QImage image = ZebTest::render(&scan, 400, 400);
    // The sweep is brightest just counter-clockwise of its start angle and fades to nothing
    // around the turn, just clockwise of it.
    const QPoint bright = ChartProbe::polar(QPointF(200, 200), 160, angle + 3);
    const QPoint faint = ChartProbe::polar(QPointF(200, 200), 160, angle - 3);
    QVERIFY2(ZebTest::pixel(image, bright.x(), bright.y()).alpha() > 40, qPrintable(QString::number(ZebTest::pixel(image, bright.x(), bright.y()).alpha())));
    QVERIFY2(ZebTest::pixel(image, faint.x(), faint.y()).alpha() < 5, qPrintable(QString::number(ZebTest::pixel(image, faint.x(), faint.y()).alpha())));
}

void TestScanTanTan::sweepIsTheConicalPie_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("scanWidth");
    QTest::addColumn<int>("scanRadius");

    QTest::newRow("default") << QSize(200, 200) << 1 << 2 << 98;
    QTest::newRow("turned") << QSize(200, 200) << 37 << 2 << 98;
    QTest::newRow("odd size") << QSize(301, 157) << 100 << 2 << 98;
    QTest::newRow("wide outline") << QSize(400, 400) << 150 << 12 << 80;
    QTest::newRow("hairline") << QSize(250, 250) << 60 << 0 << 98;
    QTest::newRow("beyond the widget") << QSize(120, 200) << 20 << 2 << 400;
}

// The sweep drawn from its tables looks as the painter's own full-turn pie in the conical
// gradient, outlined with a pen of that gradient.
void TestScanTanTan::sweepIsTheConicalPie()
{
    QFETCH(QSize, size);
    QFETCH(int, ticks);
    QFETCH(int, scanWidth);
    QFETCH(int, scanRadius);

    ScanTanTan scan;
    QPixmap nothing(1, 1);
    nothing.fill(Qt::transparent);
    scan.setImage(nothing);
    scan.setImageBorderColor(scanNone);
    scan.setScanWidth(scanWidth);
    scan.setScanRadius(scanRadius);
    ZebTest::render(&scan, size);
    ZebTest::invoke(&scan, "changeScan", ticks);
    const QImage image = ZebTest::render(&scan, size);

    const int angle = ZebTest::sweepAngle(ticks);
    QImage reference(size, QImage::Format_ARGB32);
    reference.fill(Qt::transparent);
    QPainter painter(&reference);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(size.width() / 2, size.height() / 2);
    const double scale = qMin(size.width(), size.height()) / 200.0;
    painter.scale(scale, scale);
    ZebTest::paintConicalSweep(&painter, angle, scanWidth, scanRadius);
    painter.end();

    const double band = 2 + qMax(1, scanWidth) * scale;   // pixels
    const int off = ZebTest::sweepPixelsOff(image, reference, QPointF(size.width() / 2, size.height() / 2), angle, band,
                                            scanRadius * scale);
    QVERIFY2(off <= 4, qPrintable(QString::number(off)));
}

// Each frame rewrites only the pixels whose colour the turn changed: thirty frames in a row
// end where one jump of thirty ticks lands.
void TestScanTanTan::sweepFrameByFrameEqualsOneJump()
{
    ScanTanTan stepped;
    ScanTanTan jumped;
    for (ScanTanTan *scan : {&stepped, &jumped}) {
        scan->setScanStep(7);
        ZebTest::render(scan, 230, 190);
    }
    for (int tick = 0; tick < 30; ++tick) {
        ZebTest::invoke(&stepped, "changeScan");
        ZebTest::render(&stepped, 230, 190);
    }
    ZebTest::invoke(&jumped, "changeScan", 30);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&stepped, 230, 190), ZebTest::render(&jumped, 230, 190)), 0);
}

void TestScanTanTan::pulseIgnoredWhileHidden()
{
    ScanTanTan scan;
    scan.setScanColor(scanNone);
    // 35 units from the centre: inside the avatar at its radius of 40, outside at 30.
    const auto avatarAt35 = [&scan] { return ZebTest::pixel(ZebTest::render(&scan, 400, 400), 200 + 70, 200).alpha(); };
    QCOMPARE(avatarAt35(), 255);

    QMetaObject::invokeMethod(&scan, "updateImage", Q_ARG(QVariant, QVariant(30)));
    QCOMPARE(avatarAt35(), 255);

    scan.show();
    QMetaObject::invokeMethod(&scan, "updateImage", Q_ARG(QVariant, QVariant(30)));
    QCOMPARE(avatarAt35(), 0);
}

void TestScanTanTan::absurdStepsStayBounded()
{
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    ScanTanTan scan;
    ZebTest::render(&scan, 200, 200);
    for (const QList<int> &settings : {QList<int>{intMax, intMax, intMax, 1}, QList<int>{intMin, intMin, intMin, 1},
                                       QList<int>{intMax, intMin, 1, intMax}, QList<int>{-7, -3, intMin, -5}}) {
        scan.setScanStep(settings.at(0));
        scan.setRingStep(settings.at(1));
        scan.setRingWidth(settings.at(2));
        scan.setScanRadius(settings.at(3));
        click(&scan, QPoint(100, 100), QPoint(100, 100));
        for (int tick = 0; tick < 5; ++tick) {
            ZebTest::invoke(&scan, "changeScan");
            ZebTest::invoke(&scan, "changeRing");
            ZebTest::render(&scan, 200, 200);
        }
    }
}

using ScanChange = void (*)(ScanTanTan *);
Q_DECLARE_METATYPE(ScanChange)

void TestScanTanTan::keptEdgesFollowChanges_data()
{
    QTest::addColumn<ScanChange>("change");

    QTest::newRow("colour") << ScanChange([](ScanTanTan *scan) { scan->setScanColor(blue); });
    QTest::newRow("radius") << ScanChange([](ScanTanTan *scan) { scan->setScanRadius(70); });
    QTest::newRow("width") << ScanChange([](ScanTanTan *scan) { scan->setScanWidth(6); });
    QTest::newRow("size") << ScanChange([](ScanTanTan *scan) { scan->resize(260, 180); });
}

// The sweep's edge is kept at every angle it turned through: after a whole turn and a change,
// the edge of each next angle draws as on a fresh radar.
void TestScanTanTan::keptEdgesFollowChanges()
{
    QFETCH(ScanChange, change);

    ScanTanTan scan;
    scan.resize(200, 200);
    for (int tick = 0; tick < 190; ++tick) {
        ZebTest::render(&scan, scan.size());
        ZebTest::invoke(&scan, "changeScan");
    }
    change(&scan);
    ScanTanTan fresh;
    fresh.resize(200, 200);
    change(&fresh);
    ZebTest::invoke(&fresh, "changeScan", 190);
    for (int tick = 0; tick < 6; ++tick) {
        QCOMPARE(ZebTest::largestDifference(ZebTest::render(&scan, scan.size()), ZebTest::render(&fresh, fresh.size())), 0);
        ZebTest::invoke(&scan, "changeScan");
        ZebTest::invoke(&fresh, "changeScan");
    }
}

void TestScanTanTan::screenFollowsTheTicks_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("scanWidth");

    QTest::newRow("at its size") << QSize(200, 200) << 1 << 2;
    QTest::newRow("wide") << QSize(700, 400) << 1 << 2;
    QTest::newRow("tall, large steps, wide edge") << QSize(300, 520) << 13 << 9;
}

// A tick repaints only the sweep and what lies on it: what the window shows after ticks
// that the event loop paints one by one is what a fresh radar draws whole at that angle.
void TestScanTanTan::screenFollowsTheTicks()
{
    QFETCH(QSize, size);
    QFETCH(int, step);
    QFETCH(int, scanWidth);

    ScanTanTan scan;
    scan.setScanWidth(scanWidth);
    // Only the ticks below turn the sweep: a step of 0 holds it while a slow machine shows
    // the window and the radar's own timer may still tick.
    scan.setScanStep(0);
    QVERIFY(ZebTest::showExposed(&scan, size));
    const QList<QTimer *> timers = scan.findChildren<QTimer *>();
    for (QTimer *timer : timers) {
        timer->stop();
    }
    scan.setScanStep(step);
    for (int tick = 1; tick <= 200; ++tick) {
        ZebTest::invoke(&scan, "changeScan");
        QCoreApplication::processEvents();
        if (tick % 47 == 1 || tick == 200) {
            const QImage shown = scan.screen()->grabWindow(scan.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
            ScanTanTan fresh;
            fresh.setScanStep(step);
            fresh.setScanWidth(scanWidth);
            fresh.resize(size);
            ZebTest::invoke(&fresh, "changeScan", tick);
            const QImage drawn = fresh.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(ZebTest::largestDifference(shown, drawn) == 0, qPrintable(QStringLiteral("after %1 ticks").arg(tick)));
        }
    }
}

ZEB_TEST(TestScanTanTan)
#include "tst_scantantan.moc"
