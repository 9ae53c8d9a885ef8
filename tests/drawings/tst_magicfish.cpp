#include "magicfish.h"
#include "zebtest.h"

#include <QTimer>
#include <QtTest>

#include <limits>

class TestMagicFish : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void headAtItsPlace_data();
    void headAtItsPlace();
    void headLengthHoldsUntilResize();
    void phaseLoops_data();
    void phaseLoops();
    void baseColourGivesEveryPart();
    void finsFlapOnlyWhenAsked();
    void changedFishDrawsAsFreshOne_data();
    void changedFishDrawsAsFreshOne();
    void keptLooksComeBack_data();
    void keptLooksComeBack();
    void refusedNumbers_data();
    void refusedNumbers();
};

namespace {

const QColor fishRed(244, 92, 71);

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace

void TestMagicFish::defaults()
{
    MagicFish fish;
    QCOMPARE(fish.getHeadColor(), withAlpha(fishRed, 200));
    QCOMPARE(fish.getBodyColor(), withAlpha(fishRed, 220));
    QCOMPARE(fish.getFinColor(), withAlpha(fishRed, 150));
    QCOMPARE(fish.getTailColor(), withAlpha(fishRed, 180));
    QCOMPARE(fish.getBaseColor(), withAlpha(fishRed, 255));
    QCOMPARE(fish.getFinMove(), false);
    QCOMPARE(fish.getSpeed(), 30);
    QCOMPARE(fish.getWave(), 1.0);
    QCOMPARE(fish.getCurrentAngle(), 0.0);
    QCOMPARE(fish.sizeHint(), QSize(200, 200));
    QCOMPARE(fish.minimumSizeHint(), QSize(20, 20));
    QTimer *timer = fish.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
}

void TestMagicFish::headAtItsPlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("head");   // its centre
    QTest::addColumn<QPoint>("inside");  // a pixel of the head only
    QTest::addColumn<QPoint>("outside"); // just past the head's front

    // Head radius a tenth of the smaller side; its centre two thirds of the body length
    // (5.2 head radii) from the widget's centre, in the heading's direction.
    QTest::newRow("200 x 200, heading right") << QSize(200, 200) << 0.0 << QPointF(169.333, 100) << QPoint(188, 100)
                                              << QPoint(190, 100);
    QTest::newRow("200 x 200, heading up") << QSize(200, 200) << 90.0 << QPointF(100, 30.667) << QPoint(100, 11)
                                           << QPoint(100, 9);
    QTest::newRow("wide, heading left") << QSize(300, 200) << 180.0 << QPointF(80.667, 100) << QPoint(62, 100)
                                        << QPoint(59, 100);
    QTest::newRow("400 x 400, heading down") << QSize(400, 400) << -90.0 << QPointF(200, 338.667) << QPoint(200, 377)
                                             << QPoint(200, 380);
}

void TestMagicFish::headAtItsPlace()
{
    QFETCH(QSize, size);
    QFETCH(double, angle);
    QFETCH(QPointF, head);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);

    MagicFish fish;
    const QImage image = ZebTest::renderSettled(&fish, {{"currentAngle", angle}}, size);
    QVERIFY2(qAbs(fish.getHeadPos().x() - head.x()) < 0.01 && qAbs(fish.getHeadPos().y() - head.y()) < 0.01,
             qPrintable(QStringLiteral("head at %1, %2").arg(fish.getHeadPos().x()).arg(fish.getHeadPos().y())));
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, inside.x(), inside.y()), withAlpha(fishRed, 200), 2);
    QCOMPARE(ZebTest::pixel(image, outside.x(), outside.y()).alpha(), 0);
}

void TestMagicFish::headLengthHoldsUntilResize()
{
    MagicFish fish;
    ZebTest::render(&fish, 200, 200);
    fish.setHeadLen(15);
    // Body 78, so the head sits 52 from the centre; its radius is 15.
    QImage image = ZebTest::render(&fish, 200, 200);
    QCOMPARE(fish.getHeadPos(), QPointF(152, 100));
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 164, 100), withAlpha(fishRed, 200), 2);
    QCOMPARE(ZebTest::pixel(image, 168, 100).alpha(), 0);

    ZebTest::render(&fish, 210, 210);
    QVERIFY(qAbs(fish.getHeadPos().x() - (105 + 21 * 5.2 / 1.5)) < 0.01);
}

