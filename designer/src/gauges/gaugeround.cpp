/*
 * Paints the dial in layers and animates it by moving a single number, currentPercent. A new value
 * or range is stored in gauge, then relight works out targetPercent, puts currentPercent back to
 * zero and starts the timer. Each tick runs updateValue, which raises currentPercent and asks for
 * a repaint, and both the lit bars and the value text are derived from it there. The layers are
 * kept as pictures looked up by a key, so a setter that alters something the keys do not carry has
 * to go through changeFace, or the old picture stays on screen.
 */
#include "gaugeround.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "motion/shownmotion.h"
#include "motion/valueglide.h"
#include "values/assign.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

GaugeRound::GaugeRound(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, false))
    , precision(0)
    , angle(40)
    , usedColor(100, 184, 255)
    , freeColor(70, 70, 70)
    , rangeTextColor(137, 137, 137)
    , valueTextColor(52, 155, 218)
    , valueBgColor(239, 239, 239)
    , outBgColor(233, 233, 233)
    , centerBgColorStart(45, 204, 112)
    , centerBgColorEnd(51, 152, 219)
    , currentPercent(0)
    , targetPercent(0)
    , timer(new ShownTimer(this))
    , face(new FaceCache)
    , bars(new KeyedFace<double>(true))
    , cover(new KeyedFace<QString>(true))
{
    // With steps of one percent, a full dial takes 100 ticks, about a second, and a value at a
    // quarter of the range about 250 ms.
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, &GaugeRound::updateValue);
    setFont(QFont(QStringLiteral("Arial"), 9));
    // Called directly because setFont sends a FontChange event only when the font really changes;
    // otherwise both fonts would stay unset.
    changeFonts();
}

GaugeRound::~GaugeRound()
{
    // The timer is a child object, so QWidget's destructor deletes it only after gauge and the
    // pictures are gone. Stopping it here keeps a tick from reaching them in between.
    timer->stop();
}

void GaugeRound::changeFonts()
{
    // The pixel sizes replace whatever size the widget font has, so only its family, weight and
    // style carry over. They are measured in design box units, which lets the texts grow and
    // shrink with the dial.
    valueFont = font();
    valueFont.setPixelSize(30);
    rangeFont = font();
    rangeFont.setPixelSize(15);
}

// A paint blits the bars with the discs and range texts under them, and the value text over
// them; the bars are drawn anew only when one more is lit.
void GaugeRound::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    // The key is currentPercent alone. A repaint between ticks finds the same key and can reuse
    // the picture; colours and the angle are not in the key and need changeFace.
    bars->draw(&painter, this, currentPercent, [this](QPainter *p) {
        toDesignBox(p, this);
        drawDial(p);
        face->draw(p, this, [this](QPainter *f) {
            toDesignBox(f, this);
            // Largest first: radius 70, then 50, then 30, each leaving a ring 20 wide of the one
            // before. The bars start at radius 79, outside all three, so drawing them before the
            // face hides nothing.
            drawBgOut(f);
            drawBgRound(f);
            drawBgCenter(f);
        });
    });

    // Keyed by the finished text, so ticks that round to the same text share a picture. The
    // range's ends are drawn into it too, although the key says nothing about them.
    cover->draw(&painter, this, valueText(), [this](QPainter *p) {
        toDesignBox(p, this);
        drawValue(p);
    });
}

void GaugeRound::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        changeFonts();
    }
    QWidget::changeEvent(event);
}

// Always 100 bars: the first ones lit up to the relit share, the rest free.
void GaugeRound::drawDial(QPainter *painter)
{
    // Rounded up, so a started percent already lights its bar: 42.3 gives 43 lit bars, numbers 0
    // to 42, and only exactly 0 leaves all of them free.
    const qint64 lit = qint64(std::ceil(qBound(0.0, currentPercent, 100.0)));

    painter->save();
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // The span is 0 because drawTickRun goes by the step alone. At an angle of 40 the step is (360
    // - 80) / 100 = 2.8 degrees, which puts the first bar at 40 and the last at 40 + 99 x 2.8 =
    // 317.2 degrees.
    GaugeScale(angle, 0).drawTickRun(painter, 100, (360 - 2.0 * angle) / 100, [this, lit](qint64 i, QPen &pen) {
        pen.setColor(i < lit ? usedColor : freeColor);
        return GaugeScale::Tick{2.5, 95, 79};
    });
    painter->restore();
}

