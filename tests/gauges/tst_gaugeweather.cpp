#include "gaugekinds.h"
#include "gaugeweather.h"
#include "inkprobe.h"
#include "textrecorder.h"
#include "zebtest.h"

#include <QDomDocument>
#include <QFile>
#include <QSvgRenderer>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(GaugeWeather::WeatherType)

namespace {

const QColor red(252, 81, 90);   // from zero up ("Negative" colours)
const QColor cyan(0, 254, 254);  // below zero ("Positive" colours)
const QColor track(250, 250, 250);
const QColor teal(34, 163, 169);

const char *const iconNames[] = {
    "sunny", "rainy", "snowy", "cloudy", "windy", "snowy-rainy", "hail", "lightning", "fog", "partlycloudy",
};

// The 50 x 50 box left of the centre where the icon is drawn, in pixels of a 200 x 200 gauge.
const QRect iconBox(50, 75, 50, 50);

class WeatherSteps : public GaugeWeather
{
public:
    using GaugeWeather::drawInnerRingScaleNum;
    using GaugeWeather::drawValue;

    QList<TextRecorder::Text> texts(void (GaugeWeather::*step)(QPainter *))
    {
        TextRecorder recorder;
        QPainter painter(&recorder);
        (this->*step)(&painter);
        painter.end();
        return recorder.texts;
    }
};

QTimer *ringTimer(GaugeWeather *gauge, int which)
{
    return gauge->findChildren<QTimer *>().at(which);
}

} // namespace

// The weather gauge: two rings with their own ranges, values outside a range ignored, the
// inner ring filled from its zero point, and the icon recoloured to the temperature's sign.
class TestGaugeWeather : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesOutsideRangeIgnored_data();
    void valuesOutsideRangeIgnored();
    void rangePullsValue();
    void rings();
    void innerZeroPoint_data();
    void innerZeroPoint();
    void scaleNumbers();
    void texts_data();
    void texts();
    void glideSwitchesColoursAtZero();
    void icons_data();
    void icons();
    void iconFollowsColour();
    void paintedAlongTheWay_data();
    void paintedAlongTheWay();
    void iconFiles_data();
    void iconFiles();
};

void TestGaugeWeather::valuesOutsideRangeIgnored_data()
{
    QTest::addColumn<QByteArray>("ring");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QList<double>>("payloads");

    QTest::newRow("outer, above the range") << QByteArray("outer") << QList<double>{120} << 0.0 << QList<double>{};
    QTest::newRow("outer, below the range") << QByteArray("outer") << QList<double>{-1} << 0.0 << QList<double>{};
    QTest::newRow("outer, the maximum") << QByteArray("outer") << QList<double>{100} << 100.0 << QList<double>{100};
    QTest::newRow("outer, same value twice") << QByteArray("outer") << QList<double>{40, 40} << 40.0
                                             << QList<double>{40};
    QTest::newRow("outer, not a number") << QByteArray("outer") << QList<double>{40, qQNaN(), qInf()} << 40.0
                                         << QList<double>{40};
    QTest::newRow("inner, below the range") << QByteArray("inner") << QList<double>{-60} << 0.0 << QList<double>{};
    QTest::newRow("inner, the minimum") << QByteArray("inner") << QList<double>{-50} << -50.0 << QList<double>{-50};
    QTest::newRow("inner, a fraction") << QByteArray("inner") << QList<double>{-0.3} << -0.3 << QList<double>{-0.3};
}

void TestGaugeWeather::valuesOutsideRangeIgnored()
{
    QFETCH(QByteArray, ring);
    QFETCH(QList<double>, values);
    QFETCH(double, stored);
    QFETCH(QList<double>, payloads);

    GaugeWeather gauge;
    QSignalSpy spy(&gauge, &GaugeWeather::valueChanged);
    for (double value : values) {
        QVERIFY(gauge.setProperty(ring + "Value", value));
    }
    QCOMPARE(gauge.property(ring + "Value").toDouble(), stored);
    QCOMPARE(ZebTest::arguments<double>(spy), payloads);
}

void TestGaugeWeather::rangePullsValue()
{
    GaugeWeather gauge;
    QSignalSpy spy(&gauge, &GaugeWeather::valueChanged);
    gauge.setOuterValue(80);
    gauge.setInnerValue(-5);
    QCOMPARE(ZebTest::arguments<double>(spy), (QList<double>{80, -5}));

    // A value left outside a new range moves to its nearer end, and says so.
    gauge.setOuterRange(0, 50);
    QCOMPARE(gauge.getOuterValue(), 50.0);
    gauge.setInnerMinValue(-2);
    QCOMPARE(gauge.getInnerValue(), -2.0);
    QCOMPARE(ZebTest::arguments<double>(spy), (QList<double>{80, -5, 50, -2}));

    // Ranges that are not ranges change nothing.
    gauge.setOuterRange(60, 50);
    gauge.setInnerRange(3, 3);
    gauge.setOuterMaxValue(qQNaN());
    QCOMPARE(gauge.getOuterMinValue(), 0.0);
    QCOMPARE(gauge.getOuterMaxValue(), 50.0);
    QCOMPARE(gauge.getInnerMinValue(), -2.0);
    QCOMPARE(gauge.getInnerMaxValue(), 50.0);
    QCOMPARE(spy.count(), 4);
}

