/*
 * Lets the user draw polygons by clicking and then move them or their vertices. A press decides
 * what a drag will do, by grabbing a vertex, selecting a polygon or dropping the selection; moves
 * carry that out, and a release adds a point or closes the figure when nothing is selected. An
 * unfinished figure and a selection never exist together: a press selects only while tempPoints is
 * empty, and a release adds points only while selectedIndex is -1.
 */
#include "customgraphics.h"

#include "values/assign.h"
#include "values/drawbounds.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A press this close to a vertex of the selected polygon grabs it (squared pixels: 6 px).
constexpr double GrabDistance = 36;
// A release closer than this to the first point closes the figure (squared pixels: 10 px).
constexpr double CloseDistance = 100;

// A dot of `radius` on every point.
template <typename Points>
void drawDots(QPainter *painter, const Points &points, int radius, const QColor &color)
{
    const double r = DrawBounds::extent(radius);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    for (const QPoint &point : points) {
        painter->drawEllipse(QPointF(point), r, r);
    }
}

} // namespace

CustomGraphics::CustomGraphics(QWidget *parent)
    : QWidget(parent)
    , selectDotVisible(true)
    , dotRadius(4)
    , lineWidth(2)
    , dotColor(14, 153, 160)
    , lineColor(34, 163, 169)
    , polygonColor(162, 121, 197)
    , selectColor(214, 77, 84)
    , pressed(false)
    , selectedDotIndex(-1)
    , selectedIndex(-1)
{
    // Without tracking, moves arrive only while a button is down, and the rubber-band line would
    // stand still between clicks.
    setMouseTracking(true);
}

void CustomGraphics::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    pressPoint = mapToGlobal(event->pos());
    if (!tempPoints.isEmpty()) {
        return;
    }

    selectedDotIndex = -1;
    if (selectedIndex >= 0) {
        const QVector<QPoint> &points = polygons.at(selectedIndex).points;
        // Vertices are tried before areas, so one can be grabbed from just outside its polygon or
        // from under another one. A press 4 px off both ways (32) grabs; one 5 and 4 px off (41)
        // does not.
        for (int i = points.size() - 1; i >= 0; --i) {
            if (length(points.at(i), event->pos()) <= GrabDistance) {
                selectedDotIndex = i;
                grabbedPoint = points.at(i);
                return;
            }
        }
    }

    // The topmost polygon under the press is selected; every other one is not.
    selectedIndex = -1;
    // The loop runs on after a hit so that the remaining polygons lose their selected flag. A
    // press on empty ground leaves selectedIndex at -1, and a left release then sets the first
    // point of a new figure.
    for (int i = polygons.size() - 1; i >= 0; --i) {
        Polygon &polygon = polygons[i];
        polygon.selected = selectedIndex < 0 && checkPoint(polygon.points, event->pos().x(), event->pos().y());
        if (polygon.selected) {
            selectedIndex = i;
            tempPolygon = polygon;
        }
    }
    update();
}

void CustomGraphics::mouseMoveEvent(QMouseEvent *event)
{
    lastPoint = event->pos();
    if (pressed && selectedIndex >= 0) {
        // The offset is the whole way since the press and is added to the positions saved then, so
        // nothing adds up from event to event. Global coordinates keep it right even if the widget
        // itself moves.
        const QPoint offset = mapToGlobal(event->pos()) - pressPoint;
        QVector<QPoint> &points = polygons[selectedIndex].points;
        if (selectedDotIndex >= 0) {
            points[selectedDotIndex] = grabbedPoint + offset;
        } else {
            for (int i = 0; i < points.size(); ++i) {
                points[i] = tempPolygon.points.at(i) + offset;
            }
        }
    }
    update();
}

void CustomGraphics::mouseReleaseEvent(QMouseEvent *event)
{
    pressed = false;
    if (event->button() == Qt::RightButton) {
        clearTemp();
        return;
    }
    // While a polygon is selected, clicks edit it and add no points.
    if (selectedIndex >= 0) {
        return;
    }

    // Only a release strictly closer than 10 px closes: 6 and 7 px off (85) does, 6 and 8 px (100)
    // adds a point. The closing click is not stored as a vertex. With fewer than three points the
    // figure is dropped, so two clicks on one spot leave nothing.
    if (!tempPoints.isEmpty() && length(tempPoints.first(), event->pos()) < CloseDistance) {
        if (tempPoints.size() >= 3) {
            polygons.append(Polygon{tempPoints.toVector(), false});
        }
        tempPoints.clear();
        update();
        return;
    }
    tempPoints.append(event->pos());
    update();
}

void CustomGraphics::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Polygon &polygon : qAsConst(polygons)) {
        drawPolygon(&painter, polygon);
    }
    drawLines(&painter, tempPoints, false);
}

