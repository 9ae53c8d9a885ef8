/*
 * Draws a curved scale with a needle from geometry that is solved on demand and kept until
 * something it depends on changes. A paint fetches that geometry from layout(), then stacks the
 * cached ticks and numbers, the needle, and a cached cover that hides the needle's root. Setters
 * whose result is held in the geometry or a cached layer go through changeFace, which drops all
 * three; a new value or pointer colour only asks for a repaint. Ticks, needle and disc are drawn
 * in the scale's own coordinates and turned by toWidget(), while the numbers, the strip and the
 * value text are placed in widget coordinates and so stay upright.
 */
#include "rulerscale.h"

#include "cache/facecache.h"
#include "curvedscale_p.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/valuerange.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

RulerScale::RulerScale(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , borderWidth(6)
    , scaleMajor(0)
    , scaleMinor(0)
    , scaleColor(20, 20, 20)
    , scaleNumColor(0, 0, 0)
    , pointerColor(80, 80, 80)
    , borderColor(120, 120, 120)
    , coverColor(120, 120, 120)
    , textColor(250, 250, 250)
    , orientation(Qt::Horizontal | Qt::Vertical)
    , face(new FaceCache(true))
    , cover(new KeyedFace<double>(true))
{
    valueFont.setPixelSize(20);
}

// Has to stand where Layout, FaceCache and KeyedFace are complete, since the header only declares
// them and unique_ptr deletes them here.
RulerScale::~RulerScale() = default;

// The numbers need room for the widest of them: the layout measures a sample number, in the
// font they are drawn in, as it would stand at the bottom of the widget.  It is solved again
// when a setting, the font or the size changes.
const CurvedScale::Layout &RulerScale::layout()
{
    // Size and font can change without any setter of this class, so they are compared here. The
    // other inputs are not: their setters must reset solved through changeFace, or a stale layout
    // would be used.
    if (!solved || solved->widget != size() || solvedFont != font()) {
        solvedFont = font();
        const QRect text = fontMetrics().boundingRect(rect(), Qt::AlignBottom | Qt::AlignHCenter,
                                                      CurvedScale::sampleText(minValue, maxValue));
        solved = std::make_unique<CurvedScale::Layout>(
            CurvedScale::solve(size(), borderWidth, text.size(), minValue, maxValue, scaleMajor, scaleMinor, orientation));
    }
    return *solved;
}

// The ticks and numbers come from a cached face and what covers the needle from a layer
// cached until the value changes: only the needle is drawn anew on every frame.
void RulerScale::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const CurvedScale::Layout &scale = layout();
    // Leaves before any layer is drawn, as every drawing step below works from the solved arc.
    if (!scale.valid) {
        return;
    }
    face->draw(&painter, this, [this, &scale](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawTicks(p, scale);
        drawNumbers(p, scale);
    });
    drawNeedle(&painter, scale);
    cover->draw(&painter, this, value, [this, &scale](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawCover(p, scale);
    });
}

// All ticks start on one inner circle; the majors reach out to the arc, the minors stop
// short of it.
void RulerScale::drawTicks(QPainter *painter, const CurvedScale::Layout &scale)
{
    painter->save();
    // The true combines the turn with the transform the painter already has instead of replacing
    // it.
    painter->setTransform(scale.toWidget(), true);
    painter->translate(scale.centre);

    const double r = scale.radius;
    const double length = scale.tickLength;
    QPen majorPen(scaleColor, 1.5);
    majorPen.setCapStyle(Qt::RoundCap);
    QPen minorPen(scaleColor, 1);
    minorPen.setCapStyle(Qt::RoundCap);
    for (qint64 i = 0; i < scale.tickCount; ++i) {
        const bool major = scale.isMajor(i);
        painter->save();
        // With the centre as origin, a rotation lays the tick along the x axis, so its ends are
        // plain radii. The save and restore round each tick keep the rotations from adding up.
        painter->rotate(scale.rotation(scale.tickValue(i)));
        painter->setPen(major ? majorPen : minorPen);
        // With a radius of 100 and a tick length of 10, a major runs from 90 to 100 and a minor
        // from 90 to 96.
        painter->drawLine(QPointF(r - length, 0), QPointF(major ? r : r - 0.4 * length, 0));
        painter->restore();
    }
    painter->restore();
}

