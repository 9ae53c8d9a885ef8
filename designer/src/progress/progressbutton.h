#ifndef PROGRESSBUTTON_H
#define PROGRESSBUTTON_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class LookCache;
class ShownTimer;

// A self-animating start button: a press narrows the rounded button reading "开 始" in
// steps until it is a circle, which becomes a dial whose arc sweeps a full turn clockwise
// from twelve o'clock while a percentage counts up; then the button widens back, reading
// "完 成".  One 10 ms timer runs the whole sequence and rests between presses.
class ZEBWIDGETS_EXPORT ProgressButton : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int lineWidth READ getLineWidth WRITE setLineWidth)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(int borderRadius READ getBorderRadius WRITE setBorderRadius)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)

public:
    explicit ProgressButton(QWidget *parent = nullptr);
    ~ProgressButton() override;

protected:
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawProgress(QPainter *painter);

private:
    int lineWidth;
    QColor lineColor;
    int borderWidth;
    QColor borderColor;
    int borderRadius;
    QColor bgColor;

    double value;  // the arc's sweep in degrees, 0 to 360
    int status;    // 0 idle or narrowing, 1 the arc running, 2 done or widening
    int tempWidth; // the width of the button shape in pixels
    ShownTimer *timer;
    std::unique_ptr<FaceCache> face;       // the button shape of the current step
    std::unique_ptr<LookCache> dial; // the dial at the sweeps it was drawn at

    int percent() const;
    void setSweep(double value);
    QPen borderPen() const;
    void changeFace();

private Q_SLOTS:
    void progress();

public:
    int getLineWidth() const;
    QColor getLineColor() const;
    int getBorderWidth() const;
    QColor getBorderColor() const;
    int getBorderRadius() const;
    QColor getBgColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setLineWidth(int lineWidth);
    void setLineColor(const QColor &lineColor);
    void setBorderWidth(int borderWidth);
    void setBorderColor(const QColor &borderColor);
    void setBorderRadius(int borderRadius);
    void setBgColor(const QColor &bgColor);

Q_SIGNALS:
    // The whole percent of the sweep, each time it changes: 0 on a press, 100 when done.
    void valueChanged(int value);
};

#endif // PROGRESSBUTTON_H
