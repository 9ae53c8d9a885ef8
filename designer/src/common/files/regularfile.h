#ifndef ZEB_REGULARFILE_H
#define ZEB_REGULARFILE_H

#include <QIODevice>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>

class QByteArray;
class QFile;
class QSaveFile;

// What the library opens by a name that a caller, a folder, a drop or a setting handed it is a
// regular file or a link to one.  A named pipe would block the opener until some other process
// opened its other end, which may be never, and a device can be read without end: any other
// kind of name is taken as a file that cannot be opened.  The kind is decided on the open file
// itself (opened without waiting, then looked at), never by looking at the name and opening it
// afterwards, so a pipe that another process renames onto a picture between the two cannot
// make the open wait.  Names that begin with ":" are the library's own resources and are read
// as they are.
//
// Pictures are decoded only up to a size that no control shows: at most `largestPictureSide`
// (16384) pixels a side and `largestPicturePixels` (2^26, as many as 8192 x 8192, 256 MB at
// four bytes a pixel) in all: twice an 8K screen, or a camera's photograph.  The size a file
// declares is read before anything is decoded, so a file of a few hundred bytes that declares
// 40000 x 40000 pixels is refused without the gigabytes it asks for being taken; a file of more
// than `largestPictureFile` bytes is not read at all.
//
// Writes that replace a file go to a new file beside it, which takes its place only once every
// byte has been written and flushed: a full disk or an error half-way leaves the old file as
// it was, and the write reports failure.
namespace RegularFile {

constexpr int largestPictureSide = 16384;
constexpr qint64 largestPicturePixels = qint64(1) << 26;
// An uncompressed picture at the pixel bound, with room for its headers.
constexpr qint64 largestPictureFile = largestPicturePixels * 4 + 1024 * 1024;

// Opens `file`, whose file name is set, with `mode` when the name is a regular file or a link
// to one; a name that is not there yet may be opened for writing, which creates it.  False,
// with `file` left closed, for anything else or when the open fails.  The file is opened by
// descriptor: its fileName() is empty afterwards.
bool open(QFile &file, QIODevice::OpenMode mode);

// Whether a picture of `size` lies within the bounds above.
bool isPictureSize(const QSize &size);

// The picture in `path` (format from its contents, else from the name's suffix), or a null
// picture when `path` names no regular file, holds no picture or declares one past the bounds.
QImage readImage(const QString &path);

// Every picture that `path` holds, in order (the sizes of an icon, the frames of a film), up
// to `most` of them and as long as all of them together stay within the pixel bound; empty
// when the first cannot be read.
QList<QImage> readImages(const QString &path, int most = 64);

// Whether `path` may be replaced by a write: a regular file, or nothing yet.
bool isWritable(const QString &path);

// Starts a write that is to replace `path` whole: an open file beside it, to write to and then
// hand to commit().  Null when `path` names something that is not a regular file or when no
// file can be made beside it.  Dropping it without commit() leaves `path` untouched.
std::unique_ptr<QSaveFile> startReplacing(const QString &path);

// Puts what was written to `file` in the place of its name once the last byte has reached the
// disk; false, with the name left as it was, when any write or the flush failed.
bool commit(QSaveFile &file);

// Replaces `path` by `content`, whole or not at all.
bool replace(const QString &path, const QByteArray &content);

// Writes `image` as `format` in the place of `path`, whole or not at all; false, with nothing
// written, for a format that cannot be written.
bool saveImage(const QImage &image, const QString &path, const char *format);

} // namespace RegularFile

#endif // ZEB_REGULARFILE_H
