// The tick walk the straight rulers share: steps that would never end the walk are refused,
// and no range, however wide, keeps a paint busy.

#include "rulerbar.h"
#include "rulerline.h"
#include "rulerprogress.h"
#include "rulertemp.h"
#include "zebtest.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>
#include <memory>

using Factory = std::function<QWidget *()>;
// QTest moves the data columns through QVariant, so the function type has to be a known metatype
// before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Factory)

class TestRulerTicks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusedSettings_data();
    void refusedSettings();
    void hugeRangePaintsQuickly_data();
    void hugeRangePaintsQuickly();

private:
    static void addControls();
};

// Declares the leading columns of both tables. A row streams its cells in column order, so factory
// and size come first and columns added afterwards, such as maxValue, follow them.
void TestRulerTicks::addControls()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QSize>("size");
}

// Holds factories instead of widgets because static data is initialised before main, when no
// QApplication exists and a QWidget cannot be built. Each row then gets a fresh ruler with default
// settings.
static const struct
{
    const char *name;
    Factory factory;
    QSize size;
} controls[] = {
    {"bar", [] { return static_cast<QWidget *>(new RulerBar); }, QSize(100, 350)},
    {"line", [] { return static_cast<QWidget *>(new RulerLine); }, QSize(500, 120)},
    {"thermometer", [] { return static_cast<QWidget *>(new RulerTemp); }, QSize(130, 350)},
    {"progress", [] { return static_cast<QWidget *>(new RulerProgress); }, QSize(500, 50)},
};

void TestRulerTicks::refusedSettings_data()
{
    addControls();
    for (const auto &control : controls) {
        QTest::newRow(control.name) << control.factory << control.size;
    }
}

void TestRulerTicks::refusedSettings()
{
    QFETCH(Factory, factory);
    QFETCH(QSize, size);

    std::unique_ptr<QWidget> ruler(factory());
    // Walking needs a positive short step and a long step that is not 0.
    const int shortStep = ruler->property("shortStep").toInt();
    // The default was read from the widget because it differs between rulers; the thermometer
    // starts at 2.
    ruler->setProperty("shortStep", 0);
    ruler->setProperty("shortStep", -3);
    QCOMPARE(ruler->property("shortStep").toInt(), shortStep);
    ruler->setProperty("longStep", 0);
    QCOMPARE(ruler->property("longStep").toInt(), 10);
    // A long step equal to the short step is the smallest one tried here that must be accepted.
    ruler->setProperty("longStep", shortStep);
    QCOMPARE(ruler->property("longStep").toInt(), shortStep);
    QVERIFY(!ZebTest::render(ruler.get(), size).isNull());
}

void TestRulerTicks::hugeRangePaintsQuickly_data()
{
    addControls();
    QTest::addColumn<double>("maxValue");
    for (const auto &control : controls) {
        const QByteArray name(control.name);
        QTest::newRow(name + ": a trillion ticks") << control.factory << control.size << 1e12;
        // A signed 64-bit integer ends near 9.2e18, so 1e30 cannot be converted to one.
        QTest::newRow(name + ": beyond 64-bit tick values") << control.factory << control.size << 1e30;
    }
}

void TestRulerTicks::hugeRangePaintsQuickly()
{
    QFETCH(Factory, factory);
    QFETCH(QSize, size);
    QFETCH(double, maxValue);

    // One tick per value unit over such a range would keep a paint busy for hours.
    std::unique_ptr<QWidget> ruler(factory());
    ruler->setProperty("maxValue", maxValue);
    // Proves that the range was taken; a refused maximum would leave the default range and make
    // the timing meaningless.
    QCOMPARE(ruler->property("maxValue").toDouble(), maxValue);
    ruler->setProperty("value", maxValue / 2);
    QElapsedTimer clock;
    // Started after construction and setup, so only the rendering is measured.
    clock.start();
    QVERIFY(!ZebTest::render(ruler.get(), size).isNull());
    QVERIFY2(clock.elapsed() < ZebTest::promptMs, qPrintable(QString::number(clock.elapsed())));
}

ZEB_TEST(TestRulerTicks)
#include "tst_rulerticks.moc"
