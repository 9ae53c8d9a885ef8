/*
 * Takes the screen colour picker through whole picks: a press on the swatch starts a timer, each
 * tick reads the screen pixel under the pointer into the text fields and the swatch, and a release
 * ends it. The tests put a patch of known colour on the screen, press, move the pointer onto the
 * patch and call the tick themselves instead of waiting for it. The press has to come first, since
 * a tick with no pick under way leaves the fields alone.
 */
#include "colorwidget.h"
#include "screenpatch.h"
#include "zebtest.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

// Runs on the offscreen platform with the rest of the family, where the screen is made of
// the windows shown, and once more under Xvfb, where it is the X server's root window.
class TestColorWidget : public QObject
{
    Q_OBJECT

private:
    // The picker is shown at (20, 20) and is 270 x 108 large, so it ends near (290, 128) and does
    // not cover this patch.
    const QRect patchRect{400, 300, 40, 40};
    const QPoint inPatch{420, 320};

    // The window has to stay the first member: members are initialised in the order declared, and
    // the others search its children. A child that is not found leaves a null pointer, which
    // window() checks for.
    struct Picker {
        ColorWidget window;
        QLabel *swatch = window.findChild<QLabel *>(QStringLiteral("labColor"));
        QLineEdit *web = window.findChild<QLineEdit *>(QStringLiteral("txtWeb"));
        QLineEdit *rgb = window.findChild<QLineEdit *>(QStringLiteral("txtRgb"));
        QLineEdit *point = window.findChild<QLineEdit *>(QStringLiteral("txtPoint"));

        // geometry() is relative to the label's parent, so this is a position in the window only
        // while the label is its direct child.
        QPoint swatchCentre() const { return swatch->geometry().center(); }
    };

    // Shows the picker away from the patch.
    static void show(Picker &picker)
    {
        picker.window.move(20, 20);
        picker.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker.window));
    }

    // Shows the picker and presses on the middle of `target`, one of its children.  The
    // labels take no presses: the window gets them.
    static void press(Picker &picker, const QWidget *target)
    {
        show(picker);
        QTest::mousePress(&picker.window, Qt::LeftButton, Qt::NoModifier, target->geometry().center());
    }

    static QImage filled(const QColor &color)
    {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }

    // Puts the cursor on `pos` and lets one sampling tick run.
    static void sampleAt(Picker &picker, const QPoint &pos)
    {
        QCursor::setPos(pos);
        // The window system may move the pointer late. If it does not arrive in time, QTRY_COMPARE
        // leaves this helper and no tick is run.
        QTRY_COMPARE(QCursor::pos(), pos);
        // Called by name whether or not the timer is active, so the tests can also show what a
        // tick does when no pick is under way.
        ZebTest::invoke(&picker.window, "showColorValue");
    }

private Q_SLOTS:
    void window();
    void oneInstance();
    void picksScreenColour_data();
    void picksScreenColour();
    void releaseEndsPicking();
    void pressOutsideSwatchDoesNotPick();
    void failedGrabEmptiesTheColour();
};

void TestColorWidget::window()
{
    Picker picker;
    show(picker);
    QCOMPARE(picker.window.windowTitle(), QStringLiteral("屏幕拾色器"));
    QCOMPARE(picker.window.size(), QSize(270, 108));
    QCOMPARE(picker.window.minimumSize(), QSize(270, 108));
    QCOMPARE(picker.window.maximumSize(), QSize(270, 108));
    QVERIFY(picker.swatch && picker.web && picker.rgb && picker.point);
    QCOMPARE(picker.swatch->text(), QStringLiteral("+"));
    QCOMPARE(picker.swatch->size(), QSize(80, 70));
    QCOMPARE(picker.swatch->styleSheet(), QStringLiteral("background-color: rgb(255, 107, 107);color: rgb(250, 250, 250);"));
    QCOMPARE(picker.swatch->cursor().shape(), Qt::CrossCursor);
    QVERIFY(picker.web->text().isEmpty() && picker.rgb->text().isEmpty() && picker.point->text().isEmpty());

    QStringList captions;
    for (const QLabel *label : picker.window.findChildren<QLabel *>()) {
        captions << label->text();
    }
    for (const char *caption : {"当前颜色显示", "web值:", "rgb值:", "坐标值:"}) {
        QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
    }

    // Sampling runs ten times a second, only while picking.
    QTimer *timer = picker.window.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 100);
    QVERIFY(!timer->isActive());
}

void TestColorWidget::oneInstance()
{
    ColorWidget *first = ColorWidget::Instance();
    QVERIFY(first);
    QCOMPARE(ColorWidget::Instance(), first);
    QVERIFY(!first->parent());
}

