/*
 * Paints a control's chosen child widgets from cached images instead of running their paint code
 * each time. An event filter on the control, on its viewport if it scrolls, on the children's
 * parents and on the children drives it. A parent's paint event first remakes the stale pictures
 * of its children, then each child's own paint event is answered by a blit, or passed on when the
 * picture does not match. Children whose look is set by the control's paint are handled by an
 * explicit call after it. A shared counter stamps pictures by age, and a byte total holds them to
 * one control-sized image.
 */
#include "cache/childpictures.h"

#include "cache/pixelplace.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QtMath>

#include <memory>

namespace {

// One bit per state, so that Look holds them all in one integer and a change in any of them shows
// in a single comparison.
enum ChildState : uint {
    StateEnabled = 1u << 0,
    StateActiveWindow = 1u << 1,
    StateFocus = 1u << 2,
    StateUnderMouse = 1u << 3,
    StateKeyboardFocusChange = 1u << 4,
    StateRightToLeft = 1u << 5,
    StateDown = 1u << 6,
    StateChecked = 1u << 7,
    StateCheckable = 1u << 8,
    StateDefault = 1u << 9,
    StateAutoDefault = 1u << 10,
    StateFlat = 1u << 11,
    StateMenu = 1u << 12,
    StateWordWrap = 1u << 13,
    StateScaledContents = 1u << 14,
    StateFrame = 1u << 15,
    StateReadOnly = 1u << 16,
};

} // namespace

// Every field of Look takes part: one added there and left out here would let a picture be blitted
// after that field changed. The numbers come first, so the strings are compared only when those
// agree.
bool ChildPictures::Look::operator==(const Look &other) const
{
    return size == other.size && ratio == other.ratio && states == other.states && picture == other.picture
        && alignment == other.alignment && indent == other.indent && margin == other.margin
        && frameStyle == other.frameStyle && lineWidth == other.lineWidth && midLineWidth == other.midLineWidth
        && iconSize == other.iconSize && text == other.text && placeholder == other.placeholder
        && values == other.values;
}

ChildPictures::ChildPictures(QWidget *control)
    : control(control)
{
    control->installEventFilter(this);
    // A scrolled control paints its children over its viewport: a frame starts there.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control)) {
        viewport = area->viewport();
        viewport->installEventFilter(this);
    }
}

ChildPictures::~ChildPictures() = default;

void ChildPictures::keep(QWidget *child, Made made)
{
    // A second call for the same child changes nothing, its `made` included: the first call
    // decides when the picture is made.
    if (pictures.contains(child)) {
        return;
    }
    Picture picture;
    picture.made = made;
    pictures.insert(child, picture);
    child->installEventFilter(this);
    // The parent may be a pane inside the control, and it is the parent's paint event that gets
    // the child's picture made. Qt moves a filter installed twice instead of calling it twice, so
    // siblings can share a parent.
    if (QWidget *parent = child->parentWidget()) {
        parent->installEventFilter(this);
    }
    // By the time this signal comes the widget part of the child is already destroyed, so the
    // child is passed on as a plain QObject and used just as a key.
    connect(child, &QObject::destroyed, this, [this](QObject *object) { forget(object); });
}

bool ChildPictures::keepable(const QWidget *child)
{
    // A film moves by itself; an editor being edited shows a blinking cursor.
    const auto *label = qobject_cast<const QLabel *>(child);
    const auto *edit = qobject_cast<const QLineEdit *>(child);
    return !(label && label->movie()) && !(edit && edit->hasFocus());
}

