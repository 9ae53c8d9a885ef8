/*
 * Paints a ring gauge with a number or text in its middle. Painting, colour choice and the printed
 * number all read glide->currentValue, so they agree with one another while the value is gliding.
 * The figure is drawn in a square design box of 200 units around the origin, scaled to the shorter
 * side of the widget, and kept in face under the drawn value as its key. Setters that alter the
 * look must therefore end in changeFace, and those that alter the room in the centre in
 * changeFont, which calls changeFace itself.
 */
#include "progressring.h"

#include "cache/facecache.h"
#include "motion/animatedvalue.h"
#include "values/assign.h"
#include "values/valuerange.h"

#include <QPainter>
#include <QTimer>

ProgressRing::ProgressRing(QWidget *parent)
    : QWidget(parent)
    , precision(0)
    , clipCenter(false)
    , clockWise(true)
    , showPercent(false)
    , alarmMode(0)
    , startAngle(90)
    , ringPadding(3)
    , ringWidth(15)
    , bgColor(250, 250, 250)
    , textColor(50, 50, 50)
    , ringColor(23, 160, 134)
    , ringBgColor(250, 250, 250)
    , circleColor(240, 240, 240)
    , ringValue1(10)
    , ringValue2(30)
    , ringValue3(70)
    , ringColor1(24, 189, 155)
    , ringColor2(255, 192, 0)
    , ringColor3(255, 107, 107)
    , glide(new AnimatedValue(this, true))
    , face(new KeyedFace<double>)
{
    connect(glide->timer, &QTimer::timeout, this, &ProgressRing::updateValue);
    setFont(QFont(QStringLiteral("Arial"), 8));
    // Has to follow the initialisers: it computes the text size from ringWidth, ringPadding and
    // showPercent, and invalidates face, which must exist by then.
    changeFont();
}

ProgressRing::~ProgressRing() = default;

ZEB_ANIMATED_RANGE_MEMBERS(ProgressRing, glide)
ZEB_ANIMATED_VALUE_MEMBERS(ProgressRing, glide, int)
ZEB_ANIMATED_ANIMATION_MEMBERS(ProgressRing, glide)

void ProgressRing::paintEvent(QPaintEvent *)
{
    const int width = this->width();
    const int height = this->height();
    const int side = qMin(width, height);

    // The whole figure follows the drawn value and the settings only; repaints that change
    // neither (a window uncovered, a parent repainting) blit it.
    QPainter painter(this);
    // Only the drawn value is the key. Any other setting read inside the lambda has to invalidate
    // the face when it changes, or the old picture stays.
    face->draw(&painter, this, glide->currentValue, [this, width, height, side](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p->translate(width / 2, height / 2);
        // A 300 x 100 widget gets its origin at (150, 50) and a scale of 0.5, so the outer disc of
        // 99 units has a radius of 49.5 pixels.
        p->scale(side / 200.0, side / 200.0);
        // The order matters: the ring is painted as pies reaching the centre, and the discs drawn
        // after it cover their inner part so that only a band remains. The text comes last, on top
        // of the centre disc.
        drawBg(p);
        drawRing(p);
        drawPadding(p);
        drawCircle(p);
        drawValue(p);
    });
}

void ProgressRing::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    // Without padding the ring reaches the edge of this disc, so the disc takes the ring's own
    // background; otherwise it shows as a rim outside the ring.
    painter->setBrush(ringPadding != 0 ? bgColor : ringBgColor);
    painter->drawEllipse(QPointF(0, 0), 99, 99);
    painter->restore();
}