void TestMagicFish::phaseLoops_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("sameSpeed"); // a fish that reaches the same phase...
    QTest::addColumn<int>("sameTicks"); // ...in this many ticks

    // The phase runs over 54000 steps, in which every motion turns a whole number of times.
    QTest::newRow("a whole loop is the start again") << 30 << 1800 << 30 << 0;
    QTest::newRow("speed 0 holds still") << 0 << 7 << 30 << 0;
    QTest::newRow("backwards") << -30 << 1 << 30 << 1799;
    QTest::newRow("backwards, a whole loop") << -30 << 1800 << 30 << 0;
    // Near the end of the int range the phase starts from 0 before it adds the speed.
    QTest::newRow("INT_MAX") << std::numeric_limits<int>::max() << 1 << 11647 << 1;
    QTest::newRow("INT_MIN") << std::numeric_limits<int>::min() << 1 << 54000 - 11648 << 1;
}

void TestMagicFish::phaseLoops()
{
    QFETCH(int, speed);
    QFETCH(int, ticks);
    QFETCH(int, sameSpeed);
    QFETCH(int, sameTicks);

    MagicFish fish;
    fish.setSpeed(speed);
    ZebTest::invoke(&fish, "updateValue", ticks);
    MagicFish same;
    same.setSpeed(sameSpeed);
    if (sameTicks > 0) {
        ZebTest::invoke(&same, "updateValue", sameTicks);
    }
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&fish, 200, 200), ZebTest::render(&same, 200, 200)), 0);

    // And it does swim: one more tick of the reference moves it.
    ZebTest::invoke(&same, "updateValue");
    QVERIFY(ZebTest::largestDifference(ZebTest::render(&fish, 200, 200), ZebTest::render(&same, 200, 200)) > 50);
}

void TestMagicFish::baseColourGivesEveryPart()
{
    MagicFish fish;
    const QColor blue(20, 60, 200);
    fish.setBaseColor(blue);
    QCOMPARE(fish.getHeadColor(), withAlpha(blue, 200));
    QCOMPARE(fish.getBodyColor(), withAlpha(blue, 220));
    QCOMPARE(fish.getFinColor(), withAlpha(blue, 150));
    QCOMPARE(fish.getTailColor(), withAlpha(blue, 180));
    QCOMPARE(fish.getBaseColor(), withAlpha(blue, 180));
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&fish, 200, 200), 188, 100), withAlpha(blue, 200), 2);

    // The kept colour is the tail's, so the same opaque colour is taken again.
    fish.setHeadColor(Qt::green);
    fish.setBaseColor(blue);
    QCOMPARE(fish.getHeadColor(), withAlpha(blue, 200));
}

void TestMagicFish::finsFlapOnlyWhenAsked()
{
    // Fins start 0.9 head radii behind the head's centre, at 110 degrees to either side:
    // a still fin is the same picture whatever the phase of the fin beat; a flapping one
    // is not.  Compared with the fins alone coloured, the rest transparent.
    auto finsOnly = [](bool flapping, int ticks) {
        MagicFish fish;
        fish.setSpeed(1); // the body sways by a tenth of a degree in three ticks
        fish.setFinMove(flapping);
        fish.setHeadColor(Qt::transparent);
        fish.setBodyColor(Qt::transparent);
        fish.setTailColor(Qt::transparent);
        fish.setFinColor(Qt::black);
        ZebTest::invoke(&fish, "updateValue", ticks);
        return ZebTest::render(&fish, 200, 200);
    };
    QVERIFY(ZebTest::largestDifference(finsOnly(false, 0), finsOnly(false, 3)) < 40);
    QVERIFY(ZebTest::largestDifference(finsOnly(true, 0), finsOnly(true, 3)) > 100);
}

