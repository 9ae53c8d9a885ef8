/*
 * Paints a compass from three cached layers and decides which of them a change throws away. The
 * gauge object holds both the set heading and the drawn one; its timer calls updateValue, and
 * paintEvent uses the drawn heading as the needle's key and the set heading, as text, as the cap's
 * key. What is not part of a key, the colours above all, has to be dropped by hand: changeFace
 * drops the three layers, the two pointer colour setters just the needle. The drawing methods work
 * about the centre in coordinates of -100 to 100, and their call order is the stacking order.
 */
#include "gaugecompass.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugevalue_p.h"
#include "values/assign.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

GaugeCompass::GaugeCompass(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, true, 0.5))
    , precision(0)
    , crownColorStart(125, 32, 36)
    , crownColorEnd(227, 77, 77)
    , bgColorStart(81, 97, 113)
    , bgColorEnd(28, 34, 40)
    , darkColor(51, 60, 75)
    , lightColor(109, 134, 162)
    , foreground(255, 255, 255)
    , textColor(20, 20, 20)
    , northPointerColor(255, 107, 107)
    , southPointerColor(100, 184, 255)
    , centerColorStart(230, 230, 230)
    , centerColorEnd(210, 210, 210)
    , face(new FaceCache(true))
    , needle(new KeyedFace<double>(true))
    , cover(new KeyedFace<QString>(true))
{
    gauge->setRange(0, 360);
    connect(gauge->timer, &QTimer::timeout, this, &GaugeCompass::updateValue);
    setFont(QFont(QStringLiteral("Arial"), 9));
    // changeEvent also derives the two fonts, but only on a font change event; the direct call
    // sets them whether or not setFont sent one.
    changeFonts();
}

// Defined here, not in the header, because the unique_ptr members point to types the header only
// forward-declares, and deleting them needs the complete types.
GaugeCompass::~GaugeCompass() = default;

ZEB_GAUGE_VALUE_SETTERS(GaugeCompass, int)
ZEB_GAUGE_ANIMATION_MEMBERS(GaugeCompass)

// The letters and the heading take the widget's family at sizes of their own.
void GaugeCompass::changeFonts()
{
    // Pixel sizes count in the painter's own units, so the text grows and shrinks with the rest of
    // the drawing once toDesignBox has set the scale.
    letterFont = font();
    letterFont.setPixelSize(15);
    letterFont.setBold(true);
    valueFont = font();
    valueFont.setPixelSize(11);
    valueFont.setBold(true);
}

// A paint blits the face with the needle, and the cap with the heading over it.  The first
// layer is drawn anew (on the face, which stays) when the needle moves, the second when the
// heading's text changes.
void GaugeCompass::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    needle->draw(&painter, this, gauge->currentValue, [this](QPainter *p) {
        // The face goes in while p still has the coordinates it came with; toDesignBox follows for
        // the needle alone, and the face's painter f gets a call of its own.
        face->draw(p, this, [this](QPainter *f) {
            toDesignBox(f, this);
            // Largest disc first: each smaller one covers the middle of the one before, so of the
            // crown only the ring between radius 90 and 99 stays visible.
            drawCrownCircle(f);
            drawBgCircle(f);
            drawScale(f);
            drawScaleNum(f);
            drawCoverOuterCircle(f);
            drawCoverInnerCircle(f);
            drawCoverCenterCircle(f);
        });
        toDesignBox(p, this);
        drawPointer(p);
    });

    // Drawn after the needle so that the cap hides the joint of its two halves. During a glide the
    // set heading stands still, so the key does too and this layer is reused while the needle is
    // redrawn.
    cover->draw(&painter, this, valueText(), [this](QPainter *p) {
        toDesignBox(p, this);
        drawCenterCircle(p);
        drawValue(p);
    });
}

void GaugeCompass::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        changeFonts();
    }
    QWidget::changeEvent(event);
}

void GaugeCompass::drawCrownCircle(QPainter *painter)
{
    GaugePointer::gradientDisc(painter, 99, crownColorStart, crownColorEnd);
}

void GaugeCompass::drawBgCircle(QPainter *painter)
{
    GaugePointer::gradientDisc(painter, 90, bgColorStart, bgColorEnd);
}

// Marks at the four diagonals: every other eighth of a turn from six o'clock.
void GaugeCompass::drawScale(QPainter *painter)
{
    painter->save();
    QPen pen(foreground, 4);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // The turn comes after the test, so pass i stands at i * 45 degrees: passes 1, 3, 5 and 7 draw
    // at 45, 135, 225 and 315, and the even ones leave the cardinal points free for the letters.
    // The painter ends up turned by 405 degrees, which restore undoes.
    for (int i = 0; i <= 8; ++i) {
        if (i % 2 == 1) {
            painter->drawLine(QLineF(0, 75, 0, 85));
        }
        painter->rotate(45);
    }
    painter->restore();
}

void GaugeCompass::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(foreground);
    painter->setFont(letterFont);
    // The alignment flags push each letter against one side of a centred square, which puts it in
    // the band between the cover at radius 68 and the dial's edge at 90. The squares for W and E
    // are slightly smaller, so those two letters stand a little further in.
    painter->drawText(QRect(-88, -88, 176, 176), Qt::AlignTop | Qt::AlignHCenter, QStringLiteral("N"));
    painter->drawText(QRect(-88, -88, 176, 176), Qt::AlignBottom | Qt::AlignHCenter, QStringLiteral("S"));
    painter->drawText(QRect(-86, -86, 172, 172), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("W"));
    painter->drawText(QRect(-84, -84, 168, 168), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("E"));
    painter->restore();
}

