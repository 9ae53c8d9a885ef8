/*
 * Paints a ProgressWater widget into images and compares chosen pixels with colours worked out by
 * hand, next to direct checks of its getters, refused input, text and timer. The expected colours
 * at the top are the widget's defaults, so the pixel tables rest on the values that one test pins
 * down. Functions ending in _data fill the table for the test of the same name. A paint moves the
 * waves on by one phase, so images can be compared only at equal phases.
 */
#include "progresswater.h"
#include "drawntext.h"
#include "keptphases.h"
#include "pictureprobe.h"
#include "zebtest.h"

#include <QTimer>
#include <QtMath>
#include <QtTest>

using PictureProbe::over;
using PictureProbe::Probe;

namespace {

// The pixel tests below leave the widget's colours unset, so these values have to equal its
// defaults.
const QColor vesselUsed(100, 184, 255);
const QColor vesselBg(100, 100, 100);
const QColor vesselBorder(50, 50, 50);
const QColor vesselNone(0, 0, 0, 0);
// One wave's water over the background. The other wave is laid on more heavily, 200 against 100,
// so the two can be told apart where just one of them covers a pixel.
const QColor vesselFirstWave = over(vesselBg, vesselUsed, 100);
const QColor vesselSecondWave = over(vesselBg, vesselUsed, 200);
// Where both waves cover a pixel the second lies over the result of the first, so the order of the
// layers is part of this colour.
const QColor vesselWater = over(vesselFirstWave, vesselUsed, 200);

} // namespace

class TestProgressWater : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptPhasesFollowChanges_data();
    void keptPhasesFollowChanges();
    void defaults();
    void refusedSettings();
    void vessels_data();
    void vessels();
    void vesselsAtDoubleRatio_data();
    void vesselsAtDoubleRatio();
    void waveShapes_data();
    void waveShapes();
    void text_data();
    void text();
    void startAndStop();
};

void TestProgressWater::defaults()
{
    ProgressWater progress;
    QCOMPARE(progress.getMinValue(), 0);
    QCOMPARE(progress.getMaxValue(), 100);
    QCOMPARE(progress.getValue(), 0);
    QCOMPARE(progress.getBorderWidth(), 0.0);
    QCOMPARE(progress.getBorderPadding(), 0.0);
    QCOMPARE(progress.getWaterHeight(), 0.02);
    QCOMPARE(progress.getWaterDensity(), 2.0);
    QCOMPARE(progress.getShowValue(), true);
    QCOMPARE(progress.getShowPercent(), true);
    QCOMPARE(progress.getReverse(), false);
    QCOMPARE(progress.getBorderColor(), vesselBorder);
    QCOMPARE(progress.getBgColor(), vesselBg);
    QCOMPARE(progress.getUsedColor(), vesselUsed);
    QCOMPARE(progress.getTextColor(), QColor(250, 250, 250));
    QCOMPARE(progress.getPercentStyle(), ProgressWater::PercentStyle_Circle);
    QCOMPARE(progress.sizeHint(), QSize(200, 200));
    QCOMPARE(progress.minimumSizeHint(), QSize(10, 10));
}

void TestProgressWater::refusedSettings()
{
    ProgressWater progress;
    // 0.2 is finite but too large, while NaN and infinity are no usable height at all; after each
    // of them the getter must still give the default.
    for (double refused : {0.2, qQNaN(), qInf()}) {
        progress.setWaterHeight(refused);
        QCOMPARE(progress.getWaterHeight(), 0.02);
    }
    progress.setWaterHeight(0.05);
    QCOMPARE(progress.getWaterHeight(), 0.05);

    for (const char *property : {"borderWidth", "borderPadding", "waterDensity"}) {
        const double before = progress.property(property).toDouble();
        for (double refused : {qQNaN(), qInf(), -qInf()}) {
            progress.setProperty(property, refused);
            QCOMPARE(progress.property(property).toDouble(), before);
        }
    }
    progress.setProperty("percentStyle", 4);
    QCOMPARE(progress.getPercentStyle(), ProgressWater::PercentStyle_Circle);
}

