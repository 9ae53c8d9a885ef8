#include "files/regularfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFile {

namespace {

bool isResource(const QString &path)
{
    return path.startsWith(QLatin1Char(':'));
}

// A name that is not there, or a link whose target is not there, becomes a regular file when
// it is created.
bool isRegularOrMissing(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() || !info.exists();
}

// Write-only opens empty the file first, as QFile's do, unless they append, read as well or
// only create.
bool truncates(QIODevice::OpenMode mode)
{
    return mode.testFlag(QIODevice::Truncate)
        || (mode.testFlag(QIODevice::WriteOnly)
            && !(mode & (QIODevice::ReadOnly | QIODevice::Append | QIODevice::NewOnly)));
}

#ifdef Q_OS_UNIX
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

qint64 area(const QSize &size)
{
    return qint64(size.width()) * size.height();
}

quint32 littleEndian(const QByteArray &bytes, int at, int length)
{
    quint32 value = 0;
    for (int i = length - 1; i >= 0; --i) {
        value = value << 8 | uchar(bytes.at(at + i));
    }
    return value;
}

quint32 bigEndian(const QByteArray &bytes, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        value = value << 8 | uchar(bytes.at(at + i));
    }
    return value;
}

// The largest size a picture file declares where Qt's readers decode at a size other than
// the one they tell beforehand: the logical screen of a GIF, which every frame is decoded at
// whatever size the frame declares, and the PNG pictures inside an icon or a cursor file,
// which are decoded at the size of their own header, not the one of the icon's directory.
// An empty size for other files.  `device` is left where it was.
QSize sizeBeyondReader(QIODevice &device)
{
    const QByteArray head = device.peek(10);
    if (head.size() == 10 && (head.startsWith("GIF87a") || head.startsWith("GIF89a"))) {
        return QSize(int(littleEndian(head, 6, 2)), int(littleEndian(head, 8, 2)));
    }
    const bool icon = head.size() >= 6 && littleEndian(head, 0, 2) == 0
        && (littleEndian(head, 2, 2) == 1 || littleEndian(head, 2, 2) == 2);
    if (!icon) {
        return QSize();
    }
    // No reader here takes more than the first 64 pictures of a file; a file that says it
    // holds more is looked at no further than the 256th.
    const int count = qMin<int>(int(littleEndian(head, 4, 2)), 256);
    const qint64 start = device.pos();
    const QByteArray directory = device.peek(6 + 16 * count);
    QSize largest;
    for (int i = 0; i < count && 6 + 16 * i + 16 <= directory.size(); ++i) {
        const qint64 offset = littleEndian(directory, 6 + 16 * i + 12, 4);
        if (!device.seek(start + offset)) {
            continue;
        }
        const QByteArray entry = device.read(24);
        if (entry.size() == 24 && entry.startsWith("\x89PNG\r\n\x1a\n") && entry.mid(12, 4) == "IHDR") {
            const quint32 width = bigEndian(entry, 16);
            const quint32 height = bigEndian(entry, 20);
            // Past INT_MAX is past every bound too.
            largest = largest.expandedTo(QSize(int(qMin<quint32>(width, INT_MAX)), int(qMin<quint32>(height, INT_MAX))));
        }
    }
    device.seek(start);
    return largest;
}

// The device pixel ratio that a name ending in "@2x" to "@9x" gives a picture, as Qt's own
// loading by name does.
qreal ratioOfName(const QString &path)
{
    if (qEnvironmentVariableIsSet("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING")) {
        return 1;
    }
    const QString base = QFileInfo(path).baseName();
    const int n = base.size();
    if (n >= 3 && base.at(n - 3) == QLatin1Char('@') && base.at(n - 1) == QLatin1Char('x')
        && base.at(n - 2) >= QLatin1Char('2') && base.at(n - 2) <= QLatin1Char('9')) {
        return base.at(n - 2).digitValue();
    }
    return 1;
}

} // namespace

