#ifndef ZEB_ROUNDEDBAR_P_H
#define ZEB_ROUNDEDBAR_P_H

#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/valuerange.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

// What the flat progress bars share: a rounded background one pixel inside the widget,
// parts that grow from the left edge under a rounded clip of the whole widget, a border
// over everything, and the brush that falls back to a plain colour.
namespace RoundedBar {

// Where `value` lies in minValue..maxValue, held to 0..1; 0 when the span is no finite
// number (a range from -DBL_MAX to DBL_MAX), so a bar never draws a part of NaN pixels.
inline double share(double value, double minValue, double maxValue)
{
    const double span = maxValue - minValue;
    const double fraction = (value - minValue) / span;
    if (!std::isfinite(fraction) || !(span > 0)) {
        return 0;
    }
    return qBound(0.0, fraction, 1.0);
}

// The radius that follows the height: half of it, rounded down.
inline int autoRadius(int height)
{
    return height / 2;
}

// The value brush when one is set, else a solid brush of the fallback colour: a brush equal
// to Qt::NoBrush means "not set".
inline QBrush brushOr(const QBrush &brush, const QColor &color)
{
    return brush == QBrush(Qt::NoBrush) ? QBrush(color) : brush;
}

// The background: no pen, the rounded rectangle one pixel inside the widget.
inline void fillBackground(QPainter *painter, const QSize &size, int radius, const QColor &color)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawRoundedRect(QRectF(1, 1, size.width() - 2.0, size.height() - 2.0), radius, radius);
    painter->restore();
}

// Clips to the rounded rectangle of the whole widget, replacing any clip.
inline void clipToBar(QPainter *painter, const QSize &size, int radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, size.width(), size.height()), radius, radius);
    painter->setClipPath(path);
}

// A part `width` pixels wide from the left edge, over the full height, under the bar's
// clip: rounded itself when `rounded`, else square (the clip still rounds its left end).
// The caller saves and restores the painter.
inline void fillPart(QPainter *painter, const QSize &size, double width, int radius, bool rounded, const QBrush &brush)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    clipToBar(painter, size, radius);
    const QRectF part(0, 0, DrawBounds::coordinate(width), size.height());
    if (rounded) {
        painter->drawRoundedRect(part, radius, radius);
    } else {
        painter->drawRect(part);
    }
}

// The border over the parts; a width of 0 or less (or not a number) draws none.
inline void drawBorder(QPainter *painter, const QSize &size, int radius, double width, const QColor &color)
{
    if (!(width > 0)) {
        return;
    }
    painter->save();
    // A pen wider than the widget covers it whole already; QPen takes no more than this.
    painter->setPen(QPen(color, qMin(width, double(DrawBounds::penWidth(DrawBounds::Reach)))));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(1, 1, size.width() - 2.0, size.height() - 2.0), radius, radius);
    painter->restore();
}

} // namespace RoundedBar

// The members every rounded bar writes the same way, over its fields `bgColor`, `radius`,
// `autoRadius`, `borderWidth` and `borderColor`: the accessors, the background and border
// steps, and the radius that follows the height at the start of a paint.  A border width
// that is not finite is refused.
#define ZEB_ROUNDED_BAR_MEMBERS(Class) \
    QColor Class::getBgColor() const { return bgColor; } \
    int Class::getRadius() const { return radius; } \
    bool Class::getAutoRadius() const { return autoRadius; } \
    double Class::getBorderWidth() const { return borderWidth; } \
    QColor Class::getBorderColor() const { return borderColor; } \
    void Class::setBgColor(const QColor &bgColor) \
    { \
        if (assignChanged(this->bgColor, bgColor)) { \
            update(); \
        } \
    } \
    void Class::setRadius(int radius) \
    { \
        if (assignChanged(this->radius, radius)) { \
            update(); \
        } \
    } \
    void Class::setAutoRadius(bool autoRadius) \
    { \
        if (assignChanged(this->autoRadius, autoRadius)) { \
            update(); \
        } \
    } \
    void Class::setBorderWidth(double borderWidth) \
    { \
        if (ValueRange::isFinite(borderWidth) && assignChanged(this->borderWidth, borderWidth)) { \
            update(); \
        } \
    } \
    void Class::setBorderColor(const QColor &borderColor) \
    { \
        if (assignChanged(this->borderColor, borderColor)) { \
            update(); \
        } \
    } \
    void Class::drawBg(QPainter *painter) { RoundedBar::fillBackground(painter, size(), radius, bgColor); } \
    void Class::drawBorder(QPainter *painter) { RoundedBar::drawBorder(painter, size(), radius, borderWidth, borderColor); } \
    void Class::followHeight() \
    { \
        if (autoRadius) { \
            radius = RoundedBar::autoRadius(height()); \
        } \
    }

// The bars whose parts may round their own right ends: `showProgressRadius`.
#define ZEB_ROUNDED_PART_MEMBERS(Class) \
    bool Class::getShowProgressRadius() const { return showProgressRadius; } \
    void Class::setShowProgressRadius(bool showProgressRadius) \
    { \
        if (assignChanged(this->showProgressRadius, showProgressRadius)) { \
            update(); \
        } \
    }

#endif // ZEB_ROUNDEDBAR_P_H
