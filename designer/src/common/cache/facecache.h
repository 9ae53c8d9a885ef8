#ifndef ZEB_FACECACHE_H
#define ZEB_FACECACHE_H

#include "cache/cachewatch.h"
#include "cache/pixelplace.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QVector>
#include <QWidget>

#include <functional>

// One kept picture of what a control paints: the whole widget, the parts of it that hold
// paint, or one box.  Each part is a picture at the pixel ratio it was painted at, placed in
// pixels from the picture's corner; a part without a translucent pixel is kept as opaque
// (RGB32), which blits as a copy.  A picture is painted at a phase, where the widget's origin
// (or the box's corner) falls within the pixel it lies in (see PixelPlace), and shows what a
// paint in place shows wherever that point falls at the same phase.  The holders below decide
// when a picture is painted again.
class KeptPicture
{
public:
    using Painter = std::function<void(QPainter *painter)>;

    enum class Cut {
        Whole,   // one picture of the widget's size
        Trimmed, // the bands of painted parts only
    };

    // Paints the widget's picture for `place` (its ratio and the phase of the widget's
    // origin) with `paint`, set up as FaceCache::paint sets up a face.  A whole picture
    // painted again at the same size reuses its pixels' memory; a trimmed one is painted on a
    // picture of the widget's size that all trimmed pictures share, from which its parts are
    // copied.  False (and nothing kept) when the place cannot be painted at.
    bool paint(const QWidget *widget, const PixelPlace &place, Cut cut, const Painter &paint);
    // Paints the picture of `box` (widget units), in which `paint` draws as on the widget:
    // what lies outside the box is cut off.  `place` is that of the box's corner.
    bool paintBox(const QWidget *widget, const PixelPlace &place, const QRect &box, const Painter &paint);

    // Blits the picture with its corner on the pixel of `place`, whatever transformation
    // `painter` is under.
    void blit(QPainter *painter, const PixelPlace &place) const;

    // Paints with `paint` straight onto `painter` as a picture is painted (at the widget's
    // origin, in the widget's font): what a holder does where no picture shows the same.
    static void paintInPlace(QPainter *painter, const QWidget *widget, const Painter &paint);

    void clear() { parts = QVector<Part>(); }
    qint64 bytes() const;
    // Whether the picture is one opaque part over all of what it was painted for, as a
    // trimmed picture without a translucent pixel is kept: nothing under the widget shows.
    bool opaque() const;

    // The pixels a picture of `size` (widget units) at `ratio` and `phase` takes.
    static QSize pixelsOf(const QSize &size, qreal ratio, const QPointF &phase);

private:
    struct Part
    {
        QPoint at; // in pixels from the picture's corner
        QImage pixels;
    };
    QVector<Part> parts;
    QSize whole; // the pixels of all of it
};

// The static face of a control (scale, ticks, numbers, backgrounds) painted once into an
// image of the widget's size and device pixel ratio, and blitted on every paint until a
// property that feeds it changes.  The image gets the widget's resolution so that point
// sized fonts come out exactly as they would on the widget itself.
//
// A trimmed cache keeps and blits only the parts of the picture that hold paint (bands of
// rows, each cut to its painted stretches of columns): a layer that covers little of the
// widget (a hub, a value text, a highlight, a ring) then costs little memory and little to
// blit, and a round face skips the empty corners.  It is painted on a picture of the
// widget's size that all trimmed caches share, from which the parts are copied; above a
// bounded size a widget's paint gets a picture of its own, freed after the paint.
//
// The face is forgotten when the widget's font, palette or style changes, and freed when the
// widget is hidden.
class FaceCache : public WatchedCache
{
public:
    using Painter = KeptPicture::Painter;

    explicit FaceCache(bool trimmed = false) : cut(trimmed ? KeptPicture::Cut::Trimmed : KeptPicture::Cut::Whole) {}

    void invalidate() { valid = false; }

    // Draws the cached face at the widget's origin, repainting it first with `paintFace`
    // when it is stale or the widget's size, the pixel ratio painted at or the phase of the
    // widget's origin changed.  `paintFace` gets a painter on the face image with the
    // widget's font and no transformation; where no picture shows what a paint in place
    // shows, it gets the widget's painter so.
    void draw(QPainter *painter, const QWidget *widget, const Painter &paintFace);

    // Paints `image` afresh with `paintFace` as the cache paints its face: made for the
    // widget's size and pixel ratio when it is not, at the widget's resolution, cleared.
    static void paint(QImage *image, const QWidget *widget, const Painter &paintFace);
    // The same at `ratio` pixels per widget unit.
    static void paint(QImage *image, const QWidget *widget, qreal ratio, const Painter &paintFace);
    // The same for `place` (see PixelPlace), the picture made as large as it then needs;
    // false when the place cannot be painted at.
    static bool paint(QImage *image, const QWidget *widget, const PixelPlace &place, const Painter &paintFace);

    // `font` as a painter on `widget` sets it: what the font leaves unset taken from the
    // widget's font.  A painter on the face image would take that from the application's
    // font instead, so a font made afresh while painting a face is set through this.
    static QFont widgetFont(const QWidget *widget, const QFont &font);

    qint64 bytes() const override { return picture.bytes(); }
    // Whether the face drawn last covers the widget with opaque pixels (trimmed faces only).
    bool opaque() const { return picture.opaque(); }
    // The bytes of the picture the trimmed caches share.
    static qint64 sharedBytes();

protected:
    void lookChanged() override { valid = false; }
    void hidden() override;

private:
    KeptPicture picture;
    QSize paintedSize; // of the widget in pixels, when the picture was painted
    qreal paintedRatio = 0;
    QPointF paintedPhase;
    KeptPicture::Cut cut;
    bool valid = false;
};

// A layer of a control that changes with what `Key` holds (the drawn value, a few numbers,
// the text shown, a style option): painted when the key differs from the last frame's and
// blitted otherwise, so a control at rest repaints at the cost of a blit while a moving one
// pays for the drawing it needs anyway.  The key is what moves; a setting that feeds the
// layer calls invalidate().
//
// A layer that paints straight while moving is drawn onto the widget's painter whenever its
// key changed since the last frame, and kept only once a paint finds the key where the last
// one left it: a glide through ever new keys then pays for no picture it will not use again.
template <typename Key>
class KeyedFace
{
public:
    enum class WhileMoving {
        Keep,
        PaintStraight,
    };

    explicit KeyedFace(bool trimmed = false, WhileMoving whileMoving = WhileMoving::Keep)
        : face(trimmed)
        , whileMoving(whileMoving)
    {
    }

    void invalidate() { face.invalidate(); }

    // Draws the layer for `key` at the widget's origin; `paint` gets what a face's painter
    // gets, or the widget's own painter so set up while the layer paints straight.
    void draw(QPainter *painter, const QWidget *widget, const Key &key, const FaceCache::Painter &paint)
    {
        // Compared in place: a paint at rest builds nothing.
        if (!painted || !(key == paintedKey)) {
            painted = true;
            paintedKey = key;
            face.invalidate();
            if (whileMoving == WhileMoving::PaintStraight) {
                KeptPicture::paintInPlace(painter, widget, paint);
                return;
            }
        }
        face.draw(painter, widget, paint);
    }

    qint64 bytes() const { return face.bytes(); }
    bool opaque() const { return face.opaque(); }

private:
    FaceCache face;
    Key paintedKey{};
    bool painted = false;
    WhileMoving whileMoving;
};

#endif // ZEB_FACECACHE_H
