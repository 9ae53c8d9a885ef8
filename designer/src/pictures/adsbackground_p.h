#ifndef ADSBACKGROUND_P_H
#define ADSBACKGROUND_P_H

#include "files/picturefile.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

// The advert banner's background: the current picture stretched over the whole widget, as a
// style sheet's border image without borders draws it (smooth scaling from the whole
// picture to the whole widget).  The banner loads the picture itself, through the library's
// reader of named files, rather than naming it in a style sheet, where Qt would open any
// name it is given, a named pipe too, and decode a picture of any declared size.  No
// meta-object of its own: to style sheets and lookups it is the plain widget it replaces.
class AdsBackground : public QWidget
{
public:
    explicit AdsBackground(QWidget *parent) : QWidget(parent) {}

    // Shows the picture in `name`; nothing when it does not load.
    void showPicture(const QString &name)
    {
        picture = QPixmap::fromImage(PictureFile::readImage(name));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (picture.isNull()) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture);
    }

private:
    QPixmap picture;
};

#endif // ADSBACKGROUND_P_H
