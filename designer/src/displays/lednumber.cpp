/*
 * Shows one digit as lit cells on a 9 x 9 grid. The constructor turns the text font into one
 * NumberObj per digit, and painting then lays down three layers in order: the background, all the
 * grid cells, and the lit cells of the current digit over them. Both cell layers take their
 * rectangles from cellRect(), so a lit cell exactly covers the one beneath. Setters that find a
 * change call changeFace(), which invalidates the cached face and schedules a repaint. NumberObj
 * is a Q_OBJECT class defined in this source file, which is why lednumber.moc is included at the
 * end.
 */
#include "lednumber.h"

#include "cache/facecache.h"
#include "displaygradient_p.h"
#include "values/assign.h"

#include <QObject>
#include <QPainter>
#include <QPair>
#include <QVector>

// The lit cells of one digit, as (column, row) pairs of the 9 x 9 matrix.
class NumberObj : public QObject
{
    Q_OBJECT

public:
    // Filled row by row from the top; a 1 begins (4,1), (3,2), (4,2). Lookups scan the whole list,
    // which stays short, and neither the order nor a repeated pair would change what is drawn.
    QVector<QPair<int, int>> points;

    void addPoint(int column, int row) { points.append(qMakePair(column, row)); }
    bool containsPoint(int column, int row) const { return points.contains(qMakePair(column, row)); }
};

namespace {

// The digit font: rows 1 to 7 of each digit (rows 0 and 8 stay dark), columns 0 to 8 from
// the left, X lit.
const char *const digitFont[10][7] = {
    {"..XXXXX..", "..X...X..", "..X...X..", "..X...X..", "..X...X..", "..X...X..", "..XXXXX.."},
    {"....X....", "...XX....", "....X....", "....X....", "....X....", "....X....", "...XXX..."},
    {"..XXXXX..", "......X..", "......X..", "..XXXXX..", "..X......", "..X......", "..XXXXX.."},
    {"..XXXXX..", "......X..", "......X..", "..XXXXX..", "......X..", "......X..", "..XXXXX.."},
    {"....X....", "...XX....", "..X.X....", ".XXXXXX..", "....X....", "....X....", "....X...."},
    {"..XXXXX..", "..X......", "..X......", "..XXXXX..", "......X..", "......X..", "..XXXXX.."},
    {"..XXXXX..", "..X......", "..X......", "..XXXXX..", "..X...X..", "..X...X..", "..XXXXX.."},
    {"..XXXXX..", "......X..", ".....X...", "....X....", "...X.....", "..X......", "..X......"},
    {"..XXXXX..", "..X...X..", "..X...X..", "..XXXXX..", "..X...X..", "..X...X..", "..XXXXX.."},
    {"..XXXXX..", "..X...X..", "..X...X..", "..XXXXX..", "......X..", "......X..", "..XXXXX.."},
};

// Cells per side, for the layout and the loops alike. Each string in digitFont must have at least
// this many characters, because the constructor reads that many from each.
constexpr int matrixSide = 9;

} // namespace

LedNumber::LedNumber(QWidget *parent)
    : QWidget(parent)
    , number(0)
    , space(5)
    , padding(2)
    , radius(2)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , numberBgColorStart(130, 130, 130)
    , numberBgColorEnd(90, 90, 90)
    , numberColorStart(100, 184, 255)
    , numberColorEnd(79, 148, 205)
    , face(new FaceCache)
{
    // Digits are appended in ascending order, so that numbers[d] holds digit d; drawNumber()
    // relies on this when it indexes by the number itself.
    for (int digit = 0; digit < 10; ++digit) {
        numbers.emplace_back(new NumberObj);
        for (int row = 1; row <= 7; ++row) {
            // The font has no entry for the dark row 0, so matrix row 1 is found at index 0.
            const char *cells = digitFont[digit][row - 1];
            for (int column = 0; column < matrixSide; ++column) {
                if (cells[column] == 'X') {
                    addNum(numbers.back().get(), column, row);
                }
            }
        }
    }
}

// Placed in this source file because NumberObj, which numbers owns, is a complete type only here.
LedNumber::~LedNumber() = default;

void LedNumber::addNum(NumberObj *numberObj, int column, int row)
{
    numberObj->addPoint(column, row);
}

void LedNumber::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawNumberBg(p);
        drawNumber(p);
    });
}

void LedNumber::drawBg(QPainter *painter)
{
    drawDisplayBackground(painter, rect(), bgColorStart, bgColorEnd);
}

