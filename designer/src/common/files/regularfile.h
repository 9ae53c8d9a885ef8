#ifndef ZEB_REGULARFILE_H
#define ZEB_REGULARFILE_H

#include <QIODevice>
#include <QImage>
#include <QString>

class QFile;

// What the library opens by a name that a caller, a folder or a drop handed it is a regular
// file or a link to one.  A named pipe would block the opener until some other process opened
// its other end, which may be never, and a device can be read without end: any other kind of
// name is taken as a file that cannot be opened.
namespace RegularFile {

// Whether `path` names a regular file, links followed.
bool isRegular(const QString &path);

// Opens `file` by its file name with `mode` when the name is a regular file; a name that is
// not there yet may be opened for writing, which creates it.  False, with `file` left
// closed, for anything else or when the open fails.
bool open(QFile &file, QIODevice::OpenMode mode);

// The picture in `path` (format from its contents), or a null picture when `path` names no
// regular file or holds no picture.
QImage readImage(const QString &path);

// Whether `path` may be written as a picture file: a regular file, or nothing yet.
bool isWritable(const QString &path);

} // namespace RegularFile

#endif // ZEB_REGULARFILE_H
