/*
 * Paints one day cell of a month grid and reports the presses on it. Most setters, and the enter
 * and leave events, store a value and call changeLook when it differs; that drops the kept picture
 * of the cell and asks for a paint. The next paintEvent rebuilds the picture in layers:
 * background, selection or hover mark, day number, lunar text. Wherever they compete for a colour,
 * selection wins over hover and hover over the kind of day. A press does not select the cell; it
 * only emits clicked, and the mark appears once setSelect is called.
 */
#include "lunarcalendaritem.h"

#include "cache/facecache.h"
#include "lunarcellcolors_p.h"
#include "lunarcellpicture_p.h"
#include "values/enumvalue.h"

#include <QPainter>

namespace {

// The texts of plain lunar days; any other text (a festival, solar term or holiday) is
// highlighted on the days of the shown month.
const QStringList &plainDayNames()
{
    // Built on the first call and shared by all cells after that, so drawing a cell does not build
    // the list again. The "*" entry makes a bare star count as plain text too.
    static const QStringList names = {
        QStringLiteral("*"),
        QStringLiteral("初一"), QStringLiteral("初二"), QStringLiteral("初三"), QStringLiteral("初四"),
        QStringLiteral("初五"), QStringLiteral("初六"), QStringLiteral("初七"), QStringLiteral("初八"),
        QStringLiteral("初九"), QStringLiteral("初十"), QStringLiteral("十一"), QStringLiteral("十二"),
        QStringLiteral("十三"), QStringLiteral("十四"), QStringLiteral("十五"), QStringLiteral("十六"),
        QStringLiteral("十七"), QStringLiteral("十八"), QStringLiteral("十九"), QStringLiteral("二十"),
        QStringLiteral("廿一"), QStringLiteral("廿二"), QStringLiteral("廿三"), QStringLiteral("廿四"),
        QStringLiteral("廿五"), QStringLiteral("廿六"), QStringLiteral("廿七"), QStringLiteral("廿八"),
        QStringLiteral("廿九"), QStringLiteral("三十")};
    return names;
}

// Fonts of a pixel size below 1 are refused by Qt; a cell that small shows nothing legible
// anyway.
QFont fontOfPixelSize(QFont font, int pixelSize)
{
    // Integer division can reach 0: a cell 4 pixels wide asks drawLunar for 4 / 5 = 0, which
    // becomes 1 here.
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

} // namespace

// A new cell shows today as a working day until it is filled. Members are initialised in the order
// of their declaration, so bgImage must stay declared before markImage, which is read from it.
// markSize starts as an invalid size that equals no real cell size, so the first image mark is
// scaled.
LunarCalendarItem::LunarCalendarItem(QWidget *parent)
    : QWidget(parent)
    , select(false)
    , showLunar(true)
    , bgImage(LunarCellColors::defaultBgImage())
    , selectType(SelectType_Rect)
    , date(QDate::currentDate())
    , lunar(QStringLiteral("初一"))
    , dayType(DayType_MonthCurrent)
    , colors(new LunarCellColors)
    , hover(false)
    , markImage(LunarCellPicture::read(bgImage))
    , face(new FaceCache)
{
}

// The images would otherwise live until after this body. Clearing them first means that this cell
// no longer holds the shared picture when release runs.
LunarCalendarItem::~LunarCalendarItem()
{
    markImage = QImage();
    markScaled = QImage();
    LunarCellPicture::release();
}

// The button is not looked at, so a right click reports the day as well. The arguments refer to
// the cell's own fields: a directly connected slot that refills the cell sees them change. The
// update repaints from the kept picture, since nothing about the look has changed.
void LunarCalendarItem::mousePressEvent(QMouseEvent *)
{
    update();
    emit clicked(date, dayType);
}

void LunarCalendarItem::mouseReleaseEvent(QMouseEvent *)
{
    update();
}

// Hover decides the mark and both text colours, so the kept picture is out of date once it
// changes.
void LunarCalendarItem::enterEvent(QEvent *)
{
    if (assignChanged(hover, true)) {
        changeLook();
    }
}

void LunarCalendarItem::leaveEvent(QEvent *)
{
    if (assignChanged(hover, false)) {
        changeLook();
    }
}

// The whole cell is kept drawn until a setting, the hover or the size changes: a month of
// 42 cells repaints by blitting.
void LunarCalendarItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        // The mark has to come after drawBg, which fills the whole cell and would cover it, and
        // before the texts, which a filled rectangle would hide.
        if (select) {
            drawBgCurrent(p, colors->selectBgColor);
        } else if (hover) {
            drawBgCurrent(p, colors->hoverBgColor);
        }
        drawDay(p);
        drawLunar(p);
    });
}

