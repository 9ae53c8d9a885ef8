#ifndef PROGRESSWATER_H
#define PROGRESSWATER_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
template <typename Key> class KeyedFace;
class QPainterPath;
class ShownTimer;
class WaterFill;

// A value shown as water standing in a vessel: a rectangle, a circle, an ellipse or a
// capsule with an optional outline, filled from the bottom with two translucent moving
// waves, and the value or the percentage written in the middle.  The waves move on a 70 ms
// timer that a value strictly inside the range starts and a value on either bound stops;
// start() and stop() run it by hand.
class ZEBWIDGETS_EXPORT ProgressWater : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(int value READ getValue WRITE setValue)

    Q_PROPERTY(double borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(double borderPadding READ getBorderPadding WRITE setBorderPadding)
    Q_PROPERTY(double waterHeight READ getWaterHeight WRITE setWaterHeight)
    Q_PROPERTY(double waterDensity READ getWaterDensity WRITE setWaterDensity)

    Q_PROPERTY(bool showValue READ getShowValue WRITE setShowValue)
    Q_PROPERTY(bool showPercent READ getShowPercent WRITE setShowPercent)
    Q_PROPERTY(bool reverse READ getReverse WRITE setReverse)

    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor usedColor READ getUsedColor WRITE setUsedColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

    Q_PROPERTY(PercentStyle percentStyle READ getPercentStyle WRITE setPercentStyle)

public:
    enum PercentStyle : int {
        PercentStyle_Rect = 0,
        PercentStyle_Circle = 1,
        PercentStyle_Ellipse = 2,
        PercentStyle_Cylinder = 3 // a capsule: a rectangle with half discs at its short ends
    };
    Q_ENUM(PercentStyle)

    explicit ProgressWater(QWidget *parent = nullptr);
    ~ProgressWater() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawProgress(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    int minValue;
    int maxValue;
    int value;

    double borderWidth;
    double borderPadding;
    double waterHeight;
    double waterDensity;

    bool showValue;
    bool showPercent;
    bool reverse;

    QColor borderColor;
    QColor bgColor;
    QColor usedColor;
    QColor textColor;

    PercentStyle percentStyle;

    double offset; // phase of the waves in radians, moved on every paint
    ShownTimer *timer;
    // The vessel under the water and the text above it are kept as pictures; the water is
    // drawn on every paint.
    std::unique_ptr<FaceCache> face;
    std::unique_ptr<KeyedFace<double>> text;
    std::unique_ptr<WaterFill> water;

    int waterInset() const;
    int waterRight() const;
    double fraction() const;
    static QPainterPath capsule(double x, double y, double width, double height, double farShift, double bodyShrink);
    void updateTimer();
    void changeFace();

public:
    int getMinValue() const;
    int getMaxValue() const;
    int getValue() const;

    double getBorderWidth() const;
    double getBorderPadding() const;
    double getWaterHeight() const;
    double getWaterDensity() const;

    bool getShowValue() const;
    bool getShowPercent() const;
    bool getReverse() const;

    QColor getBorderColor() const;
    QColor getBgColor() const;
    QColor getUsedColor() const;
    QColor getTextColor() const;

    PercentStyle getPercentStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored; otherwise a value left
    // outside moves to the nearer bound (and is reported), and the waves follow the value
    // as setValue has them do.
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does; at the edge
    // of the int range, with no unit left, it is refused.  This is the library's own rule
    // (QAbstractSlider lets the ends meet): the range never empties, as drawing divides by
    // its span.
    void setRange(int minValue, int maxValue);
    void setMinValue(int minValue);
    void setMaxValue(int maxValue);
    // Clamps into the range and reports the stored value; then runs the waves while the
    // value lies strictly inside the range and stops them on either bound.
    void setValue(int value);

    // Run or stop the waves whatever the value.
    void start();
    void stop();

    // Numbers that are not finite are ignored.
    void setBorderWidth(double borderWidth);
    void setBorderPadding(double borderPadding);
    // Amplitudes above 0.1 are ignored too.
    void setWaterHeight(double waterHeight);
    void setWaterDensity(double waterDensity);

    void setShowValue(bool showValue);
    void setShowPercent(bool showPercent);
    void setReverse(bool reverse);

    void setBorderColor(const QColor &borderColor);
    void setBgColor(const QColor &bgColor);
    void setUsedColor(const QColor &usedColor);
    void setTextColor(const QColor &textColor);

    // A value that is not one of the shapes is ignored.
    void setPercentStyle(const PercentStyle &percentStyle);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // PROGRESSWATER_H
