#include "progresswait.h"

#include "cache/keptpictures.h"
#include "drawing/designbox.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/enumvalue.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

namespace {

// The pulsing discs in design units: a tenth, a fifth and a thirtieth of the 200-unit box.
constexpr int PulseMin = 200 / 10;
constexpr int PulseMax = 200 / 5;
constexpr int PulseStep = 200 / 30;

// More dots or spokes than one a degree cannot be told apart (they overlap many times over),
// so at most this many are drawn, spread evenly over the indices.
constexpr qint64 MostMarks = 360;

// The index of mark `j` of the `drawn` ones that stand for all `count`.
qint64 markIndex(qint64 j, qint64 drawn, qint64 count)
{
    return drawn == count ? j : j * count / drawn;
}

// A colour's alpha held to what QColor takes.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlpha(int(qBound(0.0, alpha, 255.0)));
    return color;
}

} // namespace

ProgressWait::ProgressWait(QWidget *parent)
    : QWidget(parent)
    , clockWise(true)
    , showPercent(false)
    , currentValue(0)
    , maxValue(10)
    , interval(100)
    , barStyle(BarStyle_Line)
    , background(255, 255, 255)
    , foreground(100, 184, 255)
    , textColor(100, 184, 255)
    , timer(new ShownTimer(this))
    , frames(new KeptPictures<QPair<int, QPair<int, int>>>(CacheBounds::Frames))
{
    resetDoubleCircle();
    timer->setInterval(timerInterval());
    connect(timer, &QTimer::timeout, this, &ProgressWait::updateValue);
    timer->start();
    setFont(QFont(QStringLiteral("Arial"), 8));
}

ProgressWait::~ProgressWait()
{
    timer->stop();
}

void ProgressWait::resizeEvent(QResizeEvent *)
{
    if (barStyle == BarStyle_DoubleCircle) {
        resetDoubleCircle();
    }
}

void ProgressWait::paintEvent(QPaintEvent *)
{
    // The pulsing discs move on every paint, before it: the look drawn is the one they reach.
    const bool pulsing = barStyle == BarStyle_DoubleCircle;
    if (pulsing) {
        pulseDoubleCircle();
    }
    const QPair<int, int> pulse = pulsing ? qMakePair(leftRadius, rightRadius) : qMakePair(0, 0);
    // The discs show the step only through the percentage.
    const int step = pulsing && !showPercent ? 0 : currentValue;

    QPainter painter(this);
    frames->draw(&painter, this, qMakePair(step, pulse), [this](QPainter *p) {
        toDesignBox(p, this);
        switch (barStyle) {
        case BarStyle_Arc:
            drawArc(p);
            break;
        case BarStyle_RoundCircle:
            drawRoundCircle(p);
            break;
        case BarStyle_Pie:
            drawPie(p);
            break;
        case BarStyle_Line:
            drawLine(p);
            break;
        case BarStyle_Ring:
            drawRing(p);
            break;
        case BarStyle_SingleCircle:
            drawSingleCircle(p);
            break;
        case BarStyle_DoubleCircle:
            drawDoubleCircle(p);
            break;
        }
        drawValue(p);
    });
}

void ProgressWait::drawArc(QPainter *painter)
{
    const double radius = 99;
    const double half = 99 / 2;
    const double dot = 99 / 6;
    const double angle = clockWise ? -turn() : turn();
    // The point at distance d from the centre, theta degrees counter-clockwise from three
    // o'clock.
    auto at = [](double theta, double d) {
        const double radians = degreesToRadians(theta);
        return QPointF(d * std::cos(radians), -d * std::sin(radians));
    };
    auto around = [half](const QPointF &centre) {
        return QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
    };
    const QRectF big(-radius, -radius, 2 * radius, 2 * radius);

    // Each half: half the big circle, then the S of two small half circles back to its start.
    auto halfFigure = [&](double sweep) {
        QPainterPath path(at(angle, radius));
        path.arcTo(big, angle, sweep);
        path.arcTo(around(at(angle + 180, half)), angle + 180, 180);
        path.arcTo(around(at(angle, half)), angle + 180, -180);
        return path;
    };

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(foreground);
    painter->drawPath(halfFigure(180));
    painter->setBrush(background);
    painter->drawPath(halfFigure(-180));
    painter->setBrush(foreground);
    painter->drawEllipse(at(angle, half), dot, dot);
    painter->setBrush(background);
    painter->drawEllipse(at(angle + 180, half), dot, dot);
    painter->restore();
}

