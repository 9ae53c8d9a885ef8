#include "gaugedecibel.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "values/assign.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

GaugeDecibel::GaugeDecibel(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, true, 1))
    , bgColor(34, 163, 169)
    , textColor(0, 0, 0)
    , usedColor(67, 206, 244)
    , triangleColor(214, 77, 84)
    , gapAngle(40)
    , minSeen(0)
    , maxSeen(0)
    , firstValue(true)
    , face(new FaceCache(true))
    , band(new KeyedFace<double>(true))
    , cover(new KeyedFace<QString>(true))
{
    gauge->setRange(0, 150);
    gauge->rested = [this] { checkMaxAndMin(gauge->currentValue); };
    connect(gauge->timer, &QTimer::timeout, this, &GaugeDecibel::updateValue);
    setFont(QFont(QStringLiteral("Arial"), 9));
    valueFont = font();
    valueFont.setPixelSize(60);
}

GaugeDecibel::~GaugeDecibel() = default;

ZEB_GAUGE_RANGE_MEMBERS(GaugeDecibel)
ZEB_GAUGE_VALUE_MEMBERS(GaugeDecibel, double)
ZEB_GAUGE_ANIMATION_MEMBERS(GaugeDecibel)

// A paint blits the face with the ticks and the needle, and the marks and the value over
// them.  The first layer is drawn anew (on the face, which stays) when the needle moves, the
// second when the text or a mark changes.
void GaugeDecibel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    band->draw(&painter, this, gauge->currentValue, [this](QPainter *p) {
        face->draw(p, this, [this](QPainter *f) {
            toDesignBox(f, this);
            drawBg(f);
            drawRainbow(f);
        });
        toDesignBox(p, this);
        drawAngle(p);
        drawPointer(p);
    });

    const QString shown = valueText() + QLatin1Char(' ') + QString::number(markFraction(minSeen)) + QLatin1Char(' ')
        + QString::number(markFraction(maxSeen));
    cover->draw(&painter, this, shown, [this](QPainter *p) {
        toDesignBox(p, this);
        drawTriangle(p);
        drawValue(p);
    });
}

void GaugeDecibel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        valueFont = font();
        valueFont.setPixelSize(60);
    }
    QWidget::changeEvent(event);
}

// Where a value stands on the scale, in degrees clockwise from six o'clock: at its distance
// from the minimum, so a range that does not start at 0 stays on the scale.
double GaugeDecibel::scaleAngle(double value) const
{
    return GaugeScale(gapAngle, 360 - 2 * gapAngle).angleOf(gauge->fraction(value));
}

// One tick for every whole unit of the range, the minimum's included.  A range too wide to
// count is held to a count the tick walk thins anyway.
qint64 GaugeDecibel::tickCount() const
{
    const double units = gauge->maxValue - gauge->minValue;
    return qint64(std::floor(qBound(0.0, units, 1e15))) + 1;
}

// The ticks of the whole units from the minimum up to the drawn value: a fractional value
// lights whole units only.
qint64 GaugeDecibel::litTicks() const
{
    const double units = gauge->currentValue - gauge->minValue;
    return qMin(tickCount(), qint64(std::floor(qBound(-1.0, units, 1e15))) + 1);
}

void GaugeDecibel::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(bgColor, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRectF(-95, -95, 190, 190));
    painter->restore();
}

void GaugeDecibel::drawAngle(QPainter *painter)
{
    const qint64 lit = litTicks();
    const double degPerUnit = (360 - 2 * gapAngle) / (gauge->maxValue - gauge->minValue);

    painter->save();
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    GaugeScale(gapAngle, 0).drawTickRun(painter, tickCount(), degPerUnit, [this, lit](qint64 i, QPen &pen) {
        pen.setColor(i < lit ? usedColor : bgColor);
        return GaugeScale::Tick{1.5, 93, 78};
    });
    painter->restore();
}

