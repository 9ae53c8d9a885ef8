#ifndef GAUGEMINI_H
#define GAUGEMINI_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class GaugeValue;
template <typename Key> class KeyedFace;
class KnobDrag;

// A small rotary knob: a ring of thick round ticks round a bordered disc, a centre cap, a
// pointer in one of four shapes and an optional value text.  The ticks light up to show the
// value, from the start of the scale or, in the two-sided mode, from the middle of the range
// toward the value.  Pressing and dragging anywhere on it picks the value in the direction
// of the pointer.
class ZEBWIDGETS_EXPORT GaugeMini : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    Q_PROPERTY(int step READ getStep WRITE setStep) // intervals of the tick ring (step + 1 ticks)
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle) // degrees clockwise from six o'clock to the first tick
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle) // degrees clockwise from the last tick to six o'clock

    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor percentColor READ getPercentColor WRITE setPercentColor)

    Q_PROPERTY(bool doublePercent READ getDoublePercent WRITE setDoublePercent)
    Q_PROPERTY(bool showValue READ getShowValue WRITE setShowValue)
    Q_PROPERTY(PointerStyle pointerStyle READ getPointerStyle WRITE setPointerStyle)

public:
    enum PointerStyle : int {
        PointerStyle_Line = 0,
        PointerStyle_Indicator = 1,
        PointerStyle_IndicatorR = 2,
        PointerStyle_Triangle = 3
    };
    Q_ENUM(PointerStyle)

    explicit GaugeMini(QWidget *parent = nullptr);
    ~GaugeMini() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void drawScale(QPainter *painter);
    void drawBgCircle(QPainter *painter);
    void drawCenterCircle(QPainter *painter);
    void drawPointerLine(QPainter *painter);
    void drawPointerIndicator(QPainter *painter);
    void drawPointerIndicatorR(QPainter *painter);
    void drawPointerTriangle(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range and value; the knob does not glide
    int precision;

    int step;
    int startAngle;
    int endAngle;

    QColor borderColor;
    QColor bgColor;
    QColor textColor;
    QColor percentColor;

    bool doublePercent;
    bool showValue;
    PointerStyle pointerStyle;

    std::unique_ptr<KnobDrag> drag;
    std::unique_ptr<KeyedFace<double>> picture; // everything, until the value moves

    double valueAngle() const;
    QColor emphasisColor() const;
    void setPressedValue(const QPointF &pos);
    void changeFace();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;

    int getStep() const;
    int getStartAngle() const;
    int getEndAngle() const;

    QColor getBorderColor() const;
    QColor getBgColor() const;
    QColor getTextColor() const;
    QColor getPercentColor() const;

    bool getDoublePercent() const;
    bool getShowValue() const;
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

    // Clamps into the range and emits valueChanged with the stored value.  The equality
    // test comes before clamping.
    void setValue(double value);
    void setValue(int value);

    // Decimals of the value text; above 3 is ignored.
    void setPrecision(int precision);
    // Intervals of the tick ring; below 1 is ignored.
    void setStep(int step);
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);

    void setBorderColor(const QColor &borderColor);
    void setBgColor(const QColor &bgColor);
    void setTextColor(const QColor &textColor);
    void setPercentColor(const QColor &percentColor);

    void setDoublePercent(bool doublePercent);
    void setShowValue(bool showValue);
    void setPointerStyle(const PointerStyle &pointerStyle);

Q_SIGNALS:
    void valueChanged(double value);
};

#endif // GAUGEMINI_H
