#include "facecache.h"
#include "zebtest.h"

#include <QtTest>

// A cached face blitted onto a widget shows exactly what painting it in place shows; a
// trimmed one blits only the parts that hold paint, and must not lose any of them.
class TestFaceCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blitShowsEveryPixel_data();
    void blitShowsEveryPixel();
    void painterKeepsItsTransforms_data();
    void painterKeepsItsTransforms();
};

namespace {

// Paints through a cache, or in place, whatever it is told to paint.
class Canvas : public QWidget
{
public:
    Canvas(FaceCache *cache, const FaceCache::Painter &paint) : cache(cache), paint(paint) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.translate(3, 5); // the cache draws at the widget's origin whatever the transform
        if (cache) {
            cache->draw(&painter, this, paint);
        } else {
            painter.resetTransform();
            paint(&painter);
        }
    }

private:
    FaceCache *cache;
    FaceCache::Painter paint;
};

} // namespace

void TestFaceCache::blitShowsEveryPixel_data()
{
    QTest::addColumn<bool>("trimmed");
    QTest::addColumn<QList<QRect>>("spots"); // filled in translucent red
    QTest::addColumn<QSize>("size");

    const QList<QRect> corners{QRect(0, 0, 1, 1), QRect(199, 0, 1, 1), QRect(0, 199, 1, 1), QRect(199, 199, 1, 1)};
    // Far apart within one band of rows and across bands, with empty bands between.
    const QList<QRect> scattered{QRect(5, 3, 2, 2), QRect(180, 20, 3, 1), QRect(90, 100, 1, 1), QRect(40, 150, 50, 40)};
    for (bool trimmed : {false, true}) {
        const char *kind = trimmed ? "trimmed" : "whole";
        QTest::newRow(qPrintable(QString("%1, corners").arg(kind))) << trimmed << corners << QSize(200, 200);
        QTest::newRow(qPrintable(QString("%1, scattered").arg(kind))) << trimmed << scattered << QSize(200, 200);
        QTest::newRow(qPrintable(QString("%1, nothing").arg(kind))) << trimmed << QList<QRect>{} << QSize(200, 200);
        QTest::newRow(qPrintable(QString("%1, one pixel widget").arg(kind)))
            << trimmed << QList<QRect>{QRect(0, 0, 1, 1)} << QSize(1, 1);
        QTest::newRow(qPrintable(QString("%1, tall").arg(kind)))
            << trimmed << QList<QRect>{QRect(0, 0, 1, 1), QRect(36, 299, 1, 1)} << QSize(37, 300);
    }
}

void TestFaceCache::blitShowsEveryPixel()
{
    QFETCH(bool, trimmed);
    QFETCH(QList<QRect>, spots);
    QFETCH(QSize, size);

    const FaceCache::Painter paint = [spots](QPainter *painter) {
        for (const QRect &spot : spots) {
            painter->fillRect(spot, QColor(255, 0, 0, 128));
        }
    };
    Canvas inPlace(nullptr, paint);
    const QImage expected = ZebTest::render(&inPlace, size);

    FaceCache cache(trimmed);
    Canvas cached(&cache, paint);
    QCOMPARE(ZebTest::render(&cached, size), expected);
    // The second paint is the blit alone.
    QCOMPARE(ZebTest::render(&cached, size), expected);
    for (const QRect &spot : spots) {
        QCOMPARE(ZebTest::pixel(expected, spot.x(), spot.y()).alpha(), 128);
    }
}

void TestFaceCache::painterKeepsItsTransforms_data()
{
    QTest::addColumn<bool>("trimmed");
    QTest::newRow("whole") << false;
    QTest::newRow("trimmed") << true;
}

void TestFaceCache::painterKeepsItsTransforms()
{
    QFETCH(bool, trimmed);

    // A control may set a window and a transform, blit its face and go on drawing in them.
    class Windowed : public QWidget
    {
    public:
        FaceCache cache;
        explicit Windowed(bool trimmed) : cache(trimmed) {}

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.setWindow(0, 0, 100, 100);
            painter.translate(3, 5);
            cache.draw(&painter, this, [](QPainter *face) { face->fillRect(0, 0, 4, 4, Qt::red); });
            painter.fillRect(10, 10, 10, 10, Qt::blue);
        }
    } widget(trimmed);

    const QImage image = ZebTest::render(&widget, 200, 200);
    // The face at the widget's origin, unscaled; the square after it at twice its size.
    QCOMPARE(ZebTest::pixel(image, 2, 2), QColor(Qt::red));
    QCOMPARE(ZebTest::pixel(image, 6, 6).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 36, 40), QColor(Qt::blue));
    QCOMPARE(ZebTest::pixel(image, 15, 17).alpha(), 0);
}

ZEB_TEST(TestFaceCache)
#include "tst_facecache.moc"
