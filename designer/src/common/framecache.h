#ifndef ZEB_FRAMECACHE_H
#define ZEB_FRAMECACHE_H

#include "cachebounds.h"
#include "facecache.h"

#include <QHash>

// The frames of a control that cycles through a few distinct looks (a breath, a crawl of
// dashes), each drawn once and blitted whenever the cycle comes back to it.  A cycle with
// more looks than fit, or a widget so large that they would cost too much memory, draws
// the looks past the limit on every paint instead.
template <typename Key>
class FrameCache
{
public:
    // Draws the look `key` at the widget's origin: from its kept frame, painted first with
    // `paintFrame` (on the frame image, no transformation) when new or stale, or straight
    // onto `painter` with `paintFrame` when the look cannot be kept.
    void draw(QPainter *painter, const QWidget *widget, const Key &key, const FaceCache::Painter &paintFrame)
    {
        if (FaceCache *kept = frame(key, widget)) {
            kept->draw(painter, widget, paintFrame);
        } else {
            paintFrame(painter);
        }
    }

    // Forgets every frame, after a change of a setting that all of them show.
    void clear() { frames.clear(); }

private:
    QHash<Key, FaceCache> frames; // a frame repaints itself when the widget's size changes

    FaceCache *frame(const Key &key, const QWidget *widget)
    {
        const QSize pixels = widget->size() * widget->devicePixelRatioF();
        if (qint64(pixels.width()) * pixels.height() > CacheBounds::Frames.widgetPixels) {
            return nullptr;
        }
        auto it = frames.find(key);
        if (it == frames.end()) {
            if (frames.size() >= CacheBounds::Frames.count) {
                return nullptr;
            }
            it = frames.insert(key, FaceCache());
        }
        return &it.value();
    }
};

#endif // ZEB_FRAMECACHE_H
