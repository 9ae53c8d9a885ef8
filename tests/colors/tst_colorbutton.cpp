/*
 * Checks ColorButton from the outside: its default settings, its fill at rest and while held, its
 * mouse handling, its picture mode and where its captions start. Most tests render the button to
 * an image at rest, act on it, then render again and compare single pixels or the whole image.
 * Each test builds its own button, so none depends on what another left behind. The fill tests
 * never set the two fill colours and count on the defaults that defaults() pins.
 */
#include "colorbutton.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// These must equal the button's own default fill colours, as the expected pixels below are worked
// out from them.
const QColor normal(80, 80, 80);
const QColor pressed(30, 30, 30);

// `a` and `b` mixed, `share` of the way from a to b.
QColor mix(const QColor &a, const QColor &b, double share)
{
    // A share of 0 gives a and 1 gives b. For normal to pressed at 0.81 each channel is 80 - 50 *
    // 0.81 = 39.5 before rounding.
    return QColor(qRound(a.red() + (b.red() - a.red()) * share), qRound(a.green() + (b.green() - a.green()) * share),
                  qRound(a.blue() + (b.blue() - a.blue()) * share));
}

// The leftmost column holding a pixel near `color`, -1 when none does.
int leftmost(const QImage &image, const QColor &color)
{
    // Columns form the outer loop so that the first hit has the smallest x. With rows outside, the
    // topmost match would win instead.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (ZebTest::near(ZebTest::pixel(image, x, y), color, 40)) {
                return x;
            }
        }
    }
    // No column is negative, so a missing caption also fails the range checks that start at 0 or
    // above.
    return -1;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for its
// namesake, which then runs once per row.
class TestColorButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void fillModes_data();
    void fillModes();
    void otherButtonsReportWithoutPressedLook();
    void dragging_data();
    void dragging();
    void disabledIgnoresMouse();
    void backgroundPicture();
    void captionsFollowBorderWidth();
};

void TestColorButton::defaults()
{
    ColorButton button;
    QCOMPARE(button.getBorderRadius(), 5);
    QCOMPARE(button.getBorderWidth(), 2);
    QCOMPARE(button.getBorderColor(), QColor(180, 180, 180));
    QCOMPARE(button.getShowSuperText(), false);
    QCOMPARE(button.getSuperText(), QStringLiteral("1"));
    // Compared with the widget's own font, so the check holds whatever font the platform supplies.
    QCOMPARE(button.getSuperTextFont(), button.font());
    QCOMPARE(button.getSuperTextAlign(), ColorButton::TextAlign_Top_Left);
    QCOMPARE(button.getSuperTextColor(), QColor(230, 230, 230));
    QCOMPARE(button.getText(), QString());
    QCOMPARE(button.getTextFont(), button.font());
    QCOMPARE(button.getTextAlign(), ColorButton::TextAlign_Center_Center);
    QCOMPARE(button.getTextColor(), QColor(230, 230, 230));
    QCOMPARE(button.getNormalColor(), normal);
    QCOMPARE(button.getPressedColor(), pressed);
    QCOMPARE(button.getCanMove(), false);
    QVERIFY(button.getBgImage().isNull());
    QCOMPARE(button.getColorMode(), ColorButton::ColorMode_Normal);
    QCOMPARE(button.sizeHint(), QSize(100, 50));
    QCOMPARE(button.minimumSizeHint(), QSize(30, 20));

    // Values that are no enumerator keep the previous one.
    button.setTextAlign(ColorButton::TextAlign_Bottom_Right);
    // Bottom_Right is not the default, so a setter that fell back to the default instead of
    // keeping the last value would fail here.
    button.setTextAlign(ColorButton::TextAlign(9));
    QCOMPARE(button.getTextAlign(), ColorButton::TextAlign_Bottom_Right);
    button.setColorMode(ColorButton::ColorMode(-1));
    QCOMPARE(button.getColorMode(), ColorButton::ColorMode_Normal);
}

void TestColorButton::fillModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("upper");     // at rest, row 10 of 50
    QTest::addColumn<QColor>("lower");     // at rest, row 40 of 50
    QTest::addColumn<QColor>("heldUpper"); // while the left button holds it
    QTest::addColumn<QColor>("heldLower");

    QTest::newRow("normal") << int(ColorButton::ColorMode_Normal) << normal << normal << pressed << pressed;
    // Rows 10 and 40 lie well to either side of the middle, clear of the line where the two halves
    // meet.
    QTest::newRow("replace") << int(ColorButton::ColorMode_Replace) << normal << pressed << pressed << normal;
    // The shares are the pixel centres over the height: 10.5 / 50 = 0.21 and 40.5 / 50 = 0.81.
    // Held, the gradient runs the other way, hence the swapped arguments.
    QTest::newRow("shade") << int(ColorButton::ColorMode_Shade) << mix(normal, pressed, 0.21) << mix(normal, pressed, 0.81)
                           << mix(pressed, normal, 0.21) << mix(pressed, normal, 0.81);
}

