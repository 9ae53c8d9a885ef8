#ifndef GIFCHECK_H
#define GIFCHECK_H

// Reading back what the encoder wrote: once through giflib, as real viewers do, and once
// through a strict reader of our own that checks the LZW stream code by code.

#include <QImage>
#include <QString>
#include <QVector>

namespace GifCheck {

// A file as giflib decodes it: the frames composed onto the logical screen the way a viewer
// shows them (disposal "leave in place", transparent pixels keep what was there).
struct Decoded
{
    QString error; // empty when giflib read the file
    int width = 0;
    int height = 0;
    int loopCount = -1; // -1: no looping block
    QVector<int> delays;
    QVector<int> transparentIndex;
    QVector<QSize> frameSizes;
    QVector<QImage> composed; // RGB32, logical screen size
};
Decoded readWithGiflib(const QString &path);

// One image of a file as the strict reader saw it.
struct StrictImage
{
    QSize size;
    int minCodeSize = 0;
    QVector<int> subBlockLengths;
    int dataBytes = 0;
    int clearCodes = 0; // clear codes after the first one
    QVector<quint8> indices;
    QVector<QRgb> palette;
};

// Walks the whole file; returns an empty string or the first violation: a code beyond the
// dictionary at its width, a pixel count other than width x height, anything but a clear
// code before the end code, bits after it, a short sub-block before the last one.
QString readStrict(const QString &path, QVector<StrictImage> *images);

// Whole-file bytes, for layout checks.
QByteArray fileBytes(const QString &path);

} // namespace GifCheck

#endif // GIFCHECK_H
