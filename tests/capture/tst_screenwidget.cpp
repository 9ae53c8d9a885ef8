/*
 * Checks the screenshot tool on two levels: the selection's arithmetic without any window, then
 * the full-screen overlay with real pixels. For the overlay, a two-coloured patch is put at a
 * known place on the screen, a drag across it is simulated, a save slot is called by name and the
 * written image is compared in size and colour. The patch lives from initTestCase to
 * cleanupTestCase and must be visible before an overlay opens, because the overlay shows and saves
 * what was on the screen. Shots without a chosen name land in the application folder, which the
 * tests keep empty of them.
 */
#include "pipewatch.h"
#include "screenpatch.h"
#include "screenselection_p.h"
#include "screenwidget.h"
#include "zebtest.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

// Needs no display, since the selection works only on points inside a given size.
class TestScreenSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cornersAreOrdered()
    {
        // Both corners are (-1, -1) until a selection has been dragged.
        ScreenSelection selection(QSize(800, 600));
        QCOMPARE(selection.getLeftUp(), QPoint(-1, -1));
        QCOMPARE(selection.getRightDown(), QPoint(-1, -1));
        selection.setStart(QPoint(300, 50));
        QCOMPARE(selection.getLeftUp(), QPoint(-1, -1)); // a press alone changes no corner
        // The drag runs down and to the left, so each corner mixes both points: the smaller x and
        // y give (100, 50), the larger (300, 200).
        selection.setEnd(QPoint(100, 200));
        QCOMPARE(selection.getLeftUp(), QPoint(100, 50));
        QCOMPARE(selection.getRightDown(), QPoint(300, 200));
        // The area excludes its own frame: (101, 51) is the first point inside, while y 200 in the
        // last check is the bottom edge.
        QVERIFY(selection.isInArea(QPoint(101, 51)));
        QVERIFY(!selection.isInArea(QPoint(100, 120))); // on the frame
        QVERIFY(!selection.isInArea(QPoint(200, 200)));
    }

    // All rows start from the selection (3, 10) to (53, 50), which is 50 by 40. The right and
    // bottom limits are the full 800 and 600, so the upper left corner stops at 800 - 50 = 750 and
    // 600 - 40 = 560.
    void moveKeepsTheSize_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QPoint>("leftUp");
        QTest::newRow("free move") << QPoint(10, 20) << QPoint(13, 30);
        QTest::newRow("left edge 3 pixels away") << QPoint(-10, 0) << QPoint(0, 10);
        QTest::newRow("top edge") << QPoint(0, -50) << QPoint(3, 0);
        QTest::newRow("right edge") << QPoint(900, 0) << QPoint(800 - 50, 10);
        QTest::newRow("bottom-right corner") << QPoint(900, 900) << QPoint(750, 600 - 40);
    }

    void moveKeepsTheSize()
    {
        QFETCH(QPoint, offset);
        QFETCH(QPoint, leftUp);
        ScreenSelection selection(QSize(800, 600));
        selection.setStart(QPoint(3, 10));
        selection.setEnd(QPoint(53, 50));
        selection.move(offset);
        QCOMPARE(selection.getLeftUp(), leftUp);
        QCOMPARE(selection.getRightDown(), leftUp + QPoint(50, 40));
        // The start and end points have to move along with the corners, or a later step working
        // from them would bring back the old place.
        QCOMPARE(selection.getStart(), selection.getLeftUp());
        QCOMPARE(selection.getEnd(), selection.getRightDown());

        // Against an edge, further moves that way change nothing.
        selection.move(offset);
        // Only the free row still has room and moves on by (10, 20) to (23, 50); the other four
        // must stay where they are.
        QCOMPARE(selection.getLeftUp() - leftUp, offset == QPoint(10, 20) ? offset : QPoint(0, 0));
    }
};

