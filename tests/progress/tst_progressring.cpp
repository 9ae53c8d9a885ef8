/*
 * Draws the ring widget at 200 by 200 and checks it by sampling single pixels, after testing its
 * defaults and the precision it ignores. onRing() turns a clock angle and a radius into a design
 * point, which the colour tests use to look inside the filled part, the empty part, the bands
 * beside the ring and the centre disc. The text test needs no reference picture: it compares the
 * drawn number with a caption drawn by the same widget.
 */
#include "progressring.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

class TestProgressRing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void ignoredSettings();
    void alarmColours_data();
    void alarmColours();
    void sector_data();
    void sector();
    void noPadding();
    void centreText_data();
    void centreText();
};

// A point on the ring at `degrees` clockwise from twelve o'clock, `radius` design units out.
static QPointF onRing(double degrees, double radius = 88)
{
    // Design y grows downwards, hence the minus before the cosine: 0 degrees gives (0, -88), 90
    // gives (88, 0), and negative angles run counter-clockwise. The default radius of 88 falls on
    // the ring both with the default padding (81 to 96) and with none (84 to 99).
    const double a = qDegreesToRadians(degrees);
    return QPointF(radius * qSin(a), -radius * qCos(a));
}

void TestProgressRing::defaults()
{
    ProgressRing ring;
    QCOMPARE(ring.getMinValue(), 0.0);
    QCOMPARE(ring.getMaxValue(), 100.0);
    QCOMPARE(ring.getValue(), 0.0);
    QCOMPARE(ring.getPrecision(), 0);
    QCOMPARE(ring.getText(), QString());
    QCOMPARE(ring.getClockWise(), true);
    QCOMPARE(ring.getShowPercent(), false);
    QCOMPARE(ring.getAlarmMode(), 0);
    // The start angle counts counter-clockwise from three o'clock, so 90 is twelve o'clock, where
    // onRing() has its zero.
    QCOMPARE(ring.getStartAngle(), 90);
    QCOMPARE(ring.getRingPadding(), 3);
    QCOMPARE(ring.getRingWidth(), 15);
    QCOMPARE(ring.getAnimation(), false);
    QCOMPARE(ring.getAnimationStep(), 0.5);
    QCOMPARE(ring.getBgColor(), QColor(250, 250, 250));
    QCOMPARE(ring.getTextColor(), QColor(50, 50, 50));
    QCOMPARE(ring.getRingColor(), QColor(23, 160, 134));
    QCOMPARE(ring.getRingBgColor(), QColor(250, 250, 250));
    QCOMPARE(ring.getCircleColor(), QColor(240, 240, 240));
    // alarmColours() relies on these three limits and on the colours below without setting them,
    // so its rows must follow a changed default.
    QCOMPARE(ring.getRingValue1(), 10);
    QCOMPARE(ring.getRingValue2(), 30);
    QCOMPARE(ring.getRingValue3(), 70);
    QCOMPARE(ring.getRingColor1(), QColor(24, 189, 155));
    QCOMPARE(ring.getRingColor2(), QColor(255, 192, 0));
    QCOMPARE(ring.getRingColor3(), QColor(255, 107, 107));
    QCOMPARE(ring.sizeHint(), QSize(200, 200));
    QCOMPARE(ring.minimumSizeHint(), QSize(20, 20));
    QCOMPARE(ring.font().family(), QStringLiteral("Arial"));
    QCOMPARE(ring.font().pointSize(), 8);

    // The clip setting is only written and read back; its default is not pinned down.
    ring.setClipCenter(true);
    QCOMPARE(ring.getClipCenter(), true);
}

void TestProgressRing::ignoredSettings()
{
    ProgressRing ring;
    ring.setPrecision(4);
    QCOMPARE(ring.getPrecision(), 0);
    // A negative precision is kept as given, unlike 4, which leaves the old value in place.
    ring.setPrecision(-2);
    QCOMPARE(ring.getPrecision(), -2);
}

void TestProgressRing::alarmColours_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("expected");

    const QColor c1(24, 189, 155), c2(255, 192, 0), c3(255, 107, 107), fixed(23, 160, 134);
    QTest::newRow("mode 0 keeps ringColor") << 0 << 80.0 << fixed;
    // In mode 1 a value equal to a limit already takes the next colour: 70 gives c3, while 69.9 is
    // still c2.
    QTest::newRow("mode 1 at 70") << 1 << 70.0 << c3;
    QTest::newRow("mode 1 at 69.9") << 1 << 69.9 << c2;
    QTest::newRow("mode 1 at 30") << 1 << 30.0 << c2;
    QTest::newRow("mode 1 at 5") << 1 << 5.0 << c1;
    // In mode 2 a value equal to a limit still belongs to the colour below it: 10 gives c1 and
    // 10.5 gives c2. 30 is c2 in both modes, as its first value in mode 1 and its last in mode 2.
    QTest::newRow("mode 2 at 10") << 2 << 10.0 << c1;
    QTest::newRow("mode 2 at 10.5") << 2 << 10.5 << c2;
    QTest::newRow("mode 2 at 30") << 2 << 30.0 << c2;
    QTest::newRow("mode 2 at 31") << 2 << 31.0 << c3;
    QTest::newRow("unknown mode keeps ringColor") << 7 << 31.0 << fixed;
}

