#ifndef NTPCLIENT_H
#define NTPCLIENT_H

#include "zebwidgets_global.h"

#include <QDateTime>
#include <QObject>
#include <QScopedPointer>
#include <QString>

class QNetworkDatagram;
class QUdpSocket;

// Asks a network time server for the current time in one SNTP request and reply over UDP
// and hands the answer over as a local date-time through receiveTime().  getDateTime()
// returns at once; the signal follows when a proper answer has arrived.
class ZEBWIDGETS_EXPORT NtpClient : public QObject
{
    Q_OBJECT

public:
    static NtpClient *Instance();
    explicit NtpClient(QObject *parent = nullptr);

private:
    // The holder of the single instance stays inside each copy of the library: an
    // application that links the library and loads its Designer plugin holds two copies, and
    // a shared holder would be deleted by both as they unload.
    static Q_DECL_HIDDEN QScopedPointer<NtpClient> self;

    QString ntpIP;
    quint16 ntpPort;
    QUdpSocket *udpSocket;
    QByteArray transmitStamp;

    bool isAnswer(const QNetworkDatagram &datagram) const;

private Q_SLOTS:
    void sendData();
    void readData();

public Q_SLOTS:
    void setNtpIP(const QString &ntpIP);
    // The server's port: 123, the standard one, unless set otherwise.
    void setNtpPort(int ntpPort);
    void getDateTime();

Q_SIGNALS:
    void receiveTime(const QDateTime &dateTime);
};

#endif // NTPCLIENT_H
