/*
 * Tests a selection frame that surrounds a target widget, moves and resizes it by mouse and
 * keyboard, and can delete it. Appearance is checked by painting the frame into an image and
 * reading single pixels. Behaviour is checked by sending mouse and key events straight to the
 * frame and comparing its geometry with the target's. Geometry flows both ways: moving the target
 * shifts the frame, and dragging the frame sets the target to the frame's rectangle less the
 * padding. The tests share no state, since each builds its own widgets, mostly through the Framed
 * fixture.
 */
#include "selectwidget.h"
#include "zebtest.h"

#include <QPointer>
#include <QtTest>

namespace {

// Expected twice over: as the default value of getPointColor() and as the colour of painted handle
// pixels.
const QColor Handle(34, 163, 168);

using ZebTest::sendMouse;

// A target at (20, 30), 90 x 50, framed by a frame created after it, in a shown window.
struct Framed {
    // Declared first so that it is destroyed last. As the parent it deletes whichever children a
    // test has left alive.
    QWidget window;
    // QPointer turns null when the widget is destroyed, which lets tests delete the target or the
    // frame and then check that it is gone.
    QPointer<QWidget> target;
    QPointer<SelectWidget> frame;

    Framed()
        : target(new QWidget(&window))
        , frame(new SelectWidget(&window))
    {
        window.resize(400, 300);
        target->setGeometry(20, 30, 90, 50);
        window.show();
        // With the default padding of 5 the frame now lies at (15, 25) and measures 100 x 60. The
        // handle and key tests count from this rectangle.
        frame->setWidget(target);
    }
};

// Press at `from` (frame coordinates), move by `by`, release.
void drag(SelectWidget *frame, const QPoint &from, const QPoint &by)
{
    // Positions are local to the frame, and the frame may itself move during the drag. The release
    // repeats the local position of the move, so the geometry checks after a drag also show that
    // releasing adds no further shift.
    sendMouse(frame, QEvent::MouseButtonPress, Qt::LeftButton, from);
    sendMouse(frame, QEvent::MouseMove, Qt::LeftButton, from + by);
    sendMouse(frame, QEvent::MouseButtonRelease, Qt::LeftButton, from + by);
}

} // namespace

// QtTest runs the private slots as test functions. A slot ending in _data fills the table for the
// slot of the same name, which then runs once per row.
class TestSelectWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void paintsNothingByDefault();
    void handlesAndBorder();
    void roundHandles();
    void pointSizeShowsInTheBorderFirst();
    void setWidgetFramesTheTarget();
    void frameFollowsTheTarget();
    void handlesResize_data();
    void handlesResize();
    void leftHandleStopsAtTheMinimum();
    void cursorOverTheHandles_data();
    void cursorOverTheHandles();
    void arrowKeysNudge_data();
    void arrowKeysNudge();
    void paddingTakesEffectAtTheNextKey();
    void pressAndReleaseSignals();
    void deleteRemovesTargetAndFrame();
    void deleteWithoutTargetDoesNothing();
    void deletedTargetIsForgotten();
    void secondWidgetReleasesTheFirst();
    void nullWidgetIgnored();
};

void TestSelectWidget::defaults()
{
    SelectWidget frame;
    QCOMPARE(frame.getDrawPoint(), false);
    QCOMPARE(frame.getPadding(), 5);
    QCOMPARE(frame.getBorderWidth(), 1);
    QCOMPARE(frame.getPointSize(), 8);
    QCOMPARE(frame.getPointColor(), Handle);
    QCOMPARE(frame.getPointStyle(), SelectWidget::PointStyle_Rect);
    QCOMPARE(frame.getWidget(), nullptr);
    QCOMPARE(frame.sizeHint(), QSize(200, 200));
    QCOMPARE(frame.minimumSizeHint(), QSize(30, 30));
    // Strong focus accepts both Tab and click, so the frame can receive the arrow and Delete keys.
    QCOMPARE(frame.focusPolicy(), Qt::StrongFocus);
    // Without mouse tracking Qt delivers no move events while no button is down, and the cursor
    // could not change on hover.
    QVERIFY(frame.hasMouseTracking());
}

void TestSelectWidget::paintsNothingByDefault()
{
    SelectWidget frame;
    const QImage image = ZebTest::render(&frame, 100, 60);
    // With point drawing off, neither handles nor border may appear. (3, 30) and (4, 4) would lie
    // in the left and left-top handles, (50, 30) is the middle.
    for (const QPoint &p : {QPoint(0, 0), QPoint(3, 30), QPoint(4, 4), QPoint(50, 30), QPoint(99, 59)}) {
        QCOMPARE(ZebTest::pixel(image, p.x(), p.y()).alpha(), 0);
    }
}