// A row gives the widget's size, the properties to set and the probes, which pair a point with the
// colour expected there. The points keep a little away from edges and wave surfaces, so
// antialiasing does not disturb them.
void TestProgressWater::vessels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<QVector<Probe>>("probes");

    const int rect = ProgressWater::PercentStyle_Rect;
    const int ellipse = ProgressWater::PercentStyle_Ellipse;
    const int cylinder = ProgressWater::PercentStyle_Cylinder;

    QTest::newRow("grey disc without water") << QSize(200, 200) << ZebTest::Settings{}
        << QVector<Probe>{{{100, 4}, vesselBg}, {{100, 195}, vesselBg}, {{4, 100}, vesselBg}, {{12, 12}, vesselNone}};
    // The default height of 0.02 makes waves of 0.02 * 200 = 4 px around level 100, so probes at
    // rows 90 and 110 are clear of both surfaces.
    QTest::newRow("half water, mean level on the centre line") << QSize(200, 200) << ZebTest::Settings{{"value", 50}}
        << QVector<Probe>{{{100, 150}, vesselWater}, {{30, 110}, vesselWater}, {{100, 50}, vesselBg}, {{170, 90}, vesselBg}};
    QTest::newRow("full water fills the disc twice") << QSize(200, 200) << ZebTest::Settings{{"value", 100}}
        << QVector<Probe>{{{100, 3}, vesselWater}, {{100, 196}, vesselWater}, {{12, 12}, vesselNone}};
    // From the edge inwards come 4 px of outline, 4 px of background as padding, and water from 8
    // on: columns 1, 6 and 9 hit one band each, and 297 and 293 do the same from the right.
    QTest::newRow("outline, padding and the water inside")
        << QSize(300, 100)
        << ZebTest::Settings{{"percentStyle", rect}, {"borderWidth", 4.0}, {"borderPadding", 4.0}, {"value", 100}}
        << QVector<Probe>{{{1, 50}, vesselBorder}, {{297, 50}, vesselBorder}, {{150, 1}, vesselBorder}, {{6, 50}, vesselBg},
                          {{293, 50}, vesselBg}, {{150, 6}, vesselBg}, {{9, 50}, vesselWater}, {{150, 90}, vesselWater}};
    QTest::newRow("ellipse") << QSize(300, 100) << ZebTest::Settings{{"percentStyle", ellipse}, {"value", 100}}
        << QVector<Probe>{{{150, 2}, vesselWater}, {{3, 50}, vesselWater}, {{20, 10}, vesselNone}};
    // Half circles of radius 50 close the ends: (50, 2) is 48 from the centre (50, 50) and grey,
    // (4, 4) is about 65 from it and stays empty.
    QTest::newRow("wide capsule") << QSize(300, 100) << ZebTest::Settings{{"percentStyle", cylinder}}
        << QVector<Probe>{{{50, 2}, vesselBg}, {{150, 1}, vesselBg}, {{250, 98}, vesselBg}, {{2, 50}, vesselBg}, {{297, 50}, vesselBg},
                          {{4, 4}, vesselNone}, {{296, 95}, vesselNone}};
    QTest::newRow("tall capsule") << QSize(100, 300) << ZebTest::Settings{{"percentStyle", cylinder}}
        << QVector<Probe>{{{2, 150}, vesselBg}, {{50, 2}, vesselBg}, {{50, 297}, vesselBg}, {{4, 4}, vesselNone}, {{95, 296}, vesselNone}};
    // The water capsule meets the inner edge of the outline.
    QTest::newRow("capsule with an outline")
        << QSize(300, 100) << ZebTest::Settings{{"percentStyle", cylinder}, {"borderWidth", 4.0}, {"value", 100}}
        << QVector<Probe>{{{150, 1}, vesselBorder}, {{297, 50}, vesselBorder}, {{150, 50}, vesselWater}, {{5, 50}, vesselWater},
                          {{293, 50}, vesselWater}, {{150, 5}, vesselWater}};
}

void TestProgressWater::vessels()
{
    QFETCH(QSize, size);
    QFETCH(ZebTest::Settings, settings);
    QFETCH(QVector<Probe>, probes);

    COMPARE_PROBES(ZebTest::renderFresh<ProgressWater>(settings + ZebTest::Settings{{"showValue", false}}, size), probes,
                   PictureProbe::Place::WidgetPixel);
}

