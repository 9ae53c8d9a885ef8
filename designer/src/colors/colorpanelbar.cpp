/*
 * Paints a vertical gradient bar with a draggable handle and turns mouse positions into a percent,
 * a value of the range and a colour. layoutBar derives the geometry from the widget's size and the
 * border settings, then drops the handle sprites and has buildPicture render the gradient column
 * that initColor samples. Mouse events meet in handleMouse, which moves percent, value and colour
 * and emits colorChanged; the setters emit nothing. Painting stacks the cached face, the overlay
 * and a handle sprite, so a change to something baked into a cache has to go through changeFace or
 * changeHandle, as update() alone would show the old pixels again.
 */
#include "colorpanelbar.h"

#include "cache/cachewatch.h"
#include "cache/facecache.h"
#include "cache/keptpictures.h"
#include "cache/pixelplace.h"
#include "colorpixels_p.h"
#include "values/assign.h"
#include "values/valuerange.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using ColorPixels::bound;
using ColorPixels::extent;

namespace {

// The hue circle in 17 stops, red at both ends.
QLinearGradient hueGradient(const QPointF &start, const QPointF &end)
{
    QLinearGradient gradient(start, end);
    const int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        // Qt blends neighbouring stops in RGB, so the stops lie close together to keep the blend
        // near the true hues. For example, i = 4 gives t = 0.25, a hue of 90 degrees.
        const double t = double(i) / steps;
        gradient.setColorAt(t, QColor::fromHsvF(t, 1, 1, 1));
    }
    return gradient;
}

} // namespace

ColorPanelBar::ColorPanelBar(QWidget *parent)
    : QWidget(parent)
    , borderWidth(2)
    , borderRadius(0)
    , borderColor(255, 0, 0)
    , autoHeight(true)
    , percentHeight(25)
    , percentBorder(2)
    , percentRadius(0)
    , percentColor(240, 240, 240)
    , topColor(255, 0, 0)
    , bottomColor(0, 0, 0)
    , disableColor(50, 50, 50)
    , showOverlay(false)
    , overlayColor(30, 30, 30)
    , staticMode(true)
    , outMode(false)
    , hsbMode(false)
    , showValue(false)
    , minValue(0)
    , maxValue(360)
    , value(360)
    , percent(100)
    , color(topColor)
    , travel(0)
    , pictureColumn(0)
    , pictureHooks(new CacheHooks(nullptr, [this] { picture = QImage(); }))
    , face(new FaceCache(true))
    , handles(new KeptPictures<QPair<bool, QString>>)
{
    // percentOf falls back on the current percent, so the initialiser list has to give it a number
    // first. With the defaults the result is 180 / 180 * 100 = 100.
    percent = percentOf(value);
    // This invalidates the face, so it can run only after the initialiser list has created it.
    changeColorBrush();
    // Shown again, the picture is built anew.
    pictureHooks->watch(this);
}

// Defined here because the header only forward-declares the cache classes, and unique_ptr needs
// the complete types to delete them.
ColorPanelBar::~ColorPanelBar() = default;

// The percent of `value` in the range.  Worked out on halves, so a range as wide as a
// double allows does not overflow; a range whose minimum is not below its maximum, or a
// span too fine to divide by, leaves the handle where it is.
double ColorPanelBar::percentOf(double value) const
{
    const double span = maxValue / 2 - minValue / 2;
    // The negated test also turns away a span that is not a number, which `span <= 0` would let
    // through.
    if (!(span > 0)) {
        return percent;
    }
    // On 0..360 a value of 90 gives 45 / 180 * 100 = 25.
    const double result = (value / 2 - minValue / 2) / span * 100;
    return std::isfinite(result) ? result : percent;
}

// The value at `percent`, written as a weighted mean so it stays finite for any range.
double ColorPanelBar::valueOf(double percent) const
{
    // The inverse of percentOf: 25 percent of 0..360 is 0 * 0.75 + 360 * 0.25 = 90.
    const double t = percent / 100;
    return minValue * (1 - t) + maxValue * t;
}

