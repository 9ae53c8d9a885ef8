/*
 * Paints a thermometer in two layers. The background, the scales and the empty tube go through the
 * face cache, while the column, the user marker and the bulb text are painted over it at each
 * paint event. A setter therefore either drops the face and repaints or only repaints, depending
 * on the layer its setting shows in. The pixel sizes come from computeGeometry, which has to run
 * after a change of size or bar position and before the next paint. The range, the value and the
 * drawn value live in glide, whose timer drives updateValue.
 */
#include "rulertemp.h"

#include "cache/facecache.h"
#include "drawing/rulerticks.h"
#include "drawing/verticalgradient.h"
#include "motion/animatedvalue.h"
#include "values/enumvalue.h"
#include "values/valuerange.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

RulerTemp::RulerTemp(QWidget *parent)
    : QWidget(parent)
    , precision(0)
    , longStep(10)
    , shortStep(2)
    , space(10)
    , showUserValue(false)
    , userValue(80)
    , userValueColor(255, 107, 107)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , lineColor(255, 255, 255)
    , barBgColor(230, 230, 230)
    , barColor(100, 184, 255)
    , barPosition(BarPosition_Center)
    , tickPosition(TickPosition_Both)
    , glide(new AnimatedValue(this, true, 1.0))
    , face(new FaceCache)
{
    connect(glide->timer, &QTimer::timeout, this, &RulerTemp::updateValue);
    setFont(QFont(QStringLiteral("Arial"), 9));
    // The bulb and tube sizes have no initialiser, so this call gives them their values before a
    // first resize event. It also invalidates the face, which must exist by then.
    computeGeometry();
}

// Defaulted here and not in the header, where AnimatedValue and FaceCache are only declared: the
// unique_ptr members need the complete types to delete them.
RulerTemp::~RulerTemp() = default;

// The user value is pulled in with the value: it is refused outside the range, so a form,
// which sets it after the range, could not bring back one that a new range left outside.
void RulerTemp::setRange(double minValue, double maxValue)
{
    // When glide turns the range down, the value, the user value and the face stay as they were.
    if (!glide->setRange(minValue, maxValue)) {
        return;
    }
    setValue(glide->pulledValue());
    userValue = ValueRange::clamp(userValue, glide->minValue, glide->maxValue);
    changeFace();
}

// The casts select the double overload; with plain ints the call would resolve to this same
// function and recurse without end.
void RulerTemp::setRange(int minValue, int maxValue) { setRange(double(minValue), double(maxValue)); }

ZEB_ANIMATED_VALUE_MEMBERS(RulerTemp, glide, double)
ZEB_ANIMATED_ANIMATION_MEMBERS(RulerTemp, glide)

void RulerTemp::resizeEvent(QResizeEvent *)
{
    computeGeometry();
}

void RulerTemp::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // The scales and the empty tube change only with the settings and the size.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        // TickPosition_Both passes this test and the next, so two scales are drawn;
        // TickPosition_Null passes neither.
        if (tickPosition == TickPosition_Left || tickPosition == TickPosition_Both) {
            drawRuler(p, 0);
        }
        if (tickPosition == TickPosition_Right || tickPosition == TickPosition_Both) {
            drawRuler(p, 1);
        }
        drawBarBg(p);
    });
    // drawBar has to come first: it sets circleRect, in which drawValue centres its text.
    drawBar(&painter);
    drawValue(&painter);
}

void RulerTemp::drawBg(QPainter *painter)
{
    fillVerticalGradient(painter, rect(), bgColorStart, bgColorEnd);
}

