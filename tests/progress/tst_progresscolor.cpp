#include "progresscolor.h"
#include "inkprobe.h"
#include "zebtest.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QtTest>

// The colour progress bar: a track with its value part, a text box as wide as the
// maximum's percentage, and separator lines laid evenly over the track.
class TestProgressColor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void refusedSettings();
    void trackAndBox_data();
    void trackAndBox();
    void separators_data();
    void separators();
    void settingAfterPaint_data();
    void settingAfterPaint();
};

namespace {

const QColor track(0, 255, 0);
const QColor part(0, 0, 255);
const QColor line(255, 0, 0);

// The track, the gap and the text box along the middle row of a rendered bar, found by
// their colours: the track and box are `track`, the gap between them is empty.
struct Row
{
    int trackLeft = -1;
    int trackRight = -1; // one past the track's last pixel
    int boxLeft = -1;
    int boxRight = -1;   // one past the box's last pixel
};

Row measure(const QImage &image)
{
    Row row;
    const int y = image.height() / 2;
    bool inside = false;
    for (int x = 0; x <= image.width(); ++x) {
        const bool painted = x < image.width() && ZebTest::pixel(image, x, y).alpha() > 128;
        if (painted && !inside) {
            (row.trackLeft < 0 ? row.trackLeft : row.boxLeft) = x;
        } else if (!painted && inside) {
            (row.trackRight < 0 ? row.trackRight : row.boxRight) = x;
        }
        inside = painted;
    }
    return row;
}

// The centres of the red lines crossing the middle row, each weighted by how red it is.
QVector<double> redLines(const QImage &image)
{
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int y = image.height() / 2;
    QVector<double> centres;
    double weight = 0;
    double sum = 0;
    for (int x = 0; x <= image.width(); ++x) {
        const int red = x < image.width() ? qRed(premultiplied.pixel(x, y)) : 0;
        if (red > 10) {
            weight += red;
            sum += red * (x + 0.5);
        } else if (weight > 0) {
            centres << sum / weight;
            weight = 0;
            sum = 0;
        }
    }
    return centres;
}

QFont textFont(int width)
{
    QFont font;
    font.setPixelSize(int((width / 10) * 0.35));
    return font;
}

} // namespace

void TestProgressColor::defaults()
{
    ProgressColor bar;
    QCOMPARE(bar.getMinValue(), 0.0);
    QCOMPARE(bar.getMaxValue(), 100.0);
    QCOMPARE(bar.getValue(), 0.0);
    QCOMPARE(bar.getPrecision(), 0);
    QCOMPARE(bar.getStep(), 0);
    QCOMPARE(bar.getSpace(), 5);
    QCOMPARE(bar.getRadius(), 5);
    QCOMPARE(bar.getBgColorStart(), QColor(100, 100, 100));
    QCOMPARE(bar.getBgColorEnd(), QColor(60, 60, 60));
    QCOMPARE(bar.getLineColor(), QColor(230, 230, 230));
    QCOMPARE(bar.getTextColor(), QColor(0, 0, 0));
    QCOMPARE(bar.getBarBgColor(), QColor(250, 250, 250));
    QCOMPARE(bar.getBarColor(), QColor(100, 184, 255));
    QCOMPARE(bar.sizeHint(), QSize(300, 30));
    QCOMPARE(bar.minimumSizeHint(), QSize(50, 20));
    QCOMPARE(bar.font().family(), QStringLiteral("Arial"));
    QCOMPARE(bar.font().pointSize(), 8);

    // The pixel lengths are offered as doubles.
    QCOMPARE(bar.property("step").userType(), int(QMetaType::Double));
    QCOMPARE(bar.property("space").toDouble(), 5.0);
}