// The order matters: the handle's height feeds travel and barRect, barRect feeds the hue gradient,
// and buildPicture comes last because it paints with that gradient and takes its column from
// barRect.
void ColorPanelBar::layoutBar()
{
    // The sums are done in 64 bits, since border and handle sizes near the limits of int would
    // overflow there; bound brings the results back for QRect.
    const qint64 w = width();
    const qint64 h = height();
    const qint64 bw = borderWidth;
    if (autoHeight) {
        percentHeight = int(h / 13);
    }
    const qint64 ph = percentHeight;

    // At 50 by 200 with the default borders the handle is 200 / 13 = 15 high and travel is 200 -
    // 15 - 4 - 4 = 177. A handle taller than the room left makes it negative, which handleMouse
    // tests for before dividing.
    travel = h - ph - 2 * bw - 2 * qint64(percentBorder);
    if (outMode) {
        // The bar gives up one handle height and starts about half a handle lower, so the handle
        // can overhang both ends. At 50 by 200 with the defaults it spans 183 rows from y = 8,
        // instead of 198 from y = 1.
        barRect = QRect(bound(bw / 2), bound(bw / 2 + ph / 2), bound(w - bw), bound(h - bw - ph));
    } else {
        barRect = QRect(bound(bw / 2), bound(bw / 2), bound(w - bw), bound(h - bw));
    }
    // Both points share one x, so the hue changes only vertically, starting from the bottom.
    hueBrush = hueGradient(QPointF(barRect.x(), barRect.height()), QPointF(barRect.x(), barRect.y()));

    const qint64 handleWidth = w - 2 * (bw + 2);
    handleFont = QFont();
    // A third of the handle's width: 42 / 3 = 14 pixels on a bar 50 wide. Qt rejects a pixel size
    // of zero or less, hence the floor of 1.
    handleFont.setPixelSize(qMax(1, extent(handleWidth / 3)));

    changeHandle();
    buildPicture();
}

// The gradient spans the widget's full height, not barRect, so it has to be made again when the
// height changes. The face is painted with this brush and goes stale with it; the picture is left
// alone.
void ColorPanelBar::changeColorBrush()
{
    colorBrush = QLinearGradient(0, 0, 0, height());
    colorBrush.setColorAt(0, topColor);
    colorBrush.setColorAt(1, bottomColor);
    changeFace();
}

void ColorPanelBar::buildPicture()
{
    // Done before the size check, so the brush is current even when no picture can be made.
    changeColorBrush();
    if (width() <= 0 || height() <= 0) {
        picture = QImage();
        return;
    }
    // The gradient painted as over the whole widget, of which only column x is kept.
    const int x = qBound(0, barRect.width() / 2, width() - 1);
    picture = QImage(1, height(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        return;
    }
    // A new QImage holds uninitialised memory, and the border offset leaves rows that the
    // rectangle below does not cover.
    picture.fill(Qt::transparent);
    pictureColumn = x;

    const qint64 bw = borderWidth;
    QPainter painter(&picture);
    // Moves widget column x onto the picture's only column, so the drawing below can use widget
    // coordinates.
    painter.translate(-x, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(hsbMode ? hueBrush : colorBrush);
    painter.drawRect(QRect(bound(bw / 2), bound(bw / 2), bound(width() - bw), bound(height() - bw)));
    painter.end();

    initColor();
}

void ColorPanelBar::initColor()
{
    // Without a picture, as while the widget is hidden, the last colour stands.
    if (picture.isNull()) {
        return;
    }
    // At 100 percent the row read is 1, not 0.  The column read is the middle of the bar,
    // the one the picture keeps.
    const double h = height();
    // At height 200 and 75 percent this is row 200 - 150 + 1 = 51. The clamp keeps the row inside
    // the picture at both ends.
    const int y = qBound(0, bound(h - percent / 100 * h + 1), picture.height() - 1);
    color = picture.pixelColor(0, y);
}

void ColorPanelBar::changeFace()
{
    face->invalidate();
    update();
}

void ColorPanelBar::changeHandle()
{
    // Sprites are keyed by enabled state and text alone, so a new font, colour, radius or size
    // would not replace them by itself. The null box makes drawPercent measure again.
    handles->clear();
    handleBox = QRect();
    update();
}

void ColorPanelBar::handleMouse(QMouseEvent *event)
{
    const qint64 y = bound(event->localPos().y());
    // The pointer is taken as the handle's middle. With a handle 15 high and a travel of 177, y =
    // 100 gives d = 93 and 47.46 percent, or about 170.8 on 0..360.
    const qint64 d = y - percentHeight / 2;
    if (travel > 0 && d >= 0 && d <= travel && y < height()) {
        percent = (1 - double(d) / double(travel)) * 100;
        value = valueOf(percent);
        // Reads the row for the percent just stored, so it has to follow that assignment.
        initColor();
    } else if (d <= 0) {
        // Dragging beyond an end snaps to that end, as does a press when the handle has no travel.
        value = maxValue;
        percent = 100;
        color = topColor;
    } else if (d >= travel) {
        value = minValue;
        percent = 0;
        color = bottomColor;
    }
    update();
    // Sent even when nothing moved, so a press and a release on one spot report twice. Receivers
    // find the getters already up to date.
    emit colorChanged(color, value, percent);
}

void ColorPanelBar::mousePressEvent(QMouseEvent *event)
{
    handleMouse(event);
}

void ColorPanelBar::mouseReleaseEvent(QMouseEvent *event)
{
    handleMouse(event);
}

// Mouse tracking is off by default in Qt, so moves arrive only while a button is held.
void ColorPanelBar::mouseMoveEvent(QMouseEvent *event)
{
    handleMouse(event);
}

void ColorPanelBar::resizeEvent(QResizeEvent *)
{
    layoutBar();
}

void ColorPanelBar::showEvent(QShowEvent *)
{
    // The picture is dropped while the widget is hidden, so it is rebuilt here, which also samples
    // the colour again.
    buildPicture();
}

void ColorPanelBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
    });
    // The overlay's height follows the percent, so it is drawn on each paint instead of being part
    // of the face.
    drawOverlay(&painter);
    drawPercent(&painter);
}

