/*
 * Checks WaveWater, a widget that shows a picture bent by ripples once a mouse click has dropped a
 * stone. The tests advance the water by calling drawImage by name instead of waiting for its
 * timer, and compare renderings with the calm picture pixel by pixel. PlainWater is a plain second
 * implementation of the same rules; ripplesMatchSpreadThenRefract runs both side by side and
 * demands equal pictures after each tick. By those rules a ripple travels at most one cell per
 * tick, so tests can name areas that must still be calm.
 */
#include "wavewater.h"
#include "zebtest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

class TestWaveWater : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void ignoredSettings();
    void ripplesSpreadAndDieOut();
    void stoneBendsPictureWhereItFalls_data();
    void stoneBendsPictureWhereItFalls();
    void clickOutsideStopsOnSecondTick();
    void everyClickCalms_data();
    void everyClickCalms();
    void hugeStoneCostsNoMoreThanThePicture();
    void ripplesRestWhileHidden();
    void ripplesMatchSpreadThenRefract_data();
    void ripplesMatchSpreadThenRefract();
};

namespace {

QTimer *timerOf(WaveWater *water)
{
    return water->findChild<QTimer *>();
}

// Mouse events sent as they are: QTest would take the point (0, 0) for the widget centre.
void click(WaveWater *water, const QPoint &press, const QPoint &release)
{
    QMouseEvent down(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(water, &down);
    QApplication::sendEvent(water, &up);
}

// Pixels that differ between two pictures inside `area`.
int changedPixels(const QImage &a, const QImage &b, const QRect &area)
{
    int changed = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, so both loops
    // include them. The area has to lie within both pictures.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return changed;
}

// A small picture with detail everywhere, so any shifted pixel shows.
QPixmap checkerPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red alone tells the column and green the row: 37 and 53 are odd, so their multiples
            // modulo 256 do not repeat within 256 pixels. A pixel fetched from anywhere else
            // therefore differs, as long as the picture is at most 256 px wide and high.
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, ((x + y) * 29) % 256));
        }
    }
    return QPixmap::fromImage(image);
}

// The water as its rules read, each step spread over the whole field before the picture is
// refracted: what the widget shows must be exactly this, tick after tick.
class PlainWater
{
public:
    // Initialisers run in the order of the member declarations: rendered, w and h read source, and
    // the two fields need w and h, so that order has to stay. Both fields start at 0.
    PlainWater(const QImage &picture, int damping, int refractive)
        : source(picture.convertToFormat(QImage::Format_RGB32))
        , rendered(source)
        , w(source.width())
        , h(source.height())
        , current(size_t(w * h))
        , previous(size_t(w * h))
        , damping(damping)
        , refractive(refractive)
    {
    }

    void stone(int x, int y, int size, int weight)
    {
        calm = false;
        for (int i = -size; i < size; ++i) {
            for (int j = -size; j < size; ++j) {
                // The outermost rows and columns are left out because tick() does not update them:
                // a depth written there would never fade.
                if (x + j >= 1 && x + j < w - 1 && y + i >= 1 && y + i < h - 1 && i * i + j * j <= size * size) {
                    // The depth is set, not added, so a stone falling on moving water overwrites
                    // what is there. previous stays as it was.
                    current[size_t((y + i) * w + x + j)] = -weight;
                }
            }
        }
    }

