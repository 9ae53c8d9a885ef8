#ifndef PROGRESSRING_H
#define PROGRESSRING_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class AnimatedValue;
template <typename Key> class KeyedFace;

// A round progress indicator: a coloured ring whose filled sector grows from `startAngle`
// in either direction, plain bands on both sides of the ring, a centre disc and the value,
// the percentage or a caption in the middle.  The sector can take its colour from
// thresholds, and with `animation` on it glides to a new value in steps of `animationStep`
// every 10 ms and comes to rest exactly on it.
class ZEBWIDGETS_EXPORT ProgressRing : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)
    Q_PROPERTY(QString text READ getText WRITE setText)

    Q_PROPERTY(bool clipCenter READ getClipCenter WRITE setClipCenter)
    // the ring fills clockwise from startAngle (false: counter-clockwise)
    Q_PROPERTY(bool clockWise READ getClockWise WRITE setClockWise)
    Q_PROPERTY(bool showPercent READ getShowPercent WRITE setShowPercent)

    Q_PROPERTY(int alarmMode READ getAlarmMode WRITE setAlarmMode)
    // where the ring starts: degrees counter-clockwise from three o'clock (90 is twelve o'clock)
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle)
    Q_PROPERTY(int ringPadding READ getRingPadding WRITE setRingPadding)
    Q_PROPERTY(int ringWidth READ getRingWidth WRITE setRingWidth)

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // value moved per 10 ms tick while gliding

    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor ringColor READ getRingColor WRITE setRingColor)
    Q_PROPERTY(QColor ringBgColor READ getRingBgColor WRITE setRingBgColor)
    Q_PROPERTY(QColor circleColor READ getCircleColor WRITE setCircleColor)

    Q_PROPERTY(int ringValue1 READ getRingValue1 WRITE setRingValue1)
    Q_PROPERTY(int ringValue2 READ getRingValue2 WRITE setRingValue2)
    Q_PROPERTY(int ringValue3 READ getRingValue3 WRITE setRingValue3)

    Q_PROPERTY(QColor ringColor1 READ getRingColor1 WRITE setRingColor1)
    Q_PROPERTY(QColor ringColor2 READ getRingColor2 WRITE setRingColor2)
    Q_PROPERTY(QColor ringColor3 READ getRingColor3 WRITE setRingColor3)

public:
    explicit ProgressRing(QWidget *parent = nullptr);
    ~ProgressRing() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawRing(QPainter *painter);
    void drawPadding(QPainter *painter);
    void drawCircle(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    int precision;
    QString text;

    bool clipCenter;
    bool clockWise;
    bool showPercent;

    int alarmMode;
    int startAngle;
    int ringPadding;
    int ringWidth;

    QColor bgColor;
    QColor textColor;
    QColor ringColor;
    QColor ringBgColor;
    QColor circleColor;

    int ringValue1;
    int ringValue2;
    int ringValue3;

    QColor ringColor1;
    QColor ringColor2;
    QColor ringColor3;

    std::unique_ptr<AnimatedValue> glide; // value, drawn value, direction and timer
    QFont valueFont;                   // the centre text, sized to the centre disc

    double centerRadius() const;
    void changeFont();

    std::unique_ptr<KeyedFace<double>> face; // the whole figure, until a setting or the drawn value changes

    void changeFace();

private Q_SLOTS:
    void updateValue();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;
    QString getText() const;

    bool getClipCenter() const;
    bool getClockWise() const;
    bool getShowPercent() const;

    int getAlarmMode() const;
    int getStartAngle() const;
    int getRingPadding() const;
    int getRingWidth() const;

    bool getAnimation() const;
    double getAnimationStep() const;

    QColor getBgColor() const;
    QColor getTextColor() const;
    QColor getRingColor() const;
    QColor getRingBgColor() const;
    QColor getCircleColor() const;

    int getRingValue1() const;
    int getRingValue2() const;
    int getRingValue3() const;

    QColor getRingColor1() const;
    QColor getRingColor2() const;
    QColor getRingColor3() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range with a bound that is not finite, or whose minimum is not below its maximum, is
    // ignored; otherwise the value is pulled into the new range through setValue (signal
    // included).
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does.  This is the
    // library's own rule (QAbstractSlider lets the ends meet): the range never empties, as
    // drawing divides by its span.
    void setRange(double minValue, double maxValue);
    void setRange(int minValue, int maxValue);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);

    // Ignores a value that is not finite; clamps any other into the range, emits valueChanged
    // with the stored value truncated toward zero, then jumps or starts the glide.  The
    // equality test comes before clamping.
    void setValue(double value);
    void setValue(int value);

    // Takes at most 3 decimals; larger values are ignored.
    void setPrecision(int precision);
    // A caption shown instead of the number while it is not empty.
    void setText(const QString &text);

    // Stored for callers; the drawing does not depend on it.
    void setClipCenter(bool clipCenter);
    void setClockWise(bool clockWise);
    void setShowPercent(bool showPercent);

    // 0 fixed ringColor; 1 thresholds from the top (ringValue3, ringValue2); 2 thresholds
    // from the bottom (ringValue1, ringValue2).
    void setAlarmMode(int alarmMode);
    void setStartAngle(int startAngle);
    void setRingPadding(int ringPadding);
    void setRingWidth(int ringWidth);

    void setAnimation(bool animation);
    // A step of 0 or less, or not finite, is ignored: the glide would never arrive.
    void setAnimationStep(double animationStep);

    void setBgColor(const QColor &bgColor);
    void setTextColor(const QColor &textColor);
    void setRingColor(const QColor &ringColor);
    void setRingBgColor(const QColor &ringBgColor);
    void setCircleColor(const QColor &circleColor);

    void setRingValue1(int ringValue1);
    void setRingValue2(int ringValue2);
    void setRingValue3(int ringValue3);

    void setRingColor1(const QColor &ringColor1);
    void setRingColor2(const QColor &ringColor2);
    void setRingColor3(const QColor &ringColor3);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // PROGRESSRING_H
