/*
 * Exercises TrayIcon through the QSystemTrayIcon it keeps as a child: loading the icon, the menu,
 * activation and the ways to exit. User actions are imitated by triggering menu entries and
 * emitting the child's signals, so nearly all of it works without a tray host. The exit tests run
 * the application's real event loop and tell by its exit code who ended it: 0 is the tray icon, 7
 * the test's own time limit. An exit or closeAll removes the child icon, so tests that look at it
 * afterwards hold it in a QPointer.
 */
#include "picturebytes.h"
#include "pipewatch.h"
#include "trayicon.h"
#include "zebtest.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestTrayIcon : public QObject
{
    Q_OBJECT

private:
    // Gives null once the tray icon has been closed.
    static QSystemTrayIcon *icon(TrayIcon *tray) { return tray->findChild<QSystemTrayIcon *>(); }

    // Needs a context menu, which exists only after setMainWidget.
    static QStringList entries(QSystemTrayIcon *icon)
    {
        QStringList texts;
        for (const QAction *action : icon->contextMenu()->actions()) {
            texts << action->text();
        }
        return texts;
    }

    // Runs the application's own event loop with `action` triggered from it; returns the
    // loop's exit code, 7 when nothing ended it within half a second.
    static int runApplication(QAction *action)
    {
        // A zero timer fires only once the loop is running. Triggered before exec(), a request to
        // quit would have no loop to end.
        QTimer::singleShot(0, action, &QAction::trigger);
        QTimer::singleShot(500, qApp, [] { QCoreApplication::exit(7); });
        return QCoreApplication::exec();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            // A skip in initTestCase skips all the tests of the class, whereas the missing tray
            // host below is only reported.
            QSKIP("needs an X display (run under Xvfb)");
        }
        if (!QSystemTrayIcon::isSystemTrayAvailable()) {
            qInfo("no system tray host on this display: the icon cannot be shown; the menu, "
                  "activation and exit paths are checked without it");
        }
    }

    void startsHidden()
    {
        TrayIcon tray;
        QSystemTrayIcon *trayIcon = icon(&tray);
        QVERIFY(trayIcon);
        // The parent link is also what lets icon() find the child and what deletes it along with
        // the tray.
        QCOMPARE(trayIcon->parent(), &tray);
        QVERIFY(!tray.getVisible());
        QCOMPARE(trayIcon->contextMenu(), nullptr);

        tray.setIcon(QStringLiteral(":/ico/tiledbg.png"));
        tray.setToolTip(QStringLiteral("托盘提示"));
        QVERIFY(!trayIcon->icon().isNull());
        QCOMPARE(trayIcon->toolTip(), QStringLiteral("托盘提示"));
        tray.setVisible(true);
        QVERIFY(tray.getVisible());
        tray.setVisible(false);
        QVERIFY(!tray.getVisible());
    }

    void showsInTheTray()
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable()) {
            QSKIP("no system tray host on this display");
        }
        TrayIcon tray;
        tray.setIcon(QStringLiteral(":/ico/tiledbg.png"));
        tray.setVisible(true);
        // The tray host takes the icon in some time after setVisible, so the geometry is polled
        // rather than read once.
        QTRY_VERIFY(!icon(&tray)->geometry().isEmpty());
    }

    void iconFromAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("picture") << "picture";
        QTest::newRow("icon of two sizes") << "icon";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("picture declaring 40000 x 40000") << "huge";
        QTest::newRow("animated gif of three frames") << "film";
    }

    // An icon file gives the tray what Qt's own loader gives it, pixel for pixel and size for
    // size; an animated GIF its first frame alone (its frames are no sizes of one icon); a
    // named pipe is not waited on and a picture past the bounds is not decoded: both give no
    // icon.
    void iconFromAFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(kind == "icon" ? QStringLiteral("tray.ico")
                                              : kind == "film" ? QStringLiteral("tray.gif")
                                                               : QStringLiteral("tray.png"));
        // Stays null for the other kinds, which is how the check further down knows whether there
        // is a pipe to ask about. It has to live until setIcon has returned.
        std::unique_ptr<ZebTest::PipeWatch> pipe;
        if (kind == "pipe") {
            pipe.reset(new ZebTest::PipeWatch(path));
            QVERIFY(pipe->isValid());
        } else if (kind == "huge") {
            // At four bytes a pixel, a picture of this size would take 6.4 GB once decoded.
            QVERIFY(ZebTest::writeBytes(path, ZebTest::pngDeclaring(QSize(40000, 40000))));
        } else if (kind == "film") {
            QVERIFY(ZebTest::writeBytes(path, ZebTest::gifFrames({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)})));
        } else {
            QImage picture(24, 20, QImage::Format_ARGB32);
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    // Gives neighbouring pixels different colours and makes every fourth diagonal
                    // partly transparent, so that swapped axes, lost alpha or another scaling
                    // would show. The largest values are 230 and 228, so no channel overflows.
                    picture.setPixel(x, y, qRgba(x * 10, y * 12, 90, (x + y) % 4 == 0 ? 100 : 255));
                }
            }
            if (kind == "picture") {
                QVERIFY(picture.save(path));
            } else {
                // Two sizes in one file, as icons come.
                QByteArray pngs[2];
                for (int i = 0; i < 2; ++i) {
                    QFile png(dir.filePath(QStringLiteral("%1.png").arg(i)));
                    // Gives 16 x 16 and 32 x 32, the sizes named to iconOf below. scaled() ignores
                    // the aspect ratio by default, so the 24 x 20 picture becomes square.
                    QVERIFY(picture.scaled(QSize(16, 16) * (i + 1)).save(png.fileName()));
                    QVERIFY(png.open(QIODevice::ReadOnly));
                    pngs[i] = png.readAll();
                }
                // Closed, and so written out, when this block ends, which is before setIcon reads
                // the path.
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(ZebTest::iconOf({pngs[0], pngs[1]}, {16, 32}));
            }
        }

        TrayIcon tray;
        tray.setIcon(path);
        const QIcon shown = icon(&tray)->icon();
        if (pipe) {
            // Asked before anything else about the icon: a null icon alone would not show that the
            // pipe was left unopened.
            QVERIFY2(!pipe->blocked(), "the tray icon opened the pipe");
        }
        if (kind == "pipe" || kind == "huge") {
            QVERIFY(shown.isNull());
            return;
        }
        if (kind == "film") {
            // One size of 1 x 1 and red, the first frame's colour: green and blue, the later
            // frames, must not turn up as further sizes.
            QCOMPARE(shown.availableSizes(), QList<QSize>{QSize(1, 1)});
            QCOMPARE(shown.pixmap(16, 16).toImage().pixel(0, 0), qRgb(255, 0, 0));
            return;
        }
        const QIcon qtOwn(path);
        QCOMPARE(shown.availableSizes(), qtOwn.availableSizes());
        // 16 and 32 are stored in the icon file, 22 lies between them and 64 is larger than
        // either, so the choice of size and the scaling are compared as well.
        for (const int side : {16, 22, 32, 64}) {
            QCOMPARE(shown.pixmap(side, side).toImage(), qtOwn.pixmap(side, side).toImage());
        }
    }

    void menuGoesWithTheTray()
    {
        QWidget main;
        // Becomes null when the menu is deleted. The main widget is declared outside the inner
        // block and still exists then, so only the end of the tray can have deleted the menu.
        QPointer<QMenu> menu;
        {
            TrayIcon tray;
            tray.setMainWidget(&main);
            menu = icon(&tray)->contextMenu();
            QVERIFY(menu);
        }
        QVERIFY(!menu);
    }

    void menuRestoresTheMainWindow()
    {
        TrayIcon tray;
        QWidget main;
        main.resize(200, 100);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        tray.setMainWidget(&main);

        QSystemTrayIcon *trayIcon = icon(&tray);
        QVERIFY(trayIcon->contextMenu());
        QCOMPARE(entries(trayIcon), (QStringList{QStringLiteral("主界面"), QStringLiteral("退出")}));

        main.showMinimized();
        // Minimising goes through the window manager and has to be waited for; the restore is
        // visible in the widget's state at once.
        QTRY_VERIFY(main.isMinimized());
        // Entry 0 brings back the main window, entry 1 is the exit.
        trayIcon->contextMenu()->actions().at(0)->trigger();
        QVERIFY(!main.isMinimized());

        // Each call appends another pair; the menu is never cleared.
        tray.setMainWidget(&main);
        QCOMPARE(entries(trayIcon).size(), 4);
    }

    void activation_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("restores");

        // Only a click and a double click restore the window. The other reasons must leave it
        // minimised, the context menu above all, as that opens on its own.
        QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << true;
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
        QTest::newRow("context menu") << int(QSystemTrayIcon::Context) << false;
        QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << false;
    }

    void activation()
    {
        QFETCH(int, reason);
        QFETCH(bool, restores);

        TrayIcon tray;
        // Before a main window is set, activation does nothing.
        Q_EMIT icon(&tray)->activated(QSystemTrayIcon::ActivationReason(reason));

        QWidget main;
        main.resize(200, 100);
        main.showMinimized();
        QTRY_VERIFY(main.isMinimized());
        tray.setMainWidget(&main);
        // Emitting the child's signal takes the place of a real click, so this works without a
        // tray host.
        Q_EMIT icon(&tray)->activated(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(main.isMinimized(), !restores);
    }

    void exitEndsTheEventLoop()
    {
        TrayIcon tray;
        QWidget main;
        tray.setMainWidget(&main);
        // The icon is deleted while the loop runs; a plain pointer would dangle at the check
        // below.
        QPointer<QSystemTrayIcon> trayIcon = icon(&tray);
        QSignalSpy exits(&tray, &TrayIcon::trayIconExit);

        // No setExitDirect call comes first, so this is the default: the exit entry ends the loop
        // itself, with code 0, and does not emit trayIconExit.
        QCOMPARE(runApplication(trayIcon->contextMenu()->actions().at(1)), 0);
        QCOMPARE(exits.count(), 0);
        // The icon went at the loop's last pass.
        QVERIFY(!trayIcon);
        QVERIFY(!tray.getVisible());
    }

    void exitOnlySignals()
    {
        TrayIcon tray;
        tray.setExitDirect(false);
        QWidget main;
        tray.setMainWidget(&main);
        QSignalSpy exits(&tray, &TrayIcon::trayIconExit);

        // 7 is the time limit's code: the entry left the loop running and only told the listener,
        // once.
        QCOMPARE(runApplication(icon(&tray)->contextMenu()->actions().at(1)), 7);
        QCOMPARE(exits.count(), 1);
        QVERIFY(icon(&tray));
    }

    void exitEntryKeepsWhatItWasBuiltWith()
    {
        TrayIcon tray;
        QWidget main;
        tray.setMainWidget(&main);
        tray.setExitDirect(false);
        tray.setMainWidget(&main);
        const QList<QAction *> actions = icon(&tray)->contextMenu()->actions();
        // Entries 0 and 1 are from the first call, 2 and 3 from the second, so the exits are at 1
        // and 3.
        QCOMPARE(actions.size(), 4);
        QSignalSpy exits(&tray, &TrayIcon::trayIconExit);

        // The second pair was built with the new setting, the first keeps the old one.
        QCOMPARE(runApplication(actions.at(3)), 7);
        QCOMPARE(exits.count(), 1);
        QCOMPARE(runApplication(actions.at(1)), 0);
        // Still 1: the direct exit added no signal of its own, although the setting is now off.
        QCOMPARE(exits.count(), 1);
    }

    void nothingTouchesTheIconAfterCloseAll()
    {
        TrayIcon tray;
        QWidget main;
        tray.setIcon(QStringLiteral(":/ico/tiledbg.png"));
        tray.setVisible(true);
        tray.setMainWidget(&main);
        QPointer<QSystemTrayIcon> trayIcon = icon(&tray);
        // Queued so that closeAll runs inside the loop it has to end.
        QTimer::singleShot(0, &tray, &TrayIcon::closeAll);
        QTimer::singleShot(500, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!trayIcon);

        // Every operation after the end is harmless.
        QVERIFY(!tray.getVisible());
        // With the icon gone the request has no effect, and getVisible stays false below.
        tray.setVisible(true);
        tray.setIcon(QStringLiteral(":/ico/tiledbg.png"));
        tray.setToolTip(QStringLiteral("gone"));
        tray.showMessage(QStringLiteral("标题"), QStringLiteral("消息"));
        tray.setMainWidget(&main);
        QVERIFY(!tray.getVisible());
        // A second closeAll finds no icon left, yet must still end the loop with 0 rather than
        // leave it to the time limit.
        QTimer::singleShot(0, &tray, &TrayIcon::closeAll);
        QTimer::singleShot(500, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void messageDefaults()
    {
        TrayIcon tray;
        tray.setIcon(QStringLiteral(":/ico/tiledbg.png"));
        tray.setVisible(true);
        // The slot also takes two or three arguments.
        QVERIFY(QMetaObject::invokeMethod(&tray, "showMessage", Q_ARG(QString, QStringLiteral("标题")),
                                          Q_ARG(QString, QStringLiteral("消息"))));
        QVERIFY(QMetaObject::invokeMethod(&tray, "showMessage", Q_ARG(QString, QStringLiteral("标题")),
                                          Q_ARG(QString, QStringLiteral("消息")),
                                          Q_ARG(QSystemTrayIcon::MessageIcon, QSystemTrayIcon::Warning)));
    }

    void singleInstance()
    {
        QVERIFY(TrayIcon::Instance());
        QCOMPARE(TrayIcon::Instance(), TrayIcon::Instance());
        // Without a parent, no other object deletes the shared instance along with itself.
        QCOMPARE(TrayIcon::Instance()->parent(), nullptr);
    }
};

ZEB_TEST(TestTrayIcon)
#include "tst_trayicon.moc"
