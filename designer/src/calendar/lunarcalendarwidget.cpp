/*
 * Shows one month as 42 day cells below a bar for choosing year and month and a row of weekday
 * names. The selected date drives the contents: arrows, combo boxes and setDate change it and run
 * initDate, which refills the boxes and cells and ends in dayChanged, where the selected cell is
 * marked and the signals are emitted. A press on a day of the shown month goes straight to
 * dayChanged. The look takes another path: its setters store a value and initStyle rebuilds the
 * style sheets that carry it to the cells as properties. Both paths need the child widgets, so
 * initWidget has to run first.
 */
#include "lunarcalendarwidget.h"

#include "drawing/iconfont.h"
#include "lunarcalendarinfo.h"
#include "lunarcellcolors_p.h"
#include "sheets/ownsheet.h"
#include "values/enumvalue.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both ends are included, so the year box holds 199 items. The arrows stop at these years.
const int firstYear = 1901;
const int lastYear = 2099;

// The number of a combo box item such as "2024年" or "5月": the text without its unit.
bool numberOfItem(const QString &text, int &number)
{
    // "2024年" loses its last character and gives 2024. Empty text, as an index of -1 yields, does
    // not convert, so the result is false and callers leave the date alone.
    bool ok = false;
    number = text.left(text.length() - 1).toInt(&ok);
    return ok;
}

// A year or month box.  A combo box measures its smallest size once and keeps it when its
// font changes, as it does only for a change of style; measured again, a bar squeezed to
// its smallest size fits the new font as a bar made with it does.
class YearMonthBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    // The style change is handed directly to the base handler instead of being sent to the widget,
    // so this override is not entered again and the style itself stays untouched.
    void changeEvent(QEvent *event) override
    {
        QComboBox::changeEvent(event);
        if (event->type() == QEvent::FontChange) {
            QEvent measure(QEvent::StyleChange);
            QComboBox::changeEvent(&measure);
        }
    }
};

} // namespace

// weekNameFormat has to start with a value other than the one initWidget sets. setWeekNameFormat
// returns early when nothing changes, and the weekday labels would then stay empty.
LunarCalendarWidget::LunarCalendarWidget(QWidget *parent)
    : QWidget(parent)
    , calendarStyle(CalendarStyle_Red)
    , weekNameFormat(WeekNameFormat_Short)
    , date(QDate::currentDate())
    , weekTextColor(255, 255, 255)
    , weekBgColor(22, 160, 134)
    , showLunar(true)
    , bgImage(LunarCellColors::defaultBgImage())
    , selectType(SelectType_Rect)
    , colors(new LunarCellColors)
    , iconFont(IconFont::fontAwesome())
    , widgetTop(nullptr)
    , widgetWeek(nullptr)
    , widgetBody(nullptr)
    , cboxYear(nullptr)
    , cboxMonth(nullptr)
    , updatingCombos(false)
{
    // The order matters: initStyle and initDate use the bars, boxes and cells made by initWidget.
    // The signals initDate emits here reach nobody outside, as nothing can be connected yet.
    initWidget();
    initStyle();
    initDate();
}

LunarCalendarWidget::~LunarCalendarWidget() = default;