// Upright, each number stands centred on its arc point; turned, it starts a little right
// of it, centred on its height.
void RulerScale::drawNumbers(QPainter *painter, const CurvedScale::Layout &scale)
{
    painter->save();
    painter->setPen(scaleNumColor);
    const QTransform toWidget = scale.toWidget();
    const double w = width();
    const double h = height();
    // j counts major steps from zero, not from the minimum, so the numbers are multiples of the
    // step: with a major step of 20, j = -1 gives -20 and j = 3 gives 60.
    for (double j = scale.firstNumber; j <= scale.lastNumber; ++j) {
        // + 0.0 turns the -0 of ceil(-0.3) into 0, which reads "0".
        const double number = j * scale.major + 0.0;
        // Only the point is mapped, not the painter, so the text stays level when the scale is
        // turned.
        const QPointF at = toWidget.map(scale.arcPoint(number));
        const QString text = CurvedScale::numberText(number);
        if (scale.vertical) {
            painter->drawText(QRectF(at.x() + scale.textWidth / 4, at.y() - h, w, 2 * h), Qt::AlignLeft | Qt::AlignVCenter, text);
        } else {
            // The rectangle is a generous frame that the alignment anchors to the point: in a 200
            // x 60 widget a point at (100, 30) gives x from -100 to 300 and y from -30 to 30, so
            // the text is centred on 100 with its bottom at 30.
            painter->drawText(QRectF(at.x() - w, at.y() - h, 2 * w, h), Qt::AlignBottom | Qt::AlignHCenter, text);
        }
    }
    painter->restore();
}

// A bar 4 pixels thick from the centre with a pointed tip on the arc.
void RulerScale::drawNeedle(QPainter *painter, const CurvedScale::Layout &scale)
{
    painter->save();
    painter->setTransform(scale.toWidget(), true);
    painter->translate(scale.centre);
    painter->rotate(scale.rotation(value));
    painter->setPen(pointerColor);
    painter->setBrush(pointerColor);
    // Whole pixels: a radius of 87.6 puts the tip at 87, with the bar at full thickness up to 77
    // and tapering over the last 10.
    const double tip = std::trunc(scale.radius);
    painter->drawConvexPolygon(QPolygonF({QPointF(0, -2), QPointF(tip - 10, -2), QPointF(tip, 0), QPointF(tip - 10, 2), QPointF(0, 2)}));
    painter->restore();
}

void RulerScale::drawCover(QPainter *painter, const CurvedScale::Layout &scale)
{
    painter->save();
    painter->setPen(Qt::NoPen);

    // Strip, disc and text are painted in this order, so the disc may overlap the strip and the
    // figures stay on top. A border width of 0 or less draws no strip.
    if (borderWidth > 0) {
        const double b = DrawBounds::extent(borderWidth);
        painter->setBrush(borderColor);
        painter->drawRect(scale.vertical ? QRectF(0, 0, b, height()) : QRectF(0, height() - b, width(), b));
    }

    // The turn applies to the disc alone; it has to be undone before the value text, which is laid
    // out in widget coordinates.
    painter->save();
    painter->setTransform(scale.toWidget(), true);
    painter->setBrush(coverColor);
    const double radius = scale.coverRadius();
    painter->drawEllipse(scale.centre, radius, radius);
    painter->restore();

    painter->setFont(valueFont);
    painter->setPen(textColor);
    // A fifth of the widget, along the left edge when turned and the bottom edge otherwise.
    // Subtracting the rounded fifth keeps the box flush with the bottom: a height of 203 gives 40
    // rows from 163.
    const QRect box = scale.vertical ? QRect(0, 0, width() / 5, height()) : QRect(0, height() - height() / 5, width(), height() / 5);
    painter->drawText(box, Qt::AlignCenter, QString::number(value));
    painter->restore();
}