void TestMagicFish::changedFishDrawsAsFreshOne_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QSize>("size");

    QTest::newRow("head colour") << QByteArray("headColor") << QVariant(QColor(0, 0, 255, 200)) << QSize(200, 200);
    QTest::newRow("body colour") << QByteArray("bodyColor") << QVariant(QColor(0, 128, 0, 220)) << QSize(200, 200);
    QTest::newRow("fin colour") << QByteArray("finColor") << QVariant(QColor(Qt::black)) << QSize(200, 200);
    QTest::newRow("tail colour") << QByteArray("tailColor") << QVariant(QColor(Qt::black)) << QSize(200, 200);
    QTest::newRow("base colour") << QByteArray("baseColor") << QVariant(QColor(Qt::darkCyan)) << QSize(200, 200);
    QTest::newRow("heading") << QByteArray("currentAngle") << QVariant(33.0) << QSize(200, 200);
    QTest::newRow("flapping fins") << QByteArray("finMove") << QVariant(true) << QSize(200, 200);
    QTest::newRow("another size") << QByteArray("speed") << QVariant(30) << QSize(260, 180);
}

void TestMagicFish::changedFishDrawsAsFreshOne()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QSize, size);

    // A whole sway (ten ticks at the default speed) drawn before the change, so every
    // look of the fish has been kept once; then the change and part of another sway.
    MagicFish changed;
    for (int tick = 0; tick < 10; ++tick) {
        ZebTest::render(&changed, 200, 200);
        ZebTest::invoke(&changed, "updateValue");
    }
    QVERIFY(changed.setProperty(property.constData(), value));
    MagicFish fresh;
    QVERIFY(fresh.setProperty(property.constData(), value));
    ZebTest::invoke(&fresh, "updateValue", 10);
    for (int tick = 0; tick < 4; ++tick) {
        const int difference = ZebTest::largestDifference(ZebTest::render(&changed, size), ZebTest::render(&fresh, size));
        QVERIFY2(difference == 0, qPrintable(QStringLiteral("tick %1 differs by %2").arg(tick).arg(difference)));
        ZebTest::invoke(&changed, "updateValue");
        ZebTest::invoke(&fresh, "updateValue");
    }
}

void TestMagicFish::keptLooksComeBack_data()
{
    QTest::addColumn<bool>("finMove");
    QTest::addColumn<QSize>("size");

    QTest::newRow("still fins") << false << QSize(200, 200);
    QTest::newRow("flapping fins") << true << QSize(200, 200);
    // Too large to keep any look: every frame is painted as it comes.
    QTest::newRow("beyond the kept looks") << true << QSize(1100, 1000);
}

// Each part's looks are kept as the fish swims: a whole cycle of 120 ticks and more later, a
// frame drawn from what was kept is the frame a fresh fish draws at the same tick.
void TestMagicFish::keptLooksComeBack()
{
    QFETCH(bool, finMove);
    QFETCH(QSize, size);

    MagicFish fish;
    fish.setFinMove(finMove);
    const int ticks = size.width() > 1000 ? 3 : 125;
    for (int tick = 0; tick < ticks; ++tick) {
        ZebTest::render(&fish, size);
        ZebTest::invoke(&fish, "updateValue");
    }
    MagicFish fresh;
    fresh.setFinMove(finMove);
    ZebTest::invoke(&fresh, "updateValue", ticks);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&fish, size), ZebTest::render(&fresh, size)), 0);
}

void TestMagicFish::refusedNumbers_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<double>("value");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("wave NaN") << QByteArray("wave") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("wave +inf") << QByteArray("wave") << inf;
    QTest::newRow("angle NaN") << QByteArray("currentAngle") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("angle -inf") << QByteArray("currentAngle") << -inf;
}

void TestMagicFish::refusedNumbers()
{
    QFETCH(QByteArray, property);
    QFETCH(double, value);

    MagicFish fish;
    fish.setProperty(property.constData(), 12.5);
    fish.setProperty(property.constData(), value);
    QCOMPARE(fish.property(property.constData()).toDouble(), 12.5);
}

ZEB_TEST(TestMagicFish)
#include "tst_magicfish.moc"