bool open(QFile &file, QIODevice::OpenMode mode)
{
    const QString path = file.fileName();
    if (path.isEmpty() || file.isOpen()) {
        return false;
    }
    if (isResource(path)) {
        return !(mode & (QIODevice::WriteOnly | QIODevice::Append)) && file.open(mode);
    }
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

bool isPictureSize(const QSize &size)
{
    return size.isValid() && size.width() <= largestPictureSide && size.height() <= largestPictureSide
        && area(size) <= largestPicturePixels;
}

QList<QImage> readImages(const QString &path, int most)
{
    QList<QImage> images;
    if (path.isEmpty() || most <= 0) {
        return images;
    }
    QFile file(path);
    if (!open(file, QIODevice::ReadOnly) || file.size() > largestPictureFile) {
        return images;
    }
    const QSize beyond = sizeBeyondReader(file);
    if (!beyond.isEmpty() && !isPictureSize(beyond)) {
        return images;
    }

    // Resources are read by name, which finds their "@2x" forms as Qt's own loading does.
    // Files are read from the open file, the format told by the contents first and by the
    // name's suffix only when they tell nothing, as reading by name would.
    std::unique_ptr<QImageReader> reader;
    if (isResource(path)) {
        file.close();
        reader.reset(new QImageReader(path));
    } else {
        reader.reset(new QImageReader(&file));
        const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
        if (!reader->canRead() && !suffix.isEmpty()) {
            file.seek(0);
            reader.reset(new QImageReader(&file, suffix));
        }
    }
    // Icon files hold their pictures side by side: each is reached by a jump.  Other files
    // hand out their frames one read after another.
    const QByteArray format = reader->format();
    const bool jumps = format == "ico" || format == "cur";
    const qreal ratio = isResource(path) ? 1 : ratioOfName(path);
    qint64 pixels = 0;
    while (images.size() < most) {
        // The size is read from the file's header before anything is decoded; a reader that
        // cannot tell it cannot be trusted with the file.
        const QSize declared = reader->size().expandedTo(beyond);
        if (!isPictureSize(declared) || pixels + area(declared) > largestPicturePixels) {
            break;
        }
        QImage image;
        if (!reader->read(&image) || !isPictureSize(image.size())) {
            break;
        }
        pixels += area(image.size());
        if (ratio != 1) {
            image.setDevicePixelRatio(ratio);
        }
        images << image;
        if (jumps ? !reader->jumpToNextImage() : !reader->canRead()) {
            break;
        }
    }
    return images;
}

QImage readImage(const QString &path)
{
    const QList<QImage> images = readImages(path, 1);
    return images.isEmpty() ? QImage() : images.first();
}

bool isWritable(const QString &path)
{
    return !path.isEmpty() && !isResource(path) && isRegularOrMissing(path);
}

std::unique_ptr<QSaveFile> startReplacing(const QString &path)
{
    // The name itself is never opened: the new file is made beside it and renamed onto it,
    // so a pipe put in its place after this look is replaced, not waited on.
    if (!isWritable(path)) {
        return nullptr;
    }
    std::unique_ptr<QSaveFile> file(new QSaveFile(path));
    if (!file->open(QIODevice::WriteOnly)) {
        return nullptr;
    }
    return file;
}

bool commit(QSaveFile &file)
{
    // A write that fails only when the buffer is flushed leaves the commit's own close
    // succeeding, which would put a cut file in place of the whole one: every byte must be in
    // the new file before it is committed.
    if (!file.isOpen() || file.error() != QFileDevice::NoError || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool replace(const QString &path, const QByteArray &content)
{
    const std::unique_ptr<QSaveFile> file = startReplacing(path);
    if (!file) {
        return false;
    }
    if (file->write(content) != content.size()) {
        file->cancelWriting();
        return false;
    }
    return commit(*file);
}

bool saveImage(const QImage &image, const QString &path, const char *format)
{
    if (image.isNull() || !isWritable(path)) {
        return false;
    }
    // Encoded in memory first: an unknown format or a failing encoder then writes nothing.
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        return false;
    }
    buffer.close();
    return replace(path, content);
}

} // namespace RegularFile
