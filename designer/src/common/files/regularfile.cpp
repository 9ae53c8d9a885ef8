#include "files/regularfile.h"

#include <QFile>
#include <QFileInfo>

namespace RegularFile {

bool isRegular(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// A name that is not there, or a link whose target is not there, becomes a regular file
// when it is created.
static bool isRegularOrMissing(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() || !info.exists();
}

bool open(QFile &file, QIODevice::OpenMode mode)
{
    const bool creates = mode.testFlag(QIODevice::WriteOnly);
    if (!(creates ? isRegularOrMissing(file.fileName()) : isRegular(file.fileName()))) {
        return false;
    }
    return file.open(mode);
}

QImage readImage(const QString &path)
{
    if (!isRegular(path)) {
        return QImage();
    }
    return QImage(path);
}

bool isWritable(const QString &path)
{
    return !path.isEmpty() && isRegularOrMissing(path);
}

} // namespace RegularFile
