/*
 * Creates gauges by class name through createGaugeKind() and compares their untouched state with
 * tables of expected values. One table has a row for each listed property, read through Qt's
 * meta-object system, so no gauge header is needed and a wrong default fails under its own name,
 * such as GaugeCar.precision. The other has a row per gauge with its size hints and font. Each row
 * gets a new widget, so nothing set or painted in one row can reach the next. A changed default in
 * a gauge has to be changed here too.
 */
#include "gaugekinds.h"
#include "zebtest.h"

#include <QtTest>

#include <memory>

// Every property of the gauges starts at its default and reads back through its getter;
// size hints and fonts too.
class TestGaugeDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void properties_data();
    void properties();
    void sizesAndFonts_data();
    void sizesAndFonts();
};

using Defaults = QList<QPair<const char *, QVariant>>;

// Adds one row per entry to the table being built, so properties_data() must have declared its
// three columns before the first call. A list without entries adds nothing.
static void addDefaults(const char *gauge, const Defaults &defaults)
{
    for (const auto &entry : defaults) {
        // The values go in by position: gauge, property, expected. The two C strings become
        // QString on the way in, as their columns demand, and the row name is made from both so
        // that it stays unique as long as a gauge lists a property once.
        QTest::newRow(qPrintable(QString("%1.%2").arg(gauge, entry.first))) << gauge << entry.first << entry.second;
    }
}

