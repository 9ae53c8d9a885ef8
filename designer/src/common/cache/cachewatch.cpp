#include "cache/cachewatch.h"


#include <QEvent>
#include <QMetaObject>
#include <QVector>
#include <QWidget>

WatchedCache::WatchedCache(const WatchedCache &other)
{
    if (other.watcher) {
        watcher = other.watcher;
        watcher->caches.append(this);
    }
}

WatchedCache &WatchedCache::operator=(const WatchedCache &other)
{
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

void WatchedCache::watch(const QWidget *widget)
{
    if (!watcher && widget) {
        watcher = CacheWatch::of(const_cast<QWidget *>(widget));
        watcher->caches.append(this);
    }
}

CacheHooks::CacheHooks(std::function<void()> drop, std::function<void()> free)
    : drop(std::move(drop))
    , free(std::move(free))
{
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
    , group(widget->palette().currentColorGroup())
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
    CacheWatch *watch = widget->findChild<CacheWatch *>(QLatin1String(Name), Qt::FindDirectChildrenOnly);
    return watch ? watch : new CacheWatch(widget);
}

void CacheWatch::applicationFontChanged(QWidget *widget)
{
    if (CacheWatch *watch = widget->findChild<CacheWatch *>(QLatin1String(Name), Qt::FindDirectChildrenOnly)) {
        watch->lookChanged();
        widget->update();
    }
}

void CacheWatch::freeWhileHidden()
{
    freeQueued = false;
    if (!static_cast<QWidget *>(parent())->isVisible()) {
        for (WatchedCache *cache : qAsConst(caches)) {
            cache->hidden();
        }
    }
}

void CacheWatch::lookChanged()
{
    group = static_cast<QWidget *>(parent())->palette().currentColorGroup();
    for (WatchedCache *cache : qAsConst(caches)) {
        cache->lookChanged();
    }
}

// A widget paints in the disabled colours while disabled, and in the inactive ones while it
// is shown in a window that is not active; hidden, it paints in the active ones.  Only the
// widget's own window tells a child of its activation, and only while the child is shown: the
// events that change the group are heard as they come, and a paint checks the group once more
// before the control paints from what it kept, so that a change no event told of is caught
// before anything kept shows.
void CacheWatch::checkGroup()
{
    const QPalette &palette = static_cast<QWidget *>(parent())->palette();
    const QPalette::ColorGroup now = palette.currentColorGroup();
    if (now == group) {
        return;
    }
    const QPalette::ColorGroup before = group;
    // A style may draw a disabled widget otherwise whatever its colours; between the active
    // and inactive groups only the colours tell, as they tell Qt whether to repaint.
    if (before == QPalette::Disabled || now == QPalette::Disabled || !palette.isEqual(before, now)) {
        lookChanged();
    } else {
        group = now;
    }
}

bool CacheWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent()) {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            lookChanged();
            break;
        case QEvent::EnabledChange:
        case QEvent::ActivationChange:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::Show:
        case QEvent::Paint:
            checkGroup();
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
                QMetaObject::invokeMethod(this, &CacheWatch::freeWhileHidden, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

