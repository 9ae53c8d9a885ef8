#include "saveruntime.h"
#include "fixedsource.h"
#include "fulldisk.h"
#include "pipewatch.h"
#include "zebtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>
#include <QtTest>

#include <map>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray local(const QString &text)
{
    return QTextCodec::codecForLocale()->fromUnicode(text);
}

const QByteArray Header = local(QStringLiteral("编号\t开始时间\t\t结束时间\t\t已运行时间\r\n"));

QByteArray row(int id, const QString &start, const QString &end, const QString &elapsed)
{
    return local(QStringLiteral("%1\t%2\t%3\t%4\r\n").arg(id).arg(start, end, elapsed));
}

// The header and `rows` rows of earlier runs.  When `size` is given, the first row carries
// a note in a fifth field that makes the table that many bytes long.
QByteArray earlierRuns(int rows, qint64 size = 0)
{
    QByteArray table = Header;
    for (int id = 1; id <= rows; ++id) {
        const QDateTime start(QDate(2019, 1, 1).addDays(id * 10), QTime(8, 0, 0));
        table += row(id, start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     start.addSecs(id * 3600 + 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     QStringLiteral("0 天 %1 时 1 分").arg(id));
    }
    if (size > table.size()) {
        const int endOfFirstRow = table.indexOf("\r\n", Header.size());
        table.insert(endOfFirstRow, '\t' + QByteArray(int(size - table.size() - 1), '-'));
    }
    return table;
}

// A folder in which no new file can be made while it lives, its table writable or not.
// Permissions bind every user but the superuser: a test run by it makes them bind by acting
// as another user meanwhile, where that user can reach the folder.
class NoNewFiles
{
public:
    NoNewFiles(const QString &folder, const QString &table, bool tableWritable) : folder(folder), table(table)
    {
        const QFile::Permissions all = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const QFile::Permissions enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        const QFile::Permissions write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        QFile::setPermissions(table, tableWritable ? all | write : all);
        QFile::setPermissions(folder, all | enter);
        if (::geteuid() == 0) {
            switchedUser = ::seteuid(65534) == 0;
            if (!switchedUser) {
                problem = QStringLiteral("cannot act as another user");
            }
        }
        const int reach = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        if (reach >= 0) {
            ::close(reach);
        } else if (problem.isEmpty()) {
            problem = QStringLiteral("the folder cannot be reached as another user");
        }
        QFile probe(folder + QStringLiteral("/.probe"));
        if (problem.isEmpty() && probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            problem = QStringLiteral("files are still made in a read-only folder");
        }
    }
    ~NoNewFiles()
    {
        if (switchedUser) {
            QVERIFY(::seteuid(0) == 0);
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(table, QFile::ReadOwner | QFile::WriteOwner);
    }
    NoNewFiles(const NoNewFiles &) = delete;
    NoNewFiles &operator=(const NoNewFiles &) = delete;

    QString unavailable() const { return problem; }

private:
    const QString folder;
    const QString table;
    bool switchedUser = false;
    QString problem;
};

} // namespace

class TestSaveRunTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void firstStartWritesHeaderAndRow();
    void numberingContinues_data();
    void numberingContinues();
    void elapsedText_data();
    void elapsedText();
    void saveRewritesOnlyTheLastRow();
    void tablesThatAreNotRewritten_data();
    void tablesThatAreNotRewritten();
    void newYearStartsANewFile();
    void saveIntervalDrivesTheTimer();
    void fullDiskLeavesTheTable_data();
    void fullDiskLeavesTheTable();
    void rowThatDoesNotFitIsNotWritten_data();
    void rowThatDoesNotFitIsNotWritten();
    void pipeInPlaceOfTheTable();
    void noNewFileBesideTheTable_data();
    void noNewFileBesideTheTable();
    void tableThatCannotBeUpdatedIsSaidOnce_data();
    void tableThatCannotBeUpdatedIsSaidOnce();
    void rowThatCannotBeAppendedIsSaidOnce_data();
    void rowThatCannotBeAppendedIsSaidOnce();
    void twoRunsShareTheTable_data();
    void twoRunsShareTheTable();
    void twoRunsIntoTheNewYear();
    void tableHeldByAnotherRunIsLeftAlone();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FixedSource> machine;
    std::unique_ptr<SaveRunTime> recorder;

    QString folder;
    QString appName;

    QString file(int year = 2019) const
    {
        return folder + QStringLiteral("/%1_runtime_%2.txt").arg(appName).arg(year);
    }
    void useFolder(const QString &path)
    {
        folder = path;
        recorder->setPath(path);
    }
    void useName(const QString &name)
    {
        appName = name;
        recorder->setName(name);
    }
    // A name that makes the table's file name as long as a file name may be: a new file
    // named after it, as a replacing write makes beside it, cannot be made.
    void useLongestName()
    {
        useName(QString(255 - int(qstrlen("_runtime_2019.txt")), QLatin1Char('n')));
    }
    QByteArray content(int year = 2019) const;
    void write(const QByteArray &bytes) const;
    // Another run of the program on the same table, made (and so started) at `start`.
    std::unique_ptr<SaveRunTime> runFrom(const QDateTime &start);
};