    // One tick: whether the plain picture shows afterwards.
    bool tick()
    {
        bool changed = false;
        for (int y = 1; y < h - 1; ++y) {
            for (int x = 1; x < w - 1; ++x) {
                const int i = y * w + x;
                // Half the sum of the four neighbours, less the cell's own depth one step earlier.
                // In the middle of a fresh stone of weight 300 on still water that is -1200 / 2 -
                // 0 = -600.
                int n = ((current[i - 1] + current[i + 1] + current[i - w] + current[i + w]) >> 1) - previous[i];
                // Takes away one part in 2^damping, so a smaller number damps more: with 5, -600
                // >> 5 is -19, which leaves -581. The shift rounds down, so -1 goes to 0 while 1
                // stays 1. The mask keeps the shift below 32, as C++ leaves longer shifts of a
                // 32-bit int undefined.
                n -= n >> (damping & 31);
                // The new depth can overwrite previous in place: the old value was used just
                // above, and no other cell reads it.
                previous[i] = n;
                changed = changed || current[i] != n;
            }
        }
        // From here on current is the new step and previous the one before it, which is what the
        // next tick expects.
        current.swap(previous);
        calm = !changed;
        if (calm) {
            return true;
        }
        // This has to be a pass of its own: bending reads the new depths of the right and lower
        // neighbours, which the first pass has not worked out when it is at this cell.
        for (int y = 1; y < h - 1; ++y) {
            for (int x = 1; x < w - 1; ++x) {
                const int i = y * w + x;
                // The slope between the two neighbours shifts the column that is read: -300 on the
                // left and 0 on the right with a refractive of 3 give -300 >> 3 = -38, so the
                // pixel comes from 38 columns further left.
                const int xo = x + ((current[i - 1] - current[i + 1]) >> (refractive & 31));
                const int yo = y + ((current[i - w] - current[i + w]) >> (refractive & 31));
                // When the shifted place is outside the picture, or in its last row or column, the
                // pixel keeps what it showed before.
                if (xo >= 0 && xo < w - 1 && yo >= 0 && yo < h - 1) {
                    rendered.setPixel(x, y, source.pixel(xo, yo));
                }
            }
        }
        return false;
    }

    QImage source;
    QImage rendered;
    int w;
    int h;
    std::vector<int> current;
    std::vector<int> previous;
    int damping;
    int refractive;
    bool calm = true;
};

} // namespace

void TestWaveWater::defaults()
{
    WaveWater water;
    QCOMPARE(water.getDamping(), 5);
    QCOMPARE(water.getRefractive(), 3);
    QCOMPARE(water.getStoneSize(), 10);
    QCOMPARE(water.getStoneWeight(), 100);
    QCOMPARE(water.getImage().size(), QSize(405, 385));
    QCOMPARE(water.sizeHint(), QSize(500, 300));
    QCOMPARE(water.minimumSizeHint(), QSize(50, 30));
    QVERIFY(!timerOf(&water)->isActive());
    QCOMPARE(timerOf(&water)->interval(), 20);

    // Calm water shows the picture itself at the top-left corner.
    const QImage image = ZebTest::render(&water, 405, 385);
    const QImage picture = water.getImage().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(changedPixels(image, picture, QRect(0, 0, 405, 385)), 0);
}

void TestWaveWater::ignoredSettings()
{
    WaveWater water;
    // Values out of range leave the old setting rather than moving to the nearest limit; 1024 and
    // 5, set further down, are still accepted.
    water.setStoneWeight(2000);
    water.setStoneWeight(4);
    water.setStoneSize(3);
    QCOMPARE(water.getStoneWeight(), 100);
    QCOMPARE(water.getStoneSize(), 10);
    water.setStoneWeight(1024);
    water.setStoneSize(5);
    QCOMPARE(water.getStoneWeight(), 1024);
    QCOMPARE(water.getStoneSize(), 5);

    water.setImage(QPixmap());
    QCOMPARE(water.getImage().size(), QSize(405, 385));
}

void TestWaveWater::ripplesSpreadAndDieOut()
{
    WaveWater water;
    water.setImage(checkerPicture(200, 160));
    const QImage calm = ZebTest::render(&water, 200, 160);

    click(&water, QPoint(100, 80), QPoint(100, 80));
    QTimer *timer = timerOf(&water);
    QVERIFY(timer->isActive());

    // A few ticks: the picture bends near the stone and nowhere far from it.
    ZebTest::invoke(&water, "drawImage", 3);
    QImage image = ZebTest::render(&water, 200, 160);
    // The stone's radius of 10 plus three ticks reaches 13 px from (100, 80), and bending reads
    // one cell further. The two areas that must be calm start about 40 px away or more.
    QVERIFY(changedPixels(image, calm, QRect(85, 65, 30, 30)) > 50);
    QCOMPARE(changedPixels(image, calm, QRect(0, 0, 60, 40)), 0);
    QCOMPARE(changedPixels(image, calm, QRect(150, 120, 50, 40)), 0);

    // Later the rings have spread outward.
    ZebTest::invoke(&water, "drawImage", 37);
    image = ZebTest::render(&water, 200, 160);
    // Rows 25 to 44 are 36 to 55 px above the stone's centre, well outside its radius, so a change
    // there must have travelled.
    QVERIFY(changedPixels(image, calm, QRect(45, 25, 110, 20)) > 0);

    // The water calms down, the plain picture is back and the timer stops.
    const int ticks = ZebTest::invokeUntil(&water, "drawImage", [timer] { return !timer->isActive(); }, 3000);
    QVERIFY(ticks > 0);
    image = ZebTest::render(&water, 200, 160);
    QCOMPARE(changedPixels(image, calm, QRect(0, 0, 200, 160)), 0);
}

