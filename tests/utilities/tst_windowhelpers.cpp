#include "framelesswidget.h"
#include "movewidget.h"
#include "zebtest.h"

#include <QtTest>

namespace {

// Drives the pointer through the window system, as a real mouse would: a press, moves with
// the button held, a release, each at a point given in screen coordinates, so that the
// window under the pointer may move meanwhile.
class Pointer
{
public:
    explicit Pointer(QWidget *window)
        : window(window)
    {
    }

    void press(const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
    {
        held = button;
        QTest::mousePress(window->windowHandle(), button, Qt::NoModifier, local(global));
    }
    void moveTo(const QPoint &global) { QTest::mouseMove(window->windowHandle(), local(global)); }
    void release(const QPoint &global)
    {
        QTest::mouseRelease(window->windowHandle(), held, Qt::NoModifier, local(global));
    }

private:
    QPoint local(const QPoint &global) const { return window->mapFromGlobal(global); }

    QWidget *window;
    Qt::MouseButton held = Qt::LeftButton;
};

} // namespace

class TestMoveWidget : public QObject
{
    Q_OBJECT

private:
    // A 300 x 300 field at (150, 150) of a 600 x 600 window, and a 50 x 50 block inside the
    // field at (100, 100): the pointer stays inside the window however far the block goes.
    struct Scene
    {
        QWidget window;
        QWidget *field;
        QWidget *block;
        MoveWidget helper;

        Scene()
        {
            window.resize(600, 600);
            field = new QWidget(&window);
            field->setGeometry(150, 150, 300, 300);
            block = new QWidget(field);
            block->setGeometry(100, 100, 50, 50);
            helper.setWidget(block);
            window.show();
        }
        // A point of the field in screen coordinates.
        QPoint inField(int x, int y) const { return field->mapToGlobal(QPoint(x, y)); }
    };

private Q_SLOTS:
    void dragsByButton_data()
    {
        QTest::addColumn<bool>("leftButton");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");

        QTest::newRow("left only, left drag") << true << int(Qt::LeftButton) << true;
        QTest::newRow("left only, right drag") << true << int(Qt::RightButton) << false;
        QTest::newRow("any button, right drag") << false << int(Qt::RightButton) << true;
        QTest::newRow("any button, middle drag") << false << int(Qt::MiddleButton) << true;
    }

    void dragsByButton()
    {
        QFETCH(bool, leftButton);
        QFETCH(int, button);
        QFETCH(bool, moves);

        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        scene.helper.setLeftButton(leftButton);
        Pointer pointer(&scene.window);
        pointer.press(scene.inField(110, 120), Qt::MouseButton(button));
        for (int step = 1; step <= 4; ++step) {
            pointer.moveTo(scene.inField(110 + 10 * step, 120 + 5 * step));
        }
        pointer.release(scene.inField(150, 140));
        // The grabbed point stays under the pointer.
        QCOMPARE(scene.block->pos(), moves ? QPoint(140, 120) : QPoint(100, 100));

        // Released: moves no longer drag.
        pointer.moveTo(scene.inField(200, 200));
        QCOMPARE(scene.block->pos(), moves ? QPoint(140, 120) : QPoint(100, 100));
    }

    void staysWithinReach_data()
    {
        QTest::addColumn<bool>("inControl");
        QTest::addColumn<QPoint>("direction");
        QTest::addColumn<QPoint>("farthest");

        // The block is 50 pixels wide: at x = -30 it keeps 20 pixels inside the left edge;
        // at x = 280 the field keeps 20 pixels to its right.
        QTest::newRow("toward the left edge") << true << QPoint(-10, 0) << QPoint(-30, 100);
        QTest::newRow("toward the top edge") << true << QPoint(0, -10) << QPoint(100, -30);
        QTest::newRow("toward the right edge") << true << QPoint(10, 0) << QPoint(280, 100);
        QTest::newRow("toward the bottom edge") << true << QPoint(0, 10) << QPoint(100, 280);
        QTest::newRow("unchecked, left") << false << QPoint(-10, 0) << QPoint(-100, 100);
        QTest::newRow("unchecked, right") << false << QPoint(10, 0) << QPoint(300, 100);
    }

