#ifndef ZEB_WHOLEFILE_H
#define ZEB_WHOLEFILE_H

#include <QString>

#include <memory>

class QByteArray;
class QImage;
class QSaveFile;

// Writes that replace a file whole or not at all.  What is written goes to a new file beside
// the name, which takes its place only once every byte has been written and flushed: a full
// disk or an error half-way leaves the old file as it was, and the write reports failure.
//
// A new file in the old one's place is not the old file written over, and that is the price
// of whole-or-nothing: another hard link to the old file keeps the old content, the file
// belongs afterwards to whoever saved it (its permissions are kept), and a link that leads
// round in a loop is replaced by a plain file.  A link to a file is followed: the file it
// leads to is replaced and the link stays.  Only a regular file, or a name that is not there
// yet, is replaced: a named pipe, a device or a folder is refused.
namespace WholeFile {

// Whether `path` may be replaced by a write: a regular file, or nothing yet.
bool canReplace(const QString &path);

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

} // namespace WholeFile

#endif // ZEB_WHOLEFILE_H
