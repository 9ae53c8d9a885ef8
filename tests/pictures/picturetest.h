#ifndef PICTURETEST_H
#define PICTURETEST_H

// What the picture-control tests share: pictures of one colour written to a scratch folder,
// and the row of indicator labels of the advert controls.

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

namespace PictureTest {

// Writes a `size` picture of `color` as `name` into `dir` (format from the name); returns
// its path.
inline QString solidPicture(const QTemporaryDir &dir, const QString &name, const QColor &color,
                            const QSize &size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

// The labels of the row widget `rowName` of `control`, in order.
inline QList<QLabel *> indicators(QWidget *control, const char *rowName)
{
    return control->findChild<QWidget *>(QLatin1String(rowName))
        ->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

// The indexes of `labels` that carry the style sheet `sheet`.
inline QList<int> carrying(const QList<QLabel *> &labels, const QString &sheet)
{
    QList<int> found;
    for (int i = 0; i < labels.size(); ++i) {
        if (labels.at(i)->styleSheet() == sheet) {
            found << i;
        }
    }
    return found;
}

} // namespace PictureTest

#endif // PICTURETEST_H
