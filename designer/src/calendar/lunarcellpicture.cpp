/*
 * Shares decoded pictures by name through one static hash, and uses QImage's implicit sharing as
 * the count of users: while a cell keeps a copy, the held image is not detached and stays.
 */
#include "lunarcellpicture_p.h"

#include "files/picturefile.h"

#include <QHash>

namespace LunarCellPicture {

namespace {

// The pictures some cell holds, by name.  A picture held here alone is detached.
QHash<QString, QImage> &held()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}

} // namespace

QImage read(const QString &path)
{
    release();
    QHash<QString, QImage> &pictures = held();
    const auto found = pictures.constFind(path);
    if (found != pictures.constEnd()) {
        return found.value();
    }
    const QImage picture = PictureFile::readImage(path);
    // A picture that cannot be read is not stored, so the next call tries again.
    if (!picture.isNull()) {
        pictures.insert(path, picture);
    }
    return picture;
}

void release()
{
    QHash<QString, QImage> &pictures = held();
    for (auto it = pictures.begin(); it != pictures.end();) {
        if (it.value().isDetached()) {
            it = pictures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace LunarCellPicture
