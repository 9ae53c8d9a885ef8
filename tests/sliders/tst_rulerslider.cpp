/*
 * Renders a RulerSlider at fixed sizes and compares pixels with hand-computed positions, then
 * sends it mouse and wheel events and compares the emitted values. Most positions follow x = space
 * + (value - min) * (width - 2 * space) / (max - min), which at 500 wide with the defaults is 20 +
 * 4.6 * value. The block that can be grabbed is laid out by painting, so tests that press on it
 * render first. Spies are created after the start value is set, so they hold only what the events
 * caused.
 */
#include "inkprobe.h"
#include "rulerslider.h"
#include "slidertest.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

// The ruler slider: its ruler and handle where the values put them, the handle dragged by
// its block (and by nothing else), the wheel, and the tip shown while dragging.
class TestRulerSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void ruler();
    void handle();
    void drag_data();
    void drag();
    void tipWhileDragging();
    void wheel_data();
    void wheel();
    void handleFollowsTheLayout_data();
    void handleFollowsTheLayout();
    void refusedSettings_data();
    void refusedSettings();

private:
    static QVector<double> lightRuns(const QImage &image, int y);
};

// Both equal the slider's default colours, which defaults() confirms; the pixel checks rely on
// that and set no colours of their own.
static const QColor blockColor(235, 235, 235);
static const QColor triangleColor(100, 184, 255);

// The middles of the light runs along row y: where the white ticks cross it.
QVector<double> TestRulerSlider::lightRuns(const QImage &image, int y)
{
    QVector<double> middles;
    // A start of -1 means that no light run is open.
    int start = -1;
    // Runs one step past the last column so that a run touching the right edge is closed too; the
    // width test in the condition comes first and keeps pixel() inside the image.
    for (int x = 0; x <= image.width(); ++x) {
        const bool light = x < image.width() && qGray(image.pixel(x, y)) > 125;
        if (light && start < 0) {
            start = x;
        } else if (!light && start >= 0) {
            // Here x is the first dark column after the run, so a run over columns 20 and 21 gives
            // (20 + 22) / 2 = 21, the boundary between them.
            middles << (start + x) / 2.0;
            start = -1;
        }
    }
    return middles;
}

void TestRulerSlider::defaults()
{
    RulerSlider slider;
    QCOMPARE(slider.getMinValue(), 0.0);
    QCOMPARE(slider.getMaxValue(), 100.0);
    QCOMPARE(slider.getValue(), 0.0);
    QCOMPARE(slider.getPrecision(), 0);
    QCOMPARE(slider.getLongStep(), 10);
    QCOMPARE(slider.getShortStep(), 1);
    QCOMPARE(slider.getSpace(), 20);
    QCOMPARE(slider.getBgColorStart(), QColor(100, 100, 100));
    QCOMPARE(slider.getBgColorEnd(), QColor(60, 60, 60));
    QCOMPARE(slider.getLineColor(), QColor(255, 255, 255));
    QCOMPARE(slider.getSliderColorTop(), triangleColor);
    QCOMPARE(slider.getSliderColorBottom(), blockColor);
    QCOMPARE(slider.getTipBgColor(), QColor(255, 255, 255));
    QCOMPARE(slider.getTipTextColor(), QColor(50, 50, 50));
    QCOMPARE(slider.sizeHint(), QSize(500, 70));
    QCOMPARE(slider.minimumSizeHint(), QSize(50, 50));
    QCOMPARE(slider.font().family(), QStringLiteral("Arial"));
    QCOMPARE(slider.font().pointSize(), 8);
}

