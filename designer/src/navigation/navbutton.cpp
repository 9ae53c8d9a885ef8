/*
 * Paints a checkable menu button from scratch and holds the values that shape it. Setters store a
 * value and ask for a repaint with update(); the look itself is worked out at paint time, when
 * paintEvent runs the draw helpers over one painter from back to front. The state comes from two
 * places: isChecked(), kept by QPushButton, and hover, kept by the enter and leave handlers, with
 * checked tested first wherever a colour or picture is chosen. Paddings, spaces, the icon box and
 * the line width are stored as given and pass through DrawBounds as they are drawn.
 */
#include "navbutton.h"

#include "edgetriangle_p.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/enumvalue.h"

#include <QPainter>

// The three brushes start equal to the empty brush that drawBg tests for, so the state colours
// apply until a brush is set. The icon pixmaps are not in the list and start null, so showIcon
// alone draws nothing.
NavButton::NavButton(QWidget *parent)
    : QPushButton(parent)
    , paddingLeft(20)
    , paddingRight(5)
    , paddingTop(5)
    , paddingBottom(5)
    , textAlign(TextAlign_Left)
    , showTriangle(false)
    , triangleLen(5)
    , trianglePosition(TrianglePosition_Right)
    , triangleColor(255, 255, 255)
    , showIcon(false)
    , iconSpace(10)
    , iconSize(16, 16)
    , showLine(true)
    , lineSpace(0)
    , lineWidth(5)
    , linePosition(LinePosition_Left)
    , lineColor(0, 187, 158)
    , normalBgColor(230, 230, 230)
    , hoverBgColor(130, 130, 130)
    , checkBgColor(80, 80, 80)
    , normalTextColor(100, 100, 100)
    , hoverTextColor(255, 255, 255)
    , checkTextColor(255, 255, 255)
    , normalBgBrush(Qt::NoBrush)
    , hoverBgBrush(Qt::NoBrush)
    , checkBgBrush(Qt::NoBrush)
    , hover(false)
{
    // The checked look hangs on isChecked(), which a click changes only on a checkable button.
    setCheckable(true);
    setText(QStringLiteral("导航按钮"));
}

// Only the flag changes here; the colours, icon and triangle follow when the scheduled paint reads
// it.
void NavButton::enterEvent(QEvent *)
{
    hover = true;
    update();
}

void NavButton::leaveEvent(QEvent *)
{
    hover = false;
    update();
}

// The base paintEvent is not called, so neither the style's button frame nor an icon set through
// setIcon() is drawn. The background must come first because it would cover the rest; the line and
// the triangle come last and lie over text and icon.
void NavButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Set once for all helpers: each one restores the painter to the state it found, so these
    // hints hold through the whole paint.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    drawBg(&painter);
    drawText(&painter);
    drawIcon(&painter);
    drawLine(&painter);
    drawTriangle(&painter);
}

// Fills the button except for a strip of lineSpace pixels on the line's edge, with the brush or
// else the colour of the current state.
void NavButton::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);

    const int w = width();
    const int h = height();
    const int s = DrawBounds::length(lineSpace);

    // The strip beside the line stays unpainted whether or not the line shows, so a row of
    // buttons keeps one edge whatever their states.
    QRect bgRect;
    // On a 100 x 30 button with lineSpace 5, a left line gives the rectangle (5, 0, 95, 30) and a
    // right line (0, 0, 95, 30). With lineSpace 0 the whole button is filled and a shown line is
    // drawn over the fill.
    switch (linePosition) {
    case LinePosition_Left:
        bgRect = QRect(s, 0, w - s, h);
        break;
    case LinePosition_Right:
        bgRect = QRect(0, 0, w - s, h);
        break;
    case LinePosition_Top:
        bgRect = QRect(0, s, w, h - s);
        break;
    case LinePosition_Bottom:
        bgRect = QRect(0, 0, w, h - s);
        break;
    default:
        bgRect = rect();
        break;
    }

    // QBrush compares colour and transform as well as style, so a Qt::NoBrush brush carrying
    // another colour does not equal this one: it counts as set and leaves the background
    // unpainted.
    const QBrush empty(Qt::NoBrush);
    QBrush brush;
    // Checked is tested before hover, so a checked button does not change its background under the
    // pointer.
    if (isChecked()) {
        brush = checkBgBrush == empty ? QBrush(checkBgColor) : checkBgBrush;
    } else if (hover) {
        brush = hoverBgBrush == empty ? QBrush(hoverBgColor) : hoverBgBrush;
    } else {
        brush = normalBgBrush == empty ? QBrush(normalBgColor) : normalBgBrush;
    }

    painter->setBrush(brush);
    painter->drawRect(bgRect);
    painter->restore();
}

