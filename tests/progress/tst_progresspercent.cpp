/*
 * Renders the round percentage widget off screen and checks its defaults, the settings it refuses
 * and its pixels. The data slots pair a list of property settings with either probe points, each a
 * place and its expected colour, or a text, and the tests draw a new widget from those settings.
 * The wave tests instead paint one widget again and again: a paint can move the water on, so the
 * number and order of renders matter there.
 */
#include "progresspercent.h"
#include "drawntext.h"
#include "keptphases.h"
#include "pictureprobe.h"
#include "zebtest.h"

#include <QtTest>

using PictureProbe::Probe;

namespace {

// These repeat the widget's default colours, and defaults() compares the two. The shape rows set
// no colours, so a changed default has to be changed here too or their probes fail.
const QColor percentUsed(100, 184, 255);
const QColor percentFree(100, 100, 100);
const QColor percentCircle(70, 70, 70);
// Alpha 0 marks a spot left unpainted, such as the unfilled part of the ring once borderOut has
// shrunk the disc.
const QColor percentNone(0, 0, 0, 0);
// Water where both waves stand: the first at alpha 100, the second over it at alpha 200.
const QColor percentWater = PictureProbe::over(PictureProbe::over(percentCircle, percentUsed, 100), percentUsed, 200);

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data before the test whose
// name it extends, so the two names must stay in step.
class TestProgressPercent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptPhasesFollowChanges_data();
    void keptPhasesFollowChanges();
    void defaults();
    void refusedSettings();
    void shapes_data();
    void shapes();
    void shapesAtDoubleRatio_data();
    void shapesAtDoubleRatio();
    void text_data();
    void text();
    void wavesMoveWithEveryPaint();
    void flatWaterHoldsStill();
};

void TestProgressPercent::defaults()
{
    ProgressPercent percent;
    QCOMPARE(percent.getMinValue(), 0);
    QCOMPARE(percent.getMaxValue(), 100);
    QCOMPARE(percent.getValue(), 0);
    QCOMPARE(percent.getNullPosition(), 0);
    QCOMPARE(percent.getBorderWidth(), 10);
    QCOMPARE(percent.getWaterHeight(), 0.08);
    QCOMPARE(percent.getWaterDensity(), 2.0);
    QCOMPARE(percent.getShowPercent(), true);
    QCOMPARE(percent.getShowFree(), false);
    QCOMPARE(percent.getShowSmallCircle(), false);
    QCOMPARE(percent.getClockWise(), true);
    QCOMPARE(percent.getBorderOut(), false);
    QCOMPARE(percent.getUsedColor(), percentUsed);
    QCOMPARE(percent.getFreeColor(), percentFree);
    QCOMPARE(percent.getCircleColor(), percentCircle);
    // text() draws its expected picture in this same colour without setting it on the widget.
    QCOMPARE(percent.getTextColor(), QColor(250, 250, 250));
    QCOMPARE(percent.getPercentStyle(), ProgressPercent::PercentStyle_Arc);
    QCOMPARE(percent.sizeHint(), QSize(200, 200));
    QCOMPARE(percent.minimumSizeHint(), QSize(10, 10));
    QCOMPARE(percent.font().family(), QStringLiteral("Arial"));
    QCOMPARE(percent.font().pointSize(), 8);
}

void TestProgressPercent::refusedSettings()
{
    ProgressPercent percent;
    // Every refused write must leave the default 0.08 in place. NaN needs a row of its own because
    // ordered comparisons with it are false: a check that only asks for "greater than 0.1" would
    // let it through.
    for (double refused : {0.2, 0.1000001, qQNaN(), qInf(), -qInf()}) {
        percent.setWaterHeight(refused);
        QCOMPARE(percent.getWaterHeight(), 0.08);
    }
    percent.setWaterHeight(0.05);
    QCOMPARE(percent.getWaterHeight(), 0.05);
    // The upper limit is inclusive: 0.1 is taken while 0.1000001 above is not.
    percent.setWaterHeight(0.1);
    QCOMPARE(percent.getWaterHeight(), 0.1);

    percent.setWaterDensity(qQNaN());
    QCOMPARE(percent.getWaterDensity(), 2.0);

    percent.setProperty("percentStyle", 5);
    QCOMPARE(percent.getPercentStyle(), ProgressPercent::PercentStyle_Arc);
    // A valid style written through the same property must take effect, which shows that the style
    // above stayed because 5 was refused and not because property writes do nothing.
    QVERIFY(percent.setProperty("percentStyle", ProgressPercent::PercentStyle_Arc_Wave));
    QCOMPARE(percent.getPercentStyle(), ProgressPercent::PercentStyle_Arc_Wave);
}

