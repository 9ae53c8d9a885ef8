#include "colorpanelhsb.h"

#include "cache/cachewatch.h"
#include "cache/keptpictures.h"
#include "cache/pixelplace.h"
#include "colorpixels_p.h"
#include "pixels/pixelscan.h"
#include "values/assign.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

ColorPanelHSB::ColorPanelHSB(QWidget *parent)
    : QWidget(parent)
    , percent(100)
    , borderColor(0, 0, 0, 50)
    , cursorColor(0, 0, 0)
    , color(255, 0, 0)
    , hue(0)
    , sat(100)
    , border(10)
    , cursor(border, border)
    , planeHooks(new CacheHooks([this] { cursorShape = QPainterPath(); }, [this] { plane = QImage(); }))
    , cursorSprite(new KeptPictures<int>)
{
    // Shown again, the plane is built anew; the "+" is a glyph of the application's font,
    // made again after a change of look.
    planeHooks->watch(this);
}

ColorPanelHSB::~ColorPanelHSB() = default;

void ColorPanelHSB::buildPlane()
{
    plane = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    if (plane.isNull()) {
        return;
    }
    plane.fill(Qt::transparent);

    // One line per column, its pen a gradient from black through the pure hue to white
    // over twice the height, starting above the picture: the visible half runs from the
    // hue at the top to white at the bottom.
    const int w = width();
    const int h = height();
    QPainter painter(&plane);
    for (int i = 0; i < w; ++i) {
        const double f = double(i) / w;
        QLinearGradient gradient(i, -h, i, h);
        gradient.setColorAt(0, QColor::fromHslF(f, 1, 0));
        gradient.setColorAt(0.5, QColor::fromHslF(f, 1, 0.5));
        gradient.setColorAt(1, QColor::fromHslF(f, 1, 1));
        painter.setPen(QPen(QBrush(gradient), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(i, 0, i, h);
    }
    painter.end();

    // Every pixel is covered by an opaque colour: told so, the picture is blitted as a copy.
    if (PixelScan::opaque(plane)) {
        plane.reinterpretAsFormat(QImage::Format_RGB32);
    }
}

void ColorPanelHSB::changeCursorShape()
{
    // Sizes far past the widget are drawn as a very large cursor, not as a font the
    // engine cannot make.
    const double pixelSize = std::trunc(percent * 35.0 / 100 + 20);
    QFont font;
    font.setPixelSize(int(qBound(1.0, pixelSize, 4096.0)));
    const QFontMetrics metrics(font);
    const QString plus = QStringLiteral("+");
    cursorShape = QPainterPath();
    cursorShape.addText(-metrics.horizontalAdvance(plus) / 2, metrics.height() / 4, font, plus);
    cursorSprite->clear();
}

void ColorPanelHSB::pick(const QMouseEvent *event)
{
    const int w = width();
    const int h = height();
    int x = ColorPixels::bound(event->localPos().x());
    int y = ColorPixels::bound(event->localPos().y());
    if (x <= border) {
        x = border;
    } else if (x >= w - border) {
        x = w - border;
    }
    if (y <= border) {
        y = border;
    } else if (y >= h - border) {
        y = h - border;
    }
    cursor = QPoint(x, y);

    if (!plane.isNull()) {
        color = plane.pixelColor(qBound(0, x, plane.width() - 1), qBound(0, y, plane.height() - 1));
    }
    // A plane no wider (or taller) than its two frame edges has no inner span: the cursor
    // then sits at the inner top-left, hue 0 and saturation 100.
    const double spanX = w - 2 * border;
    const double spanY = h - 2 * border;
    hue = spanX > 0 ? (x - border) / spanX * 360 : 0;
    sat = spanY > 0 ? 100 - (y - border) / spanY * 100 : 100;

    update();
    emit colorChanged(color, hue, sat);
}

void ColorPanelHSB::showEvent(QShowEvent *)
{
    buildPlane();
}

void ColorPanelHSB::resizeEvent(QResizeEvent *)
{
    buildPlane();
}

void ColorPanelHSB::mousePressEvent(QMouseEvent *event)
{
    pick(event);
}

void ColorPanelHSB::mouseMoveEvent(QMouseEvent *event)
{
    pick(event);
}

void ColorPanelHSB::paintEvent(QPaintEvent *)
{
    // A plane freed while hidden is built again when painted without being shown (render).
    if (plane.isNull()) {
        buildPlane();
    }
    if (cursorShape.isEmpty()) {
        changeCursorShape();
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawBg(&painter);
    drawCursor(&painter);
    drawBorder(&painter);
}

void ColorPanelHSB::drawBg(QPainter *painter)
{
    if (plane.isNull()) {
        return;
    }
    painter->save();
    painter->drawImage(0, 0, plane);
    painter->restore();
}

void ColorPanelHSB::drawCursor(QPainter *painter)
{
    // The outline reaches half the pen and a pixel of smoothing past the glyph's path.
    const QRect box = cursorShape.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    cursorSprite->draw(painter, this, 0, box, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p->setPen(QPen(cursorColor, 1));
        p->setBrush(Qt::NoBrush);
        p->drawPath(cursorShape);
    }, cursor);
}

void ColorPanelHSB::drawBorder(QPainter *painter)
{
    const int w = width();
    const int h = height();
    if (w <= 2 * border || h <= 2 * border) {
        painter->save();
        painter->setPen(QPen(borderColor, border, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(border / 2, border / 2, w - border, h - border);
        painter->restore();
        return;
    }
    // The frame's pen lies on whole units, its corners mitred square: four fills that do
    // not overlap cover what it strokes, and a translucent colour is laid on once.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing,
                           !PixelPlace::of(painter, PixelPlace::ratioOf(painter, this)).wholeUnits());
    painter->fillRect(QRect(0, 0, w, border), borderColor);
    painter->fillRect(QRect(0, h - border, w, border), borderColor);
    painter->fillRect(QRect(0, border, border, h - 2 * border), borderColor);
    painter->fillRect(QRect(w - border, border, border, h - 2 * border), borderColor);
    painter->restore();
}

QSize ColorPanelHSB::sizeHint() const { return QSize(500, 350); }
QSize ColorPanelHSB::minimumSizeHint() const { return QSize(100, 60); }

int ColorPanelHSB::getPercent() const { return percent; }
QColor ColorPanelHSB::getBorderColor() const { return borderColor; }
QColor ColorPanelHSB::getCursorColor() const { return cursorColor; }
QColor ColorPanelHSB::getColor() const { return color; }
double ColorPanelHSB::getHue() const { return hue; }
double ColorPanelHSB::getSat() const { return sat; }

void ColorPanelHSB::setPercent(int percent)
{
    if (assignChanged(this->percent, percent)) {
        changeCursorShape();
        update();
    }
}

void ColorPanelHSB::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        update();
    }
}

void ColorPanelHSB::setCursorColor(const QColor &cursorColor)
{
    if (assignChanged(this->cursorColor, cursorColor)) {
        cursorSprite->clear();
        update();
    }
}