QPen CustomGraphics::outlinePen() const
{
    return QPen(lineColor, DrawBounds::penWidth(lineWidth), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void CustomGraphics::drawPolygon(QPainter *painter, const Polygon &polygon)
{
    painter->save();
    painter->setPen(outlinePen());
    painter->setBrush(polygon.selected ? selectColor : polygonColor);
    // Odd-even is also the rule of checkPoint(), so the holes of a self-crossing outline are
    // neither painted nor selectable.
    painter->drawPolygon(polygon.points.constData(), polygon.points.size(), Qt::OddEvenFill);
    if (selectDotVisible && polygon.selected) {
        drawDots(painter, polygon.points, dotRadius, dotColor);
    }
    painter->restore();
}

void CustomGraphics::drawLines(QPainter *painter, const QList<QPoint> &points, bool closed)
{
    if (points.isEmpty()) {
        return;
    }
    painter->save();
    // The dots come first because drawDots() leaves the painter without a pen; the lines need
    // theirs set afterwards.
    drawDots(painter, points, dotRadius, dotColor);

    painter->setPen(outlinePen());
    painter->setBrush(Qt::NoBrush);
    for (int i = 0; i < points.size() - 1; ++i) {
        painter->drawLine(points.at(i), points.at(i + 1));
    }
    // An open figure ends at the mouse.
    painter->drawLine(points.last(), closed ? points.first() : lastPoint);
    painter->restore();
}

// The square of the distance: every caller compares it with a squared limit.
double CustomGraphics::length(const QPoint &p1, const QPoint &p2)
{
    // Widened before the subtraction, which could overflow in int.
    const double dx = double(p1.x()) - p2.x();
    const double dy = double(p1.y()) - p2.y();
    return dx * dx + dy * dy;
}

// Crossing number in whole numbers (64-bit, so vertices dragged far away cannot overflow).
// Only an edge that straddles the horizontal through y is intersected, so a horizontal edge
// never divides.
bool CustomGraphics::checkPoint(const QVector<QPoint> &points, int x, int y)
{
    if (points.size() < 3) {
        return false;
    }
    bool inside = false;
    for (int i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const qint64 xi = points.at(i).x();
        const qint64 yi = points.at(i).y();
        const qint64 xj = points.at(j).x();
        const qint64 yj = points.at(j).y();
        if ((yi > y) != (yj > y)) {
            // For the square (0,0), (10,0), (10,10), (0,10) and the point (5,5), the left edge
            // crosses at 0 and does not count, while the right one at 10 flips inside once: the
            // point is in. A point on the left edge is in, one on the right edge is out.
            const qint64 crossing = xi + (xj - xi) * (y - yi) / (yj - yi);
            if (x < crossing) {
                inside = !inside;
            }
        }
    }
    return inside;
}

bool CustomGraphics::getSelectDotVisible() const { return selectDotVisible; }
int CustomGraphics::getDotRadius() const { return dotRadius; }
int CustomGraphics::getLineWidth() const { return lineWidth; }
QColor CustomGraphics::getDotColor() const { return dotColor; }
QColor CustomGraphics::getLineColor() const { return lineColor; }
QColor CustomGraphics::getPolygonColor() const { return polygonColor; }
QColor CustomGraphics::getSelectColor() const { return selectColor; }

QSize CustomGraphics::sizeHint() const
{
    return QSize(200, 100);
}

QSize CustomGraphics::minimumSizeHint() const
{
    return QSize(20, 10);
}

void CustomGraphics::setSelectDotVisible(bool selectDotVisible)
{
    if (assignChanged(this->selectDotVisible, selectDotVisible)) {
        update();
    }
}

void CustomGraphics::setDotRadius(int dotRadius)
{
    if (assignChanged(this->dotRadius, dotRadius)) {
        update();
    }
}

void CustomGraphics::setLineWidth(int lineWidth)
{
    if (assignChanged(this->lineWidth, lineWidth)) {
        update();
    }
}

void CustomGraphics::setDotColor(const QColor &dotColor)
{
    if (assignChanged(this->dotColor, dotColor)) {
        update();
    }
}

void CustomGraphics::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        update();
    }
}

void CustomGraphics::setPolygonColor(const QColor &polygonColor)
{
    if (assignChanged(this->polygonColor, polygonColor)) {
        update();
    }
}

void CustomGraphics::setSelectColor(const QColor &selectColor)
{
    if (assignChanged(this->selectColor, selectColor)) {
        update();
    }
}

void CustomGraphics::clearTemp()
{
    tempPoints.clear();
    update();
}

void CustomGraphics::clearAll()
{
    polygons.clear();
    // The indexes would point past the emptied list, and a drag still under way would use them on
    // its next move.
    selectedIndex = -1;
    selectedDotIndex = -1;
    clearTemp();
}
