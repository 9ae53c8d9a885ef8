#ifndef RULERLINE_H
#define RULERLINE_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class AnimatedValue;

// A horizontal ruler with two tick scales, one hanging from a line near the top and one
// standing on a line near the bottom, and a thick translucent line across both that marks
// the value, over a vertical gradient.  With `animation` on the value line glides to a new
// value in steps of `animationStep` every 10 ms and comes to rest exactly on it.
class ZEBWIDGETS_EXPORT RulerLine : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    Q_PROPERTY(int longStep READ getLongStep WRITE setLongStep) // values divisible by it get a long tick and a number
    Q_PROPERTY(int shortStep READ getShortStep WRITE setShortStep) // value units between neighbouring ticks
    Q_PROPERTY(int space READ getSpace WRITE setSpace) // margin in pixels round the two ruler lines

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // value moved per 10 ms tick while gliding

    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)
    Q_PROPERTY(int pointerWidth READ getPointerWidth WRITE setPointerWidth)

public:
    explicit RulerLine(QWidget *parent = nullptr);
    ~RulerLine() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawRulerTop(QPainter *painter);
    void drawRulerBottom(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    int precision;

    int longStep;
    int shortStep;
    int space;

    QColor bgColorStart;
    QColor bgColorEnd;
    QColor lineColor;
    QColor pointerColor;
    int pointerWidth;

    std::unique_ptr<AnimatedValue> glide; // value, drawn value, direction and timer
    std::unique_ptr<FaceCache> face;   // background and both rulers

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
    int getSpace() const;

    bool getAnimation() const;
    double getAnimationStep() const;

    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    QColor getLineColor() const;
    QColor getPointerColor() const;
    int getPointerWidth() const;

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
    void setSpace(int space);

    void setAnimation(bool animation);
    // A step of 0 or less, or not finite, is ignored: the glide would never arrive.
    void setAnimationStep(double animationStep);

    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);
    void setLineColor(const QColor &lineColor);
    void setPointerColor(const QColor &pointerColor);
    void setPointerWidth(int pointerWidth);

Q_SIGNALS:
    void valueChanged(double value);
};

#endif // RULERLINE_H
