#include "fixedsource.h"
#include "systemservices.h"
#include "zebtest.h"

#include <QtTest>

// Setting the system clock is the one place where a control's strings reach a program: only
// decimal fields get through, and they reach the platform source unchanged.  The recorder
// stands in for the machine, so no test ever changes this machine's clock.
class TestSystemClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyDigitsReachTheSource_data();
    void onlyDigitsReachTheSource();
};

void TestSystemClock::onlyDigitsReachTheSource_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("taken");
    QTest::newRow("plain date and time") << QStringList{"2024", "2", "29", "23", "59", "58"} << true;
    QTest::newRow("leading zeros kept") << QStringList{"2024", "02", "09", "08", "05", "00"} << true;
    QTest::newRow("empty field") << QStringList{"2024", "", "9", "8", "5", "0"} << false;
    QTest::newRow("command separator") << QStringList{"2024", "1", "1 & del x", "0", "0", "0"} << false;
    QTest::newRow("option") << QStringList{"-s", "1", "1", "0", "0", "0"} << false;
    QTest::newRow("sign") << QStringList{"2024", "1", "1", "0", "0", "-1"} << false;
    QTest::newRow("newline") << QStringList{"2024", "1", "1", "0", "0", "0\n"} << false;
    QTest::newRow("non-ASCII digit") << QStringList{"2024", "1", "1", "0", "0", QString(QChar(0x0663))} << false;
}

void TestSystemClock::onlyDigitsReachTheSource()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, taken);
    FixedSource machine;
    QCOMPARE(SystemServices::setSystemDateTime(fields.at(0), fields.at(1), fields.at(2), fields.at(3),
                                               fields.at(4), fields.at(5)),
             taken);
    QCOMPARE(machine.dateTimeRequests, taken ? QList<QStringList>{fields} : QList<QStringList>{});
}

ZEB_TEST(TestSystemClock)
#include "tst_systemclock.moc"
