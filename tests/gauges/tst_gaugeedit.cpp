#include "gaugeedit.h"
#include "gaugekinds.h"
#include "inkprobe.h"
#include "stretchprobe.h"
#include "zebtest.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace {

QLineEdit *editor(GaugeEdit *gauge)
{
    return gauge->findChild<QLineEdit *>();
}

void sendFocus(QWidget *widget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

void sendWheel(QWidget *widget, int delta)
{
    const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(pos, widget->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// The editable gauge: what is typed is taken when editing finishes, keys and the wheel step
// the value, the editor's font fits the number and the discs grow while it has the focus.
class TestGaugeEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typing_data();
    void typing();
    void valueSetInCode();
    void keysAndWheel_data();
    void keysAndWheel();
    void editorFont_data();
    void editorFont();
    void band();
    void focusGrowsDiscs();
    void textColor();
    void editorAfterPaint_data();
    void editorAfterPaint();
    void destroyedInUse_data();
    void destroyedInUse();
    void editorSharpAtRatio2();
};

void TestGaugeEdit::typing_data()
{
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("initial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn"); // otherwise by leaving the editor
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<double>>("payloads");
    QTest::addColumn<QList<int>>("intPayloads");
    QTest::addColumn<QString>("text");

    // Digit by digit, 75 passes through 7, below the range: only the finished number counts.
    QTest::newRow("75 in 50 to 100, Return") << 50.0 << 100.0 << 50.0 << "75" << true << 75.0 << QList<double>{75}
                                             << QList<int>{75} << "75";
    QTest::newRow("75 in 50 to 100, leaving") << 50.0 << 100.0 << 50.0 << "75" << false << 75.0
                                              << QList<double>{75} << QList<int>{75} << "75";
    QTest::newRow("above the range clamps") << 0.0 << 100.0 << 0.0 << "150" << true << 100.0 << QList<double>{100}
                                            << QList<int>{100} << "100";
    QTest::newRow("fraction") << 0.0 << 100.0 << 0.0 << "12.5" << false << 12.5 << QList<double>{12.5}
                              << QList<int>{12} << "12.5";
    QTest::newRow("negative") << -50.0 << 50.0 << 0.0 << "-7" << true << -7.0 << QList<double>{-7} << QList<int>{-7}
                              << "-7";
    QTest::newRow("the same value") << 0.0 << 100.0 << 40.0 << "40" << true << 40.0 << QList<double>{}
                                    << QList<int>{} << "40";
    QTest::newRow("leading zero, written anew") << 0.0 << 100.0 << 40.0 << "040" << true << 40.0
                                                << QList<double>{} << QList<int>{} << "40";
    // Not a number yet: Return waits for more, leaving shows the value again.
    QTest::newRow("lone minus sign, Return") << 0.0 << 100.0 << 50.0 << "-" << true << 50.0 << QList<double>{}
                                             << QList<int>{} << "-";
    QTest::newRow("lone minus sign, leaving") << 0.0 << 100.0 << 50.0 << "-" << false << 50.0 << QList<double>{}
                                              << QList<int>{} << "50";
    QTest::newRow("unfinished fraction, leaving") << 0.0 << 100.0 << 50.0 << "12." << false << 50.0
                                                  << QList<double>{} << QList<int>{} << "50";
    // What the editor refuses cannot be typed at all.
    QTest::newRow("sign, exponent and second point refused") << 0.0 << 100.0 << 0.0 << "+1e2.5.3" << true << 12.53
                                                             << QList<double>{12.53} << QList<int>{12} << "12.53";
}

void TestGaugeEdit::typing()
{
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(double, initial);
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(double, value);
    QFETCH(QList<double>, payloads);
    QFETCH(QList<int>, intPayloads);
    QFETCH(QString, text);

    GaugeEdit gauge;
    gauge.resize(200, 200);
    gauge.setRange(minValue, maxValue);
    gauge.setValue(initial);
    QSignalSpy doubles(&gauge, SIGNAL(valueChanged(double)));
    QSignalSpy ints(&gauge, SIGNAL(valueChanged(int)));

    QLineEdit *edit = editor(&gauge);
    sendFocus(edit, QEvent::FocusIn);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QCOMPARE(doubles.count(), 0);
    if (byReturn) {
        QTest::keyClick(edit, Qt::Key_Return);
    } else {
        sendFocus(edit, QEvent::FocusOut);
    }

    QCOMPARE(gauge.getValue(), value);
    QCOMPARE(ZebTest::arguments<double>(doubles), payloads);
    QCOMPARE(ZebTest::arguments<int>(ints), intPayloads);
    QCOMPARE(edit->text(), text);
}

void TestGaugeEdit::valueSetInCode()
{
    GaugeEdit gauge;
    gauge.resize(200, 200);
    QSignalSpy doubles(&gauge, SIGNAL(valueChanged(double)));
    QSignalSpy ints(&gauge, SIGNAL(valueChanged(int)));

    // The editor shows six digits; the value keeps all of them and is reported once.
    gauge.setValue(12.3456789);
    QCOMPARE(editor(&gauge)->text(), QStringLiteral("12.3457"));
    QCOMPARE(gauge.getValue(), 12.3456789);
    QCOMPARE(ZebTest::arguments<double>(doubles), QList<double>{12.3456789});
    QCOMPARE(ZebTest::arguments<int>(ints), QList<int>{12});

    // Passing through the editor without typing does not take the rounded text.
    sendFocus(editor(&gauge), QEvent::FocusIn);
    QTest::keyClick(editor(&gauge), Qt::Key_Return);
    sendFocus(editor(&gauge), QEvent::FocusOut);
    QCOMPARE(gauge.getValue(), 12.3456789);
    QCOMPARE(doubles.count(), 1);

    // A large value shows in the exponent form.
    gauge.setRange(0.0, 1e9);
    gauge.setValue(1000000);
    QCOMPARE(editor(&gauge)->text(), QStringLiteral("1e+06"));
}

void TestGaugeEdit::keysAndWheel_data()
{
    QTest::addColumn<double>("initial");
    QTest::addColumn<QString>("typed"); // over the whole text, not yet taken
    QTest::addColumn<int>("key");       // 0: the wheel
    QTest::addColumn<int>("delta");     // of the wheel
    QTest::addColumn<QList<double>>("payloads");
    QTest::addColumn<QString>("text");

    QTest::newRow("up") << 50.0 << "" << int(Qt::Key_Up) << 0 << QList<double>{51} << "51";
    QTest::newRow("down") << 50.0 << "" << int(Qt::Key_Down) << 0 << QList<double>{49} << "49";
    QTest::newRow("page up") << 50.0 << "" << int(Qt::Key_PageUp) << 0 << QList<double>{60} << "60";
    QTest::newRow("page up near the end clamps") << 95.0 << "" << int(Qt::Key_PageUp) << 0 << QList<double>{100}
                                                 << "100";
    QTest::newRow("page down near the start clamps") << 5.0 << "" << int(Qt::Key_PageDown) << 0 << QList<double>{0}
                                                     << "0";
    QTest::newRow("a fraction steps by whole units") << 12.25 << "" << int(Qt::Key_Up) << 0 << QList<double>{13.25}
                                                     << "13.25";
    QTest::newRow("wheel, one notch") << 50.0 << "" << 0 << 120 << QList<double>{51} << "51";
    QTest::newRow("wheel, half a notch: nothing") << 50.0 << "" << 0 << 60 << QList<double>{} << "50";
    QTest::newRow("wheel, two notches down") << 50.0 << "" << 0 << -240 << QList<double>{48} << "48";
    // A number typed and not yet taken is taken first, and the step starts from it.
    QTest::newRow("typed, then up") << 43.0 << "7" << int(Qt::Key_Up) << 0 << QList<double>{7, 8} << "8";
    QTest::newRow("typed, then page down") << 43.0 << "70" << int(Qt::Key_PageDown) << 0 << QList<double>{70, 60}
                                           << "60";
    QTest::newRow("typed, then a notch of the wheel") << 43.0 << "7" << 0 << 120 << QList<double>{7, 8} << "8";
    QTest::newRow("typed above the range, then down") << 43.0 << "150" << int(Qt::Key_Down) << 0
                                                      << QList<double>{100, 99} << "99";
    QTest::newRow("typed, then half a notch: nothing") << 43.0 << "7" << 0 << 60 << QList<double>{} << "7";
    // A half typed number cannot be taken: the step starts from the set value.
    QTest::newRow("lone minus sign, then up") << 43.0 << "-" << int(Qt::Key_Up) << 0 << QList<double>{44} << "44";
}

void TestGaugeEdit::keysAndWheel()
{
    QFETCH(double, initial);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, delta);
    QFETCH(QList<double>, payloads);
    QFETCH(QString, text);

    GaugeEdit gauge;
    gauge.resize(200, 200);
    gauge.setValue(initial);
    QLineEdit *edit = editor(&gauge);
    if (!typed.isEmpty()) {
        sendFocus(edit, QEvent::FocusIn);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
    }
    QSignalSpy doubles(&gauge, SIGNAL(valueChanged(double)));
    if (key) {
        QTest::keyClick(edit, Qt::Key(key));
    } else {
        sendWheel(edit, delta);
    }
    QCOMPARE(ZebTest::arguments<double>(doubles), payloads);
    QCOMPARE(gauge.getValue(), payloads.isEmpty() ? initial : payloads.last());
    QCOMPARE(edit->text(), text);
}

void TestGaugeEdit::editorFont_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixelSize");

    // A 200 x 200 gauge: 130 px times the factor of the number of digits, times 0.9 with a
    // point.
    QTest::newRow("one digit") << 0.0 << 78;
    QTest::newRow("two digits") << 42.0 << 65;
    QTest::newRow("three with a point") << 12.5 << 46;
    QTest::newRow("exponent form counts its characters") << 1000000.0 << 39;
    QTest::newRow("seven with a sign and a point") << -123.456 << 23;
    QTest::newRow("eight") << -12300000.0 << 17;
}

