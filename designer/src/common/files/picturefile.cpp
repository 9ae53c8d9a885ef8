#include "files/picturefile.h"

#include "files/regularfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringRef>
#include <QVector>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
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

// The sizes a picture file declares where Qt's readers decode at a size other than the one
// they tell beforehand: the logical screen of a GIF, which every frame is decoded at whatever
// size the frame declares, and the PNG pictures inside an icon or a cursor file, which are
// decoded at the size of their own header, not the one of the icon's directory.
struct SizesBeyondReader
{
    QSize everyPicture;
    QVector<QSize> iconEntries;

    // What the picture at `index` is decoded at, at the least.
    QSize of(int index) const { return everyPicture.expandedTo(iconEntries.value(index)); }
};

// The sizes beyond the reader of the picture file in `device`, of the first `most` pictures
// of an icon file.  `device` is left where it was.
SizesBeyondReader sizesBeyondReader(QIODevice &device, int most)
{
    SizesBeyondReader sizes;
    const QByteArray head = device.peek(10);
    if (head.size() == 10 && (head.startsWith("GIF87a") || head.startsWith("GIF89a"))) {
        sizes.everyPicture = QSize(littleEndian16(head, 6), littleEndian16(head, 8));
        return sizes;
    }
    const bool icon = head.size() >= 6 && littleEndian16(head, 0) == 0
        && (littleEndian16(head, 2) == 1 || littleEndian16(head, 2) == 2);
    if (!icon) {
        return sizes;
    }
    // Every entry a read may reach is looked at, whatever `most` asks for.
    const int count = qMin<int>(littleEndian16(head, 4), most);
    const qint64 start = device.pos();
    const QByteArray directory = device.peek(6 + 16 * qint64(count));
    for (int i = 0; i < count && 6 + 16 * i + 16 <= directory.size(); ++i) {
        QSize size;
        if (device.seek(start + littleEndian32(directory, 6 + 16 * i + 12))) {
            const QByteArray entry = device.read(24);
            if (entry.size() == 24 && entry.startsWith("\x89PNG\r\n\x1a\n") && entry.mid(12, 4) == "IHDR") {
                size = QSize(side(qFromBigEndian<quint32>(entry.constData() + 16)),
                             side(qFromBigEndian<quint32>(entry.constData() + 20)));
            }
        }
        sizes.iconEntries << size;
    }
    device.seek(start);
    return sizes;
}

// How deep drawings held in drawings are looked into; deeper ones are refused.
constexpr int deepestDrawing = 4;

QString heldPictureRefusal(const QByteArray &bytes, qint64 *pixels, int depth);

// Why the SVG drawing `bytes` may not be handed to Qt's reader, which opens every file an
// `<image>` of it names (a name relative to the drawing against the working folder, as the
// drawing is handed over in memory) and every style sheet an `xml-stylesheet` instruction
// names, and decodes every picture it holds as a `data:` address; empty when it names no
// file and holds pictures within the `*pixels` left, which they take.  It is read as Qt's
// reader reads it: what it finds, the reader would find.
QString drawingRefusal(const QByteArray &bytes, qint64 *pixels, int depth)
{
    if (depth > deepestDrawing) {
        return QStringLiteral("it holds drawings in drawings more than %1 deep").arg(deepestDrawing);
    }
    QXmlStreamReader xml(bytes);
    // As Qt's reader: a prefix that is not declared is no error.
    xml.setNamespaceProcessing(false);
    const auto localName = [](const QStringRef &name) { return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1); };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::ProcessingInstruction
            && xml.processingInstructionTarget() == QLatin1String("xml-stylesheet")) {
            return QStringLiteral("it is a drawing that names a style sheet");
        }
        if (token != QXmlStreamReader::StartElement || localName(xml.qualifiedName()) != QLatin1String("image")) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (localName(attribute.qualifiedName()) != QLatin1String("href")) {
                continue;
            }
            const QString target = attribute.value().toString();
            // Qt's reader takes a name that begins with "data" for a picture held in the
            // drawing, and decodes what follows "base64," in it; without that, nothing.
            if (!target.startsWith(QLatin1String("data"))) {
                return QStringLiteral("it is a drawing whose image names another file (%1)").arg(target.left(200));
            }
            const int data = target.lastIndexOf(QLatin1String("base64,"));
            if (data >= 0) {
                const QString why = heldPictureRefusal(QByteArray::fromBase64(target.mid(data + 7).toLatin1()), pixels,
                                                       depth);
                if (!why.isEmpty()) {
                    return why;
                }
            }
        }
    }
    if (xml.hasError()) {
        // Qt's reader would give no picture either, but only after following what it met.
        return QStringLiteral("it is a drawing that is not well-formed (%1)").arg(xml.errorString());
    }
    return QString();
}

