/*
 * Paints one digit as polygons over a gradient background, through a FaceCache that is handed the
 * drawing as a callback. A setter that finds its value changed calls changeFace(), which
 * invalidates the face and asks for a repaint; the callback then draws the background first and
 * the digit over it. The segment shapes are worked out from the widget's size and the margin at
 * each drawing, so no geometry is stored.
 */
#include "lcdnumber.h"

#include "cache/facecache.h"
#include "displaygradient_p.h"
#include "values/assign.h"

#include <QPainter>
#include <QPolygonF>

namespace {

// The segments lit by each digit, in the order they are drawn; letters name the segments
// as usual (a top, b upper right, c lower right, d bottom, e lower left, f upper left,
// g middle).
const char *const litSegments[10] = {
    "fabedc", "bc", "abged", "abgdc", "fbgc", "fagdc", "fagedc", "abc", "fabgedc", "fabgdc",
};

} // namespace

LcdNumber::LcdNumber(QWidget *parent)
    : QWidget(parent)
    , number(0)
    , space(20)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , numberColorStart(100, 184, 255)
    , numberColorEnd(79, 148, 205)
    , face(new FaceCache)
{
}

// Defined here because the header only forward-declares FaceCache, and the unique_ptr needs the
// complete type to delete it.
LcdNumber::~LcdNumber() = default;

void LcdNumber::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The callback sets its own render hints and draws with p alone, so it does not depend on the
    // state of the outer painter.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawNumber(p);
    });
}

void LcdNumber::drawBg(QPainter *painter)
{
    drawDisplayBackground(painter, rect(), bgColorStart, bgColorEnd);
}

void LcdNumber::drawNumber(QPainter *painter)
{
    if (number < 0 || number > 9) {
        return;
    }

    // The proportions come from whole pixels (the remainders dropped); everything after
    // is real arithmetic, so any margin gives finite coordinates.
    const int w = width();
    const int h = height();
    const double s = space;
    // At 150 x 200 with a margin of 20: z = 15, a = 6, b = 5, m = 100, and the figure spans 20 to
    // 130 across and 20 to 180 down. Segment f then runs from (20,20) to its tip at (27.5,95), 5
    // pixels above the middle line. Below 10 pixels of width z is 0 and the vertical segments have
    // no area.
    const double z = w / 10;      // segment thickness
    const double a = h / 30;      // half the depth of a bar
    const double b = w / 30;      // gap at the bar ends and around the middle
    const double m = h / 2;       // the middle line
    const double left = s;
    const double right = w - s;
    const double top = s;
    const double bottom = h - s;

    // Takes the letters of litSegments; one without a case of its own would be drawn as c.
    auto segment = [&](char name) -> QPolygonF {
        switch (name) {
        case 'f':
            return {{{left, top}, {left + z, top + 2 * a}, {left + z, m - a - b}, {left + z / 2, m - b}, {left, m - a - b}}};
        case 'a':
            return {{{left + b, top}, {left + z + b, top + 2 * a}, {right - z - b, top + 2 * a}, {right - b, top}}};
        case 'b':
            return {{{right - z, top + 2 * a}, {right, top}, {right, m - a - b}, {right - z / 2, m - b}, {right - z, m - a - b}}};
        case 'g':
            return {{{left + z / 2, m}, {left + z, m - a}, {right - z, m - a}, {right - z / 2, m}, {right - z, m + a}, {left + z, m + a}}};
        case 'e':
            return {{{left, m + a + b}, {left + z / 2, m + b}, {left + z, m + a + b}, {left + z, bottom - 2 * a}, {left, bottom}}};
        case 'd':
            return {{{left + b, bottom}, {left + z + b, bottom - 2 * a}, {right - z - b, bottom - 2 * a}, {right - b, bottom}}};
        default: // 'c'
            return {{{right - z, m + a + b}, {right - z / 2, m + b}, {right, m + a + b}, {right, bottom}, {right - z, bottom - 2 * a}}};
        }
    };

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(displayGradient(numberColorStart, numberColorEnd, h));
    // The range check above must come first, as number indexes the table here. A 1 draws b, then
    // c.
    for (const char *name = litSegments[number]; *name; ++name) {
        painter->drawPolygon(segment(*name), Qt::OddEvenFill);
    }
    painter->restore();
}

// Without the invalidation the repaint could show the old figure. update() only schedules the
// paint, so several settings changed in a row can share one.
void LcdNumber::changeFace()
{
    face->invalidate();
    update();
}

int LcdNumber::getNumber() const { return number; }
int LcdNumber::getSpace() const { return space; }
QColor LcdNumber::getBgColorStart() const { return bgColorStart; }
QColor LcdNumber::getBgColorEnd() const { return bgColorEnd; }
QColor LcdNumber::getNumberColorStart() const { return numberColorStart; }
QColor LcdNumber::getNumberColorEnd() const { return numberColorEnd; }

QSize LcdNumber::sizeHint() const
{
    return QSize(150, 200);
}

QSize LcdNumber::minimumSizeHint() const
{
    return QSize(20, 30);
}

void LcdNumber::setNumber(int number)
{
    if (assignChanged(this->number, number)) {
        changeFace();
    }
}

// Moves the segments' outer edges but not their thickness, which depends on the widget's size
// alone.
void LcdNumber::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        changeFace();
    }
}

void LcdNumber::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        changeFace();
    }
}

void LcdNumber::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        changeFace();
    }
}

void LcdNumber::setNumberColorStart(const QColor &numberColorStart)
{
    if (assignChanged(this->numberColorStart, numberColorStart)) {
        changeFace();
    }
}

void LcdNumber::setNumberColorEnd(const QColor &numberColorEnd)
{
    if (assignChanged(this->numberColorEnd, numberColorEnd)) {
        changeFace();
    }
}