void ProgressRing::drawRing(QPainter *painter)
{
    const double current = glide->currentValue;
    const double radius = 99.0 - ringPadding;
    const QRectF rect(-radius, -radius, radius * 2, radius * 2);

    // The share of the range in degrees: 25 on 0..100 fills 90 and leaves 270. The range must not
    // be empty, as its span is the divisor.
    double filled = (current - glide->minValue) / (glide->maxValue - glide->minValue) * 360;
    double rest = 360 - filled;
    // Negative spans run the other way from the same start: with startAngle 90, a quarter covers
    // 90 down to 0 degrees clockwise, and 90 up to 180 counter-clockwise.
    if (!clockWise) {
        filled = -filled;
        rest = -rest;
    }

    QColor color = ringColor;
    // The limits are compared with the value itself, not its percentage. With the default limits,
    // mode 1 changes colour at 30 and at 70 and leaves ringValue1 out; mode 2 uses ringColor1 up
    // to 10, ringColor2 up to 30 and ringColor3 above, leaving ringValue3 out. Any other mode
    // keeps ringColor.
    if (alarmMode == 1) {
        color = current >= ringValue3 ? ringColor3 : current >= ringValue2 ? ringColor2 : ringColor1;
    } else if (alarmMode == 2) {
        color = current <= ringValue1 ? ringColor1 : current <= ringValue2 ? ringColor2 : ringColor3;
    }

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    // drawPie counts in sixteenths of a degree, counter-clockwise from three o'clock. The
    // clockwise quarter from 90 is thus drawn from 0 with a span of 1440.
    painter->drawPie(rect, ValueRange::toInt((startAngle - filled) * 16), ValueRange::toInt(filled * 16));
    painter->setBrush(ringBgColor);
    painter->drawPie(rect, ValueRange::toInt((startAngle - filled - rest) * 16), ValueRange::toInt(rest * 16));
    painter->restore();
}

void ProgressRing::drawPadding(QPainter *painter)
{
    if (ringPadding <= 0) {
        return;
    }

    // The inner edge of the ring: 81 by default. The centre disc of 78 is drawn over it, leaving a
    // gap of 3 units in bgColor.
    const double radius = 99.0 - ringPadding - ringWidth;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(bgColor);
    painter->drawEllipse(QPointF(0, 0), radius, radius);
    painter->restore();
}

void ProgressRing::drawCircle(QPainter *painter)
{
    const double radius = centerRadius();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(circleColor);
    painter->drawEllipse(QPointF(0, 0), radius, radius);
    painter->restore();
}

void ProgressRing::drawValue(QPainter *painter)
{
    const double current = glide->currentValue;
    // A text that has been set takes the place of the number; an empty one brings the number back.
    QString shown = text;
    if (shown.isEmpty()) {
        if (showPercent) {
            // A value of 50 on 0..200 is shown as 25%.
            const double percent = (current - glide->minValue) * 100 / (glide->maxValue - glide->minValue);
            shown = QStringLiteral("%1%").arg(percent, 0, 'f', precision);
        } else {
            shown = QStringLiteral("%1").arg(current, 0, 'f', precision);
        }
    }

    const double radius = centerRadius();
    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    painter->drawText(QRectF(-radius, -radius, radius * 2, radius * 2), Qt::AlignCenter, shown);
    painter->restore();
}

// In double, as all the ring's geometry: the width and the padding may be set to any int.
double ProgressRing::centerRadius() const
{
    // The padding counts twice, outside and inside the ring: 99 - 15 - 6 = 78 by default.
    return 99.0 - ringWidth - 2.0 * ringPadding;
}

// The centre text uses the application's default family, not the widget font.
void ProgressRing::changeFont()
{
    // By default the size is 78 - 6 = 72 units, or 78 - 20 = 58 with the percent sign, which needs
    // more width.
    valueFont = QFont();
    // QFont refuses a pixel size below 1; a ring that fills the disc still paints.  Text
    // taller than the design box shows nothing more, and a negative width or padding would
    // ask for glyphs billions of pixels high.
    valueFont.setPixelSize(ValueRange::toInt(qBound(1.0, centerRadius() - (showPercent ? 20 : 6), 200.0)));
    changeFace();
}

