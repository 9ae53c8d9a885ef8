/*
 * Tests two lamp widgets, LightButton and LightPoint, by driving them through their setters, slots
 * and mouse events and then reading back properties, timer state and rendered pixels. Most picture
 * checks render a widget to an image and sample it at design coordinates, whose origin is the
 * lamp's centre with y growing downwards. LightButton tests cover colours, blinking, the two looks
 * and dragging. LightPoint tests depend on the number of paints, because each render moves the
 * breath one step on, and they compare its glow with a reference drawn independently by
 * directGlow.
 */
#include "lightbutton.h"
#include "lightpoint.h"
#include "zebtest.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtTest>

#include <climits>

namespace {

using ZebTest::sendMouse;

// Press at `from`, move to `to` (widget coordinates at the time of the press), release.
void drag(QWidget *widget, Qt::MouseButton button, const QPoint &from, const QPoint &to)
{
    sendMouse(widget, QEvent::MouseButtonPress, button, from);
    sendMouse(widget, QEvent::MouseMove, button, to);
    // After the move the grabbed point is under the cursor again.
    sendMouse(widget, QEvent::MouseButtonRelease, button, from);
}

QColor body(LightButton &lamp)
{
    // 40 units below the centre is plain body: roundLampPixels finds the unchanged body colour
    // there even with the gloss on.
    return ZebTest::designPixel(ZebTest::render(&lamp, 200, 200), QPointF(0, 40));
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the test of the same name, which then runs once per row.
class TestLightButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void presets_data();
    void presets();
    void presetWithSameBodyStoresCaptionColour();
    void alarmBlinks();
    void colourSettingsReadBack();
    void roundLampPixels();
    void rectLook();
    void dragging_data();
    void dragging();
    void twoLampsDragIndependently();
};

void TestLightButton::defaults()
{
    LightButton lamp;
    QCOMPARE(lamp.getText(), QString());
    QCOMPARE(lamp.getTextColor(), QColor(255, 255, 255));
    QCOMPARE(lamp.getAlarmColor(), QColor(255, 107, 107));
    QCOMPARE(lamp.getNormalColor(), QColor(10, 10, 10));
    QCOMPARE(lamp.getBorderOutColorStart(), QColor(255, 255, 255));
    QCOMPARE(lamp.getBorderOutColorEnd(), QColor(166, 166, 166));
    QCOMPARE(lamp.getBorderInColorStart(), QColor(166, 166, 166));
    QCOMPARE(lamp.getBorderInColorEnd(), QColor(255, 255, 255));
    QCOMPARE(lamp.getBgColor(), QColor(100, 184, 255));
    QCOMPARE(lamp.getCanMove(), false);
    QCOMPARE(lamp.getShowRect(), false);
    QCOMPARE(lamp.getShowOverlay(), true);
    QCOMPARE(lamp.getOverlayColor(), QColor(255, 255, 255));
    QCOMPARE(lamp.sizeHint(), QSize(100, 100));
    QCOMPARE(lamp.minimumSizeHint(), QSize(10, 10));

    // The timer is reached as a child object of the lamp, since that needs no accessor. The
    // pointer is verified before it is used, as findChild returns null when there is no match.
    QTimer *timer = lamp.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 500);
    QVERIFY(!timer->isActive());
}

void TestLightButton::presets_data()
{
    // Slots are stored by name so that one test body can call all the presets. The column names
    // and types must match the QFETCH lines in presets().
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("bg");

    const QColor white(255, 255, 255);
    QTest::newRow("green") << QByteArray("setGreen") << white << QColor(0, 166, 0);
    QTest::newRow("red") << QByteArray("setRed") << white << QColor(255, 0, 0);
    // The one preset whose caption is not white.
    QTest::newRow("yellow") << QByteArray("setYellow") << QColor(25, 50, 7) << QColor(238, 238, 0);
    QTest::newRow("black") << QByteArray("setBlack") << white << QColor(10, 10, 10);
    QTest::newRow("gray") << QByteArray("setGray") << white << QColor(129, 129, 129);
    QTest::newRow("blue") << QByteArray("setBlue") << white << QColor(0, 0, 166);
    QTest::newRow("light blue") << QByteArray("setLightBlue") << white << QColor(100, 184, 255);
    QTest::newRow("light red") << QByteArray("setLightRed") << white << QColor(255, 107, 107);
    QTest::newRow("light green") << QByteArray("setLightGreen") << white << QColor(24, 189, 155);
}

