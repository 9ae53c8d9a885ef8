/*
 * Paints a round gauge in three layers: a kept face with background, ring, ticks and numbers, then
 * the pointer drawn anew on each paint, then a kept cover with the value and caption texts. The
 * face is redrawn after changeFace() has invalidated it, while the cover is also keyed by the text
 * from valueText(). A setter therefore has to pick the cheapest call that still shows its change:
 * changeFace() for what the face holds, changeCover() for text properties outside the key, and
 * plain update() for the rest. The dial layers share a coordinate system centred on the widget,
 * with 200 units across its shorter side.
 */
#include "gaugepanel.h"

#include "cache/facecache.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "values/assign.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

GaugePanel::GaugePanel(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, true, 0.5))
    , precision(0)
    , scalePrecision(0)
    , scaleMajor(10)
    , scaleMinor(5)
    , startAngle(45)
    , endAngle(45)
    , ringWidth(10)
    , ringColor(54, 192, 254)
    , scaleColor(34, 163, 169)
    , pointerColor(34, 163, 169)
    , bgColor(Qt::transparent)
    , textColor(50, 50, 50)
    , unit(QStringLiteral("V"))
    , text(QStringLiteral("电压"))
    , face(new FaceCache)
    , cover(new KeyedFace<QString>(true))
{
    // Each timeout of the value object's timer runs updateValue(), which drives the animation.
    connect(gauge->timer, &QTimer::timeout, this, &GaugePanel::updateValue);
    changeFonts();
}

// The value and caption fonts follow the widget's font, own or inherited.
void GaugePanel::changeFonts()
{
    // Both fonts are copies of the widget's font, so they must be rebuilt when it changes. Their
    // pixel sizes are in dial units: on a gauge 400 pixels across, the scale of 2 turns 15 into
    // 30.
    valueFont = font();
    valueFont.setPixelSize(15);
    textFont = font();
    textFont.setPixelSize(12);
}

GaugePanel::~GaugePanel() = default;

// The range, value and animation members come from these macros instead of being written out in
// full here.
ZEB_GAUGE_RANGE_MEMBERS(GaugePanel)
ZEB_GAUGE_VALUE_MEMBERS(GaugePanel, int)
ZEB_GAUGE_ANIMATION_MEMBERS(GaugePanel)

void GaugePanel::paintEvent(QPaintEvent *)
{
    const int width = this->width();
    const int height = this->height();
    const int side = qMin(width, height);

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // The callback sets hints and transform itself because it draws on the painter it is handed,
    // and at this point the outer one has no dial transform yet.
    face->draw(&painter, this, [this, width, height, side](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // The fill comes before the transform, so it is in widget pixels and also covers the
        // strips outside the dial when the widget is not square.
        if (bgColor != Qt::transparent) {
            p->fillRect(QRect(0, 0, width, height), bgColor);
        }
        // A 300 by 150 widget puts the origin at (150, 75) and scales by 0.75, keeping the dial
        // round and centred.
        p->translate(width / 2, height / 2);
        p->scale(side / 200.0, side / 200.0);
        drawRing(p);
        drawScale(p);
        drawScaleNum(p);
    });

    painter.translate(width / 2, height / 2);
    painter.scale(side / 200.0, side / 200.0);
    drawPointer(&painter);

    // Laying out the two texts costs more than all the rest of a paint at rest: they are
    // kept, as the value they show, over the pointer.
    cover->draw(&painter, this, valueText(), [width, height, side, this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p->translate(width / 2, height / 2);
        p->scale(side / 200.0, side / 200.0);
        drawValue(p);
    });
}

// The fonts made from the widget's font follow a new one, set here or inherited from the
// parent; the kept pictures drawn in them are dropped as for any new font.
void GaugePanel::changeEvent(QEvent *event)
{
    // The fonts are renewed before the base class handles the event.
    if (event->type() == QEvent::FontChange) {
        changeFonts();
    }
    QWidget::changeEvent(event);
}

void GaugePanel::drawRing(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(startAngle, endAngle);
    // The pen straddles this radius, so the band runs from 70 - 1.5 * ringWidth to 70 - ringWidth
    // / 2. A width of 10 covers 55 to 65, and a width of 20 covers 40 to 60.
    const double radius = 70.0 - ringWidth;

    painter->save();
    painter->setBrush(Qt::NoBrush);
    // Flat caps end the band exactly at the scale's ends; round ones would overshoot by half the
    // ring width.
    painter->setPen(QPen(ringColor, ringWidth, Qt::SolidLine, Qt::FlatCap));
    painter->drawArc(QRectF(-radius, -radius, radius * 2, radius * 2),
                     scale.arcStart(0, scale.span), GaugeScale::arcSpan(scale.span));
    painter->restore();
}

void GaugePanel::drawScale(QPainter *painter)
{
    QPen pen(scaleColor);
    pen.setCapStyle(Qt::RoundCap);
    GaugeScale::round(startAngle, endAngle).drawTicks(painter, pen, scaleMajor, scaleMinor, {1.5, 72, 85}, {0.5, 72, 77});
}