void TestGaugeEdit::editorFont()
{
    QFETCH(double, value);
    QFETCH(int, pixelSize);

    GaugeEdit gauge;
    gauge.setRange(-1e9, 1e9);
    ZebTest::render(&gauge, 200, 200);
    gauge.setValue(value);
    QCOMPARE(editor(&gauge)->geometry(), QRect(0, 0, 200, 200));
    QCOMPARE(editor(&gauge)->font().pixelSize(), pixelSize);

    // Past eight characters the font stays as it was.
    gauge.setValue(123456789.0);
    QCOMPARE(editor(&gauge)->text(), QStringLiteral("1.23457e+08"));
    QCOMPARE(editor(&gauge)->font().pixelSize(), pixelSize);
}

void TestGaugeEdit::band()
{
    GaugeEdit gauge;
    gauge.setValue(50);
    const QColor used(24, 189, 155);
    const QColor free(250, 250, 250);

    // The band between radius 60 and 75 spans 240 degrees from 60 degrees past six o'clock:
    // half of it is used.
    QImage image = ZebTest::render(&gauge, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(70, 68)), used, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(170, 68)), used, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(190, 68)), free, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(290, 68)), free, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(0, 68)), QColor(60, 60, 60), 10);

    // With animation the editor shows the new value at once, and the band glides after it.
    gauge.setAnimation(true);
    gauge.setValue(60);
    QCOMPARE(editor(&gauge)->text(), QStringLiteral("60"));
    QTimer *timer = gauge.findChild<QTimer *>();
    QVERIFY(timer->isActive());
    ZebTest::invoke(&gauge, "updateValue", 2);
    image = ZebTest::render(&gauge, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(186, 68)), free, 10);
    QCOMPARE(ZebTest::invokeUntil(&gauge, "updateValue", [timer] { return !timer->isActive(); }), 18);
    image = ZebTest::render(&gauge, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(200, 68)), used, 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(210, 68)), free, 10);
}

