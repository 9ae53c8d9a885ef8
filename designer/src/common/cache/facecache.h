#ifndef ZEB_FACECACHE_H
#define ZEB_FACECACHE_H

#include "cache/cachewatch.h"
#include "cache/keptimage.h"

#include <QFont>

class QPainter;
class QWidget;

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
    using Painter = KeptImage::Painter;

    explicit FaceCache(bool trimmed = false) : cut(trimmed ? KeptImage::Cut::Trimmed : KeptImage::Cut::Whole) {}

    void invalidate() { picture.forget(); }

    // Draws the cached face at the widget's origin, repainting it first with `paintFace`
    // when it is stale or the widget's size, the pixel ratio painted at or the phase of the
    // widget's origin changed.  `paintFace` gets a painter on the face image with the
    // widget's font and no transformation; where no picture shows what a paint in place
    // shows, it gets the widget's painter, started as the picture's (see KeptImage).
    void draw(QPainter *painter, const QWidget *widget, const Painter &paintFace);

    // `font` as a painter on `widget` sets it: what the font leaves unset taken from the
    // widget's font.  A painter on the face image would take that from the application's
    // font instead, so a font made afresh while painting a face is set through this.
    static QFont widgetFont(const QWidget *widget, const QFont &font);

    // Whether the face drawn last covers the widget with opaque pixels (trimmed faces only).
    bool opaque() const { return picture.opaque(); }

protected:
    void lookChanged() override { picture.forget(); }
    void hidden() override { picture.clear(); }

private:
    KeptImage picture;
    KeptImage::Cut cut;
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
                KeptImage::paintInPlace(painter, widget, paint);
                return;
            }
        }
        face.draw(painter, widget, paint);
    }

    bool opaque() const { return face.opaque(); }

private:
    FaceCache face;
    Key paintedKey{};
    bool painted = false;
    WhileMoving whileMoving;
};

#endif // ZEB_FACECACHE_H
