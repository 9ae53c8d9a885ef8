#ifndef LUNARCALENDARWIDGET_H
#define LUNARCALENDARWIDGET_H

#include "zebwidgets_global.h"

#include "lunarcalendaritem.h"

#include <QDate>
#include <QFont>
#include <QList>
#include <QWidget>

#include <memory>

class QComboBox;
struct LunarCellColors;
class QLabel;

// A month calendar with Chinese lunar texts, January 1901 to December 2099: a bar to move
// by year and month or back to today, a row of weekday names and a 6 x 7 grid of day cells
// that shows the month with the end of the one before and the start of the one after.
// The calendar paints nothing itself; style sheets built from its properties, one on each of
// its three rows, style the stock widgets and hand the cell properties down to all 42 cells.
// A sheet set on the calendar reaches them too, under the rows' own rules.
class ZEBWIDGETS_EXPORT LunarCalendarWidget : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(CalendarStyle calendarStyle READ getCalendarStyle WRITE setCalendarStyle)
    Q_PROPERTY(WeekNameFormat weekNameFormat READ getWeekNameFormat WRITE setWeekNameFormat)
    Q_PROPERTY(QDate date READ getDate WRITE setDate)

    Q_PROPERTY(QColor weekTextColor READ getWeekTextColor WRITE setWeekTextColor)
    Q_PROPERTY(QColor weekBgColor READ getWeekBgColor WRITE setWeekBgColor)

    Q_PROPERTY(bool showLunar READ getShowLunar WRITE setShowLunar)
    Q_PROPERTY(QString bgImage READ getBgImage WRITE setBgImage)
    Q_PROPERTY(SelectType selectType READ getSelectType WRITE setSelectType)

    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor weekColor READ getWeekColor WRITE setWeekColor)
    Q_PROPERTY(QColor superColor READ getSuperColor WRITE setSuperColor)
    Q_PROPERTY(QColor lunarColor READ getLunarColor WRITE setLunarColor)

    Q_PROPERTY(QColor currentTextColor READ getCurrentTextColor WRITE setCurrentTextColor)
    Q_PROPERTY(QColor otherTextColor READ getOtherTextColor WRITE setOtherTextColor)
    Q_PROPERTY(QColor selectTextColor READ getSelectTextColor WRITE setSelectTextColor)
    Q_PROPERTY(QColor hoverTextColor READ getHoverTextColor WRITE setHoverTextColor)

    Q_PROPERTY(QColor currentLunarColor READ getCurrentLunarColor WRITE setCurrentLunarColor)
    Q_PROPERTY(QColor otherLunarColor READ getOtherLunarColor WRITE setOtherLunarColor)
    Q_PROPERTY(QColor selectLunarColor READ getSelectLunarColor WRITE setSelectLunarColor)
    Q_PROPERTY(QColor hoverLunarColor READ getHoverLunarColor WRITE setHoverLunarColor)

    Q_PROPERTY(QColor currentBgColor READ getCurrentBgColor WRITE setCurrentBgColor)
    Q_PROPERTY(QColor otherBgColor READ getOtherBgColor WRITE setOtherBgColor)
    Q_PROPERTY(QColor selectBgColor READ getSelectBgColor WRITE setSelectBgColor)
    Q_PROPERTY(QColor hoverBgColor READ getHoverBgColor WRITE setHoverBgColor)

public:
    enum CalendarStyle : int {
        CalendarStyle_Red = 0
    };
    Q_ENUM(CalendarStyle)

    enum WeekNameFormat : int {
        WeekNameFormat_Short = 0,  // 日 一 二 ...
        WeekNameFormat_Normal = 1, // 周日 周一 ...
        WeekNameFormat_Long = 2,   // 星期天 星期一 ...
        WeekNameFormat_En = 3      // Sun Mon ...
    };
    Q_ENUM(WeekNameFormat)

    enum SelectType : int {
        SelectType_Rect = 0,
        SelectType_Circle = 1,
        SelectType_Triangle = 2,
        SelectType_Image = 3
    };
    Q_ENUM(SelectType)

    explicit LunarCalendarWidget(QWidget *parent = nullptr);
    ~LunarCalendarWidget() override;