void ColorPanelBar::drawBg(QPainter *painter)
{
    painter->save();
    // The disabled look comes before hsbMode, and only the two-colour gradient gets a border pen.
    if (!isEnabled()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(disableColor);
    } else if (hsbMode) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(hueBrush);
    } else {
        painter->setPen(QPen(borderColor, extent(borderWidth), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(colorBrush);
    }
    const int radius = extent(borderRadius);
    painter->drawRoundedRect(barRect, radius, radius);
    painter->restore();
}

void ColorPanelBar::drawOverlay(QPainter *painter)
{
    if (!showOverlay || !isEnabled()) {
        return;
    }
    const qint64 bw = borderWidth;
    const double overlayWidth = double(barRect.width()) - bw;
    const double barHeight = double(barRect.height()) - bw;
    // The overlay covers the bar from its top down to the level of the percent: 196 usable rows at
    // 75 percent give 196 - 147 = 49, and 100 percent gives none.
    const double overlayHeight = std::trunc(barHeight - percent / 100 * barHeight);
    const qint64 top = outMode ? bw + percentHeight / 2 : bw;

    // Where whole units are whole pixels a plain fill covers what the smoothed one would.
    const bool smooth = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing,
                           !PixelPlace::of(painter, PixelPlace::ratioOf(painter, this)).wholeUnits());
    painter->fillRect(QRect(bound(bw), bound(top), bound(overlayWidth), bound(overlayHeight)), overlayColor);
    // The handle is drawn next with the same painter, so the hint is put back.
    painter->setRenderHint(QPainter::Antialiasing, smooth);
}

// The text is made again only when the number it shows has moved.
const QString &ColorPanelBar::handleText()
{
    const double shown = showValue ? value : percent;
    // The mode is compared too, since 100 as a value and 100 as a percent differ only in the sign.
    // The null test covers the first call, when the number shown may equal the initial textNumber
    // of 0.
    if (shown != textNumber || showValue != textIsValue || shownText.isNull()) {
        shownText = showValue ? QString::number(value, 'f', 0) : QString::number(percent, 'f', 0) + QLatin1Char('%');
        textNumber = shown;
        textIsValue = showValue;
    }
    return shownText;
}

