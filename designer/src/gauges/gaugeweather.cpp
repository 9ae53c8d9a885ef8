#include "gaugeweather.h"

#include "cache/cachebounds.h"
#include "cache/facecache.h"
#include "cache/keptpictures.h"
#include "drawing/designbox.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "values/enumvalue.h"

#include <QDomDocument>
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

#include <map>
#include <utility>

// The weather icons, recoloured: each icon is a single-colour drawing whose `path` elements
// carry the colour in their `fill` attribute.  Reading, parsing and recolouring an icon
// costs far more than drawing it, so each (icon, colour) pair is made once and kept.
class WeatherIcons
{
public:
    QSvgRenderer *renderer(const QString &path, const QColor &color)
    {
        const Key key(path, color.rgb());
        auto found = renderers.find(key);
        if (found == renderers.end()) {
            // A gauge shows one icon in one of two colours at a time; only a run of new
            // colours or icons fills the store, and it starts again then.
            if (renderers.size() >= 16) {
                renderers.clear();
            }
            found = renderers.emplace(key, std::make_unique<QSvgRenderer>(recoloured(path, color))).first;
        }
        return found->second.get();
    }

private:
    using Key = std::pair<QString, QRgb>;
    std::map<Key, std::unique_ptr<QSvgRenderer>> renderers;

    // Sets `attribute` to `value` on `element` and every element below it whose tag is `tag`.
    static void setColor(QDomElement element, const QString &tag, const QString &attribute, const QString &value)
    {
        if (element.tagName() == tag) {
            element.setAttribute(attribute, value);
        }
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isElement()) {
                setColor(child.toElement(), tag, attribute, value);
            }
        }
    }

    // "#rrggbb": the colour without its alpha.
    static QString rgb2HexStr(const QColor &color)
    {
        return QColor(color.rgb()).name();
    }

    // The icon's document with every path filled in `color`; an icon that cannot be read or
    // parsed gives an empty document, which draws nothing.
    static QByteArray recoloured(const QString &path, const QColor &color)
    {
        QDomDocument document;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            document.setContent(file.readAll());
            file.close();
        }
        setColor(document.documentElement(), QStringLiteral("path"), QStringLiteral("fill"), rgb2HexStr(color));
        return document.toByteArray(1);
    }
};

// The icon of each weather, in the order of WeatherType.
static const char *const iconNames[] = {
    "sunny", "rainy", "snowy", "cloudy", "windy", "snowy-rainy", "hail", "lightning", "fog", "partlycloudy",
};

static QString iconPathOf(GaugeWeather::WeatherType type)
{
    return QStringLiteral(":/svg/weather-%1.svg").arg(QLatin1String(iconNames[int(type)]));
}

GaugeWeather::GaugeWeather(QWidget *parent)
    : QWidget(parent)
    , outer(new GaugeValue(this, true, 2))
    , outerStartAngle(0)
    , outerEndAngle(0)
    , outerRingBgColor(250, 250, 250)
    , outerRingColor(34, 163, 169)
    , inner(new GaugeValue(this, true, 2))
    , innerStartAngle(0)
    , innerEndAngle(135)
    , innerRingBgColor(250, 250, 250)
    , innerRingNegativeColor(252, 81, 90)
    , innerRingPositiveColor(0, 254, 254)
    , innerScaleMajor(2)
    , innerScaleMinor(0)
    , innerScaleColor(255, 255, 255)
    , innerScaleNumColor(255, 255, 255)
    , centerPixMapNegativeColor(252, 81, 90)
    , centerPixMapPositiveColor(0, 254, 254)
    , outerValueTextColor(34, 163, 169)
    , innerNegativeValueTextColor(252, 81, 90)
    , innerPositiveValueTextColor(0, 254, 254)
    , weatherType(WeatherType_SUNNY)
    , iconPath(iconPathOf(WeatherType_SUNNY))
    , icons(new WeatherIcons)
    , face(new FaceCache(true))
    , iconLooks(new KeptPictures<bool>)
    , outerLayer(new KeyedFace<double>(true, KeyedFace<double>::WhileMoving::PaintStraight))
    , innerLayer(new KeyedFace<double>(true, KeyedFace<double>::WhileMoving::PaintStraight))
    , textLooks(new KeptPictures<QString>(CacheBounds::ValueTexts, KeptImage::Cut::Whole,
                                          KeptPictures<QString>::WhenFull::StartAgain))
{
    inner->setRange(-50, 50);
    connect(outer->timer, &QTimer::timeout, this, &GaugeWeather::updateOuterValue);
    connect(inner->timer, &QTimer::timeout, this, &GaugeWeather::updateInnerValue);
    setFont(QFont(QStringLiteral("Arial"), 9));
    changeFonts();
}

