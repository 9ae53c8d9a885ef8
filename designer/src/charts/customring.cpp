/*
 * Draws two nested percentage rings with title and legend through one cached face, and tracks
 * which slice the mouse is over. Texts are parsed into slices carrying their own percent, colour,
 * hover offset and hit path; painting turns percents into wedges and rebuilds the paths in widget
 * pixels. A mouse move tests those paths, writes the offsets and discards the face, so the next
 * paint shows the grown slice and its bold legend entry. Hit testing therefore relies on the
 * latest run of paintFace, and a slice that has not been painted yet cannot be hovered. Changes
 * that affect the picture go through changeFace.
 */
#include "customring.h"

#include "cache/facecache.h"
#include "piechart_p.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/valuerange.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Font sizes are drawn within these points: below 1 there is no font, and far above the
// last a caption only costs time.
int pointSize(int size)
{
    return qBound(1, size, 1000);
}

// Halves upward, held to the int range.
int roundHalfUp(double value)
{
    // 2.5 gives 3 and -2.5 gives -2, because the floor is taken after adding a half.
    return ValueRange::toInt(std::floor(value + 0.5));
}

} // namespace

// The colour lists and the face must exist before the body runs: the body parses the default texts
// with the palettes, and each text setter ends in changeFace, which uses the face.
CustomRing::CustomRing(QWidget *parent)
    : QWidget(parent)
    , showTitle(true)
    , titleHeight(18)
    , titleFontSize(10)
    , title(QStringLiteral("环形图"))
    , showLegend(true)
    , legendHeight(50)
    , legendFontSize(8)
    , hoverOffset(6)
    , hoverAlpha(150)
    , bgColor(52, 73, 94)
    , textColor(255, 255, 255)
    , highColor(241, 196, 15)
    , flagColor(0, 192, 133)
    , outCircleColor(44, 62, 80)
    , midCircleColor(12, 28, 40)
    , inCircleColor(12, 28, 40)
    , outPieColors(PieChart::palette())
    , face(new FaceCache)
{
    // The inner ring takes the palette backwards, so first slices of the two rings differ in
    // colour. This has to come before setInPieInfos, which copies colours out of the list while
    // parsing.
    std::reverse_copy(outPieColors.cbegin(), outPieColors.cend(), std::back_inserter(inPieColors));
    setOutPieInfos(QStringLiteral("直接访问,60|邮件营销,30|联盟广告,10"));
    setInPieInfos(QStringLiteral("视频广告,40|搜索引擎,30|其他广告,30"));

    // Without tracking, Qt sends move events only while a button is held, and plain hovering would
    // go unnoticed.
    setMouseTracking(true);
    setAttribute(Qt::WA_StyledBackground);
    setFont(QFont(QStringLiteral("Microsoft Yahei"), 9));
}

// Defined here, where facecache.h is included, because unique_ptr needs the complete type to
// delete the face and the header only declares it.
CustomRing::~CustomRing() = default;

// Marks the slice under `pos` hovered and every other one not; tells whether that changed
// anything worth a repaint (a hit always is, so moving within a slice repaints too).
bool CustomRing::hover(QList<RingData> &ring, const QPoint &pos, int hoverOffset)
{
    bool marked = false;
    for (RingData &slice : ring) {
        if (slice.path.contains(pos)) {
            slice.offset = hoverOffset;
            marked = true;
        } else {
            // A slice losing its offset also counts as a change. With offsets 6, 0, 0 and the
            // pointer outside the ring, the first call clears the 6 and returns true; the next
            // finds only zeros and returns false.
            marked = marked || slice.offset != 0;
            slice.offset = 0;
        }
    }
    return marked;
}

// The inner ring is tested first: its wedges lie inside the outer ones, so where both
// match, the inner slice is the one under the mouse.
void CustomRing::mouseMoveEvent(QMouseEvent *event)
{
    if (hover(inPieData, event->pos(), hoverOffset)) {
        for (RingData &slice : outPieData) {
            slice.offset = 0;
        }
    } else if (!hover(outPieData, event->pos(), hoverOffset)) {
        // Nothing was hit or cleared in either ring, so the cached face is still right and no
        // repaint is asked for.
        return;
    }
    changeFace();
}

void CustomRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    face->draw(&painter, this, [this](QPainter *p) { paintFace(p); });
}

// Draws the whole widget and, as a side effect, refreshes the hit path of each slice. The painter
// arrives in widget pixels; the rings and the captions each set up their own scaled coordinates
// between save and restore.
void CustomRing::paintFace(QPainter *painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawBg(painter);

    // The ring rectangle is what the title and legend bands leave of the widget.
    const qint64 top = showTitle ? titleHeight : 0;
    // The 64-bit arithmetic keeps extreme band heights from overflowing. At 400 by 300 with the
    // default bands, 300 - 18 - 50 leaves 232, which is also the side, being less than the width.
    const qint64 ringHeight = qint64(height()) - top - (showLegend ? legendHeight : 0);
    const qint64 side = qMin<qint64>(width(), ringHeight);
    if (side <= 0) {
        // No room for the rings: nothing is drawn at a scale of 0 and nothing can be hovered.
        for (QList<RingData> *ring : {&outPieData, &inPieData}) {
            for (RingData &slice : *ring) {
                slice.path = QPainterPath();
            }
        }
        // Leaving here also keeps drawLegendText from dividing by a scale of 0. Only the
        // background has been drawn by then.
        return;
    }
    // The rings are laid out in a square of 200 units. A side of 232 pixels gives a scale of 1.16,
    // and with the default 18 pixel title band the centre lies at (199, 133) in a 400 by 300
    // widget.
    const double scale = side / 200.0;
    // The rectangle's centre as QRect gives it: halfway between its first and last pixel,
    // rounded toward zero.
    const QPoint center(DrawBounds::length((qint64(width()) - 1) / 2),
                        DrawBounds::length((2 * top + ringHeight - 1) / 2));

    painter->save();
    // Translating before scaling keeps the centre in pixels; the other way round it would be
    // multiplied by the scale.
    painter->translate(center);
    painter->scale(scale, scale);
    // The order makes the rings: each disc covers the middle of the wedges drawn before it, and
    // the inner wedges go on top of the middle disc.
    drawOutCircle(painter);
    drawOutPie(painter, scale, center);
    drawMidCircle(painter);
    drawInPie(painter, scale, center);
    drawInCircle(painter);
    painter->restore();

    // Title and legend are placed in scaled units from the widget's top-left corner.
    painter->save();
    painter->scale(scale, scale);
    if (showTitle) {
        drawTitle(painter);
    }
    if (showLegend) {
        drawLegendText(painter, scale);
    }
    painter->restore();
}

// Runs before any scaling, so the corner radius stays 5 pixels at every widget size.
void CustomRing::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(bgColor);
    painter->drawRoundedRect(rect(), 5, 5);
    painter->restore();
}

// The radius is in design units around the origin, which paintFace has moved to the ring centre;
// 100 units would reach the edge of the square.
void CustomRing::drawDisc(QPainter *painter, const QColor &color, int radius)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawEllipse(QPointF(0, 0), radius, radius);
    painter->restore();
}

void CustomRing::drawOutCircle(QPainter *painter)
{
    drawDisc(painter, outCircleColor, 90);
}

void CustomRing::drawOutPie(QPainter *painter, double scale, QPoint center)
{
    // With the default hover offset a slice grows from 75 to 81 and stays inside the outer disc of
    // 90.
    drawRingPie(painter, outPieData, 75, scale, center);
}

// Hides the inner part of the outer wedges, leaving the outer ring from 50 to 75.
void CustomRing::drawMidCircle(QPainter *painter)
{
    drawDisc(painter, midCircleColor, 50);
}

void CustomRing::drawInPie(QPainter *painter, double scale, QPoint center)
{
    // The default growth takes a slice from 35 to 41, still within the middle disc of 50.
    drawRingPie(painter, inPieData, 35, scale, center);
}

// Leaves the inner ring from 10 to 35.
void CustomRing::drawInCircle(QPainter *painter)
{
    drawDisc(painter, inCircleColor, 10);
}

