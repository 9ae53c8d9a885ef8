#ifndef ZEB_KEPTPICTURES_H
#define ZEB_KEPTPICTURES_H

#include "cache/cachebounds.h"
#include "cache/cachewatch.h"
#include "cache/keptimage.h"
#include "cache/pixelplace.h"

#include <QHash>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QWidget>

// The pictures of what a control draws over and over as it moves, one per look (and phase,
// see PixelPlace), each drawn once and blitted whenever the look comes back:
// - sprites: small pictures of a box, moved by whole pixels (a ring at each radius it grows
//   through, an avatar at each radius of its pulse); a look that moves is kept once, its box
//   given round a fixed point and `at` moving it;
// - frames: pictures of the whole widget, for a cycle of a few looks (a breath, a crawl of
//   dashes), whole or cut to what they hold.
// Every picture is painted as a face is (the widget's font and resolution, cleared).  They are
// forgotten when the widget's size or the pixel ratio painted at changes, or its font,
// palette or style, and freed when it is hidden.  Past the bounds (a large widget, looks that
// come only from outside) a look is drawn as it comes instead of kept.
template <typename Key>
class KeptPictures : public WatchedCache
{
public:
    using Painter = KeptImage::Painter;

    // What a new look does once `bounds.count` looks are kept.
    enum class WhenFull {
        DrawAsItComes,
        // Forget the kept looks and start again: for a stream of looks that never repeat
        // while those on screen do (a chart's dots, one per place within a pixel, as values
        // come in), where a look drawn as it comes would cost more than painting again the
        // few on screen once every `count` looks.
        StartAgain,
    };

    explicit KeptPictures(const CacheBounds::Pictures &bounds = CacheBounds::Sprites,
                          KeptImage::Cut cut = KeptImage::Cut::Whole, WhenFull whenFull = WhenFull::DrawAsItComes)
        : bounds(bounds)
        , cut(cut)
        , whenFull(whenFull)
    {
    }

    // Forgets every picture, after a change of a setting that all of them show.
    void clear()
    {
        pictures.clear();
        keptBytes = 0;
    }

    // Blits the sprite of `key` over `box` moved by `at`, painting it first with `paint`
    // (coordinates in which `box` lies, clipped to it) when it is not at hand.
    void draw(QPainter *painter, const QWidget *widget, const Key &key, const QRect &box, const Painter &paint,
              const QPoint &at = QPoint())
    {
        const qreal ratio = PixelPlace::ratioOf(painter, widget);
        watch(widget);
        follow(widget, ratio);
        // A look moved by whole units falls otherwise across the pixels at each phase of its
        // corner (at a ratio of 1.5, every other unit): it is kept for each.
        const PixelPlace place = PixelPlace::of(painter, ratio, box.topLeft() + at);
        if (!place.exact()) {
            drawAsItComes(painter, widget, box, paint, at);
            return;
        }
        const Placed placed{key, place.phase()};
        auto kept = pictures.find(placed);
        if (kept == pictures.end() || kept->box != box) {
            const QSize pixels = place.span(box.size());
            const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
            if (kept != pictures.end()) {
                keptBytes -= kept->picture.bytes();
                pictures.erase(kept);
            }
            startAgainWhenFull();
            if (pictures.size() >= bounds.count || !within(bounds.keptPixels * 4, keptBytes + bytes)) {
                drawAsItComes(painter, widget, box, paint, at);
                return;
            }
            kept = pictures.insert(placed, Kept{box, KeptImage()});
            if (!kept->picture.paintBox(widget, place, box, paint)) {
                pictures.erase(kept);
                drawAsItComes(painter, widget, box, paint, at);
                return;
            }
            keptBytes += kept->picture.bytes();
        }
        kept->picture.blit(painter, place);
    }

    // Draws the frame of `key` at the widget's origin: from its kept picture, painted first
    // with `paint` (on the picture, no transformation) when new, or straight onto `painter`
    // with `paint` when the look cannot be kept.
    void draw(QPainter *painter, const QWidget *widget, const Key &key, const Painter &paint)
    {
        const qreal ratio = PixelPlace::ratioOf(painter, widget);
        const QSize pixels = widget->size() * ratio;
        if (pixels.isEmpty()) {
            return;
        }
        watch(widget);
        follow(widget, ratio);
        const PixelPlace place = PixelPlace::of(painter, ratio);
        if (!place.exact()) {
            KeptImage::paintInPlace(painter, widget, paint);
            return;
        }
        const Placed placed{key, place.phase()};
        auto kept = pictures.find(placed);
        if (kept == pictures.end()) {
            // The size of a picture cut to what it holds is known only once it is painted:
            // it is kept while those kept so far stay below the bound.
            startAgainWhenFull();
            if (!within(bounds.widgetPixels, qint64(pixels.width()) * pixels.height())
                || pictures.size() >= bounds.count || (bounds.keptPixels > 0 && keptBytes >= bounds.keptPixels * 4)) {
                KeptImage::paintInPlace(painter, widget, paint);
                return;
            }
            kept = pictures.insert(placed, Kept());
            if (!kept->picture.paint(widget, place, cut, paint)) {
                pictures.erase(kept);
                KeptImage::paintInPlace(painter, widget, paint);
                return;
            }
            keptBytes += kept->picture.bytes();
        }
        kept->picture.blit(painter, place);
    }

protected:
    void lookChanged() override { clear(); }
    void hidden() override
    {
        clear();
        pictures.squeeze();
    }

private:
    // A look at the phase it was painted at.
    struct Placed
    {
        Key key;
        QPointF phase;
        bool operator==(const Placed &other) const { return key == other.key && phase == other.phase; }
        friend uint qHash(const Placed &placed, uint seed = 0)
        {
            return qHash(placed.key, seed) ^ qHash(placed.phase.x(), seed) ^ (qHash(placed.phase.y(), seed) << 1);
        }
    };
    struct Kept
    {
        QRect box; // of a sprite
        KeptImage picture;
    };

    // Whether `value` is within `bound`, 0 being none.
    static bool within(qint64 bound, qint64 value) { return bound == 0 || value <= bound; }

    void startAgainWhenFull()
    {
        if (whenFull == WhenFull::StartAgain && pictures.size() >= bounds.count) {
            clear();
        }
    }

    // Pictures made for another size or ratio go.
    void follow(const QWidget *widget, qreal ratio)
    {
        if (widget->size() != size || ratio != this->ratio) {
            clear();
            size = widget->size();
            this->ratio = ratio;
        }
    }

    static void drawAsItComes(QPainter *painter, const QWidget *widget, const QRect &box, const Painter &paint,
                              const QPoint &at)
    {
        painter->save();
        painter->resetTransform();
        KeptImage::startAsPicture(painter, widget);
        painter->translate(at);
        painter->setClipRect(box, Qt::IntersectClip);
        paint(painter);
        painter->restore();
    }

    CacheBounds::Pictures bounds;
    KeptImage::Cut cut;
    WhenFull whenFull;
    QHash<Placed, Kept> pictures;
    qint64 keptBytes = 0;
    QSize size;
    qreal ratio = 0;
};

#endif // ZEB_KEPTPICTURES_H
