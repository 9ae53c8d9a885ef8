/*
 * Paints a gauge with a two-coloured band, a scale, a pointer and a hub that carries the value, in
 * three steps: the band with the scale, then the pointer, then all that lies over the pointer. The
 * first and last are pictures kept under a key, while the pointer is drawn directly on each paint.
 * The gauge object holds the range, the value and the currentValue that its timer moves, and the
 * band, pointer and text all read from it. Setters whose effect is inside a picture call
 * changeFace, because the keys hold only the band's number and the value text.
 */
#include "gaugesimple.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "glassoverlay_p.h"
#include "values/enumvalue.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

GaugeSimple::GaugeSimple(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, true, 3.0))
    , scaleMajor(10)
    , scaleMinor(10)
    , startAngle(45)
    , endAngle(45)
    , showUserValue(false)
    , userValue(80)
    , userValueColor(255, 107, 107)
    , usedColor(100, 184, 255)
    , freeColor(100, 100, 100)
    , scaleColor(10, 10, 10)
    , pointerColor(255, 107, 107)
    , textColor(250, 250, 250)
    , titleColor(50, 50, 50)
    , showOverlay(true)
    , overlayColor(255, 255, 255, 60)
    , pointerStyle(PointerStyle_Indicator)
    , face(new FaceCache(true))
    , glass(new GlassOverlay)
    , band(new KeyedFace<double>(true))
    , cover(new KeyedFace<QString>(true))
{
    // The timer belongs to gauge, which also holds the value being animated; this widget only
    // reacts to its ticks.
    connect(gauge->timer, &QTimer::timeout, this, &GaugeSimple::updateValue);

    setFont(QFont(QStringLiteral("Arial"), 9));
    // Pixel sizes are in design box units, so both texts scale with the gauge. changeEvent repeats
    // these lines, as the copies do not follow a later setFont by themselves.
    valueFont = font();
    valueFont.setPixelSize(20);
    titleFont = font();
    titleFont.setPixelSize(13);
}

GaugeSimple::~GaugeSimple() = default;

// The value and animation members, among them the setValue that setRange calls and the updateValue
// slot connected above, come from these two macros.
ZEB_GAUGE_VALUE_MEMBERS(GaugeSimple, double)
ZEB_GAUGE_ANIMATION_MEMBERS(GaugeSimple)

// A paint blits the band with the face, draws the pointer and blits what covers it: only
// the pointer is drawn anew on every frame.
void GaugeSimple::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    // With the user value shown the key stands still while the pointer moves, so the picture can
    // be reused. Otherwise the key follows currentValue and the band is drawn again as it moves,
    // with the scale and numbers taken from face.
    band->draw(&painter, this, showUserValue ? userValue : gauge->currentValue, [this](QPainter *p) {
        toDesignBox(p, this);
        drawArc(p);
        face->draw(p, this, [this](QPainter *f) {
            toDesignBox(f, this);
            drawScale(f);
            drawScaleNum(f);
        });
    });

    toDesignBox(&painter, this);
    // Comes between the two pictures: the pointer must lie over the band and scale, but its root
    // has to vanish under the hub. It is in neither picture, so moving it makes neither of them
    // stale.
    GaugePointer::drawStyle(this, &painter, pointerStyle, &GaugeSimple::drawPointerCircle, &GaugeSimple::drawPointerIndicator,
                            &GaugeSimple::drawPointerIndicatorR, &GaugeSimple::drawPointerTriangle);

    // The text has no decimals, so 41.6 and 42.3 both give 42 and share one picture. Title, hub
    // colours and overlay are not part of the key.
    cover->draw(&painter, this, valueText(), [this](QPainter *p) {
        toDesignBox(p, this);
        drawRoundCircle(p);
        drawCenterCircle(p);
        drawValue(p);
        if (!title.isEmpty()) {
            drawTitle(p);
        }
        if (showOverlay) {
            drawOverlay(p);
        }
    });
}

void GaugeSimple::changeEvent(QEvent *event)
{
    // The title and value fonts are separate copies of the widget font and would keep the old
    // family without this.
    if (event->type() == QEvent::FontChange) {
        valueFont = font();
        valueFont.setPixelSize(20);
        titleFont = font();
        titleFont.setPixelSize(13);
    }
    QWidget::changeEvent(event);
}

void GaugeSimple::drawArc(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(startAngle, endAngle);
    const double mark = showUserValue ? userValue : gauge->currentValue;
    // With both gaps at 45 the span is 270, so a mark at fraction 0.25 gives 67.5 used degrees and
    // leaves 202.5 for the rest.
    const double used = gauge->fraction(mark) * scale.span;
    const double rest = scale.span - used;
    // Radius 94 with a pen 10 wide covers 89 to 99, just inside the box's half width of 100.
    const QRectF rect(-94, -94, 188, 188);

    painter->save();
    painter->setBrush(Qt::NoBrush);
    QPen pen(showUserValue ? userValueColor : usedColor, 10, Qt::SolidLine, Qt::FlatCap);
    painter->setPen(pen);
    // QPainter sweeps counter-clockwise, so each arc starts at its far end. In the example the
    // used part starts at 2520 sixteenths and sweeps 1080; the rest starts at -720 and sweeps
    // 3240, ending at 2520, where the two meet. The flat caps keep either colour from running over
    // that joint.
    painter->drawArc(rect, scale.arcStart(0, used), GaugeScale::arcSpan(used));
    pen.setColor(freeColor);
    painter->setPen(pen);
    painter->drawArc(rect, scale.arcStart(used, rest), GaugeScale::arcSpan(rest));
    painter->restore();
}