// Works on the real screen and is skipped without an X display.
class TestScreenWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Covers x 200 to 299 and y 150 to 229 on the screen. The drags and the expected colours are
    // worked out from this place.
    const QRect patchRect{200, 150, 100, 80};

    // Follows Qt's rules for mouse events: a move names no button but lists the left one as held,
    // and a release names the left one but no longer lists it. sendEvent delivers at once, so the
    // effect can be checked on return.
    static void mouse(QWidget *widget, QEvent::Type type, const QPoint &pos)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    // Passes through the midpoint, so the overlay sees a drag in progress and not just one jump to
    // the end.
    static void select(QWidget *widget, const QPoint &from, const QPoint &to)
    {
        mouse(widget, QEvent::MouseButtonPress, from);
        mouse(widget, QEvent::MouseMove, (from + to) / 2);
        mouse(widget, QEvent::MouseMove, to);
        mouse(widget, QEvent::MouseButtonRelease, to);
    }

    // Blue on the left half and red on the right, so a shot that is shifted sideways or mirrored
    // shows in its corner colours.
    static QImage patchPicture(const QSize &size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(qRgb(220, 30, 30));
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width() / 2; ++x) {
                image.setPixel(x, y, qRgb(30, 30, 220));
            }
        }
        return image;
    }

    // Returns bare file names of area and whole-screen shots; callers must put the application
    // folder in front.
    static QStringList savedShots()
    {
        return QDir(QCoreApplication::applicationDirPath())
            .entryList({QStringLiteral("screen_*.png"), QStringLiteral("full_*.png")}, QDir::Files);
    }

    static void removeSavedShots()
    {
        for (const QString &name : savedShots()) {
            QFile::remove(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
        }
    }

    // Covers the primary screen exactly. With that screen at the origin, widget and screen
    // coordinates agree, and patchRect can be used directly for mouse positions.
    void showOver(ScreenWidget *widget)
    {
        widget->setGeometry(QGuiApplication::primaryScreen()->geometry());
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
    }

    // A pointer because the patch can only be made once initTestCase has found an X display. It
    // stays null when the tests are skipped, which init checks for and delete accepts.
    ScreenPatch *patch = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        if (!ScreenPatch::onX11()) {
            QSKIP("needs an X display (run under Xvfb)");
        }
        // Shots left by an interrupted run would upset the tests that count the files.
        removeSavedShots();
        patch = new ScreenPatch(patchRect);
        patch->showPicture(patchPicture(patchRect.size()));
    }

    // The overlay of the previous test has just left the screen: let the patch paint
    // what it uncovered before the next overlay photographs it.
    void init()
    {
        if (patch) {
            patch->showPicture(patchPicture(patchRect.size()));
        }
    }

    void cleanupTestCase()
    {
        delete patch;
        removeSavedShots();
    }

    void singleInstance()
    {
        QVERIFY(ScreenWidget::Instance());
        QCOMPARE(ScreenWidget::Instance(), ScreenWidget::Instance());
    }

    void savesTheSelectedArea()
    {
        ScreenWidget widget;
        showOver(&widget);
        // Selects (210, 160) to (270, 200), an area of 60 by 40 that crosses the colour border at
        // x 250.
        select(&widget, patchRect.topLeft() + QPoint(10, 10), patchRect.topLeft() + QPoint(70, 50));

        // Un-veiled inside the area, veiled grey over the rest of the patch.
        const QImage shown = widget.grab().toImage();
        ZEB_COMPARE_COLOR(QColor(shown.pixel(patchRect.topLeft() + QPoint(30, 30))), QColor(30, 30, 220), 0);
        // The veil is grey 160 with an opacity of 200 out of 255. Red 220 under it gives (220 * 55
        // + 160 * 200) / 255 = 172, and 30 gives 131; the tolerance of 2 allows for rounding in
        // the painting.
        ZEB_COMPARE_COLOR(QColor(shown.pixel(patchRect.topLeft() + QPoint(90, 70))),
                          QColor((220 * 55 + 160 * 200) / 255, (30 * 55 + 160 * 200) / 255, (30 * 55 + 160 * 200) / 255), 2);

        ZebTest::invoke(&widget, "saveScreen");
        QVERIFY(!widget.isVisible());
        const QStringList saved = savedShots();
        QCOMPARE(saved.size(), 1);
        QVERIFY(saved.first().startsWith(QLatin1String("screen_")));
        const QImage image(QCoreApplication::applicationDirPath() + QLatin1Char('/') + saved.first());
        // The image is already in memory, so the file can go before the pixel checks; a failure
        // there leaves nothing behind for the next test.
        removeSavedShots();
        QCOMPARE(image.size(), QSize(60, 40));
        ZEB_COMPARE_COLOR(QColor(image.pixel(0, 0)), QColor(30, 30, 220), 0);
        // The last pixel is screen point (269, 199), in the red half, while pixel (0, 0) is (210,
        // 160) in the blue one.
        ZEB_COMPARE_COLOR(QColor(image.pixel(59, 39)), QColor(220, 30, 30), 0);
    }

    void noSelectionSavesNothing_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::newRow("save current") << QByteArray("saveScreen");
        QTest::newRow("save current as") << QByteArray("saveScreenOther");
    }

    // Without a selection the overlay must stay open and explain itself. Both places a shot could
    // land are checked, the application folder and the chosen name.
    void noSelectionSavesNothing()
    {
        QFETCH(QByteArray, slot);
        ScreenWidget widget;
        const QString file = dir.filePath(QStringLiteral("nothing.png"));
        widget.setFileName(file);
        showOver(&widget);
        ZebTest::invoke(&widget, slot.constData());
        QVERIFY(widget.isVisible());
        QVERIFY(savedShots().isEmpty());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(QToolTip::text(), QStringLiteral("没有选择截图区域，未保存"));
    }

    void savesAsChosenName_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QSize>("size");
        const QSize whole = QGuiApplication::primaryScreen()->size();
        // A name without an extension gets .png added, while .PNG in the next row is accepted as
        // it stands. That row also expects the whole screen although an area is selected.
        QTest::newRow("area, no extension") << QByteArray("saveScreenOther") << "area" << "area.png" << QSize(60, 40);
        QTest::newRow("whole, upper-case extension") << QByteArray("saveFullOther") << "whole.PNG" << "whole.PNG" << whole;
    }

    void savesAsChosenName()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QSize, size);
        ScreenWidget widget;
        widget.setFileName(dir.filePath(name));
        showOver(&widget);
        select(&widget, patchRect.topLeft() + QPoint(10, 10), patchRect.topLeft() + QPoint(70, 50));
        ZebTest::invoke(&widget, slot.constData());
        QVERIFY(!widget.isVisible());
        // Naming the format makes Qt read the file as PNG. A missing or unreadable file gives a
        // null image, which fails the size comparison.
        const QImage image(dir.filePath(written), "png");
        QCOMPARE(image.size(), size);
        // Both points are in the blue half: the area's own corner, or the patch's corner within
        // the whole screen.
        ZEB_COMPARE_COLOR(QColor(image.pixel(size == QSize(60, 40) ? QPoint(0, 0) : patchRect.topLeft())),
                          QColor(30, 30, 220), 0);
    }

    void shotThatCannotBeWrittenIsSaid_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::newRow("area as") << QByteArray("saveScreenOther");
        QTest::newRow("whole as") << QByteArray("saveFullOther");
    }

    // A name that is a named pipe is not waited on: nothing is written, the tool tip says so
    // and the overlay stays open for a save elsewhere.
    void shotThatCannotBeWrittenIsSaid()
    {
        QFETCH(QByteArray, slot);
        // Taking the slot's name gives each row a pipe of its own.
        const QString file = dir.filePath(QString::fromLatin1(slot) + QStringLiteral(".png"));
        ZebTest::PipeWatch pipe(file);
        QVERIFY(pipe.isValid());
        ScreenWidget widget;
        widget.setFileName(file);
        showOver(&widget);
        select(&widget, patchRect.topLeft() + QPoint(10, 10), patchRect.topLeft() + QPoint(70, 50));
        ZebTest::invoke(&widget, slot.constData());
        QVERIFY2(!pipe.blocked(), "the screenshot was written to the pipe");
        QVERIFY(widget.isVisible());
        // Asks for a regular file, because the pipe itself may still exist under this name.
        QVERIFY(!QFileInfo(file).isFile());
        QCOMPARE(QToolTip::text(), QStringLiteral("截图未能保存：%1").arg(file));
    }

    void draggingAgainstTheEdgeKeepsTheSize()
    {
        ScreenWidget widget;
        widget.setFileName(dir.filePath(QStringLiteral("edge.png")));
        showOver(&widget);
        select(&widget, QPoint(3, 10), QPoint(53, 50));
        // The press at (20, 20) is inside the selection, so it drags the area instead of starting
        // a new one. The move asks for 10 pixels left where only 3 are free; cutting off just the
        // left edge would shrink the width to 43, while the area must stay 50 by 40.
        mouse(&widget, QEvent::MouseButtonPress, QPoint(20, 20));
        mouse(&widget, QEvent::MouseMove, QPoint(10, 20));
        mouse(&widget, QEvent::MouseButtonRelease, QPoint(10, 20));
        ZebTest::invoke(&widget, "saveScreenOther");
        QCOMPARE(QImage(dir.filePath(QStringLiteral("edge.png"))).size(), QSize(50, 40));
    }
};

ZEB_TEST(TestScreenSelection)
ZEB_TEST(TestScreenWidget)
#include "tst_screenwidget.moc"
