#include "barvolume.h"
#include "wavechart.h"
#include "waveplot.h"
#include "zebtest.h"

#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include <cmath>

#include <memory>

// The volume bar keeps its whole picture and the sine plot its background with the water
// below the waves: a setting changed after a paint must show exactly as on a control that
// had it before its first paint.
class TestWaveCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingAfterPaint_data();
    void settingAfterPaint();
    void resizeAfterPaint_data();
    void resizeAfterPaint();
    void plotMatchesWavesFilledToTheBottom_data();
    void plotMatchesWavesFilledToTheBottom();
    void plotSettingAfterACycle_data();
    void plotSettingAfterACycle();
};

namespace {

// The plot drawn by the painter itself, through its own drawing steps.
class PaintedPlot : public WavePlot
{
public:
    QImage paint(const QSize &size, qreal ratio)
    {
        resize(size);
        QImage image(size * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(&painter);
        drawLine(&painter);
        return image;
    }
};

std::unique_ptr<QWidget> makeControl(const QString &name)
{
    if (name == QLatin1String("BarVolume")) {
        auto bar = std::make_unique<BarVolume>();
        bar->setValue(6);
        return bar;
    }
    if (name == QLatin1String("WaveChart")) {
        auto chart = std::make_unique<WaveChart>();
        for (int i = 0; i < 30; ++i) {
            chart->addData(50 + 41.3 * std::sin(0.7 * i));
        }
        return chart;
    }
    return std::make_unique<WavePlot>();
}

} // namespace

void TestWaveCaches::settingAfterPaint_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    const QVariant color = QColor(200, 30, 120);
    const QSize bar(100, 300);
    for (const char *property : {"bgColorStart", "bgColorEnd", "barBgColor", "barColorStart", "barColorMid", "barColorEnd"}) {
        QTest::newRow(qPrintable(QString("BarVolume.%1").arg(property))) << "BarVolume" << bar << QByteArray(property) << color;
    }
    QTest::newRow("BarVolume.value") << "BarVolume" << bar << QByteArray("value") << QVariant(9);
    QTest::newRow("BarVolume.step") << "BarVolume" << bar << QByteArray("step") << QVariant(15);
    QTest::newRow("BarVolume.space") << "BarVolume" << bar << QByteArray("space") << QVariant(12);
    QTest::newRow("BarVolume.padding") << "BarVolume" << bar << QByteArray("padding") << QVariant(8);
    QTest::newRow("BarVolume.radius") << "BarVolume" << bar << QByteArray("radius") << QVariant(0);

    // The chart keeps its dots by their place within a pixel.
    QTest::newRow("WaveChart.pointColor") << "WaveChart" << QSize(200, 200) << QByteArray("pointColor") << color;
    QTest::newRow("WaveChart.translucent pointColor")
        << "WaveChart" << QSize(200, 200) << QByteArray("pointColor") << QVariant(QColor(20, 200, 90, 120));

    // The plot's phase moves on with every paint: both plots are painted twice.
    const QSize plot(400, 200);
    QTest::newRow("WavePlot.lineColor") << "WavePlot" << plot << QByteArray("lineColor") << color;
    QTest::newRow("WavePlot.bgColor") << "WavePlot" << plot << QByteArray("bgColor") << color;
    QTest::newRow("WavePlot.waterHeight higher") << "WavePlot" << plot << QByteArray("waterHeight") << QVariant(0.1);
    QTest::newRow("WavePlot.waterHeight flat") << "WavePlot" << plot << QByteArray("waterHeight") << QVariant(0.0);
    QTest::newRow("WavePlot.waterHeight mirrored") << "WavePlot" << plot << QByteArray("waterHeight") << QVariant(-0.09);
    QTest::newRow("WavePlot.waterHeight past the edges") << "WavePlot" << plot << QByteArray("waterHeight") << QVariant(-4.0);
    QTest::newRow("WavePlot.waterDensity") << "WavePlot" << plot << QByteArray("waterDensity") << QVariant(11.0);
}

void TestWaveCaches::settingAfterPaint()
{
    QFETCH(QString, control);
    QFETCH(QSize, size);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    std::unique_ptr<QWidget> painted = makeControl(control);
    const QImage before = ZebTest::render(painted.get(), size);
    QVERIFY(painted->setProperty(property, value));
    const QImage after = ZebTest::render(painted.get(), size);
    QVERIFY(after != before);

    std::unique_ptr<QWidget> fresh = makeControl(control);
    QVERIFY(fresh->setProperty(property, value));
    if (control == QLatin1String("WavePlot")) {
        ZebTest::render(fresh.get(), size);
    }
    QCOMPARE(after, ZebTest::render(fresh.get(), size));
}

void TestWaveCaches::resizeAfterPaint_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("BarVolume") << "BarVolume";
    QTest::newRow("WavePlot") << "WavePlot";
}

