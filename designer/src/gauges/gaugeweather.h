#ifndef GAUGEWEATHER_H
#define GAUGEWEATHER_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class FaceCache;
template <typename Key> class KeyedFace;
template <typename Key> class KeptPictures;
class GaugeValue;
class WeatherIcons;

// A round weather display: an outer ring shows a percentage (the humidity, say) filled from
// the start of its scale, an inner ring a signed temperature filled from its zero point, in
// one colour from zero up and another below zero.  Inside, a weather icon recoloured to the
// temperature's colour and the two values as text.  Both rings can glide to new values.
class ZEBWIDGETS_EXPORT GaugeWeather : public QWidget
{
    Q_OBJECT

    // Each ring's value is declared after its range: a form sets its properties in this order,
    // and a ring refuses a value outside its range.
    Q_PROPERTY(double outerMinValue READ getOuterMinValue WRITE setOuterMinValue)
    Q_PROPERTY(double outerMaxValue READ getOuterMaxValue WRITE setOuterMaxValue)
    Q_PROPERTY(double outerValue READ getOuterValue WRITE setOuterValue)
    // degrees clockwise from six o'clock to the outer scale's start
    Q_PROPERTY(int outerStartAngle READ getOuterStartAngle WRITE setOuterStartAngle)
    // degrees clockwise from the outer scale's end to six o'clock
    Q_PROPERTY(int outerEndAngle READ getOuterEndAngle WRITE setOuterEndAngle)
    Q_PROPERTY(QColor outerRingBgColor READ getOuterRingBgColor WRITE setOuterRingBgColor)
    Q_PROPERTY(QColor outerRingColor READ getOuterRingColor WRITE setOuterRingColor)

    Q_PROPERTY(double innerMinValue READ getInnerMinValue WRITE setInnerMinValue)
    Q_PROPERTY(double innerMaxValue READ getInnerMaxValue WRITE setInnerMaxValue)
    Q_PROPERTY(double innerValue READ getInnerValue WRITE setInnerValue)
    // degrees clockwise from six o'clock to the inner scale's start
    Q_PROPERTY(int innerStartAngle READ getInnerStartAngle WRITE setInnerStartAngle)
    // degrees clockwise from the inner scale's end to six o'clock
    Q_PROPERTY(int innerEndAngle READ getInnerEndAngle WRITE setInnerEndAngle)
    Q_PROPERTY(QColor innerRingBgColor READ getInnerRingBgColor WRITE setInnerRingBgColor)
    Q_PROPERTY(QColor innerRingNegativeColor READ getInnerNegativeColor WRITE setInnerNegativeColor)
    Q_PROPERTY(QColor innerRingPositiveColor READ getInnerPositiveColor WRITE setInnerPositiveColor)

    Q_PROPERTY(int innerScaleMajor READ getInnerScaleMajor WRITE setInnerScaleMajor) // divisions of the inner scale's numbers
    Q_PROPERTY(int innerScaleMinor READ getInnerScaleMinor WRITE setInnerScaleMinor) // kept only: nothing is drawn from it
    Q_PROPERTY(QColor innerScaleColor READ getInnerScaleColor WRITE setInnerScaleColor)
    Q_PROPERTY(QColor innerScaleNumColor READ getInnerScaleNumColor WRITE setInnerScaleNumColor)

    Q_PROPERTY(QColor centerPixMapNegativeColor READ getCenterPixMapNegativeColor WRITE setCenterPixMapNegativeColor)
    Q_PROPERTY(QColor centerPixMapPositiveColor READ getCenterPixMapPositiveColor WRITE setCenterPixMapPositiveColor)

    Q_PROPERTY(QColor outerValueTextColor READ getOuterValueTextColor WRITE setOuterValueTextColor)
    Q_PROPERTY(QColor innerNegativeValueTextColor READ getInnerNegativeValueTextColor WRITE setInnerNegativeValueTextColor)
    Q_PROPERTY(QColor innerPositiveValueTextColor READ getInnerPositiveValueTextColor WRITE setInnerPositiveValueTextColor)

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // value moved per 10 ms tick, on both rings

    Q_PROPERTY(WeatherType weatherType READ getWeatherType WRITE setWeatherType)

public:
    enum WeatherType : int {
        WeatherType_SUNNY = 0,
        WeatherType_RAINY = 1,
        WeatherType_SNOWY = 2,
        WeatherType_CLOUDY = 3,
        WeatherType_WINDY = 4,
        WeatherType_SNOWY_RAINY = 5,
        WeatherType_HAIL = 6,
        WeatherType_LIGHTNING = 7,
        WeatherType_FOG = 8,
        WeatherType_PARTLYCLOUDY = 9
    };
    Q_ENUM(WeatherType)

