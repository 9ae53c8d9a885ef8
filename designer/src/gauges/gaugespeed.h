#ifndef GAUGESPEED_H
#define GAUGESPEED_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class ChildPictures;
class FaceCache;
class GaugeValue;
template <typename Key> class KeyedFace;
class QLCDNumber;

// A speedometer: a ring along the scale in three coloured stretches sized by percentages,
// ticks coloured to match, scale numbers with a unit, a kite-shaped pointer, a caption
// under the centre and a seven-segment read-out of the value.  A new value jumps into
// place or, with `animation` on, glides there.
class ZEBWIDGETS_EXPORT GaugeSpeed : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)
    Q_PROPERTY(int digitCount READ getDigitCount WRITE setDigitCount)

    Q_PROPERTY(int scaleMajor READ getScaleMajor WRITE setScaleMajor) // major divisions of the scale
    Q_PROPERTY(int scaleMinor READ getScaleMinor WRITE setScaleMinor) // minor divisions in each major division
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle) // degrees clockwise from six o'clock to the scale's start
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle) // degrees clockwise from the scale's end to six o'clock

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // value moved per 10 ms tick while gliding

    Q_PROPERTY(int ringWidth READ getRingWidth WRITE setRingWidth)
    Q_PROPERTY(int ringPercentStart READ getRingPercentStart WRITE setRingPercentStart)
    Q_PROPERTY(int ringPercentMid READ getRingPercentMid WRITE setRingPercentMid)
    Q_PROPERTY(int ringPercentEnd READ getRingPercentEnd WRITE setRingPercentEnd)

    Q_PROPERTY(QColor ringColorStart READ getRingColorStart WRITE setRingColorStart)
    Q_PROPERTY(QColor ringColorMid READ getRingColorMid WRITE setRingColorMid)
    Q_PROPERTY(QColor ringColorEnd READ getRingColorEnd WRITE setRingColorEnd)

    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QString unit READ getUnit WRITE setUnit)
    Q_PROPERTY(QString text READ getText WRITE setText)

public:
    explicit GaugeSpeed(QWidget *parent = nullptr);
    ~GaugeSpeed() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *) override;
    void drawRing(QPainter *painter);
    void drawScale(QPainter *painter);
    void drawScaleNum(QPainter *painter);
    void drawPointer(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range, set and drawn value, animation
    int precision;
    int digitCount;

    int scaleMajor;
    int scaleMinor;
    int startAngle;
    int endAngle;

    int ringWidth;
    int ringPercentStart;
    int ringPercentMid;
    int ringPercentEnd;

    QColor ringColorStart;
    QColor ringColorMid;
    QColor ringColorEnd;

    QColor pointerColor;
    QColor bgColor;
    QColor textColor;
    QString unit;
    QString text;

    QLCDNumber *lcdValue;
    QString shownReadout; // what lcdValue shows now
    std::unique_ptr<FaceCache> face;            // background, ring, ticks and numbers
    std::unique_ptr<KeyedFace<double>> pointer; // pointer and caption, at the drawn value
    std::unique_ptr<ChildPictures> digits; // the LCD's picture, made after the gauge's paint
    QFont textFont;                  // the widget font at 12 px, for the caption

    // The three stretches as drawn: as set, or 25, 50 and 25 when they add up to more
    // than 100.  The stored percentages are never changed by drawing.
    struct Percents {
        int start;
        int mid;
        int end;
    };
    Percents checkPercent() const;
    QString readout() const;
    void showReadout();
    void changeFace();
    void changePointer();

private Q_SLOTS:
    void updateValue();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;
    int getDigitCount() const;

    int getScaleMajor() const;
    int getScaleMinor() const;
    int getStartAngle() const;
    int getEndAngle() const;

    bool getAnimation() const;
    double getAnimationStep() const;

    int getRingWidth() const;
    int getRingPercentStart() const;
    int getRingPercentMid() const;
    int getRingPercentEnd() const;

    QColor getRingColorStart() const;
    QColor getRingColorMid() const;
    QColor getRingColorEnd() const;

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

    // Decimals of the read-out, at most 3; larger values are ignored.
    void setPrecision(int precision);
    // The least number of digits of the read-out; it grows when the value needs more.
    void setDigitCount(int digitCount);

    // Divisions and stretches of 0 or less are ignored.
    void setScaleMajor(int scaleMajor);
    void setScaleMinor(int scaleMinor);
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);

    void setAnimation(bool animation);
    // A step of 0 or less is ignored: the glide would never arrive.
    void setAnimationStep(double animationStep);

    void setRingWidth(int ringWidth);
    void setRingPercentStart(int ringPercentStart);
    void setRingPercentMid(int ringPercentMid);
    void setRingPercentEnd(int ringPercentEnd);

    void setRingColorStart(const QColor &ringColorStart);
    void setRingColorMid(const QColor &ringColorMid);
    void setRingColorEnd(const QColor &ringColorEnd);

    void setPointerColor(const QColor &pointerColor);
    void setBgColor(const QColor &bgColor);
    // Also recolours the read-out's digits.
    void setTextColor(const QColor &textColor);
    void setUnit(const QString &unit);
    void setText(const QString &text);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // GAUGESPEED_H
