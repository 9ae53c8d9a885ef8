#ifndef ADSBACKGROUND_P_H
#define ADSBACKGROUND_P_H

#include "files/picturefile.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <iterator>

// The advert banner's background: the current picture stretched over the whole widget, as a
// style sheet's border image without borders draws it (smooth scaling from the whole
// picture to the whole widget).  The banner loads the picture itself, through the library's
// reader of named files, rather than naming it in a style sheet, where Qt would open any
// name it is given, a named pipe too, and decode a picture of any declared size.  No
// meta-object of its own: to style sheets and lookups it is the plain widget it replaces.
//
// Each name is read and decoded once, when it is first shown, and kept while it is named: a
// turn of the banner only stretches what is kept.  A picture larger than the screen the
// banner is on (and than the banner) is kept reduced to that size: a banner never shows
// more of it, and three photographs of a camera would otherwise hold a third of a gigabyte.
class AdsBackground : public QWidget
{
public:
    explicit AdsBackground(QWidget *parent) : QWidget(parent) {}

    // Shows the picture in `name`; nothing when it does not load.
    void showPicture(const QString &name)
    {
        auto kept = pictures.constFind(name);
        if (kept == pictures.constEnd()) {
            kept = pictures.insert(name, QPixmap::fromImage(reduced(PictureFile::readImage(name))));
        }
        picture = *kept;
        update();
    }

    // Forgets the pictures of names that are not among `names`.
    void keepOnly(const QStringList &names)
    {
        for (auto kept = pictures.begin(); kept != pictures.end();) {
            kept = names.contains(kept.key()) ? std::next(kept) : pictures.erase(kept);
        }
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
    QHash<QString, QPixmap> pictures; // by name, as decoded (and reduced)
    QPixmap picture;

    QImage reduced(const QImage &image) const
    {
        QSize room = size() * devicePixelRatioF();
        if (const QScreen *on = screen()) {
            room = room.expandedTo(on->size() * on->devicePixelRatio());
        }
        if (image.isNull() || (image.width() <= room.width() && image.height() <= room.height())) {
            return image;
        }
        return image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
};

#endif // ADSBACKGROUND_P_H
