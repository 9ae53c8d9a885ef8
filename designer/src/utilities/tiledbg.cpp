/*
 * Keeps one pixmap as the tile and paints the widget by repeating it; a changed colour redraws
 * that pixmap in place and asks for a repaint.
 */
#include "tiledbg.h"

#include "values/assign.h"

#include <QPainter>

TiledBg::TiledBg(QWidget *parent)
    : QWidget(parent)
    , color1(255, 255, 255)
    , color2(220, 220, 220)
    , bgPix(64, 64)
{
    drawBg();
}

void TiledBg::drawBg()
{
    // A null picture has no pixels to paint on.
    if (!bgPix.isNull()) {
        bgPix.fill(color1);
        QPainter painter(&bgPix);
        // The squares have a fixed place and size: a 100 x 100 picture from setBgPix is filled
        // with color1 throughout, but gets color2 only within its top-left 64 x 64 pixels.
        painter.fillRect(0, 0, 32, 32, color2);
        painter.fillRect(32, 32, 32, 32, color2);
    }
    update();
}

void TiledBg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), bgPix);
}

QColor TiledBg::getColor1() const { return color1; }
QColor TiledBg::getColor2() const { return color2; }
QPixmap TiledBg::getBgPix() const { return bgPix; }

QSize TiledBg::sizeHint() const
{
    return QSize(100, 100);
}

QSize TiledBg::minimumSizeHint() const
{
    return QSize(20, 20);
}

void TiledBg::setColor1(const QColor &color1)
{
    if (assignChanged(this->color1, color1)) {
        drawBg();
    }
}

void TiledBg::setColor2(const QColor &color2)
{
    if (assignChanged(this->color2, color2)) {
        drawBg();
    }
}

void TiledBg::setBgPix(const QPixmap &bgPix)
{
    this->bgPix = bgPix;
    update();
}
