#ifndef ZEB_SPRITECACHE_H
#define ZEB_SPRITECACHE_H

#include "cachebounds.h"
#include "cachewatch.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <functional>

// Small pictures of what a control draws over and over as it moves (a ring at each radius it
// grows through, an avatar at each radius of its pulse), each drawn once into an image of
// its box and blitted from then on.  The sprites are forgotten when the widget's size or
// pixel ratio changes, or its font, palette or style, and when it is hidden; beyond a number
// of sprites or of pixels (a large widget, looks that come only from outside) a look is drawn
// as it comes instead of kept.
template <typename Key>
class SpriteCache : public WatchedCache
{
public:
    using Painter = std::function<void(QPainter *painter)>;

    void clear()
    {
        sprites.clear();
        keptPixels = 0;
    }

    // Blits the sprite of `key` over `box` moved by `at`, painting it first with `paint`
    // (coordinates in which `box` lies, clipped to it) when it is not at hand.  A look that
    // moves by whole pixels is kept once, its box given round a fixed point and `at` moving it.
    void draw(QPainter *painter, const QWidget *widget, const Key &key, const QRect &box, const Painter &paint,
              const QPoint &at = QPoint())
    {
        const qreal ratio = paintRatio(painter, widget);
        watch(widget);
        if (widget->size() != size || ratio != this->ratio) {
            clear();
            size = widget->size();
            this->ratio = ratio;
        }
        UntransformedPainter untransformed(painter);
        // A sprite lands on the pixels it was painted for only where its corner is a whole
        // pixel of the picture: at a ratio such as 1.5 a look elsewhere is drawn as it comes.
        const QPointF corner = painter->deviceTransform().map(QPointF(box.topLeft() + at));
        if (corner != QPointF(std::floor(corner.x()), std::floor(corner.y()))) {
            drawAsItComes(painter, box, paint, at);
            return;
        }
        auto sprite = sprites.find(key);
        if (sprite == sprites.end() || sprite->box != box) {
            const QSize pixels = box.size() * ratio;
            const qint64 area = qint64(pixels.width()) * pixels.height();
            if (sprite != sprites.end()) {
                keptPixels -= qint64(sprite->image.width()) * sprite->image.height();
                sprites.erase(sprite);
            }
            // More looks than the animations pass through come only from outside, and a
            // large widget's would cost too much memory: those are drawn as they come.
            if (sprites.size() >= CacheBounds::Sprites.count || keptPixels + area > CacheBounds::Sprites.keptPixels) {
                drawAsItComes(painter, box, paint, at);
                return;
            }
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.translate(-box.topLeft());
            paint(&p);
            p.end();
            keptPixels += area;
            sprite = sprites.insert(key, {box, image});
        }
        painter->drawImage(sprite->box.topLeft() + at, sprite->image);
    }

    qint64 bytes() const override { return keptPixels * 4; }

protected:
    void lookChanged() override { clear(); }
    void hidden() override
    {
        clear();
        sprites.squeeze();
    }

private:
    static void drawAsItComes(QPainter *painter, const QRect &box, const Painter &paint, const QPoint &at)
    {
        painter->save();
        painter->resetTransform();
        painter->translate(at);
        painter->setClipRect(box, Qt::IntersectClip);
        paint(painter);
        painter->restore();
    }

    struct Sprite
    {
        QRect box;
        QImage image;
    };
    QHash<Key, Sprite> sprites;
    qint64 keptPixels = 0;
    QSize size;
    qreal ratio = 0;
};

#endif // ZEB_SPRITECACHE_H
