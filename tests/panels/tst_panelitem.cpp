/*
 * Checks a titled panel by reading its properties back and by sampling pixels of its rendered
 * picture. Blinking is mostly driven by hand: a test finds the timer among the panel's children,
 * fires its timeout and then looks at the frame's colour, so the result does not hang on the
 * clock; one check waits for real time. The colours at the top are the panel's defaults, which one
 * test confirms and the others build on. Tests with several cases take their rows from the
 * function of the same name ending in _data and make a fresh panel for each row.
 */
#include "panelitem.h"
#include "zebtest.h"

#include <QFrame>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <climits>

namespace {

const QColor borderGreen(21, 156, 119);
const QColor borderGrey(180, 180, 180);
const QColor alarmDark(205, 0, 0);
const QColor alarmNormal(80, 80, 80);

// Gives null when there is no timer and also when there is more than one, so a second timer fails
// the tests instead of being picked by chance. The search goes through nested children too, so a
// widget with a timer of its own inside the panel would count.
QTimer *alarmTimer(PanelItem &panel)
{
    const QList<QTimer *> timers = panel.findChildren<QTimer *>();
    return timers.size() == 1 ? timers.first() : nullptr;
}

// The frame's colour on the left edge, below the title band (the pen of width 3 covers
// x = 0 to 3).
QColor frameColour(PanelItem &panel)
{
    // Each call paints the panel anew, so the colour is that of the present state and no paint
    // event has to be awaited.
    return ZebTest::pixel(ZebTest::render(&panel, 250, 200), 1, 100);
}

} // namespace

class TestPanelItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void blinksOnItsTimer();
    void raisingAgainRestartsAtDark();
    void disabledPanelRaisesNoAlarm();
    void blinkingStates_data();
    void blinkingStates();
    void titleColours_data();
    void titleColours();
    void enablesNestedChildren();
    void borderlessTitleSpansTheWidth();
    void alarmInterval_data();
    void alarmInterval();
    void extremeLengthDrawsAsFarOne_data();
    void extremeLengthDrawsAsFarOne();
};

void TestPanelItem::defaults()
{
    PanelItem panel;
    QCOMPARE(panel.getTitleHeight(), 30);
    QCOMPARE(panel.getTitleText(), QString());
    QCOMPARE(panel.getTitleFont().family(), panel.font().family());
    QCOMPARE(panel.getTitleFont().pointSize(), 15);
    QCOMPARE(panel.getTitleAlignment(), PanelItem::Alignment_Center);
    QCOMPARE(panel.getTitleColor(), QColor(255, 255, 255));
    QCOMPARE(panel.getTitleDisableColor(), QColor(230, 230, 230));
    QCOMPARE(panel.getBorderWidth(), 3);
    QCOMPARE(panel.getBorderRadius(), 5);
    QCOMPARE(panel.getBorderColor(), borderGreen);
    QCOMPARE(panel.getBorderDisableColor(), borderGrey);
    QCOMPARE(panel.getAlarmInterval(), 500);
    QCOMPARE(panel.getAlarmTextColor(), QColor(250, 250, 250));
    QCOMPARE(panel.getAlarmDarkColor(), alarmDark);
    QCOMPARE(panel.getAlarmNormalColor(), alarmNormal);
    QCOMPARE(panel.getIsAlarm(), false);
    QCOMPARE(panel.getIsEnable(), true);
    QCOMPARE(panel.sizeHint(), QSize(250, 200));
    QCOMPARE(panel.minimumSizeHint(), QSize(30, 20));

    // The timer exists from the start and already holds the interval, but it stays idle until an
    // alarm is raised.
    QTimer *timer = alarmTimer(panel);
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 500);

    // Three samples: the left edge, the middle of the 30 pixel title band, and the middle of the
    // body. Alpha 0 in the body shows that the panel paints no background there.
    const QImage image = ZebTest::render(&panel, 250, 200);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 1, 100), borderGreen, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 125, 15), borderGreen, 2);
    QCOMPARE(ZebTest::pixel(image, 125, 100).alpha(), 0);

    // A true result says that the property was written to, not that the value was taken: after 3
    // the alignment is still the centred default.
    QVERIFY(panel.setProperty("titleAlignment", 3));
    QCOMPARE(panel.getTitleAlignment(), PanelItem::Alignment_Center);
}

