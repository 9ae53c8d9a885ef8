#ifndef MAGICPOOL_H
#define MAGICPOOL_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <memory>

template <typename Key> class KeptPictures;
class ShownTimer;

// A click ripple: a mouse press starts a circle at the pressed point that grows by 2 pixels
// every 20 ms and vanishes when it reaches `maxRadius`.  A new press restarts it there.
class ZEBWIDGETS_EXPORT MagicPool : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int maxRadius READ getMaxRadius WRITE setMaxRadius)
    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)

public:
    explicit MagicPool(QWidget *parent = nullptr);
    ~MagicPool() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    int maxRadius;
    int borderWidth;
    QColor borderColor;
    QColor bgColor;

    bool rippleVisible; // a ripple is running
    int radius;         // of the running ripple
    QPoint lastPoint;   // its centre: where the mouse was last pressed
    ShownTimer *timer;
    // The ripple at each radius it grows through, drawn once round its centre and blitted
    // wherever the next click puts it.
    std::unique_ptr<KeptPictures<int>> sprites;

    void changeSprites();

private Q_SLOTS:
    void updateValue();

public:
    int getMaxRadius() const;
    int getBorderWidth() const;
    QColor getBorderColor() const;
    QColor getBgColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Taken by a running ripple at its next step.
    void setMaxRadius(int maxRadius);
    // The pen is held to 0 (a one-pixel line) .. 32767 pixels when drawn.
    void setBorderWidth(int borderWidth);
    void setBorderColor(const QColor &borderColor);
    void setBgColor(const QColor &bgColor);
};

#endif // MAGICPOOL_H