void GaugeCompass::drawCoverOuterCircle(QPainter *painter)
{
    GaugePointer::gradientDisc(painter, 68, lightColor, darkColor);
}

void GaugeCompass::drawCoverInnerCircle(QPainter *painter)
{
    // The same two colours as the outer disc in opposite order, so the ring left between radius 60
    // and 68 stands out from the surface inside it.
    GaugePointer::gradientDisc(painter, 60, darkColor, lightColor);
}

void GaugeCompass::drawCoverCenterCircle(QPainter *painter)
{
    // Part of the face and therefore under the needle, unlike the cap of radius 12 that goes over
    // it; a rim 3 wide remains around the cap.
    GaugePointer::gradientDisc(painter, 15, lightColor, darkColor, 0.8);
}

// The north half points up at heading 0 and turns clockwise with it.
void GaugeCompass::drawPointer(QPainter *painter)
{
    // The triangle has its base across the centre and its tip straight down, which is why the
    // north half needs the extra 180 degrees. At heading 90 it is turned by 270, from six o'clock
    // clockwise to three, and the south half by 90, to nine o'clock. The angle must come from the
    // same currentValue that keys the needle layer, or a cached needle would stand at the wrong
    // heading.
    static const QPolygonF half({QPointF(-10, 0), QPointF(10, 0), QPointF(0, 75)});
    GaugePointer::fill(painter, northPointerColor, half, 0.7, gauge->currentValue + 180);
    GaugePointer::fill(painter, southPointerColor, half, 0.7, gauge->currentValue);
}

void GaugeCompass::drawCenterCircle(QPainter *painter)
{
    GaugePointer::gradientDisc(painter, 12, centerColorStart, centerColorEnd);
}

void GaugeCompass::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter, valueText());
    painter->restore();
}

// The set heading, not the drawn one: while the needle turns the text already shows where
// it is going.
QString GaugeCompass::valueText() const
{
    // This rounds, while valueChanged truncates: at precision 0 a heading of 12.6 reads 13 here
    // and is reported as 12.
    return QString::number(gauge->value, 'f', precision);
}

void GaugeCompass::changeFace()
{
    face->invalidate();
    // The needle's picture has the face painted into it, so dropping the face alone would keep
    // showing the old one until the needle moved.
    needle->invalidate();
    cover->invalidate();
    update();
}

int GaugeCompass::getPrecision() const { return precision; }
QColor GaugeCompass::getCrownColorStart() const { return crownColorStart; }
QColor GaugeCompass::getCrownColorEnd() const { return crownColorEnd; }
QColor GaugeCompass::getBgColorStart() const { return bgColorStart; }
QColor GaugeCompass::getBgColorEnd() const { return bgColorEnd; }
QColor GaugeCompass::getDarkColor() const { return darkColor; }
QColor GaugeCompass::getLightColor() const { return lightColor; }
QColor GaugeCompass::getForeground() const { return foreground; }
QColor GaugeCompass::getTextColor() const { return textColor; }
QColor GaugeCompass::getNorthPointerColor() const { return northPointerColor; }
QColor GaugeCompass::getSouthPointerColor() const { return southPointerColor; }
QColor GaugeCompass::getCenterColorStart() const { return centerColorStart; }
QColor GaugeCompass::getCenterColorEnd() const { return centerColorEnd; }

QSize GaugeCompass::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeCompass::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeCompass::setPrecision(int precision)
{
    // A precision above 3 is ignored, not cut to 3, and the former one stays. No layer needs
    // dropping: the text is the cover's key, and going from 0 to 1 decimals turns "45" into
    // "45.0".
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        update();
    }
}

void GaugeCompass::setCrownColorStart(const QColor &crownColorStart)
{
    if (assignChanged(this->crownColorStart, crownColorStart)) {
        changeFace();
    }
}

void GaugeCompass::setCrownColorEnd(const QColor &crownColorEnd)
{
    if (assignChanged(this->crownColorEnd, crownColorEnd)) {
        changeFace();
    }
}

void GaugeCompass::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        changeFace();
    }
}

void GaugeCompass::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        changeFace();
    }
}

void GaugeCompass::setDarkColor(const QColor &darkColor)
{
    if (assignChanged(this->darkColor, darkColor)) {
        changeFace();
    }
}

void GaugeCompass::setLightColor(const QColor &lightColor)
{
    if (assignChanged(this->lightColor, lightColor)) {
        changeFace();
    }
}

void GaugeCompass::setForeground(const QColor &foreground)
{
    if (assignChanged(this->foreground, foreground)) {
        changeFace();
    }
}

void GaugeCompass::setTextColor(const QColor &textColor)
{
    // The colour is not in the cover's key, so without changeFace the old text would stay until
    // the heading's text changed.
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugeCompass::setNorthPointerColor(const QColor &northPointerColor)
{
    // Only the needle layer shows this colour; the face is kept and the new needle is drawn over
    // it.
    if (assignChanged(this->northPointerColor, northPointerColor)) {
        needle->invalidate();
        update();
    }
}

void GaugeCompass::setSouthPointerColor(const QColor &southPointerColor)
{
    if (assignChanged(this->southPointerColor, southPointerColor)) {
        needle->invalidate();
        update();
    }
}

void GaugeCompass::setCenterColorStart(const QColor &centerColorStart)
{
    if (assignChanged(this->centerColorStart, centerColorStart)) {
        changeFace();
    }
}

void GaugeCompass::setCenterColorEnd(const QColor &centerColorEnd)
{
    if (assignChanged(this->centerColorEnd, centerColorEnd)) {
        changeFace();
    }
}