void LunarCalendarWidget::initWidget()
{
    setObjectName(QStringLiteral("lunarCalendarWidget"));

    // Top bar: year and month, each between two arrows, and the way back to today.
    widgetTop = new QWidget(this);
    widgetTop->setObjectName(QStringLiteral("widgetTop"));
    widgetTop->setMinimumHeight(35);

    // Makes one arrow button as a child of widgetTop, which also owns it. The glyphs are private
    // use characters and look like arrows only in iconFont, so font and text belong together.
    auto arrowButton = [this](const char *name, QChar glyph, QSizePolicy::Policy horizontal) {
        QToolButton *button = new QToolButton(widgetTop);
        button->setObjectName(QLatin1String(name));
        button->setFixedWidth(35);
        button->setSizePolicy(horizontal, QSizePolicy::Expanding);
        button->setFont(iconFont);
        button->setText(glyph);
        return button;
    };
    const QChar leftArrow(0xf060);
    const QChar rightArrow(0xf061);
    QToolButton *btnPrevYear = arrowButton("btnPrevYear", leftArrow, QSizePolicy::Minimum);
    QToolButton *btnNextYear = arrowButton("btnNextYear", rightArrow, QSizePolicy::Minimum);
    QToolButton *btnPrevMonth = arrowButton("btnPrevMonth", leftArrow, QSizePolicy::Preferred);
    QToolButton *btnNextMonth = arrowButton("btnNextMonth", rightArrow, QSizePolicy::Preferred);

    cboxYear = new YearMonthBox(widgetTop);
    cboxYear->setObjectName(QStringLiteral("cboxYear"));
    for (int year = firstYear; year <= lastYear; ++year) {
        // The text of an item, not its index, carries the year: initDate looks it up by this exact
        // form and numberOfItem cuts off exactly one character. A change of the unit has to be
        // made in all three places, and likewise for the months.
        cboxYear->addItem(QStringLiteral("%1年").arg(year));
    }

    cboxMonth = new YearMonthBox(widgetTop);
    cboxMonth->setObjectName(QStringLiteral("cboxMonth"));
    for (int month = 1; month <= 12; ++month) {
        cboxMonth->addItem(QStringLiteral("%1月").arg(month));
    }

    QPushButton *btnToday = new QPushButton(widgetTop);
    btnToday->setObjectName(QStringLiteral("btnToday"));
    btnToday->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    btnToday->setText(QStringLiteral("转到今天"));

    auto spacer = [this]() {
        QWidget *widget = new QWidget(widgetTop);
        widget->setFixedWidth(5);
        return widget;
    };

    QHBoxLayout *layoutTop = new QHBoxLayout(widgetTop);
    layoutTop->setContentsMargins(0, 0, 0, 9);
    layoutTop->addWidget(btnPrevYear);
    layoutTop->addWidget(cboxYear);
    layoutTop->addWidget(btnNextYear);
    layoutTop->addWidget(spacer());
    layoutTop->addWidget(btnPrevMonth);
    layoutTop->addWidget(cboxMonth);
    layoutTop->addWidget(btnNextMonth);
    layoutTop->addWidget(spacer());
    layoutTop->addWidget(btnToday);

    // Weekday names, Sunday first.
    widgetWeek = new QWidget(this);
    widgetWeek->setObjectName(QStringLiteral("widgetWeek"));
    widgetWeek->setMinimumHeight(30);
    QHBoxLayout *layoutWeek = new QHBoxLayout(widgetWeek);
    layoutWeek->setContentsMargins(0, 0, 0, 0);
    layoutWeek->setSpacing(0);
    for (int i = 0; i < 7; ++i) {
        QLabel *label = new QLabel(widgetWeek);
        label->setAlignment(Qt::AlignCenter);
        layoutWeek->addWidget(label);
        // The list is in column order, which setWeekNameFormat uses to match label and name.
        labWeeks << label;
    }
    // Comes after the loop because it writes to the labels collected there.
    setWeekNameFormat(WeekNameFormat_Long);

    // The 6 x 7 day cells.
    widgetBody = new QWidget(this);
    widgetBody->setObjectName(QStringLiteral("widgetBody"));
    QGridLayout *layoutBody = new QGridLayout(widgetBody);
    layoutBody->setContentsMargins(1, 1, 1, 1);
    layoutBody->setHorizontalSpacing(0);
    layoutBody->setVerticalSpacing(0);
    // The name clicked stands for both the signal with a date and the slot with a date and a day
    // type; the overload has to be spelled out to connect the cells to the slot.
    const auto cellPressed = qOverload<const QDate &, const LunarCalendarItem::DayType &>(&LunarCalendarWidget::clicked);
    for (int i = 0; i < 42; ++i) {
        LunarCalendarItem *item = new LunarCalendarItem(widgetBody);
        connect(item, &LunarCalendarItem::clicked, this, cellPressed);
        // Cells run row by row: number 16 goes to row 2, column 2. initDate and dayChanged compute
        // their indexes from this order.
        layoutBody->addWidget(item, i / 7, i % 7);
        dayItems << item;
    }

    QVBoxLayout *layoutMain = new QVBoxLayout(this);
    layoutMain->setContentsMargins(0, 0, 0, 0);
    layoutMain->setSpacing(0);
    layoutMain->addWidget(widgetTop);
    layoutMain->addWidget(widgetWeek);
    // The stretch gives spare height to the day cells rather than to the two bars.
    layoutMain->addWidget(widgetBody, 1);

    connect(btnPrevYear, &QToolButton::clicked, this, &LunarCalendarWidget::showPreviousYear);
    connect(btnNextYear, &QToolButton::clicked, this, &LunarCalendarWidget::showNextYear);
    connect(btnPrevMonth, &QToolButton::clicked, this, &LunarCalendarWidget::showPreviousMonth);
    connect(btnNextMonth, &QToolButton::clicked, this, &LunarCalendarWidget::showNextMonth);
    connect(btnToday, &QPushButton::clicked, this, &LunarCalendarWidget::showToday);
    // Connected after the boxes are filled, because adding the first item to an empty box already
    // changes its current index and would start a change of date.
    connect(cboxYear, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { yearChanged(cboxYear->itemText(index)); });
    connect(cboxMonth, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { monthChanged(cboxMonth->itemText(index)); });
}