void TestColorButton::fillModes()
{
    QFETCH(int, mode);
    QFETCH(QColor, upper);
    QFETCH(QColor, lower);
    QFETCH(QColor, heldUpper);
    QFETCH(QColor, heldLower);

    ColorButton button;
    button.setColorMode(ColorButton::ColorMode(mode));
    const QImage rest = ZebTest::render(&button, 100, 50);
    // Both captions are off by default (an empty text, no super text), so the middle column shows
    // bare fill.
    ZEB_COMPARE_COLOR(ZebTest::pixel(rest, 50, 10), upper, 3);
    ZEB_COMPARE_COLOR(ZebTest::pixel(rest, 50, 40), lower, 3);
    ZEB_COMPARE_COLOR(ZebTest::pixel(rest, 1, 25), QColor(180, 180, 180), 8); // the outline

    // The colours trade places until the release.
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    const QImage held = ZebTest::render(&button, 100, 50);
    ZEB_COMPARE_COLOR(ZebTest::pixel(held, 50, 10), heldUpper, 3);
    ZEB_COMPARE_COLOR(ZebTest::pixel(held, 50, 40), heldLower, 3);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    // The whole image is compared, so anything the press left behind shows, not just a change in
    // the two sampled rows.
    QCOMPARE(ZebTest::render(&button, 100, 50), rest);
}

void TestColorButton::otherButtonsReportWithoutPressedLook()
{
    ColorButton button;
    QSignalSpy spy(&button, &ColorButton::clicked);
    const QImage rest = ZebTest::render(&button, 100, 50);

    QTest::mousePress(&button, Qt::RightButton, Qt::NoModifier, QPoint(50, 25));
    QCOMPARE(spy.count(), 1);
    // This has to come before the release, while a pressed look would still be visible.
    QCOMPARE(ZebTest::render(&button, 100, 50), rest);
    QTest::mouseRelease(&button, Qt::RightButton, Qt::NoModifier, QPoint(50, 25));

    // The left button reports on the press, not on the release.
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    // The spy is never cleared: one report from each press. A report from the right button's
    // release would make it three.
    QCOMPARE(spy.count(), 2);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    QCOMPARE(spy.count(), 2);
}

void TestColorButton::dragging_data()
{
    QTest::addColumn<bool>("canMove");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("expectedPos");
    QTest::addColumn<bool>("consumed");

    // The cursor goes from 5, 5 to 35, 45 within the button, a shift of 30, 40, which takes it
    // from 10, 20 to 40, 60.
    QTest::newRow("left drag moves") << true << int(Qt::LeftButton) << QPoint(40, 60) << true;
    QTest::newRow("canMove off stays") << false << int(Qt::LeftButton) << QPoint(10, 20) << false;
    QTest::newRow("right button stays") << true << int(Qt::RightButton) << QPoint(10, 20) << false;
}

void TestColorButton::dragging()
{
    QFETCH(bool, canMove);
    QFETCH(int, button);
    QFETCH(QPoint, expectedPos);
    QFETCH(bool, consumed);

    QWidget parent;
    parent.resize(300, 300);
    // The parent owns the button and deletes it at the end of the test. pos() is relative to that
    // parent.
    auto *colorButton = new ColorButton(&parent);
    colorButton->setGeometry(10, 20, 100, 50);
    colorButton->setCanMove(canMove);
    const QImage rest = ZebTest::render(colorButton, 100, 50);

    const auto mouseButton = Qt::MouseButton(button);
    ZebTest::sendMouse(colorButton, QEvent::MouseButtonPress, mouseButton, QPoint(5, 5));
    QCOMPARE(ZebTest::sendMouse(colorButton, QEvent::MouseMove, mouseButton, QPoint(35, 45)), consumed);
    QCOMPARE(colorButton->pos(), expectedPos);
    // Held with the left button, the button shows its pressed colour whether it moves or not.
    QCOMPARE(ZebTest::render(colorButton, 100, 50) != rest, mouseButton == Qt::LeftButton);
    // After a move by 30, 40 the cursor at 35, 45 is over 5, 5 of the button again.
    ZebTest::sendMouse(colorButton, QEvent::MouseButtonRelease, mouseButton, QPoint(5, 5));

    // The release ended the drag.
    ZebTest::sendMouse(colorButton, QEvent::MouseMove, Qt::NoButton, QPoint(60, 60));
    // A drag still under way would carry the first row's button on by 55, 55, to 95, 115.
    QCOMPARE(colorButton->pos(), expectedPos);
}

