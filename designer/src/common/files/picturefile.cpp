#include "files/picturefile.h"

#include "files/regularfile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <memory>

namespace PictureFile {

namespace {

qint64 area(const QSize &size)
{
    return qint64(size.width()) * size.height();
}

quint16 littleEndian16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 littleEndian32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Past INT_MAX is past every bound too.
int side(quint32 declared)
{
    return int(qMin<quint32>(declared, INT_MAX));
}

// Why a picture that declares `size` is not decoded when `left` pixels are left of the bound;
// empty when it is.
QString boundsRefusal(const QSize &size, qint64 left)
{
    if (!size.isValid()) {
        // A reader that cannot tell the size beforehand cannot be trusted with the file.
        return QStringLiteral("its size cannot be told before it is decoded");
    }
    if (!isPictureSize(size)) {
        return QStringLiteral("it declares %1 x %2 pixels, past %3 a side or %4 in all")
            .arg(size.width())
            .arg(size.height())
            .arg(largestPictureSide)
            .arg(largestPicturePixels);
    }
    if (area(size) > left) {
        return QStringLiteral("its pictures together declare more than %1 pixels").arg(largestPicturePixels);
    }
    return QString();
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
        return QSize(littleEndian16(head, 6), littleEndian16(head, 8));
    }
    const bool icon = head.size() >= 6 && littleEndian16(head, 0) == 0
        && (littleEndian16(head, 2) == 1 || littleEndian16(head, 2) == 2);
    if (!icon) {
        return QSize();
    }
    // No reader here takes more than the first 64 pictures of a file; a file that says it
    // holds more is looked at no further than the 256th.
    const int count = qMin<int>(littleEndian16(head, 4), 256);
    const qint64 start = device.pos();
    const QByteArray directory = device.peek(6 + 16 * count);
    QSize largest;
    for (int i = 0; i < count && 6 + 16 * i + 16 <= directory.size(); ++i) {
        if (!device.seek(start + littleEndian32(directory, 6 + 16 * i + 12))) {
            continue;
        }
        const QByteArray entry = device.read(24);
        if (entry.size() == 24 && entry.startsWith("\x89PNG\r\n\x1a\n") && entry.mid(12, 4) == "IHDR") {
            largest = largest.expandedTo(QSize(side(qFromBigEndian<quint32>(entry.constData() + 16)),
                                               side(qFromBigEndian<quint32>(entry.constData() + 20))));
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
    if (!RegularFile::open(file, QIODevice::ReadOnly)) {
        return images;
    }
    const auto refuse = [&](const QString &why) {
        RegularFile::reportRefused(path, why);
        return QList<QImage>();
    };
    if (file.size() > largestPictureFile) {
        return refuse(QStringLiteral("it holds more than %1 bytes").arg(largestPictureFile));
    }
    const QSize beyond = sizeBeyondReader(file);
    if (!beyond.isEmpty() && !isPictureSize(beyond)) {
        return refuse(boundsRefusal(beyond, largestPicturePixels));
    }

    // Resources are read by name, which finds their "@2x" forms as Qt's own loading does.
    // Files are read from the open file, the format told by the contents first and by the
    // name's suffix only when they tell nothing, as reading by name would.
    const bool resource = RegularFile::isResource(path);
    std::unique_ptr<QImageReader> reader;
    if (resource) {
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
    if (format.isEmpty()) {
        return images; // not a picture: nothing to refuse
    }
    const bool jumps = format == "ico" || format == "cur";
    const qreal ratio = resource ? 1 : ratioOfName(path);
    qint64 pixels = 0;
    while (images.size() < most) {
        // The size is read from the file's header before anything is decoded.
        const QSize declared = reader->size().expandedTo(beyond);
        const QString why = boundsRefusal(declared, largestPicturePixels - pixels);
        if (!why.isEmpty()) {
            if (images.isEmpty()) {
                return refuse(why);
            }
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

} // namespace PictureFile
