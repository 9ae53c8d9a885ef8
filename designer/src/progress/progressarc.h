#ifndef PROGRESSARC_H
#define PROGRESSARC_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;

// A horseshoe-shaped progress indicator: a thick round-capped arc open at the bottom whose
// coloured part grows clockwise from the lower left end, the rest of the track in a base
// colour, the value or percentage below the centre and a title above it.
class ZEBWIDGETS_EXPORT ProgressArc : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    // the opening's left half: degrees clockwise from six o'clock to the arc's start
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle)
    // the opening's right half: degrees counter-clockwise from six o'clock to the arc's end
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle)

    Q_PROPERTY(QColor arcColor READ getArcColor WRITE setArcColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor titleColor READ getTitleColor WRITE setTitleColor)
    Q_PROPERTY(QColor baseColor READ getBaseColor WRITE setBaseColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)

    Q_PROPERTY(bool percent READ getPercent WRITE setPercent)
    Q_PROPERTY(int arcWidth READ getArcWidth WRITE setArcWidth)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)

public:
    explicit ProgressArc(QWidget *parent = nullptr);
    ~ProgressArc() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawArc(QPainter *painter);
    void drawValue(QPainter *painter);
    void drawTitle(QPainter *painter);

private:
    double minValue;
    double maxValue;
    double value;
    int precision;

    int startAngle;
    int endAngle;

    QColor arcColor;
    QColor textColor;
    QColor titleColor;
    QColor baseColor;
    QColor bgColor;

    bool percent;
    int arcWidth;
    QString title;

    QFont valueFont; // the application's default family at 40 px
    QFont titleFont; // the same at 25 px

    std::unique_ptr<FaceCache> face; // the whole figure, repainted when something changes

    void changeFace();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;

    int getStartAngle() const;
    int getEndAngle() const;

    QColor getArcColor() const;
    QColor getTextColor() const;
    QColor getTitleColor() const;
    QColor getBaseColor() const;
    QColor getBgColor() const;

    bool getPercent() const;
    int getArcWidth() const;
    QString getTitle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range with a bound that is not finite, or whose minimum is not below its maximum, is
    // ignored; otherwise the value is pulled into the new range through setValue (signal
    // included).
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does.  This is the
    // library's own rule (QAbstractSlider lets the ends meet): the range never empties, as
    // drawing divides by its span.
    void setRange(double minValue, double maxValue);
    void setRange(int minValue, int maxValue);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);

    // Ignores a value that is not finite; clamps any other into the range and emits
    // valueChanged with the stored value truncated toward zero.  The equality test comes before
    // clamping.
    void setValue(double value);
    void setValue(int value);

    // Takes at most 3 decimals; larger values are ignored.
    void setPrecision(int precision);

    // Openings at the bottom, in degrees from six o'clock: left clockwise, right
    // counter-clockwise.
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);

    void setArcColor(const QColor &arcColor);
    void setTextColor(const QColor &textColor);
    void setTitleColor(const QColor &titleColor);
    void setBaseColor(const QColor &baseColor);
    // Qt::transparent fills nothing behind the arc.
    void setBgColor(const QColor &bgColor);

    void setPercent(bool percent);
    // Only 1 to 30 is accepted.
    void setArcWidth(int arcWidth);
    void setTitle(const QString &title);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // PROGRESSARC_H
