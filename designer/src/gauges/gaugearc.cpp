/*
 * Draws a round gauge as two cached layers with the pointer painted fresh between them. GaugeValue
 * keeps the range, the set value and the drawn value; the arcs, the pointer and the text follow
 * the drawn one, so all three move together during a glide. The lower layer holds the arcs with a
 * copy of the face on top, the upper one the hub and the text. A setter whose property feeds a
 * layer goes through changeFace, while the pointer's shape needs only a repaint. The drawing
 * methods expect a painter already set to design coordinates, with the origin at the dial's
 * centre.
 */
#include "gaugearc.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "values/enumvalue.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>

GaugeArc::GaugeArc(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, true, 0.5))
    , precision(0)
    , scaleMajor(10)
    , scaleMinor(10)
    , startAngle(45)
    , endAngle(45)
    , arcColor(50, 50, 50)
    , scaleColor(60, 60, 60)
    , scaleNumColor(20, 20, 20)
    , pointerColor(255, 107, 107)
    , textColor(100, 184, 255)
    , pointerStyle(PointerStyle_Indicator)
    , face(new FaceCache)
    , arcs(new KeyedFace<double>(true))
    , cover(new KeyedFace<QString>(true))
{
    connect(gauge->timer, &QTimer::timeout, this, &GaugeArc::updateValue);

    setFont(QFont(QStringLiteral("Arial"), 8));
    // Taken here as well as in changeEvent, so the text font is set whether or not setFont leads
    // to a FontChange event.
    valueFont = font();
    valueFont.setPixelSize(30);
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// forward-declares them, so an inline default there would not compile.
GaugeArc::~GaugeArc() = default;

ZEB_GAUGE_RANGE_MEMBERS(GaugeArc)
ZEB_GAUGE_VALUE_MEMBERS(GaugeArc, int)
ZEB_GAUGE_ANIMATION_MEMBERS(GaugeArc)

// A paint blits the arcs with the face, draws the pointer and blits what covers it: only the pointer is
// drawn anew on every frame.
void GaugeArc::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    // Both rings are split at the drawn value into two arcs of one pen; where the pieces
    // meet their edges show, so the arcs follow the value while the ticks and numbers over
    // them stay.
    arcs->draw(&painter, this, gauge->currentValue, [this](QPainter *p) {
        toDesignBox(p, this);
        drawArc(p);
        // The face comes after the arcs so that ticks and numbers lie over them. A moved value
        // repaints the arcs but can reuse the face, which has a painter of its own and so needs
        // its own toDesignBox.
        face->draw(p, this, [this](QPainter *f) {
            toDesignBox(f, this);
            drawScale(f);
            drawScaleNum(f);
        });
    });

    toDesignBox(&painter, this);
    // The four methods are passed in the order of the PointerStyle enumerators; keep both in step.
    GaugePointer::drawStyle(this, &painter, pointerStyle, &GaugeArc::drawPointerCircle, &GaugeArc::drawPointerIndicator,
                            &GaugeArc::drawPointerIndicatorR, &GaugeArc::drawPointerTriangle);

    // Keyed by the text, not the number: at precision 0 a glide from 10.1 to 10.4 reads "10"
    // throughout and the layer is reused.
    cover->draw(&painter, this, valueText(), [this](QPainter *p) {
        toDesignBox(p, this);
        drawRoundCircle(p);
        drawCenterCircle(p);
        drawValue(p);
    });
}

void GaugeArc::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        valueFont = font();
        valueFont.setPixelSize(30);
    }
    QWidget::changeEvent(event);
}

void GaugeArc::drawArc(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(startAngle, endAngle);
    // With both angles at 45 the scale spans 270 degrees, so 25 on a range of 0..100 gives 67.5
    // degrees used and 202.5 left.
    const double used = gauge->drawnFraction() * scale.span;
    const double rest = scale.span - used;

    painter->save();
    painter->setPen(QPen(arcColor, 2));
    painter->setBrush(Qt::NoBrush);

    for (int radius : {98, 90}) {
        const QRectF rect(-radius, -radius, radius * 2, radius * 2);
        painter->drawArc(rect, scale.arcStart(0, used), GaugeScale::arcSpan(used));
        painter->drawArc(rect, scale.arcStart(used, rest), GaugeScale::arcSpan(rest));
    }

    painter->restore();
}

void GaugeArc::drawScale(QPainter *painter)
{
    QPen pen(scaleColor);
    pen.setCapStyle(Qt::RoundCap);
    // Major ticks run from radius 85 to 97 and cross the inner arc at 90; minor ones start at 92
    // and stay between the two arcs.
    GaugeScale::round(startAngle, endAngle).drawTicks(painter, pen, scaleMajor, scaleMinor, {1.5, 85, 97}, {1, 92, 97});
}

