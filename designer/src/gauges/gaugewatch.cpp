/*
 * Paints a round dial widget in a 200-unit design box scaled to the widget's shorter side, as two
 * kept layers. The face holds what stays put while the value moves; the needle layer holds the
 * value text and pointer, and is keyed by the value being drawn. GaugeValue keeps the range and
 * value, and its timer drives updateValue during a glide. Each setter that changes something drops
 * the layers that use it, through changeFace or changeNeedle, and the next paint rebuilds them.
 */
#include "gaugewatch.h"

#include "cache/facecache.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "values/assign.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

// The default angles of 60 and 60 leave a scale of 360 - 120 = 300 degrees, open at the bottom.
GaugeWatch::GaugeWatch(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, true, 0.5))
    , precision(0)
    , unit(QStringLiteral("km/h"))
    , title(QStringLiteral("时速表"))
    , scaleMajor(10)
    , scaleMinor(10)
    , startAngle(60)
    , endAngle(60)
    , crownColorStart(255, 255, 255)
    , crownColorEnd(166, 166, 166)
    , foreground(255, 255, 255)
    , background(65, 65, 65)
    , pointerColor(160, 160, 160)
    , face(new FaceCache)
    , needle(new KeyedFace<double>(true))
{
    connect(gauge->timer, &QTimer::timeout, this, &GaugeWatch::updateValue);
    setFont(QFont(QStringLiteral("Arial"), 8));
    // Called directly because setFont sends a font change event only when the font really differs,
    // and both derived fonts must be set before the first paint.
    changeFonts();
}

void GaugeWatch::changeFonts()
{
    titleFont = font();
    // Pixel sizes count in design units, since the painter is scaled: 15 shows as 30 pixels on a
    // 400-pixel dial.
    titleFont.setPixelSize(15);
    valueFont = font();
    valueFont.setPixelSize(18);
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// forward declares them.
GaugeWatch::~GaugeWatch() = default;

ZEB_GAUGE_RANGE_MEMBERS(GaugeWatch)
ZEB_GAUGE_VALUE_MEMBERS(GaugeWatch, int)
ZEB_GAUGE_ANIMATION_MEMBERS(GaugeWatch)

// The face and what moves with the drawn value are two layers: a paint at rest blits both,
// a gliding frame redraws the small one only.
void GaugeWatch::paintEvent(QPaintEvent *)
{
    const int width = this->width();
    const int height = this->height();
    const int side = qMin(width, height);
    auto toDial = [width, height, side](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Puts the origin at the centre with y growing downward. A 300 x 200 widget gets its
        // origin at (150, 100) and a scale of 1.
        p->translate(width / 2, height / 2);
        p->scale(side / 200.0, side / 200.0);
    };

    QPainter painter(this);
    // Order matters: the background disc covers all but the rim of the crown, and the ticks,
    // numbers and title go on top of it.
    face->draw(&painter, this, [this, toDial](QPainter *p) {
        toDial(p);
        drawCrown(p);
        drawBg(p);
        drawScale(p);
        drawScaleNum(p);
        drawTitle(p);
    });
    needle->draw(&painter, this, gauge->currentValue, [this, toDial](QPainter *p) {
        toDial(p);
        drawValue(p);
        drawIndicator(p);
    });
}

// The fonts made from the widget's font follow a new one, set here or inherited from the
// parent; the kept pictures drawn in them are dropped as for any new font.
void GaugeWatch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        changeFonts();
    }
    QWidget::changeEvent(event);
}

void GaugeWatch::drawCrown(QPainter *painter)
{
    GaugePointer::gradientDisc(painter, 99, crownColorStart, crownColorEnd);
}

void GaugeWatch::drawBg(QPainter *painter)
{
    GaugePointer::disc(painter, background, 92);
}

void GaugeWatch::drawScale(QPainter *painter)
{
    QPen pen(foreground);
    pen.setCapStyle(Qt::RoundCap);
    // With 10 major divisions of 10 minor ones over 300 degrees, neighbouring ticks are 3 degrees
    // apart.
    GaugeScale::round(startAngle, endAngle).drawTicks(painter, pen, scaleMajor, scaleMinor, {1.5, 62, 72}, {0.5, 67, 72});
}

void GaugeWatch::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(foreground);
    // Labels use the same precision as the value text, so a range of 0 to 5 in 10 divisions needs
    // a precision of 1 to show its steps of 0.5.
    GaugeScale::round(startAngle, endAngle).drawNumbers(painter, 82, scaleMajor, gauge->minValue, gauge->maxValue,
        [this](double number) { return QString::number(number, 'f', precision); });
    painter->restore();
}

// Draws `text` centred on x = 0 with its baseline at `baseline`.
static void drawCentredText(QPainter *painter, const QColor &color, const QFont &font, int baseline, const QString &text)
{
    painter->save();
    painter->setPen(color);
    painter->setFont(font);
    // Measured after setFont, because the painter's metrics follow its current font.
    const double textWidth = painter->fontMetrics().horizontalAdvance(text);
    painter->drawText(int(-textWidth / 2), baseline, text);
    painter->restore();
}

