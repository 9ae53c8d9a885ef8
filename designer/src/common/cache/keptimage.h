#ifndef ZEB_KEPTIMAGE_H
#define ZEB_KEPTIMAGE_H

#include "cache/pixelplace.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QVector>

#include <functional>

class QPainter;
class QWidget;

// One picture kept between paints, with what it was painted for: the size (widget units), the
// pixel ratio and the phase, where the picture's corner falls within the pixel it lies in (see
// PixelPlace).  It answers whether it shows what a paint at a place shows, and is the one way
// pictures are painted and blitted: painted at their phase, blitted onto whole pixels.  The
// holders and composers keep what moves besides (a key, a look, coverage) and their bounds.
//
// A picture is whole, or cut to the parts of it that hold paint (bands of rows, each cut to
// its painted stretches of columns), each part kept as opaque (RGB32, which blits as a copy)
// when it holds no translucent pixel.
//
// Every painter a picture is painted with starts as a painter on a picture does (black pen,
// no brush, fonts set afresh taken from the application's font) with the widget's font and
// resolution, so that what the steps draw does not depend on the widget's palette or on the
// painter they are given: where no picture can show what a paint in place shows, the steps
// are painted in place starting the same (paintInPlace).
class KeptImage
{
public:
    using Painter = std::function<void(QPainter *painter)>;

    enum class Cut {
        Whole,   // one picture
        Trimmed, // the parts that hold paint
    };

    // Whether the picture shows what a paint of `size` (widget units) shows at `place`: it
    // was painted for that size at the place's ratio and phase, and not forgotten since.
    bool shows(const PixelPlace &place, const QSize &size) const;
    // Forgets what the picture was painted for (something it shows changed); its memory is
    // kept for the next paint.
    void forget() { painted = false; }
    // Frees the picture.
    void clear();

    // Paints the widget's picture for `place` (its ratio and the phase of the widget's
    // origin) with `paint`, kept to the widget's pixels as Qt keeps a paint to the widget.  A
    // whole picture painted again at the same size reuses its memory; a trimmed one is painted
    // on a picture of the widget's size that all trimmed pictures share, from which its parts
    // are copied.  False (nothing kept) when the place cannot be painted at.
    bool paint(const QWidget *widget, const PixelPlace &place, Cut cut, const Painter &paint);
    // The same for a picture of `size` (widget units) from the widget's origin, kept to the
    // widget's pixels.
    bool paint(const QWidget *widget, const PixelPlace &place, const QSize &size, const Painter &paint);
    // Paints the picture of `box` (widget units), in which `paint` draws as on the widget:
    // what lies outside the box is cut off, nothing else.  `place` is that of the box's
    // corner.  The picture's pixels are `format`.
    bool paintBox(const QWidget *widget, const PixelPlace &place, const QRect &box, const Painter &paint,
                  QImage::Format format = QImage::Format_ARGB32_Premultiplied);
    // Paints over a whole picture again with `paint`, at the ratio and phase it was painted
    // at, as its painter started, without clearing it first.  False (and the picture freed)
    // when it cannot.
    bool repaint(const QWidget *widget, const Painter &paint);
    // Qt's own rendering of `child` (its paint event and those of its children, without the
    // background Qt paints before them) at `ratio`.  Such a rendering puts the child's origin
    // on a pixel: the picture shows only where the child lies on one.
    void render(QWidget *child, qreal ratio);
    // Readies a whole picture whose pixels a composer writes itself, `pixels` large for
    // `place`: made afresh, transparent, when it is of another size, ratio or phase (true
    // then), kept as it is otherwise.  The pixels say they are at the place's ratio, or at
    // `pixelsRatio` (1 for pixels painted in pixels, also used as a brush's texture).
    bool make(const PixelPlace &place, const QSize &pixels);
    bool make(const PixelPlace &place, const QSize &pixels, qreal pixelsRatio);
    // Holds `pixels`, composed elsewhere for `place`, as a whole picture (shared, not copied).
    void hold(const PixelPlace &place, const QImage &pixels);

    // Blits the picture with its corner on the pixel of `place`, whatever transformation
    // `painter` is under, under its clip and opacity.
    void blit(QPainter *painter, const PixelPlace &place) const;
    // Blits the pixels `part` of a whole picture, the first of them on `place`'s pixel plus
    // `offset`.
    void blit(QPainter *painter, const PixelPlace &place, const QPoint &offset, const QRect &part) const;
    // Blits the pixels `parts` of a whole picture, each where it lies in the picture.
    void blit(QPainter *painter, const PixelPlace &place, const QVector<QRect> &parts) const;

    // Paints with `paint` straight onto `painter` at the widget's origin, starting as a
    // picture's painter starts: what a holder does where no picture shows the same.
    static void paintInPlace(QPainter *painter, const QWidget *widget, const Painter &paint);
    // Sets `painter` (on the widget, or on a picture) up as a picture's painter starts: the
    // pen, brush, background and hints of a fresh painter on a picture, fonts set afresh
    // resolved against the application's font, and the widget's font.
    static void startAsPicture(QPainter *painter, const QWidget *widget);

    bool isNull() const { return parts.isEmpty(); }
    // The pixels of a whole picture, and to write them.
    const QImage &image() const;
    QImage *pixels() { return parts.size() == 1 ? &parts.first().pixels : nullptr; }
    qint64 bytes() const;
    // Whether the picture is one opaque part over all of what it was painted for, as a
    // trimmed picture without a translucent pixel is kept: nothing under the widget shows.
    bool opaque() const;

private:
    struct Part
    {
        QPoint at; // in pixels from the picture's corner
        QImage pixels;
    };

    // The single part of a whole picture, `pixels` large at `ratio`, its memory kept when it
    // is already.
    QImage *whole(const QSize &pixels, qreal ratio, QImage::Format format);
    void record(const QSize &size, qreal ratio, const QPointF &phase, bool done);

    QVector<Part> parts;
    QSize span;      // the pixels of all of it
    QSize paintedSize; // widget units
    qreal paintedRatio = 0;
    QPointF paintedPhase;
    bool painted = false;
};

#endif // ZEB_KEPTIMAGE_H
