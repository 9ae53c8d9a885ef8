#include "files/regularfile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFile {

Q_LOGGING_CATEGORY(refusals, "zeb.files")

namespace {

#ifdef Q_OS_UNIX
// Write-only opens empty the file first, as QFile's do, unless they append, read as well or
// only create.
bool truncates(QIODevice::OpenMode mode)
{
    return mode.testFlag(QIODevice::Truncate)
        || (mode.testFlag(QIODevice::WriteOnly)
            && !(mode & (QIODevice::ReadOnly | QIODevice::Append | QIODevice::NewOnly)));
}

// The descriptor of `path` opened with `mode` when it is a regular file, else -1.  Opened
// without waiting: a pipe opens at once (or fails to, for writing with no reader), a device
// with no side effect on the terminal; what is not a regular file is then closed unread.
int openRegular(const QString &path, QIODevice::OpenMode mode)
{
    const bool reads = mode.testFlag(QIODevice::ReadOnly);
    const bool writes = mode.testFlag(QIODevice::WriteOnly) || mode.testFlag(QIODevice::Append);
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    flags |= reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
    if (writes && !mode.testFlag(QIODevice::ExistingOnly)) {
        flags |= O_CREAT;
    }
    if (writes && mode.testFlag(QIODevice::NewOnly)) {
        flags |= O_EXCL;
    }
    if (mode.testFlag(QIODevice::Append)) {
        flags |= O_APPEND;
    }
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return -1;
    }
    struct stat info;
    // The file is truncated only once it is known to be a regular file: O_TRUNC on the open
    // would have emptied whatever the name led to.
    const int status = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || status < 0
        || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0 || (writes && truncates(mode) && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}
#endif

bool openNamed(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
#ifdef Q_OS_UNIX
    const int fd = openRegular(path, mode);
    if (fd < 0) {
        return false;
    }
    if (!file.open(fd, mode & ~QIODevice::OpenMode(QIODevice::Truncate | QIODevice::NewOnly | QIODevice::ExistingOnly),
                   QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    const bool creates = mode & (QIODevice::WriteOnly | QIODevice::Append);
    if (!(creates ? isRegularOrMissing(path) : QFileInfo(path).isFile())) {
        return false;
    }
    return file.open(mode);
#endif
}

} // namespace

bool isResource(const QString &path)
{
    return path.startsWith(QLatin1Char(':'));
}

bool isRegularOrMissing(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() || !info.exists();
}

bool open(QFile &file, QIODevice::OpenMode mode)
{
    const QString path = file.fileName();
    if (path.isEmpty() || file.isOpen()) {
        return false;
    }
    if (isResource(path)) {
        return !(mode & (QIODevice::WriteOnly | QIODevice::Append)) && file.open(mode);
    }
    if (openNamed(file, path, mode)) {
        return true;
    }
    // Only to say why: the decision above was taken on the open file.
    if (!isRegularOrMissing(path)) {
        reportRefused(path, QStringLiteral("it is not a regular file"));
    }
    return false;
}

void reportRefused(const QString &name, const QString &why)
{
    static QMutex mutex;
    // A folder of thousands of refused names must not grow this without end: past the bound
    // the names said so far are said again once more.
    static QSet<QString> said;
    const QString entry = name + QLatin1Char('\n') + why;
    {
        const QMutexLocker lock(&mutex);
        if (said.contains(entry)) {
            return;
        }
        if (said.size() >= 1024) {
            said.clear();
        }
        said.insert(entry);
    }
    qCWarning(refusals, "%s is refused: %s", qUtf8Printable(name), qUtf8Printable(why));
}

} // namespace RegularFile
