/*
 * Paints a round progress figure into a kept square image and puts that image over the background
 * colour on each paint. A paint checks whether the kept figure still fits the current place and
 * size, and runs the drawing steps again when it does not. The steps stack in a fixed order: base
 * disc or circle, progress, inner disc, then text, so the inner disc can cover the middle of the
 * pie and the text stays on top. Setters store a changed property and call changeFigure, which
 * drops the figure and asks for a repaint.
 */
#include "progressround.h"

#include "cache/cachebounds.h"
#include "cache/cachewatch.h"
#include "cache/keptimage.h"
#include "cache/pixelplace.h"
#include "values/enumvalue.h"
#include "values/valuerange.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <cmath>

// The two callbacks reach the figure through this, so figure has to exist before them and outlive
// them. The member order gives both: figure is declared ahead of figureHooks, hence built first
// and destroyed last.
ProgressRound::ProgressRound(QWidget *parent)
    : QWidget(parent)
    , bgColor(Qt::transparent)
    , textColor(255, 255, 255)
    , baseColor(100, 100, 100)
    , innerBgColor(40, 45, 48)
    , borderColor(255, 255, 255)
    , progressColor(34, 163, 169)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , precision(0)
    , nullPosition(90)
    , outlinePenWidth(1)
    , dataPenWidth(2)
    , barStyle(BarStyle_Donut)
    , format(QStringLiteral("%p"))
    , clockWise(true)
    , figure(new KeptImage)
    , figureHooks(new CacheHooks([this] { figure->forget(); }, [this] { figure->clear(); }))
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    figureHooks->watch(this);
}

// Defaulted here and not in the header, because the unique_ptr members need the complete KeptImage
// and CacheHooks types to delete them.
ProgressRound::~ProgressRound() = default;

// The background colour goes straight onto the widget over its whole area, including the strips
// beside the square in a widget that is not square. The figure follows, so the colour shows
// through its transparent corners. The size check at the end multiplies in 64 bits, as the pixel
// count of a huge image can exceed an int.
void ProgressRound::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int side = qMin(width(), height());
    const QPoint centre = rect().center();
    const QRect box(QPoint(centre.x() - side / 2, centre.y() - side / 2), QSize(side, side));
    // The figure is painted for the place within a pixel where its corner lands (see
    // PixelPlace); a painter that turns or scales otherwise than by the ratio draws it
    // through its transformation.
    const PixelPlace place = PixelPlace::of(&painter, PixelPlace::ratioOf(&painter, this), box.topLeft());
    if (!figure->shows(place, box.size())) {
        paintFigure(place, box);
    }

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bgColor);
    painter.drawRect(rect());
    if (place.exact()) {
        figure->blit(&painter, place);
    } else {
        painter.drawImage(box.topLeft(), figure->image());
    }

    // A figure larger than is kept is made for each paint.
    if (qint64(figure->image().width()) * figure->image().height() > CacheBounds::RoundFigurePixels) {
        figure->clear();
    }
}

// The figure is a square of the smaller side in widget pixels, made with as many pixels as
// the screen shows there: a figure of widget pixels stretched onto a screen of ratio 2 would
// be softer than every control beside it.  The steps share one painter without saving it: a
// pen set by one step is still in force in the next (the inner disc is outlined with
// whatever pen drew last).
void ProgressRound::paintFigure(const PixelPlace &place, const QRect &box)
{
    const double side = box.width();
    // The inset of 2 leaves room for the half of a pen's width that falls outside the outline: a
    // side of 200 gives a disc of 196, and the default data pen of 2 reaches 1 beyond it.
    const QRectF baseRect(2, 2, side - 4, side - 4);
    // Set before the steps run, since drawValue reads it as the upper limit of the text size.
    figureSide = box.width();
    figure->paintBox(this, place, box, [this, &box, &baseRect, side](QPainter *painter) {
        // The steps draw from the figure's corner.
        painter->translate(box.topLeft());
        painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

        rebuildDataBrushIfNeeded();
        drawBg(painter, baseRect);
        drawBase(painter, baseRect);
        drawProgress(painter, baseRect);

        QRectF innerRect;
        double innerRadius;
        calculateInnerRect(baseRect, side, innerRect, innerRadius);
        drawInnerBackground(painter, innerRect);
        drawValue(painter, innerRect, innerRadius);
    }, QImage::Format_ARGB32);
}

// With no stops the palette is left as it is.
void ProgressRound::rebuildDataBrushIfNeeded()
{
    if (gradientData.isEmpty()) {
        return;
    }

    // In StretchToDeviceMode coordinates run from 0 to 1 across the device, so 0.5, 0.5 is its
    // centre.
    QConicalGradient gradient(0.5, 0.5, nullPosition);
    gradient.setCoordinateMode(QGradient::StretchToDeviceMode);
    for (const QGradientStop &stop : qAsConst(gradientData)) {
        // A conical gradient advances counter-clockwise, so the positions are mirrored to make the
        // stops advance clockwise. With nullPosition at 90, a stop at 0.25 moves to 0.75, which is
        // 270 degrees on from twelve o'clock: three o'clock.
        gradient.setColorAt(1 - stop.first, stop.second);
    }

    QPalette palette = this->palette();
    palette.setBrush(QPalette::Highlight, gradient);
    setPalette(palette);
}