void TestLightButton::presets()
{
    QFETCH(QByteArray, slot);
    QFETCH(QColor, text);
    QFETCH(QColor, bg);

    LightButton lamp;
    lamp.setShowOverlay(false);
    // A caption colour that no row expects. The default caption is white, as in most rows, so
    // without this a preset that forgot to set the caption would still pass.
    lamp.setTextColor(QColor(1, 2, 3));
    ZebTest::invoke(&lamp, slot.constData());
    QCOMPARE(lamp.getTextColor(), text);
    QCOMPARE(lamp.getBgColor(), bg);
    ZEB_COMPARE_COLOR(body(lamp), bg, 2);
}

void TestLightButton::presetWithSameBodyStoresCaptionColour()
{
    // Light blue is the default body: only the caption colour changes, and it shows at
    // the next repaint.
    LightButton lamp;
    lamp.setShowRect(true);
    lamp.setText(QStringLiteral("A"));
    lamp.setTextColor(QColor(0, 0, 0));
    // Taken before the preset. The body is (100, 184, 255) both before and after, so the images
    // can differ only in the letter, which turns from black to white; without a text there would
    // be nothing to see.
    const QImage before = ZebTest::render(&lamp, 100, 100);
    lamp.setLightBlue();
    QCOMPARE(lamp.getTextColor(), QColor(255, 255, 255));
    QVERIFY(ZebTest::render(&lamp, 100, 100) != before);
}

void TestLightButton::alarmBlinks()
{
    LightButton lamp;
    lamp.setShowOverlay(false);
    lamp.setYellow();
    QTimer *timer = lamp.findChild<QTimer *>();
    lamp.startAlarm();
    QVERIFY(timer->isActive());
    // Starting changes nothing yet: the first tick comes 500 ms later.
    QCOMPARE(lamp.getBgColor(), QColor(238, 238, 0));

    // Calling the slot directly makes a tick at once, so the order of colours is checked without
    // waiting for the timer.
    ZebTest::invoke(&lamp, "alarm");
    QCOMPARE(lamp.getBgColor(), lamp.getAlarmColor());
    QCOMPARE(lamp.getTextColor(), QColor(255, 255, 255)); // forced white, also after yellow
    ZEB_COMPARE_COLOR(body(lamp), QColor(255, 107, 107), 2);

    ZebTest::invoke(&lamp, "alarm");
    QCOMPARE(lamp.getBgColor(), lamp.getNormalColor());
    ZEB_COMPARE_COLOR(body(lamp), QColor(10, 10, 10), 2);

    // Third tick: the colours so far are alarm, normal, alarm. The lamp is stopped on the alarm
    // colour, so the first tick after the restart must give the normal one.
    ZebTest::invoke(&lamp, "alarm");
    lamp.stopAlarm();
    QVERIFY(!timer->isActive());
    // The lamp keeps the last blink colour, and a restart continues the alternation.
    QCOMPARE(lamp.getBgColor(), lamp.getAlarmColor());
    lamp.startAlarm();
    ZebTest::invoke(&lamp, "alarm");
    QCOMPARE(lamp.getBgColor(), lamp.getNormalColor());

    // The real timer drives the same slot.
    lamp.stopAlarm();
    lamp.startAlarm();
    QCOMPARE(timer->interval(), 500);
    // The lamp shows the normal colour at this point, so the check cannot pass before a real tick
    // has come. The limit of 2000 ms leaves room for a slow machine beyond the 500 ms interval.
    QTRY_COMPARE_WITH_TIMEOUT(lamp.getBgColor(), lamp.getAlarmColor(), 2000);
}

void TestLightButton::colourSettingsReadBack()
{
    // Painting fades copies: the colours read back exactly as they were set.
    LightButton lamp;
    const QColor overlay(200, 220, 240);
    lamp.setOverlayColor(overlay);
    lamp.setBgColor(QColor(12, 34, 56));
    // Two paints at different sizes, so a fade written back into the stored colours would show in
    // the values read below.
    ZebTest::render(&lamp, 120, 120);
    ZebTest::render(&lamp, 80, 100);
    QCOMPARE(lamp.getOverlayColor(), overlay);
    QCOMPARE(lamp.getOverlayColor().alpha(), 255);
    QCOMPARE(lamp.getBgColor(), QColor(12, 34, 56));
}