private:
    CalendarStyle calendarStyle;
    WeekNameFormat weekNameFormat;
    QDate date;

    QColor weekTextColor;
    QColor weekBgColor;

    bool showLunar;
    QString bgImage;
    SelectType selectType;

    std::unique_ptr<LunarCellColors> colors; // the cell colours, shared defaults

    QFont iconFont;
    QWidget *widgetTop;
    QWidget *widgetWeek;
    QWidget *widgetBody;
    QComboBox *cboxYear;
    QComboBox *cboxMonth;
    QList<QLabel *> labWeeks;
    QList<LunarCalendarItem *> dayItems;
    bool updatingCombos; // set while initDate moves the combo boxes to the shown month

private Q_SLOTS:
    void initWidget();
    void initStyle();
    void initDate();
    void yearChanged(const QString &arg1);
    void monthChanged(const QString &arg1);
    void clicked(const QDate &date, const LunarCalendarItem::DayType &dayType);
    void dayChanged(const QDate &date);
    void dateChanged(int year, int month, int day);

public:
    CalendarStyle getCalendarStyle() const;
    WeekNameFormat getWeekNameFormat() const;
    QDate getDate() const;

    QColor getWeekTextColor() const;
    QColor getWeekBgColor() const;

    bool getShowLunar() const;
    QString getBgImage() const;
    SelectType getSelectType() const;

    QColor getBorderColor() const;
    QColor getWeekColor() const;
    QColor getSuperColor() const;
    QColor getLunarColor() const;

    QColor getCurrentTextColor() const;
    QColor getOtherTextColor() const;
    QColor getSelectTextColor() const;
    QColor getHoverTextColor() const;

    QColor getCurrentLunarColor() const;
    QColor getOtherLunarColor() const;
    QColor getSelectLunarColor() const;
    QColor getHoverLunarColor() const;

    QColor getCurrentBgColor() const;
    QColor getOtherBgColor() const;
    QColor getSelectBgColor() const;
    QColor getHoverBgColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Navigation stops at January 1901 and December 2099.  A day after the 28th becomes the
    // 1st of the new month.
    void showPreviousYear();
    void showNextYear();
    void showPreviousMonth();
    void showNextMonth();
    void showToday();

    void setCalendarStyle(const CalendarStyle &calendarStyle);
    void setWeekNameFormat(const WeekNameFormat &weekNameFormat);
    // An invalid date is ignored.
    void setDate(const QDate &date);

    void setWeekTextColor(const QColor &weekTextColor);
    void setWeekBgColor(const QColor &weekBgColor);

    void setShowLunar(bool showLunar);
    // Handed to every day cell, which reads it as LunarCalendarItem::setBgImage says.
    void setBgImage(const QString &bgImage);
    void setSelectType(const SelectType &selectType);

    void setBorderColor(const QColor &borderColor);
    void setWeekColor(const QColor &weekColor);
    void setSuperColor(const QColor &superColor);
    void setLunarColor(const QColor &lunarColor);

    void setCurrentTextColor(const QColor &currentTextColor);
    void setOtherTextColor(const QColor &otherTextColor);
    void setSelectTextColor(const QColor &selectTextColor);
    void setHoverTextColor(const QColor &hoverTextColor);

    void setCurrentLunarColor(const QColor &currentLunarColor);
    void setOtherLunarColor(const QColor &otherLunarColor);
    void setSelectLunarColor(const QColor &selectLunarColor);
    void setHoverLunarColor(const QColor &hoverLunarColor);

    void setCurrentBgColor(const QColor &currentBgColor);
    void setOtherBgColor(const QColor &otherBgColor);
    void setSelectBgColor(const QColor &selectBgColor);
    void setHoverBgColor(const QColor &hoverBgColor);

Q_SIGNALS:
    void clicked(const QDate &date);
    void selectionChanged();
};

#endif // LUNARCALENDARWIDGET_H
