#ifndef SLIDERTIP_H
#define SLIDERTIP_H

#include "zebwidgets_global.h"

#include <QFont>
#include <QSlider>

class NavLabel;

// A slider that shows its value in a floating speech bubble while it is pressed or dragged.
// The bubble is a frameless window of its own that stays on top, follows the pointer along
// the slider and points at it; it shows the value with a unit or, for milliseconds, as
// minutes and seconds.  A left press can make the value jump to the pressed place.  The
// range never spans more than INT_MAX, which the styles can place a handle on: a minimum or
// maximum that would widen it further brings the other end along.
class ZEBWIDGETS_EXPORT SliderTip : public QSlider
{
    Q_OBJECT

    Q_PROPERTY(int borderRadius READ getBorderRadius WRITE setBorderRadius)
    Q_PROPERTY(int arrowSize READ getArrowSize WRITE setArrowSize)
    Q_PROPERTY(ArrowStyle arrowStyle READ getArrowStyle WRITE setArrowStyle)

    Q_PROPERTY(QColor background READ getBackground WRITE setBackground)
    Q_PROPERTY(QColor foreground READ getForeground WRITE setForeground)

    Q_PROPERTY(int labTipWidth READ getLabTipWidth WRITE setLabTipWidth)
    Q_PROPERTY(int labTipHeight READ getLabTipHeight WRITE setLabTipHeight)
    Q_PROPERTY(QFont labTipFont READ getLabTipFont WRITE setLabTipFont)

    Q_PROPERTY(bool showTime READ getShowTime WRITE setShowTime)
    Q_PROPERTY(bool clickEnable READ getClickEnable WRITE setClickEnable)
    Q_PROPERTY(QString unit READ getUnit WRITE setUnit)

public:
    // The side of the bubble that carries the arrow; a horizontal slider's bubble sits
    // below it for ArrowStyle_Top and above it otherwise, a vertical slider's sits right of
    // it for ArrowStyle_Left and left of it otherwise.
    enum ArrowStyle : int {
        ArrowStyle_Left = 0,
        ArrowStyle_Right = 1,
        ArrowStyle_Top = 2,
        ArrowStyle_Bottom = 3
    };
    Q_ENUM(ArrowStyle)

    explicit SliderTip(QWidget *parent = nullptr);
    ~SliderTip() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *) override;
    void paintEvent(QPaintEvent *event) override;
    void sliderChange(SliderChange change) override;

private:
    int borderRadius;
    int arrowSize;
    ArrowStyle arrowStyle;

    QColor background;
    QColor foreground;

    int labTipWidth;
    int labTipHeight;
    QFont labTipFont;

    bool showTime;
    bool clickEnable;
    QString unit;

    NavLabel *labTip; // a window of its own, deleted with the slider

    // The range as it stood before the latest change: the range never spans more than
    // INT_MAX, and when a change would widen it further the end that moved stays.
    int heldMinimum;
    int heldMaximum;

    void showTip(const QPoint &pos);
    QString tipText() const;

public:
    int getBorderRadius() const;
    int getArrowSize() const;
    ArrowStyle getArrowStyle() const;

    QColor getBackground() const;
    QColor getForeground() const;

    int getLabTipWidth() const;
    int getLabTipHeight() const;
    QFont getLabTipFont() const;

    bool getShowTime() const;
    bool getClickEnable() const;
    QString getUnit() const;

public Q_SLOTS:
    void setBorderRadius(int borderRadius);
    void setArrowSize(int arrowSize);
    void setArrowStyle(const ArrowStyle &arrowStyle);

    void setBackground(const QColor &background);
    void setForeground(const QColor &foreground);

    void setLabTipWidth(int labTipWidth);
    void setLabTipHeight(int labTipHeight);
    void setLabTipFont(const QFont &labTipFont);

    void setShowTime(bool showTime);
    void setClickEnable(bool clickEnable);
    void setUnit(const QString &unit);

Q_SIGNALS:
    // A left press moved the value to where it was pressed.
    void clicked();
};

#endif // SLIDERTIP_H