void TestColorButton::disabledIgnoresMouse()
{
    QWidget parent;
    auto *button = new ColorButton(&parent);
    button->setGeometry(0, 0, 100, 50);
    // Moving is allowed, so only the disabled state can keep the button in place.
    button->setCanMove(true);
    button->setEnabled(false);
    QSignalSpy spy(button, &ColorButton::clicked);
    const QImage rest = ZebTest::render(button, 100, 50);

    ZebTest::sendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    ZebTest::sendMouse(button, QEvent::MouseMove, Qt::LeftButton, QPoint(40, 40));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(button->pos(), QPoint(0, 0));
    // Rendered before the release, so that a pressed look could not have gone unseen.
    QCOMPARE(ZebTest::render(button, 100, 50), rest);
    ZebTest::sendMouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(40, 40));
}

void TestColorButton::backgroundPicture()
{
    ColorButton button;
    button.setText(QStringLiteral("XXXX"));
    button.setTextColor(QColor(0, 255, 0));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    button.setBgImage(QPixmap::fromImage(picture));

    // The body is 96 x 46: the picture fits it as 92 x 46, centred, undistorted; no
    // outline, no fill and no caption around it.
    const QImage image = ZebTest::render(&button, 100, 50);
    // The height limits the scale: 46 / 20 = 2.3 against 96 / 40 = 2.4, giving 92 x 46. The left
    // edge is (100 - 92) / 2 = 4 and the last column 4 + 92 - 1 = 95.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 4, 2), QColor(255, 0, 0), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 95, 47), QColor(255, 0, 0), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 50, 25), QColor(255, 0, 0), 0);
    // Columns 3 and 96 are the first ones outside the picture, and must stay fully transparent.
    QCOMPARE(ZebTest::pixel(image, 3, 25).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 96, 25).alpha(), 0);
    QCOMPARE(leftmost(image, QColor(0, 255, 0)), -1);

    // Wider: still 92 x 46, now at x = 54.
    const QImage wide = ZebTest::render(&button, 200, 50);
    QCOMPARE(ZebTest::pixel(wide, 53, 25).alpha(), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(wide, 54, 25), QColor(255, 0, 0), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(wide, 145, 25), QColor(255, 0, 0), 0);
    QCOMPARE(ZebTest::pixel(wide, 146, 25).alpha(), 0);

    // A null picture brings the painted look back.
    button.setBgImage(QPixmap());
    const QImage painted = ZebTest::render(&button, 100, 50);
    ZEB_COMPARE_COLOR(ZebTest::pixel(painted, 50, 10), normal, 2);
    // The text and its colour were not set again, so they have to outlast the time the picture hid
    // them.
    QVERIFY(leftmost(painted, QColor(0, 255, 0)) >= 0);
}

void TestColorButton::captionsFollowBorderWidth()
{
    ColorButton button;
    // The outline turns invisible, but its width still sets how far in the captions start.
    button.setBorderColor(QColor(0, 0, 0, 0));
    button.setText(QStringLiteral("II"));
    button.setTextColor(QColor(0, 255, 0));
    button.setTextAlign(ColorButton::TextAlign_Center_Left);
    button.setShowSuperText(true);
    button.setSuperTextColor(QColor(255, 0, 255));

    // The main caption starts 5 border widths in, the super text 3.
    button.setBorderWidth(4);
    const QImage inset = ZebTest::render(&button, 200, 60);
    const int caption = leftmost(inset, QColor(0, 255, 0));
    const int super = leftmost(inset, QColor(255, 0, 255));
    // 5 * 4 = 20, and for the super text 3 * 4 = 12. The four columns beyond leave room for the
    // blank space before a glyph's first stroke.
    QVERIFY2(caption >= 20 && caption <= 24, qPrintable(QString::number(caption)));
    QVERIFY2(super >= 12 && super <= 16, qPrintable(QString::number(super)));

    // With no border the captions use the full width.
    button.setBorderWidth(0);
    const int flush = leftmost(ZebTest::render(&button, 200, 60), QColor(0, 255, 0));
    QVERIFY2(flush >= 0 && flush <= 4, qPrintable(QString::number(flush)));

    button.setTextAlign(ColorButton::TextAlign_Center_Right);
    const QImage right = ZebTest::render(&button, 200, 60);
    // A caption that was not drawn gives -1 and fails here too.
    QVERIFY(leftmost(right, QColor(0, 255, 0)) > 150);
}

// Q_OBJECT is used in a source file here, so the code moc generates must be included below, after
// the class.
ZEB_TEST(TestColorButton)
#include "tst_colorbutton.moc"
