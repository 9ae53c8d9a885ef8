/*
 * Sends mouse events to a NavTitle and renders it, checking which index its press and release
 * signals carry and which colours its icons take. Most tests use a 300 x 25 bar, so a position
 * maps to a cell by arithmetic: index 0 means no cell, 1 the left icon, and 2 to 6 the right cells
 * from left to right. The cells are laid out by the resize event, so a test sizes and shows the
 * bar before it expects a hit. QTest functions make the plain clicks, while sendMouse serves the
 * cases that need moves, positions outside the bar or a bar not yet shown.
 */
#include "navtitle.h"
#include "inkprobe.h"
#include "zebtest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// sendEvent delivers synchronously, so the signals and the icon state can be checked as soon as
// this returns. `buttons` is the state after the event: LeftButton for a press or a drag, NoButton
// for a release or a hover. `pos` is not clipped to the widget.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    // Qt reports no causing button for a move; a button held during a drag appears only in
    // `buttons`.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Right cell 5 of a 300 x 25 bar with the defaults: (272, 0, 20, 25).
const QRect closeCell(272, 0, 20, 25);

} // namespace

class TestNavTitle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void pressAndReleaseByCell_data();
    void pressAndReleaseByCell();
    void releaseAfterDraggingOut();
    void beforeFirstResize();
    void narrowBarLeftCellWins();
    void cellsFollowResizeOnly();
    void iconColours();
    void leftIconWithoutTitle_data();
    void leftIconWithoutTitle();
};

void TestNavTitle::defaults()
{
    NavTitle title;
    QCOMPARE(title.getLeftIcon(), 0xf0e8);
    QCOMPARE(title.getRightIcon1(), 0);
    QCOMPARE(title.getRightIcon2(), 0);
    QCOMPARE(title.getRightIcon3(), 0);
    QCOMPARE(title.getRightIcon4(), 0);
    QCOMPARE(title.getRightIcon5(), 0xf00d);
    QCOMPARE(title.getPadding(), 8);
    QCOMPARE(title.getIconSize(), 20);
    QCOMPARE(title.getTextCenter(), false);
    QCOMPARE(title.getText(), QString());
    QCOMPARE(title.getBgColor(), QColor("#40444D"));
    QCOMPARE(title.getTextColor(), QColor("#FAF6F7"));
    QCOMPARE(title.getBorderColor(), QColor("#32363F"));
    QCOMPARE(title.getIconNormalColor(), QColor("#FAF6F7"));
    QCOMPARE(title.getIconHoverColor(), QColor("#22A3A9"));
    QCOMPARE(title.getIconPressColor(), QColor("#0E99A0"));
    // Qt delivers moves without a held button only to a tracking widget, and the hover colour
    // depends on them. iconColours sends its moves directly, so it would not notice tracking being
    // switched off.
    QVERIFY(title.hasMouseTracking());
    QCOMPARE(title.sizeHint(), QSize(100, 25));
    QCOMPARE(title.minimumSizeHint(), QSize(50, 15));
}

void TestNavTitle::pressAndReleaseByCell_data()
{
    // A 300 x 25 bar: left cell (8, 0, 20, 25), right cells from x = 192, 212, 232, 252, 272.
    QTest::addColumn<QPoint>("pos");
    // The right cells start at 300 - 8 - 5 * 20 = 192 and each is 20 wide, so right cell n gives
    // index n + 1.
    QTest::addColumn<int>("index");

    QTest::newRow("left icon") << QPoint(15, 12) << 1;
    QTest::newRow("left cell's first column") << QPoint(8, 0) << 1;
    QTest::newRow("left padding") << QPoint(7, 12) << 0;
    QTest::newRow("empty middle") << QPoint(100, 12) << 0;
    // Right icon 1 is 0 by default, so nothing is drawn here, yet the press still reports its
    // cell: the hit depends on geometry, not on a glyph.
    QTest::newRow("right cell 1 without a glyph") << QPoint(192, 12) << 2;
    QTest::newRow("right cell 2") << QPoint(212, 24) << 3;
    // x = 270 lies in 252..271, near the end of right cell 4, so a start or width wrong by a few
    // pixels would give 6 here.
    QTest::newRow("right cell 4") << QPoint(270, 3) << 5;
    QTest::newRow("close") << QPoint(280, 12) << 6;
    // The last cell covers 272..291, so 292 is the first column past it.
    QTest::newRow("right padding") << QPoint(292, 12) << 0;
}

void TestNavTitle::pressAndReleaseByCell()
{
    QFETCH(QPoint, pos);
    QFETCH(int, index);

    NavTitle title;
    title.resize(300, 25);
    // Qt holds back the resize event of a hidden widget until it is shown, so without show() the
    // cells would not be laid out and the presses would report 0.
    title.show();
    QSignalSpy pressed(&title, &NavTitle::mousePressed);
    QSignalSpy released(&title, &NavTitle::mouseReleased);

    QTest::mousePress(&title, Qt::LeftButton, {}, pos);
    // No move comes between the two, so the release must report the same cell as the press.
    QTest::mouseRelease(&title, Qt::LeftButton, {}, pos);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toInt(), index);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).toInt(), index);
}

void TestNavTitle::releaseAfterDraggingOut()
{
    NavTitle title;
    title.resize(300, 25);
    title.show();
    QSignalSpy released(&title, &NavTitle::mouseReleased);

    sendMouse(&title, QEvent::MouseButtonPress, QPoint(280, 12), Qt::LeftButton);
    // (320, 40) is outside the bar both ways, so the remembered cell changes from 6 to none while
    // the button stays down.
    sendMouse(&title, QEvent::MouseMove, QPoint(320, 40), Qt::LeftButton);
    // The release's own position would be the close cell; the last move decides.
    sendMouse(&title, QEvent::MouseButtonRelease, QPoint(280, 12), Qt::NoButton);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).toInt(), 0);
}

