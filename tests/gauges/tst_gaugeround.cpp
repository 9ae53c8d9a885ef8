#include "gaugekinds.h"
#include "gaugeround.h"
#include "zebtest.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The round dial lights its 100 bars anew for every value, one every 10 ms, while the text
// counts up with them.
class TestGaugeRound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void relight_data();
    void relight();
    void rangeRelights_data();
    void rangeRelights();
    void textCountsUp();
    void barsFollowTheAngle();
};

// Bar i stands at angle + i x (360 - 2 angle) / 100 degrees past six o'clock.
static QColor roundBar(const QImage &image, int i, double angle = 40)
{
    return ZebTest::designPixel(image, onDial(angle + i * (360 - 2 * angle) / 100, 87));
}

// Runs the relight to its end; the number of ticks it took.
static int settleRelight(GaugeRound *gauge)
{
    QTimer *timer = gauge->findChild<QTimer *>();
    return ZebTest::invokeUntil(gauge, "updateValue", [timer] { return !timer->isActive(); });
}

// Whether exactly the first `lit` bars are lit.
static void compareRoundBars(GaugeRound *gauge, int lit, double angle = 40)
{
    const QImage image = ZebTest::render(gauge, 400, 400);
    for (int i : {0, lit - 1, lit, 99}) {
        if (i >= 0 && i < 100) {
            ZEB_COMPARE_COLOR(roundBar(image, i, angle), i < lit ? gauge->getUsedColor() : gauge->getFreeColor(), 30);
        }
    }
}

void TestGaugeRound::relight_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("lit");

    QTest::newRow("50: 50 bars in 50 ticks") << QList<double>{50} << QList<int>{50} << 50 << 50;
    QTest::newRow("33.3: the last bar lit too") << QList<double>{33.3} << QList<int>{33} << 34 << 34;
    QTest::newRow("0 again: nothing") << QList<double>{0} << QList<int>{} << 0 << 0;
    QTest::newRow("above the range: all of them") << QList<double>{150} << QList<int>{100} << 100 << 100;
    QTest::newRow("the same value again relights nothing") << QList<double>{50, 50} << QList<int>{50} << 50 << 50;
    // The argument is compared before clamping: 150 twice is taken twice.
    QTest::newRow("above the range twice relights again") << QList<double>{150, 150} << QList<int>{100, 100} << 100 << 100;
    QTest::newRow("back to 0 from 50: nothing lit, first tick stops")
        << QList<double>{50, 0} << QList<int>{50, 0} << 1 << 0;
}

void TestGaugeRound::relight()
{
    QFETCH(QList<double>, values);
    QFETCH(QList<int>, reported);
    QFETCH(int, ticks);
    QFETCH(int, lit);

    GaugeRound gauge;
    QSignalSpy spy(&gauge, &GaugeRound::valueChanged);
    for (double value : values) {
        gauge.setValue(value);
    }
    QCOMPARE(ZebTest::arguments<int>(spy), reported);

    // Every accepted value starts from no bar at all.
    compareRoundBars(&gauge, 0);
    QCOMPARE(settleRelight(&gauge), ticks);
    compareRoundBars(&gauge, lit);
}

void TestGaugeRound::rangeRelights_data()
{
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<int>("lit");

    // From the value 50 at rest.
    QTest::newRow("wider: a quarter, no signal") << 0.0 << 200.0 << QList<int>{} << 25;
    QTest::newRow("above the value: moved to the minimum") << 60.0 << 200.0 << QList<int>{60} << 0;
    QTest::newRow("below the value: moved to the maximum") << -50.0 << 40.0 << QList<int>{40} << 100;
    QTest::newRow("equal bounds are ignored") << 10.0 << 10.0 << QList<int>{} << 50;
}

void TestGaugeRound::rangeRelights()
{
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(QList<int>, reported);
    QFETCH(int, lit);

    GaugeRound gauge;
    gauge.setValue(50);
    settleRelight(&gauge);
    QSignalSpy spy(&gauge, &GaugeRound::valueChanged);
    gauge.setRange(minValue, maxValue);
    QCOMPARE(ZebTest::arguments<int>(spy), reported);
    settleRelight(&gauge);
    compareRoundBars(&gauge, lit);
}

void TestGaugeRound::textCountsUp()
{
    // The value text counts with the bars and ends on the value, never past it; the range's
    // ends stand below with the unit.  Drawn by hand in the same places they give the same
    // pixels over the centre disc and below the dial.
    GaugeRound gauge;
    gauge.setUnit(QStringLiteral("%"));
    gauge.setValue(33.3);
    auto compareTexts = [&gauge](const QString &value) {
        const QImage image = ZebTest::render(&gauge, 200, 200);
        QImage expected(image.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.translate(100, 100);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gauge.getValueBgColor());
        painter.drawEllipse(QPointF(0, 0), 30, 30);
        QFont font = gauge.font();
        font.setPixelSize(30);
        painter.setFont(font);
        painter.setPen(gauge.getValueTextColor());
        painter.drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter, value);
        font.setPixelSize(15);
        painter.setFont(font);
        painter.setPen(gauge.getRangeTextColor());
        for (const auto &end : {qMakePair(QStringLiteral("0%"), -42), qMakePair(QStringLiteral("100%"), 42)}) {
            const int width = painter.fontMetrics().size(Qt::TextSingleLine, end.first).width();
            painter.drawText(int(end.second - width / 2.0), 80, end.first);
        }
        painter.end();

        const QRect centre(QPoint(80, 80), QPoint(120, 120));
        QVERIFY2(ZebTest::largestDifference(image.copy(centre), expected.copy(centre)) <= 2, qPrintable(value));
        // Below the dial, between the outer disc and the first and last bars.
        for (const QRect &below : {QRect(QPoint(49, 170), QPoint(75, 186)), QRect(QPoint(125, 170), QPoint(158, 186))}) {
            QVERIFY2(ZebTest::largestDifference(image.copy(below), expected.copy(below)) <= 2, "range texts");
        }
    };
    compareTexts(QStringLiteral("0%"));
    ZebTest::invoke(&gauge, "updateValue", 10);
    compareTexts(QStringLiteral("10%"));
    settleRelight(&gauge);
    compareTexts(QStringLiteral("33%"));
}

void TestGaugeRound::barsFollowTheAngle()
{
    // At 0 the bars spread over the whole circle, 3.6 degrees apart.
    GaugeRound gauge;
    gauge.setAngle(0);
    QCOMPARE(gauge.getAngle(), 0.0);
    gauge.setValue(75);
    settleRelight(&gauge);
    compareRoundBars(&gauge, 75, 0);

    gauge.setAngle(qQNaN());
    QCOMPARE(gauge.getAngle(), 0.0);
    gauge.setAngle(12.7);
    QCOMPARE(gauge.getAngle(), 12.0);
}

ZEB_TEST(TestGaugeRound)
#include "tst_gaugeround.moc"