void TestProgressColor::refusedSettings()
{
    ProgressColor bar;
    bar.setPrecision(4);
    QCOMPARE(bar.getPrecision(), 0);
    bar.setPrecision(3);
    QCOMPARE(bar.getPrecision(), 3);
    bar.setPrecision(-2);
    QCOMPARE(bar.getPrecision(), -2);

    // A written double is truncated toward zero; what is no number changes nothing.
    for (const char *property : {"step", "space", "radius"}) {
        QVERIFY(bar.setProperty(property, 7.9));
        QCOMPARE(bar.property(property).toDouble(), 7.0);
        bar.setProperty(property, -3.7);
        QCOMPARE(bar.property(property).toDouble(), -3.0);
        bar.setProperty(property, qQNaN());
        bar.setProperty(property, qInf());
        QCOMPARE(bar.property(property).toDouble(), -3.0);
    }

    QSignalSpy spy(&bar, &ProgressColor::valueChanged);
    bar.setRange(10.0, 10.0);
    QCOMPARE(bar.getMaxValue(), 100.0);
    QVERIFY(spy.isEmpty());
}

void TestProgressColor::trackAndBox_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("space");
    QTest::addColumn<QString>("boxText"); // the text the box is sized for
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty at the minimum") << 300 << 0.0 << 100.0 << 0.0 << 0 << 5 << "100%" << "0%";
    QTest::newRow("a quarter") << 300 << 0.0 << 100.0 << 25.0 << 0 << 5 << "100%" << "25%";
    QTest::newRow("full at the maximum") << 300 << 0.0 << 100.0 << 100.0 << 0 << 5 << "100%" << "100%";
    QTest::newRow("two decimals widen the box") << 300 << 0.0 << 100.0 << 45.5 << 2 << 5 << "100.00%" << "45.50%";
    QTest::newRow("the box fits the maximum, not the percentage")
        << 300 << 0.0 << 1000.0 << 500.0 << 0 << 5 << "1000%" << "50%";
    QTest::newRow("a shifted range") << 300 << -50.0 << 50.0 << 0.0 << 0 << 5 << "50%" << "50%";
    QTest::newRow("a wider bar, a larger font") << 500 << 0.0 << 100.0 << 60.0 << 1 << 5 << "100.0%" << "60.0%";
    QTest::newRow("a wider margin") << 300 << 0.0 << 100.0 << 70.0 << 0 << 12 << "100%" << "70%";
    QTest::newRow("a negative precision shows no decimals") << 300 << 0.0 << 100.0 << 33.3 << -1 << 5 << "100%" << "33%";
}

// The margin s goes round everything and between the track and the box; the box is as wide
// as the maximum's text plus 10, and the value part covers its share of the track.
void TestProgressColor::trackAndBox()
{
    QFETCH(int, width);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(int, space);
    QFETCH(QString, boxText);
    QFETCH(QString, shown);

    ProgressColor bar;
    bar.setRange(min, max);
    bar.setValue(value);
    bar.setPrecision(precision);
    bar.setSpace(space);
    bar.setRadius(0);
    bar.setBarBgColor(track);
    bar.setBarColor(part);
    bar.setTextColor(Qt::black);
    const int height = 30 + 2 * space;
    const QImage image = ZebTest::render(&bar, width, height);
    const Row row = measure(image);

    const int boxWidth = QFontMetrics(textFont(width)).horizontalAdvance(boxText) + 10;
    QCOMPARE(row.trackLeft, space);
    QVERIFY2(qAbs(row.boxRight - (width - space)) <= 1, qPrintable(QString::number(row.boxRight)));
    QVERIFY2(qAbs((row.boxRight - row.boxLeft) - boxWidth) <= 1, qPrintable(QString::number(row.boxRight - row.boxLeft)));
    QVERIFY2(qAbs((row.boxLeft - row.trackRight) - space) <= 1, qPrintable(QString::number(row.boxLeft - row.trackRight)));

    // The percentage, centred in the box: its ink is as wide as the text drawn in that font.
    const QRect ink = InkProbe::box(image, Qt::black, 100, QRect(row.boxLeft, 0, row.boxRight - row.boxLeft, height));
    const int inkWidth = QFontMetrics(textFont(width)).boundingRect(shown).width();
    QVERIFY2(qAbs(ink.width() - inkWidth) <= 2, qPrintable(QStringLiteral("%1 against %2").arg(ink.width()).arg(inkWidth)));
    QVERIFY2(qAbs((ink.left() + ink.right() + 1) / 2.0 - (row.boxLeft + row.boxRight) / 2.0) <= 1.5,
             qPrintable(QString::number(ink.center().x())));

    const int y = height / 2;
    const double end = space + (value - min) / (max - min) * (row.trackRight - space);
    if (value > min) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, int(end) - 2, y), part, 10);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, space + 1, y), part, 10);
    }
    if (value < max) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, int(end) + 2, y), track, 10);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, row.trackRight - 2, y), track, 10);
    }
}

