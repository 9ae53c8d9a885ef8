/*
 * Renders MagicMouse into images to check its starting values, the colour at chosen points of the
 * drawing, and that a mouse with a past draws exactly as a new one. A test with a _data partner
 * runs once for each row that partner adds. The last two pairs need no stored reference picture: a
 * fresh mouse given the same settings supplies it, so anything left over from an earlier paint
 * shows up as a difference.
 */
#include "magicmouse.h"
#include "zebtest.h"

#include <QtTest>

class TestMagicMouse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void partsAtTheirPlaces_data();
    void partsAtTheirPlaces();
    void changedMouseDrawsAsFreshOne_data();
    void changedMouseDrawsAsFreshOne();
    void turnedMouseDrawsAsFreshOne_data();
    void turnedMouseDrawsAsFreshOne();
};

void TestMagicMouse::defaults()
{
    MagicMouse mouse;
    QCOMPARE(mouse.getAngle(), 0);
    QCOMPARE(mouse.getBodyColor(), QColor(29, 89, 115));
    QCOMPARE(mouse.getEyeColor(), QColor(30, 30, 30));
    QCOMPARE(mouse.getEyeballColor(), QColor(255, 255, 255));
    QCOMPARE(mouse.getNoseColor(), QColor(30, 30, 30));
    QCOMPARE(mouse.getEarColor(), QColor(86, 190, 193));
    QCOMPARE(mouse.getTailColor(), QColor(168, 126, 166));
    QCOMPARE(mouse.sizeHint(), QSize(200, 200));
    QCOMPARE(mouse.minimumSizeHint(), QSize(30, 30));
}

// Points are given as they lie after the turn, since the test does not rotate them: the eye at
// (-5, -30) for angle 0 is looked for at (5, 30) for 180. The rows that expect no colour catch a
// part that is too large or misplaced.
void TestMagicMouse::partsAtTheirPlaces_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPointF>("point"); // in the mouse's 100 x 100 box, centred
    QTest::addColumn<QColor>("color");

    const QColor body(29, 89, 115);
    // Eye and nose share this default colour, so it serves the nose rows too; only the place tells
    // the two parts apart there.
    const QColor eye(30, 30, 30);
    const QColor highlight(255, 255, 255);
    const QColor ear(86, 190, 193);
    const QColor tail(168, 126, 166);
    const QColor none(Qt::transparent);

    QTest::newRow("0: nose") << QSize(200, 200) << 0 << QPointF(0, -43) << eye;
    QTest::newRow("0: eye") << QSize(200, 200) << 0 << QPointF(-5, -30) << eye;
    QTest::newRow("0: highlight") << QSize(200, 200) << 0 << QPointF(-10, -35) << highlight;
    // Where the two parts overlap the ear has to win, so this row pins the paint order: eye first,
    // ear after it.
    QTest::newRow("0: ear over the eye's lower edge") << QSize(200, 200) << 0 << QPointF(-9, -26) << ear;
    QTest::newRow("0: body") << QSize(200, 200) << 0 << QPointF(0, 10) << body;
    QTest::newRow("0: tail") << QSize(200, 200) << 0 << QPointF(-3.75, 27.1) << tail;
    QTest::newRow("0: beside the tail") << QSize(200, 200) << 0 << QPointF(8, 35) << none;
    QTest::newRow("0: above the nose") << QSize(200, 200) << 0 << QPointF(0, -48) << none;
    // Turned half round: nose down, tail up.
    QTest::newRow("180: nose") << QSize(200, 200) << 180 << QPointF(0, 43) << eye;
    QTest::newRow("180: eye") << QSize(200, 200) << 180 << QPointF(5, 30) << eye;
    QTest::newRow("180: ear") << QSize(200, 200) << 180 << QPointF(20, 10) << ear;
    QTest::newRow("180: tail") << QSize(200, 200) << 180 << QPointF(3.75, -27.1) << tail;
    QTest::newRow("180: where the nose was") << QSize(200, 200) << 180 << QPointF(0, -43) << none;
    // An angle past a full circle must draw as its remainder, 540 - 360 = 180.
    QTest::newRow("540 is 180") << QSize(200, 200) << 540 << QPointF(0, 43) << eye;
    // With y pointing down, a turn by -90 takes (x, y) to (y, -x), so the nose goes from (0, -43)
    // to (-43, 0).
    QTest::newRow("-90: nose to the left") << QSize(200, 200) << -90 << QPointF(-43, 0) << eye;
    // Wider than high: sized by the height, centred.
    QTest::newRow("wide: nose") << QSize(400, 200) << 0 << QPointF(0, -43) << eye;
    // At a height of 200 one unit is 2 pixels, so the ear is expected 40 right of and 20 above the
    // centre, near pixel (240, 80).
    QTest::newRow("wide: ear") << QSize(400, 200) << 0 << QPointF(20, -10) << ear;
}

