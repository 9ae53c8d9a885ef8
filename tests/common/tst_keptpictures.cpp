#include "cache/cachebounds.h"
#include "cache/keptpictures.h"
#include "heapbytes.h"
#include "zebtest.h"

#include <QtTest>

// A kept picture blitted shows what painting its look in place shows: a sprite at the place
// it is moved to, a frame over the widget, whole or trimmed, at any ratio the widget is
// painted at and wherever the widget sits in what is painted.  Past their bounds looks are
// drawn as they come, and still show the same.
class TestKeptPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blitShowsTheLook_data();
    void blitShowsTheLook();
    void boundsKeepWhatFits_data();
    void boundsKeepWhatFits();
};

namespace {

enum class Mode { Sprite, Frame, TrimmedFrame };

// A smoothed ring and a dot, painted round the origin: a look that moves by `at`.
void paintLook(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(200, 20, 90), 1.5));
    painter->setBrush(QColor(20, 120, 220, 160));
    painter->drawEllipse(QPointF(0, 0), 5.3, 4.1);
    painter->fillRect(QRectF(-1, -1, 2, 2), Qt::black);
}

// Paints the look at `at` through kept pictures, or in place.
class Stamp : public QWidget
{
public:
    Stamp(bool cached, Mode mode, const QPoint &at, QWidget *parent = nullptr)
        : QWidget(parent)
        , pictures(mode == Mode::Sprite ? CacheBounds::Sprites : CacheBounds::Frames,
                   mode == Mode::TrimmedFrame ? KeptImage::Cut::Trimmed : KeptImage::Cut::Whole)
        , cached(cached)
        , mode(mode)
        , at(at)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (cached && mode == Mode::Sprite) {
            pictures.draw(&painter, this, 0, QRect(-7, -6, 15, 13), paintLook, at);
        } else if (cached) {
            pictures.draw(&painter, this, 0, [this](QPainter *p) {
                p->translate(at);
                paintLook(p);
            });
        } else {
            painter.translate(at);
            paintLook(&painter);
        }
    }

private:
    KeptPictures<int> pictures;
    bool cached;
    Mode mode;
    QPoint at;
};

} // namespace

Q_DECLARE_METATYPE(Mode)

void TestKeptPictures::blitShowsTheLook_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("offset"); // of the widget within its parent

    const QPair<Mode, const char *> modes[] = {
        {Mode::Sprite, "sprite"}, {Mode::Frame, "frame"}, {Mode::TrimmedFrame, "trimmed frame"}};
    for (const auto &mode : modes) {
        for (qreal ratio : {1.0, 2.0, 1.5}) {
            for (const QPoint &at : {QPoint(20, 20), QPoint(27, 15)}) {
                for (const QPoint &offset : {QPoint(0, 0), QPoint(11, 7)}) {
                    QTest::newRow(qPrintable(QString("%1, ratio %2, at %3,%4, widget at %5,%6")
                                                 .arg(QLatin1String(mode.second))
                                                 .arg(ratio)
                                                 .arg(at.x())
                                                 .arg(at.y())
                                                 .arg(offset.x())
                                                 .arg(offset.y())))
                        << mode.first << ratio << at << offset;
                }
            }
        }
    }
}

void TestKeptPictures::blitShowsTheLook()
{
    QFETCH(Mode, mode);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, at);
    QFETCH(QPoint, offset);

    QWidget cachedParent;
    Stamp cached(true, mode, at, &cachedParent);
    cached.setGeometry(QRect(offset, QSize(50, 40)));
    QWidget inPlaceParent;
    Stamp inPlace(false, mode, at, &inPlaceParent);
    inPlace.setGeometry(QRect(offset, QSize(50, 40)));

    const QColor background(240, 240, 200);
    const QImage expected = ZebTest::renderAt(&inPlaceParent, QSize(70, 60), ratio, background);
    // The first paint makes the picture, the second is the blit alone.
    for (int paint = 0; paint < 2; ++paint) {
        const QImage image = ZebTest::renderAt(&cachedParent, QSize(70, 60), ratio, background);
        const int difference = ZebTest::largestDifference(image, expected);
        QVERIFY2(difference <= 2, qPrintable(QString("paint %1 differs by %2").arg(paint).arg(difference)));
    }
}

namespace {

// Paints one look after another through kept pictures, or in place: look n is a square of
// its own colour, in a sprite's box or over a frame.
class Looks : public QWidget
{
public:
    Looks(const CacheBounds::Pictures &bounds, Mode mode, const QRect &box,
          KeptPictures<int>::WhenFull whenFull = KeptPictures<int>::WhenFull::DrawAsItComes)
        : pictures(bounds, mode == Mode::TrimmedFrame ? KeptImage::Cut::Trimmed : KeptImage::Cut::Whole, whenFull)
        , mode(mode)
        , box(box)
    {
    }

    KeptPictures<int> pictures;
    int look = 0;
    bool cached = true;
    int paints = 0; // of looks, kept or drawn as they come

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const auto paint = [this](QPainter *p) {
            ++paints;
            p->fillRect(box.adjusted(1, 1, -1, -1), QColor(look % 256, look / 256 * 40, 120, 200));
        };
        if (!cached) {
            paint(&painter);
        } else if (mode == Mode::Sprite) {
            pictures.draw(&painter, this, look, box, paint);
        } else {
            pictures.draw(&painter, this, look, paint);
        }
    }

private:
    Mode mode;
    QRect box;
};

} // namespace

