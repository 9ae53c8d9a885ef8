/*
 * Paints a speedometer from two kept picture layers and a child LCD. The face layer holds the
 * background, ring, ticks and numbers and depends only on properties. The pointer layer is keyed
 * by the drawn value, so a glide redraws it alone. The gauge's timer moves the drawn value, the
 * paint then draws the layers, passes a changed read-out to the LCD and finally reports itself to
 * the LCD's picture keeper. Setters store a changed property and drop just the layers showing it,
 * through changeFace or changePointer.
 */
#include "gaugespeed.h"

#include "cache/childpictures.h"
#include "cache/facecache.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "values/assign.h"

#include <QLCDNumber>
#include <QEvent>
#include <QPainter>
#include <QTimer>

GaugeSpeed::GaugeSpeed(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, true, 0.5))
    , precision(2)
    , digitCount(5)
    , scaleMajor(8)
    , scaleMinor(1)
    , startAngle(50)
    , endAngle(50)
    , ringWidth(10)
    , ringPercentStart(25)
    , ringPercentMid(50)
    , ringPercentEnd(25)
    , ringColorStart(2, 242, 177)
    , ringColorMid(45, 196, 248)
    , ringColorEnd(254, 68, 138)
    , pointerColor(178, 221, 253)
    , bgColor(Qt::transparent)
    , textColor(50, 50, 50)
    , unit(QStringLiteral("M"))
    , text(QStringLiteral("Mbps"))
    , face(new FaceCache)
    , pointer(new KeyedFace<double>(true))
    , digits(new ChildPictures(this))
{
    // Each tick of the glide runs updateValue, which comes from the animation macro below.
    connect(gauge->timer, &QTimer::timeout, this, &GaugeSpeed::updateValue);

    textFont = font();
    textFont.setPixelSize(12);

    // A child of the gauge, so Qt deletes it with its parent.
    lcdValue = new QLCDNumber(this);
    lcdValue->setDigitCount(digitCount);
    lcdValue->setSegmentStyle(QLCDNumber::Flat);
    lcdValue->setFrameShape(QFrame::NoFrame);
    lcdValue->setStyleSheet(QString("color:%1;").arg(textColor.name()));
    // Remembering the text displayed here lets the first paint skip the LCD when the drawn value
    // has not moved since.
    shownReadout = readout();
    lcdValue->display(shownReadout);
    // Drawing the LCD's segments costs more than the rest of the gauge.  The read-out follows
    // the drawn value inside the gauge's paint, so its picture is made after that paint, just
    // before the LCD paints.
    digits->keep(lcdValue, ChildPictures::Made::AfterControl);
}

// Defaulted here because the header only forward-declares the types held by the unique_ptr
// members, and destroying them needs the full types.
GaugeSpeed::~GaugeSpeed() = default;

// These macros supply the range, value and animation members declared in the header, all working
// on `gauge`; int is the argument type of this class's valueChanged.
ZEB_GAUGE_RANGE_MEMBERS(GaugeSpeed)
ZEB_GAUGE_VALUE_MEMBERS(GaugeSpeed, int)
ZEB_GAUGE_ANIMATION_MEMBERS(GaugeSpeed)

// The face and what moves with the drawn value are two layers: a paint at rest blits both,
// a gliding frame redraws the small one only.
void GaugeSpeed::paintEvent(QPaintEvent *)
{
    const int width = this->width();
    const int height = this->height();
    const int side = qMin(width, height);
    // Puts the origin at the widget's centre and makes the shorter side 200 units long. In a 400
    // by 300 widget the origin is (200, 150) and the scale 1.5, so a radius of 100 covers 150
    // pixels.
    auto toDial = [width, height, side](QPainter *p) {
        p->translate(width / 2, height / 2);
        p->scale(side / 200.0, side / 200.0);
    };

    QPainter painter(this);
    face->draw(&painter, this, [this, width, height, toDial](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // The fill is in widget pixels and covers the corners too, so it has to come before the
        // dial transform.
        if (bgColor != Qt::transparent) {
            p->fillRect(QRect(0, 0, width, height), bgColor);
        }
        toDial(p);
        drawRing(p);
        drawScale(p);
        drawScaleNum(p);
    });
    // The key is the drawn value, not the set one, so the layer follows every step of a glide.
    pointer->draw(&painter, this, gauge->currentValue, [this, toDial](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        toDial(p);
        drawPointer(p);
        drawValue(p);
    });
    // The LCD must hold this frame's text before the gauge's paint is reported as done, since its
    // picture is made after that.
    showReadout();
    digits->paintedControl(&painter);
}

