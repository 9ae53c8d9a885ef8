#ifndef SHADOWCALENDAR_H
#define SHADOWCALENDAR_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QDate>
#include <QWidget>

#include <array>
#include <memory>

class CacheHooks;
class KeptImage;
template <typename Key> class KeyedFace;
template <typename Key> class KeptPictures;

// A compact month calendar on a dark ground: weekday names from Monday, the days in six rows
// of seven, today marked by a filled square.  Under the mouse a soft spotlight follows the
// cursor and shows the outlines of the cells around it.  Display only; the month is chosen
// with updateCalendar().
class ZEBWIDGETS_EXPORT ShadowCalendar : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor shadowColor READ getShadowColor WRITE setShadowColor)
    Q_PROPERTY(QColor selectColor READ getSelectColor WRITE setSelectColor)

public:
    explicit ShadowCalendar(QWidget *parent = nullptr);
    ~ShadowCalendar() override;

protected:
    void mouseMoveEvent(QMouseEvent *) override;
    void leaveEvent(QEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    // One day of the grid; -1 everywhere in an empty cell.
    struct DateCell
    {
        int year = -1;
        int month = -1;
        int day = -1;
    };

    QColor bgColor;
    QColor textColor;
    QColor shadowColor;
    QColor selectColor;

    DateCell dateCells[6][7]; // rows, columns from Monday
    QDate shownDate;

    std::unique_ptr<KeyedFace<std::array<double, 3>>> texts; // names, days and today's mark
    // Behind the ground under the spotlight, the grey with the outline of each day's cell,
    // and the light outline of the cell under the cursor, by the cell's place in the grid;
    // the ground as the spotlight leaves it, for the size it was made for.
    std::unique_ptr<KeptPictures<int>> tiles;
    std::unique_ptr<KeptPictures<int>> litOutlines;
    std::unique_ptr<KeptImage> spotGround;
    QSize spotGroundSize;
    // Its own picture, not one more tile: the ground is cut by the spotlight's gradient
    // (DestinationIn) before it is laid on, so drawn as it comes, as a sprite past its bounds
    // is, it would cut the tiles beneath instead.
    std::unique_ptr<CacheHooks> spotHooks;

    void drawSpotlight(QPainter *painter, const QPointF &cursor);
    bool drawKeptSpotlight(QPainter *painter, const QPointF &cursor, int lit);
    void drawHeader(QPainter *painter);
    void drawDays(QPainter *painter, int today, bool todayLit);
    int todayCell() const;
    void changeTexts();

public:
    QColor getBgColor() const;
    QColor getTextColor() const;
    QColor getShadowColor() const;
    QColor getSelectColor() const;

    // Shows the month of `date`; the same date again changes nothing.  Today's mark follows
    // the system date whenever the calendar paints.
    void updateCalendar(const QDate &date);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setBgColor(const QColor &bgColor);
    void setTextColor(const QColor &textColor);
    void setShadowColor(const QColor &shadowColor);
    void setSelectColor(const QColor &selectColor);
};

#endif // SHADOWCALENDAR_H