void TestSaveRunTime::init()
{
    dir.reset(new QTemporaryDir);
    machine.reset(new FixedSource);
    // The start time is taken when the recorder is made.
    recorder.reset(new SaveRunTime);
    useFolder(dir->path());
    useName(QStringLiteral("app"));
}

void TestSaveRunTime::cleanup()
{
    recorder.reset();
    machine.reset();
    dir.reset();
}

QByteArray TestSaveRunTime::content(int year) const
{
    QFile in(file(year));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

void TestSaveRunTime::write(const QByteArray &bytes) const
{
    QFile out(file());
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

std::unique_ptr<SaveRunTime> TestSaveRunTime::runFrom(const QDateTime &start)
{
    machine->clock = start;
    std::unique_ptr<SaveRunTime> run(new SaveRunTime);
    run->setPath(folder);
    run->setName(appName);
    return run;
}

void TestSaveRunTime::firstStartWritesHeaderAndRow()
{
    machine->clock = machine->clock.addSecs(40);
    recorder->start();
    QCOMPARE(content(), Header + row(1, QStringLiteral("2019-12-30 08:15:02"), QStringLiteral("2019-12-30 08:15:42"),
                                     QStringLiteral("0 天 0 时 0 分")));
}

void TestSaveRunTime::numberingContinues_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("expectedId");

    const QByteArray row3 = row(3, QStringLiteral("2019-01-02 10:00:00"), QStringLiteral("2019-01-02 11:00:00"),
                                QStringLiteral("0 天 1 时 0 分"));
    QTest::newRow("after row 3") << Header + row3 << 4;
    QTest::newRow("trailing blank line") << Header + row3 + "\r\n" << 4;
    QTest::newRow("header only") << Header << 1;
    QTest::newRow("first field not a number") << Header + QByteArray("x\ty\tz\tw\r\n") << 1;
}

void TestSaveRunTime::numberingContinues()
{
    QFETCH(QByteArray, before);
    QFETCH(int, expectedId);
    write(before);
    recorder->start();
    const QList<QByteArray> lines = content().split('\n');
    QVERIFY(lines.size() >= 2);
    QVERIFY2(lines.at(lines.size() - 2).startsWith(QByteArray::number(expectedId) + "\t2019-12-30 08:15:02\t"),
             lines.at(lines.size() - 2).constData());
}

void TestSaveRunTime::elapsedText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("elapsed");

    QTest::newRow("nothing") << qint64(0) << QStringLiteral("0 天 0 时 0 分");
    QTest::newRow("59 seconds are dropped") << qint64(59) << QStringLiteral("0 天 0 时 0 分");
    QTest::newRow("one of each") << qint64(86400 + 3600 + 60 + 1) << QStringLiteral("1 天 1 时 1 分");
    QTest::newRow("clock went back") << qint64(-86400) << QStringLiteral("0 天 0 时 0 分");
    QTest::newRow("300 days") << qint64(300) * 86400 + 23 * 3600 + 59 * 60 + 59 << QStringLiteral("300 天 23 时 59 分");
}

void TestSaveRunTime::elapsedText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, elapsed);
    // A run that starts early in the year, so that long runs stay in one year's file.
    machine->clock = QDateTime(QDate(2019, 1, 1), QTime(0, 0, 0));
    recorder.reset(new SaveRunTime);
    useFolder(dir->path());
    useName(QStringLiteral("app"));
    write(Header + row(1, QStringLiteral("2019-01-01 00:00:00"), QStringLiteral("2019-01-01 00:00:00"),
                       QStringLiteral("0 天 0 时 0 分")));
    machine->clock = machine->clock.addSecs(seconds);
    recorder->saveLog();
    QVERIFY2(content().endsWith(local(QStringLiteral("\t%1\r\n").arg(elapsed))), content().constData());
}