GaugeWeather::~GaugeWeather() = default;

// The value texts take the widget's family at a size of their own.
void GaugeWeather::changeFonts()
{
    valueFont = font();
    valueFont.setPixelSize(12);
}

// The tracks and numbers are blitted until a setting changes, the icon from a picture kept
// for each of its colours; each ring's arc and text is drawn straight while its value
// moves and blitted once it rests.
void GaugeWeather::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    face->draw(&painter, this, [this](QPainter *p) {
        toDesignBox(p, this);
        drawOuterRingBg(p);
        drawInnerRingBg(p);
        drawInnerRingScaleNum(p);
    });

    const int side = qMin(width(), height());
    QTransform toBox;
    toBox.translate(width() / 2, height() / 2);
    toBox.scale(side / 200.0, side / 200.0);
    // A pixel to spare round the icon's box for its antialiased edges.
    const QRect iconBox = toBox.mapRect(QRectF(-50, -25, 50, 50)).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (!iconBox.isEmpty()) {
        iconLooks->draw(&painter, this, belowZero(), iconBox, [this](QPainter *p) {
            toDesignBox(p, this);
            drawCenterPixMap(p);
        });
    }

    // The texts are measured only when a layer is drawn: a gauge at rest blits its layers
    // without looking up the font or shaping a text.
    outerLayer->draw(&painter, this, outer->currentValue, [this](QPainter *p) {
        toDesignBox(p, this);
        drawOuterRing(p);
        drawKeptText(p, humidityText(), humidityBox(), &GaugeWeather::drawHumidity);
    });
    innerLayer->draw(&painter, this, inner->currentValue, [this](QPainter *p) {
        toDesignBox(p, this);
        drawInnerRing(p);
        drawKeptText(p, temperatureText(), temperatureBox(), &GaugeWeather::drawTemperature);
    });
}

// Draws a value text with `step` from a picture kept for it; `box` holds the text in the
// design box.  Only the last few texts are kept (a glide shows each of its texts once): past
// them the texts kept start again.
void GaugeWeather::drawKeptText(QPainter *painter, const QString &text, const QRectF &box,
                                void (GaugeWeather::*step)(QPainter *))
{
    // Glyphs may reach a little past their advance: a few pixels to spare all round.
    const QRect pixels = painter->transform().mapRect(box).toAlignedRect().adjusted(-3, -3, 3, 3);
    textLooks->draw(painter, this, text, pixels, [this, step](QPainter *p) {
        toDesignBox(p, this);
        (this->*step)(p);
    });
}

// The value font follows a new widget font, set here or inherited from the parent; the kept
// pictures drawn in it are dropped as for any new font.
void GaugeWeather::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        changeFonts();
    }
    QWidget::changeEvent(event);
}

// The temperature's sign picks the colours: the ones named Negative serve zero and up.
bool GaugeWeather::belowZero() const
{
    return inner->currentValue < 0;
}

// A ring's arc, 13 wide and flat ended, starting `from` degrees along its scale and sweeping
// `span` degrees counter-clockwise (clockwise when negative), back toward the scale's start.
static void drawRingArc(QPainter *painter, const QRectF &rect, const GaugeScale &scale, double from, double span,
                        const QColor &color)
{
    painter->save();
    painter->setPen(QPen(QBrush(color), 13, Qt::SolidLine, Qt::FlatCap, Qt::MPenJoinStyle));
    painter->setBrush(Qt::NoBrush);
    painter->drawArc(rect, scale.arcStart(from, 0), GaugeScale::arcSpan(span));
    painter->restore();
}

static const QRectF outerRect(-93, -93, 185, 185);
static const QRectF innerRect(-77, -77, 154, 154);

void GaugeWeather::drawOuterRingBg(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(outerStartAngle, outerEndAngle);
    drawRingArc(painter, outerRect, scale, scale.span, scale.span, outerRingBgColor);
}

