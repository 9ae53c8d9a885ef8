/*
 * Keeps the timeline's settings and its parsed entries, and paints the title, the axis and the
 * entries from them. A setter that changes a value drops the kept picture and asks for a repaint;
 * those that move the rows recompute the fixed height first. The paint shows the kept picture, or
 * draws directly when the widget has too many pixels to keep. The entry string is split into a
 * list, and the height and the drawing use only that list.
 */
#include "timeaxiswidget_p.h"

#include "cache/cachebounds.h"
#include "cache/facecache.h"
#include "cache/pixelplace.h"
#include "values/assign.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const char *const demonstration =
    "2010.07,公司成立|2010.08,研发部成立|2011.5,产品发布上线|2012.02,成立上海研发中心|"
    "2012.12,年营业额突破1亿|2013.6,重量级核心产品问世|2014.11,成立各级分销中心|"
    "2015.03,总营业额突破10亿|2017.5,公司上市";

// Geometry from extreme settings can lie far beyond any widget; such shapes are not drawn,
// so that the painter never meets coordinates it cannot hold.
const double coordinateLimit = 1e7;

bool drawable(const QRectF &rect)
{
    return qAbs(rect.left()) < coordinateLimit && qAbs(rect.right()) < coordinateLimit
        && qAbs(rect.top()) < coordinateLimit && qAbs(rect.bottom()) < coordinateLimit;
}

QPen outlinePen(const QColor &color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// A tag drawn as one path: a rectangle with one square end and, on the other side, a half
// round end reaching diameter / 2 beyond the rectangle.
QPainterPath tagPath(const QRectF &rect, double diameter, bool roundRight)
{
    QPainterPath path;
    if (roundRight) {
        // The outline runs from the top of the round side along the square end to the bottom, and
        // the half circle leads back to the start. Qt counts angles counterclockwise from three
        // o'clock, so -90 is the bottom and a sweep of 180 passes the right side to the top. The
        // arc meets the corners only when the diameter equals the rectangle's height, as it does
        // for both callers.
        path.moveTo(rect.topRight());
        path.lineTo(rect.topLeft());
        path.lineTo(rect.bottomLeft());
        path.lineTo(rect.bottomRight());
        path.arcTo(QRectF(rect.right() - diameter / 2, rect.top(), diameter, diameter), -90, 180);
    } else {
        path.moveTo(rect.bottomLeft());
        path.lineTo(rect.bottomRight());
        path.lineTo(rect.topRight());
        path.lineTo(rect.topLeft());
        path.arcTo(QRectF(rect.left() - diameter / 2, rect.top(), diameter, diameter), 90, 180);
    }
    return path;
}

} // namespace

TimeAxisWidget::TimeAxisWidget(QWidget *parent)
    : QWidget(parent)
    , itemMargin(10)
    , itemHeight(70)
    , infoPadding(5)
    , infoHeight(40)
    , baseColor(QStringLiteral("#8E44AD"))
    , lineColor(QStringLiteral("#BFBFBF"))
    , title(QStringLiteral("公司发展历程"))
    , face(new FaceCache)
{
    // Runs last because the height it computes reads the margin and item height set above.
    setInfos(QString::fromUtf8(demonstration));
}

// Defined here, where FaceCache is a complete type, as the unique_ptr needs in order to delete it.
TimeAxisWidget::~TimeAxisWidget() = default;

int TimeAxisWidget::getItemMargin() const { return itemMargin; }
int TimeAxisWidget::getItemHeight() const { return itemHeight; }
int TimeAxisWidget::getInfoPadding() const { return infoPadding; }
int TimeAxisWidget::getInfoHeight() const { return infoHeight; }
QColor TimeAxisWidget::getBaseColor() const { return baseColor; }
QColor TimeAxisWidget::getLineColor() const { return lineColor; }
QString TimeAxisWidget::getTitle() const { return title; }
QString TimeAxisWidget::getInfos() const { return infos; }

QSize TimeAxisWidget::sizeHint() const
{
    return QSize(500, 500);
}

QSize TimeAxisWidget::minimumSizeHint() const
{
    return QSize(300, 100);
}