// Both calls are needed: update alone would show the old picture again, and invalidate alone would
// leave the screen as it is until some other paint.
void LunarCalendarItem::changeLook()
{
    face->invalidate();
    update();
}

void LunarCalendarItem::drawBg(QPainter *painter)
{
    painter->save();
    // Weekend cells take currentBgColor like working days; only their day number has a colour of
    // its own.
    const QColor fill = isOtherMonth() ? colors->otherBgColor : colors->currentBgColor;
    painter->setPen(colors->borderColor);
    painter->setBrush(fill);
    painter->drawRect(rect());
    painter->restore();
}

// The colour fills the rectangle, circle and triangle marks. The image mark ignores it, so there
// selected and hovered cells differ only in their text colours.
void LunarCalendarItem::drawBgCurrent(QPainter *painter, const QColor &color)
{
    const int width = this->width();
    const int height = this->height();
    const int side = qMin(width, height);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);

    switch (selectType) {
    case SelectType_Rect:
        painter->drawRect(rect());
        break;
    case SelectType_Circle: {
        // The shorter side keeps the circle inside an oblong cell: 100 x 60 gives side 60, radius
        // 60 / 2 - 3 = 27 and centre (50, 30), with 3 pixels left above and below.
        const int radius = side / 2 - 3;
        painter->drawEllipse(QPointF(width / 2, height / 2), radius, radius);
        break;
    }
    case SelectType_Triangle: {
        painter->drawRect(rect());
        painter->setBrush(colors->superColor);
        // With a side of 60 the corners are (1, 1), (20, 1) and (1, 20), painted over the fill
        // drawn just before.
        const QPoint corner[3] = {QPoint(1, 1), QPoint(side / 3, 1), QPoint(1, side / 3)};
        painter->drawConvexPolygon(corner, 3);
        break;
    }
    case SelectType_Image:
        if (!markImage.isNull()) {
            // Smooth scaling is costly, so it is done again only when the cell size differs from
            // the one last used. markSize keeps the cell size and not the size of the result,
            // which may be smaller: a 200 x 100 picture in a 100 x 100 cell becomes 100 x 50.
            if (markSize != size()) {
                markScaled = markImage.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
                markSize = size();
            }
            // Centres what the kept aspect ratio leaves free; 100 x 50 in a 100 x 100 cell is
            // drawn at (0, 25).
            painter->drawImage((width - markScaled.width()) / 2, (height - markScaled.height()) / 2, markScaled);
        }
        break;
    }

    painter->restore();
}

void LunarCalendarItem::drawDay(QPainter *painter)
{
    const int width = this->width();
    const int height = this->height();
    const int side = qMin(width, height);

    // Later tests override earlier ones: the kind of day gives the base colour, then selection or
    // hover replaces it, so a selected Sunday loses weekColor.
    QColor color = colors->currentTextColor;
    if (isOtherMonth()) {
        color = colors->otherTextColor;
    } else if (dayType == DayType_WeekEnd) {
        color = colors->weekColor;
    }
    if (select) {
        color = colors->selectTextColor;
    } else if (hover) {
        color = colors->hoverTextColor;
    }

    painter->save();
    painter->setPen(color);
    const QString text = QString::number(date.day());
    if (showLunar) {
        // In a 100 x 100 cell the number is 37 pixels high and stands on the bottom of a box 58
        // high. The lunar text is centred in the lower half, around 75, so the two stay apart
        // although their boxes overlap by 8 pixels.
        painter->setFont(fontOfPixelSize(font(), int(side / 2.7)));
        painter->drawText(QRect(0, 0, width, int(height / 1.7)), Qt::AlignHCenter | Qt::AlignBottom, text);
    } else {
        painter->setFont(fontOfPixelSize(font(), side / 2));
        painter->drawText(rect(), Qt::AlignCenter, text);
    }
    painter->restore();
}