int ProgressRing::getPrecision() const { return precision; }
QString ProgressRing::getText() const { return text; }
bool ProgressRing::getClipCenter() const { return clipCenter; }
bool ProgressRing::getClockWise() const { return clockWise; }
bool ProgressRing::getShowPercent() const { return showPercent; }
int ProgressRing::getAlarmMode() const { return alarmMode; }
int ProgressRing::getStartAngle() const { return startAngle; }
int ProgressRing::getRingPadding() const { return ringPadding; }
int ProgressRing::getRingWidth() const { return ringWidth; }
QColor ProgressRing::getBgColor() const { return bgColor; }
QColor ProgressRing::getTextColor() const { return textColor; }
QColor ProgressRing::getRingColor() const { return ringColor; }
QColor ProgressRing::getRingBgColor() const { return ringBgColor; }
QColor ProgressRing::getCircleColor() const { return circleColor; }
int ProgressRing::getRingValue1() const { return ringValue1; }
int ProgressRing::getRingValue2() const { return ringValue2; }
int ProgressRing::getRingValue3() const { return ringValue3; }
QColor ProgressRing::getRingColor1() const { return ringColor1; }
QColor ProgressRing::getRingColor2() const { return ringColor2; }
QColor ProgressRing::getRingColor3() const { return ringColor3; }

QSize ProgressRing::sizeHint() const
{
    return QSize(200, 200);
}

QSize ProgressRing::minimumSizeHint() const
{
    return QSize(20, 20);
}

void ProgressRing::setPrecision(int precision)
{
    // More than 3 decimals is refused and the former precision stays.
    if (precision <= 3 && assignChanged(this->precision, precision)) {
        changeFace();
    }
}

void ProgressRing::setText(const QString &text)
{
    if (assignChanged(this->text, text)) {
        changeFace();
    }
}

void ProgressRing::setClipCenter(bool clipCenter)
{
    if (assignChanged(this->clipCenter, clipCenter)) {
        changeFace();
    }
}

void ProgressRing::setClockWise(bool clockWise)
{
    if (assignChanged(this->clockWise, clockWise)) {
        changeFace();
    }
}

void ProgressRing::setShowPercent(bool showPercent)
{
    // The percent sign changes the text size too, so the font is recomputed rather than just the
    // face.
    if (assignChanged(this->showPercent, showPercent)) {
        changeFont();
    }
}

void ProgressRing::setAlarmMode(int alarmMode)
{
    if (assignChanged(this->alarmMode, alarmMode)) {
        changeFace();
    }
}

void ProgressRing::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void ProgressRing::setRingPadding(int ringPadding)
{
    // Moves the edge of the centre disc by twice the change, and the text size with it.
    if (assignChanged(this->ringPadding, ringPadding)) {
        changeFont();
    }
}

void ProgressRing::setRingWidth(int ringWidth)
{
    if (assignChanged(this->ringWidth, ringWidth)) {
        changeFont();
    }
}

void ProgressRing::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void ProgressRing::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void ProgressRing::setRingColor(const QColor &ringColor)
{
    if (assignChanged(this->ringColor, ringColor)) {
        changeFace();
    }
}

void ProgressRing::setRingBgColor(const QColor &ringBgColor)
{
    if (assignChanged(this->ringBgColor, ringBgColor)) {
        changeFace();
    }
}

void ProgressRing::setCircleColor(const QColor &circleColor)
{
    if (assignChanged(this->circleColor, circleColor)) {
        changeFace();
    }
}

void ProgressRing::setRingValue1(int ringValue1)
{
    // The three limits are stored without comparing them with each other; drawRing tests them in a
    // fixed order, so the first match decides the colour.
    if (assignChanged(this->ringValue1, ringValue1)) {
        changeFace();
    }
}

void ProgressRing::setRingValue2(int ringValue2)
{
    if (assignChanged(this->ringValue2, ringValue2)) {
        changeFace();
    }
}

void ProgressRing::setRingValue3(int ringValue3)
{
    if (assignChanged(this->ringValue3, ringValue3)) {
        changeFace();
    }
}

void ProgressRing::setRingColor1(const QColor &ringColor1)
{
    if (assignChanged(this->ringColor1, ringColor1)) {
        changeFace();
    }
}

void ProgressRing::setRingColor2(const QColor &ringColor2)
{
    if (assignChanged(this->ringColor2, ringColor2)) {
        changeFace();
    }
}

void ProgressRing::setRingColor3(const QColor &ringColor3)
{
    if (assignChanged(this->ringColor3, ringColor3)) {
        changeFace();
    }
}

void ProgressRing::changeFace()
{
    // update() alone would not do: with the drawn value unchanged, the next paint would find the
    // key it already has and blit the old picture.
    face->invalidate();
    update();
}