// Rebuilds all the rules from the stored settings, so any setter can call it without knowing which
// rule its value is in. Dates, lunar texts, day types and the selection are not part of it; they
// are set on the cells directly.
void LunarCalendarWidget::initStyle()
{
    const QString top = QStringLiteral("QToolButton{padding:0px;background:none;border:none;border-radius:5px;}"
                                       "QToolButton:hover{background:#16A085;color:#FFFFFF;}"
                                       "QPushButton{background:#16A085;color:#FFFFFF;border-radius:5px;}");
    // With the initial colours this gives QLabel{background:#16a086;color:#ffffff;}.
    const QString week = QStringLiteral("QLabel{background:%1;color:%2;}").arg(weekBgColor.name(), weekTextColor.name());
    QString body = QStringLiteral("QWidget#widgetBody{border:1px solid %1;}").arg(colors->borderColor.name());

    // The cells take these through the style sheet machinery, which sets the named
    // property on every one of them.  A path such as ":/image/x.png" reaches them only as a
    // quoted string; unquoted, the parser drops the declaration.
    QString quotedBgImage = bgImage;
    // Backslashes are doubled first. The other way round, the backslash put before a quote would
    // be doubled too, and the quote would end the string early.
    quotedBgImage.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    quotedBgImage = QLatin1Char('"') + quotedBgImage + QLatin1Char('"');
    // The name must be that of a LunarCalendarItem property, letter for letter. Both values are
    // filled in by one arg call, so a "%1" inside a picture path is kept as text and not replaced.
    const auto cellRule = [&body](const QString &name, const QString &value) {
        body += QStringLiteral("LunarCalendarItem{qproperty-%1:%2;}").arg(name, value);
    };
    cellRule(QStringLiteral("showLunar"), showLunar ? QStringLiteral("1") : QStringLiteral("0"));
    cellRule(QStringLiteral("bgImage"), quotedBgImage);
    // The enumerator travels by its key, such as SelectType_Rect, so the keys here must be spelled
    // as in LunarCalendarItem::SelectType.
    cellRule(QStringLiteral("selectType"), QLatin1String(QMetaEnum::fromType<SelectType>().valueToKey(selectType)));
    colors->forEach([&cellRule](const char *name, const QColor &color) {
        cellRule(QLatin1String(name), color.name());
    });

    OwnSheet::set(this, widgetTop, top);
    OwnSheet::set(this, widgetWeek, week);
    OwnSheet::set(this, widgetBody, body);
}

