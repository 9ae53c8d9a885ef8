/*
 * Feeds headings and border widths to a compass panel and checks what it stores and what it
 * paints. Each test has a table, which QtTest builds first by calling the function ending in _data
 * and then hands over one row per call, fetched by column name. Every call makes a new panel, so
 * rows share no state. The painted checks render the panel to an image and probe points measured
 * from its centre, with y growing downward.
 */
#include "gaugecompasspan.h"
#include "gaugekinds.h"
#include "zebtest.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

class TestGaugeCompassPan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headingsAreWholeDegrees_data();
    void headingsAreWholeDegrees();
    void sectorNames_data();
    void sectorNames();
    void pointerTip_data();
    void pointerTip();
    void borderWidth_data();
    void borderWidth();
};

void TestGaugeCompassPan::headingsAreWholeDegrees_data()
{
    // A row can set several values in turn, so that the last one is judged against a known earlier
    // heading.
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("stored");

    QTest::newRow("whole degrees") << QList<double>{45} << 45.0;
    QTest::newRow("fraction cut toward zero") << QList<double>{45.9} << 45.0;
    QTest::newRow("359.7 is 359") << QList<double>{359.7} << 359.0;
    QTest::newRow("370 is 10") << QList<double>{370} << 10.0;
    QTest::newRow("360 is 0") << QList<double>{360} << 0.0;
    // A negative heading counts back from north.
    QTest::newRow("-90 is west, 270") << QList<double>{-90} << 270.0;
    QTest::newRow("-1 is 359") << QList<double>{-1} << 359.0;
    // Taking out the full turn leaves -90, and adding 360 gives 270.
    QTest::newRow("-450 is 270") << QList<double>{-450} << 270.0;
    // Setting 10 first makes the 0 come from the second call and not from the default. Cutting
    // -0.5 toward zero gives -0, which must lose its sign.
    QTest::newRow("-0.5 is 0, not -0") << QList<double>{10, -0.5} << 0.0;
    QTest::newRow("10.5 after 10 stores 10 again") << QList<double>{10, 10.5} << 10.0;
    // Converting a number this large to int is undefined, so the turns have to come out in
    // floating point. 1e300 is already whole, so fmod alone gives the expected heading.
    QTest::newRow("beyond the int range") << QList<double>{1e300} << std::fmod(1e300, 360.0);
    // The 30 set before tells a refusal, which keeps it, from a reset to 0.
    QTest::newRow("not a number is refused") << QList<double>{30, qQNaN()} << 30.0;
    QTest::newRow("infinity is refused") << QList<double>{30, -qInf()} << 30.0;
}

void TestGaugeCompassPan::headingsAreWholeDegrees()
{
    QFETCH(QList<double>, values);
    QFETCH(double, stored);

    GaugeCompassPan panel;
    QSignalSpy spy(&panel, &GaugeCompassPan::valueChanged);
    for (double value : values) {
        panel.setValue(value);
    }
    QCOMPARE(panel.getValue(), stored);
    // QCOMPARE takes -0.0 and 0.0 as equal, so the sign needs its own check.
    QVERIFY(!std::signbit(panel.getValue()));
    QCOMPARE(spy.count(), 0); // the panel reports nothing
}

void TestGaugeCompassPan::sectorNames_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("name");

    QTest::newRow("0") << 0.0 << "正北";
    QTest::newRow("45") << 45.0 << "东北";
    QTest::newRow("90") << 90.0 << "正东";
    // One degree off a cardinal heading already gets the name in between: 91 is southeast, 269
    // southwest and 359 northwest.
    QTest::newRow("91") << 91.0 << "东南";
    QTest::newRow("180") << 180.0 << "正南";
    QTest::newRow("269") << 269.0 << "西南";
    QTest::newRow("-90 is west") << -90.0 << "正西";
    QTest::newRow("359") << 359.0 << "西北";
    QTest::newRow("360 is north") << 360.0 << "正北";
}