void ProgressRound::drawBg(QPainter *painter, const QRectF &)
{
    painter->fillRect(QRect(0, 0, figureSide, figureSide), Qt::transparent);
}

void ProgressRound::drawBase(QPainter *painter, const QRectF &baseRect)
{
    painter->setPen(QPen(baseColor, outlinePenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (barStyle == BarStyle_Line) {
        // Moving the circle in by half the pen width keeps the whole stroke inside baseRect.
        const double half = outlinePenWidth / 2;
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(baseRect.adjusted(half, half, -half, -half));
    } else {
        painter->setBrush(baseColor);
        painter->drawEllipse(baseRect);
    }
}

void ProgressRound::drawProgress(QPainter *painter, const QRectF &baseRect)
{
    // At the minimum there is no sector, and a pie of zero angle would still show its border as a
    // line from the centre to the rim.
    if (value == minValue) {
        return;
    }

    // The division relies on setRange refusing an empty range. A value of 25 on 0..100 gives 90
    // degrees. Qt counts positive angles counter-clockwise, so the calls below negate it: starting
    // at 90, a span of -90 runs clockwise from twelve to three o'clock.
    double angle = (value - minValue) / (maxValue - minValue) * 360;
    if (!clockWise) {
        angle = -angle;
    }
    // The same direction, in a number that stays small enough for the arc's int sixteenths.
    const double start = std::fmod(nullPosition, 360.0);

    if (barStyle == BarStyle_Line) {
        // The same inset as in drawBase, taken from the outline width and not the data width, so
        // the arc runs along the centre line of the circle beneath it.
        const double half = outlinePenWidth / 2;
        painter->setPen(QPen(progressColor, dataPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawArc(baseRect.adjusted(half, half, -half, -half), ValueRange::toInt(start * 16), ValueRange::toInt(-angle * 16));
        return;
    }

    // The path goes from the centre out to the rim, along the arc and back, so the border pen
    // outlines both straight edges of the sector as well as its curve.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(baseRect.center());
    path.arcTo(baseRect, start, -angle);
    path.lineTo(baseRect.center());

    painter->setBrush(progressColor);
    painter->setPen(QPen(borderColor, dataPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawPath(path);
}

// Both radius parameters hold full side lengths, which is why half their difference is the margin.
// A side of 200 gives a donut or pie an inner side of 150 at offset 25; the line style with an
// outline of 1 gets 199 at offset 0.5. The pie draws no inner disc but still uses this square to
// place and size its text.
void ProgressRound::calculateInnerRect(const QRectF &, double outerRadius, QRectF &innerRect, double &innerRadius)
{
    innerRadius = barStyle == BarStyle_Line ? outerRadius - outlinePenWidth : outerRadius * 0.75;
    const double delta = (outerRadius - innerRadius) / 2;
    innerRect = QRectF(delta, delta, innerRadius, innerRadius);
}

// No pen is set here, so the outline depends on the value: the border pen from drawProgress once
// there is a sector, and the base outline pen from drawBase at the minimum.
void ProgressRound::drawInnerBackground(QPainter *painter, const QRectF &innerRect)
{
    if (barStyle != BarStyle_Donut) {
        return;
    }
    painter->setBrush(innerBgColor);
    painter->drawEllipse(innerRect);
}

// The text shrinks as decimals are added, because the string gets longer. For an inner side of 150
// the size works out at 52.5 with no decimals and 28.5 with two; from four decimals on, the factor
// stays at its floor of 0.05, giving 7.5.
void ProgressRound::drawValue(QPainter *painter, const QRectF &innerRect, double innerRadius)
{
    if (format.isEmpty()) {
        return;
    }

    // Past a hundred decimals a number only grows zeros; an absurd precision would build a
    // string of billions of characters (or abort the number formatting outright).
    const int decimals = qMin(precision, 100);
    QString text;
    if (format == QLatin1String("%v")) {
        text = QString::number(value, 'f', decimals);
    } else if (format == QLatin1String("%p")) {
        text = QString::number((value - minValue) / (maxValue - minValue) * 100, 'f', decimals) + QLatin1Char('%');
    } else if (format == QLatin1String("%m")) {
        // Both ends of the range are counted, so 0..100 shows 101m.
        text = QString::number(maxValue - minValue + 1, 'f', decimals) + QLatin1Char('m');
    }

    QFont font;
    // QFont refuses a pixel size below 1; the text of a tiny figure is left out.  An absurd
    // outline width can make the inner size anything: no text is made taller than the figure.
    const double size = innerRadius * qMax(0.05, 0.35 - 0.08 * precision);
    const int pixelSize = ValueRange::toInt(qMin(size, double(figureSide)));
    if (text.isEmpty() || pixelSize < 1) {
        return;
    }
    font.setPixelSize(pixelSize);
    painter->setFont(font);
    painter->setPen(textColor);
    painter->drawText(innerRect, Qt::AlignCenter, text);
}

// Nothing is drawn here. update only schedules a paint, so several setters called in a row
// normally cost one new figure.
void ProgressRound::changeFigure()
{
    figure->forget();
    update();
}

QColor ProgressRound::getBgColor() const { return bgColor; }
QColor ProgressRound::getTextColor() const { return textColor; }
QColor ProgressRound::getBaseColor() const { return baseColor; }
QColor ProgressRound::getInnerBgColor() const { return innerBgColor; }
QColor ProgressRound::getBorderColor() const { return borderColor; }
QColor ProgressRound::getProgressColor() const { return progressColor; }
double ProgressRound::getMinValue() const { return minValue; }
double ProgressRound::getMaxValue() const { return maxValue; }
double ProgressRound::getValue() const { return value; }
int ProgressRound::getPrecision() const { return precision; }
double ProgressRound::getNullPosition() const { return nullPosition; }
double ProgressRound::getOutlinePenWidth() const { return outlinePenWidth; }
double ProgressRound::getDataPenWidth() const { return dataPenWidth; }
ProgressRound::BarStyle ProgressRound::getBarStyle() const { return barStyle; }
QString ProgressRound::getFormat() const { return format; }
bool ProgressRound::getClockWise() const { return clockWise; }
QGradientStops ProgressRound::getGradientData() const { return gradientData; }

QSize ProgressRound::sizeHint() const
{
    return QSize(200, 200);
}

QSize ProgressRound::minimumSizeHint() const
{
    return QSize(10, 10);
}

void ProgressRound::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFigure();
    }
}

void ProgressRound::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFigure();
    }
}

void ProgressRound::setBaseColor(const QColor &baseColor)
{
    if (assignChanged(this->baseColor, baseColor)) {
        changeFigure();
    }
}

void ProgressRound::setInnerBgColor(const QColor &innerBgColor)
{
    if (assignChanged(this->innerBgColor, innerBgColor)) {
        changeFigure();
    }
}

void ProgressRound::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changeFigure();
    }
}