void LunarCalendarItem::drawLunar(QPainter *painter)
{
    if (!showLunar) {
        return;
    }

    const int width = this->width();
    const int height = this->height();
    const int side = qMin(width, height);

    // A festival name on a working day or weekend of the shown month is highlighted; the same name
    // on a day of a neighbouring month keeps otherLunarColor.
    const bool highlighted = !plainDayNames().contains(lunar)
        && (dayType == DayType_MonthCurrent || dayType == DayType_WeekEnd);

    QColor color = isOtherMonth() ? colors->otherLunarColor : colors->currentLunarColor;
    if (select) {
        color = colors->selectLunarColor;
    } else if (hover) {
        color = colors->hoverLunarColor;
    } else if (highlighted) {
        color = colors->lunarColor;
    }

    painter->save();
    painter->setPen(color);
    painter->setFont(fontOfPixelSize(font(), side / 5));
    painter->drawText(QRect(0, height / 2, width, height / 2), Qt::AlignCenter, lunar);
    painter->restore();
}

bool LunarCalendarItem::isOtherMonth() const
{
    return dayType == DayType_MonthPre || dayType == DayType_MonthNext;
}

bool LunarCalendarItem::getSelect() const { return select; }
bool LunarCalendarItem::getShowLunar() const { return showLunar; }
// Returns the name as it was set, even when no picture could be loaded from it and markImage is
// null.
QString LunarCalendarItem::getBgImage() const { return bgImage; }
LunarCalendarItem::SelectType LunarCalendarItem::getSelectType() const { return selectType; }
QDate LunarCalendarItem::getDate() const { return date; }
QString LunarCalendarItem::getLunar() const { return lunar; }
LunarCalendarItem::DayType LunarCalendarItem::getDayType() const { return dayType; }
QColor LunarCalendarItem::getBorderColor() const { return colors->borderColor; }
QColor LunarCalendarItem::getWeekColor() const { return colors->weekColor; }
QColor LunarCalendarItem::getSuperColor() const { return colors->superColor; }
QColor LunarCalendarItem::getLunarColor() const { return colors->lunarColor; }
QColor LunarCalendarItem::getCurrentTextColor() const { return colors->currentTextColor; }
QColor LunarCalendarItem::getOtherTextColor() const { return colors->otherTextColor; }
QColor LunarCalendarItem::getSelectTextColor() const { return colors->selectTextColor; }
QColor LunarCalendarItem::getHoverTextColor() const { return colors->hoverTextColor; }
QColor LunarCalendarItem::getCurrentLunarColor() const { return colors->currentLunarColor; }
QColor LunarCalendarItem::getOtherLunarColor() const { return colors->otherLunarColor; }
QColor LunarCalendarItem::getSelectLunarColor() const { return colors->selectLunarColor; }
QColor LunarCalendarItem::getHoverLunarColor() const { return colors->hoverLunarColor; }
QColor LunarCalendarItem::getCurrentBgColor() const { return colors->currentBgColor; }
QColor LunarCalendarItem::getOtherBgColor() const { return colors->otherBgColor; }
QColor LunarCalendarItem::getSelectBgColor() const { return colors->selectBgColor; }
QColor LunarCalendarItem::getHoverBgColor() const { return colors->hoverBgColor; }

QSize LunarCalendarItem::sizeHint() const
{
    return QSize(100, 100);
}

QSize LunarCalendarItem::minimumSizeHint() const
{
    return QSize(20, 20);
}

// The calendar calls this on all its cells whenever the day changes; only the cell losing the mark
// and the one gaining it are redrawn.
void LunarCalendarItem::setSelect(bool select)
{
    if (assignChanged(this->select, select)) {
        changeLook();
    }
}

void LunarCalendarItem::setShowLunar(bool showLunar)
{
    if (assignChanged(this->showLunar, showLunar)) {
        changeLook();
    }
}

