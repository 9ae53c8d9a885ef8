/*
 * Drives a CpuMemoryLabel with figures the test chooses and checks the text it shows and the
 * signals it sends. init() puts a FixedSource in place before a label exists, setMachine() changes
 * its processor counters between samples, and labelText() builds the text to expect. The load
 * comes from the difference between two samples, so a check of it sets the counters, samples, sets
 * them again and samples once more. Another path feeds command output through the label's own
 * QProcess, and the last test reads the real machine.
 */
#include "cpumemorylabel.h"
#include "fixedsource.h"
#include "zebtest.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const quint64 MB = 1048576;

QString labelText(quint64 cpu, quint64 memory, quint64 used, quint64 all)
{
    return QStringLiteral("CPU %1%  Mem %2% ( 已用 %3 MB / 共 %4 MB )").arg(cpu).arg(memory).arg(used).arg(all);
}

// Cuts the output at blank lines. A block keeps the line end of its last line but not the blank
// line itself: "a\n\nb\n" gives "a\n" and "b\n". With no further blank line the length -1 takes
// all that is left, and empty output gives an empty list.
QList<QByteArray> blocks(const QByteArray &output)
{
    QList<QByteArray> result;
    int from = 0;
    while (from < output.size()) {
        const int end = output.indexOf("\n\n", from);
        result << output.mid(from, end < 0 ? -1 : end + 1 - from);
        from = end < 0 ? output.size() : end + 2;
    }
    return result;
}

} // namespace

class TestCpuMemoryLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void defaults();
    void startSamplesAtOnceThenByTimers();
    void processorLoad_data();
    void processorLoad();
    void eachLabelKeepsItsOwnSample();
    void parsesLinuxFigures_data();
    void parsesLinuxFigures();
    void realMachine();

private:
    std::unique_ptr<FixedSource> machine;

    // Kernel time includes idle time, so the whole time is kernel + user and the busy time is that
    // less idle.
    void setMachine(quint64 idle, quint64 kernel, quint64 user)
    {
        machine->cpu.idle = idle;
        machine->cpu.kernel = kernel;
        machine->cpu.user = user;
    }
};

void TestCpuMemoryLabel::init()
{
    machine.reset(new FixedSource);
    machine->memory.load = 50;
    // The odd bytes show where rounding happens: 16000 MB and 8000 MB after rounding differ by
    // 8000, whereas subtracting the bytes first would leave 333 bytes too few and round down to
    // 7999.
    machine->memory.total = 16000 * MB + 123;
    machine->memory.available = 8000 * MB + 456;
}

void TestCpuMemoryLabel::cleanup()
{
    machine.reset();
}

void TestCpuMemoryLabel::defaults()
{
    CpuMemoryLabel label;
    QCOMPARE(label.text(), QString());
    QCOMPARE(label.sizeHint(), QSize(300, 30));
    QCOMPARE(label.minimumSizeHint(), QSize(30, 10));
    for (QTimer *timer : label.findChildren<QTimer *>()) {
        QVERIFY(!timer->isActive());
    }
}

void TestCpuMemoryLabel::startSamplesAtOnceThenByTimers()
{
    // The first sample is measured against nothing: the average since system start.
    setMachine(1000, 3000, 1000);
    CpuMemoryLabel label;
    QSignalSpy texts(&label, &CpuMemoryLabel::textChanged);
    QSignalSpy values(&label, &CpuMemoryLabel::valueChanged);
    label.start(1000);
    // One processor sample and one memory sample, with both signals for each. The load is (3000 +
    // 1000 - 1000) / 4000 = 75 %.
    QCOMPARE(texts.count(), 2);
    QCOMPARE(values.count(), 2);
    QCOMPARE(label.text(), labelText(75, 50, 8000, 16000));
    QCOMPARE(texts.last().at(0).toString(), label.text());
    QCOMPARE(values.last(), QVariantList({75ULL, 50ULL, 16000ULL, 8000ULL, 8000ULL}));

    QList<int> intervals;
    for (QTimer *timer : label.findChildren<QTimer *>()) {
        QVERIFY(timer->isActive());
        intervals << timer->interval();
    }
    std::sort(intervals.begin(), intervals.end());
    // One of the two timers runs at the interval given, the other at twice that.
    QCOMPARE(intervals, QList<int>({1000, 2000}));

    // A second start samples again but leaves the running timers as they are.
    label.start(50);
    QCOMPARE(texts.count(), 4);
    for (QTimer *timer : label.findChildren<QTimer *>()) {
        QVERIFY(timer->interval() >= 1000);
    }

    // 5 % over the next interval, and each sample emits both signals.
    setMachine(1000 + 950, 3000 + 1000, 1000);
    // Called by name, so the test need not wait for a timer. Since the last sample 1000 units
    // passed, 950 of them idle, which leaves 50 / 1000.
    ZebTest::invoke(&label, "getCPU");
    QCOMPARE(label.text(), labelText(5, 50, 8000, 16000));
    QCOMPARE(texts.count(), 5);
    QCOMPARE(values.count(), 5);

    label.stop();
    for (QTimer *timer : label.findChildren<QTimer *>()) {
        QVERIFY(!timer->isActive());
    }

    // No interval: the samples are taken, but no timer starts to sample without pause.
    for (int interval : {0, -1000}) {
        label.start(interval);
        for (QTimer *timer : label.findChildren<QTimer *>()) {
            QVERIFY(!timer->isActive());
        }
    }
    QCOMPARE(texts.count(), 9);
}

