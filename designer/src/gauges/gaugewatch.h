#ifndef GAUGEWATCH_H
#define GAUGEWATCH_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class GaugeValue;
template <typename Key> class KeyedFace;

// A speedometer dressed like a watch: a metallic bezel, a dark face, light ticks and
// numbers, a title above the centre, the value with its unit below it and a thin needle
// on a small hub.  A new value jumps into place or, with `animation` on, glides there.
class ZEBWIDGETS_EXPORT GaugeWatch : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)
    Q_PROPERTY(QString unit READ getUnit WRITE setUnit)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)

    Q_PROPERTY(int scaleMajor READ getScaleMajor WRITE setScaleMajor) // major divisions of the scale
    Q_PROPERTY(int scaleMinor READ getScaleMinor WRITE setScaleMinor) // minor divisions in each major division
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle) // degrees clockwise from six o'clock to the scale's start
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle) // degrees clockwise from the scale's end to six o'clock

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // value moved per 10 ms tick while gliding

    Q_PROPERTY(QColor crownColorStart READ getCrownColorStart WRITE setCrownColorStart)
    Q_PROPERTY(QColor crownColorEnd READ getCrownColorEnd WRITE setCrownColorEnd)
    Q_PROPERTY(QColor foreground READ getForeground WRITE setForeground)
    Q_PROPERTY(QColor background READ getBackground WRITE setBackground)
    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)

public:
    explicit GaugeWatch(QWidget *parent = nullptr);
    ~GaugeWatch() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    void drawCrown(QPainter *painter);
    void drawBg(QPainter *painter);
    void drawScale(QPainter *painter);
    void drawScaleNum(QPainter *painter);
    void drawTitle(QPainter *painter);
    void drawValue(QPainter *painter);
    void drawIndicator(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range, set and drawn value, animation
    int precision;
    QString unit;
    QString title;

    int scaleMajor;
    int scaleMinor;
    int startAngle;
    int endAngle;

    QColor crownColorStart;
    QColor crownColorEnd;
    QColor foreground;
    QColor background;
    QColor pointerColor;

    std::unique_ptr<FaceCache> face;           // bezel, face, ticks, numbers and title
    std::unique_ptr<KeyedFace<double>> needle; // value text, needle and hub, at the drawn value
    QFont titleFont;                 // the widget font at 15 px
    QFont valueFont;                 // the widget font at 18 px
    void changeFonts();

    void changeFace();
    void changeNeedle();

private Q_SLOTS:
    void updateValue();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;
    QString getUnit() const;
    QString getTitle() const;

    int getScaleMajor() const;
    int getScaleMinor() const;
    int getStartAngle() const;
    int getEndAngle() const;

    bool getAnimation() const;
    double getAnimationStep() const;

    QColor getCrownColorStart() const;
    QColor getCrownColorEnd() const;
    QColor getForeground() const;
    QColor getBackground() const;
    QColor getPointerColor() const;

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
    void setUnit(const QString &unit);
    void setTitle(const QString &title);

    // Divisions of 0 or less are ignored.
    void setScaleMajor(int scaleMajor);
    void setScaleMinor(int scaleMinor);
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);

    void setAnimation(bool animation);
    // A step of 0 or less is ignored: the glide would never arrive.
    void setAnimationStep(double animationStep);

    void setCrownColorStart(const QColor &crownColorStart);
    void setCrownColorEnd(const QColor &crownColorEnd);
    void setForeground(const QColor &foreground);
    void setBackground(const QColor &background);
    void setPointerColor(const QColor &pointerColor);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // GAUGEWATCH_H
