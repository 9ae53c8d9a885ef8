#include "gaugekinds.h"
#include "gaugelpm.h"
#include "textrecorder.h"
#include "zebtest.h"

#include <QtTest>

namespace {

class LpmSteps : public GaugeLpm
{
public:
    using GaugeLpm::drawText;
};

} // namespace

// The flow gauge: a pie from twelve o'clock, a button face that darkens while pressed and
// reports every press, and the value with as many decimals as its size leaves room for.
class TestGaugeLpm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void pie_data();
    void pie();
    void pressOnFace();
    void pressBesideFace();
};

void TestGaugeLpm::texts_data()
{
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("below 10: two decimals") << 0.0 << 5.0 << "5.00";
    // The band comes from the value before rounding.
    QTest::newRow("just below 10 rounds up, keeping two") << 0.0 << 9.999 << "10.00";
    QTest::newRow("10: one decimal") << 0.0 << 10.0 << "10.0";
    QTest::newRow("just below 100 rounds up, keeping one") << 0.0 << 99.96 << "100.0";
    QTest::newRow("100: none") << 0.0 << 100.0 << "100";
    QTest::newRow("negative: none") << -50.0 << -3.7 << "-4";
}

void TestGaugeLpm::texts()
{
    QFETCH(double, minValue);
    QFETCH(double, value);
    QFETCH(QString, text);

    LpmSteps gauge;
    gauge.setRange(minValue, minValue + 100);
    gauge.setValue(value);
    gauge.setTextColor(QColor(1, 2, 3));

    TextRecorder recorder;
    QPainter painter(&recorder);
    gauge.drawText(&painter);
    painter.end();

    QStringList texts;
    for (const TextRecorder::Text &t : recorder.texts) {
        texts << t.text;
        QCOMPARE(t.color, QColor(1, 2, 3));
    }
    QCOMPARE(texts, (QStringList{text, "FLOW RATE", "LPM"}));
    QCOMPARE(recorder.texts.at(0).font.pixelSize(), 50);
    QCOMPARE(recorder.texts.at(1).font.pixelSize(), 12);
    // The title stands above the value, the unit ends 50 right of the centre.
    QVERIFY(recorder.texts.at(1).origin.y() < recorder.texts.at(0).origin.y() - 20);
    QVERIFY(recorder.texts.at(2).origin.x() > recorder.texts.at(0).origin.x());
}

void TestGaugeLpm::pie_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("filledTo"); // degrees clockwise from twelve o'clock

    QTest::newRow("minimum: empty") << 0.0 << 0.0;
    QTest::newRow("a quarter") << 25.0 << 90.0;
    QTest::newRow("most") << 80.0 << 288.0;
    QTest::newRow("maximum: a full ring") << 100.0 << 360.0;
}

void TestGaugeLpm::pie()
{
    QFETCH(double, value);
    QFETCH(double, filledTo);

    GaugeLpm gauge;
    gauge.setValue(value);
    const QImage image = ZebTest::render(&gauge, 200, 200);
    const QColor percent(80, 140, 241);
    const QColor empty(40, 40, 40);

    // The band between radius 75 and 89, sampled every 10 degrees away from the pie's edge
    // and from the two marks.
    for (int degrees = 5; degrees < 360; degrees += 10) {
        if (qAbs(degrees - filledTo) < 6 || qAbs(degrees - 315) < 4 || qAbs(degrees - 65) < 4) {
            continue;
        }
        const QColor expected = degrees < filledTo ? percent : empty;
        const QColor actual = ZebTest::designPixel(image, onDial(180 + degrees, 82));
        QVERIFY2(ZebTest::near(actual, expected, 12),
                 qPrintable(QString("%1 degrees: %2").arg(degrees).arg(QString(ZebTest::describe(actual)))));
    }
}

void TestGaugeLpm::pressOnFace()
{
    GaugeLpm gauge;
    gauge.resize(200, 200);
    QSignalSpy clicked(&gauge, &GaugeLpm::clicked);
    const QImage released = ZebTest::render(&gauge, 200, 200);
    const QPointF ring(0, -70); // the button ring, light at rest
    ZEB_COMPARE_COLOR(ZebTest::designPixel(released, ring), QColor(230, 230, 230), 12);

    // A press on the face darkens the ring until the release, wherever the mouse goes
    // meanwhile, and lights the two triangles.
    QTest::mousePress(&gauge, Qt::LeftButton, {}, QPoint(120, 110));
    QCOMPARE(clicked.count(), 1);
    ZebTest::sendMouse(&gauge, QEvent::MouseMove, Qt::LeftButton, QPoint(2, 2));
    const QImage pressed = ZebTest::render(&gauge, 200, 200);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(pressed, ring), QColor(50, 50, 50), 12);
    const QPointF triangle = onDial(135, 68);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(pressed, triangle), QColor(250, 250, 250), 12);
    ZEB_COMPARE_COLOR(ZebTest::designPixel(released, triangle), QColor(30, 30, 30), 12);

    QTest::mouseRelease(&gauge, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(ZebTest::render(&gauge, 200, 200), released);
    QCOMPARE(clicked.count(), 1);

    // Any button presses the face.
    QTest::mousePress(&gauge, Qt::RightButton, {}, QPoint(99, 99));
    QCOMPARE(clicked.count(), 2);
}

void TestGaugeLpm::pressBesideFace()
{
    GaugeLpm gauge;
    gauge.resize(200, 200);
    QSignalSpy clicked(&gauge, &GaugeLpm::clicked);
    const QImage released = ZebTest::render(&gauge, 200, 200);

    // A corner lies outside the face: the press is reported, the face keeps its look.
    QTest::mousePress(&gauge, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(ZebTest::render(&gauge, 200, 200), released);

    // The same place is the middle of a smaller gauge: the look follows the resize.
    GaugeLpm small;
    QVERIFY(ZebTest::render(&gauge, 12, 12) != ZebTest::render(&small, 12, 12));
    QTest::mouseRelease(&gauge, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(ZebTest::render(&gauge, 12, 12), ZebTest::render(&small, 12, 12));
}

ZEB_TEST(TestGaugeLpm)
#include "tst_gaugelpm.moc"
