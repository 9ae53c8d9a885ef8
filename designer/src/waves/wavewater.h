#ifndef WAVEWATER_H
#define WAVEWATER_H

#include "zebwidgets_global.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <vector>

class ShownTimer;

// A picture under water: a click drops a stone whose circular ripples spread across the
// picture, bend it by refraction and die out, after which the plain picture is shown again
// and the timer stops.  The water is an integer height field with one cell per pixel.
class ZEBWIDGETS_EXPORT WaveWater : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int damping READ getDamping WRITE setDamping)
    Q_PROPERTY(int refractive READ getRefractive WRITE setRefractive)
    Q_PROPERTY(int stoneSize READ getStoneSize WRITE setStoneSize)
    Q_PROPERTY(int stoneWeight READ getStoneWeight WRITE setStoneWeight)
    Q_PROPERTY(QPixmap image READ getImage WRITE setImage)

public:
    explicit WaveWater(QWidget *parent = nullptr);
    ~WaveWater() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    int damping;
    int refractive;
    int stoneSize;
    int stoneWeight;
    QPixmap image;

    // The picture and its distorted copy, both in the 32-bit format that draws fastest (with
    // premultiplied alpha when the picture has any): rendering copies whole pixels.
    QImage sourceImage;  // the picture, read when rendering
    QImage renderImage;  // the distorted picture, drawn while the water moves
    int imageWidth;
    int imageHeight;
    // Heights stored row by row: cell (x, y) at y * imageWidth + x.
    std::vector<int> currentHeights;
    std::vector<int> previousHeights;

    bool stopped; // the water is calm and the plain picture is shown
    bool pressed;
    QPoint pressPoint;
    ShownTimer *timer; // ripples only while shown
    void spread(bool render);

private Q_SLOTS:
    void drawImage();
    void waveSpread();
    void waveRender();
    void dropStone(int x, int y, int stoneSize, int stoneWeight);

public:
    int getDamping() const;
    int getRefractive() const;
    int getStoneSize() const;
    int getStoneWeight() const;
    QPixmap getImage() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Shifts of the simulation; only their low five bits count.
    void setDamping(int damping);
    void setRefractive(int refractive);
    // Ignored below 5.
    void setStoneSize(int stoneSize);
    // Ignored below 5 and above 1024.
    void setStoneWeight(int stoneWeight);
    // Ignored for a null pixmap; otherwise the water under the new picture is calm (all
    // heights 0).  The new picture shows from the next repaint on.
    void setImage(const QPixmap &pixmap);
};

#endif // WAVEWATER_H
