#ifndef GAUGELPM_H
#define GAUGELPM_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class GaugeValue;
template <typename Key> class KeyedFace;

// A round flow-rate meter whose face is a push button: a bezel with a pie that fills
// clockwise from twelve o'clock with the value, a button ring that turns dark while it is
// pressed, two fixed marks, and the value, a title and a unit in the middle.  Every press
// emits clicked().
class ZEBWIDGETS_EXPORT GaugeLpm : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)

    Q_PROPERTY(QString title READ getTitle WRITE setTitle)
    Q_PROPERTY(QString unit READ getUnit WRITE setUnit)

    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor percentColor READ getPercentColor WRITE setPercentColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

public:
    explicit GaugeLpm(QWidget *parent = nullptr);
    ~GaugeLpm() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawCircle(QPainter *painter, int radius, const QColor &color1, const QColor &color2);
    void drawPercent(QPainter *painter);
    void drawLine(QPainter *painter);
    void drawPointer(QPainter *painter);
    void drawText(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range and value; the meter does not glide

    QString title;
    QString unit;

    QColor bgColor;
    QColor percentColor;
    QColor textColor;

    bool pressed;      // a button is held since a press
    QPointF lastPoint; // where the last press was, in widget pixels
    bool inCircle;     // whether lastPoint lies on the button face

    std::unique_ptr<KeyedFace<double>> picture; // everything, until the value or the look moves

    double twoPtDistance(const QPointF &pt1, const QPointF &pt2) const;
    QString valueText() const;
    void changeFace();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;

    QString getTitle() const;
    QString getUnit() const;

    QColor getBgColor() const;
    QColor getPercentColor() const;
    QColor getTextColor() const;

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

    void setTitle(const QString &title);
    void setUnit(const QString &unit);

    void setBgColor(const QColor &bgColor);
    void setPercentColor(const QColor &percentColor);
    void setTextColor(const QColor &textColor);

Q_SIGNALS:
    void valueChanged(int value);
    void clicked();
};

#endif // GAUGELPM_H
