#ifndef ZEB_PIXELPLACE_H
#define ZEB_PIXELPLACE_H

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

class QPainter;
class QWidget;

// Where a point of a widget lands on the pixels a painter paints on, for the pictures kept
// of what the widget paints.  A painter on a widget maps widget units to pixels by the ratio
// and the widget's place in what is painted; at a ratio such as 1.25 or 1.5 that place is
// seldom a whole pixel (a child at (11, 7) starts at (16.5, 10.5) at 1.5), and Qt draws at
// that very place: a line, a text or an edge falls across pixels otherwise than it would a
// pixel over.  A kept picture shows what a paint in place shows only when it was painted with
// its corner at the same place within a pixel, the phase, and is blitted onto whole pixels.
//
// All is read from the painter's transform to the pixels, not from the widget's geometry: a
// widget rendered into a picture or through another painter lands where that painter says.
// (Qt maps a child's origin to its exact place: (11, 7) at 1.5 is (16.5, 10.5) on the window's
// pixels, and its paint is kept to the pixels from the rounded corners, (17, 11) on.)
class PixelPlace
{
public:
    // The place of `at` (widget units) under `painter`, whatever transformation the control
    // set on it, for pictures made at `ratio` pixels per widget unit.
    static PixelPlace of(const QPainter *painter, qreal ratio, const QPointF &at = QPointF());
    // The place of `widget`'s origin under `painter`, at the ratio the painter paints at.
    static PixelPlace of(const QPainter *painter, const QWidget *widget);
    // The pixels per widget unit of what `painter` paints on: the widget's own ratio on its
    // screen, another when the widget is rendered into a picture of another ratio, and a kept
    // picture's own when `painter` paints one.  A picture made at one ratio is made again at
    // another.
    static qreal ratioOf(const QPainter *painter, const QWidget *widget);

    // Whether a picture made at the ratio and the phase shows there what a paint in place
    // shows: false when the painter turns, shears or scales otherwise than by the ratio (a
    // widget rendered through a scaled painter), where only a paint in place is right.
    bool exact() const { return keepable; }
    // The pixel in which `at` lies, where the picture's first pixel is blitted.
    QPoint pixel() const { return corner; }
    // Where `at` lies within that pixel, each coordinate in [0, 1).
    QPointF phase() const { return within; }
    qreal ratio() const { return scale; }
    // The widget's origin in pixels.
    QPointF widgetOrigin() const { return origin; }
    // Whether `at` lies on the corner of a pixel, where Qt's own rendering of a widget into a
    // picture puts it: only there does such a picture show what the widget paints in place.
    bool onPixel() const { return keepable && within.isNull(); }
    // Widget units to the pixels counted from pixel(): by the ratio, `at` at the phase.  A
    // layer of pixels that a control writes itself works out its shapes through this, so
    // that they fall across its pixels as a paint in place falls across the widget's.
    QTransform toPixels() const;
    // The pixels a picture of `size` (widget units) with its corner at `phase` takes at
    // `ratio`: up to the pixel its far edge falls in.
    static QSize span(const QSize &size, qreal ratio, const QPointF &phase);
    QSize span(const QSize &size) const { return span(size, scale, within); }
    // Whether every whole widget unit is a whole pixel here (a whole ratio, the origin on a
    // pixel): a fill of whole units then needs no smoothing, which Qt charges for even where
    // it changes no pixel.
    bool wholeUnits() const;
    // Whether a widget unit is one pixel, whole pixels from the origin (a ratio of 1, the
    // origin on a pixel): pixels composed for the widget's own units show there as they are.
    bool unitPixels() const;
    // The pixels Qt gives a widget of `size` there, counted from pixel(): those its paint is
    // kept to.
    QRect widgetPixels(const QSize &size) const;

private:
    bool keepable = false;
    QPoint corner;
    QPointF within;
    qreal scale = 1;
    QPointF origin; // the widget's origin in pixels
};

#endif // ZEB_PIXELPLACE_H