ChildPictures::Look ChildPictures::lookOf(const QWidget *child, qreal ratio)
{
    Look look;
    look.size = child->size();
    look.ratio = ratio;
    uint states = 0;
    const QWidget *window = child->window();
    states |= child->isEnabled() ? StateEnabled : 0u;
    states |= window->isActiveWindow() ? StateActiveWindow : 0u;
    states |= child->hasFocus() ? StateFocus : 0u;
    states |= child->underMouse() ? StateUnderMouse : 0u;
    states |= window->testAttribute(Qt::WA_KeyboardFocusChange) ? StateKeyboardFocusChange : 0u;
    states |= child->layoutDirection() == Qt::RightToLeft ? StateRightToLeft : 0u;
    if (const auto *button = qobject_cast<const QAbstractButton *>(child)) {
        states |= button->isDown() ? StateDown : 0u;
        states |= button->isChecked() ? StateChecked : 0u;
        states |= button->isCheckable() ? StateCheckable : 0u;
        look.text = button->text();
        // The icon size matters only with an icon, and asking for it makes a styled button
        // resolve its style sheet.
        const QIcon icon = button->icon();
        if (!icon.isNull()) {
            look.picture = icon.cacheKey();
            look.iconSize = button->iconSize();
        }
        if (const auto *push = qobject_cast<const QPushButton *>(child)) {
            states |= push->isDefault() ? StateDefault : 0u;
            states |= push->autoDefault() ? StateAutoDefault : 0u;
            states |= push->isFlat() ? StateFlat : 0u;
            states |= push->menu() ? StateMenu : 0u;
        }
    }
    // These blocks do not exclude one another: a label or an LCD number is also a frame and fills
    // in both parts. What a child's type does not have stays at its default and compares equal.
    if (const auto *frame = qobject_cast<const QFrame *>(child)) {
        look.frameStyle = frame->frameStyle();
        look.lineWidth = frame->lineWidth();
        look.midLineWidth = frame->midLineWidth();
    }
    if (const auto *label = qobject_cast<const QLabel *>(child)) {
        states |= label->wordWrap() ? StateWordWrap : 0u;
        states |= label->hasScaledContents() ? StateScaledContents : 0u;
        look.text = label->text();
        look.picture = label->pixmap(Qt::ReturnByValue).cacheKey();
        look.alignment = int(label->alignment());
        look.indent = label->indent();
        look.margin = label->margin();
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(child)) {
        states |= edit->hasFrame() ? StateFrame : 0u;
        states |= edit->isReadOnly() ? StateReadOnly : 0u;
        // The text as the echo mode shows it, since that is what gets drawn.
        look.text = edit->displayText();
        look.placeholder = edit->placeholderText();
        look.alignment = int(edit->alignment());
        // A text wider than the editor scrolls to show the cursor, drawn or not.
        const QMargins margins = edit->textMargins();
        look.values = {double(edit->cursorPosition()), double(edit->selectionStart()),
                       double(edit->selectedText().size()), double(margins.left()), double(margins.top()),
                       double(margins.right()), double(margins.bottom())};
    }
    if (const auto *lcd = qobject_cast<const QLCDNumber *>(child)) {
        look.values = {lcd->value(), double(lcd->digitCount()), double(lcd->segmentStyle()), double(lcd->mode()),
                       double(lcd->smallDecimalPoint())};
    }
    look.states = states;
    return look;
}

