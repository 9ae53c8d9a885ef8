#include "roundcircle.h"
#include "zebtest.h"

#include <QTimer>
#include <QtTest>

class TestRoundCircle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void discInAWideWidget();
    void quarters_data();
    void quarters();
    void fullTurnStartsOver();
    void tinyWidgetDrawsNothing();
    void keptQuartersFollowSizeAndSettings_data();
    void keptQuartersFollowSizeAndSettings();
};

void TestRoundCircle::defaults()
{
    RoundCircle circle;
    QCOMPARE(circle.getStep(), 5);
    QCOMPARE(circle.getClockWise(), true);
    QCOMPARE(circle.getBgColorStart(), QColor(65, 65, 65));
    QCOMPARE(circle.getBgColorEnd(), QColor(89, 89, 89));
    QCOMPARE(circle.getPieColor1Start(), QColor(0, 133, 203));
    QCOMPARE(circle.getPieColor1End(), QColor(0, 118, 177));
    QCOMPARE(circle.getPieColor2Start(), QColor(255, 255, 255));
    QCOMPARE(circle.getPieColor2End(), QColor(233, 233, 233));
    QCOMPARE(circle.sizeHint(), QSize(100, 100));
    QCOMPARE(circle.minimumSizeHint(), QSize(10, 10));
}

void TestRoundCircle::discInAWideWidget()
{
    // 100 x 60: radius 60 / 2 - 5 = 25 around the centre (49, 29); pies of radius 20.
    RoundCircle circle;
    const QImage image = ZebTest::render(&circle, 100, 60);
    QCOMPARE(ZebTest::pixel(image, 49, 29 - 27).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 49 + 27, 29).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 49 - 27, 29).alpha(), 0);
    // Between the wheel and the rim the disc is near its rim colour: 23 / 25 of the way.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 49, 29 + 23), QColor(87, 87, 87), 3);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 49 - 23, 29), QColor(87, 87, 87), 3);
    // The wheel's centre is the start colour of a pie pair.
    const QColor centre = ZebTest::pixel(image, 49 + 1, 29 - 1);
    QVERIFY2(ZebTest::near(centre, QColor(255, 255, 255), 6), ZebTest::describe(centre));
}

void TestRoundCircle::quarters_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("ticks"); // of 45 degrees each
    QTest::addColumn<bool>("clockWise");
    QTest::addColumn<int>("whiteAt"); // degrees counter-clockwise from three o'clock
    QTest::addColumn<int>("blueAt");

    // At rest the first quarter (0 to 90 degrees) is white, the second blue.  A wheel of
    // 1000 x 1000 keeps no quarters and fills them straight over its disc.
    for (int side : {100, 1000}) {
        const QByteArray size = QByteArray::number(side);
        QTest::newRow("at rest, " + size) << side << 0 << true << 45 << 135;
        QTest::newRow("a quarter turn clockwise, " + size) << side << 2 << true << -45 << 45;
        QTest::newRow("an eighth clockwise, " + size) << side << 1 << true << 0 << 90;
        QTest::newRow("an eighth counter-clockwise, " + size) << side << 1 << false << 90 << 0;
    }
}

void TestRoundCircle::quarters()
{
    QFETCH(int, side);
    QFETCH(int, ticks);
    QFETCH(bool, clockWise);
    QFETCH(int, whiteAt);
    QFETCH(int, blueAt);

    RoundCircle circle;
    circle.setStep(45);
    circle.setClockWise(clockWise);
    ZebTest::invoke(&circle, "updateAngle", ticks);
    const QImage image = ZebTest::render(&circle, side, side);

    // 100 x 100: centre (49, 49), disc radius 45, pies of radius 36; probed at 18.  Ten
    // times the size: centre (499, 499), disc radius 495; probed at 180.
    const int centre = side / 2 - 1;
    const double probe = 0.18 * side;
    auto at = [&](int degrees) {
        const double a = qDegreesToRadians(double(degrees));
        return ZebTest::pixel(image, qRound(centre + probe * qCos(a)), qRound(centre - probe * qSin(a)));
    };
    const QColor white = at(whiteAt);
    const QColor blue = at(blueAt);
    QVERIFY2(white.red() > 230 && white.blue() > 230, ZebTest::describe(white));
    QVERIFY2(blue.red() < 10 && qAbs(blue.blue() - 196) < 12, ZebTest::describe(blue));
}