// The fonts made from the widget's font follow a new one, set here or inherited from the
// parent; the kept pictures drawn in them are dropped as for any new font.
void GaugeSpeed::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // Only the pixel size is fixed; family, weight and style follow the widget. The painter is
        // scaled to the dial, so the caption still grows with the gauge.
        textFont = font();
        textFont.setPixelSize(12);
    }
    QWidget::changeEvent(event);
}

void GaugeSpeed::resizeEvent(QResizeEvent *)
{
    const int width = this->width();
    const int height = this->height();
    // At 200 by 200 the LCD is 57 wide and 33 high, placed at (71, 134), which leaves one LCD
    // height free below it.
    const int lcdWidth = int(width / 3.5);
    const int lcdHeight = height / 6;
    lcdValue->setGeometry((width - lcdWidth) / 2, height - 2 * lcdHeight, lcdWidth, lcdHeight);
}

GaugeSpeed::Percents GaugeSpeed::checkPercent() const
{
    // Widening the first term makes the whole sum 64-bit, so large percentages cannot overflow it.
    // A sum below 100 is kept: 20, 30 and 20 leave the last 30 percent of the scale without a
    // ring.
    if (qint64(ringPercentStart) + ringPercentMid + ringPercentEnd > 100) {
        return {25, 50, 25};
    }
    return {ringPercentStart, ringPercentMid, ringPercentEnd};
}

void GaugeSpeed::drawRing(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(startAngle, endAngle);
    const Percents percents = checkPercent();
    // With both angles at 50 the scale spans 260 degrees, and 25, 50 and 25 percent become 65, 130
    // and 65 degrees.
    const double lengthStart = percents.start * scale.span / 100;
    const double lengthMid = percents.mid * scale.span / 100;
    const double lengthEnd = percents.end * scale.span / 100;
    // The pen is centred on the arc: a width of 10 gives radius 90 and a band from 85 to 95,
    // inside the dial's 100.
    const double radius = 100.0 - ringWidth;
    const QRectF rect(-radius, -radius, radius * 2, radius * 2);

    painter->save();
    painter->setBrush(Qt::NoBrush);
    // Flat caps end each stretch exactly at its angle; other caps would run into the neighbouring
    // colour.
    QPen pen(ringColorStart, ringWidth, Qt::SolidLine, Qt::FlatCap);
    painter->setPen(pen);
    painter->drawArc(rect, scale.arcStart(0, lengthStart), GaugeScale::arcSpan(lengthStart));
    pen.setColor(ringColorMid);
    painter->setPen(pen);
    painter->drawArc(rect, scale.arcStart(lengthStart, lengthMid), GaugeScale::arcSpan(lengthMid));
    pen.setColor(ringColorEnd);
    painter->setPen(pen);
    painter->drawArc(rect, scale.arcStart(lengthStart + lengthMid, lengthEnd), GaugeScale::arcSpan(lengthEnd));
    painter->restore();
}

void GaugeSpeed::drawScale(QPainter *painter)
{
    // The thresholds count all intervals while k counts the major ticks only, so with
    // minor divisions the start colour reaches past the start stretch of the ring.
    const Percents percents = checkPercent();
    // Eight intervals have nine ticks, which the +1, -1 and +1 below account for. With 25, 50 and
    // 25 percent the counts are 3, 3 and 3: ticks 0 to 2 take the start colour, 3 to 5 the middle
    // one and 6 to 8 the end one.
    const qint64 steps = qint64(scaleMajor) * scaleMinor;
    const qint64 countStart = qint64(double(steps) * percents.start / 100.0 + 1);
    const qint64 countMid = qint64(double(steps) * percents.mid / 100.0 - 1);
    const qint64 countEnd = qint64(double(steps) * percents.end / 100.0 + 1);

    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    GaugeScale::round(startAngle, endAngle).drawTicks(painter, pen, scaleMajor, scaleMinor, {1.5, 81, 94}, {0.5, 89, 94},
        [&](QPen &pen, int k) {
            if (k < countStart) {
                pen.setColor(ringColorStart);
            } else if (k < countStart + countMid) {
                pen.setColor(ringColorMid);
            } else if (k < countStart + countMid + countEnd) {
                pen.setColor(ringColorEnd);
            }
        });
}