// Fills clockwise from the start of the scale.
void GaugeWeather::drawOuterRing(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(outerStartAngle, outerEndAngle);
    const double length = outer->drawnFraction() * scale.span;
    drawRingArc(painter, outerRect, scale, length, length, outerRingColor);
}

void GaugeWeather::drawInnerRingBg(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(innerStartAngle, innerEndAngle);
    drawRingArc(painter, innerRect, scale, scale.span, scale.span, innerRingBgColor);
}

// Fills from the zero point of the scale: clockwise toward its end from zero up,
// counter-clockwise toward its start below zero.  A range that does not hold zero has its
// zero point at the nearer end, so the arc always starts on the scale.
void GaugeWeather::drawInnerRing(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(innerStartAngle, innerEndAngle);
    const double minValue = inner->minValue;
    const double maxValue = inner->maxValue;
    const double value = inner->currentValue;
    const double zero = qBound(minValue, 0.0, maxValue);
    const double zeroAngle = inner->fraction(zero) * scale.span;

    double span = 0;
    if (value >= zero) {
        if (maxValue > zero) {
            span = -(value - zero) / (maxValue - zero) * (scale.span - zeroAngle);
        }
    } else if (zero > minValue) {
        span = (zero - value) / (zero - minValue) * zeroAngle;
    }
    drawRingArc(painter, innerRect, scale, zeroAngle, span, belowZero() ? innerRingPositiveColor : innerRingNegativeColor);
}

void GaugeWeather::drawInnerRingScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(innerScaleNumColor);
    GaugeScale::round(innerStartAngle, innerEndAngle).drawNumbers(painter, 60, innerScaleMajor, inner->minValue,
        inner->maxValue, [](double number) { return QString::number(number, 'f', 0); });
    painter->restore();
}

// The icon in the temperature's colour, in a 50 x 50 box left of the centre.
void GaugeWeather::drawCenterPixMap(QPainter *painter)
{
    const QColor &color = belowZero() ? centerPixMapPositiveColor : centerPixMapNegativeColor;
    icons->renderer(iconPath, color)->render(painter, QRectF(-50, -25, 50, 50));
}

// The outer value just below the centre line, the temperature just above it, both starting
// 5 right of the centre.
void GaugeWeather::drawValue(QPainter *painter)
{
    drawHumidity(painter);
    drawTemperature(painter);
}

QString GaugeWeather::humidityText() const
{
    return QStringLiteral("h: %1%").arg(QString::number(outer->currentValue, 'f', 0));
}

QString GaugeWeather::temperatureText() const
{
    return QStringLiteral("t: %1%2℃").arg(belowZero() ? QStringLiteral("-") : QStringLiteral("+"),
                                          QString::number(qAbs(inner->currentValue), 'f', 0));
}

void GaugeWeather::drawHumidity(QPainter *painter)
{
    painter->save();
    painter->setFont(valueFont);
    painter->setPen(outerValueTextColor);
    painter->drawText(humidityBox(), Qt::AlignHCenter | Qt::AlignTop, humidityText());
    painter->restore();
}

// Where the value texts lie in the design box: right of the centre, the humidity below the
// centre line and the temperature above it, each as wide as its text in the value font.
QRectF GaugeWeather::humidityBox() const
{
    const QFontMetricsF metrics(valueFont, this);
    return QRectF(5, 0, metrics.horizontalAdvance(humidityText()), metrics.height());
}

QRectF GaugeWeather::temperatureBox() const
{
    const QFontMetricsF metrics(valueFont, this);
    return QRectF(5, -metrics.height(), metrics.horizontalAdvance(temperatureText()), metrics.height());
}

void GaugeWeather::drawTemperature(QPainter *painter)
{
    painter->save();
    painter->setFont(valueFont);
    painter->setPen(belowZero() ? innerPositiveValueTextColor : innerNegativeValueTextColor);
    painter->drawText(temperatureBox(), Qt::AlignHCenter | Qt::AlignVCenter, temperatureText());
    painter->restore();
}

void GaugeWeather::updateOuterValue()
{
    outer->step();
}

void GaugeWeather::updateInnerValue()
{
    inner->step();
}

void GaugeWeather::changeFace()
{
    face->invalidate();
    iconLooks->clear();
    textLooks->clear();
    outerLayer->invalidate();
    innerLayer->invalidate();
    update();
}