void TestRoundCircle::fullTurnStartsOver()
{
    // 100, 200, 300, 400: past 360 the turn goes back to 0.
    RoundCircle circle;
    const QImage rest = ZebTest::render(&circle, 100, 100);
    circle.setStep(100);
    ZebTest::invoke(&circle, "updateAngle", 3);
    QVERIFY(ZebTest::largestDifference(ZebTest::render(&circle, 100, 100), rest) > 100);
    ZebTest::invoke(&circle, "updateAngle");
    QCOMPARE(ZebTest::render(&circle, 100, 100), rest);
}

void TestRoundCircle::tinyWidgetDrawsNothing()
{
    RoundCircle circle;
    const QImage image = ZebTest::render(&circle, 9, 9);
    QCOMPARE(image, [] { QImage empty(9, 9, QImage::Format_ARGB32); empty.fill(Qt::transparent); return empty; }());
}

void TestRoundCircle::keptQuartersFollowSizeAndSettings_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("resized") << QSize(200, 200) << QSize(150, 180) << 20 << QByteArray() << QVariant();
    QTest::newRow("colour") << QSize(200, 200) << QSize(200, 200) << 20 << QByteArray("pieColor1Start")
                            << QVariant(QColor(Qt::red));
    QTest::newRow("clockWise") << QSize(200, 200) << QSize(200, 200) << 20 << QByteArray("clockWise") << QVariant(false);
    // Past a size the quarters are filled straight, and a wheel that grows past it or
    // shrinks back below it draws as a fresh one.
    QTest::newRow("grown past the kept quarters") << QSize(200, 200) << QSize(900, 800) << 20 << QByteArray()
                                                  << QVariant();
    QTest::newRow("shrunk below the kept quarters") << QSize(900, 800) << QSize(200, 200) << 20 << QByteArray()
                                                    << QVariant();
    QTest::newRow("disc colour, filled straight") << QSize(900, 800) << QSize(900, 800) << 3
                                                  << QByteArray("bgColorStart") << QVariant(QColor(Qt::darkGreen));
    QTest::newRow("quarter colour, filled straight") << QSize(900, 800) << QSize(900, 800) << 3
                                                     << QByteArray("pieColor2End") << QVariant(QColor(Qt::magenta));
    // So large that the quarters are filled straight on every paint.
    QTest::newRow("beyond the kept quarters") << QSize(1000, 1000) << QSize(1000, 1000) << 17 << QByteArray()
                                              << QVariant();
}

// The quarters' looks at each turn are kept: after turning a while and a change of size or
// setting, the wheel draws as a fresh one turned as far.
void TestRoundCircle::keptQuartersFollowSizeAndSettings()
{
    QFETCH(QSize, first);
    QFETCH(QSize, second);
    QFETCH(int, ticks);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    RoundCircle circle;
    for (int tick = 0; tick < ticks; ++tick) {
        ZebTest::render(&circle, first);
        ZebTest::invoke(&circle, "updateAngle");
    }
    RoundCircle fresh;
    if (!property.isEmpty()) {
        QVERIFY(circle.setProperty(property.constData(), value));
        QVERIFY(fresh.setProperty(property.constData(), value));
    }
    ZebTest::invoke(&fresh, "updateAngle", ticks);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&circle, second), ZebTest::render(&fresh, second)), 0);
}

ZEB_TEST(TestRoundCircle)
#include "tst_roundcircle.moc"
