#include "gaugenet.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "motion/shownmotion.h"
#include "systemservices.h"
#include "values/enumvalue.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QVector>

#include <iterator>

namespace {

// The breakpoints of the scale: a rate in Kb/s and its angle along the scale from its start.
// Between them the scale is linear; below the second one the first piece goes on down.
struct NetBreakpoint {
    double value;
    double angle;
};

const NetBreakpoint netBreakpoints[] = {
    {0, 0}, {128, 90}, {256, 135}, {512, 180}, {1024, 210}, {5120, 233}, {10240, 255}, {20480, 270},
};

// The ticks come in groups, each a major tick at its start value followed by minor ticks at
// equal value steps.  The 37 ticks stand 7.5 degrees apart, so the ticks do not quite follow
// the breakpoints: the major tick of 5120 stands at 232.5 degrees.
struct NetTickGroup {
    double start;
    double step;
    int minors;
};

const NetTickGroup netTickGroups[] = {
    {0, 32 / 3.0, 5}, {64, 32 / 3.0, 5}, {128, 64 / 3.0, 5}, {256, 128 / 3.0, 5}, {512, 128, 3},
    {1024, 4096 / 3.0, 2}, {5120, 5120 / 3.0, 2}, {10240, 5120, 1}, {20480, 0, 0},
};

struct NetTick {
    double value;
    bool major;
};

QVector<NetTick> netTicks()
{
    QVector<NetTick> ticks;
    for (const NetTickGroup &group : netTickGroups) {
        ticks.append({group.start, true});
        for (int i = 1; i <= group.minors; ++i) {
            ticks.append({group.start + i * group.step, false});
        }
    }
    return ticks;
}

struct NetLabel {
    int x;
    int y;
    const char *text;
};

// Each label's baseline starts at a fixed point of the design box.
const NetLabel netLabels[] = {
    {-65, 53, "0k"}, {-80, 3, "64k"}, {-65, -50, "128k"}, {-10, -75, "256k"},
    {45, -50, "512k"}, {65, -17, "1M"}, {70, 15, "5M"}, {55, 45, "10M"},
};

} // namespace

GaugeNet::GaugeNet(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, true, 1.0))
    , precision(0)
    , scaleMajor(10)
    , scaleMinor(10)
    , startAngle(45)
    , endAngle(45)
    , arcColor(26, 146, 211)
    , scaleColor(26, 146, 211)
    , scaleNumColor(139, 197, 230)
    , pointerColor(255, 107, 107)
    , textColor(70, 244, 66)
    , pointerStyle(PointerStyle_IndicatorR)
    , scaleStyle(ScaleStyle_Value)
    , seconds(15)
    , interval(100)
    , rotation(0)
    , timeValue(0)
    , startTime(SystemServices::now())
    , scaleTimer(new ShownTimer(this))
    , face(new FaceCache)
    , band(new KeyedFace<std::array<double, 2>>(true))
    , cover(new KeyedFace<QString>(true))
{
    gauge->setRange(0, 20480);
    scaleTimer->setInterval(interval);
    connect(scaleTimer, &QTimer::timeout, this, &GaugeNet::updateScale);
    connect(gauge->timer, &QTimer::timeout, this, &GaugeNet::updateValue);
    setFont(QFont(QStringLiteral("Arial"), 8));
    changeFonts();
}

GaugeNet::~GaugeNet()
{
    scaleTimer->stop();
}

ZEB_GAUGE_RANGE_MEMBERS(GaugeNet)
ZEB_GAUGE_VALUE_MEMBERS(GaugeNet, int)
ZEB_GAUGE_ANIMATION_MEMBERS(GaugeNet)

void GaugeNet::changeFonts()
{
    valueFont = font();
    valueFont.setPixelSize(30);
    unitFont = font();
    unitFont.setPixelSize(12);
}

