/*
 * Checks the busy indicator's counting, its refusal of bad settings and the picture of each look
 * at chosen steps. Most drawing tests render a new control from a list of settings and read single
 * pixels at design coordinates, whose origin is the centre and whose y axis points down. The pulse
 * and the kept steps depend on earlier paints, so those tests hold on to one control and the order
 * and number of their renders matter. Ticks are made by calling the slot directly, which keeps the
 * count independent of real time.
 */
#include "progresswait.h"
#include "drawntext.h"
#include "pictureprobe.h"
#include "zebtest.h"

#include <QTimer>
#include <QtMath>
#include <QtTest>

namespace {

// These two match the control's default colours, which defaults() checks, so the drawing tests can
// expect them without setting any colour.
const QColor waitFore(100, 184, 255);
const QColor waitBack(255, 255, 255);
// Expected where nothing is painted, such as inside the ring or outside the growing disc.
const QColor waitNone(0, 0, 0, 0);

// The design point at distance `d` from the centre, `degrees` clockwise from six o'clock,
// where the first spoke points.
QPointF fromSixOClock(double degrees, double d)
{
    const double a = qDegreesToRadians(degrees);
    // With y pointing down, 0 degrees gives (0, d), straight below the centre, and 90 degrees
    // gives (-d, 0), nine o'clock, so growing angles run clockwise.
    return QPointF(-d * qSin(a), d * qCos(a));
}


} // namespace

using PictureProbe::Probe;

class TestProgressWait : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void tickCycle();
    void refusedSettings();
    void spokeAlphas_data();
    void spokeAlphas();
    void dotAlphas_data();
    void dotAlphas();
    void figures_data();
    void figures();
    void pulsingDiscs();
    void percentage_data();
    void percentage();
    void absurdCounts_data();
    void absurdCounts();
    void keptStepsFollowSettings_data();
    void keptStepsFollowSettings();
};

void TestProgressWait::defaults()
{
    ProgressWait wait;
    QCOMPARE(wait.getClockWise(), true);
    QCOMPARE(wait.getShowPercent(), false);
    QCOMPARE(wait.getCurrentValue(), 0);
    QCOMPARE(wait.getMaxValue(), 10);
    QCOMPARE(wait.getInterval(), 100);
    QCOMPARE(wait.getBarStyle(), ProgressWait::BarStyle_Line);
    QCOMPARE(wait.getBackground(), waitBack);
    QCOMPARE(wait.getForeground(), waitFore);
    QCOMPARE(wait.getTextColor(), waitFore);
    QCOMPARE(wait.sizeHint(), QSize(100, 100));
    QCOMPARE(wait.minimumSizeHint(), QSize(20, 20));
}

void TestProgressWait::tickCycle()
{
    ProgressWait wait;
    QTimer *timer = wait.findChild<QTimer *>();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 100);

    // 0, 1, ..., 10 and round again: eleven ticks a cycle.
    QList<int> steps;
    // Twelve ticks are one more than a full cycle, so the list shows both the return from 10 to 0
    // and the count going on to 1.
    for (int tick = 0; tick < 12; ++tick) {
        ZebTest::invoke(&wait, "updateValue");
        steps << wait.getCurrentValue();
    }
    QCOMPARE(steps, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));

    // A new last step starts the count again; a new interval takes effect at once.
    wait.setMaxValue(20);
    // The count stood at 1 after the twelve ticks, so 0 here can only come from the new last step.
    QCOMPARE(wait.getCurrentValue(), 0);
    wait.setInterval(50);
    QCOMPARE(timer->interval(), 50);
    QVERIFY(timer->isActive());
    // At 0 the timer waits a millisecond rather than keep a core busy.
    wait.setInterval(0);
    QCOMPARE(wait.getInterval(), 0);
    QCOMPARE(timer->interval(), 1);
    QVERIFY(timer->isActive());
    wait.setInterval(50);

    // A step set beyond the last one goes back to 0 on the next tick.
    wait.setCurrentValue(25);
    // The setter keeps 25 as given although the last step is 20; only the next tick brings the
    // count back into range.
    QCOMPARE(wait.getCurrentValue(), 25);
    ZebTest::invoke(&wait, "updateValue");
    QCOMPARE(wait.getCurrentValue(), 0);
}

