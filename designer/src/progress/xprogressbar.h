#ifndef XPROGRESSBAR_H
#define XPROGRESSBAR_H

#include "zebwidgets_global.h"

#include <QBrush>
#include <QProgressBar>

// A QProgressBar painted entirely by itself: a rounded background, the value part growing
// from the left edge under a rounded clip, the value as centred text and an optional
// border.  Range, value and valueChanged are the base's; this adds the appearance.  Before
// a value is set (the base's reset state) the bar shows neither a value part nor a text.
class ZEBWIDGETS_EXPORT XProgressBar : public QProgressBar
{
    Q_OBJECT

    Q_PROPERTY(QBrush valueBrush READ getValueBrush WRITE setValueBrush)
    Q_PROPERTY(QColor valueColor READ getValueColor WRITE setValueColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

    Q_PROPERTY(int radius READ getRadius WRITE setRadius)
    Q_PROPERTY(bool autoRadius READ getAutoRadius WRITE setAutoRadius)
    Q_PROPERTY(bool showProgressRadius READ getShowProgressRadius WRITE setShowProgressRadius)

    Q_PROPERTY(double borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)

public:
    explicit XProgressBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawValue(QPainter *painter);
    void drawBorder(QPainter *painter);

private:
    QBrush valueBrush;
    QColor valueColor;
    QColor bgColor;
    QColor textColor;

    int radius;
    bool autoRadius;
    bool showProgressRadius;

    double borderWidth;
    QColor borderColor;

    // While autoRadius is on, the radius becomes half the height; called as a paint begins.
    void followHeight();

public:
    QBrush getValueBrush() const;
    QColor getValueColor() const;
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
    // Any brush but Qt::NoBrush fills the value part, over valueColor.
    void setValueBrush(const QBrush &valueBrush);
    void setValueColor(const QColor &valueColor);
    void setBgColor(const QColor &bgColor);
    void setTextColor(const QColor &textColor);

    // Replaced by half the height on every paint while autoRadius is on.
    void setRadius(int radius);
    void setAutoRadius(bool autoRadius);
    // Rounds the value part's own end too; otherwise only the clip rounds its left end.
    void setShowProgressRadius(bool showProgressRadius);

    // 0 or less draws no border; a width that is not finite is ignored.
    void setBorderWidth(double borderWidth);
    void setBorderColor(const QColor &borderColor);
};

#endif // XPROGRESSBAR_H
