#ifndef GAUGECOMPASSPAN_H
#define GAUGECOMPASSPAN_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;

// A flat compass panel: a filled disc in a coloured border ring, four dots just outside the
// ring at the cardinal points, the direction characters inside it, a ring-shaped pointer
// with a triangular tip turned to the heading, the heading in whole degrees in large digits
// and, below it, the name of its direction sector.  No animation, no interaction.
class ZEBWIDGETS_EXPORT GaugeCompassPan : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor northDotColor READ getNorthDotColor WRITE setNorthDotColor)
    Q_PROPERTY(QColor otherDotColor READ getOtherDotColor WRITE setOtherDotColor)
    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)

public:
    explicit GaugeCompassPan(QWidget *parent = nullptr);
    ~GaugeCompassPan() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawFourDots(QPainter *painter);
    void drawFourText(QPainter *painter);
    void drawPointer(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    double value;
    QColor bgColor;
    QColor textColor;
    QColor borderColor;
    int borderWidth;
    QColor northDotColor;
    QColor otherDotColor;
    QColor pointerColor;

    std::unique_ptr<FaceCache> face; // the whole panel: nothing on it moves between settings
    void changeFace();
    double drawnBorderWidth() const;
    double panelSide() const;

public:
    double getValue() const;
    QColor getBgColor() const;
    QColor getTextColor() const;
    QColor getBorderColor() const;
    int getBorderWidth() const;
    QColor getNorthDotColor() const;
    QColor getOtherDotColor() const;
    QColor getPointerColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Any heading is taken: cut to whole degrees toward zero and brought into 0 to 359 (370
    // is 10, -90 is 270).  The panel reports nothing.
    void setValue(double value);
    void setBgColor(const QColor &bgColor);
    void setTextColor(const QColor &textColor);
    void setBorderColor(const QColor &borderColor);
    // Widens the ring inward; 0 draws no ring.
    void setBorderWidth(int borderWidth);
    void setNorthDotColor(const QColor &northDotColor);
    void setOtherDotColor(const QColor &otherDotColor);
    void setPointerColor(const QColor &pointerColor);

Q_SIGNALS:
    // Declared for connections made by name; the panel never emits it.
    void valueChanged(double value);
};

#endif // GAUGECOMPASSPAN_H