void TestSelectWidget::handlesAndBorder()
{
    SelectWidget frame;
    // This switch turns on the border as well as the handles.
    frame.setDrawPoint(true);
    const QImage image = ZebTest::render(&frame, 100, 60);
    // Eight 8-pixel squares: left, top, right, bottom and the corners.
    for (const QPoint &corner : {QPoint(0, 26), QPoint(46, 0), QPoint(92, 26), QPoint(46, 52), QPoint(0, 0),
                                 QPoint(92, 0), QPoint(0, 52), QPoint(92, 52)}) {
        // Handle positions for 100 x 60: the far ones start at 100 - 8 = 92 and 60 - 8 = 52, the
        // middle ones at (100 - 8) / 2 = 46 and (60 - 8) / 2 = 26. The first and last pixel, 7
        // further on, must both be filled.
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, corner.x(), corner.y()), Handle, 2);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, corner.x() + 7, corner.y() + 7), Handle, 2);
        // Just outside, away from the border: nothing.
        const QPoint outside = corner + QPoint(corner.x() > 50 ? -2 : 9, corner.y() > 30 ? -2 : 9);
        // The probe steps off diagonally towards the middle, so it misses the border line too:
        // corner (92, 26) gives (90, 35), corner (0, 0) gives (9, 9).
        QCOMPARE(ZebTest::pixel(image, outside.x(), outside.y()).alpha(), 0);
    }
    // The border runs through the handles' centres, (4, 4) to (96, 56).
    QVERIFY(ZebTest::pixel(image, 25, 4).alpha() > 60);
    // These points lie on the border between two handles, so a handle cannot stand in for the
    // line. Here the right handle ends at y = 33 and the corner starts at 52. The threshold on
    // alpha lets a partly covered pixel pass.
    QVERIFY(ZebTest::pixel(image, 96, 40).alpha() > 60);
    QVERIFY(ZebTest::pixel(image, 70, 56).alpha() > 60);
    // Three pixels inside the line there is nothing, so the border is thin and the handles do not
    // join up.
    QCOMPARE(ZebTest::pixel(image, 25, 7).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 50, 30).alpha(), 0);

    frame.setBorderWidth(0);
    QCOMPARE(ZebTest::pixel(ZebTest::render(&frame, 100, 60), 25, 4).alpha(), 0);
}

void TestSelectWidget::roundHandles()
{
    SelectWidget frame;
    frame.setDrawPoint(true);
    // Without the border, whatever is painted comes from the handles.
    frame.setBorderWidth(0);
    frame.setPointStyle(SelectWidget::PointStyle_Circle);
    const QImage image = ZebTest::render(&frame, 100, 60);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 4, 4), Handle, 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 50, 56), Handle, 2);
    // A circle of diameter 8 leaves the corners of its square empty. The centre of this pixel is
    // about 4.9 from the circle's centre (4, 4), beyond the radius of 4.
    QCOMPARE(ZebTest::pixel(image, 0, 0).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 99, 59).alpha(), 0);
}

void TestSelectWidget::pointSizeShowsInTheBorderFirst()
{
    SelectWidget frame;
    frame.setDrawPoint(true);
    // Gives the frame its size and lays out the handles at 8 pixels before the point size changes.
    ZebTest::render(&frame, 100, 60);
    frame.setPointSize(12);
    // The border moves in to 6 at once; the handles keep 8 pixels until the next resize.
    QImage image(100, 60, QImage::Format_ARGB32);
    // A QImage built from a size holds uninitialised pixels, so it must be cleared before alpha
    // can be compared.
    image.fill(Qt::transparent);
    // Leaving out DrawWindowBackground keeps the widget background from covering the transparent
    // pixels.
    frame.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The border is inset by half the point size, 12 / 2 = 6, so the old line at 4 must be gone.
    QVERIFY(ZebTest::pixel(image, 25, 6).alpha() > 60);
    QCOMPARE(ZebTest::pixel(image, 25, 4).alpha(), 0);
    // (9, 9) would be inside a 12-pixel corner handle but is outside an 8-pixel one.
    QCOMPARE(ZebTest::pixel(image, 9, 9).alpha(), 0);

    // One pixel more in height makes this a real resize, which lays the handles out again. (11,
    // 11) is the last pixel of a 12-pixel corner handle.
    image = ZebTest::render(&frame, 100, 61);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 11, 11), Handle, 2);
}

