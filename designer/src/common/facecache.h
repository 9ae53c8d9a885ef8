#ifndef ZEB_FACECACHE_H
#define ZEB_FACECACHE_H

#include "cachewatch.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <functional>

// One kept picture of what a control paints: the whole widget, the parts of it that hold
// paint, or one box.  Each part is a picture at the pixel ratio it was painted at, placed in
// widget units; a part without a translucent pixel is kept as opaque (RGB32), which blits as
// a copy.  The holders below decide when a picture is painted again.
class KeptPicture
{
public:
    using Painter = std::function<void(QPainter *painter)>;

    enum class Cut {
        Whole,   // one picture of the widget's size
        Trimmed, // the bands of painted parts only
    };

    // Paints the widget's picture at `ratio` pixels per unit with `paint`, set up as
    // FaceCache::paint sets up a face.  A whole picture painted again at the same size reuses
    // its pixels' memory; a trimmed one is painted on a picture of the widget's size that all
    // trimmed pictures share, from which its parts are copied.
    void paint(const QWidget *widget, qreal ratio, Cut cut, const Painter &paint);
    // Paints the picture of `box` (widget units), in which `paint` draws as on the widget:
    // what lies outside the box is cut off.
    void paintBox(const QWidget *widget, qreal ratio, const QRect &box, const Painter &paint);

    // Blits the picture at its place moved by `at` (widget units), whatever transformation
    // `painter` is under.
    void blit(QPainter *painter, const QPoint &at = QPoint()) const;

    void clear() { parts = QVector<Part>(); }
    qint64 bytes() const;

private:
    struct Part
    {
        QPointF at; // in widget units
        QImage pixels;
    };
    QVector<Part> parts;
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
    // when it is stale or the widget's size or the pixel ratio painted at changed.  `paintFace` gets a
    // painter on the face image with the widget's font and no transformation.
    void draw(QPainter *painter, const QWidget *widget, const Painter &paintFace);

    // Paints `image` afresh with `paintFace` as the cache paints its face: made for the
    // widget's size and pixel ratio when it is not, at the widget's resolution, cleared.
    static void paint(QImage *image, const QWidget *widget, const Painter &paintFace);
    // The same at `ratio` pixels per widget unit.
    static void paint(QImage *image, const QWidget *widget, qreal ratio, const Painter &paintFace);

    // `font` as a painter on `widget` sets it: what the font leaves unset taken from the
    // widget's font.  A painter on the face image would take that from the application's
    // font instead, so a font made afresh while painting a face is set through this.
    static QFont widgetFont(const QWidget *widget, const QFont &font);

    qint64 bytes() const override { return picture.bytes(); }
    // The bytes of the picture the trimmed caches share.
    static qint64 sharedBytes();

protected:
    void lookChanged() override { valid = false; }
    void hidden() override;

private:
    KeptPicture picture;
    QSize paintedSize; // of the widget in pixels, when the picture was painted
    qreal paintedRatio = 0;
    KeptPicture::Cut cut;
    bool valid = false;
};

#endif // ZEB_FACECACHE_H
