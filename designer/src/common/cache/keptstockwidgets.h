#ifndef ZEB_KEPTSTOCKWIDGETS_H
#define ZEB_KEPTSTOCKWIDGETS_H

#include "cache/cachebounds.h"
#include "cache/facecache.h"
#include "cache/pixelplace.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QMouseEvent>
#include <QPicture>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QStyleOptionToolButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVector>

// Stock buttons, scroll bars, labels and scroll areas that a control makes for itself and
// that keep what their style painted until something they show changes: such children
// mostly stand still while the control beside or under them repaints, and a window repaints
// them with it, each time a blit.  To style sheets and casts they are the stock classes
// (they declare no class of their own).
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

// A stock label (to style sheets, casts and event filters it is one: it declares no class of
// its own) that keeps what it painted, its sheet's background included, until something it
// shows changes: labels that stand still for seconds (a banner's indicators between two
// pictures) while the window repaints them with their control, each such paint a blit.  The
// label paints the sheet's background itself, into the kept picture under its frame and text,
// where the window would have painted it just before.  What is painted comes from the label's
// style option and text settings, compared in full at every paint, and from the sheets, whose
// changes reach the label as a style or palette change, which drops the picture.  Plain text
// only: rich text, pictures, films, selectable text and mnemonics paint as a stock label
// does, nothing kept; so does a label whose origin falls within a pixel (at a ratio such as
// 1.5), where the style's frame lines, drawn without smoothing, would fall otherwise on a
// picture than on the window.
class KeptLabel : public QLabel
{
public:
    explicit KeptLabel(QWidget *parent = nullptr) : QLabel(parent) {}

protected:
    bool event(QEvent *event) override
    {
        const bool done = QLabel::event(event);
        if (event->type() == QEvent::Polish) {
            takeStyledBackground();
        }
        return done;
    }

    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::StyleChange) {
            takeStyledBackground();
        }
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (testAttribute(Qt::WA_StyledBackground)) {
            // Polished again on a way that told the label nothing: the window has painted
            // the background on this frame already; from the next one the label paints it.
            takeStyledBackground();
            face.invalidate();
            QLabel::paintEvent(event);
            return;
        }
        if (!keepable() || !onPixel()) {
            face.invalidate();
            if (styledBackground) {
                QPainter background(this);
                drawStyledBackground(&background);
            }
            QLabel::paintEvent(event);
            return;
        }
        const Look look = currentLook();
        QPainter painter(this);
        face.draw(&painter, this, look, [this, &look](QPainter *p) {
            KeptButtonLook::begin(p, this);
            drawStyledBackground(p);
            drawFrame(p);
            const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
            const int flags = int(QStyle::visualAlignment(direction, alignment()))
                | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
            style()->drawItemText(p, textRect(direction), flags, look.option.palette, isEnabled(), text(),
                                  foregroundRole());
        });
    }

private:
    struct Look
    {
        QStyleOption option;
        QString text;
        QVector<int> settings; // alignment, frame, margins, indent, roles
        QFont font;

        bool operator==(const Look &other) const
        {
            return KeptButtonLook::sameBase(option, other.option) && text == other.text
                && settings == other.settings && font == other.font && font.resolve() == other.font.resolve();
        }
    };

    Look currentLook() const
    {
        Look now;
        now.option.initFrom(this);
        now.text = text();
        const QMargins margins = contentsMargins();
        now.settings = {int(alignment()), frameStyle(), lineWidth(), midLineWidth(), margin(), indent(),
                        margins.left(), margins.top(), margins.right(), margins.bottom(),
                        int(foregroundRole()), int(backgroundRole()), styledBackground ? 1 : 0};
        now.font = font();
        return now;
    }

    bool onPixel()
    {
        QPainter probe(this);
        return PixelPlace::of(&probe, this).onPixel();
    }

    // Plain text as a stock label lays it out and paints it without a text document.
    bool keepable() const
    {
        return !movie() && picture(Qt::ReturnByValue).isNull() && pixmap(Qt::ReturnByValue).isNull() && !buddy() && !wordWrap()
            && !autoFillBackground() && textFormat() != Qt::RichText
            && !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text()))
            && !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
    }

    // Where a stock label puts its plain text: the contents less the margin and the indent,
    // a framed label without an indent taking half an "x" from the sides it is aligned to.
    QRect textRect(Qt::LayoutDirection direction) const
    {
        QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const int align = int(QStyle::visualAlignment(direction, alignment()));
        int indentBy = indent();
        if (indentBy < 0 && frameWidth()) {
            indentBy = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
        }
        if (indentBy > 0) {
            if (align & Qt::AlignLeft) {
                rect.setLeft(rect.left() + indentBy);
            }
            if (align & Qt::AlignRight) {
                rect.setRight(rect.right() - indentBy);
            }
            if (align & Qt::AlignTop) {
                rect.setTop(rect.top() + indentBy);
            }
            if (align & Qt::AlignBottom) {
                rect.setBottom(rect.bottom() - indentBy);
            }
        }
        return rect;
    }

    void drawStyledBackground(QPainter *painter) const
    {
        if (styledBackground) {
            QStyleOption option;
            option.initFrom(this);
            style()->drawPrimitive(QStyle::PE_Widget, &option, painter, this);
        }
    }

    // The style asks for a styled background after each polish: the label takes it over.
    void takeStyledBackground()
    {
        styledBackground = testAttribute(Qt::WA_StyledBackground);
        setAttribute(Qt::WA_StyledBackground, false);
        face.invalidate();
    }

    KeyedFace<Look> face;
    bool styledBackground = false;
};

// A stock scroll area (to style sheets and casts it is one: it declares no class of its own)
// that keeps the frame its style painted round the viewport until the frame's look changes:
// the frame stands still whatever the contents do, and each repaint of it is then a blit of
// its edges.  The look comes from the frame's style option, compared in full at every paint,
// and from style sheets, whose changes reach the area as a style or palette change, which
// drops the picture.  With a scroll bar shown the style may paint the corner between the bars
// as well: the area then paints as a stock one, nothing kept.
class KeptScrollArea : public QScrollArea
{
public:
    explicit KeptScrollArea(QWidget *parent = nullptr) : QScrollArea(parent) {}

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::Paint || horizontalScrollBar()->isVisibleTo(this)
            || verticalScrollBar()->isVisibleTo(this)) {
            return QScrollArea::event(event);
        }
        FrameLook look;
        initStyleOption(&look.option);
        QPainter painter(this);
        face.draw(&painter, this, look, [this](QPainter *p) {
            KeptButtonLook::begin(p, this);
            drawFrame(p);
        });
        return true;
    }

private:
    // The frame's style option as the key of its picture.
    struct FrameLook
    {
        QStyleOptionFrame option;

        bool operator==(const FrameLook &other) const
        {
            const QStyleOptionFrame &look = other.option;
            return KeptButtonLook::sameBase(option, look) && option.lineWidth == look.lineWidth
                && option.midLineWidth == look.midLineWidth && option.features == look.features
                && option.frameShape == look.frameShape;
        }
    };

    KeyedFace<FrameLook> face{true};
};

#endif // ZEB_KEPTSTOCKWIDGETS_H