void TestRulerSlider::ruler()
{
    // 500 x 70: the line at y 35 from x 20 to 480, 4.6 pixels a unit; long ticks reach up to
    // y 21, short ones to y 25.
    RulerSlider slider;
    // With the default step of 1 the ticks would stand 4.6 pixels apart; a step of 5 puts them 23
    // apart, which keeps the light runs well separated.
    slider.setShortStep(5);
    slider.setValue(50);
    const QImage image = ZebTest::render(&slider, 500, 70);

    // Row 23 lies above the tops of the short ticks at 25 and below those of the long ones at 21,
    // so only long ticks cross it. Row 30 crosses both kinds.
    const QVector<double> longTicks = lightRuns(image, 23);
    const QVector<double> allTicks = lightRuns(image, 30);
    QCOMPARE(longTicks.size(), 11);
    QCOMPARE(allTicks.size(), 21);
    for (int i = 0; i < allTicks.size(); ++i) {
        QVERIFY2(qAbs(allTicks.at(i) - (20 + 23 * i)) < 1, qPrintable(QString::number(allTicks.at(i))));
        // Every second tick is a multiple of 10 and therefore a long one: i = 4 is the value 20 at
        // x 112, found again as long tick 2.
        if (i % 2 == 0) {
            QVERIFY2(qAbs(longTicks.at(i / 2) - (20 + 23 * i)) < 1, qPrintable(QString::number(longTicks.at(i / 2))));
        }
    }
    // The numbers stand centred below the line, the last one too.
    const QColor white(255, 255, 255);
    QVERIFY(InkProbe::any(image, QRect(238, 37, 24, 14), white, 90));
    QVERIFY(InkProbe::any(image, QRect(466, 37, 28, 14), white, 90));
    // These columns surround the short tick of 55 at x 273, which carries no number.
    QVERIFY(!InkProbe::any(image, QRect(262, 37, 20, 14), white, 90));
}

void TestRulerSlider::handle()
{
    // Value 50 at 500 x 70: the triangle's apex at (250, 31.5), its base 10 pixels wide at
    // y 41.5, the block below it 11 pixels high.
    RulerSlider slider;
    slider.setValue(50);
    const QImage image = ZebTest::render(&slider, 500, 70);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 250, 39), triangleColor, 8);
    // The triangle widens by half a pixel to each side per row: at y 40, 8.5 below the apex, it
    // reaches 4.25 pixels from the centre, so 3 pixels to the left is still inside.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 247, 40), triangleColor, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 250, 47), blockColor, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 246, 51), blockColor, 8);
    // Beside the block and below it, the background.
    const QColor beside = ZebTest::pixel(image, 258, 47);
    // Red below 90 rules out both parts of the handle, as the triangle has 100 and the block 235.
    QVERIFY2(beside.red() < 90, qPrintable(ZebTest::describe(beside)));
    QVERIFY2(ZebTest::pixel(image, 250, 55).red() < 90, qPrintable(ZebTest::describe(ZebTest::pixel(image, 250, 55))));
    // The apex stops short of the line.
    QVERIFY(ZebTest::pixel(image, 250, 30).blue() < 200);
}

void TestRulerSlider::drag_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("space");
    QTest::addColumn<double>("start");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<QList<double>>("emitted");

    // 500 wide, space 20: x = 20 + 4.6 * value; the block of value v is around (x, 47).
    const int left = Qt::LeftButton;
    // Each move gives one emission, while the press and the release give none. The pointer at 135
    // means (135 - 20) / 4.6 = 25.
    QTest::newRow("follows the pointer") << 500 << 20 << 0.0 << QPoint(20, 47) << left << QList<int>{250, 135, 66, 480}
                                         << QList<double>{50, 25, 10, 100};
    QTest::newRow("a move that keeps the value reports it again")
        << 500 << 20 << 50.0 << QPoint(250, 47) << left << QList<int>{250, 251, 250} << QList<double>{50, 50 + 1 / 4.6, 50};
    // The press is 2 pixels right of the block's centre, yet 434 gives exactly 90: the value comes
    // from the pointer's own position and not from its offset to the grab point. Moves beyond the
    // end repeat the clamped value.
    QTest::newRow("past the right end lands on the maximum")
        << 500 << 20 << 50.0 << QPoint(252, 50) << left << QList<int>{434, 520, 900} << QList<double>{90, 100, 100};
    QTest::newRow("past the left end lands on the minimum")
        << 500 << 20 << 50.0 << QPoint(248, 44) << left << QList<int>{66, 5, -300} << QList<double>{10, 0, 0};
    // At y 37 the press is above the block's top at 41.5.
    QTest::newRow("the triangle does not grab") << 500 << 20 << 0.0 << QPoint(20, 37) << left << QList<int>{250} << QList<double>{};
    // A press on the scale does not make the handle jump there either.
    QTest::newRow("the ruler does not grab") << 500 << 20 << 0.0 << QPoint(250, 30) << left << QList<int>{300} << QList<double>{};
    QTest::newRow("the right button does not grab")
        << 500 << 20 << 0.0 << QPoint(20, 47) << int(Qt::RightButton) << QList<int>{250} << QList<double>{};
    // The line from 100 to 100 has only its two ends.
    QTest::newRow("a line of no length") << 200 << 100 << 0.0 << QPoint(100, 47) << left << QList<int>{150, 50, 100}
                                         << QList<double>{100, 0, 0};
    // A margin past the middle turns the line around: it runs from 300 back to 200.
    QTest::newRow("a line turned around") << 500 << 300 << 0.0 << QPoint(300, 47) << left << QList<int>{250, 100}
                                          << QList<double>{50, 100};
}

