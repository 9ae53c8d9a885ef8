/*
 * Paints the indicator as one cached picture built from nine layers, back to front. Two integers
 * drive what moves: degValue turns the ground, the ladder and the bank pointer, while rollValue
 * shifts the ground's edge and the ladder. Their setters check the range, store the number and
 * call changeFace, which drops the picture and asks for a repaint. The layers share the design
 * frame set up in paintEvent, apart from the ladder, which builds its own.
 */
#include "gaugeplane.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "values/assign.h"

#include <QPainter>

GaugePlane::GaugePlane(QWidget *parent)
    : QWidget(parent)
    , borderOutColorStart(180, 180, 180)
    , borderOutColorEnd(50, 50, 50)
    , borderInColorStart(50, 50, 50)
    , borderInColorEnd(220, 220, 220)
    , bgColor(41, 127, 184)
    , planeColor(150, 108, 62)
    , glassColor(250, 250, 250)
    , scaleColor(255, 255, 255)
    , lineColor(255, 255, 255)
    , textColor(255, 255, 255)
    , pointerColor(255, 107, 107)
    , handleColor(254, 215, 0)
    , degValue(0)
    , rollValue(0)
    , face(new FaceCache(true))
{
}

GaugePlane::~GaugePlane() = default;

void GaugePlane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    face->draw(&painter, this, [this](QPainter *p) {
        toDesignBox(p, this);
        // The order is the stacking order. The discs shrink from 99 to 93 to 90, which leaves the
        // two bezel rings visible; the ground has to follow the sky, the glass tints both, and the
        // aircraft ends up on top.
        for (auto step : {&GaugePlane::drawBorderOut, &GaugePlane::drawBorderIn, &GaugePlane::drawBg,
                          &GaugePlane::drawPlane, &GaugePlane::drawGlass, &GaugePlane::drawScale,
                          &GaugePlane::drawLine, &GaugePlane::drawPointer, &GaugePlane::drawHandle}) {
            (this->*step)(p);
        }
    });
}

void GaugePlane::drawBorderOut(QPainter *painter)
{
    GaugePointer::gradientDisc(painter, 99, borderOutColorStart, borderOutColorEnd);
}

void GaugePlane::drawBorderIn(QPainter *painter)
{
    GaugePointer::gradientDisc(painter, 93, borderInColorStart, borderInColorEnd);
}

// The sky fades toward the bottom, whatever alpha the colour was given.
void GaugePlane::drawBg(QPainter *painter)
{
    // The sky lies over the inner bezel disc, so where its alpha nears 150 that disc's colours
    // show through.
    QColor top = bgColor;
    top.setAlpha(255);
    QColor bottom = bgColor;
    bottom.setAlpha(150);
    GaugePointer::gradientDisc(painter, 90, top, bottom);
}

// The ground is the chord below a horizon 90 sin(0.9 rollValue) units under the centre
// (above it for a negative roll): half the disc at 0, nothing at 100, all of it at -100.
void GaugePlane::drawPlane(QPainter *painter)
{
    // Qt counts chord angles counter-clockwise from three o'clock in sixteenths of a degree. The
    // chord runs from -(180 + c) to c degrees, which keeps its ends level. A rollValue of 50 gives
    // c = -45: start -135, span 90, so the ground is the cap between -135 and -45 degrees, cut off
    // about 64 units below the centre.
    const double c = -(rollValue * 90 / 100.0);

    painter->save();
    // Turning the painter tilts just the straight edge, as the round side lies on the sky's own
    // circle of radius 90.
    painter->rotate(degValue);
    painter->setPen(Qt::NoPen);
    painter->setBrush(planeColor);
    painter->drawChord(QRect(-90, -90, 180, 180), int(-16 * (180 + c)), int(16 * (180 + 2 * c)));
    painter->restore();
}

