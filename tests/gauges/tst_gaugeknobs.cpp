#include "gaugedial.h"
#include "gaugekinds.h"
#include "gaugemini.h"
#include "gaugeprogress.h"
#include "inkprobe.h"
#include "textrecorder.h"
#include "zebtest.h"

#include <QPropertyAnimation>
#include <QtTest>

#include <cmath>
#include <memory>

// The three knobs: the dial knob, the mini knob and the progress knob.  Each picks its value
// from the direction of the mouse seen from its centre, with the scale taken as centred on
// twelve o'clock.

namespace {

// The signal of a knob, in the SIGNAL() form QSignalSpy takes: an int or a double payload.
QByteArray valueSignal(const QWidget *knob)
{
    const bool intSignal = knob->metaObject()->indexOfSignal("valueChanged(int)") >= 0;
    return QByteArray::number(QSIGNAL_CODE) + (intSignal ? "valueChanged(int)" : "valueChanged(double)");
}

// A place of a 200 x 200 knob: `degrees` clockwise from twelve o'clock, `radius` pixels from
// the centre of the widget rectangle (99, 99).
QPoint towards(double degrees, double radius)
{
    const double a = qDegreesToRadians(degrees);
    return QPoint(99 + qRound(radius * std::sin(a)), 99 - qRound(radius * std::cos(a)));
}

// Ticks of the mini knob: i runs from the start of the scale, 13.5 degrees apart with the
// defaults; lit ones are in the percent colour.
QList<int> litTicks(const QImage &image, int startAngle, double tickAngle, int ticks)
{
    QList<int> lit;
    for (int i = 0; i <= ticks; ++i) {
        const QColor c = ZebTest::designPixel(image, onDial(startAngle + i * tickAngle, 91));
        if (ZebTest::near(c, QColor(100, 184, 255), 40)) {
            lit << i;
        } else if (!ZebTest::near(c, Qt::black, 40)) {
            qWarning("tick %d is neither lit nor unlit: %s", i, ZebTest::describe(c).constData());
            lit << -1;
        }
    }
    return lit;
}

QList<int> span(int first, int last)
{
    QList<int> ticks;
    for (int i = first; i <= last; ++i) {
        ticks << i;
    }
    return ticks;
}

class DialSteps : public GaugeDial
{
public:
    using GaugeDial::drawScaleNum;
    using GaugeDial::drawValue;
};

class MiniSteps : public GaugeMini
{
public:
    using GaugeMini::drawValue;
};

class ProgressSteps : public GaugeProgress
{
public:
    using GaugeProgress::drawValue;
};

} // namespace

class TestGaugeKnobs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressPicksValue_data();
    void pressPicksValue();
    void dragFollowsMouse_data();
    void dragFollowsMouse();
    void dialPointerAndBoss();
    void dialTexts();
    void miniLitTicks_data();
    void miniLitTicks();
    void miniCapAndText();
    void miniStepBelowOneIgnored();
    void progressPie();
    void progressHoverThickensRing();
    void progressValueText_data();
    void progressValueText();
    void progressEasingCurve();
    void textsFollowFontFamily_data();
    void textsFollowFontFamily();
};

