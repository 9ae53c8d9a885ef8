/*
 * Paints a round one-colour gauge as a single cached picture. Setters store through assignChanged
 * and, on a real change, call changeFace, which drops the picture and asks for a repaint. The
 * value takes another path: it lives in the GaugeValue object, and paintEvent compares it with
 * faceValue, the value last painted. The draw steps share one frame, 200 units across with the
 * origin at the centre, so their radii and boxes have to be changed together.
 */
#include "gaugepercent.h"

#include "cache/facecache.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "values/assign.h"

#include <QEvent>
#include <QPainter>

// The initial colours are those setBaseColor would derive from (34, 163, 169), so a new default
// colour has to be changed in all of them.
GaugePercent::GaugePercent(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, false))
    , precision(0)
    , scaleMajor(10)
    , scaleMinor(5)
    , startAngle(60)
    , endAngle(60)
    , arcColor(34, 163, 169)
    , scaleColor(34, 163, 169, 100)
    , scaleNumColor(34, 163, 169, 200)
    , textColor(34, 163, 169)
    , titleColor(34, 163, 169)
    , baseColor(34, 163, 169)
    , bgColor(Qt::transparent)
    , percent(true)
    , title(QStringLiteral("销售额任务"))
    , face(new FaceCache)
    , faceValue(0)
{
    // The widget font is set first because the two pixel-sized fonts are copies of font() and take
    // their family from it.
    setFont(QFont(QStringLiteral("Microsoft Yahei"), 10));
    valueFont = font();
    valueFont.setPixelSize(30);
    titleFont = font();
    titleFont.setPixelSize(20);
}

// Defined here, where FaceCache and GaugeValue are complete types: the header just
// forward-declares them, and unique_ptr cannot delete an incomplete type.
GaugePercent::~GaugePercent() = default;

ZEB_GAUGE_RANGE_MEMBERS(GaugePercent)
ZEB_GAUGE_VALUE_MEMBERS(GaugePercent, int)

void GaugePercent::paintEvent(QPaintEvent *)
{
    const int width = this->width();
    const int height = this->height();
    const int side = qMin(width, height);

    // An exact comparison is enough, since faceValue is a plain copy of the value. It has to come
    // before face->draw, or the old picture would be shown for the new value.
    if (faceValue != gauge->value) {
        faceValue = gauge->value;
        face->invalidate();
    }

    QPainter painter(this);
    face->draw(&painter, this, [this, width, height, side](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // The fill runs before translate and scale, in widget pixels, so it covers the whole
        // widget and not just the centred square.
        if (bgColor != Qt::transparent) {
            p->setPen(Qt::NoPen);
            p->fillRect(QRect(0, 0, width, height), bgColor);
        }
        p->translate(width / 2, height / 2);
        p->scale(side / 200.0, side / 200.0);
        drawArc(p);
        drawCircle(p);
        drawScale(p);
        drawScaleNum(p);
        drawValue(p);
        drawTitle(p);
    });
}

void GaugePercent::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        valueFont = font();
        valueFont.setPixelSize(30);
        titleFont = font();
        titleFont.setPixelSize(20);
    }
    QWidget::changeEvent(event);
}

void GaugePercent::drawArc(QPainter *painter)
{
    // With both angles at 60 the scale spans 360 - 60 - 60 = 240 degrees; a value a quarter of the
    // way up the range gives used = 60 and rest = 180.
    const GaugeScale scale = GaugeScale::round(startAngle, endAngle);
    const double used = gauge->fraction(gauge->value) * scale.span;
    const double rest = scale.span - used;
    const QRectF rect(-93, -93, 186, 186);

    painter->save();
    painter->setBrush(Qt::NoBrush);
    QPen pen(arcColor, 5, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(pen);
    painter->drawArc(rect, scale.arcStart(0, used), GaugeScale::arcSpan(used));
    pen.setColor(scaleColor);
    painter->setPen(pen);
    // The faint part starts where the full one ends and is drawn second, so its round cap overlaps
    // the join; drawCircle then puts its disc over that spot.
    painter->drawArc(rect, scale.arcStart(used, rest), GaugeScale::arcSpan(rest));
    painter->restore();
}

void GaugePercent::drawCircle(QPainter *painter)
{
    // The disc's box is centred at (0, 93), and 93 is the arc's radius in drawArc, so turning it
    // to the value's angle keeps it on the arc. Moving one means moving the other.
    GaugePointer::disc(painter, arcColor, QRectF(-6, 87, 12, 12), 1,
                       GaugeScale::round(startAngle, endAngle).angleOf(gauge->fraction(gauge->value)));
}

void GaugePercent::drawScale(QPainter *painter)
{
    // Major and minor divisions share this tick, so they look alike. It ends at 90, just inside
    // the arc, whose 5-unit pen reaches in to 90.5.
    const GaugeScale::Tick tick{1, 85, 90};
    GaugeScale::round(startAngle, endAngle)
        .drawTicks(painter, QPen(scaleColor, 1, Qt::SolidLine, Qt::RoundCap), scaleMajor, scaleMinor, tick, tick);
}

void GaugePercent::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(scaleNumColor);
    GaugeScale::round(startAngle, endAngle).drawNumbers(painter, 75, scaleMajor, gauge->minValue, gauge->maxValue,
        [this](double number) { return QString::number(number, 'f', precision); });
    painter->restore();
}

