#ifndef GAUGESIMPLE_H
#define GAUGESIMPLE_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class GaugeValue;
class GlassOverlay;
template <typename Key> class KeyedFace;

// A plain round gauge: a thick band split at the drawn value into a used and a free part,
// an inner ring of ticks with numbers, a pointer in one of four shapes, a translucent ring
// and a solid centre disc, the value as a whole number on the centre, an optional title and
// an optional glass highlight.  The band can show a separate user value (a target mark) in
// its own colour instead.  A new value jumps into place or, with `animation` on, glides.
class ZEBWIDGETS_EXPORT GaugeSimple : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)

    Q_PROPERTY(int scaleMajor READ getScaleMajor WRITE setScaleMajor) // major divisions of the scale
    Q_PROPERTY(int scaleMinor READ getScaleMinor WRITE setScaleMinor) // minor divisions in each major division
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle) // degrees clockwise from six o'clock to the scale's start
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle) // degrees clockwise from the scale's end to six o'clock

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // value moved per 10 ms tick while gliding

    Q_PROPERTY(bool showUserValue READ getShowUserValue WRITE setShowUserValue)
    Q_PROPERTY(double userValue READ getUserValue WRITE setUserValue)
    Q_PROPERTY(QColor userValueColor READ getUserValueColor WRITE setUserValueColor)

    Q_PROPERTY(QColor usedColor READ getUsedColor WRITE setUsedColor)
    Q_PROPERTY(QColor freeColor READ getFreeColor WRITE setFreeColor)
    Q_PROPERTY(QColor scaleColor READ getScaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor titleColor READ getTitleColor WRITE setTitleColor)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)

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

    explicit GaugeSimple(QWidget *parent = nullptr);
    ~GaugeSimple() override;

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
    void drawTitle(QPainter *painter);
    void drawOverlay(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range, set and drawn value, animation

    int scaleMajor;
    int scaleMinor;
    int startAngle;
    int endAngle;

    bool showUserValue;
    double userValue;
    QColor userValueColor;

    QColor usedColor;
    QColor freeColor;
    QColor scaleColor;
    QColor pointerColor;
    QColor textColor;
    QColor titleColor;
    QString title;

    bool showOverlay;
    QColor overlayColor;

    PointerStyle pointerStyle;

    QFont valueFont; // the widget font at 20 px
    QFont titleFont; // the widget font at 13 px
    std::unique_ptr<FaceCache> face;  // ticks and numbers, over the band
    std::unique_ptr<GlassOverlay> glass;
    std::unique_ptr<KeyedFace<double>> band;   // the band under the face, until its mark moves
    std::unique_ptr<KeyedFace<QString>> cover; // hub, value text, title and glass, over the pointer

    double pointerAngle() const;
    QString valueText() const;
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

    bool getShowUserValue() const;
    double getUserValue() const;
    QColor getUserValueColor() const;

    QColor getUsedColor() const;
    QColor getFreeColor() const;
    QColor getScaleColor() const;
    QColor getPointerColor() const;
    QColor getTextColor() const;
    QColor getTitleColor() const;
    QString getTitle() const;

    bool getShowOverlay() const;
    QColor getOverlayColor() const;

    PointerStyle getPointerStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored; otherwise the value is
    // pulled into the new range through setValue (signal included), and so is the user
    // value, so the user band never runs past the scale.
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

    void setShowUserValue(bool showUserValue);
    // A user value outside the range is ignored (not clamped); no signal.
    void setUserValue(double userValue);
    void setUserValue(int userValue);
    void setUserValueColor(const QColor &userValueColor);

    void setUsedColor(const QColor &usedColor);
    void setFreeColor(const QColor &freeColor);
    void setScaleColor(const QColor &scaleColor);
    void setPointerColor(const QColor &pointerColor);
    void setTextColor(const QColor &textColor);
    void setTitleColor(const QColor &titleColor);
    void setTitle(const QString &title);

    void setShowOverlay(bool showOverlay);
    // The colour's alpha is not used: the highlight has alphas of its own.
    void setOverlayColor(const QColor &overlayColor);

    void setPointerStyle(const PointerStyle &pointerStyle);

Q_SIGNALS:
    void valueChanged(double value);
};

#endif // GAUGESIMPLE_H
