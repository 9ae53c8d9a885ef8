/*
 * Paints a level meter through a cached picture that the setters drop when something changes. A
 * paint fills the background, then the whole column of faint cells, then the lit cells over its
 * lower end. Both cell passes go through drawCells and share one cell height and pitch, so they
 * line up. The setters keep the level no higher than the cell count, so a level above 0 also means
 * a count above 0.
 */
#include "barvolume.h"

#include "cache/facecache.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "wavebackground_p.h"

#include <QPainter>

#include <cmath>

namespace {

// More cells than this in view are thinner than any widget has pixel rows to show them
// apart; a paint then draws each run of neighbours as one shape instead of stalling.
constexpr qint64 MaxCellsInView = 4096;

} // namespace

BarVolume::BarVolume(QWidget *parent)
    : QWidget(parent)
    , look(new FaceCache)
    , value(0)
    , step(10)
    , space(5)
    , padding(3)
    , radius(5)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , barBgColor(167, 167, 167)
    , barColorStart(85, 255, 0)
    , barColorMid(249, 216, 47)
    , barColorEnd(249, 107, 24)
{
    bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
    changeBarGradient();
}

// FaceCache is only forward-declared in the header, so its unique_ptr has to be destroyed here,
// where the type is complete.
BarVolume::~BarVolume() = default;

void BarVolume::resizeEvent(QResizeEvent *)
{
    // The bar gradient holds pixel positions and must follow the height; the background gradient
    // is built from its colours alone.
    changeBarGradient();
}

void BarVolume::paintEvent(QPaintEvent *)
{
    // Drawn once per change of the level or a setting and blitted otherwise.
    QPainter painter(this);
    look->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawBarBg(p);
        drawBar(p);
    });
}

void BarVolume::drawBg(QPainter *painter)
{
    WaveBackground::draw(painter, rect(), bgGradient);
}

void BarVolume::drawBarBg(QPainter *painter)
{
    // Without the save and restore, the 0.4 opacity would carry over to the lit cells, which use
    // the same painter next.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setOpacity(0.4);
    painter->setBrush(barBgColor);
    drawCells(painter, space, step);
    painter->restore();
}

void BarVolume::drawBar(QPainter *painter)
{
    if (value <= 0) {
        return;
    }

    const double c = cellHeight();
    // Starts the lit cells below the unlit ones. At height 300 with the initial settings and value
    // 4, six pitches of 29.3 plus the margin give a top of 180.8, and the fourth cell ends at 295.
    const double unlit = double(step) - value;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(barGradient);
    drawCells(painter, unlit * padding + unlit * c + space, value);
    painter->restore();
}

void BarVolume::changeBarGradient()
{
    // The gradient spans the whole column, so a lit cell keeps the colour of its height.
    barGradient = QLinearGradient(0, DrawBounds::coordinate(double(height()) - space), 0, DrawBounds::coordinate(space));
    barGradient.setColorAt(0, barColorStart);
    barGradient.setColorAt(0.5, barColorMid);
    barGradient.setColorAt(1, barColorEnd);
}

double BarVolume::cellHeight() const
{
    // Height 300 with the initial settings gives (300 - 10 - 27) / 10 = 26.3. The result is
    // negative once margins and gaps outgrow the height, and `step` must not be 0 here.
    return (height() - 2.0 * space - (step - 1.0) * padding) / step;
}

