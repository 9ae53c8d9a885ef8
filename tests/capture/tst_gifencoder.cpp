/*
 * Checks the encoder from several sides. Some tests write a file through encode() and read it back
 * with GifCheck, which judges the compressed stream and the visible frames separately. Others call
 * open, addFrame and close directly to see refusals and write errors, or run the palette and
 * dither steps on small inputs. Pictures come from formulas and fixed seeds, so a failure can be
 * repeated. Index 0 stands for unchanged pixels, so pictures of up to 255 colours are expected
 * back exactly and richer ones only closely.
 */
#include "fulldisk.h"
#include "gifcheck.h"
#include "gifencoder_p.h"
#include "pipewatch.h"
#include "zebtest.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// Colour number i of a palette of up to 256 distinct colours (blue is the number itself).
QRgb paletteColor(int i)
{
    return qRgb((i * 53 + 17) & 255, (i * 97 + 31) & 255, i & 255);
}

// The same size, colour count and seed give the same picture again, which
// dataEndingOnSubBlockBoundary relies on when it rebuilds its frame. Colour numbers run from 0 to
// colours - 1; up to 255 of them fit beside the transparent index 0.
QImage noisyPicture(const QSize &size, int colours, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, paletteColor(int(random.bounded(colours))));
        }
    }
    return image;
}

// A desktop-like picture: a window with a title bar and a few lines of "text".
QImage screenPicture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(230, 230, 230));
    // Rows 4 to 11 form the bar. Below it the cells are 3 pixels wide and 5 high, and one cell in
    // seven along a row is dark. A picture of 8 rows or fewer stays plain grey, because the loop
    // does not run.
    for (int y = 4; y < size.height() - 4; ++y) {
        for (int x = 4; x < size.width() - 4; ++x) {
            image.setPixel(x, y, y < 12 ? qRgb(34, 163, 169) : ((x / 3 + y / 5) % 7 == 0 ? qRgb(20, 20, 20) : qRgb(255, 255, 255)));
        }
    }
    return image;
}

// The image comes by value and is detached by the first write, so the caller's picture stays as it
// was. Both edges of the rectangle are included: QRect(40, 20, 10, 6) covers x 40 to 49 and y 20
// to 25.
QImage withRect(QImage image, const QRect &rect, QRgb colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

// Takes the screen size from the first frame, so frames must not be empty. addFrame and close
// stand left of &&, so they still run after a failed frame and an opened file gets closed. The
// result is true only if every step worked.
bool encode(const QString &path, const QVector<QImage> &frames, uint32_t delay, bool dither = false)
{
    GifEncoder encoder;
    GifFileState state;
    const QSize size = frames.first().size();
    if (!encoder.open(&state, QFile::encodeName(path).constData(), uint32_t(size.width()),
                      uint32_t(size.height()), delay)) {
        return false;
    }
    bool ok = true;
    for (const QImage &frame : frames) {
        const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
        ok = encoder.addFrame(&state, rgba.constBits(), uint32_t(rgba.width()), uint32_t(rgba.height()),
                              delay, 8, dither) && ok;
    }
    return encoder.close(&state) && ok;
}

// Adds the absolute differences of the three channels and averages them over the pixels, rounding
// down. If every pixel is off by 2 in red and 1 in blue, the result is 3. Both pictures need the
// same size, and an empty one would divide by zero.
int meanError(const QImage &a, const QImage &b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return int(sum / (qint64(a.width()) * a.height()));
}

} // namespace