void TestSaveRunTime::saveRewritesOnlyTheLastRow()
{
    // Earlier lines are kept byte for byte, whatever their line ends.
    const QByteArray earlier = Header + row(1, QStringLiteral("2019-01-01 00:00:00"), QStringLiteral("2019-01-01 00:01:00"),
                                            QStringLiteral("0 天 0 时 1 分"))
        + "2\tedited\tby\thand\n";
    write(earlier);
    recorder->start();
    machine->clock = QDateTime(QDate(2019, 12, 31), QTime(10, 20, 44));
    recorder->saveLog();
    QCOMPARE(content(), earlier + row(3, QStringLiteral("2019-12-30 08:15:02"), QStringLiteral("2019-12-31 10:20:44"),
                                      QStringLiteral("1 天 2 时 5 分")));
    // Nothing is left behind by the replacing write.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({QStringLiteral("app_runtime_2019.txt")}));
}

void TestSaveRunTime::tablesThatAreNotRewritten_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::newRow("header only") << Header;
    QTest::newRow("header and blank lines") << Header + "\r\n\r\n";
    QTest::newRow("short last row") << Header + QByteArray("1\t2019-12-30 08:15:02\r\n");
    QTest::newRow("no line end") << Header + QByteArray("7");
}

void TestSaveRunTime::tablesThatAreNotRewritten()
{
    QFETCH(QByteArray, table);
    write(table);
    machine->clock = machine->clock.addSecs(3600);
    recorder->saveLog();
    QCOMPARE(content(), table);
}

void TestSaveRunTime::newYearStartsANewFile()
{
    recorder->start();
    const QByteArray lastOfYear = content();
    machine->clock = QDateTime(QDate(2020, 1, 1), QTime(0, 0, 30));
    recorder->saveLog();
    QCOMPARE(content(2019), lastOfYear);
    QCOMPARE(content(2020), Header + row(1, QStringLiteral("2019-12-30 08:15:02"), QStringLiteral("2020-01-01 00:00:30"),
                                         QStringLiteral("1 天 15 时 45 分")));
}

void TestSaveRunTime::saveIntervalDrivesTheTimer()
{
    QTimer *timer = recorder->findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 60000);
    QVERIFY(!timer->isActive());
    recorder->start();
    QVERIFY(timer->isActive());
    recorder->setSaveInterval(1000);
    QCOMPARE(timer->interval(), 1000);
    // No interval at all would rewrite the file without pause: refused.
    recorder->setSaveInterval(0);
    QCOMPARE(timer->interval(), 1000);
    recorder->setSaveInterval(-60000);
    QCOMPARE(timer->interval(), 1000);

    // A tick rewrites the row.
    machine->clock = machine->clock.addSecs(120);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QVERIFY(content().endsWith(local(QStringLiteral("\t2019-12-30 08:17:02\t0 天 0 时 2 分\r\n"))));

    recorder->stop();
    QVERIFY(!timer->isActive());
}

void TestSaveRunTime::fullDiskLeavesTheTable_data()
{
    FullDisk::addRows();
}

// The year's table on a disk with no room left: neither the rewrite of its last row nor a
// new run's row may take anything from it.
void TestSaveRunTime::fullDiskLeavesTheTable()
{
    QFETCH(FullDisk::Kind, disk);
    FullDisk full(disk);
    if (!full.unavailable().isEmpty()) {
        QSKIP(qPrintable(full.unavailable()));
    }
    useFolder(full.path());
    const QByteArray before = earlierRuns(31, full.sizeLeaving(earlierRuns(31).size(), 0));
    write(before);
    QVERIFY(full.fill(file(), 0));

    machine->clock = machine->clock.addSecs(3600);
    recorder->saveLog();
    QCOMPARE(content(), before);
    recorder->start();
    QCOMPARE(content(), before);
    full.release();
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({QStringLiteral("app_runtime_2019.txt")}));

    // Room again: the run's own row was never written, so the save appends it whole; the
    // last row, an earlier run's, is kept as it was.
    recorder->saveLog();
    QCOMPARE(content(), before + row(32, QStringLiteral("2019-12-30 08:15:02"), QStringLiteral("2019-12-30 09:15:02"),
                                     QStringLiteral("0 天 1 时 0 分")));
}

void TestSaveRunTime::rowThatDoesNotFitIsNotWritten_data()
{
    FullDisk::addRows();
}