void TestLightButton::roundLampPixels()
{
    LightButton lamp;
    lamp.setShowOverlay(false);
    const QImage image = ZebTest::render(&lamp, 200, 200);
    // Outer ring near its top is the start colour, near its bottom the end colour.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, -95)), QColor(250, 250, 250), 12);
    // The sample lies just inside the edge, where the gradient has not quite reached its end: 170
    // is expected rather than 166, as 250 rather than 255 at the top.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, 95)), QColor(170, 170, 170), 12);
    // Inner ring the other way round.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, -85)), QColor(170, 170, 170), 12);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, 85)), QColor(250, 250, 250), 12);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, 0)), QColor(100, 184, 255), 2);
    // The corner is about 138 pixels from the centre, well outside the lamp's radius of 100, and
    // must stay transparent.
    QCOMPARE(ZebTest::pixel(image, 2, 2).alpha(), 0);

    // The gloss lightens the top of the body, not the bottom.
    lamp.setShowOverlay(true);
    const QImage glossy = ZebTest::render(&lamp, 200, 200);
    const QColor top = ZebTest::designPixel(glossy, QPointF(0, -60));
    // The body's red is 100, so a value above 130 can only come from the white gloss laid over it.
    QVERIFY2(top.red() > 130, ZebTest::describe(top));
    ZEB_COMPARE_COLOR(ZebTest::designPixel(glossy, QPointF(0, 40)), QColor(100, 184, 255), 2);

    // Not square: the lamp is centred in the smaller side.
    const QImage wide = ZebTest::render(&lamp, 300, 100);
    // The smaller side is 100, so the scale is 0.5 and the centre is (150, 50). This pixel is 20
    // below it, which is 40 design units, the same spot that body() samples. The next one is 110
    // to the left, beyond the radius of 50.
    ZEB_COMPARE_COLOR(ZebTest::pixel(wide, 150, 70), QColor(100, 184, 255), 2);
    QCOMPARE(ZebTest::pixel(wide, 40, 50).alpha(), 0);
}

void TestLightButton::rectLook()
{
    LightButton lamp;
    lamp.setShowRect(true);
    lamp.setBgColor(QColor(0, 166, 0));
    const QImage image = ZebTest::render(&lamp, 120, 60);
    // Fills the widget up to its rounded corners; no ring, no gloss.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 5, 30), QColor(0, 166, 0), 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 60, 3), QColor(0, 166, 0), 2);
    QCOMPARE(ZebTest::pixel(image, 0, 0).alpha(), 0);
    // The overlay is on by default, so the first image was drawn with it on. An identical image
    // with it off shows that the rectangular look ignores the setting.
    lamp.setShowOverlay(false);
    QCOMPARE(ZebTest::render(&lamp, 120, 60), image);
}

void TestLightButton::dragging_data()
{
    QTest::addColumn<bool>("canMove");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("expectedPos");

    // The lamp starts at (10, 20) and the cursor moves by (20, 30), which gives (30, 50). In the
    // rows that stay, the start position is expected.
    QTest::newRow("left drag moves") << true << int(Qt::LeftButton) << QPoint(5, 5) << QPoint(30, 50);
    QTest::newRow("off stays") << false << int(Qt::LeftButton) << QPoint(5, 5) << QPoint(10, 20);
    QTest::newRow("right button stays") << true << int(Qt::RightButton) << QPoint(5, 5) << QPoint(10, 20);
    QTest::newRow("press outside stays") << true << int(Qt::LeftButton) << QPoint(-5, 5) << QPoint(10, 20);
}

void TestLightButton::dragging()
{
    QFETCH(bool, canMove);
    QFETCH(int, button);
    QFETCH(QPoint, press);
    QFETCH(QPoint, expectedPos);

    QWidget parent;
    parent.resize(300, 300);
    // The parent owns the lamp and deletes it, and pos() is measured in the parent's coordinates.
    auto *lamp = new LightButton(&parent);
    lamp->setGeometry(10, 20, 50, 50);
    lamp->setCanMove(canMove);
    drag(lamp, Qt::MouseButton(button), press, press + QPoint(20, 30));
    QCOMPARE(lamp->pos(), expectedPos);

    // The release ended the drag: a later move does nothing.
    const QPoint at = lamp->pos();
    sendMouse(lamp, QEvent::MouseMove, Qt::NoButton, QPoint(40, 40));
    QCOMPARE(lamp->pos(), at);
}