void TestProgressWait::refusedSettings()
{
    ProgressWait wait;
    // An accepted last step resets the count to 0. Starting from 4 therefore shows that a refused
    // one leaves the count alone as well as the maximum.
    wait.setCurrentValue(4);
    // Nothing to count below one step: the turn and the percentage would divide by zero.
    for (int refused : {0, -1, INT_MIN}) {
        wait.setMaxValue(refused);
        QCOMPARE(wait.getMaxValue(), 10);
        QCOMPARE(wait.getCurrentValue(), 4);
    }
    wait.setMaxValue(1);
    QCOMPARE(wait.getMaxValue(), 1);

    wait.setInterval(-5);
    QCOMPARE(wait.getInterval(), 100);
    // A refused interval must not stop the timer either.
    QVERIFY(wait.findChild<QTimer *>()->isActive());

    // Set through the property system, the style is a plain int that the enum type does not check,
    // so the control itself has to turn it down.
    wait.setProperty("barStyle", 7);
    QCOMPARE(wait.getBarStyle(), ProgressWait::BarStyle_Line);
}

void TestProgressWait::spokeAlphas_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("clockWise");
    QTest::addColumn<QList<int>>("alphas"); // of spokes 0 to 9

    // Alpha falls by 25.5 for each spoke past the step and never below 30. At step 0 spoke 1 gets
    // 255 - 25.5, about 230, and spoke 9 would get 25.5 but is held at 30. The step's own spoke is
    // the faintest.
    QTest::newRow("step 0") << 0 << true << QList<int>{30, 230, 204, 179, 153, 128, 102, 77, 51, 30};
    // The fade wraps round the end of the list: spoke 4 is the brightest at 230, spoke 9 has 102,
    // and spoke 0 carries on with 76.
    QTest::newRow("step 3") << 3 << true << QList<int>{76, 51, 30, 30, 230, 204, 179, 153, 128, 102};
    // The last step differs from step 0 in spoke 0 alone, beyond rounding: it is fully opaque here
    // and at 30 there.
    QTest::newRow("step 10 fades from spoke 0") << 10 << true << QList<int>{255, 229, 204, 178, 153, 127, 102, 76, 51, 30};
    // The same alphas as clockwise, because the direction mirrors where a spoke lies and not how
    // strong it is.
    QTest::newRow("step 3 counter-clockwise") << 3 << false << QList<int>{76, 51, 30, 30, 230, 204, 179, 153, 128, 102};
}

void TestProgressWait::spokeAlphas()
{
    QFETCH(int, step);
    QFETCH(bool, clockWise);
    QFETCH(QList<int>, alphas);

    const QImage image = ZebTest::renderFresh<ProgressWait>({{"clockWise", clockWise}, {"currentValue", step}}, QSize(200, 200));
    // Spoke i points 36 i degrees from six o'clock, clockwise or counter-clockwise.
    for (int i = 0; i < 10; ++i) {
        const QColor spoke = ZebTest::designPixel(image, fromSixOClock((clockWise ? 36 : -36) * i, 72));
        // Alpha and colour are judged apart: QColor(QRgb) drops the alpha, so a faint spoke can
        // still be compared with the opaque foreground.
        QVERIFY2(qAbs(spoke.alpha() - alphas.at(i)) <= 2 && ZebTest::near(QColor(spoke.rgb()), waitFore, 6),
                 qPrintable(QStringLiteral("spoke %1: ").arg(i) + ZebTest::describe(spoke)));
        // Spokes are 36 degrees apart, so 18 degrees further on is the middle of a gap. The gaps
        // lie at the same angles in both directions, so the sign can be left out.
        QCOMPARE(ZebTest::designPixel(image, fromSixOClock(36 * i + 18, 72)).alpha(), 0);
    }
}

void TestProgressWait::dotAlphas_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("clockWise");

    QTest::newRow("step 0") << 0 << true;
    QTest::newRow("step 10 draws as step 0") << 10 << true;
    QTest::newRow("step 2 turns clockwise") << 2 << true;
    QTest::newRow("step 2 counter-clockwise") << 2 << false;
}

