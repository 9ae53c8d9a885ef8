#ifndef BATTERY_H
#define BATTERY_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QWidget>

#include <memory>

class FaceCache;
class ShownTimer;

// A charge level shown as a horizontal battery: a rounded shell, a terminal cap on its
// right and a gradient fill whose length is the shown level's share of the range.  The
// fill takes the alarm colours while the shown level is at or below `alarmValue`.  A new
// level is reached by steps of `step` every 10 ms, coming to rest exactly on it.
class ZEBWIDGETS_EXPORT Battery : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(double alarmValue READ getAlarmValue WRITE setAlarmValue)
    Q_PROPERTY(double step READ getStep WRITE setStep) // level moved per 10 ms tick while gliding

    Q_PROPERTY(int borderRadius READ getBorderRadius WRITE setBorderRadius)
    Q_PROPERTY(int bgRadius READ getBgRadius WRITE setBgRadius)
    Q_PROPERTY(int headRadius READ getHeadRadius WRITE setHeadRadius)

    // The shell's outline takes the start colour alone; the terminal cap is a gradient from
    // the start colour at its top to the end colour at its bottom, the one place the end
    // colour shows.
    Q_PROPERTY(QColor borderColorStart READ getBorderColorStart WRITE setBorderColorStart)
    Q_PROPERTY(QColor borderColorEnd READ getBorderColorEnd WRITE setBorderColorEnd)
    Q_PROPERTY(QColor alarmColorStart READ getAlarmColorStart WRITE setAlarmColorStart)
    Q_PROPERTY(QColor alarmColorEnd READ getAlarmColorEnd WRITE setAlarmColorEnd)
    Q_PROPERTY(QColor normalColorStart READ getNormalColorStart WRITE setNormalColorStart)
    Q_PROPERTY(QColor normalColorEnd READ getNormalColorEnd WRITE setNormalColorEnd)

public:
    explicit Battery(QWidget *parent = nullptr);
    ~Battery() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBorder(QPainter *painter);
    void drawBg(QPainter *painter);
    void drawHead(QPainter *painter);

private:
    double minValue;
    double maxValue;
    double value;
    double alarmValue;
    double step;

    int borderRadius;
    int bgRadius;
    int headRadius;

    QColor borderColorStart;
    QColor borderColorEnd;
    QColor alarmColorStart;
    QColor alarmColorEnd;
    QColor normalColorStart;
    QColor normalColorEnd;

    double currentValue; // the level drawn
    bool reverse;        // the drawn level is on its way down
    QRectF batteryRect;  // the shell, from the last paint
    ShownTimer *timer;
    std::unique_ptr<FaceCache> face; // shell and cap

    void changeFace();

private Q_SLOTS:
    void updateValue();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    double getAlarmValue() const;
    double getStep() const;

    int getBorderRadius() const;
    int getBgRadius() const;
    int getHeadRadius() const;

    QColor getBorderColorStart() const;
    QColor getBorderColorEnd() const;
    QColor getAlarmColorStart() const;
    QColor getAlarmColorEnd() const;
    QColor getNormalColorStart() const;
    QColor getNormalColorEnd() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range with a bound that is not finite, or whose minimum is not below its maximum, is
    // ignored; otherwise the value is pulled into the new range through setValue (signal and
    // animation included).
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does.  This is the
    // library's own rule (QAbstractSlider lets the ends meet): the range never empties, as
    // drawing divides by its span.
    void setRange(double minValue, double maxValue);
    void setRange(int minValue, int maxValue);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);

    // Ignores a value that is not finite; clamps any other into the range, stores, emits
    // valueChanged with the stored value and starts the fill moving toward it.
    void setValue(double value);
    void setValue(int value);

    void setAlarmValue(double alarmValue);
    void setAlarmValue(int alarmValue);
    // A step of 0 or less, or not finite, is ignored: the fill would never arrive.
    void setStep(double step);
    void setStep(int step);

    void setBorderRadius(int borderRadius);
    void setBgRadius(int bgRadius);
    void setHeadRadius(int headRadius);

    void setBorderColorStart(const QColor &borderColorStart);
    void setBorderColorEnd(const QColor &borderColorEnd);
    void setAlarmColorStart(const QColor &alarmColorStart);
    void setAlarmColorEnd(const QColor &alarmColorEnd);
    void setNormalColorStart(const QColor &normalColorStart);
    void setNormalColorEnd(const QColor &normalColorEnd);

Q_SIGNALS:
    void valueChanged(double value);
};

#endif // BATTERY_H