void TestGaugeCompassPan::sectorNames()
{
    QFETCH(double, value);
    QFETCH(QString, name);

    GaugeCompassPan panel;
    panel.setValue(value);
    const QImage image = ZebTest::render(&panel, 200, 200);

    // The name stands just below the centre, inside the pointer ring, on the panel's fill:
    // the same name written there by hand gives the same pixels.
    QImage expected(image.size(), QImage::Format_ARGB32);
    expected.fill(panel.getBgColor());
    QPainter painter(&expected);
    // Hints, font size and pen have to match the panel's own painting, or the glyph edges differ.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(100, 100);
    QFont font = panel.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QColor(Qt::gray));
    // The box is 200 wide from -100, which centres the name on x = 0; its top, 12 below the
    // centre, is row 112 of the image.
    painter.drawText(QRectF(-100, 12, 200, 200), Qt::AlignTop | Qt::AlignHCenter, name);
    painter.end();

    // Both corners are included, which makes 49 by 17 pixels. The lower corners lie about 38 from
    // the centre, just within the pointer ring's inner edge at 39.
    const QRect below(QPoint(76, 113), QPoint(124, 129));
    QVERIFY2(ZebTest::largestDifference(image.copy(below), expected.copy(below)) <= 2, qPrintable(name));
}

void TestGaugeCompassPan::pointerTip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QPointF>("tip");   // on the tip, between the ring (45) and its point (55)
    QTest::addColumn<QPointF>("north"); // the tip at 0

    QTest::newRow("0 points up") << 0.0 << QPointF(0, -49) << QPointF(0, -49);
    QTest::newRow("90 points right") << 90.0 << QPointF(49, 0) << QPointF(0, -49);
    QTest::newRow("-90 points left") << -90.0 << QPointF(-49, 0) << QPointF(0, -49);
    QTest::newRow("180 points down") << 180.0 << QPointF(0, 49) << QPointF(0, -49);
}

void TestGaugeCompassPan::pointerTip()
{
    QFETCH(double, value);
    QFETCH(QPointF, tip);
    QFETCH(QPointF, north);

    GaugeCompassPan panel;
    panel.setValue(value);
    const QImage image = ZebTest::render(&panel, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, tip), panel.getPointerColor(), 8);
    // At 0 the tip itself is at the top. In the other rows the panel's fill there proves that the
    // pointer turned away.
    if (tip != north) {
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, north), panel.getBgColor(), 8);
    }
    // The ring, 6 wide inside radius 45, goes all the way round.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(-42, 0)), panel.getPointerColor(), 8);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, 42)), panel.getPointerColor(), 8);
}

void TestGaugeCompassPan::borderWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("ringFrom"); // inner radius of the ring; 85 for none
    QTest::addColumn<double>("dotAt");    // distance of the dots from the centre

    // The ring grows inward from 85 and so starts at 85 - width, while the dots stand at 95 -
    // width / 2: 80 and 92.5 for 5, 55 and 80 for 30.
    QTest::newRow("default 5") << 5 << 80.0 << 92.5;
    QTest::newRow("0 draws no ring") << 0 << 85.0 << 95.0;
    QTest::newRow("30 widens it inward, dots follow") << 30 << 55.0 << 80.0;
    QTest::newRow("negative draws no ring") << -40 << 85.0 << 95.0;
}

void TestGaugeCompassPan::borderWidth()
{
    QFETCH(int, width);
    QFETCH(double, ringFrom);
    QFETCH(double, dotAt);

    GaugeCompassPan panel;
    panel.setBorderWidth(width);
    // Even -40 reads back as it was set; only the drawing treats it like 0.
    QCOMPARE(panel.getBorderWidth(), width);
    // Sampled on the left, clear of the characters (they stand on the axes) and the dots.
    const QImage image = ZebTest::render(&panel, 400, 400);
    // Without a ring the disc ends at radius 85.
    const QColor ring = ringFrom < 85 ? panel.getBorderColor() : QColor(Qt::transparent);
    // Two units to either side of the ring's inner edge: 82 and 78 for width 5. Without a ring, 87
    // is past the disc and 83 still on it.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(45, ringFrom + 2)), ring, 12);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onDial(45, ringFrom - 2)), panel.getBgColor(), 12);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(-dotAt, 0)), panel.getOtherDotColor(), 12);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(0, -dotAt)), panel.getNorthDotColor(), 12);
}

ZEB_TEST(TestGaugeCompassPan)
#include "tst_gaugecompasspan.moc"
