#ifndef GAUGEPROGRESS_H
#define GAUGEPROGRESS_H

#include "zebwidgets_global.h"

#include <QVariant>
#include <QWidget>

#include <memory>

class GaugeValue;
template <typename Key> class KeyedFace;
class KnobDrag;
class QPropertyAnimation;

// A round progress knob: a ring split at the value into the progress colour and the free
// colour round a disc with a two-colour gradient, an optional pointer in one of four shapes
// and an optional value text.  Pressing and dragging anywhere on it picks the value in the
// direction of the pointer; while the mouse is over it the middle shrinks and the ring
// thickens.
class ZEBWIDGETS_EXPORT GaugeProgress : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle) // degrees clockwise from six o'clock to the scale's start
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle) // degrees clockwise from the scale's end to six o'clock

    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor progressColor READ getProgressColor WRITE setProgressColor)
    Q_PROPERTY(QColor progressBgColor READ getProgressBgColor WRITE setProgressBgColor)
    Q_PROPERTY(QColor circleColorStart READ getCircleColorStart WRITE setCircleColorStart)
    Q_PROPERTY(QColor circleColorEnd READ getCircleColorEnd WRITE setCircleColorEnd)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

    Q_PROPERTY(bool showPointer READ getShowPointer WRITE setShowPointer)
    Q_PROPERTY(bool showValue READ getShowValue WRITE setShowValue)
    Q_PROPERTY(PointerStyle pointerStyle READ getPointerStyle WRITE setPointerStyle)

public:
    enum PointerStyle : int {
        PointerStyle_Circle = 0,
        PointerStyle_Indicator = 1,
        PointerStyle_IndicatorR = 2,
        PointerStyle_Triangle = 3
    };
    Q_ENUM(PointerStyle)

    explicit GaugeProgress(QWidget *parent = nullptr);
    ~GaugeProgress() override;

protected:
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawColorPie(QPainter *painter);
    void drawCoverCircle(QPainter *painter);
    void drawCircle(QPainter *painter);
    void drawPointerCircle(QPainter *painter);
    void drawPointerIndicator(QPainter *painter);
    void drawPointerIndicatorR(QPainter *painter);
    void drawPointerTriangle(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range and value; the knob does not glide
    int precision;

    int startAngle;
    int endAngle;

    QColor bgColor;
    QColor progressColor;
    QColor progressBgColor;
    QColor circleColorStart;
    QColor circleColorEnd;
    QColor textColor;

    bool showPointer;
    bool showValue;
    PointerStyle pointerStyle;

    bool hover;
    int coverRadius;  // the cover disc; the ring shows from here to 95
    int circleRadius; // the centre disc; the pointers are sized from it
    QPropertyAnimation *hoverAnimation; // ticks 0 to 10 over 300 ms

    std::unique_ptr<KnobDrag> drag;
    std::unique_ptr<KeyedFace<double>> picture; // everything, until the value or a radius moves

    double pointerAngle() const;
    void setPressedValue(const QPointF &pos);
    void changeFace();

private Q_SLOTS:
    void setEasingCurve();
    void updateRadius(const QVariant &radius);

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;

    int getStartAngle() const;
    int getEndAngle() const;

    QColor getBgColor() const;
    QColor getProgressColor() const;
    QColor getProgressBgColor() const;
    QColor getCircleColorStart() const;
    QColor getCircleColorEnd() const;
    QColor getTextColor() const;

    bool getShowPointer() const;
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

    // Clamps into the range and emits valueChanged with the stored value truncated toward
    // zero.  The equality test comes before clamping.
    void setValue(double value);
    void setValue(int value);

    // Decimals of the value text; above 3 is ignored.
    void setPrecision(int precision);
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);

    void setBgColor(const QColor &bgColor);
    void setProgressColor(const QColor &progressColor);
    void setProgressBgColor(const QColor &progressBgColor);
    void setCircleColorStart(const QColor &circleColorStart);
    void setCircleColorEnd(const QColor &circleColorEnd);
    void setTextColor(const QColor &textColor);

    void setShowPointer(bool showPointer);
    void setShowValue(bool showValue);
    void setPointerStyle(const PointerStyle &pointerStyle);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // GAUGEPROGRESS_H
