#ifndef SLIDERSELECT_H
#define SLIDERSELECT_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;

// Selects a window leftValue..rightValue of a range of whole numbers: a track with the
// window coloured in it and its width written inside, a numbered box with a pointer above
// each end of the window, and an arrow button at each end of the track.  Dragging the window
// moves the selection, dragging a box moves one end, an arrow shifts the window by `step`.
class ZEBWIDGETS_EXPORT SliderSelect : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(int leftValue READ getLeftValue WRITE setLeftValue)
    Q_PROPERTY(int rightValue READ getRightValue WRITE setRightValue)
    Q_PROPERTY(int rangeValue READ getRangeValue WRITE setRangeValue)
    Q_PROPERTY(int step READ getStep WRITE setStep) // units moved by one press on an arrow button

    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(bool horizontal READ getHorizontal WRITE setHorizontal)

    Q_PROPERTY(QColor usedColor READ getUsedColor WRITE setUsedColor)
    Q_PROPERTY(QColor freeColor READ getFreeColor WRITE setFreeColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor rangeTextColor READ getRangeTextColor WRITE setRangeTextColor)
    Q_PROPERTY(QColor sliderColor READ getSliderColor WRITE setSliderColor)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor btnNormalColor READ getBtnNormalColor WRITE setBtnNormalColor)
    Q_PROPERTY(QColor btnPressColor READ getBtnPressColor WRITE setBtnPressColor)

public:
    explicit SliderSelect(QWidget *parent = nullptr);
    ~SliderSelect() override;

protected:
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawValue(QPainter *painter);
    void drawBtn(QPainter *painter);
    void drawSlider(QPainter *painter);
    void updateUI();

private:
    std::unique_ptr<FaceCache> look; // the whole picture, until something in it changes
    void changeLook();

    int minValue;
    int maxValue;
    int leftValue;
    int rightValue;
    int rangeValue;
    int step;

    int borderWidth;
    bool horizontal;

    QColor usedColor;
    QColor freeColor;
    QColor textColor;
    QColor rangeTextColor;
    QColor sliderColor;
    QColor borderColor;
    QColor btnNormalColor;
    QColor btnPressColor;

    static constexpr int btnWidth = 20; // the arrow button at each end of the track
    static constexpr int topSpace = 30; // the band above the track that holds the boxes

    QPoint pressPoint;  // the left press that started a drag, and the latest drag position
    QPoint movePoint;

    QRect rangeRect;    // the window
    QRect leftRect;     // the 30 x 20 boxes over its ends
    QRect rightRect;
    QRect leftBtnRect;
    QRect rightBtnRect;
    QRect pressRangeRect; // the window and the boxes where the drag started
    QRect pressLeftRect;
    QRect pressRightRect;

    bool rangePressed;
    bool leftPressed;
    bool rightPressed;
    bool leftBtnPressed;
    bool rightBtnPressed;

    double pixelsPerUnit() const;
    int border() const;
    void layoutButtons();
    void placeBoxes();
    void moveWindow(int dx);
    void moveLeftEnd(int dx);
    void moveRightEnd(int dx);
    void shiftWindow(qint64 by);
    void store(int leftValue, int rightValue);

public:
    int getMinValue() const;
    int getMaxValue() const;
    int getLeftValue() const;
    int getRightValue() const;
    int getRangeValue() const;
    int getStep() const;

    int getBorderWidth() const;
    bool getHorizontal() const;

    QColor getUsedColor() const;
    QColor getFreeColor() const;
    QColor getTextColor() const;
    QColor getRangeTextColor() const;
    QColor getSliderColor() const;
    QColor getBorderColor() const;
    QColor getBtnNormalColor() const;
    QColor getBtnPressColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Ignored unless the minimum lies below the maximum and the width between them fits an
    // int (the width of any selection must).  Both ends are then held to the new range,
    // which keeps them in order; a selection that moved is reported.  A bound set on its own
    // onto or past the other one pushes the other to one unit beyond it: a minimum of 150 on
    // 0..100 gives 150..151, as stepping up to 150 does; at the edge of the int range, with no
    // unit left, it is refused.  This is the library's own rule (QAbstractSlider lets the ends
    // meet): the range never empties, as drawing divides by its span.
    void setRange(int minValue, int maxValue);
    void setMinValue(int minValue);
    void setMaxValue(int maxValue);

    // Refused when leftValue > rightValue or either lies outside the range; an empty
    // selection is allowed.  Otherwise stored and reported by valueChanged, also when the
    // pair is the stored one, and by rangeChanged when the width changed.  An end set on its
    // own past the other one takes the other along onto itself, so a form, which sets the
    // left end first, loads any selection; an end outside the range is refused.
    void setCurrentRange(int leftValue, int rightValue);
    void setLeftValue(int leftValue);
    void setRightValue(int rightValue);

    // Moves the right end to leftValue + rangeValue; a width that would carry it past the
    // maximum, or below the left end, is refused and changes nothing.
    void setRangeValue(int rangeValue);
    void setStep(int step);

    void setBorderWidth(int borderWidth);
    void setHorizontal(bool horizontal);

    void setUsedColor(const QColor &usedColor);
    void setFreeColor(const QColor &freeColor);
    void setTextColor(const QColor &textColor);
    void setRangeTextColor(const QColor &rangeTextColor);
    void setSliderColor(const QColor &sliderColor);
    void setBorderColor(const QColor &borderColor);
    void setBtnNormalColor(const QColor &btnNormalColor);
    void setBtnPressColor(const QColor &btnPressColor);

Q_SIGNALS:
    void valueChanged(int leftValue, int rightValue);
    void rangeChanged(int rangeValue);
};

#endif // SLIDERSELECT_H