void RulerTemp::drawRuler(QPainter *painter, int type)
{
    painter->save();
    painter->setPen(lineColor);

    // The same inset shifts the top of the column in drawBar; change both together, or the column
    // no longer ends level with its tick.
    const int inset = qMax(barWidth / 8, 2);
    const int sign = type == 0 ? -1 : 1;
    // Puts the scale line about 5 pixels off the tube. At 130 by 350 with a centred tube, targetX
    // is 65 and barWidth 17, so the lines stand at x 52 and 78.
    const int x0 = targetX + sign * (barWidth / 2 + 5);
    // In double, as all the layout that involves the margin: it may be set to any int.
    const double top = double(space) + inset;
    painter->drawLine(QPointF(x0, top), QPointF(x0, height() - 2 * radius - 5));

    const double fontHeight = QFontMetricsF(painter->font()).height();
    const double length = height() - 2.0 * space - 2.0 * radius;
    RulerTicks::walk(glide->minValue, glide->maxValue, longStep, shortStep, length, true, [&](const RulerTicks::Tick &tick) {
        const double y = top + tick.offset;
        // The remainder is 0 for negative multiples too: with a long step of 10, -20 gets a long
        // tick. longStep must not be 0 here.
        const bool isLong = tick.value % longStep == 0;
        painter->drawLine(QPointF(x0, y), QPointF(x0 + sign * (isLong ? 10 : 7), y));
        if (!isLong) {
            return;
        }
        const QString text = QString::number(double(tick.value), 'f', precision);
        // The box ends 15 pixels left of the scale line or starts 15 pixels right of it, which
        // leaves 5 pixels beyond a long tick of 10.
        const QRectF textRect(type == 0 ? x0 - 45 : x0 + 15, std::trunc(y - fontHeight / 3), 30, 15);
        painter->drawText(textRect, (type == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
    });

    painter->restore();
}

void RulerTemp::drawBarBg(QPainter *painter)
{
    QPainterPath path;
    // The tube reaches down into the bulb, by space + 2 pixels. The winding rule keeps that
    // overlap filled, where the default odd-even rule would leave a hole.
    path.setFillRule(Qt::WindingFill);
    path.addRect(targetX - barWidth / 2, space, barWidth, barHeight);
    path.addEllipse(targetX - radius, height() - 2 * radius - 2, 2 * radius, 2 * radius);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(barBgColor);
    painter->drawPath(path);
    painter->restore();
}

void RulerTemp::drawBar(QPainter *painter)
{
    const double k = pixelsPerUnit();
    const int inset = qMax(barWidth / 8, 2);
    const int bulbInset = qMax(radius / 6, 2);
    const double bottom = double(height()) - space - 2 * radius;
    const int left = targetX - barWidth / 2;
    // At 130 by 350 with a space of 10 and a range of 0 to 100, bottom is 288 and k is 2.78, so a
    // value of 40 gives 288 - 111.2 = 176.8, cut to 176.
    const double top = std::trunc(bottom - (glide->currentValue - glide->minValue) * k);

    // Since top is taken off the height again, the lower end stays at height() - radius + inset
    // whatever the value. It lies inside the bulb, so column and bulb join without a gap.
    barRect = QRectF(left + inset, top + inset, barWidth - 2 * inset, barHeight + radius - top);
    circleRect = QRectF(targetX - radius + bulbInset, height() - 2 * radius - 2 + bulbInset,
                        2 * radius - 2 * bulbInset, 2 * radius - 2 * bulbInset);

    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(barRect);
    path.addEllipse(circleRect);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(barColor);
    painter->drawPath(path);

    if (showUserValue && tickPosition != TickPosition_Null) {
        // The user value may lie far outside a range narrowed after it was set.
        const double y = std::trunc(bottom - (userValue - glide->minValue) * k);
        painter->setBrush(userValueColor);
        // The marker's tip touches the scale line and its base lies 15 pixels further out, over
        // the ticks and not over the tube.
        if (tickPosition == TickPosition_Left || tickPosition == TickPosition_Both) {
            const int x1 = targetX - (barWidth / 2 + 5);
            const QPointF marker[] = {QPointF(x1, y), QPointF(x1 - 15, y - 7), QPointF(x1 - 15, y + 7)};
            painter->drawPolygon(marker, 3);
        }
        if (tickPosition == TickPosition_Right || tickPosition == TickPosition_Both) {
            const int x1 = targetX + barWidth / 2 + 5;
            const QPointF marker[] = {QPointF(x1, y), QPointF(x1 + 15, y - 7), QPointF(x1 + 15, y + 7)};
            painter->drawPolygon(marker, 3);
        }
    }

    painter->restore();
}

void RulerTemp::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::white);
    painter->setFont(valueFont);
    // Prints the drawn value, not the target, so the number moves along with the column during a
    // glide.
    painter->drawText(circleRect, Qt::AlignCenter, QString::number(glide->currentValue));
    painter->restore();
}

