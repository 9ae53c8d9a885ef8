#ifndef LUNARCELLPICTURE_P_H
#define LUNARCELLPICTURE_P_H

#include <QImage>
#include <QString>

// The picture of the image-shaped selection mark, decoded once for all the day cells that show
// it: the month calendar hands the same name to its 42 cells, and a photograph decoded for each
// of them would take 42 times its pixels and its decoding time.  A picture stays held while a
// cell holds it, and goes once none does.
namespace LunarCellPicture {

// The picture `path` names, read as PictureFile::readImage reads it; the one already held when
// a cell shows it.
QImage read(const QString &path);

// Lets go of the pictures no cell holds any more.  A cell calls it when it drops its picture.
void release();

} // namespace LunarCellPicture

#endif // LUNARCELLPICTURE_P_H