void TestGaugeKnobs::pressPicksValue_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<int>("startAngle");
    QTest::addColumn<int>("endAngle");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<double>>("payloads");

    const QPoint above = towards(0, 60);
    const QPoint left = towards(-90, 60);
    const QPoint right = towards(90, 60);
    const QPoint below(99, 160);
    const QPoint leftOfSix(98, 160);
    const QPoint rightOfSix(100, 160);
    const QPoint centre(99, 99);

    // Dial knob, 0 to 100 over 270 degrees.
    QTest::newRow("dial, above the centre: the middle") << "GaugeDial" << 45 << 45 << above << 50.0 << QList<double>{50};
    QTest::newRow("dial, nine o'clock") << "GaugeDial" << 45 << 45 << left << 100 * 45 / 270.0 << QList<double>{16};
    QTest::newRow("dial, three o'clock") << "GaugeDial" << 45 << 45 << right << 100 * 225 / 270.0 << QList<double>{83};
    QTest::newRow("dial, straight below: the maximum") << "GaugeDial" << 45 << 45 << below << 100.0 << QList<double>{100};
    QTest::newRow("dial, the centre itself: the maximum") << "GaugeDial" << 45 << 45 << centre << 100.0
                                                          << QList<double>{100};
    QTest::newRow("dial, just left of six: the minimum, already set") << "GaugeDial" << 45 << 45 << leftOfSix << 0.0
                                                                      << QList<double>{};
    QTest::newRow("dial, in the gap left of six") << "GaugeDial" << 45 << 45 << towards(-150, 60) << 0.0
                                                  << QList<double>{};
    // The mapping takes the scale as centred on twelve, whatever the gaps are.
    QTest::newRow("dial, uneven gaps, above the centre") << "GaugeDial" << 90 << 0 << above << 50.0
                                                         << QList<double>{50};

    // Mini knob, -100 to 100 over 270 degrees, a double signal.
    QTest::newRow("mini, above the centre: 0, already set") << "GaugeMini" << 45 << 45 << above << 0.0 << QList<double>{};
    QTest::newRow("mini, three o'clock") << "GaugeMini" << 45 << 45 << right << 200 * 225 / 270.0 - 100
                                         << QList<double>{200 * 225 / 270.0 - 100};
    QTest::newRow("mini, just left of six") << "GaugeMini" << 45 << 45 << leftOfSix << -100.0 << QList<double>{-100};
    QTest::newRow("mini, straight below") << "GaugeMini" << 45 << 45 << below << 100.0 << QList<double>{100};

    // Progress knob, 0 to 100 over the whole turn.
    QTest::newRow("progress, above the centre") << "GaugeProgress" << 0 << 0 << above << 50.0 << QList<double>{50};
    QTest::newRow("progress, left edge") << "GaugeProgress" << 0 << 0 << QPoint(0, 99) << 25.0 << QList<double>{25};
    QTest::newRow("progress, right edge") << "GaugeProgress" << 0 << 0 << QPoint(199, 99) << 75.0 << QList<double>{75};
    const double nearlyZero = (180 - qRadiansToDegrees(std::atan2(1.0, -61.0))) / 360 * 100;
    QTest::newRow("progress, just left of six: almost 0") << "GaugeProgress" << 0 << 0 << leftOfSix << nearlyZero
                                                          << QList<double>{0};
    QTest::newRow("progress, just right of six: almost 100") << "GaugeProgress" << 0 << 0 << rightOfSix
                                                             << 100 - nearlyZero << QList<double>{99};

    // Gaps that leave no scale: there is nothing to pick, and nothing divides by the span.
    for (const char *knob : {"GaugeDial", "GaugeMini", "GaugeProgress"}) {
        QTest::newRow(qPrintable(QString("%1, gaps of a whole turn").arg(knob))) << knob << 180 << 180 << right
            << 0.0 << QList<double>{};
        QTest::newRow(qPrintable(QString("%1, gaps of more than a turn").arg(knob))) << knob << 300 << 100 << above
            << 0.0 << QList<double>{};
    }
}

void TestGaugeKnobs::pressPicksValue()
{
    QFETCH(QString, knob);
    QFETCH(int, startAngle);
    QFETCH(int, endAngle);
    QFETCH(QPoint, pos);
    QFETCH(double, value);
    QFETCH(QList<double>, payloads);

    std::unique_ptr<QWidget> widget(createGaugeKind(knob));
    widget->resize(200, 200);
    widget->setProperty("startAngle", startAngle);
    widget->setProperty("endAngle", endAngle);
    QSignalSpy spy(widget.get(), valueSignal(widget.get()).constData());

    QTest::mousePress(widget.get(), Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, pos);

    QVERIFY(qAbs(widget->property("value").toDouble() - value) < 1e-9);
    QCOMPARE(ZebTest::arguments<double>(spy), payloads);
}