void ProgressWait::drawRoundCircle(QPainter *painter)
{
    const double ring = 99 / 1.2;
    const double dot = 99 / 6;
    const qint64 count = maxValue;
    const qint64 drawn = qMin(count, MostMarks);

    painter->save();
    painter->setPen(Qt::NoPen);
    for (qint64 j = 0; j < drawn; ++j) {
        const qint64 i = markIndex(j, drawn, count);
        // With y growing downward a positive angle turns clockwise.
        double theta = (double(currentValue) + double(i)) * 360 / double(count);
        if (!clockWise) {
            theta = -theta;
        }
        const double radians = degreesToRadians(std::fmod(theta, 360.0));
        const double x = ring * std::cos(radians);
        const double y = ring * std::sin(radians);
        painter->setBrush(withAlpha(foreground, qMax(30.0, std::trunc(double(i) / double(count) * 255))));
        painter->drawEllipse(QRectF(std::trunc(x - dot), std::trunc(y - dot), 2 * dot, 2 * dot));
    }
    painter->restore();
}

void ProgressWait::drawPie(QPainter *painter)
{
    const double start = clockWise ? -turn() : turn();

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);
    painter->drawEllipse(QPointF(0, 0), 99, 99);
    painter->setBrush(foreground);
    painter->drawPie(QRect(-99, -99, 198, 198), int(start * 16), 60 * 16);
    painter->restore();
}

void ProgressWait::drawLine(QPainter *painter)
{
    const qint64 count = maxValue;
    const qint64 drawn = qMin(count, MostMarks);
    const double spacing = (clockWise ? 360.0 : -360.0) / double(count);

    painter->save();
    painter->setBrush(Qt::NoBrush);
    QPen pen(foreground, 10, Qt::SolidLine, Qt::RoundCap);
    for (qint64 j = 0; j < drawn; ++j) {
        const qint64 i = markIndex(j, drawn, count);
        // Brightest one past the current step, fading round to the step itself.
        double alpha = std::trunc((double(currentValue) - double(i)) / double(count) * 255);
        if (alpha < 0) {
            alpha += 255;
        }
        pen.setColor(withAlpha(foreground, qMax(30.0, alpha)));
        painter->setPen(pen);
        painter->save();
        painter->rotate(std::fmod(double(i) * spacing, 360.0));
        painter->drawLine(QPointF(0, 50), QPointF(0, 95));
        painter->restore();
    }
    painter->restore();
}

void ProgressWait::drawRing(QPainter *painter)
{
    const double t = turn();
    const QRectF outer(-99, -99, 198, 198);
    const QRectF inner = outer.adjusted(30, 30, -30, -30);

    // A pie with the inner disc taken out: along the outer rim and back along the inner one.
    auto segment = [&outer, &inner](double start, double sweep) {
        QPainterPath path;
        path.arcMoveTo(outer, start);
        path.arcTo(outer, start, sweep);
        path.arcTo(inner, start + sweep, -sweep);
        path.closeSubpath();
        return path;
    };

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(foreground);
    painter->drawPath(segment(clockWise ? -t : t, 90));
    painter->setBrush(background);
    painter->drawPath(segment(clockWise ? -(t - 90) : t + 90, 270));
    painter->restore();
}

void ProgressWait::drawSingleCircle(QPainter *painter)
{
    const double radius = DrawBounds::extent(qint64(currentValue) * 10);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(foreground);
    painter->drawEllipse(QPointF(0, 0), radius, radius);
    painter->restore();
}

void ProgressWait::pulseDoubleCircle()
{
    if (leftRadius <= minRadius) {
        leftIncrease = true;
    } else if (leftRadius >= maxRadius) {
        leftIncrease = false;
    }
    if (rightRadius <= minRadius) {
        rightIncrease = true;
    } else if (rightRadius >= maxRadius) {
        rightIncrease = false;
    }
    leftRadius += leftIncrease ? offsetRadius : -offsetRadius;
    rightRadius += rightIncrease ? offsetRadius : -offsetRadius;
}