// A dome over the upper half: the upper half disc of radius 80 and the lower half of a flat
// ellipse under it.
void GaugePlane::drawGlass(QPainter *painter)
{
    const QRect rect(-80, -80, 160, 160);
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    QColor color = glassColor;
    color.setAlpha(30);
    // The gradient pads beyond its stops: alpha stays 30 before 0.1 and 100 after 0.5, so the
    // glass thickens toward the lower right.
    gradient.setColorAt(0.1, color);
    color.setAlpha(100);
    gradient.setColorAt(0.5, color);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    // The two half shapes meet along y = 0 without overlapping, so the translucent colour is not
    // laid down twice. The negative span makes the second one the lower half.
    painter->drawPie(rect, 0, 180 * 16);
    painter->drawPie(QRect(-80, -20, 160, 40), 0, -180 * 16);
    painter->restore();
}

// Major ticks every 30 degrees from nine o'clock over the top to three o'clock, minor ones
// every 10 degrees on either side of twelve.
void GaugePlane::drawScale(QPainter *painter)
{
    const QLineF tick(0, 80, 0, 88);

    painter->save();
    QPen pen(scaleColor, 4);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // The tick is defined pointing down, so a quarter turn clockwise puts it at nine o'clock. Six
    // more turns of 30 degrees end at three o'clock, giving seven major ticks.
    painter->rotate(90);
    painter->drawLine(tick);
    for (int i = 0; i < 6; ++i) {
        painter->rotate(30);
        painter->drawLine(tick);
    }
    pen.setWidth(2);
    painter->setPen(pen);
    // The frame stands at 270 degrees from six o'clock; going back 120 leaves it at 150, which is
    // 30 short of twelve. The loop then draws at 160, 170, 180, 190 and 200, the middle one
    // falling on the major tick at twelve.
    painter->rotate(-120);
    for (int i = 0; i < 5; ++i) {
        painter->rotate(10);
        painter->drawLine(tick);
    }
    painter->restore();
}

// The ladder rolls in widget pixels, not design units: its frame is built afresh from the
// widget's centre, moved down by rollValue pixels.
void GaugePlane::drawLine(QPainter *painter)
{
    const int side = qMin(width(), height());
    QFont font = this->font();
    font.setPixelSize(10);
    font.setBold(true);

    painter->save();
    // This drops the design frame, so the centring and the side / 200 scale are applied again
    // below. The restore at the end gives the frame back to drawPointer and drawHandle.
    painter->resetTransform();
    painter->translate(width() / 2, height() / 2 + rollValue);
    painter->scale(side / 200.0, side / 200.0);
    painter->rotate(degValue);
    QPen pen(lineColor, 2);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->setFont(font);
    const QFontMetrics metrics = painter->fontMetrics();

    // For k = 30 the rung lies about 40.7 units below the ladder's centre and reaches 28.5 to
    // either side, with its labels centred at 38. Negative k mirrors it above, and qAbs keeps the
    // sign out of the label.
    for (int k : {-30, -20, -10, 10, 20, 30}) {
        const double y = 95 / 70.0 * k;
        const double half = 95 * qAbs(k) / 100.0;
        painter->drawLine(QLineF(-half, y, half, y));
        const QString text = QString::number(qAbs(k));
        const QSize size = metrics.size(Qt::AlignCenter, text);
        for (double x : {-half - 9.5, half + 9.5}) {
            const QRectF box(x - size.width() / 2.0, y - size.height() / 2.0, size.width(), size.height());
            painter->drawText(box, Qt::AlignCenter, text);
        }
    }
    painter->restore();
}

void GaugePlane::drawPointer(QPainter *painter)
{
    // The tip points at twelve and stops 10 units short of the ticks. At degValue 30 it stands at
    // one o'clock, facing a major tick of the fixed scale.
    static const QPolygonF triangle({QPointF(0, -70), QPointF(-5, -60), QPointF(5, -60)});
    GaugePointer::fill(painter, pointerColor, triangle, 1, degValue);
}