    void staysWithinReach()
    {
        QFETCH(bool, inControl);
        QFETCH(QPoint, direction);
        QFETCH(QPoint, farthest);

        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        scene.helper.setInControl(inControl);
        Pointer pointer(&scene.window);
        const QPoint grab(110, 110); // 10, 10 inside the block
        pointer.press(scene.inField(grab.x(), grab.y()));
        QPoint at = grab;
        for (int step = 0; step < 20; ++step) {
            at += direction;
            pointer.moveTo(scene.inField(at.x(), at.y()));
        }
        QCOMPARE(scene.block->pos(), farthest);
        if (!inControl) {
            return;
        }

        // A refused move is not clamped: the block waits while the pointer is still too far
        // out (here half a step), then follows again once a position is allowed.
        const QPoint back = farthest + QPoint(10, 10) + direction / 2;
        pointer.moveTo(scene.inField(back.x(), back.y()));
        QCOMPARE(scene.block->pos(), farthest);
        const QPoint inward = farthest + QPoint(10, 10) - direction * 2;
        pointer.moveTo(scene.inField(inward.x(), inward.y()));
        QCOMPARE(scene.block->pos(), farthest - direction * 2);
        pointer.release(scene.inField(inward.x(), inward.y()));
    }

    void secondWidgetIgnored()
    {
        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        auto *other = new QWidget(scene.field);
        other->setGeometry(200, 200, 50, 50);
        other->show();
        scene.helper.setWidget(other);

        Pointer pointer(&scene.window);
        pointer.press(scene.inField(210, 210));
        pointer.moveTo(scene.inField(180, 180));
        pointer.release(scene.inField(180, 180));
        QCOMPARE(other->pos(), QPoint(200, 200));

        pointer.press(scene.inField(110, 110));
        pointer.moveTo(scene.inField(130, 110));
        pointer.release(scene.inField(130, 110));
        QCOMPARE(scene.block->pos(), QPoint(120, 100));
    }
};

namespace {

// A frameless 400 x 300 window at (300, 200) with a minimum size of 200 x 150.
struct FramelessScene
{
    QWidget window{nullptr, Qt::FramelessWindowHint};
    FramelessWidget helper{&window};
    Pointer pointer{&window};

    FramelessScene()
    {
        window.setMinimumSize(200, 150);
        window.setGeometry(300, 200, 400, 300);
        window.show();
    }
    QPoint global(int x, int y) const { return window.mapToGlobal(QPoint(x, y)); }
    // Presses at a point of the window, moves the pointer by `travel` in `steps` equal
    // steps, and releases.
    void drag(const QPoint &at, const QPoint &travel, int steps = 4)
    {
        const QPoint start = global(at.x(), at.y());
        pointer.press(start);
        for (int i = 1; i <= steps; ++i) {
            pointer.moveTo(start + travel * i / steps);
        }
        pointer.release(start + travel);
    }
};

} // namespace

class TestFramelessWidget : public QObject
{
    Q_OBJECT

private:
    using Scene = FramelessScene;

private Q_SLOTS:
    void dragsEachPart_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("travel");
        QTest::addColumn<QRect>("geometry");

        // Outward drags of the right and bottom sides keep each step inside the border, so
        // the pointer stays over the window.
        QTest::newRow("inside moves") << QPoint(200, 150) << QPoint(-40, 24) << QRect(260, 224, 400, 300);
        QTest::newRow("left edge") << QPoint(3, 150) << QPoint(-40, 20) << QRect(260, 200, 440, 300);
        QTest::newRow("right edge") << QPoint(393, 150) << QPoint(24, -20) << QRect(300, 200, 424, 300);
        QTest::newRow("top edge") << QPoint(200, 3) << QPoint(20, 40) << QRect(300, 240, 400, 260);
        QTest::newRow("bottom edge") << QPoint(200, 293) << QPoint(20, 24) << QRect(300, 200, 400, 324);
        QTest::newRow("left-top corner") << QPoint(3, 3) << QPoint(-40, -20) << QRect(260, 180, 440, 320);
        QTest::newRow("right-top corner") << QPoint(393, 3) << QPoint(24, 40) << QRect(300, 240, 424, 260);
        QTest::newRow("left-bottom corner") << QPoint(3, 293) << QPoint(40, 24) << QRect(340, 200, 360, 324);
        QTest::newRow("right-bottom corner") << QPoint(393, 293) << QPoint(-40, -20) << QRect(300, 200, 360, 280);
    }

    void dragsEachPart()
    {
        QFETCH(QPoint, at);
        QFETCH(QPoint, travel);
        QFETCH(QRect, geometry);

        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        scene.drag(at, travel);
        QCOMPARE(scene.window.geometry(), geometry);
    }

    void shrinksToTheMinimum_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("travel");
        QTest::addColumn<QRect>("geometry");

