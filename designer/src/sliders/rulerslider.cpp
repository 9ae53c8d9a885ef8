/*
 * Draws a horizontal ruler with a handle and turns mouse drags and wheel notches into a value. The
 * background and the ruler go through the face cache; the handle and the tip are painted over it
 * each time. Painting and input are tied together: drawSlider leaves behind the block's rectangle,
 * which the next mouse press is tested against, and the tip's rectangle, which drawTip uses in the
 * same paint. The drag turns a pointer position into a value by the reverse of the mapping that
 * places the handle, and both measure the line with lineLeft and lineRight.
 */
#include "rulerslider.h"

#include "cache/facecache.h"
#include "drawing/rulerticks.h"
#include "drawing/verticalgradient.h"
#include "motion/animatedvalue.h"
#include "values/assign.h"
#include "values/drawbounds.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

RulerSlider::RulerSlider(QWidget *parent)
    : QWidget(parent)
    , range(new AnimatedValue(this, false))
    , precision(0)
    , longStep(10)
    , shortStep(1)
    , space(20)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , lineColor(255, 255, 255)
    , sliderColorTop(100, 184, 255)
    , sliderColorBottom(235, 235, 235)
    , tipBgColor(255, 255, 255)
    , tipTextColor(50, 50, 50)
    , pressed(false)
    , longLineHeight(0)
    , shortLineHeight(0)
    , sliderTopHeight(0)
    , sliderBottomHeight(0)
    , face(new FaceCache)
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    // Replaces the zero heights from the initialisers, so the tick and handle sizes are usable
    // before a first resize or show event.
    updateSizes();
}

// Needs the complete AnimatedValue and FaceCache types for the unique_ptr members; the header only
// declares them.
RulerSlider::~RulerSlider() = default;

ZEB_ANIMATED_RANGE_MEMBERS(RulerSlider, range)
ZEB_ANIMATED_VALUE_MEMBERS(RulerSlider, range, double)

void RulerSlider::resizeEvent(QResizeEvent *)
{
    updateSizes();
}

void RulerSlider::showEvent(QShowEvent *)
{
    updateSizes();
}

// Tick lengths and the handle follow the height, in whole pixels.
void RulerSlider::updateSizes()
{
    // Integer divisions, though the fields are double: a height of 70 gives long ticks of 14,
    // short ones of 10, a pointer of 10 and a block of 11.
    const int h = height();
    longLineHeight = h / 5;
    shortLineHeight = h / 7;
    sliderTopHeight = h / 7;
    sliderBottomHeight = h / 6;
}

// The ends of the ruler line.  The margin may be set to any int; beyond the reach of any
// widget it draws as a margin just past the edge would.
double RulerSlider::lineLeft() const
{
    return DrawBounds::length(space);
}

double RulerSlider::lineRight() const
{
    return width() - double(DrawBounds::length(space));
}

QString RulerSlider::valueText() const
{
    // Rounds only the text, not the value: 36.66 with a precision of 1 reads 36.7. drawSlider
    // sizes the tip with this string and drawTip prints it, so the box fits.
    return QString::number(range->value, 'f', precision);
}

void RulerSlider::mousePressEvent(QMouseEvent *event)
{
    // sliderRect comes from the last paint and is empty before the first one, so nothing can be
    // grabbed until the handle has been drawn. The press leaves the value alone; only a move
    // changes it.
    if (event->button() == Qt::LeftButton && sliderRect.contains(event->pos())) {
        pressed = true;
        update();
    }
}

void RulerSlider::mouseReleaseEvent(QMouseEvent *)
{
    // The button is not looked at: the release of any button ends the drag. The repaint takes the
    // tip away.
    pressed = false;
    update();
}

