/*
 * Checks nine linked colour bars in three groups, hue/saturation/brightness, cyan/magenta/yellow
 * and red/green/blue, that all describe one colour. The tests find the bars by object name, drag
 * one with mouse events, then read the emitted signal and the percentages of the other bars.
 * Positions along a bar run from 100 percent at the top to 0 at the bottom. The fader is shown
 * before any mouse or position check, because these depend on the real size and place of the bars.
 */
#include "colorpanelbar.h"
#include "colorpanelfader.h"
#include "zebtest.h"

#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The order matters: each value is the number in a bar's object name and its index in barsOf().
// The tests also rely on groups being contiguous (i >= Red is the last group) and on Cyan + i
// being the complement of Red + i.
enum Bar { Hue, Sat, Bright, Cyan, Magenta, Yellow, Red, Green, Blue };

// Picks the overload that carries the colour followed by hue, saturation and brightness, which a
// spy then holds as arguments 0 to 3.
const auto faderChanged = QOverload<const QColor &, double, double, double>::of(&ColorPanelFader::colorChanged);

// Returns the bars so that the enum indexes them. A name that is not found leaves a null entry in
// its place, which defaults() rules out.
QList<ColorPanelBar *> barsOf(ColorPanelFader &fader)
{
    QList<ColorPanelBar *> bars;
    for (int i = 0; i < 9; ++i) {
        bars << fader.findChild<ColorPanelBar *>(QStringLiteral("colorPanelBar%1").arg(i));
    }
    return bars;
}

QList<double> percents(const QList<ColorPanelBar *> &bars)
{
    QList<double> list;
    for (const ColorPanelBar *bar : bars) {
        list << bar->getPercent();
    }
    return list;
}

// QVERIFY leaves the enclosing function with a plain return, so this helper has to return void.
void showFader(ColorPanelFader &fader)
{
    fader.resize(500, 350);
    fader.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fader));
}

} // namespace

class TestColorPanelFader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void dragBringsGroupsInStep_data();
    void dragBringsGroupsInStep();
    void heldBarLocksOtherGroups();
    void everyMouseStepEmits();
    void spacing();
};

void TestColorPanelFader::defaults()
{
    ColorPanelFader fader;
    QCOMPARE(fader.getBarSpace(), 6);
    QCOMPARE(fader.getGroupSpace(), 20);
    QCOMPARE(fader.getBgColor(), QColor(70, 70, 70));
    QCOMPARE(fader.sizeHint(), QSize(500, 350));
    QCOMPARE(fader.minimumSizeHint(), QSize(100, 60));

    // All three groups start on pure red.
    const QList<ColorPanelBar *> bars = barsOf(fader);
    QVERIFY(!bars.contains(nullptr));
    // Red in three notations: H 100, S 100, B 100; C 0, M 100, Y 100; R 100, G 0, B 0. The hue bar
    // stands at its top, where 100 percent is 360 degrees.
    QCOMPARE(percents(bars), (QList<double>{100, 100, 100, 0, 100, 100, 100, 0, 0}));
    QCOMPARE(bars.at(Hue)->getValue(), 360.0);
    QVERIFY(bars.at(Hue)->getHSBMode() && bars.at(Hue)->getShowValue());
    QVERIFY(!bars.at(Sat)->getStaticMode() && !bars.at(Bright)->getStaticMode());
    QCOMPARE(bars.at(Sat)->getBottomColor(), QColor(255, 255, 255));
    QCOMPARE(bars.at(Magenta)->getTopColor(), QColor(255, 0, 255));
    QCOMPARE(bars.at(Green)->getBottomColor(), QColor(0, 0, 0));
    for (int i = Cyan; i <= Blue; ++i) {
        QVERIFY(bars.at(i)->getShowOverlay());
    }
    for (const ColorPanelBar *bar : bars) {
        QVERIFY(bar->getOutMode());
    }

    // Left to right: H S B, a gap, C M Y, a gap, R G B.
    showFader(fader);
    // Positions are meaningful once the fader has been laid out, hence the check after showing it.
    for (int i = 1; i < 9; ++i) {
        QVERIFY(bars.at(i)->x() > bars.at(i - 1)->x());
    }
    ZEB_COMPARE_COLOR(ZebTest::pixel(fader.grab().toImage(), 0, 0), QColor(70, 70, 70), 0);
}