void RulerTemp::computeGeometry()
{
    const int width = this->width();
    const int height = this->height();
    // Integer divisions keep the sizes in whole pixels: 130 by 350 gives a radius of 26, a tube 17
    // wide and a barHeight of 298.
    radius = qMin(width, height) / 5;
    barWidth = radius * 2 / 3;
    barHeight = height - 2 * radius;
    // There is no default branch, so a new position needs its own case here, or targetX keeps its
    // old value.
    switch (barPosition) {
    case BarPosition_Left:
        targetX = width / 4;
        break;
    case BarPosition_Right:
        targetX = int(width / 1.3);
        break;
    case BarPosition_Center:
        targetX = width / 2;
        break;
    }

    // Must match the bulb inset in drawBar, as the text has to fit that inner circle: a radius of
    // 26 gives an inset of 4, a diameter of 44 and a font of 24 pixels.
    const int bulbInset = qMax(radius / 6, 2);
    valueFont = QFont();
    // A pixel size of 0 is refused by QFont; a tiny bulb still gets a readable attempt.
    valueFont.setPixelSize(qMax(1, int(0.55 * (2 * radius - 2 * bulbInset))));
    face->invalidate();
}

double RulerTemp::pixelsPerUnit() const
{
    // The numerator is the length drawRuler spreads its ticks over, so column and scale share one
    // measure. The divisor relies on the minimum staying below the maximum.
    return (height() - 2.0 * space - 2.0 * radius) / (glide->maxValue - glide->minValue);
}

void RulerTemp::changeFace()
{
    // Without this, update() alone would repaint over a face drawn with the old settings.
    face->invalidate();
    update();
}

int RulerTemp::getPrecision() const { return precision; }
int RulerTemp::getLongStep() const { return longStep; }
int RulerTemp::getShortStep() const { return shortStep; }
int RulerTemp::getSpace() const { return space; }
bool RulerTemp::getShowUserValue() const { return showUserValue; }
double RulerTemp::getUserValue() const { return userValue; }
QColor RulerTemp::getUserValueColor() const { return userValueColor; }
QColor RulerTemp::getBgColorStart() const { return bgColorStart; }
QColor RulerTemp::getBgColorEnd() const { return bgColorEnd; }
QColor RulerTemp::getLineColor() const { return lineColor; }
QColor RulerTemp::getBarBgColor() const { return barBgColor; }
QColor RulerTemp::getBarColor() const { return barColor; }
RulerTemp::BarPosition RulerTemp::getBarPosition() const { return barPosition; }
RulerTemp::TickPosition RulerTemp::getTickPosition() const { return tickPosition; }

QSize RulerTemp::sizeHint() const
{
    return QSize(130, 350);
}

QSize RulerTemp::minimumSizeHint() const
{
    return QSize(20, 50);
}

ZEB_RULER_STEP_SETTERS(RulerTemp)

void RulerTemp::setSpace(int space)
{
    // The margin enters no size kept by computeGeometry; the drawing methods read it directly, so
    // a new face is enough.
    if (assignChanged(this->space, space)) {
        changeFace();
    }
}

void RulerTemp::setShowUserValue(bool showUserValue)
{
    if (assignChanged(this->showUserValue, showUserValue)) {
        update();
    }
}

void RulerTemp::setUserValue(double userValue)
{
    // Refused, not clamped, when outside the range (and so when not a number).
    if (userValue >= glide->minValue && userValue <= glide->maxValue && assignChanged(this->userValue, userValue)) {
        update();
    }
}

void RulerTemp::setUserValue(int userValue)
{
    // The cast leads to the double overload, which holds the range check; without it this slot
    // would call itself.
    setUserValue(double(userValue));
}

void RulerTemp::setUserValueColor(const QColor &userValueColor)
{
    if (assignChanged(this->userValueColor, userValueColor)) {
        update();
    }
}

void RulerTemp::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        changeFace();
    }
}

void RulerTemp::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        changeFace();
    }
}

void RulerTemp::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changeFace();
    }
}

void RulerTemp::setBarBgColor(const QColor &barBgColor)
{
    if (assignChanged(this->barBgColor, barBgColor)) {
        changeFace();
    }
}

void RulerTemp::setBarColor(const QColor &barColor)
{
    // The column and the bulb filling lie above the face, so a repaint is enough.
    if (assignChanged(this->barColor, barColor)) {
        update();
    }
}

void RulerTemp::setBarPosition(const BarPosition &barPosition)
{
    if (assignEnumerator(this->barPosition, barPosition)) {
        // Moves targetX and also invalidates the face, which leaves only update() to call.
        computeGeometry();
        update();
    }
}

void RulerTemp::setTickPosition(const TickPosition &tickPosition)
{
    if (assignEnumerator(this->tickPosition, tickPosition)) {
        // The scales are in the face and the marker is not; changeFace brings both up to date.
        changeFace();
    }
}