void TestLightButton::twoLampsDragIndependently()
{
    QWidget parent;
    parent.resize(300, 300);
    auto *first = new LightButton(&parent);
    auto *second = new LightButton(&parent);
    first->setGeometry(0, 0, 50, 50);
    second->setGeometry(100, 100, 50, 50);
    first->setCanMove(true);
    second->setCanMove(true);

    sendMouse(first, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, 10));
    // Only the first lamp was pressed. The second gets a move with the left button held but no
    // press of its own, so a drag state shared between lamps would move it here.
    sendMouse(second, QEvent::MouseMove, Qt::LeftButton, QPoint(30, 30));
    QCOMPARE(second->pos(), QPoint(100, 100));
    // Grabbed at (10, 10) and moved to (15, 12), the first lamp goes from (0, 0) to (5, 2); the
    // event sent to the second has not disturbed its grab point.
    sendMouse(first, QEvent::MouseMove, Qt::LeftButton, QPoint(15, 12));
    QCOMPARE(first->pos(), QPoint(5, 2));
    QCOMPARE(second->pos(), QPoint(100, 100));
}

class TestLightPoint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void breathes_data();
    void breathes();
    void glowMatchesDirectDrawing_data();
    void glowMatchesDirectDrawing();
    void newColourReachesEveryGlow();
    void intervalReachesTimer_data();
    void intervalReachesTimer();
};

namespace {

// The glow of one offset drawn straight onto an image, as a paint without any cache would.
QImage directGlow(const QSize &size, const QColor &color, int offset)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The design is 200 units wide and scaled to the smaller side: for 170 x 90 the side is 90,
    // the scale 0.45 and the centre (85, 45).
    const int side = qMin(size.width(), size.height());
    painter.translate(size.width() / 2, size.height() / 2);
    painter.scale(side / 200.0, side / 200.0);
    auto withAlpha = [&color](int alpha) {
        QColor c = color;
        c.setAlpha(qBound(0, alpha, 255));
        return c;
    };
    // The gradient has the same radius as the ellipse, so the glow fades to nothing exactly at the
    // rim.
    QRadialGradient gradient(0, 0, 99);
    gradient.setColorAt(0.1, withAlpha(255));
    // Callers pass offsets from 0 to 70, which gives an alpha of 100 to 170 here and 50 to 120 at
    // the next stop.
    gradient.setColorAt(0.3, withAlpha(offset + 100));
    gradient.setColorAt(0.6, withAlpha(offset + 50));
    gradient.setColorAt(1, withAlpha(0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(-99, -99, 198, 198);
    return image;
}

} // namespace

void TestLightPoint::defaults()
{
    LightPoint light;
    QCOMPARE(light.getStep(), 10);
    QCOMPARE(light.getInterval(), 100);
    QCOMPARE(light.getBgColor(), QColor(255, 0, 0));
    QCOMPARE(light.sizeHint(), QSize(100, 100));
    QCOMPARE(light.minimumSizeHint(), QSize(5, 5));
    QTimer *timer = light.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
}

void TestLightPoint::breathes_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("offsets"); // offset drawn by each paint

    // One breath takes 15 paints: seven up to 70, seven down to 0, and a second 0 where it turns.
    // The sixteenth paint draws 10 again.
    QTest::newRow("default step, one cycle and a bit")
        << 10 << QList<int>{10, 20, 30, 40, 50, 60, 70, 60, 50, 40, 30, 20, 10, 0, 0, 10, 20};
    QTest::newRow("step 0 stays") << 0 << QList<int>{0, 0, 0, 0};
    // The breath saturates at the ends of the int range instead of wrapping round.
    QTest::newRow("step INT_MIN holds at the floor") << INT_MIN << QList<int>{INT_MIN, INT_MIN, INT_MIN};
    // The first step reaches the top at once and the next falls back to 0, which is drawn twice at
    // the turn, as with the default step.
    QTest::newRow("step INT_MAX") << INT_MAX << QList<int>{INT_MAX, 0, 0, INT_MAX, 0};
}