void TestPanelItem::blinksOnItsTimer()
{
    PanelItem panel;
    panel.setAlarm(true);
    QTimer *timer = alarmTimer(panel);
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 500);

    // Dark at once, normal after one interval, dark again after the second; the band too.
    const QImage atOnce = ZebTest::render(&panel, 250, 200);
    ZEB_COMPARE_COLOR(ZebTest::pixel(atOnce, 1, 100), alarmDark, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(atOnce, 125, 15), alarmDark, 2);
    // Fires the signal by name, as it is private to QTimer. Within one thread the connected slots
    // have run when the call returns, so the next line sees the new colour.
    QMetaObject::invokeMethod(timer, "timeout");
    ZEB_COMPARE_COLOR(frameColour(panel), alarmNormal, 8);
    QMetaObject::invokeMethod(timer, "timeout");
    ZEB_COMPARE_COLOR(frameColour(panel), alarmDark, 8);

    // And on the real clock.
    QTRY_VERIFY_WITH_TIMEOUT(ZebTest::near(frameColour(panel), alarmNormal, 8), 2000);

    // Clearing stops the timer and brings the border colour back at once, whichever blink phase
    // was showing.
    panel.setAlarm(false);
    QVERIFY(!timer->isActive());
    ZEB_COMPARE_COLOR(frameColour(panel), borderGreen, 8);
}

void TestPanelItem::raisingAgainRestartsAtDark()
{
    PanelItem panel;
    panel.setAlarm(true);
    // Does the work of one tick, from dark to normal. The second setAlarm(true) then has a phase
    // to reset; without this step the frame would be dark anyway and the test would prove nothing.
    ZebTest::invoke(&panel, "checkAlarm");
    ZEB_COMPARE_COLOR(frameColour(panel), alarmNormal, 8);
    panel.setAlarm(true);
    ZEB_COMPARE_COLOR(frameColour(panel), alarmDark, 8);
    QVERIFY(alarmTimer(panel) && alarmTimer(panel)->isActive());
}

void TestPanelItem::disabledPanelRaisesNoAlarm()
{
    PanelItem panel;
    panel.setEnable(false);
    // An alarm raised while the panel is disabled is dropped, not stored for later. An alarm
    // raised before disabling is kept, as the rows of blinkingStates show, so the order of the two
    // calls matters.
    panel.setAlarm(true);
    QCOMPARE(panel.getIsAlarm(), false);
    QVERIFY(!alarmTimer(panel)->isActive());
    ZEB_COMPARE_COLOR(frameColour(panel), borderGrey, 8);
}

void TestPanelItem::blinkingStates_data()
{
    // Steps: alarm, clear, tick (the timer fires), disable, enable, border (a new border
    // colour), borderDisable (a new disabled colour), dark (a new dark colour).
    QTest::addColumn<QStringList>("steps");
    // The alarm flag and the running timer are separate columns because they can differ: a panel
    // disabled during an alarm keeps the flag while its timer stands still.
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("blinking");
    QTest::addColumn<QColor>("frame");

    const QColor blue(0, 0, 200);
    QTest::newRow("raised") << QStringList{"alarm"} << true << true << alarmDark;
    QTest::newRow("raised, one tick") << QStringList{"alarm", "tick"} << true << true << alarmNormal;
    QTest::newRow("cleared") << QStringList{"alarm", "tick", "clear"} << false << false << borderGreen;
    QTest::newRow("disabled while alarmed") << QStringList{"alarm", "disable"} << true << false << borderGrey;
    // The alarm starts dark, the tick turns it normal, disabling stops the timer, and enabling
    // starts the blink over at dark. Going on from the old phase would give the normal colour
    // instead.
    QTest::newRow("enabled again while alarmed blinks again")
        << QStringList{"alarm", "tick", "disable", "enable"} << true << true << alarmDark;
    // Clearing works on a disabled panel too, so enabling finds no alarm to resume.
    QTest::newRow("cleared while disabled stays cleared")
        << QStringList{"alarm", "disable", "clear", "enable"} << false << false << borderGreen;
    // Unlike enabling after a disable, this must not restart the blink: the frame keeps the normal
    // colour from the tick.
    QTest::newRow("enabling an enabled panel keeps the blink")
        << QStringList{"alarm", "tick", "enable"} << true << true << alarmNormal;
    QTest::newRow("new border colour keeps the blink")
        << QStringList{"alarm", "tick", "border"} << true << true << alarmNormal;
    // There is no tick here, so the frame is still in its first, dark phase.
    QTest::newRow("new disabled colour keeps the blink")
        << QStringList{"alarm", "borderDisable"} << true << true << alarmDark;
    QTest::newRow("new border colour without alarm") << QStringList{"border"} << false << false << blue;
    QTest::newRow("new disabled colour while disabled")
        << QStringList{"disable", "borderDisable"} << false << false << blue;
    // The tick had left the frame normal, so blue shows two things at once: the new colour is used
    // and the phase is back at dark.
    QTest::newRow("new dark colour restarts at dark")
        << QStringList{"alarm", "tick", "dark"} << true << true << blue;
    QTest::newRow("new dark colour without alarm") << QStringList{"dark"} << false << false << borderGreen;
}