void TestProgressPercent::shapes_data()
{
    using Style = ProgressPercent::PercentStyle;
    QTest::addColumn<ZebTest::Settings>("settings");
    // Probe places are in design units from the centre, with y growing downwards. (63, 63) is thus
    // at the lower right, about 89.1 units out, in the middle of the arc's width.
    QTest::addColumn<QVector<Probe>>("probes");

    // The ring arc is 10 units wide on radius 89; the discs below it have radius 99 (the
    // centre disc) and 89 (a fill alone) or 79 (a fill inside the arc).
    QTest::newRow("arc runs clockwise from three o'clock")
        << ZebTest::Settings{{"value", 25}}
        << QVector<Probe>{{{63, 63}, percentUsed}, {{63, -63}, percentCircle}, {{-63, 63}, percentCircle}};
    QTest::newRow("arc runs counter-clockwise")
        << ZebTest::Settings{{"clockWise", false}, {"value", 25}}
        << QVector<Probe>{{{63, -63}, percentUsed}, {{63, 63}, percentCircle}};
    // The null position counts counter-clockwise from three o'clock, so 90 is twelve o'clock. A
    // clockwise quarter from there ends at three o'clock, with its middle at (63, -63).
    QTest::newRow("arc starts at the null position")
        << ZebTest::Settings{{"nullPosition", 90}, {"value", 25}}
        << QVector<Probe>{{{63, -63}, percentUsed}, {{63, 63}, percentCircle}};
    QTest::newRow("free part of the ring")
        << ZebTest::Settings{{"showFree", true}, {"value", 25}}
        << QVector<Probe>{{{63, 63}, percentUsed}, {{-63, -63}, percentFree}, {{-63, 63}, percentFree}};
    // With the free part shown, a gap left in a full arc would appear in percentFree. (-63, -63)
    // lies in the last quarter to be filled.
    QTest::newRow("full arc closes the ring")
        << ZebTest::Settings{{"showFree", true}, {"value", 100}}
        << QVector<Probe>{{{-63, -63}, percentUsed}, {{0, 89}, percentUsed}};
    // The quarter arc lies at the lower right, so nothing covers (0, -86) once the disc has
    // shrunk. With the usual disc of radius 99 that point would be percentCircle.
    QTest::newRow("disc gives way to the arc")
        << ZebTest::Settings{{"borderOut", true}, {"value", 25}}
        << QVector<Probe>{{{0, -80}, percentCircle}, {{0, -86}, percentNone}, {{63, 63}, percentUsed}};
    // A quarter ends at six o'clock. The arc's inner edge is at 89 - 5 = 84, so only the dot can
    // colour (0, 80); the second probe limits how far the dot spreads sideways.
    QTest::newRow("dot at the end of the arc")
        << ZebTest::Settings{{"showSmallCircle", true}, {"value", 25}}
        << QVector<Probe>{{{0, 80}, percentUsed}, {{-20, 75}, percentCircle}};
    QTest::newRow("no dot without showSmallCircle")
        << ZebTest::Settings{{"value", 25}}
        << QVector<Probe>{{{0, 80}, percentCircle}};
    // (-60, 60) is about 85 units out, inside the fill's radius of 89, while (0, 93) lies between
    // the fill and the edge of the centre disc at 99.
    QTest::newRow("polo fills the lower half")
        << ZebTest::Settings{{"percentStyle", int(Style::PercentStyle_Polo)}, {"value", 50}}
        << QVector<Probe>{{{0, 40}, percentUsed}, {{-60, 60}, percentUsed}, {{0, -40}, percentCircle}, {{0, 93}, percentCircle}};
    // Fill and arc both cover the lower half here, for separate reasons: the fill rises from the
    // bottom, and the arc runs 180 degrees clockwise from three o'clock.
    QTest::newRow("polo inside the arc")
        << ZebTest::Settings{{"percentStyle", int(Style::PercentStyle_Arc_Polo)}, {"value", 50}}
        << QVector<Probe>{{{0, 70}, percentUsed}, {{0, -70}, percentCircle}, {{0, 89}, percentUsed}, {{0, -89}, percentCircle}};
    QTest::newRow("empty water")
        << ZebTest::Settings{{"percentStyle", int(Style::PercentStyle_Wave)}}
        << QVector<Probe>{{{0, 80}, percentCircle}, {{0, 0}, percentCircle}};
    // The probes stay 40 units away from the mean level, so the shape of the wave near the surface
    // does not decide the result.
    QTest::newRow("half water, mean level on the centre line")
        << ZebTest::Settings{{"percentStyle", int(Style::PercentStyle_Wave)}, {"value", 50}}
        << QVector<Probe>{{{0, 40}, percentWater}, {{-70, 40}, percentWater}, {{0, -40}, percentCircle}, {{70, -40}, percentCircle}};
    QTest::newRow("full water is flat and fills the disc twice")
        << ZebTest::Settings{{"percentStyle", int(Style::PercentStyle_Wave)}, {"value", 100}}
        << QVector<Probe>{{{0, -86}, percentWater}, {{0, 86}, percentWater}, {{-86, 0}, percentWater}, {{0, -93}, percentCircle}};
    // (0, -76) is just inside the smaller fill radius of 79, and (0, -89) is on the arc, which
    // goes all the way round at 100.
    QTest::newRow("water inside the arc")
        << ZebTest::Settings{{"percentStyle", int(Style::PercentStyle_Arc_Wave)}, {"value", 100}}
        << QVector<Probe>{{{0, -76}, percentWater}, {{0, -89}, percentUsed}};
}

