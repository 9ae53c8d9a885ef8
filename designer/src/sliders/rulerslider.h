#ifndef RULERSLIDER_H
#define RULERSLIDER_H

#include "zebwidgets_global.h"

#include <QRectF>
#include <QWidget>

#include <memory>

class AnimatedValue;
class FaceCache;

// A horizontal ruler with a handle the user drags along it: ticks rising from a line across
// the middle with their numbers below, a triangular pointer over a small block that grabs
// the handle, and while it is dragged a tip box beside it with the value.  The wheel nudges
// the value by one per notch.
class ZEBWIDGETS_EXPORT RulerSlider : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    Q_PROPERTY(int longStep READ getLongStep WRITE setLongStep) // values divisible by it get a long tick and a number
    Q_PROPERTY(int shortStep READ getShortStep WRITE setShortStep) // value units between neighbouring ticks
    Q_PROPERTY(int space READ getSpace WRITE setSpace) // pixels from the side edges to the ends of the ruler line

    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)

    Q_PROPERTY(QColor sliderColorTop READ getSliderColorTop WRITE setSliderColorTop)
    Q_PROPERTY(QColor sliderColorBottom READ getSliderColorBottom WRITE setSliderColorBottom)

    Q_PROPERTY(QColor tipBgColor READ getTipBgColor WRITE setTipBgColor)
    Q_PROPERTY(QColor tipTextColor READ getTipTextColor WRITE setTipTextColor)

public:
    explicit RulerSlider(QWidget *parent = nullptr);
    ~RulerSlider() override;

protected:
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawRule(QPainter *painter);
    void drawSlider(QPainter *painter);
    void drawTip(QPainter *painter);

private:
    std::unique_ptr<AnimatedValue> range; // range and value; the handle does not glide
    int precision;

    int longStep;
    int shortStep;
    int space;

    QColor bgColorStart;
    QColor bgColorEnd;
    QColor lineColor;

    QColor sliderColorTop;
    QColor sliderColorBottom;

    QColor tipBgColor;
    QColor tipTextColor;

    bool pressed;              // the block was grabbed with the left button
    double longLineHeight;     // the sizes that follow the height
    double shortLineHeight;
    double sliderTopHeight;
    double sliderBottomHeight;
    QRectF sliderRect;         // the block as last painted: the only place that grabs
    QRectF tipRect;            // the tip box beside the block

    std::unique_ptr<FaceCache> face; // background and ruler

    void changeFace();
    void updateSizes();
    double lineLeft() const;
    double lineRight() const;
    QString valueText() const;

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;

    int getLongStep() const;
    int getShortStep() const;
    int getSpace() const;

    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    QColor getLineColor() const;

    QColor getSliderColorTop() const;
    QColor getSliderColorBottom() const;

    QColor getTipBgColor() const;
    QColor getTipTextColor() const;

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

    // Takes at most 3 decimals; larger values are ignored.
    void setPrecision(int precision);

    // The long step never goes below the short step, nor the short step above the long
    // one; a short step of 0 or less and a long step of 0 are refused as well.
    void setLongStep(int longStep);
    void setShortStep(int shortStep);
    void setSpace(int space);

    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);
    void setLineColor(const QColor &lineColor);

    void setSliderColorTop(const QColor &sliderColorTop);
    void setSliderColorBottom(const QColor &sliderColorBottom);

    void setTipBgColor(const QColor &tipBgColor);
    void setTipTextColor(const QColor &tipTextColor);

Q_SIGNALS:
    // Emitted by setValue and by every move of a drag, also one that leaves the value as it
    // was.
    void valueChanged(double value);
};

#endif // RULERSLIDER_H
