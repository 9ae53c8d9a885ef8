#ifndef WAVELINE_H
#define WAVELINE_H

#include "zebwidgets_global.h"

#include <QLinearGradient>
#include <QPen>
#include <QVector>
#include <QWidget>

class ShownTimer;

// A series of integer values drawn as a polyline over a gradient; when a new series
// arrives, every drawn point climbs or sinks toward its new value by `step` each 10 ms, so
// the line flows from one shape to the next.  The timer runs only while a point moves.
class ZEBWIDGETS_EXPORT WaveLine : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(int step READ getStep WRITE setStep) // value each point moves per 10 ms tick
    Q_PROPERTY(int space READ getSpace WRITE setSpace) // kept only: the drawing does not use it
    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)

public:
    explicit WaveLine(QWidget *parent = nullptr);
    ~WaveLine() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawLine(QPainter *painter);

private:
    int maxValue;
    int step;
    int space;
    QColor bgColorStart;
    QColor bgColorEnd;
    QColor lineColor;

    QVector<int> targetData;  // the values last handed over
    QVector<int> currentData; // the values as drawn, as long as targetData
    ShownTimer *timer;
    QLinearGradient bgGradient;
    QPen linePen;

private Q_SLOTS:
    void updateData();

public:
    int getMaxValue() const;
    int getStep() const;
    int getSpace() const;
    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    QColor getLineColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Drawn points keep their place at their index; new points start at 0 and surplus ones
    // are dropped.  The points then move toward the new values.
    void setData(const QVector<int> &dataVec);

    void setMaxValue(int maxValue);
    // A step of 0 or less is ignored: the points would never arrive.
    void setStep(int step);
    // Stored only; it does not affect the drawing.
    void setSpace(int space);
    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);
    void setLineColor(const QColor &lineColor);
};

#endif // WAVELINE_H
