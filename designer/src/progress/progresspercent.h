#ifndef PROGRESSPERCENT_H
#define PROGRESSPERCENT_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

template <typename Key> class KeyedFace;
class ShownTimer;
class WaterFill;

// A round percentage indicator in five looks: a ring arc, a disc filled from the bottom like
// a glass (polo), a disc of moving water, or either fill inside a ring arc.  A centre disc
// lies under everything and the value or the percentage is written in the middle.  The
// water moves on a 100 ms timer while it has a surface to move: in a water look with the
// value strictly inside the range.
class ZEBWIDGETS_EXPORT ProgressPercent : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(int value READ getValue WRITE setValue)

    // where the arc starts: degrees counter-clockwise from three o'clock (90 is twelve o'clock)
    Q_PROPERTY(int nullPosition READ getNullPosition WRITE setNullPosition)
    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(double waterHeight READ getWaterHeight WRITE setWaterHeight)
    Q_PROPERTY(double waterDensity READ getWaterDensity WRITE setWaterDensity)

    Q_PROPERTY(bool showPercent READ getShowPercent WRITE setShowPercent)
    Q_PROPERTY(bool showFree READ getShowFree WRITE setShowFree)
    Q_PROPERTY(bool showSmallCircle READ getShowSmallCircle WRITE setShowSmallCircle)
    // the arc grows clockwise from nullPosition (false: counter-clockwise)
    Q_PROPERTY(bool clockWise READ getClockWise WRITE setClockWise)
    Q_PROPERTY(bool borderOut READ getBorderOut WRITE setBorderOut)

    Q_PROPERTY(QColor usedColor READ getUsedColor WRITE setUsedColor)
    Q_PROPERTY(QColor freeColor READ getFreeColor WRITE setFreeColor)
    Q_PROPERTY(QColor circleColor READ getCircleColor WRITE setCircleColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

    Q_PROPERTY(PercentStyle percentStyle READ getPercentStyle WRITE setPercentStyle)

public:
    enum PercentStyle : int {
        PercentStyle_Arc = 0,      // a ring arc
        PercentStyle_Polo = 1,     // a disc filled from the bottom
        PercentStyle_Wave = 2,     // a disc of moving water
        PercentStyle_Arc_Polo = 3, // the polo fill inside a ring arc
        PercentStyle_Arc_Wave = 4  // the water inside a ring arc
    };
    Q_ENUM(PercentStyle)

    explicit ProgressPercent(QWidget *parent = nullptr);
    ~ProgressPercent() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawCircle(QPainter *painter, int radius);
    void drawArc(QPainter *painter, int radius);
    void drawPolo(QPainter *painter, int radius);
    void drawWave(QPainter *painter, int radius);
    void drawValue(QPainter *painter, int radius);

private:
    int minValue;
    int maxValue;
    int value;

    int nullPosition;
    int borderWidth;
    double waterHeight;
    double waterDensity;

    bool showPercent;
    bool showFree;
    bool showSmallCircle;
    bool clockWise;
    bool borderOut;

    QColor usedColor;
    QColor freeColor;
    QColor circleColor;
    QColor textColor;

    PercentStyle percentStyle;

    double offset; // phase of the waves in radians, moved on every paint of a water look
    ShownTimer *timer;
    // The disc, arcs and fills below the water and the text above it change with the value
    // only; the water is drawn on every paint.
    std::unique_ptr<KeyedFace<double>> face;
    std::unique_ptr<KeyedFace<double>> text;
    std::unique_ptr<WaterFill> water;

    bool hasWater() const;
    bool wavesMove() const;
    int waterRadius() const;
    double fraction() const;
    void changeFace();
    void updateTimer();

public:
    int getMinValue() const;
    int getMaxValue() const;
    int getValue() const;

    int getNullPosition() const;
    int getBorderWidth() const;
    double getWaterHeight() const;
    double getWaterDensity() const;

    bool getShowPercent() const;
    bool getShowFree() const;
    bool getShowSmallCircle() const;
    bool getClockWise() const;
    bool getBorderOut() const;

    QColor getUsedColor() const;
    QColor getFreeColor() const;
    QColor getCircleColor() const;
    QColor getTextColor() const;

    PercentStyle getPercentStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored; otherwise a value left
    // outside moves to the nearer bound (and is reported).
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does; at the edge
    // of the int range, with no unit left, it is refused.  This is the library's own rule
    // (QAbstractSlider lets the ends meet): the range never empties, as drawing divides by
    // its span.
    void setRange(int minValue, int maxValue);
    void setMinValue(int minValue);
    void setMaxValue(int maxValue);
    // Clamps into the range and reports the stored value; the water starts moving when the
    // value lies strictly inside the range and stops on either bound.
    void setValue(int value);

    void setNullPosition(int nullPosition);
    void setBorderWidth(int borderWidth);
    // Amplitudes above 0.1 and numbers that are not finite are ignored.
    void setWaterHeight(double waterHeight);
    // A number that is not finite is ignored.
    void setWaterDensity(double waterDensity);

    void setShowPercent(bool showPercent);
    void setShowFree(bool showFree);
    void setShowSmallCircle(bool showSmallCircle);
    void setClockWise(bool clockWise);
    void setBorderOut(bool borderOut);

    void setUsedColor(const QColor &usedColor);
    void setFreeColor(const QColor &freeColor);
    void setCircleColor(const QColor &circleColor);
    void setTextColor(const QColor &textColor);

    // A value that is not one of the looks is ignored.
    void setPercentStyle(const PercentStyle &percentStyle);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // PROGRESSPERCENT_H
