/*
 * Checks what TiledBg paints by sampling single pixels, either of the rendered widget or of the
 * tile that getBgPix returns. A picture given to setBgPix is repeated as it is until a colour
 * really changes; the checkerboard is then painted over it at the picture's own size. The tests
 * cover the default board, a foreign picture, both sides of that rule and a null picture.
 */
#include "tiledbg.h"
#include "zebtest.h"

#include <QPainter>
#include <QtTest>

class TestTiledBg : public QObject
{
    Q_OBJECT

private:
    // A picture whose pixels all differ from the checkerboard's: red with a blue top-left pixel.
    static QPixmap marker(const QSize &size)
    {
        // The single blue pixel marks where each copy begins, so a shifted or scaled tiling is
        // noticed.
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(200, 0, 0));
        image.setPixel(0, 0, qRgb(0, 0, 200));
        return QPixmap::fromImage(image);
    }

private Q_SLOTS:
    void defaults()
    {
        TiledBg bg;
        QCOMPARE(bg.getColor1(), QColor(255, 255, 255));
        QCOMPARE(bg.getColor2(), QColor(220, 220, 220));
        QCOMPARE(bg.getBgPix().size(), QSize(64, 64));
        QCOMPARE(bg.sizeHint(), QSize(100, 100));
        QCOMPARE(bg.minimumSizeHint(), QSize(20, 20));
    }

    void checkerboard_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("square");

        // 32-pixel squares of the second colour at the top-left and bottom-right of each
        // 64-pixel tile, the ground colour elsewhere; tiles repeat from (0, 0).
        QTest::newRow("first square, top-left pixel") << QPoint(0, 0) << true;
        QTest::newRow("first square, last pixel") << QPoint(31, 31) << true;
        QTest::newRow("ground right of it") << QPoint(32, 0) << false;
        QTest::newRow("ground below it") << QPoint(0, 32) << false;
        QTest::newRow("second square") << QPoint(32, 32) << true;
        QTest::newRow("second square, last pixel") << QPoint(63, 63) << true;
        QTest::newRow("next tile across") << QPoint(64, 0) << true;
        // Positions reduce modulo 64, and a pixel is in a square when both remainders fall in the
        // same half. (100, 10) gives 36 and 10, so ground; (110, 99) gives 46 and 35, both in the
        // lower-right half, so square; (149, 99) gives 21 and 35, so ground.
        QTest::newRow("next tile's ground") << QPoint(100, 10) << false;
        QTest::newRow("next tile down") << QPoint(10, 64) << true;
        QTest::newRow("second tile across, lower square") << QPoint(110, 99) << true;
        QTest::newRow("far corner") << QPoint(149, 99) << false;
    }

    void checkerboard()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, square);

        TiledBg bg;
        // 150 x 100 is no multiple of 64, so the tiles at the right and bottom edges are cut off.
        const QImage image = ZebTest::render(&bg, 150, 100);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, at.x(), at.y()), square ? QColor(220, 220, 220) : QColor(Qt::white), 0);

        // Two changes one after the other: the second repaint must keep the colour set by the
        // first.
        bg.setColor1(QColor(10, 20, 30));
        bg.setColor2(QColor(200, 100, 0));
        const QImage recoloured = ZebTest::render(&bg, 150, 100);
        ZEB_COMPARE_COLOR(ZebTest::pixel(recoloured, at.x(), at.y()), square ? QColor(200, 100, 0) : QColor(10, 20, 30), 0);
    }

    void pictureIsTiledUnchanged()
    {
        TiledBg bg;
        bg.setBgPix(marker(QSize(10, 10)));
        const QImage image = ZebTest::render(&bg, 30, 30);
        for (const QPoint &corner : {QPoint(0, 0), QPoint(10, 0), QPoint(20, 20)}) {
            ZEB_COMPARE_COLOR(ZebTest::pixel(image, corner.x(), corner.y()), QColor(0, 0, 200), 0);
        }
        // This is pixel (1, 1) of the second copy, right beside its blue corner.
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, 11, 1), QColor(200, 0, 0), 0);
    }

    void sameColourKeepsThePicture()
    {
        TiledBg bg;
        bg.setBgPix(marker(QSize(10, 10)));
        // Both values equal the defaults, so the setters must leave the tile alone; repainting it
        // would replace the picture with a checkerboard.
        bg.setColor1(QColor(255, 255, 255));
        bg.setColor2(QColor(220, 220, 220));
        QCOMPARE(bg.getBgPix().toImage().pixel(0, 0), qRgb(0, 0, 200));
        QCOMPARE(bg.getBgPix().toImage().pixel(5, 5), qRgb(200, 0, 0));
    }

    void colourChangeRepaintsThePictureAtItsSize()
    {
        TiledBg bg;
        bg.setBgPix(marker(QSize(100, 40)));
        bg.setColor1(QColor(0, 0, 0));
        const QImage tile = bg.getBgPix().toImage();
        QCOMPARE(tile.size(), QSize(100, 40));
        // The squares stay 32 pixels at (0, 0) and (32, 32); the rest takes the ground colour.
        QCOMPARE(tile.pixel(0, 0), qRgb(220, 220, 220));
        QCOMPARE(tile.pixel(40, 10), qRgb(0, 0, 0));
        QCOMPARE(tile.pixel(40, 35), qRgb(220, 220, 220));
        QCOMPARE(tile.pixel(70, 35), qRgb(0, 0, 0));
        QCOMPARE(tile.pixel(99, 0), qRgb(0, 0, 0));

        const QImage image = ZebTest::render(&bg, 200, 80);
        // The repeat distance is now 100 x 40: x = 100 is the start of the second copy, and (140,
        // 50) is the tile's (40, 10), which is ground.
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 0), QColor(220, 220, 220), 0);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, 140, 50), QColor(0, 0, 0), 0);
    }

    void nullPictureDrawsNothing()
    {
        TiledBg bg;
        bg.setBgPix(QPixmap());
        // A changed colour would normally repaint the tile, but a null picture has no size to
        // paint at and has to stay null.
        bg.setColor1(QColor(1, 2, 3));
        QVERIFY(bg.getBgPix().isNull());
        const QImage image = ZebTest::render(&bg, 40, 40);
        // Alpha 0 means that the widget left the pixel untouched, without even a plain ground
        // colour.
        QCOMPARE(ZebTest::pixel(image, 5, 5).alpha(), 0);
    }
};

ZEB_TEST(TestTiledBg)
#include "tst_tiledbg.moc"
