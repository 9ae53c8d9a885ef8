#ifndef LUNARCALENDARITEM_H
#define LUNARCALENDARITEM_H

#include "zebwidgets_global.h"

#include <QDate>
#include <QImage>
#include <QWidget>

#include <memory>

class FaceCache;
struct LunarCellColors;

// One day cell of the lunar month calendar: the day of the month in the upper part and a
// short lunar text (a lunar day name, festival, solar term or holiday) below it.  The cell
// marks itself when selected or hovered and reports every mouse press with its date and
// the kind of day it shows; its owner decides which cell is selected.
class ZEBWIDGETS_EXPORT LunarCalendarItem : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(bool select READ getSelect WRITE setSelect)
    Q_PROPERTY(bool showLunar READ getShowLunar WRITE setShowLunar)
    Q_PROPERTY(QString bgImage READ getBgImage WRITE setBgImage)
    Q_PROPERTY(SelectType selectType READ getSelectType WRITE setSelectType)

    Q_PROPERTY(QDate date READ getDate WRITE setDate)
    Q_PROPERTY(QString lunar READ getLunar WRITE setLunar)
    Q_PROPERTY(DayType dayType READ getDayType WRITE setDayType)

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
    enum DayType : int {
        DayType_MonthPre = 0,     // a day of the month before the shown month
        DayType_MonthNext = 1,    // a day of the month after the shown month
        DayType_MonthCurrent = 2, // a working day of the shown month
        DayType_WeekEnd = 3       // a Saturday or Sunday of the shown month
    };
    Q_ENUM(DayType)

    enum SelectType : int {
        SelectType_Rect = 0,     // the whole cell filled
        SelectType_Circle = 1,   // a filled circle
        SelectType_Triangle = 2, // the whole cell filled, plus a corner triangle in superColor
        SelectType_Image = 3     // the picture bgImage, scaled into the cell
    };
    Q_ENUM(SelectType)

    explicit LunarCalendarItem(QWidget *parent = nullptr);
    ~LunarCalendarItem() override;

protected:
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawBgCurrent(QPainter *painter, const QColor &color);
    void drawDay(QPainter *painter);
    void drawLunar(QPainter *painter);

private:
    bool select;
    bool showLunar;
    QString bgImage;
    SelectType selectType;

    QDate date;
    QString lunar;
    DayType dayType;

    std::unique_ptr<LunarCellColors> colors; // the cell colours, shared defaults

    bool hover;

    QImage markImage;  // bgImage as loaded, shared with the cells showing it; null when it does not load
    QImage markScaled; // markImage fitted to the cell of size markSize
    QSize markSize;

    std::unique_ptr<FaceCache> face; // the whole cell as last drawn

    bool isOtherMonth() const;
    void changeLook();

public:
    bool getSelect() const;
    bool getShowLunar() const;
    QString getBgImage() const;
    SelectType getSelectType() const;

    QDate getDate() const;
    QString getLunar() const;
    DayType getDayType() const;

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
    void setSelect(bool select);
    void setShowLunar(bool showLunar);
    // The picture of the image mark, read only from a resource or a regular file (a named
    // pipe is never opened) and not decoded past 16384 pixels a side or 2^26 pixels in all:
    // such a name draws no mark, as one that does not load.
    void setBgImage(const QString &bgImage);
    void setSelectType(const SelectType &selectType);

    void setDate(const QDate &date);
    void setLunar(const QString &lunar);
    void setDayType(const DayType &dayType);
    // Fills the cell in one step and always repaints, even with the values it holds.  A day
    // type that is not an enumerator leaves the stored one.
    void setDate(const QDate &date, const QString &lunar, const DayType &dayType);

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
    void clicked(const QDate &date, const LunarCalendarItem::DayType &dayType);
};

#endif // LUNARCALENDARITEM_H