// A few bytes left: the new row is not written at all rather than cut.  The timer's saves,
// once there is room again, append it whole instead of rewriting the earlier run's row above
// it, and from then on rewrite it; the next run's row starts a line of its own.
void TestSaveRunTime::rowThatDoesNotFitIsNotWritten()
{
    QFETCH(FullDisk::Kind, disk);
    FullDisk full(disk);
    if (!full.unavailable().isEmpty()) {
        QSKIP(qPrintable(full.unavailable()));
    }
    useFolder(full.path());
    const qint64 room = 10;
    const QByteArray before = earlierRuns(64, full.sizeLeaving(earlierRuns(64).size(), room));
    write(before);
    QVERIFY(full.fill(file(), room));

    recorder->initLog();
    recorder->appendLog();
    machine->clock = machine->clock.addSecs(60);
    recorder->saveLog();
    full.release();
    QCOMPARE(content(), before);

    machine->clock = machine->clock.addSecs(60);
    recorder->saveLog();
    const QByteArray withRow = before + row(65, QStringLiteral("2019-12-30 08:15:02"), QStringLiteral("2019-12-30 08:17:02"),
                                            QStringLiteral("0 天 0 时 2 分"));
    QCOMPARE(content(), withRow);
    machine->clock = machine->clock.addSecs(60);
    recorder->saveLog();
    QCOMPARE(content(), before + row(65, QStringLiteral("2019-12-30 08:15:02"), QStringLiteral("2019-12-30 08:18:02"),
                                     QStringLiteral("0 天 0 时 3 分")));

    recorder->start();
    QCOMPARE(content(), before + row(65, QStringLiteral("2019-12-30 08:15:02"), QStringLiteral("2019-12-30 08:18:02"),
                                     QStringLiteral("0 天 0 时 3 分"))
                 + row(66, QStringLiteral("2019-12-30 08:15:02"), QStringLiteral("2019-12-30 08:18:02"),
                       QStringLiteral("0 天 0 时 3 分")));
}

// A named pipe in place of the table would hold the recorder until some other process opened
// it: it is a table that cannot be opened, and stays a pipe.
void TestSaveRunTime::pipeInPlaceOfTheTable()
{
    ZebTest::PipeWatch pipe(file());
    QVERIFY(pipe.isValid());
    recorder->start();
    machine->clock = machine->clock.addSecs(120);
    recorder->saveLog();
    QVERIFY2(!pipe.blocked(), "the recorder opened the pipe");
    QVERIFY(!QFileInfo(file()).isFile());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System), QStringList({QStringLiteral("app_runtime_2019.txt")}));
}

void TestSaveRunTime::noNewFileBesideTheTable_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("name too long for a new file beside it") << false;
    QTest::newRow("folder that takes no new files") << true;
}

// The table can be written but no new file can be made beside it to replace it: the last row
// is still rewritten, in place, and the earlier ones kept byte for byte.
void TestSaveRunTime::noNewFileBesideTheTable()
{
    QFETCH(bool, readOnlyFolder);
    if (!readOnlyFolder) {
        useLongestName();
    }
    const QByteArray before = earlierRuns(3);
    write(before);
    std::unique_ptr<NoNewFiles> folderClosed;
    if (readOnlyFolder) {
        folderClosed.reset(new NoNewFiles(folder, file(), true));
        if (!folderClosed->unavailable().isEmpty()) {
            QSKIP(qPrintable(folderClosed->unavailable()));
        }
    }
    recorder->start();
    machine->clock = machine->clock.addSecs(3 * 3600 + 120);
    recorder->saveLog();
    folderClosed.reset();
    QCOMPARE(content(), before + row(4, QStringLiteral("2019-12-30 08:15:02"), QStringLiteral("2019-12-30 11:17:02"),
                                     QStringLiteral("0 天 3 时 2 分")));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System).size(), 1);
}

namespace {

QStringList saidWarnings;

void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg) {
        saidWarnings << message;
    }
}

} // namespace

void TestSaveRunTime::tableThatCannotBeUpdatedIsSaidOnce_data()
{
    QTest::addColumn<int>("disk"); // a FullDisk::Kind, or -1 for a read-only table with room
    QTest::newRow("read-only table") << -1;
    QTest::newRow("row longer than the room, file size limit") << int(FullDisk::SizeLimit);
    QTest::newRow("row longer than the room, full 64 KB tmpfs") << int(FullDisk::Tmpfs);
}