void TestRulerSlider::drag()
{
    QFETCH(int, width);
    QFETCH(int, space);
    QFETCH(double, start);
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(QList<int>, moves);
    QFETCH(QList<double>, emitted);

    RulerSlider slider;
    slider.setSpace(space);
    slider.setValue(start);
    ZebTest::render(&slider, width, 70); // lays the block out where the press finds it
    QSignalSpy spy(&slider, &RulerSlider::valueChanged);
    SliderTest::drag(&slider, press, moves, Qt::MouseButton(button));

    const QList<double> values = ZebTest::arguments<double>(spy);
    // Must come before the loop: a failed comparison leaves the function, so emitted.at(i) is
    // never read past its end.
    QCOMPARE(values.size(), emitted.size());
    for (int i = 0; i < values.size(); ++i) {
        QVERIFY2(qAbs(values.at(i) - emitted.at(i)) < 1e-9, qPrintable(QStringLiteral("%1: %2, expected %3").arg(i).arg(values.at(i)).arg(emitted.at(i))));
    }
    // When nothing was grabbed the slider has to keep its start value.
    const double last = emitted.isEmpty() ? start : emitted.last();
    QVERIFY(qAbs(slider.getValue() - last) < 1e-9);

    // Released: moving on changes nothing.
    ZebTest::sendMouse(&slider, QEvent::MouseMove, Qt::LeftButton, QPoint(300, 47));
    // That move still names the left button and points at a new value, so only the end of the drag
    // at the release keeps it from being reported.
    QCOMPARE(spy.count(), emitted.size());
}

void TestRulerSlider::tipWhileDragging()
{
    // The tip box starts two pixels right of the block, at the block's top (y 41.5).
    RulerSlider slider;
    // Red sets the tip apart from the block, whose light grey is close to the tip's default white.
    slider.setTipBgColor(QColor(255, 0, 0));
    slider.setValue(30);
    ZebTest::render(&slider, 500, 70);
    // The value 30 puts the block at 20 + 4.6 * 30 = 158. The button stays down, because the tip
    // must still be showing in the next rendering.
    SliderTest::drag(&slider, QPoint(158, 47), {250}, Qt::LeftButton, false);
    QCOMPARE(slider.getValue(), 50.0);
    const QImage pressed = ZebTest::render(&slider, 500, 70);
    ZEB_COMPARE_COLOR(ZebTest::pixel(pressed, 260, 44), QColor(255, 0, 0), 8);
    QVERIFY(InkProbe::any(pressed, QRect(259, 43, 18, 16), slider.getTipTextColor(), 40));

    ZebTest::sendMouse(&slider, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(250, 47));
    const QImage released = ZebTest::render(&slider, 500, 70);
    // Covers the place where the tip stood beside the block, which is still at x 250.
    QVERIFY(!InkProbe::any(released, QRect(256, 40, 40, 20), QColor(255, 0, 0), 60));
}

void TestRulerSlider::wheel_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QList<double>>("emitted");

    const int vertical = Qt::Vertical;
    // The direction is reversed: a positive angle, away from the user, lowers the value by one per
    // 120.
    QTest::newRow("a notch away lowers by one") << 50.0 << 120 << vertical << QList<double>{49};
    QTest::newRow("two notches toward raise by two") << 50.0 << -240 << vertical << QList<double>{52};
    QTest::newRow("half a notch does nothing") << 50.0 << 60 << vertical << QList<double>{};
    QTest::newRow("sideways does nothing") << 50.0 << 120 << int(Qt::Horizontal) << QList<double>{};
    // One past the maximum is a new value, which clamps to the maximum and is reported.
    QTest::newRow("at the maximum, a notch toward") << 100.0 << -120 << vertical << QList<double>{100};
    // 1.5 - 3 would be -1.5, which clamps to the minimum; the three notches arrive as one event
    // and give one emission.
    QTest::newRow("near the minimum, three notches away") << 1.5 << 360 << vertical << QList<double>{0};
}

