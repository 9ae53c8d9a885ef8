/*
 * Checks a coloured, half-transparent window that appears over the main window while a dialog with
 * a listed object name is shown. The tests give the mask a main window and names, then show, hide
 * or activate ordinary widgets; they never tell the mask directly, so it has to react to the
 * events of other widgets in the application. Showing and hiding take effect at once and are
 * checked without waiting, whereas window activation goes through the window system and is polled.
 */
#include "maskwidget.h"
#include "zebtest.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDialog>
#include <QtTest>

class TestMaskWidget : public QObject
{
    Q_OBJECT

private:
    // A main window at (100, 80) of 400 x 300, and a mask listing two dialogs.
    struct Scene
    {
        QWidget main;
        // Declared after main and so destroyed before it: the mask does not outlive its main
        // window in tests that use a Scene.
        MaskWidget mask;

        Scene()
        {
            main.setObjectName(QStringLiteral("frmMain"));
            main.setGeometry(100, 80, 400, 300);
            main.show();
            mask.setMainWidget(&main);
            mask.setDialogNames({QStringLiteral("frmConfig"), QStringLiteral("frmAbout")});
        }
    };

    static void named(QWidget *widget, const char *name) { widget->setObjectName(QLatin1String(name)); }

private Q_SLOTS:
    void setUp()
    {
        MaskWidget mask;
        QVERIFY(mask.isHidden());
        // Qt keeps the opacity in 255ths.
        QCOMPARE(qRound(mask.windowOpacity() * 255), int(0.7 * 255));
        QCOMPARE(mask.palette().color(QPalette::Window), QColor(0, 0, 0, 255));
        QVERIFY(mask.windowFlags().testFlag(Qt::FramelessWindowHint));
        // The window type is a group of bits beside the hints, so it is masked out before being
        // compared as a whole.
        QCOMPARE(mask.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(mask.geometry(), QApplication::desktop()->geometry());
    }

    void listedDialogBringsTheMask()
    {
        Scene scene;
        // Waits until the window system has shown the main window, because its geometry is
        // compared with the mask's below.
        QVERIFY(QTest::qWaitForWindowExposed(&scene.main));
        QDialog dialog;
        named(&dialog, "frmConfig");
        dialog.show();
        QVERIFY(scene.mask.isVisible());
        // It covers the main window's client area, with the dialog in front of it.
        QCOMPARE(scene.mask.geometry(), scene.main.geometry());
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);

        dialog.hide();
        QVERIFY(scene.mask.isHidden());
    }

    void otherNamesLeaveItHidden_data()
    {
        QTest::addColumn<QString>("name");

        QTest::newRow("not listed") << QStringLiteral("frmOther");
        // Names are compared with case, so this differs from the listed "frmConfig".
        QTest::newRow("other capitalisation") << QStringLiteral("FrmConfig");
        QTest::newRow("no name") << QString();
    }

    void otherNamesLeaveItHidden()
    {
        QFETCH(QString, name);

        Scene scene;
        QDialog dialog;
        dialog.setObjectName(name);
        dialog.show();
        QVERIFY(scene.mask.isHidden());
    }

    void anyListedWidgetCounts()
    {
        Scene scene;
        // A plain child widget, neither a dialog nor a window, triggers the mask just as well: the
        // object name alone decides.
        QWidget panel(&scene.main);
        named(&panel, "frmAbout");
        panel.show();
        QVERIFY(scene.mask.isVisible());
        panel.hide();
        QVERIFY(scene.mask.isHidden());
    }

    void hidingAnyListedDialogHidesIt()
    {
        Scene scene;
        QDialog config;
        named(&config, "frmConfig");
        QDialog about;
        named(&about, "frmAbout");
        config.show();
        about.show();
        QVERIFY(scene.mask.isVisible());
        // The mask keeps no count of open dialogs. The first listed one to hide takes it away,
        // even though the other is still visible.
        about.hide();
        QVERIFY(scene.mask.isHidden());
        QVERIFY(config.isVisible());
    }

    void withoutMainWindowCoversTheDesktop()
    {
        MaskWidget mask;
        mask.setDialogNames({QStringLiteral("frmConfig")});
        QDialog dialog;
        named(&dialog, "frmConfig");
        dialog.show();
        QVERIFY(mask.isVisible());
        QCOMPARE(mask.geometry(), QApplication::desktop()->geometry());
    }

    // The mask outlives the windows it covers: a main window deleted first reads as none,
    // also when another window is activated while the mask shows.
    void mainWindowClosedFirst()
    {
        MaskWidget mask;
        mask.setDialogNames({QStringLiteral("frmConfig")});
        {
            QWidget main;
            main.setGeometry(10, 10, 200, 100);
            // The address handed over here goes stale at the closing brace, before the dialog is
            // shown, so the mask has to notice the deletion by itself.
            mask.setMainWidget(&main);
        }
        QDialog dialog;
        named(&dialog, "frmConfig");
        dialog.show();
        QVERIFY(mask.isVisible());
        QCOMPARE(mask.geometry(), QApplication::desktop()->geometry());
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }

    void activatingTheMainWindowBringsTheMaskForward()
    {
        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.main));
        QDialog dialog;
        named(&dialog, "frmConfig");
        dialog.show();
        // The dialog must be active first; otherwise its late activation could arrive after the
        // main window's and upset the check that follows.
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);

        scene.main.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &scene.mask);
    }

    void colourAndOpacity()
    {
        Scene scene;
        QDialog dialog;
        named(&dialog, "frmConfig");
        dialog.show();
        scene.mask.setBgColor(QColor(0, 0, 160));
        scene.mask.setOpacity(1.0);
        QCOMPARE(scene.mask.windowOpacity(), 1.0);
        // grab() paints the widget itself into a pixmap, so the sampled colour does not depend on
        // what lies behind the window.
        const QImage image = scene.mask.grab().toImage();
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, 200, 150), QColor(0, 0, 160), 0);
        // The palette has a colour per state, and the mask is often not the active window, so the
        // colour must be set for the inactive and disabled groups as well.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(scene.mask.palette().color(group, QPalette::Window), QColor(0, 0, 160));
        }
    }

    void singleInstance()
    {
        QVERIFY(MaskWidget::Instance());
        QCOMPARE(MaskWidget::Instance(), MaskWidget::Instance());
        QCOMPARE(MaskWidget::Instance()->parent(), nullptr);
        // Asking for the shared instance must not show it; only a listed widget does.
        QVERIFY(MaskWidget::Instance()->isHidden());
    }
};

ZEB_TEST(TestMaskWidget)
#include "tst_maskwidget.moc"