void TestGaugeEdit::focusGrowsDiscs()
{
    GaugeEdit gauge;
    const QImage at = ZebTest::render(&gauge, 200, 200);
    QCOMPARE(ZebTest::designPixel(at, QPointF(0, -95)).alpha(), 0);

    // While the editor has the focus every disc is 8 larger: the outer one reaches 99.
    sendFocus(editor(&gauge), QEvent::FocusIn);
    const QImage grown = ZebTest::render(&gauge, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(grown, QPointF(0, -95)), QColor(80, 80, 80), 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(at, onDial(70, 81)), QColor(80, 80, 80), 10);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(grown, onDial(70, 81)), QColor(250, 250, 250), 10);

    sendFocus(editor(&gauge), QEvent::FocusOut);
    QCOMPARE(ZebTest::render(&gauge, 200, 200), at);
}

void TestGaugeEdit::textColor()
{
    GaugeEdit gauge;
    gauge.setTextColor(QColor(255, 0, 0));
    QCOMPARE(editor(&gauge)->styleSheet(), QStringLiteral("border:none;background-color:rgba(0,0,0,0);"
                                                          "selection-background-color:rgba(0,0,0,0);color:#ff0000;"));
    // The unit under the value is written in the same colour.
    const QImage image = ZebTest::render(&gauge, 200, 200);
    const QRect unitArea(ZebTest::designToPixel(image.size(), QPointF(-40, 45)), QSize(80, 30));
    QVERIFY(InkProbe::any(image, unitArea, QColor(255, 0, 0), 30));
}