// Why the picture `bytes` that a drawing holds may not be decoded, as Qt's reader of the
// drawing decodes it (the first picture, the format told by the contents).
QString heldPictureRefusal(const QByteArray &bytes, qint64 *pixels, int depth)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const SizesBeyondReader beyond = sizesBeyondReader(buffer, 1);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format.isEmpty()) {
        return QString(); // no reader takes it: Qt decodes nothing
    }
    if (format == "svgz") {
        return QStringLiteral("it is a drawing that holds a compressed drawing");
    }
    if (format == "svg") {
        const QString why = drawingRefusal(bytes, pixels, depth + 1);
        if (!why.isEmpty()) {
            return why;
        }
    }
    const QSize declared = reader.size().expandedTo(beyond.of(0));
    const QString why = boundsRefusal(declared, *pixels);
    if (!why.isEmpty()) {
        return QStringLiteral("a picture its drawing holds: %1").arg(why);
    }
    *pixels -= area(declared);
    return QString();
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

QList<QImage> readSizes(const QString &path, int most)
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
    const SizesBeyondReader beyond = sizesBeyondReader(file, most);

    // Resources are read by name, which finds their "@2x" forms as Qt's own loading does.
    // Files are read from the open file, the format told by the contents first and by the
    // name's suffix only when they tell nothing, as reading by name would.
    const bool resource = RegularFile::isResource(path);
    QByteArray drawing;
    QBuffer drawingBuffer(&drawing);
    std::unique_ptr<QImageReader> reader(new QImageReader(&file));
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (!reader->canRead() && !suffix.isEmpty()) {
        file.seek(0);
        reader.reset(new QImageReader(&file, suffix));
    }
    const QByteArray format = reader->format();
    if (format.isEmpty()) {
        return images; // not a picture: nothing to refuse
    }
    if (format == "svgz") {
        return refuse(QStringLiteral("it is a compressed drawing"));
    }
    // A drawing is looked at before Qt's reader is so much as asked its size, which reads all
    // of it; the reader then gets the very bytes looked at.
    if (format == "svg") {
        file.seek(0);
        drawing = file.readAll();
        qint64 held = largestPicturePixels;
        const QString why = drawingRefusal(drawing, &held, 0);
        if (!why.isEmpty()) {
            return refuse(why);
        }
        drawingBuffer.open(QIODevice::ReadOnly);
        reader.reset(new QImageReader(&drawingBuffer, format));
    }
    if (resource) {
        reader.reset(new QImageReader(path));
    }

    // Icon files hold their sizes side by side: each is reached by a jump.  Other files give
    // their first picture only: the frames of a film are not sizes of one picture.
    const bool icon = format == "ico" || format == "cur";
    const qreal ratio = resource ? 1 : ratioOfName(path);
    qint64 pixels = 0;
    while (images.size() < most) {
        // The size is read from the file's header before anything is decoded.
        const QSize declared = reader->size().expandedTo(beyond.of(images.size()));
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
        if (!icon || !reader->jumpToNextImage()) {
            break;
        }
    }
    return images;
}

QImage readImage(const QString &path)
{
    const QList<QImage> images = readSizes(path, 1);
    return images.isEmpty() ? QImage() : images.first();
}

} // namespace PictureFile
