#ifndef WAVEPLOT_H
#define WAVEPLOT_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <QRgb>

#include <array>
#include <memory>

class CoverageLayer;
class FaceCache;
class PixelPlace;
class ShownTimer;

// Two translucent filled sine waves of one colour, the second shifted by half the width,
// rolling sideways: every repaint advances their common phase, and the timer that `start()`
// and `stop()` control only asks for repaints.
class ZEBWIDGETS_EXPORT WavePlot : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int interval READ getInterval WRITE setInterval) // milliseconds between repaints while running
    Q_PROPERTY(double waterHeight READ getWaterHeight WRITE setWaterHeight)
    Q_PROPERTY(double waterDensity READ getWaterDensity WRITE setWaterDensity)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)

public:
    explicit WavePlot(QWidget *parent = nullptr);
    ~WavePlot() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawLine(QPainter *painter);

private:
    int interval;
    double waterHeight;
    double waterDensity;
    QColor lineColor;
    QColor bgColor;

    double offset; // common phase of both waves, in radians
    ShownTimer *timer;

    // The background with the stretch below the lowest trough, which both waves cover
    // whole in every frame: only the band the crests and troughs sweep is drawn anew.
    std::unique_ptr<FaceCache> ground;
    // The waves of each phase seen, written through their kept coverage: the phase comes
    // back to 0 after half the width, so the same few hundred frames repeat.
    std::unique_ptr<CoverageLayer> waves;
    int phase; // paints since the phase was last 0, which keys the kept coverage
    QColor shadedColor;
    std::array<QRgb, 256> backShade;
    std::array<QRgb, 256> frontShade;
    double calmLine(const PixelPlace &place) const;
    // Moves the phase on by one paint.
    void advance();
    // The outlines of both waves at the current phase, closed down to row `bottom`.
    void outlines(QPolygonF *first, QPolygonF *second, double bottom) const;
    // Fills both waves at the current phase down to the widget's bottom.
    void fillWaves(QPainter *painter) const;
    void changeGround();

public:
    int getInterval() const;
    double getWaterHeight() const;
    double getWaterDensity() const;
    QColor getLineColor() const;
    QColor getBgColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void start();
    void stop();

    // Below 10 ms is ignored.  A running timer restarts with the new interval.
    void setInterval(int interval);
    // Above 0.1 is ignored; 0 flattens the waves and a negative height mirrors them.
    void setWaterHeight(double waterHeight);
    void setWaterDensity(double waterDensity);
    void setLineColor(const QColor &lineColor);
    void setBgColor(const QColor &bgColor);
};

#endif // WAVEPLOT_H