void GaugeSpeed::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    // Labels are rounded to whole numbers, so on a range of 0 to 10 in eight divisions the 1.25
    // mark reads 1 followed by the unit.
    GaugeScale::round(startAngle, endAngle).drawNumbers(painter, 70, scaleMajor, gauge->minValue, gauge->maxValue,
        [this](double number) { return QString("%1%2").arg(number, 0, 'f', 0).arg(unit); });
    painter->restore();
}

void GaugeSpeed::drawPointer(QPainter *painter)
{
    // Unrotated, the long tip points down to six o'clock, where the scale's angles are counted
    // from; the short tail reaches 8 units past the centre.
    static const QPolygonF kite({QPointF(-5, 0), QPointF(0, -8), QPointF(5, 0), QPointF(0, 62)});

    const double angle = GaugeScale::round(startAngle, endAngle).angleOf(gauge->drawnFraction());
    GaugePointer::fill(painter, pointerColor, kite, 1, angle);
}

// The drawn value with `precision` decimals, its digits padded with zeros to five places
// in all (0 reads 00.00), and the sign in front of them.  Nothing is ever cut off.
QString GaugeSpeed::readout() const
{
    // The sign is taken off first so the zeros go behind it: with one decimal, -3 becomes 3.0,
    // then 03.0, then -03.0. The sign counts as one of the five places. Longer text passes
    // unchanged, as 123.456 does with two decimals, giving 123.46.
    QString number = QString::number(gauge->currentValue, 'f', precision);
    const bool negative = number.startsWith('-');
    if (negative) {
        number.remove(0, 1);
    }
    number = number.rightJustified(negative ? 4 : 5, '0');
    return negative ? '-' + number : number;
}

void GaugeSpeed::drawValue(QPainter *painter)
{
    // Draws only the caption; the number itself is the LCD's. It follows drawPointer in the same
    // layer, so it lies over the pointer.
    painter->save();
    painter->setPen(textColor);
    painter->setFont(textFont);
    painter->drawText(QRectF(-100, 16, 200, 16), Qt::AlignCenter, text);
    painter->restore();
}

// The read-out follows the drawn value and shows every character of it.  The LCD is told
// only of a change, so a repaint at rest asks nothing of it.
void GaugeSpeed::showReadout()
{
    const QString text = readout();
    if (text != shownReadout) {
        shownReadout = text;
        // The LCD tells its value, not the characters it shows ("1" and "1.0").
        digits->changed(lcdValue);
        // The LCD is resized before it gets the text so that everything fits. The decimal point
        // takes a place: 123.46 needs six, and a later 12.50 brings the LCD back to `digitCount`
        // if that is five.
        lcdValue->setDigitCount(qMax(digitCount, int(text.size())));
        lcdValue->display(text);
    }
}

void GaugeSpeed::changeFace()
{
    // The pointer layer goes too, because the angles and the text colour show in both layers.
    face->invalidate();
    changePointer();
}

void GaugeSpeed::changePointer()
{
    // The key covers the drawn value alone, so a new colour or caption would stay unseen without
    // dropping the picture.
    pointer->invalidate();
    update();
}

int GaugeSpeed::getPrecision() const { return precision; }
int GaugeSpeed::getDigitCount() const { return digitCount; }
int GaugeSpeed::getScaleMajor() const { return scaleMajor; }
int GaugeSpeed::getScaleMinor() const { return scaleMinor; }
int GaugeSpeed::getStartAngle() const { return startAngle; }
int GaugeSpeed::getEndAngle() const { return endAngle; }
int GaugeSpeed::getRingWidth() const { return ringWidth; }
int GaugeSpeed::getRingPercentStart() const { return ringPercentStart; }
int GaugeSpeed::getRingPercentMid() const { return ringPercentMid; }
int GaugeSpeed::getRingPercentEnd() const { return ringPercentEnd; }
QColor GaugeSpeed::getRingColorStart() const { return ringColorStart; }
QColor GaugeSpeed::getRingColorMid() const { return ringColorMid; }
QColor GaugeSpeed::getRingColorEnd() const { return ringColorEnd; }
QColor GaugeSpeed::getPointerColor() const { return pointerColor; }
QColor GaugeSpeed::getBgColor() const { return bgColor; }
QColor GaugeSpeed::getTextColor() const { return textColor; }
QString GaugeSpeed::getUnit() const { return unit; }
QString GaugeSpeed::getText() const { return text; }

