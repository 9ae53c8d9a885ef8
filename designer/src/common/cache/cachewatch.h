#ifndef ZEB_CACHEWATCH_H
#define ZEB_CACHEWATCH_H

#include <QObject>
#include <QPalette>
#include <QVector>

#include <functional>

class QPainter;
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

    // The bytes of pixels and tables the cache holds now.
    virtual qint64 bytes() const = 0;

    // The pixels per widget unit of what `painter` paints on: the widget's own ratio on its
    // screen, another when the widget is rendered into a picture of another ratio.  A cache
    // made at one ratio is made again at another.
    static qreal paintRatio(const QPainter *painter, const QWidget *widget);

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
// colour group change makes stale, `free` frees what depends on the size, `held` tells the
// bytes kept.
class CacheHooks : public WatchedCache
{
public:
    CacheHooks(std::function<void()> drop, std::function<void()> free, std::function<qint64()> held);
    // The functions belong to one control: a copy would call into the wrong one.
    CacheHooks(const CacheHooks &) = delete;
    CacheHooks &operator=(const CacheHooks &) = delete;

    // From now on the functions are called for `widget`.
    void watch(const QWidget *widget) { WatchedCache::watch(widget); }

    qint64 bytes() const override;

protected:
    void lookChanged() override;
    void hidden() override;

private:
    std::function<void()> drop;
    std::function<void()> free;
    std::function<qint64()> held;
};

// The one watcher of a widget's caches, a child of the widget that filters its events.
//
// The application's font reaches few widgets as an event: a text drawn in a font made afresh
// (the application's family at a size the control chooses) follows it whatever the widget's
// own font says, yet a control whose own font names a family and a size hears of no change.
// So every watched widget's pictures go when the application's font changes.  And Qt passes
// the application's font down from each window but leaves a widget with a style sheet, and
// everything inside it, at the font it was made with; the controls put style sheets on their
// own parts (an editor, buttons, labels, a viewport), which would keep the old family and
// size beside a part made after the change.  Those parts take the font a widget made after the
// change gets, parents first: the styled widgets inside the library's controls, a control
// itself included, and no others.  The application's widgets are the application's to change,
// those that a container of the library holds among them, and its windows hear of the change
// from Qt alone.
class CacheWatch : public QObject
{
    Q_OBJECT

public:
    // The object name by which the watcher is found among the widget's children.
    static const char *const Name;

    ~CacheWatch() override;

    // The watcher of `widget`, made on first use.
    static CacheWatch *of(QWidget *widget);

    // The library's own controls are known by their classes, a class derived from one of them
    // included: `meta` is one, a container (which holds the application's widgets) if
    // `container`.  Registered when the application starts, before its font can change.
    static void ownClass(const QMetaObject *meta, bool container = false);

    // The application's font changed: the library's kept pictures and styled parts are brought
    // up to date, in every window.  Called once per change, for the whole application, when the
    // change is heard.
    static void applicationFontChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Owner { Application, Control, Container };

    explicit CacheWatch(QWidget *widget);
    // Whose `widget` is, told by its class.
    static Owner ownerOf(const QWidget *widget);
    static void followApplicationFont(QWidget *widget, bool inControl);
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
