/*
 * Builds each moving progress control from a factory, applies a list of property settings in order
 * and checks whether its single timer is active and at what interval. The data slot supplies the
 * factory, the settings and the expected state, and the test slot fetches them by the same column
 * names. The test slot neither shows the control nor waits, so the timer's state follows from
 * construction and the settings.
 */
#include "progressbutton.h"
#include "progresspercent.h"
#include "progresswait.h"
#include "progresswater.h"
#include "roundcircle.h"
#include "zebtest.h"

#include <QTimer>
#include <QtTest>

#include <memory>

// When each moving progress control runs its timer: only while something moves.

namespace {

} // namespace


class TestProgressTimers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timerRunsWhileSomethingMoves_data();
    void timerRunsWhileSomethingMoves();
};

void TestProgressTimers::timerRunsWhileSomethingMoves_data()
{
    QTest::addColumn<ZebTest::WidgetFactory>("control");
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("interval");

    const ZebTest::WidgetFactory percent = ZebTest::create<ProgressPercent>;
    const int arc = ProgressPercent::PercentStyle_Arc;
    const int polo = ProgressPercent::PercentStyle_Polo;
    const int wave = ProgressPercent::PercentStyle_Wave;
    const int arcPolo = ProgressPercent::PercentStyle_Arc_Polo;
    const int arcWave = ProgressPercent::PercentStyle_Arc_Wave;
    // Style by value: water moves strictly inside the range, flat water and the other looks rest.
    const struct
    {
        const char *name;
        int style;
    } styles[] = {{"arc", arc}, {"polo", polo}, {"wave", wave}, {"arc and polo", arcPolo}, {"arc and wave", arcWave}};
    // Five looks at five values give 25 rows. Only wave and arcWave expect a running timer, and
    // only at 1, 50 and 99; the values next to the bounds show that the water rests on a bound,
    // not near it.
    for (const auto &style : styles) {
        for (int value : {0, 1, 50, 99, 100}) {
            const bool water = style.style == wave || style.style == arcWave;
            QTest::newRow(qPrintable(QStringLiteral("percent %1 at %2").arg(QLatin1String(style.name)).arg(value)))
                << percent << ZebTest::Settings{{"percentStyle", style.style}, {"value", value}}
                << (water && value != 0 && value != 100) << 100;
        }
    }
    // The order of settings matters and a name may come twice: the wave at 50 starts the timer
    // first, so the change to arc has to stop it.
    QTest::newRow("percent wave switched to arc") << percent
        << ZebTest::Settings{{"percentStyle", wave}, {"value", 50}, {"percentStyle", arc}} << false << 100;
    QTest::newRow("percent arc switched to wave") << percent
        << ZebTest::Settings{{"value", 50}, {"percentStyle", arcWave}} << true << 100;
    // The value stays at 50 while the top of the range comes down to meet it, so a change of range
    // alone must stop the timer.
    QTest::newRow("percent wave put on a bound by a new range") << percent
        << ZebTest::Settings{{"percentStyle", wave}, {"value", 50}, {"maxValue", 50}} << false << 100;
    QTest::newRow("percent wave taken off a bound by a new range") << percent
        << ZebTest::Settings{{"percentStyle", wave}, {"value", 100}, {"maxValue", 200}} << true << 100;

    const ZebTest::WidgetFactory water = ZebTest::create<ProgressWater>;
    QTest::newRow("water at rest") << water << ZebTest::Settings{} << false << 70;
    QTest::newRow("water at 50") << water << ZebTest::Settings{{"value", 50}} << true << 70;
    QTest::newRow("water at 50 in any vessel")
        << water << ZebTest::Settings{{"value", 50}, {"percentStyle", int(ProgressWater::PercentStyle_Rect)}} << true << 70;
    // Going through 50 first sets the water moving, so this row checks that the timer stops, not
    // merely that it never started.
    QTest::newRow("water full") << water << ZebTest::Settings{{"value", 50}, {"value", 100}} << false << 70;
    QTest::newRow("water emptied") << water << ZebTest::Settings{{"value", 50}, {"value", 0}} << false << 70;
    QTest::newRow("water taken off a bound by a new range")
        << water << ZebTest::Settings{{"value", 100}, {"maxValue", 200}} << true << 70;

    const ZebTest::WidgetFactory wait = ZebTest::create<ProgressWait>;
    QTest::newRow("busy indicator") << wait << ZebTest::Settings{} << true << 100;
    QTest::newRow("busy indicator faster") << wait << ZebTest::Settings{{"interval", 50}} << true << 50;
    QTest::newRow("busy indicator in every look")
        << wait << ZebTest::Settings{{"barStyle", int(ProgressWait::BarStyle_DoubleCircle)}} << true << 100;

    const ZebTest::WidgetFactory circle = ZebTest::create<RoundCircle>;
    QTest::newRow("spinning circle") << circle << ZebTest::Settings{} << true << 30;
    QTest::newRow("spinning circle held still") << circle << ZebTest::Settings{{"step", 0}} << false << 30;
    // Step 0 stops the timer and -3 must start it again: a negative step is movement too.
    QTest::newRow("spinning circle turning back") << circle << ZebTest::Settings{{"step", 0}, {"step", -3}} << true << 30;

    // QtTest checks a streamed value's type against its column, so the template function is
    // converted to WidgetFactory first.
    QTest::newRow("progress button before a press") << ZebTest::WidgetFactory(ZebTest::create<ProgressButton>) << ZebTest::Settings{} << false << 10;
}

void TestProgressTimers::timerRunsWhileSomethingMoves()
{
    QFETCH(ZebTest::WidgetFactory, control);
    QFETCH(ZebTest::Settings, settings);
    QFETCH(bool, running);
    QFETCH(int, interval);

    // The factory hands over a raw pointer; the smart pointer deletes the widget even when a
    // failed check returns early.
    const std::unique_ptr<QWidget> widget(control());
    for (const auto &setting : settings) {
        // setProperty() returns false for a name the class does not declare, so a misspelt setting
        // fails here instead of leaving a default under test.
        QVERIFY(widget->setProperty(setting.first.constData(), setting.second));
    }
    const QList<QTimer *> timers = widget->findChildren<QTimer *>();
    // Checked before first(), which must not be called on an empty list.
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.first()->isActive(), running);
    // A stopped QTimer still reports its interval, so idle rows check it as well.
    QCOMPARE(timers.first()->interval(), interval);
}

ZEB_TEST(TestProgressTimers)
#include "tst_progresstimers.moc"