// The rainbow pen: blue at the start of the scale (lower left) through green and yellow to
// red at its end (lower right).  The painter is never turned for it, so the needle takes
// the colour of the rainbow where it stands.
static QPen decibelRainbowPen(double gapAngle)
{
    QConicalGradient gradient(0, 0, -90);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(gapAngle / 360, Qt::red);
    gradient.setColorAt(0.33, Qt::yellow);
    gradient.setColorAt(0.66, Qt::green);
    gradient.setColorAt(1 - gapAngle / 360, Qt::blue);
    gradient.setColorAt(1, Qt::blue);
    return QPen(QBrush(gradient), 2.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// A point of the painter's downward axis turned clockwise by `angle` degrees about the centre.
static QPointF decibelTurned(const QPointF &point, double angle)
{
    return QTransform().rotate(angle).map(point);
}

// The rainbow arc inside the ticks and a short stop across each of its ends.
void GaugeDecibel::drawRainbow(QPainter *painter)
{
    const double span = 360 - 2 * gapAngle;

    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(decibelRainbowPen(gapAngle));
    painter->drawArc(QRectF(-73.75, -73.75, 147.5, 147.5), int((270 - gapAngle - span) * 16), int(span * 16));
    for (double end : {-gapAngle, gapAngle}) {
        painter->drawLine(decibelTurned(QPointF(0, 72.5), end), decibelTurned(QPointF(0, 70), end));
    }
    painter->restore();
}

void GaugeDecibel::drawPointer(QPainter *painter)
{
    QPen pen = decibelRainbowPen(gapAngle);
    pen.setCapStyle(Qt::RoundCap);
    const double angle = scaleAngle(gauge->currentValue);

    painter->save();
    painter->setPen(pen);
    painter->drawLine(decibelTurned(QPointF(0, 92.5), angle), decibelTurned(QPointF(0, 74), angle));
    painter->restore();
}

// Where a mark stands along the scale, 0 at its start and 1 at its end.  Before any value
// came to rest both marks stand at the start; a mark left outside a later, narrower range
// stays at the end of the scale nearest to it.
double GaugeDecibel::markFraction(double seen) const
{
    const double fraction = gauge->fraction(seen);
    return firstValue || std::isnan(fraction) ? 0 : qBound(0.0, fraction, 1.0);
}

void GaugeDecibel::drawTriangle(QPainter *painter)
{
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF({QPointF(0, 97), QPointF(-3, 102), QPointF(3, 102), QPointF(0, 97)}));
    const GaugeScale scale(gapAngle, 360 - 2 * gapAngle);

    for (double seen : {minSeen, maxSeen}) {
        const double fraction = markFraction(seen);
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(triangleColor);
        painter->rotate(scale.angleOf(fraction));
        painter->drawPath(triangle);
        painter->fillPath(triangle, triangleColor);
        painter->restore();
    }
}

void GaugeDecibel::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter, valueText());
    painter->restore();
}

QString GaugeDecibel::valueText() const
{
    return QString::number(gauge->currentValue, 'f', 0);
}

// Only values the meter came to rest on are noted, not those a glide passes.
void GaugeDecibel::checkMaxAndMin(double value)
{
    if (firstValue) {
        minSeen = value;
        maxSeen = value;
        firstValue = false;
    } else {
        minSeen = qMin(minSeen, value);
        maxSeen = qMax(maxSeen, value);
    }
}

void GaugeDecibel::changeFace()
{
    face->invalidate();
    band->invalidate();
    cover->invalidate();
    update();
}

QColor GaugeDecibel::getBgColor() const { return bgColor; }
QColor GaugeDecibel::getTextColor() const { return textColor; }
QColor GaugeDecibel::getUsedColor() const { return usedColor; }
QColor GaugeDecibel::getTriangleColor() const { return triangleColor; }

QSize GaugeDecibel::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeDecibel::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeDecibel::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void GaugeDecibel::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugeDecibel::setUsedColor(const QColor &usedColor)
{
    if (assignChanged(this->usedColor, usedColor)) {
        changeFace();
    }
}

void GaugeDecibel::setTriangleColor(const QColor &triangleColor)
{
    if (assignChanged(this->triangleColor, triangleColor)) {
        changeFace();
    }
}