void RulerScale::changeFace()
{
    // Makes the next layout() solve again, as it cannot notice a changed setting by itself.
    solved.reset();
    face->invalidate();
    cover->invalidate();
    update();
}

int RulerScale::getMinValue() const { return minValue; }
int RulerScale::getMaxValue() const { return maxValue; }
int RulerScale::getValue() const { return value; }
int RulerScale::getBorderWidth() const { return borderWidth; }
int RulerScale::getScaleMajor() const { return scaleMajor; }
int RulerScale::getScaleMinor() const { return scaleMinor; }
QColor RulerScale::getScaleColor() const { return scaleColor; }
QColor RulerScale::getScaleNumColor() const { return scaleNumColor; }
QColor RulerScale::getPointerColor() const { return pointerColor; }
QColor RulerScale::getBorderColor() const { return borderColor; }
QColor RulerScale::getCoverColor() const { return coverColor; }
QColor RulerScale::getTextColor() const { return textColor; }
Qt::Orientations RulerScale::getOrientation() const { return orientation; }

QSize RulerScale::sizeHint() const
{
    return QSize(200, 60);
}

QSize RulerScale::minimumSizeHint() const
{
    return QSize(80, 60);
}

void RulerScale::setRange(int minValue, int maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    // The new bounds are already stored, as setValue clamps against them: a value of 80 on 0..100
    // becomes 50 when the range shrinks to 0..50. The faces are dropped even if the value stays,
    // because ticks and numbers depend on the range.
    setValue(ValueRange::clamp(value, this->minValue, this->maxValue));
    changeFace();
}

// Supplies setMinValue and setMaxValue.
ZEB_INT_RANGE_BOUNDS(RulerScale)

void RulerScale::setValue(int value)
{
    // Since equality is tested before clamping, setting 150 while the value is 100 on 0..100 still
    // emits valueChanged(100).
    if (!ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        return;
    }
    // No changeFace is needed: the ticks do not depend on the value, the needle is drawn on each
    // paint and the cover is keyed by the value.
    update();
    emit valueChanged(this->value);
}

void RulerScale::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        changeFace();
    }
}

void RulerScale::setScaleMajor(int scaleMajor)
{
    // The sign is tested first, so a refused step is never stored.
    if (scaleMajor > 0 && assignChanged(this->scaleMajor, scaleMajor)) {
        changeFace();
    }
}

void RulerScale::setScaleMinor(int scaleMinor)
{
    if (scaleMinor > 0 && assignChanged(this->scaleMinor, scaleMinor)) {
        changeFace();
    }
}

void RulerScale::setScaleColor(const QColor &scaleColor)
{
    if (assignChanged(this->scaleColor, scaleColor)) {
        changeFace();
    }
}

void RulerScale::setScaleNumColor(const QColor &scaleNumColor)
{
    if (assignChanged(this->scaleNumColor, scaleNumColor)) {
        changeFace();
    }
}

void RulerScale::setPointerColor(const QColor &pointerColor)
{
    if (assignChanged(this->pointerColor, pointerColor)) {
        // The needle is in no cached layer, so a repaint shows the new colour.
        update();
    }
}

void RulerScale::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        // The cover's key is the value alone, so a new colour would not show until the value
        // changed if the layer were not dropped here.
        changeFace();
    }
}

void RulerScale::setCoverColor(const QColor &coverColor)
{
    if (assignChanged(this->coverColor, coverColor)) {
        changeFace();
    }
}

void RulerScale::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void RulerScale::setOrientation(const Qt::Orientations &orientation)
{
    if (assignChanged(this->orientation, orientation)) {
        // The direction is an input to the solved layout, so the geometry has to go along with the
        // pictures.
        changeFace();
    }
}