void GaugeRound::drawBgOut(QPainter *painter)
{
    GaugePointer::disc(painter, outBgColor, 70);
}

// The gradient turns about the lower right corner of the disc's square, not its centre.
void GaugeRound::drawBgRound(QPainter *painter)
{
    // Seen from that corner the whole disc lies between straight up (90 degrees, position 0) and
    // straight left (180 degrees, position 0.25). It therefore shows the first quarter of the run,
    // from the start colour at its right edge to a quarter of the way to the end colour at its
    // bottom.
    QConicalGradient gradient(QPointF(50, 50), 90);
    gradient.setColorAt(0, centerBgColorStart);
    gradient.setColorAt(1, centerBgColorEnd);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(QPointF(0, 0), 50, 50);
    painter->restore();
}

void GaugeRound::drawBgCenter(QPainter *painter)
{
    GaugePointer::disc(painter, valueBgColor, 30);
}

void GaugeRound::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(valueTextColor);
    painter->setFont(valueFont);
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter, valueText());

    // The range's ends, centred on x = -42 and x = 42 below the dial.
    painter->setPen(rangeTextColor);
    painter->setFont(rangeFont);
    const QFontMetrics metrics = painter->fontMetrics();
    // Uses six significant digits whatever the precision setting: 0.5 stays 0.5 and 1234567
    // becomes 1.23457e+06. A text 20 wide centred on -42 starts at x = -52, with its baseline at y
    // = 80.
    auto end = [painter, &metrics, this](double bound, double centre) {
        const QString text = QStringLiteral("%1%2").arg(QString::number(bound, 'g', 6), unit);
        const double width = metrics.size(Qt::TextSingleLine, text).width();
        painter->drawText(int(centre - width / 2), 80, text);
    };
    end(gauge->minValue, -50 + 8);
    end(gauge->maxValue, 50 - 8);
    painter->restore();
}

// The value the lit bars stand for, never more than the value itself.
QString GaugeRound::valueText() const
{
    double shown = gauge->value;
    if (currentPercent < targetPercent) {
        // On 0..200 with a value of 150 the target is 75, and at 30 percent the text reads 60. If
        // the span overflows to infinity, zero percent of it is not a number; qMin hands that on,
        // and the check below puts the minimum in its place.
        shown = qMin(shown, gauge->minValue + (gauge->maxValue - gauge->minValue) * currentPercent / 100);
        if (!std::isfinite(shown)) {
            shown = gauge->minValue;
        }
    }
    return QStringLiteral("%1%2").arg(QString::number(shown, 'f', precision), unit);
}

// Starts the bars over from none toward the value's share of the range.  The share is
// worked out on halves when the range is too wide for a double, so every range has one.
void GaugeRound::relight()
{
    const double minValue = gauge->minValue;
    const double maxValue = gauge->maxValue;
    const double value = gauge->value;
    double share = (value - minValue) / (maxValue - minValue);
    if (!std::isfinite(share)) {
        share = (value / 2 - minValue / 2) / (maxValue / 2 - minValue / 2);
    }
    targetPercent = std::isfinite(share) ? qBound(0.0, share * 100, 100.0) : 0;
    // A value that arrives while the bars are still climbing drops them to none as well. Nothing
    // is repainted here: the first tick does that.
    currentPercent = 0;
    timer->stop();
    timer->start();
}

// One more bar a tick; the last tick lands on the share itself, so the text ends on the value.
void GaugeRound::updateValue()
{
    if (!ValueGlide::step(currentPercent, targetPercent, 1)) {
        timer->stop();
    }
    // Outside the condition, since the last tick has to be painted too, and so does the new text
    // when the target is 0 and no bar will light.
    update();
}

void GaugeRound::changeFace()
{
    // The bars picture has the face drawn into it, so both must go: dropping only the face would
    // leave the old discs showing inside the bars picture.
    bars->invalidate();
    face->invalidate();
    cover->invalidate();
    update();
}

