#ifndef GAUGERANGE_H
#define GAUGERANGE_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;

// A round dial showing a selected stretch, `leftValue` to `rightValue`, of an integer scale
// from `minValue` to `maxValue`: as a run of lit ticks (line style) or as a thick arc with a
// round handle at each end (circle style).  The two ends are written beside them with the
// unit, and `value`, which must lie within the stretch, large in the centre.
class ZEBWIDGETS_EXPORT GaugeRange : public QWidget
{
    Q_OBJECT

    // The value is declared after the stretch that bounds it: a form sets its properties in
    // this order, and a value set before its stretch would be refused.
    Q_PROPERTY(int minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(int leftValue READ getLeftValue WRITE setLeftValue)
    Q_PROPERTY(int rightValue READ getRightValue WRITE setRightValue)
    Q_PROPERTY(int value READ getValue WRITE setValue)

    Q_PROPERTY(int scaleMajor READ getScaleMajor WRITE setScaleMajor) // tick intervals of the line style
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle) // degrees clockwise from six o'clock to the scale's start
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle) // degrees clockwise from the scale's end to six o'clock
    Q_PROPERTY(QString unit READ getUnit WRITE setUnit)

    Q_PROPERTY(QColor usedColor READ getUsedColor WRITE setUsedColor)
    Q_PROPERTY(QColor freeColor READ getFreeColor WRITE setFreeColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor rangeTextColor READ getRangeTextColor WRITE setRangeTextColor)

    Q_PROPERTY(RangeStyle rangeStyle READ getRangeStyle WRITE setRangeStyle)

public:
    enum RangeStyle : int {
        RangeStyle_Line = 0,  // the stretch lights a run of ticks
        RangeStyle_Circle = 1 // the stretch is a thick arc with a handle at each end
    };
    Q_ENUM(RangeStyle)

    explicit GaugeRange(QWidget *parent = nullptr);
    ~GaugeRange() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawRangeLine(QPainter *painter);
    void drawRangeCircle(QPainter *painter);
    void drawRangeText(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    int minValue;
    int maxValue;
    int value;
    int leftValue;
    int rightValue;

    int scaleMajor;
    int startAngle;
    int endAngle;
    QString unit;

    QColor usedColor;
    QColor freeColor;
    QColor textColor;
    QColor rangeTextColor;

    RangeStyle rangeStyle;

    std::unique_ptr<FaceCache> face; // the whole dial: nothing on it moves between settings
    void changeFace();
    double span() const;
    double along(int value) const;

public:
    int getMinValue() const;
    int getMaxValue() const;
    int getValue() const;
    int getLeftValue() const;
    int getRightValue() const;

    int getScaleMajor() const;
    int getStartAngle() const;
    int getEndAngle() const;
    QString getUnit() const;

    QColor getUsedColor() const;
    QColor getFreeColor() const;
    QColor getTextColor() const;
    QColor getRangeTextColor() const;

    RangeStyle getRangeStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored.  Otherwise both ends of the
    // stretch are pulled into the new range (the ends stay in order), the value into the
    // stretch, and a stretch that moved is reported through valueChanged.  A bound set on its
    // own onto or past the other one pushes the other to one unit beyond it: a minimum of 150
    // on 0..100 gives 150..151, as stepping up to 150 does; at the edge of the int range, with
    // no unit left, it is refused.  This is the library's own rule (QAbstractSlider lets the
    // ends meet): the range never empties, as drawing divides by its span.
    void setMinValue(int minValue);
    void setMaxValue(int maxValue);
    void setRange(int minValue, int maxValue);

    // Taken only within the stretch, leftValue to rightValue; no signal.
    void setValue(int value);

    // The stretch is taken only in order and within the range; each one taken is reported,
    // also when it is the stretch already shown, and pulls the value into itself.  A single
    // end set past the other one takes the other one along onto itself (a stretch may be a
    // single value), so a form, which sets the left end first, loads any stretch.
    void setLeftValue(int leftValue);
    void setRightValue(int rightValue);
    void setLeftRightRange(int leftValue, int rightValue);

    // Divisions of 0 or less are ignored.
    void setScaleMajor(int scaleMajor);
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);
    void setUnit(const QString &unit);

    void setUsedColor(const QColor &usedColor);
    void setFreeColor(const QColor &freeColor);
    void setTextColor(const QColor &textColor);
    void setRangeTextColor(const QColor &rangeTextColor);

    void setRangeStyle(const RangeStyle &rangeStyle);

Q_SIGNALS:
    void valueChanged(int leftValue, int rightValue);
};

#endif // GAUGERANGE_H