void TestMagicMouse::partsAtTheirPlaces()
{
    QFETCH(QSize, size);
    QFETCH(int, angle);
    QFETCH(QPointF, point);
    QFETCH(QColor, color);

    MagicMouse mouse;
    const QImage image = ZebTest::renderSettled(&mouse, {{"angle", angle}}, size);
    // The mouse's box is half the size of the round controls' design box.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, point * 2), color, 4);
}

// Each new colour lies far from the default of its part, so that the change is visible. The
// closest is the tail, whose red falls from 168 to 0, still more than the 100 the test asks for.
void TestMagicMouse::changedMouseDrawsAsFreshOne_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("angle") << QByteArray("angle") << QVariant(135);
    QTest::newRow("body") << QByteArray("bodyColor") << QVariant(QColor(Qt::red));
    QTest::newRow("eye") << QByteArray("eyeColor") << QVariant(QColor(Qt::green));
    QTest::newRow("eyeball") << QByteArray("eyeballColor") << QVariant(QColor(Qt::blue));
    QTest::newRow("nose") << QByteArray("noseColor") << QVariant(QColor(Qt::yellow));
    QTest::newRow("ear") << QByteArray("earColor") << QVariant(QColor(Qt::magenta));
    QTest::newRow("tail") << QByteArray("tailColor") << QVariant(QColor(Qt::cyan));
}

void TestMagicMouse::changedMouseDrawsAsFreshOne()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    MagicMouse changed;
    // This first paint gives the mouse something to keep; without it a stale picture could not
    // show up in the second one.
    const QImage before = ZebTest::render(&changed, 200, 200);
    // setProperty() returns false for a name the class does not declare, so a misspelt row fails
    // here.
    QVERIFY(changed.setProperty(property.constData(), value));
    const QImage after = ZebTest::render(&changed, 200, 200);
    MagicMouse fresh;
    const QImage expected = ZebTest::renderSettled(&fresh, {{property, value}}, QSize(200, 200));
    QCOMPARE(ZebTest::largestDifference(after, expected), 0);
    // Equality alone would also hold for a property that neither mouse shows, so the picture must
    // have changed as well.
    QVERIFY(ZebTest::largestDifference(after, before) > 100);
}

void TestMagicMouse::turnedMouseDrawsAsFreshOne_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("property"); // changed after the first turn, if any
    QTest::addColumn<QVariant>("value");

    QTest::newRow("a degree at a time") << 1 << QSize(200, 200) << QByteArray() << QVariant();
    QTest::newRow("backwards") << -1 << QSize(120, 90) << QByteArray() << QVariant();
    // 37 and 360 share no factor, so 360 such steps meet every whole degree once and end where
    // they began, after 37 turns.
    QTest::newRow("in long steps") << 37 << QSize(200, 200) << QByteArray() << QVariant();
    QTest::newRow("new colour") << 1 << QSize(200, 200) << QByteArray("earColor") << QVariant(QColor(Qt::red));
    QTest::newRow("new size") << 1 << QSize(200, 200) << QByteArray("size") << QVariant(QSize(150, 260));
    // So large that the kept steps soon fill their memory and the rest are painted whole.
    QTest::newRow("large") << 1 << QSize(500, 500) << QByteArray() << QVariant();
}

// The pixels each step changes are kept from the first turn: later turns must draw each
// angle as a fresh mouse does, whatever changed in between.
void TestMagicMouse::turnedMouseDrawsAsFreshOne()
{
    QFETCH(int, step);
    QFETCH(QSize, size);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    MagicMouse mouse;
    mouse.resize(size);
    // 360 steps bring the mouse back to its starting heading, so the second loop meets angles that
    // were already drawn once.
    for (int turn = 0; turn < 360; ++turn) {
        ZebTest::render(&mouse, size);
        mouse.setAngle(mouse.getAngle() + step);
    }
    // The new size reaches both mice through render(), so it is kept away from setProperty() here
    // and below.
    if (property == "size") {
        size = value.toSize();
    } else if (!property.isEmpty()) {
        QVERIFY(mouse.setProperty(property.constData(), value));
    }
    for (int turn = 0; turn < 40; ++turn) {
        const QImage frame = ZebTest::render(&mouse, size);
        // Every frame is rendered but only turns 0, 8, 16, 24 and 32 are compared, so a later
        // comparison also covers what the steps before it left behind.
        if (turn % 8 == 0) {
            MagicMouse fresh;
            if (!property.isEmpty() && property != "size") {
                fresh.setProperty(property.constData(), value);
            }
            fresh.setAngle(mouse.getAngle());
            QVERIFY2(ZebTest::largestDifference(frame, ZebTest::render(&fresh, size)) == 0,
                     qPrintable(QStringLiteral("at %1 degrees").arg(mouse.getAngle())));
        }
        mouse.setAngle(mouse.getAngle() + step);
    }
}

ZEB_TEST(TestMagicMouse)
#include "tst_magicmouse.moc"