void LunarCalendarItem::setBgImage(const QString &bgImage)
{
    // The same name again does not read the file again, so new contents under an old name are not
    // picked up here.
    if (!assignChanged(this->bgImage, bgImage)) {
        return;
    }
    // Loaded once here rather than on every paint of the mark, and shared with the other cells
    // that show the same picture.
    markImage = LunarCellPicture::read(bgImage);
    // The size must be reset with the scaled copy; otherwise an unchanged cell size would pass the
    // test in drawBgCurrent and the empty image would be drawn.
    markScaled = QImage();
    markSize = QSize();
    LunarCellPicture::release();
    changeLook();
}

// Checked as an enumerator because drawBgCurrent switches on it without a default branch.
void LunarCalendarItem::setSelectType(const SelectType &selectType)
{
    if (assignEnumerator(this->selectType, selectType)) {
        changeLook();
    }
}

// The lunar text and the day type are not derived from the date; they have to be set along with
// it.
void LunarCalendarItem::setDate(const QDate &date)
{
    if (assignChanged(this->date, date)) {
        changeLook();
    }
}

void LunarCalendarItem::setLunar(const QString &lunar)
{
    if (assignChanged(this->lunar, lunar)) {
        changeLook();
    }
}

void LunarCalendarItem::setDayType(const DayType &dayType)
{
    if (assignEnumerator(this->dayType, dayType)) {
        changeLook();
    }
}

void LunarCalendarItem::setDate(const QDate &date, const QString &lunar, const DayType &dayType)
{
    this->date = date;
    this->lunar = lunar;
    if (isEnumerator(dayType)) {
        this->dayType = dayType;
    }
    changeLook();
}

// The colour setters write to the colours this cell owns. Each redraws on a change even if the
// colour is not in view at the moment, such as a hover colour while the mouse is elsewhere. The
// calendar reaches them by property name through its style sheet.
void LunarCalendarItem::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(colors->borderColor, borderColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setWeekColor(const QColor &weekColor)
{
    if (assignChanged(colors->weekColor, weekColor)) {
        changeLook();
    }
}

// Seen only on a selected or hovered cell with the triangle mark.
void LunarCalendarItem::setSuperColor(const QColor &superColor)
{
    if (assignChanged(colors->superColor, superColor)) {
        changeLook();
    }
}

// Applies to highlighted texts only, and only while the cell is neither selected nor hovered.
void LunarCalendarItem::setLunarColor(const QColor &lunarColor)
{
    if (assignChanged(colors->lunarColor, lunarColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setCurrentTextColor(const QColor &currentTextColor)
{
    if (assignChanged(colors->currentTextColor, currentTextColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setOtherTextColor(const QColor &otherTextColor)
{
    if (assignChanged(colors->otherTextColor, otherTextColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setSelectTextColor(const QColor &selectTextColor)
{
    if (assignChanged(colors->selectTextColor, selectTextColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setHoverTextColor(const QColor &hoverTextColor)
{
    if (assignChanged(colors->hoverTextColor, hoverTextColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setCurrentLunarColor(const QColor &currentLunarColor)
{
    if (assignChanged(colors->currentLunarColor, currentLunarColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setOtherLunarColor(const QColor &otherLunarColor)
{
    if (assignChanged(colors->otherLunarColor, otherLunarColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setSelectLunarColor(const QColor &selectLunarColor)
{
    if (assignChanged(colors->selectLunarColor, selectLunarColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setHoverLunarColor(const QColor &hoverLunarColor)
{
    if (assignChanged(colors->hoverLunarColor, hoverLunarColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setCurrentBgColor(const QColor &currentBgColor)
{
    if (assignChanged(colors->currentBgColor, currentBgColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setOtherBgColor(const QColor &otherBgColor)
{
    if (assignChanged(colors->otherBgColor, otherBgColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setSelectBgColor(const QColor &selectBgColor)
{
    if (assignChanged(colors->selectBgColor, selectBgColor)) {
        changeLook();
    }
}

void LunarCalendarItem::setHoverBgColor(const QColor &hoverBgColor)
{
    if (assignChanged(colors->hoverBgColor, hoverBgColor)) {
        changeLook();
    }
}
