#ifndef WAVEBAR_H
#define WAVEBAR_H

#include "zebwidgets_global.h"

#include <QLinearGradient>
#include <QWidget>

class ShownTimer;

// One band of a spectrum display: a value lifts a bar and a thin cap to its height at once;
// the bar then sinks back `step` pixels every 5 ms, while the cap holds for half a second
// and sinks `step` pixels every 15 ms, marking the recent peak.  Only a new value lifts them:
// setValue() with the value the bar already holds (after clamping) does nothing, so a level
// that stays the same sinks to rest; feed a steady level as it changes, or lift it again
// with a different value first.
class ZEBWIDGETS_EXPORT WaveBar : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(int value READ getValue WRITE setValue)
    Q_PROPERTY(double step READ getStep WRITE setStep) // pixels the bar (every 5 ms) and the cap (every 15 ms) sink per tick
    Q_PROPERTY(int space READ getSpace WRITE setSpace) // margin in pixels between the bar and the side and bottom edges
    Q_PROPERTY(int headHeight READ getHeadHeight WRITE setHeadHeight)
    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)
    Q_PROPERTY(QColor barColor READ getBarColor WRITE setBarColor)

public:
    explicit WaveBar(QWidget *parent = nullptr);
    ~WaveBar() override;

protected:
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawBar(QPainter *painter);
    void drawHead(QPainter *painter);

private:
    int minValue;
    int maxValue;
    int value;
    double step;
    int space;
    int headHeight;
    QColor bgColorStart;
    QColor bgColorEnd;
    QColor barColor;

    double barY;  // top edge of the bar
    double headY; // lower edge of the cap
    ShownTimer *barTimer;
    ShownTimer *headTimer;
    QLinearGradient bgGradient;

    // Lifts the bar and the cap to the stored value and starts both falls.
    void placeAtValue();

private Q_SLOTS:
    void updateBar();
    void updateHead();

public:
    int getMinValue() const;
    int getMaxValue() const;
    int getValue() const;
    double getStep() const;
    int getSpace() const;
    int getHeadHeight() const;
    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    QColor getBarColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored; otherwise the value is
    // pulled into the new range.
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does; at the edge
    // of the int range, with no unit left, it is refused.  This is the library's own rule
    // (QAbstractSlider lets the ends meet): the range never empties, as drawing divides by
    // its span.
    void setRange(int minValue, int maxValue);
    void setMinValue(int minValue);
    void setMaxValue(int maxValue);
    // Clamps into the range and lifts the bar and the cap to it; no signal, no repaint here
    // (the falling bar repaints).
    void setValue(int value);

    // A step of 0 or less, or not finite, is ignored: the bar and the cap would never come
    // to rest.
    void setStep(double step);
    void setSpace(int space);
    void setHeadHeight(int headHeight);
    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);
    void setBarColor(const QColor &barColor);
};

#endif // WAVEBAR_H
