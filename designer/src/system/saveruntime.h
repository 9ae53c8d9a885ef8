#ifndef SAVERUNTIME_H
#define SAVERUNTIME_H

#include "zebwidgets_global.h"

#include <QDateTime>
#include <QObject>
#include <QScopedPointer>
#include <QString>

class QTimer;

// Keeps a yearly tab-separated table of how long the application has run
// ("<path>/<name>_runtime_<year>.txt"): each start() appends a row for the run, and every
// save interval (a minute by default) that row's end time and elapsed time are rewritten.
// Several runs of the program may share the table: a run rewrites only its own row, the one
// with its number and start time (before it has appended one, the last row with its start
// time), and works on the table only while it holds the lock file beside it
// ("<table>.lock"), from the read that numbers or finds its row to the last write; a save
// that finds the table held by another run for long leaves it to the next save.  Rows are
// written whole or not at all, and a rewrite that cannot be finished (a full disk) leaves the
// table exactly as it was; a table name that is not a regular file (a named pipe) is not
// opened.  A run whose row is not in the year's table (it could not be appended, or was
// appended to another year's table or under another path or name) appends it whole at its
// next save, and a row that cannot be appended is said once through the log.  The row is
// rewritten through a new file that replaces the table (another hard link to the old table
// keeps the old content, the table belongs to whoever saved it, and a link that leads round in
// a loop is replaced by a plain file); in a folder where no file can be made
// (no lock file either), the row and those after it are rewritten in place, and when even that
// fails the log says so once.  A table of more than 64 MB (a run every minute for over a year)
// is taken for a wrong name and not read.
class ZEBWIDGETS_EXPORT SaveRunTime : public QObject
{
    Q_OBJECT

public:
    static SaveRunTime *Instance();
    explicit SaveRunTime(QObject *parent = nullptr);

private:
    // The holder of the single instance stays inside each copy of the library: an
    // application that links the library and loads its Designer plugin holds two copies, and
    // a shared holder would be deleted by both as they unload.
    static Q_DECL_HIDDEN QScopedPointer<SaveRunTime> self;

    QString path;
    QString name;
    int lastID;
    int saveInterval;
    QDateTime startTime;
    QString logFile;
    QTimer *timerSave;
    // Whether this run's row is in a table: not tried yet (a save rewrites the last row with
    // the run's start time, if any), appended (numbered `rowID`, in the table `rowTable`), or
    // tried and lost, to be appended by the next save.
    enum RowState : int { RowNotAppended, RowInTable, RowLost } row;
    int rowID;
    QString rowTable;
    bool saidUnsaved;   // the log has said that the table cannot be updated or take the row
    QString lockedTable; // the table whose lock file a running step holds

    QString currentFileName();
    void getDiffValue(const QDateTime &startTime, const QDateTime &endTime, int &day, int &hour, int &minute);
    QByteArray rowTail(const QDateTime &endTime);
    QByteArray rewrittenTable(const QByteArray &content, qint64 *rowStart);
    bool rewriteRowInPlace();
    void sayUnsaved(const char *what);

public Q_SLOTS:
    void start();
    void stop();

    void initLog();
    void appendLog();
    void saveLog();

    void setPath(const QString &path);
    void setName(const QString &name);
    void setSaveInterval(int saveInterval);
};

#endif // SAVERUNTIME_H
