#include "shadowclock.h"

#include "assign.h"
#include "frameticker.h"
#include "systemservices.h"

#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QRadialGradient>

#include <cmath>

namespace {

// Widths beyond this many design units would only push a ring far outside the box; they
// are drawn as this much so that any setting paints promptly.
const double widthLimit = 10000;

double drawnWidth(int width)
{
    return qBound(-widthLimit, double(width), widthLimit);
}

} // namespace

ShadowClock::ShadowClock(QWidget *parent)
    : QWidget(parent)
    , radiusWidth(6)
    , shadowWidth(4)
    , textColor(34, 163, 169)
    , shadowColor(34, 163, 169)
    , hourColor(34, 163, 169)
    , minuteColor(34, 163, 169)
    , secondColor(34, 163, 169)
{
    textFont.setBold(true);
    textFont.setPointSize(10);

    // Twenty integer steps a second, each a repaint.
    ticker = newFrameTicker(this, 20, 1000);
    ticker->setLoopCount(-1);
    connect(ticker, &QPropertyAnimation::valueChanged, this, qOverload<>(&ShadowClock::update));
    ticker->start();
}

void ShadowClock::paintEvent(QPaintEvent *)
{
    const int side = qMin(width(), height());
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(side / 200.0, side / 200.0);

    const QTime now = SystemServices::now().time();
    const int hour12 = now.hour() < 12 ? now.hour() : now.hour() - 12;
    const double s = now.second() + now.msec() / 1000.0;
    const double m = now.minute() + s / 60.0;
    const double h = hour12 + m / 60.0;

    drawArc(&painter, 94, h * 30, hourColor);
    drawArc(&painter, 81, m * 6, minuteColor);
    drawArc(&painter, 68, s * 6, secondColor);
    drawText(&painter);
}

void ShadowClock::drawArc(QPainter *painter, int radius, double angle, const QColor &color)
{
    const double inner = radius - drawnWidth(radiusWidth);
    const double outer = radius + drawnWidth(shadowWidth);
    const double glowStart = inner - drawnWidth(shadowWidth);
    if (outer <= 0) {
        return;
    }

    const auto withAlpha = [&color](double alpha) {
        QColor c = color;
        c.setAlphaF(alpha);
        return c;
    };
    // Solid from inner + 1 to radius - 1, half transparent at inner and radius, clear at the
    // glow's ends.  Extreme widths put stops outside the gradient; those are left out.
    const QPair<double, QColor> stops[] = {
        {0, withAlpha(0)},
        {glowStart / outer, withAlpha(0)},
        {inner / outer, withAlpha(0.5)},
        {(inner + 1) / outer, color},
        {(radius - 1) / outer, color},
        {radius / outer, withAlpha(0.5)},
        {1, withAlpha(0)},
    };
    QRadialGradient gradient(0, 0, outer);
    for (const auto &stop : stops) {
        if (stop.first >= 0 && stop.first <= 1) {
            gradient.setColorAt(stop.first, stop.second);
        }
    }

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawPie(QRectF(-outer, -outer, 2 * outer, 2 * outer), 90 * 16, int(std::trunc(-angle * 16)));
    painter->restore();
}

void ShadowClock::drawText(QPainter *painter)
{
    const QDateTime now = SystemServices::now();
    const QString date = now.toString(QStringLiteral("MM月dd日yyyy"));
    const QString time = now.toString(QStringLiteral("hh:mm:ss.zzz"));

    const QFontMetricsF metrics(textFont);
    const double lineSpacing = metrics.lineSpacing();
    QPainterPath path;
    path.addText(-metrics.horizontalAdvance(date) / 2, -lineSpacing / 2, textFont, date);
    path.addText(-metrics.horizontalAdvance(time) / 2, lineSpacing / 2, textFont, time);

    painter->save();
    painter->setFont(textFont);

    // A darker, faint outline under the fill.
    QColor outline = textColor.lighter(80);
    outline.setAlphaF(0.2);
    QPen pen(outline, qMax(0.0, drawnWidth(shadowWidth)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->strokePath(path, pen);

    painter->setPen(Qt::NoPen);
    painter->setBrush(textColor);
    painter->drawPath(path);
    painter->restore();
}

int ShadowClock::getRadiusWidth() const { return radiusWidth; }
int ShadowClock::getShadowWidth() const { return shadowWidth; }
QColor ShadowClock::getTextColor() const { return textColor; }
QColor ShadowClock::getShadowColor() const { return shadowColor; }
QColor ShadowClock::getHourColor() const { return hourColor; }
QColor ShadowClock::getMinuteColor() const { return minuteColor; }
QColor ShadowClock::getSecondColor() const { return secondColor; }

QSize ShadowClock::sizeHint() const
{
    return QSize(200, 200);
}

QSize ShadowClock::minimumSizeHint() const
{
    return QSize(20, 20);
}

void ShadowClock::setRadiusWidth(int radiusWidth)
{
    if (assignChanged(this->radiusWidth, radiusWidth)) {
        update();
    }
}

void ShadowClock::setShadowWidth(int shadowWidth)
{
    if (assignChanged(this->shadowWidth, shadowWidth)) {
        update();
    }
}

void ShadowClock::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        update();
    }
}

void ShadowClock::setShadowColor(const QColor &shadowColor)
{
    if (assignChanged(this->shadowColor, shadowColor)) {
        hourColor = shadowColor;
        minuteColor = shadowColor;
        secondColor = shadowColor;
        update();
    }
}

void ShadowClock::setHourColor(const QColor &hourColor)
{
    if (assignChanged(this->hourColor, hourColor)) {
        update();
    }
}

void ShadowClock::setMinuteColor(const QColor &minuteColor)
{
    if (assignChanged(this->minuteColor, minuteColor)) {
        update();
    }
}

void ShadowClock::setSecondColor(const QColor &secondColor)
{
    if (assignChanged(this->secondColor, secondColor)) {
        update();
    }
}