void TestSelectWidget::setWidgetFramesTheTarget()
{
    Framed framed;
    QCOMPARE(framed.frame->getWidget(), framed.target.data());
    QCOMPARE(framed.frame->geometry(), QRect(15, 25, 100, 60));
    QVERIFY(framed.frame->isVisible());
    QCOMPARE(framed.frame->minimumSize(), QSize(30, 30));
}

void TestSelectWidget::frameFollowsTheTarget()
{
    Framed framed;
    framed.target->move(50, 60);
    // The frame follows at once, with no event loop turn in between: (50, 60) less 5 is (45, 55).
    // The resize below gives 120 + 10 by 40 + 10.
    QCOMPARE(framed.frame->geometry(), QRect(45, 55, 100, 60));
    framed.target->resize(120, 40);
    QCOMPARE(framed.frame->geometry(), QRect(45, 55, 130, 50));
}

void TestSelectWidget::handlesResize_data()
{
    QTest::addColumn<QPoint>("press"); // in the 100 x 60 frame at (15, 25)
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QRect>("frame");

    // Side handles ignore the movement across their axis: "left" is dragged by (10, 5), yet only x
    // and width change, to 25 and 90. Corner handles use both parts: "left-top" by (-5, 6) gives x
    // 10, width 105, y 31, height 54.
    QTest::newRow("inside moves") << QPoint(50, 30) << QPoint(7, -4) << QRect(22, 21, 100, 60);
    QTest::newRow("left") << QPoint(3, 30) << QPoint(10, 5) << QRect(25, 25, 90, 60);
    QTest::newRow("right") << QPoint(96, 30) << QPoint(12, 5) << QRect(15, 25, 112, 60);
    QTest::newRow("top") << QPoint(50, 3) << QPoint(5, -10) << QRect(15, 15, 100, 70);
    QTest::newRow("bottom") << QPoint(50, 57) << QPoint(5, 8) << QRect(15, 25, 100, 68);
    QTest::newRow("left-top") << QPoint(2, 2) << QPoint(-5, 6) << QRect(10, 31, 105, 54);
    QTest::newRow("right-top") << QPoint(97, 2) << QPoint(10, 10) << QRect(15, 35, 110, 50);
    QTest::newRow("left-bottom") << QPoint(2, 57) << QPoint(20, -10) << QRect(35, 25, 80, 50);
    QTest::newRow("right-bottom") << QPoint(97, 57) << QPoint(-20, 15) << QRect(15, 25, 80, 75);
    // 100 - 90 would leave 10, and the minimum size holds the width at 30. The right handle thus
    // clamps, whereas the left one refuses a move that goes too far.
    QTest::newRow("right below the minimum") << QPoint(96, 30) << QPoint(-90, 0) << QRect(15, 25, 30, 60);
}

void TestSelectWidget::handlesResize()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, by);
    QFETCH(QRect, frame);

    Framed framed;
    drag(framed.frame, press, by);
    QCOMPARE(framed.frame->geometry(), frame);
    // The target fills the frame less the padding of 5 on each side, so the "left" row's frame
    // (25, 25, 90, 60) gives (30, 30, 80, 50).
    QCOMPARE(framed.target->geometry(), frame.adjusted(5, 5, -5, -5));
}

void TestSelectWidget::leftHandleStopsAtTheMinimum()
{
    Framed framed;
    SelectWidget *frame = framed.frame;
    // The press at x = 3 stays the reference for the moves that follow, so a local x of 43 means
    // 40 further right each time it is sent.
    sendMouse(frame, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(3, 30));
    // Each move is taken from the frame as it is now: 40 narrower leaves 60.
    sendMouse(frame, QEvent::MouseMove, Qt::LeftButton, QPoint(43, 30));
    QCOMPARE(frame->geometry(), QRect(55, 25, 60, 60));
    // Another 40 would leave 20: refused, the frame stays.
    sendMouse(frame, QEvent::MouseMove, Qt::LeftButton, QPoint(43, 30));
    QCOMPARE(frame->geometry(), QRect(55, 25, 60, 60));
    // 30 is still allowed.
    sendMouse(frame, QEvent::MouseMove, Qt::LeftButton, QPoint(33, 30));
    QCOMPARE(frame->geometry(), QRect(85, 25, 30, 60));
    sendMouse(frame, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(3, 30));
    QCOMPARE(framed.target->geometry(), QRect(90, 30, 20, 50));
}

