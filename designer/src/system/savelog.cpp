#include "savelog.h"
#include "executablename_p.h"
#include "files/regularfile.h"
#include "interaction/singleinstance.h"
#include "systemservices.h"
#include "wholeline_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QRecursiveMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextCodec>

#include <atomic>
#include <cstdio>

// The network half of the recorder: a TCP server whose most recent client receives each
// message.  It lives in the thread that created the recorder; messages raised elsewhere
// reach it through queued signal delivery, so the sockets are used in that thread only.
class SendLog : public QObject
{
    Q_OBJECT

public:
    static SendLog *Instance();
    explicit SendLog(QObject *parent = nullptr);
    ~SendLog() override;

    void listen(const QHostAddress &address, quint16 port);
    void close();
    // Readable from any thread: whether a message sent now has somewhere to go.
    bool hasClient() const { return connected.load(); }

private:
    static QScopedPointer<SendLog> self;

    QTcpSocket *client;
    QTcpServer *server;
    std::atomic<bool> connected{false};

    void dropClient(QTcpSocket *socket);

private Q_SLOTS:
    void newConnection();
    void clientGone();

public Q_SLOTS:
    void send(const QString &content);
};

namespace {

// Serialises every recording, whichever thread raises the message.  Recursive, so that a
// setter or a direct save() that makes Qt raise a message on the same thread cannot
// deadlock; defined before the single instances so that it outlives them.
QRecursiveMutex recordMutex;

// Set while this thread is inside save(): a message raised there (a refused write, a
// socket warning) would only recurse, so it goes to standard error instead.
thread_local bool recording = false;

class RecordingScope
{
public:
    RecordingScope() : previous(recording) { recording = true; }
    ~RecordingScope() { recording = previous; }

private:
    bool previous;
};

void logMessageHandler(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    if (recording) {
        std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
        return;
    }
    QMutexLocker locker(&recordMutex);
    SaveLog::Instance()->save(msg);
}

} // namespace

// The sender is created by the recorder's constructor; its holder is defined first so the
// recorder (which uninstalls the handler) goes away before it.
QScopedPointer<SendLog> SendLog::self;
QScopedPointer<SaveLog> SaveLog::self;

SendLog *SendLog::Instance()
{
    return singleInstance<self>();
}

SendLog::SendLog(QObject *parent) : QObject(parent), client(nullptr)
{
    server = new QTcpServer(this);
    connect(server, &QTcpServer::newConnection, this, &SendLog::newConnection);
}

SendLog::~SendLog()
{
    if (client) {
        client->disconnectFromHost();
    }
    server->close();
}

void SendLog::listen(const QHostAddress &address, quint16 port)
{
    if (!server->isListening()) {
        server->listen(address, port);
    }
}

void SendLog::close()
{
    server->close();
}

void SendLog::dropClient(QTcpSocket *socket)
{
    socket->disconnect(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
    }
}

void SendLog::newConnection()
{
    while (server->hasPendingConnections()) {
        QTcpSocket *next = server->nextPendingConnection();
        // The newest client is the only receiver; the one it replaces is closed rather
        // than left connected and unread.
        if (client) {
            dropClient(client);
        }
        client = next;
        connect(client, &QTcpSocket::disconnected, this, &SendLog::clientGone);
    }
    connected = client && client->state() == QAbstractSocket::ConnectedState;
}

void SendLog::clientGone()
{
    if (sender() != client) {
        return;
    }
    connected = false;
    dropClient(client);
    client = nullptr;
}

void SendLog::send(const QString &content)
{
    if (!client || client->state() != QAbstractSocket::ConnectedState) {
        return;
    }
    client->write(content.toUtf8());
    client->flush();
}

SaveLog *SaveLog::Instance()
{
    return singleInstance<self>();
}

SaveLog::SaveLog(QObject *parent)
    : QObject(parent),
      toNet(false),
      path(QCoreApplication::applicationDirPath()),
      name(executableBaseName()),
      listenAddress(QHostAddress(QHostAddress::LocalHost).toString()),
      listenPort(6000)
{
    file = new QFile(this);
    connect(this, &SaveLog::send, SendLog::Instance(), &SendLog::send);
}

SaveLog::~SaveLog()
{
    QMutexLocker locker(&recordMutex);
    // The handler records into the single instance: once that is gone, give Qt its own
    // output back rather than let the next message create a new recorder.
    if (self.data() == this) {
        QtMessageHandler previous = qInstallMessageHandler(nullptr);
        if (previous != logMessageHandler) {
            qInstallMessageHandler(previous);
        }
    }
    file->close();
}

void SaveLog::start()
{
    qInstallMessageHandler(logMessageHandler);
}

void SaveLog::stop()
{
    qInstallMessageHandler(nullptr);
}

void SaveLog::save(const QString &content)
{
    QMutexLocker locker(&recordMutex);
    RecordingScope scope;

    // With nobody listening the message would be lost: it goes to the file instead.
    if (toNet && SendLog::Instance()->hasClient()) {
        emit send(content);
        return;
    }

    const QString date = SystemServices::now().date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString newName = QStringLiteral("%1/%2_log_%3.txt").arg(path, name, date);
    if (newName != fileName) {
        fileName = newName;
        if (file->isOpen()) {
            file->close();
        }
        file->setFileName(fileName);
        RegularFile::open(*file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered);
    }
    if (!file->isOpen()) {
        return;
    }

    // The text in the locale's encoding, as a text stream would write it; the text mode
    // gives "\n" the platform's line end.  Whole lines only: on a full disk the message is
    // lost rather than cut, and the next one starts a line of its own.
    appendWholeLine(*file, QTextCodec::codecForLocale()->fromUnicode(content) + '\n');
}

void SaveLog::setToNet(bool toNet)
{
    QMutexLocker locker(&recordMutex);
    this->toNet = toNet;
    SendLog *sender = SendLog::Instance();
    if (toNet) {
        sender->listen(QHostAddress(listenAddress), listenPort);
    } else {
        sender->close();
    }
}

void SaveLog::setPath(const QString &path)
{
    QMutexLocker locker(&recordMutex);
    this->path = path;
}

void SaveLog::setName(const QString &name)
{
    QMutexLocker locker(&recordMutex);
    this->name = name;
}

void SaveLog::setListenAddress(const QString &address)
{
    QMutexLocker locker(&recordMutex);
    listenAddress = address;
}

void SaveLog::setListenPort(int port)
{
    if (port < 0 || port > 65535) {
        return;
    }
    QMutexLocker locker(&recordMutex);
    listenPort = quint16(port);
}

#include "savelog.moc"
