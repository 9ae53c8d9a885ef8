/*
 * Draws a dashed outline whose pattern changes from tick to tick. updateValue() takes dashLen and
 * spaceLen through a cycle and copies them into the first two pattern entries; paintEvent() shows
 * the frame kept for that pair, and drawLine() paints one that is not yet held. Width, colour,
 * style and full length are not part of the key, so their setters must drop the frames through
 * changeFrames().
 */
#include "antline.h"

#include "cache/keptpictures.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/enumvalue.h"
#include "values/valuerange.h"

#include <QPainter>

namespace {

// Must be even, as a dash pattern is made of dash and gap pairs: here ten, of which only the first
// changes.
constexpr int patternEntries = 20;

} // namespace

AntLine::AntLine(QWidget *parent)
    : QWidget(parent)
    , lineLen(6)
    , lineWidth(2)
    , lineStep(1)
    , lineSpeed(100)
    , lineColor(0, 0, 0)
    , lineStyle(LineStyle_Circle)
    , dashLen(lineLen)
    , spaceLen(lineLen)
    , frames(new KeptPictures<QPair<int, int>>(CacheBounds::Frames))
{
    fillDashes();

    timer = new ShownTimer(this);
    connect(timer, &QTimer::timeout, this, &AntLine::updateValue);
    followSpeed();
}

// The timer is a child object, deleted by the base class; here it is only stopped.
AntLine::~AntLine()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void AntLine::changeFrames()
{
    frames->clear();
    update();
}

void AntLine::fillDashes()
{
    dashes = QVector<qreal>(patternEntries, lineLen);
}

void AntLine::followSpeed()
{
    // A 0 ms timer would spin a core; below 0 the ants stand still.
    if (lineSpeed < 0) {
        timer->stop();
    } else {
        timer->start(qMax(1, lineSpeed));
    }
}

// With length 6 and step 1 the pair (dash, gap) goes (0,1) to (0,6), then (1,6) to (6,6): 12 ticks
// a cycle. With step 4 it goes (0,4), (0,6), (4,6), (6,6).
void AntLine::updateValue()
{
    // The reset and the first growth share a tick, so the pair (0,0) is never shown.
    if (dashLen == lineLen && spaceLen == lineLen) {
        dashLen = 0;
        spaceLen = 0;
    }

    // The gap grows first while the dash is empty, then the dash.  Growth stops at the full
    // length even when the step does not divide it: the comparisons below look for the
    // full length exactly, and a length stepped past it would never close the cycle.
    auto grown = [this](int length) { return int(qMin<qint64>(lineLen, qint64(length) + lineStep)); };
    if (dashLen == 0 && spaceLen < lineLen) {
        spaceLen = grown(spaceLen);
    } else if (spaceLen == lineLen && dashLen < lineLen) {
        dashLen = grown(dashLen);
    }

    // The other 18 entries keep the full length; they move along the outline because the pair
    // before them changes its total length.
    dashes[0] = dashLen;
    dashes[1] = spaceLen;
    update();
}

void AntLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    frames->draw(&painter, this, qMakePair(dashLen, spaceLen), [this](QPainter *p) { drawLine(p); });
}

void AntLine::drawLine(QPainter *painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(lineColor, DrawBounds::penWidth(lineWidth));
    // Entries count in pen widths: length 6 at width 2 gives dashes of 12 pixels. Setting the
    // pattern also turns the solid pen into a dashed one.
    pen.setDashPattern(dashes);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);

    const int w = width();
    const int h = height();
    switch (lineStyle) {
    case LineStyle_Rect:
        painter->drawRect(0, 0, w, h);
        break;
    case LineStyle_RoundedRect:
        painter->drawRoundedRect(0, 0, w, h, 5, 5);
        break;
    case LineStyle_Ellipse:
        painter->drawEllipse(0, 0, w, h);
        break;
    case LineStyle_Circle: {
        const int side = qMin(w, h);
        // In a widget of 200 x 100 the left edge is 100 - 50 = 50. The top is always 0, so in a
        // tall widget the circle sits at the top.
        painter->drawEllipse(w / 2 - side / 2, 0, side, side);
        break;
    }
    }
    painter->restore();
}

int AntLine::getLineLen() const { return lineLen; }
int AntLine::getLineWidth() const { return lineWidth; }
int AntLine::getLineStep() const { return lineStep; }
int AntLine::getLineSpeed() const { return lineSpeed; }
QColor AntLine::getLineColor() const { return lineColor; }
AntLine::LineStyle AntLine::getLineStyle() const { return lineStyle; }

QSize AntLine::sizeHint() const
{
    return QSize(100, 100);
}

QSize AntLine::minimumSizeHint() const
{
    return QSize(20, 20);
}

void AntLine::setLineLen(int lineLen)
{
    // The range test stands first so that a refused length is not stored.
    if (lineLen < 1 || !assignChanged(this->lineLen, lineLen)) {
        return;
    }
    // Both must follow the new length: a gap of 6 left over under a length of 3 would match no
    // branch of updateValue(), and the crawl would stop.
    dashLen = lineLen;
    spaceLen = lineLen;
    fillDashes();
    changeFrames();
}

void AntLine::setLineWidth(int lineWidth)
{
    if (assignChanged(this->lineWidth, lineWidth)) {
        changeFrames();
    }
}

void AntLine::setLineStep(int lineStep)
{
    // The step decides which pairs come up, not how a pair looks, so the kept frames stay valid.
    if (ValueRange::acceptsStep(lineStep) && assignChanged(this->lineStep, lineStep)) {
        update();
    }
}

void AntLine::setLineSpeed(int lineSpeed)
{
    if (assignChanged(this->lineSpeed, lineSpeed)) {
        followSpeed();
    }
}

void AntLine::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changeFrames();
    }
}

void AntLine::setLineStyle(const LineStyle &lineStyle)
{
    if (assignEnumerator(this->lineStyle, lineStyle)) {
        changeFrames();
    }
}