// No new file can be made beside the table, and the table itself cannot take the new row: a
// row that does not fit is cut off again and the old one written back, the table stays
// whole, and the log hears of it once, not at every save.
void TestSaveRunTime::tableThatCannotBeUpdatedIsSaidOnce()
{
    QFETCH(int, disk);
    std::unique_ptr<FullDisk> full;
    if (disk >= 0) {
        full.reset(new FullDisk(FullDisk::Kind(disk)));
        if (!full->unavailable().isEmpty()) {
            QSKIP(qPrintable(full->unavailable()));
        }
        useFolder(full->path());
    }
    // On a full disk the run's row ends a byte short of where the disk's room does.
    const QByteArray ownRow = row(4, QStringLiteral("2019-12-30 08:15:02"), QStringLiteral("2019-12-30 08:15:02"),
                                  QStringLiteral("0 天 0 时 0 分"));
    const QByteArray earlier = full ? earlierRuns(3, full->sizeLeaving(earlierRuns(3).size() + ownRow.size(), 1) - ownRow.size())
                                    : earlierRuns(3);
    write(earlier);
    recorder->start();
    QCOMPARE(content(), earlier + ownRow);
    if (full) {
        QVERIFY(full->fill(file(), 1));
    }
    std::unique_ptr<NoNewFiles> closed(new NoNewFiles(folder, file(), full != nullptr));
    if (!closed->unavailable().isEmpty()) {
        QSKIP(qPrintable(closed->unavailable()));
    }

    // Ten hours and ten minutes on, the elapsed time takes two bytes more.
    machine->clock = machine->clock.addSecs(10 * 3600 + 10 * 60);
    saidWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
    recorder->saveLog();
    recorder->saveLog();
    qInstallMessageHandler(previous);
    closed.reset();
    if (full) {
        full->release();
    }
    QCOMPARE(content(), earlier + ownRow);
    QCOMPARE(saidWarnings.size(), 1);
    QVERIFY2(saidWarnings.first().contains(QLatin1String("cannot be updated")), qPrintable(saidWarnings.first()));
}

void TestSaveRunTime::rowThatCannotBeAppendedIsSaidOnce_data()
{
    QTest::addColumn<bool>("tableThere");
    QTest::newRow("no table, folder that takes no new files") << false;
    QTest::newRow("read-only table") << true;
}

// The run's row can be neither appended nor made: the log hears of it once, and the row is
// appended whole by the first save that can.
void TestSaveRunTime::rowThatCannotBeAppendedIsSaidOnce()
{
    QFETCH(bool, tableThere);
    const QByteArray before = tableThere ? earlierRuns(3) : QByteArray();
    if (tableThere) {
        write(before);
    }
    std::unique_ptr<NoNewFiles> closed(new NoNewFiles(folder, file(), false));
    if (!closed->unavailable().isEmpty()) {
        QSKIP(qPrintable(closed->unavailable()));
    }
    saidWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
    recorder->start();
    machine->clock = machine->clock.addSecs(60);
    recorder->saveLog();
    recorder->saveLog();
    qInstallMessageHandler(previous);
    closed.reset();
    QCOMPARE(content(), tableThere ? before : QByteArray("<missing>"));
    QCOMPARE(saidWarnings.size(), 1);
    QVERIFY2(saidWarnings.first().contains(QLatin1String("cannot take this run's row"))
                 && saidWarnings.first().contains(file()),
             qPrintable(saidWarnings.first()));

    machine->clock = machine->clock.addSecs(60);
    recorder->saveLog();
    QCOMPARE(content(), (tableThere ? before : Header)
                            + row(tableThere ? 4 : 1, QStringLiteral("2019-12-30 08:15:02"),
                                  QStringLiteral("2019-12-30 08:17:02"), QStringLiteral("0 天 0 时 2 分")));
}

void TestSaveRunTime::twoRunsShareTheTable_data()
{
    QTest::addColumn<QByteArray>("steps"); // run A or B starts (capital) or saves (small)
    QTest::addColumn<QByteArray>("order"); // the runs in the order of their rows
    QTest::addColumn<bool>("inPlace");     // no new file beside the table: rows rewritten in place

    QTest::newRow("A starts, B starts, A saves, B saves") << QByteArray("ABab") << QByteArray("AB") << false;
    QTest::newRow("A starts, B starts, B saves, A saves") << QByteArray("ABba") << QByteArray("AB") << false;
    QTest::newRow("B starts, A starts, A saves, B saves") << QByteArray("BAab") << QByteArray("BA") << false;
    QTest::newRow("B starts, A starts, B saves, A saves") << QByteArray("BAba") << QByteArray("BA") << false;
    QTest::newRow("A saves before B starts") << QByteArray("AaBb") << QByteArray("AB") << false;
    QTest::newRow("in place, A starts, B starts, A saves, B saves") << QByteArray("ABab") << QByteArray("AB") << true;
    QTest::newRow("in place, B starts, A starts, B saves, A saves") << QByteArray("BAba") << QByteArray("BA") << true;
}

