#include "shadowclock.h"

#include "motion/frameticker.h"
#include "motion/shownmotion.h"
#include "shadowglyphs_p.h"
#include "shadowrings_p.h"
#include "systemservices.h"
#include "values/assign.h"

#include <QBackingStore>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPropertyAnimation>
#include <QRadialGradient>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {

// Widths beyond this many design units would only push a ring far outside the box; they
// are drawn as this much so that any setting paints promptly.
const double widthLimit = 10000;

double drawnWidth(int width)
{
    return qBound(-widthLimit, double(width), widthLimit);
}

// The solid bands' outer radii of the hour, minute and second rings, in design units.
const int ringRadii[3] = {94, 81, 68};

// The sweep of the hour, minute and second rings at `now`, in degrees clockwise from twelve,
// each moving with the smaller units.
void shadowClockAngles(const QTime &now, double angles[3])
{
    const int hour12 = now.hour() < 12 ? now.hour() : now.hour() - 12;
    const double s = now.second() + now.msec() / 1000.0;
    const double m = now.minute() + s / 60.0;
    const double h = hour12 + m / 60.0;
    angles[0] = h * 30;
    angles[1] = m * 6;
    angles[2] = s * 6;
}

// The text's outline: darker than the text and faint, laid under the fill by a round pen.
QPen shadowClockOutlinePen(const QColor &textColor, int shadowWidth)
{
    QColor outline = textColor.lighter(80);
    outline.setAlphaF(0.2);
    return QPen(outline, qMax(0.0, drawnWidth(shadowWidth)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The pie of a ring from twelve over `span` sixteenths of a degree, the way QPainter::drawPie
// builds it, less the disc within `hole`, where the glow is clear anyway: the edges that
// remain are the pie's own, and far fewer pixels are filled.
QPainterPath shadowClockSector(double outer, double hole, int span)
{
    const QRectF outerBox(-outer, -outer, 2 * outer, 2 * outer);
    QPainterPath path;
    if (hole <= 0) {
        path.moveTo(0, 0);
        path.arcTo(outerBox, 90, span / 16.0);
        path.closeSubpath();
        return path;
    }
    const QRectF holeBox(-hole, -hole, 2 * hole, 2 * hole);
    path.arcMoveTo(outerBox, 90);
    path.arcTo(outerBox, 90, span / 16.0);
    path.arcTo(holeBox, 90 + span / 16.0, -span / 16.0);
    path.closeSubpath();
    return path;
}

} // namespace

// What the paints keep between frames: the rings composed and the glyphs' coverage, and the
// moment the widget shows on screen.
struct ShadowClock::Kept
{
    explicit Kept(const QWidget *widget)
        : glyphs(widget)
    {
    }

    ShadowRings rings;
    ShadowGlyphs glyphs;

    // The moment the widget shows on screen, and what of it a tick compares with the next
    // moment to ask for only the pixels that change.  Paints on screen draw this moment, so
    // that every part of the window tells the same time; a tick moves it on.
    bool framed = false;
    QDateTime frameMoment;
    QSize frameSize;
    int frameSpans[3] = {0, 0, 0}; // in sixteenths of a degree, as the pies take them
    QString frameDate;
    QString frameTime;
    // The moment the paint under way tells, for the text.
    QDateTime textMoment;

    // The date as last worded.
    QDate wordedDay;
    QString wordedDate;

    // The date line of `day`, worded once a day.
    const QString &wordDate(const QDate &day)
    {
        if (wordedDay != day || wordedDate.isNull()) {
            wordedDay = day;
            wordedDate = day.toString(QStringLiteral("MM月dd日yyyy"));
        }
        return wordedDate;
    }
};

ShadowClock::ShadowClock(QWidget *parent)
    : QWidget(parent)
    , radiusWidth(6)
    , shadowWidth(4)
    , textColor(34, 163, 169)
    , shadowColor(34, 163, 169)
    , hourColor(34, 163, 169)
    , minuteColor(34, 163, 169)
    , secondColor(34, 163, 169)
    , kept(new Kept(this))
{
    // Twenty integer steps a second, each a repaint.
    ticker = newFrameTicker(this, 20, 1000);
    ticker->setLoopCount(-1);
    ShownMotion::pauseWhileHidden(this, ticker);
    connect(ticker, &QPropertyAnimation::valueChanged, this, &ShadowClock::tick);
    ticker->start();
}

ShadowClock::~ShadowClock() = default;

void ShadowClock::paintEvent(QPaintEvent *)
{
    const int side = qMin(width(), height());
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(side / 200.0, side / 200.0);

    // Read once, so that the rings and the text tell the same moment.  On screen that is the
    // moment the last tick asked for, which the rest of the window already shows.
    QBackingStore *store = window()->backingStore();
    const bool onScreen = store && redirected(nullptr) == store->paintDevice();
    if (onScreen && kept->framed && kept->frameSize != size()) {
        kept->framed = false;
    }
    const QDateTime moment = onScreen && kept->framed ? kept->frameMoment : SystemServices::now();
    double angles[3];
    shadowClockAngles(moment.time(), angles);
    if (onScreen && !kept->framed) {
        kept->framed = true;
        kept->frameMoment = moment;
        kept->frameSize = size();
        for (int k = 0; k < 3; ++k) {
            kept->frameSpans[k] = int(std::trunc(angles[k] * 16));
        }
        kept->frameDate = kept->wordDate(moment.date());
        kept->frameTime = timeText(moment);
    }
    // Pictures kept in device pixels stand in for the steps while a widget unit is a device
    // pixel and the widget's origin lies on one; at another pixel ratio, or between pixels,
    // the holders refuse and the steps draw.

    // Rings: the picture ShadowRings keeps composed stands in for drawArc (hours, minutes, seconds).
    const ShadowRings::Look look = {radiusWidth, shadowWidth, {hourColor, minuteColor, secondColor}};
    const auto glow = [this, &look](int ring) {
        double clearTo = 0;
        return ringGlow(ringRadii[ring], look.colors[ring], &clearTo);
    };
    if (!kept->rings.draw(&painter, this, look, angles, glow)) {
        drawArc(&painter, ringRadii[0], angles[0], hourColor);
        drawArc(&painter, ringRadii[1], angles[1], minuteColor);
        drawArc(&painter, ringRadii[2], angles[2], secondColor);
    }

    // Text: the glyph coverage ShadowGlyphs keeps stands in for drawText.
    const QString &date = kept->wordDate(moment.date());
    if (!kept->glyphs.draw(&painter, this, date, timeText(moment),
                              shadowClockOutlinePen(textColor, shadowWidth), textColor)) {
        kept->textMoment = moment;
        drawText(&painter);
        kept->textMoment = QDateTime();
    }
}

void ShadowClock::hideEvent(QHideEvent *event)
{
    // Shown again, the clock reads the time anew.
    kept->framed = false;
    QWidget::hideEvent(event);
}

QRadialGradient ShadowClock::ringGlow(int radius, const QColor &color, double *clearTo) const
{
    const double inner = radius - drawnWidth(radiusWidth);
    const double outer = radius + drawnWidth(shadowWidth);
    const double glowStart = inner - drawnWidth(shadowWidth);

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

    // Within the last clear stop before the first coloured one the glow is clear (with no
    // glow width the disc is not).
    *clearTo = 0;
    const QGradientStops placed = gradient.stops();
    for (int i = 0; i < placed.size(); ++i) {
        if (placed.at(i).second.alpha() > 0) {
            *clearTo = i > 0 ? placed.at(i - 1).first * outer : 0;
            break;
        }
    }
    return gradient;
}

void ShadowClock::drawArc(QPainter *painter, int radius, double angle, const QColor &color)
{
    const double outer = radius + drawnWidth(shadowWidth);
    if (outer <= 0) {
        return;
    }
    double clearTo = 0;
    const QRadialGradient gradient = ringGlow(radius, color, &clearTo);

    // A pie with a hole where the glow is clear, a little smaller so that rounding in the
    // gradient's table changes no pixel, fills the same pixels as the whole pie.
    const double pixelsPerUnit = std::sqrt(std::abs(painter->deviceTransform().determinant()));
    const double hole = pixelsPerUnit > 0 ? clearTo - qMax(2 / pixelsPerUnit, outer / 256) : 0;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawPath(shadowClockSector(outer, hole, int(std::trunc(-angle * 16))));
    painter->restore();
}

QString ShadowClock::timeText(const QDateTime &now) const
{
    // Worded twenty times a second: put together from its numbers rather than through a
    // format that is parsed on every call.
    const QTime clock = now.time();
    if (now.isValid() && clock.isValid()) {
        const int fields[4] = {clock.hour(), clock.minute(), clock.second(), clock.msec()};
        QChar worded[12];
        QChar *at = worded;
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                *at++ = QLatin1Char(i == 3 ? '.' : ':');
            }
            if (i == 3) {
                *at++ = QLatin1Char(char('0' + fields[i] / 100));
            }
            *at++ = QLatin1Char(char('0' + fields[i] / 10 % 10));
            *at++ = QLatin1Char(char('0' + fields[i] % 10));
        }
        return QString(worded, 12);
    }
    return now.toString(QStringLiteral("hh:mm:ss.zzz"));
}

