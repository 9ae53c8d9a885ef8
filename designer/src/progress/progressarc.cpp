/*
 * Draws a round gauge: an open ring whose coloured part shows where the value lies in its range,
 * with a title above the centre and the number below it. The setters store a setting and, when it
 * was accepted, go through changeFace(), which drops the cached face and asks for a repaint.
 * paintEvent() then hands the cache a function that draws background, arc, number and title in
 * that order, the last three in a square of 200 units around the centre.
 */
#include "progressarc.h"

#include "cache/facecache.h"
#include "values/assign.h"
#include "values/valuerange.h"

#include <QPainter>

ProgressArc::ProgressArc(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , precision(0)
    , startAngle(45)
    , endAngle(45)
    , arcColor(34, 163, 169)
    , textColor(34, 163, 169)
    , titleColor(50, 50, 50)
    , baseColor(180, 180, 180)
    , bgColor(Qt::transparent)
    , percent(true)
    , arcWidth(20)
    , title(QStringLiteral("正确率"))
    , face(new FaceCache)
{
    setFont(QFont(QStringLiteral("Microsoft Yahei"), 10));
    // The number and the title use the application's default family, not the widget font.
    valueFont.setPixelSize(40);
    // Pixel sizes count units of the 200-unit square, so both texts grow with the widget: at a
    // side of 400 pixels the 40 of the number comes out as 80.
    titleFont.setPixelSize(25);
}

ProgressArc::~ProgressArc() = default;

void ProgressArc::paintEvent(QPaintEvent *)
{
    const int width = this->width();
    const int height = this->height();
    const int side = qMin(width, height);

    // Nothing moves by itself: the figure is repainted only when a setting changes.
    QPainter painter(this);
    face->draw(&painter, this, [this, width, height, side](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Filled before the translate and scale below, because rect() is in widget pixels and has
        // to cover the whole widget, not just the centred square.
        if (bgColor != QColor(Qt::transparent)) {
            p->setPen(Qt::NoPen);
            p->setBrush(bgColor);
            p->drawRect(rect());
        }
        p->translate(width / 2, height / 2);
        p->scale(side / 200.0, side / 200.0);
        drawArc(p);
        drawValue(p);
        drawTitle(p);
    });
}

void ProgressArc::drawArc(QPainter *painter)
{
    // The pen straddles the path, so the ring's outer edge lies at 99 - arcWidth / 2: with a width
    // of 20 the radius is 79 and the edge 89, inside the 100 units available.
    const double radius = 99 - arcWidth;
    const QRectF rect(-radius, -radius, radius * 2, radius * 2);
    // In double: the openings may be set to any int, and their sum may not fit one.
    const double track = 360.0 - startAngle - endAngle;
    // Qt counts angles counter-clockwise from 3 o'clock, while the gauge fills clockwise from
    // `end`. With the default openings and 25 in 0 to 100, track is 270, used 67.5, rest 202.5 and
    // end 225: the coloured part covers 157.5 to 225, the remainder -45 to 157.5. The limits must
    // differ, as their difference is the divisor.
    const double used = (value - minValue) / (maxValue - minValue) * track;
    const double rest = track - used;
    const double end = 270.0 - startAngle;

    painter->save();
    painter->setBrush(Qt::NoBrush);
    QPen pen(baseColor, arcWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // QPainter::drawArc takes sixteenths of a degree, hence the factor 16.
    painter->drawArc(rect, ValueRange::toInt((end - used - rest) * 16), ValueRange::toInt(rest * 16));
    pen.setColor(arcColor);
    painter->setPen(pen);
    // Drawn second so that its round cap lies over that of the remainder where the two meet.
    painter->drawArc(rect, ValueRange::toInt((end - used) * 16), ValueRange::toInt(used * 16));
    painter->restore();
}

void ProgressArc::drawValue(QPainter *painter)
{
    // The percentage is the position within the range, not the value itself: 75 in 50 to 150 reads
    // 25%.
    const QString text = percent
        ? QStringLiteral("%1%").arg((value - minValue) * 100 / (maxValue - minValue), 0, 'f', precision)
        : QStringLiteral("%1").arg(value, 0, 'f', precision);

    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    painter->drawText(QRectF(-100, 0, 200, 100 / 3), Qt::AlignCenter, text);
    painter->restore();
}

void ProgressArc::drawTitle(QPainter *painter)
{
    painter->save();
    painter->setPen(titleColor);
    painter->setFont(titleFont);
    painter->drawText(QRectF(-100, -40, 200, 100.0 / 3), Qt::AlignCenter, title);
    painter->restore();
}

double ProgressArc::getMinValue() const { return minValue; }
double ProgressArc::getMaxValue() const { return maxValue; }
double ProgressArc::getValue() const { return value; }
int ProgressArc::getPrecision() const { return precision; }
int ProgressArc::getStartAngle() const { return startAngle; }
int ProgressArc::getEndAngle() const { return endAngle; }
QColor ProgressArc::getArcColor() const { return arcColor; }
QColor ProgressArc::getTextColor() const { return textColor; }
QColor ProgressArc::getTitleColor() const { return titleColor; }
QColor ProgressArc::getBaseColor() const { return baseColor; }
QColor ProgressArc::getBgColor() const { return bgColor; }
bool ProgressArc::getPercent() const { return percent; }
int ProgressArc::getArcWidth() const { return arcWidth; }
QString ProgressArc::getTitle() const { return title; }

QSize ProgressArc::sizeHint() const
{
    return QSize(200, 200);
}

QSize ProgressArc::minimumSizeHint() const
{
    return QSize(50, 50);
}

ZEB_RANGE_OVERLOADS(ProgressArc)

void ProgressArc::setRange(double minValue, double maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    // The new limits are already stored, since setValue() checks against them; it also emits
    // valueChanged when the clamped value differs.
    setValue(ValueRange::clamp(value, this->minValue, this->maxValue));
    // Needed even when the value stays, as setValue() then returns early: 50 in 0 to 100 fills
    // half the track, in 0 to 200 a quarter.
    changeFace();
}

void ProgressArc::setValue(double value)
{
    if (!ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        return;
    }
    changeFace();
    // Sent last, so a receiver already finds the new value in getValue(), which keeps the fraction
    // that the int in the signal cannot carry.
    emit valueChanged(ValueRange::signalValue<int>(this->value));
}

void ProgressArc::setPrecision(int precision)
{
    // More than 3 decimals are ignored, not cut down to 3.
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        changeFace();
    }
}

// Degrees left open clockwise from the bottom: 0 starts the arc at 6 o'clock, 90 at 9 o'clock.
void ProgressArc::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

// The opening on the other side of the bottom: 90 ends the arc at 3 o'clock.
void ProgressArc::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void ProgressArc::setArcColor(const QColor &arcColor)
{
    if (assignChanged(this->arcColor, arcColor)) {
        changeFace();
    }
}

void ProgressArc::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void ProgressArc::setTitleColor(const QColor &titleColor)
{
    if (assignChanged(this->titleColor, titleColor)) {
        changeFace();
    }
}

void ProgressArc::setBaseColor(const QColor &baseColor)
{
    if (assignChanged(this->baseColor, baseColor)) {
        changeFace();
    }
}

void ProgressArc::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void ProgressArc::setPercent(bool percent)
{
    if (assignChanged(this->percent, percent)) {
        changeFace();
    }
}

void ProgressArc::setArcWidth(int arcWidth)
{
    // These bounds keep the radius in drawArc() between 69 and 98; a width outside them leaves the
    // old one.
    if (arcWidth >= 1 && arcWidth <= 30 && assignChanged(this->arcWidth, arcWidth)) {
        changeFace();
    }
}

void ProgressArc::setTitle(const QString &title)
{
    if (assignChanged(this->title, title)) {
        changeFace();
    }
}

// Any new setting that affects the drawing has to end here too. update() only schedules the paint,
// so several setters in a row normally cost one redraw.
void ProgressArc::changeFace()
{
    face->invalidate();
    update();
}