void TestProgressWait::dotAlphas()
{
    QFETCH(int, step);
    QFETCH(bool, clockWise);

    const QImage image = ZebTest::renderFresh<ProgressWait>(
        {{"barStyle", int(ProgressWait::BarStyle_RoundCircle)}, {"clockWise", clockWise}, {"currentValue", step}},
        QSize(200, 200));
    // Dot i has 25.5 * i, held at 30 or more: dot 1 would get 25.5 and is raised to 30, dot 2 gets
    // 51 and dot 9 gets 229. The list is the same at every step because the dots move and keep
    // their alphas.
    const QList<int> alphas{30, 30, 51, 76, 102, 127, 153, 178, 204, 229};
    // Dot i sits at 36 (step + i) degrees clockwise from three o'clock on radius 82.5.
    for (int i = 0; i < 10; ++i) {
        // polar() counts counter-clockwise, so clockwise needs the minus sign. At step 2 dot 0
        // lies at -72 degrees; at step 10 the extra 360 degrees bring every dot back to its place
        // at step 0.
        const double degrees = 36.0 * (step + i) * (clockWise ? -1 : 1);
        const QColor dot = ZebTest::designPixel(image, PictureProbe::polar(degrees, 82.5));
        QVERIFY2(qAbs(dot.alpha() - alphas.at(i)) <= 2, qPrintable(QStringLiteral("dot %1: ").arg(i) + ZebTest::describe(dot)));
    }
    QCOMPARE(ZebTest::designPixel(image, QPointF(0, 0)).alpha(), 0);
}

void TestProgressWait::figures_data()
{
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<QVector<Probe>>("probes");

    const int arc = ProgressWait::BarStyle_Arc;
    const int pie = ProgressWait::BarStyle_Pie;
    const int ring = ProgressWait::BarStyle_Ring;
    const int single = ProgressWait::BarStyle_SingleCircle;

    // The yin-yang at rest: the upper half in the foreground less the small upper-right half
    // disc, plus the small lower-left one; a background dot in the left eye, a foreground
    // dot in the right one.
    QTest::newRow("yin-yang at step 0") << ZebTest::Settings{{"barStyle", arc}}
        << QVector<Probe>{{{0, -80}, waitFore}, {{0, 80}, waitBack}, {{-49, 30}, waitFore}, {{49, -30}, waitBack},
                          {{49, 0}, waitFore}, {{-49, 0}, waitBack}, {{-49, -25}, waitFore}, {{49, 25}, waitBack}};
    // Step 1 turns it by 32 degrees, clockwise by default.
    QTest::newRow("yin-yang turned clockwise") << ZebTest::Settings{{"barStyle", arc}, {"currentValue", 1}}
        << QVector<Probe>{{PictureProbe::polar(-32, 49), waitFore}, {PictureProbe::polar(148, 49), waitBack}, {PictureProbe::polar(-32 + 90, 80), waitFore},
                          {PictureProbe::polar(-32 - 90, 80), waitBack}};
    // The eyes are half a turn apart, so the second probe is at 32 + 180 = 212 degrees.
    QTest::newRow("yin-yang turned counter-clockwise")
        << ZebTest::Settings{{"barStyle", arc}, {"clockWise", false}, {"currentValue", 1}}
        << QVector<Probe>{{PictureProbe::polar(32, 49), waitFore}, {PictureProbe::polar(212, 49), waitBack}};
    QTest::newRow("60 degree wedge at step 0") << ZebTest::Settings{{"barStyle", pie}}
        << QVector<Probe>{{PictureProbe::polar(30, 80), waitFore}, {PictureProbe::polar(55, 80), waitFore}, {PictureProbe::polar(-30, 80), waitBack}, {PictureProbe::polar(90, 80), waitBack}};
    // The wedge now covers -32 to 28 degrees. The probes at -30 and 25 sit just inside its two
    // edges, so a turn that is off by a few degrees fails.
    QTest::newRow("wedge moves 32 degrees clockwise a step") << ZebTest::Settings{{"barStyle", pie}, {"currentValue", 1}}
        << QVector<Probe>{{PictureProbe::polar(-30, 80), waitFore}, {PictureProbe::polar(25, 80), waitFore}, {PictureProbe::polar(40, 80), waitBack}};
    // Turned the other way the wedge covers 32 to 92 degrees, which leaves 20 in the background.
    QTest::newRow("wedge counter-clockwise") << ZebTest::Settings{{"barStyle", pie}, {"clockWise", false}, {"currentValue", 1}}
        << QVector<Probe>{{PictureProbe::polar(40, 80), waitFore}, {PictureProbe::polar(85, 80), waitFore}, {PictureProbe::polar(20, 80), waitBack}};
    // The ring's remaining three quarters show the background colour, while the centre and radius
    // 60 stay transparent because the ring is hollow.
    QTest::newRow("quarter ring at step 0") << ZebTest::Settings{{"barStyle", ring}}
        << QVector<Probe>{{PictureProbe::polar(45, 84), waitFore}, {PictureProbe::polar(135, 84), waitBack}, {PictureProbe::polar(-45, 84), waitBack}, {{0, 0}, waitNone},
                          {PictureProbe::polar(45, 60), waitNone}};
    // The quarter runs from -32 to 58 degrees here, so 50 is still foreground and 70 is not.
    QTest::newRow("quarter ring turned clockwise") << ZebTest::Settings{{"barStyle", ring}, {"currentValue", 1}}
        << QVector<Probe>{{PictureProbe::polar(-20, 84), waitFore}, {PictureProbe::polar(50, 84), waitFore}, {PictureProbe::polar(70, 84), waitBack}};
    // Half of the ten steps gives half of the radius of 100: the probes at 45 and 55 enclose the
    // edge expected at 50.
    QTest::newRow("growing disc at step 5") << ZebTest::Settings{{"barStyle", single}, {"currentValue", 5}}
        << QVector<Probe>{{{0, 45}, waitFore}, {{-45, 0}, waitFore}, {{0, 55}, waitNone}};
    QTest::newRow("no disc at step 0") << ZebTest::Settings{{"barStyle", single}}
        << QVector<Probe>{{{0, 0}, waitNone}};
}

