#ifndef SCANTANTAN_H
#define SCANTANTAN_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include <memory>

template <typename Key> class KeptPictures;
class ScanEdges;
class QConicalGradient;
class QSequentialAnimationGroup;
class ShownTimer;
class SweepDisc;

// A round avatar in the middle of a radar sweep that turns all the time.  A click on the
// avatar sends out a ring that grows toward the edge of the sweep while it thins and fades,
// and makes the avatar pulse (grow, shrink, settle).  Drawn in a 200 x 200 design box.
class ZEBWIDGETS_EXPORT ScanTanTan : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QPixmap image READ getImage WRITE setImage)
    Q_PROPERTY(int imageBorderWidth READ getImageBorderWidth WRITE setImageBorderWidth)
    Q_PROPERTY(QColor imageBorderColor READ getImageBorderColor WRITE setImageBorderColor)

    Q_PROPERTY(int scanRadius READ getScanRadius WRITE setScanRadius)
    Q_PROPERTY(int scanWidth READ getScanWidth WRITE setScanWidth)
    Q_PROPERTY(int ringWidth READ getRingWidth WRITE setRingWidth)
    Q_PROPERTY(int scanStep READ getScanStep WRITE setScanStep) // degrees the sweep turns per 15 ms tick
    Q_PROPERTY(int ringStep READ getRingStep WRITE setRingStep) // growth of each ring's radius per 15 ms tick, in design units

    Q_PROPERTY(QColor scanColor READ getScanColor WRITE setScanColor)
    Q_PROPERTY(QColor ringColor READ getRingColor WRITE setRingColor)

public:
    // One expanding ring, in design units.
    struct Ring
    {
        int radius;
        float width;
        int alpha;   // drawn with an opacity of 255 minus this
    };

    explicit ScanTanTan(QWidget *parent = nullptr);
    ~ScanTanTan() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawScan(QPainter *painter);
    void drawRing(QPainter *painter);
    void drawImage(QPainter *painter);

private:
    QPixmap image;
    int imageBorderWidth;
    QColor imageBorderColor;

    int scanRadius;
    int scanWidth;
    int ringWidth;
    int scanStep;
    int ringStep;

    QColor scanColor;
    QColor ringColor;

    bool pressed;        // a press landed on the avatar and is not released yet
    int imageRadius;     // presses within it count; new rings start at it
    int currentRadius;   // the avatar's radius, moved by the pulse
    int scanAngle;       // start of the sweep, degrees
    QList<Ring> rings;   // oldest first
    QSequentialAnimationGroup *animationGroup; // the pulse
    ShownTimer *timer;

    std::unique_ptr<SweepDisc> sweep;
    // The avatar with its border at each radius the pulse passes through (the scaled, clipped
    // picture and its round border cost many times a blit), and a ring at each radius, width
    // and opacity it passes through (an antialiased circle of a wide pen costs more than the
    // rest of a frame together), by its radius, its opacity and the bits of its width.
    std::unique_ptr<KeptPictures<int>> avatars;
    std::unique_ptr<KeptPictures<QPair<QPair<int, int>, quint32>>> ringSprites;
    std::unique_ptr<ScanEdges> edges;

    void transformToDesign(QPainter *painter) const;
    QConicalGradient sweepGradient() const;
    QRectF sweepRect() const;
    QRect avatarBox() const;
    QRect designBox(double reach) const;
    QRect tickBox() const;
    void changeAvatar();

private Q_SLOTS:
    void changeScan();
    void changeRing();
    void updateImage(const QVariant &value);

private:
    static double twoPtDistance(const QPointF &pt1, const QPointF &pt2);

public:
    QPixmap getImage() const;
    int getImageBorderWidth() const;
    QColor getImageBorderColor() const;

    int getScanRadius() const;
    int getScanWidth() const;
    int getRingWidth() const;
    int getScanStep() const;
    int getRingStep() const;

    QColor getScanColor() const;
    QColor getRingColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A null pixmap is ignored; any other is taken even when it equals the stored one.
    void setImage(const QPixmap &image);
    void setImageBorderWidth(int imageBorderWidth);
    void setImageBorderColor(const QColor &imageBorderColor);

    // Rings vanish when they reach the sweep's radius; at 0 or below at the next tick.
    void setScanRadius(int scanRadius);
    void setScanWidth(int scanWidth);
    void setRingWidth(int ringWidth);
    // Degrees the sweep turns clockwise per tick.
    void setScanStep(int scanStep);
    // Growth of every ring's radius per tick.
    void setRingStep(int ringStep);

    void setScanColor(const QColor &scanColor);
    void setRingColor(const QColor &ringColor);
};

#endif // SCANTANTAN_H
