#ifndef GAUGEARC_H
#define GAUGEARC_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class GaugeValue;
template <typename Key> class KeyedFace;

// A round dial gauge: a scale of two thin arcs with ticks and numbers, a pointer in one of
// four shapes over a translucent ring and a solid centre disc, and the value as text below
// the centre.  A new value jumps into place or, with `animation` on, glides there in steps
// of `animationStep` every 10 ms and comes to rest exactly on it.
class ZEBWIDGETS_EXPORT GaugeArc : public QWidget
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

    Q_PROPERTY(QColor arcColor READ getArcColor WRITE setArcColor)
    Q_PROPERTY(QColor scaleColor READ getScaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor scaleNumColor READ getScaleNumColor WRITE setScaleNumColor)
    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

    Q_PROPERTY(PointerStyle pointerStyle READ getPointerStyle WRITE setPointerStyle)

public:
    enum PointerStyle : int {
        PointerStyle_Circle = 0,     // a disc on the pointer's axis
        PointerStyle_Indicator = 1,  // a translucent needle triangle
        PointerStyle_IndicatorR = 2, // an opaque needle with a round-capped line along it
        PointerStyle_Triangle = 3    // a small triangle near the scale
    };
    Q_ENUM(PointerStyle)

    explicit GaugeArc(QWidget *parent = nullptr);
    ~GaugeArc() override;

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

    QFont valueFont;     // the widget font at 30 px, rebuilt when the widget font changes
    std::unique_ptr<FaceCache> face;           // ticks and scale numbers
    std::unique_ptr<KeyedFace<double>> arcs;   // the arcs under the face, until the drawn value moves
    std::unique_ptr<KeyedFace<QString>> cover; // ring, centre disc and value text, over the pointer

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

    QColor getArcColor() const;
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
    // zero, then jumps or starts the glide.  The equality test comes before clamping, so
    // the same out-of-range value set twice is reported twice.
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

    void setArcColor(const QColor &arcColor);
    void setScaleColor(const QColor &scaleColor);
    void setScaleNumColor(const QColor &scaleNumColor);
    void setPointerColor(const QColor &pointerColor);
    void setTextColor(const QColor &textColor);

    void setPointerStyle(const PointerStyle &pointerStyle);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // GAUGEARC_H