void TestPanelItem::blinkingStates()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, alarm);
    QFETCH(bool, blinking);
    QFETCH(QColor, frame);

    PanelItem panel;
    // Must equal the blue in the rows, which expect this colour after the three colour steps.
    const QColor blue(0, 0, 200);
    for (const QString &step : steps) {
        if (step == "alarm") {
            panel.setAlarm(true);
        } else if (step == "clear") {
            panel.setAlarm(false);
        } else if (step == "tick") {
            // Needs no running timer, as the signal is fired directly.
            QMetaObject::invokeMethod(alarmTimer(panel), "timeout");
        } else if (step == "disable") {
            panel.setEnable(false);
        } else if (step == "enable") {
            panel.setEnable(true);
        } else if (step == "border") {
            panel.setBorderColor(blue);
        } else if (step == "borderDisable") {
            panel.setBorderDisableColor(blue);
        } else if (step == "dark") {
            panel.setAlarmDarkColor(blue);
        }
    }
    QCOMPARE(panel.getIsAlarm(), alarm);
    QCOMPARE(alarmTimer(panel)->isActive(), blinking);
    ZEB_COMPARE_COLOR(frameColour(panel), frame, 8);
}

void TestPanelItem::titleColours_data()
{
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QColor>("title");

    QTest::newRow("normal") << false << true << QColor(255, 255, 0);
    QTest::newRow("alarmed") << true << true << QColor(0, 255, 255);
    QTest::newRow("disabled") << false << false << QColor(255, 0, 255);
    // Disabled wins over alarmed: the title takes the disabled colour although the alarm flag is
    // set.
    QTest::newRow("disabled while alarmed") << true << false << QColor(255, 0, 255);
}

void TestPanelItem::titleColours()
{
    QFETCH(bool, alarm);
    QFETCH(bool, enable);
    QFETCH(QColor, title);

    PanelItem panel;
    // Bold capitals of 24 pixels have stems of whole pixels in the title's own colour.
    QFont bold = panel.getTitleFont();
    bold.setPixelSize(24);
    bold.setBold(true);
    panel.setTitleFont(bold);
    panel.setTitleText(QStringLiteral("HHHH"));
    // Any two of the three text colours differ by 255 in two channels, so a tolerance of 8 cannot
    // take one for another.
    panel.setTitleColor(QColor(255, 255, 0));
    panel.setAlarmTextColor(QColor(0, 255, 255));
    panel.setTitleDisableColor(QColor(255, 0, 255));
    // The alarm has to come before the disabling, because a disabled panel refuses it; the other
    // way round the last row would repeat the one before it.
    panel.setAlarm(alarm);
    panel.setEnable(enable);
    const QImage image = ZebTest::render(&panel, 250, 200);
    bool found = false;
    // The scan covers the middle of the title band and stops at the first match. One pixel is
    // enough, since the edges of letters may be blends with the band.
    for (int x = 40; x < 210 && !found; ++x) {
        for (int y = 3; y < 30 && !found; ++y) {
            found = ZebTest::near(ZebTest::pixel(image, x, y), title, 8);
        }
    }
    QVERIFY(found);
}

void TestPanelItem::enablesNestedChildren()
{
    PanelItem panel;
    auto *frame = new QFrame(&panel);
    auto *button = new QPushButton(frame);
    // Switched off on its own account. Qt keeps such a widget off when its parent is enabled
    // again, so the panel has to enable the widgets inside one by one to pass the later check;
    // their earlier state is not restored.
    button->setEnabled(false);

    panel.setEnable(false);
    QVERIFY(!frame->isEnabled());
    QVERIFY(!button->isEnabled());
    // The panel's own state is apart from QWidget's enabled flag, which stays true.
    QVERIFY(panel.isEnabled());

    panel.setEnable(true);
    QVERIFY(frame->isEnabled());
    QVERIFY(button->isEnabled());

    // A new border colour re-applies the state to the widgets inside.
    button->setEnabled(false);
    panel.setBorderColor(QColor(0, 0, 200));
    QVERIFY(button->isEnabled());
}