void TestLightPoint::breathes()
{
    QFETCH(int, step);
    QFETCH(QList<int>, offsets);

    LightPoint light;
    light.setStep(step);
    light.setBgColor(QColor(0, 120, 255));
    for (int offset : offsets) {
        // Rendered exactly once per offset, with both samples taken from the same image, because
        // another render would move the breath on.
        const QImage image = ZebTest::render(&light, 200, 200);
        // 30 of 99 design units out is the 0.3 stop, alpha offset + 100.
        const QColor at = ZebTest::designPixel(image, QPointF(0, -30));
        // The sum is made in 64 bits because INT_MAX + 100 does not fit an int. It is then
        // clamped: offset 70 expects 170, INT_MAX expects 255 and INT_MIN expects 0.
        QVERIFY2(qAbs(at.alpha() - qBound<qint64>(0, qint64(offset) + 100, 255)) <= 4,
                 qPrintable(QStringLiteral("alpha %1, offset %2").arg(at.alpha()).arg(offset)));
        // The centre lies inside the 0.1 stop, so it is fully opaque whatever the offset.
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, 0)), QColor(0, 120, 255), 2);
    }
    // The stops take their alpha on copies.
    QCOMPARE(light.getBgColor(), QColor(0, 120, 255));
}

void TestLightPoint::glowMatchesDirectDrawing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("200 x 200") << QSize(200, 200);
    QTest::newRow("wide") << QSize(170, 90);
    QTest::newRow("too large to keep") << QSize(450, 420);
}

void TestLightPoint::glowMatchesDirectDrawing()
{
    QFETCH(QSize, size);

    // A whole breath and the start of the next, whose glows come back from the kept frames.
    const QList<int> offsets{10, 20, 30, 40, 50, 60, 70, 60, 50, 40, 30, 20, 10, 0, 0, 10, 20};
    // One light serves the whole list, so later paints can meet glows already drawn; a new light
    // for each offset would start every breath afresh.
    LightPoint light;
    for (int offset : offsets) {
        const QImage image = ZebTest::render(&light, size);
        const int difference = ZebTest::largestDifference(image, directGlow(size, QColor(255, 0, 0), offset));
        QVERIFY2(difference <= 1, qPrintable(QStringLiteral("offset %1 differs by %2").arg(offset).arg(difference)));
    }
}

void TestLightPoint::newColourReachesEveryGlow()
{
    LightPoint light;
    for (int i = 0; i < 15; ++i) {
        ZebTest::render(&light, 200, 200); // every glow of a breath drawn once in red
    }
    // Fifteen paints complete a breath, so the list below starts at 10 again. A glow still kept in
    // red would differ widely from the green reference.
    light.setBgColor(QColor(0, 160, 60));
    const QList<int> offsets{10, 20, 30, 40, 50, 60, 70, 60, 50, 40, 30, 20, 10, 0, 0};
    for (int offset : offsets) {
        const QImage image = ZebTest::render(&light, 200, 200);
        const int difference = ZebTest::largestDifference(image, directGlow(QSize(200, 200), QColor(0, 160, 60), offset));
        QVERIFY2(difference <= 1, qPrintable(QStringLiteral("offset %1 differs by %2").arg(offset).arg(difference)));
    }
}

void TestLightPoint::intervalReachesTimer_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("ticks");
    QTest::addColumn<int>("timerInterval"); // while it ticks

    QTest::newRow("50") << 50 << true << 50;
    QTest::newRow("INT_MAX") << INT_MAX << true << INT_MAX;
    // A 0 ms timer would keep a core busy for as long as the light lives.
    QTest::newRow("0 waits a millisecond") << 0 << true << 1;
    // The last column is not read in the rows that stop the timer.
    QTest::newRow("-1 stops the timer") << -1 << false << 0;
    QTest::newRow("INT_MIN stops the timer") << INT_MIN << false << 0;
}

void TestLightPoint::intervalReachesTimer()
{
    QFETCH(int, interval);
    QFETCH(bool, ticks);
    QFETCH(int, timerInterval);

    LightPoint light;
    light.setInterval(interval);
    // The property returns the value as it was set, even where the timer runs with another one: 0
    // reads back as 0 while the timer uses 1.
    QCOMPARE(light.getInterval(), interval);
    QTimer *timer = light.findChild<QTimer *>();
    QCOMPARE(timer->isActive(), ticks);
    if (ticks) {
        QCOMPARE(timer->interval(), timerInterval);
    }
    // A positive interval must also start a timer again that a negative one had stopped.
    light.setInterval(80);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 80);
}

// Both classes carry Q_OBJECT inside a .cpp file, so the .moc include below has to stay after
// their definitions.
ZEB_TEST(TestLightButton)
ZEB_TEST(TestLightPoint)
#include "tst_lightbutton.moc"