void TestColorWidget::picksScreenColour_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("textColor");

    QTest::newRow("white") << QColor(255, 255, 255) << "255, 255, 255" << "#FFFFFF" << "#000000";
    QTest::newRow("black") << QColor(0, 0, 0) << "0, 0, 0" << "#000000" << "#ffffff";
    // 128 / 255 is about 0.502 and 127 / 255 about 0.498, so these two rows pin the switch from
    // black to white text at one half.
    QTest::newRow("grey 128, just over half") << QColor(128, 128, 128) << "128, 128, 128" << "#808080" << "#000000";
    QTest::newRow("grey 127, just under half") << QColor(127, 127, 127) << "127, 127, 127" << "#7F7F7F" << "#ffffff";
    // 10 has to be padded to 0A. The channels average 127, as in the row above, yet black text is
    // expected, so they cannot count equally towards the brightness.
    QTest::newRow("two digits, upper case") << QColor(10, 200, 171) << "10, 200, 171" << "#0AC8AB" << "#000000";
    QTest::newRow("dark red") << QColor(139, 0, 0) << "139, 0, 0" << "#8B0000" << "#ffffff";
}

void TestColorWidget::picksScreenColour()
{
    QFETCH(QColor, color);
    QFETCH(QString, rgb);
    QFETCH(QString, web);
    QFETCH(QString, textColor);

    // Declared before the picker, so it is destroyed after it and stays on the screen for the
    // whole pick.
    ScreenPatch patch(patchRect);
    patch.showPicture(filled(color));
    Picker picker;
    press(picker, picker.swatch);
    QVERIFY(picker.window.findChild<QTimer *>()->isActive());
    sampleAt(picker, inPatch);

    QCOMPARE(picker.rgb->text(), rgb);
    QCOMPARE(picker.web->text(), web);
    QCOMPARE(picker.point->text(), QStringLiteral("x:420  y:320"));
    QCOMPARE(picker.swatch->styleSheet(), QStringLiteral("background:rgb(%1);color:%2").arg(rgb, textColor));
    QTest::mouseRelease(&picker.window, Qt::LeftButton, Qt::NoModifier, picker.swatchCentre());
}

void TestColorWidget::releaseEndsPicking()
{
    ScreenPatch patch(patchRect);
    patch.showPicture(filled(QColor(0, 0, 255)));
    Picker picker;
    press(picker, picker.swatch);
    sampleAt(picker, inPatch);
    QCOMPARE(picker.web->text(), QStringLiteral("#0000FF"));

    // Released anywhere: the last colour stays, and later ticks change nothing.
    QTest::mouseRelease(&picker.window, Qt::LeftButton, Qt::NoModifier, QPoint(250, 100));
    QVERIFY(!picker.window.findChild<QTimer *>()->isActive());
    patch.showPicture(filled(QColor(0, 255, 0)));
    // Colour and position both differ from the last sample, so a tick that still sampled would
    // show in either field. The tick is called directly, so a stopped timer is not enough: the
    // slot itself must do nothing.
    sampleAt(picker, inPatch + QPoint(5, 5));
    QCOMPARE(picker.web->text(), QStringLiteral("#0000FF"));
    QCOMPARE(picker.point->text(), QStringLiteral("x:420  y:320"));
}

void TestColorWidget::pressOutsideSwatchDoesNotPick()
{
    ScreenPatch patch(patchRect);
    patch.showPicture(filled(QColor(0, 0, 255)));
    Picker picker;
    const QLabel *caption = nullptr;
    for (const QLabel *label : picker.window.findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("web值:")) {
            caption = label;
        }
    }
    QVERIFY(caption);
    press(picker, caption);
    sampleAt(picker, inPatch);
    // The tick did run over the blue patch; the fields stay empty because the press missed the
    // swatch.
    QVERIFY(picker.web->text().isEmpty());
    QVERIFY(picker.point->text().isEmpty());
    QTest::mouseRelease(&picker.window, Qt::LeftButton, Qt::NoModifier, caption->geometry().center());
}

void TestColorWidget::failedGrabEmptiesTheColour()
{
    if (ScreenPatch::onX11()) {
        QSKIP("the X server's root window can be grabbed anywhere");
    }
    // On the offscreen platform a place that no window covers yields no picture.
    ScreenPatch patch(patchRect);
    patch.showPicture(filled(QColor(200, 100, 50)));
    Picker picker;
    press(picker, picker.swatch);
    sampleAt(picker, inPatch);
    const QString sheet = picker.swatch->styleSheet();
    QCOMPARE(sheet, QStringLiteral("background:rgb(200, 100, 50);color:#ffffff"));

    // No pixel there: the coordinates follow the pointer, the colour fields are emptied and
    // the swatch gets an empty colour with white text.
    sampleAt(picker, QPoint(900, 700));
    // (900, 700) lies outside both the patch and the picker.
    QCOMPARE(picker.point->text(), QStringLiteral("x:900  y:700"));
    // A null QString equals an empty one, so the field's text may be either.
    QCOMPARE(picker.rgb->text(), QString());
    QCOMPARE(picker.web->text(), QString());
    QCOMPARE(picker.swatch->styleSheet(), QStringLiteral("background:rgb();color:#ffffff"));

    // Back over a pixel, the colour returns.
    sampleAt(picker, inPatch);
    // The button is still down, so a failed grab must not end the pick: the next tick samples
    // again without a new press.
    QCOMPARE(picker.swatch->styleSheet(), sheet);
    QCOMPARE(picker.web->text(), QStringLiteral("#C86432"));
    QTest::mouseRelease(&picker.window, Qt::LeftButton, Qt::NoModifier, picker.swatchCentre());
}

ZEB_TEST(TestColorWidget)
#include "tst_colorwidget.moc"
