/*
 * Checks a recorder that takes over Qt's message output and writes it to a dated text file or to a
 * network client. SaveLog is a single instance shared by the tests, so init() sets its folder,
 * name, port and output again and starts it, and cleanup() stops it and moves it away from the
 * temporary folder. Between them a test raises messages and reads them back, with fileLines() from
 * the file or with connectClient() and readAvailable() from a socket. The FixedSource supplies the
 * date in the file name.
 */
#include "savelog.h"
#include "fixedsource.h"
#include "fulldisk.h"
#include "pipewatch.h"
#include "zebtest.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Port 0 lets the system choose a free port. The probe closes when the function returns, which
// leaves the number for the recorder to listen on.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class TestSaveLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void messageTypesGiveOneLineEach();
    void fatalMessageReachesTheFile();
    void fileFollowsDateAndName();
    void floodFromEightThreads();
    void messageInsideHandlerDoesNotDeadlock();
    void stopGivesQtOutputBack();
    void networkOutput();
    void newerClientReplacesOlder();
    void noClientFallsBackToFile();
    void messageFromWorkerThreadReachesClient();
    void lineThatDoesNotFitIsNotWritten_data();
    void lineThatDoesNotFitIsNotWritten();
    void pipeInPlaceOfTheLog();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FixedSource> machine;
    QtMessageHandler testHandler = nullptr;
    quint16 port = 0;

    QString logFile(const QString &date = QStringLiteral("2019-12-30")) const
    {
        return dir->path() + QStringLiteral("/t_log_") + date + QStringLiteral(".txt");
    }
    QStringList fileLines(const QString &date = QStringLiteral("2019-12-30")) const;
    std::unique_ptr<QTcpSocket> connectClient();
    QByteArray readAvailable(QTcpSocket *socket, int size, int timeout = 3000);
};

void TestSaveLog::init()
{
    dir.reset(new QTemporaryDir);
    machine.reset(new FixedSource);
    // The test framework has a handler of its own; keep it to put it back afterwards.
    testHandler = qInstallMessageHandler(nullptr);
    // Installing a handler is the way to learn the previous one, so the one just taken out is put
    // back at once; start() comes after that.
    qInstallMessageHandler(testHandler);
    port = freeLoopbackPort();

    SaveLog *log = SaveLog::Instance();
    log->setToNet(false);
    log->setPath(dir->path());
    log->setName(QStringLiteral("t"));
    log->setListenPort(port);
    log->start();
}

void TestSaveLog::cleanup()
{
    SaveLog::Instance()->stop();
    SaveLog::Instance()->setToNet(false);
    // Let the recorder see the test's clients go before the next test counts on it.
    QTest::qWait(50);
    qInstallMessageHandler(testHandler);
    // A new name closes the old file, so the temporary folder can go.
    SaveLog::Instance()->setName(QStringLiteral("closed"));
    SaveLog::Instance()->setPath(QStringLiteral("/nonexistent-folder"));
    // The save gives the recorder occasion to let go of the old file, and in a folder that does
    // not exist it opens no new one.
    SaveLog::Instance()->save(QString());
    machine.reset();
    dir.reset();
}