// A paint blits the arcs, ticks, labels and pointer, and the discs and the rate over them.
// The first layer is drawn anew when the lit angle or the drawn value moves, the labels in
// it stay; the second when the rate's text changes.
void GaugeNet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    band->draw(&painter, this, {litAngle(), gauge->currentValue}, [this](QPainter *p) {
        toDesignBox(p, this);
        drawArc(p);
        drawScale(p);
        face->draw(p, this, [this](QPainter *f) {
            toDesignBox(f, this);
            drawScaleNum(f);
        });
        GaugePointer::drawStyle(this, p, pointerStyle, &GaugeNet::drawPointerCircle, &GaugeNet::drawPointerIndicator,
                                &GaugeNet::drawPointerIndicatorR, &GaugeNet::drawPointerTriangle);
    });

    cover->draw(&painter, this, valueText() + QLatin1Char('\n') + unitText(), [this](QPainter *p) {
        toDesignBox(p, this);
        drawRoundCircle(p);
        drawCenterCircle(p);
        drawValue(p);
    });
}

// The labels are drawn in the widget's font.
void GaugeNet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        changeFonts();
    }
    QWidget::changeEvent(event);
}

// The sweep's timer has come back (its filter sees the show first).  It may have gone off
// screen with a hide, at its start, or at a tick that found it there with no hide at all (its
// window shown for the first time with the gauge on a page not in view): the ticks it missed
// are counted from its last one.
void GaugeNet::showEvent(QShowEvent *event)
{
    if (scaleTimer->isActive() && lastStep.isValid()) {
        catchUpSweep();
    }
    QWidget::showEvent(event);
}

// The scale's piecewise-linear map, read either way: from `x` measured in the breakpoints'
// `in` field to the matching `out` field.  Below the second breakpoint the first piece goes
// on down; past the last one the map holds at its end.
static double netMap(double x, double NetBreakpoint::*in, double NetBreakpoint::*out)
{
    const NetBreakpoint &first = netBreakpoints[1];
    if (x <= first.*in) {
        return x * (first.*out) / (first.*in);
    }
    for (auto b = std::begin(netBreakpoints) + 1; b + 1 != std::end(netBreakpoints); ++b) {
        const NetBreakpoint &to = *(b + 1);
        if (x <= to.*in) {
            return (*b).*out + (x - (*b).*in) * (to.*out - (*b).*out) / (to.*in - (*b).*in);
        }
    }
    return (*std::rbegin(netBreakpoints)).*out;
}

double GaugeNet::getRotateByValue(double value)
{
    return netMap(value, &NetBreakpoint::value, &NetBreakpoint::angle);
}

double GaugeNet::getValueByRotate(double rotate)
{
    return netMap(rotate, &NetBreakpoint::angle, &NetBreakpoint::value);
}

double GaugeNet::scaleSpan() const
{
    return GaugeScale::round(startAngle, endAngle).span;
}

// How far along the scale the arcs are lit: the sweep's angle, or the drawn value's.
double GaugeNet::litAngle() const
{
    return scaleStyle == ScaleStyle_Time ? rotation : getRotateByValue(gauge->currentValue);
}

void GaugeNet::drawArc(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(startAngle, endAngle);
    const double lit = litAngle();
    const double rest = scale.span - lit;
    QColor glow = textColor;
    glow.setAlpha(120);

    painter->save();
    painter->setBrush(Qt::NoBrush);
    for (int radius : {98, 90}) {
        const QRectF rect(-radius, -radius, radius * 2, radius * 2);
        painter->setPen(QPen(textColor, 2));
        painter->drawArc(rect, scale.arcStart(0, lit), GaugeScale::arcSpan(lit));
        painter->setPen(QPen(arcColor, 2));
        painter->drawArc(rect, scale.arcStart(lit, rest), GaugeScale::arcSpan(rest));
    }
    painter->setPen(QPen(glow, 7, Qt::SolidLine, Qt::FlatCap));
    painter->drawArc(QRectF(-94, -94, 188, 188), scale.arcStart(0, lit), GaugeScale::arcSpan(lit));
    painter->restore();
}

// A tick is lit once the shown value reaches its own value.
void GaugeNet::drawScale(QPainter *painter)
{
    static const QVector<NetTick> ticks = netTicks();
    const double shown = scaleStyle == ScaleStyle_Time ? timeValue : gauge->currentValue;

    painter->save();
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    GaugeScale(startAngle, 0).drawTickRun(painter, ticks.size(), 7.5, [this, shown](qint64 i, QPen &pen) {
        const NetTick &tick = ticks.at(int(i));
        pen.setColor(shown >= tick.value ? textColor : scaleColor);
        return GaugeScale::Tick{1.5, tick.major ? 86.0 : 92.0, 98};
    });
    painter->restore();
}

