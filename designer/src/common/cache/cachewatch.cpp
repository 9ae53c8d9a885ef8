#include "cache/cachewatch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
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

void WatchedCache::watch(const QWidget *widget)
{
    if (!watcher && widget) {
        watcher = CacheWatch::of(const_cast<QWidget *>(widget));
        watcher->caches.append(this);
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

namespace {

// The library's own classes, each with whether it is a container.
QHash<const QMetaObject *, bool> &ownClasses()
{
    static QHash<const QMetaObject *, bool> classes;
    return classes;
}

} // namespace

void CacheWatch::ownClass(const QMetaObject *meta, bool container)
{
    ownClasses().insert(meta, container);
}

CacheWatch::Owner CacheWatch::ownerOf(const QWidget *widget)
{
    const QHash<const QMetaObject *, bool> &classes = ownClasses();
    if (classes.isEmpty()) {
        return Owner::Application;
    }
    for (const QMetaObject *meta = widget->metaObject(); meta && meta != &QWidget::staticMetaObject;
         meta = meta->superClass()) {
        const auto found = classes.constFind(meta);
        if (found != classes.constEnd()) {
            return found.value() ? Owner::Container : Owner::Control;
        }
    }
    return Owner::Application;
}

// Heard before Qt tells the windows, which it goes on to do itself: nothing here asks whether
// a window has heard yet.  Every widget is looked at, but only what is the library's is
// touched: the pictures of a widget with a watcher (only the library makes one) and the parts
// of its controls.  The application's windows and widgets, those in a container of the
// library among them, are left as Qt leaves them.
void CacheWatch::applicationFontChanged()
{
    QVector<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        windows.append(window);
    }
    for (const QPointer<QWidget> &window : qAsConst(windows)) {
        if (window) {
            followApplicationFont(window, false);
        }
    }
}

// `inControl`: the widget is a part of one of the library's controls.
void CacheWatch::followApplicationFont(QWidget *widget, bool inControl)
{
    const QPointer<QWidget> alive(widget);
    // A container, with everything inside it, belongs to the application's widgets it holds;
    // a control placed among them is the library's again.
    inControl = inControl || ownerOf(widget) == Owner::Control;
    if (inControl && !widget->isWindow() && widget->testAttribute(Qt::WA_StyleSheet)) {
        // Qt leaves it at the font it was made with.  It resolves as a widget with a style
        // sheet resolves when it is made, against the application's font, keeping what it has
        // of its own or from its style sheet and what it took from a parent that had it of its
        // own (a size the control was given): what it holds unresolved came from the
        // application's font.
        const QFont before = widget->font();
        const QFont kept = before.resolve(QApplication::font(widget));
        if (before != kept) {
            QEvent change(QEvent::ApplicationFontChange);
            QCoreApplication::sendEvent(widget, &change);
            if (alive && widget->font() != kept) {
                widget->setFont(kept);
            }
        }
    }
    if (!alive) {
        return;
    }
    if (CacheWatch *watch = widget->findChild<CacheWatch *>(QLatin1String(Name), Qt::FindDirectChildrenOnly)) {
        watch->lookChanged();
        widget->update();
    }
    // A part may make or delete parts of its own when its font changes.  A window inside is
    // met on its own, as Qt tells it on its own.
    QVector<QPointer<QWidget>> parts;
    for (QObject *child : widget->children()) {
        QWidget *part = qobject_cast<QWidget *>(child);
        if (part && !part->isWindow()) {
            parts.append(part);
        }
    }
    for (const QPointer<QWidget> &part : qAsConst(parts)) {
        if (part) {
            followApplicationFont(part, inControl);
        }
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

namespace {

void hearApplicationFont()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QObject::connect(qApp, &QGuiApplication::fontChanged, qApp, &CacheWatch::applicationFontChanged);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hearApplicationFont)