void TestProgressWater::vesselsAtDoubleRatio_data()
{
    vessels_data();
}

// Two device pixels a widget pixel: the water stands where it stands at one.
void TestProgressWater::vesselsAtDoubleRatio()
{
    QFETCH(QSize, size);
    QFETCH(ZebTest::Settings, settings);
    QFETCH(QVector<Probe>, probes);

    ProgressWater progress;
    const QImage image = PictureProbe::renderAt(&progress, settings + ZebTest::Settings{{"showValue", false}}, size, 2);
    QVector<Probe> scaled;
    for (const Probe &probe : probes) {
        // Widget pixel 4 covers device pixels 8 and 9, and 4 * 2 + 0.5 = 8.5 is the middle of the
        // two.
        scaled.append({probe.at * 2 + QPointF(0.5, 0.5), probe.colour});
    }
    COMPARE_PROBES(image, scaled, PictureProbe::Place::WidgetPixel);
}

void TestProgressWater::waveShapes_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::newRow("second wave half a box behind") << false;
    QTest::newRow("second wave running against the first") << true;
}

void TestProgressWater::waveShapes()
{
    QFETCH(bool, reverse);

    // A 200 x 200 rectangle half full: level 100, amplitude 0.1 * 200 = 20 px, one wave
    // period across (2 * 200 / 2 = 200 px).  Paint n draws with the phase 0.6 n.
    ProgressWater progress;
    progress.setPercentStyle(ProgressWater::PercentStyle_Rect);
    progress.setShowValue(false);
    progress.setWaterHeight(0.1);
    progress.setReverse(reverse);
    progress.setValue(50);
    const double w = 2 * M_PI / 200;

    // The phase moves on with the paints, so one render a round is part of the calculation: a
    // second render here would leave offset a step of 0.6 behind.
    for (int paint = 1; paint <= 3; ++paint) {
        const QImage image = ZebTest::render(&progress, 200, 200);
        const double offset = 0.6 * paint;
        int checked = 0;
        for (int x = 5; x < 200; x += 10) {
            // Paint 1 at x = 5 has an angle of about 0.757, so y1 is about 113.7. Image rows grow
            // downwards, so the surface with the smaller y is the higher one.
            const double y1 = 20 * qSin(w * x + offset) + 100;
            // Without reverse the shift of 100 * w is pi, half a period, which mirrors the second
            // wave about level 100: 86.3 where the first is at 113.7. With reverse x counts
            // negatively, so the wave travels the other way as offset grows.
            const double y2 = reverse ? 20 * qSin(-w * x + offset + 10.0) + 100 : 20 * qSin(w * x + offset + 100 * w) + 100;
            const QColor above = ZebTest::pixel(image, x, qFloor(qMin(y1, y2)) - 3);
            const QColor below = ZebTest::pixel(image, x, qCeil(qMax(y1, y2)) + 3);
            QVERIFY2(ZebTest::near(above, vesselBg, 4), qPrintable(QStringLiteral("paint %1, x %2").arg(paint).arg(x)));
            QVERIFY2(ZebTest::near(below, vesselWater, 4), qPrintable(QStringLiteral("paint %1, x %2").arg(paint).arg(x)));
            // A gap of more than 6 px puts the midpoint at least 3 px from both surfaces, clear of
            // their soft edges; columns near a crossing are skipped.
            if (qAbs(y1 - y2) > 6) {
                // Between the two surfaces only the higher wave's water stands.
                const QColor between = ZebTest::pixel(image, x, qRound((y1 + y2) / 2));
                QVERIFY2(ZebTest::near(between, y1 < y2 ? vesselFirstWave : vesselSecondWave, 4),
                         qPrintable(QStringLiteral("paint %1, x %2: ").arg(paint).arg(x) + ZebTest::describe(between)));
                ++checked;
            }
        }
        // Keeps the test from passing without having looked between the waves: of the 20 columns,
        // at least 5 must have had a wide enough gap.
        QVERIFY(checked >= 5);
    }
}