void GaugeNet::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(scaleNumColor);
    for (const NetLabel &label : netLabels) {
        painter->drawText(QPoint(label.x, label.y), QString::fromLatin1(label.text));
    }
    painter->restore();
}

double GaugeNet::pointerAngle() const
{
    return startAngle + getRotateByValue(gauge->currentValue);
}

void GaugeNet::drawPointerCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, QRectF(-8, 38, 16, 16), 1, pointerAngle());
}

void GaugeNet::drawPointerIndicator(QPainter *painter)
{
    static const QPolygonF needle({QPointF(-5, 0), QPointF(5, 0), QPointF(0, 75)});
    GaugePointer::fill(painter, pointerColor, needle, 0.8, pointerAngle());
}

void GaugeNet::drawPointerIndicatorR(QPainter *painter)
{
    static const QPolygonF needle({QPointF(-5, 0), QPointF(5, 0), QPointF(0, 65)});
    GaugePointer::needle(painter, pointerColor, needle, 0, 65, 1, pointerAngle());
}

void GaugeNet::drawPointerTriangle(QPainter *painter)
{
    static const QPolygonF triangle({QPointF(-5, 55), QPointF(5, 55), QPointF(0, 65)});
    GaugePointer::fill(painter, pointerColor, triangle, 1, pointerAngle());
}

void GaugeNet::drawRoundCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, 12, 0.5);
}

void GaugeNet::drawCenterCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, 8);
}

void GaugeNet::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    painter->drawText(QRectF(-100, 50, 200, 33), Qt::AlignCenter, valueText());
    painter->setFont(unitFont);
    painter->drawText(QRectF(-100, 100 / 1.3, 200, 25), Qt::AlignCenter, unitText());
    painter->restore();
}

// The unit follows the set value, so a climb past 1024 shows Mb/s (and the set rate) at
// once while the pointer still moves; below it the text follows the drawn value.
QString GaugeNet::valueText() const
{
    if (gauge->value < 1024) {
        return QString::number(gauge->currentValue, 'f', precision);
    }
    return QString::number(gauge->value / 1024, 'f', 2);
}

QString GaugeNet::unitText() const
{
    return gauge->value < 1024 ? QStringLiteral("Kb/s") : QStringLiteral("Mb/s");
}

// One tick of the sweep: the lit angle grows by the scale's span over the sweep's ticks,
// and the sweep ends once more than `seconds` + 1 whole seconds have passed, leaving the
// scale lit as far as it got.
void GaugeNet::updateScale()
{
    lastStep = SystemServices::now();
    if (sweepTimeUp(lastStep)) {
        scaleTimer->stop();
        update();
        return;
    }
    advanceSweep(1);
    update();
}

bool GaugeNet::sweepTimeUp(const QDateTime &at) const
{
    return startTime.secsTo(at) > qint64(seconds) + 1;
}

// The lit angle moved on by `ticks` steps, each as one tick moves it.  Added one at a time, as
// the ticks add them, so a sweep brought up to its clock lights what it would have lit on
// screen; the additions stop once the scale is full, so there are never more of them than
// the sweep's own ticks.
void GaugeNet::advanceSweep(qint64 ticks)
{
    const double span = scaleSpan();
    const qint64 count = qint64(seconds) * 1000 / interval;
    if (count <= 0) {
        rotation = span;
    } else {
        const double step = span / double(count);
        for (; ticks > 0; --ticks) {
            rotation = rotation <= span - step ? rotation + step : span;
            if (rotation == span) {
                break;
            }
        }
    }
    timeValue = getValueByRotate(rotation);
}

