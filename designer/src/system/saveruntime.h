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
// Rows are written whole or not at all, and a rewrite that cannot be finished (a full disk)
// leaves the table exactly as it was; a table name that is not a regular file (a named pipe)
// is not opened.  A run whose row could not be appended never rewrites an earlier run's row:
// its saves append the row whole as soon as there is room.  The row is rewritten through a
// new file that replaces the table; in a folder where no file can be made, the last row alone
// is rewritten in place, and when even that fails the log says so once.  A table of more than
// 64 MB (a run every minute for over a year) is taken for a wrong name and not read.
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
    // Whether this run's row is in the table: not tried yet (a save rewrites the last row,
    // whichever it is), appended, or tried and lost, to be appended by the next save.
    enum RowState : int { RowNotAppended, RowInTable, RowLost } row;
    bool saidUnsaved; // the log has said that the table cannot be updated

    QString currentFileName();
    void getDiffValue(const QDateTime &startTime, const QDateTime &endTime, int &day, int &hour, int &minute);
    QByteArray rowTail(const QDateTime &endTime);
    QByteArray rewrittenTable(const QByteArray &content, qint64 *rowStart);
    bool rewriteLastRow();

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