void GaugePercent::drawValue(QPainter *painter)
{
    // A value of 30 on a range of 20 to 60 reads 25% here, or 30 with percent off. The same
    // precision also sets the decimals of the scale numbers.
    const QString text = percent
        ? QString("%1%").arg(gauge->fraction(gauge->value) * 100, 0, 'f', precision)
        : QString("%1").arg(gauge->value, 0, 'f', precision);

    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    painter->drawText(QRectF(-100, 0, 200, 33), Qt::AlignCenter, text);
    painter->restore();
}

void GaugePercent::drawTitle(QPainter *painter)
{
    painter->save();
    painter->setPen(titleColor);
    painter->setFont(titleFont);
    painter->drawText(QRectF(-100, 33, 200, 33), Qt::AlignCenter, title);
    painter->restore();
}

void GaugePercent::changeFace()
{
    face->invalidate();
    update();
}

int GaugePercent::getPrecision() const { return precision; }
int GaugePercent::getScaleMajor() const { return scaleMajor; }
int GaugePercent::getScaleMinor() const { return scaleMinor; }
int GaugePercent::getStartAngle() const { return startAngle; }
int GaugePercent::getEndAngle() const { return endAngle; }
QColor GaugePercent::getArcColor() const { return arcColor; }
QColor GaugePercent::getScaleColor() const { return scaleColor; }
QColor GaugePercent::getScaleNumColor() const { return scaleNumColor; }
QColor GaugePercent::getTextColor() const { return textColor; }
QColor GaugePercent::getTitleColor() const { return titleColor; }
QColor GaugePercent::getBaseColor() const { return baseColor; }
QColor GaugePercent::getBgColor() const { return bgColor; }
bool GaugePercent::getPercent() const { return percent; }
QString GaugePercent::getTitle() const { return title; }

QSize GaugePercent::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugePercent::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugePercent::setPrecision(int precision)
{
    // The limit is tested first because assignChanged stores: a refused value must not reach it.
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        changeFace();
    }
}

void GaugePercent::setScaleMajor(int scaleMajor)
{
    if (scaleMajor > 0 && assignChanged(this->scaleMajor, scaleMajor)) {
        changeFace();
    }
}

void GaugePercent::setScaleMinor(int scaleMinor)
{
    if (scaleMinor > 0 && assignChanged(this->scaleMinor, scaleMinor)) {
        changeFace();
    }
}

void GaugePercent::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugePercent::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugePercent::setArcColor(const QColor &arcColor)
{
    if (assignChanged(this->arcColor, arcColor)) {
        changeFace();
    }
}

void GaugePercent::setScaleColor(const QColor &scaleColor)
{
    if (assignChanged(this->scaleColor, scaleColor)) {
        changeFace();
    }
}

void GaugePercent::setScaleNumColor(const QColor &scaleNumColor)
{
    if (assignChanged(this->scaleNumColor, scaleNumColor)) {
        changeFace();
    }
}

void GaugePercent::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugePercent::setTitleColor(const QColor &titleColor)
{
    if (assignChanged(this->titleColor, titleColor)) {
        changeFace();
    }
}

void GaugePercent::setBaseColor(const QColor &baseColor)
{
    // Setting the same base colour again stops here, so a colour chosen on its own since then
    // survives: base red, arc blue, base red leaves the arc blue.
    if (!assignChanged(this->baseColor, baseColor)) {
        return;
    }
    arcColor = baseColor;
    textColor = baseColor;
    titleColor = baseColor;
    scaleColor = baseColor;
    scaleColor.setAlpha(100);
    scaleNumColor = baseColor;
    scaleNumColor.setAlpha(200);
    changeFace();
}

void GaugePercent::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void GaugePercent::setPercent(bool percent)
{
    if (assignChanged(this->percent, percent)) {
        changeFace();
    }
}

void GaugePercent::setTitle(const QString &title)
{
    if (assignChanged(this->title, title)) {
        changeFace();
    }
}