void TestProgressRing::alarmColours()
{
    QFETCH(int, mode);
    QFETCH(double, value);
    QFETCH(QColor, expected);

    ProgressRing ring;
    ring.setAlarmMode(mode);
    ring.setValue(value);
    const QImage image = ZebTest::render(&ring, 200, 200);
    // Five degrees past twelve o'clock is filled in every row: even the smallest value, 5 of 100,
    // covers 18 degrees.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onRing(5)), expected, 4);
}

void TestProgressRing::sector_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("clockWise");
    QTest::addColumn<int>("startAngle");
    // The probe angles run clockwise from twelve o'clock, but startAngle runs counter-clockwise
    // from three o'clock. Keep the two apart when adding rows.
    QTest::addColumn<double>("filledAt"); // degrees clockwise from twelve o'clock
    QTest::addColumn<double>("emptyAt");

    // 35% of 360 is 126 degrees, and the probes sit 6 degrees to either side of that end.
    QTest::newRow("35 of 100 covers 126 degrees") << 0.0 << 35.0 << true << 90 << 120.0 << 132.0;
    QTest::newRow("50..150 at 100 covers half") << 50.0 << 100.0 << true << 90 << 175.0 << 185.0;
    // Counter-clockwise from twelve o'clock, a quarter ends at -90. So -85 is just inside the end,
    // and 5 is just on the wrong side of the start.
    QTest::newRow("counter-clockwise quarter") << 0.0 << 25.0 << false << 90 << -85.0 << 5.0;
    // Start angle 0 is 90 on the clock scale, so a clockwise quarter fills 90 to 180: 175 is near
    // its end and 85 lies just before its start.
    QTest::newRow("start at three o'clock") << 0.0 << 25.0 << true << 0 << 175.0 << 85.0;
}

void TestProgressRing::sector()
{
    QFETCH(double, min);
    QFETCH(double, value);
    QFETCH(bool, clockWise);
    QFETCH(int, startAngle);
    QFETCH(double, filledAt);
    QFETCH(double, emptyAt);

    ProgressRing ring;
    ring.setRange(min, min + 100);
    ring.setValue(value);
    ring.setClockWise(clockWise);
    ring.setStartAngle(startAngle);
    const QImage image = ZebTest::render(&ring, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onRing(filledAt)), ring.getRingColor(), 4);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onRing(emptyAt)), ring.getRingBgColor(), 4);
    // The bands on both sides of the ring and the centre disc.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onRing(filledAt, 97.5)), ring.getBgColor(), 4);
    // With padding 3 and width 15 the ring spans 81 to 96 and the disc ends at 78, so 97.5 and
    // 79.5 fall in the two bands. Disc and bands differ by only 10 a channel (240 against 250), so
    // the tolerance has to stay below that.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onRing(filledAt, 79.5)), ring.getBgColor(), 4);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onRing(filledAt, 76)), ring.getCircleColor(), 4);
}

void TestProgressRing::noPadding()
{
    ProgressRing ring;
    ring.setRingPadding(0);
    // By default bgColor and ringBgColor are equal, so a padding band could not be told from the
    // empty part of the ring. Distinct colours make a leftover band visible.
    ring.setBgColor(QColor(0, 0, 255));
    ring.setRingBgColor(QColor(0, 255, 0));
    ring.setValue(50);
    const QImage image = ZebTest::render(&ring, 200, 200);
    // The ring spans 84..99 and the centre disc reaches 84: no blue band anywhere.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onRing(90, 97.5)), ring.getRingColor(), 4);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onRing(270, 97.5)), QColor(0, 255, 0), 4);
    // 82.5 would be on the ring with the default padding. Here the ring ends at 84, so the disc
    // has to show on the filled and the empty side alike.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onRing(90, 82.5)), ring.getCircleColor(), 4);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, onRing(270, 82.5)), ring.getCircleColor(), 4);
}

void TestProgressRing::centreText_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<bool>("showPercent");
    QTest::addColumn<QString>("expected");

    QTest::newRow("value") << 0.0 << 35.0 << 0 << false << "35";
    QTest::newRow("percent") << 0.0 << 35.0 << 0 << true << "35%";
    // The percentage is the share of the range, (100 - 50) / 100 = 50%, although the value itself
    // is 100.
    QTest::newRow("percent of an offset range") << 50.0 << 100.0 << 0 << true << "50%";
    QTest::newRow("two decimals") << 0.0 << 45.5 << 2 << false << "45.50";
    // 45.5 lies exactly between two whole numbers and is expected to go up to 46, not to be cut to
    // 45.
    QTest::newRow("precision 0 rounds") << 0.0 << 45.5 << 0 << false << "46";
}

void TestProgressRing::centreText()
{
    QFETCH(double, min);
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(bool, showPercent);
    QFETCH(QString, expected);

    // A caption is drawn in the same font and place as the number, so the number must
    // look exactly like the caption of its expected text.
    ProgressRing ring;
    ring.setRange(min, min + 100);
    ring.setValue(value);
    ring.setPrecision(precision);
    ring.setShowPercent(showPercent);
    const QImage number = ZebTest::render(&ring, 200, 200);

    ring.setText(expected);
    QCOMPARE(ZebTest::render(&ring, 200, 200), number);
    ring.setText(QStringLiteral("x"));
    // A different caption must change the picture. Without this check, a widget that ignored its
    // caption would pass the comparison above.
    QVERIFY(ZebTest::render(&ring, 200, 200) != number);
    ring.setText(QString());
    // Clearing the caption has to bring the number back, so setting a text must not lose the
    // value.
    QCOMPARE(ZebTest::render(&ring, 200, 200), number);
}

ZEB_TEST(TestProgressRing)
#include "tst_progressring.moc"
