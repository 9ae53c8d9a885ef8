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

namespace {

const char *const TimeFormat = "yyyy-MM-dd HH:mm:ss";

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
    return singleInstance(self);
}

SaveRunTime::SaveRunTime(QObject *parent)
    : QObject(parent),
      path(QCoreApplication::applicationDirPath()),
      name(executableBaseName()),
      lastID(0),
      saveInterval(60000),
      startTime(SystemServices::now())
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
    if (file.size() == 0) {
        if (RegularFile::open(file, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            appendWholeLine(file, headerLine());
            file.close();
            lastID = 0;
        }
    } else if (RegularFile::open(file, QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = tableLines(file.readAll());
        file.close();
        const QByteArray last = lines.isEmpty() ? QByteArray() : withoutLineEnd(lines.last());
        lastID = last.split('\t').first().toInt();
    }
    lastID++;
}

void SaveRunTime::appendLog()
{
    QFile file(currentFileName());
    if (!RegularFile::open(file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return;
    }
    const QDateTime now = SystemServices::now();
    appendWholeLine(file, encode(QStringLiteral("%1\t%2\t").arg(lastID).arg(startTime.toString(QLatin1String(TimeFormat))))
                              + rowTail(now) + "\r\n");
    file.close();
}

void SaveRunTime::saveLog()
{
    const QString fileName = currentFileName();
    QFile file(fileName);
    if (file.size() == 0) {
        initLog();
        appendLog();
        return;
    }
    if (!RegularFile::open(file, QIODevice::ReadOnly)) {
        return;
    }
    QList<QByteArray> lines = tableLines(file.readAll());
    file.close();
    if (lines.size() < 2) {
        return;
    }

    // A last line that is not a whole row (an edited file) is left alone rather than
    // rewritten from fields that are not there.
    QList<QByteArray> fields = withoutLineEnd(lines.takeLast()).split('\t');
    if (fields.size() < 4) {
        return;
    }
    const QByteArray head = fields.at(0) + '\t' + fields.at(1) + '\t';
    QByteArray row = head + rowTail(SystemServices::now());
    for (int i = 4; i < fields.size(); ++i) {
        row += '\t' + fields.at(i);
    }

    // Written to a new file that then replaces the table, so a crash or a full disk
    // half-way never leaves a cut table behind.  Every byte must have reached the new file
    // before it does: a write that fails only when the buffer is flushed still lets the
    // commit's close succeed, and the commit would then put an empty or cut table in place
    // of the whole one.  On any failure the new file is dropped and the table stays as it was.
    QByteArray table;
    for (const QByteArray &line : qAsConst(lines)) {
        table += line;
    }
    table += row + "\r\n";
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly)) {
        return;
    }
    if (out.write(table) != table.size() || !out.flush()) {
        out.cancelWriting();
        return;
    }
    out.commit();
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
