#ifndef GAUGEPANEL_H
#define GAUGEPANEL_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class GaugeValue;
template <typename Key> class KeyedFace;

// A plain panel meter: one coloured ring along the scale, ticks crossing it outward,
// numbers outside the ticks with a precision of their own, a kite-shaped pointer, and
// under the centre the value with its unit and a caption.  A new value jumps into place
// or, with `animation` on, glides there.
class ZEBWIDGETS_EXPORT GaugePanel : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)
    Q_PROPERTY(int scalePrecision READ getScalePrecision WRITE setScalePrecision)

    Q_PROPERTY(int scaleMajor READ getScaleMajor WRITE setScaleMajor) // major divisions of the scale
    Q_PROPERTY(int scaleMinor READ getScaleMinor WRITE setScaleMinor) // minor divisions in each major division
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle) // degrees clockwise from six o'clock to the scale's start
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle) // degrees clockwise from the scale's end to six o'clock

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // value moved per 10 ms tick while gliding

    Q_PROPERTY(int ringWidth READ getRingWidth WRITE setRingWidth)
    Q_PROPERTY(QColor ringColor READ getRingColor WRITE setRingColor)
    Q_PROPERTY(QColor scaleColor READ getScaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QString unit READ getUnit WRITE setUnit)
    Q_PROPERTY(QString text READ getText WRITE setText)

public:
    explicit GaugePanel(QWidget *parent = nullptr);
    ~GaugePanel() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    void drawRing(QPainter *painter);
    void drawScale(QPainter *painter);
    void drawScaleNum(QPainter *painter);
    void drawPointer(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range, set and drawn value, animation
    int precision;
    int scalePrecision;

    int scaleMajor;
    int scaleMinor;
    int startAngle;
    int endAngle;

    int ringWidth;
    QColor ringColor;
    QColor scaleColor;
    QColor pointerColor;
    QColor bgColor;
    QColor textColor;
    QString unit;
    QString text;

    std::unique_ptr<FaceCache> face;           // background, ring, ticks and numbers
    std::unique_ptr<KeyedFace<QString>> cover; // value text and caption, over the pointer
    QFont valueFont;                           // the widget font at 15 px
    QFont textFont;                            // the widget font at 12 px, for the caption
    void changeFonts();

    void changeFace();
    void changeCover();
    QString valueText() const; // the drawn value at its precision, then the unit

private Q_SLOTS:
    void updateValue();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;
    int getScalePrecision() const;

    int getScaleMajor() const;
    int getScaleMinor() const;
    int getStartAngle() const;
    int getEndAngle() const;

    bool getAnimation() const;
    double getAnimationStep() const;

    int getRingWidth() const;
    QColor getRingColor() const;
    QColor getScaleColor() const;
    QColor getPointerColor() const;
    QColor getBgColor() const;
    QColor getTextColor() const;
    QString getUnit() const;
    QString getText() const;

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

    // Decimals of the value text, at most 3; of the scale numbers, at most 2.
    void setPrecision(int precision);
    void setScalePrecision(int scalePrecision);

    // Divisions of 0 or less are ignored.
    void setScaleMajor(int scaleMajor);
    void setScaleMinor(int scaleMinor);
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);

    void setAnimation(bool animation);
    // A step of 0 or less is ignored: the glide would never arrive.
    void setAnimationStep(double animationStep);

    void setRingWidth(int ringWidth);
    void setRingColor(const QColor &ringColor);
    void setScaleColor(const QColor &scaleColor);
    void setPointerColor(const QColor &pointerColor);
    void setBgColor(const QColor &bgColor);
    void setTextColor(const QColor &textColor);
    void setUnit(const QString &unit);
    void setText(const QString &text);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // GAUGEPANEL_H