void RulerSlider::mouseMoveEvent(QMouseEvent *event)
{
    // Moves whose press missed the block arrive here too and must not shift the value.
    if (!pressed) {
        return;
    }

    // The pointer held to the line, so a fast drag past an end lands on that end; a line
    // of no length has only its two ends.
    const double left = lineLeft();
    const double length = lineRight() - left;
    double fraction = event->x() > left ? 1 : 0;
    if (length != 0) {
        // With a width of 500 and a space of 20 the line runs from 20 to 480: x 135 gives 115 /
        // 460 = 0.25, and x 490 is held to 1. Margins that cross make the length negative, but the
        // difference changes sign with it.
        fraction = qBound(0.0, (event->x() - left) / length, 1.0);
    }
    const double minValue = range->minValue;
    const double maxValue = range->maxValue;
    // From -1e308 to 1e308 the difference overflows to infinity; weighing the ends at a fraction
    // of 0.25 gives -0.5e308 instead.
    const double span = maxValue - minValue;
    // A span too wide for a double is weighed end by end instead.
    const double value = std::isfinite(span) ? minValue + span * fraction : minValue * (1 - fraction) + maxValue * fraction;
    // Sets both fields directly, without setValue, so the drawn value cannot lag behind the stored
    // one. The bound catches a result that rounding has carried just past an end.
    range->value = range->currentValue = qBound(minValue, value, maxValue);
    emit valueChanged(range->value);
    update();
}

void RulerSlider::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    if (qAbs(delta.x()) > qAbs(delta.y())) {
        // A mainly horizontal turn is left to the parent widget; equal amounts count as vertical.
        event->ignore();
        return;
    }
    // One per notch of 120; turning the wheel away from the user lowers the value.
    const int notches = delta.y() / 8 / 15;
    // A delta of 240 gives 2 and takes 50 to 48, one of -120 takes it to 51. A delta of 60 is cut
    // to 0 and not saved up for the next event, which is still accepted below.
    if (notches != 0) {
        setValue(range->value - notches);
    }
    event->accept();
}

void RulerSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawRule(p);
    });
    // Has to run before drawTip, which draws into the tipRect set here.
    drawSlider(&painter);
    drawTip(&painter);
}

void RulerSlider::drawBg(QPainter *painter)
{
    fillVerticalGradient(painter, rect(), bgColorStart, bgColorEnd);
}

void RulerSlider::drawRule(QPainter *painter)
{
    painter->save();
    painter->setPen(lineColor);

    const double y0 = height() / 2.0;
    const double left = lineLeft();
    painter->drawLine(QPointF(left, y0), QPointF(lineRight(), y0));

    // Ticks rise from the line; every long one carries its number, centred below the line.
    const QFontMetricsF metrics(font());
    const double fontHeight = metrics.height();
    // Walks the same line length that drawSlider uses, so the handle and the ticks share one
    // scale.
    RulerTicks::walk(range->minValue, range->maxValue, longStep, shortStep, lineRight() - left, false,
                     [&](const RulerTicks::Tick &tick) {
                         const double x = left + tick.offset;
                         const bool isLong = tick.kind == RulerTicks::Long;
                         const double length = isLong ? longLineHeight : shortLineHeight;
                         painter->drawLine(QPointF(x, y0 - length), QPointF(x, y0));
                         if (isLong) {
                             const QString text = QString::number(double(tick.value), 'f', precision);
                             // The point given to drawText is the baseline, so one font height
                             // below the line keeps the digits clear of it; half the text width
                             // centres them on the tick.
                             painter->drawText(QPointF(x - metrics.horizontalAdvance(text) / 2, y0 + fontHeight), text);
                         }
                     });

    painter->restore();
}

