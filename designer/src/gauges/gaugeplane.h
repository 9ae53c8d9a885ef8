#ifndef GAUGEPLANE_H
#define GAUGEPLANE_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;

// An aircraft attitude indicator: inside a two-ring bezel a sky disc carries the ground cut
// off by a straight horizon.  `degValue` (-180 to 180) turns the horizon, the ground, the
// bank pointer and the pitch ladder about the centre; `rollValue` (-100 to 100) moves the
// horizon and the ladder down (or up, when negative).  A fixed bank scale along the upper
// rim, a glass highlight and the aircraft symbol with its stand stay put.  Display only.
class ZEBWIDGETS_EXPORT GaugePlane : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QColor borderOutColorStart READ getBorderOutColorStart WRITE setBorderOutColorStart)
    Q_PROPERTY(QColor borderOutColorEnd READ getBorderOutColorEnd WRITE setBorderOutColorEnd)
    Q_PROPERTY(QColor borderInColorStart READ getBorderInColorStart WRITE setBorderInColorStart)
    Q_PROPERTY(QColor borderInColorEnd READ getBorderInColorEnd WRITE setBorderInColorEnd)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor planeColor READ getPlaneColor WRITE setPlaneColor)
    Q_PROPERTY(QColor glassColor READ getGlassColor WRITE setGlassColor)
    Q_PROPERTY(QColor scaleColor READ getScaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)
    Q_PROPERTY(QColor handleColor READ getHandleColor WRITE setHandleColor)
    Q_PROPERTY(int degValue READ getDegValue WRITE setDegValue) // turn of the horizon in degrees, -180 to 180
    Q_PROPERTY(int rollValue READ getRollValue WRITE setRollValue) // shift of the horizon, -100 to 100 (positive moves it down)

public:
    explicit GaugePlane(QWidget *parent = nullptr);
    ~GaugePlane() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBorderOut(QPainter *painter);
    void drawBorderIn(QPainter *painter);
    void drawBg(QPainter *painter);
    void drawPlane(QPainter *painter);
    void drawGlass(QPainter *painter);
    void drawScale(QPainter *painter);
    void drawLine(QPainter *painter);
    void drawPointer(QPainter *painter);
    void drawHandle(QPainter *painter);

private:
    QColor borderOutColorStart;
    QColor borderOutColorEnd;
    QColor borderInColorStart;
    QColor borderInColorEnd;
    QColor bgColor;
    QColor planeColor;
    QColor glassColor;
    QColor scaleColor;
    QColor lineColor;
    QColor textColor;
    QColor pointerColor;
    QColor handleColor;
    int degValue;
    int rollValue;

    std::unique_ptr<FaceCache> face; // the whole indicator: nothing on it moves between settings
    void changeFace();

public:
    QColor getBorderOutColorStart() const;
    QColor getBorderOutColorEnd() const;
    QColor getBorderInColorStart() const;
    QColor getBorderInColorEnd() const;
    QColor getBgColor() const;
    QColor getPlaneColor() const;
    QColor getGlassColor() const;
    QColor getScaleColor() const;
    QColor getLineColor() const;
    QColor getTextColor() const;
    QColor getPointerColor() const;
    QColor getHandleColor() const;
    int getDegValue() const;
    int getRollValue() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setBorderOutColorStart(const QColor &borderOutColorStart);
    void setBorderOutColorEnd(const QColor &borderOutColorEnd);
    void setBorderInColorStart(const QColor &borderInColorStart);
    void setBorderInColorEnd(const QColor &borderInColorEnd);
    // The sky fades from the colour at alpha 255 to alpha 150; its own alpha is not used.
    void setBgColor(const QColor &bgColor);
    void setPlaneColor(const QColor &planeColor);
    // The highlight has alphas of its own; the colour's alpha is not used.
    void setGlassColor(const QColor &glassColor);
    void setScaleColor(const QColor &scaleColor);
    void setLineColor(const QColor &lineColor);
    // Stored and returned only: the ladder's numbers are drawn in the line colour.
    void setTextColor(const QColor &textColor);
    void setPointerColor(const QColor &pointerColor);
    void setHandleColor(const QColor &handleColor);
    // A bank outside -180 to 180 is ignored, keeping the stored one.
    void setDegValue(int degValue);
    // A pitch outside -100 to 100 is ignored, keeping the stored one.
    void setRollValue(int rollValue);
};

#endif // GAUGEPLANE_H