// The sweep runs on the clock whether the gauge is seen or not, while its timer rests off
// screen: shown again, it takes the ticks the timer would have given since its last one, a
// period apart, up to the first that finds its time run out, which ends it.
void GaugeNet::catchUpSweep()
{
    const qint64 missed = qMax<qint64>(0, lastStep.msecsTo(SystemServices::now())) / interval;
    if (missed == 0) {
        return;
    }
    const auto tickAt = [this](qint64 tick) { return lastStep.addMSecs(tick * interval); };
    // The time runs out once for good, so the ticks that find time left come first.
    qint64 moved = 0;           // ticks known to find time left
    qint64 ending = missed + 1; // the first tick known to find it run out, or one past the missed
    while (ending - moved > 1) {
        const qint64 middle = moved + (ending - moved) / 2;
        (sweepTimeUp(tickAt(middle)) ? ending : moved) = middle;
    }
    advanceSweep(moved);
    if (ending <= missed) {
        scaleTimer->stop();
    }
    lastStep = tickAt(qMin(ending, missed));
    update();
}

void GaugeNet::changeFace()
{
    face->invalidate();
    band->invalidate();
    cover->invalidate();
    update();
}

int GaugeNet::getPrecision() const { return precision; }
int GaugeNet::getScaleMajor() const { return scaleMajor; }
int GaugeNet::getScaleMinor() const { return scaleMinor; }
int GaugeNet::getStartAngle() const { return startAngle; }
int GaugeNet::getEndAngle() const { return endAngle; }
QColor GaugeNet::getArcColor() const { return arcColor; }
QColor GaugeNet::getScaleColor() const { return scaleColor; }
QColor GaugeNet::getScaleNumColor() const { return scaleNumColor; }
QColor GaugeNet::getPointerColor() const { return pointerColor; }
QColor GaugeNet::getTextColor() const { return textColor; }
GaugeNet::PointerStyle GaugeNet::getPointerStyle() const { return pointerStyle; }
GaugeNet::ScaleStyle GaugeNet::getScaleStyle() const { return scaleStyle; }
int GaugeNet::getSeconds() const { return seconds; }
int GaugeNet::getInterval() const { return interval; }

QSize GaugeNet::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeNet::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeNet::setPrecision(int precision)
{
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        update();
    }
}

void GaugeNet::setScaleMajor(int scaleMajor)
{
    if (scaleMajor > 0) {
        assignChanged(this->scaleMajor, scaleMajor);
    }
}

void GaugeNet::setScaleMinor(int scaleMinor)
{
    if (scaleMinor > 0) {
        assignChanged(this->scaleMinor, scaleMinor);
    }
}

void GaugeNet::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugeNet::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugeNet::setArcColor(const QColor &arcColor)
{
    if (assignChanged(this->arcColor, arcColor)) {
        changeFace();
    }
}

void GaugeNet::setScaleColor(const QColor &scaleColor)
{
    if (assignChanged(this->scaleColor, scaleColor)) {
        changeFace();
    }
}

void GaugeNet::setScaleNumColor(const QColor &scaleNumColor)
{
    if (assignChanged(this->scaleNumColor, scaleNumColor)) {
        changeFace();
    }
}

void GaugeNet::setPointerColor(const QColor &pointerColor)
{
    if (assignChanged(this->pointerColor, pointerColor)) {
        changeFace();
    }
}

void GaugeNet::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugeNet::setPointerStyle(const PointerStyle &pointerStyle)
{
    if (assignEnumerator(this->pointerStyle, pointerStyle)) {
        band->invalidate();
        update();
    }
}

void GaugeNet::setScaleStyle(const ScaleStyle &scaleStyle)
{
    if (assignEnumerator(this->scaleStyle, scaleStyle)) {
        changeFace();
    }
}

void GaugeNet::setSeconds(int seconds)
{
    if (assignChanged(this->seconds, seconds)) {
        update();
    }
}

// The sweep divides its length by the period, so a period of 0 or less is refused.
void GaugeNet::setInterval(int interval)
{
    if (interval > 0 && assignChanged(this->interval, interval)) {
        scaleTimer->setInterval(interval);
        update();
    }
}

void GaugeNet::start()
{
    if (scaleStyle != ScaleStyle_Time) {
        return;
    }
    rotation = 0;
    timeValue = 0;
    startTime = SystemServices::now();
    lastStep = startTime;
    scaleTimer->start();
}

void GaugeNet::stop()
{
    if (scaleStyle != ScaleStyle_Time) {
        return;
    }
    rotation = 0;
    timeValue = 0;
    scaleTimer->stop();
    update();
}
