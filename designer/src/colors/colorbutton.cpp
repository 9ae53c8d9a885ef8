/*
 * Draws a button and tracks its press and drag. Mouse events pass first through an event filter
 * the button installs on itself, which keeps isPressed and feeds the drag helper; the press then
 * goes on to mousePressEvent, which emits the signal. Painting takes one of two paths: a
 * background picture is drawn directly, otherwise body and captions come from a cached face.
 * Whatever alters the look must therefore go through changeFace, as the setters and the press do.
 */
#include "colorbutton.h"

#include "cache/facecache.h"
#include "cache/pixelplace.h"
#include "cache/scaledpicture.h"
#include "colorpixels_p.h"
#include "interaction/dragmove.h"
#include "values/assign.h"
#include "values/enumvalue.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Joins one vertical and one horizontal flag for QPainter::drawText. The centred alignment has no
// case of its own and is served by the default, as is a value outside the enumeration.
Qt::Alignment alignmentOf(ColorButton::TextAlign align)
{
    switch (align) {
    case ColorButton::TextAlign_Top_Left:
        return Qt::AlignTop | Qt::AlignLeft;
    case ColorButton::TextAlign_Top_Center:
        return Qt::AlignTop | Qt::AlignHCenter;
    case ColorButton::TextAlign_Top_Right:
        return Qt::AlignTop | Qt::AlignRight;
    case ColorButton::TextAlign_Center_Left:
        return Qt::AlignVCenter | Qt::AlignLeft;
    case ColorButton::TextAlign_Center_Right:
        return Qt::AlignVCenter | Qt::AlignRight;
    case ColorButton::TextAlign_Bottom_Left:
        return Qt::AlignBottom | Qt::AlignLeft;
    case ColorButton::TextAlign_Bottom_Center:
        return Qt::AlignBottom | Qt::AlignHCenter;
    case ColorButton::TextAlign_Bottom_Right:
        return Qt::AlignBottom | Qt::AlignRight;
    default:
        return Qt::AlignCenter;
    }
}

} // namespace

// Both caption fonts start as copies of the widget's font at construction, so a later setFont on
// the widget does not change the captions.
ColorButton::ColorButton(QWidget *parent)
    : QWidget(parent)
    , borderRadius(5)
    , borderWidth(2)
    , borderColor(180, 180, 180)
    , showSuperText(false)
    , superText(QStringLiteral("1"))
    , superTextFont(font())
    , superTextAlign(TextAlign_Top_Left)
    , superTextColor(230, 230, 230)
    , textFont(font())
    , textAlign(TextAlign_Center_Center)
    , textColor(230, 230, 230)
    , normalColor(80, 80, 80)
    , pressedColor(30, 30, 30)
    , canMove(false)
    , colorMode(ColorMode_Normal)
    , isPressed(false)
    , drag(new DragMove)
    , picture(new ScaledPicture)
    , face(new FaceCache(true))
{
    // Makes the button its own filter: eventFilter then sees each event before the widget's
    // handlers do, which is why the pressed state is already set when clicked() is emitted.
    installEventFilter(this);
}

// Defaulted here rather than in the header, because the unique_ptr members need the complete
// helper types to delete them, and the header only declares those types.
ColorButton::~ColorButton() = default;

// Keeps the pressed state and drives the drag. A disabled button skips all of this, and only a
// left press inside the rectangle starts a hold. Press and release are noted here and still passed
// on; only a move during a hold with canMove on returns the drag helper's own answer.
bool ColorButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this || !isEnabled()) {
        return QWidget::eventFilter(watched, event);
    }

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && rect().contains(mouse->pos())) {
            // The helper is given the press even with canMove off; canMove is looked at only when
            // the mouse moves.
            drag->handle(this, event);
            isPressed = true;
            changeFace();
        }
        break;
    }
    case QEvent::MouseMove:
        // A move that drags the button is consumed.
        if (isPressed && canMove) {
            return drag->handle(this, event);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (isPressed) {
            drag->handle(this, event);
            isPressed = false;
            changeFace();
        }
        break;
    default:
        break;
    }
    // The press goes on to mousePressEvent, which reports it.
    return QWidget::eventFilter(watched, event);
}

