#include "gaugerange.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugescale_p.h"
#include "values/enumvalue.h"
#include "values/valuerange.h"

#include <QPainter>
#include <QtMath>

GaugeRange::GaugeRange(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(50)
    , leftValue(40)
    , rightValue(60)
    , scaleMajor(100)
    , startAngle(30)
    , endAngle(30)
    , usedColor(24, 189, 155)
    , freeColor(70, 70, 70)
    , textColor(80, 80, 80)
    , rangeTextColor(90, 90, 90)
    , rangeStyle(RangeStyle_Line)
    , face(new FaceCache(true))
{
    setFont(QFont(QStringLiteral("Arial"), 9));
}

GaugeRange::~GaugeRange() = default;

void GaugeRange::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    face->draw(&painter, this, [this](QPainter *p) {
        toDesignBox(p, this);
        if (rangeStyle == RangeStyle_Line) {
            drawRangeLine(p);
        } else if (rangeStyle == RangeStyle_Circle) {
            drawRangeCircle(p);
        }
        drawRangeText(p);
        drawValue(p);
    });
}

// The degrees the scale spans, and how far along it (in degrees) a value lies.  Worked out
// in doubles: the settings may be any ints.
double GaugeRange::span() const
{
    return GaugeScale::round(startAngle, endAngle).span;
}

double GaugeRange::along(int value) const
{
    return span() * (double(value) - minValue) / (double(maxValue) - minValue);
}

void GaugeRange::drawRangeLine(QPainter *painter)
{
    const double range = double(maxValue) - minValue;
    const double low = (double(leftValue) - minValue) * scaleMajor / range;
    const double high = (double(rightValue) - minValue) * scaleMajor / range;

    painter->save();
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    GaugeScale::round(startAngle, endAngle).drawTickRun(painter, qint64(scaleMajor) + 1, span() / scaleMajor,
        [this, low, high](qint64 i, QPen &pen) {
            pen.setColor(low <= i && i <= high ? usedColor : freeColor);
            return GaugeScale::Tick{1.5, 89, 99};
        });
    painter->restore();
}

void GaugeRange::drawRangeCircle(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(startAngle, endAngle);
    const double from = along(leftValue);
    const double to = along(rightValue);
    const QRect rect(-95 + 5 / 2, -95 + 5 / 2, 2 * 95 - 5, 2 * 95 - 5);

    painter->save();
    painter->setBrush(Qt::NoBrush);
    QPen pen(freeColor, 5, Qt::SolidLine, Qt::FlatCap);
    painter->setPen(pen);
    painter->drawArc(rect, scale.arcStart(0, scale.span), GaugeScale::arcSpan(scale.span));
    pen.setColor(usedColor);
    painter->setPen(pen);
    painter->drawArc(rect, scale.arcStart(from, to - from), GaugeScale::arcSpan(to - from));
    painter->restore();

    // A handle sits a unit further out on the lower half of the range.
    const qint64 half = (qint64(maxValue) - minValue) / 2;
    auto handle = [painter, half](int end) {
        painter->drawEllipse(QRect(-6, 6 + (end < half ? 81 : 80), 12, 12));
    };
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(usedColor);
    painter->rotate(startAngle);
    painter->rotate(from);
    handle(leftValue);
    painter->rotate(-from);
    painter->rotate(to);
    handle(rightValue);
    painter->restore();
}

// Each end is written at its place on the circle of radius 75, centred by the metrics of the
// widget's own font though drawn at 13 px.
void GaugeRange::drawRangeText(QPainter *painter)
{
    QFont font = this->font();
    font.setPixelSize(13);
    const QFontMetricsF metrics(this->font(), painter->device());

    painter->save();
    painter->setPen(rangeTextColor);
    painter->setFont(font);
    for (int end : {leftValue, rightValue}) {
        const QString text = QStringLiteral("%1%2").arg(QString::number(end), unit);
        const double angle = qDegreesToRadians(270.0 - startAngle - along(end));
        const double x = 75 * qCos(angle) - metrics.horizontalAdvance(text) / 2;
        const double y = -75 * qSin(angle) + metrics.height() / 4;
        painter->drawText(ValueRange::toInt(x), ValueRange::toInt(y), text);
    }
    painter->restore();
}

