/*
 * Paints a value as moving water in three layers: a kept picture of the vessel, the water filled
 * afresh on each paint, and a kept picture of the text on top. The timer only asks for repaints;
 * the wave phase itself advances inside paintEvent. Setters funnel through changeFace, which drops
 * both pictures and schedules a paint, and a change of value or range also goes through
 * updateTimer to run or halt the waves. The drawing code relies on the minimum staying below the
 * maximum and on the value staying within them, which setRange and setValue maintain.
 */
#include "progresswater.h"

#include "cache/facecache.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/enumvalue.h"
#include "values/valuerange.h"
#include "waterfill_p.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

ProgressWater::ProgressWater(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , borderWidth(0)
    , borderPadding(0)
    , waterHeight(0.02)
    , waterDensity(2)
    , showValue(true)
    , showPercent(true)
    , reverse(false)
    , borderColor(50, 50, 50)
    , bgColor(100, 100, 100)
    , usedColor(100, 184, 255)
    , textColor(250, 250, 250)
    , percentStyle(PercentStyle_Circle)
    , offset(0)
    , timer(new ShownTimer(this))
    , face(new FaceCache)
    , text(new KeyedFace<double>(true))
    , water(new WaterFill)
{
    // The timer is left idle here: the value starts at 0, on the lower bound, where the waves
    // stand still. The first setValue strictly inside the range starts it.
    timer->setInterval(70);
    connect(timer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
    setFont(QFont(QStringLiteral("Arial"), 8));
}

// Defined here rather than in the header because the unique_ptr members need FaceCache, KeyedFace
// and WaterFill to be complete types when they are destroyed.
ProgressWater::~ProgressWater()
{
    stop();
}

void ProgressWater::paintEvent(QPaintEvent *)
{
    // The phase moves once per paint whatever caused it.
    offset = WaterFill::advance(offset, waterRight());

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The order of the three draws is the stacking order: the vessel's fill would hide the water
    // if it came later, and the water would tint the text.
    face->draw(&painter, this, [this](QPainter *p) {
        // The hints are set again because the callback paints with the painter handed to it, which
        // need not be the widget's own one set up above.
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
    });
    drawProgress(&painter);
    text->draw(&painter, this, value, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawValue(p);
    });
}

void ProgressWater::drawBg(QPainter *painter)
{
    const double w = width();
    const double h = height();
    const double bw = DrawBounds::coordinate(borderWidth);
    // A pen is centred on its path, so the shape is moved in by half the outline and shortened by
    // all of it. At a width of 200 and an outline of 10 the shape spans 5 to 195 and the stroke
    // reaches 0 to 200.
    double x0 = std::trunc(bw * 0.5);
    double y0 = x0;
    const double w0 = std::trunc(w - bw);
    const double h0 = std::trunc(h - bw);

    painter->save();
    painter->setBrush(bgColor);
    if (bw > 0) {
        painter->setPen(QPen(borderColor, qMin(bw, 32767.0), Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    } else {
        // A QPen of width 0 is still drawn as a one pixel line, so having no outline takes NoPen.
        painter->setPen(Qt::NoPen);
    }

    switch (percentStyle) {
    case PercentStyle_Rect:
        painter->drawRect(QRectF(x0, y0, w0, h0));
        break;
    case PercentStyle_Circle: {
        // The largest square that fits, centred in the widget: 300 by 200 with an outline of 10
        // gives a side of 190 at x 55, y 5.
        const double s = std::trunc(qMin(w, h) - bw);
        x0 = std::trunc((w - s) / 2);
        y0 = std::trunc((h - s) / 2);
        painter->drawEllipse(QRectF(x0, y0, s, s));
        break;
    }
    case PercentStyle_Ellipse:
        painter->drawEllipse(QRectF(x0, y0, w0, h0));
        break;
    case PercentStyle_Cylinder:
        // The far cap is placed from 0, not from x0: with an outline the capsule ends half
        // the outline's width short of the far edge.
        painter->drawPath(capsule(x0, y0, w0, h0, 0, bw));
        break;
    }
    painter->restore();
}

void ProgressWater::drawProgress(QPainter *painter)
{
    // Taken in 64 bits because twice a very large inset would overflow an int before the tests for
    // an empty box are reached.
    const qint64 w = width();
    const qint64 h = height();
    const qint64 b = waterInset();

    WaterFill::Waves waves;
    QPainterPath vessel;
    double level;
    if (percentStyle == PercentStyle_Circle) {
        const qint64 s = qMin(w, h) - 2 * b;
        if (s <= 0) {
            return;
        }
        waves.startX = DrawBounds::length((w - s) / 2);
        waves.startY = DrawBounds::length((h - s) / 2);
        waves.endX = DrawBounds::length((w + s) / 2);
        waves.endY = DrawBounds::length((h + s) / 2);
        // y grows downwards, so a fuller vessel has a smaller level. In a 200 by 200 widget
        // without inset a quarter full puts the surface at 150.
        level = double(s) * (1 - fraction()) + waves.startY;
        vessel.addEllipse(QRectF(waves.startX, waves.startY, s, s));
    } else {
        waves.startX = DrawBounds::length(b);
        waves.startY = DrawBounds::length(b);
        waves.endX = DrawBounds::length(w - b);
        waves.endY = DrawBounds::length(h - b);
        level = waves.endY * (1 - fraction());
        const QRectF inside(b, b, w - 2 * b, h - 2 * b);
        // An outline and padding that use up either side leave no room for water, so nothing is
        // filled.
        if (inside.isEmpty()) {
            return;
        }
        switch (percentStyle) {
        case PercentStyle_Rect:
            vessel.addRect(inside);
            break;
        case PercentStyle_Ellipse:
            vessel.addEllipse(inside);
            break;
        case PercentStyle_Cylinder:
            vessel = capsule(b, b, inside.width(), inside.height(), double(b / 2), double(b / 2));
            break;
        // The circle is handled in the branch above; the case only completes the switch.
        case PercentStyle_Circle:
            break;
        }
    }
    waves.level = level;
    // The amplitude is a share of the box's bottom coordinate, so the waves grow with the widget:
    // the initial 0.02 gives 4 pixels at a bottom of 200.
    waves.amplitude = waves.endY * waterHeight;
    // Spreads waterDensity half turns of phase over the distance from 0 to the right edge: 2 over
    // 200 pixels is about 0.0314 radians per pixel. A right edge of 0 would divide by zero, hence
    // the test.
    waves.density = waves.endX != 0 ? waterDensity * M_PI / waves.endX : 0.0;
    waves.reverse = reverse;
    waves.surface = WaterFill::surfaceAt(value, minValue, maxValue);
    water->draw(painter, this, waves, offset, vessel, usedColor);
}

void ProgressWater::drawValue(QPainter *painter)
{
    if (!showValue) {
        return;
    }
    const double side = qMin(width(), height());
    // The percentage gets a smaller font because its text is usually longer: with a side of 200
    // and no outline it is 66 pixels high, the bare value 100.
    const double size = std::trunc((side - DrawBounds::coordinate(borderWidth)) / (showPercent ? 3 : 2));
    // QFont refuses a pixel size below 1, and a text taller than the widget shows nothing
    // more of itself.
    if (size < 1) {
        return;
    }
    QFont font;
    font.setPixelSize(int(qMin(size, double(qMax(width(), height())))));
    // Only the %1 is replaced and the last % stays as the sign. The number is rounded to a whole
    // one, so 1 in the range 0 to 3 reads 33%.
    const QString text = showPercent ? QStringLiteral("%1%").arg(fraction() * 100, 0, 'f', 0)
                                     : QString::number(value);

    painter->save();
    painter->setPen(textColor);
    painter->setFont(font);
    painter->drawText(rect(), Qt::AlignCenter, text);
    painter->restore();
}

// The gap between the widget's edge and the water: outline and padding, in whole pixels.
int ProgressWater::waterInset() const
{
    return DrawBounds::length(ValueRange::toInt(borderWidth + borderPadding));
}

// The right coordinate of the water's box, which sets where the phase starts over.
int ProgressWater::waterRight() const
{
    const qint64 w = width();
    const qint64 b = waterInset();
    if (percentStyle == PercentStyle_Circle) {
        // Must give the same right edge as drawProgress computes for the circle, or the phase
        // would start over at a point that does not fit the drawn waves. For 300 by 200 with an
        // inset of 10 it is (300 + 200 - 20) / 2 = 240.
        return DrawBounds::length((w + qMin<qint64>(w, height()) - 2 * b) / 2);
    }
    return DrawBounds::length(w - b);
}

// Where the value lies in the range, 0 to 1; the differences of two ints are taken in doubles.
double ProgressWater::fraction() const
{
    // The span is never 0, since the range starts as 0 to 100 and an empty one is refused. With
    // -50 to 50 a value of 0 gives 0.5.
    return (double(value) - minValue) / (double(maxValue) - minValue);
}

// A rectangle with half discs at its short ends: the body shortened by `bodyShrink`, the far
// disc placed at the length less its diameter plus `farShift`, counted along the long side.
QPainterPath ProgressWater::capsule(double x, double y, double width, double height, double farShift, double bodyShrink)
{
    // Traced for the water in a 200 by 100 widget with an inset of 10: x 10, width 180, height 80
    // and both shifts 5 give a diameter of 80, a near disc from 10 to 90, a body from 50 to 145
    // and a far disc from 105 to 185.
    const double d = qMin(width, height);
    const double half = std::trunc(d / 2);
    QPainterPath body;
    QPainterPath nearCap;
    QPainterPath farCap;
    nearCap.addEllipse(QRectF(x, y, d, d));
    if (width > height) {
        body.addRect(QRectF(x + half, y, width - d - bodyShrink, height));
        farCap.addEllipse(QRectF(width - d + farShift, y, d, d));
    } else {
        body.addRect(QRectF(x, y + half, width, height - d - bodyShrink));
        farCap.addEllipse(QRectF(x, height - d + farShift, d, d));
    }
    // United into one outline, as a pen would otherwise also trace the edges where the discs and
    // the body overlap.
    return body.united(nearCap).united(farCap);
}

// The waves run while the water has a surface to move, strictly inside the range.
void ProgressWater::updateTimer()
{
    // Testing for equality is enough, because the stored value has already been clamped between
    // the bounds.
    if (value == minValue || value == maxValue) {
        stop();
    } else {
        start();
    }
}

void ProgressWater::changeFace()
{
    face->invalidate();
    text->invalidate();
    update();
}

int ProgressWater::getMinValue() const { return minValue; }
int ProgressWater::getMaxValue() const { return maxValue; }
int ProgressWater::getValue() const { return value; }
double ProgressWater::getBorderWidth() const { return borderWidth; }
double ProgressWater::getBorderPadding() const { return borderPadding; }
double ProgressWater::getWaterHeight() const { return waterHeight; }
double ProgressWater::getWaterDensity() const { return waterDensity; }
bool ProgressWater::getShowValue() const { return showValue; }
bool ProgressWater::getShowPercent() const { return showPercent; }
bool ProgressWater::getReverse() const { return reverse; }
QColor ProgressWater::getBorderColor() const { return borderColor; }
QColor ProgressWater::getBgColor() const { return bgColor; }
QColor ProgressWater::getUsedColor() const { return usedColor; }
QColor ProgressWater::getTextColor() const { return textColor; }
ProgressWater::PercentStyle ProgressWater::getPercentStyle() const { return percentStyle; }

QSize ProgressWater::sizeHint() const
{
    return QSize(200, 200);
}

QSize ProgressWater::minimumSizeHint() const
{
    return QSize(10, 10);
}

void ProgressWater::setRange(int minValue, int maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    // The new bounds are stored first, since setValue clamps against the members. A value of 80
    // under a new range of 0 to 50 becomes 50 and is reported.
    setValue(ValueRange::clamp(value, this->minValue, this->maxValue));
    // A value that stays put may still have come off a bound, or onto one.
    updateTimer();
    // Needed even when the value stays: 50 goes from 50% to 25% as 0 to 100 becomes 0 to 200, yet
    // the text picture is keyed by the value alone and would still show the old percentage.
    changeFace();
}

ZEB_INT_RANGE_BOUNDS(ProgressWater)

void ProgressWater::setValue(int value)
{
    if (!ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        return;
    }
    changeFace();
    // Reports the member, not the parameter that hides it: asked for 150 in 0 to 100, listeners
    // hear 100.
    emit valueChanged(this->value);
    // Runs after the signal, so a start() or stop() called by a directly connected slot is
    // overruled by where the value lies.
    updateTimer();
}

void ProgressWater::start()
{
    // Starting a running QTimer begins its interval again, so values arriving faster than every 70
    // ms would keep putting off the next tick.
    if (!timer->isRunning()) {
        timer->start();
    }
}

void ProgressWater::stop()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void ProgressWater::setBorderWidth(double borderWidth)
{
    // The assignment stands last in the condition because it writes the member: a refused number
    // leaves the old width in place and causes no repaint.
    if (ValueRange::isFinite(borderWidth) && assignChanged(this->borderWidth, borderWidth)) {
        changeFace();
    }
}

void ProgressWater::setBorderPadding(double borderPadding)
{
    if (ValueRange::isFinite(borderPadding) && assignChanged(this->borderPadding, borderPadding)) {
        changeFace();
    }
}

void ProgressWater::setWaterHeight(double waterHeight)
{
    // The limit is a share, not pixels: 0.1 in a box whose bottom is at 200 allows an amplitude of
    // 20.
    if (ValueRange::isFinite(waterHeight) && waterHeight <= 0.1 && assignChanged(this->waterHeight, waterHeight)) {
        changeFace();
    }
}

void ProgressWater::setWaterDensity(double waterDensity)
{
    if (ValueRange::isFinite(waterDensity) && assignChanged(this->waterDensity, waterDensity)) {
        changeFace();
    }
}

void ProgressWater::setShowValue(bool showValue)
{
    if (assignChanged(this->showValue, showValue)) {
        changeFace();
    }
}

void ProgressWater::setShowPercent(bool showPercent)
{
    // Changes the font size as well as the wording, since drawValue divides the side by 3 for a
    // percentage and by 2 for a value.
    if (assignChanged(this->showPercent, showPercent)) {
        changeFace();
    }
}

void ProgressWater::setReverse(bool reverse)
{
    if (assignChanged(this->reverse, reverse)) {
        changeFace();
    }
}

void ProgressWater::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changeFace();
    }
}

void ProgressWater::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void ProgressWater::setUsedColor(const QColor &usedColor)
{
    if (assignChanged(this->usedColor, usedColor)) {
        changeFace();
    }
}

void ProgressWater::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void ProgressWater::setPercentStyle(const PercentStyle &percentStyle)
{
    // The shape decides the vessel's picture, the outline of the water and, through waterRight,
    // where the phase starts over, so the kept background cannot be reused.
    if (assignEnumerator(this->percentStyle, percentStyle)) {
        changeFace();
    }
}
