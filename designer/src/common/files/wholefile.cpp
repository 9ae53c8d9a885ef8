#include "files/wholefile.h"

#include "files/regularfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace WholeFile {

bool canReplace(const QString &path)
{
    return !path.isEmpty() && !RegularFile::isResource(path) && RegularFile::isRegularOrMissing(path);
}

std::unique_ptr<QSaveFile> startReplacing(const QString &path)
{
    // The name itself is never opened: the new file is made beside it and renamed onto it,
    // so a pipe put in its place after this look is replaced, not waited on.
    if (!canReplace(path)) {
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
    if (image.isNull() || !canReplace(path)) {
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

} // namespace WholeFile