// Supplies the getters and setters of the minimum and the maximum.
ZEB_ANIMATED_RANGE_ACCESSORS(GaugeRound, gauge)
double GaugeRound::getValue() const { return gauge->value; }
int GaugeRound::getPrecision() const { return precision; }
double GaugeRound::getAngle() const { return angle; }
QString GaugeRound::getUnit() const { return unit; }
QColor GaugeRound::getUsedColor() const { return usedColor; }
QColor GaugeRound::getFreeColor() const { return freeColor; }
QColor GaugeRound::getRangeTextColor() const { return rangeTextColor; }
QColor GaugeRound::getValueTextColor() const { return valueTextColor; }
QColor GaugeRound::getValueBgColor() const { return valueBgColor; }
QColor GaugeRound::getOutBgColor() const { return outBgColor; }
QColor GaugeRound::getCenterBgColorStart() const { return centerBgColorStart; }
QColor GaugeRound::getCenterBgColorEnd() const { return centerBgColorEnd; }

QSize GaugeRound::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeRound::minimumSizeHint() const
{
    return QSize(30, 30);
}

// The casts choose the double overloads; without them these two would call themselves without end.
void GaugeRound::setRange(int minValue, int maxValue) { setRange(double(minValue), double(maxValue)); }
void GaugeRound::setValue(int value) { setValue(double(value)); }

void GaugeRound::setRange(double minValue, double maxValue)
{
    if (!gauge->setRange(minValue, maxValue)) {
        return;
    }
    // Read after the new range is stored, since setValue and relight both work from the stored
    // bounds. Even an unmoved value needs its bars relit: 50 is 50 bars on 0..100 but 25 on
    // 0..200.
    const double pulled = gauge->pulledValue();
    if (pulled != gauge->value) {
        setValue(pulled);
    } else {
        relight();
    }
    // The range's ends are drawn in the cover picture, whose key would not notice them changing.
    changeFace();
}

void GaugeRound::setValue(double value)
{
    if (!gauge->setValue(value)) {
        return;
    }
    // Sent once the value is stored, so a slot that calls getValue reads the new one. If a slot
    // sets yet another value, the relight below still works from whatever is stored by then.
    emit valueChanged(ValueRange::signalValue<int>(gauge->value));
    relight();
}

void GaugeRound::setAngle(double angle)
{
    // Compared after conversion to whole degrees, so an angle that converts to the stored one
    // keeps the pictures.
    if (ValueRange::isFinite(angle) && assignChanged(this->angle, ValueRange::toInt(angle))) {
        changeFace();
    }
}

void GaugeRound::setPrecision(int precision)
{
    // More than 3 is refused, not cut down: asking for 5 leaves the present precision. A repaint
    // is enough, because precision shows only in the value text and that is the cover's key.
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        update();
    }
}

void GaugeRound::setUnit(const QString &unit)
{
    if (assignChanged(this->unit, unit)) {
        changeFace();
    }
}

void GaugeRound::setUsedColor(const QColor &usedColor)
{
    if (assignChanged(this->usedColor, usedColor)) {
        changeFace();
    }
}

void GaugeRound::setFreeColor(const QColor &freeColor)
{
    if (assignChanged(this->freeColor, freeColor)) {
        changeFace();
    }
}

void GaugeRound::setRangeTextColor(const QColor &rangeTextColor)
{
    if (assignChanged(this->rangeTextColor, rangeTextColor)) {
        changeFace();
    }
}

void GaugeRound::setValueTextColor(const QColor &valueTextColor)
{
    if (assignChanged(this->valueTextColor, valueTextColor)) {
        changeFace();
    }
}

void GaugeRound::setValueBgColor(const QColor &valueBgColor)
{
    if (assignChanged(this->valueBgColor, valueBgColor)) {
        changeFace();
    }
}

void GaugeRound::setOutBgColor(const QColor &outBgColor)
{
    if (assignChanged(this->outBgColor, outBgColor)) {
        changeFace();
    }
}

void GaugeRound::setCenterBgColorStart(const QColor &centerBgColorStart)
{
    if (assignChanged(this->centerBgColorStart, centerBgColorStart)) {
        changeFace();
    }
}

void GaugeRound::setCenterBgColorEnd(const QColor &centerBgColorEnd)
{
    if (assignChanged(this->centerBgColorEnd, centerBgColorEnd)) {
        changeFace();
    }
}
