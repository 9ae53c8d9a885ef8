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
// is not opened.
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

    QString currentFileName();
    void getDiffValue(const QDateTime &startTime, const QDateTime &endTime, int &day, int &hour, int &minute);
    QByteArray rowTail(const QDateTime &endTime);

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
