/*
 * Drives the GIF recorder widget from outside, the way a user would, and checks the files it
 * leaves behind. The tests fill the input fields by object name, call the slots by name and read
 * labels and the button back as the visible state. The slot record works as a switch, so a test
 * calls it once to start and again to stop, with one saveImage call between them for each wanted
 * frame. A painted patch under the recorder's hole gives known pixels to compare with the decoded
 * GIF. Files go to one temporary folder, and finished recordings are reported to a shared URL
 * catcher.
 */
#include "fulldisk.h"
#include "gifcheck.h"
#include "gifwidget.h"
#include "pipewatch.h"
#include "screenpatch.h"
#include "zebtest.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

// Receives what the recorder hands to the desktop services instead of a real viewer.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Holds the URLs in order of arrival, so a comparison with a list also catches a file that was
    // opened twice.
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

// Needs an X display because the recorder reads real screen pixels; without one initTestCase skips
// the whole class.
class TestGifWidget : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests of the class, so each test picks its own file name to keep its existence
    // checks independent.
    QTemporaryDir dir;
    UrlCatcher catcher;

    // Looks for a line edit first, then a label, and takes a button as the last resort. The name
    // must belong to one of the three, since the last lookup is dereferenced without a check.
    static QString text(GifWidget *widget, const char *name)
    {
        if (QLineEdit *edit = widget->findChild<QLineEdit *>(QLatin1String(name))) {
            return edit->text();
        }
        if (QLabel *label = widget->findChild<QLabel *>(QLatin1String(name))) {
            return label->text();
        }
        return widget->findChild<QPushButton *>(QLatin1String(name))->text();
    }

    // Works on line edits only. setText also changes a read-only field, which
    // keepsItsSizeWhileRecording relies on.
    static void setField(GifWidget *widget, const char *name, const QString &value)
    {
        widget->findChild<QLineEdit *>(QLatin1String(name))->setText(value);
    }

    // A recorder at (100, 100) whose hole is `hole` pixels large, shown on the screen.
    static void showRecorder(GifWidget *widget, const QSize &hole)
    {
        widget->move(100, 100);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        // The width field counts both side borders while the height field counts the hole alone.
        // With a border of 3, a hole of 320 by 120 is entered as 326 and 120.
        setField(widget, "txtWidth", QString::number(hole.width() + 2 * widget->getBorderWidth()));
        setField(widget, "txtHeight", QString::number(hole.height()));
        ZebTest::invoke(widget, "resizeForm");
        // Lets pending resize and paint events run before the caller measures the hole or covers
        // it with a patch.
        QCoreApplication::processEvents();
    }

    // Reverses the sum of showRecorder, for example 326 - 2 * 3 = 320, and maps the hole's corner
    // to screen coordinates. The 35 must match the distance from the widget's top to its hole, or
    // the patch would sit beside the recorded area.
    static QRect holeOnScreen(GifWidget *widget)
    {
        const int border = widget->getBorderWidth();
        const QSize hole(text(widget, "txtWidth").toInt() - 2 * border, text(widget, "txtHeight").toInt());
        return QRect(widget->mapToGlobal(QPoint(border, 35)), hole);
    }

    // Despite the parameter names, right fills only the upper right quarter and left the other
    // three. For 320 by 120 that quarter is x 160 to 319 and y 0 to 59, so a picture that is
    // flipped or shifted no longer matches.
    static QImage patchPicture(const QSize &size, QRgb left, QRgb right)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(left);
        for (int y = 0; y < size.height() / 2; ++y) {
            for (int x = size.width() / 2; x < size.width(); ++x) {
                image.setPixel(x, y, right);
            }
        }
        return image;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!ScreenPatch::onX11()) {
            QSKIP("needs an X display (run under Xvfb)");
        }
        // Qt calls the catcher's slot open for file URLs from here on, so no viewer starts during
        // the tests.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    }

    // Runs before each test function and each data row, so an earlier recording's URL can't count
    // for the next one.
    void init() { catcher.urls.clear(); }

    void singleInstance()
    {
        QVERIFY(GifWidget::Instance());
        QCOMPARE(GifWidget::Instance(), GifWidget::Instance());
    }

    void recordsTheHole()
    {
        GifWidget widget;
        showRecorder(&widget, QSize(320, 120));
        QCOMPARE(text(&widget, "txtWidth"), QStringLiteral("326"));
        QCOMPARE(text(&widget, "txtHeight"), QStringLiteral("120"));

        const QRect hole = holeOnScreen(&widget);
        ScreenPatch patch(hole);
        patch.showPicture(patchPicture(hole.size(), qRgb(200, 40, 40), qRgb(40, 40, 200)));

        const QString file = dir.filePath(QStringLiteral("hole.gif"));
        widget.setFileName(file);
        setField(&widget, "txtFps", QStringLiteral("20"));
        ZebTest::invoke(&widget, "record");
        QCOMPARE(text(&widget, "btnStart"), QStringLiteral("停止"));
        // 20 frames a second gives 1000 / 20 = 50 ms between frames.
        QCOMPARE(widget.findChild<QTimer *>()->interval(), 50);

        // The second picture changes only the upper right quarter and the third changes everything
        // but that quarter. A frame stored as a difference from the one before must therefore
        // still compose to the full picture.
        const QVector<QImage> pictures{patchPicture(hole.size(), qRgb(200, 40, 40), qRgb(40, 40, 200)),
                                       patchPicture(hole.size(), qRgb(200, 40, 40), qRgb(40, 200, 40)),
                                       patchPicture(hole.size(), qRgb(250, 250, 250), qRgb(40, 200, 40))};
        // Frames are taken by direct calls, after the patch has been repainted, so each picture is
        // recorded once without waiting for the timer.
        for (const QImage &picture : pictures) {
            patch.showPicture(picture);
            ZebTest::invoke(&widget, "saveImage");
        }
        QCOMPARE(text(&widget, "labStatus"), QStringLiteral("正在录制 第 3 帧"));
        ZebTest::invoke(&widget, "record");
        QCOMPARE(text(&widget, "labStatus"), QStringLiteral("录制完成 共 3 帧"));
        QCOMPARE(text(&widget, "btnStart"), QStringLiteral("开始"));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(file)});

        QVector<GifCheck::StrictImage> images;
        // The file has to pass two readers: the strict one reports its first objection as text,
        // and giflib supplies the composed frames compared below.
        const QString problem = GifCheck::readStrict(file, &images);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const GifCheck::Decoded gif = GifCheck::readWithGiflib(file);
        QVERIFY2(gif.error.isEmpty(), qPrintable(gif.error));
        // The logical screen is the hole itself: no unpainted strip.
        QCOMPARE(QSize(gif.width, gif.height), QSize(320, 120));
        QCOMPARE(gif.composed.size(), 3);
        QCOMPARE(gif.loopCount, 0);
        for (int i = 0; i < 3; ++i) {
            // GIF delays count hundredths of a second, so the 50 ms interval is stored as 5.
            QCOMPARE(gif.delays.at(i), 5);
            QCOMPARE(gif.frameSizes.at(i), QSize(320, 120));
            QVERIFY2(gif.composed.at(i) == pictures.at(i), qPrintable(QStringLiteral("frame %1").arg(i)));
        }
    }

    // Each row has one bad value and keeps the others valid, so the message shows which check
    // refused it. The rates 0 and 101 lie just outside the allowed range.
    void refusesBadSettings_data()
    {
        QTest::addColumn<QString>("fps");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message");
        const QString badFps = QStringLiteral("帧率须为 1 到 100 的整数");
        const QString badSize = QStringLiteral("录制区域的宽度和高度须大于 0");
        QTest::newRow("frame rate 0") << "0" << "200" << "100" << badFps;
        QTest::newRow("frame rate 101") << "101" << "200" << "100" << badFps;
        QTest::newRow("frame rate not a number") << "ten" << "200" << "100" << badFps;
        // 6 is exactly the two borders of 3, which leaves a hole 0 pixels wide. The height has no
        // such share, so there 0 itself is the limit.
        QTest::newRow("width only the frame") << "10" << "6" << "100" << badSize;
        QTest::newRow("height 0") << "10" << "200" << "0" << badSize;
        QTest::newRow("height negative") << "10" << "200" << "-5" << badSize;
    }

    void refusesBadSettings()
    {
        QFETCH(QString, fps);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, message);
        GifWidget widget;
        const QString file = dir.filePath(QStringLiteral("refused.gif"));
        widget.setFileName(file);
        setField(&widget, "txtFps", fps);
        setField(&widget, "txtWidth", width);
        setField(&widget, "txtHeight", height);
        ZebTest::invoke(&widget, "record");
        QCOMPARE(text(&widget, "labStatus"), message);
        QCOMPARE(text(&widget, "btnStart"), QStringLiteral("开始"));
        // A refusal has to come before the file is created, so not even an empty one may remain.
        QVERIFY(!QFile::exists(file));
    }

    // All frames of a recording share one size, so neither a direct resize nor resizeForm may
    // change the window until the second record call.
    void keepsItsSizeWhileRecording()
    {
        GifWidget widget;
        showRecorder(&widget, QSize(300, 100));
        const QSize size = widget.size();
        widget.setFileName(dir.filePath(QStringLiteral("fixed.gif")));
        ZebTest::invoke(&widget, "record");

        widget.resize(size + QSize(100, 80));
        QCOMPARE(widget.size(), size);
        // Read-only stops typing but not setText, so the field does hold 500 here and resizeForm
        // itself has to leave the size alone.
        setField(&widget, "txtWidth", QStringLiteral("500"));
        QVERIFY(widget.findChild<QLineEdit *>(QStringLiteral("txtWidth"))->isReadOnly());
        ZebTest::invoke(&widget, "resizeForm");
        QCOMPARE(widget.size(), size);

        ZebTest::invoke(&widget, "record");
        widget.resize(size + QSize(100, 80));
        QCOMPARE(widget.size(), size + QSize(100, 80));
        QVERIFY(!widget.findChild<QLineEdit *>(QStringLiteral("txtWidth"))->isReadOnly());
    }

    // The first three rows must fail when the recording starts, the last two only once data is
    // written. On Linux /dev/full opens normally and fails on writing, so expecting the creation
    // message means the recorder must turn down such a target beforehand.
    void writeFailuresSayTheRecordingFailed_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("message");
        const QString notCreated = QStringLiteral("录制失败：无法创建文件");
        const QString notWritten = QStringLiteral("录制失败：文件写入出错");
        QTest::newRow("unwritable path") << "missing folder" << notCreated;
        QTest::newRow("device") << "device" << notCreated;
        QTest::newRow("named pipe") << "pipe" << notCreated;
        QTest::newRow("full disk, file size limit") << "size limit" << notWritten;
        QTest::newRow("full disk, 64 KB tmpfs") << "tmpfs" << notWritten;
    }

    void writeFailuresSayTheRecordingFailed()
    {
        QFETCH(QString, where);
        QFETCH(QString, message);
        // Both stay null unless the row needs them. Declared before the widget, they are destroyed
        // after it, so the disk or pipe outlasts the recorder that uses it.
        std::unique_ptr<FullDisk> full;
        std::unique_ptr<ZebTest::PipeWatch> pipe;
        QString file = QStringLiteral("/nonexistent-folder/x.gif");
        if (where == "device") {
            file = QStringLiteral("/dev/full");
        } else if (where == "pipe") {
            file = dir.filePath(QStringLiteral("pipe.gif"));
            pipe.reset(new ZebTest::PipeWatch(file));
            QVERIFY(pipe->isValid());
        } else if (where != "missing folder") {
            full.reset(new FullDisk(where == "tmpfs" ? FullDisk::Tmpfs : FullDisk::SizeLimit));
            if (!full->unavailable().isEmpty()) {
                QSKIP(qPrintable(full->unavailable()));
            }
            file = full->path() + QStringLiteral("/film.gif");
            const QString anchor = full->path() + QStringLiteral("/anchor");
            // Opening for writing creates an empty file, and the temporary QFile closes it at the
            // end of the statement, before fill gets the path.
            QFile(anchor).open(QIODevice::WriteOnly);
            QVERIFY(full->fill(anchor, 0));
        }
        GifWidget widget;
        showRecorder(&widget, QSize(200, 60));
        widget.setFileName(file);
        ZebTest::invoke(&widget, "record");
        // In the rows where record already failed, this call must do nothing and leave the failure
        // message standing.
        ZebTest::invoke(&widget, "saveImage");
        if (full) {
            full->release();
            // A recording that breaks off must not leave a partial GIF behind.
            QVERIFY(!QFile::exists(file));
        }
        if (pipe) {
            // Opening a pipe for writing normally waits for a reader, which would freeze the
            // recorder's window, so it must be refused unopened.
            QVERIFY2(!pipe->blocked(), "the recorder opened the pipe");
        }
        QCOMPARE(text(&widget, "labStatus"), message);
        QCOMPARE(text(&widget, "btnStart"), QStringLiteral("开始"));
        QVERIFY(catcher.urls.isEmpty());
    }

    // Closing completes the file as stopping does, but opens no viewer. The widget is only hidden,
    // so its status label can still be read afterwards.
    void closingDuringRecordingFinishesTheFile()
    {
        GifWidget widget;
        showRecorder(&widget, QSize(120, 40));
        const QString file = dir.filePath(QStringLiteral("closed.gif"));
        widget.setFileName(file);
        ZebTest::invoke(&widget, "record");
        ZebTest::invoke(&widget, "saveImage");
        ZebTest::invoke(&widget, "closeAll");
        QVERIFY(!widget.isVisible());
        QVERIFY(catcher.urls.isEmpty());
        QCOMPARE(text(&widget, "labStatus"), QStringLiteral("录制完成 共 1 帧"));

        const GifCheck::Decoded gif = GifCheck::readWithGiflib(file);
        QVERIFY2(gif.error.isEmpty(), qPrintable(gif.error));
        QCOMPARE(gif.composed.size(), 1);
        // The rate field was left untouched, so 10 hundredths of a second correspond to a default
        // of 10 frames a second.
        QCOMPARE(gif.delays.first(), 10);
    }

    void draggingMovesTheWindow()
    {
        GifWidget widget;
        showRecorder(&widget, QSize(200, 60));
        const QPoint start = widget.pos();
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // Built by hand to carry the held left button: a move event names no button of its own and
        // lists the pressed ones separately. From (10, 10) to (40, 30) the window must follow by
        // (30, 20).
        QMouseEvent move(QEvent::MouseMove, QPoint(40, 30), widget.mapToGlobal(QPoint(40, 30)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &move);
        QCOMPARE(widget.pos(), start + QPoint(30, 20));
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    }
};

ZEB_TEST(TestGifWidget)
#include "tst_gifwidget.moc"
