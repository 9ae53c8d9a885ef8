#ifndef IMAGECALENDAR_H
#define IMAGECALENDAR_H

#include "zebwidgets_global.h"

#include <QDateTime>
#include <QImage>
#include <QPointF>
#include <QStringList>
#include <QWidget>

// A tear-off day calendar card of 140 x 158 pixels: a picture in one of six colours with
// the year and month, the day in large digits with a drop shadow, the weekday and the
// lunar date.  The colour is chosen from the context menu.  The card shows the moment it
// was created until the private slot changeDate is invoked (connect a timer to it).
class ZEBWIDGETS_EXPORT ImageCalendar : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(CalendarStyle calendarStyle READ getCalendarStyle WRITE setCalendarStyle)

public:
    enum CalendarStyle : int {
        CalendarStyle_Yellow = 0,
        CalendarStyle_Blue = 1,
        CalendarStyle_Brown = 2,
        CalendarStyle_Gray = 3,
        CalendarStyle_Purple = 4,
        CalendarStyle_Red = 5
    };
    Q_ENUM(CalendarStyle)

    explicit ImageCalendar(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    CalendarStyle calendarStyle;
    QImage bgImage;         // the picture of the current style
    QStringList styleNames; // "yellow", "blue", ... in the order of the enumeration
    QDateTime dateTime;     // the moment shown

    QFont smallFont;        // year-month and weekday
    QFont lunarFont;
    QFont dayFont;
    QImage card;            // the drawn card, redone when the style or the moment changes
    QPointF cardPhase;      // where the card's corner lay within a pixel when it was drawn

    void drawCard(QPainter *painter);

private Q_SLOTS:
    void changeStyle();
    void changeDate();

public:
    CalendarStyle getCalendarStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Values outside the enumeration are ignored.
    void setCalendarStyle(const CalendarStyle &calendarStyle);
};

#endif // IMAGECALENDAR_H
