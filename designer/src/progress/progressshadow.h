#ifndef PROGRESSSHADOW_H
#define PROGRESSSHADOW_H

#include "zebwidgets_global.h"

#include <QRadialGradient>
#include <QWidget>

#include <memory>

class FaceCache;

// A dark, glowing round progress indicator: a ring-shaped track painted by one radial
// gradient (soft shadows on both edges of a solid band), a thin bright arc along the outer
// rim that grows clockwise from `nullPosition`, and the value or percentage in the middle.
class ZEBWIDGETS_EXPORT ProgressShadow : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    // where the arc starts: degrees counter-clockwise from three o'clock (90 is twelve o'clock)
    Q_PROPERTY(int nullPosition READ getNullPosition WRITE setNullPosition)
    Q_PROPERTY(bool percent READ getPercent WRITE setPercent)

    Q_PROPERTY(QColor shadowColor READ getShadowColor WRITE setShadowColor)
    Q_PROPERTY(QColor progressColor READ getProgressColor WRITE setProgressColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

public:
    explicit ProgressShadow(QWidget *parent = nullptr);
    ~ProgressShadow() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawProgress(QPainter *painter);
    void drawText(QPainter *painter);

private:
    double minValue;
    double maxValue;
    double value;
    int precision;

    int nullPosition;
    bool percent;

    QColor shadowColor;
    QColor progressColor;
    QColor bgColor;
    QColor textColor;

    QRadialGradient track; // rebuilt when shadowColor or bgColor changes
    QFont textFont;        // the application's default family at 40 px

    void changeTrack();

    std::unique_ptr<FaceCache> face; // the whole figure, repainted when something changes

    void changeFace();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;

    int getNullPosition() const;
    bool getPercent() const;

    QColor getShadowColor() const;
    QColor getProgressColor() const;
    QColor getBgColor() const;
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

    // Any number of decimals is accepted.
    void setPrecision(int precision);

    void setNullPosition(int nullPosition);
    void setPercent(bool percent);

    void setShadowColor(const QColor &shadowColor);
    void setProgressColor(const QColor &progressColor);
    void setBgColor(const QColor &bgColor);
    void setTextColor(const QColor &textColor);

Q_SIGNALS:
    void valueChanged(double value);
};

#endif // PROGRESSSHADOW_H