// The title is never shown, so no resize event reaches it and no cell exists yet. The point would
// be in the left cell of a laid out bar, but it must report 0.
void TestNavTitle::beforeFirstResize()
{
    NavTitle title;
    QSignalSpy pressed(&title, &NavTitle::mousePressed);
    sendMouse(&title, QEvent::MouseButtonPress, QPoint(15, 12), Qt::LeftButton);
    QCOMPARE(pressed.at(0).at(0).toInt(), 0);
}

void TestNavTitle::narrowBarLeftCellWins()
{
    // 80 wide: right cell 1 starts at 80 - 100 - 8 = -28, so right cells 2 (-8..11) and
    // 3 (12..31) overlap the left cell (8..27).
    NavTitle title;
    title.resize(80, 25);
    title.show();
    QSignalSpy pressed(&title, &NavTitle::mousePressed);
    // x = 10 is in both the left cell and right cell 2, and the left one wins with index 1. x = 5
    // is left of the left cell and so only in right cell 2, which gives index 3.
    QTest::mousePress(&title, Qt::LeftButton, {}, QPoint(10, 12));
    QTest::mousePress(&title, Qt::LeftButton, {}, QPoint(5, 12));
    QCOMPARE(pressed.at(0).at(0).toInt(), 1);
    QCOMPARE(pressed.at(1).at(0).toInt(), 3);
}

void TestNavTitle::cellsFollowResizeOnly()
{
    NavTitle title;
    title.resize(300, 25);
    title.show();
    QSignalSpy pressed(&title, &NavTitle::mousePressed);

    // A new padding alone moves no cell: the left one still covers 8..27, so x = 15 keeps hitting
    // it.
    title.setPadding(30);
    QTest::mousePress(&title, Qt::LeftButton, {}, QPoint(15, 12));
    QCOMPARE(pressed.at(0).at(0).toInt(), 1);

    // The width has to differ, if only by one pixel, because Qt sends no resize event for an
    // unchanged size. The left cell then covers 30..49, so x = 15 misses and x = 35 hits.
    title.resize(301, 25);
    QTest::mousePress(&title, Qt::LeftButton, {}, QPoint(15, 12));
    QTest::mousePress(&title, Qt::LeftButton, {}, QPoint(35, 12));
    QCOMPARE(pressed.at(1).at(0).toInt(), 0);
    QCOMPARE(pressed.at(2).at(0).toInt(), 1);
}

void TestNavTitle::iconColours()
{
    NavTitle title;
    title.resize(300, 25);
    title.show();

    QImage image = ZebTest::render(&title, 300, 25);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150, 2), QColor("#40444D"), 0);
    QVERIFY(InkProbe::any(image, closeCell, QColor("#FAF6F7"), 12));
    // The area spans right cells 1 to 4, x = 192..271, whose icons are all 0 by default.
    QVERIFY(!InkProbe::any(image, QRect(192, 0, 80, 25), QColor("#FAF6F7"), 12)); // no other right glyph

    sendMouse(&title, QEvent::MouseMove, QPoint(280, 12), Qt::NoButton);
    image = ZebTest::render(&title, 300, 25);
    QVERIFY(InkProbe::any(image, closeCell, QColor("#22A3A9"), 12));
    // The absence check matters as much as the presence one: the hover colour must replace the
    // normal one, not be drawn over it.
    QVERIFY(!InkProbe::any(image, closeCell, QColor("#FAF6F7"), 12));

    sendMouse(&title, QEvent::MouseButtonPress, QPoint(280, 12), Qt::LeftButton);
    image = ZebTest::render(&title, 300, 25);
    QVERIFY(InkProbe::any(image, closeCell, QColor("#0E99A0"), 12));
    QVERIFY(!InkProbe::any(image, closeCell, QColor("#22A3A9"), 12));

    // Leaving forgets the mouse: back to the normal colour.
    QEvent leave(QEvent::Leave);
    // No release was sent after the press, so the leave event alone has to clear both the pressed
    // and the hovered state.
    QApplication::sendEvent(&title, &leave);
    image = ZebTest::render(&title, 300, 25);
    QVERIFY(InkProbe::any(image, closeCell, QColor("#FAF6F7"), 12));
}

void TestNavTitle::leftIconWithoutTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("with a title") << QStringLiteral("标题");
    QTest::newRow("without a title") << QString();
}

void TestNavTitle::leftIconWithoutTitle()
{
    QFETCH(QString, text);

    NavTitle title;
    title.setText(text);
    // Red is none of the default icon colours, so red in the left cell shows that the left icon
    // follows the text colour and not the icon normal colour.
    title.setTextColor(QColor(255, 0, 0));
    title.resize(300, 25);
    title.show();
    const QImage image = ZebTest::render(&title, 300, 25);
    QVERIFY(InkProbe::any(image, QRect(8, 0, 20, 25), QColor(255, 0, 0), 12));
    // The search starts at x = 32, past the left cell's last column 27, so the icon cannot pass
    // for title text.
    QCOMPARE(InkProbe::any(image, QRect(32, 0, 100, 25), QColor(255, 0, 0), 12), !text.isEmpty());
}

ZEB_TEST(TestNavTitle)
#include "tst_navtitle.moc"