// Wedges from three o'clock counter-clockwise, each a full wedge from the centre (the disc
// drawn next cuts the ring out of it); percents that do not add up to 100 leave a gap or
// overlap.  Each slice's hover region is the same wedge in widget pixels.
void CustomRing::drawRingPie(QPainter *painter, QList<RingData> &ring, int radius, double scale, QPoint center)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    // The hit path is built in pixels because mouse positions are, while the wedge itself is drawn
    // in design units under the painter's scale. The path keeps the ungrown radius, so the hover
    // band does not enlarge the hit area.
    const int reach = ValueRange::toInt(radius * scale);
    const QRectF pixelSquare(-reach, -reach, 2.0 * reach, 2.0 * reach);
    const QRectF square(-radius, -radius, 2 * radius, 2 * radius);
    // Kept in 64 bits because spans of any size add up here, each one alone already filling up to
    // the int range.
    qint64 start16 = 0;
    for (RingData &slice : ring) {
        // One percent is 3.6 degrees or 57.6 sixteenths. Percents of 60, 30 and 10 give 3456, 1728
        // and 576, which together make the full turn of 5760.
        const qint64 span16 = ValueRange::toInt(slice.percent * 16.0 * 3.6);

        QPainterPath path;
        path.moveTo(0, 0);
        // The hit wedge works in whole degrees, with the fraction dropped: 33 percent is drawn
        // over 118.8 degrees but hit over 118. The start is wrapped to one turn and the span held
        // to one turn either way.
        path.arcTo(pixelSquare, double((start16 / 16) % 360), double(qBound<qint64>(-360, span16 / 16, 360)));
        path.closeSubpath();
        path.translate(center);
        slice.path = path;

        QColor color = slice.color;
        // The wedge is drawn opaque whatever alpha the slice colour has; the legend marker uses
        // the colour unchanged.
        color.setAlpha(255);
        painter->setBrush(color);
        PieChart::drawSlice(painter, square, start16, span16);

        // The grown wedge starts at the centre too, but over the opaque wedge of the same colour
        // it changes nothing, so only the band beyond the normal radius looks translucent.
        if (slice.offset > 0) {
            color.setAlpha(qBound(0, hoverAlpha, 255));
            painter->setBrush(color);
            const double grown = DrawBounds::extent(qint64(radius) + slice.offset);
            PieChart::drawSlice(painter, QRectF(-grown, -grown, 2 * grown, 2 * grown), start16, span16);
        }
        start16 += span16;
    }
    painter->restore();
}

