#ifndef GAUGECOMPASS_H
#define GAUGECOMPASS_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class GaugeValue;
template <typename Key> class KeyedFace;

// A compass: a red crown ring, a dark dial with N, E, S and W and marks at the diagonals, a
// raised two-tone cover and a needle of two coloured halves turned to a heading of 0 to 360
// degrees, clockwise from the top, with the heading written on the centre cap.  A new
// heading jumps into place or, with `animation` on, the needle turns there in steps of
// `animationStep` every 10 ms, through the numeric difference (never across north).
class ZEBWIDGETS_EXPORT GaugeCompass : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // degrees turned per 10 ms tick while gliding

    Q_PROPERTY(QColor crownColorStart READ getCrownColorStart WRITE setCrownColorStart)
    Q_PROPERTY(QColor crownColorEnd READ getCrownColorEnd WRITE setCrownColorEnd)

    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)

    Q_PROPERTY(QColor darkColor READ getDarkColor WRITE setDarkColor)
    Q_PROPERTY(QColor lightColor READ getLightColor WRITE setLightColor)

    Q_PROPERTY(QColor foreground READ getForeground WRITE setForeground)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

    Q_PROPERTY(QColor northPointerColor READ getNorthPointerColor WRITE setNorthPointerColor)
    Q_PROPERTY(QColor southPointerColor READ getSouthPointerColor WRITE setSouthPointerColor)

    Q_PROPERTY(QColor centerColorStart READ getCenterColorStart WRITE setCenterColorStart)
    Q_PROPERTY(QColor centerColorEnd READ getCenterColorEnd WRITE setCenterColorEnd)

public:
    explicit GaugeCompass(QWidget *parent = nullptr);
    ~GaugeCompass() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    void drawCrownCircle(QPainter *painter);
    void drawBgCircle(QPainter *painter);
    void drawScale(QPainter *painter);
    void drawScaleNum(QPainter *painter);
    void drawCoverOuterCircle(QPainter *painter);
    void drawCoverInnerCircle(QPainter *painter);
    void drawCoverCenterCircle(QPainter *painter);
    void drawPointer(QPainter *painter);
    void drawCenterCircle(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // heading (0 to 360), drawn heading, animation
    int precision;

    QColor crownColorStart;
    QColor crownColorEnd;
    QColor bgColorStart;
    QColor bgColorEnd;
    QColor darkColor;
    QColor lightColor;
    QColor foreground;
    QColor textColor;
    QColor northPointerColor;
    QColor southPointerColor;
    QColor centerColorStart;
    QColor centerColorEnd;

    QFont letterFont; // the widget font at 15 px, bold
    QFont valueFont;  // the widget font at 11 px, bold
    std::unique_ptr<FaceCache> face;           // crown, dial, letters and the cover under the needle
    std::unique_ptr<KeyedFace<double>> needle; // the needle on the face, until it moves
    std::unique_ptr<KeyedFace<QString>> cover; // centre cap and heading over the needle
    void changeFonts();
    void changeFace();
    QString valueText() const;

private Q_SLOTS:
    void updateValue();

public:
    double getValue() const;
    int getPrecision() const;

    bool getAnimation() const;
    double getAnimationStep() const;

    QColor getCrownColorStart() const;
    QColor getCrownColorEnd() const;
    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    QColor getDarkColor() const;
    QColor getLightColor() const;
    QColor getForeground() const;
    QColor getTextColor() const;
    QColor getNorthPointerColor() const;
    QColor getSouthPointerColor() const;
    QColor getCenterColorStart() const;
    QColor getCenterColorEnd() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Clamps into 0 to 360 (no wrap-around), emits valueChanged with the stored heading
    // truncated toward zero, then turns the needle.  The equality test comes before clamping.
    void setValue(double value);
    void setValue(int value);
    // Decimals of the heading text, at most 3.
    void setPrecision(int precision);

    void setAnimation(bool animation);
    // A step of 0 or less is ignored: the needle would never arrive.
    void setAnimationStep(double animationStep);

    void setCrownColorStart(const QColor &crownColorStart);
    void setCrownColorEnd(const QColor &crownColorEnd);
    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);
    void setDarkColor(const QColor &darkColor);
    void setLightColor(const QColor &lightColor);
    void setForeground(const QColor &foreground);
    void setTextColor(const QColor &textColor);
    void setNorthPointerColor(const QColor &northPointerColor);
    void setSouthPointerColor(const QColor &southPointerColor);
    void setCenterColorStart(const QColor &centerColorStart);
    void setCenterColorEnd(const QColor &centerColorEnd);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // GAUGECOMPASS_H