void TestPanelItem::borderlessTitleSpansTheWidth()
{
    // Without a frame the band starts at the very top left and the text box spans the whole
    // width; with the default frame of 3 the band starts at 2 and the text 9 pixels in.
    PanelItem panel;
    // Forty letters set to the left start right at the edge of the text box, so the first coloured
    // column measures the inset.
    panel.setTitleText(QStringLiteral("HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH"));
    panel.setTitleColor(QColor(255, 255, 0));
    panel.setTitleAlignment(PanelItem::Alignment_Left);

    const QImage framed = ZebTest::render(&panel, 250, 200);
    panel.setBorderWidth(0);
    const QImage borderless = ZebTest::render(&panel, 250, 200);

    // The second sample, x = 249, is the last column of a picture 250 wide, so the pair shows that
    // the band reaches both sides.
    ZEB_COMPARE_COLOR(ZebTest::pixel(borderless, 0, 0), borderGreen, 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(borderless, 249, 1), borderGreen, 2);
    QCOMPARE(ZebTest::pixel(borderless, 0, 100).alpha(), 0);
    QCOMPARE(ZebTest::pixel(framed, 0, 0).alpha(), 0);

    // Searches column by column from the left. The wide tolerance of 60 lets partly blended edge
    // pixels count, and -1 for no text fails both range checks below.
    auto firstTitleColumn = [](const QImage &image) {
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < 30; ++y) {
                if (ZebTest::near(ZebTest::pixel(image, x, y), QColor(255, 255, 0), 60)) {
                    return x;
                }
            }
        }
        return -1;
    };
    // The text boxes start at 0 and 9; two more pixels are allowed for the space a letter keeps on
    // its left.
    QVERIFY(firstTitleColumn(borderless) >= 0 && firstTitleColumn(borderless) <= 2);
    QVERIFY(firstTitleColumn(framed) >= 9 && firstTitleColumn(framed) <= 11);
}

void TestPanelItem::alarmInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("stored");

    // The limit lies between 99 and 100. A refused value leaves the 500 in place and is not raised
    // to 100.
    QTest::newRow("99 refused") << 99 << 500;
    QTest::newRow("100 taken") << 100 << 100;
    QTest::newRow("negative refused") << -500 << 500;
    QTest::newRow("INT_MAX taken") << INT_MAX << INT_MAX;
}

void TestPanelItem::alarmInterval()
{
    QFETCH(int, interval);
    QFETCH(int, stored);

    PanelItem panel;
    panel.setAlarmInterval(interval);
    QCOMPARE(panel.getAlarmInterval(), stored);
    // The timer must follow the property, or the panel would report one pace and blink at another.
    QCOMPARE(alarmTimer(panel)->interval(), stored);
}

void TestPanelItem::extremeLengthDrawsAsFarOne_data()
{
    ZebTest::addExtremeColumns();
    // A pointer to the render function for this class, put in each row so that the shared
    // comparison can draw the panel without knowing its type.
    const auto panel = &ZebTest::renderFresh<PanelItem>;
    const QSize size(250, 200);
    const ZebTest::Settings titled{{"titleText", QStringLiteral("标题")}};

    // Each row pairs an extreme value with a far one whose picture it must match. 100000 is
    // already well past a picture of 250 x 200, so a difference would point to arithmetic that
    // overflowed.
    QTest::newRow("border INT_MAX") << panel << size << QByteArray("borderWidth") << QVariant(INT_MAX)
                                    << QVariant(100000) << titled;
    // INT_MIN has no positive counterpart in an int, so negating it overflows, while -100000 can
    // be negated.
    QTest::newRow("border INT_MIN") << panel << size << QByteArray("borderWidth") << QVariant(INT_MIN)
                                    << QVariant(-100000) << titled;
    QTest::newRow("title height INT_MAX") << panel << size << QByteArray("titleHeight") << QVariant(INT_MAX)
                                          << QVariant(100000) << titled;
    QTest::newRow("radius INT_MAX") << panel << size << QByteArray("borderRadius") << QVariant(INT_MAX)
                                    << QVariant(100000) << titled;
}

void TestPanelItem::extremeLengthDrawsAsFarOne()
{
    ZebTest::compareExtremeRow();
}

ZEB_TEST(TestPanelItem)
#include "tst_panelitem.moc"
