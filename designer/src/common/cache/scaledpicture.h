#ifndef ZEB_SCALEDPICTURE_H
#define ZEB_SCALEDPICTURE_H

#include "cache/cachewatch.h"

#include <QImage>
#include <QPixmap>

class QPainter;
class QRect;
class QWidget;

// A picture of a picture control, loaded once when it is set and scaled smoothly on
// demand; the scaled copy is kept until the size, the aspect rule, the pixel ratio or the
// picture changes, so repaints of an unchanged control only blit, and freed when the
// control that shows it is hidden.
//
// The copy is scaled to the pixels of the screen it is shown on: a size in widget pixels at
// a pixel ratio of 2 gets twice as many pixels each way, as sharp as the source allows,
// rather than a copy of widget pixels that the painter stretches.
class ScaledPicture : public WatchedCache
{
public:
    void setImage(const QImage &image);
    // Loads `path`; a path that does not load leaves a null picture.
    void load(const QString &path);

    const QImage &image() const { return source; }
    bool isNull() const { return source.isNull(); }

    // The size in widget pixels that scaled() covers for `size` and `mode`: the picture's
    // size scaled by the aspect rule, whole pixels as at a pixel ratio of 1.
    QSize fittedSize(const QSize &size, Qt::AspectRatioMode mode) const;
    // The picture scaled to `size` (in widget pixels) at `ratio` device pixels per widget
    // pixel, kept for `owner`, the widget that shows it.  Drawn at a point, it covers
    // fittedSize() widget pixels.
    const QPixmap &scaled(const QSize &size, Qt::AspectRatioMode mode, qreal ratio, const QWidget *owner = nullptr);

    // The top-left part of the picture that covers `size` (widget pixels) when the picture is
    // scaled to cover it with its aspect ratio kept, its top-left corner at the corner of
    // `size`, scaled at `ratio` and kept for `owner`.  Only that part is scaled: a long, thin
    // picture does not become a huge one.
    const QPixmap &covering(const QSize &size, qreal ratio, const QWidget *owner = nullptr);

    // The picture fitted into `rect` keeping its aspect ratio, its top-left corner at the
    // centre of `rect` less half the scaled size (integer halves), at the pixel ratio
    // `painter` paints at.  Draws nothing when there is no picture.
    void drawFitted(QPainter *painter, const QRect &rect);

protected:
    void lookChanged() override {}
    void hidden() override;

private:
    QImage source;
    QPixmap cache;
    QSize cacheSize;
    Qt::AspectRatioMode cacheMode = Qt::IgnoreAspectRatio;
    qreal cacheRatio = 1;
    bool cacheCovering = false; // covering() made the copy
    bool valid = false;
};

#endif // ZEB_SCALEDPICTURE_H