// The value's font shrinks as its text (measured in the widget's font) widens; a text of 100
// pixels or more keeps the widget's font as it is.
void GaugeRange::drawValue(QPainter *painter)
{
    const QString text = QStringLiteral("%1%2").arg(QString::number(value), unit);
    const double width = QFontMetricsF(this->font(), painter->device()).horizontalAdvance(text);
    QFont font = this->font();
    const int pixelSize = ValueRange::toInt((100 - width) * 0.8);
    if (pixelSize > 0) {
        font.setPixelSize(pixelSize);
    }

    painter->save();
    painter->setPen(textColor);
    painter->setFont(font);
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter, text);
    painter->restore();
}

void GaugeRange::changeFace()
{
    face->invalidate();
    update();
}

int GaugeRange::getMinValue() const { return minValue; }
int GaugeRange::getMaxValue() const { return maxValue; }
int GaugeRange::getValue() const { return value; }
int GaugeRange::getLeftValue() const { return leftValue; }
int GaugeRange::getRightValue() const { return rightValue; }
int GaugeRange::getScaleMajor() const { return scaleMajor; }
int GaugeRange::getStartAngle() const { return startAngle; }
int GaugeRange::getEndAngle() const { return endAngle; }
QString GaugeRange::getUnit() const { return unit; }
QColor GaugeRange::getUsedColor() const { return usedColor; }
QColor GaugeRange::getFreeColor() const { return freeColor; }
QColor GaugeRange::getTextColor() const { return textColor; }
QColor GaugeRange::getRangeTextColor() const { return rangeTextColor; }
GaugeRange::RangeStyle GaugeRange::getRangeStyle() const { return rangeStyle; }

QSize GaugeRange::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeRange::minimumSizeHint() const
{
    return QSize(50, 50);
}

ZEB_INT_RANGE_BOUNDS(GaugeRange)

// Clamping both ends keeps them in order, so the stretch stays a stretch of the new range.
void GaugeRange::setRange(int minValue, int maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    const int left = ValueRange::clamp(leftValue, minValue, maxValue);
    const int right = ValueRange::clamp(rightValue, minValue, maxValue);
    value = ValueRange::clamp(value, left, right);
    if (left != leftValue || right != rightValue) {
        leftValue = left;
        rightValue = right;
        emit valueChanged(leftValue, rightValue);
    }
    changeFace();
}

void GaugeRange::setValue(int value)
{
    if (ValueRange::assign(this->value, value, leftValue, rightValue, ValueRange::Unchanged::AfterClamp,
                           ValueRange::Outside::Refuse)) {
        changeFace();
    }
}

// An end set past the other one takes the other one along onto itself, so that a form, which
// sets the left end first, loads any pair it was saved with.
void GaugeRange::setLeftValue(int leftValue)
{
    const QPair<int, int> pair = ValueRange::withLower(rightValue, leftValue, ValueRange::Follow::Meet);
    setLeftRightRange(pair.first, pair.second);
}

void GaugeRange::setRightValue(int rightValue)
{
    const QPair<int, int> pair = ValueRange::withUpper(leftValue, rightValue, ValueRange::Follow::Meet);
    setLeftRightRange(pair.first, pair.second);
}

void GaugeRange::setLeftRightRange(int leftValue, int rightValue)
{
    if (leftValue > rightValue || leftValue < minValue || rightValue > maxValue) {
        return;
    }
    this->leftValue = leftValue;
    this->rightValue = rightValue;
    // The value always lies in the stretch, as the user saw it: a form sets the value after
    // the stretch and could not bring back one left outside.
    value = ValueRange::clamp(value, leftValue, rightValue);
    emit valueChanged(leftValue, rightValue);
    changeFace();
}

void GaugeRange::setScaleMajor(int scaleMajor)
{
    if (scaleMajor > 0 && assignChanged(this->scaleMajor, scaleMajor)) {
        changeFace();
    }
}

void GaugeRange::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugeRange::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugeRange::setUnit(const QString &unit)
{
    if (assignChanged(this->unit, unit)) {
        changeFace();
    }
}

void GaugeRange::setUsedColor(const QColor &usedColor)
{
    if (assignChanged(this->usedColor, usedColor)) {
        changeFace();
    }
}

void GaugeRange::setFreeColor(const QColor &freeColor)
{
    if (assignChanged(this->freeColor, freeColor)) {
        changeFace();
    }
}

void GaugeRange::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugeRange::setRangeTextColor(const QColor &rangeTextColor)
{
    if (assignChanged(this->rangeTextColor, rangeTextColor)) {
        changeFace();
    }
}

void GaugeRange::setRangeStyle(const RangeStyle &rangeStyle)
{
    if (assignEnumerator(this->rangeStyle, rangeStyle)) {
        changeFace();
    }
}