void ShadowClock::tick()
{
    if (!kept->framed || kept->frameSize != size()) {
        kept->framed = false;
        update();
        return;
    }
    const QDateTime moment = SystemServices::now();
    double angles[3];
    shadowClockAngles(moment.time(), angles);
    int spans[3];
    for (int k = 0; k < 3; ++k) {
        spans[k] = int(std::trunc(angles[k] * 16));
    }
    const QString date = kept->wordDate(moment.date());
    const QString time = timeText(moment);

    const QString before = kept->frameTime;
    const bool whole = date != kept->frameDate || time.size() != before.size();
    int spansBefore[3];
    std::copy(kept->frameSpans, kept->frameSpans + 3, spansBefore);
    kept->frameMoment = moment;
    std::copy(spans, spans + 3, kept->frameSpans);
    kept->frameDate = date;
    kept->frameTime = time;
    if (whole) {
        update();
        return;
    }

    const int side = qMin(width(), height());
    QTransform toWidget;
    toWidget.translate(width() / 2.0, height() / 2.0);
    toWidget.scale(side / 200.0, side / 200.0);
    // Antialiased edges and the rounding of the pies' and glyphs' boxes reach a little past
    // the shapes.
    const auto widen = [&toWidget](const QRectF &design) {
        return toWidget.mapRect(design).toAlignedRect().adjusted(-3, -3, 3, 3);
    };
    QRegion changed;
    for (int k = 0; k < 3; ++k) {
        if (spans[k] == spansBefore[k]) {
            continue;
        }
        const double outer = ringRadii[k] + drawnWidth(shadowWidth);
        if (outer <= 0) {
            continue;
        }
        const double inner = qBound(0.0, ringRadii[k] - drawnWidth(radiusWidth) - drawnWidth(shadowWidth), outer);
        changed += widen(kept->rings.changed(inner, outer, spansBefore[k], spans[k], size()));
    }
    const QRectF characters = kept->glyphs.changed(before, time, qMax(0.0, drawnWidth(shadowWidth)));
    if (!characters.isEmpty()) {
        changed += widen(characters);
    }
    if (!changed.isEmpty()) {
        update(changed);
    }
}

// The date above the time as one path, outlined under its fill: what the paint shows, of the
// moment the paint under way tells, or outside one (a subclass drawing the text itself) of now.
void ShadowClock::drawText(QPainter *painter)
{
    const QDateTime now = kept->textMoment.isValid() ? kept->textMoment : SystemServices::now();
    const QString &date = kept->wordDate(now.date());
    const QString time = timeText(now);

    const QFont &font = kept->glyphs.font();
    const QFontMetricsF metrics(font);
    const double lineSpacing = metrics.lineSpacing();
    QPainterPath path;
    path.addText(-metrics.horizontalAdvance(date) / 2, -lineSpacing / 2, font, date);
    path.addText(-metrics.horizontalAdvance(time) / 2, lineSpacing / 2, font, time);

    painter->save();
    painter->setFont(font);

    painter->strokePath(path, shadowClockOutlinePen(textColor, shadowWidth));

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
