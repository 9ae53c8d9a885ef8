#ifndef PROGRESSTIP_H
#define PROGRESSTIP_H

#include "zebwidgets_global.h"

#include <QBrush>
#include <QWidget>

// A horizontal progress bar in the lower third of the widget with a speech-bubble tip over
// it: a small rounded box whose arrow points at the end of the value part and travels with
// it, showing the percentage or the value itself.
class ZEBWIDGETS_EXPORT ProgressTip : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)

    Q_PROPERTY(bool percent READ getPercent WRITE setPercent)
    Q_PROPERTY(int padding READ getPadding WRITE setPadding)
    Q_PROPERTY(int radius READ getRadius WRITE setRadius)

    Q_PROPERTY(QBrush valueBrush READ getValueBrush WRITE setValueBrush)
    Q_PROPERTY(QColor valueColor READ getValueColor WRITE setValueColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor tipColor READ getTipColor WRITE setTipColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

public:
    explicit ProgressTip(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawTip(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    double minValue;
    double maxValue;
    double value;

    bool percent;
    int padding;
    int radius;

    QBrush valueBrush;
    QColor valueColor;
    QColor bgColor;
    QColor tipColor;
    QColor textColor;

    double share() const;
    double trackWidth() const;
    QRectF bar() const;

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;

    bool getPercent() const;
    int getPadding() const;
    int getRadius() const;

    QBrush getValueBrush() const;
    QColor getValueColor() const;
    QColor getBgColor() const;
    QColor getTipColor() const;
    QColor getTextColor() const;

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

    // The tip shows the percentage, or else the value, without decimals.
    void setPercent(bool percent);
    // The bar's left and right margin; the tip is twice as wide.
    void setPadding(int padding);
    void setRadius(int radius);

    // Any brush but Qt::NoBrush fills both the value part and the tip, over the colours.
    void setValueBrush(const QBrush &valueBrush);
    void setValueColor(const QColor &valueColor);
    void setBgColor(const QColor &bgColor);
    void setTipColor(const QColor &tipColor);
    void setTextColor(const QColor &textColor);

Q_SIGNALS:
    void valueChanged(double value);
};

#endif // PROGRESSTIP_H