void TestProgressWait::figures()
{
    QFETCH(ZebTest::Settings, settings);
    QFETCH(QVector<Probe>, probes);

    COMPARE_PROBES(ZebTest::renderFresh<ProgressWait>(settings, QSize(200, 200)), probes, PictureProbe::Place::DesignBox);
}

void TestProgressWait::pulsingDiscs()
{
    // One control serves the whole test, since each paint moves the pulse. An extra render
    // anywhere before the loop's end would shift every later radius by one entry.
    ProgressWait wait;
    wait.setBarStyle(ProgressWait::BarStyle_DoubleCircle);

    // The discs move once per paint: the left one (centred at -50) is drawn at radii 26, 32,
    // 38, 44, 38, 32, 26, 20, 26; the right one (at 50) at 34, 28, 22, 16, 22, 28, 34, 40, 34.
    auto reaches = [](const QImage &image, double x, double r) { return ZebTest::designPixel(image, QPointF(x + r, 0)).alpha() > 200; };
    // Each pair of radii adds up to 60 while the centres are 100 apart, so the discs never touch
    // and a probe beside the left one cannot hit the right one. The pulse repeats after eight
    // paints; the ninth entry equals the first.
    const QList<int> left{26, 32, 38, 44, 38, 32, 26, 20, 26};
    const QList<int> right{34, 28, 22, 16, 22, 28, 34, 40, 34};
    for (int paint = 0; paint < left.size(); ++paint) {
        const QImage image = ZebTest::render(&wait, 200, 200);
        QVERIFY2(reaches(image, -50, left.at(paint) - 2) && !reaches(image, -50, left.at(paint) + 2), qPrintable(QString::number(paint)));
        QVERIFY2(reaches(image, 50, right.at(paint) - 2) && !reaches(image, 50, right.at(paint) + 2), qPrintable(QString::number(paint)));
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(-50, 0)), waitFore, 2);
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(50, 0)), waitBack, 2);
    }

    // A resize starts the pulse over.
    const QImage again = ZebTest::render(&wait, 300, 300);
    // The radius is back at 26. Had the pulse gone on, this tenth paint would have drawn 32 and
    // covered the point at 28.
    QVERIFY(reaches(again, -50, 24) && !reaches(again, -50, 28));
}

void TestProgressWait::percentage_data()
{
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");

    QTest::newRow("0%") << 10 << 0 << "0%";
    QTest::newRow("10% a step") << 10 << 7 << "70%";
    QTest::newRow("100% at the last step") << 10 << 10 << "100%";
    // Whole percent a step, the division first.
    QTest::newRow("three steps end at 99%") << 3 << 3 << "99%";
    // 100 / 3 is 33 in whole numbers, so step 1 shows 33% and step 3 shows 3 * 33 = 99%.
    QTest::newRow("three steps, the first") << 3 << 1 << "33%";
}

