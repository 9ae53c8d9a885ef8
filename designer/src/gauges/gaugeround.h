#ifndef GAUGEROUND_H
#define GAUGEROUND_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
class GaugeValue;
template <typename Key> class KeyedFace;
class ShownTimer;

// A round percentage dial: 100 short bars around the rim, of which the share of the range
// that the value covers is lit, three discs inside (the middle one a conical gradient), the
// value with its unit over the centre and the range's ends at the bottom.  Every new value
// relights the bars from none, one every 10 ms, while the value text counts up with them.
class ZEBWIDGETS_EXPORT GaugeRound : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    Q_PROPERTY(int angle READ getAngle WRITE setAngle)
    Q_PROPERTY(QString unit READ getUnit WRITE setUnit)

    Q_PROPERTY(QColor usedColor READ getUsedColor WRITE setUsedColor)
    Q_PROPERTY(QColor freeColor READ getFreeColor WRITE setFreeColor)

    Q_PROPERTY(QColor rangeTextColor READ getRangeTextColor WRITE setRangeTextColor)
    Q_PROPERTY(QColor valueTextColor READ getValueTextColor WRITE setValueTextColor)

    Q_PROPERTY(QColor valueBgColor READ getValueBgColor WRITE setValueBgColor)
    Q_PROPERTY(QColor outBgColor READ getOutBgColor WRITE setOutBgColor)
    Q_PROPERTY(QColor centerBgColorStart READ getCenterBgColorStart WRITE setCenterBgColorStart)
    Q_PROPERTY(QColor centerBgColorEnd READ getCenterBgColorEnd WRITE setCenterBgColorEnd)

public:
    explicit GaugeRound(QWidget *parent = nullptr);
    ~GaugeRound() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    void drawDial(QPainter *painter);
    void drawBgOut(QPainter *painter);
    void drawBgRound(QPainter *painter);
    void drawBgCenter(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range and value
    int precision;
    int angle;
    QString unit;

    QColor usedColor;
    QColor freeColor;
    QColor rangeTextColor;
    QColor valueTextColor;
    QColor valueBgColor;
    QColor outBgColor;
    QColor centerBgColorStart;
    QColor centerBgColorEnd;

    double currentPercent; // bars lit now, counting up to targetPercent
    double targetPercent;  // the share of the range the value covers, in percent
    ShownTimer *timer;

    QFont valueFont; // the widget font at 30 px
    QFont rangeFont; // the widget font at 15 px
    std::unique_ptr<FaceCache> face;           // discs and the range texts
    std::unique_ptr<KeyedFace<double>> bars;   // the bars with the face, until the lit count moves
    std::unique_ptr<KeyedFace<QString>> cover; // the value text
    void changeFonts();
    void changeFace();
    void relight();
    QString valueText() const;

private Q_SLOTS:
    void updateValue();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;
    double getAngle() const;
    QString getUnit() const;

    QColor getUsedColor() const;
    QColor getFreeColor() const;
    QColor getRangeTextColor() const;
    QColor getValueTextColor() const;
    QColor getValueBgColor() const;
    QColor getOutBgColor() const;
    QColor getCenterBgColorStart() const;
    QColor getCenterBgColorEnd() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored.  Otherwise a value left
    // outside is pulled in through setValue (signal included); a value inside relights the
    // bars for the new range without a signal.
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does.  This is the
    // library's own rule (QAbstractSlider lets the ends meet): the range never empties, as
    // drawing divides by its span.
    void setRange(double minValue, double maxValue);
    void setRange(int minValue, int maxValue);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);

    // Clamps into the range, emits valueChanged with the stored value truncated toward zero
    // and relights the bars from none.  The equality test comes before clamping.
    void setValue(double value);
    void setValue(int value);

    // Degrees between six o'clock and the first bar, in whole degrees; above 180 the bars
    // run the other way.
    void setAngle(double angle);
    // Decimals of the value text, at most 3.
    void setPrecision(int precision);
    void setUnit(const QString &unit);

    void setUsedColor(const QColor &usedColor);
    void setFreeColor(const QColor &freeColor);
    void setRangeTextColor(const QColor &rangeTextColor);
    void setValueTextColor(const QColor &valueTextColor);
    void setValueBgColor(const QColor &valueBgColor);
    void setOutBgColor(const QColor &outBgColor);
    void setCenterBgColorStart(const QColor &centerBgColorStart);
    void setCenterBgColorEnd(const QColor &centerBgColorEnd);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // GAUGEROUND_H
