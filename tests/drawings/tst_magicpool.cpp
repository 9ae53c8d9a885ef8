/*
 * Drives a MagicPool by hand and reads the pixels it draws: a mouse press starts a ripple, and
 * each direct call of updateValue stands in for one tick of its timer. The ripple starts at radius
 * 5 and grows by 2 a tick; the tick that would bring it to the maximum radius stops the timer and
 * clears the picture instead. The expected radii in these tests follow from that rule, and the
 * last test compares a used pool with a fresh one.
 */
#include "magicpool.h"
#include "zebtest.h"

#include <QTimer>
#include <QtTest>

class TestMagicPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void rippleGrowsAndVanishes();
    void pressRestartsElsewhere();
    void smallMaxRadiusEndsAtOnce_data();
    void smallMaxRadiusEndsAtOnce();
    void maxRadiusTakenAtNextTick();
    void keptRipplesFollowPlaceAndSettings_data();
    void keptRipplesFollowPlaceAndSettings();
};

namespace {

const QColor border(34, 163, 169);

// The timer is found as a child of the pool and stays owned by it. The result is null if there is
// none, which defaults() checks before using it.
QTimer *timerOf(MagicPool *pool)
{
    return pool->findChild<QTimer *>();
}

// Sends the press alone, with no release after it: the press is what starts a ripple.
void press(MagicPool *pool, const QPoint &point, Qt::MouseButton button = Qt::LeftButton)
{
    ZebTest::sendMouse(pool, QEvent::MouseButtonPress, button, point);
}

// Whether a ring of `radius` around `centre` is drawn: its pen of 5 covers the radius on
// the right of the centre, with transparent water inside and dry land outside.
void verifyRing(const QImage &image, const QPoint &centre, int radius)
{
    // These checks fit the default look only, a border 5 wide and a clear background. The pen
    // reaches 2.5 to either side of the radius, so points 5 away from it must be empty.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, centre.x() + radius, centre.y()), border, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, centre.x(), centre.y() - radius), border, 8);
    // At radius 5 this is the centre itself, still inside the pen's inner edge at 2.5.
    QCOMPARE(ZebTest::pixel(image, centre.x() + radius - 5, centre.y()).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, centre.x() + radius + 5, centre.y()).alpha(), 0);
}