void BarVolume::drawCells(QPainter *painter, double top, int count) const
{
    if (count <= 0 || step <= 0) {
        return;
    }

    // Cell i spans top + i * pitch to that plus c; only the cells that reach into the
    // widget are drawn, so settings that put most of the column far outside cost nothing.
    const double c = cellHeight();
    const double pitch = padding + c;
    // A cell is in view when i * pitch lies between these two.
    const double above = -qMax(0.0, c) - top;
    const double below = height() - qMin(0.0, c) - top;
    double first = 0;
    double last = count - 1;
    // Dividing by a negative pitch reverses the inequalities, so the two limits swap roles. In the
    // 300 pixel case above, the full column gives -1 and 10, which the clamp below cuts to 0 and
    // 9.
    if (pitch > 0) {
        first = std::ceil(above / pitch);
        last = std::floor(below / pitch);
    } else if (pitch < 0) {
        first = std::ceil(below / pitch);
        last = std::floor(above / pitch);
    } else if (above > 0 || below < 0) {
        // With no pitch every cell lies on the same spot, so either all are in view or none is.
        return;
    }
    // Clamped while still double: a tiny pitch can give quotients too large for the integer
    // conversion below.
    first = qMax(first, 0.0);
    last = qMin(last, double(count - 1));
    if (first > last) {
        return;
    }

    const qint64 from = qint64(first);
    const qint64 to = qint64(last);
    // Up to 4096 cells give a run of 1; 10000 cells give 9999 / 4096 + 1 = 3, so 3334 shapes are
    // drawn.
    const qint64 run = (to - from) / MaxCellsInView + 1;
    const double left = space;
    const double right = double(width()) - space;
    for (qint64 i = from; i <= to; i += run) {
        const double y = top + double(i) * pitch;
        const double end = top + double(qMin(i + run - 1, to)) * pitch + c;
        painter->drawRoundedRect(DrawBounds::rect(QPointF(left, y), QPointF(right, end)), radius, radius);
    }
}

int BarVolume::getValue() const { return value; }
int BarVolume::getStep() const { return step; }
int BarVolume::getSpace() const { return space; }
int BarVolume::getPadding() const { return padding; }
int BarVolume::getRadius() const { return radius; }
QColor BarVolume::getBgColorStart() const { return bgColorStart; }
QColor BarVolume::getBgColorEnd() const { return bgColorEnd; }
QColor BarVolume::getBarBgColor() const { return barBgColor; }
QColor BarVolume::getBarColorStart() const { return barColorStart; }
QColor BarVolume::getBarColorMid() const { return barColorMid; }
QColor BarVolume::getBarColorEnd() const { return barColorEnd; }

QSize BarVolume::sizeHint() const
{
    return QSize(100, 300);
}

QSize BarVolume::minimumSizeHint() const
{
    return QSize(10, 30);
}

void BarVolume::setValue(int value)
{
    if (value <= step && assignChanged(this->value, value)) {
        changeLook();
    }
}

void BarVolume::setStep(int step)
{
    if (step >= 0 && step >= value && assignChanged(this->step, step)) {
        // The bar gradient spans the column whatever the number of cells, so it needs no rebuild
        // here.
        changeLook();
    }
}

void BarVolume::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        changeBarGradient();
        changeLook();
    }
}

void BarVolume::setPadding(int padding)
{
    if (assignChanged(this->padding, padding)) {
        changeLook();
    }
}

void BarVolume::setRadius(int radius)
{
    if (assignChanged(this->radius, radius)) {
        changeLook();
    }
}

void BarVolume::setBgColorStart(QColor bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        // The parameter hides the field of the same name: this pairs the new start colour with the
        // stored end colour.
        bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
        changeLook();
    }
}

void BarVolume::setBgColorEnd(QColor bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
        changeLook();
    }
}

void BarVolume::setBarBgColor(QColor barBgColor)
{
    if (assignChanged(this->barBgColor, barBgColor)) {
        changeLook();
    }
}

void BarVolume::setBarColorStart(QColor barColorStart)
{
    if (assignChanged(this->barColorStart, barColorStart)) {
        changeBarGradient();
        changeLook();
    }
}

void BarVolume::setBarColorMid(QColor barColorMid)
{
    if (assignChanged(this->barColorMid, barColorMid)) {
        changeBarGradient();
        changeLook();
    }
}

void BarVolume::setBarColorEnd(QColor barColorEnd)
{
    if (assignChanged(this->barColorEnd, barColorEnd)) {
        changeBarGradient();
        changeLook();
    }
}

void BarVolume::changeLook()
{
    // Without this the next paint would blit the old picture; update() only schedules that paint,
    // so several changes can share one redraw.
    look->invalidate();
    update();
}
