/*
 * Paints a progress track, its filled part and a tip box that travels along with the fill. A new
 * value or range is checked and stored by the ValueRange helpers, and a repaint then derives the
 * whole layout from the stored members and the widget's size. share(), trackWidth() and bar() hold
 * the common geometry; the tip and the fill both take their position from the first two, which
 * keeps the arrow on the end of the fill.
 */
#include "progresstip.h"

#include "roundedbar_p.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/valuerange.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

ProgressTip::ProgressTip(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , percent(true)
    , padding(20)
    , radius(0)
    , valueBrush(Qt::NoBrush)
    , valueColor(34, 163, 169)
    , bgColor(100, 100, 100)
    , tipColor(34, 163, 169)
    , textColor(255, 255, 255)
{
}

void ProgressTip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The track has to come before the value part, which is painted over it. The tip stays clear
    // of both: at a height of 50 its arrow ends at 28 and the track starts at 32.
    drawBg(&painter);
    drawTip(&painter);
    drawValue(&painter);
}

double ProgressTip::share() const
{
    return RoundedBar::share(value, minValue, maxValue);
}

// In double, as all the layout: the padding may be set to any int.
double ProgressTip::trackWidth() const
{
    return width() - 2.0 * padding;
}

// The track in the lower third: from its top at two thirds of the height, a third high.
QRectF ProgressTip::bar() const
{
    // Whole-number division: a height of 50 gives a track 16 high from 32 to 48, with two rows
    // left free below.
    const int third = height() / 3;
    return QRectF(DrawBounds::coordinate(padding), third * 2, DrawBounds::coordinate(trackWidth()), third);
}

void ProgressTip::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(bgColor);
    painter->drawRoundedRect(bar(), radius, radius);
    painter->restore();
}

// The tip's left edge lies as far right of the widget's left edge as the value part's end
// lies right of the track's, so its arrow, half a tip width in, points at that end.
void ProgressTip::drawTip(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(RoundedBar::brushOr(valueBrush, tipColor));

    // Cut to whole pixels exactly as in drawValue, so that both move in the same steps. At a width
    // of 300, a padding of 20 and half the range, the track is 260 wide and tipX is 130: the box
    // spans 130 to 170, the arrow stands at 149 and the fill ends at 150.
    const double tipX = std::trunc(trackWidth() * share());
    const double tipHeight = std::trunc(height() / 2.1);
    const QRectF box = DrawBounds::rect(QPointF(tipX, 0), QPointF(tipX + 2.0 * padding, tipHeight));
    painter->drawRoundedRect(box, 2, 2);

    // The box's middle column as whole pixels go: the average of its first and last column,
    // rounded down.
    const double centre = DrawBounds::coordinate(tipX + padding - 1.0);
    const QPolygonF arrow({QPointF(centre - 5, tipHeight), QPointF(centre + 5, tipHeight), QPointF(centre, tipHeight + 5)});
    painter->drawPolygon(arrow, Qt::OddEvenFill);

    const QString text = percent ? QStringLiteral("%1%").arg(share() * 100, 0, 'f', 0) : QStringLiteral("%1").arg(value, 0, 'f', 0);
    // The shapes were drawn without an outline; text needs a pen to show.
    painter->setPen(textColor);
    painter->drawText(box, Qt::AlignCenter, text);
    painter->restore();
}

void ProgressTip::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(RoundedBar::brushOr(valueBrush, valueColor));
    // Starting from bar() gives the fill the track's left edge, top and height; only the width
    // differs.
    QRectF part = bar();
    part.setWidth(DrawBounds::coordinate(std::trunc(trackWidth() * share())));
    painter->drawRoundedRect(part, radius, radius);
    painter->restore();
}

double ProgressTip::getMinValue() const { return minValue; }
double ProgressTip::getMaxValue() const { return maxValue; }
double ProgressTip::getValue() const { return value; }
bool ProgressTip::getPercent() const { return percent; }
int ProgressTip::getPadding() const { return padding; }
int ProgressTip::getRadius() const { return radius; }
QBrush ProgressTip::getValueBrush() const { return valueBrush; }
QColor ProgressTip::getValueColor() const { return valueColor; }
QColor ProgressTip::getBgColor() const { return bgColor; }
QColor ProgressTip::getTipColor() const { return tipColor; }
QColor ProgressTip::getTextColor() const { return textColor; }

QSize ProgressTip::sizeHint() const
{
    return QSize(300, 50);
}

QSize ProgressTip::minimumSizeHint() const
{
    // At a height of 30 the arrow ends at 19, just above the track's top at 20.
    return QSize(50, 30);
}

ZEB_RANGE_OVERLOADS(ProgressTip)

void ProgressTip::setRange(double minValue, double maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    setValue(ValueRange::clamp(value, this->minValue, this->maxValue));
    // Needed besides setValue, which returns early when the value is unchanged: going from 0..100
    // to 0..200 with the value at 50 halves the fill without a valueChanged.
    update();
}

void ProgressTip::setValue(double value)
{
    // Since the request is compared before clamping, asking for 150 while the value already stands
    // at a maximum of 100 still emits valueChanged(100).
    if (!ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        return;
    }
    update();
    emit valueChanged(this->value);
}

void ProgressTip::setPercent(bool percent)
{
    if (assignChanged(this->percent, percent)) {
        update();
    }
}

void ProgressTip::setPadding(int padding)
{
    // The padding sets the tip's width as well as the margins, so both the track and the tip
    // change.
    if (assignChanged(this->padding, padding)) {
        update();
    }
}

void ProgressTip::setRadius(int radius)
{
    // Rounds the track and the value part; the tip box keeps its fixed corner radius of 2.
    if (assignChanged(this->radius, radius)) {
        update();
    }
}

void ProgressTip::setValueBrush(const QBrush &valueBrush)
{
    if (assignChanged(this->valueBrush, valueBrush)) {
        update();
    }
}

void ProgressTip::setValueColor(const QColor &valueColor)
{
    // Shows only while valueBrush is Qt::NoBrush, as does tipColor.
    if (assignChanged(this->valueColor, valueColor)) {
        update();
    }
}

void ProgressTip::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}

void ProgressTip::setTipColor(const QColor &tipColor)
{
    if (assignChanged(this->tipColor, tipColor)) {
        update();
    }
}

void ProgressTip::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        update();
    }
}