// Draws the text inside the paddings, in the colour of the current state. The rectangle ignores
// icon and line, so paddingLeft alone keeps the text off the icon: a 16 pixel icon at iconSpace 10
// ends at x 26.
void NavButton::drawText(QPainter *painter)
{
    painter->save();
    painter->setBrush(Qt::NoBrush);

    QColor textColor = normalTextColor;
    if (isChecked()) {
        textColor = checkTextColor;
    } else if (hover) {
        textColor = hoverTextColor;
    }

    const int left = DrawBounds::length(paddingLeft);
    const int top = DrawBounds::length(paddingTop);
    // Both paddings come off the size, not just the leading one: 100 x 30 with paddings 20, 5, 5,
    // 5 leaves a rectangle at (20, 5) of 75 x 20.
    const QRect textRect(left, top, width() - left - DrawBounds::length(paddingRight),
                         height() - top - DrawBounds::length(paddingBottom));
    painter->setPen(textColor);
    // TextAlign holds Qt's own alignment bits, so the cast is enough: TextAlign_Left becomes
    // 0x0001 | 0x0080, left and vertically centred.
    painter->drawText(textRect, int(textAlign) | Qt::AlignVCenter, text());
    painter->restore();
}

// Draws the picture of the current state at iconSpace from the left edge, fitted into the iconSize
// box with its proportions kept.
void NavButton::drawIcon(QPainter *painter)
{
    if (!showIcon) {
        return;
    }

    // No fall-back to another state's picture: a state without one shows no icon.
    QPixmap pix = iconNormal;
    if (isChecked()) {
        pix = iconCheck;
    } else if (hover) {
        pix = iconHover;
    }

    if (pix.isNull()) {
        return;
    }

    painter->save();
    // The box is held to the reach of any widget as a whole, so the picture stays centred
    // on the middle row however large the box.
    const QSize box(DrawBounds::length(iconSize.width()), DrawBounds::length(iconSize.height()));
    const int x = DrawBounds::length(iconSpace);
    // A 16 pixel box on a 30 pixel button starts at y 7. A box taller than the button gives a
    // negative y, so it overhangs above and below alike.
    const int y = (height() - box.height()) / 2;
    // The size the picture will really take: 32 x 64 in a 16 x 16 box becomes 8 x 16. It is
    // computed before any scaling, so the test below costs no pixmap.
    const QSize fitted = pix.size().scaled(box, Qt::KeepAspectRatio);
    // Within the button a smoothly scaled copy is small enough to make on each paint.
    if (fitted.width() <= width() && fitted.height() <= height()) {
        painter->drawPixmap(x, y, pix.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        // A box larger than the button: the painter scales the picture as it draws the part
        // that shows, instead of a copy of that size being made first.
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(QRectF(QPointF(x, y), QSizeF(fitted)), pix, QRectF(pix.rect()));
    }
    painter->restore();
}

// Draws the accent line, which needs both showLine and the checked state; hovering does not bring
// it up.
void NavButton::drawLine(QPainter *painter)
{
    if (!showLine || !isChecked()) {
        return;
    }

    painter->save();
    QPen pen;
    pen.setWidth(DrawBounds::penWidth(lineWidth));
    pen.setColor(lineColor);
    painter->setPen(pen);

    const int w = width();
    const int h = height();
    // The line runs along the widget's edge itself, so half of the pen lies outside and is
    // clipped: a pen 5 wide shows about 2.5 pixels. lineSpace does not move the line, it only
    // holds back the background.
    switch (linePosition) {
    case LinePosition_Left:
        painter->drawLine(QPoint(0, 0), QPoint(0, h));
        break;
    case LinePosition_Right:
        painter->drawLine(QPoint(w, 0), QPoint(w, h));
        break;
    case LinePosition_Top:
        painter->drawLine(QPoint(0, 0), QPoint(w, 0));
        break;
    case LinePosition_Bottom:
        painter->drawLine(QPoint(0, h), QPoint(w, h));
        break;
    default:
        break;
    }
    painter->restore();
}

// Unlike the line, the marker also appears while the button is merely hovered.
void NavButton::drawTriangle(QPainter *painter)
{
    if (!showTriangle || !(hover || isChecked())) {
        return;
    }

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(triangleColor);
    // The triangle is placed against the full widget size, not the background rectangle, so
    // lineSpace does not shift it.
    painter->drawPolygon(EdgeTriangle::inward(trianglePosition, width(), height(), triangleLen));
    painter->restore();
}

// A fixed size that does not follow text, font or icon; a layout has to be given more room by
// other means when the text is long.
QSize NavButton::sizeHint() const
{
    return QSize(100, 30);
}

QSize NavButton::minimumSizeHint() const
{
    return QSize(20, 10);
}

void NavButton::setPadding(int padding)
{
    setPadding(padding, padding, padding, padding);
}

// Stores all four before the single update(). The parameters hide the fields of the same name, so
// this-> is needed on the left side.
void NavButton::setPadding(int paddingLeft, int paddingRight, int paddingTop, int paddingBottom)
{
    this->paddingLeft = paddingLeft;
    this->paddingRight = paddingRight;
    this->paddingTop = paddingTop;
    this->paddingBottom = paddingBottom;
    update();
}

int NavButton::getPaddingLeft() const
{
    return paddingLeft;
}

int NavButton::getPaddingRight() const
{
    return paddingRight;
}

int NavButton::getPaddingTop() const
{
    return paddingTop;
}

int NavButton::getPaddingBottom() const
{
    return paddingBottom;
}

NavButton::TextAlign NavButton::getTextAlign() const
{
    return textAlign;
}

bool NavButton::getShowTriangle() const
{
    return showTriangle;
}

int NavButton::getTriangleLen() const
{
    return triangleLen;
}

NavButton::TrianglePosition NavButton::getTrianglePosition() const
{
    return trianglePosition;
}

QColor NavButton::getTriangleColor() const
{
    return triangleColor;
}

bool NavButton::getShowIcon() const
{
    return showIcon;
}

int NavButton::getIconSpace() const
{
    return iconSpace;
}

// Hides QAbstractButton::iconSize(): this is the box for the three state pictures, while the base
// class keeps its own size for setIcon().
QSize NavButton::getIconSize() const
{
    return iconSize;
}

QPixmap NavButton::getIconNormal() const
{
    return iconNormal;
}

QPixmap NavButton::getIconHover() const
{
    return iconHover;
}

QPixmap NavButton::getIconCheck() const
{
    return iconCheck;
}

bool NavButton::getShowLine() const
{
    return showLine;
}

int NavButton::getLineSpace() const
{
    return lineSpace;
}

int NavButton::getLineWidth() const
{
    return lineWidth;
}

NavButton::LinePosition NavButton::getLinePosition() const
{
    return linePosition;
}

QColor NavButton::getLineColor() const
{
    return lineColor;
}

QColor NavButton::getNormalBgColor() const
{
    return normalBgColor;
}

QColor NavButton::getHoverBgColor() const
{
    return hoverBgColor;
}

QColor NavButton::getCheckBgColor() const
{
    return checkBgColor;
}

QColor NavButton::getNormalTextColor() const
{
    return normalTextColor;
}

QColor NavButton::getHoverTextColor() const
{
    return hoverTextColor;
}

QColor NavButton::getCheckTextColor() const
{
    return checkTextColor;
}

// This setter and its siblings below repaint only when the assign helper returns true, so setting
// a value again costs no paint.
void NavButton::setPaddingLeft(int paddingLeft)
{
    if (assignChanged(this->paddingLeft, paddingLeft)) {
        update();
    }
}

void NavButton::setPaddingRight(int paddingRight)
{
    if (assignChanged(this->paddingRight, paddingRight)) {
        update();
    }
}

void NavButton::setPaddingTop(int paddingTop)
{
    if (assignChanged(this->paddingTop, paddingTop)) {
        update();
    }
}

void NavButton::setPaddingBottom(int paddingBottom)
{
    if (assignChanged(this->paddingBottom, paddingBottom)) {
        update();
    }
}

void NavButton::setTextAlign(const TextAlign &textAlign)
{
    if (assignEnumerator(this->textAlign, textAlign)) {
        update();
    }
}

void NavButton::setShowTriangle(bool showTriangle)
{
    if (assignChanged(this->showTriangle, showTriangle)) {
        update();
    }
}

void NavButton::setTriangleLen(int triangleLen)
{
    if (assignChanged(this->triangleLen, triangleLen)) {
        update();
    }
}

void NavButton::setTrianglePosition(const TrianglePosition &trianglePosition)
{
    if (assignEnumerator(this->trianglePosition, trianglePosition)) {
        update();
    }
}

void NavButton::setTriangleColor(const QColor &triangleColor)
{
    if (assignChanged(this->triangleColor, triangleColor)) {
        update();
    }
}

void NavButton::setShowIcon(bool showIcon)
{
    if (assignChanged(this->showIcon, showIcon)) {
        update();
    }
}

void NavButton::setIconSpace(int iconSpace)
{
    if (assignChanged(this->iconSpace, iconSpace)) {
        update();
    }
}

// Hides the base class's setter, which is not virtual: a call through a QAbstractButton pointer
// sets the base size and leaves this box alone.
void NavButton::setIconSize(const QSize &iconSize)
{
    if (assignChanged(this->iconSize, iconSize)) {
        update();
    }
}

// QPixmap offers no equality test, so the icon setters store and repaint without comparing. A null
// pixmap removes the icon for that state.
void NavButton::setIconNormal(const QPixmap &iconNormal)
{
    this->iconNormal = iconNormal;
    update();
}

void NavButton::setIconHover(const QPixmap &iconHover)
{
    this->iconHover = iconHover;
    update();
}

void NavButton::setIconCheck(const QPixmap &iconCheck)
{
    this->iconCheck = iconCheck;
    update();
}

void NavButton::setShowLine(bool showLine)
{
    if (assignChanged(this->showLine, showLine)) {
        update();
    }
}

// Moves the edge of the background only; text and icon keep their places, which come from the
// paddings and iconSpace.
void NavButton::setLineSpace(int lineSpace)
{
    if (assignChanged(this->lineSpace, lineSpace)) {
        update();
    }
}

void NavButton::setLineWidth(int lineWidth)
{
    if (assignChanged(this->lineWidth, lineWidth)) {
        update();
    }
}

// Moves both the accent line and the strip that drawBg leaves free, so unchecked buttons may
// change too.
void NavButton::setLinePosition(const LinePosition &linePosition)
{
    if (assignEnumerator(this->linePosition, linePosition)) {
        update();
    }
}

void NavButton::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        update();
    }
}