// The cells share the room left by the margins and the eight gaps; the sums are taken in
// 64 bits so that any margin or gap gives a finite, if empty or inverted, cell.
QRectF LedNumber::cellRect(int column, int row) const
{
    // At 150 pixels wide with margin 5 and gap 2, this is 10 + 16 = 26, which leaves 124 / 9,
    // about 13.78, for each cell. Column 8 then starts at 5 + 110.22 + 16 = 131.22 and ends at
    // 145, exactly the margin short of the right edge. Dividing as double spreads the remainder
    // over the cells instead of leaving a strip at the side.
    const qint64 gaps = 2 * qint64(space) + (matrixSide - 1) * qint64(padding);
    const double cellWidth = double(width() - gaps) / matrixSide;
    const double cellHeight = double(height() - gaps) / matrixSide;
    return QRectF(space + column * cellWidth + double(column) * padding,
                  space + row * cellHeight + double(row) * padding, cellWidth, cellHeight);
}

void LedNumber::drawNumberBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    // One brush serves all 81 cells, each showing the part of the gradient at its own height: with
    // the default greys, 130 at the top and 90 at the bottom, the middle of the widget is 110.
    painter->setBrush(displayGradient(numberBgColorStart, numberBgColorEnd, height()));
    for (int row = 0; row < matrixSide; ++row) {
        for (int column = 0; column < matrixSide; ++column) {
            painter->drawRoundedRect(cellRect(column, row), radius, radius);
        }
    }
    painter->restore();
}

void LedNumber::drawNumber(QPainter *painter)
{
    // Any other number leaves the bare grid, and the check keeps the index into numbers within its
    // ten entries.
    if (number < 0 || number > 9) {
        return;
    }

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(displayGradient(numberColorStart, numberColorEnd, height()));
    // Every cell is offered to drawNum(), which draws only those in the digit's list. Lit cells do
    // not overlap while the gap is not negative, so the order of the loops does not show.
    for (int column = 0; column < matrixSide; ++column) {
        for (int row = 0; row < matrixSide; ++row) {
            drawNum(numbers[size_t(number)].get(), column, row, painter);
        }
    }
    painter->restore();
}

void LedNumber::drawNum(NumberObj *numberObj, int column, int row, QPainter *painter)
{
    if (numberObj->containsPoint(column, row)) {
        painter->drawRoundedRect(cellRect(column, row), radius, radius);
    }
}

// Both steps are needed: the repaint alone could reuse the old face, and the invalidation alone
// would put nothing new on the screen.
void LedNumber::changeFace()
{
    face->invalidate();
    update();
}

int LedNumber::getNumber() const { return number; }
int LedNumber::getSpace() const { return space; }
int LedNumber::getPadding() const { return padding; }
int LedNumber::getRadius() const { return radius; }
QColor LedNumber::getBgColorStart() const { return bgColorStart; }
QColor LedNumber::getBgColorEnd() const { return bgColorEnd; }
QColor LedNumber::getNumberBgColorStart() const { return numberBgColorStart; }
QColor LedNumber::getNumberBgColorEnd() const { return numberBgColorEnd; }
QColor LedNumber::getNumberColorStart() const { return numberColorStart; }
QColor LedNumber::getNumberColorEnd() const { return numberColorEnd; }

QSize LedNumber::sizeHint() const
{
    return QSize(150, 160);
}

QSize LedNumber::minimumSizeHint() const
{
    return QSize(10, 10);
}

void LedNumber::setNumber(int number)
{
    if (assignChanged(this->number, number)) {
        changeFace();
    }
}

void LedNumber::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        changeFace();
    }
}

// Each extra pixel of gap is taken eight times across, so a cell loses 8/9 of a pixel: at the
// width of 150 above, going from 2 to 3 narrows it from 13.78 to 12.89.
void LedNumber::setPadding(int padding)
{
    if (assignChanged(this->padding, padding)) {
        changeFace();
    }
}

void LedNumber::setRadius(int radius)
{
    if (assignChanged(this->radius, radius)) {
        changeFace();
    }
}

void LedNumber::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        changeFace();
    }
}

void LedNumber::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        changeFace();
    }
}

void LedNumber::setNumberBgColorStart(const QColor &numberBgColorStart)
{
    if (assignChanged(this->numberBgColorStart, numberBgColorStart)) {
        changeFace();
    }
}

void LedNumber::setNumberBgColorEnd(const QColor &numberBgColorEnd)
{
    if (assignChanged(this->numberBgColorEnd, numberBgColorEnd)) {
        changeFace();
    }
}

void LedNumber::setNumberColorStart(const QColor &numberColorStart)
{
    if (assignChanged(this->numberColorStart, numberColorStart)) {
        changeFace();
    }
}

// This colour belongs to the widget's bottom edge, not to the digit's. At 160 pixels high with the
// default margin and gap, the lowest lit row ends near 138, so the digit gets only about 86% of
// the way to it.
void LedNumber::setNumberColorEnd(const QColor &numberColorEnd)
{
    if (assignChanged(this->numberColorEnd, numberColorEnd)) {
        changeFace();
    }
}

#include "lednumber.moc"