void ColorPanelBar::drawPercent(QPainter *painter)
{
    const qint64 inset = qint64(borderWidth) + 2;
    // Truncated to whole pixels: 75 percent of a 177 travel leaves 44.25, so the handle moves down
    // 44.
    const double y = std::trunc(double(travel) * (1 - percent / 100));
    const QString &text = handleText();

    // The handle at the top of its travel, moved down by whole pixels: every place shows
    // the same sprite.  The sprite's box holds the outline's outer half and the text, which
    // a large font lets reach past the handle.
    const QRect handle(bound(inset), bound(inset), bound(width() - 2 * inset), bound(qint64(percentHeight)));
    if (text != handleBoxText || handleBox.isNull()) {
        // Half of the pen's width falls outside the outline; a border of 2 gives 1 + 2 = 3 pixels
        // of margin.
        const int margin = extent(percentBorder) / 2 + 2;
        const QRect textBox = QFontMetrics(handleFont).boundingRect(handle, Qt::AlignCenter, text);
        handleBox = handle.adjusted(-margin, -margin, margin, margin).united(textBox.adjusted(-2, -2, 2, 2));
        handleBoxText = text;
    }
    const int down = bound(y + double(inset)) - handle.y();
    // The enabled state is in the key because it changes the pen colour. Percents that round to
    // the same text share one sprite, so a slow drag mostly moves an existing picture.
    handles->draw(painter, this, qMakePair(isEnabled(), text), handleBox,
                  [this, &handle, &text](QPainter *p) {
                      p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                      drawHandle(p, handle, text);
                  },
                  QPoint(0, down));
}

void ColorPanelBar::drawHandle(QPainter *painter, const QRect &handle, const QString &text)
{
    const QColor penColor = isEnabled() ? percentColor : disableColor;
    painter->save();
    painter->setPen(QPen(penColor, extent(percentBorder)));
    // An alpha of 50 out of 255 lets the bar show through the handle.
    painter->setBrush(QColor(0, 0, 0, 50));
    const int radius = extent(percentRadius);
    painter->drawRoundedRect(handle, radius, radius);

    painter->setFont(handleFont);
    painter->drawText(handle, Qt::AlignCenter, text);
    painter->restore();
}

QSize ColorPanelBar::sizeHint() const { return QSize(50, 200); }
QSize ColorPanelBar::minimumSizeHint() const { return QSize(30, 120); }

int ColorPanelBar::getBorderWidth() const { return borderWidth; }
int ColorPanelBar::getBorderRadius() const { return borderRadius; }
QColor ColorPanelBar::getBorderColor() const { return borderColor; }
bool ColorPanelBar::getAutoHeight() const { return autoHeight; }
int ColorPanelBar::getPercentHeight() const { return percentHeight; }
int ColorPanelBar::getPercentBorder() const { return percentBorder; }
int ColorPanelBar::getPercentRadius() const { return percentRadius; }
QColor ColorPanelBar::getPercentColor() const { return percentColor; }
QColor ColorPanelBar::getTopColor() const { return topColor; }
QColor ColorPanelBar::getBottomColor() const { return bottomColor; }
QColor ColorPanelBar::getDisableColor() const { return disableColor; }
bool ColorPanelBar::getShowOverlay() const { return showOverlay; }
QColor ColorPanelBar::getOverlayColor() const { return overlayColor; }
bool ColorPanelBar::getStaticMode() const { return staticMode; }
bool ColorPanelBar::getOutMode() const { return outMode; }
bool ColorPanelBar::getHSBMode() const { return hsbMode; }
bool ColorPanelBar::getShowValue() const { return showValue; }
double ColorPanelBar::getMinValue() const { return minValue; }
double ColorPanelBar::getMaxValue() const { return maxValue; }
double ColorPanelBar::getValue() const { return value; }
double ColorPanelBar::getPercent() const { return percent; }
QColor ColorPanelBar::getColor() const { return color; }

void ColorPanelBar::setBorderWidth(int borderWidth)
{
    // The parameter hides the member, hence `this->`. The border width enters barRect, travel and
    // the font size, so a full layout is needed, not just a new face.
    if (assignChanged(this->borderWidth, borderWidth)) {
        layoutBar();
        update();
    }
}

void ColorPanelBar::setBorderRadius(int borderRadius)
{
    if (assignChanged(this->borderRadius, borderRadius)) {
        changeFace();
    }
}

void ColorPanelBar::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changeFace();
    }
}

void ColorPanelBar::setAutoHeight(bool autoHeight)
{
    if (assignChanged(this->autoHeight, autoHeight)) {
        update();
    }
}

void ColorPanelBar::setPercentHeight(int percentHeight)
{
    if (assignChanged(this->percentHeight, percentHeight)) {
        layoutBar();
        update();
    }
}

void ColorPanelBar::setPercentBorder(int percentBorder)
{
    if (assignChanged(this->percentBorder, percentBorder)) {
        layoutBar();
        update();
    }
}

void ColorPanelBar::setPercentRadius(int percentRadius)
{
    if (assignChanged(this->percentRadius, percentRadius)) {
        // The radius is drawn into the sprites, so they have to go; the layout does not depend on
        // it.
        changeHandle();
    }
}