double GaugeWeather::getOuterValue() const { return outer->value; }
double GaugeWeather::getOuterMinValue() const { return outer->minValue; }
double GaugeWeather::getOuterMaxValue() const { return outer->maxValue; }
int GaugeWeather::getOuterStartAngle() const { return outerStartAngle; }
int GaugeWeather::getOuterEndAngle() const { return outerEndAngle; }
QColor GaugeWeather::getOuterRingBgColor() const { return outerRingBgColor; }
QColor GaugeWeather::getOuterRingColor() const { return outerRingColor; }
double GaugeWeather::getInnerValue() const { return inner->value; }
double GaugeWeather::getInnerMinValue() const { return inner->minValue; }
double GaugeWeather::getInnerMaxValue() const { return inner->maxValue; }
int GaugeWeather::getInnerStartAngle() const { return innerStartAngle; }
int GaugeWeather::getInnerEndAngle() const { return innerEndAngle; }
QColor GaugeWeather::getInnerRingBgColor() const { return innerRingBgColor; }
QColor GaugeWeather::getInnerNegativeColor() const { return innerRingNegativeColor; }
QColor GaugeWeather::getInnerPositiveColor() const { return innerRingPositiveColor; }
int GaugeWeather::getInnerScaleMajor() const { return innerScaleMajor; }
int GaugeWeather::getInnerScaleMinor() const { return innerScaleMinor; }
QColor GaugeWeather::getInnerScaleColor() const { return innerScaleColor; }
QColor GaugeWeather::getInnerScaleNumColor() const { return innerScaleNumColor; }
QColor GaugeWeather::getCenterPixMapNegativeColor() const { return centerPixMapNegativeColor; }
QColor GaugeWeather::getCenterPixMapPositiveColor() const { return centerPixMapPositiveColor; }
QColor GaugeWeather::getOuterValueTextColor() const { return outerValueTextColor; }
QColor GaugeWeather::getInnerNegativeValueTextColor() const { return innerNegativeValueTextColor; }
QColor GaugeWeather::getInnerPositiveValueTextColor() const { return innerPositiveValueTextColor; }
bool GaugeWeather::getAnimation() const { return outer->animation; }
double GaugeWeather::getAnimationStep() const { return outer->animationStep; }
GaugeWeather::WeatherType GaugeWeather::getWeatherType() const { return weatherType; }

QSize GaugeWeather::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeWeather::minimumSizeHint() const
{
    return QSize(50, 50);
}

// A ring takes a value only inside its range: one outside is ignored, not clamped.
static bool takes(const GaugeValue &ring, double value)
{
    return ValueRange::isFinite(value) && value >= ring.minValue && value <= ring.maxValue;
}

void GaugeWeather::setOuterValue(double outerValue)
{
    if (!takes(*outer, outerValue) || !outer->setValue(outerValue)) {
        return;
    }
    emit valueChanged(outer->value);
    outer->show();
}

void GaugeWeather::setOuterRange(double minValue, double maxValue)
{
    if (!outer->setRange(minValue, maxValue)) {
        return;
    }
    setOuterValue(outer->pulledValue());
    changeFace();
}

void GaugeWeather::setOuterMinValue(double outerMinValue)
{
    const QPair<double, double> bounds = ValueRange::withLower(outer->maxValue, outerMinValue);
    setOuterRange(bounds.first, bounds.second);
}

void GaugeWeather::setOuterMaxValue(double outerMaxValue)
{
    const QPair<double, double> bounds = ValueRange::withUpper(outer->minValue, outerMaxValue);
    setOuterRange(bounds.first, bounds.second);
}

void GaugeWeather::setInnerValue(double innerValue)
{
    if (!takes(*inner, innerValue) || !inner->setValue(innerValue)) {
        return;
    }
    emit valueChanged(inner->value);
    inner->show();
}

void GaugeWeather::setInnerRange(double minValue, double maxValue)
{
    if (!inner->setRange(minValue, maxValue)) {
        return;
    }
    setInnerValue(inner->pulledValue());
    changeFace();
}

void GaugeWeather::setInnerMinValue(double innerMinValue)
{
    const QPair<double, double> bounds = ValueRange::withLower(inner->maxValue, innerMinValue);
    setInnerRange(bounds.first, bounds.second);
}

void GaugeWeather::setInnerMaxValue(double innerMaxValue)
{
    const QPair<double, double> bounds = ValueRange::withUpper(inner->minValue, innerMaxValue);
    setInnerRange(bounds.first, bounds.second);
}