void TestGaugeEdit::editorAfterPaint_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("value") << "value";
    QTest::newRow("typed and taken") << "typed";
    QTest::newRow("text colour") << "color";
    QTest::newRow("size") << "size";
}

void TestGaugeEdit::editorAfterPaint()
{
    QFETCH(QString, change);

    // Out of editing, the editor blits the picture of its last paint: whatever changes what
    // it shows must show, as on a gauge that had it from the start.
    auto apply = [&change](GaugeEdit *gauge) {
        if (change == QLatin1String("value")) {
            gauge->setValue(73);
        } else if (change == QLatin1String("typed")) {
            QLineEdit *edit = editor(gauge);
            sendFocus(edit, QEvent::FocusIn);
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("73"));
            sendFocus(edit, QEvent::FocusOut);
        } else if (change == QLatin1String("color")) {
            gauge->setTextColor(QColor(255, 200, 0));
        }
    };
    const QSize size = change == QLatin1String("size") ? QSize(260, 260) : QSize(200, 200);

    GaugeEdit painted;
    painted.setValue(50);
    const QImage before = ZebTest::render(&painted, 200, 200);
    apply(&painted);
    const QImage after = ZebTest::render(&painted, size);
    QVERIFY(after != before);

    GaugeEdit fresh;
    fresh.setValue(50);
    apply(&fresh);
    // Within the few levels of grey by which Qt's outlines of large glyphs vary with the
    // text drawn before them.
    QVERIFY(ZebTest::largestDifference(after, ZebTest::render(&fresh, size)) <= 10);
}

void TestGaugeEdit::destroyedInUse_data()
{
    QTest::addColumn<QString>("typed"); // into the focused editor, not yet taken
    QTest::addColumn<bool>("animating");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("focused") << "" << false << false;
    QTest::newRow("focused, a number typed") << "73" << false << false;
    QTest::newRow("focused, half a number typed") << "-" << false << false;
    QTest::newRow("focused, the band gliding") << "" << true << false;
    QTest::newRow("focused, typed, the band gliding") << "73" << true << false;
    QTest::newRow("hidden after typing") << "73" << false << true;
}

void TestGaugeEdit::destroyedInUse()
{
    QFETCH(QString, typed);
    QFETCH(bool, animating);
    QFETCH(bool, hidden);

    // A top-level gauge whose editor has the focus: deleting the window takes the focus from
    // the editor while the gauge is half gone, which must not reach the gauge.
    auto *gauge = new GaugeEdit;
    QVERIFY(ZebTest::showExposed(gauge, QSize(200, 200)));
    QApplication::setActiveWindow(gauge);
    QLineEdit *edit = editor(gauge);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    if (animating) {
        gauge->setAnimation(true);
        gauge->setValue(90);
        QVERIFY(gauge->findChild<QTimer *>()->isActive());
    }
    if (!typed.isEmpty()) {
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
    }
    if (hidden) {
        gauge->hide();
    }

    QSignalSpy doubles(gauge, SIGNAL(valueChanged(double)));
    QSignalSpy destroyed(gauge, &QObject::destroyed);
    delete gauge;
    QCOMPARE(destroyed.count(), 1);
    QCOMPARE(doubles.count(), 0);
}

// The editor keeps a picture of itself between paints: at ratio 2 it is one of ratio 2, as a
// screen of that ratio shows the digits, not one of widget pixels stretched.
void TestGaugeEdit::editorSharpAtRatio2()
{
    GaugeEdit gauge;
    gauge.setValue(42);
    const QImage one = ZebTest::renderAt(&gauge, QSize(100, 100), 1);
    ZebTest::renderAt(&gauge, QSize(100, 100), 2); // the editor's picture is taken at the gauge's paint
    const QImage two = ZebTest::renderAt(&gauge, QSize(100, 100), 2);
    const StretchProbe::Result stretch = StretchProbe::compare(one, two);
    QVERIFY(stretch.evidence > 100);
    QVERIFY2(stretch.stretchedTiles.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 edges stretched").arg(stretch.stretched).arg(stretch.evidence)));
}

ZEB_TEST(TestGaugeEdit)
#include "tst_gaugeedit.moc"
