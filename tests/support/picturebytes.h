#ifndef ZEB_TEST_PICTUREBYTES_H
#define ZEB_TEST_PICTUREBYTES_H

// Picture files put together byte by byte: files of a few hundred bytes that declare huge
// sizes, as a hostile or broken file does (a decoder that trusts the declared size asks for
// gigabytes before it finds out that the data ends after a few rows), icon files of several
// pictures and animated GIFs, which Qt's writer does not make, SVG drawings that name other
// files or hold pictures; and the files written.

#include <QByteArray>
#include <QFile>
#include <QRgb>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace ZebTest {

namespace PictureBytesDetail {

inline QByteArray bigEndian(quint32 value)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += char((value >> shift) & 0xFF);
    }
    return bytes;
}

inline QByteArray littleEndian16(quint32 value)
{
    return QByteArray(1, char(value & 0xFF)) + char((value >> 8) & 0xFF);
}

inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

inline QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

} // namespace PictureBytesDetail

// A grey PNG of `depth` bits per pixel (1 or 8) that declares `size`: a valid header, then the
// first rows only, as zeros.
inline QByteArray pngDeclaring(const QSize &size, int depth = 1)
{
    using namespace PictureBytesDetail;
    const QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height())) + char(depth)
        + QByteArray("\x00\x00\x00\x00", 4); // grey, deflate, no filter, no interlace
    const QByteArray rows(8 * (1 + (qint64(size.width()) * depth + 7) / 8), '\0');
    const QByteArray zlib = qCompress(rows, 9).mid(4); // without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", zlib)
        + pngChunk("IEND", QByteArray());
}

// A GIF whose logical screen, which every frame is shown on, is `screen`, with one frame of
// a single pixel.
inline QByteArray gifOnScreen(const QSize &screen)
{
    using namespace PictureBytesDetail;
    QByteArray gif("GIF89a");
    gif += littleEndian16(quint32(screen.width())) + littleEndian16(quint32(screen.height()));
    gif += QByteArray("\x80\x00\x00", 3);                 // a global table of two colours
    gif += QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6);     // black, white
    gif += ',' + littleEndian16(0) + littleEndian16(0) + littleEndian16(1) + littleEndian16(1) + '\0';
    gif += QByteArray("\x02\x02\x44\x01\x00", 5);         // clear, pixel 0, end: one sub-block
    gif += ';';
    return gif;
}

// An icon file of the PNG pictures `pngs`, its directory giving each the size `sides` (0 for
// 256 and more), in order.
inline QByteArray iconOf(const QList<QByteArray> &pngs, const QList<int> &sides)
{
    using namespace PictureBytesDetail;
    QByteArray icon = littleEndian16(0) + littleEndian16(1) + littleEndian16(quint32(pngs.size()));
    quint32 offset = quint32(6 + 16 * pngs.size());
    for (int i = 0; i < pngs.size(); ++i) {
        const char side = char(sides.at(i) & 0xFF);
        icon += QByteArray(1, side) + side + QByteArray("\x00\x00", 2) + littleEndian16(1) + littleEndian16(32);
        const quint32 length = quint32(pngs.at(i).size());
        icon += littleEndian16(length & 0xFFFF) + littleEndian16(length >> 16);
        icon += littleEndian16(offset & 0xFFFF) + littleEndian16(offset >> 16);
        offset += length;
    }
    for (const QByteArray &png : pngs) {
        icon += png;
    }
    return icon;
}

// An icon file whose directory says 256 x 256 and whose one picture is `png`.
inline QByteArray iconHolding(const QByteArray &png)
{
    return iconOf({png}, {0});
}

// An SVG drawing that declares `size` as its own.
inline QByteArray svgDeclaring(const QSize &size)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>")
        .arg(size.width())
        .arg(size.height())
        .toLatin1();
}

// An SVG drawing of `size` whose `<image>` elements, one over the whole drawing for each of
// `targets`, show what the targets name: a file name, or a picture held in the drawing as a
// `data:` address (see heldPicture()).
inline QByteArray svgShowing(const QStringList &targets, const QSize &size = QSize(40, 30))
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                                 " width=\"%1\" height=\"%2\">")
                      .arg(size.width())
                      .arg(size.height());
    for (const QString &target : targets) {
        svg += QStringLiteral("<image x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" xlink:href=\"%3\"/>")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(target.toHtmlEscaped());
    }
    return (svg + QStringLiteral("</svg>")).toUtf8();
}

// The `data:` address of the PNG picture `png`, as a drawing holds it.
inline QString heldPicture(const QByteArray &png)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// An animated GIF of one pixel, a frame of each of `colours` (four at most), in order.
inline QByteArray gifFrames(const QList<QRgb> &colours)
{
    using namespace PictureBytesDetail;
    QByteArray gif("GIF89a");
    gif += littleEndian16(1) + littleEndian16(1);
    gif += QByteArray("\x81\x00\x00", 3); // a global table of four colours
    for (int i = 0; i < 4; ++i) {
        const QRgb colour = colours.value(i);
        gif += char(qRed(colour));
        gif += char(qGreen(colour));
        gif += char(qBlue(colour));
    }
    for (int i = 0; i < colours.size() && i < 4; ++i) {
        gif += ',' + littleEndian16(0) + littleEndian16(0) + littleEndian16(1) + littleEndian16(1) + '\0';
        // Codes of three bits: clear (4), the pixel's colour, end (5).
        gif += QByteArray("\x02\x02", 2) + littleEndian16(quint32(4 | i << 3 | 5 << 6)) + '\0';
    }
    gif += ';';
    return gif;
}

// `bytes` compressed as gzip does, as a compressed SVG drawing (.svgz) is.
inline QByteArray gzipOf(const QByteArray &bytes)
{
    using namespace PictureBytesDetail;
    // qCompress gives Qt's length, a zlib header of two bytes, the deflated data and a check
    // of four: gzip wants the deflated data between a header and a trailer of its own.
    const QByteArray zlib = qCompress(bytes, 9);
    const QByteArray deflated = zlib.mid(6, zlib.size() - 10);
    QByteArray gzip("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\xff", 10);
    const quint32 crc = crc32(bytes);
    const quint32 length = quint32(bytes.size());
    gzip += deflated + littleEndian16(crc & 0xFFFF) + littleEndian16(crc >> 16) + littleEndian16(length & 0xFFFF)
        + littleEndian16(length >> 16);
    return gzip;
}

// Writes `bytes` to a file at `path`, made or emptied first: whether all of them were written.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace ZebTest

#endif // ZEB_TEST_PICTUREBYTES_H