void TestProgressColor::separators_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expectedCount");

    QTest::newRow("none by default") << 5 << 0 << 0.0 << 0;
    QTest::newRow("every 30 px") << 5 << 30 << 0.0 << -1;
    QTest::newRow("over the value part too") << 5 << 30 << 60.0 << -1;
    QTest::newRow("from a wider margin") << 14 << 30 << 0.0 << -1;
    QTest::newRow("every 7 px") << 9 << 7 << 0.0 << -1;
    QTest::newRow("a step longer than the track draws none") << 5 << 1000 << 0.0 << 0;
    QTest::newRow("a negative step draws none") << 5 << -30 << 0.0 << 0;
}

// count = trunc(track / step) lines lineStep = track / count apart, from the track's left
// end: after each line the running position drops its fraction.
void TestProgressColor::separators()
{
    QFETCH(int, space);
    QFETCH(int, step);
    QFETCH(double, value);
    QFETCH(int, expectedCount);

    ProgressColor bar;
    bar.setSpace(space);
    bar.setStep(step);
    bar.setValue(value);
    bar.setRadius(0);
    bar.setLineColor(line);
    bar.setBarBgColor(track);
    bar.setBarColor(part);
    bar.setTextColor(track);
    const QImage image = ZebTest::render(&bar, 300, 40);
    ProgressColor plain;
    plain.setSpace(space);
    const Row row = measure(ZebTest::render(&plain, 300, 40));
    const double trackWidth = row.trackRight - space;

    QVector<double> expected;
    if (step > 0) {
        const int count = int(trackWidth / step);
        const double lineStep = trackWidth / count;
        double x = space;
        for (int i = 0; i < count; ++i) {
            expected << x + lineStep;
            x = std::trunc(x + lineStep);
        }
    }
    if (expectedCount >= 0) {
        QCOMPARE(expected.size(), expectedCount);
    }

    const QVector<double> found = redLines(image);
    QCOMPARE(found.size(), expected.size());
    for (int i = 0; i < found.size(); ++i) {
        QVERIFY2(qAbs(found.at(i) - expected.at(i)) < 0.3,
                 qPrintable(QStringLiteral("line %1 at %2, expected %3").arg(i).arg(found.at(i)).arg(expected.at(i))));
    }
}

void TestProgressColor::settingAfterPaint_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    const QVariant color = QColor(200, 30, 120);
    for (const char *property : {"lineColor", "textColor", "barBgColor", "barColor"}) {
        QTest::newRow(property) << QByteArray(property) << color;
    }
    QTest::newRow("value") << QByteArray("value") << QVariant(70.0);
    QTest::newRow("minValue") << QByteArray("minValue") << QVariant(-40.0);
    QTest::newRow("maxValue") << QByteArray("maxValue") << QVariant(1000.0);
    QTest::newRow("precision") << QByteArray("precision") << QVariant(2);
    QTest::newRow("step") << QByteArray("step") << QVariant(11.0);
    QTest::newRow("space") << QByteArray("space") << QVariant(2.0);
    QTest::newRow("radius") << QByteArray("radius") << QVariant(0.0);
}

// The bar is kept in an image until the value or a setting changes: a setting changed after
// a paint must show exactly as on a bar that had it from the start.
void TestProgressColor::settingAfterPaint()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    ProgressColor changed;
    changed.setStep(20);
    changed.setValue(30);
    ZebTest::render(&changed, 300, 30);
    QVERIFY(changed.setProperty(property, value));

    ProgressColor fresh;
    fresh.setStep(20);
    fresh.setValue(30);
    QVERIFY(fresh.setProperty(property, value));
    QCOMPARE(ZebTest::render(&changed, 300, 30), ZebTest::render(&fresh, 300, 30));
    QCOMPARE(ZebTest::render(&changed, 420, 36), ZebTest::render(&fresh, 420, 36));
}

ZEB_TEST(TestProgressColor)
#include "tst_progresscolor.moc"