void TestProgressWait::percentage()
{
    QFETCH(int, maxValue);
    QFETCH(int, step);
    QFETCH(QString, text);

    const QSize size(200, 200);
    // maxValue has to come before currentValue, because setting it puts the count back to 0.
    const ZebTest::Settings settings{{"maxValue", maxValue}, {"currentValue", step}};
    const QImage image = ZebTest::renderFresh<ProgressWait>(settings + ZebTest::Settings{{"showPercent", true}}, size);
    // Same step without the text: it supplies the figure under the expected text, so only the text
    // can make the pictures differ.
    const QImage blank = ZebTest::renderFresh<ProgressWait>(settings, size);
    const QImage expected = DrawnText::withText(blank, DrawnText::designBox(size), QRectF(-100, -100, 200, 200),
                                                DrawnText::font(40, true), waitFore, text);
    // Guards the comparison below: if the expected text had left hardly a mark, a control that
    // draws none could pass.
    QVERIFY(DrawnText::differingPixels(blank, expected) > 50);
    COMPARE_DRAWN_TEXT(image, expected);
}

void TestProgressWait::absurdCounts_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("spokes") << int(ProgressWait::BarStyle_Line);
    QTest::newRow("dots") << int(ProgressWait::BarStyle_RoundCircle);
}

void TestProgressWait::absurdCounts()
{
    QFETCH(int, style);

    // Past one mark a degree the marks overlap into a ring fading round from the step: a
    // sample of them, one a degree, looks the same as all of them and stays prompt.
    const QSize size(200, 200);
    // 360 marks are one a degree, the densest case in which every mark is still drawn, so this
    // picture is the reference for the sampled one.
    const QImage all = ZebTest::renderFresh<ProgressWait>({{"barStyle", style}, {"maxValue", 360}}, size);
    const QImage sampled = ZebTest::renderFresh<ProgressWait>({{"barStyle", style}, {"maxValue", INT_MAX}}, size);
    // Two empty pictures would also be equal, so the ring must be seen to exist first.
    QVERIFY(ZebTest::designPixel(all, QPointF(0, 80)).alpha() > 100);
    // The sampled marks need not carry exactly the same alphas, hence a small tolerance instead of
    // equality.
    QVERIFY2(ZebTest::largestDifference(all, sampled) <= 8, qPrintable(QString::number(ZebTest::largestDifference(all, sampled))));
}

void TestProgressWait::keptStepsFollowSettings_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    // Each value differs from what the control has before the change, a default or the Arc look
    // set by the test, so a picture kept from before would not match the new setting.
    QTest::newRow("foreground") << QByteArray("foreground") << QVariant(QColor(Qt::red));
    QTest::newRow("background") << QByteArray("background") << QVariant(QColor(Qt::green));
    QTest::newRow("clockWise") << QByteArray("clockWise") << QVariant(false);
    QTest::newRow("showPercent") << QByteArray("showPercent") << QVariant(true);
    QTest::newRow("barStyle") << QByteArray("barStyle") << QVariant(int(ProgressWait::BarStyle_Ring));
}

// Every step drawn once is kept: after a change of setting each step still draws as on a
// fresh wait.
void TestProgressWait::keptStepsFollowSettings()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    ProgressWait changed;
    changed.setBarStyle(ProgressWait::BarStyle_Arc);
    // The last step is included, so all eleven steps are drawn and can be kept before the setting
    // changes.
    for (int step = 0; step <= changed.getMaxValue(); ++step) {
        changed.setCurrentValue(step);
        ZebTest::render(&changed, 200, 200);
    }
    // The change comes after every step has been drawn, and both passes render at 200 x 200, so a
    // new size cannot be what refreshes the kept pictures.
    QVERIFY(changed.setProperty(property.constData(), value));
    ProgressWait fresh;
    // Arc first and the tested property second, as on the other control; in the barStyle row the
    // second setting has to win.
    fresh.setBarStyle(ProgressWait::BarStyle_Arc);
    QVERIFY(fresh.setProperty(property.constData(), value));
    for (int step = 0; step <= changed.getMaxValue(); ++step) {
        changed.setCurrentValue(step);
        fresh.setCurrentValue(step);
        // Each step is new to the fresh control, so its picture is drawn with the new setting.
        // Both controls run the same drawing at the same size, so not even a difference of 1 is
        // allowed.
        QCOMPARE(ZebTest::largestDifference(ZebTest::render(&changed, 200, 200), ZebTest::render(&fresh, 200, 200)), 0);
    }
}

ZEB_TEST(TestProgressWait)
#include "tst_progresswait.moc"