void TestGaugeWeather::rings()
{
    GaugeWeather gauge;
    gauge.setOuterValue(60);
    gauge.setInnerValue(25);
    QImage image = ZebTest::render(&gauge, 200, 200);

    // The outer ring fills clockwise from six o'clock: 60 of 100 is 216 degrees.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(20, 92)), teal, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(200, 92)), teal, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(230, 92)), track, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(340, 92)), track, 10);

    // The inner scale runs 225 degrees from six o'clock, with 0 half way, at 112.5: 25 of 50
    // fills from there 56.25 degrees clockwise.  Past the scale's end nothing is drawn.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(140, 77)), red, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(100, 77)), track, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(180, 77)), track, 10);
    QCOMPARE(ZebTest::designPixel(image, onDial(290, 77)).alpha(), 0);

    // Below zero the arc runs back toward the start, in the other colour.
    gauge.setInnerValue(-20);
    image = ZebTest::render(&gauge, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(90, 77)), cyan, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(60, 77)), track, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(125, 77)), track, 10);
}

void TestGaugeWeather::innerZeroPoint_data()
{
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("filled"); // degrees along the scale inside the arc; -1: none
    QTest::addColumn<double>("empty");  // degrees along the scale outside it
    QTest::addColumn<QColor>("color");

    // A range that does not hold 0 has its zero point at the nearer end, so the arc starts
    // on the scale.
    QTest::newRow("above zero, from the start") << 10.0 << 50.0 << 30.0 << 50.0 << 150.0 << red;
    QTest::newRow("above zero, at the start") << 10.0 << 50.0 << 10.0 << -1.0 << 5.0 << red;
    QTest::newRow("below zero, from the end") << -50.0 << -10.0 << -30.0 << 170.0 << 60.0 << cyan;
    QTest::newRow("below zero, at the end") << -50.0 << -10.0 << -10.0 << -1.0 << 220.0 << cyan;
    // A bound of 0 itself: the value on it draws no arc, the other end a whole one.
    QTest::newRow("from zero, at zero") << 0.0 << 50.0 << 0.0 << -1.0 << 5.0 << red;
    QTest::newRow("from zero, at the end") << 0.0 << 50.0 << 50.0 << 200.0 << -1.0 << red;
    QTest::newRow("up to zero, at zero") << -50.0 << 0.0 << 0.0 << -1.0 << 220.0 << red;
    QTest::newRow("up to zero, at the start") << -50.0 << 0.0 << -50.0 << 20.0 << -1.0 << cyan;
}

void TestGaugeWeather::innerZeroPoint()
{
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(double, value);
    QFETCH(double, filled);
    QFETCH(double, empty);
    QFETCH(QColor, color);

    GaugeWeather gauge;
    gauge.setInnerRange(minValue, maxValue);
    gauge.setInnerValue(value);
    QCOMPARE(gauge.getInnerValue(), value);
    const QImage image = ZebTest::render(&gauge, 200, 200);
    if (filled >= 0) {
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(filled, 77)), color, 10);
    }
    if (empty >= 0) {
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(empty, 77)), track, 10);
    }
    // The icon takes the temperature's colour too.
    QVERIFY(InkProbe::any(image, iconBox, color, 20));
}

void TestGaugeWeather::scaleNumbers()
{
    WeatherSteps gauge;
    auto numbers = [&gauge] {
        QStringList texts;
        for (const TextRecorder::Text &t : gauge.texts(&WeatherSteps::drawInnerRingScaleNum)) {
            texts << t.text;
        }
        return texts;
    };
    QCOMPARE(numbers(), (QStringList{"-50", "0", "50"}));

    for (int refused : {0, -1, INT_MIN}) {
        gauge.setInnerScaleMajor(refused);
        QCOMPARE(gauge.getInnerScaleMajor(), 2);
    }
    gauge.setInnerScaleMajor(4);
    QCOMPARE(numbers(), (QStringList{"-50", "-25", "0", "25", "50"}));

    // The minor divisions and the tick colour are kept, and draw nothing.
    const QImage before = ZebTest::render(&gauge, 200, 200);
    gauge.setInnerScaleMinor(7);
    gauge.setInnerScaleColor(Qt::red);
    QCOMPARE(gauge.getInnerScaleMinor(), 7);
    QCOMPARE(gauge.getInnerScaleColor(), QColor(Qt::red));
    QCOMPARE(ZebTest::render(&gauge, 200, 200), before);
}