void GaugeWeather::setOuterStartAngle(int outerStartAngle)
{
    if (assignChanged(this->outerStartAngle, outerStartAngle)) {
        changeFace();
    }
}

void GaugeWeather::setOuterEndAngle(int outerEndAngle)
{
    if (assignChanged(this->outerEndAngle, outerEndAngle)) {
        changeFace();
    }
}

void GaugeWeather::setOuterRingBgColor(const QColor &outerRingBgColor)
{
    if (assignChanged(this->outerRingBgColor, outerRingBgColor)) {
        changeFace();
    }
}

void GaugeWeather::setOuterRingColor(const QColor &outerRingColor)
{
    if (assignChanged(this->outerRingColor, outerRingColor)) {
        changeFace();
    }
}

void GaugeWeather::setInnerStartAngle(int innerStartAngle)
{
    if (assignChanged(this->innerStartAngle, innerStartAngle)) {
        changeFace();
    }
}

void GaugeWeather::setInnerEndAngle(int innerEndAngle)
{
    if (assignChanged(this->innerEndAngle, innerEndAngle)) {
        changeFace();
    }
}

void GaugeWeather::setInnerRingBgColor(const QColor &innerRingBgColor)
{
    if (assignChanged(this->innerRingBgColor, innerRingBgColor)) {
        changeFace();
    }
}

void GaugeWeather::setInnerNegativeColor(const QColor &innerNegativeColor)
{
    if (assignChanged(this->innerRingNegativeColor, innerNegativeColor)) {
        changeFace();
    }
}

void GaugeWeather::setInnerPositiveColor(const QColor &innerPositiveColor)
{
    if (assignChanged(this->innerRingPositiveColor, innerPositiveColor)) {
        changeFace();
    }
}

void GaugeWeather::setInnerScaleMajor(int innerScaleMajor)
{
    if (innerScaleMajor >= 1 && assignChanged(this->innerScaleMajor, innerScaleMajor)) {
        changeFace();
    }
}

void GaugeWeather::setInnerScaleMinor(int innerScaleMinor)
{
    assignChanged(this->innerScaleMinor, innerScaleMinor);
}

void GaugeWeather::setInnerScaleColor(const QColor &innerScaleColor)
{
    assignChanged(this->innerScaleColor, innerScaleColor);
}

void GaugeWeather::setInnerScaleNumColor(const QColor &innerScaleNumColor)
{
    if (assignChanged(this->innerScaleNumColor, innerScaleNumColor)) {
        changeFace();
    }
}

void GaugeWeather::setCenterPixMapNegativeColor(const QColor &centerPixMapNegativeColor)
{
    if (assignChanged(this->centerPixMapNegativeColor, centerPixMapNegativeColor)) {
        changeFace();
    }
}

void GaugeWeather::setCenterPixMapPositiveColor(const QColor &centerPixMapPositiveColor)
{
    if (assignChanged(this->centerPixMapPositiveColor, centerPixMapPositiveColor)) {
        changeFace();
    }
}

void GaugeWeather::setOuterValueTextColor(const QColor &outerValueTextColor)
{
    if (assignChanged(this->outerValueTextColor, outerValueTextColor)) {
        changeFace();
    }
}

void GaugeWeather::setInnerNegativeValueTextColor(const QColor &innerNegativeValueTextColor)
{
    if (assignChanged(this->innerNegativeValueTextColor, innerNegativeValueTextColor)) {
        changeFace();
    }
}

void GaugeWeather::setInnerPositiveValueTextColor(const QColor &innerPositiveValueTextColor)
{
    if (assignChanged(this->innerPositiveValueTextColor, innerPositiveValueTextColor)) {
        changeFace();
    }
}

// Switching the animation neither starts nor stops a running glide.
void GaugeWeather::setAnimation(bool animation)
{
    if (outer->animation != animation) {
        outer->animation = animation;
        inner->animation = animation;
        update();
    }
}

void GaugeWeather::setAnimationStep(double animationStep)
{
    if (outer->setAnimationStep(animationStep)) {
        inner->setAnimationStep(animationStep);
        update();
    }
}

void GaugeWeather::setWeatherType(const WeatherType &weatherType)
{
    if (assignEnumerator(this->weatherType, weatherType)) {
        iconPath = iconPathOf(weatherType);
        changeFace();
    }
}
