#include "shadowcalendar.h"

#include "cache/cachebounds.h"
#include "cache/facecache.h"
#include "cache/keptimage.h"
#include "cache/keptpictures.h"
#include "cache/pixelplace.h"
#include "systemservices.h"
#include "values/assign.h"

#include <QCursor>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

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
    , texts(new KeyedFace<std::array<double, 3>>)
    , tiles(new KeptPictures<int>)
    , litOutlines(new KeptPictures<int>)
    , spotGround(new KeptImage)
    , spotHooks(new CacheHooks([this] { spotGround->clear(); }, [this] { spotGround->clear(); }))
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
    changeTexts();
}

ShadowCalendar::~ShadowCalendar() = default;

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

    const QPoint mouse = mapFromGlobal(QCursor::pos());
    const QPointF cursor(mouse.x() / scaleX, mouse.y() / scaleY);
    const bool spotlight = underMouse();
    if (spotlight) {
        painter.fillRect(QRectF(0, 0, boxSize, boxSize), bgColor);
        drawSpotlight(&painter, cursor);
    }

    // The names, the days and today's mark are kept in a picture until today moves, the
    // cursor comes to today's cell or leaves it, the spotlight comes or goes, or a setting
    // changes; without the spotlight the picture holds the ground as well.
    const int today = todayCell();
    const bool todayLit = today >= 0 && cellBox(today / 7, today % 7).contains(cursor);
    texts->draw(&painter, this, {double(today), double(todayLit), double(spotlight)}, [&](QPainter *p) {
        p->setRenderHint(QPainter::Antialiasing);
        p->scale(scaleX, scaleY);
        if (!spotlight) {
            p->fillRect(QRectF(0, 0, boxSize, boxSize), bgColor);
        }
        drawHeader(p);
        drawDays(p, today, todayLit);
    });
}

// Inside a circle around the cursor the background turns translucent, and whatever is drawn
// behind it (the cell outlines, a faint grey) shows through, most at the centre.
void ShadowCalendar::drawSpotlight(QPainter *painter, const QPointF &cursor)
{
    int lit = -1;
    for (int cell = 0; cell < 42 && lit < 0; ++cell) {
        lit = cellBox(cell / 7, cell % 7).contains(cursor) ? cell : -1;
    }

    painter->save();
    if (!drawKeptSpotlight(painter, cursor, lit)) {
        painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QRadialGradient gradient(cursor, spotlightRadius);
        gradient.setColorAt(0, QColor(0, 0, 0, 120));
        gradient.setColorAt(1, QColor(0, 0, 0, 255));
        painter->setPen(Qt::NoPen);
        painter->setBrush(gradient);
        painter->drawEllipse(cursor, spotlightRadius, spotlightRadius);

        painter->setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(outlinePen(shadowColor));
        for (int cell = 0; cell < 42; ++cell) {
            if (cell != lit) {
                painter->drawRoundedRect(cellBox(cell / 7, cell % 7), 2, 2);
            }
        }
        painter->fillRect(QRectF(0, 0, boxSize, boxSize), QColor(200, 200, 200, 50));
    }

    // The cell under the cursor is outlined on top of everything.
    if (lit >= 0) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QRectF box = cellBox(lit / 7, lit % 7);
        const QTransform toWidget = painter->transform();
        const QRect pixels = toWidget.mapRect(box.adjusted(-1, -1, 1, 1)).toAlignedRect().adjusted(-1, -1, 1, 1);
        litOutlines->draw(painter, this, lit, pixels, [&box, &toWidget](QPainter *p) {
            p->setRenderHint(QPainter::Antialiasing);
            p->setTransform(toWidget, true);
            p->setPen(outlinePen(QColor(220, 220, 220, 160)));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(box, 2, 2);
        });
    }
    painter->restore();
}

