/*
 * Checks by exact image comparison that three slider classes repaint correctly when something
 * changes after a first paint. Rows carry the class name as text and makeSlider turns it into a
 * widget, so one test body serves all three. Property changes and resizes are compared with a
 * second slider that had not been painted before; mouse input is compared with the same slider
 * once it has dropped its picture. The first render must come before the change, since it gives
 * the slider a picture that could go stale.
 */
#include "sliderrange.h"
#include "sliderselect.h"
#include "xslider.h"
#include "zebtest.h"

#include <QtTest>

#include <functional>
#include <memory>

// The selection, range and styled sliders keep their whole picture between changes: a
// setting made after a paint must show exactly as on a slider that had it before its first
// paint, and a drag as on a slider that keeps no picture from before it.
class TestSliderCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slot ending in _data first to fill the table, then the slot without the
    // suffix once per row, so the two names must change together.
    void settingAfterPaint_data();
    void settingAfterPaint();
    void inputAfterPaint_data();
    void inputAfterPaint();
    void resizeAfterPaint_data();
    void resizeAfterPaint();
};

namespace {

// Any name but the first two gives an XSlider, so the text in a row must match exactly.
std::unique_ptr<QWidget> makeSlider(const QString &name)
{
    if (name == QLatin1String("SliderSelect")) {
        return std::make_unique<SliderSelect>();
    }
    if (name == QLatin1String("SliderRange")) {
        return std::make_unique<SliderRange>();
    }
    return std::make_unique<XSlider>();
}

// Settings go in list order. setProperty returns false for a name the class does not declare, so a
// misspelt row fails here; the check leaves only this helper, and the calling test runs on.
void apply(QWidget *slider, const ZebTest::Settings &settings)
{
    for (const auto &setting : settings) {
        QVERIFY2(slider->setProperty(setting.first, setting.second), setting.first);
    }
}

// Input sent to a slider: presses, moves and releases of the left button at points.
struct Gesture
{
    QList<QPair<QEvent::Type, QPoint>> steps;
};

void perform(QWidget *slider, const Gesture &gesture)
{
    for (const auto &step : gesture.steps) {
        ZebTest::sendMouse(slider, step.first, Qt::LeftButton, step.second);
    }
}

} // namespace

// Lets a Gesture travel through a test column and QFETCH. It has to stand at global scope, after
// the complete type and outside the unnamed namespace.
Q_DECLARE_METATYPE(Gesture)

