#ifndef GAUGECOLOR_H
#define GAUGECOLOR_H

#include "zebwidgets_global.h"

#include <QImage>
#include <QPair>
#include <QPointF>
#include <QRegion>
#include <QWidget>

#include <memory>

class CacheHooks;
class KeptImage;
class FaceCache;
class GaugeValue;
template <typename Key> class KeyedFace;

// A dark round gauge whose value glows as a coloured band just inside the rim, filled from
// the start of the scale up to the value with a gradient that runs through three colours
// along the scale.  Ticks over the band, numbers on the inner face, a pointer in one of
// four shapes, a centre cap and the value in large digits below the centre.  A new value
// glides into place (or jumps, with `animation` off).
class ZEBWIDGETS_EXPORT GaugeColor : public QWidget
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

    Q_PROPERTY(QColor borderColor1 READ getBorderColor1 WRITE setBorderColor1)
    Q_PROPERTY(QColor borderColor2 READ getBorderColor2 WRITE setBorderColor2)
    Q_PROPERTY(QColor percentColor1 READ getPercentColor1 WRITE setPercentColor1)
    Q_PROPERTY(QColor percentColor2 READ getPercentColor2 WRITE setPercentColor2)
    Q_PROPERTY(QColor percentColor3 READ getPercentColor3 WRITE setPercentColor3)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor scaleColor READ getScaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor scaleNumColor READ getScaleNumColor WRITE setScaleNumColor)
    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

    Q_PROPERTY(PointerStyle pointerStyle READ getPointerStyle WRITE setPointerStyle)

public:
    enum PointerStyle : int {
        PointerStyle_Circle = 0,
        PointerStyle_Indicator = 1,
        PointerStyle_IndicatorR = 2,
        PointerStyle_Triangle = 3
    };
    Q_ENUM(PointerStyle)

    explicit GaugeColor(QWidget *parent = nullptr);
    ~GaugeColor() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    void drawCircle(QPainter *painter, int radius, const QColor &color1, const QColor &color2);
    void drawPercent(QPainter *painter, int radius, double opacity);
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

    QColor borderColor1;
    QColor borderColor2;
    QColor percentColor1;
    QColor percentColor2;
    QColor percentColor3;
    QColor bgColor;
    QColor scaleColor;
    QColor scaleNumColor;
    QColor pointerColor;
    QColor textColor;

    PointerStyle pointerStyle;

    QFont valueFont; // the widget font at 30 px
    // The rim, band and face at the drawn value, the one picture of the gauge's size; as the
    // value moves only the band's ring is painted again.
    std::unique_ptr<KeptImage> dial;
    double dialFraction = -1; // of the scale the dial's band covers
    // Its own picture, not a keyed face: as the value moves the band's ring is repainted in
    // place within a clip.
    std::unique_ptr<CacheHooks> dialHooks;
    std::unique_ptr<FaceCache> ring;  // the face's ticks within the band's ring, over the band
    QRegion bandClip;                 // bandRegion() for bandClipKey, made once per size
    QPair<QSize, bool> bandClipKey;
    std::unique_ptr<KeyedFace<QString>> cover; // ring, centre cap and value text, over the pointer

    QRegion bandRegion(bool withInside) const;
    void paintDial(QPainter *painter, const QRegion &clip, bool ringCached);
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

    QColor getBorderColor1() const;
    QColor getBorderColor2() const;
    QColor getPercentColor1() const;
    QColor getPercentColor2() const;
    QColor getPercentColor3() const;
    QColor getBgColor() const;
    QColor getScaleColor() const;
    QColor getScaleNumColor() const;
    QColor getPointerColor() const;
    QColor getTextColor() const;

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

    void setBorderColor1(const QColor &borderColor1);
    void setBorderColor2(const QColor &borderColor2);
    void setPercentColor1(const QColor &percentColor1);
    void setPercentColor2(const QColor &percentColor2);
    void setPercentColor3(const QColor &percentColor3);
    void setBgColor(const QColor &bgColor);
    void setScaleColor(const QColor &scaleColor);
    void setScaleNumColor(const QColor &scaleNumColor);
    void setPointerColor(const QColor &pointerColor);
    void setTextColor(const QColor &textColor);

    void setPointerStyle(const PointerStyle &pointerStyle);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // GAUGECOLOR_H