void GaugeWatch::drawTitle(QPainter *painter)
{
    drawCentredText(painter, foreground, titleFont, -30, title);
}

void GaugeWatch::drawValue(QPainter *painter)
{
    // Uses the drawn value, so the text counts along with the needle during a glide. At precision
    // 1, 72.46 reads "72.5 km/h".
    drawCentredText(painter, foreground, valueFont, 42,
                    QString("%1 %2").arg(gauge->currentValue, 0, 'f', precision).arg(unit));
}

void GaugeWatch::drawIndicator(QPainter *painter)
{
    // The unrotated needle points down to six o'clock, where the scale's angles start. With the
    // default angles, half the range turns it 60 + 150 = 210 - 30 = 180 degrees, straight up.
    static const QPolygonF needle({QPointF(-2, 0), QPointF(2, 0), QPointF(0, 60)});

    painter->save();
    painter->rotate(GaugeScale::round(startAngle, endAngle).angleOf(gauge->drawnFraction()));
    QRadialGradient needleGradient(0, 0, 60);
    needleGradient.setColorAt(0, pointerColor.lighter(100));
    needleGradient.setColorAt(1, pointerColor);
    painter->setPen(foreground);
    painter->setBrush(needleGradient);
    painter->drawConvexPolygon(needle);
    painter->restore();

    // The hub is painted after the needle's rotation is undone, so its shading stays still while
    // the needle turns. Its gradient starts at the bottom and has the background colour at both
    // ends, which leaves no seam.
    painter->save();
    QConicalGradient hubGradient(0, 0, -90);
    hubGradient.setColorAt(0, background);
    hubGradient.setColorAt(0.5, foreground);
    hubGradient.setColorAt(1, background);
    painter->setPen(Qt::NoPen);
    painter->setBrush(hubGradient);
    painter->drawEllipse(QRectF(-5, -5, 10, 10));
    painter->restore();
}

void GaugeWatch::changeFace()
{
    face->invalidate();
    changeNeedle();
}

// The needle layer's key is the value alone, so a new unit or colour at an unchanged value would
// keep showing the old picture without this.
void GaugeWatch::changeNeedle()
{
    needle->invalidate();
    update();
}

int GaugeWatch::getPrecision() const { return precision; }
QString GaugeWatch::getUnit() const { return unit; }
QString GaugeWatch::getTitle() const { return title; }
int GaugeWatch::getScaleMajor() const { return scaleMajor; }
int GaugeWatch::getScaleMinor() const { return scaleMinor; }
int GaugeWatch::getStartAngle() const { return startAngle; }
int GaugeWatch::getEndAngle() const { return endAngle; }
QColor GaugeWatch::getCrownColorStart() const { return crownColorStart; }
QColor GaugeWatch::getCrownColorEnd() const { return crownColorEnd; }
QColor GaugeWatch::getForeground() const { return foreground; }
QColor GaugeWatch::getBackground() const { return background; }
QColor GaugeWatch::getPointerColor() const { return pointerColor; }

QSize GaugeWatch::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeWatch::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeWatch::setPrecision(int precision)
{
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        changeFace();
    }
}

void GaugeWatch::setUnit(const QString &unit)
{
    if (assignChanged(this->unit, unit)) {
        changeNeedle();
    }
}

void GaugeWatch::setTitle(const QString &title)
{
    if (assignChanged(this->title, title)) {
        changeFace();
    }
}

void GaugeWatch::setScaleMajor(int scaleMajor)
{
    if (scaleMajor > 0 && assignChanged(this->scaleMajor, scaleMajor)) {
        changeFace();
    }
}

void GaugeWatch::setScaleMinor(int scaleMinor)
{
    if (scaleMinor > 0 && assignChanged(this->scaleMinor, scaleMinor)) {
        changeFace();
    }
}

void GaugeWatch::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugeWatch::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugeWatch::setCrownColorStart(const QColor &crownColorStart)
{
    if (assignChanged(this->crownColorStart, crownColorStart)) {
        changeFace();
    }
}

void GaugeWatch::setCrownColorEnd(const QColor &crownColorEnd)
{
    if (assignChanged(this->crownColorEnd, crownColorEnd)) {
        changeFace();
    }
}

void GaugeWatch::setForeground(const QColor &foreground)
{
    if (assignChanged(this->foreground, foreground)) {
        changeFace();
    }
}

// The hub's gradient uses this colour too, so the needle layer has to be dropped along with the
// face.
void GaugeWatch::setBackground(const QColor &background)
{
    if (assignChanged(this->background, background)) {
        changeFace();
    }
}

void GaugeWatch::setPointerColor(const QColor &pointerColor)
{
    if (assignChanged(this->pointerColor, pointerColor)) {
        changeNeedle();
    }
}
