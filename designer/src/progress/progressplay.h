#ifndef PROGRESSPLAY_H
#define PROGRESSPLAY_H

#include "zebwidgets_global.h"

#include <QWidget>

// The progress bar of a media player: over a rounded background, the loaded part and in
// front of it the played part, both growing from the left edge.  The played amount never
// exceeds the loaded one, nor the loaded amount the whole: a new amount above its bound is
// refused, and a lowered bound takes the amounts above it down with it.
class ZEBWIDGETS_EXPORT ProgressPlay : public QWidget
{
    Q_OBJECT

    // Each amount is declared after the one that bounds it: a form sets its properties in
    // this order, and an amount above its bound is refused.
    Q_PROPERTY(int valueAll READ getValueAll WRITE setValueAll)
    Q_PROPERTY(int valueLoad READ getValueLoad WRITE setValueLoad)
    Q_PROPERTY(int valuePlay READ getValuePlay WRITE setValuePlay)

    Q_PROPERTY(QColor colorPlay READ getColorPlay WRITE setColorPlay)
    Q_PROPERTY(QColor colorLoad READ getColorLoad WRITE setColorLoad)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

    Q_PROPERTY(int radius READ getRadius WRITE setRadius)
    Q_PROPERTY(bool autoRadius READ getAutoRadius WRITE setAutoRadius)
    Q_PROPERTY(bool showProgressRadius READ getShowProgressRadius WRITE setShowProgressRadius)

    Q_PROPERTY(double borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)

public:
    explicit ProgressPlay(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawValueLoad(QPainter *painter);
    void drawValuePlay(QPainter *painter);
    void drawBorder(QPainter *painter);

private:
    int valueAll;
    int valuePlay;
    int valueLoad;

    QColor colorPlay;
    QColor colorLoad;
    QColor bgColor;
    QColor textColor;

    int radius;
    bool autoRadius;
    bool showProgressRadius;

    double borderWidth;
    QColor borderColor;

    // While autoRadius is on, the radius becomes half the height; called as a paint begins.
    void followHeight();
    void drawPart(QPainter *painter, int value, const QColor &color);

public:
    int getValueAll() const;
    int getValuePlay() const;
    int getValueLoad() const;

    QColor getColorPlay() const;
    QColor getColorLoad() const;
    QColor getBgColor() const;
    QColor getTextColor() const;

    int getRadius() const;
    bool getAutoRadius() const;
    bool getShowProgressRadius() const;

    double getBorderWidth() const;
    QColor getBorderColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // The whole; refused when negative.  Loaded and played amounts above it come down to it.
    void setValueAll(int valueAll);
    // Refused when negative or above the loaded amount: nothing is played before it loads.
    void setValuePlay(int valuePlay);
    // Refused when negative or above the whole.  A played amount above it comes down to it.
    void setValueLoad(int valueLoad);

    void setColorPlay(const QColor &colorPlay);
    void setColorLoad(const QColor &colorLoad);
    void setBgColor(const QColor &bgColor);
    // Stored and returned only: the bar draws no text.
    void setTextColor(const QColor &textColor);

    // Replaced by half the height on every paint while autoRadius is on.
    void setRadius(int radius);
    void setAutoRadius(bool autoRadius);
    // Rounds the parts' own ends too; otherwise only the clip rounds their left ends.
    void setShowProgressRadius(bool showProgressRadius);

    // 0 or less draws no border; a width that is not finite is ignored.
    void setBorderWidth(double borderWidth);
    void setBorderColor(const QColor &borderColor);
};

#endif // PROGRESSPLAY_H
