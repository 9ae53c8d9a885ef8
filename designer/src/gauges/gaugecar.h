#ifndef GAUGECAR_H
#define GAUGECAR_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class GaugeValue;
class GlassOverlay;
template <typename Key> class KeyedFace;

// A dashboard dial: an outer and an inner disc, a coloured ring of pie sectors (three fixed
// zones, or the used and remaining parts of the scale), ticks and numbers outside the ring,
// a pointer in one of four shapes, a hub with the value on it and a glass highlight over
// the upper left.  A new value jumps into place or, with `animation` on, glides there.
class ZEBWIDGETS_EXPORT GaugeCar : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    Q_PROPERTY(int scaleMajor READ getScaleMajor WRITE setScaleMajor) // major divisions of the scale
    Q_PROPERTY(int scaleMinor READ getScaleMinor WRITE setScaleMinor) // minor divisions in each major division
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle) // degrees clockwise from six o'clock to the scale's start
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle) // degrees clockwise from the scale's end to six o'clock

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // value moved per 10 ms tick while gliding

    Q_PROPERTY(QColor outerCircleColor READ getOuterCircleColor WRITE setOuterCircleColor)
    Q_PROPERTY(QColor innerCircleColor READ getInnerCircleColor WRITE setInnerCircleColor)
    Q_PROPERTY(QColor pieColorStart READ getPieColorStart WRITE setPieColorStart)
    Q_PROPERTY(QColor pieColorMid READ getPieColorMid WRITE setPieColorMid)
    Q_PROPERTY(QColor pieColorEnd READ getPieColorEnd WRITE setPieColorEnd)
    Q_PROPERTY(QColor coverCircleColor READ getCoverCircleColor WRITE setCoverCircleColor)
    Q_PROPERTY(QColor scaleColor READ getScaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)
    Q_PROPERTY(QColor centerCircleColor READ getCenterCircleColor WRITE setCenterCircleColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

    Q_PROPERTY(bool showOverlay READ getShowOverlay WRITE setShowOverlay)
    Q_PROPERTY(QColor overlayColor READ getOverlayColor WRITE setOverlayColor)

    Q_PROPERTY(int circleWidth READ getCircleWidth WRITE setCircleWidth)
    Q_PROPERTY(PieStyle pieStyle READ getPieStyle WRITE setPieStyle)
    Q_PROPERTY(PointerStyle pointerStyle READ getPointerStyle WRITE setPointerStyle)

public:
    enum PieStyle : int {
        PieStyle_Three = 0,   // three fixed zones
        PieStyle_Current = 1  // the used part and the rest, following the drawn value
    };
    Q_ENUM(PieStyle)

    enum PointerStyle : int {
        PointerStyle_Circle = 0,
        PointerStyle_Indicator = 1,
        PointerStyle_IndicatorR = 2,
        PointerStyle_Triangle = 3
    };
    Q_ENUM(PointerStyle)

    explicit GaugeCar(QWidget *parent = nullptr);
    ~GaugeCar() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    void drawOuterCircle(QPainter *painter);
    void drawInnerCircle(QPainter *painter);
    void drawColorPie(QPainter *painter);
    void drawCoverCircle(QPainter *painter);
    void drawScale(QPainter *painter);
    void drawScaleNum(QPainter *painter);
    void drawPointerCircle(QPainter *painter);
    void drawPointerIndicator(QPainter *painter);
    void drawPointerIndicatorR(QPainter *painter);
    void drawPointerTriangle(QPainter *painter);
    void drawRoundCircle(QPainter *painter);
    void drawCenterCircle(QPainter *painter);
    void drawValue(QPainter *painter);
    void drawOverlay(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range, set and drawn value, animation
    int precision;

    int scaleMajor;
    int scaleMinor;
    int startAngle;
    int endAngle;

    QColor outerCircleColor;
    QColor innerCircleColor;
    QColor pieColorStart;
    QColor pieColorMid;
    QColor pieColorEnd;
    QColor coverCircleColor;
    QColor scaleColor;
    QColor pointerColor;
    QColor centerCircleColor;
    QColor textColor;

    bool showOverlay;
    QColor overlayColor;

    int circleWidth;
    PieStyle pieStyle;
    PointerStyle pointerStyle;

    QFont valueFont; // the widget font at 18 px
    std::unique_ptr<FaceCache> face;           // discs, ticks, numbers and, while fixed, the zones
    std::unique_ptr<KeyedFace<double>> ring;   // the face with zones that follow the drawn value
    std::unique_ptr<KeyedFace<QString>> cover; // hub, value text and glass, over the pointer
    std::unique_ptr<GlassOverlay> glass;

    double pointerAngle() const;
    QString valueText() const;
    void changeFace();

private Q_SLOTS:
    void updateValue();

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

    QColor getOuterCircleColor() const;
    QColor getInnerCircleColor() const;
    QColor getPieColorStart() const;
    QColor getPieColorMid() const;
    QColor getPieColorEnd() const;
    QColor getCoverCircleColor() const;
    QColor getScaleColor() const;
    QColor getPointerColor() const;
    QColor getCenterCircleColor() const;
    QColor getTextColor() const;

    bool getShowOverlay() const;
    QColor getOverlayColor() const;

    int getCircleWidth() const;
    PieStyle getPieStyle() const;
    PointerStyle getPointerStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored; otherwise the value is
    // pulled into the new range through setValue (signal included).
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

    // Takes at most 3 decimals; larger values are ignored.
    void setPrecision(int precision);

    // Divisions of 0 or less are ignored.
    void setScaleMajor(int scaleMajor);
    void setScaleMinor(int scaleMinor);
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);

    void setAnimation(bool animation);
    // A step of 0 or less is ignored: the glide would never arrive.
    void setAnimationStep(double animationStep);

    void setOuterCircleColor(const QColor &outerCircleColor);
    void setInnerCircleColor(const QColor &innerCircleColor);
    void setPieColorStart(const QColor &pieColorStart);
    void setPieColorMid(const QColor &pieColorMid);
    void setPieColorEnd(const QColor &pieColorEnd);
    void setCoverCircleColor(const QColor &coverCircleColor);
    void setScaleColor(const QColor &scaleColor);
    void setPointerColor(const QColor &pointerColor);
    void setCenterCircleColor(const QColor &centerCircleColor);
    void setTextColor(const QColor &textColor);

    void setShowOverlay(bool showOverlay);
    // The colour's alpha is not used: the highlight has alphas of its own.
    void setOverlayColor(const QColor &overlayColor);

    void setCircleWidth(int circleWidth);
    void setPieStyle(const PieStyle &pieStyle);
    void setPointerStyle(const PointerStyle &pointerStyle);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // GAUGECAR_H
