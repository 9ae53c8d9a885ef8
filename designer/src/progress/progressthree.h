#ifndef PROGRESSTHREE_H
#define PROGRESSTHREE_H

#include "zebwidgets_global.h"

#include <QWidget>

// A horizontal bar split into three coloured segments whose widths follow three
// non-negative shares, each segment optionally labelled with its share or its percentage,
// under a rounded clip whose radius (and the text size) can follow the height.
class ZEBWIDGETS_EXPORT ProgressThree : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int value1 READ getValue1 WRITE setValue1)
    Q_PROPERTY(int value2 READ getValue2 WRITE setValue2)
    Q_PROPERTY(int value3 READ getValue3 WRITE setValue3)
    Q_PROPERTY(QColor color1 READ getColor1 WRITE setColor1)
    Q_PROPERTY(QColor color2 READ getColor2 WRITE setColor2)
    Q_PROPERTY(QColor color3 READ getColor3 WRITE setColor3)

    Q_PROPERTY(int radius READ getRadius WRITE setRadius)
    Q_PROPERTY(bool autoRadius READ getAutoRadius WRITE setAutoRadius)
    Q_PROPERTY(bool showValue READ getShowValue WRITE setShowValue)
    Q_PROPERTY(bool showPercent READ getShowPercent WRITE setShowPercent)
    Q_PROPERTY(bool autoFont READ getAutoFont WRITE setAutoFont)

    Q_PROPERTY(double borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

public:
    explicit ProgressThree(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawValue1(QPainter *painter);
    void drawValue2(QPainter *painter);
    void drawValue3(QPainter *painter);
    void drawBorder(QPainter *painter);

private:
    int value1;
    int value2;
    int value3;
    QColor color1;
    QColor color2;
    QColor color3;

    int radius;
    bool autoRadius;
    bool showValue;
    bool showPercent;
    bool autoFont;

    double borderWidth;
    QColor borderColor;
    QColor bgColor;
    QColor textColor;

    // The pixel widths of the segments, written by the segment steps of each paint for the
    // steps after them.
    int width1;
    int width2;
    int width3;

    // While autoRadius is on, the radius becomes half the height; called as a paint begins.
    void followHeight();
    void drawSegment(QPainter *painter, int value, int left, int width, const QColor &color);
    double ratio(int value) const;

public:
    int getValue1() const;
    int getValue2() const;
    int getValue3() const;
    QColor getColor1() const;
    QColor getColor2() const;
    QColor getColor3() const;

    int getRadius() const;
    bool getAutoRadius() const;
    bool getShowValue() const;
    bool getShowPercent() const;
    bool getAutoFont() const;

    double getBorderWidth() const;
    QColor getBorderColor() const;
    QColor getBgColor() const;
    QColor getTextColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Negative shares are ignored.
    void setValue1(int value1);
    void setValue2(int value2);
    void setValue3(int value3);
    void setColor1(const QColor &color1);
    void setColor2(const QColor &color2);
    void setColor3(const QColor &color3);

    // Replaced by half the height on every paint while autoRadius is on.
    void setRadius(int radius);
    void setAutoRadius(bool autoRadius);
    void setShowValue(bool showValue);
    // Only with showValue: the segments then show their percentages.
    void setShowPercent(bool showPercent);
    void setAutoFont(bool autoFont);

    // 0 or less draws no border; a width that is not finite is ignored.
    void setBorderWidth(double borderWidth);
    void setBorderColor(const QColor &borderColor);
    void setBgColor(const QColor &bgColor);
    void setTextColor(const QColor &textColor);
};

#endif // PROGRESSTHREE_H