void TestGaugeKnobs::dragFollowsMouse_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<int>("buttonNumber");
    for (const char *knob : {"GaugeDial", "GaugeMini", "GaugeProgress"}) {
        QTest::newRow(qPrintable(QString("%1, left button").arg(knob))) << knob << int(Qt::LeftButton);
        QTest::newRow(qPrintable(QString("%1, right button").arg(knob))) << knob << int(Qt::RightButton);
    }
}

void TestGaugeKnobs::dragFollowsMouse()
{
    QFETCH(QString, knob);
    QFETCH(int, buttonNumber);
    const Qt::MouseButton button = Qt::MouseButton(buttonNumber);

    std::unique_ptr<QWidget> widget(createGaugeKind(knob));
    widget->resize(200, 200);
    const double minValue = widget->property("minValue").toDouble();
    const double maxValue = widget->property("maxValue").toDouble();
    const double middle = (minValue + maxValue) / 2;
    QSignalSpy spy(widget.get(), valueSignal(widget.get()).constData());

    // Without a press, moves pick nothing.
    ZebTest::sendMouse(widget.get(), QEvent::MouseMove, Qt::NoButton, towards(90, 60));
    QCOMPARE(spy.count(), 0);

    QTest::mousePress(widget.get(), button, {}, towards(-90, 60));
    const double atLeft = widget->property("value").toDouble();
    QVERIFY(atLeft < middle);
    ZebTest::sendMouse(widget.get(), QEvent::MouseMove, button, towards(0, 60));
    QCOMPARE(widget->property("value").toDouble(), middle);
    const int emitted = spy.count();
    // Further along the same ray is the same value: nothing new to report.
    ZebTest::sendMouse(widget.get(), QEvent::MouseMove, button, towards(0, 90));
    QCOMPARE(spy.count(), emitted);
    ZebTest::sendMouse(widget.get(), QEvent::MouseMove, button, towards(90, 60));
    QVERIFY(widget->property("value").toDouble() > middle);
    QTest::mouseRelease(widget.get(), button, {}, towards(90, 60));

    const double released = widget->property("value").toDouble();
    const int afterRelease = spy.count();
    ZebTest::sendMouse(widget.get(), QEvent::MouseMove, Qt::NoButton, towards(-90, 60));
    QCOMPARE(widget->property("value").toDouble(), released);
    QCOMPARE(spy.count(), afterRelease);
}

void TestGaugeKnobs::dialPointerAndBoss()
{
    GaugeDial dial;
    const QColor dark(200, 0, 0);
    dial.setDarkColor(dark);

    // The triangle sits between radius 45 and 55, at the start of the scale for the
    // minimum and at its end for the maximum.
    QImage image = ZebTest::render(&dial, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(45, 51)), dark, 25);
    QVERIFY(!ZebTest::near(ZebTest::designPixel(image, onDial(315, 51)), dark, 25));
    dial.setValue(100);
    image = ZebTest::render(&dial, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(315, 51)), dark, 25);
    QVERIFY(!ZebTest::near(ZebTest::designPixel(image, onDial(45, 51)), dark, 25));

    // The boss is a disc of radius 15 in the rim's gradient, dark at its top; without
    // showValue the sunk face shows there instead, and the pointer stays.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, -13)), dark, 40);
    dial.setShowValue(false);
    image = ZebTest::render(&dial, 200, 200);
    QVERIFY(!ZebTest::near(ZebTest::designPixel(image, QPointF(0, -13)), dark, 60));
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(315, 51)), dark, 25);
}

void TestGaugeKnobs::dialTexts()
{
    DialSteps dial;
    dial.setValue(42.5);

    TextRecorder numbers;
    QPainter painter(&numbers);
    dial.drawScaleNum(&painter);
    painter.end();
    QCOMPARE(numbers.texts.size(), 11);
    QCOMPARE(numbers.texts.first().text, QStringLiteral("0"));
    QCOMPARE(numbers.texts.last().text, QStringLiteral("100"));

    dial.setPrecision(4);
    QCOMPARE(dial.getPrecision(), 0);
    dial.setPrecision(2);
    TextRecorder precise;
    painter.begin(&precise);
    dial.drawScaleNum(&painter);
    dial.drawValue(&painter);
    painter.end();
    QCOMPARE(precise.texts.at(1).text, QStringLiteral("10.00"));
    QCOMPARE(precise.texts.at(10).text, QStringLiteral("100.00"));
    QCOMPARE(precise.texts.last().text, QStringLiteral("42.50"));
    QVERIFY(precise.texts.last().font.bold());
    QCOMPARE(precise.texts.last().font.pixelSize(), 12);
}