void CustomRing::drawTitle(QPainter *painter)
{
    painter->save();
    // Here the height counts in design units: at a scale of 1.16 a title height of 18 is drawn
    // about 21 pixels tall.
    const double bandHeight = DrawBounds::length(titleHeight);
    painter->setPen(Qt::NoPen);
    painter->setBrush(flagColor);
    painter->drawRect(QRectF(10, 10, 3, bandHeight));

    // The control's own font (its family, its style strategy) at the title's size.
    QFont font = this->font();
    font.setPointSize(pointSize(titleFontSize));
    painter->setFont(font);
    painter->setPen(textColor);
    painter->drawText(QRectF(18, 10, 120, bandHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter->restore();
}

// Entries stack upward from the bottom line, the first slice lowest.
void CustomRing::drawLegendColumn(QPainter *painter, const QList<RingData> &ring, int x, int y, int lineHeight)
{
    // A double, so that a long list stepping upward cannot overflow an int.
    double top = y;
    for (const RingData &slice : ring) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(slice.color);
        painter->drawRoundedRect(QRectF(x, top, 12, 12), 2, 2);

        // The same slices that drawRingPie draws grown, since the offset is an integer.
        const bool high = slice.offset >= 1;
        QFont font = painter->font();
        // Set either way for each entry, because the font is read back from the painter and would
        // otherwise stay bold after a hovered one.
        font.setBold(high);
        painter->setFont(font);
        painter->setPen(high ? highColor : textColor);
        // Both values go into one arg call, so a slice name that itself contains "%2" is not
        // substituted again.
        painter->drawText(QRectF(x + 18.0, top - 2, 120, 14), Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("%1：%2%").arg(slice.text, QString::number(slice.percent)));
        top -= lineHeight;
    }
}

void CustomRing::drawLegendText(QPainter *painter, double scale)
{
    painter->save();
    QFont font = this->font();
    font.setPointSize(pointSize(legendFontSize));
    painter->setFont(font);
    const int lineHeight = painter->fontMetrics().height() + 3;
    // Subtracts one scaled line in pixels, then converts to design units. For a height of 600, a
    // scale of 2 and a line height of 18, (600 - 36) / 2 - 3 puts the lowest entry at 279.
    const int bottom = roundHalfUp((height() - ValueRange::toInt(lineHeight * scale)) / scale) - 3;

    drawLegendColumn(painter, outPieData, 10, bottom, lineHeight);

    // The outer column may have left the painter's font bold. Measuring with the plain font keeps
    // the inner column from shifting when a slice is hovered.
    font.setBold(false);
    painter->setFont(font);
    int widest = 0;
    for (const RingData &slice : qAsConst(inPieData)) {
        widest = qMax(widest, painter->fontMetrics().horizontalAdvance(slice.text));
    }
    // Only the names are measured; the fixed 60 units are for the marker, the colon and the
    // percent. A width of 400 at a scale of 1.16 with a widest name of 50 gives 234.8, so x is
    // 235.
    const int x = roundHalfUp(width() / scale - widest - 60);
    drawLegendColumn(painter, inPieData, x, bottom, lineHeight);
    painter->restore();
}

QList<CustomRing::RingData> CustomRing::parse(const QString &infos, const QList<QColor> &palette)
{
    QList<RingData> ring;
    for (const PieChart::Item &item : PieChart::parse(infos)) {
        RingData slice;
        slice.text = item.label;
        slice.percent = item.value.toInt(nullptr, 10);
        // Items beyond the palette share one fixed colour; with the 15 default colours that starts
        // at the sixteenth item.
        slice.color = item.index < palette.size() ? palette.at(item.index) : QColor(0, 176, 180);
        ring.append(slice);
    }
    return ring;
}

// Every change to something paintFace reads has to come through here: update alone schedules a
// paint but does not discard the cached face.
void CustomRing::changeFace()
{
    face->invalidate();
    update();
}

bool CustomRing::getShowTitle() const { return showTitle; }
int CustomRing::getTitleHeight() const { return titleHeight; }
int CustomRing::getTitleFontSize() const { return titleFontSize; }
QString CustomRing::getTitle() const { return title; }
bool CustomRing::getShowLegend() const { return showLegend; }
int CustomRing::getLegendHeight() const { return legendHeight; }
int CustomRing::getLegendFontSize() const { return legendFontSize; }
int CustomRing::getHoverOffset() const { return hoverOffset; }
int CustomRing::getHoverAlpha() const { return hoverAlpha; }
QColor CustomRing::getBgColor() const { return bgColor; }
QColor CustomRing::getTextColor() const { return textColor; }
QColor CustomRing::getHighColor() const { return highColor; }
QColor CustomRing::getFlagColor() const { return flagColor; }
QColor CustomRing::getOutCircleColor() const { return outCircleColor; }
QColor CustomRing::getMidCircleColor() const { return midCircleColor; }
QColor CustomRing::getInCircleColor() const { return inCircleColor; }
// Gives back the text last set; slices appended or cleared since then do not show in it.
QString CustomRing::getOutPieInfos() const { return outPieInfos; }
QString CustomRing::getInPieInfos() const { return inPieInfos; }

QSize CustomRing::sizeHint() const
{
    return QSize(400, 300);
}

QSize CustomRing::minimumSizeHint() const
{
    // With the default bands this leaves 30 - 18 - 50 = -38 for the rings, so only the background
    // is drawn at this size.
    return QSize(40, 30);
}

// Like the other property setters, discards the face only when assignChanged reports a change, so
// setting an equal value costs no redraw.
void CustomRing::setShowTitle(bool showTitle)
{
    if (assignChanged(this->showTitle, showTitle)) {
        changeFace();
    }
}

void CustomRing::setTitleHeight(int titleHeight)
{
    if (assignChanged(this->titleHeight, titleHeight)) {
        changeFace();
    }
}

void CustomRing::setTitleFontSize(int titleFontSize)
{
    if (assignChanged(this->titleFontSize, titleFontSize)) {
        changeFace();
    }
}

void CustomRing::setTitle(const QString &title)
{
    if (assignChanged(this->title, title)) {
        changeFace();
    }
}

void CustomRing::setShowLegend(bool showLegend)
{
    if (assignChanged(this->showLegend, showLegend)) {
        changeFace();
    }
}

void CustomRing::setLegendHeight(int legendHeight)
{
    if (assignChanged(this->legendHeight, legendHeight)) {
        changeFace();
    }
}

void CustomRing::setLegendFontSize(int legendFontSize)
{
    if (assignChanged(this->legendFontSize, legendFontSize)) {
        changeFace();
    }
}

void CustomRing::setHoverOffset(int hoverOffset)
{
    if (assignChanged(this->hoverOffset, hoverOffset)) {
        changeFace();
    }
}

// The value is not bounded here; drawRingPie holds it to the valid alpha range when it draws.
void CustomRing::setHoverAlpha(int hoverAlpha)
{
    if (assignChanged(this->hoverAlpha, hoverAlpha)) {
        changeFace();
    }
}

void CustomRing::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void CustomRing::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void CustomRing::setHighColor(const QColor &highColor)
{
    if (assignChanged(this->highColor, highColor)) {
        changeFace();
    }
}

void CustomRing::setFlagColor(const QColor &flagColor)
{
    if (assignChanged(this->flagColor, flagColor)) {
        changeFace();
    }
}

void CustomRing::setOutCircleColor(const QColor &outCircleColor)
{
    if (assignChanged(this->outCircleColor, outCircleColor)) {
        changeFace();
    }
}

void CustomRing::setMidCircleColor(const QColor &midCircleColor)
{
    if (assignChanged(this->midCircleColor, midCircleColor)) {
        changeFace();
    }
}

void CustomRing::setInCircleColor(const QColor &inCircleColor)
{
    if (assignChanged(this->inCircleColor, inCircleColor)) {
        changeFace();
    }
}

void CustomRing::setOutPieInfos(const QString &outPieInfos)
{
    if (this->outPieInfos == outPieInfos) {
        return;
    }
    // Replaces the whole ring, including slices added by appendOutPie. The new slices start
    // without hover and without a hit path until the next paint.
    outPieData = parse(outPieInfos, outPieColors);
    this->outPieInfos = outPieInfos;
    changeFace();
}

void CustomRing::setInPieInfos(const QString &inPieInfos)
{
    if (this->inPieInfos == inPieInfos) {
        return;
    }
    inPieData = parse(inPieInfos, inPieColors);
    this->inPieInfos = inPieInfos;
    changeFace();
}

// Needs no changeFace, since existing slices hold copies of their colours. To colour a text with a
// new palette, set the palette first and the text after it.
void CustomRing::setOutPieColors(const QList<QColor> &outPieColors)
{
    this->outPieColors = outPieColors;
    update();
}

void CustomRing::setInPieColors(const QList<QColor> &inPieColors)
{
    this->inPieColors = inPieColors;
    update();
}

// Since the stored text remains, setting that same text afterwards is ignored and the ring stays
// empty; a different text fills it.
void CustomRing::clearOutPie()
{
    outPieData.clear();
    changeFace();
}

void CustomRing::clearInPie()
{
    inPieData.clear();
    changeFace();
}

// The slice brings its own colour, so the palette is not consulted. Its path is overwritten at the
// next paint that has room for the rings.
void CustomRing::appendOutPie(const CustomRing::RingData &data)
{
    outPieData.append(data);
    changeFace();
}

void CustomRing::appendInPie(const CustomRing::RingData &data)
{
    inPieData.append(data);
    changeFace();
}
