#include "ntpclient.h"

#include "interaction/singleinstance.h"
#include "systemservices.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

namespace {

// Seconds from 1900-01-01 to 1970-01-01 UTC: NTP time stamps count from the first.  A fixed
// figure: both moments are UTC, whatever the local zone was on either day.
const quint32 EraOffset = 2208988800u;

const int PacketSize = 48;
const int OriginateOffset = 24;
const int TransmitOffset = 40;

} // namespace

QScopedPointer<NtpClient> NtpClient::self;

NtpClient *NtpClient::Instance()
{
    return singleInstance<self>();
}

NtpClient::NtpClient(QObject *parent)
    : QObject(parent),
      ntpIP(QStringLiteral("162.159.200.1")),
      ntpPort(123)
{
    udpSocket = new QUdpSocket(this);
    connect(udpSocket, &QUdpSocket::connected, this, &NtpClient::sendData);
    connect(udpSocket, &QUdpSocket::readyRead, this, &NtpClient::readData);
}

void NtpClient::setNtpIP(const QString &ntpIP)
{
    this->ntpIP = ntpIP;
}

void NtpClient::setNtpPort(int ntpPort)
{
    if (ntpPort <= 0 || ntpPort > 65535) {
        return;
    }
    this->ntpPort = quint16(ntpPort);
}

void NtpClient::getDateTime()
{
    udpSocket->abort();
    transmitStamp.clear();
    udpSocket->connectToHost(ntpIP, ntpPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void NtpClient::sendData()
{
    const quint32 seconds = quint32(SystemServices::now().toSecsSinceEpoch() + EraOffset);

    char packet[PacketSize] = {};
    packet[0] = char((0 << 6) | (3 << 3) | 3);
    packet[2] = 4;
    packet[3] = char(0xFA);
    packet[5] = 1;
    packet[9] = 1;
    qToBigEndian(seconds, packet + TransmitOffset);

    const QByteArray request(packet, PacketSize);
    transmitStamp = request.mid(TransmitOffset, 8);
    udpSocket->write(request);
}

// Only a server's answer to this very request counts: from the address and port asked, a
// whole packet in server mode, synchronised (stratum 1 to 15, no alarm), with a time in it
// and our own transmit time echoed back.
bool NtpClient::isAnswer(const QNetworkDatagram &datagram) const
{
    const QByteArray data = datagram.data();
    if (transmitStamp.isEmpty() || data.size() < PacketSize) {
        return false;
    }
    if (!datagram.senderAddress().isEqual(udpSocket->peerAddress(), QHostAddress::TolerantConversion)
        || datagram.senderPort() != int(udpSocket->peerPort())) {
        return false;
    }
    const quint8 first = quint8(data.at(0));
    const quint8 stratum = quint8(data.at(1));
    const int leap = first >> 6;
    const int mode = first & 0x07;
    if (leap == 3 || mode != 4 || stratum < 1 || stratum > 15) {
        return false;
    }
    if (data.mid(TransmitOffset, 8) == QByteArray(8, '\0')) {
        return false;
    }
    return data.mid(OriginateOffset, 8) == transmitStamp;
}

void NtpClient::readData()
{
    QByteArray answer;
    while (udpSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = udpSocket->receiveDatagram();
        if (isAnswer(datagram)) {
            answer = datagram.data();
        }
    }
    if (answer.isEmpty()) {
        return;
    }

    // The transmit time stamp sits at its fixed place, whatever follows it in the packet;
    // its fraction is dropped.  Unsigned arithmetic carries the count over the 2036 era.
    const quint32 seconds = qFromBigEndian<quint32>(answer.constData() + TransmitOffset);
    const QDateTime dateTime = QDateTime::fromSecsSinceEpoch(qint64(quint32(seconds - EraOffset)));
    udpSocket->disconnectFromHost();
    transmitStamp.clear();
    if (dateTime.isValid()) {
        emit receiveTime(dateTime);
    }
}