void GaugeSimple::drawScale(QPainter *painter)
{
    QPen pen(scaleColor);
    pen.setCapStyle(Qt::RoundCap);
    // Ten by ten divisions give 101 ticks, 2.7 degrees apart over a span of 270. All end at radius
    // 60; the major ones reach further in, to 50.
    GaugeScale::round(startAngle, endAngle).drawTicks(painter, pen, scaleMajor, scaleMinor, {1.5, 50, 60}, {0.5, 55, 60});
}

void GaugeSimple::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(scaleColor);
    // Radius 75 puts the numbers between the ticks, which end at 60, and the band, which begins at
    // 89. Ten major divisions of 0..100 write 0, 10, and so on up to 100.
    GaugeScale::round(startAngle, endAngle).drawNumbers(painter, 75, scaleMajor, gauge->minValue, gauge->maxValue,
        [](double number) { return QString("%1").arg(number); });
    painter->restore();
}

double GaugeSimple::pointerAngle() const
{
    // Degrees clockwise from six o'clock. With both gaps at 45, a fraction of 0.5 gives 45 + 135 =
    // 180, straight up.
    return GaugeScale::round(startAngle, endAngle).angleOf(gauge->drawnFraction());
}

// Pointer shapes are laid out along the downward axis, as if pointing at six o'clock, and turned
// by pointerAngle. This one is 10 wide at the centre, where the hub hides it, and its tip reaches
// radius 75.
static const QPolygonF simpleNeedle({QPointF(-5, 0), QPointF(5, 0), QPointF(0, 75)});

void GaugeSimple::drawPointerCircle(QPainter *painter)
{
    // A circle 12 across, centred 42 from the middle, so it clears the hub, which ends at 25.
    GaugePointer::disc(painter, pointerColor, QRectF(-6, 36, 12, 12), 1, pointerAngle());
}

void GaugeSimple::drawPointerIndicator(QPainter *painter)
{
    GaugePointer::fill(painter, pointerColor, simpleNeedle, 0.8, pointerAngle());
}

void GaugeSimple::drawPointerIndicatorR(QPainter *painter)
{
    GaugePointer::needle(painter, pointerColor, simpleNeedle, 0, 75, 0.6, pointerAngle());
}

void GaugeSimple::drawPointerTriangle(QPainter *painter)
{
    // Runs from radius 45 to 55, so the tip overlaps the inner ends of the major ticks, which
    // begin at 50. Built once and reused on later paints.
    static const QPolygonF triangle({QPointF(-5, 45), QPointF(5, 45), QPointF(0, 55)});
    GaugePointer::fill(painter, pointerColor, triangle, 1, pointerAngle());
}

void GaugeSimple::drawRoundCircle(QPainter *painter)
{
    GaugePointer::disc(painter, pointerColor, 25, 0.6);
}

void GaugeSimple::drawCenterCircle(QPainter *painter)
{
    // Has to follow drawRoundCircle: at radius 20 it leaves a rim 5 wide of the larger disc, which
    // has the same colour.
    GaugePointer::disc(painter, pointerColor, 20);
}

void GaugeSimple::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter, valueText());
    painter->restore();
}

void GaugeSimple::drawTitle(QPainter *painter)
{
    painter->save();
    painter->setPen(titleColor);
    painter->setFont(titleFont);
    // The rectangle runs from y = 30 to 100, so the title is centred on y = 65, below the hub.
    painter->drawText(QRectF(-100, 30, 200, 70), Qt::AlignCenter, title);
    painter->restore();
}

void GaugeSimple::drawOverlay(QPainter *painter)
{
    glass->draw(painter, overlayColor, this);
}

QString GaugeSimple::valueText() const
{
    // Rounds to a whole number. It serves both as the cover's key and as the text drawn into it,
    // so the picture cannot show a number other than the one it is kept under.
    return QString::number(gauge->currentValue, 'f', 0);
}

void GaugeSimple::changeFace()
{
    // The band picture contains the face, so a change to the scale has to drop both.
    band->invalidate();
    face->invalidate();
    cover->invalidate();
    update();
}

