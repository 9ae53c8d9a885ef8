#ifndef PROGRESSWAIT_H
#define PROGRESSWAIT_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

template <typename Key> class KeptPictures;
class ShownTimer;

// An endless busy indicator: a timer counts a step round and round (0, 1, ..., maxValue, 0,
// ...), and each of seven looks turns the step into motion: a turning yin-yang, a ring of
// fading dots, a turning pie wedge, fading spokes, a turning ring segment, a growing disc or
// two pulsing discs.  The step can be written in the middle as a percentage.
class ZEBWIDGETS_EXPORT ProgressWait : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(bool clockWise READ getClockWise WRITE setClockWise)
    Q_PROPERTY(bool showPercent READ getShowPercent WRITE setShowPercent)
    // currentValue comes after maxValue, which resets it: a form sets its properties in this
    // order.
    Q_PROPERTY(int maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(int currentValue READ getCurrentValue WRITE setCurrentValue)
    // The step counts round by itself: Designer writes it only when the user sets it.
    Q_CLASSINFO("movesByItself", "currentValue")
    Q_PROPERTY(int interval READ getInterval WRITE setInterval) // milliseconds between frames

    Q_PROPERTY(BarStyle barStyle READ getBarStyle WRITE setBarStyle)
    Q_PROPERTY(QColor background READ getBackground WRITE setBackground)
    Q_PROPERTY(QColor foreground READ getForeground WRITE setForeground)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

public:
    enum BarStyle : int {
        BarStyle_Arc = 0,          // a turning yin-yang
        BarStyle_RoundCircle = 1,  // a ring of fading dots
        BarStyle_Pie = 2,          // a turning wedge over a disc
        BarStyle_Line = 3,         // fading spokes
        BarStyle_Ring = 4,         // a quarter ring turning round the rest of it
        BarStyle_SingleCircle = 5, // a growing disc
        BarStyle_DoubleCircle = 6  // two pulsing discs
    };
    Q_ENUM(BarStyle)

    explicit ProgressWait(QWidget *parent = nullptr);
    ~ProgressWait() override;

protected:
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawArc(QPainter *painter);
    void drawRoundCircle(QPainter *painter);
    void drawPie(QPainter *painter);
    void drawLine(QPainter *painter);
    void drawRing(QPainter *painter);
    void drawSingleCircle(QPainter *painter);
    void drawDoubleCircle(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    bool clockWise;
    bool showPercent;
    int currentValue;
    int maxValue;
    int interval;

    BarStyle barStyle;
    QColor background;
    QColor foreground;
    QColor textColor;

    // The two pulsing discs: radii between the bounds, each growing or shrinking.
    int minRadius;
    int maxRadius;
    int offsetRadius;
    int leftRadius;
    int rightRadius;
    bool leftIncrease;
    bool rightIncrease;

    ShownTimer *timer;
    // The pictures of the steps drawn so far.  A look is the step and, for the pulsing discs,
    // their two radii: the timer runs through the same dozen or so looks over and over, each
    // drawn once.
    std::unique_ptr<KeptPictures<QPair<int, QPair<int, int>>>> frames;

    static double degreesToRadians(double degrees);
    double turn() const;
    void resetDoubleCircle();
    void pulseDoubleCircle();
    void changeFace();
    int timerInterval() const;

private Q_SLOTS:
    void updateValue();

public:
    bool getClockWise() const;
    bool getShowPercent() const;
    int getCurrentValue() const;
    int getMaxValue() const;
    int getInterval() const;

    BarStyle getBarStyle() const;
    QColor getBackground() const;
    QColor getForeground() const;
    QColor getTextColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setClockWise(bool clockWise);
    void setShowPercent(bool showPercent);
    // Any step is drawn; the timer carries one past maxValue back to 0.
    void setCurrentValue(int currentValue);
    // The last step, and the number of dots and spokes: values below 1 are ignored.  A new
    // one starts the count again from 0.
    void setMaxValue(int maxValue);
    // Milliseconds per step, taking effect at once, 0 taken as 1; a negative interval is ignored.
    void setInterval(int interval);

    // A value that is not one of the looks is ignored.
    void setBarStyle(const BarStyle &barStyle);
    void setBackground(const QColor &background);
    void setForeground(const QColor &foreground);
    void setTextColor(const QColor &textColor);
};

#endif // PROGRESSWAIT_H