qint64 TimeAxisWidget::startY() const
{
    // The title box is 40 high below the margin, which leaves a gap of 10 before the first entry:
    // 60 with the default margin. The sum is 64-bit so that an extreme margin cannot overflow it.
    return qint64(itemMargin) + 50;
}

// The widget is as tall as its title, entries and margins, so the scroll area scrolls
// when the timeline is taller than its viewport.
void TimeAxisWidget::updateHeight()
{
    const qint64 height = startY() + qint64(itemInfos.count()) * itemHeight + itemMargin;
    // The defaults give 60 + 9 * 70 + 10 = 700. Negative settings can bring the sum below zero and
    // large ones beyond what a widget may measure, so it is clamped before it is narrowed to int.
    setFixedHeight(int(qBound(qint64(0), height, qint64(QWIDGETSIZE_MAX))));
}

// Nothing on the timeline moves: it is drawn once whole and blitted until a setting or the
// size changes, so that scrolling and repaints of the scroll area cost a blit.
void TimeAxisWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const qreal ratio = PixelPlace::ratioOf(&painter, this);
    // Counted in device pixels: at a ratio of 2, a 500 x 700 widget has 1,400,000.
    const double pixels = double(width()) * height() * ratio * ratio;
    // A longer history than is kept drawn whole is drawn afresh on every paint, only the
    // entries that show.
    if (pixels > double(CacheBounds::TimelinePixels)) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawTitle(&painter);
        // The axis goes before the entries so that their dots cover it.
        drawLine(&painter);
        drawInfo(&painter, event->rect());
        return;
    }
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawTitle(p);
        drawLine(p);
        // The kept picture serves later paints of other parts too, so it is drawn for the whole
        // widget and not for the exposed part.
        drawInfo(p, rect());
    });
}

void TimeAxisWidget::changeLook()
{
    face->invalidate();
    update();
}

void TimeAxisWidget::drawTitle(QPainter *painter)
{
    const QRectF box(itemMargin, itemMargin, width() - 2.0 * itemMargin, 40);
    if (!drawable(box)) {
        return;
    }
    QFont font = this->font();
    font.setBold(true);
    font.setPointSize(16);

    painter->save();
    painter->setFont(font);
    painter->setPen(baseColor);
    painter->drawText(box, Qt::AlignCenter, title);
    painter->restore();
}

void TimeAxisWidget::drawLine(QPainter *painter)
{
    // Only the part of the axis that can show is drawn, its square caps out of sight.
    const int centreX = width() / 2;
    const qint64 end = startY() + qint64(itemInfos.count()) * itemHeight;
    // A negative item height puts the end above the start, hence the minimum and maximum of the
    // two. The default axis runs from 60 to 690.
    const double top = double(qMax(qMin(startY(), end), qint64(-10)));
    const double bottom = double(qMin(qMax(startY(), end), qint64(height()) + 10));
    if (top > bottom) {
        return;
    }

    painter->save();
    painter->setPen(outlinePen(lineColor, 6));
    painter->drawLine(QPointF(centreX, top), QPointF(centreX, bottom));
    painter->restore();
}