    explicit GaugeWeather(QWidget *parent = nullptr);
    ~GaugeWeather() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    void drawOuterRingBg(QPainter *painter);
    void drawOuterRing(QPainter *painter);
    void drawInnerRingBg(QPainter *painter);
    void drawInnerRing(QPainter *painter);
    void drawInnerRingScaleNum(QPainter *painter);
    void drawCenterPixMap(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> outer; // the outer ring's range, set and drawn value
    int outerStartAngle;
    int outerEndAngle;
    QColor outerRingBgColor;
    QColor outerRingColor;

    std::unique_ptr<GaugeValue> inner; // the inner ring's
    int innerStartAngle;
    int innerEndAngle;
    QColor innerRingBgColor;
    QColor innerRingNegativeColor; // from zero up, despite the name
    QColor innerRingPositiveColor; // below zero

    int innerScaleMajor;
    int innerScaleMinor;
    QColor innerScaleColor;
    QColor innerScaleNumColor;

    QColor centerPixMapNegativeColor;
    QColor centerPixMapPositiveColor;

    QColor outerValueTextColor;
    QColor innerNegativeValueTextColor;
    QColor innerPositiveValueTextColor;

    WeatherType weatherType;
    QString iconPath;

    QFont valueFont;                     // the widget font at 12 px
    std::unique_ptr<WeatherIcons> icons;           // each icon recoloured once per colour
    std::unique_ptr<FaceCache> face;               // tracks and numbers
    std::unique_ptr<KeptPictures<bool>> iconLooks; // the icon in each of its two colours
    // Each ring's arc with its text, which lie apart from the other's: drawn straight while
    // the ring's value moves, so a gliding frame pays for nothing more, and kept once a paint
    // finds the value where the last one left it, so a gauge at rest blits it.
    std::unique_ptr<KeyedFace<double>> outerLayer;
    std::unique_ptr<KeyedFace<double>> innerLayer;
    // The value texts, kept for the last few texts shown: Qt draws text straight onto an
    // image without premultiplied alpha in other colours than into a layer.
    std::unique_ptr<KeptPictures<QString>> textLooks;
    void drawKeptText(QPainter *painter, const QString &text, const QRectF &box, void (GaugeWeather::*step)(QPainter *));
    QRectF humidityBox() const;
    QRectF temperatureBox() const;

    bool belowZero() const;
    void changeFonts();
    void changeFace();
    QString humidityText() const;
    QString temperatureText() const;
    void drawHumidity(QPainter *painter);
    void drawTemperature(QPainter *painter);

private Q_SLOTS:
    void updateOuterValue();
    void updateInnerValue();

public:
    double getOuterValue() const;
    double getOuterMinValue() const;
    double getOuterMaxValue() const;
    int getOuterStartAngle() const;
    int getOuterEndAngle() const;
    QColor getOuterRingBgColor() const;
    QColor getOuterRingColor() const;

    double getInnerValue() const;
    double getInnerMinValue() const;
    double getInnerMaxValue() const;
    int getInnerStartAngle() const;
    int getInnerEndAngle() const;
    QColor getInnerRingBgColor() const;
    QColor getInnerNegativeColor() const;
    QColor getInnerPositiveColor() const;

    int getInnerScaleMajor() const;
    int getInnerScaleMinor() const;
    QColor getInnerScaleColor() const;
    QColor getInnerScaleNumColor() const;

    QColor getCenterPixMapNegativeColor() const;
    QColor getCenterPixMapPositiveColor() const;

    QColor getOuterValueTextColor() const;
    QColor getInnerNegativeValueTextColor() const;
    QColor getInnerPositiveValueTextColor() const;

    bool getAnimation() const;
    double getAnimationStep() const;

    WeatherType getWeatherType() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A value outside the ring's range, or not a number, is ignored rather than clamped.
    // Both rings report through the one valueChanged.
    void setOuterValue(double outerValue);
    // A range whose minimum is not below its maximum is ignored; a value left outside the
    // new range moves to its nearer end through setOuterValue (signal included).  A bound set
    // on its own onto or past the other one pushes the other to one unit beyond it: a minimum
    // of 150 on 0..100 gives 150..151, as stepping up to 150 does.  This is the library's own
    // rule (QAbstractSlider lets the ends meet): the range never empties, as drawing divides
    // by its span.  The inner ring's range setters go the same way.
    void setOuterRange(double minValue, double maxValue);
    void setOuterMinValue(double outerMinValue);
    void setOuterMaxValue(double outerMaxValue);
    void setOuterStartAngle(int outerStartAngle);
    void setOuterEndAngle(int outerEndAngle);
    void setOuterRingBgColor(const QColor &outerRingBgColor);
    void setOuterRingColor(const QColor &outerRingColor);

    void setInnerValue(double innerValue);
    void setInnerRange(double minValue, double maxValue);
    void setInnerMinValue(double innerMinValue);
    void setInnerMaxValue(double innerMaxValue);
    void setInnerStartAngle(int innerStartAngle);
    void setInnerEndAngle(int innerEndAngle);
    void setInnerRingBgColor(const QColor &innerRingBgColor);
    // The arc's colour from zero up.
    void setInnerNegativeColor(const QColor &innerNegativeColor);
    // The arc's colour below zero.
    void setInnerPositiveColor(const QColor &innerPositiveColor);
    // Code that uic generates calls set<Property>(): the same setters under the property's name.
    void setInnerRingNegativeColor(const QColor &color) { setInnerNegativeColor(color); }
    void setInnerRingPositiveColor(const QColor &color) { setInnerPositiveColor(color); }

    // Divisions of the inner scale's numbers; below 1 is ignored.
    void setInnerScaleMajor(int innerScaleMajor);
    // Stored and returned only: the inner scale draws no ticks.
    void setInnerScaleMinor(int innerScaleMinor);
    void setInnerScaleColor(const QColor &innerScaleColor);
    void setInnerScaleNumColor(const QColor &innerScaleNumColor);

    void setCenterPixMapNegativeColor(const QColor &centerPixMapNegativeColor);
    void setCenterPixMapPositiveColor(const QColor &centerPixMapPositiveColor);

    void setOuterValueTextColor(const QColor &outerValueTextColor);
    void setInnerNegativeValueTextColor(const QColor &innerNegativeValueTextColor);
    void setInnerPositiveValueTextColor(const QColor &innerPositiveValueTextColor);

    // Both rings glide, each on its own timer.
    void setAnimation(bool animation);
    // A step of 0 or less is ignored: the glide would never arrive.
    void setAnimationStep(double animationStep);

    // A value that is not an enumerator is ignored.
    void setWeatherType(const WeatherType &weatherType);

Q_SIGNALS:
    void valueChanged(double value);
};

#endif // GAUGEWEATHER_H