void TestWaveWater::stoneBendsPictureWhereItFalls_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QRect>("bent");
    QTest::addColumn<QRect>("calm");

    // The calm area surrounds the release point (160, 120), so a stone dropped there instead would
    // show.
    QTest::newRow("where the button went down, not up")
        << QSize(200, 160) << QPoint(40, 40) << QPoint(160, 120) << 3 << QRect(25, 25, 30, 30) << QRect(130, 90, 60, 60);
    // Only the quarter of the disc inside the picture is pressed down.
    QTest::newRow("corner") << QSize(60, 40) << QPoint(0, 0) << QPoint(0, 0) << 4 << QRect(0, 0, 20, 20)
                            << QRect(35, 25, 25, 15);
}

void TestWaveWater::stoneBendsPictureWhereItFalls()
{
    QFETCH(QSize, picture);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, ticks);
    QFETCH(QRect, bent);
    QFETCH(QRect, calm);

    WaveWater water;
    water.setImage(checkerPicture(picture.width(), picture.height()));
    const QImage plain = ZebTest::render(&water, picture);

    click(&water, press, release);
    ZebTest::invoke(&water, "drawImage", ticks);
    const QImage image = ZebTest::render(&water, picture);
    QVERIFY(changedPixels(image, plain, bent) > 0);
    QCOMPARE(changedPixels(image, plain, calm), 0);
}

void TestWaveWater::clickOutsideStopsOnSecondTick()
{
    WaveWater water;
    water.setImage(checkerPicture(60, 40));
    const QImage calm = ZebTest::render(&water, 100, 100);

    // The disc around (90, 90) stays clear of the 60 x 40 picture, yet the click starts the timer.
    // The first tick leaves both the picture and the timer as they are; the second one stops the
    // timer.
    click(&water, QPoint(90, 90), QPoint(90, 90));
    QTimer *timer = timerOf(&water);
    QVERIFY(timer->isActive());
    ZebTest::invoke(&water, "drawImage");
    QVERIFY(timer->isActive());
    QCOMPARE(ZebTest::render(&water, 100, 100), calm);
    ZebTest::invoke(&water, "drawImage");
    QVERIFY(!timer->isActive());
}

void TestWaveWater::everyClickCalms_data()
{
    QTest::addColumn<QPoint>("press");

    // A 60 x 40 picture: its border rows and columns are 0 and 39, 0 and 59.
    QTest::newRow("middle") << QPoint(30, 20);
    QTest::newRow("top-left corner") << QPoint(0, 0);
    QTest::newRow("top-right corner") << QPoint(59, 0);
    QTest::newRow("bottom-left corner") << QPoint(0, 39);
    QTest::newRow("bottom-right corner") << QPoint(59, 39);
    QTest::newRow("top edge") << QPoint(30, 0);
    QTest::newRow("bottom edge") << QPoint(30, 39);
    QTest::newRow("left edge") << QPoint(0, 20);
    QTest::newRow("right edge") << QPoint(59, 20);
    QTest::newRow("a stone's radius from the corner") << QPoint(9, 9);
    // With a radius of 10 the disc reaches back to x = 55, inside the last column, 59.
    QTest::newRow("outside, the disc reaching in") << QPoint(65, 20);
}

void TestWaveWater::everyClickCalms()
{
    QFETCH(QPoint, press);

    WaveWater water;
    water.setImage(checkerPicture(60, 40));
    const QImage calm = ZebTest::render(&water, 60, 40);

    click(&water, press, press);
    QTimer *timer = timerOf(&water);
    QVERIFY(timer->isActive());
    // A click in the middle calms within about 150 ticks; many times that means never.
    const int ticks = ZebTest::invokeUntil(&water, "drawImage", [timer] { return !timer->isActive(); }, 3000);
    QVERIFY2(ticks > 0, "the water never calms");
    QCOMPARE(changedPixels(ZebTest::render(&water, 60, 40), calm, QRect(0, 0, 60, 40)), 0);
}