// Two runs of the program on one table, A from 10:00 and B from 12:00, each saving five
// minutes after its start (the clock switched between them): each save rewrites its own run's
// row and leaves the other's as that run last wrote it.
void TestSaveRunTime::twoRunsShareTheTable()
{
    QFETCH(QByteArray, steps);
    QFETCH(QByteArray, order);
    QFETCH(bool, inPlace);
    if (inPlace) {
        useLongestName();
    }
    const std::map<char, QDateTime> starts = {{'A', QDateTime(QDate(2019, 12, 30), QTime(10, 0, 0))},
                                              {'B', QDateTime(QDate(2019, 12, 30), QTime(12, 0, 0))}};
    std::map<char, std::unique_ptr<SaveRunTime>> runs;
    for (const auto &start : starts) {
        runs[start.first] = runFrom(start.second);
    }
    for (const char step : steps) {
        const char run = QChar::toUpper(step);
        const bool starting = step == run;
        machine->clock = starts.at(run).addSecs(starting ? 0 : 5 * 60);
        if (starting) {
            runs.at(run)->start();
        } else {
            runs.at(run)->saveLog();
        }
    }

    QByteArray expected = Header;
    for (int i = 0; i < order.size(); ++i) {
        const QDateTime start = starts.at(order.at(i));
        expected += row(i + 1, start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                         start.addSecs(5 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                         QStringLiteral("0 天 0 时 5 分"));
    }
    QCOMPARE(content(), expected);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({QFileInfo(file()).fileName()}));
}

// Both runs' rows go on into the new year's table, whichever run's save makes it.
void TestSaveRunTime::twoRunsIntoTheNewYear()
{
    const std::unique_ptr<SaveRunTime> first = runFrom(QDateTime(QDate(2019, 12, 31), QTime(10, 0, 0)));
    first->start();
    const std::unique_ptr<SaveRunTime> second = runFrom(QDateTime(QDate(2019, 12, 31), QTime(12, 0, 0)));
    second->start();
    const QByteArray lastOfYear = content();

    machine->clock = QDateTime(QDate(2020, 1, 1), QTime(0, 1, 0));
    first->saveLog();
    machine->clock = QDateTime(QDate(2020, 1, 1), QTime(0, 2, 0));
    second->saveLog();
    machine->clock = QDateTime(QDate(2020, 1, 1), QTime(0, 3, 0));
    first->saveLog();
    QCOMPARE(content(2019), lastOfYear);
    QCOMPARE(content(2020), Header
                                + row(1, QStringLiteral("2019-12-31 10:00:00"), QStringLiteral("2020-01-01 00:03:00"),
                                      QStringLiteral("0 天 14 时 3 分"))
                                + row(2, QStringLiteral("2019-12-31 12:00:00"), QStringLiteral("2020-01-01 00:02:00"),
                                      QStringLiteral("0 天 12 时 2 分")));
}

// While another run holds the lock file beside the table, a run neither rewrites its row nor
// appends a new one; once the lock is let go, its next save does.
void TestSaveRunTime::tableHeldByAnotherRunIsLeftAlone()
{
    recorder->start();
    const QByteArray before = content();
    const std::unique_ptr<SaveRunTime> later = runFrom(machine->clock.addSecs(60));
    {
        QLockFile other(file() + QStringLiteral(".lock"));
        QVERIFY(other.tryLock(0));
        machine->clock = machine->clock.addSecs(60);
        recorder->saveLog();
        later->start();
        QCOMPARE(content(), before);
    }
    machine->clock = machine->clock.addSecs(60);
    recorder->saveLog();
    later->saveLog();
    QCOMPARE(content(), Header
                            + row(1, QStringLiteral("2019-12-30 08:15:02"), QStringLiteral("2019-12-30 08:18:02"),
                                  QStringLiteral("0 天 0 时 3 分"))
                            + row(2, QStringLiteral("2019-12-30 08:16:02"), QStringLiteral("2019-12-30 08:18:02"),
                                  QStringLiteral("0 天 0 时 2 分")));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("app_runtime_2019.txt")}));
}

ZEB_TEST(TestSaveRunTime)
#include "tst_saveruntime.moc"
