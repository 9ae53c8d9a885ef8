#ifndef RULERTEMP_H
#define RULERTEMP_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class AnimatedValue;

// A thermometer: a tube ending in a round bulb, a column that rises with the value, the
// value as text in the bulb, tick scales on either or both sides of the tube and a
// triangular marker for a second, user-set value.  With `animation` on the column glides
// to a new value in steps of `animationStep` every 10 ms and comes to rest exactly on it.
class ZEBWIDGETS_EXPORT RulerTemp : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    Q_PROPERTY(int longStep READ getLongStep WRITE setLongStep) // values divisible by it get a long tick and a number
    Q_PROPERTY(int shortStep READ getShortStep WRITE setShortStep) // value units between neighbouring ticks
    Q_PROPERTY(int space READ getSpace WRITE setSpace) // pixels above the scale, and between its lower end and the bulb

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // value moved per 10 ms tick while gliding

    Q_PROPERTY(bool showUserValue READ getShowUserValue WRITE setShowUserValue)
    Q_PROPERTY(double userValue READ getUserValue WRITE setUserValue)
    Q_PROPERTY(QColor userValueColor READ getUserValueColor WRITE setUserValueColor)

    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor barBgColor READ getBarBgColor WRITE setBarBgColor)
    Q_PROPERTY(QColor barColor READ getBarColor WRITE setBarColor)

    Q_PROPERTY(BarPosition barPosition READ getBarPosition WRITE setBarPosition)
    Q_PROPERTY(TickPosition tickPosition READ getTickPosition WRITE setTickPosition)

public:
    enum BarPosition : int {
        BarPosition_Left = 0,  // tube centre at a quarter of the width
        BarPosition_Right = 1, // at the width divided by 1.3
        BarPosition_Center = 2 // at half the width
    };
    Q_ENUM(BarPosition)

    enum TickPosition : int {
        TickPosition_Null = 0, // no scale and no marker
        TickPosition_Left = 1,
        TickPosition_Right = 2,
        TickPosition_Both = 3
    };
    Q_ENUM(TickPosition)

    explicit RulerTemp(QWidget *parent = nullptr);
    ~RulerTemp() override;

protected:
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    // type 0 draws the scale left of the tube, 1 the scale right of it.
    void drawRuler(QPainter *painter, int type);
    void drawBarBg(QPainter *painter);
    void drawBar(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    int precision;

    int longStep;
    int shortStep;
    int space;

    bool showUserValue;
    double userValue;
    QColor userValueColor;

    QColor bgColorStart;
    QColor bgColorEnd;
    QColor lineColor;
    QColor barBgColor;
    QColor barColor;

    BarPosition barPosition;
    TickPosition tickPosition;

    std::unique_ptr<AnimatedValue> glide; // value, drawn value, direction and timer

    // Derived from the size (and targetX from barPosition), in whole pixels.
    int radius;    // of the bulb
    int barWidth;  // of the tube
    int barHeight; // of the tube
    int targetX;   // centre line of the tube
    QFont valueFont; // the bulb text, sized to the bulb

    QRectF barRect;    // the column of the last paint
    QRectF circleRect; // the inner bulb of the last paint
    std::unique_ptr<FaceCache> face; // background, scales and the empty tube

    void computeGeometry();
    void changeFace();
    double pixelsPerUnit() const;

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

    bool getShowUserValue() const;
    double getUserValue() const;
    QColor getUserValueColor() const;

    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    QColor getLineColor() const;
    QColor getBarBgColor() const;
    QColor getBarColor() const;

    BarPosition getBarPosition() const;
    TickPosition getTickPosition() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range with a bound that is not finite, or whose minimum is not below its maximum, is
    // ignored; otherwise the value is pulled into the new range through setValue (signal
    // included), and the user value into it too.  A bound set on its own onto or past the
    // other one pushes the other to one unit beyond it: a minimum of 150 on 0..100 gives
    // 150..151, as stepping up to 150 does.  This is the library's own rule (QAbstractSlider
    // lets the ends meet): the range never empties, as drawing divides by its span.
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

    void setShowUserValue(bool showUserValue);
    // A value outside the range is refused, not clamped.
    void setUserValue(double userValue);
    void setUserValue(int userValue);
    void setUserValueColor(const QColor &userValueColor);

    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);
    void setLineColor(const QColor &lineColor);
    void setBarBgColor(const QColor &barBgColor);
    void setBarColor(const QColor &barColor);

    // A value that is not one of the positions is ignored.
    void setBarPosition(const BarPosition &barPosition);
    void setTickPosition(const TickPosition &tickPosition);

Q_SIGNALS:
    void valueChanged(double value);
};

#endif // RULERTEMP_H