void TimeAxisWidget::drawInfo(QPainter *painter, const QRect &exposed)
{
    const qint64 centreX = width() / 2;
    const qint64 sideGap = qint64(itemMargin) + 10;
    // The round end reaches infoHeight / 2 beyond the rectangle, so that much is taken off the
    // width. At a width of 500 with the defaults, 250 - 20 - 10 - 20 = 200: a right tag's
    // rectangle spans 270 to 470 and its round end stops at 490, one margin from the edge.
    const qint64 tagWidth = centreX - sideGap - itemMargin - infoHeight / 2;
    const qint64 padding = infoPadding;

    QFont font = this->font();
    font.setPointSize(12);
    painter->save();
    painter->setFont(font);

    for (int i = 0; i < itemInfos.count(); ++i) {
        const qint64 y = startY() + i * qint64(itemHeight);
        const qint64 midY = y + itemHeight / 2;

        // Entries wholly outside the exposed part of the widget are skipped.
        const qint64 reach = qMax(qAbs(qint64(itemHeight)), qAbs(qint64(infoHeight))) / 2 + 8;
        // The reach is half the taller of row and tag, plus 8. With the defaults it is 43, so the
        // first entry, centred at 95, is drawn when anything from 52 to 138 is exposed.
        if (midY + reach < exposed.top() || midY - reach > exposed.bottom()) {
            continue;
        }

        const TimeAxisInfo &entry = itemInfos.at(i);
        // Even entries, the first among them, have their tag on the right and their time on the
        // left.
        const bool right = i % 2 == 0;
        const QRectF timeBox = right ? QRectF(0, y, centreX - sideGap, itemHeight)
                                     : QRectF(centreX + sideGap, y, centreX - sideGap, itemHeight);
        const QRectF outer = right ? QRectF(centreX + sideGap, midY - infoHeight / 2, tagWidth, infoHeight)
                                   : QRectF(qint64(itemMargin) + infoHeight / 2, midY - infoHeight / 2, tagWidth, infoHeight);
        // The padding is left out on the round side, so both half circles share a centre. Their
        // radii of 20 and 15 then keep the same gap of 5 there as along the straight edges.
        const QRectF inner = right ? outer.adjusted(padding, padding, 0, -padding)
                                   : outer.adjusted(0, padding, -padding, -padding);
        const double innerDiameter = double(infoHeight) - 2.0 * padding;
        const QRectF marker(centreX - 8, midY - 8, 16, 16);
        if (!drawable(timeBox) || !drawable(outer) || !drawable(inner) || !drawable(marker)) {
            continue;
        }

        painter->setBrush(Qt::white);
        painter->setPen(outlinePen(baseColor, 2));
        painter->drawText(timeBox, (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, entry.time);
        painter->drawPath(tagPath(outer, infoHeight, right));
        // The outline pen stays on for the inner tag and widens it by 1, while the outer outline
        // takes 1 from the inside: a padding of 5 shows 3 of white.
        painter->setBrush(baseColor);
        painter->drawPath(tagPath(inner, innerDiameter, right));

        painter->setPen(Qt::white);
        painter->drawText(inner, Qt::AlignCenter, entry.info);

        // Without a pen the discs keep their exact sizes: 16 across, with a white one of 8 inside.
        painter->setPen(Qt::NoPen);
        painter->setBrush(baseColor);
        painter->drawEllipse(marker);
        painter->setBrush(Qt::white);
        painter->drawEllipse(marker.adjusted(4, 4, -4, -4));
    }
    painter->restore();
}

void TimeAxisWidget::setItemMargin(int itemMargin)
{
    if (assignChanged(this->itemMargin, itemMargin)) {
        updateHeight();
        changeLook();
    }
}

void TimeAxisWidget::setItemHeight(int itemHeight)
{
    if (assignChanged(this->itemHeight, itemHeight)) {
        updateHeight();
        changeLook();
    }
}

void TimeAxisWidget::setInfoPadding(int infoPadding)
{
    // The height does not depend on the padding, nor on the tag height below, so neither setter
    // recomputes it.
    if (assignChanged(this->infoPadding, infoPadding)) {
        changeLook();
    }
}

void TimeAxisWidget::setInfoHeight(int infoHeight)
{
    if (assignChanged(this->infoHeight, infoHeight)) {
        changeLook();
    }
}

void TimeAxisWidget::setBaseColor(const QColor &baseColor)
{
    if (assignChanged(this->baseColor, baseColor)) {
        changeLook();
    }
}

void TimeAxisWidget::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changeLook();
    }
}

void TimeAxisWidget::setTitle(const QString &title)
{
    if (assignChanged(this->title, title)) {
        changeLook();
    }
}

void TimeAxisWidget::setInfos(const QString &infos)
{
    if (!assignChanged(this->infos, infos)) {
        return;
    }
    QList<TimeAxisInfo> entries;
    for (const QString &part : infos.split(QLatin1Char('|'))) {
        const QStringList pieces = part.split(QLatin1Char(','));
        // An empty string splits into one part with a single piece, which leaves no entries.
        // Spaces around a piece are kept.
        if (pieces.count() == 2) {
            entries.append({pieces.at(0), pieces.at(1)});
        }
    }
    setItemInfos(entries);
}

void TimeAxisWidget::setItemInfos(const QList<TimeAxisInfo> &itemInfos)
{
    this->itemInfos = itemInfos;
    // Must follow the assignment, as the height is computed from the number of entries.
    updateHeight();
    changeLook();
}
