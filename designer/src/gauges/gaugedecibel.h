#ifndef GAUGEDECIBEL_H
#define GAUGEDECIBEL_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class GaugeValue;
template <typename Key> class KeyedFace;

// A sound-level meter: an outline circle, a ring of ticks with one tick per unit of the
// range (lit up to the value), an inner arc in a rainbow from blue at the start of the scale
// to red at its end, a short needle at the value, two small marks at the lowest and the
// highest value the meter has come to rest on, and the value in large digits.  The scale
// leaves 40 degrees free on each side of six o'clock.  A new value jumps into place or, with
// `animation` on, glides there and comes to rest exactly on it.
class ZEBWIDGETS_EXPORT GaugeDecibel : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    // whole units moved per 10 ms tick while gliding
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep)

    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor usedColor READ getUsedColor WRITE setUsedColor)
    Q_PROPERTY(QColor triangleColor READ getTriangleColor WRITE setTriangleColor)

public:
    explicit GaugeDecibel(QWidget *parent = nullptr);
    ~GaugeDecibel() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    void drawBg(QPainter *painter);
    void drawAngle(QPainter *painter);
    // The needle's rainbow arc and its end stops, which stay put, and the needle itself.
    void drawRainbow(QPainter *painter);
    void drawPointer(QPainter *painter);
    void drawTriangle(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range, set and drawn value, animation

    QColor bgColor;
    QColor textColor;
    QColor usedColor;
    QColor triangleColor;

    const double gapAngle; // degrees left free on each side of six o'clock

    // The lowest and highest values the meter came to rest on since it was made; none yet
    // while firstValue holds.
    double minSeen;
    double maxSeen;
    bool firstValue;
    void checkMaxAndMin(double value);

    QFont valueFont; // the widget font at 60 px
    std::unique_ptr<FaceCache> face;           // outline, rainbow arc and its end stops
    std::unique_ptr<KeyedFace<double>> band;   // the ticks and the needle on the face, until the needle moves
    std::unique_ptr<KeyedFace<QString>> cover; // the marks and the value text
    void changeFace();
    double scaleAngle(double value) const;
    double markFraction(double seen) const;
    qint64 tickCount() const;
    qint64 litTicks() const;
    QString valueText() const;

private Q_SLOTS:
    void updateValue();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;

    bool getAnimation() const;
    double getAnimationStep() const;

    QColor getBgColor() const;
    QColor getTextColor() const;
    QColor getUsedColor() const;
    QColor getTriangleColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored; otherwise the value is
    // pulled into the new range through setValue (signal included).  The marks stay.
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does.  This is the
    // library's own rule (QAbstractSlider lets the ends meet): the range never empties, as
    // drawing divides by its span.
    void setRange(double minValue, double maxValue);
    void setRange(int minValue, int maxValue);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);

    // Clamps into the range, emits valueChanged with the stored value, then jumps or starts
    // the glide.  The equality test comes before clamping.
    void setValue(double value);
    void setValue(int value);

    void setAnimation(bool animation);
    // Units per 10 ms tick; a step of 0 or less is ignored: the glide would never arrive.
    void setAnimationStep(double animationStep);

    void setBgColor(const QColor &bgColor);
    void setTextColor(const QColor &textColor);
    void setUsedColor(const QColor &usedColor);
    void setTriangleColor(const QColor &triangleColor);

Q_SIGNALS:
    void valueChanged(double value);
};

#endif // GAUGEDECIBEL_H
