#include "saveruntime.h"

#include "executablename_p.h"
#include "files/regularfile.h"
#include "files/wholefile.h"
#include "interaction/singleinstance.h"
#include "systemservices.h"
#include "wholeline_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QTextCodec>
#include <QTimer>
#include <QtGlobal>

#include <memory>

namespace {

const char *const TimeFormat = "yyyy-MM-dd HH:mm:ss";

// A row takes some 70 bytes: a table of more than 64 MB would hold a run every minute for
// more than a year.  Such a file is no run-time table (a wrong name) and is not read.
constexpr qint64 largestTable = 64 * 1024 * 1024;

// The whole table, read from the open `file`; false for a file past the bound.
bool readTable(QFile &file, QByteArray *content)
{
    if (file.size() > largestTable) {
        return false;
    }
    *content = file.read(largestTable + 1);
    return content->size() <= largestTable;
}

// The table is text in the system locale's 8-bit encoding with CR LF after every line on
// every platform, so it is written as bytes, never through text-mode translation.
QByteArray encode(const QString &text)
{
    return QTextCodec::codecForLocale()->fromUnicode(text);
}

QByteArray headerLine()
{
    return encode(QStringLiteral("%1\t").arg(QStringLiteral("编号"))
                  + QStringLiteral("%1\t\t").arg(QStringLiteral("开始时间"))
                  + QStringLiteral("%1\t\t").arg(QStringLiteral("结束时间"))
                  + QStringLiteral("%1").arg(QStringLiteral("已运行时间")))
        + "\r\n";
}

QByteArray withoutLineEnd(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r')) {
        line.chop(1);
    }
    return line;
}