class TestGifEncoder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    static void ditherRows()
    {
        QTest::addColumn<bool>("dither");
        QTest::newRow("plain") << false;
        QTest::newRow("dither") << true;
    }

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QVector<QImage>>("frames");
        QTest::addColumn<int>("minClearCodes");

        QTest::newRow("one pixel") << QVector<QImage>{noisyPicture(QSize(1, 1), 1, 1)} << 0;

        // 255 colours, each once: 254 codes assigned, the last one (511) fills 9 bits, so the
        // closing clear code must be written 10 bits wide.
        QImage row(255, 1, QImage::Format_RGB32);
        for (int x = 0; x < 255; ++x) {
            row.setPixel(x, 0, paletteColor(x));
        }
        QTest::newRow("last code fills the width") << QVector<QImage>{row} << 0;

        // 4096 - 258 = 3838 strings fit before the dictionary is full. Pairs of 200 random colours
        // seldom repeat, so 19200 pixels fill it several times, and at least 3 clear codes after
        // the first are expected.
        QTest::newRow("noisy frame fills the dictionary")
            << QVector<QImage>{noisyPicture(QSize(160, 120), 200, 7)} << 3;

        const QImage screen = screenPicture(QSize(96, 64));
        QTest::newRow("identical frame") << QVector<QImage>{screen, screen} << 0;
        // The third frame starts from screen again, not from the second. Between those two all 60
        // pixels of the red rectangle change: 6 turn blue and 54 go back to the window's colours,
        // so they have to be painted again.
        QTest::newRow("small changed rectangle")
            << QVector<QImage>{screen, withRect(screen, QRect(40, 20, 10, 6), qRgb(200, 30, 30)),
                               withRect(screen, QRect(41, 21, 3, 2), qRgb(10, 30, 200))}
            << 0;
        QTest::newRow("noise over noise")
            << QVector<QImage>{noisyPicture(QSize(64, 48), 255, 3), noisyPicture(QSize(64, 48), 255, 4)} << 0;
    }

    void roundTrip()
    {
        QFETCH(QVector<QImage>, frames);
        QFETCH(int, minClearCodes);
        const QString file = path("roundtrip.gif");
        QVERIFY(encode(file, frames, 10));

        QVector<GifCheck::StrictImage> images;
        const QString problem = GifCheck::readStrict(file, &images);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(images.size(), frames.size());

        const GifCheck::Decoded gif = GifCheck::readWithGiflib(file);
        QVERIFY2(gif.error.isEmpty(), qPrintable(gif.error));
        QCOMPARE(QSize(gif.width, gif.height), frames.first().size());
        QCOMPARE(gif.loopCount, 0);
        QCOMPARE(gif.composed.size(), frames.size());

        int clearCodes = 0;
        for (int i = 0; i < frames.size(); ++i) {
            const QImage expected = frames.at(i).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(gif.delays.at(i), 10);
            QCOMPARE(gif.transparentIndex.at(i), 0);
            QCOMPARE(gif.frameSizes.at(i), expected.size());
            QCOMPARE(images.at(i).minCodeSize, 8);
            QCOMPARE(images.at(i).palette.first(), qRgb(0, 0, 0));
            QVERIFY2(gif.composed.at(i) == expected, qPrintable(QStringLiteral("frame %1 differs").arg(i)));
            clearCodes += images.at(i).clearCodes;

            // Exactly the pixels that did not change since the previous frame are transparent.
            const QVector<quint8> &indices = images.at(i).indices;
            for (int p = 0; p < indices.size(); ++p) {
                const int x = p % expected.width();
                const int y = p / expected.width();
                const bool unchanged = i > 0 && frames.at(i - 1).pixel(x, y) == frames.at(i).pixel(x, y);
                // Tested in both directions: index 0 on a changed pixel would leave the old
                // colour, while a real colour on an unchanged pixel looks right in the composed
                // frame and shows up only here. In the first frame nothing counts as unchanged, so
                // index 0 must not occur.
                if ((indices.at(p) == 0) != unchanged) {
                    QFAIL(qPrintable(QStringLiteral("frame %1 pixel (%2, %3): index %4").arg(i).arg(x).arg(y).arg(indices.at(p))));
                }
            }
        }
        QVERIFY(clearCodes >= minClearCodes);
    }

    void dataEndingOnSubBlockBoundary()
    {
        // Find a frame whose LZW data fills its sub-blocks exactly.
        const QString file = path("boundary.gif");
        // The byte count follows from the noise, so widths are tried until it is a multiple of
        // 255; every file on the way is checked too. With 510 bytes the sub-blocks must be 255 and
        // 255, with the zero terminator right after them.
        for (int width = 1; width < 3000; ++width) {
            QVERIFY(encode(file, {noisyPicture(QSize(width, 3), 250, quint32(width))}, 0));
            QVector<GifCheck::StrictImage> images;
            const QString problem = GifCheck::readStrict(file, &images);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            if (images.first().dataBytes % 255 != 0) {
                continue;
            }
            for (int length : images.first().subBlockLengths) {
                QCOMPARE(length, 255);
            }
            const GifCheck::Decoded gif = GifCheck::readWithGiflib(file);
            QVERIFY2(gif.error.isEmpty(), qPrintable(gif.error));
            QVERIFY(gif.composed.first() == noisyPicture(QSize(width, 3), 250, quint32(width)));
            return;
        }
        QFAIL("no frame ended on a sub-block boundary");
    }

    void fileLayout_data()
    {
        QTest::addColumn<uint>("delay");
        QTest::newRow("no delay: no looping block") << 0u;
        QTest::newRow("delay: loop forever") << 7u;
    }

    // Compares by offset. Moving at past the optional loop block lets the same checks serve both
    // rows: graphics control at at, image descriptor at at + 8, palette at at + 18 and the code
    // size 768 bytes later, after 256 entries of 3 bytes.
    void fileLayout()
    {
        QFETCH(uint, delay);
        const QString file = path("layout.gif");
        // The width 300 is 0x012C, stored as 2C 01, so swapped bytes would be noticed.
        QVERIFY(encode(file, {screenPicture(QSize(300, 2))}, delay));
        const QByteArray bytes = GifCheck::fileBytes(file);

        // The explicit length is needed because the bytes contain zeros, where a plain literal
        // would be cut short. The 19 bytes are 6 of signature, 7 of screen description and 2
        // palette entries of 3 bytes.
        QCOMPARE(bytes.left(19), QByteArray("GIF89a\x2c\x01\x02\x00\xf0\x00\x00\x00\x00\x00\x00\x00\x00", 19));
        int at = 19;
        if (delay != 0) {
            QCOMPARE(bytes.mid(at, 19), QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
            at += 19;
        }
        QCOMPARE(bytes.mid(at, 8), QByteArray("\x21\xf9\x04\x05", 4) + char(delay) + QByteArray("\x00\x00\x00", 3));
        QCOMPARE(bytes.mid(at + 8, 10), QByteArray("\x2c\x00\x00\x00\x00\x2c\x01\x02\x00\x87", 10));
        QCOMPARE(bytes.mid(at + 18, 3), QByteArray(3, '\0'));
        QCOMPARE(int(quint8(bytes.at(at + 18 + 768))), 8);
        QCOMPARE(bytes.right(2), QByteArray("\x00\x3b", 2));

        const GifCheck::Decoded gif = GifCheck::readWithGiflib(file);
        QVERIFY2(gif.error.isEmpty(), qPrintable(gif.error));
        QCOMPARE(gif.loopCount, delay != 0 ? 0 : -1);
        QCOMPARE(gif.delays.first(), int(delay));
    }

    // One state goes through all cases in a row, so the order matters: first with no file, then
    // after failed opens, then with a 2 x 2 screen. A refused frame must not keep the valid one
    // after it from being accepted.
    void refusals()
    {
        GifEncoder encoder;
        GifFileState state;
        const QImage pixel = noisyPicture(QSize(4, 4), 3, 1).convertToFormat(QImage::Format_RGBA8888);

        QVERIFY(!encoder.addFrame(&state, pixel.constBits(), 4, 4, 10));
        QVERIFY(!encoder.close(&state));
        QVERIFY(!encoder.open(&state, "/nonexistent-folder/out.gif", 4, 4, 10));
        QVERIFY(!state.file);
        QVERIFY(!state.previousFrame);

        // Sizes beyond the 16 bits of the logical screen: refused before a file is made.
        const QByteArray tooWide = QFile::encodeName(path("toowide.gif"));
        // 65536 is the first value that needs 17 bits; cut to 16 it would turn into 0.
        QVERIFY(!encoder.open(&state, tooWide.constData(), 65536, 1, 10));
        QVERIFY(!encoder.open(&state, tooWide.constData(), 1, 70000, 10));
        QVERIFY(!state.file);
        QVERIFY(!state.previousFrame);
        QVERIFY(!QFile::exists(QFile::decodeName(tooWide)));

        const QByteArray file = QFile::encodeName(path("refusals.gif"));
        QVERIFY(encoder.open(&state, file.constData(), 2, 2, 10));
        QVERIFY(!encoder.addFrame(&state, pixel.constBits(), 4, 4, 10)); // larger than opened
        QVERIFY(!encoder.addFrame(&state, pixel.constBits(), 0, 2, 10));
        QVERIFY(!encoder.addFrame(&state, pixel.constBits(), 2, 2, 10, 9));
        QVERIFY(encoder.addFrame(&state, pixel.constBits(), 2, 2, 10));
        QVERIFY(encoder.close(&state));
        QVERIFY(!state.file);
        QVERIFY(!encoder.close(&state));
    }

    void fullDiskIsReported_data() { FullDisk::addRows(); }

    // A disk that fills up during the recording: the failed writes are reported, and a file
    // of the name recorded before keeps every byte, with nothing left beside it.
    void fullDiskIsReported()
    {
        QFETCH(FullDisk::Kind, disk);
        FullDisk full(disk);
        if (!full.unavailable().isEmpty()) {
            QSKIP(qPrintable(full.unavailable()));
        }
        const QString name = full.path() + QStringLiteral("/film.gif");
        const QImage frame = noisyPicture(QSize(8, 8), 5, 2);
        QVERIFY(encode(name, {frame}, 10));
        QFile before(name);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray recorded = before.readAll();
        before.close();
        const QString anchor = full.path() + QStringLiteral("/anchor");
        QFile(anchor).open(QIODevice::WriteOnly);
        // The anchor is created before this listing, so it belongs to the expected files. Hidden
        // entries are listed too; a leftover file with a hidden name would otherwise go unnoticed.
        const QStringList files = QDir(full.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QVERIFY(full.fill(anchor, 0));

        GifEncoder encoder;
        GifFileState state;
        const QImage rgba = noisyPicture(QSize(64, 64), 200, 3).convertToFormat(QImage::Format_RGBA8888);
        QVERIFY(encoder.open(&state, QFile::encodeName(name).constData(), 64, 64, 10));
        bool added = true;
        for (int i = 0; i < 4; ++i) {
            // One failed frame makes added false for good, and the remaining frames are still
            // offered.
            added = encoder.addFrame(&state, rgba.constBits(), 64, 64, 10) && added;
        }
        QVERIFY(!added);
        QVERIFY(!encoder.close(&state));
        QVERIFY(!state.file);
        full.release();
        QFile after(name);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), recorded);
        QCOMPARE(QDir(full.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), files);
    }

    // A named pipe given as the file would hold the recorder until another process read it:
    // it is a file that cannot be created, and stays a pipe.
    void pipeIsNotOpened()
    {
        const QString name = path("pipe.gif");
        ZebTest::PipeWatch pipe(name);
        QVERIFY(pipe.isValid());
        GifEncoder encoder;
        GifFileState state;
        QVERIFY(!encoder.open(&state, QFile::encodeName(name).constData(), 4, 4, 10));
        QVERIFY(!state.file);
        QVERIFY(!state.previousFrame);
        QVERIFY2(!pipe.blocked(), "the encoder opened the pipe");
        // A regular file put in place of the pipe would be noticed here.
        QVERIFY(!QFileInfo(name).isFile());
    }

    void singleChangedPixelFillsOnlyTheTopEntry()
    {
        GifEncoder encoder;
        QImage before(5, 3, QImage::Format_RGBA8888);
        before.fill(qRgb(10, 20, 30));
        QImage after = before;
        after.setPixel(2, 1, qRgb(200, 100, 50));

        GifColorTable table;
        std::memset(&table, 0xAB, sizeof(table)); // whatever the stack held before
        encoder.buildColorTable(before.constBits(), after.constBits(), 5, 3, 8, false, &table);
        // An entry that buildColorTable left alone would still hold 0xAB = 171 and fail here, so
        // the unused ones have to be written as zero.
        for (int i = 0; i < 255; ++i) {
            QVERIFY2(table.red[i] == 0 && table.green[i] == 0 && table.blue[i] == 0, qPrintable(QString::number(i)));
        }
        QCOMPARE(qRgb(table.red[255], table.green[255], table.blue[255]), qRgb(200, 100, 50));

        int index = 1;
        int distance = 1000000;
        encoder.findNearestColor(&table, 200, 100, 50, &index, &distance, 1);
        QCOMPARE(index, 255);
        QCOMPARE(distance, 0);
    }

    void outerEntriesWhenDithering_data() { ditherRows(); }

    void outerEntriesWhenDithering()
    {
        QFETCH(bool, dither);
        // A red ramp, four pixels per step, whose blue varies inside each step (mostly 1 at
        // the dark end, mostly 0 at the bright end): more colours than entries, so each outer
        // entry stands for several colours.
        QImage ramp(1024, 1, QImage::Format_RGBA8888);
        for (int x = 0; x < 1024; ++x) {
            const bool blue = x < 512 ? x % 4 != 0 : x % 4 == 0;
            ramp.setPixel(x, 0, qRgb(x / 4, 0, blue ? 1 : 0));
        }
        GifEncoder encoder;
        GifColorTable table;
        encoder.buildColorTable(nullptr, ramp.constBits(), 1024, 1, 8, dither, &table);
        QCOMPARE(table.red[1], uint8_t(0));
        QCOMPARE(table.red[255], uint8_t(255));
        // Each red step has both blues, which makes 512 colours. Plain entries are expected to
        // hold the rounded mean: blue 3/4 becomes 1 at the dark end, 1/4 becomes 0 at the bright
        // end. With dithering they are expected to hold the extremes, the lowest blue in entry 1
        // and the highest in entry 255.
        QCOMPARE(table.blue[1], uint8_t(dither ? 0 : 1));
        QCOMPARE(table.blue[255], uint8_t(dither ? 1 : 0));
    }

    void manyColoursComeBackClose_data() { ditherRows(); }

    void manyColoursComeBackClose()
    {
        QFETCH(bool, dither);
        QImage gradient(128, 96, QImage::Format_RGB32);
        for (int y = 0; y < gradient.height(); ++y) {
            for (int x = 0; x < gradient.width(); ++x) {
                // Red and green double the coordinates, so all 12288 pixels differ in colour, far
                // more than a palette holds.
                gradient.setPixel(x, y, qRgb(x * 2, y * 2, (x + y) & 255));
            }
        }
        const QString file = path("gradient.gif");
        QVERIFY(encode(file, {gradient, withRect(gradient, QRect(10, 10, 20, 20), qRgb(1, 2, 3))}, 5, dither));

        QVector<GifCheck::StrictImage> images;
        const QString problem = GifCheck::readStrict(file, &images);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const GifCheck::Decoded gif = GifCheck::readWithGiflib(file);
        QVERIFY2(gif.error.isEmpty(), qPrintable(gif.error));
        QCOMPARE(gif.composed.size(), 2);
        QVERIFY(meanError(gif.composed.first(), gradient) < 12);
        // Pixel (15, 15) lies in the rectangle, whose 400 pixels share one new colour. Reds in the
        // gradient are even and this one is 1, so all 400 count as changed.
        ZEB_COMPARE_COLOR(QColor(gif.composed.last().pixel(15, 15)), QColor(1, 2, 3), dither ? 24 : 0);
    }

    void ditherSpreadsErrorAlongTheLinearIndex()
    {
        // Two entries, black and white; a mid grey row: the error of each row's last pixel
        // reaches the first pixel of the next row, so rows do not start alike.
        GifEncoder encoder;
        GifColorTable table;
        std::memset(&table, 0, sizeof(table));
        table.bitDepth = 2;
        table.red[1] = table.green[1] = table.blue[1] = 0;
        table.red[3] = table.green[3] = table.blue[3] = 255;
        table.splitChannel[1] = 0;
        table.splitValue[1] = 128;
        table.red[2] = table.green[2] = table.blue[2] = 0;

        QImage grey(3, 2, QImage::Format_RGBA8888);
        grey.fill(qRgb(128, 128, 128));
        // Four bytes per pixel come out; the fourth is the palette index checked below.
        QVector<uint8_t> out(3 * 2 * 4);
        encoder.ditherFrame(nullptr, grey.constBits(), out.data(), 3, 2, &table);
        // (0,0) 128 -> white, error -127; (1,0) gets -55 -> black, error +73 ...
        QCOMPARE(int(out[3]), 3);
        QCOMPARE(int(out[4 + 3]), 1);
        // The -55 above is 7/16 of -127, rounded towards zero. The same share of +73 is +31, so
        // (2,0) sees 159 and turns white.
        QCOMPARE(int(out[8 + 3]), 3);
        QCOMPARE(int(out[12 + 3]), 1);
        for (int i = 0; i < 6; ++i) {
            QVERIFY(out[i * 4] == 0 || out[i * 4] == 255);
        }
    }
};

ZEB_TEST(TestGifEncoder)
#include "tst_gifencoder.moc"
