#ifndef LIGHTPOINT_H
#define LIGHTPOINT_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QWidget>

#include <memory>

template <typename Key> class KeptPictures;
class ShownTimer;

// A soft glowing dot: a radial gradient of `bgColor` whose translucent part brightens and
// fades by `step` on every paint, repainted by a timer every `interval` ms.
class ZEBWIDGETS_EXPORT LightPoint : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int step READ getStep WRITE setStep) // change of the glow at each paint, one breathing step
    Q_PROPERTY(int interval READ getInterval WRITE setInterval) // milliseconds between breathing ticks
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)

public:
    explicit LightPoint(QWidget *parent = nullptr);
    ~LightPoint() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);

private:
    void drawGlow(QPainter *painter, int offset) const;
    void followInterval();

    int step;
    int interval;
    QColor bgColor;

    int offset;      // brightness added to the translucent stops, 0 to 70 with the defaults
    bool increasing; // the offset is on its way up
    ShownTimer *timer;
    // The glow of each breathing offset, drawn once: the default breath has eight offsets.
    std::unique_ptr<KeptPictures<int>> frames;

public:
    int getStep() const;
    int getInterval() const;
    QColor getBgColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setStep(int step);
    // Milliseconds between the timer's repaints, 0 taken as 1; a negative one stops the timer.
    void setInterval(int interval);
    void setBgColor(const QColor &bgColor);
};

#endif // LIGHTPOINT_H
