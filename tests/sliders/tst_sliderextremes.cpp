#include "rulerslider.h"
#include "slidertest.h"
#include "sliderrange.h"
#include "sliderselect.h"
#include "slidertip.h"
#include "windowreach.h"
#include "xslider.h"
#include "zebtest.h"

#include <QElapsedTimer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <limits>
#include <memory>

using Settings = ZebTest::Settings;

// Extreme settings that reach the sliders' layout together with a drag: each row is set on
// a fresh slider, painted at three sizes and then dragged and pressed all over, under the
// sanitizers; whatever the settings, the values stay in order inside the range.
class TestSliderExtremes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extremeLengths_data();
    void extremeLengths();
    void dragUnderExtremeSettings_data();
    void dragUnderExtremeSettings();
    void grooveThicknessHeld_data();
    void grooveThicknessHeld();
    void rangeSpanHeld_data();
    void rangeSpanHeld();
    void tickMarksHeldAPixelApart_data();
    void tickMarksHeldAPixelApart();
};

namespace {

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// Notes the option with tick marks a slider hands its style and draws no marks.
class TickRecorder : public QProxyStyle
{
public:
    QList<QStyleOptionSlider> options;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
            control == CC_Slider && slider && (slider->subControls & SC_SliderTickmarks)) {
            const_cast<TickRecorder *>(this)->options << *slider;
            QStyleOptionSlider rest(*slider);
            rest.subControls &= ~SC_SliderTickmarks;
            QProxyStyle::drawComplexControl(control, &rest, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

// What the style is given to walk the tick marks with.
enum class Marks { Own, PixelApart, Spaced };

// The option the slider paints itself with, before any marks are bounded.
class OpenSliderTip : public SliderTip
{
public:
    using SliderTip::initStyleOption;
};

} // namespace

Q_DECLARE_METATYPE(Marks)

void TestSliderExtremes::extremeLengths_data()
{
    ZebTest::addExtremeColumns();
    const QSize size(200, 60);
    QTest::newRow("range slider: border at the int limit")
        << &ZebTest::renderFresh<SliderRange> << size << QByteArray("borderWidth") << QVariant(intMax) << QVariant(100000)
        << Settings{{"sliderStyle", int(SliderRange::SliderStyle_Circle)}};
    QTest::newRow("selection slider: border at the int limit")
        << &ZebTest::renderFresh<SliderSelect> << size << QByteArray("borderWidth") << QVariant(intMax) << QVariant(100000)
        << Settings{};
    QTest::newRow("selection slider: border at the negative int limit")
        << &ZebTest::renderFresh<SliderSelect> << size << QByteArray("borderWidth") << QVariant(intMin) << QVariant(-100000)
        << Settings{};
    QTest::newRow("styled slider: groove at the int limit")
        << &ZebTest::renderFresh<XSlider> << size << QByteArray("sliderHeight") << QVariant(intMax)
        << QVariant(QWIDGETSIZE_MAX / 2) << Settings{};
}

void TestSliderExtremes::extremeLengths()
{
    ZebTest::compareExtremeRow();
}

void TestSliderExtremes::dragUnderExtremeSettings_data()
{
    QTest::addColumn<ZebTest::WidgetFactory>("factory");
    QTest::addColumn<Settings>("settings");

    const double widest = std::numeric_limits<double>::max();
    QTest::newRow("ruler slider: a range without a finite span")
        << &ZebTest::create<RulerSlider> << Settings{{"minValue", -widest}, {"maxValue", widest}, {"value", widest / 2}};
    QTest::newRow("ruler slider: margins at the int limits")
        << &ZebTest::create<RulerSlider> << Settings{{"space", intMin}, {"value", 50.0}};
    QTest::newRow("ruler slider: a tiny range") << &ZebTest::create<RulerSlider>
                                                << Settings{{"maxValue", 1e-300}, {"value", 1e-301}, {"space", intMax}};
    QTest::newRow("range slider: the int range, handles at its ends")
        << &ZebTest::create<SliderRange> << Settings{{"minValue", intMin}, {"maxValue", intMax}, {"leftValue", intMin}, {"rightValue", intMax}};
    QTest::newRow("range slider: discs with a border at the negative int limit")
        << &ZebTest::create<SliderRange> << Settings{{"sliderStyle", 1}, {"borderWidth", intMin}, {"showText", true},
                                            {"sliderPercent", 5}, {"sliderBgPercent", 10}};
    QTest::newRow("selection slider: the widest range, selected whole")
        << &ZebTest::create<SliderSelect> << Settings{{"minValue", intMin}, {"maxValue", -1}, {"leftValue", intMin}, {"rightValue", -1}};
    QTest::newRow("selection slider: border at the int limits")
        << &ZebTest::create<SliderSelect> << Settings{{"borderWidth", intMin}, {"step", intMax}};
    QTest::newRow("selection slider: border at the positive int limit")
        << &ZebTest::create<SliderSelect> << Settings{{"borderWidth", intMax}, {"step", intMin}};
    QTest::newRow("selection slider: a range of one") << &ZebTest::create<SliderSelect>
                                                      << Settings{{"minValue", 0}, {"maxValue", 1}, {"rightValue", 1}};
}

void TestSliderExtremes::dragUnderExtremeSettings()
{
    QFETCH(ZebTest::WidgetFactory, factory);
    QFETCH(Settings, settings);

    std::unique_ptr<QWidget> slider(factory());
    for (const auto &setting : settings) {
        QVERIFY2(slider->setProperty(setting.first, setting.second), setting.first.constData());
    }
    QElapsedTimer clock;
    clock.start();
    for (const QSize &size : {QSize(1, 1), QSize(37, 300), QSize(40, 60), QSize(450, 60)}) {
        ZebTest::render(slider.get(), size);
        // Presses on a grid of places, each dragged to both sides far past the widget.
        for (int x = -5; x <= size.width() + 5; x += qMax(1, size.width() / 12)) {
            for (int y : {1, 10, 25, 45, 55}) {
                SliderTest::drag(slider.get(), QPoint(x, y), {x + 7, -100000, 100000, x});
                ZebTest::render(slider.get(), size);
            }
        }
    }
    QVERIFY2(clock.elapsed() < ZebTest::promptMs, qPrintable(QString::number(clock.elapsed())));

    const QMetaObject *meta = slider->metaObject();
    if (meta->indexOfProperty("leftValue") >= 0) {
        const qint64 minValue = slider->property("minValue").toInt();
        const qint64 maxValue = slider->property("maxValue").toInt();
        const qint64 left = slider->property("leftValue").toInt();
        const qint64 right = slider->property("rightValue").toInt();
        QVERIFY(minValue <= left && left <= right && right <= maxValue);
        if (meta->indexOfProperty("rangeValue") >= 0) {
            QCOMPARE(qint64(slider->property("rangeValue").toInt()), right - left);
        }
    } else {
        const double value = slider->property("value").toDouble();
        QVERIFY(slider->property("minValue").toDouble() <= value && value <= slider->property("maxValue").toDouble());
    }
}

void TestSliderExtremes::grooveThicknessHeld_data()
{
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("minimumHeight");

    QTest::newRow("INT_MAX") << intMax << 2000;
    QTest::newRow("100000") << 100000 << 2000;
    QTest::newRow("INT_MIN") << intMin << 0;
    QTest::newRow("ordinary") << 25 << 50;
}

// The styled slider is at least twice its groove's thickness high; the thickness reaches
// the style sheet held to 1000 pixels, so its window stays within a few thousand pixels.
void TestSliderExtremes::grooveThicknessHeld()
{
    QFETCH(int, thickness);
    QFETCH(int, minimumHeight);

    XSlider slider;
    slider.setSliderHeight(thickness);
    QCOMPARE(slider.getSliderHeight(), thickness);
    const QSize window = WindowReach::largest(&slider);
    QVERIFY2(WindowReach::withinLimit(window), qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    QCOMPARE(slider.minimumHeight(), minimumHeight);
}

void TestSliderExtremes::rangeSpanHeld_data()
{
    QTest::addColumn<ZebTest::WidgetFactory>("factory");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    const struct {
        const char *name;
        ZebTest::WidgetFactory factory;
    } sliders[] = {{"tip slider", &ZebTest::create<SliderTip>}, {"styled slider", &ZebTest::create<XSlider>}};
    for (const auto &slider : sliders) {
        const QByteArray name(slider.name);
        // The end that moves stays where it was put; the other follows.
        QTest::newRow(name + ": the maximum to INT_MAX above -1")
            << slider.factory << Settings{{"maximum", -1}, {"maximum", intMax}} << 0 << intMax;
        QTest::newRow(name + ": the minimum to INT_MIN below 99")
            << slider.factory << Settings{{"minimum", intMin}} << intMin << -1;
        QTest::newRow(name + ": the widest range, minimum first")
            << slider.factory << Settings{{"minimum", intMin}, {"maximum", intMax}} << 0 << intMax;
        QTest::newRow(name + ": a span of exactly INT_MAX is kept")
            << slider.factory << Settings{{"minimum", -1000}, {"maximum", intMax - 1000}} << -1000 << intMax - 1000;
        QTest::newRow(name + ": an ordinary range is kept")
            << slider.factory << Settings{{"minimum", -50}, {"maximum", 50}} << -50 << 50;
    }
}

// The slider styles place the handle from maximum - minimum in 32 bits; a wider span
// divided by zero as the slider painted, so the range never spans more than INT_MAX.
void TestSliderExtremes::rangeSpanHeld()
{
    QFETCH(ZebTest::WidgetFactory, factory);
    QFETCH(Settings, settings);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    std::unique_ptr<QSlider> slider(qobject_cast<QSlider *>(factory()));
    QVERIFY(slider);
    slider->show();
    QSignalSpy ranges(slider.get(), &QSlider::rangeChanged);
    for (const auto &setting : settings) {
        QVERIFY(slider->setProperty(setting.first, setting.second));
    }
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QVERIFY(!ranges.isEmpty());
    QCOMPARE(ranges.last(), (QList<QVariant>{minimum, maximum}));
    QVERIFY(slider->value() >= minimum && slider->value() <= maximum);

    for (const QSize &size : {slider->sizeHint(), QSize(200, 200), QSize(1, 1), QSize(37, 300)}) {
        ZebTest::render(slider.get(), size);
    }
    // The styles can place the handle anywhere on the held range: its ends at the groove's.
    for (int value : {minimum, maximum}) {
        QCOMPARE(QStyle::sliderPositionFromValue(minimum, maximum, value, 300), value == minimum ? 0 : 300);
    }
}

void TestSliderExtremes::tickMarksHeldAPixelApart_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<Marks>("marks");

    QTest::newRow("an interval of its own, a few marks") << Settings{{"tickInterval", 5}} << Marks::Own;
    QTest::newRow("the style's interval, a few marks") << Settings{{"tickInterval", 0}} << Marks::Own;
    QTest::newRow("a mark per value of 200") << Settings{{"maximum", 200}, {"tickInterval", 1}} << Marks::Own;
    QTest::newRow("a mark per value of 1000") << Settings{{"maximum", 1000}, {"tickInterval", 1}} << Marks::PixelApart;
    QTest::newRow("billions, an interval of 10") << Settings{{"maximum", intMax}, {"tickInterval", 10}} << Marks::PixelApart;
    QTest::newRow("billions, the style's interval") << Settings{{"minimum", intMin}, {"tickInterval", 0}} << Marks::PixelApart;
    QTest::newRow("billions, no step at all")
        << Settings{{"maximum", intMax}, {"singleStep", 0}, {"pageStep", 0}} << Marks::PixelApart;
    QTest::newRow("one below the int limit, the style's interval") << Settings{{"maximum", intMax - 1}} << Marks::PixelApart;
    // Sparse marks, but none can pass the maximum: the style's walk would not end.
    QTest::newRow("one below the int limit, a mark every billion")
        << Settings{{"maximum", intMax - 1}, {"tickInterval", 1000000000}} << Marks::Spaced;
    QTest::newRow("the int limit, a mark every 600 million")
        << Settings{{"minimum", 1}, {"maximum", intMax}, {"tickInterval", 600000000}} << Marks::Spaced;
    QTest::newRow("upside down, a mark every 600 million")
        << Settings{{"maximum", intMax - 1}, {"tickInterval", 600000000}, {"invertedAppearance", true}} << Marks::Spaced;
}

// The styles walk the range mark by mark until a mark passes the maximum: billions of marks
// took minutes to paint, and near INT_MAX no mark can pass it.  The tip slider hands the
// style its marks at least a pixel apart, on a walk that ends within int, with its handle where
// its own range puts it; sparse marks on a walk that ends are the slider's own.  (The styled
// slider's sheet draws no marks.)
void TestSliderExtremes::tickMarksHeldAPixelApart()
{
    QFETCH(Settings, settings);
    QFETCH(Marks, marks);

    OpenSliderTip slider;
    TickRecorder recorder;
    slider.setStyle(&recorder);
    slider.setTickPosition(QSlider::TicksBothSides);
    for (const auto &setting : settings) {
        QVERIFY(slider.setProperty(setting.first, setting.second));
    }
    const qint64 span = qint64(slider.maximum()) - slider.minimum();
    slider.setValue(int(slider.minimum() + span / 3));
    ZebTest::render(&slider, QSize(300, 60));
    QCOMPARE(recorder.options.size(), 1);

    const QStyleOptionSlider handed = recorder.options.first();
    if (marks == Marks::Own) {
        QCOMPARE(handed.tickInterval, slider.tickInterval());
        QCOMPARE(handed.maximum, slider.maximum());
        return;
    }
    const int interval = handed.tickInterval;
    QVERIFY2(interval > 0, qPrintable(QString::number(interval)));
    const qint64 handedSpan = qint64(handed.maximum) - handed.minimum;
    const qint64 count = handedSpan / interval;
    if (marks == Marks::PixelApart) {
        // About a mark a pixel along the groove, which is a little shorter than the slider.
        QVERIFY2(count >= 200 && count <= 300, qPrintable(QString::number(count)));
    } else {
        const qint64 own = span / slider.tickInterval();
        QVERIFY2(qAbs(count - own) <= 1, qPrintable(QString::number(count)));
    }
    const qint64 lastMark = handed.minimum + ((qint64(handed.maximum) + 1 - handed.minimum) / interval + 1) * interval;
    QVERIFY2(lastMark <= intMax, qPrintable(QString::number(lastMark)));

    QStyleOptionSlider own;
    slider.initStyleOption(&own);
    QCOMPARE(recorder.subControlRect(QStyle::CC_Slider, &handed, QStyle::SC_SliderHandle, &slider),
             recorder.subControlRect(QStyle::CC_Slider, &own, QStyle::SC_SliderHandle, &slider));
}

ZEB_TEST(TestSliderExtremes)
#include "tst_sliderextremes.moc"
