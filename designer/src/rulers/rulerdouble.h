#ifndef RULERDOUBLE_H
#define RULERDOUBLE_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;

// Two vertical scales, along the left and the right edge, each with a triangular pointer.
// In the single style both show the left range and value with one column of numbers
// between them; in the double style the right scale has a range, steps and value of its
// own.  A pure display: no signal, no animation.
class ZEBWIDGETS_EXPORT RulerDouble : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(double alarmValue READ getAlarmValue WRITE setAlarmValue)

    Q_PROPERTY(double minValueRight READ getMinValueRight WRITE setMinValueRight)
    Q_PROPERTY(double maxValueRight READ getMaxValueRight WRITE setMaxValueRight)
    Q_PROPERTY(double valueRight READ getValueRight WRITE setValueRight)
    Q_PROPERTY(double alarmValueRight READ getAlarmValueRight WRITE setAlarmValueRight)

    Q_PROPERTY(int longStep READ getLongStep WRITE setLongStep) // long step of the left scale (of both in the single style)
    Q_PROPERTY(int shortStep READ getShortStep WRITE setShortStep) // short step of the left scale (of both in the single style)
    Q_PROPERTY(int longStepRight READ getLongStepRight WRITE setLongStepRight) // long step of the right scale in the double style
    // short step of the right scale in the double style
    Q_PROPERTY(int shortStepRight READ getShortStepRight WRITE setShortStepRight)

    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor scaleColor READ getScaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor alarmScaleColor READ getAlarmScaleColor WRITE setAlarmScaleColor)

    Q_PROPERTY(int space READ getSpace WRITE setSpace) // pixels from the side edges to the scale lines, and above and below them
    Q_PROPERTY(ScaleStyle scaleStyle READ getScaleStyle WRITE setScaleStyle)

public:
    enum ScaleStyle : int {
        ScaleStyle_Single = 0, // the right scale mirrors the left one
        ScaleStyle_Double = 1  // the right scale uses the right-hand properties
    };
    Q_ENUM(ScaleStyle)

    explicit RulerDouble(QWidget *parent = nullptr);
    ~RulerDouble() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawLeftScale(QPainter *painter);
    void drawRightScale(QPainter *painter);
    void drawLeftText(QPainter *painter);
    void drawRightText(QPainter *painter);
    void drawLeftPointer(QPainter *painter);
    void drawRightPointer(QPainter *painter);

private:
    double minValue;
    double maxValue;
    double value;
    double alarmValue;

    double minValueRight;
    double maxValueRight;
    double valueRight;
    double alarmValueRight;

    int longStep;
    int shortStep;
    int longStepRight;
    int shortStepRight;

    QColor bgColor;
    QColor scaleColor;
    QColor textColor;
    QColor alarmScaleColor;

    int space;
    ScaleStyle scaleStyle;

    std::unique_ptr<FaceCache> face; // background, both scales and their numbers

    // What the right-hand side shows: its own settings in the double style, the left ones
    // in the single style.
    struct Side
    {
        double minValue;
        double maxValue;
        double value;
        int longStep;
        int shortStep;
    };
    Side leftSide() const;
    Side rightSide() const;

    void changeFace();
    void drawScale(QPainter *painter, const Side &side, bool right);
    void drawText(QPainter *painter, const Side &side, bool right);
    void drawPointer(QPainter *painter, const Side &side, bool right);

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    double getAlarmValue() const;

    double getMinValueRight() const;
    double getMaxValueRight() const;
    double getValueRight() const;
    double getAlarmValueRight() const;

    int getLongStep() const;
    int getShortStep() const;
    int getLongStepRight() const;
    int getShortStepRight() const;

    QColor getBgColor() const;
    QColor getScaleColor() const;
    QColor getTextColor() const;
    QColor getAlarmScaleColor() const;

    int getSpace() const;
    ScaleStyle getScaleStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range with a bound that is not finite, or whose minimum is not below its maximum, is
    // ignored; otherwise the value of that side is pulled into the new range.
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does.  This is the
    // library's own rule (QAbstractSlider lets the ends meet): the range never empties, as
    // drawing divides by its span.
    void setRange(double minValue, double maxValue);
    void setRange(int minValue, int maxValue);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);
    void setRangeRight(double minValueRight, double maxValueRight);
    void setRangeRight(int minValueRight, int maxValueRight);
    void setMinValueRight(double minValueRight);
    void setMaxValueRight(double maxValueRight);

    // A value that is not finite is ignored; any other is clamped into the range of its side.
    // Nothing is emitted.
    void setValue(double value);
    void setValue(int value);
    void setValueRight(double valueRight);
    void setValueRight(int valueRight);
    void setAlarmValue(double alarmValue);
    void setAlarmValueRight(double alarmValueRight);

    // On each side the long step never goes below the short step, nor the short step
    // above the long one; a short step of 0 or less and a long step of 0 are refused too.
    void setLongStep(int longStep);
    void setShortStep(int shortStep);
    void setLongStepRight(int longStepRight);
    void setShortStepRight(int shortStepRight);

    void setBgColor(const QColor &bgColor);
    void setScaleColor(const QColor &scaleColor);
    void setTextColor(const QColor &textColor);
    void setAlarmScaleColor(const QColor &alarmScaleColor);

    void setSpace(int space);
    // A value that is not one of the styles is ignored.
    void setScaleStyle(const ScaleStyle &scaleStyle);
};

#endif // RULERDOUBLE_H
