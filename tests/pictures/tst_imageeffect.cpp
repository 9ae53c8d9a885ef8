/*
 * Checks the picture filters of ImageEffect against colours worked out by hand. Most tests are
 * table driven: a _data function fills rows, and the function of the same name runs once per row
 * and reads it with QFETCH. The numbered effect() call is checked in detail on single colours,
 * then the named filters only have to agree with it. The later tests look at what happens to the
 * picture's format, and at input that has to come back as it went in.
 */
#include "imageeffect.h"
#include "zebtest.h"

#include <QtTest>

#include <limits>

namespace {

// The pixel is written while the picture is still 32-bit and converted afterwards, because
// setPixel on an indexed picture takes a colour table index, not a colour.
QImage onePixel(QRgb pixel, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, pixel);
    return image.convertToFormat(format);
}

} // namespace

class TestImageEffect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pixels_data();
    void pixels();
    void namedFiltersMatchTypes();
    void formats_data();
    void formats();
    void unchangedPictures_data();
    void unchangedPictures();
};

void TestImageEffect::pixels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<uint>("in");
    QTest::addColumn<uint>("out");

    const QRgb white = qRgb(255, 255, 255);
    // The three channels add up to 310, and 310 / 3 = 103.33, so the averaging filters must give
    // 103.
    const QRgb sample = qRgba(10, 100, 200, 255);
    // The channels average exactly 60, so rows using this colour show an alpha error without any
    // rounding in the way.
    const QRgb halfAlpha = qRgba(30, 60, 90, 128);

    QTest::newRow("grey of white") << 1 << 0 << white << white;
    QTest::newRow("grey averages, truncated") << 1 << 0 << sample << qRgb(103, 103, 103);
    // The weights of the first two channels add up to more than 1 (1.351 and 1.203), so white is
    // capped at 255 there; the third gives 0.937 * 255 = 238.9, truncated to 238.
    QTest::newRow("old photo of white") << 2 << 0 << white << qRgb(255, 255, 238);
    // 0.393*10 + 0.769*100 + 0.189*200 = 118.63; 0.349*10 + 0.686*100 + 0.168*200 = 105.69;
    // 0.272*10 + 0.534*100 + 0.131*200 = 82.32.
    QTest::newRow("old photo truncates") << 2 << 0 << sample << qRgb(118, 105, 82);
    QTest::newRow("red of white") << 3 << 0 << white << qRgb(255, 0, 0);
    QTest::newRow("red keeps the average in red") << 3 << 0 << sample << qRgb(103, 0, 0);
    QTest::newRow("negative of white") << 4 << 0 << white << qRgb(0, 0, 0);
    QTest::newRow("negative") << 4 << 0 << sample << qRgb(245, 155, 55);
    // 200 + 60 = 260 is capped at 255; in the next row 10 - 60 = -50 stops at 0.
    QTest::newRow("brighter") << 5 << 60 << sample << qRgb(70, 160, 255);
    QTest::newRow("darker") << 5 << -60 << sample << qRgb(0, 40, 140);
    QTest::newRow("brightness 300 is white") << 5 << 300 << sample << white;
    QTest::newRow("brightness -300 is black") << 5 << -300 << sample << qRgb(0, 0, 0);
    // A channel plus INT_MAX does not fit in an int, yet the row expects the same white as for
    // 300. The INT_MIN row covers the other end.
    QTest::newRow("brightness INT_MAX is white") << 5 << std::numeric_limits<int>::max() << sample << white;
    QTest::newRow("brightness INT_MIN is black") << 5 << std::numeric_limits<int>::min() << sample << qRgb(0, 0, 0);
    QTest::newRow("grey keeps alpha") << 1 << 0 << halfAlpha << qRgba(60, 60, 60, 128);
    // 74.94, 66.75 and 51.99 before truncation; rounding would give 75, 67 and 52 and fail here.
    QTest::newRow("old photo keeps alpha") << 2 << 0 << halfAlpha << qRgba(74, 66, 51, 128);
    QTest::newRow("red keeps alpha") << 3 << 0 << halfAlpha << qRgba(60, 0, 0, 128);
    QTest::newRow("negative keeps alpha") << 4 << 0 << halfAlpha << qRgba(225, 195, 165, 128);
    QTest::newRow("brightness keeps alpha") << 5 << 300 << halfAlpha << qRgba(255, 255, 255, 128);
    QTest::newRow("type 0 leaves it") << 0 << 0 << sample << sample;
    // The value of 50 is there on purpose: an unknown type must ignore it too.
    QTest::newRow("type 9 leaves it") << 9 << 50 << sample << sample;
}

void TestImageEffect::pixels()
{
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(uint, in);
    QFETCH(uint, out);

    // Every pixel of a picture, not just the first: a 3 x 2 picture of the same pixel.
    QImage image(3, 2, QImage::Format_ARGB32);
    // fromRgba is needed because a QColor built straight from a QRgb drops the alpha and becomes
    // opaque.
    image.fill(QColor::fromRgba(in));
    const QImage result = ImageEffect::effect(image, type, value);
    QCOMPARE(result.size(), image.size());
    QCOMPARE(result.format(), QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            QCOMPARE(QColor::fromRgba(result.pixel(x, y)), QColor::fromRgba(out));
        }
    }
}