void GaugeArc::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(scaleNumColor);
    // Precision rounds these labels too: 8 divisions of 0..100 are 12.5 apart, which needs a
    // precision of 1 to show exactly.
    GaugeScale::round(startAngle, endAngle).drawNumbers(painter, 75, scaleMajor, gauge->minValue, gauge->maxValue,
        [this](double number) { return QString::number(number, 'f', precision); });
    painter->restore();
}

double GaugeArc::pointerAngle() const
{
    return GaugeScale::round(startAngle, endAngle).angleOf(gauge->drawnFraction());
}

void GaugeArc::drawPointerCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, QRectF(-8, 38, 16, 16), 1, pointerAngle());
}

// The shapes point down, toward six o'clock, from which the scale's angles are counted;
// pointerAngle then turns them clockwise into place.
static const QPolygonF arcNeedle({QPointF(-5, 0), QPointF(5, 0), QPointF(0, 75)});

void GaugeArc::drawPointerIndicator(QPainter *painter)
{
    GaugePointer::fill(painter, pointerColor, arcNeedle, 0.8, pointerAngle());
}

void GaugeArc::drawPointerIndicatorR(QPainter *painter)
{
    GaugePointer::needle(painter, pointerColor, arcNeedle, 0, 75, 1, pointerAngle());
}

void GaugeArc::drawPointerTriangle(QPainter *painter)
{
    static const QPolygonF triangle({QPointF(-5, 55), QPointF(5, 55), QPointF(0, 65)});
    GaugePointer::fill(painter, pointerColor, triangle, 1, pointerAngle());
}

// Must come before drawCenterCircle: the solid disc of radius 8 covers the middle of this one and
// leaves a translucent ring out to 12.
void GaugeArc::drawRoundCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, 12, 0.5);
}

void GaugeArc::drawCenterCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, 8);
}

void GaugeArc::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    const QRectF textRect(-100, 50, 200, 33);
    painter->drawText(textRect, Qt::AlignCenter, valueText());
    painter->restore();
}

QString GaugeArc::valueText() const
{
    return QString::number(gauge->currentValue, 'f', precision);
}

// All three layers go together because the arcs layer contains a copy of the face: dropping the
// face alone would leave the old ticks on screen until the value moved.
void GaugeArc::changeFace()
{
    face->invalidate();
    arcs->invalidate();
    cover->invalidate();
    update();
}

int GaugeArc::getPrecision() const { return precision; }
int GaugeArc::getScaleMajor() const { return scaleMajor; }
int GaugeArc::getScaleMinor() const { return scaleMinor; }
int GaugeArc::getStartAngle() const { return startAngle; }
int GaugeArc::getEndAngle() const { return endAngle; }
QColor GaugeArc::getArcColor() const { return arcColor; }
QColor GaugeArc::getScaleColor() const { return scaleColor; }
QColor GaugeArc::getScaleNumColor() const { return scaleNumColor; }
QColor GaugeArc::getPointerColor() const { return pointerColor; }
QColor GaugeArc::getTextColor() const { return textColor; }
GaugeArc::PointerStyle GaugeArc::getPointerStyle() const { return pointerStyle; }

QSize GaugeArc::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeArc::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeArc::setPrecision(int precision)
{
    // The range test stands first, so a refused value never reaches the assignment. Precision
    // feeds both the scale numbers and the value text.
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        changeFace();
    }
}

void GaugeArc::setScaleMajor(int scaleMajor)
{
    if (scaleMajor > 0 && assignChanged(this->scaleMajor, scaleMajor)) {
        changeFace();
    }
}

void GaugeArc::setScaleMinor(int scaleMinor)
{
    if (scaleMinor > 0 && assignChanged(this->scaleMinor, scaleMinor)) {
        changeFace();
    }
}

void GaugeArc::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugeArc::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugeArc::setArcColor(const QColor &arcColor)
{
    if (assignChanged(this->arcColor, arcColor)) {
        changeFace();
    }
}

void GaugeArc::setScaleColor(const QColor &scaleColor)
{
    if (assignChanged(this->scaleColor, scaleColor)) {
        changeFace();
    }
}

void GaugeArc::setScaleNumColor(const QColor &scaleNumColor)
{
    if (assignChanged(this->scaleNumColor, scaleNumColor)) {
        changeFace();
    }
}

void GaugeArc::setPointerColor(const QColor &pointerColor)
{
    // Unlike the pointer's shape, its colour also fills the hub discs in the cover layer, so a
    // plain update would leave the hub in the old colour.
    if (assignChanged(this->pointerColor, pointerColor)) {
        changeFace();
    }
}

void GaugeArc::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugeArc::setPointerStyle(const PointerStyle &pointerStyle)
{
    // No layer contains the pointer, so a repaint is enough.
    if (assignEnumerator(this->pointerStyle, pointerStyle)) {
        update();
    }
}
