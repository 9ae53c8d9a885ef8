#ifndef ZEB_CACHEWATCH_H
#define ZEB_CACHEWATCH_H

#include <QObject>
#include <QPalette>
#include <QVector>

#include <functional>

class QWidget;
class CacheWatch;

// What a control keeps drawn between paints.  Once a cache has drawn for a widget it hears
// of the widget's font, palette and style changes, of the application's font changes, and of
// the changes of the colour group its palette paints in (the widget disabled or enabled, its
// window activated or not), after which it forgets what it drew (a stale picture would
// otherwise show until some setter ran), and of the widget's hiding, after which it frees
// what was made for the widget's size: a control shown once at a large size must not hold
// its layers for as long as it lives.  The next paint makes them again.
class WatchedCache
{
public:
    WatchedCache() = default;
    // A copy hears of the same widget as the original.
    WatchedCache(const WatchedCache &other);
    WatchedCache &operator=(const WatchedCache &other);
    virtual ~WatchedCache();

protected:
    // From now on the cache hears of `widget`'s changes; every draw may call it.
    void watch(const QWidget *widget);
    // The widget's font, palette, style or colour group, or the application's font, changed:
    // forget everything drawn.
    virtual void lookChanged() = 0;
    // The widget was hidden: free what depends on its size.
    virtual void hidden() = 0;

private:
    friend class CacheWatch;
    CacheWatch *watcher = nullptr;
};

// A control's own kept pictures (made by the control itself rather than by a cache class),
// told of the same changes through functions: `drop` forgets what a font, palette, style or
// colour group change makes stale, `free` frees what depends on the size.
class CacheHooks : public WatchedCache
{
public:
    CacheHooks(std::function<void()> drop, std::function<void()> free);
    // The functions belong to one control: a copy would call into the wrong one.
    CacheHooks(const CacheHooks &) = delete;
    CacheHooks &operator=(const CacheHooks &) = delete;

    // From now on the functions are called for `widget`.
    void watch(const QWidget *widget) { WatchedCache::watch(widget); }

protected:
    void lookChanged() override;
    void hidden() override;

private:
    std::function<void()> drop;
    std::function<void()> free;
};

// The one watcher of a widget's caches, a child of the widget that filters its events.
//
// The application's font reaches few widgets as an event: a text drawn in a font made afresh
// (the application's family at a size the control chooses) follows it whatever the widget's
// own font says, yet a control whose own font names a family and a size hears of no change.
// So every watched widget's pictures go when the application's font changes (FontFollower,
// `fonts/fontfollower.h`, tells the watchers).
class CacheWatch : public QObject
{
    Q_OBJECT

public:
    // The object name by which the watcher is found among the widget's children.
    static const char *const Name;

    ~CacheWatch() override;

    // The watcher of `widget`, made on first use.
    static CacheWatch *of(QWidget *widget);

    // The application's font changed: what the caches of `widget`, if any, drew goes, and the
    // widget is painted again.
    static void applicationFontChanged(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CacheWatch(QWidget *widget);
    void freeWhileHidden();
    void lookChanged();
    void checkGroup();

    friend class WatchedCache;
    QVector<WatchedCache *> caches;
    bool freeQueued = false;
    // The colour group the widget's palette painted in when the caches last heard of it.
    QPalette::ColorGroup group;
};

#endif // ZEB_CACHEWATCH_H