// The base handler is not called, since it would ignore the event and so let the press travel on
// to the parent widget. The button is not checked, so a right press also emits, though it starts
// no hold.
void ColorButton::mousePressEvent(QMouseEvent *)
{
    if (isEnabled()) {
        emit clicked();
    }
}

// The widget's rectangle less `dx` on the left and right and `dy` at the top and bottom.
// The insets are multiples of the border width, and a negative width counts as none: the
// body never grows past the widget, nor the picture scaled into it.
QRect ColorButton::insetRect(qint64 dx, qint64 dy) const
{
    using ColorPixels::bound;
    // The arithmetic is done in 64 bits, so a multiple of a huge border width cannot overflow
    // before bound limits it. For a 100 by 50 widget with border width 2, the body's insets (2, 2)
    // give a 96 by 46 rectangle at (2, 2).
    return QRect(bound(dx), bound(dy), bound(width() - 2 * dx), bound(height() - 2 * dy));
}

// The border width as used for geometry. Its setter applies no limit of its own, so drawing code
// should take the width from here or from extent, not from the field.
qint64 ColorButton::inset() const
{
    return ColorPixels::extent(borderWidth);
}

// The picture is kept scaled by itself; the painted look is kept whole until a setting or
// the press changes it.
void ColorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (!picture->isNull()) {
        drawBg(&painter);
        return;
    }
    // The callback paints with the painter it is handed, not the one above, so the render hints
    // have to be set again.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawText(p);
    });
}

// Both steps are needed: update() alone would schedule a repaint that shows the old cached face,
// and invalidate() alone would not ask for a repaint.
void ColorButton::changeFace()
{
    face->invalidate();
    update();
}

void ColorButton::drawBg(QPainter *painter)
{
    const QRect body = insetRect(inset(), inset());

    painter->save();
    if (!picture->isNull()) {
        const QPixmap &scaled =
            picture->scaled(body.size(), Qt::KeepAspectRatio, PixelPlace::ratioOf(painter, this));
        if (!scaled.isNull()) {
            // Centred by the fitted size in widget units, not by the pixmap's own size, which may
            // be larger because it was requested for the painter's pixel ratio. A square picture
            // in a 100 by 50 widget with border width 2 fits the body as 46 by 46 and lands at
            // (27, 2).
            const QSize fitted = picture->fittedSize(body.size(), Qt::KeepAspectRatio);
            painter->drawPixmap((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, scaled);
        }
        painter->restore();
        return;
    }

    // The pen is centred on the edge of the body, so half the outline falls outside it; the inset
    // of a full border width leaves room for that. With width 2 and the body starting at 2, the
    // outline covers 1 to 3.
    painter->setPen(QPen(borderColor, ColorPixels::extent(borderWidth)));
    // While held, the two colours trade places.
    const QColor first = isPressed ? pressedColor : normalColor;
    const QColor second = isPressed ? normalColor : pressedColor;
    // Runs over the height of the widget, not of the body, so the middle stop lies at the widget's
    // centre line.
    QLinearGradient gradient(0, 0, 0, height());
    switch (colorMode) {
    case ColorMode_Normal:
        painter->setBrush(isPressed ? pressedColor : normalColor);
        break;
    case ColorMode_Replace:
        gradient.setColorAt(0, first);
        // The stops at 0.49 and 0.5 squeeze the blend into a hundredth of the height, half a pixel
        // on a 50 pixel button, which looks like a hard edge between the halves.
        gradient.setColorAt(0.49, first);
        gradient.setColorAt(0.5, second);
        gradient.setColorAt(1, second);
        painter->setBrush(gradient);
        break;
    case ColorMode_Shade:
        gradient.setColorAt(0, first);
        gradient.setColorAt(1, second);
        painter->setBrush(gradient);
        break;
    default:
        painter->setBrush(Qt::NoBrush);
        break;
    }
    const int radius = ColorPixels::extent(borderRadius);
    painter->drawRoundedRect(body, radius, radius);
    painter->restore();
}

// Draws the second caption before the main one, so where they overlap the main caption is on top.
void ColorButton::drawText(QPainter *painter)
{
    if (!picture->isNull()) {
        return;
    }
    const qint64 bw = inset();

    painter->save();
    if (showSuperText) {
        painter->setPen(superTextColor);
        painter->setFont(superTextFont);
        // Three border widths from the sides, against five for the main caption, so left-aligned
        // at border width 2 this one starts at 6 and the main one at 10.
        painter->drawText(insetRect(3 * bw, bw), int(alignmentOf(superTextAlign)), superText);
    }
    painter->setPen(textColor);
    painter->setFont(textFont);
    painter->drawText(insetRect(5 * bw, bw), int(alignmentOf(textAlign)), text);
    painter->restore();
}

QSize ColorButton::sizeHint() const { return QSize(100, 50); }
// At this size and the default border width of 2, the main caption still has 30 - 20 = 10 pixels
// of width.
QSize ColorButton::minimumSizeHint() const { return QSize(30, 20); }

int ColorButton::getBorderRadius() const { return borderRadius; }
int ColorButton::getBorderWidth() const { return borderWidth; }
QColor ColorButton::getBorderColor() const { return borderColor; }
bool ColorButton::getShowSuperText() const { return showSuperText; }
QString ColorButton::getSuperText() const { return superText; }
QFont ColorButton::getSuperTextFont() const { return superTextFont; }
ColorButton::TextAlign ColorButton::getSuperTextAlign() const { return superTextAlign; }
QColor ColorButton::getSuperTextColor() const { return superTextColor; }
QString ColorButton::getText() const { return text; }
QFont ColorButton::getTextFont() const { return textFont; }
ColorButton::TextAlign ColorButton::getTextAlign() const { return textAlign; }
QColor ColorButton::getTextColor() const { return textColor; }
QColor ColorButton::getNormalColor() const { return normalColor; }
QColor ColorButton::getPressedColor() const { return pressedColor; }
bool ColorButton::getCanMove() const { return canMove; }
QPixmap ColorButton::getBgImage() const { return bgImage; }
ColorButton::ColorMode ColorButton::getColorMode() const { return colorMode; }

void ColorButton::setBorderRadius(int borderRadius)
{
    if (assignChanged(this->borderRadius, borderRadius)) {
        changeFace();
    }
}

void ColorButton::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        changeFace();
    }
}