void TestWaveWater::hugeStoneCostsNoMoreThanThePicture()
{
    // A disc of a million pixels' radius would mean 4e12 cells to test; only the picture's
    // cells are visited, and each of them lies inside the disc.
    WaveWater water;
    water.setImage(checkerPicture(60, 40));
    // The square of this radius, 10^12, is also far beyond a 32-bit int.
    water.setStoneSize(1000000);
    QCOMPARE(water.getStoneSize(), 1000000);
    const QImage plain = ZebTest::render(&water, 60, 40);

    QElapsedTimer clock;
    clock.start();
    click(&water, QPoint(30, 20), QPoint(30, 20));
    QVERIFY2(clock.elapsed() < ZebTest::promptMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(timerOf(&water)->isActive());
    // The whole picture is pressed down evenly, so its middle stays unbent for a tick while
    // the edges, held at the old depth, start to move.
    ZebTest::invoke(&water, "drawImage");
    // By PlainWater's rules, a weight of 100 and a damping of 5 take inner cells to -193 and those
    // along an edge to -145. Only cells near that step bend, and the checked area starts 10 px in.
    QCOMPARE(changedPixels(ZebTest::render(&water, 60, 40), plain, QRect(10, 10, 40, 20)), 0);
}

// Out of sight the water holds still, and it goes on rippling once shown again.
void TestWaveWater::ripplesRestWhileHidden()
{
    WaveWater water;
    water.setImage(checkerPicture(200, 160));
    // The widget has to be really on screen here, as the timer is to follow hiding and showing.
    // hide() and show() deliver their events before they return, so the timer can be checked at
    // once.
    QVERIFY(ZebTest::showExposed(&water, QSize(200, 160)));
    click(&water, QPoint(100, 80), QPoint(100, 80));
    QTimer *timer = timerOf(&water);
    QVERIFY(timer->isActive());
    water.hide();
    QVERIFY(!timer->isActive());
    water.show();
    QVERIFY(timer->isActive());
}

void TestWaveWater::ripplesMatchSpreadThenRefract_data()
{
    QTest::addColumn<int>("damping");
    QTest::addColumn<int>("refractive");
    QTest::addColumn<QList<QPoint>>("stones"); // a stone at each point, 40 ticks apart

    QTest::newRow("defaults") << 5 << 3 << QList<QPoint>{{60, 45}};
    // Both points are closer to a corner than the radius of 10, so the picture's edges cut the
    // discs.
    QTest::newRow("stones near the edges") << 5 << 3 << QList<QPoint>{{3, 3}, {116, 86}};
    QTest::newRow("strong refraction, weak damping") << 2 << 0 << QList<QPoint>{{20, 70}, {100, 10}};
    // 37 & 31 is 5 and 33 & 31 is 1, so this row has to look like a damping of 5 with a refractive
    // of 1.
    QTest::newRow("shifts past 31") << 37 << 33 << QList<QPoint>{{60, 45}};
}

void TestWaveWater::ripplesMatchSpreadThenRefract()
{
    QFETCH(int, damping);
    QFETCH(int, refractive);
    QFETCH(QList<QPoint>, stones);

    const QPixmap picture = checkerPicture(120, 90);
    WaveWater water;
    water.setImage(picture);
    water.setDamping(damping);
    water.setRefractive(refractive);
    PlainWater plain(picture.toImage(), damping, refractive);

    for (const QPoint &stone : stones) {
        QMetaObject::invokeMethod(&water, "dropStone", Q_ARG(int, stone.x()), Q_ARG(int, stone.y()), Q_ARG(int, 10),
                                  Q_ARG(int, 300));
        plain.stone(stone.x(), stone.y(), 10, 300);
        for (int tick = 0; tick < 40; ++tick) {
            // Each drawImage is paired with exactly one tick(), and rendering does not advance the
            // water, so the two stay in step. A second stone falls into water that has already had
            // 40 ticks.
            QMetaObject::invokeMethod(&water, "drawImage");
            const bool calm = plain.tick();
            const QImage shown = ZebTest::render(&water, 120, 90);
            // On calm, tick() leaves the last bent picture in rendered, so the untouched picture
            // has to be taken instead.
            const QImage expected = calm ? picture.toImage().convertToFormat(QImage::Format_ARGB32) : plain.rendered;
            QVERIFY2(changedPixels(shown, expected, QRect(0, 0, 120, 90)) == 0, qPrintable(QString("tick %1").arg(tick)));
        }
    }
}

ZEB_TEST(TestWaveWater)
#include "tst_wavewater.moc"

