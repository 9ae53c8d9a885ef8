#include "zebtest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Every single instance of the library goes with the application, shown or not: a program
// that ends while one is in use ends cleanly, and a second application of the same process
// gets a new instance that works.
class TestInstanceExits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programEndsCleanly_data();
    void programEndsCleanly();
    void recordingEndsWithTheApplication();
};

namespace {

struct Exit {
    int code = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray output;
};

Exit runProgram(const QString &testCase, const QString &mode, const QString &folder)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(ZEB_INSTANCE_EXIT), {testCase, mode, folder});
    Exit exit;
    if (!program.waitForFinished(120000)) {
        program.kill();
        program.waitForFinished();
        exit.output = "did not end: " + program.readAll();
        return exit;
    }
    exit.code = program.exitCode();
    exit.status = program.exitStatus();
    exit.output = program.readAll();
    return exit;
}

} // namespace

void TestInstanceExits::programEndsCleanly_data()
{
    QTest::addColumn<QString>("testCase");
    QTest::addColumn<QString>("mode");

    const char *const instances[] = {"ScreenWidget", "GifWidget", "MaskWidget", "ColorWidget", "TrayIcon",
                                     "FlatUI", "PinYin", "ZhToPY", "LunarCalendarInfo", "NtpClient",
                                     "SaveLog", "SaveRunTime"};
    for (const char *instance : instances) {
        for (const char *mode : {"hidden", "shown", "again"}) {
            QTest::addRow("%s %s", instance, mode) << QString::fromLatin1(instance) << QString::fromLatin1(mode);
        }
    }
    QTest::newRow("ScreenWidget after a failed save, quit")
        << QStringLiteral("ScreenWidget after a failed save") << QStringLiteral("shown");
    QTest::newRow("ScreenWidget after a failed save, again")
        << QStringLiteral("ScreenWidget after a failed save") << QStringLiteral("again");
    QTest::newRow("GifWidget recording, again") << QStringLiteral("GifWidget recording") << QStringLiteral("again");
}

void TestInstanceExits::programEndsCleanly()
{
    QFETCH(QString, testCase);
    QFETCH(QString, mode);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Exit exit = runProgram(testCase, mode, folder.path());
    // 3: an instance outlived its application; 4: an instance did not work.
    QVERIFY2(exit.status == QProcess::NormalExit && exit.code == 0,
             qPrintable(QStringLiteral("exit code %1\n").arg(exit.status == QProcess::NormalExit ? exit.code : -1)
                        + QString::fromLocal8Bit(exit.output)));
    QVERIFY2(!exit.output.contains("Sanitizer") && !exit.output.contains("runtime error"), exit.output.constData());
}

// A recording under way when the application ends is finished: the file ends with the
// trailer of a whole GIF.
void TestInstanceExits::recordingEndsWithTheApplication()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Exit exit = runProgram(QStringLiteral("GifWidget recording"), QStringLiteral("shown"), folder.path());
    QVERIFY2(exit.status == QProcess::NormalExit && exit.code == 0, exit.output.constData());
    QFile gif(folder.filePath(QStringLiteral("record.gif")));
    QVERIFY(gif.open(QIODevice::ReadOnly));
    const QByteArray bytes = gif.readAll();
    QVERIFY(bytes.startsWith("GIF89a"));
    QVERIFY2(bytes.endsWith(';'), bytes.right(16).toHex().constData());
}

ZEB_TEST(TestInstanceExits)
#include "tst_instanceexits.moc"