void TestGaugeKnobs::miniLitTicks_data()
{
    QTest::addColumn<bool>("doublePercent");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<int>>("lit");

    QTest::newRow("two-sided, middle: none") << true << 0.0 << QList<int>{};
    QTest::newRow("two-sided, 50: middle up to the value") << true << 50.0 << span(10, 15);
    QTest::newRow("two-sided, -50: the value up to the middle") << true << -50.0 << span(5, 10);
    QTest::newRow("two-sided, minimum") << true << -100.0 << span(0, 10);
    QTest::newRow("two-sided, maximum") << true << 100.0 << span(10, 20);
    QTest::newRow("normal, minimum: none") << false << -100.0 << QList<int>{};
    QTest::newRow("normal, just above the minimum: the first") << false << -99.0 << QList<int>{0};
    QTest::newRow("normal, 0: up to the middle") << false << 0.0 << span(0, 10);
    QTest::newRow("normal, maximum: all") << false << 100.0 << span(0, 20);
}

void TestGaugeKnobs::miniLitTicks()
{
    QFETCH(bool, doublePercent);
    QFETCH(double, value);
    QFETCH(QList<int>, lit);

    GaugeMini mini;
    mini.setDoublePercent(doublePercent);
    mini.setValue(value);
    QCOMPARE(litTicks(ZebTest::render(&mini, 200, 200), 45, 13.5, 20), lit);
}

void TestGaugeKnobs::miniCapAndText()
{
    MiniSteps mini;
    mini.setShowValue(true);
    const QColor percent(100, 184, 255);

    // At the middle of a two-sided knob the cap shows in the border colour (black).
    QImage image = ZebTest::render(&mini, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(-8, -8)), Qt::black, 10);
    mini.setValue(30);
    image = ZebTest::render(&mini, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(-8, -8)), percent, 10);
    mini.setDoublePercent(false);
    mini.setValue(0);
    image = ZebTest::render(&mini, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(-8, -8)), percent, 10);

    // The value text is white, whatever the text colour is.
    mini.setTextColor(Qt::red);
    TextRecorder recorder;
    QPainter painter(&recorder);
    mini.drawValue(&painter);
    painter.end();
    QCOMPARE(recorder.all(), QStringLiteral("0.0"));
    QCOMPARE(recorder.texts.first().color, QColor(Qt::white));
    QCOMPARE(recorder.texts.first().font.pixelSize(), 30);
}

void TestGaugeKnobs::miniStepBelowOneIgnored()
{
    GaugeMini mini;
    mini.setValue(50);
    const QImage before = ZebTest::render(&mini, 200, 200);
    for (int step : {0, -1, INT_MIN}) {
        mini.setStep(step);
        QCOMPARE(mini.getStep(), 20);
    }
    QCOMPARE(ZebTest::render(&mini, 200, 200), before);

    // Ten intervals: the lit ticks follow the coarser ring, 27 degrees apart.
    mini.setStep(10);
    QCOMPARE(litTicks(ZebTest::render(&mini, 200, 200), 45, 27, 10), span(5, 7));
}

void TestGaugeKnobs::progressPie()
{
    GaugeProgress knob;
    knob.setShowPointer(false);
    knob.setValue(25);
    const QImage image = ZebTest::render(&knob, 200, 200);

    // The used quarter runs clockwise from six o'clock; the rest of the ring is free.  The
    // cover disc (radius 85) leaves the ring from 85 to 95.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(45, 90)), QColor(100, 184, 255), 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(180, 90)), QColor(50, 50, 50), 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(45, 97)), QColor(30, 30, 30), 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(45, 82)), QColor(30, 30, 30), 10);
}