void GaugePanel::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(scaleColor);
    // The range limits are painted into the kept face, so new limits show only once it is redrawn.
    GaugeScale::round(startAngle, endAngle).drawNumbers(painter, 95, scaleMajor, gauge->minValue, gauge->maxValue,
        [this](double number) { return QString::number(number, 'f', scalePrecision); });
    painter->restore();
}

void GaugePanel::drawPointer(QPainter *painter)
{
    // Unrotated, the kite points straight down, as y grows downwards: its tip is 70 units from the
    // centre and its tail 8 units behind it.
    static const QPolygonF kite({QPointF(-5, 0), QPointF(0, -8), QPointF(5, 0), QPointF(0, 70)});

    const double angle = GaugeScale::round(startAngle, endAngle).angleOf(gauge->drawnFraction());
    GaugePointer::fill(painter, pointerColor, kite, 1, angle);
}

void GaugePanel::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    // The value's box spans y from about 28.6 to 57.1 and the caption's from 40 to 80. The boxes
    // overlap, but the centred lines sit near 43 and 60.
    painter->drawText(QRectF(-100, 100 / 3.5, 200, 100 / 3.5), Qt::AlignCenter, valueText());
    painter->setFont(textFont);
    painter->drawText(QRectF(-100, 40, 200, 40), Qt::AlignCenter, text);
    painter->restore();
}

QString GaugePanel::valueText() const
{
    // This text is also the cover's key. With precision 0, moving from 12.3 to 12.4 gives the same
    // text, so the kept picture still fits while the pointer moves.
    const QString value = QString("%1").arg(gauge->currentValue, 0, 'f', precision);
    // Both arguments are substituted in one call, so a unit that itself contains "%1" is left as
    // it is.
    return QString("%1 %2").arg(value, unit);
}

void GaugePanel::changeFace()
{
    face->invalidate();
    update();
}

void GaugePanel::changeCover()
{
    // Needed for the caption and the text colour, which the key does not contain; without it the
    // old picture would stay until the value text changed.
    cover->invalidate();
    update();
}

int GaugePanel::getPrecision() const { return precision; }
int GaugePanel::getScalePrecision() const { return scalePrecision; }
int GaugePanel::getScaleMajor() const { return scaleMajor; }
int GaugePanel::getScaleMinor() const { return scaleMinor; }
int GaugePanel::getStartAngle() const { return startAngle; }
int GaugePanel::getEndAngle() const { return endAngle; }
int GaugePanel::getRingWidth() const { return ringWidth; }
QColor GaugePanel::getRingColor() const { return ringColor; }
QColor GaugePanel::getScaleColor() const { return scaleColor; }
QColor GaugePanel::getPointerColor() const { return pointerColor; }
QColor GaugePanel::getBgColor() const { return bgColor; }
QColor GaugePanel::getTextColor() const { return textColor; }
QString GaugePanel::getUnit() const { return unit; }
QString GaugePanel::getText() const { return text; }

QSize GaugePanel::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugePanel::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugePanel::setPrecision(int precision)
{
    // A precision above 3 is ignored, not clamped. The new one alters the value text, and so the
    // cover's key, making update() enough.
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        update();
    }
}

void GaugePanel::setScalePrecision(int scalePrecision)
{
    if (scalePrecision <= 2 && assignChanged(this->scalePrecision, scalePrecision)) {
        changeFace();
    }
}

void GaugePanel::setScaleMajor(int scaleMajor)
{
    // A division count of 0 or less is ignored and the previous one stays.
    if (scaleMajor > 0 && assignChanged(this->scaleMajor, scaleMajor)) {
        changeFace();
    }
}

void GaugePanel::setScaleMinor(int scaleMinor)
{
    if (scaleMinor > 0 && assignChanged(this->scaleMinor, scaleMinor)) {
        changeFace();
    }
}

void GaugePanel::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugePanel::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugePanel::setRingWidth(int ringWidth)
{
    if (assignChanged(this->ringWidth, ringWidth)) {
        changeFace();
    }
}

void GaugePanel::setRingColor(const QColor &ringColor)
{
    if (assignChanged(this->ringColor, ringColor)) {
        changeFace();
    }
}

void GaugePanel::setScaleColor(const QColor &scaleColor)
{
    if (assignChanged(this->scaleColor, scaleColor)) {
        changeFace();
    }
}

void GaugePanel::setPointerColor(const QColor &pointerColor)
{
    if (assignChanged(this->pointerColor, pointerColor)) {
        // The pointer is in neither kept picture, so a repaint is enough.
        update();
    }
}

void GaugePanel::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void GaugePanel::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeCover();
    }
}

void GaugePanel::setUnit(const QString &unit)
{
    if (assignChanged(this->unit, unit)) {
        // The unit is part of the value text, so the key changes with it and the cover needs no
        // invalidating.
        update();
    }
}

void GaugePanel::setText(const QString &text)
{
    if (assignChanged(this->text, text)) {
        changeCover();
    }
}