void ColorButton::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changeFace();
    }
}

void ColorButton::setShowSuperText(bool showSuperText)
{
    if (assignChanged(this->showSuperText, showSuperText)) {
        changeFace();
    }
}

void ColorButton::setSuperText(const QString &superText)
{
    if (assignChanged(this->superText, superText)) {
        changeFace();
    }
}

void ColorButton::setSuperTextFont(const QFont &superTextFont)
{
    if (assignChanged(this->superTextFont, superTextFont)) {
        changeFace();
    }
}

void ColorButton::setSuperTextAlign(const TextAlign &superTextAlign)
{
    if (assignEnumerator(this->superTextAlign, superTextAlign)) {
        changeFace();
    }
}

void ColorButton::setSuperTextColor(const QColor &superTextColor)
{
    if (assignChanged(this->superTextColor, superTextColor)) {
        changeFace();
    }
}

void ColorButton::setText(const QString &text)
{
    if (assignChanged(this->text, text)) {
        changeFace();
    }
}

void ColorButton::setTextFont(const QFont &textFont)
{
    if (assignChanged(this->textFont, textFont)) {
        changeFace();
    }
}

void ColorButton::setTextAlign(const TextAlign &textAlign)
{
    if (assignEnumerator(this->textAlign, textAlign)) {
        changeFace();
    }
}

void ColorButton::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void ColorButton::setNormalColor(const QColor &normalColor)
{
    if (assignChanged(this->normalColor, normalColor)) {
        changeFace();
    }
}

void ColorButton::setPressedColor(const QColor &pressedColor)
{
    if (assignChanged(this->pressedColor, pressedColor)) {
        changeFace();
    }
}

// No repaint, as nothing drawn depends on it. The next mouse move reads the new value, even in the
// middle of a hold.
void ColorButton::setCanMove(bool canMove)
{
    this->canMove = canMove;
}

void ColorButton::setBgImage(const QPixmap &bgImage)
{
    // The original is kept for the getter, while the helper gets an image to scale from. There is
    // no comparison with the previous picture, so setting the same one again also drops the face
    // and repaints.
    this->bgImage = bgImage;
    picture->setImage(bgImage.toImage());
    changeFace();
}

void ColorButton::setColorMode(const ColorMode &colorMode)
{
    if (assignEnumerator(this->colorMode, colorMode)) {
        changeFace();
    }
}
