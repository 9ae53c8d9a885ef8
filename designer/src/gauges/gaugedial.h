#ifndef GAUGEDIAL_H
#define GAUGEDIAL_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class GaugeValue;
template <typename Key> class KeyedFace;
class KnobDrag;

// A rotary knob: ticks and numbers round a rim and a sunken face in two-tone gradients, a
// pointer in one of four shapes and, optionally, a boss with the value in the middle.
// Pressing and dragging anywhere on it picks the value in the direction of the pointer.
class ZEBWIDGETS_EXPORT GaugeDial : public QWidget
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

    Q_PROPERTY(QColor darkColor READ getDarkColor WRITE setDarkColor)
    Q_PROPERTY(QColor lightColor READ getLightColor WRITE setLightColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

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

    explicit GaugeDial(QWidget *parent = nullptr);
    ~GaugeDial() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void drawScale(QPainter *painter);
    void drawScaleNum(QPainter *painter);
    void drawBorderCircle(QPainter *painter);
    void drawBgCircle(QPainter *painter);
    void drawPointerCircle(QPainter *painter);
    void drawPointerIndicator(QPainter *painter);
    void drawPointerIndicatorR(QPainter *painter);
    void drawPointerTriangle(QPainter *painter);
    void drawCenterCircle(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range and value; the knob does not glide
    int precision;

    int scaleMajor;
    int scaleMinor;
    int startAngle;
    int endAngle;

    QColor darkColor;
    QColor lightColor;
    QColor textColor;

    bool showValue;
    PointerStyle pointerStyle;

    std::unique_ptr<KnobDrag> drag;
    QFont valueFont;                  // the widget font at 12 px, bold
    std::unique_ptr<FaceCache> face;           // ticks, numbers, rim and face
    std::unique_ptr<KeyedFace<QString>> cover; // boss and value, over the pointer

    double pointerAngle() const;
    QString valueText() const;
    void setPressedValue(const QPointF &pos);
    void changeFonts();
    void changeFace();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;

    int getScaleMajor() const;
    int getScaleMinor() const;
    int getStartAngle() const;
    int getEndAngle() const;

    QColor getDarkColor() const;
    QColor getLightColor() const;
    QColor getTextColor() const;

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

    // Decimals of the numbers and the value text; above 3 is ignored.
    void setPrecision(int precision);
    // Divisions of 0 or less are ignored.
    void setScaleMajor(int scaleMajor);
    void setScaleMinor(int scaleMinor);
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);

    void setDarkColor(const QColor &darkColor);
    void setLightColor(const QColor &lightColor);
    void setTextColor(const QColor &textColor);

    void setShowValue(bool showValue);
    void setPointerStyle(const PointerStyle &pointerStyle);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // GAUGEDIAL_H
