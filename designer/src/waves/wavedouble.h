#ifndef WAVEDOUBLE_H
#define WAVEDOUBLE_H

#include "zebwidgets_global.h"

#include <QLinearGradient>
#include <QWidget>

class ShownTimer;

// One band of a mirrored level display: a bar centred on the middle line that grows up and
// down alike with its value, gliding toward each new value by `step` every 10 ms.
class ZEBWIDGETS_EXPORT WaveDouble : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(int value READ getValue WRITE setValue)
    // Declared as a double for Designer; stored as an int, so a written value is truncated.
    Q_PROPERTY(double step READ getStep WRITE writeStep) // value moved per 10 ms tick toward a new value
    Q_PROPERTY(int space READ getSpace WRITE setSpace) // margin in pixels beside the bar, and above and below it at full height
    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)
    Q_PROPERTY(QColor barColor READ getBarColor WRITE setBarColor)

public:
    explicit WaveDouble(QWidget *parent = nullptr);
    ~WaveDouble() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawBar(QPainter *painter);

private:
    int minValue;
    int maxValue;
    int value;
    int step;
    int space;
    QColor bgColorStart;
    QColor bgColorEnd;
    QColor barColor;

    double currentValue; // the drawn value
    bool reverse;        // the drawn value is moving down
    ShownTimer *timer;
    QLinearGradient bgGradient;

    void writeStep(double step);

private Q_SLOTS:
    void updateValue();
    void stop();

public:
    int getMinValue() const;
    int getMaxValue() const;
    int getValue() const;
    int getStep() const;
    int getSpace() const;
    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    QColor getBarColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored; otherwise the value is
    // pulled into the new range.
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does; at the edge
    // of the int range, with no unit left, it is refused.  This is the library's own rule
    // (QAbstractSlider lets the ends meet): the range never empties, as drawing divides by
    // its span.
    void setRange(int minValue, int maxValue);
    void setMinValue(int minValue);
    void setMaxValue(int maxValue);
    // Clamps into the range, emits valueChanged with the stored value and starts the glide.
    // The equality test comes before clamping, so an out-of-range value whose bound is
    // already stored is reported again.
    void setValue(int value);

    // A step of 0 or less is ignored: the glide would never arrive.
    void setStep(int step);
    // The property's own type: truncated toward zero; a step that is not finite is ignored.
    void setStep(double step);
    void setSpace(int space);
    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);
    void setBarColor(const QColor &barColor);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // WAVEDOUBLE_H