// The lines of the file with their own line ends, trailing blank lines left out: an editor
// that adds an empty last line must not make the table lose track of its last row.
QList<QByteArray> tableLines(const QByteArray &content)
{
    QList<QByteArray> lines;
    int from = 0;
    while (from < content.size()) {
        int end = content.indexOf('\n', from);
        end = end < 0 ? content.size() : end + 1;
        lines << content.mid(from, end - from);
        from = end;
    }
    while (!lines.isEmpty() && withoutLineEnd(lines.last()).trimmed().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// Whether `fields`, a row split on its tabs, is a whole row (four fields at least) numbered
// `number` (any number when empty) that starts at `start`.
bool isRowOf(const QList<QByteArray> &fields, const QByteArray &number, const QByteArray &start)
{
    return fields.size() >= 4 && (number.isEmpty() || fields.at(0) == number) && fields.at(1) == start;
}

// How long a step waits for another run of the program to let go of the table.  A run holds
// it only to read the table and write one row, which takes far less even for a table at its
// bound; a lock still held after this is left to the next save.
constexpr int lockWaitMs = 2000;

// Holds the lock file beside a table while a run works on it, so that two runs of the program
// sharing the table never interleave their steps: the number a new row takes, the rewrite of a
// row and the table that a replacing write puts in place each follow from the table as the
// other run left it.  A step called by another that holds the lock (start() runs three) takes
// it no second time.  Where no lock file can be made beside the table (a folder that takes no
// new files, a name at the length limit), no other run can take one either, and the table is
// worked on without.
class TableLock
{
public:
    TableLock(const QString &table, QString &lockedTable)
    {
        if (lockedTable == table) {
            return;
        }
        lock.reset(new QLockFile(table + QLatin1String(".lock")));
        if (lock->tryLock(lockWaitMs)) {
            held = &lockedTable;
            previous = lockedTable;
            lockedTable = table;
        } else {
            taken = lock->error() == QLockFile::LockFailedError;
        }
    }
    ~TableLock()
    {
        if (held) {
            *held = previous;
        }
    }
    TableLock(const TableLock &) = delete;
    TableLock &operator=(const TableLock &) = delete;

    // Another run holds the table: the step leaves it alone.
    bool takenByAnother() const { return taken; }

private:
    std::unique_ptr<QLockFile> lock; // unlocks as it goes
    QString *held = nullptr;
    QString previous;
    bool taken = false;
};

} // namespace

QScopedPointer<SaveRunTime> SaveRunTime::self;

SaveRunTime *SaveRunTime::Instance()
{
    return singleInstance<self>();
}

SaveRunTime::SaveRunTime(QObject *parent)
    : QObject(parent),
      path(QCoreApplication::applicationDirPath()),
      name(executableBaseName()),
      lastID(0),
      saveInterval(60000),
      startTime(SystemServices::now()),
      row(RowNotAppended),
      rowID(0),
      saidUnsaved(false)
{
    timerSave = new QTimer(this);
    timerSave->setInterval(saveInterval);
    connect(timerSave, &QTimer::timeout, this, &SaveRunTime::saveLog);
}

QString SaveRunTime::currentFileName()
{
    logFile = QStringLiteral("%1/%2_runtime_%3.txt").arg(path, name).arg(SystemServices::now().date().year());
    return logFile;
}

void SaveRunTime::getDiffValue(const QDateTime &startTime, const QDateTime &endTime, int &day, int &hour, int &minute)
{
    const qint64 seconds = startTime.secsTo(endTime);
    if (seconds <= 0) {
        day = hour = minute = 0;
        return;
    }
    day = int(seconds / 86400);
    hour = int((seconds % 86400) / 3600);
    minute = int((seconds % 3600) / 60);
}

// End time and elapsed time: the last two fields of a row, each save rewrites them.
QByteArray SaveRunTime::rowTail(const QDateTime &endTime)
{
    int day = 0, hour = 0, minute = 0;
    getDiffValue(startTime, endTime, day, hour, minute);
    return encode(QStringLiteral("%1\t").arg(endTime.toString(QLatin1String(TimeFormat)))
                  + QStringLiteral("%1 天 %2 时 %3 分").arg(day).arg(hour).arg(minute));
}

void SaveRunTime::start()
{
    timerSave->start();
    // One hold over the three steps, so that no other run appends a row between the read of
    // the last number and this run's row.
    const TableLock lock(currentFileName(), lockedTable);
    if (lock.takenByAnother()) {
        row = RowLost;
        return;
    }
    initLog();
    appendLog();
    saveLog();
}

void SaveRunTime::stop()
{
    timerSave->stop();
}

void SaveRunTime::initLog()
{
    QFile file(currentFileName());
    const TableLock lock(logFile, lockedTable);
    if (lock.takenByAnother()) {
        return;
    }
    QByteArray content;
    if (file.size() == 0) {
        if (RegularFile::open(file, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            appendWholeLine(file, headerLine());
            file.close();
            lastID = 0;
        }
    } else if (RegularFile::open(file, QIODevice::ReadOnly) && readTable(file, &content)) {
        const QList<QByteArray> lines = tableLines(content);
        const QByteArray last = lines.isEmpty() ? QByteArray() : withoutLineEnd(lines.last());
        lastID = last.split('\t').first().toInt();
    }
    lastID++;
}

void SaveRunTime::appendLog()
{
    QFile file(currentFileName());
    const TableLock lock(logFile, lockedTable);
    row = RowLost;
    if (lock.takenByAnother()) {
        return;
    }
    if (!RegularFile::open(file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        sayUnsaved("cannot take this run's row");
        return;
    }
    const QDateTime now = SystemServices::now();
    if (!appendWholeLine(file, encode(QStringLiteral("%1\t%2\t").arg(lastID).arg(startTime.toString(QLatin1String(TimeFormat))))
                                   + rowTail(now) + "\r\n")) {
        sayUnsaved("cannot take this run's row");
        return;
    }
    row = RowInTable;
    rowID = lastID;
    rowTable = logFile;
    saidUnsaved = false;
}

// The table with this run's row given the end and elapsed time of now: every other line as
// it is, whatever its line end.  Empty when the table holds no row of this run's, or only one
// that is not whole (an edited file), which is left alone rather than rewritten from fields
// that are not there.  The first line is the header; `rowStart` is where the row begins.
QByteArray SaveRunTime::rewrittenTable(const QByteArray &content, qint64 *rowStart)
{
    const QList<QByteArray> lines = tableLines(content);
    const QByteArray number = row == RowInTable ? encode(QString::number(rowID)) : QByteArray();
    const QByteArray start = encode(startTime.toString(QLatin1String(TimeFormat)));
    int own = lines.size() - 1;
    QList<QByteArray> fields;
    for (; own >= 1; --own) {
        fields = withoutLineEnd(lines.at(own)).split('\t');
        if (isRowOf(fields, number, start)) {
            break;
        }
    }
    if (own < 1) {
        return QByteArray();
    }
    QByteArray table;
    for (int i = 0; i < own; ++i) {
        table += lines.at(i);
    }
    *rowStart = table.size();
    table += fields.at(0) + '\t' + fields.at(1) + '\t' + rowTail(SystemServices::now());
    for (int i = 4; i < fields.size(); ++i) {
        table += '\t' + fields.at(i);
    }
    table += "\r\n";
    for (int i = own + 1; i < lines.size(); ++i) {
        table += lines.at(i);
    }
    return table;
}

void SaveRunTime::saveLog()
{
    const QString fileName = currentFileName();
    const TableLock lock(fileName, lockedTable);
    if (lock.takenByAnother()) {
        return;
    }
    // A run whose row is not in this table has none to rewrite: the row could not be
    // appended (a full disk), or went into another table (last year's, or under another path
    // or name).  It is appended whole at the save that finds room for it, numbered after the
    // last row then.
    if (QFile(fileName).size() == 0 || row == RowLost || (row == RowInTable && rowTable != fileName)) {
        initLog();
        appendLog();
        return;
    }
    QFile file(fileName);
    QByteArray content;
    if (!RegularFile::open(file, QIODevice::ReadOnly) || !readTable(file, &content)) {
        return;
    }
    file.close();
    qint64 rowStart = 0;
    const QByteArray table = rewrittenTable(content, &rowStart);
    if (table.isEmpty()) {
        return;
    }

    // Written to a new file that then replaces the table, so a crash or a full disk
    // half-way never leaves a cut table behind.  A write that fails (a full disk) drops the
    // new file and leaves the table as it was, for the next save to try again.
    if (const std::unique_ptr<QSaveFile> out = WholeFile::startReplacing(fileName)) {
        if (out->write(table) != table.size() || !out->flush()) {
            out->cancelWriting();
            return;
        }
        if (out->commit()) {
            saidUnsaved = false;
            return;
        }
    }
    // No new file can be made beside the table, or none can take its name (a folder that
    // takes no new files, while the table itself may be written): the row is rewritten in
    // place.
    if (rewriteRowInPlace()) {
        saidUnsaved = false;
    } else {
        sayUnsaved("cannot be updated");
    }
}

// Cuts the table where this run's row begins and writes the row again, and the rows after
// it, on one open file.  Nothing before the row is touched, and what does not fit (a full
// disk) is cut off again and the old rows written back, into the room they left.  Only a
// crash between the cut and the write can lose rows, and only this run's and those after it.
bool SaveRunTime::rewriteRowInPlace()
{
    QFile file(logFile);
    QByteArray content;
    if (!RegularFile::open(file, QIODevice::ReadWrite | QIODevice::Unbuffered) || !readTable(file, &content)) {
        return false;
    }
    qint64 rowStart = 0;
    const QByteArray table = rewrittenTable(content, &rowStart);
    if (table.isEmpty()) {
        return true;
    }
    const QByteArray newRows = table.mid(int(rowStart));
    if (file.resize(rowStart) && file.seek(rowStart) && appendWholeLine(file, newRows)) {
        return true;
    }
    const QByteArray oldRows = content.mid(int(rowStart));
    if (file.resize(rowStart) && file.seek(rowStart)) {
        appendWholeLine(file, oldRows);
    }
    return false;
}

// Said once until the table takes a write of this run's again, not at every save.
void SaveRunTime::sayUnsaved(const char *what)
{
    if (!saidUnsaved) {
        saidUnsaved = true;
        qWarning("SaveRunTime: the run-time table %s %s", qUtf8Printable(logFile), what);
    }
}

void SaveRunTime::setPath(const QString &path)
{
    this->path = path;
}

void SaveRunTime::setName(const QString &name)
{
    this->name = name;
}

void SaveRunTime::setSaveInterval(int saveInterval)
{
    // A timer of 0 ms would read and rewrite the whole table on every pass of the event loop.
    if (this->saveInterval == saveInterval || saveInterval <= 0) {
        return;
    }
    this->saveInterval = saveInterval;
    timerSave->setInterval(saveInterval);
}
