#ifndef RULERPROGRESS_H
#define RULERPROGRESS_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class AnimatedValue;

// A horizontal progress bar with a tick ruler along its top or bottom edge: a translucent
// block fills from the left edge up to the value.  Pressing or dragging the mouse sets the
// value; with `animation` on the block glides to a new value in steps of `animationStep`
// every 10 ms and comes to rest exactly on it.
class ZEBWIDGETS_EXPORT RulerProgress : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    Q_PROPERTY(int longStep READ getLongStep WRITE setLongStep) // values divisible by it get a long tick and a number
    Q_PROPERTY(int shortStep READ getShortStep WRITE setShortStep) // value units between neighbouring ticks
    Q_PROPERTY(bool rulerTop READ getRulerTop WRITE setRulerTop)

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // value moved per 10 ms tick while gliding

    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor progressColor READ getProgressColor WRITE setProgressColor)

public:
    explicit RulerProgress(QWidget *parent = nullptr);
    ~RulerProgress() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void setPressedValue(QPoint pos);
    void drawBg(QPainter *painter);
    void drawProgress(QPainter *painter);
    void drawRulerTop(QPainter *painter);
    void drawRulerBottom(QPainter *painter);

private:
    int precision;

    int longStep;
    int shortStep;
    bool rulerTop;

    QColor bgColor;
    QColor lineColor;
    QColor progressColor;

    std::unique_ptr<AnimatedValue> glide; // value, drawn value, direction and timer
    std::unique_ptr<FaceCache> face;   // the background, under the block
    std::unique_ptr<FaceCache> ruler;  // the ruler, over the block

    void changeFace();
    void drawRuler(QPainter *painter, bool top);

private Q_SLOTS:
    void updateValue();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;

    int getLongStep() const;
    int getShortStep() const;
    bool getRulerTop() const;

    bool getAnimation() const;
    double getAnimationStep() const;

    QColor getBgColor() const;
    QColor getLineColor() const;
    QColor getProgressColor() const;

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
    // valueChanged with the stored value, then jumps or starts the glide.  The equality test
    // comes before clamping.
    void setValue(double value);
    void setValue(int value);

    // Takes at most 3 decimals; larger values are ignored.
    void setPrecision(int precision);

    // The long step never goes below the short step, nor the short step above the long
    // one; a short step of 0 or less and a long step of 0 are refused as well.
    void setLongStep(int longStep);
    void setShortStep(int shortStep);
    void setRulerTop(bool rulerTop);

    void setAnimation(bool animation);
    // A step of 0 or less, or not finite, is ignored: the glide would never arrive.
    void setAnimationStep(double animationStep);

    void setBgColor(const QColor &bgColor);
    void setLineColor(const QColor &lineColor);
    void setProgressColor(const QColor &progressColor);

Q_SIGNALS:
    void valueChanged(double value);
};

#endif // RULERPROGRESS_H