void TestWaveCaches::resizeAfterPaint()
{
    QFETCH(QString, control);

    std::unique_ptr<QWidget> painted = makeControl(control);
    ZebTest::render(painted.get(), 200, 200);
    const QImage after = ZebTest::render(painted.get(), 120, 330);

    // Painted twice too, for the plot's phase.
    std::unique_ptr<QWidget> fresh = makeControl(control);
    ZebTest::render(fresh.get(), 120, 330);
    QCOMPARE(after, ZebTest::render(fresh.get(), 120, 330));
}

// The plot draws only the band the waves sweep, through the coverage kept for each phase;
// the rest must look as if both waves were filled down to the bottom edge over the framed
// background, phase after phase, and again when the phase comes round and the kept coverage
// is written: as its drawing steps paint it.
void TestWaveCaches::plotMatchesWavesFilledToTheBottom_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("waterHeight");
    QTest::addColumn<int>("paints");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("defaults") << QSize(400, 200) << 0.05 << 3 << 1.0;
    QTest::newRow("highest") << QSize(173, 91) << 0.1 << 3 << 1.0;
    QTest::newRow("mirrored") << QSize(200, 200) << -0.08 << 3 << 1.0;
    QTest::newRow("flat") << QSize(200, 120) << 0.0 << 3 << 1.0;
    QTest::newRow("past the edges") << QSize(200, 200) << -3.0 << 3 << 1.0;
    // Half the width is 86 units, 144 phases of 0.6.
    QTest::newRow("a cycle and more") << QSize(173, 91) << 0.1 << 200 << 1.0;
    QTest::newRow("two pixels a unit, a cycle and more") << QSize(120, 80) << 0.07 << 120 << 2.0;
    QTest::newRow("one and a half pixels a unit") << QSize(120, 80) << 0.05 << 5 << 1.5;
    QTest::newRow("one and a quarter pixels a unit") << QSize(171, 93) << 0.08 << 5 << 1.25;
}

void TestWaveCaches::plotMatchesWavesFilledToTheBottom()
{
    QFETCH(QSize, size);
    QFETCH(double, waterHeight);
    QFETCH(int, paints);
    QFETCH(qreal, ratio);

    WavePlot plot;
    plot.setWaterHeight(waterHeight);
    plot.resize(size);
    PaintedPlot steps;
    steps.setWaterHeight(waterHeight);
    const int w = size.width();
    const int h = size.height();
    double offset = 0;
    for (int paint = 0; paint < paints; ++paint) {
        QImage image(size * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        plot.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

        QImage expected(size * ratio, QImage::Format_ARGB32);
        expected.setDevicePixelRatio(ratio);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(plot.getBgColor());
        painter.drawRect(QRect(QPoint(0, 0), size));
        offset += 0.6;
        if (offset > w / 2) {
            offset = 0;
        }
        const double k = plot.getWaterDensity() * M_PI / w;
        QPainterPath first;
        QPainterPath second;
        first.moveTo(0, h);
        second.moveTo(0, h);
        for (int x = 0; x <= w; ++x) {
            first.lineTo(x, std::sin(x * k + offset) * h * waterHeight + h * 0.5);
            second.lineTo(x, std::sin(x * k + offset + (w / 2) * k) * h * waterHeight + h * 0.5);
        }
        first.lineTo(w, h);
        second.lineTo(w, h);
        QColor color = plot.getLineColor();
        painter.setPen(Qt::NoPen);
        color.setAlpha(100);
        painter.setBrush(color);
        painter.drawPath(first);
        color.setAlpha(200);
        painter.setBrush(color);
        painter.drawPath(second);
        painter.end();

        const int difference = ZebTest::largestDifference(image, expected);
        QVERIFY2(difference <= 2, qPrintable(QString("paint %1 differs by %2").arg(paint).arg(difference)));
        const int fromSteps = ZebTest::largestDifference(image, steps.paint(size, ratio));
        QVERIFY2(fromSteps <= 2,
                 qPrintable(QString("paint %1 differs from the steps by %2").arg(paint).arg(fromSteps)));
    }
}

void TestWaveCaches::plotSettingAfterACycle_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("waterHeight") << QByteArray("waterHeight") << QVariant(0.09);
    QTest::newRow("waterDensity") << QByteArray("waterDensity") << QVariant(3.0);
    QTest::newRow("lineColor") << QByteArray("lineColor") << QVariant(QColor(200, 30, 120));
}

// A setting changed once the phase has come round, when the waves of the coming phases are
// kept, shows as on a plot that had it from the start.
void TestWaveCaches::plotSettingAfterACycle()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    // Half the width is 60 units: the phase comes back to 0 after 101 paints.
    const QSize size(120, 80);
    const int paints = 130;
    WavePlot painted;
    for (int paint = 0; paint < paints; ++paint) {
        ZebTest::render(&painted, size);
    }
    QVERIFY(painted.setProperty(property, value));
    const QImage after = ZebTest::render(&painted, size);

    WavePlot fresh;
    QVERIFY(fresh.setProperty(property, value));
    for (int paint = 0; paint < paints; ++paint) {
        ZebTest::render(&fresh, size);
    }
    QCOMPARE(after, ZebTest::render(&fresh, size));
}

ZEB_TEST(TestWaveCaches)
#include "tst_wavecaches.moc"
