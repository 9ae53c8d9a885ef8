#ifndef GAUGECIRCLE_H
#define GAUGECIRCLE_H

#include "zebwidgets_global.h"

#include <QPolygonF>
#include <QWidget>

#include <memory>

class FaceCache;
class GaugeValue;
class GlassOverlay;
template <typename Key> class KeyedFace;

// A half-round gauge pivoting at the middle of its bottom edge: a thick arc, ticks and
// numbers over the top from the left end to the right end, a pointer turning about the
// pivot, a hub with the value floating just above it and an optional glass highlight.
// A new value jumps into place or, with `animation` on, glides there.
class ZEBWIDGETS_EXPORT GaugeCircle : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)

    Q_PROPERTY(int scaleMajor READ getScaleMajor WRITE setScaleMajor) // major divisions of the scale
    Q_PROPERTY(int scaleMinor READ getScaleMinor WRITE setScaleMinor) // minor divisions in each major division
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle) // degrees above nine o'clock where the scale starts
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle) // degrees above three o'clock where the scale ends

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // value moved per 10 ms tick while gliding

    Q_PROPERTY(QColor usedColor READ getUsedColor WRITE setUsedColor)
    Q_PROPERTY(QColor freeColor READ getFreeColor WRITE setFreeColor)
    Q_PROPERTY(QColor scaleColor READ getScaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor titleColor READ getTitleColor WRITE setTitleColor)

    Q_PROPERTY(bool showOverlay READ getShowOverlay WRITE setShowOverlay)
    Q_PROPERTY(QColor overlayColor READ getOverlayColor WRITE setOverlayColor)

    Q_PROPERTY(PointerStyle pointerStyle READ getPointerStyle WRITE setPointerStyle)

public:
    enum PointerStyle : int {
        PointerStyle_Circle = 0,
        PointerStyle_Indicator = 1,
        PointerStyle_IndicatorR = 2,
        PointerStyle_Triangle = 3
    };
    Q_ENUM(PointerStyle)

    explicit GaugeCircle(QWidget *parent = nullptr);
    ~GaugeCircle() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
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
    void drawOverlay(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range, set and drawn value, animation

    int scaleMajor;
    int scaleMinor;
    int startAngle;
    int endAngle;

    QColor usedColor;
    QColor freeColor;
    QColor scaleColor;
    QColor pointerColor;
    QColor textColor;
    QColor titleColor;

    bool showOverlay;
    QColor overlayColor;

    PointerStyle pointerStyle;

    const int hubOffset;           // the hub and value sit this far above the pivot
    const int numberHeightAdjust;  // taken off the font height when placing the numbers

    QFont valueFont; // the widget font at 12 px
    std::unique_ptr<FaceCache> face; // ticks and scale numbers
    std::unique_ptr<GlassOverlay> glass;
    std::unique_ptr<KeyedFace<double>> band;   // the band under the face, until the drawn value moves
    std::unique_ptr<KeyedFace<QString>> cover; // hub, value text and glass, over the pointer

    void transformToDial(QPainter *painter) const;
    double pointerAngle() const;
    QString valueText() const;
    QPolygonF needleShape() const;
    void changeFace();

private Q_SLOTS:
    void updateValue();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;

    int getScaleMajor() const;
    int getScaleMinor() const;
    int getStartAngle() const;
    int getEndAngle() const;

    bool getAnimation() const;
    double getAnimationStep() const;

    QColor getUsedColor() const;
    QColor getFreeColor() const;
    QColor getScaleColor() const;
    QColor getPointerColor() const;
    QColor getTextColor() const;
    QColor getTitleColor() const;

    bool getShowOverlay() const;
    QColor getOverlayColor() const;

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
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);

    // Clamps into the range, emits valueChanged with the stored value, then jumps or
    // starts the glide.  The equality test comes before clamping.
    void setValue(double value);
    void setValue(int value);

    // Divisions of 0 or less are ignored.
    void setScaleMajor(int scaleMajor);
    void setScaleMinor(int scaleMinor);
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);

    void setAnimation(bool animation);
    // A step of 0 or less is ignored: the glide would never arrive.
    void setAnimationStep(double animationStep);

    void setUsedColor(const QColor &usedColor);
    void setFreeColor(const QColor &freeColor);
    void setScaleColor(const QColor &scaleColor);
    void setPointerColor(const QColor &pointerColor);
    void setTextColor(const QColor &textColor);
    // Stored and returned only: nothing of the gauge is drawn in it.
    void setTitleColor(const QColor &titleColor);

    void setShowOverlay(bool showOverlay);
    // The colour's alpha is not used: the highlight has alphas of its own.
    void setOverlayColor(const QColor &overlayColor);

    void setPointerStyle(const PointerStyle &pointerStyle);

Q_SIGNALS:
    void valueChanged(double value);
};

#endif // GAUGECIRCLE_H
