#ifndef LEDNUMBER_H
#define LEDNUMBER_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <vector>

class FaceCache;
class NumberObj;

// One decimal digit on a 9 x 9 matrix of rounded LED cells: all 81 cells in the unlit
// colour, and the cells of the digit's shape drawn again over them in the lit colour.  The
// shapes are a small built-in bitmap font.  All three gradients run down the whole widget.
// Display only: no input, no timer, no signal.
class ZEBWIDGETS_EXPORT LedNumber : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int number READ getNumber WRITE setNumber)
    Q_PROPERTY(int space READ getSpace WRITE setSpace) // margin in pixels between the widget's edges and the matrix
    Q_PROPERTY(int padding READ getPadding WRITE setPadding)
    Q_PROPERTY(int radius READ getRadius WRITE setRadius)

    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)

    Q_PROPERTY(QColor numberBgColorStart READ getNumberBgColorStart WRITE setNumberBgColorStart)
    Q_PROPERTY(QColor numberBgColorEnd READ getNumberBgColorEnd WRITE setNumberBgColorEnd)

    Q_PROPERTY(QColor numberColorStart READ getNumberColorStart WRITE setNumberColorStart)
    Q_PROPERTY(QColor numberColorEnd READ getNumberColorEnd WRITE setNumberColorEnd)

public:
    explicit LedNumber(QWidget *parent = nullptr);
    ~LedNumber() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawNumberBg(QPainter *painter);
    void drawNumber(QPainter *painter);

private:
    int number;
    int space;
    int padding;
    int radius;

    QColor bgColorStart;
    QColor bgColorEnd;

    QColor numberBgColorStart;
    QColor numberBgColorEnd;

    QColor numberColorStart;
    QColor numberColorEnd;

    std::vector<std::unique_ptr<NumberObj>> numbers; // the shapes of the digits 0 to 9
    std::unique_ptr<FaceCache> face; // the whole matrix; it changes only with a setting or the size

    void addNum(NumberObj *numberObj, int column, int row);
    void drawNum(NumberObj *numberObj, int column, int row, QPainter *painter);
    QRectF cellRect(int column, int row) const;
    void changeFace();

public:
    int getNumber() const;
    int getSpace() const;
    int getPadding() const;
    int getRadius() const;

    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;

    QColor getNumberBgColorStart() const;
    QColor getNumberBgColorEnd() const;

    QColor getNumberColorStart() const;
    QColor getNumberColorEnd() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Any int is stored; 0 to 9 light their cells, every other value lights none.
    void setNumber(int number);
    // Margin, gap between cells and corner radius in pixels, used as given: cells may come
    // out empty or turned inside out, and a radius beyond half a cell makes round dots.
    void setSpace(int space);
    void setPadding(int padding);
    void setRadius(int radius);

    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);

    void setNumberBgColorStart(const QColor &numberBgColorStart);
    void setNumberBgColorEnd(const QColor &numberBgColorEnd);

    void setNumberColorStart(const QColor &numberColorStart);
    void setNumberColorEnd(const QColor &numberColorEnd);
};

#endif // LEDNUMBER_H