// The spotlight on an opaque ground from pictures: the ground as the spotlight leaves it, the
// same picture wherever the cursor stands on whole pixels, laid over what lies behind it,
// itself made of pictures of the 7 x 7 cells of the box, each the faint grey with the cell's
// outline (without it for the cell under the cursor).  The ground d the circle leaves at m of
// its opacity, with B behind it, is d m + B (1 - m): the kept ground over B, with the
// painter's own arithmetic.  False, with nothing drawn, when the ground is translucent, the
// cursor or the cells do not fall on whole pixels or an outline reaches out of its cell: the
// caller draws the spotlight as it comes then.
bool ShadowCalendar::drawKeptSpotlight(QPainter *painter, const QPointF &cursor, int lit)
{
    const QTransform toWidget = painter->transform();
    const qreal ratio = PixelPlace::ratioOf(painter, this);
    const QPointF centre = toWidget.map(cursor);
    const QPoint at = centre.toPoint();
    const QPointF reach(spotlightRadius * toWidget.m11(), spotlightRadius * toWidget.m22());
    const QRect box(QPoint(-qCeil(reach.x()) - 2, -qCeil(reach.y()) - 2), QPoint(qCeil(reach.x()) + 2, qCeil(reach.y()) + 2));
    const QRect area = box.translated(at);
    const PixelPlace place = PixelPlace::of(painter, ratio, area.topLeft());
    if (bgColor.alpha() != 255 || !PixelPlace::of(painter, ratio).wholeUnits() || toWidget.type() > QTransform::TxScale
        || qAbs(centre.x() - at.x()) > 1e-6 || qAbs(centre.y() - at.y()) > 1e-6
        || qint64(box.width()) * box.height() * ratio * ratio > CacheBounds::SpotlightPixels) {
        return false;
    }

    int edgesX[8];
    int edgesY[8];
    for (int k = 0; k < 8; ++k) {
        edgesX[k] = qRound(cellSize * k * toWidget.m11());
        edgesY[k] = qRound(cellSize * k * toWidget.m22());
    }
    const auto tile = [&](int row, int column) {
        return QRect(QPoint(edgesX[column], edgesY[row]), QPoint(edgesX[column + 1] - 1, edgesY[row + 1] - 1));
    };
    for (int cell = 0; cell < 42; ++cell) {
        const QRect outline = toWidget.mapRect(cellBox(cell / 7, cell % 7).adjusted(-1, -1, 1, 1)).toAlignedRect();
        if (!tile(cell / 7 + 1, cell % 7).contains(outline)) {
            return false;
        }
    }

    spotHooks->watch(this);
    if (spotGroundSize != size()) {
        spotGround->clear();
    }
    if (spotGround->make(place, box.size() * ratio)) {
        spotGround->pixels()->fill(bgColor);
        QPainter p(spotGround->pixels());
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-box.topLeft());
        p.scale(toWidget.m11(), toWidget.m22());
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QRadialGradient gradient(QPointF(0, 0), spotlightRadius);
        gradient.setColorAt(0, QColor(0, 0, 0, 120));
        gradient.setColorAt(1, QColor(0, 0, 0, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawEllipse(QPointF(0, 0), spotlightRadius, spotlightRadius);
        spotGroundSize = size();
    }

    painter->save();
    painter->resetTransform();
    painter->setClipRect(area, Qt::IntersectClip);
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    const QColor grey(200, 200, 200, 50);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            const QRect pixels = tile(row, column);
            if (!pixels.intersects(area)) {
                continue;
            }
            // Row 0 holds the names; the cells of the days are in rows 1 to 6.
            const int cell = row > 0 ? (row - 1) * 7 + column : -1;
            if (cell < 0 || cell == lit) {
                painter->fillRect(pixels, grey);
                continue;
            }
            // Each drawn behind the last, as on the ground: the outline, then the grey.
            tiles->draw(painter, this, cell, pixels, [this, cell, &pixels, &toWidget, &grey](QPainter *p) {
                p->setCompositionMode(QPainter::CompositionMode_Source);
                p->fillRect(pixels, Qt::transparent);
                p->setCompositionMode(QPainter::CompositionMode_DestinationOver);
                p->save();
                p->setRenderHint(QPainter::Antialiasing);
                p->setTransform(toWidget, true);
                p->setPen(outlinePen(shadowColor));
                p->setBrush(Qt::NoBrush);
                p->drawRoundedRect(cellBox(cell / 7, cell % 7), 2, 2);
                p->restore();
                p->fillRect(pixels, grey);
            });
        }
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    spotGround->blit(painter, place);
    painter->restore();
    return true;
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

void ShadowCalendar::drawDays(QPainter *painter, int today, bool todayLit)
{
    painter->save();
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const DateCell &cell = dateCells[row][column];
            if (cell.day <= 0) {
                continue;
            }
            const QRectF box = cellBox(row, column);
            if (row * 7 + column == today) {
                painter->setPen(outlinePen(todayLit ? selectColor.lighter(150) : selectColor));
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

// The grid place of today's date, row * 7 + column, or -1 when the shown month lacks it.
int ShadowCalendar::todayCell() const
{
    const QDate today = SystemServices::now().date();
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const DateCell &cell = dateCells[row][column];
            if (cell.day > 0 && QDate(cell.year, cell.month, cell.day) == today) {
                return row * 7 + column;
            }
        }
    }
    return -1;
}

void ShadowCalendar::changeTexts()
{
    texts->invalidate();
    update();
}

QColor ShadowCalendar::getBgColor() const { return bgColor; }
QColor ShadowCalendar::getTextColor() const { return textColor; }
QColor ShadowCalendar::getShadowColor() const { return shadowColor; }
QColor ShadowCalendar::getSelectColor() const { return selectColor; }

void ShadowCalendar::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        spotGround->clear();
        changeTexts();
    }
}

void ShadowCalendar::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeTexts();
    }
}

void ShadowCalendar::setShadowColor(const QColor &shadowColor)
{
    if (assignChanged(this->shadowColor, shadowColor)) {
        tiles->clear();
        update();
    }
}

void ShadowCalendar::setSelectColor(const QColor &selectColor)
{
    if (assignChanged(this->selectColor, selectColor)) {
        changeTexts();
    }
}