        // Shrinking from the left or top stops at the last step that stays at or above the
        // minimum (steps of 10, then of 7 pixels); from the right or bottom Qt holds the size
        // at the minimum.
        QTest::newRow("left edge") << QPoint(3, 150) << QPoint(300, 0) << QRect(500, 200, 200, 300);
        QTest::newRow("top edge") << QPoint(200, 3) << QPoint(0, 210) << QRect(300, 347, 400, 153);
        QTest::newRow("right edge") << QPoint(393, 150) << QPoint(-300, 0) << QRect(300, 200, 200, 300);
        QTest::newRow("bottom edge") << QPoint(200, 293) << QPoint(0, -200) << QRect(300, 200, 400, 150);
    }

    void shrinksToTheMinimum()
    {
        QFETCH(QPoint, at);
        QFETCH(QPoint, travel);
        QFETCH(QRect, geometry);

        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        scene.drag(at, travel, 30);
        QCOMPARE(scene.window.geometry(), geometry);
    }

    void cursorShowsTheDirection_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("shape");

        QTest::newRow("left edge") << QPoint(3, 150) << int(Qt::SizeHorCursor);
        QTest::newRow("right edge") << QPoint(396, 150) << int(Qt::SizeHorCursor);
        QTest::newRow("top edge") << QPoint(200, 0) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom edge") << QPoint(200, 299) << int(Qt::SizeVerCursor);
        QTest::newRow("left-top corner") << QPoint(3, 3) << int(Qt::SizeFDiagCursor);
        QTest::newRow("right-top corner") << QPoint(396, 3) << int(Qt::SizeBDiagCursor);
        QTest::newRow("left-bottom corner") << QPoint(3, 296) << int(Qt::SizeBDiagCursor);
        QTest::newRow("right-bottom corner") << QPoint(396, 296) << int(Qt::SizeFDiagCursor);
        QTest::newRow("inside") << QPoint(200, 150) << int(Qt::ArrowCursor);
        QTest::newRow("border's inner edge") << QPoint(8, 150) << int(Qt::ArrowCursor);
    }

    void cursorShowsTheDirection()
    {
        QFETCH(QPoint, at);
        QFETCH(int, shape);

        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        scene.window.setCursor(Qt::WaitCursor);
        scene.pointer.moveTo(scene.global(at.x(), at.y()));
        QCOMPARE(int(scene.window.cursor().shape()), shape);
        QCOMPARE(scene.window.geometry(), QRect(300, 200, 400, 300));
    }

    void resizeSwitchedOff()
    {
        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        scene.helper.setResizeEnable(false);
        scene.window.setCursor(Qt::WaitCursor);

        scene.pointer.moveTo(scene.global(3, 150));
        QCOMPARE(scene.window.cursor().shape(), Qt::WaitCursor);

        // A press in the border is a press on the border still: it neither resizes nor moves.
        scene.drag(QPoint(3, 150), QPoint(-40, 20));
        QCOMPARE(scene.window.geometry(), QRect(300, 200, 400, 300));
        // The release sets the arrow all the same.
        QCOMPARE(scene.window.cursor().shape(), Qt::ArrowCursor);

        scene.drag(QPoint(200, 150), QPoint(-40, 20));
        QCOMPARE(scene.window.geometry(), QRect(260, 220, 400, 300));
    }

    void moveSwitchedOff()
    {
        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        scene.helper.setMoveEnable(false);
        scene.drag(QPoint(200, 150), QPoint(-40, 20));
        QCOMPARE(scene.window.geometry(), QRect(300, 200, 400, 300));
        scene.drag(QPoint(3, 150), QPoint(-40, 0));
        QCOMPARE(scene.window.geometry(), QRect(260, 200, 440, 300));
    }

    void paddingTakesEffectAtTheNextResize()
    {
        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        scene.helper.setPadding(20);
        scene.pointer.moveTo(scene.global(15, 150));
        QCOMPARE(scene.window.cursor().shape(), Qt::ArrowCursor);

        scene.window.resize(410, 300);
        QTRY_COMPARE(scene.window.width(), 410);
        scene.pointer.moveTo(scene.global(16, 150));
        QCOMPARE(scene.window.cursor().shape(), Qt::SizeHorCursor);
    }

    void pressBeforeTheFirstResizeMoves()
    {
        // Without a resize the border is not known yet: every press takes the inside.
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(300, 200, 400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FramelessWidget helper;
        helper.setWidget(&window);
        QVERIFY(window.hasMouseTracking());
        QVERIFY(window.testAttribute(Qt::WA_Hover));

        Pointer pointer(&window);
        const QPoint start = window.mapToGlobal(QPoint(3, 150));
        pointer.press(start);
        pointer.moveTo(start + QPoint(-20, 10));
        pointer.release(start + QPoint(-20, 10));
        QCOMPARE(window.geometry(), QRect(280, 210, 400, 300));
    }

    void secondWidgetIgnored()
    {
        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        QWidget other;
        scene.helper.setWidget(&other);
        QVERIFY(!other.hasMouseTracking());
        QVERIFY(!other.testAttribute(Qt::WA_Hover));
    }
};

ZEB_TEST(TestMoveWidget)
ZEB_TEST(TestFramelessWidget)
#include "tst_windowhelpers.moc"