void TestGaugeKnobs::progressHoverThickensRing()
{
    GaugeProgress knob;
    knob.setValue(50);
    QPropertyAnimation *hover = knob.findChild<QPropertyAnimation *>();
    QVERIFY(hover);
    QCOMPARE(hover->duration(), 300);
    const QColor progress(100, 184, 255);

    // At rest the cover disc hides the pie inside radius 85, and the circle pointer stands
    // 50 from the centre.
    QImage image = ZebTest::render(&knob, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(90, 82)), QColor(30, 30, 30), 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(180, 50)), progress, 10);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&knob, &enter);
    QCOMPARE(hover->state(), QAbstractAnimation::Running);
    hover->setCurrentTime(150);
    hover->setCurrentTime(300);
    image = ZebTest::render(&knob, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(90, 82)), progress, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(180, 40)), progress, 10);
    QVERIFY(!ZebTest::near(ZebTest::designPixel(image, onDial(180, 60)), progress, 30));

    // Leaving starts the way back from the thick ring.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&knob, &leave);
    hover->setCurrentTime(0);
    image = ZebTest::render(&knob, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(90, 82)), progress, 10);
    hover->setCurrentTime(300);
    image = ZebTest::render(&knob, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(90, 82)), QColor(30, 30, 30), 10);
}

void TestGaugeKnobs::progressValueText_data()
{
    QTest::addColumn<bool>("showPointer");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("beside the pointer") << true << 50;
    QTest::newRow("alone") << false << 85;
}

void TestGaugeKnobs::progressValueText()
{
    QFETCH(bool, showPointer);
    QFETCH(int, pixelSize);

    ProgressSteps knob;
    knob.setShowValue(true);
    knob.setShowPointer(showPointer);
    knob.setPrecision(1);
    knob.setValue(37.24);
    knob.setTextColor(QColor(1, 2, 3));

    TextRecorder recorder;
    QPainter painter(&recorder);
    knob.drawValue(&painter);
    painter.end();
    QCOMPARE(recorder.all(), QStringLiteral("37.2"));
    QCOMPARE(recorder.texts.first().font.pixelSize(), pixelSize);
    QVERIFY(recorder.texts.first().font.bold());
    QCOMPARE(recorder.texts.first().color, QColor(1, 2, 3));
}

void TestGaugeKnobs::progressEasingCurve()
{
    // Reached through the meta-object only: one of the first forty curves.
    GaugeProgress knob;
    QPropertyAnimation *hover = knob.findChild<QPropertyAnimation *>();
    for (int i = 0; i < 20; ++i) {
        QVERIFY(QMetaObject::invokeMethod(&knob, "setEasingCurve"));
        QVERIFY(hover->easingCurve().type() < 40);
    }
}

void TestGaugeKnobs::textsFollowFontFamily_data()
{
    QTest::addColumn<QString>("knob");
    QTest::newRow("GaugeDial") << "GaugeDial";
    QTest::newRow("GaugeMini") << "GaugeMini";
    QTest::newRow("GaugeProgress") << "GaugeProgress";
    QTest::newRow("GaugeLpm, the flow gauge") << "GaugeLpm";
}

void TestGaugeKnobs::textsFollowFontFamily()
{
    QFETCH(QString, knob);

    // The texts take the widget's family at sizes of their own: a new family painted after
    // a paint shows as on a knob that had it from the start.
    const QFont serif(QStringLiteral("DejaVu Serif"), 9);
    std::unique_ptr<QWidget> painted(createGaugeKind(knob));
    painted->setProperty("showValue", true);
    const QImage before = ZebTest::render(painted.get(), 200, 200);
    painted->setFont(serif);
    const QImage after = ZebTest::render(painted.get(), 200, 200);
    QVERIFY(after != before);

    std::unique_ptr<QWidget> fresh(createGaugeKind(knob));
    fresh->setProperty("showValue", true);
    fresh->setFont(serif);
    QCOMPARE(after, ZebTest::render(fresh.get(), 200, 200));
}

ZEB_TEST(TestGaugeKnobs)
#include "tst_gaugeknobs.moc"