void TestGaugeWeather::texts_data()
{
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("inner");
    QTest::addColumn<QString>("humidity");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QColor>("color");

    QTest::newRow("defaults: zero counts as above") << 0.0 << 0.0 << "h: 0%" << "t: +0℃" << red;
    QTest::newRow("above zero") << 60.0 << 25.0 << "h: 60%" << "t: +25℃" << red;
    QTest::newRow("just below zero") << 59.6 << -0.3 << "h: 60%" << "t: -0℃" << cyan;
    QTest::newRow("below zero") << 100.0 << -12.0 << "h: 100%" << "t: -12℃" << cyan;
}

void TestGaugeWeather::texts()
{
    QFETCH(double, outer);
    QFETCH(double, inner);
    QFETCH(QString, humidity);
    QFETCH(QString, temperature);
    QFETCH(QColor, color);

    WeatherSteps gauge;
    gauge.setOuterValue(outer);
    gauge.setInnerValue(inner);
    const QList<TextRecorder::Text> recorded = gauge.texts(&WeatherSteps::drawValue);

    // The humidity hangs below the centre line, the temperature stands on it.
    QString below;
    QString above;
    for (const TextRecorder::Text &t : recorded) {
        QVERIFY(t.origin.x() >= 5);
        QCOMPARE(t.font.pixelSize(), 12);
        if (t.origin.y() > 0) {
            below += t.text;
            QCOMPARE(t.color, teal);
        } else {
            above += t.text;
            QCOMPARE(t.color, color);
        }
    }
    QCOMPARE(below, humidity);
    QCOMPARE(above, temperature);
}

void TestGaugeWeather::glideSwitchesColoursAtZero()
{
    WeatherSteps gauge;
    gauge.setAnimation(true);
    gauge.setInnerValue(-10);
    QTimer *outerTimer = ringTimer(&gauge, 0);
    QTimer *innerTimer = ringTimer(&gauge, 1);
    QVERIFY(innerTimer->isActive());
    QVERIFY(!outerTimer->isActive());
    ZebTest::invokeUntil(&gauge, "updateInnerValue", [innerTimer] { return !innerTimer->isActive(); });

    // From -10 to 10 in steps of 2: the colours turn when the drawn value reaches 0.
    gauge.setInnerValue(10);
    QList<QColor> colors;
    while (innerTimer->isActive()) {
        ZebTest::invoke(&gauge, "updateInnerValue");
        colors << gauge.texts(&WeatherSteps::drawValue).last().color;
    }
    QCOMPARE(colors.size(), 10);
    QCOMPARE(colors, (QList<QColor>{cyan, cyan, cyan, cyan, red, red, red, red, red, red}));

    // The outer ring glides on its own timer.
    gauge.setOuterValue(7);
    QVERIFY(outerTimer->isActive());
    QVERIFY(!innerTimer->isActive());
    QCOMPARE(ZebTest::invokeUntil(&gauge, "updateOuterValue", [outerTimer] { return !outerTimer->isActive(); }), 4);
    QCOMPARE(ZebTest::render(&gauge, 200, 200), [] {
        GaugeWeather resting;
        resting.setOuterValue(7);
        resting.setInnerValue(10);
        return ZebTest::render(&resting, 200, 200);
    }());
}

void TestGaugeWeather::icons_data()
{
    QTest::addColumn<GaugeWeather::WeatherType>("type");
    for (int i = 0; i < 10; ++i) {
        QTest::newRow(iconNames[i]) << GaugeWeather::WeatherType(i);
    }
}

void TestGaugeWeather::icons()
{
    QFETCH(GaugeWeather::WeatherType, type);

    GaugeWeather gauge;
    gauge.setWeatherType(type);
    QCOMPARE(gauge.getWeatherType(), type);
    const QImage image = ZebTest::render(&gauge, 200, 200);

    // The icon is drawn in the colour of the temperature's sign, in its box only, and each
    // weather has an icon of its own.
    const QRect inked = InkProbe::box(image, red, 20, QRect(0, 40, 101, 120));
    QVERIFY2(iconBox.contains(inked) && inked.width() > 25 && inked.height() > 20,
             qPrintable(QString("%1,%2 %3x%4").arg(inked.x()).arg(inked.y()).arg(inked.width()).arg(inked.height())));
    for (int other = 0; other < 10; ++other) {
        if (other != int(type)) {
            GaugeWeather another;
            another.setWeatherType(GaugeWeather::WeatherType(other));
            QVERIFY(ZebTest::render(&another, 200, 200).copy(iconBox) != image.copy(iconBox));
        }
    }
}

