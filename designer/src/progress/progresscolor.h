#ifndef PROGRESSCOLOR_H
#define PROGRESSCOLOR_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

template <typename Key> class KeyedFace;

// A horizontal progress bar drawn by hand: a rounded track with a rounded value part,
// thin separator lines over the bar every `step` pixels, and a rounded box at the right end
// with the value as a percentage.  Nothing is painted outside the three rounded shapes.
class ZEBWIDGETS_EXPORT ProgressColor : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    // Whole pixels, offered as doubles: a written double is truncated toward zero.
    Q_PROPERTY(double step READ getStep WRITE writeStep) // pixels between separator lines; 0 or less draws none
    Q_PROPERTY(double space READ getSpace WRITE writeSpace) // margin in pixels round the bar, and between it and the value box
    Q_PROPERTY(double radius READ getRadius WRITE writeRadius)

    // The colours of the gradient background drawBg() paints for a subclass: the bar itself
    // never paints it, so in Designer these change nothing that shows.
    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor barBgColor READ getBarBgColor WRITE setBarBgColor)
    Q_PROPERTY(QColor barColor READ getBarColor WRITE setBarColor)

public:
    explicit ProgressColor(QWidget *parent = nullptr);
    ~ProgressColor() override;

protected:
    void paintEvent(QPaintEvent *) override;
    // The gradient background: not part of the control's own paint, offered to subclasses.
    void drawBg(QPainter *painter);
    void drawBar(QPainter *painter);

private:
    double minValue;
    double maxValue;
    double value;
    int precision;

    int step;
    int space;
    int radius;

    QColor bgColorStart;
    QColor bgColorEnd;
    QColor lineColor;
    QColor textColor;
    QColor barBgColor;
    QColor barColor;

    std::unique_ptr<KeyedFace<double>> bar; // the whole bar, until the value or a setting changes

    void changeBar();
    QString percentText(double number) const;
    void drawSeparators(QPainter *painter, double left, double trackWidth);

    void writeStep(double step);
    void writeSpace(double space);
    void writeRadius(double radius);

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;

    int getStep() const;
    int getSpace() const;
    int getRadius() const;

    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    QColor getLineColor() const;
    QColor getTextColor() const;
    QColor getBarBgColor() const;
    QColor getBarColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range with a bound that is not finite, or whose minimum is not below its maximum, is
    // ignored; otherwise the value is pulled into the new range through setValue (signal
    // included).
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does.  This is the
    // library's own rule (QAbstractSlider lets the ends meet): the range never empties, as
    // drawing divides by its span.
    void setRange(double minValue, double maxValue);
    void setRange(int minValue, int maxValue);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);

    // Ignores a value that is not finite; clamps any other into the range and emits
    // valueChanged with the stored value.  The equality test comes before clamping.
    void setValue(double value);
    void setValue(int value);

    // Decimals of the percentage; more than 3 are ignored.
    void setPrecision(int precision);

    // Pixels between separator lines; 0 or less draws none.
    void setStep(int step);
    // The margin on every side and between the bar and the text box.
    void setSpace(int space);
    void setRadius(int radius);

    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);
    void setLineColor(const QColor &lineColor);
    void setTextColor(const QColor &textColor);
    void setBarBgColor(const QColor &barBgColor);
    void setBarColor(const QColor &barColor);

Q_SIGNALS:
    void valueChanged(double value);
};

#endif // PROGRESSCOLOR_H