void TestSliderCaches::settingAfterPaint_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QSize>("size");
    // The preset goes on before the first paint of both sliders; property and value are the one
    // change made late on the first and early on the second.
    QTest::addColumn<ZebTest::Settings>("preset");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    // Has to differ from the default of each property it is given to, or the check that the
    // picture changed fails.
    const QVariant color = QColor(200, 30, 120);
    const QSize select(450, 60);
    for (const char *property : {"usedColor", "freeColor", "textColor", "rangeTextColor", "sliderColor",
                                 "borderColor", "btnNormalColor"}) {
        QTest::newRow(qPrintable(QString("SliderSelect.%1").arg(property)))
            << "SliderSelect" << select << ZebTest::Settings() << QByteArray(property) << color;
    }
    QTest::newRow("SliderSelect.leftValue") << "SliderSelect" << select << ZebTest::Settings() << QByteArray("leftValue") << QVariant(-60);
    QTest::newRow("SliderSelect.rightValue") << "SliderSelect" << select << ZebTest::Settings() << QByteArray("rightValue") << QVariant(70);
    QTest::newRow("SliderSelect.rangeValue") << "SliderSelect" << select << ZebTest::Settings() << QByteArray("rangeValue") << QVariant(45);
    QTest::newRow("SliderSelect.borderWidth") << "SliderSelect" << select << ZebTest::Settings() << QByteArray("borderWidth") << QVariant(4);
    QTest::newRow("SliderSelect.maxValue") << "SliderSelect" << select << ZebTest::Settings() << QByteArray("maxValue") << QVariant(20);

    const QSize range(300, 50);
    // The range slider starts with bars and no text, where the text, disc and border colours would
    // not show; discs with values bring them into the picture.
    const ZebTest::Settings circle{{"sliderStyle", 1}, {"showText", true}};
    for (const char *property : {"usedColor", "freeColor", "textColor", "sliderColor", "borderColor"}) {
        QTest::newRow(qPrintable(QString("SliderRange.%1").arg(property)))
            << "SliderRange" << range << circle << QByteArray(property) << color;
    }
    // At 300 wide over 0..100 a unit is 3 pixels, so the left handle goes from x 120 to x 15.
    QTest::newRow("SliderRange.leftValue") << "SliderRange" << range << circle << QByteArray("leftValue") << QVariant(5);
    QTest::newRow("SliderRange.rightValue") << "SliderRange" << range << ZebTest::Settings() << QByteArray("rightValue") << QVariant(95);
    QTest::newRow("SliderRange.borderWidth") << "SliderRange" << range << circle << QByteArray("borderWidth") << QVariant(8);
    QTest::newRow("SliderRange.showText") << "SliderRange" << range << ZebTest::Settings() << QByteArray("showText") << QVariant(true);
    QTest::newRow("SliderRange.sliderStyle") << "SliderRange" << range << ZebTest::Settings() << QByteArray("sliderStyle") << QVariant(1);
    QTest::newRow("SliderRange.sliderPercent") << "SliderRange" << range << ZebTest::Settings() << QByteArray("sliderPercent") << QVariant(1);
    // Doubling the range leaves the pair at 40 and 60 but halves the scale: the handles move from
    // x 120 and 180 to 60 and 90.
    QTest::newRow("SliderRange.maxValue") << "SliderRange" << range << ZebTest::Settings() << QByteArray("maxValue") << QVariant(200);

    const QSize styled(300, 50);
    for (const char *property : {"normalColor", "grooveColor", "handleColor", "handleBorderColor", "textColor"}) {
        QTest::newRow(qPrintable(QString("XSlider.%1").arg(property)))
            << "XSlider" << styled << ZebTest::Settings() << QByteArray(property) << color;
    }
    QTest::newRow("XSlider.value") << "XSlider" << styled << ZebTest::Settings() << QByteArray("value") << QVariant(20);
    QTest::newRow("XSlider.sliderHeight") << "XSlider" << styled << ZebTest::Settings() << QByteArray("sliderHeight") << QVariant(12);
    QTest::newRow("XSlider.maximum") << "XSlider" << styled << ZebTest::Settings() << QByteArray("maximum") << QVariant(70);
    QTest::newRow("XSlider.invertedAppearance") << "XSlider" << styled << ZebTest::Settings() << QByteArray("invertedAppearance") << QVariant(true);
    // 2 is Qt::Vertical, and the size is taller than wide to give the turned slider its length.
    QTest::newRow("XSlider.orientation") << "XSlider" << QSize(60, 300) << ZebTest::Settings() << QByteArray("orientation") << QVariant(2);
    // The groove colour #c81e78 is the same 200, 30, 120 as in the colour rows.
    QTest::newRow("XSlider.styleSheet") << "XSlider" << styled << ZebTest::Settings()
        << QByteArray("styleSheet") << QVariant(QStringLiteral("QSlider::groove:horizontal{background:#c81e78;height:18px;}"));
    // With tracking off, QAbstractSlider moves the position but neither changes the value nor
    // emits valueChanged, so a picture renewed only on a new value would stay stale.
    QTest::newRow("XSlider.sliderPosition without tracking") << "XSlider" << styled << ZebTest::Settings{{"tracking", false}}
        << QByteArray("sliderPosition") << QVariant(10);
}