// Brings the boxes and all cells in line with date. It does not compare with what is shown, so
// every call refills the cells and emits the signals through dayChanged.
void LunarCalendarWidget::initDate()
{
    const int year = date.year();
    const int month = date.month();

    // Setting an index emits currentIndexChanged at once. Without the flag, moving to 31 January
    // of another year would come back through yearChanged and dateChanged, which turns day 31 into
    // 1, and the requested day would be lost.
    updatingCombos = true;
    cboxYear->setCurrentIndex(cboxYear->findText(QStringLiteral("%1年").arg(year)));
    cboxMonth->setCurrentIndex(cboxMonth->findText(QStringLiteral("%1月").arg(month)));
    updatingCombos = false;

    LunarCalendarInfo *info = LunarCalendarInfo::Instance();
    // January borrows its leading days from December of the year before, and December its trailing
    // days from January of the year after.
    const int preYear = month == 1 ? year - 1 : year;
    const int preMonth = month == 1 ? 12 : month - 1;
    const int nextYear = month == 12 ? year + 1 : year;
    const int nextMonth = month == 12 ? 1 : month + 1;
    const int first = info->getFirstDayOfWeek(year, month);
    const int days = info->getMonthDays(year, month);
    const int daysBefore = info->getMonthDays(preYear, preMonth);

    // A month that starts on a Sunday starts in the second row, so a whole week of the
    // month before stays in view.
    const int offset = first == 0 ? 7 : first;

    // For May 2024, which starts on a Wednesday after a 30-day April, offset is 3: cells 0 to 2
    // show 28 to 30 April, cells 3 to 33 show 1 to 31 May, and cells 34 to 41 show 1 to 8 June. As
    // offset lies between 1 and 7, both neighbouring months are always in view; even 7 + 31 leaves
    // 4 cells for the next one.
    for (int i = 0; i < dayItems.size(); ++i) {
        int y = year, m = month, d;
        LunarCalendarItem::DayType dayType;
        if (i < offset) {
            y = preYear;
            m = preMonth;
            d = daysBefore - offset + i + 1;
            dayType = LunarCalendarItem::DayType_MonthPre;
        } else if (i >= offset + days) {
            y = nextYear;
            m = nextMonth;
            d = i - offset - days + 1;
            dayType = LunarCalendarItem::DayType_MonthNext;
        } else {
            d = i - offset + 1;
            // Columns 0 and 6 are Sunday and Saturday because the grid starts its weeks on Sunday.
            const bool weekEnd = i % 7 == 0 || i % 7 == 6;
            dayType = weekEnd ? LunarCalendarItem::DayType_WeekEnd : LunarCalendarItem::DayType_MonthCurrent;
        }
        dayItems.at(i)->setDate(QDate(y, m, d), info->getLunarDay(y, m, d), dayType);
    }

    dayChanged(date);
}

void LunarCalendarWidget::yearChanged(const QString &arg1)
{
    int year;
    // The flag is tested first, so changes made by initDate itself end here.
    if (!updatingCombos && numberOfItem(arg1, year)) {
        dateChanged(year, date.month(), date.day());
    }
}

void LunarCalendarWidget::monthChanged(const QString &arg1)
{
    int month;
    if (!updatingCombos && numberOfItem(arg1, month)) {
        dateChanged(date.year(), month, date.day());
    }
}

// A press on a day of a neighbouring month turns the page but does not select that day: with 15
// May selected, pressing 30 April leads to 15 April. At the first or last month of the range such
// a press does nothing.
void LunarCalendarWidget::clicked(const QDate &date, const LunarCalendarItem::DayType &dayType)
{
    if (dayType == LunarCalendarItem::DayType_MonthPre) {
        showPreviousMonth();
    } else if (dayType == LunarCalendarItem::DayType_MonthNext) {
        showNextMonth();
    } else {
        // The month stays the same, so the cells need no refill and only the mark moves.
        this->date = date;
        dayChanged(date);
    }
}

void LunarCalendarWidget::dayChanged(const QDate &date)
{
    const int first = LunarCalendarInfo::Instance()->getFirstDayOfWeek(date.year(), date.month());
    // The same shift as offset in initDate, plus day - 1; the two must agree or the mark lands on
    // the wrong cell. With first = 3, day 15 is cell 17; in a month starting on Sunday, day 1 is
    // cell 7.
    const int index = first == 0 ? date.day() + 6 : date.day() + first - 1;
    // Goes through all cells, which also clears the previous mark.
    for (int i = 0; i < dayItems.size(); ++i) {
        dayItems.at(i)->setSelect(i == index);
    }

    // This is the signal with the date alone. It follows the loop, so receivers find the new day
    // already marked.
    emit clicked(date);
    emit selectionChanged();
}

// All steps by month or year and the choices in the boxes end here. Going from 31 May to June
// gives 1 June, and so does going from 30 May, although June has a 30th.
void LunarCalendarWidget::dateChanged(int year, int month, int day)
{
    // Every month has a 28th; a later day would not exist in every month.
    date = QDate(year, month, day <= 28 ? day : 1);
    initDate();
}

void LunarCalendarWidget::showPreviousYear()
{
    // Compared with <= and not ==, so a date set to an earlier year through setDate cannot move
    // further back either.
    if (date.year() <= firstYear) {
        return;
    }
    dateChanged(date.year() - 1, date.month(), date.day());
}

