#ifndef SAVELOG_H
#define SAVELOG_H

#include "zebwidgets_global.h"

#include <QObject>
#include <QScopedPointer>
#include <QString>

class QFile;

// Records the application's Qt messages.  Once started it is the process-wide message
// handler: every message, from whichever thread, becomes one line of a text file per day
// ("<path>/<name>_log_<yyyy-MM-dd>.txt"), or, while network output is on and a client is
// connected, is sent as UTF-8 text to the most recent client of a TCP server (loopback,
// port 6000 by default).  Only whole lines reach the file: a message that the disk has no
// room for is lost rather than cut, and a log name that is not a regular file (a named pipe)
// is not opened, so recording never waits on another process.
class ZEBWIDGETS_EXPORT SaveLog : public QObject
{
    Q_OBJECT

public:
    static SaveLog *Instance();
    explicit SaveLog(QObject *parent = nullptr);
    ~SaveLog() override;

private:
    // The holder of the single instance stays inside each copy of the library: an
    // application that links the library and loads its Designer plugin holds two copies, and
    // a shared holder would be deleted by both as they unload.
    static Q_DECL_HIDDEN QScopedPointer<SaveLog> self;

    QFile *file;
    bool toNet;
    QString path;
    QString name;
    QString fileName;

    QString listenAddress;
    quint16 listenPort;

public Q_SLOTS:
    void start();
    void stop();
    void save(const QString &content);

    void setToNet(bool toNet);
    void setPath(const QString &path);
    void setName(const QString &name);

    // Where the network output listens: the loopback address and port 6000 unless set
    // otherwise.  Takes effect the next time network output is switched on.
    void setListenAddress(const QString &address);
    void setListenPort(int port);

Q_SIGNALS:
    void send(const QString &content);
};

#endif // SAVELOG_H
