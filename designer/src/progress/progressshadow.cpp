/*
 * Draws a progress arc around a soft-edged band with the value or percentage in the middle, on a
 * canvas 200 units wide that is centred and scaled to the widget's smaller side. The picture is
 * held by a face cache, and setters that change something invalidate it and request a repaint. The
 * band is a gradient prepared ahead of painting, so changes to its two colours go through
 * changeTrack, while other settings go directly to changeFace. Each drawing step saves and
 * restores the painter, so no pen, brush or font carries over to the next.
 */
#include "progressshadow.h"

#include "cache/facecache.h"
#include "values/assign.h"
#include "values/valuerange.h"

#include <QPainter>

ProgressShadow::ProgressShadow(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , precision(0)
    , nullPosition(90)
    , percent(true)
    , shadowColor(34, 37, 47)
    , progressColor(250, 53, 138)
    , bgColor(49, 52, 67)
    , textColor(152, 160, 196)
    , track(0, 0, 99)
    , face(new FaceCache)
{
    // The number uses the application's default family.
    textFont.setPixelSize(40);
    // Has to come after the member initialisers: it reads the colours, fills the gradient and then
    // invalidates face, which must already exist.
    changeTrack();
}

ProgressShadow::~ProgressShadow() = default;

void ProgressShadow::paintEvent(QPaintEvent *)
{
    const int width = this->width();
    const int height = this->height();
    const int side = qMin(width, height);

    // Nothing moves by itself: the figure is repainted only when a setting changes.
    QPainter painter(this);
    face->draw(&painter, this, [this, width, height, side](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // The origin moves to the centre before scaling, so the offset stays in widget pixels. In
        // a 300 by 100 widget the scale is 0.5, and the outer radius of 99 units becomes 49.5
        // pixels; the 40-unit text shrinks with it to 20.
        p->translate(width / 2, height / 2);
        p->scale(side / 200.0, side / 200.0);
        drawBg(p);
        drawProgress(p);
        drawText(p);
    });
}

void ProgressShadow::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    // The disc has the same radius as the gradient, so the fade reaches full transparency exactly
    // at its edge. A pen would put a hard rim there.
    painter->setBrush(track);
    painter->drawEllipse(QPointF(0, 0), 99, 99);
    painter->restore();
}

void ProgressShadow::drawProgress(QPainter *painter)
{
    const double angle = (value - minValue) / (maxValue - minValue) * 360;

    painter->save();
    painter->setBrush(Qt::NoBrush);
    QPen pen(progressColor, 3);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // The span is positive, hence counter-clockwise, but its start is moved back by the same
    // angle, so the arc's far end stays at nullPosition and it grows clockwise. A quarter with
    // nullPosition 90 starts at 0 and spans 90 degrees, covering three to twelve o'clock. The
    // factor 16 is Qt's unit of a sixteenth of a degree.
    painter->drawArc(QRectF(-92, -92, 184, 184), ValueRange::toInt((nullPosition - angle) * 16), ValueRange::toInt(angle * 16));
    painter->restore();
}

void ProgressShadow::drawText(QPainter *painter)
{
    // Past a hundred decimals a number only grows zeros; an absurd precision would build a
    // string of billions of characters (or abort the number formatting outright).
    const int decimals = qMin(precision, 100);
    const QString text = percent
        ? QStringLiteral("%1%").arg((value - minValue) * 100 / (maxValue - minValue), 0, 'f', decimals)
        : QStringLiteral("%1").arg(value, 0, 'f', decimals);

    painter->save();
    painter->setPen(textColor);
    painter->setFont(textFont);
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter, text);
    painter->restore();
}

// Transparent inside, a shadow fading in toward the solid band and out beyond it.
void ProgressShadow::changeTrack()
{
    // The faint shade replaces whatever alpha shadowColor has with 100 of 255.
    QColor faint = shadowColor;
    faint.setAlpha(100);
    track.setStops({});
    track.setColorAt(0.5, Qt::transparent);
    track.setColorAt(0.6, faint);
    track.setColorAt(0.67, shadowColor);
    // Equal colours at both stops keep the band solid between them: on a radius of 99 it runs from
    // about 68 to 88 units, inside the arc at 92.
    track.setColorAt(0.69, bgColor);
    track.setColorAt(0.89, bgColor);
    track.setColorAt(0.9, shadowColor);
    track.setColorAt(0.95, faint);
    track.setColorAt(1.0, Qt::transparent);
    changeFace();
}

double ProgressShadow::getMinValue() const { return minValue; }
double ProgressShadow::getMaxValue() const { return maxValue; }
double ProgressShadow::getValue() const { return value; }
int ProgressShadow::getPrecision() const { return precision; }
int ProgressShadow::getNullPosition() const { return nullPosition; }
bool ProgressShadow::getPercent() const { return percent; }
QColor ProgressShadow::getShadowColor() const { return shadowColor; }
QColor ProgressShadow::getProgressColor() const { return progressColor; }
QColor ProgressShadow::getBgColor() const { return bgColor; }
QColor ProgressShadow::getTextColor() const { return textColor; }

QSize ProgressShadow::sizeHint() const
{
    return QSize(200, 200);
}

QSize ProgressShadow::minimumSizeHint() const
{
    return QSize(20, 20);
}

ZEB_RANGE_OVERLOADS(ProgressShadow)

void ProgressShadow::setRange(double minValue, double maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    // Clamping goes through setValue so that listeners hear of a value the new range has moved. If
    // it did not move, the call below still renews the picture, as the angle and percentage depend
    // on the bounds.
    setValue(ValueRange::clamp(value, this->minValue, this->maxValue));
    changeFace();
}

void ProgressShadow::setValue(double value)
{
    if (!ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        return;
    }
    // The cache is invalidated before the signal, so a slot that triggers a repaint gets the new
    // picture. The signal carries the stored value: passing 150 on 0..100 reports 100.
    changeFace();
    emit valueChanged(this->value);
}

void ProgressShadow::setPrecision(int precision)
{
    if (assignChanged(this->precision, precision)) {
        changeFace();
    }
}

void ProgressShadow::setNullPosition(int nullPosition)
{
    if (assignChanged(this->nullPosition, nullPosition)) {
        changeFace();
    }
}

void ProgressShadow::setPercent(bool percent)
{
    if (assignChanged(this->percent, percent)) {
        changeFace();
    }
}

void ProgressShadow::setShadowColor(const QColor &shadowColor)
{
    if (assignChanged(this->shadowColor, shadowColor)) {
        // This colour is baked into the gradient stops, so renewing the picture alone would keep
        // showing the old shadow.
        changeTrack();
    }
}

void ProgressShadow::setProgressColor(const QColor &progressColor)
{
    if (assignChanged(this->progressColor, progressColor)) {
        changeFace();
    }
}

void ProgressShadow::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeTrack();
    }
}

void ProgressShadow::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void ProgressShadow::changeFace()
{
    face->invalidate();
    update();
}
