#ifndef SLIDERRANGE_H
#define SLIDERRANGE_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;

// A horizontal slider with two handles that pick a sub-range of whole numbers: a thick
// rounded track, a band between the handles and the handles drawn as rounded bars or as
// bordered discs, optionally with their values on them.  The left handle never passes the
// right one.
class ZEBWIDGETS_EXPORT SliderRange : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(int leftValue READ getLeftValue WRITE setLeftValue)
    Q_PROPERTY(int rightValue READ getRightValue WRITE setRightValue)

    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(bool horizontal READ getHorizontal WRITE setHorizontal)
    Q_PROPERTY(bool showText READ getShowText WRITE setShowText)

    Q_PROPERTY(QColor usedColor READ getUsedColor WRITE setUsedColor)
    Q_PROPERTY(QColor freeColor READ getFreeColor WRITE setFreeColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor rangeTextColor READ getRangeTextColor WRITE setRangeTextColor)
    Q_PROPERTY(QColor sliderColor READ getSliderColor WRITE setSliderColor)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)

    Q_PROPERTY(SliderStyle sliderStyle READ getSliderStyle WRITE setSliderStyle)
    Q_PROPERTY(SliderBgPercent sliderBgPercent READ getSliderBgPercent WRITE setSliderBgPercent)
    Q_PROPERTY(SliderPercent sliderPercent READ getSliderPercent WRITE setSliderPercent)

public:
    enum SliderStyle : int {
        SliderStyle_Line = 0,   // the handles are thick rounded bars
        SliderStyle_Circle = 1  // the handles are bordered discs
    };
    Q_ENUM(SliderStyle)

    // The track's thickness in tenths of the height.
    enum SliderBgPercent : int {
        SliderBgPercent_0_1 = 1,
        SliderBgPercent_0_2 = 2,
        SliderBgPercent_0_3 = 3,
        SliderBgPercent_0_4 = 4,
        SliderBgPercent_0_5 = 5,
        SliderBgPercent_0_6 = 6,
        SliderBgPercent_0_7 = 7,
        SliderBgPercent_0_8 = 8,
        SliderBgPercent_0_9 = 9,
        SliderBgPercent_1_0 = 10
    };
    Q_ENUM(SliderBgPercent)

    // The bar width (line style) or disc radius (circle style) in tenths of the height.
    enum SliderPercent : int {
        SliderPercent_0_1 = 1,
        SliderPercent_0_2 = 2,
        SliderPercent_0_3 = 3,
        SliderPercent_0_4 = 4,
        SliderPercent_0_5 = 5
    };
    Q_ENUM(SliderPercent)

    explicit SliderRange(QWidget *parent = nullptr);
    ~SliderRange() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawSliderBg(QPainter *painter);
    void drawSliderLine(QPainter *painter);
    void drawSliderCircle(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    std::unique_ptr<FaceCache> look; // the whole picture, until something in it changes
    void changeLook();

    int minValue;
    int maxValue;
    int leftValue;
    int rightValue;

    int borderWidth;
    bool horizontal;
    bool showText;

    QColor usedColor;
    QColor freeColor;
    QColor textColor;
    QColor rangeTextColor;
    QColor sliderColor;
    QColor borderColor;

    SliderStyle sliderStyle;
    SliderBgPercent sliderBgPercent;
    SliderPercent sliderPercent;

    bool leftPressed;    // the handle being dragged
    bool rightPressed;
    bool bothPressed;    // both handles on one value: the drag's direction picks one
    int pressX;
    int sliderWidth;     // bar width or disc radius of the last paint
    QRect leftSliderRect;  // the handles as last painted, for hit tests and their values
    QRect rightSliderRect;

    int trackThickness() const;
    int handleX(int value) const;
    int valueAt(int x) const;

public:
    int getMinValue() const;
    int getMaxValue() const;
    int getLeftValue() const;
    int getRightValue() const;

    int getBorderWidth() const;
    bool getHorizontal() const;
    bool getShowText() const;

    QColor getUsedColor() const;
    QColor getFreeColor() const;
    QColor getTextColor() const;
    QColor getRangeTextColor() const;
    QColor getSliderColor() const;
    QColor getBorderColor() const;

    SliderStyle getSliderStyle() const;
    SliderBgPercent getSliderBgPercent() const;
    SliderPercent getSliderPercent() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Ignored unless the minimum lies below the maximum.  Both handles are then held to the
    // new range, which keeps them in order; a pair that moved is reported by valueChanged.
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does; at the edge
    // of the int range, with no unit left, it is refused.  This is the library's own rule
    // (QAbstractSlider lets the ends meet): the range never empties, as drawing divides by
    // its span.
    void setRange(int minValue, int maxValue);
    void setMinValue(int minValue);
    void setMaxValue(int maxValue);

    // Refused, never clamped, when leftValue > rightValue or either lies outside the range;
    // otherwise stored and reported, also when the pair is the stored one.  A handle set on
    // its own past the other one takes the other along onto itself (the handles may meet), so
    // a form, which sets the left handle first, loads any pair; a handle outside the range is
    // refused.
    void setCurrentRange(int leftValue, int rightValue);
    void setLeftValue(int leftValue);
    void setRightValue(int rightValue);

    void setBorderWidth(int borderWidth);
    void setHorizontal(bool horizontal);
    void setShowText(bool showText);

    void setUsedColor(const QColor &usedColor);
    void setFreeColor(const QColor &freeColor);
    void setTextColor(const QColor &textColor);
    void setRangeTextColor(const QColor &rangeTextColor);
    void setSliderColor(const QColor &sliderColor);
    void setBorderColor(const QColor &borderColor);

    void setSliderStyle(const SliderStyle &sliderStyle);
    void setSliderBgPercent(const SliderBgPercent &sliderBgPercent);
    void setSliderPercent(const SliderPercent &sliderPercent);

Q_SIGNALS:
    void valueChanged(int leftValue, int rightValue);
};

#endif // SLIDERRANGE_H