Q_DECLARE_METATYPE(CacheBounds::Pictures)

void TestKeptPictures::boundsKeepWhatFits_data()
{
    QTest::addColumn<CacheBounds::Pictures>("bounds");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("box");  // of a sprite; what a frame paints
    QTest::addColumn<int>("looks");  // painted one after another
    QTest::addColumn<int>("kept");   // of them
    QTest::addColumn<bool>("startAgain"); // when the count is reached

    QTest::newRow("sprites, one past the count")
        << CacheBounds::Sprites << Mode::Sprite << QSize(100, 100) << QRect(10, 10, 8, 8)
        << CacheBounds::Sprites.count + 1 << CacheBounds::Sprites.count << false;
    // Two boxes of 600 x 600 fit the pixels, a third does not.
    QTest::newRow("sprites, past the pixels")
        << CacheBounds::Sprites << Mode::Sprite << QSize(700, 700) << QRect(0, 0, 600, 600) << 3 << 2 << false;
    QTest::newRow("frames, one past the count")
        << CacheBounds::Frames << Mode::Frame << QSize(100, 100) << QRect(10, 10, 30, 30)
        << CacheBounds::Frames.count + 1 << CacheBounds::Frames.count << false;
    QTest::newRow("frames, a widget of the largest size")
        << CacheBounds::Frames << Mode::Frame << QSize(400, 400) << QRect(10, 10, 30, 30) << 2 << 2 << false;
    QTest::newRow("frames, a widget past the largest size")
        << CacheBounds::Frames << Mode::Frame << QSize(401, 400) << QRect(10, 10, 30, 30) << 2 << 0 << false;
    // Trimmed frames of 40 x 40 pixels: kept while those kept stay below 4000 pixels.
    QTest::newRow("trimmed frames, past the pixels")
        << CacheBounds::Pictures{100, 0, 4000} << Mode::TrimmedFrame << QSize(100, 100) << QRect(9, 9, 42, 42)
        << 5 << 3 << false;
    // A stream of new looks: the one past the count forgets the others and is kept alone.
    QTest::newRow("sprites starting again, one past the count")
        << CacheBounds::Sprites << Mode::Sprite << QSize(100, 100) << QRect(10, 10, 8, 8)
        << CacheBounds::Sprites.count + 1 << 1 << true;
    QTest::newRow("frames starting again, one past the count")
        << CacheBounds::Frames << Mode::Frame << QSize(100, 100) << QRect(10, 10, 30, 30)
        << CacheBounds::Frames.count + 1 << 1 << true;
}

void TestKeptPictures::boundsKeepWhatFits()
{
    QFETCH(CacheBounds::Pictures, bounds);
    QFETCH(Mode, mode);
    QFETCH(QSize, size);
    QFETCH(QRect, box);
    QFETCH(int, looks);
    QFETCH(int, kept);
    QFETCH(bool, startAgain);

    Looks cached(bounds, mode, box,
                 startAgain ? KeptPictures<int>::WhenFull::StartAgain : KeptPictures<int>::WhenFull::DrawAsItComes);
    Looks inPlace(bounds, mode, box);
    inPlace.cached = false;
    const auto paintsOf = [&](int look) {
        cached.look = inPlace.look = look;
        cached.paints = 0;
        const QImage image = ZebTest::renderAt(&cached, size, 1);
        return ZebTest::largestDifference(image, ZebTest::renderAt(&inPlace, size, 1)) == 0 ? cached.paints : -1;
    };
    for (int look = 0; look < looks; ++look) {
        QCOMPARE(paintsOf(look), 1);
    }
    // The looks kept come back without a paint, the others are drawn again; after a start
    // again only the last look is kept, and a forgotten one is kept anew.
    if (startAgain) {
        QCOMPARE(paintsOf(looks - 1), 0);
        QCOMPARE(paintsOf(0), 1);
        QCOMPARE(paintsOf(0), 0);
    } else {
        for (int look = 0; look < looks; ++look) {
            QCOMPARE(paintsOf(look), look < kept ? 0 : 1);
        }
    }
    // Each kept look holds its pixels, and no more than a little besides (the painter's engine
    // a picture painted whole keeps, its place in the table): a trimmed frame only what it
    // paints.
    const qint64 each = mode == Mode::Sprite ? qint64(box.width()) * box.height() * 4
        : mode == Mode::Frame                ? qint64(size.width()) * size.height() * 4
                                             : qint64(box.width() - 2) * (box.height() - 2) * 4;
    const qint64 held = startAgain ? 2 : kept;
    const qint64 before = ZebTest::heapBytes();
    cached.pictures.clear();
    const qint64 freed = before - ZebTest::heapBytes();
    QVERIFY2(freed >= held * each && freed <= held * (each + 4096) + 1024,
             qPrintable(QStringLiteral("%1 looks kept in %2 bytes").arg(held).arg(freed)));
}

ZEB_TEST(TestKeptPictures)
#include "tst_keptpictures.moc"
