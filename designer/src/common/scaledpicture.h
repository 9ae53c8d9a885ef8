#ifndef ZEB_SCALEDPICTURE_H
#define ZEB_SCALEDPICTURE_H

#include "cachewatch.h"

#include <QImage>
#include <QPixmap>

class QPainter;
class QRect;
class QWidget;

// A picture of a picture control, loaded once when it is set and scaled smoothly on
// demand; the scaled copy is kept until the size, the aspect rule or the picture changes,
// so repaints of an unchanged control only blit, and freed when the control that shows it
// is hidden.
class ScaledPicture : public WatchedCache
{
public:
    void setImage(const QImage &image);
    // Loads `path`; a path that does not load leaves a null picture.
    void load(const QString &path);

    const QImage &image() const { return source; }
    bool isNull() const { return source.isNull(); }

    // The picture scaled to `size`, kept for `owner`, the widget that shows it.
    const QPixmap &scaled(const QSize &size, Qt::AspectRatioMode mode, const QWidget *owner = nullptr);

    // The picture fitted into `rect` keeping its aspect ratio, its top-left corner at the
    // centre of `rect` less half the scaled size (integer halves).  Draws nothing when
    // there is no picture.
    void drawFitted(QPainter *painter, const QRect &rect);

    qint64 bytes() const override;

protected:
    void lookChanged() override {}
    void hidden() override;

private:
    QImage source;
    QPixmap cache;
    QSize cacheSize;
    Qt::AspectRatioMode cacheMode = Qt::IgnoreAspectRatio;
    bool valid = false;
};

#endif // ZEB_SCALEDPICTURE_H