void TestProgressPercent::shapes()
{
    QFETCH(ZebTest::Settings, settings);
    QFETCH(QVector<Probe>, probes);

    COMPARE_PROBES(ZebTest::renderFresh<ProgressPercent>(settings, QSize(200, 200)), probes, PictureProbe::Place::DesignBox);
}

void TestProgressPercent::shapesAtDoubleRatio_data()
{
    // Sharing the rows means that a shape added there is checked at both pixel ratios. The probes
    // are in design units, so they need no scaling here.
    shapes_data();
}

// Two device pixels a widget pixel: the same shapes, and the water where it stands at one.
void TestProgressPercent::shapesAtDoubleRatio()
{
    QFETCH(ZebTest::Settings, settings);
    QFETCH(QVector<Probe>, probes);

    ProgressPercent percent;
    COMPARE_PROBES(PictureProbe::renderAt(&percent, settings, QSize(200, 200), 2), probes, PictureProbe::Place::DesignBox);
}

void TestProgressPercent::text_data()
{
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("text");

    QTest::newRow("percentage at the start") << ZebTest::Settings{} << 65 << "0%";
    QTest::newRow("percentage") << ZebTest::Settings{{"value", 25}} << 65 << "25%";
    // 1 of 3 is 33.3333...%, cut to six significant digits. The next row shows that trailing zeros
    // are not padded: 1 of 4 gives "25%".
    QTest::newRow("six significant digits")
        << ZebTest::Settings{{"maxValue", 3}, {"value", 1}} << 65 << "33.3333%";
    QTest::newRow("a quarter of 0..4") << ZebTest::Settings{{"maxValue", 4}, {"value", 1}} << 65 << "25%";
    // The share is taken from the minimum: (250 - 200) / (300 - 200) = 50%. The maximum is listed
    // first because a minimum of 200 lies above the default maximum of 100.
    QTest::newRow("percentage of an offset range")
        << ZebTest::Settings{{"maxValue", 300}, {"minValue", 200}, {"value", 250}} << 65 << "50%";
    // The plain value has no percent sign and is expected in a larger font, 75 instead of 65.
    QTest::newRow("value instead") << ZebTest::Settings{{"showPercent", false}, {"value", 25}} << 75 << "25";
}

