/*
 * Paints a label as a rounded body with an optional arrow pointing out of one edge and an optional
 * triangle pointing in from one, and reports mouse presses as clicked(). On each paint drawBg
 * works out how much of the widget the body takes and leaves it in bgRect, where drawText reads
 * it, so drawBg has to run first. The triangle is drawn last, over both. Setters store a value and
 * schedule a paint.
 */
#include "navlabel.h"

#include "edgetriangle_p.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/enumvalue.h"

#include <QPainter>

// The starting bgRect is only a placeholder: each path through drawBg replaces it before drawText
// uses it.
NavLabel::NavLabel(QWidget *parent)
    : QLabel(parent)
    , borderRadius(5)
    , background(100, 184, 255)
    , foreground(255, 255, 255)
    , showArrow(true)
    , arrowSize(5)
    , arrowPosition(ArrowPosition_Right)
    , showTriangle(false)
    , triangleLen(5)
    , trianglePosition(TrianglePosition_Left)
    , triangleColor(255, 255, 255)
    , bgRect(geometry())
{
    setText(QStringLiteral("导航标签"));
    // An explicit font: its family and size no longer follow those of the parent widget.
    setFont(QFont(QStringLiteral("Microsoft Yahei"), 10));
}

// Fires on the press, not the release, and for whichever button is pressed. A double click emits
// twice, because QWidget passes the second press on to this handler.
void NavLabel::mousePressEvent(QMouseEvent *)
{
    Q_EMIT clicked();
}

// QLabel's own painting is skipped, so its pixmap, alignment and rich text have no effect; the
// text is drawn as a plain string.
void NavLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    drawBg(&painter);
    drawText(&painter);
    drawTriangle(&painter);
}

void NavLabel::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);

    const int w = width();
    const int h = height();
    // One number serves as the arrow's length and as half of its base, so the arrow is twice as
    // wide as it is long.
    const int a = DrawBounds::length(arrowSize);

    if (!showArrow) {
        bgRect = rect();
        painter->drawRoundedRect(bgRect, borderRadius, borderRadius);
        painter->restore();
        return;
    }

    QPolygon arrow;
    // The body gives up the arrow's length on its edge. At 100 x 30 with size 5, a right arrow
    // leaves a body of 95 x 30 and has the corners (95, 10), (95, 20) and the tip (100, 15).
    switch (arrowPosition) {
    case ArrowPosition_Left:
        bgRect = QRect(a, 0, w - a, h);
        arrow << QPoint(a, h / 2 - a) << QPoint(a, h / 2 + a) << QPoint(0, h / 2);
        break;
    case ArrowPosition_Right:
        bgRect = QRect(0, 0, w - a, h);
        arrow << QPoint(w - a, h / 2 - a) << QPoint(w - a, h / 2 + a) << QPoint(w, h / 2);
        break;
    case ArrowPosition_Top:
        bgRect = QRect(0, a, w, h - a);
        arrow << QPoint(w / 2 - a, a) << QPoint(w / 2 + a, a) << QPoint(w / 2, 0);
        break;
    case ArrowPosition_Bottom:
        bgRect = QRect(0, 0, w, h - a);
        arrow << QPoint(w / 2 - a, h - a) << QPoint(w / 2 + a, h - a) << QPoint(w / 2, h);
        break;
    default:
        // A position outside the enumeration has no arrow: the body takes the whole widget.
        bgRect = rect();
        break;
    }

    painter->drawRoundedRect(bgRect, borderRadius, borderRadius);
    // The polygon stays empty for a position outside the enumeration, and then nothing is drawn
    // here.
    painter->drawPolygon(arrow);
    painter->restore();
}

// Centres on the body, not the widget: with a 5 pixel arrow at the right of a 100 pixel label the
// middle is 47.5.
void NavLabel::drawText(QPainter *painter)
{
    painter->save();
    painter->setPen(foreground);
    painter->setBrush(Qt::NoBrush);
    painter->drawText(bgRect, Qt::AlignCenter, text());
    painter->restore();
}

// Measured on the whole widget rather than on bgRect, so the arrow does not shift the triangle.
void NavLabel::drawTriangle(QPainter *painter)
{
    if (!showTriangle) {
        return;
    }

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(triangleColor);
    painter->drawPolygon(EdgeTriangle::inward(trianglePosition, width(), height(), triangleLen));
    painter->restore();
}

int NavLabel::getBorderRadius() const
{
    return borderRadius;
}

QColor NavLabel::getBackground() const
{
    return background;
}

QColor NavLabel::getForeground() const
{
    return foreground;
}

bool NavLabel::getShowArrow() const
{
    return showArrow;
}

int NavLabel::getArrowSize() const
{
    return arrowSize;
}

NavLabel::ArrowPosition NavLabel::getArrowPosition() const
{
    return arrowPosition;
}

bool NavLabel::getShowTriangle() const
{
    return showTriangle;
}

int NavLabel::getTriangleLen() const
{
    return triangleLen;
}

NavLabel::TrianglePosition NavLabel::getTrianglePosition() const
{
    return trianglePosition;
}

QColor NavLabel::getTriangleColor() const
{
    return triangleColor;
}

// Replaces QLabel's hint, which follows the text, by a constant one.
QSize NavLabel::sizeHint() const
{
    return QSize(100, 30);
}

QSize NavLabel::minimumSizeHint() const
{
    return QSize(20, 10);
}

// A radius of zero or less gives square corners.
void NavLabel::setBorderRadius(int borderRadius)
{
    if (assignChanged(this->borderRadius, borderRadius)) {
        update();
    }
}

void NavLabel::setBackground(const QColor &background)
{
    if (assignChanged(this->background, background)) {
        update();
    }
}

void NavLabel::setForeground(const QColor &foreground)
{
    if (assignChanged(this->foreground, foreground)) {
        update();
    }
}

void NavLabel::setShowArrow(bool showArrow)
{
    if (assignChanged(this->showArrow, showArrow)) {
        update();
    }
}

// bgRect is not touched here; the next drawBg derives it from the new size, and the text moves
// along with the body.
void NavLabel::setArrowSize(int arrowSize)
{
    if (assignChanged(this->arrowSize, arrowSize)) {
        update();
    }
}

void NavLabel::setArrowPosition(const ArrowPosition &arrowPosition)
{
    if (assignEnumerator(this->arrowPosition, arrowPosition)) {
        update();
    }
}

void NavLabel::setShowTriangle(bool showTriangle)
{
    if (assignChanged(this->showTriangle, showTriangle)) {
        update();
    }
}

void NavLabel::setTriangleLen(int triangleLen)
{
    if (assignChanged(this->triangleLen, triangleLen)) {
        update();
    }
}

void NavLabel::setTrianglePosition(const TrianglePosition &trianglePosition)
{
    if (assignEnumerator(this->trianglePosition, trianglePosition)) {
        update();
    }
}

void NavLabel::setTriangleColor(const QColor &triangleColor)
{
    if (assignChanged(this->triangleColor, triangleColor)) {
        update();
    }
}
