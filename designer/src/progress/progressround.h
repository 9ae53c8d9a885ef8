#ifndef PROGRESSROUND_H
#define PROGRESSROUND_H

#include "zebwidgets_global.h"

#include <QGradient>
#include <QWidget>

#include <memory>

class CacheHooks;
class KeptImage;
class PixelPlace;

// A round progress indicator in three styles: a donut (a pie over a base disc with an
// inner disc that leaves a ring), a plain pie, or a thin arc on a thin circle.  The text in
// the middle shows the value, the percentage or the size of the range by a format token.
// The figure is drawn into a square image the size of the smaller side, with the pixels of
// the screen it is shown on, and centred.
class ZEBWIDGETS_EXPORT ProgressRound : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor baseColor READ getBaseColor WRITE setBaseColor)
    Q_PROPERTY(QColor innerBgColor READ getInnerBgColor WRITE setInnerBgColor)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor progressColor READ getProgressColor WRITE setProgressColor)

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)

    // where the arc starts: degrees counter-clockwise from three o'clock (90 is twelve o'clock)
    Q_PROPERTY(double nullPosition READ getNullPosition WRITE setNullPosition)
    Q_PROPERTY(double outlinePenWidth READ getOutlinePenWidth WRITE setOutlinePenWidth)
    Q_PROPERTY(double dataPenWidth READ getDataPenWidth WRITE setDataPenWidth)

    Q_PROPERTY(BarStyle barStyle READ getBarStyle WRITE setBarStyle)
    Q_PROPERTY(QString format READ getFormat WRITE setFormat)
    // grows clockwise from nullPosition (false: counter-clockwise)
    Q_PROPERTY(bool clockWise READ getClockWise WRITE setClockWise)

public:
    enum BarStyle : int {
        BarStyle_Donut = 0, // a pie over a base disc, with an inner disc
        BarStyle_Pie = 1,   // a plain pie over the base disc
        BarStyle_Line = 2   // a thin arc on a thin circle
    };
    Q_ENUM(BarStyle)

    explicit ProgressRound(QWidget *parent = nullptr);
    ~ProgressRound() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter, const QRectF &baseRect);
    void drawBase(QPainter *painter, const QRectF &baseRect);
    void drawProgress(QPainter *painter, const QRectF &baseRect);
    void calculateInnerRect(const QRectF &baseRect, double outerRadius, QRectF &innerRect, double &innerRadius);
    void drawInnerBackground(QPainter *painter, const QRectF &innerRect);
    void drawValue(QPainter *painter, const QRectF &innerRect, double innerRadius);

private:
    QColor bgColor;
    QColor textColor;
    QColor baseColor;
    QColor innerBgColor;
    QColor borderColor;
    QColor progressColor;

    double minValue;
    double maxValue;
    double value;
    int precision;

    double nullPosition;
    double outlinePenWidth;
    double dataPenWidth;

    BarStyle barStyle;
    QString format;
    bool clockWise;

    QGradientStops gradientData;

    // The drawn figure, kept until a property, the size, the pixel ratio or the place of its
    // corner within a pixel changes.
    std::unique_ptr<KeptImage> figure;
    int figureSide = 0; // of the figure, in widget pixels
    // The figure is a picture of its own whatever is kept: its conical gradient stretches
    // over that picture (StretchToDeviceMode), and the picture is drawn smoothed at the
    // figure's corner, which lies between two pixels of a screen at a ratio such as 1.5.
    // Keeping it keeps what each paint draws.  The holders keep what is drawn on the widget
    // and paint on the widget past their bounds or between pixels, where the gradient would
    // stretch over the widget instead.  Past its own bound it is made for each paint.
    std::unique_ptr<CacheHooks> figureHooks; // drops the figure on a new look, frees it while hidden

    void rebuildDataBrushIfNeeded();
    void paintFigure(const PixelPlace &place, const QRect &box);
    void changeFigure();

public:
    QColor getBgColor() const;
    QColor getTextColor() const;
    QColor getBaseColor() const;
    QColor getInnerBgColor() const;
    QColor getBorderColor() const;
    QColor getProgressColor() const;

    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    int getPrecision() const;

    double getNullPosition() const;
    double getOutlinePenWidth() const;
    double getDataPenWidth() const;

    BarStyle getBarStyle() const;
    QString getFormat() const;
    bool getClockWise() const;

    QGradientStops getGradientData() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setBgColor(const QColor &bgColor);
    void setTextColor(const QColor &textColor);
    void setBaseColor(const QColor &baseColor);
    void setInnerBgColor(const QColor &innerBgColor);
    void setBorderColor(const QColor &borderColor);
    void setProgressColor(const QColor &progressColor);

    // A range with a bound that is not finite, or whose minimum is not below its maximum, is
    // ignored; otherwise the value is pulled into the new range.
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does.  This is the
    // library's own rule (QAbstractSlider lets the ends meet): the range never empties, as
    // drawing divides by its span.
    void setRange(double minValue, double maxValue);
    void setRange(int minValue, int maxValue);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);

    // Ignores a value that is not finite; clamps any other into the range; nothing is emitted.
    void setValue(double value);
    void setValue(int value);

    // Negative values are ignored.
    void setPrecision(int precision);

    // A number that is not finite is ignored.
    void setNullPosition(double nullPosition);
    void setOutlinePenWidth(double outlinePenWidth);
    void setDataPenWidth(double dataPenWidth);

    // A value that is not one of the styles is ignored.
    void setBarStyle(const BarStyle &barStyle);
    // "%v" the value, "%p" the percentage, "%m" the size of the range; anything else shows
    // no text.
    void setFormat(const QString &format);
    void setClockWise(bool clockWise);

    // Stops of a conical gradient handed to the palette's Highlight role, for styles and
    // children that read it; the figure itself does not use them.
    void setGradientData(const QGradientStops &gradientData);
};

#endif // PROGRESSROUND_H