QSize GaugeSpeed::sizeHint() const
{
    // At this size one dial unit is one pixel.
    return QSize(200, 200);
}

QSize GaugeSpeed::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeSpeed::setPrecision(int precision)
{
    // Neither layer shows the decimals, so a repaint is enough: showReadout builds the new text
    // during it.
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        update();
    }
}

void GaugeSpeed::setDigitCount(int digitCount)
{
    if (assignChanged(this->digitCount, digitCount)) {
        // The member keeps the number asked for while the LCD gets at least the current text's
        // length: asking for 3 while 12.50 shows leaves it at 5.
        lcdValue->setDigitCount(qMax(digitCount, int(readout().size())));
        update();
    }
}

void GaugeSpeed::setScaleMajor(int scaleMajor)
{
    // The range test stands first because assignChanged stores the value; a refused number leaves
    // the property as it was.
    if (scaleMajor > 0 && assignChanged(this->scaleMajor, scaleMajor)) {
        changeFace();
    }
}

void GaugeSpeed::setScaleMinor(int scaleMinor)
{
    if (scaleMinor > 0 && assignChanged(this->scaleMinor, scaleMinor)) {
        changeFace();
    }
}

void GaugeSpeed::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugeSpeed::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugeSpeed::setRingWidth(int ringWidth)
{
    if (assignChanged(this->ringWidth, ringWidth)) {
        changeFace();
    }
}

void GaugeSpeed::setRingPercentStart(int ringPercentStart)
{
    // The sum is not tested here but in checkPercent while drawing, so the three percentages can
    // be set one by one in any order, even if they pass 100 on the way.
    if (ringPercentStart > 0 && assignChanged(this->ringPercentStart, ringPercentStart)) {
        changeFace();
    }
}

void GaugeSpeed::setRingPercentMid(int ringPercentMid)
{
    if (ringPercentMid > 0 && assignChanged(this->ringPercentMid, ringPercentMid)) {
        changeFace();
    }
}

void GaugeSpeed::setRingPercentEnd(int ringPercentEnd)
{
    if (ringPercentEnd > 0 && assignChanged(this->ringPercentEnd, ringPercentEnd)) {
        changeFace();
    }
}

void GaugeSpeed::setRingColorStart(const QColor &ringColorStart)
{
    if (assignChanged(this->ringColorStart, ringColorStart)) {
        changeFace();
    }
}

void GaugeSpeed::setRingColorMid(const QColor &ringColorMid)
{
    if (assignChanged(this->ringColorMid, ringColorMid)) {
        changeFace();
    }
}

void GaugeSpeed::setRingColorEnd(const QColor &ringColorEnd)
{
    if (assignChanged(this->ringColorEnd, ringColorEnd)) {
        changeFace();
    }
}

void GaugeSpeed::setPointerColor(const QColor &pointerColor)
{
    // The face does not show this colour, so its picture is kept.
    if (assignChanged(this->pointerColor, pointerColor)) {
        changePointer();
    }
}

void GaugeSpeed::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void GaugeSpeed::setTextColor(const QColor &textColor)
{
    if (!assignChanged(this->textColor, textColor)) {
        return;
    }
    // The LCD paints itself and takes its colour from the style sheet; the numbers and the caption
    // are recoloured by dropping both layers.
    lcdValue->setStyleSheet(QString("color:%1;").arg(textColor.name()));
    changeFace();
}

void GaugeSpeed::setUnit(const QString &unit)
{
    if (assignChanged(this->unit, unit)) {
        changeFace();
    }
}

void GaugeSpeed::setText(const QString &text)
{
    if (assignChanged(this->text, text)) {
        changePointer();
    }
}
