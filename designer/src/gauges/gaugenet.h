#ifndef GAUGENET_H
#define GAUGENET_H

#include "zebwidgets_global.h"

#include <QDateTime>
#include <QWidget>

#include <array>
#include <memory>

class FaceCache;
class GaugeValue;
template <typename Key> class KeyedFace;
class ShownTimer;

// A network-speed gauge: a rate in Kb/s on a fixed, non-linear scale from 0 to 20480
// labelled "0k" to "10M".  Three arcs and 37 ticks light up from the start of the scale to
// the shown value, a pointer in one of four shapes turns to it, and the rate is written
// below the centre in Kb/s or, from 1024 up, in Mb/s.  A new value jumps into place or, with
// `animation` on, glides there.  In the time style the arcs and ticks light instead in a
// sweep from the start to the end of the scale over `seconds`, started by start().
class ZEBWIDGETS_EXPORT GaugeNet : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    Q_PROPERTY(int scaleMajor READ getScaleMajor WRITE setScaleMajor) // kept only: the speed scale is fixed
    Q_PROPERTY(int scaleMinor READ getScaleMinor WRITE setScaleMinor) // kept only: the speed scale is fixed
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle) // degrees clockwise from six o'clock to the scale's start
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle) // degrees clockwise from the scale's end to six o'clock

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // Kb/s moved per 10 ms tick while gliding

    Q_PROPERTY(QColor arcColor READ getArcColor WRITE setArcColor)
    Q_PROPERTY(QColor scaleColor READ getScaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor scaleNumColor READ getScaleNumColor WRITE setScaleNumColor)
    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

    Q_PROPERTY(PointerStyle pointerStyle READ getPointerStyle WRITE setPointerStyle)
    Q_PROPERTY(ScaleStyle scaleStyle READ getScaleStyle WRITE setScaleStyle)

    Q_PROPERTY(int seconds READ getSeconds WRITE setSeconds)
    Q_PROPERTY(int interval READ getInterval WRITE setInterval) // milliseconds between the timed sweep's steps

public:
    enum PointerStyle : int {
        PointerStyle_Circle = 0,     // a disc on the pointer's axis
        PointerStyle_Indicator = 1,  // a translucent needle triangle
        PointerStyle_IndicatorR = 2, // an opaque needle with a round-capped line along it
        PointerStyle_Triangle = 3    // a small triangle near the scale
    };
    Q_ENUM(PointerStyle)

    enum ScaleStyle : int {
        ScaleStyle_Value = 0, // the arcs and ticks show the drawn value
        ScaleStyle_Time = 1   // they show the timed sweep
    };
    Q_ENUM(ScaleStyle)

    explicit GaugeNet(QWidget *parent = nullptr);
    ~GaugeNet() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    // The timed sweep's timer rests while the gauge is off screen; shown again, the sweep is
    // brought to where its clock has taken it meanwhile.
    void showEvent(QShowEvent *event) override;
    void drawArc(QPainter *painter);
    void drawScale(QPainter *painter);
    void drawScaleNum(QPainter *painter);
    void drawPointerCircle(QPainter *painter);
    void drawPointerIndicator(QPainter *painter);
    void drawPointerIndicatorR(QPainter *painter);
    void drawPointerTriangle(QPainter *painter);
    void drawRoundCircle(QPainter *painter);
    void drawCenterCircle(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range, set and drawn value, animation
    int precision;

    int scaleMajor;
    int scaleMinor;
    int startAngle;
    int endAngle;

    QColor arcColor;
    QColor scaleColor;
    QColor scaleNumColor;
    QColor pointerColor;
    QColor textColor;

    PointerStyle pointerStyle;
    ScaleStyle scaleStyle;

    int seconds;
    int interval;

    double rotation;     // the lit angle of the timed sweep, in degrees along the scale
    double timeValue;    // the scale value at that angle, which lights the ticks
    QDateTime startTime; // when the sweep began
    QDateTime lastStep;  // the sweep's start or its last tick, on which the ticks to come fall
    ShownTimer *scaleTimer;

    QFont valueFont; // the widget font at 30 px
    QFont unitFont;  // the widget font at 12 px
    std::unique_ptr<FaceCache> face;                        // the scale labels
    std::unique_ptr<KeyedFace<std::array<double, 2>>> band; // arcs, ticks, labels and pointer, until the lit angle or drawn value moves
    std::unique_ptr<KeyedFace<QString>> cover;              // the discs over the pointer and the rate
    void changeFonts();
    void changeFace();
    double scaleSpan() const;
    double litAngle() const;
    double pointerAngle() const;
    QString valueText() const;
    QString unitText() const;
    bool sweepTimeUp(const QDateTime &at) const;
    void advanceSweep(qint64 ticks);
    void catchUpSweep();

    static double getRotateByValue(double value);
    static double getValueByRotate(double rotate);

private Q_SLOTS:
    void updateValue();
    void updateScale();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;

    int getScaleMajor() const;
    int getScaleMinor() const;
    int getStartAngle() const;
    int getEndAngle() const;

    bool getAnimation() const;
    double getAnimationStep() const;

    QColor getArcColor() const;
    QColor getScaleColor() const;
    QColor getScaleNumColor() const;
    QColor getPointerColor() const;
    QColor getTextColor() const;

    PointerStyle getPointerStyle() const;
    ScaleStyle getScaleStyle() const;

    int getSeconds() const;
    int getInterval() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored; otherwise the value is
    // pulled into the new range through setValue (signal included).  The range only bounds
    // the value: the scale is fixed.
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does.  This is the
    // library's own rule (QAbstractSlider lets the ends meet): the range never empties, as
    // drawing divides by its span.
    void setRange(double minValue, double maxValue);
    void setRange(int minValue, int maxValue);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);

    // Clamps into the range, emits valueChanged with the stored value truncated toward
    // zero, then jumps or starts the glide.  The equality test comes before clamping.
    void setValue(double value);
    void setValue(int value);

    // Decimals of the Kb/s text, at most 3 (the Mb/s text always has 2).
    void setPrecision(int precision);

    // Stored only: the scale is fixed.  Divisions of 0 or less are ignored.
    void setScaleMajor(int scaleMajor);
    void setScaleMinor(int scaleMinor);
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);

    void setAnimation(bool animation);
    // A step of 0 or less is ignored: the glide would never arrive.
    void setAnimationStep(double animationStep);

    void setArcColor(const QColor &arcColor);
    void setScaleColor(const QColor &scaleColor);
    void setScaleNumColor(const QColor &scaleNumColor);
    void setPointerColor(const QColor &pointerColor);
    void setTextColor(const QColor &textColor);

    void setPointerStyle(const PointerStyle &pointerStyle);
    // Neither starts nor stops a sweep.
    void setScaleStyle(const ScaleStyle &scaleStyle);

    // The sweep's length in seconds.
    void setSeconds(int seconds);
    // The sweep's period in milliseconds; a period of 0 or less is ignored.  A running
    // sweep goes on at the new period.
    void setInterval(int interval);

    // Start the sweep from the start of the scale, or stop and clear it; both only in the
    // time style.
    void start();
    void stop();

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // GAUGENET_H
