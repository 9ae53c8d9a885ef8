/*
 * Turns a GIF on disk back into pictures, palettes and stream figures that a test can compare.
 * readWithGiflib leaves the parsing to the library and paints the frames itself, one over the
 * other, on a single canvas. readStrict loads the bytes through fileBytes, steps over them with a
 * Cursor and hands an image's joined sub-blocks to decodeLzw, which fills in the indices and
 * counts. Both report trouble as text, so a caller looks at that text before using the results.
 */
#include "gifcheck.h"

#include <QFile>

#include <gif_lib.h>

#include <cstring>

namespace GifCheck {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

Decoded readWithGiflib(const QString &path)
{
    Decoded result;
    int error = 0;
    GifFileType *gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif) {
        result.error = QStringLiteral("open: %1").arg(GifErrorString(error));
        return result;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        // The message has to be taken from gif->Error before DGifCloseFile, which frees gif.
        result.error = QStringLiteral("slurp: %1").arg(GifErrorString(gif->Error));
        DGifCloseFile(gif, &error);
        return result;
    }

    result.width = gif->SWidth;
    result.height = gif->SHeight;
    QImage canvas(result.width, result.height, QImage::Format_RGB32);
    canvas.fill(Qt::black);

    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &image = gif->SavedImages[i];
        // The loop block is two neighbouring entries: the application name, then 3 bytes holding 1
        // and the count, low byte first. Bytes 1, 44, 1 would give 44 | (1 << 8) = 300. Stopping
        // at e + 1 keeps next inside the array.
        for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock &block = image.ExtensionBlocks[e];
            const ExtensionBlock &next = image.ExtensionBlocks[e + 1];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
                && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0
                && next.Function == CONTINUE_EXT_FUNC_CODE && next.ByteCount == 3 && next.Bytes[0] == 1) {
                result.loopCount = next.Bytes[1] | (next.Bytes[2] << 8);
            }
        }

        GraphicsControlBlock control;
        control.DelayTime = -1;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &control);
        result.delays.append(control.DelayTime);
        result.transparentIndex.append(control.TransparentColor);

        const GifImageDesc &desc = image.ImageDesc;
        result.frameSizes.append(QSize(desc.Width, desc.Height));
        const ColorMapObject *map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const int index = image.RasterBits[y * desc.Width + x];
                // A skipped pixel keeps the canvas colour. NO_TRANSPARENT_COLOR is negative, so it
                // matches no index of a frame without transparency.
                if (index == control.TransparentColor || !map || index >= map->ColorCount) {
                    continue;
                }
                const GifColorType &c = map->Colors[index];
                const int cx = desc.Left + x;
                const int cy = desc.Top + y;
                if (cx < canvas.width() && cy < canvas.height()) {
                    canvas.setPixel(cx, cy, qRgb(c.Red, c.Green, c.Blue));
                }
            }
        }
        // A snapshot, since the next frame goes on painting on the same canvas.
        result.composed.append(canvas.copy());
    }
    DGifCloseFile(gif, &error);
    return result;
}

namespace {

// Reads forward from pos and never past the end: a read there yields 0 and sets failed, which
// stays set. Callers may therefore move pos beyond the end and find out at the next read. The
// array is held by reference and must outlive the cursor.
struct Cursor
{
    const QByteArray &bytes;
    int pos = 0;
    bool failed = false;