void TestSelectWidget::cursorOverTheHandles_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("shape");
    QTest::newRow("left") << QPoint(0, 26) << int(Qt::SizeHorCursor);
    // The right handle spans 92 to 100 and 26 to 34 with its far edges counted in, so this point,
    // just past the last pixel, still hits it.
    QTest::newRow("right, edge included") << QPoint(100, 34) << int(Qt::SizeHorCursor);
    QTest::newRow("top") << QPoint(50, 4) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(46, 59) << int(Qt::SizeVerCursor);
    QTest::newRow("left-top") << QPoint(1, 1) << int(Qt::SizeFDiagCursor);
    QTest::newRow("right-top") << QPoint(95, 3) << int(Qt::SizeBDiagCursor);
    QTest::newRow("left-bottom") << QPoint(3, 55) << int(Qt::SizeBDiagCursor);
    QTest::newRow("right-bottom") << QPoint(99, 59) << int(Qt::SizeFDiagCursor);
    QTest::newRow("inside") << QPoint(50, 30) << int(Qt::ArrowCursor);
    // The left-top handle ends at 8 and the top one starts at 46.
    QTest::newRow("between handles") << QPoint(25, 2) << int(Qt::ArrowCursor);
}

void TestSelectWidget::cursorOverTheHandles()
{
    QFETCH(QPoint, at);
    QFETCH(int, shape);
    // No target and nothing drawn: the handles still work.
    SelectWidget frame;
    frame.resize(100, 60);
    frame.show();
    // Arrow is a widget's default cursor, so the "inside" rows would pass even if nothing
    // happened. Starting from another shape proves that the frame sets it.
    frame.setCursor(Qt::WaitCursor);
    sendMouse(&frame, QEvent::MouseMove, Qt::NoButton, at);
    QCOMPARE(int(frame.cursor().shape()), shape);
}

void TestSelectWidget::arrowKeysNudge_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("left") << int(Qt::Key_Left) << QPoint(-3, 0);
    QTest::newRow("right") << int(Qt::Key_Right) << QPoint(3, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << QPoint(0, -3);
    QTest::newRow("down") << int(Qt::Key_Down) << QPoint(0, 3);
    QTest::newRow("other keys") << int(Qt::Key_A) << QPoint(0, 0);
}

void TestSelectWidget::arrowKeysNudge()
{
    QFETCH(int, key);
    QFETCH(QPoint, moved);
    Framed framed;
    // Each key press moves by one pixel, and three in a row show that the steps add up to the 3 in
    // the table.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(framed.frame.data(), Qt::Key(key));
    }
    QCOMPARE(framed.frame->geometry(), QRect(QPoint(15, 25) + moved, QSize(100, 60)));
    QCOMPARE(framed.target->geometry(), QRect(QPoint(20, 30) + moved, QSize(90, 50)));
}

void TestSelectWidget::paddingTakesEffectAtTheNextKey()
{
    Framed framed;
    framed.frame->setPadding(10);
    // Setting the padding alone leaves the geometry as it was.
    QCOMPARE(framed.target->geometry(), QRect(20, 30, 90, 50));
    QTest::keyClick(framed.frame.data(), Qt::Key_Right);
    QCOMPARE(framed.frame->geometry(), QRect(16, 25, 100, 60));
    // The key moves the frame from x = 15 to 16 and keeps its size. The target is then fitted in
    // with the new padding: 16 + 10 = 26, 25 + 10 = 35, 100 - 20 = 80, 60 - 20 = 40.
    QCOMPARE(framed.target->geometry(), QRect(26, 35, 80, 40));
}

void TestSelectWidget::pressAndReleaseSignals()
{
    Framed framed;
    QSignalSpy pressed(framed.frame.data(), &SelectWidget::widgetPressed);
    QSignalSpy released(framed.frame.data(), &SelectWidget::widgetRelease);
    drag(framed.frame, QPoint(50, 30), QPoint(1, 1));
    sendMouse(framed.frame, QEvent::MouseButtonPress, Qt::RightButton, QPoint(50, 30));
    // The right button press counts as well, but has no release, hence two against one. The extra
    // parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(ZebTest::arguments<QWidget *>(pressed), (QList<QWidget *>{framed.target, framed.target}));
    QCOMPARE(ZebTest::arguments<QWidget *>(released), QList<QWidget *>{framed.target});

    // Without a target nothing is reported, though the frame still moves.
    SelectWidget lone;
    lone.setGeometry(0, 0, 100, 60);
    QSignalSpy lonePressed(&lone, &SelectWidget::widgetPressed);
    QSignalSpy loneReleased(&lone, &SelectWidget::widgetRelease);
    drag(&lone, QPoint(50, 30), QPoint(5, 6));
    QCOMPARE(lone.pos(), QPoint(5, 6));
    QCOMPARE(lonePressed.count() + loneReleased.count(), 0);
}