void TestCpuMemoryLabel::processorLoad_data()
{
    QTest::addColumn<quint64>("idle");
    QTest::addColumn<quint64>("kernel");
    QTest::addColumn<quint64>("user");
    QTest::addColumn<quint64>("percent");

    // Against a first sample of idle 1000, kernel 2000, user 1000.
    QTest::newRow("all idle") << 2000ULL << 3000ULL << 1000ULL << 0ULL;
    QTest::newRow("all busy") << 1000ULL << 2500ULL << 1500ULL << 100ULL;
    QTest::newRow("rounded down") << 1000ULL + 2 << 2000ULL + 3 << 1000ULL << 33ULL;
    QTest::newRow("no time passed") << 1000ULL << 2000ULL << 1000ULL << 0ULL;
    // Idle grew by 8000 while the whole time grew by 100; an unsigned subtraction would wrap to a
    // huge load, so this has to come out as 0.
    QTest::newRow("idle beyond kernel") << 9000ULL << 2100ULL << 1000ULL << 0ULL;
}

void TestCpuMemoryLabel::processorLoad()
{
    QFETCH(quint64, idle);
    QFETCH(quint64, kernel);
    QFETCH(quint64, user);
    QFETCH(quint64, percent);

    setMachine(1000, 2000, 1000);
    CpuMemoryLabel label;
    ZebTest::invoke(&label, "getCPU");
    QSignalSpy values(&label, &CpuMemoryLabel::valueChanged);
    setMachine(idle, kernel, user);
    ZebTest::invoke(&label, "getCPU");
    QCOMPARE(values.last().at(0).toULongLong(), percent);
}

void TestCpuMemoryLabel::eachLabelKeepsItsOwnSample()
{
    setMachine(1000, 2000, 1000);
    CpuMemoryLabel first;
    CpuMemoryLabel second;
    ZebTest::invoke(&first, "getCPU");
    setMachine(1000, 2100, 1000); // busy only
    ZebTest::invoke(&second, "getCPU");
    // The first label has seen 200 units since its own sample, 100 of them idle, hence 50 %.
    // Measured from the second label's sample it would be 100 idle units in 100, or 0 %.
    setMachine(1100, 2200, 1000); // idle only
    ZebTest::invoke(&first, "getCPU");
    QVERIFY2(first.text().startsWith(QStringLiteral("CPU 50%  ")), qPrintable(first.text()));
}

void TestCpuMemoryLabel::parsesLinuxFigures_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("text");

    const QByteArray memory = "MemTotal:       16384000 kB\n"
                              "MemFree:         4096000 kB\n"
                              "MemAvailable:    9000000 kB\n"
                              "Buffers:         1024000 kB\n"
                              "Cached:          3072000 kB\n"
                              "SwapCached:            0 kB\n";
    // 16384000 kB / 1024 is 16000 MB. Free, buffers and cached add up to 8192000 kB, or 8000 MB;
    // MemAvailable would give 8789 MB and is not what the label uses.
    QTest::newRow("memory") << memory << labelText(0, 50, 8000, 16000);
    // The first line gives 200 busy units in 1000. The memory figures in the same burst stay at 0
    // because reading ends after the processor line.
    QTest::newRow("processor, then stops reading")
        << QByteArray("cpu  100 0 100 800 0 0 0 0 0 0\ncpu0 50 0 50 400 0 0 0 0 0 0\n") + memory
        << labelText(20, 0, 0, 0);
    // The idle count went backwards: the load comes out above 100 and shows as full.
    QTest::newRow("load above 100")
        << QByteArray("cpu  100 0 100 800 0 0 0 0 0 0\n\ncpu  200 0 100 750 0 0 0 0 0 0\n") << labelText(100, 0, 0, 0);
}

void TestCpuMemoryLabel::parsesLinuxFigures()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, text);

    CpuMemoryLabel label;
    QProcess *process = label.findChild<QProcess *>();
    QVERIFY(process);
    // Each block (blocks are split by a blank line) comes as one burst of output, as a
    // command printing a sample would give it.
    for (const QByteArray &chunk : blocks(output)) {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(chunk);
        file.close();
        process->start(QStringLiteral("cat"), {file.fileName()});
        // The output is handled during this wait, so the text is up to date after the loop and the
        // process is free for the next block.
        QVERIFY(process->waitForFinished(5000));
    }
    QCOMPARE(label.text(), text);
}

void TestCpuMemoryLabel::realMachine()
{
    // Without the set figures the label reads the system, so the checks below hold for the form
    // and range of the values.
    machine.reset();
    CpuMemoryLabel label;
    QSignalSpy values(&label, &CpuMemoryLabel::valueChanged);
    label.start(1000);
    QVERIFY(QRegularExpression(QStringLiteral("^CPU \\d+%  Mem \\d+% \\( 已用 \\d+ MB / 共 \\d+ MB \\)$"))
                .match(label.text()).hasMatch());
    const QVariantList last = values.last();
    QVERIFY(last.at(0).toULongLong() <= 100);
    QVERIFY(last.at(1).toULongLong() <= 100);
    QVERIFY(last.at(2).toULongLong() > 0);
    QCOMPARE(last.at(3).toULongLong() + last.at(4).toULongLong(), last.at(2).toULongLong());
}

ZEB_TEST(TestCpuMemoryLabel)
#include "tst_cpumemorylabel.moc"