void ColorPanelBar::setPercentColor(const QColor &percentColor)
{
    if (assignChanged(this->percentColor, percentColor)) {
        changeHandle();
    }
}

void ColorPanelBar::setTopColor(const QColor &topColor)
{
    if (assignChanged(this->topColor, topColor)) {
        if (staticMode) {
            // Redraws the bar but leaves the sampled column and the current colour as they were;
            // buildPicture in the other branch renews all three.
            changeColorBrush();
        } else {
            buildPicture();
        }
        update();
    }
}

void ColorPanelBar::setBottomColor(const QColor &bottomColor)
{
    if (assignChanged(this->bottomColor, bottomColor)) {
        if (staticMode) {
            changeColorBrush();
        } else {
            buildPicture();
        }
        update();
    }
}

void ColorPanelBar::setDisableColor(const QColor &disableColor)
{
    if (assignChanged(this->disableColor, disableColor)) {
        // Both caches use this colour: the face as its fill and the handle as its pen.
        changeFace();
        changeHandle();
    }
}

void ColorPanelBar::setShowOverlay(bool showOverlay)
{
    if (assignChanged(this->showOverlay, showOverlay)) {
        // The overlay is in neither cache, so a repaint is enough.
        update();
    }
}

void ColorPanelBar::setOverlayColor(const QColor &overlayColor)
{
    if (assignChanged(this->overlayColor, overlayColor)) {
        update();
    }
}

void ColorPanelBar::setStaticMode(bool staticMode)
{
    if (assignChanged(this->staticMode, staticMode)) {
        update();
    }
}

void ColorPanelBar::setOutMode(bool outMode)
{
    if (assignChanged(this->outMode, outMode)) {
        update();
    }
}

void ColorPanelBar::setHSBMode(bool hsbMode)
{
    if (assignChanged(this->hsbMode, hsbMode)) {
        changeFace();
    }
}

void ColorPanelBar::setShowValue(bool showValue)
{
    if (assignChanged(this->showValue, showValue)) {
        // handleText notices the changed mode, and the new text selects another sprite, so nothing
        // has to be cleared.
        update();
    }
}

// The range follows the one range rule, and the value stays in it: the value setter refuses
// a value outside the range, so a form, which sets the range first, could not bring back a
// value that a new range had left outside, nor any value of a range put out of order.
void ColorPanelBar::takeRange(double minValue, double maxValue)
{
    if ((minValue == this->minValue && maxValue == this->maxValue)
        || !ValueRange::store(this->minValue, this->maxValue, minValue, maxValue)) {
        return;
    }
    // Clamped before the percent is worked out, or the percent could leave 0..100. A value of 90
    // that stays inside still moves the handle when 0..360 becomes 0..180: from 25 to 50 percent.
    value = ValueRange::clamp(value, this->minValue, this->maxValue);
    percent = percentOf(value);
    update();
}

void ColorPanelBar::setMinValue(double minValue)
{
    const QPair<double, double> bounds = ValueRange::withLower(this->maxValue, minValue);
    takeRange(bounds.first, bounds.second);
}

void ColorPanelBar::setMinValue(int minValue)
{
    // The cast selects the double overload; without it this function would call itself endlessly.
    setMinValue(double(minValue));
}

void ColorPanelBar::setMaxValue(double maxValue)
{
    const QPair<double, double> bounds = ValueRange::withUpper(this->minValue, maxValue);
    takeRange(bounds.first, bounds.second);
}

void ColorPanelBar::setMaxValue(int maxValue)
{
    setMaxValue(double(maxValue));
}

void ColorPanelBar::setValue(double value)
{
    // A NaN would pass each of the comparisons here, so finiteness is tested separately. On
    // 0..360, 400 is dropped and the handle stays.
    if (!ValueRange::isFinite(value) || value < minValue || value > maxValue || value == this->value) {
        return;
    }
    this->value = value;
    percent = percentOf(value);
    update();
}

void ColorPanelBar::setValue(int value)
{
    setValue(double(value));
}

void ColorPanelBar::setPercent(double percent)
{
    if (ValueRange::assign(this->percent, percent, 0.0, 100.0)) {
        // Uses the stored member, not the parameter: 150 is stored as 100, and the value has to
        // match that.
        value = valueOf(this->percent);
        update();
    }
}

void ColorPanelBar::setPercent(int percent)
{
    setPercent(double(percent));
}
