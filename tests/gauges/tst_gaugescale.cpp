#include "gaugekinds.h"
#include "zebtest.h"

#include <QtTest>

#include <cfloat>
#include <climits>
#include <memory>

// The tick and number walk that every round scale shares, on settings far past anything
// that can be told apart on screen.
class TestGaugeScale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void absurdDivisions_data();
    void absurdDivisions();
    void absurdAngles_data();
    void absurdAngles();
    void absurdWidths_data();
    void absurdWidths();
    void absurdRanges_data();
    void absurdRanges();
};

// Whether a gauge has the property at all (a compass has neither angles nor a range).
static bool kindHas(const GaugeKind &kind, const char *property)
{
    const std::unique_ptr<QWidget> widget(kind.create());
    return widget->metaObject()->indexOfProperty(property) >= 0;
}

void TestGaugeScale::absurdDivisions_data()
{
    QTest::addColumn<int>("kind");
    const QList<GaugeKind> kinds = gaugeKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        if (kinds.at(i).divisions) {
            QTest::newRow(kinds.at(i).name) << i;
        }
    }
}

void TestGaugeScale::absurdDivisions()
{
    QFETCH(int, kind);
    const GaugeKind gauge = gaugeKinds().at(kind);

    auto divided = [&gauge](int major, int minor) {
        std::unique_ptr<QWidget> widget(gauge.create());
        widget->setProperty("scaleMajor", major);
        widget->setProperty("scaleMinor", minor);
        return widget;
    };

    // Ten thousand million ticks, and then as many as an int allows of each division: the
    // count must neither overflow nor be walked one by one.  Both are far finer than a
    // pixel, so they draw the same solid band.
    std::unique_ptr<QWidget> fine = divided(100000, 100000);
    QCOMPARE(fine->property("scaleMajor").toInt(), 100000);
    std::unique_ptr<QWidget> finest = divided(INT_MAX, INT_MAX);
    QCOMPARE(finest->property("scaleMinor").toInt(), INT_MAX);

    const QImage image = ZebTest::render(fine.get(), 200, 200);
    QCOMPARE(ZebTest::render(finest.get(), 200, 200), image);
    std::unique_ptr<QWidget> plain(gauge.create());
    QVERIFY(ZebTest::render(plain.get(), 200, 200) != image);
}

void TestGaugeScale::absurdAngles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("startAngle");
    QTest::addColumn<int>("endAngle");
    const QList<GaugeKind> kinds = gaugeKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        if (!kindHas(kinds.at(i), "startAngle")) {
            continue;
        }
        QTest::newRow(qPrintable(QString("%1, largest start").arg(kinds.at(i).name))) << i << INT_MAX << INT_MIN;
        QTest::newRow(qPrintable(QString("%1, smallest start").arg(kinds.at(i).name))) << i << INT_MIN << INT_MAX;
    }
}

void TestGaugeScale::absurdAngles()
{
    QFETCH(int, kind);
    QFETCH(int, startAngle);
    QFETCH(int, endAngle);

    // The angle setters take any int; the arithmetic on them must stay defined.
    std::unique_ptr<QWidget> widget(gaugeKinds().at(kind).create());
    widget->setProperty("startAngle", startAngle);
    widget->setProperty("endAngle", endAngle);
    setGaugeValue(widget.get(), 30);
    QCOMPARE(widget->property("startAngle").toInt(), startAngle);
    QVERIFY(!ZebTest::render(widget.get(), 200, 200).isNull());
}

void TestGaugeScale::absurdWidths_data()
{
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("width");
    const QList<QPair<const char *, const char *>> cases{
        {"GaugeCar", "circleWidth"}, {"GaugeSpeed", "ringWidth"}, {"GaugePanel", "ringWidth"}};
    for (const auto &c : cases) {
        for (int width : {INT_MAX, INT_MIN}) {
            QTest::newRow(qPrintable(QString("%1.%2 = %3").arg(c.first, c.second).arg(width)))
                << QString(c.first) << QString(c.second) << width;
        }
    }
}

void TestGaugeScale::absurdWidths()
{
    QFETCH(QString, gauge);
    QFETCH(QString, property);
    QFETCH(int, width);

    // These setters take any int; the radii worked out from them must stay defined.
    for (const GaugeKind &kind : gaugeKinds()) {
        if (gauge == kind.name) {
            std::unique_ptr<QWidget> widget(kind.create());
            QVERIFY(widget->setProperty(qPrintable(property), width));
            QCOMPARE(widget->property(qPrintable(property)).toInt(), width);
            QVERIFY(!ZebTest::render(widget.get(), 200, 200).isNull());
            return;
        }
    }
    QFAIL("no such gauge");
}

void TestGaugeScale::absurdRanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("value");
    const QList<GaugeKind> kinds = gaugeKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        if (!kindHas(kinds.at(i), "minValue")) {
            continue;
        }
        // The width of the widest range is beyond a double: a value's place in it is not
        // a number unless worked out with care.
        QTest::newRow(qPrintable(QString("%1, widest range, value at its end").arg(kinds.at(i).name)))
            << i << -DBL_MAX << DBL_MAX << DBL_MAX;
        QTest::newRow(qPrintable(QString("%1, widest range, value at its start").arg(kinds.at(i).name)))
            << i << -DBL_MAX << DBL_MAX << -DBL_MAX;
        QTest::newRow(qPrintable(QString("%1, narrowest range").arg(kinds.at(i).name)))
            << i << 0.0 << DBL_TRUE_MIN << DBL_TRUE_MIN;
    }
}

void TestGaugeScale::absurdRanges()
{
    QFETCH(int, kind);
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(double, value);

    const GaugeKind gauge = gaugeKinds().at(kind);
    std::unique_ptr<QWidget> widget(gauge.create());
    widget->setProperty("animation", false);
    setGaugeRange(widget.get(), minValue, maxValue);
    setGaugeValue(widget.get(), value);

    // Every gauge but the hubless percent gauge and decibel meter still draws a hub or a
    // needle foot at the middle of its design box, or (the half dial) at the middle of its
    // bottom edge.
    const QImage image = ZebTest::render(widget.get(), 200, 200);
    if (QByteArray(gauge.name) != "GaugePercent" && QByteArray(gauge.name) != "GaugeDecibel") {
        const QColor middle = QByteArray(gauge.name) == "GaugeCircle" ? ZebTest::pixel(image, 100, 179)
                                                                      : ZebTest::pixel(image, 100, 100);
        QVERIFY2(middle.alpha() > 0, ZebTest::describe(middle));
    }
}

ZEB_TEST(TestGaugeScale)
#include "tst_gaugescale.moc"