void RulerSlider::drawSlider(QPainter *painter)
{
    const double y0 = height() / 2.0;
    const double left = lineLeft();
    // The counterpart of the sum in mouseMoveEvent: 25 on a range of 0 to 100 gives 20 + 0.25 *
    // 460 = 135, the pointer position that yields 25. Change both together, or the handle leaves
    // the pointer.
    const double x = DrawBounds::coordinate(left + range->fraction(range->value) * (lineRight() - left));
    // A hundredth of the width on either side, but never so narrow that nothing is left to
    // see or grab.
    const int halfWidth = qMax(1, width() / 100);

    // The tip pokes a little above the line: at a height of 70 it lies at 35 - 3.5 = 31.5, the
    // pointer's base at 41.5 and the block's lower edge at 52.5.
    const QPointF apex(x, y0 - longLineHeight / 4);
    const QPointF baseLeft(x - halfWidth, apex.y() + sliderTopHeight);
    const QPointF baseRight(x + halfWidth, apex.y() + sliderTopHeight);

    painter->save();
    painter->setPen(sliderColorTop);
    painter->setBrush(sliderColorTop);
    painter->drawPolygon(QPolygonF({apex, baseLeft, baseRight}));

    // Kept for mousePressEvent. The pointer above the block is not part of it and so does not
    // grab.
    sliderRect = QRectF(baseLeft, QPointF(baseRight.x(), baseLeft.y() + sliderBottomHeight));
    painter->setPen(sliderColorBottom);
    painter->setBrush(sliderColorBottom);
    painter->drawRect(sliderRect);
    painter->restore();

    const QFontMetricsF metrics(font());
    const QPointF tipTopLeft(sliderRect.right() + 2, sliderRect.top());
    // Worked out at every paint, pressed or not, so the box follows the value and the handle; the
    // extra 10 and 5 pixels are room around the text.
    tipRect = QRectF(tipTopLeft, QSizeF(metrics.horizontalAdvance(valueText()) + 10, metrics.height() + 5));
}

void RulerSlider::drawTip(QPainter *painter)
{
    if (!pressed) {
        return;
    }

    painter->save();
    painter->setPen(tipTextColor);
    painter->setBrush(tipBgColor);
    painter->drawRect(tipRect);
    painter->drawText(tipRect, Qt::AlignCenter, valueText());
    painter->restore();
}

void RulerSlider::changeFace()
{
    // Must go with the repaint, or the old ruler would be shown again under the new handle.
    face->invalidate();
    update();
}

int RulerSlider::getPrecision() const { return precision; }
int RulerSlider::getLongStep() const { return longStep; }
int RulerSlider::getShortStep() const { return shortStep; }
int RulerSlider::getSpace() const { return space; }
QColor RulerSlider::getBgColorStart() const { return bgColorStart; }
QColor RulerSlider::getBgColorEnd() const { return bgColorEnd; }
QColor RulerSlider::getLineColor() const { return lineColor; }
QColor RulerSlider::getSliderColorTop() const { return sliderColorTop; }
QColor RulerSlider::getSliderColorBottom() const { return sliderColorBottom; }
QColor RulerSlider::getTipBgColor() const { return tipBgColor; }
QColor RulerSlider::getTipTextColor() const { return tipTextColor; }

QSize RulerSlider::sizeHint() const
{
    return QSize(500, 70);
}

QSize RulerSlider::minimumSizeHint() const
{
    return QSize(50, 50);
}

ZEB_RULER_STEP_SETTERS(RulerSlider)

void RulerSlider::setSpace(int space)
{
    // The handle reads the margin afresh at each paint, but the ruler line and its ticks are in
    // the face and need a new one.
    if (assignChanged(this->space, space)) {
        changeFace();
    }
}

void RulerSlider::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        changeFace();
    }
}

void RulerSlider::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        changeFace();
    }
}

void RulerSlider::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changeFace();
    }
}

void RulerSlider::setSliderColorTop(const QColor &sliderColorTop)
{
    // The handle is painted over the face each time, so its colours, like those of the tip, need
    // no new face.
    if (assignChanged(this->sliderColorTop, sliderColorTop)) {
        update();
    }
}

void RulerSlider::setSliderColorBottom(const QColor &sliderColorBottom)
{
    if (assignChanged(this->sliderColorBottom, sliderColorBottom)) {
        update();
    }
}

void RulerSlider::setTipBgColor(const QColor &tipBgColor)
{
    if (assignChanged(this->tipBgColor, tipBgColor)) {
        update();
    }
}

void RulerSlider::setTipTextColor(const QColor &tipTextColor)
{
    if (assignChanged(this->tipTextColor, tipTextColor)) {
        update();
    }
}
