#ifndef ZEB_REGULARFILE_H
#define ZEB_REGULARFILE_H

#include <QIODevice>
#include <QLoggingCategory>
#include <QString>

class QFile;

// What the library opens by a name that a caller, a folder, a drop or a setting handed it is a
// regular file or a link to one.  A named pipe would block the opener until some other process
// opened its other end, which may be never, and a device can be read without end: any other
// kind of name is taken as a file that cannot be opened.  On Unix the kind is decided on the
// open file itself (opened without waiting, then looked at), so a pipe that another process
// renames onto a picture while it is opened cannot make the open wait.  Elsewhere the name is
// looked at first and opened afterwards, which does not catch a pipe put in its place between
// the two.  Names that begin with ":" are the library's own resources and are read as they
// are.
//
// A name refused for what it is (not a regular file here, or a picture past the bounds or a
// drawing that names another file, see picturefile.h) is said once, with the reason, through
// Qt's message log in the category "zeb.files" (QT_LOGGING_RULES="zeb.files=false" keeps it
// quiet); a name that is simply not there is not.
namespace RegularFile {

Q_DECLARE_LOGGING_CATEGORY(refusals)

// Whether `path` names one of the library's resources.
bool isResource(const QString &path);

// Whether `path` names a regular file or a link to one, or nothing yet: a name that a write
// creates as a regular file, a link whose target is not there among them.
bool isRegularOrMissing(const QString &path);

// Opens `file`, whose file name is set, with `mode` when the name is a regular file or a link
// to one; a name that is not there yet may be opened for writing, which creates it.  False,
// with `file` left closed, for anything else or when the open fails.  The file is opened by
// descriptor: its fileName() is empty afterwards.
bool open(QFile &file, QIODevice::OpenMode mode);

// Says through the log that `name` is refused and `why` ("it is not a regular file"): once
// for each name and reason, however often it is refused again.
void reportRefused(const QString &name, const QString &why);

} // namespace RegularFile

#endif // ZEB_REGULARFILE_H