void ProgressRound::setProgressColor(const QColor &progressColor)
{
    if (assignChanged(this->progressColor, progressColor)) {
        changeFigure();
    }
}

ZEB_RANGE_OVERLOADS(ProgressRound)

void ProgressRound::setRange(double minValue, double maxValue)
{
    if (!ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    // The new bounds are already stored, and setValue clamps against them: a value of 80 ends at
    // 50 when the range becomes 0..50.
    setValue(ValueRange::clamp(value, this->minValue, this->maxValue));
    // Needed even when the value stays put, since the sector and percentage depend on the bounds:
    // 50 is half of 0..100 but a quarter of 0..200.
    changeFigure();
}

void ProgressRound::setValue(double value)
{
    // The comparison uses the value as passed in. With 100 stored as the maximum, setting 150
    // counts as a change, is clamped back to 100 and still renews the figure.
    if (ValueRange::assign(this->value, value, minValue, maxValue, ValueRange::Unchanged::BeforeClamp)) {
        changeFigure();
    }
}

void ProgressRound::setPrecision(int precision)
{
    // drawValue counts on a precision of zero or more, as a negative one would enlarge the text
    // instead of shrinking it.
    if (precision >= 0 && assignChanged(this->precision, precision)) {
        changeFigure();
    }
}

void ProgressRound::setNullPosition(double nullPosition)
{
    // Angles beyond a full turn are kept as given, and drawProgress reduces them when it draws:
    // 450 starts at the same place as 90.
    if (ValueRange::isFinite(nullPosition) && assignChanged(this->nullPosition, nullPosition)) {
        changeFigure();
    }
}

void ProgressRound::setOutlinePenWidth(double outlinePenWidth)
{
    if (ValueRange::isFinite(outlinePenWidth) && assignChanged(this->outlinePenWidth, outlinePenWidth)) {
        changeFigure();
    }
}

void ProgressRound::setDataPenWidth(double dataPenWidth)
{
    if (ValueRange::isFinite(dataPenWidth) && assignChanged(this->dataPenWidth, dataPenWidth)) {
        changeFigure();
    }
}

void ProgressRound::setBarStyle(const BarStyle &barStyle)
{
    if (assignEnumerator(this->barStyle, barStyle)) {
        changeFigure();
    }
}

void ProgressRound::setFormat(const QString &format)
{
    if (assignChanged(this->format, format)) {
        changeFigure();
    }
}

void ProgressRound::setClockWise(bool clockWise)
{
    if (assignChanged(this->clockWise, clockWise)) {
        changeFigure();
    }
}

void ProgressRound::setGradientData(const QGradientStops &gradientData)
{
    if (assignChanged(this->gradientData, gradientData)) {
        // The new stops reach the palette during the next paint, when the figure is made again.
        changeFigure();
    }
}
