/*
 * Paints a checkable colour tile from a few stored settings. Mouse events and setters change a
 * flag or value and call update(); paintEvent then draws the frame and block and lays the badge
 * over them. A press goes through setChecked, so a click and a call from code share one path to
 * selected().
 */
#include "colorstyle.h"

#include "colorpixels_p.h"
#include "drawing/iconfont.h"
#include "values/assign.h"

#include <QPainter>

namespace {

const QChar CheckGlyph(0xF00C);

} // namespace

ColorStyle::ColorStyle(QWidget *parent)
    : QWidget(parent)
    , bgColor(38, 40, 44)
    , signColor(205, 41, 41)
    , signSize(30)
    , checked(false)
    , hovered(false)
    , isHover(false)
    , iconFont(IconFont::fontAwesome())
{
    // Fixed, so the check mark does not scale with signSize.
    iconFont.setPixelSize(16);
}

void ColorStyle::enterEvent(QEvent *)
{
    isHover = true;
    update();
}

void ColorStyle::leaveEvent(QEvent *)
{
    isHover = false;
    update();
}

void ColorStyle::mousePressEvent(QMouseEvent *)
{
    setChecked(!checked);
}

void ColorStyle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawBg(&painter);
    drawSign(&painter);
}

void ColorStyle::drawBg(QPainter *painter)
{
    const int w = width();
    const int h = height();

    painter->save();
    // Two separate flags, so the mouse leaving does not cancel a frame asked for through
    // setHovered.
    if (isHover || hovered) {
        // An outer ring in the tile's colour with a white ring inside it.
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(bgColor, 2));
        // Each 2-pixel pen is centred on its rectangle: this ring covers 4 to 6 pixels from the
        // edge, the white one 6 to 8, and the block starts at 8, so they meet without gaps.
        painter->drawRect(5, 5, w - 10, h - 10);
        painter->setPen(QPen(QColor(255, 255, 255), 2));
        painter->drawRect(7, 7, w - 14, h - 14);
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(bgColor);
    painter->drawRect(8, 8, w - 16, h - 16);
    painter->restore();
}

void ColorStyle::drawSign(QPainter *painter)
{
    if (!checked) {
        return;
    }
    using ColorPixels::bound;
    // 64 bits keep the subtractions below from overflowing at extreme sizes before bound() holds
    // them. In a 120 by 120 tile a size of 30 gives a square at (90, 90) and a circle 24 across at
    // (93, 93).
    const qint64 size = signSize;
    const QRect square(bound(width() - size), bound(height() - size), bound(size), bound(size));

    painter->save();
    painter->setPen(QPen(QColor(255, 255, 255), 3));
    painter->setBrush(signColor);
    painter->drawEllipse(QRect(square.x() + 3, square.y() + 3, bound(size - 6), bound(size - 6)));
    painter->setFont(iconFont);
    painter->drawText(square, Qt::AlignCenter, QString(CheckGlyph));
    painter->restore();
}

QSize ColorStyle::sizeHint() const { return QSize(120, 120); }
QSize ColorStyle::minimumSizeHint() const { return QSize(50, 50); }

QColor ColorStyle::getBgColor() const { return bgColor; }
QColor ColorStyle::getSignColor() const { return signColor; }
int ColorStyle::getSignSize() const { return signSize; }
bool ColorStyle::getChecked() const { return checked; }
bool ColorStyle::getHovered() const { return hovered; }

void ColorStyle::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}

void ColorStyle::setSignColor(const QColor &signColor)
{
    if (assignChanged(this->signColor, signColor)) {
        update();
    }
}

void ColorStyle::setSignSize(int signSize)
{
    if (assignChanged(this->signSize, signSize)) {
        update();
    }
}

void ColorStyle::setChecked(bool checked)
{
    if (assignChanged(this->checked, checked)) {
        update();
        // The flag is already stored, so a receiver sees getChecked() as true. Unchecking, or
        // setting the same state again, emits nothing.
        if (checked) {
            emit selected(bgColor);
        }
    }
}

void ColorStyle::setHovered(bool hovered)
{
    if (assignChanged(this->hovered, hovered)) {
        update();
    }
}