// The aircraft: a lower half circle with a dot and two wings, on a stand with its base.
void GaugePlane::drawHandle(QPainter *painter)
{
    painter->save();
    QPen pen(handleColor, 4, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(handleColor);
    painter->drawArc(QRect(-15, -15, 30, 30), 0, -180 * 16);
    painter->drawEllipse(QPointF(0, 0), 2, 2);
    // The wings end at x = -15 and 15, exactly where the half circle of radius 15 begins and ends.
    painter->drawLine(QLineF(-30, 0, -15, 0));
    painter->drawLine(QLineF(30, 0, 15, 0));
    painter->drawLine(QLineF(0, 15, 0, 80));
    painter->drawConvexPolygon(QPolygonF({QPointF(-30, 82), QPointF(-20, 60), QPointF(20, 60), QPointF(30, 82)}));
    // Without the pen the rounded foot gets no outline. Its 64-unit width matches the 60-unit base
    // plus half the 4-unit pen on both sides.
    painter->setPen(Qt::NoPen);
    painter->drawPie(QRect(-32, 77, 64, 13), 0, -180 * 16);
    painter->restore();
}

void GaugePlane::changeFace()
{
    // Both calls are needed: update alone would show the cached picture again.
    face->invalidate();
    update();
}

QColor GaugePlane::getBorderOutColorStart() const { return borderOutColorStart; }
QColor GaugePlane::getBorderOutColorEnd() const { return borderOutColorEnd; }
QColor GaugePlane::getBorderInColorStart() const { return borderInColorStart; }
QColor GaugePlane::getBorderInColorEnd() const { return borderInColorEnd; }
QColor GaugePlane::getBgColor() const { return bgColor; }
QColor GaugePlane::getPlaneColor() const { return planeColor; }
QColor GaugePlane::getGlassColor() const { return glassColor; }
QColor GaugePlane::getScaleColor() const { return scaleColor; }
QColor GaugePlane::getLineColor() const { return lineColor; }
QColor GaugePlane::getTextColor() const { return textColor; }
QColor GaugePlane::getPointerColor() const { return pointerColor; }
QColor GaugePlane::getHandleColor() const { return handleColor; }
int GaugePlane::getDegValue() const { return degValue; }
int GaugePlane::getRollValue() const { return rollValue; }

QSize GaugePlane::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugePlane::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugePlane::setBorderOutColorStart(const QColor &borderOutColorStart)
{
    if (assignChanged(this->borderOutColorStart, borderOutColorStart)) {
        changeFace();
    }
}

void GaugePlane::setBorderOutColorEnd(const QColor &borderOutColorEnd)
{
    if (assignChanged(this->borderOutColorEnd, borderOutColorEnd)) {
        changeFace();
    }
}

void GaugePlane::setBorderInColorStart(const QColor &borderInColorStart)
{
    if (assignChanged(this->borderInColorStart, borderInColorStart)) {
        changeFace();
    }
}

void GaugePlane::setBorderInColorEnd(const QColor &borderInColorEnd)
{
    if (assignChanged(this->borderInColorEnd, borderInColorEnd)) {
        changeFace();
    }
}

void GaugePlane::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void GaugePlane::setPlaneColor(const QColor &planeColor)
{
    if (assignChanged(this->planeColor, planeColor)) {
        changeFace();
    }
}

void GaugePlane::setGlassColor(const QColor &glassColor)
{
    if (assignChanged(this->glassColor, glassColor)) {
        changeFace();
    }
}

void GaugePlane::setScaleColor(const QColor &scaleColor)
{
    if (assignChanged(this->scaleColor, scaleColor)) {
        changeFace();
    }
}

void GaugePlane::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changeFace();
    }
}

void GaugePlane::setTextColor(const QColor &textColor)
{
    assignChanged(this->textColor, textColor);
}

void GaugePlane::setPointerColor(const QColor &pointerColor)
{
    if (assignChanged(this->pointerColor, pointerColor)) {
        changeFace();
    }
}

void GaugePlane::setHandleColor(const QColor &handleColor)
{
    if (assignChanged(this->handleColor, handleColor)) {
        changeFace();
    }
}

void GaugePlane::setDegValue(int degValue)
{
    // Both ends are allowed; -180 and 180 look the same but are stored as different numbers.
    if (degValue >= -180 && degValue <= 180 && assignChanged(this->degValue, degValue)) {
        changeFace();
    }
}

void GaugePlane::setRollValue(int rollValue)
{
    // The limits keep the chord in drawPlane between 0 and 360 degrees; a value of 110 would give
    // it a negative span of -18.
    if (rollValue >= -100 && rollValue <= 100 && assignChanged(this->rollValue, rollValue)) {
        changeFace();
    }
}
