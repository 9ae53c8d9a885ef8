#include "saveruntime.h"

#include "executablename_p.h"
#include "files/regularfile.h"
#include "interaction/singleinstance.h"
#include "systemservices.h"
#include "wholeline_p.h"

#include <QCoreApplication>
#include <QFile>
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
    row = RowLost;
    if (!RegularFile::open(file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return;
    }
    const QDateTime now = SystemServices::now();
    if (appendWholeLine(file, encode(QStringLiteral("%1\t%2\t").arg(lastID).arg(startTime.toString(QLatin1String(TimeFormat))))
                                  + rowTail(now) + "\r\n")) {
        row = RowInTable;
    }
    file.close();
}

// The table with its last row's end and elapsed time rewritten: the lines before the last
// row as they are, then the new row.  Empty when there is no row to rewrite: at most a
// header, or a last line that is not a whole row (an edited file), which is left alone rather
// than rewritten from fields that are not there.  `rowStart` is where the last row begins.
QByteArray SaveRunTime::rewrittenTable(const QByteArray &content, qint64 *rowStart)
{
    QList<QByteArray> lines = tableLines(content);
    if (lines.size() < 2) {
        return QByteArray();
    }
    const QList<QByteArray> fields = withoutLineEnd(lines.takeLast()).split('\t');
    if (fields.size() < 4) {
        return QByteArray();
    }
    QByteArray table;
    for (const QByteArray &line : qAsConst(lines)) {
        table += line;
    }
    *rowStart = table.size();
    table += fields.at(0) + '\t' + fields.at(1) + '\t' + rowTail(SystemServices::now());
    for (int i = 4; i < fields.size(); ++i) {
        table += '\t' + fields.at(i);
    }
    return table + "\r\n";
}

void SaveRunTime::saveLog()
{
    const QString fileName = currentFileName();
    // A run whose row could not be appended (a full disk) has no row of its own to rewrite:
    // the last row is an earlier run's.  The row is appended whole at the save that finds
    // room for it, numbered after the last row then.
    if (QFile(fileName).size() == 0 || row == RowLost) {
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
    if (const std::unique_ptr<QSaveFile> out = RegularFile::startReplacing(fileName)) {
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
    // takes no new files, while the table itself may be written): the last row alone is
    // rewritten in place.
    if (rewriteLastRow()) {
        saidUnsaved = false;
    } else if (!saidUnsaved) {
        saidUnsaved = true;
        qWarning("SaveRunTime: the run-time table %s cannot be updated", qUtf8Printable(fileName));
    }
}

// Cuts the table where its last row begins and appends the new row, on one open file.
// Nothing before the last row is touched, and a new row that does not fit (a full disk) is
// cut off again and the old one written back, into the room it left.  Only a crash between
// the cut and the write can lose the row, and only the row.
bool SaveRunTime::rewriteLastRow()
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
    const QByteArray newRow = table.mid(int(rowStart));
    if (file.resize(rowStart) && file.seek(rowStart) && appendWholeLine(file, newRow)) {
        return true;
    }
    const QByteArray oldRow = content.mid(int(rowStart));
    if (file.resize(rowStart) && file.seek(rowStart)) {
        appendWholeLine(file, oldRow);
    }
    return false;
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