bool ChildPictures::eventFilter(QObject *watched, QEvent *event)
{
    // The child being rendered into its picture must run its own paint event, so its events pass
    // through here untouched. The type check comes first because the cast below relies on it.
    if (!watched->isWidgetType() || watched == painting) {
        return QObject::eventFilter(watched, event);
    }
    auto *widget = static_cast<QWidget *>(watched);
    const auto kept = pictures.find(widget);
    switch (event->type()) {
    case QEvent::Paint:
        if (kept != pictures.end()) {
            // Returning true ends the event here and the child's own paint code does not run;
            // after a failed blit the event goes on and the child paints itself.
            if (blit(widget)) {
                return true;
            }
        } else {
            if (widget == control || widget == viewport) {
                // Marks the frame for makeRoom: with the clock at 7 here, pictures made or blitted
                // from now on are stamped 8 and up and cannot be pushed out by their siblings,
                // while those stamped below 7 can.
                frameStart = clock;
            }
            refresh(widget, static_cast<QPaintEvent *>(event)->region());
        }
        break;
    case QEvent::ParentChange:
        // Without a filter on the new parent, its paint would not remake the child's picture.
        if (kept != pictures.end() && widget->parentWidget()) {
            widget->parentWidget()->installEventFilter(this);
        }
        break;
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::LanguageChange:
    case QEvent::LocaleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
    case QEvent::DynamicPropertyChange:
    case QEvent::ActivationChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // The control and its viewport normally have no entry here; the control's own changes
        // arrive through lookChanged() and hidden().
        if (kept != pictures.end()) {
            drop(&*kept);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ChildPictures::refresh(QWidget *parent, const QRegion &region)
{
    // Opened for the first child that needs it and closed on return: a widget takes one active
    // painter at a time, and the parent's own paint event, which follows, opens its own.
    std::unique_ptr<QPainter> probe;
    qreal ratio = 0;
    for (QObject *object : parent->children()) {
        const auto kept = pictures.find(object);
        if (kept == pictures.end() || kept->made != Made::BeforeControl) {
            continue;
        }
        auto *child = static_cast<QWidget *>(object);
        // A child outside the painted region stays stale until a paint reaches it.
        if (child->isHidden() || !region.intersects(child->geometry())) {
            continue;
        }
        if (!probe) {
            // The ratio the children are about to be painted at is the parent's, and their
            // places on the pixels follow from the parent's.
            probe.reset(new QPainter(parent));
            ratio = PixelPlace::ratioOf(probe.get(), parent);
        }
        refreshChild(child, &*kept, probe.get(), ratio);
    }
}

// Only forgets the picture; no repaint is asked for here. The next paint of the parent, or
// paintedControl(), makes it again.
void ChildPictures::changed(QWidget *child)
{
    const auto kept = pictures.find(child);
    if (kept != pictures.end()) {
        drop(&*kept);
    }
}

// Visits the control's direct children only, so a deeper child kept as AfterControl gets no
// picture here. `painter` must still be active on the control, as the children's places are worked
// out from it.
void ChildPictures::paintedControl(QPainter *painter)
{
    const qreal ratio = PixelPlace::ratioOf(painter, control);
    for (QObject *object : control->children()) {
        const auto kept = pictures.find(object);
        if (kept != pictures.end() && kept->made == Made::AfterControl && !static_cast<QWidget *>(object)->isHidden()) {
            refreshChild(static_cast<QWidget *>(object), &*kept, painter, ratio);
        }
    }
}

void ChildPictures::refreshChild(QWidget *child, Picture *picture, const QPainter *probe, qreal ratio)
{
    if (!keepable(child)) {
        return;
    }
    // Repeated calls cost nothing, as the first one registers the cache with the control's
    // watcher.
    watch(control);
    // A child is painted by Qt's own rendering into its picture, which sets its place on the
    // pixels itself: elsewhere than on a pixel's corner (a child at an odd place at a ratio
    // such as 1.5) it paints itself.
    if (!PixelPlace::of(probe, ratio, child->pos()).onPixel()) {
        return;
    }
    if (picture->picture.isNull() || picture->look != lookOf(child, ratio)) {
        paintPicture(child, picture, ratio);
    }
}

void ChildPictures::paintPicture(QWidget *child, Picture *picture, qreal ratio)
{
    // Dropped first, so that the old picture does not count against the room for the new one, and
    // none is left behind if the new one finds no room.
    drop(picture);
    // Rounded up so that a partly covered last pixel has its place: 101 x 31 at ratio 1.5 gives
    // 152 x 47 pixels, 28576 bytes at 4 bytes each.
    const QSize pixels(qCeil(child->width() * ratio), qCeil(child->height() * ratio));
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
    if (pixels.isEmpty() || !makeRoom(bytes, ratio)) {
        return;
    }

    // Qt paints a filled or styled background before the paint event, also when the child
    // paints from its picture: the picture holds the paint event's drawing only.
    const bool background = child->autoFillBackground() || child->testAttribute(Qt::WA_StyledBackground);
    const bool bare = child->testAttribute(Qt::WA_NoSystemBackground);
    // A child that already had the attribute keeps it: it is taken off below only where it was set
    // here.
    if (background && !bare) {
        child->setAttribute(Qt::WA_NoSystemBackground, true);
    }
    painting = child;
    picture->picture.render(child, ratio);
    painting = nullptr;
    if (background && !bare) {
        child->setAttribute(Qt::WA_NoSystemBackground, false);
    }

    // Read after the render, so that whatever painting itself changed in the child is part of the
    // look blit() compares with.
    picture->look = lookOf(child, ratio);
    picture->used = ++clock;
    keptBytes += picture->picture.bytes();
}

// The bytes are subtracted while the image is still there to tell its size. The entry stays in the
// hash, and its null image makes refreshChild() paint anew.
void ChildPictures::drop(Picture *picture)
{
    keptBytes -= picture->picture.bytes();
    picture->picture.clear();
}

bool ChildPictures::blit(QWidget *child)
{
    const auto kept = pictures.find(child);
    if (kept == pictures.end() || kept->picture.isNull() || !keepable(child)) {
        return false;
    }
    // Allowed because this runs while the child's paint event is being delivered. The painter
    // closes on return, before the child opens its own if the blit is refused.
    QPainter painter(child);
    const PixelPlace place = PixelPlace::of(&painter, child);
    if (kept->look != lookOf(child, place.ratio()) || !kept->picture.shows(place, child->size())) {
        return false;
    }
    kept->picture.blit(&painter, place);
    kept->used = ++clock;
    return true;
}

bool ChildPictures::makeRoom(qint64 bytes, qreal ratio)
{
    // A control of 200 x 100 at ratio 1.5 allows 300 x 150 x 4 = 180000 bytes; with 150000 kept, a
    // new picture of 40000 makes the oldest go.
    const qint64 budget = qint64(qCeil(control->width() * ratio)) * qCeil(control->height() * ratio) * 4;
    while (keptBytes + bytes > budget) {
        // The picture blitted longest ago goes, unless every one is in use this frame.
        auto oldest = pictures.end();
        for (auto it = pictures.begin(); it != pictures.end(); ++it) {
            // Null pictures are passed over: dropping one frees nothing, and the outer loop would
            // not come to an end.
            if (!it->picture.isNull() && it->used < frameStart && (oldest == pictures.end() || it->used < oldest->used)) {
                oldest = it;
            }
        }
        if (oldest == pictures.end()) {
            // Pictures dropped on the way here stay dropped, even though the new one does not fit.
            return false;
        }
        drop(&*oldest);
    }
    return true;
}

void ChildPictures::forget(QObject *child)
{
    const auto kept = pictures.find(child);
    if (kept != pictures.end()) {
        // Dropped before the entry is erased, or its bytes would stay in the total for good.
        drop(&*kept);
        pictures.erase(kept);
    }
}

// The entries stay, so the children remain kept and get new pictures at a later paint.
void ChildPictures::clear()
{
    for (Picture &picture : pictures) {
        picture.picture.clear();
    }
    keptBytes = 0;
}
