#include "gaugecompass.h"
#include "gaugekinds.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestGaugeCompass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headings_data();
    void headings();
    void needleTurnsToHeading_data();
    void needleTurnsToHeading();
    void textRoundsWhileSignalTruncates();
    void glideNeverCrossesNorth();
    void ignoredPrecision();
};

void TestGaugeCompass::headings_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QList<int>>("payloads");

    // The range is fixed at 0 to 360 with no wrap-around; the equality test comes before
    // clamping, so a heading clamped to the stored one is still reported.
    QTest::newRow("inside") << QList<double>{123.4} << 123.4 << QList<int>{123};
    QTest::newRow("below 0 clamps, reported although 0 is stored") << QList<double>{-30} << 0.0 << QList<int>{0};
    QTest::newRow("below 0 twice is reported twice") << QList<double>{-30, -30} << 0.0 << QList<int>{0, 0};
    QTest::newRow("above 360 clamps") << QList<double>{400} << 360.0 << QList<int>{360};
    QTest::newRow("signal truncates") << QList<double>{359.9} << 359.9 << QList<int>{359};
    QTest::newRow("unchanged initial heading") << QList<double>{0} << 0.0 << QList<int>{};
    QTest::newRow("not a number is refused") << QList<double>{30, qQNaN()} << 30.0 << QList<int>{30};
}

void TestGaugeCompass::headings()
{
    QFETCH(QList<double>, values);
    QFETCH(double, stored);
    QFETCH(QList<int>, payloads);

    GaugeCompass compass;
    QSignalSpy spy(&compass, &GaugeCompass::valueChanged);
    for (double value : values) {
        compass.setValue(value);
    }
    QCOMPARE(compass.getValue(), stored);
    QCOMPARE(ZebTest::arguments<int>(spy), payloads);
}

void TestGaugeCompass::needleTurnsToHeading_data()
{
    QTest::addColumn<double>("heading");
    QTest::newRow("north") << 0.0;
    QTest::newRow("north-east") << 45.0;
    QTest::newRow("east") << 90.0;
    QTest::newRow("south") << 180.0;
    QTest::newRow("west") << 270.0;
    QTest::newRow("360 points north as 0 does") << 360.0;
}

void TestGaugeCompass::needleTurnsToHeading()
{
    QFETCH(double, heading);

    // Where the heading points (clockwise from the top) the north half lies over the cover
    // at 70 % opacity, and the south half on the opposite side: each pixel is its colour
    // blended over what the cover shows there with the needle turned away.
    auto render = [](double value) {
        GaugeCompass compass;
        compass.setValue(value);
        return ZebTest::render(&compass, 200, 200);
    };
    const QImage image = render(heading);
    const QImage away = render(heading < 270 ? heading + 90 : heading - 90);

    // Clockwise from the top: the design point at distance r toward heading h.
    auto toward = [](double h, double r) { return onDial(h + 180, r); };
    auto blend = [](const QColor &top, const QColor &under) {
        return QColor::fromRgbF(0.7 * top.redF() + 0.3 * under.redF(), 0.7 * top.greenF() + 0.3 * under.greenF(),
                                0.7 * top.blueF() + 0.3 * under.blueF());
    };
    for (double r : {30.0, 50.0}) {
        const QPointF north = toward(heading, r);
        const QPointF south = toward(heading + 180, r);
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, north),
                          blend(QColor(255, 107, 107), ZebTest::designPixel(away, north)), 8);
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, south),
                          blend(QColor(100, 184, 255), ZebTest::designPixel(away, south)), 8);
    }
    // Off both needles the two pictures show the same cover.
    QCOMPARE(ZebTest::designPixel(image, toward(heading + 135, 50)), ZebTest::designPixel(away, toward(heading + 135, 50)));
}

void TestGaugeCompass::textRoundsWhileSignalTruncates()
{
    // The cap (radius 12) covers the needle's foot: within it only the cap and the heading
    // text show.  359.9 reads "360" with no decimals, as 360 does, and unlike 359.
    auto cap = [](double value) {
        GaugeCompass compass;
        compass.setValue(value);
        const QImage image = ZebTest::render(&compass, 200, 200);
        return image.copy(QRect(ZebTest::designToPixel(image.size(), QPointF(-8, -8)), QSize(16, 16)));
    };
    QCOMPARE(cap(359.9), cap(360));
    QVERIFY(cap(359) != cap(360));

    // While the needle turns the text already shows the new heading.
    GaugeCompass gliding;
    gliding.setAnimation(true);
    gliding.setValue(360);
    ZebTest::invoke(&gliding, "updateValue", 3);
    const QImage image = ZebTest::render(&gliding, 200, 200);
    QCOMPARE(image.copy(QRect(ZebTest::designToPixel(image.size(), QPointF(-8, -8)), QSize(16, 16))), cap(360));
}

void TestGaugeCompass::glideNeverCrossesNorth()
{
    // From 350 to 10 the needle turns back through south: 340 degrees in steps of 0.5.
    GaugeCompass compass;
    compass.setValue(350);
    compass.setAnimation(true);
    compass.setValue(10);
    QTimer *timer = compass.findChild<QTimer *>();
    QVERIFY(timer && timer->isActive());

    ZebTest::invoke(&compass, "updateValue", 340);
    GaugeCompass south;
    south.setValue(180);
    south.setTextColor(Qt::transparent);
    compass.setTextColor(Qt::transparent);
    QCOMPARE(ZebTest::render(&compass, 200, 200), ZebTest::render(&south, 200, 200));

    QCOMPARE(ZebTest::invokeUntil(&compass, "updateValue", [timer] { return !timer->isActive(); }), 340);
}

void TestGaugeCompass::ignoredPrecision()
{
    GaugeCompass compass;
    compass.setPrecision(4);
    QCOMPARE(compass.getPrecision(), 0);
    compass.setPrecision(3);
    QCOMPARE(compass.getPrecision(), 3);
    compass.setPrecision(-2);
    QCOMPARE(compass.getPrecision(), -2);
}

ZEB_TEST(TestGaugeCompass)
#include "tst_gaugecompass.moc"
