#ifndef ZEB_PICTUREFILE_H
#define ZEB_PICTUREFILE_H

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Pictures read from a name given, opened as regularfile.h opens a name, and decoded only up
// to a size that no control shows: at most `largestPictureSide` (16384) pixels a side and
// `largestPicturePixels` (2^26, as many as 8192 x 8192, 256 MB at four bytes a pixel) in all:
// twice an 8K screen, or a camera's photograph.  The size a file declares is read before
// anything is decoded, so a file of a few hundred bytes that declares 40000 x 40000 pixels is
// refused without the gigabytes it asks for being taken; a file of more than
// `largestPictureFile` bytes is not read at all.
//
// A picture reaches no other file.  Qt's reader of SVG drawings opens by itself, by name,
// every file that an `<image>` or a style sheet instruction of the drawing names, and decodes
// every picture the drawing holds as a `data:` address: a drawing that names a file is
// refused (a name relative to the drawing too), as is a compressed drawing (.svgz), whose
// names cannot be looked at before Qt's reader follows them; the pictures a drawing holds are
// held to the bounds above, all of them together, before the drawing is handed to Qt.
//
// A refused picture is said once through the log (see regularfile.h).
namespace PictureFile {

constexpr int largestPictureSide = 16384;
constexpr qint64 largestPicturePixels = qint64(1) << 26;
// An uncompressed picture at the pixel bound, with room for its headers.
constexpr qint64 largestPictureFile = largestPicturePixels * 4 + 1024 * 1024;

// Whether a picture of `size` lies within the bounds above.
bool isPictureSize(const QSize &size);

// The picture in `path` (format from its contents, else from the name's suffix; the first
// frame of a film), or a null picture when `path` names no regular file, holds no picture or
// is refused.
QImage readImage(const QString &path);

// The sizes an icon file (.ico, .cur) holds, in order, up to `most` of them and as long as
// all of them together stay within the pixel bound; the one picture of any other file, as
// readImage() gives it.  Empty when the first cannot be read.
QList<QImage> readSizes(const QString &path, int most = 64);

} // namespace PictureFile

#endif // ZEB_PICTUREFILE_H
