#ifndef ZEB_KEPTBUTTON_H
#define ZEB_KEPTBUTTON_H

#include "cache/cachebounds.h"
#include "cache/facecache.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStyleOptionToolButton>
#include <QToolButton>

// Stock buttons that a control makes for itself and that keep what their style painted
// until something they show changes: such buttons mostly stand still while the control
// beside or under them repaints, and a window repaints them with it, each time a blit.  To
// style sheets and casts they are the stock classes (they declare no class of their own).
// What the style paints comes from the button's style option, compared in full at every
// paint, and from style sheets, whose changes reach the button as a style or palette change
// (a sheet set anywhere above it, or the button polished again after a property its
// selectors name), which drops the picture as a font change does.

namespace KeptButtonLook {

inline bool samePalette(const QPalette &a, const QPalette &b)
{
    return a.cacheKey() == b.cacheKey() || (a == b && a.resolve() == b.resolve());
}

inline bool sameBase(const QStyleOption &a, const QStyleOption &b)
{
    return a.state == b.state && a.direction == b.direction && a.rect == b.rect && a.fontMetrics == b.fontMetrics
        && samePalette(a.palette, b.palette);
}

// Whether a picture of the whole button is worth keeping: a button that reaches beyond its
// parent (an icon asked for far larger than the control) shows only what lies inside, and a
// picture of all of it could take more memory than there is.  Such a button paints as a
// stock one, nothing kept.
inline bool keepable(const QWidget *button)
{
    const QWidget *parent = button->parentWidget();
    const qreal ratio = button->devicePixelRatioF();
    return (!parent || parent->rect().contains(button->geometry()))
        && qint64(button->width() * ratio) * qint64(button->height() * ratio) <= CacheBounds::ButtonPixels;
}

// As a painter on the button starts.
inline void begin(QPainter *painter, const QWidget *button)
{
    painter->setPen(QPen(button->palette().brush(button->foregroundRole()), 1));
    painter->setBackground(button->palette().brush(button->backgroundRole()));
    painter->setFont(FaceCache::widgetFont(button, button->font()));
}

// Whether two options of a button paint alike, and how each kind of button is painted.
inline bool sameLook(const QStyleOptionButton &option, const QStyleOptionButton &look)
{
    return sameBase(option, look) && option.features == look.features && option.text == look.text
        && option.icon.cacheKey() == look.icon.cacheKey() && option.iconSize == look.iconSize;
}

inline bool sameLook(const QStyleOptionToolButton &option, const QStyleOptionToolButton &look)
{
    return sameBase(option, look) && option.subControls == look.subControls
        && option.activeSubControls == look.activeSubControls && option.features == look.features
        && option.icon.cacheKey() == look.icon.cacheKey() && option.iconSize == look.iconSize
        && option.text == look.text && option.arrowType == look.arrowType
        && option.toolButtonStyle == look.toolButtonStyle && option.pos == look.pos && option.font == look.font;
}

// What a scroll bar at rest draws: every part, none of them lit.
inline void atRest(QStyleOptionSlider *option)
{
    option->subControls = QStyle::SC_All;
    option->activeSubControls = QStyle::SC_None;
}

inline bool sameLook(const QStyleOptionSlider &option, const QStyleOptionSlider &look)
{
    return sameBase(option, look) && option.orientation == look.orientation && option.minimum == look.minimum
        && option.maximum == look.maximum && option.sliderPosition == look.sliderPosition
        && option.sliderValue == look.sliderValue && option.singleStep == look.singleStep
        && option.pageStep == look.pageStep && option.upsideDown == look.upsideDown
        && option.subControls == look.subControls && option.activeSubControls == look.activeSubControls;
}

// A button's style option as the key of its picture: two keys are the same when their options
// paint alike.
template <typename Option>
struct Look
{
    Option option;
    bool operator==(const Look &other) const { return sameLook(option, other.option); }
};

inline void paint(const QWidget *button, const QStyleOptionButton &option, QPainter *painter)
{
    button->style()->drawControl(QStyle::CE_PushButton, &option, painter, button);
}

inline void paint(const QWidget *button, const QStyleOptionToolButton &option, QPainter *painter)
{
    button->style()->drawComplexControl(QStyle::CC_ToolButton, &option, painter, button);
}

} // namespace KeptButtonLook

// A stock Button that paints from its kept picture while its style Option stays the same.
template <typename Button, typename Option>
class KeptButton : public Button
{
public:
    explicit KeptButton(QWidget *parent = nullptr) : Button(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!KeptButtonLook::keepable(this)) {
            face.invalidate();
            Button::paintEvent(event);
            return;
        }
        KeptButtonLook::Look<Option> look;
        this->initStyleOption(&look.option);
        QPainter painter(this);
        face.draw(&painter, this, look, [this, &look](QPainter *p) {
            KeptButtonLook::begin(p, this);
            KeptButtonLook::paint(this, look.option, p);
        });
    }

private:
    KeyedFace<KeptButtonLook::Look<Option>> face;
};

using KeptPushButton = KeptButton<QPushButton, QStyleOptionButton>;
using KeptToolButton = KeptButton<QToolButton, QStyleOptionToolButton>;

// A stock scroll bar that keeps its look while nobody touches it: beside a view, or over one,
// it repaints with every repaint of the rows while it stands still.  At rest (not under the
// mouse, no part of it held down or repeating) the style draws it once for what it shows
// (value, range, size, state, palette) and it is blitted until that changes; touched, it
// paints as any scroll bar does, the hovered or pressed part lit.  A look without a
// translucent pixel (a style sheet's solid groove) is kept without alpha, which blits as a
// copy, and marks the bar opaque, so the view under it leaves the strip it covers unpainted.
class KeptScrollBar : public QScrollBar
{
public:
    explicit KeptScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr) : QScrollBar(orientation, parent) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (pressed || underMouse() || isSliderDown() || repeatAction() != SliderNoAction) {
            QScrollBar::paintEvent(event);
            return;
        }
        KeptButtonLook::Look<QStyleOptionSlider> look;
        initStyleOption(&look.option);
        KeptButtonLook::atRest(&look.option);
        QPainter painter(this);
        face.draw(&painter, this, look, [this, &look](QPainter *p) {
            // The style paints the groove's pattern over the painter's background.
            KeptButtonLook::begin(p, this);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &look.option, p, this);
        });
        setAttribute(Qt::WA_OpaquePaintEvent, face.opaque());
    }

    // What is held down shows lit for as long as the button is down, whether or not the bar
    // repeats an action then: the press is known from the mouse.
    void mousePressEvent(QMouseEvent *event) override
    {
        pressed = true;
        QScrollBar::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QScrollBar::mouseReleaseEvent(event);
        pressed = event->buttons() != Qt::NoButton;
        update();
    }

private:
    KeyedFace<KeptButtonLook::Look<QStyleOptionSlider>> face{true};
    bool pressed = false;
};

#endif // ZEB_KEPTBUTTON_H