void LunarCalendarWidget::showNextYear()
{
    if (date.year() >= lastYear) {
        return;
    }
    dateChanged(date.year() + 1, date.month(), date.day());
}

void LunarCalendarWidget::showPreviousMonth()
{
    const int year = date.year();
    const int month = date.month();
    // Only January of the first year is the limit; its other months can still step back.
    if (year <= firstYear && month == 1) {
        return;
    }
    if (month == 1) {
        dateChanged(year - 1, 12, date.day());
    } else {
        dateChanged(year, month - 1, date.day());
    }
}

void LunarCalendarWidget::showNextMonth()
{
    const int year = date.year();
    const int month = date.month();
    if (year >= lastYear && month == 12) {
        return;
    }
    // December wraps to January and takes the year along; the guard above has already ruled out
    // leaving the last year.
    if (month == 12) {
        dateChanged(year + 1, 1, date.day());
    } else {
        dateChanged(year, month + 1, date.day());
    }
}

void LunarCalendarWidget::showToday()
{
    // Read afresh on each call, so a calendar left open past midnight goes to the new day.
    date = QDate::currentDate();
    initDate();
    dayChanged(date);
}

LunarCalendarWidget::CalendarStyle LunarCalendarWidget::getCalendarStyle() const { return calendarStyle; }
LunarCalendarWidget::WeekNameFormat LunarCalendarWidget::getWeekNameFormat() const { return weekNameFormat; }
QDate LunarCalendarWidget::getDate() const { return date; }
QColor LunarCalendarWidget::getWeekTextColor() const { return weekTextColor; }
QColor LunarCalendarWidget::getWeekBgColor() const { return weekBgColor; }
bool LunarCalendarWidget::getShowLunar() const { return showLunar; }
QString LunarCalendarWidget::getBgImage() const { return bgImage; }
LunarCalendarWidget::SelectType LunarCalendarWidget::getSelectType() const { return selectType; }
// The colours come from the calendar's own set, the source of the cell rules in initStyle, and are
// not read back from a cell.
QColor LunarCalendarWidget::getBorderColor() const { return colors->borderColor; }
QColor LunarCalendarWidget::getWeekColor() const { return colors->weekColor; }
QColor LunarCalendarWidget::getSuperColor() const { return colors->superColor; }
QColor LunarCalendarWidget::getLunarColor() const { return colors->lunarColor; }
QColor LunarCalendarWidget::getCurrentTextColor() const { return colors->currentTextColor; }
QColor LunarCalendarWidget::getOtherTextColor() const { return colors->otherTextColor; }
QColor LunarCalendarWidget::getSelectTextColor() const { return colors->selectTextColor; }
QColor LunarCalendarWidget::getHoverTextColor() const { return colors->hoverTextColor; }
QColor LunarCalendarWidget::getCurrentLunarColor() const { return colors->currentLunarColor; }
QColor LunarCalendarWidget::getOtherLunarColor() const { return colors->otherLunarColor; }
QColor LunarCalendarWidget::getSelectLunarColor() const { return colors->selectLunarColor; }
QColor LunarCalendarWidget::getHoverLunarColor() const { return colors->hoverLunarColor; }
QColor LunarCalendarWidget::getCurrentBgColor() const { return colors->currentBgColor; }
QColor LunarCalendarWidget::getOtherBgColor() const { return colors->otherBgColor; }
QColor LunarCalendarWidget::getSelectBgColor() const { return colors->selectBgColor; }
QColor LunarCalendarWidget::getHoverBgColor() const { return colors->hoverBgColor; }

QSize LunarCalendarWidget::sizeHint() const
{
    return QSize(600, 500);
}

QSize LunarCalendarWidget::minimumSizeHint() const
{
    return QSize(200, 150);
}

void LunarCalendarWidget::setCalendarStyle(const CalendarStyle &calendarStyle)
{
    assignEnumerator(this->calendarStyle, calendarStyle);
}