int GaugeSimple::getScaleMajor() const { return scaleMajor; }
int GaugeSimple::getScaleMinor() const { return scaleMinor; }
int GaugeSimple::getStartAngle() const { return startAngle; }
int GaugeSimple::getEndAngle() const { return endAngle; }
bool GaugeSimple::getShowUserValue() const { return showUserValue; }
double GaugeSimple::getUserValue() const { return userValue; }
QColor GaugeSimple::getUserValueColor() const { return userValueColor; }
QColor GaugeSimple::getUsedColor() const { return usedColor; }
QColor GaugeSimple::getFreeColor() const { return freeColor; }
QColor GaugeSimple::getScaleColor() const { return scaleColor; }
QColor GaugeSimple::getPointerColor() const { return pointerColor; }
QColor GaugeSimple::getTextColor() const { return textColor; }
QColor GaugeSimple::getTitleColor() const { return titleColor; }
QString GaugeSimple::getTitle() const { return title; }
bool GaugeSimple::getShowOverlay() const { return showOverlay; }
QColor GaugeSimple::getOverlayColor() const { return overlayColor; }
GaugeSimple::PointerStyle GaugeSimple::getPointerStyle() const { return pointerStyle; }

QSize GaugeSimple::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeSimple::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeSimple::setRange(double minValue, double maxValue)
{
    if (!gauge->setRange(minValue, maxValue)) {
        return;
    }
    // After gauge has the new range, since the value is pulled into the stored bounds.
    setValue(gauge->pulledValue());
    // Assigned directly because setUserValue refuses a number outside the range instead of moving
    // it: a user value of 80 becomes 50 on 0..50. A refused range has already returned, so its
    // bounds never get to qBound.
    userValue = qBound(minValue, userValue, maxValue);
    changeFace();
}

void GaugeSimple::setScaleMajor(int scaleMajor)
{
    // Zero must not get in: the tick and number drawing divide by the major count, and the ticks
    // take a remainder by the minor one.
    if (scaleMajor > 0 && assignChanged(this->scaleMajor, scaleMajor)) {
        changeFace();
    }
}

void GaugeSimple::setScaleMinor(int scaleMinor)
{
    if (scaleMinor > 0 && assignChanged(this->scaleMinor, scaleMinor)) {
        changeFace();
    }
}

void GaugeSimple::setStartAngle(int startAngle)
{
    // Neither gap is limited. Once the two add up to more than 360 the span is negative and the
    // scale runs the other way: 200 and 200 give -40.
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugeSimple::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugeSimple::setShowUserValue(bool showUserValue)
{
    // The key alone would miss this switch when the user value equals the current value: the
    // number stays the same but the band's colour changes.
    if (assignChanged(this->showUserValue, showUserValue)) {
        changeFace();
    }
}

void GaugeSimple::setUserValue(double userValue)
{
    // Written so that a user value that is not a number is refused too.
    if (!(userValue >= gauge->minValue && userValue <= gauge->maxValue)) {
        return;
    }
    // A number outside the range was ignored above, so 120 on 0..100 keeps the old user value.
    if (assignChanged(this->userValue, userValue)) {
        changeFace();
    }
}

void GaugeSimple::setUserValue(int userValue)
{
    // The cast selects the double overload; without it the call would come back here forever.
    setUserValue(double(userValue));
}

void GaugeSimple::setUserValueColor(const QColor &userValueColor)
{
    if (assignChanged(this->userValueColor, userValueColor)) {
        changeFace();
    }
}

void GaugeSimple::setUsedColor(const QColor &usedColor)
{
    if (assignChanged(this->usedColor, usedColor)) {
        changeFace();
    }
}

void GaugeSimple::setFreeColor(const QColor &freeColor)
{
    if (assignChanged(this->freeColor, freeColor)) {
        changeFace();
    }
}

void GaugeSimple::setScaleColor(const QColor &scaleColor)
{
    if (assignChanged(this->scaleColor, scaleColor)) {
        changeFace();
    }
}

void GaugeSimple::setPointerColor(const QColor &pointerColor)
{
    // The pointer would pick up the colour on any repaint, but the two hub discs are in the cover
    // picture and have to be drawn again.
    if (assignChanged(this->pointerColor, pointerColor)) {
        changeFace();
    }
}

void GaugeSimple::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugeSimple::setTitleColor(const QColor &titleColor)
{
    if (assignChanged(this->titleColor, titleColor)) {
        changeFace();
    }
}

void GaugeSimple::setTitle(const QString &title)
{
    if (assignChanged(this->title, title)) {
        changeFace();
    }
}

void GaugeSimple::setShowOverlay(bool showOverlay)
{
    // The overlay is painted into the cover picture, so switching it on or off needs a new one
    // even though the text stays the same.
    if (assignChanged(this->showOverlay, showOverlay)) {
        changeFace();
    }
}

void GaugeSimple::setOverlayColor(const QColor &overlayColor)
{
    if (assignChanged(this->overlayColor, overlayColor)) {
        changeFace();
    }
}

void GaugeSimple::setPointerStyle(const PointerStyle &pointerStyle)
{
    if (assignEnumerator(this->pointerStyle, pointerStyle)) {
        // No picture contains the pointer, so a repaint is enough.
        update();
    }
}
