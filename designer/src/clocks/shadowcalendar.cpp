#include "shadowcalendar.h"

#include "assign.h"
#include "systemservices.h"

#include <QCursor>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <iterator>

namespace {

// The calendar is drawn in a box of 336 x 336 units, seven cells of 48 a row: the weekday
// names in the first row, the six rows of days below.
const double boxSize = 336;
const double cellSize = 48;
const double spotlightRadius = 58;

// The box of a day in grid row `row` and column `column`, 3 units inside its cell.
QRectF cellBox(int row, int column)
{
    return QRectF(cellSize * column, cellSize * (row + 1), cellSize, cellSize).adjusted(3, 3, -3, -3);
}

QPen outlinePen(const QColor &color)
{
    return QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

ShadowCalendar::ShadowCalendar(QWidget *parent)
    : QWidget(parent)
    , bgColor(QStringLiteral("#212425"))
    , textColor(QStringLiteral("#FFFFFF"))
    , shadowColor(QStringLiteral("#FFFFFF"))
    , selectColor(QStringLiteral("#0078D7"))
{
    updateCalendar(SystemServices::now().date());
    setMouseTracking(true);
}

void ShadowCalendar::updateCalendar(const QDate &date)
{
    if (date == shownDate) {
        return;
    }

    DateCell cells[6][7];
    if (date.isValid()) {
        const QDate first(date.year(), date.month(), 1);
        int row = 0;
        for (QDate day = first; day.month() == date.month() && row < 6; day = day.addDays(1)) {
            const int column = day.dayOfWeek() - 1;
            cells[row][column] = {day.year(), day.month(), day.day()};
            if (column == 6) {
                ++row;
            }
        }
    }
    std::copy(&cells[0][0], &cells[0][0] + 6 * 7, &dateCells[0][0]);
    shownDate = date;
    update();
}

QSize ShadowCalendar::sizeHint() const
{
    return QSize(370, 355);
}

QSize ShadowCalendar::minimumSizeHint() const
{
    return QSize(100, 85);
}

void ShadowCalendar::mouseMoveEvent(QMouseEvent *)
{
    update();
}

void ShadowCalendar::leaveEvent(QEvent *)
{
    update();
}

void ShadowCalendar::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0) {
        return;
    }
    const double scaleX = width() / boxSize;
    const double scaleY = height() / boxSize;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scaleX, scaleY);

    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, 0, boxSize, boxSize), bgColor);

    const QPoint mouse = mapFromGlobal(QCursor::pos());
    const QPointF cursor(mouse.x() / scaleX, mouse.y() / scaleY);
    if (underMouse()) {
        drawSpotlight(&painter, cursor);
    }

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawHeader(&painter);
    drawDays(&painter, cursor);
}

// Inside a circle around the cursor the background turns translucent, and whatever is drawn
// behind it (the cell outlines, a faint grey) shows through, most at the centre.
void ShadowCalendar::drawSpotlight(QPainter *painter, const QPointF &cursor)
{
    painter->save();

    painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QRadialGradient gradient(cursor, spotlightRadius);
    gradient.setColorAt(0, QColor(0, 0, 0, 120));
    gradient.setColorAt(1, QColor(0, 0, 0, 255));
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(cursor, spotlightRadius, spotlightRadius);

    painter->setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter->setBrush(Qt::NoBrush);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const QRectF box = cellBox(row, column);
            if (box.contains(cursor)) {
                // The cell under the cursor is outlined on top of everything.
                painter->save();
                painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter->setPen(outlinePen(QColor(220, 220, 220, 160)));
                painter->drawRoundedRect(box, 2, 2);
                painter->restore();
            } else {
                painter->setPen(outlinePen(shadowColor));
                painter->drawRoundedRect(box, 2, 2);
            }
        }
    }

    painter->fillRect(QRectF(0, 0, boxSize, boxSize), QColor(200, 200, 200, 50));
    painter->restore();
}

void ShadowCalendar::drawHeader(QPainter *painter)
{
    static const char *const names[] = {"一", "二", "三", "四", "五", "六", "日"};
    painter->save();
    painter->setPen(textColor);
    for (int k = 0; k < int(std::size(names)); ++k) {
        painter->drawText(QRect(48 * k, 0, 48, 48), Qt::AlignCenter, QString::fromUtf8(names[k]));
    }
    painter->restore();
}

void ShadowCalendar::drawDays(QPainter *painter, const QPointF &cursor)
{
    const QDate today = SystemServices::now().date();
    painter->save();
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const DateCell &cell = dateCells[row][column];
            if (cell.day <= 0) {
                continue;
            }
            const QRectF box = cellBox(row, column);
            if (QDate(cell.year, cell.month, cell.day) == today) {
                painter->setPen(outlinePen(box.contains(cursor) ? selectColor.lighter(150) : selectColor));
                painter->setBrush(Qt::NoBrush);
                painter->drawRoundedRect(box, 2, 2);
                painter->setPen(Qt::NoPen);
                painter->setBrush(selectColor);
                painter->drawRoundedRect(box.adjusted(4, 4, -4, -4), 2, 2);
            }
            painter->setPen(textColor);
            painter->drawText(box, Qt::AlignCenter, QString::number(cell.day));
        }
    }
    painter->restore();
}

QColor ShadowCalendar::getBgColor() const { return bgColor; }
QColor ShadowCalendar::getTextColor() const { return textColor; }
QColor ShadowCalendar::getShadowColor() const { return shadowColor; }
QColor ShadowCalendar::getSelectColor() const { return selectColor; }

void ShadowCalendar::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}

void ShadowCalendar::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        update();
    }
}

void ShadowCalendar::setShadowColor(const QColor &shadowColor)
{
    if (assignChanged(this->shadowColor, shadowColor)) {
        update();
    }
}

void ShadowCalendar::setSelectColor(const QColor &selectColor)
{
    if (assignChanged(this->selectColor, selectColor)) {
        update();
    }
}