void TestSliderCaches::settingAfterPaint()
{
    QFETCH(QString, slider);
    QFETCH(QSize, size);
    QFETCH(ZebTest::Settings, preset);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    std::unique_ptr<QWidget> painted = makeSlider(slider);
    apply(painted.get(), preset);
    const QImage before = ZebTest::render(painted.get(), size);
    QVERIFY(painted->setProperty(property, value));
    const QImage after = ZebTest::render(painted.get(), size);
    // Without this a change that shows in neither slider would pass the comparison below and prove
    // nothing.
    QVERIFY(after != before);

    // Takes the preset and the value in the same order as the painted slider, so that only the
    // moment of the first paint differs.
    std::unique_ptr<QWidget> fresh = makeSlider(slider);
    apply(fresh.get(), preset);
    QVERIFY(fresh->setProperty(property, value));
    QCOMPARE(after, ZebTest::render(fresh.get(), size));
}

void TestSliderCaches::inputAfterPaint_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Gesture>("gesture");

    using T = QEvent::Type;
    // The selection's window is 200..244 and its boxes stand over its ends; the arrows
    // are the 20 pixels at either end.
    QTest::newRow("SliderSelect arrow")
        << "SliderSelect" << QSize(450, 60) << Gesture{{{T::MouseButtonPress, {440, 40}}, {T::MouseButtonRelease, {440, 40}}}};
    // The press is at the middle of the window, (200 + 244) / 2 = 222, and the move takes it 78
    // pixels right.
    QTest::newRow("SliderSelect window dragged")
        << "SliderSelect" << QSize(450, 60)
        << Gesture{{{T::MouseButtonPress, {222, 40}}, {T::MouseMove, {300, 40}}, {T::MouseButtonRelease, {300, 40}}}};
    QTest::newRow("SliderSelect box dragged")
        << "SliderSelect" << QSize(450, 60)
        << Gesture{{{T::MouseButtonPress, {203, 10}}, {T::MouseMove, {100, 10}}, {T::MouseButtonRelease, {100, 10}}}};
    // The handles stand at 120 and 180.
    QTest::newRow("SliderRange handle dragged")
        << "SliderRange" << QSize(300, 50)
        << Gesture{{{T::MouseButtonPress, {120, 25}}, {T::MouseMove, {30, 25}}, {T::MouseButtonRelease, {30, 25}}}};
    // There is no move here: the click alone has to alter the picture.
    QTest::newRow("XSlider pressed and released")
        << "XSlider" << QSize(300, 50) << Gesture{{{T::MouseButtonPress, {60, 25}}, {T::MouseButtonRelease, {60, 25}}}};
}

void TestSliderCaches::inputAfterPaint()
{
    QFETCH(QString, slider);
    QFETCH(QSize, size);
    QFETCH(Gesture, gesture);

    std::unique_ptr<QWidget> painted = makeSlider(slider);
    // Besides filling the kept picture, this gives the slider the size that the gesture's points
    // are meant for.
    const QImage before = ZebTest::render(painted.get(), size);
    perform(painted.get(), gesture);
    const QImage after = ZebTest::render(painted.get(), size);
    // Guards against a gesture that misses its target, which would leave both later images equal
    // for the wrong reason.
    QVERIFY(after != before);

    // Hidden, a slider lets go of what it kept: the next paint starts from nothing.
    ZebTest::freeKept(painted.get());
    // It is the same widget with the values the gesture left, so a difference can only come from
    // what was kept.
    QCOMPARE(after, ZebTest::render(painted.get(), size));
}

void TestSliderCaches::resizeAfterPaint_data()
{
    QTest::addColumn<QString>("slider");
    QTest::newRow("SliderSelect") << "SliderSelect";
    QTest::newRow("SliderRange") << "SliderRange";
    QTest::newRow("XSlider") << "XSlider";
}

void TestSliderCaches::resizeAfterPaint()
{
    QFETCH(QString, slider);

    std::unique_ptr<QWidget> painted = makeSlider(slider);
    // The image is thrown away; the call is here to leave a 300 x 60 picture behind. Both
    // dimensions then change, so a picture kept for either old one would show.
    ZebTest::render(painted.get(), 300, 60);
    const QImage after = ZebTest::render(painted.get(), 420, 70);

    std::unique_ptr<QWidget> fresh = makeSlider(slider);
    QCOMPARE(after, ZebTest::render(fresh.get(), 420, 70));
}

ZEB_TEST(TestSliderCaches)
#include "tst_slidercaches.moc"