void TestProgressWater::text_data()
{
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("text");

    QTest::newRow("percentage at a third of the side") << ZebTest::Settings{} << 66 << "0%";
    QTest::newRow("no decimals") << ZebTest::Settings{{"maxValue", 3}, {"value", 1}} << 66 << "33%";
    QTest::newRow("rounded to whole percent") << ZebTest::Settings{{"maxValue", 3}, {"value", 2}} << 66 << "67%";
    QTest::newRow("value at half the side") << ZebTest::Settings{{"showPercent", false}, {"value", 42}} << 100 << "42";
    // One border width comes off the side before it is divided: (200 - 20) / 3 = 60.
    QTest::newRow("outline makes room") << ZebTest::Settings{{"borderWidth", 20.0}} << 60 << "0%";
    QTest::newRow("no text") << ZebTest::Settings{{"showValue", false}} << 66 << "";
}

void TestProgressWater::text()
{
    QFETCH(ZebTest::Settings, settings);
    QFETCH(int, pixelSize);
    QFETCH(QString, text);

    const QSize size(200, 200);
    const QImage image = ZebTest::renderFresh<ProgressWater>(settings, size);
    // The same settings with invisible text, also on a first paint, so the waves stand at the same
    // phase and the picture can differ from the one above in the text alone.
    const QImage blank = ZebTest::renderFresh<ProgressWater>(settings + ZebTest::Settings{{"textColor", QColor(Qt::transparent)}}, size);
    const QImage expected = DrawnText::withText(blank, QTransform(), QRectF(0, 0, 200, 200), DrawnText::font(pixelSize),
                                                QColor(250, 250, 250), text);
    COMPARE_DRAWN_TEXT(image, expected);
}

void TestProgressWater::startAndStop()
{
    ProgressWater progress;
    QTimer *timer = progress.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 70);

    // By hand the waves run whatever the value, and the flat water stays flat.
    progress.start();
    QVERIFY(timer->isActive());
    const QImage flat = ZebTest::render(&progress, 200, 200);
    // At value 0 there is no water to move, so two paints at different phases must still match.
    QCOMPARE(ZebTest::render(&progress, 200, 200), flat);
    progress.stop();
    QVERIFY(!timer->isActive());

    progress.setValue(50);
    QVERIFY(timer->isActive());
    QSignalSpy spy(&progress, &ProgressWater::valueChanged);
    // 150 is cut to the maximum of 100, and the signal carries the cut value, once. Reaching the
    // maximum also stops the timer that 50 had started.
    progress.setValue(150);
    QCOMPARE(progress.getValue(), 100);
    QCOMPARE(ZebTest::arguments<int>(spy), QList<int>{100});
    QVERIFY(!timer->isActive());
}

void TestProgressWater::keptPhasesFollowChanges_data()
{
    KeptPhases::addColumns();
    const ZebTest::Settings base{{"value", 40}, {"showValue", false}};
    QTest::newRow("level") << base << ZebTest::Settings{{"value", 65}} << QSize(200, 200);
    QTest::newRow("height") << base << ZebTest::Settings{{"waterHeight", 0.07}} << QSize(200, 200);
    QTest::newRow("reverse") << base << ZebTest::Settings{{"reverse", true}} << QSize(200, 200);
    QTest::newRow("colour") << base << ZebTest::Settings{{"usedColor", QColor(200, 30, 30)}} << QSize(200, 200);
    QTest::newRow("vessel") << base << ZebTest::Settings{{"percentStyle", int(ProgressWater::PercentStyle_Ellipse)}}
                            << QSize(200, 200);
    // No setting changes in this row and the next: the new size alone must be enough to renew the
    // waves.
    QTest::newRow("smaller") << base << ZebTest::Settings{} << QSize(150, 120);
    QTest::newRow("larger") << base << ZebTest::Settings{} << QSize(260, 300);
}

// The waves of each phase are kept through the cycle: a change of setting or size must reach
// the next frame.
void TestProgressWater::keptPhasesFollowChanges()
{
    KeptPhases::compare<ProgressWater>();
}

ZEB_TEST(TestProgressWater)
#include "tst_progresswater.moc"