bool isEmpty(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// A pool that was never pressed is at rest: the timer exists with its interval set, but does not
// run, and nothing is drawn.
void TestMagicPool::defaults()
{
    MagicPool pool;
    QCOMPARE(pool.getMaxRadius(), 35);
    QCOMPARE(pool.getBorderWidth(), 5);
    QCOMPARE(pool.getBorderColor(), QColor(34, 163, 169, 255));
    QCOMPARE(pool.getBgColor(), QColor(34, 163, 169, 0));
    QCOMPARE(pool.sizeHint(), QSize(100, 100));
    QCOMPARE(pool.minimumSizeHint(), QSize(20, 20));
    QVERIFY(timerOf(&pool));
    QCOMPARE(timerOf(&pool)->interval(), 20);
    QVERIFY(!timerOf(&pool)->isActive());
    QVERIFY(isEmpty(ZebTest::render(&pool, 100, 100)));
}

void TestMagicPool::rippleGrowsAndVanishes()
{
    MagicPool pool;
    pool.resize(120, 120);
    const QPoint centre(55, 60);
    press(&pool, centre);
    QVERIFY(timerOf(&pool)->isActive());

    // Fourteen frames, radii 7 to 33, then nothing and a stopped timer.
    for (int frame = 1; frame <= 14; ++frame) {
        ZebTest::invoke(&pool, "updateValue");
        QVERIFY(timerOf(&pool)->isActive());
        const QImage image = ZebTest::render(&pool, 120, 120);
        // Frame 1 gives 5 + 2 = 7 and frame 14 gives 5 + 28 = 33, the last radius below the
        // default maximum of 35.
        verifyRing(image, centre, 5 + 2 * frame);
        // A failed check in verifyRing returns from that helper only, so the loop has to ask, stop
        // and name the frame.
        if (QTest::currentTestFailed()) {
            qWarning("frame %d", frame);
            return;
        }
    }
    // The fifteenth tick would reach 35, which already counts as the end.
    ZebTest::invoke(&pool, "updateValue");
    QVERIFY(!timerOf(&pool)->isActive());
    QVERIFY(isEmpty(ZebTest::render(&pool, 120, 120)));
}

void TestMagicPool::pressRestartsElsewhere()
{
    MagicPool pool;
    pool.resize(120, 120);
    press(&pool, QPoint(40, 40));
    ZebTest::invoke(&pool, "updateValue", 6);
    // Another button works as well. The six ticks before it took the first ripple to 5 + 12 = 17.
    press(&pool, QPoint(70, 80), Qt::RightButton);
    QVERIFY(timerOf(&pool)->isActive());
    QImage image = ZebTest::render(&pool, 120, 120);
    // The new ring shows at its starting radius before any tick.
    verifyRing(image, QPoint(70, 80), 5);
    // This pixel lay on the first ring, at radius 17, and is far from the second: clear, it proves
    // that the old ripple is gone.
    QCOMPARE(ZebTest::pixel(image, 40 + 17, 40).alpha(), 0);
    ZebTest::invoke(&pool, "updateValue");
    verifyRing(ZebTest::render(&pool, 120, 120), QPoint(70, 80), 7);
}

void TestMagicPool::smallMaxRadiusEndsAtOnce_data()
{
    QTest::addColumn<int>("maxRadius");
    // The exact limit: the first tick goes from 5 to 7, and reaching the maximum is enough to end
    // the ripple.
    QTest::newRow("7") << 7;
    QTest::newRow("0") << 0;
    // Arithmetic on the limit, such as taking a step of 2 from it, would overflow at this value.
    QTest::newRow("INT_MIN") << INT_MIN;
}

void TestMagicPool::smallMaxRadiusEndsAtOnce()
{
    QFETCH(int, maxRadius);

    MagicPool pool;
    pool.setMaxRadius(maxRadius);
    pool.resize(100, 100);
    press(&pool, QPoint(50, 50));
    ZebTest::invoke(&pool, "updateValue");
    QVERIFY(!timerOf(&pool)->isActive());
    QVERIFY(isEmpty(ZebTest::render(&pool, 100, 100)));
}

void TestMagicPool::maxRadiusTakenAtNextTick()
{
    MagicPool pool;
    pool.resize(100, 100);
    press(&pool, QPoint(50, 50));
    ZebTest::invoke(&pool, "updateValue", 3); // radius 11
    // The next tick goes from 11 to 13, so the ripple already under way ends by the new limit.
    pool.setMaxRadius(13);
    ZebTest::invoke(&pool, "updateValue");
    QVERIFY(!timerOf(&pool)->isActive());

    pool.setMaxRadius(1000);
    pool.resize(200, 200);
    press(&pool, QPoint(100, 100));
    ZebTest::invoke(&pool, "updateValue", 30); // radius 65, past the default end
    QVERIFY(timerOf(&pool)->isActive());
    verifyRing(ZebTest::render(&pool, 200, 200), QPoint(100, 100), 65);
}

void TestMagicPool::keptRipplesFollowPlaceAndSettings_data()
{
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("elsewhere") << QPoint(30, 70) << QByteArray() << QVariant();
    // After six ticks the radius is 17, so around (3, 96) the ring runs past the left and bottom
    // edges of the 100 x 100 image.
    QTest::newRow("cut by the edge") << QPoint(3, 96) << QByteArray() << QVariant();
    // From here on the second press repeats the first place, so only the setting can make a
    // difference.
    QTest::newRow("borderWidth") << QPoint(50, 50) << QByteArray("borderWidth") << QVariant(9);
    QTest::newRow("borderColor") << QPoint(50, 50) << QByteArray("borderColor") << QVariant(QColor(Qt::red));
    QTest::newRow("bgColor") << QPoint(50, 50) << QByteArray("bgColor") << QVariant(QColor(0, 0, 255, 100));
}

// A ripple drawn once at each radius is kept: a second one, at another place or after a
// change of setting, draws as the first ripple of a fresh pool.
void TestMagicPool::keptRipplesFollowPlaceAndSettings()
{
    QFETCH(QPoint, second);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    MagicPool pool;
    press(&pool, QPoint(50, 50));
    // Each pass ticks before it paints, so radii 7 to 33 are each drawn once; the tick that
    // reaches 35 stops the timer and ends the loop.
    while (timerOf(&pool)->isActive()) {
        ZebTest::invoke(&pool, "updateValue");
        ZebTest::render(&pool, 100, 100);
    }
    MagicPool fresh;
    if (!property.isEmpty()) {
        QVERIFY(pool.setProperty(property.constData(), value));
        QVERIFY(fresh.setProperty(property.constData(), value));
    }
    press(&pool, second);
    press(&fresh, second);
    // Six ticks lead to radius 17, which the first ripple has drawn before, while the fresh pool
    // paints it for the first time.
    for (int tick = 0; tick < 6; ++tick) {
        ZebTest::invoke(&pool, "updateValue");
        ZebTest::invoke(&fresh, "updateValue");
    }
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&pool, 100, 100), ZebTest::render(&fresh, 100, 100)), 0);
}

ZEB_TEST(TestMagicPool)
#include "tst_magicpool.moc"
