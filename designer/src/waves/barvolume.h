#ifndef BARVOLUME_H
#define BARVOLUME_H

#include "zebwidgets_global.h"

#include <QLinearGradient>
#include <QWidget>

#include <memory>

class FaceCache;

// A vertical level meter: a column of `step` rounded cells drawn faintly as the empty scale,
// the lowest `value` of them lit by one green-yellow-orange gradient fixed to the column, so
// higher cells take warmer colours.
class ZEBWIDGETS_EXPORT BarVolume : public QWidget
{
    Q_OBJECT

    // The value comes after the cell count that bounds it: a form sets its properties in
    // this order, and a value above the count is refused.
    Q_PROPERTY(int step READ getStep WRITE setStep) // number of cells in the column
    Q_PROPERTY(int value READ getValue WRITE setValue)
    Q_PROPERTY(int space READ getSpace WRITE setSpace) // margin in pixels between the column of cells and every edge
    Q_PROPERTY(int padding READ getPadding WRITE setPadding) // gap in pixels between neighbouring cells; the cells share what is left of the height
    Q_PROPERTY(int radius READ getRadius WRITE setRadius) // corner radius in pixels of every cell, lit or empty
    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)
    Q_PROPERTY(QColor barBgColor READ getBarBgColor WRITE setBarBgColor)
    Q_PROPERTY(QColor barColorStart READ getBarColorStart WRITE setBarColorStart)
    Q_PROPERTY(QColor barColorMid READ getBarColorMid WRITE setBarColorMid)
    Q_PROPERTY(QColor barColorEnd READ getBarColorEnd WRITE setBarColorEnd)

public:
    explicit BarVolume(QWidget *parent = nullptr);
    ~BarVolume() override;

protected:
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawBarBg(QPainter *painter);
    void drawBar(QPainter *painter);

private:
    std::unique_ptr<FaceCache> look; // the whole picture, until something in it changes
    void changeLook();

    int value;
    int step;
    int space;
    int padding;
    int radius;
    QColor bgColorStart;
    QColor bgColorEnd;
    QColor barBgColor;
    QColor barColorStart;
    QColor barColorMid;
    QColor barColorEnd;

    QLinearGradient bgGradient;
    QLinearGradient barGradient; // fixed to the column: rebuilt with the height and margin

    void changeBarGradient();
    double cellHeight() const;
    // Draws `count` cells downward from `top`.
    void drawCells(QPainter *painter, double top, int count) const;

public:
    int getValue() const;
    int getStep() const;
    int getSpace() const;
    int getPadding() const;
    int getRadius() const;
    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    QColor getBarBgColor() const;
    QColor getBarColorStart() const;
    QColor getBarColorMid() const;
    QColor getBarColorEnd() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Ignored above `step`; a negative value lights no cell.
    void setValue(int value);
    // Ignored below the current value, and below 0: no column has fewer cells than none, and
    // a form, which sets the count before the value, could not bring such a pair back.
    void setStep(int step);
    void setSpace(int space);
    void setPadding(int padding);
    void setRadius(int radius);
    void setBgColorStart(QColor bgColorStart);
    void setBgColorEnd(QColor bgColorEnd);
    void setBarBgColor(QColor barBgColor);
    void setBarColorStart(QColor barColorStart);
    void setBarColorMid(QColor barColorMid);
    void setBarColorEnd(QColor barColorEnd);
};

#endif // BARVOLUME_H