void TestProgressPercent::text()
{
    QFETCH(ZebTest::Settings, settings);
    QFETCH(int, pixelSize);
    QFETCH(QString, text);

    const QSize size(200, 200);
    const QImage image = ZebTest::renderFresh<ProgressPercent>(settings, size);
    // The same widget with invisible text gives the background on which the expected text is
    // drawn, so a difference from the image can only come from the text.
    const QImage blank = ZebTest::renderFresh<ProgressPercent>(settings + ZebTest::Settings{{"textColor", QColor(Qt::transparent)}}, size);
    const QImage expected = DrawnText::withText(blank, DrawnText::designBox(size), QRectF(-99, -99, 198, 198),
                                                DrawnText::font(pixelSize), QColor(250, 250, 250), text);
    // This guards the comparison below: if the expected text left no ink, a widget that draws no
    // text would pass.
    QVERIFY(DrawnText::differingPixels(blank, expected) > 50);
    COMPARE_DRAWN_TEXT(image, expected);
}

void TestProgressPercent::wavesMoveWithEveryPaint()
{
    ProgressPercent percent;
    percent.setPercentStyle(ProgressPercent::PercentStyle_Wave);
    percent.setValue(50);

    // The phase moves 0.6 per paint and starts over after 74 paints: the first value above
    // 89 / 2 = 44 is 44.4.
    const QImage first = ZebTest::render(&percent, 200, 200);
    QImage frame;
    // Each render is one paint and moves the phase, so an extra render anywhere in this test would
    // shift the count. The loop makes paints 2 to 74.
    for (int paint = 2; paint <= 74; ++paint) {
        frame = ZebTest::render(&percent, 200, 200);
        QVERIFY2(ZebTest::largestDifference(frame, first) > 30, qPrintable(QString::number(paint)));
    }
    // This is paint 75. The phase has taken 74 steps since the first, and 74 x 0.6 = 44.4 passes
    // 44, while 73 x 0.6 = 43.8 does not.
    QCOMPARE(ZebTest::render(&percent, 200, 200), first);
}

void TestProgressPercent::flatWaterHoldsStill()
{
    ProgressPercent percent;
    percent.setPercentStyle(ProgressPercent::PercentStyle_Arc_Wave);
    percent.setValue(100);
    const QImage first = ZebTest::render(&percent, 200, 200);
    QCOMPARE(ZebTest::render(&percent, 200, 200), first);
    // Going from full to empty on the same widget also requires a new picture, and that one must
    // hold still as well. Frames are compared only within one level.
    percent.setValue(0);
    const QImage empty = ZebTest::render(&percent, 200, 200);
    QCOMPARE(ZebTest::render(&percent, 200, 200), empty);
}

void TestProgressPercent::keptPhasesFollowChanges_data()
{
    KeptPhases::addColumns();
    const ZebTest::Settings base{{"percentStyle", int(ProgressPercent::PercentStyle_Arc_Wave)}, {"value", 40}};
    QTest::newRow("level") << base << ZebTest::Settings{{"value", 65}} << QSize(200, 200);
    QTest::newRow("density") << base << ZebTest::Settings{{"waterDensity", 3.5}} << QSize(200, 200);
    // Dropping the arc lets the water grow from radius 79 to 89, so waves kept for the smaller
    // disc no longer fit.
    QTest::newRow("ring") << base << ZebTest::Settings{{"percentStyle", int(ProgressPercent::PercentStyle_Wave)}}
                          << QSize(200, 200);
    // The size rows change no setting, so the new size alone has to renew the kept waves. This one
    // is also not square.
    QTest::newRow("smaller") << base << ZebTest::Settings{} << QSize(120, 150);
    QTest::newRow("larger") << base << ZebTest::Settings{} << QSize(300, 280);
}

// The waves of each phase are kept through the cycle: a change of setting or size must reach
// the next frame.
void TestProgressPercent::keptPhasesFollowChanges()
{
    KeptPhases::compare<ProgressPercent>();
}

ZEB_TEST(TestProgressPercent)
#include "tst_progresspercent.moc"