    int byte()
    {
        if (pos >= bytes.size()) {
            failed = true;
            return 0;
        }
        return quint8(bytes.at(pos++));
    }
    int word()
    {
        // The low byte needs a statement of its own because C++ leaves the evaluation order of the
        // two operands of | open.
        const int low = byte();
        return low | (byte() << 8);
    }
};

// Unpacks codes, lowest bit first, and rebuilds a string by following prefix links back to a
// single colour. After an error the image keeps the pixels decoded so far. With minCodeSize 8 the
// clear code is 256, the end code 257, new strings start at 258 and codes are 9 bits wide at
// first.
QString decodeLzw(const QByteArray &data, StrictImage *image)
{
    const int total = image->size.width() * image->size.height();
    const int minCode = image->minCodeSize;
    if (minCode < 2 || minCode > 8) {
        return QStringLiteral("minimum code size %1 outside 2..8").arg(minCode);
    }
    const int clear = 1 << minCode;
    const int end = clear + 1;

    QVector<int> prefix(4096, -1);
    QVector<quint8> suffix(4096, 0);
    QVector<quint8> first(4096, 0);
    for (int i = 0; i < clear; ++i) {
        suffix[i] = quint8(i);
        first[i] = quint8(i);
    }

    const qint64 totalBits = qint64(data.size()) * 8;
    qint64 bit = 0;
    int width = minCode + 1;
    int next = clear + 2;
    int previous = -1;
    bool sawCode = false;
    bool ended = false;
    QVector<quint8> string;

    while (!ended) {
        if (bit + width > totalBits) {
            return QStringLiteral("data ends without an end code after %1 pixels").arg(image->indices.size());
        }
        int code = 0;
        for (int i = 0; i < width; ++i, ++bit) {
            code |= ((quint8(data.at(int(bit / 8))) >> (bit % 8)) & 1) << i;
        }
        if (code == clear) {
            if (sawCode) {
                ++image->clearCodes;
            }
            sawCode = true;
            width = minCode + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        sawCode = true;
        if (code == end) {
            ended = true;
            break;
        }
        if (image->indices.size() == total) {
            return QStringLiteral("code %1 after the last pixel").arg(code);
        }
        if (previous < 0) {
            if (code >= clear) {
                return QStringLiteral("code %1 right after a clear code is not a colour").arg(code);
            }
            image->indices.append(quint8(code));
            previous = code;
            continue;
        }

        string.clear();
        if (code < next) {
            for (int c = code; c >= 0; c = prefix[c]) {
                string.prepend(suffix[c]);
            }
        } else if (code == next && next < 4096) {
            // The code names the entry that is only about to be added, which happens when a string
            // repeats its own start: it is the previous string plus that string's first colour.
            // Codes 65 and 258 right after a clear give 65, then 65 65.
            for (int c = previous; c >= 0; c = prefix[c]) {
                string.prepend(suffix[c]);
            }
            string.append(first[previous]);
        } else {
            return QStringLiteral("code %1 beyond the dictionary (next %2) at width %3")
                .arg(code).arg(next).arg(width);
        }
        if (image->indices.size() + string.size() > total) {
            return QStringLiteral("more than %1 pixels").arg(total);
        }
        image->indices += string;

        if (next < 4096) {
            prefix[next] = previous;
            suffix[next] = string.first();
            first[next] = first[previous];
            ++next;
            // The width grows as soon as the next free number no longer fits: once entry 511 is
            // stored, next is 512 and the following code has 10 bits. With 4096 entries the table
            // is full, and codes stay 12 bits wide until a clear code.
            if (next == (1 << width) && width < 12) {
                ++width;
            }
        }
        previous = code;
    }

    if (image->indices.size() != total) {
        return QStringLiteral("%1 pixels instead of %2").arg(image->indices.size()).arg(total);
    }
    const qint64 left = totalBits - bit;
    if (left >= 8) {
        return QStringLiteral("%1 bits after the end code").arg(left);
    }
    for (qint64 i = bit; i < totalBits; ++i) {
        if ((quint8(data.at(int(i / 8))) >> (i % 8)) & 1) {
            return QStringLiteral("padding after the end code is not zero");
        }
    }
    return QString();
}

} // namespace

// On an error, images still holds the ones appended before it. The vector is not emptied first,
// and its size numbers the image in the message.
QString readStrict(const QString &path, QVector<StrictImage> *images)
{
    const QByteArray bytes = fileBytes(path);
    if (!bytes.startsWith("GIF89a")) {
        return QStringLiteral("no GIF89a header");
    }
    Cursor in{bytes, 6};
    in.word();
    in.word();
    const int screenFlags = in.byte();
    in.byte();
    in.byte();
    if (screenFlags & 0x80) {
        // Screen flags of 0xF0 mean 2 entries, so 6 bytes are skipped and the blocks start at 6 +
        // 7 + 6 = 19.
        in.pos += 3 * (1 << ((screenFlags & 7) + 1));
    }

    for (;;) {
        const int introducer = in.byte();
        if (in.failed) {
            return QStringLiteral("file ends without a trailer");
        }
        if (introducer == 0x3B) {
            if (in.pos != bytes.size()) {
                return QStringLiteral("%1 bytes after the trailer").arg(bytes.size() - in.pos);
            }
            return QString();
        }
        if (introducer == 0x21) {
            in.byte();
            for (int length = in.byte(); length != 0 && !in.failed; length = in.byte()) {
                // A length that leads past the end makes the next read fail, which ends this loop
                // and is then reported as a missing trailer.
                in.pos += length;
            }
            continue;
        }
        if (introducer != 0x2C) {
            return QStringLiteral("unknown block 0x%1 at %2").arg(introducer, 0, 16).arg(in.pos - 1);
        }

        StrictImage image;
        in.word();
        in.word();
        const int w = in.word();
        const int h = in.word();
        image.size = QSize(w, h);
        const int flags = in.byte();
        if (flags & 0x80) {
            const int entries = 1 << ((flags & 7) + 1);
            for (int i = 0; i < entries; ++i) {
                // Red and green are read beforehand because the order in which function arguments
                // are evaluated is unspecified.
                const int r = in.byte();
                const int g = in.byte();
                image.palette.append(qRgb(r, g, in.byte()));
            }
        }
        image.minCodeSize = in.byte();
        QByteArray data;
        for (int length = in.byte(); length != 0; length = in.byte()) {
            if (in.failed || in.pos + length > bytes.size()) {
                return QStringLiteral("image data runs past the end of the file");
            }
            // Checked when a further block arrives, so only the final one may be shorter than 255:
            // lengths 255, 255, 40 pass, while 255, 40, 255 fail at the third.
            if (!image.subBlockLengths.isEmpty() && image.subBlockLengths.last() != 255) {
                return QStringLiteral("a sub-block of %1 bytes is not the last").arg(image.subBlockLengths.last());
            }
            image.subBlockLengths.append(length);
            data += bytes.mid(in.pos, length);
            in.pos += length;
        }
        image.dataBytes = data.size();
        const QString problem = decodeLzw(data, &image);
        if (!problem.isEmpty()) {
            return QStringLiteral("image %1: %2").arg(images->size()).arg(problem);
        }
        images->append(image);
    }
}

} // namespace GifCheck
