#ifndef LCDNUMBER_H
#define LCDNUMBER_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QWidget>

#include <memory>

class FaceCache;

// One decimal digit as a seven-segment figure: pointed vertical segments along the margin,
// trapezoid top and bottom bars and a middle hexagon.  Lit segments share one gradient that
// runs down the whole widget; unlit segments are not drawn, so the background shows.
// Display only: no input, no timer, no signal.
class ZEBWIDGETS_EXPORT LcdNumber : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int number READ getNumber WRITE setNumber)
    Q_PROPERTY(int space READ getSpace WRITE setSpace) // margin in pixels between the widget's edges and the digit

    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)

    Q_PROPERTY(QColor numberColorStart READ getNumberColorStart WRITE setNumberColorStart)
    Q_PROPERTY(QColor numberColorEnd READ getNumberColorEnd WRITE setNumberColorEnd)

public:
    explicit LcdNumber(QWidget *parent = nullptr);
    ~LcdNumber() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawNumber(QPainter *painter);

private:
    int number;
    int space;

    QColor bgColorStart;
    QColor bgColorEnd;

    QColor numberColorStart;
    QColor numberColorEnd;

    std::unique_ptr<FaceCache> face; // the whole figure; it changes only with a setting or the size

    void changeFace();

public:
    int getNumber() const;
    int getSpace() const;

    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;

    QColor getNumberColorStart() const;
    QColor getNumberColorEnd() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Any int is stored; 0 to 9 light their segments, every other value shows the
    // background alone.
    void setNumber(int number);
    // The margin between each edge and the figure, used as given: a margin of half the
    // width or more folds the segments over.
    void setSpace(int space);

    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);

    void setNumberColorStart(const QColor &numberColorStart);
    void setNumberColorEnd(const QColor &numberColorEnd);
};

#endif // LCDNUMBER_H