void ProgressWait::drawDoubleCircle(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(foreground);
    painter->drawEllipse(QPointF(-50, 0), leftRadius, leftRadius);
    painter->setBrush(background);
    painter->drawEllipse(QPointF(50, 0), rightRadius, rightRadius);
    painter->restore();
}

void ProgressWait::drawValue(QPainter *painter)
{
    if (!showPercent) {
        return;
    }
    QFont font;
    font.setPixelSize(40);
    font.setBold(true);
    // Whole percent steps, the division first: with 3 as the last step 33, 66 and 99.
    const qint64 percent = (100 / qint64(maxValue)) * currentValue;

    painter->save();
    painter->setPen(textColor);
    painter->setFont(font);
    painter->drawText(QRect(-100, -100, 200, 200), Qt::AlignCenter, QStringLiteral("%1%").arg(percent));
    painter->restore();
}

double ProgressWait::degreesToRadians(double degrees)
{
    return degrees * 0.017453292519943295;
}

// The turn of the figure in whole degrees, (360 / (maxValue + 1)) * step with the division
// first, taken round to below a full turn so that its sixteenths fit an int.
double ProgressWait::turn() const
{
    const qint64 step = 360 / (qint64(maxValue) + 1);
    return double(step * currentValue % 360);
}

void ProgressWait::resetDoubleCircle()
{
    minRadius = PulseMin;
    maxRadius = PulseMax;
    offsetRadius = PulseStep;
    leftRadius = minRadius;
    rightRadius = maxRadius;
    leftIncrease = true;
    rightIncrease = false;
}

void ProgressWait::changeFace()
{
    frames->clear();
    update();
}

void ProgressWait::updateValue()
{
    currentValue = currentValue < maxValue ? currentValue + 1 : 0;
    update();
}

bool ProgressWait::getClockWise() const { return clockWise; }
bool ProgressWait::getShowPercent() const { return showPercent; }
int ProgressWait::getCurrentValue() const { return currentValue; }
int ProgressWait::getMaxValue() const { return maxValue; }
int ProgressWait::getInterval() const { return interval; }
ProgressWait::BarStyle ProgressWait::getBarStyle() const { return barStyle; }
QColor ProgressWait::getBackground() const { return background; }
QColor ProgressWait::getForeground() const { return foreground; }
QColor ProgressWait::getTextColor() const { return textColor; }

QSize ProgressWait::sizeHint() const
{
    return QSize(100, 100);
}

QSize ProgressWait::minimumSizeHint() const
{
    return QSize(20, 20);
}

void ProgressWait::setClockWise(bool clockWise)
{
    if (assignChanged(this->clockWise, clockWise)) {
        changeFace();
    }
}

void ProgressWait::setShowPercent(bool showPercent)
{
    if (assignChanged(this->showPercent, showPercent)) {
        changeFace();
    }
}

void ProgressWait::setCurrentValue(int currentValue)
{
    if (assignChanged(this->currentValue, currentValue)) {
        update();
    }
}

void ProgressWait::setMaxValue(int maxValue)
{
    // Below 1 there is nothing to count: the turn and the percentage would divide by zero.
    if (maxValue < 1 || !assignChanged(this->maxValue, maxValue)) {
        return;
    }
    currentValue = 0;
    changeFace();
}

void ProgressWait::setInterval(int interval)
{
    if (interval < 0 || !assignChanged(this->interval, interval)) {
        return;
    }
    timer->setInterval(timerInterval());
    update();
}

int ProgressWait::timerInterval() const
{
    // 0 is taken as the shortest tick a timer can wait: at 0 it would spin a core.
    return qMax(1, interval);
}

void ProgressWait::setBarStyle(const BarStyle &barStyle)
{
    if (assignEnumerator(this->barStyle, barStyle)) {
        changeFace();
    }
}

void ProgressWait::setBackground(const QColor &background)
{
    if (assignChanged(this->background, background)) {
        changeFace();
    }
}

void ProgressWait::setForeground(const QColor &foreground)
{
    if (assignChanged(this->foreground, foreground)) {
        changeFace();
    }
}

void ProgressWait::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}