void TestGaugeDefaults::properties_data()
{
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<QString>("property");
    // Numbers, colours, flags and strings share this column, so it holds a QVariant. Each literal
    // should have the type of its property: 0.0 for a double, 0 for an int.
    QTest::addColumn<QVariant>("expected");

    // Shared by the gauges that run from 0 to 100 in doubles. Those with other limits, int limits
    // or no limits spell out their entries instead.
    const Defaults range{{"minValue", 0.0}, {"maxValue", 100.0}, {"value", 0.0}};

    // Adding the lists makes a new one and leaves range as it is for the next gauge. Styles are
    // written as the number of their enumerator, so reordering such an enum changes what these
    // rows mean. A fourth number in a colour is its alpha: 60 of 255 for the overlay.
    addDefaults("GaugeCar", range + Defaults{
        {"precision", 0}, {"scaleMajor", 10}, {"scaleMinor", 10}, {"startAngle", 45}, {"endAngle", 45},
        {"animation", false}, {"animationStep", 0.5},
        {"outerCircleColor", QColor(80, 80, 80)}, {"innerCircleColor", QColor(60, 60, 60)},
        {"pieColorStart", QColor(24, 189, 155)}, {"pieColorMid", QColor(218, 218, 0)},
        {"pieColorEnd", QColor(255, 107, 107)}, {"coverCircleColor", QColor(100, 100, 100)},
        {"scaleColor", QColor(255, 255, 255)}, {"pointerColor", QColor(255, 107, 107)},
        {"centerCircleColor", QColor(250, 250, 250)}, {"textColor", QColor(0, 0, 0)},
        {"showOverlay", true}, {"overlayColor", QColor(255, 255, 255, 60)}, {"circleWidth", 15},
        {"pieStyle", 0}, {"pointerStyle", 1}});

    addDefaults("GaugeCircle", range + Defaults{
        {"scaleMajor", 10}, {"scaleMinor", 5}, {"startAngle", 0}, {"endAngle", 0},
        {"animation", false}, {"animationStep", 1.1},
        {"usedColor", QColor(100, 184, 255)}, {"freeColor", QColor(100, 100, 100)},
        {"scaleColor", QColor(50, 50, 50)}, {"pointerColor", QColor(255, 107, 107)},
        {"textColor", QColor(250, 250, 250)}, {"titleColor", QColor(50, 50, 50)},
        {"showOverlay", false}, {"overlayColor", QColor(70, 70, 70, 60)}, {"pointerStyle", 3}});

    // The only gauge in these tables whose animation starts switched on.
    addDefaults("GaugeColor", range + Defaults{
        {"precision", 0}, {"scaleMajor", 10}, {"scaleMinor", 5}, {"startAngle", 45}, {"endAngle", 45},
        {"animation", true}, {"animationStep", 0.5},
        {"borderColor1", QColor(120, 120, 120)}, {"borderColor2", QColor(30, 30, 30)},
        {"percentColor1", QColor(30, 231, 253)}, {"percentColor2", QColor(50, 255, 0)},
        {"percentColor3", QColor(255, 80, 0)}, {"bgColor", QColor(20, 20, 20)},
        {"scaleColor", QColor(250, 250, 250)}, {"scaleNumColor", QColor(250, 250, 250)},
        {"pointerColor", QColor(255, 107, 107)}, {"textColor", QColor(255, 255, 255)}, {"pointerStyle", 1}});

    // userValue has its 80 from the start although showUserValue is off, so the two are checked
    // apart. QString() equals any empty string, whether null or not.
    addDefaults("GaugeSimple", range + Defaults{
        {"scaleMajor", 10}, {"scaleMinor", 10}, {"startAngle", 45}, {"endAngle", 45},
        {"animation", false}, {"animationStep", 3.0},
        {"showUserValue", false}, {"userValue", 80.0}, {"userValueColor", QColor(255, 107, 107)},
        {"usedColor", QColor(100, 184, 255)}, {"freeColor", QColor(100, 100, 100)},
        {"scaleColor", QColor(10, 10, 10)}, {"pointerColor", QColor(255, 107, 107)},
        {"textColor", QColor(250, 250, 250)}, {"titleColor", QColor(50, 50, 50)}, {"title", QString()},
        {"showOverlay", true}, {"overlayColor", QColor(255, 255, 255, 60)}, {"pointerStyle", 1}});

    // The three ring percentages add up to the whole ring: 25 + 50 + 25 = 100. Qt::transparent by
    // itself is an enumerator of Qt::GlobalColor, so it is wrapped to put a QColor into the
    // QVariant.
    addDefaults("GaugeSpeed", range + Defaults{
        {"precision", 2}, {"digitCount", 5}, {"scaleMajor", 8}, {"scaleMinor", 1},
        {"startAngle", 50}, {"endAngle", 50}, {"animation", false}, {"animationStep", 0.5},
        {"ringWidth", 10}, {"ringPercentStart", 25}, {"ringPercentMid", 50}, {"ringPercentEnd", 25},
        {"ringColorStart", QColor(2, 242, 177)}, {"ringColorMid", QColor(45, 196, 248)},
        {"ringColorEnd", QColor(254, 68, 138)}, {"pointerColor", QColor(178, 221, 253)},
        {"bgColor", QColor(Qt::transparent)}, {"textColor", QColor(50, 50, 50)},
        {"unit", QStringLiteral("M")}, {"text", QStringLiteral("Mbps")}});

    // The Chinese title only matches when the compiler reads this source as UTF-8; the same goes
    // for the other literals outside ASCII.
    addDefaults("GaugeWatch", range + Defaults{
        {"precision", 0}, {"unit", QStringLiteral("km/h")}, {"title", QStringLiteral("时速表")},
        {"scaleMajor", 10}, {"scaleMinor", 10}, {"startAngle", 60}, {"endAngle", 60},
        {"animation", false}, {"animationStep", 0.5},
        {"crownColorStart", QColor(255, 255, 255)}, {"crownColorEnd", QColor(166, 166, 166)},
        {"foreground", QColor(255, 255, 255)}, {"background", QColor(65, 65, 65)},
        {"pointerColor", QColor(160, 160, 160)}});

    addDefaults("GaugePanel", range + Defaults{
        {"precision", 0}, {"scalePrecision", 0}, {"scaleMajor", 10}, {"scaleMinor", 5},
        {"startAngle", 45}, {"endAngle", 45}, {"animation", false}, {"animationStep", 0.5},
        {"ringWidth", 10}, {"ringColor", QColor(54, 192, 254)}, {"scaleColor", QColor(34, 163, 169)},
        {"pointerColor", QColor(34, 163, 169)}, {"bgColor", QColor(Qt::transparent)},
        {"textColor", QColor(50, 50, 50)}, {"unit", QStringLiteral("V")}, {"text", QStringLiteral("电压")}});

    // A heading has no limits to list, so value stands alone here. Adding range would create rows
    // for minValue and maxValue, and properties() fails a row whose property does not exist.
    addDefaults("GaugeCompass", Defaults{
        {"value", 0.0}, {"precision", 0}, {"animation", false}, {"animationStep", 0.5},
        {"crownColorStart", QColor(125, 32, 36)}, {"crownColorEnd", QColor(227, 77, 77)},
        {"bgColorStart", QColor(81, 97, 113)}, {"bgColorEnd", QColor(28, 34, 40)},
        {"darkColor", QColor(51, 60, 75)}, {"lightColor", QColor(109, 134, 162)},
        {"foreground", QColor(255, 255, 255)}, {"textColor", QColor(20, 20, 20)},
        {"northPointerColor", QColor(255, 107, 107)}, {"southPointerColor", QColor(100, 184, 255)},
        {"centerColorStart", QColor(230, 230, 230)}, {"centerColorEnd", QColor(210, 210, 210)}});

    // With borderWidth 5 the ring reaches from 80 to 85, which the border test of this panel
    // checks under the name "default 5". That file asks the getters for its colours, so a new
    // default colour needs a change only here.
    addDefaults("GaugeCompassPan", Defaults{
        {"value", 0.0}, {"bgColor", QColor(40, 45, 48)}, {"textColor", QColor(187, 191, 194)},
        {"borderColor", QColor(34, 163, 169)}, {"borderWidth", 5}, {"northDotColor", QColor(214, 77, 84)},
        {"otherDotColor", QColor(37, 40, 49)}, {"pointerColor", QColor(214, 77, 84)}});

    // The upper limit is 20480, so the limits are written out. Adding range as well would give two
    // rows named GaugeNet.maxValue that expect different numbers.
    addDefaults("GaugeNet", Defaults{
        {"minValue", 0.0}, {"maxValue", 20480.0}, {"value", 0.0}, {"precision", 0}, {"scaleMajor", 10},
        {"scaleMinor", 10}, {"startAngle", 45}, {"endAngle", 45}, {"animation", false}, {"animationStep", 1.0},
        {"arcColor", QColor(26, 146, 211)}, {"scaleColor", QColor(26, 146, 211)},
        {"scaleNumColor", QColor(139, 197, 230)}, {"pointerColor", QColor(255, 107, 107)},
        {"textColor", QColor(70, 244, 66)}, {"pointerStyle", 2}, {"scaleStyle", 0}, {"seconds", 15},
        {"interval", 100}});

    // The two angles of this gauge are ints and take the place of value and its limits.
    addDefaults("GaugePlane", Defaults{
        {"borderOutColorStart", QColor(180, 180, 180)}, {"borderOutColorEnd", QColor(50, 50, 50)},
        {"borderInColorStart", QColor(50, 50, 50)}, {"borderInColorEnd", QColor(220, 220, 220)},
        {"bgColor", QColor(41, 127, 184)}, {"planeColor", QColor(150, 108, 62)},
        {"glassColor", QColor(250, 250, 250)}, {"scaleColor", QColor(255, 255, 255)},
        {"lineColor", QColor(255, 255, 255)}, {"textColor", QColor(255, 255, 255)},
        {"pointerColor", QColor(255, 107, 107)}, {"handleColor", QColor(254, 215, 0)},
        {"degValue", 0}, {"rollValue", 0}});

    // Limits and values are ints here, unlike the doubles in range. The defaults are in order,
    // with the value between the two marks: 0, 40, 50, 60, 100.
    addDefaults("GaugeRange", Defaults{
        {"minValue", 0}, {"maxValue", 100}, {"value", 50}, {"leftValue", 40}, {"rightValue", 60},
        {"scaleMajor", 100}, {"startAngle", 30}, {"endAngle", 30}, {"unit", QString()},
        {"usedColor", QColor(24, 189, 155)}, {"freeColor", QColor(70, 70, 70)},
        {"textColor", QColor(80, 80, 80)}, {"rangeTextColor", QColor(90, 90, 90)}, {"rangeStyle", 0}});

    // One angle property stands here where other gauges list startAngle and endAngle.
    addDefaults("GaugeRound", range + Defaults{
        {"precision", 0}, {"angle", 40}, {"unit", QString()},
        {"usedColor", QColor(100, 184, 255)}, {"freeColor", QColor(70, 70, 70)},
        {"rangeTextColor", QColor(137, 137, 137)}, {"valueTextColor", QColor(52, 155, 218)},
        {"valueBgColor", QColor(239, 239, 239)}, {"outBgColor", QColor(233, 233, 233)},
        {"centerBgColorStart", QColor(45, 204, 112)}, {"centerBgColorEnd", QColor(51, 152, 219)}});

    // The decibel tests build on these limits: decibelAngle() assumes 0 to 150 unless told
    // otherwise, and one tick per unit makes 151 ticks. decibelMarked() looks for the colour 214,
    // 77, 84, the same as triangleColor, so a new default there has to be followed in that
    // function.
    addDefaults("GaugeDecibel", Defaults{
        {"minValue", 0.0}, {"maxValue", 150.0}, {"value", 0.0}, {"animation", false}, {"animationStep", 1.0},
        {"bgColor", QColor(34, 163, 169)}, {"textColor", QColor(0, 0, 0)}, {"usedColor", QColor(67, 206, 244)},
        {"triangleColor", QColor(214, 77, 84)}});

    // No value, limits or animation are listed for the clock, only its colours and the style of
    // the second hand.
    addDefaults("GaugeClock", Defaults{
        {"crownColorStart", QColor(255, 255, 255)}, {"crownColorEnd", QColor(166, 166, 166)},
        {"foreground", QColor(255, 255, 255)}, {"background", QColor(65, 65, 65)},
        {"pointerHourColor", QColor(160, 160, 160)}, {"pointerMinColor", QColor(160, 160, 160)},
        {"pointerSecColor", QColor(160, 160, 160)}, {"secondStyle", 0}});

    // Both icon defaults are the text of a hexadecimal number, six characters long, and not the
    // character with that code. A getter that returned the converted character would fail these
    // rows.
    addDefaults("GaugeCloud", Defaults{
        {"baseColor", QColor(63, 67, 76)}, {"bgColor", QColor(25, 31, 37)}, {"arcColor", QColor(41, 45, 54)},
        {"borderColor", QColor(34, 163, 169)}, {"textColor", QColor(210, 210, 210)},
        {"enterColor", QColor(14, 153, 160)}, {"pressColor", QColor(255, 255, 255)},
        {"iconText", QStringLiteral("0xf0d7")}, {"centerText", QStringLiteral("0xf021")}, {"cloudStyle", 0},
        {"autoRepeat", true}, {"autoRepeatDelay", 500}, {"autoRepeatInterval", 200}});

    // The value is shown from the start, while GaugeMini and GaugeProgress below start with
    // showValue off.
    addDefaults("GaugeDial", range + Defaults{
        {"precision", 0}, {"scaleMajor", 10}, {"scaleMinor", 5}, {"startAngle", 45}, {"endAngle", 45},
        {"darkColor", QColor(100, 100, 100)}, {"lightColor", QColor(250, 250, 250)}, {"textColor", QColor(0, 0, 0)},
        {"showValue", true}, {"pointerStyle", 3}});

    // Alpha 0 makes this background invisible, yet it is not the same colour as
    // QColor(Qt::transparent), which is black with alpha 0: the comparison looks at red, green and
    // blue too.
    addDefaults("GaugeLpm", range + Defaults{
        {"title", QStringLiteral("FLOW RATE")}, {"unit", QStringLiteral("LPM")},
        {"bgColor", QColor(61, 60, 65, 0)}, {"percentColor", QColor(80, 140, 241)},
        {"textColor", QColor(250, 250, 250)}});

    // The limits lie evenly around 0, so the default value is in the middle of the range and not
    // at its start as in the gauges that use range.
    addDefaults("GaugeMini", Defaults{
        {"minValue", -100.0}, {"maxValue", 100.0}, {"value", 0.0}, {"precision", 1}, {"step", 20},
        {"startAngle", 45}, {"endAngle", 45}, {"borderColor", QColor(0, 0, 0)}, {"bgColor", QColor(50, 50, 50)},
        {"textColor", QColor(0, 0, 0)}, {"percentColor", QColor(100, 184, 255)}, {"doublePercent", true},
        {"showValue", false}, {"pointerStyle", 0}});

    addDefaults("GaugeProgress", range + Defaults{
        {"precision", 0}, {"startAngle", 0}, {"endAngle", 0}, {"bgColor", QColor(30, 30, 30)},
        {"progressColor", QColor(100, 184, 255)}, {"progressBgColor", QColor(50, 50, 50)},
        {"circleColorStart", QColor(80, 80, 80)}, {"circleColorEnd", QColor(50, 50, 50)},
        {"textColor", QColor(200, 200, 200)}, {"showPointer", true}, {"showValue", false}, {"pointerStyle", 0}});

    // Two rings with limits of their own, so the names carry a prefix and range does not fit. The
    // outer ring starts at its lower limit; the inner one, from -50 to 50, starts halfway, where
    // its colours for negative and positive values meet. Of the four angles only innerEndAngle is
    // not 0.
    addDefaults("GaugeWeather", Defaults{
        {"outerValue", 0.0}, {"outerMinValue", 0.0}, {"outerMaxValue", 100.0}, {"outerStartAngle", 0},
        {"outerEndAngle", 0}, {"outerRingBgColor", QColor(250, 250, 250)}, {"outerRingColor", QColor(34, 163, 169)},
        {"innerValue", 0.0}, {"innerMinValue", -50.0}, {"innerMaxValue", 50.0}, {"innerStartAngle", 0},
        {"innerEndAngle", 135}, {"innerRingBgColor", QColor(250, 250, 250)},
        {"innerRingNegativeColor", QColor(252, 81, 90)}, {"innerRingPositiveColor", QColor(0, 254, 254)},
        {"innerScaleMajor", 2}, {"innerScaleMinor", 0}, {"innerScaleColor", QColor(255, 255, 255)},
        {"innerScaleNumColor", QColor(255, 255, 255)}, {"centerPixMapNegativeColor", QColor(252, 81, 90)},
        {"centerPixMapPositiveColor", QColor(0, 254, 254)}, {"outerValueTextColor", QColor(34, 163, 169)},
        {"innerNegativeValueTextColor", QColor(252, 81, 90)}, {"innerPositiveValueTextColor", QColor(0, 254, 254)},
        {"animation", false}, {"animationStep", 2.0}, {"weatherType", 0}});

    // Tests of the editable gauge count on these numbers. The angles leave 360 - 60 - 60 = 240
    // degrees for the band, and with a step of 0.5 a glide from 50 to 60 takes 20 updates. The
    // band test also writes out usedColor and freeColor itself, so changing either means changing
    // it there as well.
    addDefaults("GaugeEdit", range + Defaults{
        {"unit", QStringLiteral("℃")}, {"startAngle", 60}, {"endAngle", 60}, {"animation", false},
        {"animationStep", 0.5}, {"outerCircleColor", QColor(80, 80, 80)}, {"innerCircleColor", QColor(60, 60, 60)},
        {"centerCircleColor", QColor(60, 60, 60)}, {"usedColor", QColor(24, 189, 155)},
        {"freeColor", QColor(250, 250, 250)}, {"textColor", QColor(255, 255, 255)}});
}

