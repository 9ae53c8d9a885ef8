#include "progresscolor.h"

#include "cache/facecache.h"
#include "drawing/verticalgradient.h"
#include "roundedbar_p.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/valuerange.h"

#include <QPainter>

#include <cmath>

ProgressColor::ProgressColor(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , precision(0)
    , step(0)
    , space(5)
    , radius(5)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , lineColor(230, 230, 230)
    , textColor(0, 0, 0)
    , barBgColor(250, 250, 250)
    , barColor(100, 184, 255)
    , bar(new KeyedFace<double>)
{
    // Kept for callers that read the font; the bar sizes its own text by the width.
    setFont(QFont(QStringLiteral("Arial"), 8));
}

ProgressColor::~ProgressColor() = default;

// Everything on the bar follows the value or a setting: at rest a paint is a blit.
void ProgressColor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    bar->draw(&painter, this, value, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBar(p);
    });
}

void ProgressColor::changeBar()
{
    bar->invalidate();
    update();
}

void ProgressColor::drawBg(QPainter *painter)
{
    fillVerticalGradient(painter, rect(), bgColorStart, bgColorEnd);
}

// "%1%" with `precision` decimals; a negative precision shows none.
QString ProgressColor::percentText(double number) const
{
    return QStringLiteral("%1%").arg(number, 0, 'f', qMax(precision, 0));
}

void ProgressColor::drawBar(QPainter *painter)
{
    painter->save();

    // The text follows the width; a bar too narrow for a 1 px font keeps the default size.
    QFont font;
    const int pixelSize = int((width() / 10) * 0.35);
    if (pixelSize > 0) {
        font.setPixelSize(pixelSize);
    }
    painter->setFont(font);

    // The box is as wide as the maximum's own text would be, whatever the percentage.
    const QString text = percentText(RoundedBar::share(value, minValue, maxValue) * 100);
    const double textWidth = painter->fontMetrics().horizontalAdvance(percentText(maxValue)) + 10.0;

    // In double: the margin and the radius may be set to any int.
    const double w = width();
    const double h = height();
    const double s = space;
    const double r = radius;

    const QRectF textBox = DrawBounds::rect(QPointF(w - s - textWidth, s), QPointF(w - s, h - s));
    painter->setPen(QPen(barBgColor, 1));
    painter->setBrush(barBgColor);
    painter->drawRoundedRect(textBox, r, r);

    painter->setPen(textColor);
    painter->drawText(textBox, Qt::AlignCenter, text);

    const double trackRight = w - 2 * s - textWidth;
    const double trackWidth = trackRight - s;
    painter->setPen(Qt::NoPen);
    painter->drawRoundedRect(DrawBounds::rect(QPointF(s, s), QPointF(trackRight, h - s)), r, r);

    const double valueRight = s + RoundedBar::share(value, minValue, maxValue) * trackWidth;
    painter->setBrush(barColor);
    painter->drawRoundedRect(DrawBounds::rect(QPointF(s, s), QPointF(valueRight, h - s)), r, r);

    drawSeparators(painter, s, trackWidth);
    painter->restore();
}

// `count` lines evenly over the track, from its left end: the running position drops its
// fraction after each line, so the last one falls at most a pixel or so short of the end.
void ProgressColor::drawSeparators(QPainter *painter, double left, double trackWidth)
{
    if (step <= 0) {
        return;
    }
    const double count = std::trunc(trackWidth / step);
    if (!(count > 0)) {
        return;
    }
    const double lineStep = trackWidth / count;
    const double w = width();
    const double top = DrawBounds::coordinate(left + 1);
    const double bottom = DrawBounds::coordinate(height() - left - 1);

    // Every line lies at least one pixel right of the one before (lineStep >= step >= 1), so
    // the lines left of the widget are skipped in one go and the walk stops at its right
    // edge: a margin or track of billions of pixels costs no more than the widget's width.
    double x = left;
    double first = 0;
    if (x + lineStep < -1) {
        // Left of 0 the truncation rounds up, so each line moves on by ceil(lineStep).
        first = std::floor((-1 - (x + lineStep)) / std::ceil(lineStep));
        first = qMin(first, count);
        x += first * std::ceil(lineStep);
    }
    painter->setPen(QPen(lineColor, 1));
    for (double i = first; i < count; ++i) {
        const double lineX = x + lineStep;
        if (lineX > w + 1) {
            break;
        }
        painter->drawLine(QPointF(lineX, top), QPointF(lineX, bottom));
        x = std::trunc(lineX);
    }
}

double ProgressColor::getMinValue() const { return minValue; }
double ProgressColor::getMaxValue() const { return maxValue; }
double ProgressColor::getValue() const { return value; }
int ProgressColor::getPrecision() const { return precision; }
int ProgressColor::getStep() const { return step; }
int ProgressColor::getSpace() const { return space; }
int ProgressColor::getRadius() const { return radius; }
QColor ProgressColor::getBgColorStart() const { return bgColorStart; }
QColor ProgressColor::getBgColorEnd() const { return bgColorEnd; }
QColor ProgressColor::getLineColor() const { return lineColor; }
QColor ProgressColor::getTextColor() const { return textColor; }
QColor ProgressColor::getBarBgColor() const { return barBgColor; }
QColor ProgressColor::getBarColor() const { return barColor; }

QSize ProgressColor::sizeHint() const
{
    return QSize(300, 30);
}

QSize ProgressColor::minimumSizeHint() const
{
    return QSize(50, 20);
}

ZEB_RANGE_OVERLOADS(ProgressColor)

void ProgressColor::setRange(double minValue, double maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    setValue(ValueRange::clamp(value, this->minValue, this->maxValue));
    changeBar();
}

void ProgressColor::setValue(double value)
{
    if (!ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        return;
    }
    update();
    emit valueChanged(this->value);
}

void ProgressColor::setPrecision(int precision)
{
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        changeBar();
    }
}

void ProgressColor::setStep(int step)
{
    if (assignChanged(this->step, step)) {
        changeBar();
    }
}

void ProgressColor::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        changeBar();
    }
}

void ProgressColor::setRadius(int radius)
{
    if (assignChanged(this->radius, radius)) {
        changeBar();
    }
}

// The properties are doubles over int members: a written double is truncated toward zero as
// the int setter takes it, and one that is no finite number is no length at all.
void ProgressColor::writeStep(double step)
{
    if (ValueRange::isFinite(step)) {
        setStep(ValueRange::toInt(step));
    }
}

void ProgressColor::writeSpace(double space)
{
    if (ValueRange::isFinite(space)) {
        setSpace(ValueRange::toInt(space));
    }
}

void ProgressColor::writeRadius(double radius)
{
    if (ValueRange::isFinite(radius)) {
        setRadius(ValueRange::toInt(radius));
    }
}

void ProgressColor::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        changeBar();
    }
}

void ProgressColor::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        changeBar();
    }
}

void ProgressColor::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changeBar();
    }
}

void ProgressColor::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeBar();
    }
}

void ProgressColor::setBarBgColor(const QColor &barBgColor)
{
    if (assignChanged(this->barBgColor, barBgColor)) {
        changeBar();
    }
}

void ProgressColor::setBarColor(const QColor &barColor)
{
    if (assignChanged(this->barColor, barColor)) {
        changeBar();
    }
}