void TestImageEffect::namedFiltersMatchTypes()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    for (int i = 0; i < 16; ++i) {
        // Sixteen different pixels, each channel staying within 0 to 255: the last one, i = 15, is
        // (240, 120, 75) with alpha 240. Two filters that differ are therefore unlikely to agree
        // by chance.
        image.setPixel(i % 4, i / 4, qRgba(i * 16, 255 - i * 9, i * 5, 255 - i));
    }
    QCOMPARE(ImageEffect::gray(image), ImageEffect::effect(image, 1, 0));
    QCOMPARE(ImageEffect::old(image), ImageEffect::effect(image, 2, 0));
    QCOMPARE(ImageEffect::red(image), ImageEffect::effect(image, 3, 0));
    QCOMPARE(ImageEffect::invert(image), ImageEffect::effect(image, 4, 0));
    QCOMPARE(ImageEffect::brightness(image, -20), ImageEffect::effect(image, 5, -20));
    // The comparisons above would also hold if both sides returned the picture untouched; this
    // rules that out for the negative.
    QVERIFY(ImageEffect::invert(image) != image);
}

void TestImageEffect::formats_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("format");

    // Pictures with a colour table come back as 32-bit pictures with the right colours.
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 100, 200), qRgb(255, 255, 255)});
    indexed.setPixel(0, 0, 0);
    indexed.setPixel(1, 0, 1);
    QTest::newRow("indexed 8-bit") << indexed << int(QImage::Format_RGB32);

    // QImage copies share their data until one is written to, so giving this one a new table
    // leaves the opaque picture as it was.
    QImage indexedAlpha = indexed;
    indexedAlpha.setColorTable({qRgba(10, 100, 200, 128), qRgb(255, 255, 255)});
    // One translucent table entry is enough to expect a format with alpha; the opaque table above
    // expects RGB32.
    QTest::newRow("indexed with alpha") << indexedAlpha << int(QImage::Format_ARGB32);

    QImage mono(2, 1, QImage::Format_Mono);
    mono.setColorTable({qRgb(10, 100, 200), qRgb(255, 255, 255)});
    mono.setPixel(0, 0, 0);
    mono.setPixel(1, 0, 1);
    QTest::newRow("monochrome") << mono << int(QImage::Format_RGB32);

    // Other formats keep their format, and their pixels hold the filtered colours.
    QImage premultiplied(2, 1, QImage::Format_ARGB32);
    premultiplied.setPixel(0, 0, qRgba(10, 100, 200, 128));
    premultiplied.setPixel(1, 0, qRgb(255, 255, 255));
    QTest::newRow("premultiplied") << premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                   << int(QImage::Format_ARGB32_Premultiplied);
    // This format and RGB32 store no alpha, so the first pixel becomes opaque on conversion and
    // formats() expects alpha 255 for it.
    QTest::newRow("24-bit") << premultiplied.convertToFormat(QImage::Format_RGB888) << int(QImage::Format_RGB888);
    QTest::newRow("32-bit") << premultiplied.convertToFormat(QImage::Format_RGB32) << int(QImage::Format_RGB32);
}

void TestImageEffect::formats()
{
    QFETCH(QImage, image);
    QFETCH(int, format);

    const QImage result = ImageEffect::invert(image);
    QCOMPARE(int(result.format()), format);
    QCOMPARE(result.size(), image.size());
    for (int x = 0; x < image.width(); ++x) {
        // pixelColor, unlike pixel, reads premultiplied pixels as plain colours.
        const QColor in = image.pixelColor(x, 0);
        // The expected colour comes from the input as stored, so (10, 100, 200) must turn into
        // (245, 155, 55) with its alpha kept, whatever the format.
        const QColor expected(255 - in.red(), 255 - in.green(), 255 - in.blue(), in.alpha());
        // A premultiplied pixel of alpha 128 keeps its colour to within rounding.
        ZEB_COMPARE_COLOR(result.pixelColor(x, 0), expected, 2);
    }
}

void TestImageEffect::unchangedPictures_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("type");
    QTest::newRow("null picture") << QImage() << 4;
    // The known filters turn an indexed picture into a 32-bit one; an unknown type must not even
    // do that.
    QTest::newRow("unknown type on an indexed picture") << onePixel(qRgb(1, 2, 3), QImage::Format_Indexed8) << 6;
}

void TestImageEffect::unchangedPictures()
{
    QFETCH(QImage, image);
    QFETCH(int, type);
    const QImage result = ImageEffect::effect(image, type, 0);
    QCOMPARE(result, image);
    QCOMPARE(result.format(), image.format());
}

ZEB_TEST(TestImageEffect)
#include "tst_imageeffect.moc"
