/*
 * Tells caches when the widget they draw for changes its look or is hidden. watch() ties a cache
 * to a watcher, a child object of the widget that filters its events and calls lookChanged() or
 * hidden() on the caches in its list. Cache and watcher point at each other, so each destructor
 * clears the other's pointer, and a copied cache joins the same list. Beside this stand tests for
 * whole pixels and a guard that lifts a painter's transformation for its own lifetime.
 */
#include "cachewatch.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <cmath>

WatchedCache::WatchedCache(const WatchedCache &other)
{
    if (other.watcher) {
        watcher = other.watcher;
        watcher->caches.append(this);
    }
}

WatchedCache &WatchedCache::operator=(const WatchedCache &other)
{
    // A cache that has a watcher keeps it, so assigning from another widget's cache does not
    // change whose events it hears, nor list it twice.
    if (!watcher && other.watcher) {
        watcher = other.watcher;
        watcher->caches.append(this);
    }
    return *this;
}

WatchedCache::~WatchedCache()
{
    if (watcher) {
        watcher->caches.removeOne(this);
    }
}

qreal WatchedCache::paintRatio(const QPainter *painter, const QWidget *widget)
{
    // The painter's device is the widget even when the paint goes into a picture: its
    // engine paints on what the pixels go to.
    const QPaintEngine *engine = painter ? painter->paintEngine() : nullptr;
    if (engine && engine->paintDevice()) {
        return engine->paintDevice()->devicePixelRatioF();
    }
    return widget->devicePixelRatioF();
}

bool WatchedCache::wholePixels(const QPainter *painter)
{
    const QTransform device = painter->deviceTransform();
    const auto whole = [](qreal value) { return value == std::floor(value); };
    return device.type() <= QTransform::TxScale && whole(device.m11()) && whole(device.m22()) && whole(device.dx())
        && whole(device.dy());
}

bool WatchedCache::wholePixels(const QPainter *painter, const QPointF &at)
{
    const QPointF corner = painter->deviceTransform().map(at);
    return corner == QPointF(std::floor(corner.x()), std::floor(corner.y()));
}

void WatchedCache::watch(const QWidget *widget)
{
    // The first widget counts: later calls change nothing while there is a watcher, whichever
    // widget they name.
    if (!watcher && widget) {
        watcher = CacheWatch::of(const_cast<QWidget *>(widget));
        watcher->caches.append(this);
    }
}

UntransformedPainter::UntransformedPainter(QPainter *painter)
    : painter(painter)
    , saved(painter->viewTransformEnabled() || !painter->worldTransform().isIdentity())
{
    // The destructor's restore() must pair with this save(), so the choice is made once, in
    // `saved`, and not read again from a painter that may have changed since.
    if (saved) {
        painter->save();
        painter->resetTransform();
    }
}

UntransformedPainter::~UntransformedPainter()
{
    if (saved) {
        painter->restore();
    }
}

CacheHooks::CacheHooks(std::function<void()> drop, std::function<void()> free, std::function<qint64()> held)
    : drop(std::move(drop))
    , free(std::move(free))
    , held(std::move(held))
{
}

qint64 CacheHooks::bytes() const
{
    return held ? held() : 0;
}

void CacheHooks::lookChanged()
{
    if (drop) {
        drop();
    }
}

void CacheHooks::hidden()
{
    if (free) {
        free();
    }
}

const char *const CacheWatch::Name = "zebCacheWatch";

CacheWatch::CacheWatch(QWidget *widget)
    : QObject(widget)
{
    setObjectName(QLatin1String(Name));
    widget->installEventFilter(this);
}

CacheWatch::~CacheWatch()
{
    // Caches that outlive the widget (none should) stop hearing of it.
    for (WatchedCache *cache : qAsConst(caches)) {
        cache->watcher = nullptr;
    }
}

CacheWatch *CacheWatch::of(QWidget *widget)
{
    // Looked for among direct children only: caches of one widget share a watcher, and a child
    // widget's watcher is not mistaken for it.
    CacheWatch *watch = widget->findChild<CacheWatch *>(QLatin1String(Name), Qt::FindDirectChildrenOnly);
    return watch ? watch : new CacheWatch(widget);
}

void CacheWatch::freeWhileHidden()
{
    // Cleared first, so that a resize from here on can queue another call. Visibility is asked
    // again because the widget may have been shown while this call waited.
    freeQueued = false;
    if (!static_cast<QWidget *>(parent())->isVisible()) {
        for (WatchedCache *cache : qAsConst(caches)) {
            cache->hidden();
        }
    }
}

bool CacheWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent()) {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            for (WatchedCache *cache : qAsConst(caches)) {
                cache->lookChanged();
            }
            break;
        case QEvent::Hide:
            for (WatchedCache *cache : qAsConst(caches)) {
                cache->hidden();
            }
            break;
        case QEvent::Resize:
            // A hidden widget gets the resize it has pending when anything in its window is
            // rendered, and may make pictures of its new size then: those are freed as on
            // hiding once the resize is handled, unless the widget is being shown.
            if (!freeQueued && !static_cast<QWidget *>(watched)->isVisible()) {
                freeQueued = true;
                // The flag keeps a single call pending, however many resizes arrive before it
                // runs.
                QMetaObject::invokeMethod(this, &CacheWatch::freeWhileHidden, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