void TestRulerSlider::wheel()
{
    QFETCH(double, start);
    QFETCH(int, angle);
    QFETCH(int, orientation);
    QFETCH(QList<double>, emitted);

    RulerSlider slider;
    slider.resize(500, 70);
    slider.setValue(start);
    QSignalSpy spy(&slider, &RulerSlider::valueChanged);
    // Acceptance depends on the orientation alone: the half notch is taken although it changes
    // nothing, while a sideways turn is left unaccepted.
    QCOMPARE(SliderTest::wheel(&slider, angle, Qt::Orientation(orientation)), orientation == Qt::Vertical);
    QCOMPARE(ZebTest::arguments<double>(spy), emitted);
    QCOMPARE(slider.getValue(), emitted.isEmpty() ? start : emitted.last());
}

void TestRulerSlider::handleFollowsTheLayout_data()
{
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");

    // The value 25 stands at x 135 at first.
    QTest::newRow("a wider range") << ZebTest::Settings{{"maxValue", 200.0}} << 500 << 77;
    // The line shrinks to 400 pixels, so 25 stands at 50 + 4 * 25 = 150.
    QTest::newRow("a wider margin") << ZebTest::Settings{{"space", 50}} << 500 << 150;
    // 260 pixels for 100 units give 20 + 2.6 * 25 = 85.
    QTest::newRow("a narrower widget") << ZebTest::Settings{} << 300 << 85;
    // The value is now 75 units above the minimum in a range of 150, half of the line: 20 + 230 =
    // 250.
    QTest::newRow("a range moved under the value") << ZebTest::Settings{{"minValue", -50.0}} << 500 << 250;
}

void TestRulerSlider::handleFollowsTheLayout()
{
    QFETCH(ZebTest::Settings, settings);
    QFETCH(int, width);
    QFETCH(int, x);

    RulerSlider slider;
    slider.setValue(25);
    // Lays the block out at x 135 first, so that a position kept from the old layout would show up
    // in the checks below.
    ZebTest::render(&slider, 500, 70);
    for (const auto &setting : settings) {
        QVERIFY(slider.setProperty(setting.first, setting.second));
    }
    QCOMPARE(slider.getValue(), 25.0);
    const QImage image = ZebTest::render(&slider, width, 70);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, x, 47), blockColor, 8);
    QVERIFY(ZebTest::pixel(image, 135, 47).red() < 90);

    // The block is grabbed where it is drawn now.
    QSignalSpy spy(&slider, &RulerSlider::valueChanged);
    // A move of a single pixel is enough: it is reported only if the press hit the block at its
    // new place.
    SliderTest::drag(&slider, QPoint(x, 47), {x + 1});
    QCOMPARE(spy.count(), 1);
}

void TestRulerSlider::refusedSettings_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");

    QTest::newRow("precision 3") << QByteArray("precision") << 3 << 3;
    // A refused value leaves the stored one alone, here the default precision of 0.
    QTest::newRow("precision 4 is refused") << QByteArray("precision") << 4 << 0;
    QTest::newRow("long step below the short step is refused") << QByteArray("longStep") << 0 << 10;
    QTest::newRow("long step down to the short step") << QByteArray("longStep") << 1 << 1;
    QTest::newRow("short step above the long step is refused") << QByteArray("shortStep") << 11 << 1;
    QTest::newRow("short step of 0 is refused") << QByteArray("shortStep") << 0 << 1;
}

void TestRulerSlider::refusedSettings()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, stored);

    RulerSlider slider;
    // setProperty() returns true once the property exists and the value converts, even if the
    // setter then ignores it; only reading it back shows a refusal.
    QVERIFY(slider.setProperty(property, value));
    QCOMPARE(slider.property(property).toInt(), stored);
}

ZEB_TEST(TestRulerSlider)
#include "tst_rulerslider.moc"
