#include "barvumeter.h"

#include "cache/facecache.h"
#include "values/assign.h"
#include "values/valuerange.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

namespace {

// The logical window the meter is drawn in, and the bars inside it.
constexpr int WindowWidth = 100;
constexpr int WindowHeight = 540;
constexpr int BarTop = 50;
constexpr int BarHeight = 450;
constexpr int LeftBarX = 20;
constexpr int RightBarX = 55;
constexpr int BarWidth = 25;
constexpr int Segments = 60;

// The largest a glyph may come out, in device pixels across either way, and still be drawn
// as text.  The window stretches x and y apart, so a wide and low meter asks for glyphs
// hundreds of pixels wide and one or two high: too small in area for Qt to draw them as
// outlines itself, too large for FreeType to render (its rasteriser runs out of room, and Qt
// 5.15 then copies the bitmap that was never made).  Three times this size still renders.
constexpr double LargestTextGlyph = 256;

} // namespace

// One text drawn centred in a rectangle of the window.  Most of the time it is plain
// drawText; on a painter that would stretch its glyphs past LargestTextGlyph it is drawn as
// the outline drawText itself would fill for glyphs too large to cache: laid out, placed and
// clipped the same way, so a meter that crosses the limit does not jump.  The outline is
// kept until the text, the font or the rectangle changes.
class VUMeterText
{
public:
    void draw(QPainter *painter, const QRectF &rect, const QString &text);

private:
    QString text;
    QFont font;
    int dpi = 0;
    QRectF rect;
    QPainterPath outline;
    bool clipped = false;

    static bool stretchedPastGlyphs(const QPainter *painter);
};