void TestGaugeDefaults::properties()
{
    QFETCH(QString, gauge);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    // The test owns the widget. A failing check returns from the function at once, and the
    // unique_ptr deletes the widget on that way out too.
    std::unique_ptr<QWidget> widget(createGaugeKind(gauge));
    QVERIFY(widget);
    // For an unknown name indexOfProperty() returns -1, and property(-1) is an invalid
    // QMetaProperty, so a misspelt or removed property ends in the check below with its name as
    // the message.
    const QMetaProperty meta = widget->metaObject()->property(widget->metaObject()->indexOfProperty(qPrintable(property)));
    QVERIFY2(meta.isValid() && meta.isWritable(), qPrintable(property));
    QVariant actual = widget->property(qPrintable(property));
    // An enum property arrives as its own type, while the table has a plain int. Going from number
    // to key and back yields that int and also proves that the number is declared in the enum: a
    // pointerStyle of 1 stays 1, but a number without a key comes back as -1 and fails.
    if (meta.isEnumType()) {
        actual = meta.enumerator().keyToValue(meta.enumerator().valueToKey(actual.toInt()));
    }
    QCOMPARE(actual, expected);
}

void TestGaugeDefaults::sizesAndFonts_data()
{
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QString>("family"); // empty: the inherited font
    QTest::addColumn<int>("pointSize"); // -1: the family's default size

    QTest::newRow("GaugeCar") << "GaugeCar" << QSize(200, 200) << QSize(50, 50) << "Arial" << 8;
    // Half as high as wide, in the hint as well as in the minimum; the other gauges listed here
    // are square.
    QTest::newRow("GaugeCircle") << "GaugeCircle" << QSize(200, 100) << QSize(50, 25) << "Arial" << 8;
    QTest::newRow("GaugeColor") << "GaugeColor" << QSize(200, 200) << QSize(50, 50) << "Arial" << 10;
    QTest::newRow("GaugeSimple") << "GaugeSimple" << QSize(200, 200) << QSize(50, 50) << "Arial" << 9;
    // The empty family makes the test compare with the inherited font and skip the point size, so
    // the 0 is never read.
    QTest::newRow("GaugeSpeed") << "GaugeSpeed" << QSize(200, 200) << QSize(50, 50) << "" << 0;
    QTest::newRow("GaugeWatch") << "GaugeWatch" << QSize(200, 200) << QSize(50, 50) << "Arial" << 8;
    QTest::newRow("GaugePanel") << "GaugePanel" << QSize(200, 200) << QSize(50, 50) << "" << 0;
    QTest::newRow("GaugeCompass") << "GaugeCompass" << QSize(200, 200) << QSize(50, 50) << "Arial" << 9;
    // QFont::family() returns the family that was asked for, not the one the system found for it,
    // so this row and the FontAwesome one do not need the font to be installed.
    QTest::newRow("GaugeCompassPan") << "GaugeCompassPan" << QSize(200, 200) << QSize(50, 50) << "Microsoft Yahei" << 9;
    QTest::newRow("GaugeNet") << "GaugeNet" << QSize(200, 200) << QSize(50, 50) << "Arial" << 8;
    QTest::newRow("GaugePlane") << "GaugePlane" << QSize(200, 200) << QSize(50, 50) << "" << 0;
    QTest::newRow("GaugeRange") << "GaugeRange" << QSize(200, 200) << QSize(50, 50) << "Arial" << 9;
    // The minimum here is 30, below the 50 of the square gauges around it.
    QTest::newRow("GaugeRound") << "GaugeRound" << QSize(200, 200) << QSize(30, 30) << "Arial" << 9;
    QTest::newRow("GaugeDecibel") << "GaugeDecibel" << QSize(200, 200) << QSize(50, 50) << "Arial" << 9;
    QTest::newRow("GaugeClock") << "GaugeClock" << QSize(200, 200) << QSize(50, 50) << "Arial" << 9;
    QTest::newRow("GaugeCloud") << "GaugeCloud" << QSize(200, 200) << QSize(50, 50) << "FontAwesome" << -1;
    QTest::newRow("GaugeDial") << "GaugeDial" << QSize(200, 200) << QSize(50, 50) << "Arial" << 9;
    QTest::newRow("GaugeLpm") << "GaugeLpm" << QSize(200, 200) << QSize(50, 50) << "Arial" << 8;
    QTest::newRow("GaugeMini") << "GaugeMini" << QSize(200, 200) << QSize(50, 50) << "Arial" << 9;
    // The progress knob may be made smaller than the other gauges.
    QTest::newRow("GaugeProgress") << "GaugeProgress" << QSize(200, 200) << QSize(20, 20) << "Arial" << 9;
    QTest::newRow("GaugeWeather") << "GaugeWeather" << QSize(200, 200) << QSize(50, 50) << "Arial" << 9;
    QTest::newRow("GaugeEdit") << "GaugeEdit" << QSize(200, 200) << QSize(50, 50) << "" << 0;
}

void TestGaugeDefaults::sizesAndFonts()
{
    QFETCH(QString, gauge);
    QFETCH(QSize, hint);
    QFETCH(QSize, minimum);
    QFETCH(QString, family);
    QFETCH(int, pointSize);

    std::unique_ptr<QWidget> widget(createGaugeKind(gauge));
    QCOMPARE(widget->sizeHint(), hint);
    QCOMPARE(widget->minimumSizeHint(), minimum);
    if (family.isEmpty()) {
        // A plain widget made on the spot gives the font a gauge inherits when it sets none.
        // Taking it at run time keeps the row independent of the platform's default font.
        QCOMPARE(widget->font(), QWidget().font());
    } else {
        QCOMPARE(widget->font().family(), family);
        // With -1 the size depends on the font in use, so only the family is checked.
        if (pointSize > 0) {
            QCOMPARE(widget->font().pointSize(), pointSize);
        }
    }
}

ZEB_TEST(TestGaugeDefaults)
#include "tst_gaugedefaults.moc"