void TestColorPanelFader::dragBringsGroupsInStep_data()
{
    QTest::addColumn<int>("bar");
    QTest::addColumn<bool>("toTop");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("sat");
    QTest::addColumn<double>("bright");

    // Every row starts from the default red and moves one bar to an end. Here red stays at 100 and
    // green joins it, which is yellow at hue 60.
    QTest::newRow("green to the top gives yellow") << int(Green) << true << QColor(255, 255, 0) << 60.0 << 100.0 << 100.0;
    QTest::newRow("blue to the top gives magenta") << int(Blue) << true << QColor(255, 0, 255) << 300.0 << 100.0 << 100.0;
    QTest::newRow("magenta to the bottom gives yellow") << int(Magenta) << false << QColor(255, 255, 0) << 60.0 << 100.0 << 100.0;
    // Magenta and yellow are already at 100, so full cyan leaves no light. The hue group is worked
    // out from the resulting colour here, and a grey gives hue 0 and saturation 0.
    QTest::newRow("cyan to the top gives black, a grey") << int(Cyan) << true << QColor(0, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("yellow to the bottom gives magenta") << int(Yellow) << false << QColor(255, 0, 255) << 300.0 << 100.0 << 100.0;
    // Hue 0 and hue 360 are the same red, so the bar moves through its whole range while the
    // colour stays.
    QTest::newRow("hue to the bottom keeps red") << int(Hue) << false << QColor(255, 0, 0) << 0.0 << 100.0 << 100.0;
    // White has no hue of its own, yet 360 is kept: when a bar of the hue group is dragged, the
    // other two hold their values instead of being derived from the colour. The brightness row
    // likewise keeps hue 360 and saturation 100 for black.
    QTest::newRow("saturation to the bottom gives white") << int(Sat) << false << QColor(255, 255, 255) << 360.0 << 0.0 << 100.0;
    QTest::newRow("brightness to the bottom gives black") << int(Bright) << false << QColor(0, 0, 0) << 360.0 << 100.0 << 0.0;
}

void TestColorPanelFader::dragBringsGroupsInStep()
{
    QFETCH(int, bar);
    QFETCH(bool, toTop);
    QFETCH(QColor, color);
    QFETCH(double, hue);
    QFETCH(double, sat);
    QFETCH(double, bright);

    ColorPanelFader fader;
    showFader(fader);
    const QList<ColorPanelBar *> bars = barsOf(fader);
    QSignalSpy spy(&fader, faderChanged);

    ColorPanelBar *held = bars.at(bar);
    // The press alone moves the bar to the pointer: y = 0 sets 100 percent and y = height - 1 sets
    // 0.
    QTest::mousePress(held, Qt::LeftButton, Qt::NoModifier, QPoint(held->width() / 2, toTop ? 0 : held->height() - 1));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), color);
    QVERIFY2(qAbs(spy.at(0).at(1).toDouble() - hue) < 0.05, qPrintable(spy.at(0).at(1).toString()));
    QVERIFY2(qAbs(spy.at(0).at(2).toDouble() - sat) < 0.05, qPrintable(spy.at(0).at(2).toString()));
    QVERIFY2(qAbs(spy.at(0).at(3).toDouble() - bright) < 0.05, qPrintable(spy.at(0).at(3).toString()));

    // The three groups describe the emitted colour: R, G, B in percent, C, M, Y their
    // complements, and the hue group its hue, saturation and brightness.
    const double rgb[3] = {color.redF() * 100, color.greenF() * 100, color.blueF() * 100};
    for (int i = 0; i < 3; ++i) {
        // Red + i and Cyan + i walk the two groups together. For yellow, R, G, B are 100, 100, 0
        // and C, M, Y are 0, 0, 100.
        QVERIFY(qAbs(bars.at(Red + i)->getPercent() - rgb[i]) < 0.05);
        QVERIFY(qAbs(bars.at(Cyan + i)->getPercent() - (100 - rgb[i])) < 0.05);
    }
    // The hue bar spans 360 degrees over 100 percent, so hue 60 stands at 60 / 3.6 = 16.67
    // percent.
    QVERIFY(qAbs(bars.at(Hue)->getPercent() - hue / 3.6) < 0.05);
    QVERIFY(qAbs(bars.at(Sat)->getPercent() - sat) < 0.05);
    QVERIFY(qAbs(bars.at(Bright)->getPercent() - bright) < 0.05);
    QTest::mouseRelease(held, Qt::LeftButton, Qt::NoModifier, QPoint(held->width() / 2, toTop ? 0 : held->height() - 1));
}

