#ifndef GAUGEPERCENT_H
#define GAUGEPERCENT_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class GaugeValue;

// A flat round gauge in one colour: a thick round-capped arc, full up to the value and
// translucent beyond it, a disc riding on the arc at the value, thin ticks, scale numbers,
// the value as a percentage of the range (or as a number) and a title below it.
// setBaseColor recolours the whole gauge from one colour.  The value jumps; nothing moves.
class ZEBWIDGETS_EXPORT GaugePercent : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    Q_PROPERTY(int scaleMajor READ getScaleMajor WRITE setScaleMajor) // major divisions of the scale
    Q_PROPERTY(int scaleMinor READ getScaleMinor WRITE setScaleMinor) // minor divisions in each major division
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle) // degrees clockwise from six o'clock to the scale's start
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle) // degrees clockwise from the scale's end to six o'clock

    // The base colour comes before the colours it presets: a form sets its properties in
    // this order, so a colour chosen after the base colour stays chosen.
    Q_PROPERTY(QColor baseColor READ getBaseColor WRITE setBaseColor)
    Q_PROPERTY(QColor arcColor READ getArcColor WRITE setArcColor)
    Q_PROPERTY(QColor scaleColor READ getScaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor scaleNumColor READ getScaleNumColor WRITE setScaleNumColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor titleColor READ getTitleColor WRITE setTitleColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)

    Q_PROPERTY(bool percent READ getPercent WRITE setPercent)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)

public:
    explicit GaugePercent(QWidget *parent = nullptr);
    ~GaugePercent() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    void drawArc(QPainter *painter);
    void drawCircle(QPainter *painter);
    void drawScale(QPainter *painter);
    void drawScaleNum(QPainter *painter);
    void drawValue(QPainter *painter);
    void drawTitle(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range and value
    int precision;

    int scaleMajor;
    int scaleMinor;
    int startAngle;
    int endAngle;

    QColor arcColor;
    QColor scaleColor;
    QColor scaleNumColor;
    QColor textColor;
    QColor titleColor;
    QColor baseColor;
    QColor bgColor;

    bool percent;
    QString title;

    QFont valueFont;  // the widget font at 30 px
    QFont titleFont;  // the widget font at 20 px
    std::unique_ptr<FaceCache> face; // the whole gauge: nothing moves between setters
    double faceValue;                // the value the face was painted for

    void changeFace();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;

    int getScaleMajor() const;
    int getScaleMinor() const;
    int getStartAngle() const;
    int getEndAngle() const;

    QColor getArcColor() const;
    QColor getScaleColor() const;
    QColor getScaleNumColor() const;
    QColor getTextColor() const;
    QColor getTitleColor() const;
    QColor getBaseColor() const;
    QColor getBgColor() const;

    bool getPercent() const;
    QString getTitle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored; otherwise the value is
    // pulled into the new range through setValue (signal included).
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does.  This is the
    // library's own rule (QAbstractSlider lets the ends meet): the range never empties, as
    // drawing divides by its span.
    void setRange(double minValue, double maxValue);
    void setRange(int minValue, int maxValue);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);

    // Clamps into the range and emits valueChanged with the stored value truncated toward
    // zero.  The equality test comes before clamping.
    void setValue(double value);
    void setValue(int value);

    // Takes at most 3 decimals; larger values are ignored.
    void setPrecision(int precision);

    // Divisions of 0 or less are ignored.
    void setScaleMajor(int scaleMajor);
    void setScaleMinor(int scaleMinor);
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);

    void setArcColor(const QColor &arcColor);
    void setScaleColor(const QColor &scaleColor);
    void setScaleNumColor(const QColor &scaleNumColor);
    void setTextColor(const QColor &textColor);
    void setTitleColor(const QColor &titleColor);
    // Stores the colour and gives it to the arc, value and title, to the ticks and the
    // rest of the arc at alpha 100 and to the scale numbers at alpha 200.  The background
    // keeps its colour.
    void setBaseColor(const QColor &baseColor);
    void setBgColor(const QColor &bgColor);

    void setPercent(bool percent);
    void setTitle(const QString &title);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // GAUGEPERCENT_H
