/*
 * Renders five flat bars from tables of extreme settings and checks how long they take to paint
 * and whether an extreme setting gives the same picture as a large one. QtTest runs the slot
 * ending in _data first, then the test of the same name once per row. A row carries a pointer to
 * the renderFresh instance of its control, so one test body serves controls of different classes.
 */
#include "progresscolor.h"
#include "progressplay.h"
#include "progressthree.h"
#include "progresstip.h"
#include "xprogressbar.h"
#include "zebtest.h"

#include <QElapsedTimer>
#include <QtTest>

#include <limits>

// The flat progress bars under settings at the ends of their types, together with what
// leads the drawing to them: they paint promptly, and an absurd length draws what a merely
// large one does.
class TestBarExtremes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintsPromptly_data();
    void paintsPromptly();
    void extremeAsFar_data();
    void extremeAsFar();
};

namespace {

// The distance from -widest to widest is about 3.6e308, past the largest double, so maxValue -
// minValue comes out as infinity. In int, intMin has no positive counterpart: 2147483648 is one
// more than intMax.
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
constexpr double widest = std::numeric_limits<double>::max();

} // namespace

void TestBarExtremes::paintsPromptly_data()
{
    // Rows must stream their cells in the order and with the types of these columns, hence the
    // explicit ZebTest::Settings in front of the lists.
    QTest::addColumn<ZebTest::FreshRender>("control");
    QTest::addColumn<ZebTest::Settings>("settings");

    // Separator lines one pixel apart over a track billions of pixels long.
    QTest::newRow("ProgressColor: unit separators, margin far below 0")
        << &ZebTest::renderFresh<ProgressColor> << ZebTest::Settings{{"space", double(intMin)}, {"step", 1.0}, {"value", 50.0}};
    QTest::newRow("ProgressColor: unit separators, margin at the int limit")
        << &ZebTest::renderFresh<ProgressColor> << ZebTest::Settings{{"space", double(intMax)}, {"step", 1.0}, {"value", 50.0}};
    QTest::newRow("ProgressColor: a range without a finite span, three decimals")
        << &ZebTest::renderFresh<ProgressColor>
        << ZebTest::Settings{{"minValue", -widest}, {"maxValue", widest}, {"value", widest}, {"precision", 3}, {"step", 3.0}};
    QTest::newRow("ProgressColor: a negative precision")
        << &ZebTest::renderFresh<ProgressColor> << ZebTest::Settings{{"precision", intMin}, {"value", 33.3}};
    QTest::newRow("ProgressTip: padding far below 0, at the maximum")
        << &ZebTest::renderFresh<ProgressTip> << ZebTest::Settings{{"padding", intMin}, {"value", 100.0}, {"radius", intMax}};
    QTest::newRow("ProgressTip: a range without a finite span, the value shown")
        << &ZebTest::renderFresh<ProgressTip>
        << ZebTest::Settings{{"minValue", -widest}, {"maxValue", widest}, {"value", widest}, {"percent", false}};
    // Three shares of 2147483647 add up to 6442450941, which an int cannot hold, so this row
    // reaches a total taken in too narrow a type.
    QTest::newRow("ProgressThree: the largest shares, texts in a height-sized font")
        << &ZebTest::renderFresh<ProgressThree>
        << ZebTest::Settings{{"value1", intMax}, {"value2", intMax}, {"value3", intMax}, {"showValue", true}, {"autoFont", true},
                             {"borderWidth", 1e300}};
    QTest::newRow("ProgressPlay: the largest amounts, the widest border")
        << &ZebTest::renderFresh<ProgressPlay>
        << ZebTest::Settings{{"valueAll", intMax}, {"valueLoad", intMax}, {"valuePlay", intMax}, {"borderWidth", 1e300},
                             {"showProgressRadius", true}, {"radius", intMin}};
    // The range covers 4294967295 steps, about twice what an int can count, and the value sits at
    // its upper end.
    QTest::newRow("XProgressBar: the whole int range, a rounded part")
        << &ZebTest::renderFresh<XProgressBar>
        << ZebTest::Settings{{"minimum", intMin}, {"maximum", intMax}, {"value", intMax}, {"showProgressRadius", true},
                             {"radius", intMax}, {"borderWidth", 1e300}};
}

void TestBarExtremes::paintsPromptly()
{
    QFETCH(ZebTest::FreshRender, control);
    QFETCH(ZebTest::Settings, settings);

    // One clock runs across the four sizes, so promptMs limits their sum and not each render. A
    // size added to the list uses up the same allowance.
    QElapsedTimer clock;
    clock.start();
    // An ordinary bar, a single pixel, a bar taller than it is wide and a very long one: a loop
    // that depends on width or height shows up in at least one of them.
    for (const QSize &size : {QSize(300, 30), QSize(1, 1), QSize(37, 300), QSize(3000, 40)}) {
        // This asks for an image and nothing about its pixels. A null one ends the row here,
        // before the time is checked.
        QVERIFY(!control(settings, size).isNull());
    }
    // The clock is read again for the message, so the printed milliseconds can be slightly above
    // the value that failed.
    QVERIFY2(clock.elapsed() < ZebTest::promptMs, qPrintable(QString::number(clock.elapsed())));
}

void TestBarExtremes::extremeAsFar_data()
{
    // After these columns are declared, a row gives the control, the size, the name of the
    // property, its extreme value, a merely large value and the other settings.
    ZebTest::addExtremeColumns();
    const QSize size(300, 30);
    QTest::newRow("ProgressColor: radius") << &ZebTest::renderFresh<ProgressColor> << size << QByteArray("radius")
                                           << QVariant(double(intMax)) << QVariant(100000.0) << ZebTest::Settings{{"value", 40.0}};
    QTest::newRow("ProgressTip: radius") << &ZebTest::renderFresh<ProgressTip> << QSize(300, 50) << QByteArray("radius")
                                         << QVariant(intMax) << QVariant(100000) << ZebTest::Settings{{"value", 40.0}};
    // Both widths are far beyond the 300 x 30 bar, which is why the same picture can be expected
    // from 1e300 and 1e6. A second value within the bar's size would make the row meaningless.
    QTest::newRow("ProgressThree: border width") << &ZebTest::renderFresh<ProgressThree> << size << QByteArray("borderWidth")
                                                 << QVariant(1e300) << QVariant(1e6) << ZebTest::Settings{};
    QTest::newRow("ProgressPlay: radius") << &ZebTest::renderFresh<ProgressPlay> << size << QByteArray("radius")
                                          << QVariant(intMax) << QVariant(100000) << ZebTest::Settings{{"showProgressRadius", true}};
    QTest::newRow("XProgressBar: border width") << &ZebTest::renderFresh<XProgressBar> << size << QByteArray("borderWidth")
                                                << QVariant(1e300) << QVariant(1e6) << ZebTest::Settings{{"value", 30}};
}

void TestBarExtremes::extremeAsFar()
{
    // A failed QtTest check inside a helper returns from the helper alone, so this call stays the
    // last statement of the test.
    ZebTest::compareExtremeRow();
}

// The Q_OBJECT class is declared in a source file, so the moc output is included below it, where
// the class is already complete.
ZEB_TEST(TestBarExtremes)
#include "tst_barextremes.moc"