bool VUMeterText::stretchedPastGlyphs(const QPainter *painter)
{
    const QTransform t = painter->deviceTransform();
    const double scale = qMax(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    return scale * QFontInfo(painter->font()).pixelSize() > LargestTextGlyph;
}

void VUMeterText::draw(QPainter *painter, const QRectF &rect, const QString &text)
{
    if (!stretchedPastGlyphs(painter)) {
        painter->drawText(rect, Qt::AlignCenter, text);
        return;
    }

    // The painter's font is resolved for its device, whose resolution sets the glyphs' size.
    const QFont deviceFont = painter->font();
    const int deviceDpi = painter->device()->logicalDpiY();
    if (text != this->text || rect != this->rect || deviceFont != font || deviceDpi != dpi) {
        this->text = text;
        this->rect = rect;
        font = deviceFont;
        dpi = deviceDpi;

        QTextLayout layout(text, deviceFont, painter->device());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // drawText centres the line's advances, while whether it clips depends on the ink's
        // width, which a glyph reaching past its advance makes wider.
        const QRectF bounds(rect.x() + (rect.width() - line.naturalTextWidth()) / 2,
                            rect.y() + (rect.height() - line.height()) / 2, line.naturalTextWidth(), line.height());
        outline = QPainterPath();
        outline.addText(rect.x() + (rect.width() - line.horizontalAdvance()) / 2, bounds.y() + line.ascent(),
                        deviceFont, text);
        clipped = !rect.contains(bounds);
    }

    painter->save();
    if (clipped) {
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    painter->setBrush(painter->pen().brush());
    painter->setPen(Qt::NoPen);
    painter->drawPath(outline);
    painter->restore();
}

struct BarVUMeter::Texts
{
    VUMeterText leftCaption;
    VUMeterText rightCaption;
    VUMeterText leftNumber;
    VUMeterText rightNumber;
};

BarVUMeter::BarVUMeter(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , leftValue(0)
    , rightValue(0)
    , colorBg(60, 60, 60)
    , colorValue(255, 255, 255)
    , colorLow(0, 255, 0)
    , colorHigh(255, 0, 0)
    , face(new FaceCache)
    , levels(new KeyedFace<std::array<double, 4>>(true))
    , texts(new Texts)
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    setFont(font);
    changeGradients();
}

BarVUMeter::~BarVUMeter() = default;

// The bars, their covers and the number boxes are outlined with the pen a painter on the
// widget starts with, in the palette's text colour; a cache's painter starts with black.
static void startAsOnWidget(QPainter *painter, const QWidget *widget)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->setPen(QPen(widget->palette().brush(widget->foregroundRole()), 1));
}

void BarVUMeter::paintEvent(QPaintEvent *)
{
    // The same steps as drawBorder, drawBar and drawValue in the same order, blitted from two
    // layers.  The number boxes do not overlap the bars, so they can go into the face ahead
    // of the covers.
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    face->draw(&painter, this, [this](QPainter *p) {
        startAsOnWidget(p, this);
        toWindow(p);
        drawBorder(p);
        drawFullBars(p);
        drawBoxes(p);
    });
    levels->draw(&painter, this, {leftValue, rightValue, minValue, maxValue}, [this](QPainter *p) {
        startAsOnWidget(p, this);
        toWindow(p);
        drawCovers(p);
        drawSegments(p);
        drawNumbers(p);
    });
}

// The caches' painters get the window as a plain scale: a window on an image painter would
// be taken in device pixels, twice too large on a screen of pixel ratio 2.
void BarVUMeter::toWindow(QPainter *painter) const
{
    painter->scale(width() / double(WindowWidth), height() / double(WindowHeight));
}

void BarVUMeter::drawBorder(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(colorBg, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(frameGradient);
    painter->drawRoundedRect(QRectF(5, 5, 90, 530), 5, 5);
    painter->setBrush(panelGradient);
    painter->drawRoundedRect(QRectF(20, 5, 75, 530), 5, 5);

    painter->setPen(QPen(colorValue, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    texts->leftCaption.draw(painter, QRectF(20, 505, 25, 20), QStringLiteral("左"));
    texts->rightCaption.draw(painter, QRectF(55, 505, 25, 20), QStringLiteral("右"));
    painter->restore();
}

void BarVUMeter::drawBar(QPainter *painter)
{
    drawFullBars(painter);
    drawCovers(painter);
    drawSegments(painter);
}

void BarVUMeter::drawValue(QPainter *painter)
{
    drawBoxes(painter);
    drawNumbers(painter);
}

void BarVUMeter::drawFullBars(QPainter *painter)
{
    painter->save();
    painter->setBrush(barGradient);
    painter->drawRect(LeftBarX, BarTop, BarWidth, BarHeight);
    painter->drawRect(RightBarX, BarTop, BarWidth, BarHeight);
    painter->restore();
}

void BarVUMeter::drawCovers(QPainter *painter)
{
    painter->save();
    painter->setBrush(QColor(40, 40, 40));
    painter->drawRect(QRectF(LeftBarX, BarTop, BarWidth, BarHeight - litHeight(leftValue)));
    painter->drawRect(QRectF(RightBarX, BarTop, BarWidth, BarHeight - litHeight(rightValue)));
    painter->restore();
}

void BarVUMeter::drawSegments(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 0; i <= Segments; ++i) {
        const int y = BarTop + BarHeight - (i * BarHeight) / Segments;
        painter->drawLine(21, y, 44, y);
        painter->drawLine(56, y, 79, y);
    }
    painter->restore();
}

void BarVUMeter::drawBoxes(QPainter *painter)
{
    painter->save();
    painter->setBrush(Qt::black);
    painter->drawRect(20, 15, 25, 25);
    painter->drawRect(55, 15, 25, 25);
    painter->setPen(QColor(160, 160, 164));
    painter->drawLine(20, 40, 45, 40);
    painter->drawLine(45, 15, 45, 40);
    painter->drawLine(55, 40, 80, 40);
    painter->drawLine(80, 15, 80, 40);
    painter->restore();
}

void BarVUMeter::drawNumbers(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(colorValue, 1));
    texts->leftNumber.draw(painter, QRectF(20, 15, 25, 25), QString::number(leftValue, 'f', 0));
    texts->rightNumber.draw(painter, QRectF(55, 15, 25, 25), QString::number(rightValue, 'f', 0));
    painter->restore();
}

void BarVUMeter::changeGradients()
{
    frameGradient = QLinearGradient(5, 250, 10, 250);
    frameGradient.setColorAt(0, Qt::white);
    frameGradient.setColorAt(1, colorBg);

    panelGradient = QLinearGradient(85, 250, 95, 250);
    panelGradient.setColorAt(0, colorBg);
    panelGradient.setColorAt(1, colorBg.darker(140));

    barGradient = QLinearGradient(50, 0, 50, 500);
    barGradient.setColorAt(0, colorHigh);
    barGradient.setColorAt(1, colorLow);
}

void BarVUMeter::changeFace()
{
    face->invalidate();
    levels->invalidate();
    update();
}

double BarVUMeter::litHeight(double level) const
{
    // An empty range has no scale: nothing is lit.
    if (maxValue == minValue) {
        return 0;
    }
    return qAbs((minValue - level) * BarHeight / (maxValue - minValue));
}

void BarVUMeter::clampLevels()
{
    setLeftValue(leftValue);
    setRightValue(rightValue);
}

double BarVUMeter::getMinValue() const { return minValue; }
double BarVUMeter::getMaxValue() const { return maxValue; }
double BarVUMeter::getLeftValue() const { return leftValue; }
double BarVUMeter::getRightValue() const { return rightValue; }
QColor BarVUMeter::getColorBg() const { return colorBg; }
QColor BarVUMeter::getColorValue() const { return colorValue; }
QColor BarVUMeter::getColorLow() const { return colorLow; }
QColor BarVUMeter::getColorHigh() const { return colorHigh; }

QSize BarVUMeter::sizeHint() const
{
    return QSize(100, 540);
}

QSize BarVUMeter::minimumSizeHint() const
{
    return QSize(10, 54);
}

// The range may be empty, so a bound set past the other one takes the other one along onto
// itself.
void BarVUMeter::setMinValue(double minValue)
{
    const QPair<double, double> range = ValueRange::withLower(this->maxValue, minValue, ValueRange::Follow::Meet);
    if (ValueRange::storeOrdered(this->minValue, this->maxValue, range.first, range.second)) {
        clampLevels();
        update();
    }
}

void BarVUMeter::setMaxValue(double maxValue)
{
    const QPair<double, double> range = ValueRange::withUpper(this->minValue, maxValue, ValueRange::Follow::Meet);
    if (ValueRange::storeOrdered(this->minValue, this->maxValue, range.first, range.second)) {
        clampLevels();
        update();
    }
}

void BarVUMeter::setLeftValue(double leftValue)
{
    if (ValueRange::assign(this->leftValue, leftValue, minValue, maxValue, ValueRange::Unchanged::AfterClamp)) {
        update();
        emit valueLChanged(this->leftValue);
    }
}

void BarVUMeter::setRightValue(double rightValue)
{
    if (ValueRange::assign(this->rightValue, rightValue, minValue, maxValue, ValueRange::Unchanged::AfterClamp)) {
        update();
        emit valueRChanged(this->rightValue);
    }
}

void BarVUMeter::setColorBg(const QColor &colorBg)
{
    if (assignChanged(this->colorBg, colorBg)) {
        changeGradients();
        changeFace();
    }
}

void BarVUMeter::setColorValue(const QColor &colorValue)
{
    if (assignChanged(this->colorValue, colorValue)) {
        changeFace();
    }
}

void BarVUMeter::setColorLow(const QColor &colorLow)
{
    if (assignChanged(this->colorLow, colorLow)) {
        changeGradients();
        changeFace();
    }
}

void BarVUMeter::setColorHigh(const QColor &colorHigh)
{
    if (assignChanged(this->colorHigh, colorHigh)) {
        changeGradients();
        changeFace();
    }
}