void TestGaugeWeather::iconFollowsColour()
{
    // The recoloured icons are kept, one per colour: a colour set after a paint shows.
    GaugeWeather gauge;
    gauge.setWeatherType(GaugeWeather::WeatherType_SNOWY);
    ZebTest::render(&gauge, 200, 200);
    gauge.setCenterPixMapNegativeColor(QColor(0, 0, 255));
    QImage image = ZebTest::render(&gauge, 200, 200);
    QVERIFY(InkProbe::any(image, iconBox, QColor(0, 0, 255), 20));
    QVERIFY(!InkProbe::any(image, iconBox, red, 60));

    gauge.setCenterPixMapNegativeColor(red);
    gauge.setInnerValue(-1);
    image = ZebTest::render(&gauge, 200, 200);
    QVERIFY(InkProbe::any(image, iconBox, cyan, 20));
    gauge.setInnerValue(1);
    image = ZebTest::render(&gauge, 200, 200);
    QVERIFY(InkProbe::any(image, iconBox, red, 20));
    QVERIFY(!InkProbe::any(image, iconBox, cyan, 60));

    // The alpha of the colour is not used.
    gauge.setCenterPixMapNegativeColor(QColor(0, 0, 255, 10));
    QVERIFY(InkProbe::any(ZebTest::render(&gauge, 200, 200), iconBox, QColor(0, 0, 255), 20));
}

// The icon is kept in both colours and each ring's arc and text once it rests: a gauge painted
// at every step of a way, resting or moving, ends up as one that never saw the way.
void TestGaugeWeather::paintedAlongTheWay_data()
{
    QTest::addColumn<QList<double>>("inner");
    QTest::addColumn<QList<double>>("outer");
    QTest::addColumn<int>("paintsPerStep");

    QTest::newRow("crossing zero, moving") << QList<double>{-5, 5, -5, 5} << QList<double>{40, 40, 40, 40} << 1;
    QTest::newRow("crossing zero, resting") << QList<double>{-5, 5, -5, 5} << QList<double>{40, 40, 40, 40} << 2;
    QTest::newRow("humidity moving alone") << QList<double>{10, 10, 10} << QList<double>{20, 60, 35} << 1;
    QTest::newRow("both resting") << QList<double>{10, -30, 12} << QList<double>{20, 60, 35} << 3;
    QTest::newRow("back where it started") << QList<double>{0, 20, 0} << QList<double>{0, 50, 0} << 2;
}

void TestGaugeWeather::paintedAlongTheWay()
{
    QFETCH(QList<double>, inner);
    QFETCH(QList<double>, outer);
    QFETCH(int, paintsPerStep);

    GaugeWeather painted;
    painted.setWeatherType(GaugeWeather::WeatherType_PARTLYCLOUDY);
    QImage last;
    for (int step = 0; step < inner.size(); ++step) {
        painted.setInnerValue(inner.at(step));
        painted.setOuterValue(outer.at(step));
        for (int paint = 0; paint < paintsPerStep; ++paint) {
            last = ZebTest::render(&painted, 200, 200);
        }
    }

    GaugeWeather fresh;
    fresh.setWeatherType(GaugeWeather::WeatherType_PARTLYCLOUDY);
    fresh.setInnerValue(inner.last());
    fresh.setOuterValue(outer.last());
    const QImage first = ZebTest::render(&fresh, 200, 200);
    const QImage second = ZebTest::render(&fresh, 200, 200);
    // Drawn straight or blitted from a layer, a pixel may round differently by one level.
    QVERIFY2(ZebTest::largestDifference(first, second) <= 1, qPrintable(QString::number(ZebTest::largestDifference(first, second))));
    QVERIFY(ZebTest::largestDifference(last, first) <= 1);
}

void TestGaugeWeather::iconFiles_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : iconNames) {
        QTest::newRow(name) << QStringLiteral(":/svg/weather-%1.svg").arg(QLatin1String(name));
    }
}

void TestGaugeWeather::iconFiles()
{
    QFETCH(QString, path);

    // Single-colour drawings made of path elements, each carrying the colour in its fill
    // attribute: the gauge recolours exactly those.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(file.readAll()));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("svg"));
    QSet<QString> fills;
    int paths = 0;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QCOMPARE(e.tagName(), QStringLiteral("path"));
        QVERIFY(e.hasAttribute(QStringLiteral("fill")));
        QVERIFY(e.firstChildElement().isNull());
        fills.insert(e.attribute(QStringLiteral("fill")));
        ++paths;
    }
    QVERIFY(paths > 0);
    QCOMPARE(fills.size(), 1);
    QVERIFY(QSvgRenderer(path).isValid());
}

ZEB_TEST(TestGaugeWeather)
#include "tst_gaugeweather.moc"
