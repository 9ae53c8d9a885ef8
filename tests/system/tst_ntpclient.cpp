/*
 * Tests the time client against a server socket on the loopback address, in the same thread.
 * init() binds the socket to a free port and points the client at it; a test then calls
 * getDateTime(), takes the packet with receiveRequest(), builds an answer with reply() and sends
 * it with answer(). reply() and answer() both read the stored request, so receiveRequest() must
 * have succeeded before them. The machine's clock supplies the transmit time the client writes, so
 * a test that sets it does so before getDateTime().
 */
#include "ntpclient.h"
#include "fixedsource.h"
#include "zebtest.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// 2024-01-01 00:00:00 UTC in NTP seconds.
const quint32 NewYear2024 = 0xE93C7F00u;

// The four bytes of `value`, most significant first, as NTP writes its numbers.
QByteArray bigEndian(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

} // namespace

// A small SNTP responder on a free loopback port: it reads the client's request and
// answers with packets built by the test.
class TestNtpClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void requestBytes();
    void replyBecomesLocalTime();
    void laterOfTwoRepliesCounts();
    void badRepliesAreIgnored_data();
    void badRepliesAreIgnored();
    void secondRequestAbandonsFirst();
    void setNtpIPAloneSendsNothing();

private:
    std::unique_ptr<FixedSource> machine;
    std::unique_ptr<QUdpSocket> server;
    std::unique_ptr<NtpClient> client;
    QNetworkDatagram request;

    bool receiveRequest();
    QByteArray reply(quint32 seconds) const;
    void answer(const QByteArray &packet, QUdpSocket *from = nullptr);
};

void TestNtpClient::init()
{
    machine.reset(new FixedSource);
    server.reset(new QUdpSocket);
    QVERIFY(server->bind(QHostAddress(QHostAddress::LocalHost), 0));
    client.reset(new NtpClient);
    client->setNtpIP(QStringLiteral("127.0.0.1"));
    client->setNtpPort(server->localPort());
}

void TestNtpClient::cleanup()
{
    // The client goes first, while the clock and the port it uses still exist.
    client.reset();
    server.reset();
    machine.reset();
}

bool TestNtpClient::receiveRequest()
{
    // Up to 100 turns of 20 ms, about two seconds. Waiting on the server alone would not run the
    // client's own events, so they are processed in each turn.
    for (int i = 0; i < 100 && !server->hasPendingDatagrams(); ++i) {
        QCoreApplication::processEvents();
        server->waitForReadyRead(20);
    }
    if (!server->hasPendingDatagrams()) {
        return false;
    }
    request = server->receiveDatagram();
    return true;
}

// A proper server answer to the last request: version 3, server mode, stratum 2, our
// transmit time echoed as originate time, and a transmit time with a fraction.
QByteArray TestNtpClient::reply(quint32 seconds) const
{
    QByteArray packet(48, '\0');
    packet[0] = char((0 << 6) | (3 << 3) | 4);
    packet[1] = 2;
    // A client pairs answer and request by this copy: bytes 40 to 47 of the request come back as
    // bytes 24 to 31.
    packet.replace(24, 8, request.data().mid(40, 8));
    packet.replace(40, 4, bigEndian(seconds));
    packet.replace(44, 4, bigEndian(0x89ABCDEF));
    return packet;
}

void TestNtpClient::answer(const QByteArray &packet, QUdpSocket *from)
{
    (from ? from : server.get())->writeDatagram(packet, request.senderAddress(), quint16(request.senderPort()));
}

void TestNtpClient::requestBytes()
{
    // The clock is given in local time; the packet must hold UTC, NewYear2024 + 5, with a fraction
    // of 0.
    machine->clock = QDateTime(QDate(2024, 1, 1), QTime(0, 0, 5), Qt::UTC).toLocalTime();
    client->getDateTime();
    QVERIFY(receiveRequest());
    QByteArray expected(48, '\0');
    expected[0] = 0x1B;
    expected[2] = 4;
    expected[3] = char(0xFA);
    expected[5] = 1;
    expected[9] = 1;
    expected.replace(40, 4, bigEndian(NewYear2024 + 5));
    QCOMPARE(request.data().toHex(), expected.toHex());
}

void TestNtpClient::replyBecomesLocalTime()
{
    QSignalSpy spy(client.get(), &NtpClient::receiveTime);
    client->getDateTime();
    QVERIFY(receiveRequest());
    answer(reply(NewYear2024));
    QVERIFY(spy.wait(3000));
    QCOMPARE(spy.count(), 1);
    const QDateTime time = spy.at(0).at(0).toDateTime();
    // The fraction 0x89ABCDEF is about 0.54 s. The comparison includes milliseconds, so it also
    // shows that the fraction is dropped.
    QCOMPARE(time.toUTC(), QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0), Qt::UTC));
    // Expressed in local time: its text carries no zone.
    QCOMPARE(time.toString(Qt::ISODate), time.toUTC().toLocalTime().toString(Qt::ISODate));
    QVERIFY(!time.toString(Qt::ISODate).endsWith(QLatin1Char('Z')));
}