void TestSelectWidget::deleteRemovesTargetAndFrame()
{
    Framed framed;
    QSignalSpy deleted(framed.frame.data(), &SelectWidget::widgetDelete);
    QTest::keyClick(framed.frame.data(), Qt::Key_Delete);
    QCOMPARE(ZebTest::arguments<QWidget *>(deleted), QList<QWidget *>{framed.target});
    // The frame lets go of the target at once, while both objects live on until the deferred
    // deletes are handled.
    QCOMPARE(framed.frame->getWidget(), nullptr);
    QVERIFY(framed.target && framed.frame); // deferred
    // No event loop runs inside the test function, so the deferred deletes must be delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!framed.target);
    QVERIFY(!framed.frame);
}

void TestSelectWidget::deleteWithoutTargetDoesNothing()
{
    // On the heap, so that a deferred delete, if the frame posted one, would show up as a null
    // pointer.
    QPointer<SelectWidget> frame = new SelectWidget;
    QSignalSpy deleted(frame.data(), &SelectWidget::widgetDelete);
    QTest::keyClick(frame.data(), Qt::Key_Delete);
    // Flushes deferred deletes first, otherwise a pending one would go unnoticed by the check
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(frame);
    QCOMPARE(deleted.count(), 0);
    delete frame;
}

void TestSelectWidget::deletedTargetIsForgotten()
{
    Framed framed;
    delete framed.target;
    QCOMPARE(framed.frame->getWidget(), nullptr);
    QSignalSpy pressed(framed.frame.data(), &SelectWidget::widgetPressed);
    // Nothing here may reach the deleted target.
    drag(framed.frame, QPoint(50, 30), QPoint(4, 4));
    QTest::keyClick(framed.frame.data(), Qt::Key_Right);
    QTest::keyClick(framed.frame.data(), Qt::Key_Delete);
    // The drag takes (15, 25) to (19, 29) and the Right key adds one. Delete changes nothing, as
    // there is no target.
    QCOMPARE(framed.frame->geometry(), QRect(20, 29, 100, 60));
    QCOMPARE(pressed.count(), 0);
}

void TestSelectWidget::secondWidgetReleasesTheFirst()
{
    Framed framed;
    auto *second = new QWidget(&framed.window);
    second->setGeometry(200, 100, 60, 40);
    // A new child is stacked on top of its siblings, so the frame is raised to lie above its
    // target again, as in the fixture.
    framed.frame->raise();
    framed.frame->setWidget(second);
    QCOMPARE(framed.frame->geometry(), QRect(195, 95, 70, 50));

    // The first widget's moves, resizes and keys no longer reach the frame.
    framed.target->move(0, 0);
    framed.target->resize(40, 40);
    QTest::keyClick(framed.target.data(), Qt::Key_Right);
    QCOMPARE(framed.frame->geometry(), QRect(195, 95, 70, 50));

    second->move(210, 100);
    QCOMPARE(framed.frame->geometry(), QRect(205, 95, 70, 50));
    QTest::keyClick(framed.frame.data(), Qt::Key_Down);
    QCOMPARE(second->geometry(), QRect(210, 101, 60, 40));
    // The first widget keeps the geometry it was given above: neither the Right key sent to it nor
    // the Down key sent to the frame has moved it.
    QCOMPARE(framed.target->geometry(), QRect(0, 0, 40, 40));
}

void TestSelectWidget::nullWidgetIgnored()
{
    Framed framed;
    framed.frame->setWidget(nullptr);
    QCOMPARE(framed.frame->getWidget(), framed.target.data());
    // The frame refuses itself as a target just as it refuses null, and the current target stays
    // in place.
    framed.frame->setWidget(framed.frame);
    QCOMPARE(framed.frame->getWidget(), framed.target.data());
}

// The Q_OBJECT class is declared in a .cpp, so the moc output has to be included here, after the
// declaration.
ZEB_TEST(TestSelectWidget)
#include "tst_selectwidget.moc"