void LunarCalendarWidget::setWeekNameFormat(const WeekNameFormat &weekNameFormat)
{
    // An unchanged format leaves the labels alone. The check also matters for the table below,
    // which the value indexes directly.
    if (!assignEnumerator(this->weekNameFormat, weekNameFormat)) {
        return;
    }

    // The rows must stay in the order of the WeekNameFormat values, and each row begins with
    // Sunday like the grid.
    static const char *const names[4][7] = {
        {"日", "一", "二", "三", "四", "五", "六"},
        {"周日", "周一", "周二", "周三", "周四", "周五", "周六"},
        {"星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    };
    for (int i = 0; i < labWeeks.size(); ++i) {
        labWeeks.at(i)->setText(QString::fromUtf8(names[weekNameFormat][i]));
    }
}

void LunarCalendarWidget::setDate(const QDate &date)
{
    // Validity is tested first, so an invalid date is never stored. Setting the date already held
    // neither refills the cells nor emits a signal.
    if (!date.isValid() || !assignChanged(this->date, date)) {
        return;
    }
    initDate();
}

void LunarCalendarWidget::setWeekTextColor(const QColor &weekTextColor)
{
    if (assignChanged(this->weekTextColor, weekTextColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setWeekBgColor(const QColor &weekBgColor)
{
    if (assignChanged(this->weekBgColor, weekBgColor)) {
        initStyle();
    }
}

// The cells are not called here; they get the value as 1 or 0 from the rule initStyle writes.
void LunarCalendarWidget::setShowLunar(bool showLunar)
{
    if (assignChanged(this->showLunar, showLunar)) {
        initStyle();
    }
}

// The name is stored as given; quoting happens only in the rule, so getBgImage returns it
// unchanged.
void LunarCalendarWidget::setBgImage(const QString &bgImage)
{
    if (assignChanged(this->bgImage, bgImage)) {
        initStyle();
    }
}

// The check keeps the value among the enumerators, so initStyle finds a key for it.
void LunarCalendarWidget::setSelectType(const SelectType &selectType)
{
    if (assignEnumerator(this->selectType, selectType)) {
        initStyle();
    }
}

// Used twice in initStyle: for the frame around the grid and for the border of every cell.
void LunarCalendarWidget::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(colors->borderColor, borderColor)) {
        initStyle();
    }
}

// This and the colour setters below rebuild the complete sheets for each changed colour, so
// setting five new colours one after another does so five times. Setting a colour already held
// costs nothing.
void LunarCalendarWidget::setWeekColor(const QColor &weekColor)
{
    if (assignChanged(colors->weekColor, weekColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setSuperColor(const QColor &superColor)
{
    if (assignChanged(colors->superColor, superColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setLunarColor(const QColor &lunarColor)
{
    if (assignChanged(colors->lunarColor, lunarColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setCurrentTextColor(const QColor &currentTextColor)
{
    if (assignChanged(colors->currentTextColor, currentTextColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setOtherTextColor(const QColor &otherTextColor)
{
    if (assignChanged(colors->otherTextColor, otherTextColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setSelectTextColor(const QColor &selectTextColor)
{
    if (assignChanged(colors->selectTextColor, selectTextColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setHoverTextColor(const QColor &hoverTextColor)
{
    if (assignChanged(colors->hoverTextColor, hoverTextColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setCurrentLunarColor(const QColor &currentLunarColor)
{
    if (assignChanged(colors->currentLunarColor, currentLunarColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setOtherLunarColor(const QColor &otherLunarColor)
{
    if (assignChanged(colors->otherLunarColor, otherLunarColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setSelectLunarColor(const QColor &selectLunarColor)
{
    if (assignChanged(colors->selectLunarColor, selectLunarColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setHoverLunarColor(const QColor &hoverLunarColor)
{
    if (assignChanged(colors->hoverLunarColor, hoverLunarColor)) {
        initStyle();
    }
}

// The background colours go the same way as the text colours: forEach in initStyle passes on name
// and value, and the cell's own setter then redraws it.
void LunarCalendarWidget::setCurrentBgColor(const QColor &currentBgColor)
{
    if (assignChanged(colors->currentBgColor, currentBgColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setOtherBgColor(const QColor &otherBgColor)
{
    if (assignChanged(colors->otherBgColor, otherBgColor)) {
        initStyle();
    }
}

void LunarCalendarWidget::setSelectBgColor(const QColor &selectBgColor)
{
    if (assignChanged(colors->selectBgColor, selectBgColor)) {
        initStyle();
    }
}

// Whether a cell is hovered is known to that cell alone; the calendar only hands the colour to all
// of them.
void LunarCalendarWidget::setHoverBgColor(const QColor &hoverBgColor)
{
    if (assignChanged(colors->hoverBgColor, hoverBgColor)) {
        initStyle();
    }
}