// Has no visible effect while normalBgBrush is set, since drawBg prefers the brush; the hover and
// checked colours behave alike.
void NavButton::setNormalBgColor(const QColor &normalBgColor)
{
    if (assignChanged(this->normalBgColor, normalBgColor)) {
        update();
    }
}

void NavButton::setHoverBgColor(const QColor &hoverBgColor)
{
    if (assignChanged(this->hoverBgColor, hoverBgColor)) {
        update();
    }
}

void NavButton::setCheckBgColor(const QColor &checkBgColor)
{
    if (assignChanged(this->checkBgColor, checkBgColor)) {
        update();
    }
}

void NavButton::setNormalTextColor(const QColor &normalTextColor)
{
    if (assignChanged(this->normalTextColor, normalTextColor)) {
        update();
    }
}

void NavButton::setHoverTextColor(const QColor &hoverTextColor)
{
    if (assignChanged(this->hoverTextColor, hoverTextColor)) {
        update();
    }
}

void NavButton::setCheckTextColor(const QColor &checkTextColor)
{
    if (assignChanged(this->checkTextColor, checkTextColor)) {
        update();
    }
}

// Passing a default-made QBrush hands the background back to normalBgColor.
void NavButton::setNormalBgBrush(const QBrush &normalBgBrush)
{
    if (assignChanged(this->normalBgBrush, normalBgBrush)) {
        update();
    }
}

void NavButton::setHoverBgBrush(const QBrush &hoverBgBrush)
{
    if (assignChanged(this->hoverBgBrush, hoverBgBrush)) {
        update();
    }
}

void NavButton::setCheckBgBrush(const QBrush &checkBgBrush)
{
    if (assignChanged(this->checkBgBrush, checkBgBrush)) {
        update();
    }
}

