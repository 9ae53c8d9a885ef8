#include "gaugekinds.h"
#include "zebtest.h"

#include <QtTest>

#include <cfloat>
#include <climits>
#include <memory>

// Settings that are each allowed but absurd together: the gauges must still draw their
// hub, promptly, and without a number going out of range on the way.
class TestGaugeExtremes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void absurdSettingsDrawHub_data();
    void absurdSettingsDrawHub();
};

void TestGaugeExtremes::absurdSettingsDrawHub_data()
{
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("startAngle");
    QTest::addColumn<int>("endAngle");

    for (const GaugeKind &kind : gaugeKinds()) {
        const QString name = kind.name;
        QTest::newRow(qPrintable(name + ", widest range, value at its end"))
            << name << -DBL_MAX << DBL_MAX << DBL_MAX << 45 << 45;
        QTest::newRow(qPrintable(name + ", widest range, value at its start"))
            << name << -DBL_MAX << DBL_MAX << -DBL_MAX << 45 << 45;
        QTest::newRow(qPrintable(name + ", narrowest range"))
            << name << 0.0 << DBL_TRUE_MIN << DBL_TRUE_MIN << 45 << 45;
        QTest::newRow(qPrintable(name + ", extreme angles"))
            << name << 0.0 << 100.0 << 70.0 << INT_MAX << INT_MIN;
        QTest::newRow(qPrintable(name + ", extreme angles the same way"))
            << name << 0.0 << 100.0 << 70.0 << INT_MIN << INT_MIN;
    }
}

void TestGaugeExtremes::absurdSettingsDrawHub()
{
    QFETCH(QString, gauge);
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(double, value);
    QFETCH(int, startAngle);
    QFETCH(int, endAngle);

    std::unique_ptr<QWidget> control;
    for (const GaugeKind &kind : gaugeKinds()) {
        if (gauge == kind.name) {
            control.reset(kind.create());
        }
    }
    QVERIFY(control);
    control->setProperty("animation", false);
    setGaugeRange(control.get(), minValue, maxValue);
    setGaugeValue(control.get(), value);
    control->setProperty("startAngle", startAngle);
    control->setProperty("endAngle", endAngle);

    // Every gauge but the hubless percent gauge draws a hub or a needle foot at the middle
    // of its design box, or (the half dial) at the middle of its bottom edge.
    const QImage image = ZebTest::render(control.get(), 200, 200);
    if (gauge == "GaugePercent") {
        return;
    }
    const QColor middle = gauge == "GaugeCircle" ? ZebTest::pixel(image, 100, 179) : ZebTest::pixel(image, 100, 100);
    QVERIFY2(middle.alpha() > 0, ZebTest::describe(middle));
}

ZEB_TEST(TestGaugeExtremes)
#include "tst_gaugeextremes.moc"