void TestNtpClient::laterOfTwoRepliesCounts()
{
    QSignalSpy spy(client.get(), &NtpClient::receiveTime);
    client->getDateTime();
    QVERIFY(receiveRequest());
    answer(reply(NewYear2024));
    // Both packets are sent before the event loop runs, so the client finds them together and
    // reports once, with the later time of 00:01:00.
    answer(reply(NewYear2024 + 60));
    QVERIFY(spy.wait(3000));
    // Leaves time for a second signal to show up, which the count would then catch.
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDateTime().toUTC(), QDateTime(QDate(2024, 1, 1), QTime(0, 1, 0), Qt::UTC));
}

void TestNtpClient::badRepliesAreIgnored_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("size");

    QTest::newRow("client mode") << 0 << ((3 << 3) | 3) << 48;
    QTest::newRow("broadcast mode") << 0 << ((3 << 3) | 5) << 48;
    QTest::newRow("leap alarm") << 0 << ((3 << 6) | (3 << 3) | 4) << 48;
    QTest::newRow("stratum 0") << 1 << 0 << 48;
    QTest::newRow("stratum 16") << 1 << 16 << 48;
    QTest::newRow("originate differs") << 31 << 0x5A << 48;
    // Byte 1 gets the 2 it already has, so the length of 47 is the one thing wrong here.
    QTest::newRow("short packet") << 1 << 2 << 47;
    // A negative offset marks a case that is not one changed byte: -1 clears the transmit time, -2
    // sends from another socket.
    QTest::newRow("zero transmit time") << -1 << 0 << 48;
    QTest::newRow("from another port") << -2 << 0 << 48;
}

void TestNtpClient::badRepliesAreIgnored()
{
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(int, size);

    QSignalSpy spy(client.get(), &NtpClient::receiveTime);
    client->getDateTime();
    QVERIFY(receiveRequest());

    // An hour ahead of the proper answer, so a bad packet taken by mistake could not pass for it.
    QByteArray bad = reply(NewYear2024 + 3600).left(size);
    QUdpSocket stranger;
    if (offset >= 0) {
        bad[offset] = char(byte);
    } else if (offset == -1) {
        bad.replace(40, 8, QByteArray(8, '\0'));
    } else {
        QVERIFY(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
    }
    answer(bad, offset == -2 ? &stranger : nullptr);
    QVERIFY(!spy.wait(150));

    // The exchange is still open: a proper answer after it is taken.
    answer(reply(NewYear2024));
    QVERIFY(spy.wait(3000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDateTime().toUTC(), QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0), Qt::UTC));
}

void TestNtpClient::secondRequestAbandonsFirst()
{
    QSignalSpy spy(client.get(), &NtpClient::receiveTime);
    client->getDateTime();
    QVERIFY(receiveRequest());
    const QNetworkDatagram first = request;
    // The clock moves on so that the two requests carry different transmit times; with equal ones
    // the stale answer could not be told from a current one.
    machine->clock = machine->clock.addSecs(1);
    client->getDateTime();
    QVERIFY(receiveRequest());

    // An answer to the first request, sent to where the second came from, is not taken.
    QByteArray stale = reply(NewYear2024 + 3600);
    // reply() copies from the second request, so the first one's time is put in by hand.
    stale.replace(24, 8, first.data().mid(40, 8));
    answer(stale);
    answer(reply(NewYear2024));
    QVERIFY(spy.wait(3000));
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDateTime().toUTC(), QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0), Qt::UTC));
}

void TestNtpClient::setNtpIPAloneSendsNothing()
{
    QUdpSocket other;
    QVERIFY(other.bind(QHostAddress(QHostAddress::LocalHost), 0));
    client->setNtpPort(other.localPort());
    client->setNtpIP(QStringLiteral("127.0.0.1"));
    QTest::qWait(50);
    QVERIFY(!other.hasPendingDatagrams());
    client->getDateTime();
    // This wait runs no events for the client, so getDateTime() must have sent the packet by the
    // time it returned.
    QVERIFY(other.waitForReadyRead(3000));
    QCOMPARE(other.receiveDatagram().data().size(), 48);
}

ZEB_TEST(TestNtpClient)
#include "tst_ntpclient.moc"