void TestColorPanelFader::heldBarLocksOtherGroups()
{
    ColorPanelFader fader;
    showFader(fader);
    const QList<ColorPanelBar *> bars = barsOf(fader);
    ColorPanelBar *red = bars.at(Red);

    QTest::mousePress(red, Qt::LeftButton, Qt::NoModifier, QPoint(red->width() / 2, 0));
    for (int i = 0; i < 9; ++i) {
        // The held bar's own group stays enabled, and the six bars before it are locked while the
        // button is down.
        QCOMPARE(bars.at(i)->isEnabled(), i >= Red);
    }
    // Drawn flat in the disabled colour, yet the locked handles follow the drag.
    ZEB_COMPARE_COLOR(ZebTest::pixel(bars.at(Cyan)->grab().toImage(), bars.at(Cyan)->width() / 2, bars.at(Cyan)->height() - 40),
                      QColor(50, 50, 50), 4);
    // Moves 50 pixels past the lower end with the button still held. The value stops at 0, and
    // cyan, though disabled, must follow to 100 - 0 = 100.
    ZebTest::sendMouse(red, QEvent::MouseMove, Qt::LeftButton, QPoint(red->width() / 2, red->height() + 50));
    QCOMPARE(red->getPercent(), 0.0);
    QCOMPARE(bars.at(Cyan)->getPercent(), 100.0);

    QTest::mouseRelease(red, Qt::LeftButton, Qt::NoModifier, QPoint(red->width() / 2, red->height() + 50));
    // The release has to unlock all bars, even though it happens outside the held one.
    for (const ColorPanelBar *bar : bars) {
        QVERIFY(bar->isEnabled());
    }

    // A bar of the hue group locks the other six.
    QTest::mousePress(bars.at(Sat), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(bars.at(i)->isEnabled(), i <= Bright);
    }
    QTest::mouseRelease(bars.at(Sat), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void TestColorPanelFader::everyMouseStepEmits()
{
    ColorPanelFader fader;
    showFader(fader);
    ColorPanelBar *green = barsOf(fader).at(Green);
    QSignalSpy spy(&fader, faderChanged);

    // Three steps at a half, a third and a quarter of the height, each further up, so green must
    // rise each time. The release has a new position of its own and therefore counts as a step.
    QTest::mousePress(green, Qt::LeftButton, Qt::NoModifier, QPoint(5, green->height() / 2));
    ZebTest::sendMouse(green, QEvent::MouseMove, Qt::LeftButton, QPoint(5, green->height() / 3));
    QTest::mouseRelease(green, Qt::LeftButton, Qt::NoModifier, QPoint(5, green->height() / 4));
    QCOMPARE(spy.count(), 3);
    // Each step reports the colour that the red, green and blue bars show after it.
    const QList<QColor> colors = ZebTest::arguments<QColor>(spy);
    QVERIFY(colors.at(0).green() < colors.at(1).green());
    QVERIFY(colors.at(1).green() < colors.at(2).green());
    // 2.55 turns percent into the 0 to 255 scale; the tolerance of 1 absorbs rounding to a whole
    // channel value.
    QVERIFY(qAbs(colors.at(2).green() - green->getPercent() * 2.55) <= 1);
}

void TestColorPanelFader::spacing()
{
    ColorPanelFader fader;
    showFader(fader);
    const QList<ColorPanelBar *> bars = barsOf(fader);
    // Free pixels between a bar and the next one. x + width is already the first pixel past the
    // bar, so no correction by 1 is needed. gap(Bright) and gap(Yellow) span the two group
    // borders.
    auto gap = [&bars](int left) { return bars.at(left + 1)->x() - (bars.at(left)->x() + bars.at(left)->width()); };

    fader.setBarSpace(6);
    // The new spacing reaches the bars' positions when the layout runs, so each change is followed
    // by an explicit activation before measuring.
    fader.layout()->activate();
    QCOMPARE(gap(Hue), 6);
    QCOMPARE(gap(Red), 6);
    const int groupGap = gap(Bright);
    // The spacer takes 20, and the layout may add its spacing of 6 on each side of it, so 20 to 32
    // is accepted. The measured value then serves as the base for the exact checks below.
    QVERIFY2(groupGap >= 20 && groupGap <= 20 + 2 * 6, qPrintable(QString::number(groupGap)));
    QCOMPARE(gap(Yellow), groupGap);

    // Both spacers widen by 20: the layout's spacing stays as it was around them.
    fader.setGroupSpace(40);
    fader.layout()->activate();
    // Going from 20 to 40 must add exactly 20 at both group borders, while the gap inside a group
    // stays at 6.
    QCOMPARE(gap(Bright), groupGap + 20);
    QCOMPARE(gap(Yellow), groupGap + 20);
    QCOMPARE(gap(Red), 6);

    fader.setBarSpace(2);
    fader.layout()->activate();
    QCOMPARE(gap(Hue), 2);
}

ZEB_TEST(TestColorPanelFader)
#include "tst_colorpanelfader.moc"