QStringList TestSaveLog::fileLines(const QString &date) const
{
    QFile file(logFile(date));
    if (!file.open(QIODevice::ReadOnly)) {
        // The marks in angle brackets stand for no file and for a file whose last line is
        // unfinished, which includes an empty one, so a comparison fails with a readable reason.
        return {QStringLiteral("<missing>")};
    }
    const QByteArray bytes = file.readAll();
    if (!bytes.endsWith('\n')) {
        return {QStringLiteral("<no line end>")};
    }
    // Files are in the locale's encoding, unlike the UTF-8 that a network client gets.
    QString text = QTextCodec::codecForLocale()->toUnicode(bytes);
    // Without this the split would add an empty line at the end: "a\nb\n" gives two lines, not
    // three.
    text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// Connects a client and waits until the recorder sends to it rather than to the file.
std::unique_ptr<QTcpSocket> TestSaveLog::connectClient()
{
    std::unique_ptr<QTcpSocket> socket(new QTcpSocket);
    socket->connectToHost(QHostAddress::LocalHost, port);
    if (!socket->waitForConnected(2000)) {
        return nullptr;
    }
    // Probes that still go to a file go to one of their own.
    SaveLog::Instance()->setName(QStringLiteral("probe"));
    bool accepted = false;
    // A connection can succeed before the recorder has accepted it, so probes are saved until one
    // arrives: at most 200 tries of 10 ms, about two seconds.
    for (int attempt = 0; attempt < 200 && !accepted; ++attempt) {
        QCoreApplication::processEvents();
        SaveLog::Instance()->save(QStringLiteral("probe"));
        accepted = socket->waitForReadyRead(10);
    }
    SaveLog::Instance()->setName(QStringLiteral("t"));
    // Takes the probe text out of the socket, so that a test reads its own messages alone.
    socket->readAll();
    return accepted ? std::move(socket) : nullptr;
}

QByteArray TestSaveLog::readAvailable(QTcpSocket *socket, int size, int timeout)
{
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    // Ends at the size asked for or at the timeout, and may return more or less than that size.
    // The recorder lives in this thread too, so its events are processed here along with the
    // client's.
    while (received.size() < size && clock.elapsed() < timeout) {
        QCoreApplication::processEvents();
        if (socket->bytesAvailable() || socket->waitForReadyRead(20)) {
            received += socket->readAll();
        }
    }
    return received;
}

void TestSaveLog::messageTypesGiveOneLineEach()
{
    qDebug("debug %d", 1);
    qInfo() << "info";
    qWarning("warning");
    qCritical("critical");
    qDebug("%s", "");
    qDebug("中文 text");
    SaveLog::Instance()->save(QStringLiteral("direct"));

    // Only the message text: no type, no time stamp, no source position.
    QCOMPARE(fileLines(), QStringList({QStringLiteral("debug 1"), QStringLiteral("info"), QStringLiteral("warning"),
                                       QStringLiteral("critical"), QString(), QStringLiteral("中文 text"),
                                       QStringLiteral("direct")}));
}

void TestSaveLog::fatalMessageReachesTheFile()
{
    // A fatal message ends the process that raises it, so it has to happen in a program of its
    // own.
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(ZEB_SAVELOG_FATAL), {dir->path()});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QFile file(dir->path() + QStringLiteral("/fatal_log_") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
               + QStringLiteral(".txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("before the end\nfatal 42\n"));
}

void TestSaveLog::fileFollowsDateAndName()
{
    qDebug("before midnight");
    // The date is taken when a message is recorded, so the next one opens a new file and the old
    // one keeps what it had.
    machine->clock = QDateTime(QDate(2019, 12, 31), QTime(0, 0, 1));
    qDebug("after midnight");
    QCOMPARE(fileLines(), QStringList({QStringLiteral("before midnight")}));
    QCOMPARE(fileLines(QStringLiteral("2019-12-31")), QStringList({QStringLiteral("after midnight")}));

    // An existing file is continued, never truncated.
    SaveLog::Instance()->setName(QStringLiteral("other"));
    qDebug("other name");
    SaveLog::Instance()->setName(QStringLiteral("t"));
    qDebug("back again");
    QCOMPARE(fileLines(QStringLiteral("2019-12-31")),
             QStringList({QStringLiteral("after midnight"), QStringLiteral("back again")}));
    QVERIFY(QFile::exists(dir->path() + QStringLiteral("/other_log_2019-12-31.txt")));
}

// Raises count messages from a thread of its own, with the numbers that let a reader find which
// are missing or doubled. It has to be waited for before it is destroyed, as with any QThread.
class Flooder : public QThread
{
public:
    Flooder(int id, int count) : id(id), count(count) {}
    void run() override
    {
        for (int i = 0; i < count; ++i) {
            qDebug("thread %d message %d with some padding to make lines long enough to tear", id, i);
        }
    }

private:
    int id;
    int count;
};

void TestSaveLog::floodFromEightThreads()
{
    const int threads = 8;
    const int count = 2000;
    std::vector<std::unique_ptr<Flooder>> flooders;
    for (int id = 0; id < threads; ++id) {
        flooders.emplace_back(new Flooder(id, count));
    }
    for (auto &flooder : flooders) {
        flooder->start();
    }
    for (auto &flooder : flooders) {
        QVERIFY(flooder->wait(60000));
    }

    const QStringList lines = fileLines();
    QCOMPARE(lines.size(), threads * count);
    QVector<QVector<int>> seen(threads, QVector<int>(count, 0));
    // Anchored at both ends, so a line torn or mixed with another does not match. One digit is
    // enough for threads 0 to 7.
    const QRegularExpression pattern(QStringLiteral("^thread (\\d) message (\\d+) with some padding to make lines long enough to tear$"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = pattern.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const int id = match.captured(1).toInt();
        const int index = match.captured(2).toInt();
        QVERIFY(id < threads && index < count);
        ++seen[id][index];
    }
    for (int id = 0; id < threads; ++id) {
        // Every message is seen exactly once: a lost one would count 0, a doubled one 2. The order
        // between threads is free.
        QCOMPARE(seen[id].count(1), count);
    }
}

void TestSaveLog::messageInsideHandlerDoesNotDeadlock()
{
    // A slot that raises a message while a message is being recorded, on the same thread.
    SaveLog::Instance()->setToNet(true);
    std::unique_ptr<QTcpSocket> client = connectClient();
    QVERIFY(client);
    int calls = 0;
    // A direct connection runs the slot inside the emission, on the thread that is recording. One
    // call shows that the inner message does not emit again, which would recurse without end.
    QMetaObject::Connection echo = connect(SaveLog::Instance(), &SaveLog::send, this, [&calls]() {
        ++calls;
        qWarning("raised inside the handler");
    }, Qt::DirectConnection);
    qDebug("outer");
    disconnect(echo);
    QCOMPARE(calls, 1);
    QCOMPARE(readAvailable(client.get(), 5), QByteArray("outer"));
}

void TestSaveLog::stopGivesQtOutputBack()
{
    qDebug("recorded");
    SaveLog::Instance()->stop();
    qDebug("not recorded");
    QCOMPARE(fileLines(), QStringList({QStringLiteral("recorded")}));
}

void TestSaveLog::networkOutput()
{
    // No port is open before network output is switched on.
    QTcpSocket early;
    early.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(!early.waitForConnected(1000));

    SaveLog::Instance()->setToNet(true);
    std::unique_ptr<QTcpSocket> client = connectClient();
    QVERIFY(client);
    qDebug("first");
    qDebug("%s", "");
    qDebug("第二");
    // Nothing separates messages on the network and an empty one adds nothing: 5 bytes and twice 3
    // bytes of UTF-8 make 11.
    QCOMPARE(readAvailable(client.get(), 11), QByteArray("first") + QStringLiteral("第二").toUtf8());
    QCOMPARE(fileLines(), QStringList({QStringLiteral("<missing>")}));

    // Switched off: the connected client hears nothing more and no new client gets in.
    SaveLog::Instance()->setToNet(false);
    qDebug("to the file");
    QCOMPARE(readAvailable(client.get(), 1, 200), QByteArray());
    QCOMPARE(fileLines(), QStringList({QStringLiteral("to the file")}));
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(!late.waitForConnected(1000));
}

void TestSaveLog::newerClientReplacesOlder()
{
    SaveLog::Instance()->setToNet(true);
    std::unique_ptr<QTcpSocket> first = connectClient();
    QVERIFY(first);
    std::unique_ptr<QTcpSocket> second = connectClient();
    QVERIFY(second);
    qDebug("only for the second");
    QCOMPARE(readAvailable(second.get(), 19), QByteArray("only for the second"));
    // The superseded client is closed by the recorder, not left hanging.
    QTRY_COMPARE_WITH_TIMEOUT(first->state(), QAbstractSocket::UnconnectedState, 3000);
    // Read after the close, so nothing sent earlier can still be on its way.
    QCOMPARE(first->readAll(), QByteArray());
}

void TestSaveLog::noClientFallsBackToFile()
{
    SaveLog::Instance()->setToNet(true);
    qDebug("nobody listens");
    std::unique_ptr<QTcpSocket> client = connectClient();
    QVERIFY(client);
    client->disconnectFromHost();
    client.reset();
    // The recorder may need some events before it knows that the client has gone, so each try
    // saves again and then looks for the text in the file. The comma makes both steps one
    // condition.
    QTRY_VERIFY_WITH_TIMEOUT((SaveLog::Instance()->save(QStringLiteral("gone")),
                              fileLines().last() == QStringLiteral("gone")), 3000);
    QCOMPARE(fileLines().first(), QStringLiteral("nobody listens"));
}

void TestSaveLog::messageFromWorkerThreadReachesClient()
{
    SaveLog::Instance()->setToNet(true);
    std::unique_ptr<QTcpSocket> client = connectClient();
    QVERIFY(client);
    Flooder worker(7, 3);
    worker.start();
    // The main thread is blocked here while the worker records, so recording must not wait for an
    // answer from it.
    QVERIFY(worker.wait(5000));
    const QByteArray expected = "thread 7 message 0 with some padding to make lines long enough to tear"
                                "thread 7 message 1 with some padding to make lines long enough to tear"
                                "thread 7 message 2 with some padding to make lines long enough to tear";
    QCOMPARE(readAvailable(client.get(), expected.size()), expected);
}

void TestSaveLog::lineThatDoesNotFitIsNotWritten_data()
{
    FullDisk::addRows();
}

// A few bytes left on the disk: the message that does not fit is lost whole, so that once
// there is room again the next one is a line of its own.
void TestSaveLog::lineThatDoesNotFitIsNotWritten()
{
    QFETCH(FullDisk::Kind, disk);
    FullDisk full(disk);
    if (!full.unavailable().isEmpty()) {
        QSKIP(qPrintable(full.unavailable()));
    }
    const QString log = full.path() + QStringLiteral("/t_log_2019-12-30.txt");
    const qint64 room = 10;
    QByteArray before = "earlier line\nanother earlier line\n";
    // Brings the file to exactly the size that sizeLeaving() names: the dots, their line end and
    // the 34 bytes of text. For a size of 100 that is 65 + 1 + 34.
    before.prepend(QByteArray(int(full.sizeLeaving(before.size() + 1, room) - before.size() - 1), '.') + '\n');
    {
        // Closed at the end of this block, so the bytes are in the file before the disk is filled
        // and the recorder continues it.
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), qint64(before.size()));
    }
    SaveLog::Instance()->setPath(full.path());
    QVERIFY(full.fill(log, room));

    qDebug("a message longer than the room left on the disk");
    full.release();
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Not even the 10 bytes that would have fitted were left behind, or the next message would
    // join them on one line.
    QCOMPARE(file.readAll(), before);

    qDebug("room again");
    QVERIFY(file.seek(0));
    QCOMPARE(file.readAll(), before + "room again\n");
}

// A named pipe in place of the day's log would hold every thread that raises a message until
// some other process read it: it is a log that cannot be opened, and its messages are lost.
void TestSaveLog::pipeInPlaceOfTheLog()
{
    // Nothing has been recorded yet in this test, so the name is free and the recorder has no file
    // open under it.
    ZebTest::PipeWatch pipe(logFile());
    QVERIFY(pipe.isValid());
    qDebug("not into the pipe");
    SaveLog::Instance()->save(QStringLiteral("nor this"));
    QVERIFY2(!pipe.blocked(), "the recorder opened the pipe");
    QVERIFY(!QFileInfo(logFile()).isFile());
}

ZEB_TEST(TestSaveLog)
#include "tst_savelog.moc"
