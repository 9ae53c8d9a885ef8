/*
 * Checks the defaults and setters of two round indicators, then renders them and reads single
 * pixels where the track, the lit part or an empty area must be. Points on a ring come from
 * PictureProbe::polar, in Qt angles around the centre of the 200 x 200 design box, and
 * ZebTest::designPixel looks them up in the image. Most renders are 200 x 200, where a design unit
 * is one pixel; other sizes show how the drawing is centred or scaled. Each test makes its own
 * controls, so the tests do not depend on their order.
 */
#include "progressarc.h"
#include "pictureprobe.h"
#include "progressshadow.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

// The horseshoe arc and the shadow ring: two value-only round indicators without animation.
class TestProgressArc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arcDefaults();
    void arcWidthLimits_data();
    void arcWidthLimits();
    void arcTrack_data();
    void arcTrack();
    void arcNumber();
    void arcBackground();

    void shadowDefaults();
    void shadowAbsurdPrecision();
    void shadowArc_data();
    void shadowArc();
    void shadowTrackScales();
};


void TestProgressArc::arcDefaults()
{
    ProgressArc arc;
    QCOMPARE(arc.getMinValue(), 0.0);
    QCOMPARE(arc.getMaxValue(), 100.0);
    QCOMPARE(arc.getValue(), 0.0);
    QCOMPARE(arc.getPrecision(), 0);
    // The two angles are measured from six o'clock to either side: 270 - 45 = 225 is where the
    // track starts and 270 + 45 = 315, or -45, is where it ends. That leaves a sweep of 270
    // degrees.
    QCOMPARE(arc.getStartAngle(), 45);
    QCOMPARE(arc.getEndAngle(), 45);
    QCOMPARE(arc.getArcColor(), QColor(34, 163, 169));
    QCOMPARE(arc.getTextColor(), QColor(34, 163, 169));
    QCOMPARE(arc.getTitleColor(), QColor(50, 50, 50));
    QCOMPARE(arc.getBaseColor(), QColor(180, 180, 180));
    QCOMPARE(arc.getBgColor(), QColor(Qt::transparent));
    QCOMPARE(arc.getPercent(), true);
    QCOMPARE(arc.getArcWidth(), 20);
    QCOMPARE(arc.getTitle(), QStringLiteral("正确率"));
    QCOMPARE(arc.sizeHint(), QSize(200, 200));
    QCOMPARE(arc.minimumSizeHint(), QSize(50, 50));
    // QFont::family() returns the requested name, so this holds on a machine without the font.
    QCOMPARE(arc.font().family(), QStringLiteral("Microsoft Yahei"));
    QCOMPARE(arc.font().pointSize(), 10);
}

// Widths from 1 to 30 are taken. One outside is ignored, not moved to the nearest limit: 31 leaves
// 20, not 30.
void TestProgressArc::arcWidthLimits_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");

    QTest::newRow("0 refused") << 0 << 20;
    QTest::newRow("negative refused") << -5 << 20;
    QTest::newRow("31 refused") << 31 << 20;
    QTest::newRow("1 taken") << 1 << 1;
    QTest::newRow("30 taken") << 30 << 30;
}

void TestProgressArc::arcWidthLimits()
{
    QFETCH(int, width);
    QFETCH(int, expected);

    // The refused rows expect 20 because that is the width of a new control, so the control must
    // not be reused between rows.
    ProgressArc arc;
    arc.setArcWidth(width);
    QCOMPARE(arc.getArcWidth(), expected);
    // A precision of 4 is refused in the same way and the default of 0 stays.
    arc.setPrecision(4);
    QCOMPARE(arc.getPrecision(), 0);
}

void TestProgressArc::arcTrack_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("arcWidth");
    QTest::addColumn<double>("angle"); // Qt angle of the point read on the track
    QTest::addColumn<bool>("coloured");

    // The track runs clockwise from 225 (half past seven) over 90 to -45; value 50 ends at 90.
    QTest::newRow("50: left end coloured") << 50.0 << 20 << 200.0 << true;
    // Half of the 270 degrees is 135, and 225 - 135 = 90. The points at 95 and 80 lie on either
    // side of that end, with some distance from its blended edge.
    QTest::newRow("50: just before twelve coloured") << 50.0 << 20 << 95.0 << true;
    QTest::newRow("50: just after twelve in base") << 50.0 << 20 << 80.0 << false;
    QTest::newRow("50: right end in base") << 50.0 << 20 << -30.0 << false;
    // The point at 180 is 45 of the 270 degrees into the track, so it would be coloured from a
    // value of about 17 on.
    QTest::newRow("0: all base") << 0.0 << 20 << 180.0 << false;
    QTest::newRow("100: all coloured") << 100.0 << 20 << -30.0 << true;
    QTest::newRow("width 30 on radius 69") << 100.0 << 30 << 150.0 << true;
}

void TestProgressArc::arcTrack()
{
    QFETCH(double, value);
    QFETCH(int, arcWidth);
    QFETCH(double, angle);
    QFETCH(bool, coloured);

    ProgressArc arc;
    arc.setArcWidth(arcWidth);
    arc.setValue(value);
    const QImage image = ZebTest::render(&arc, 200, 200);
    const QColor expected = coloured ? arc.getArcColor() : arc.getBaseColor();
    // The middle of the track moves inwards as it gets wider: radius 79 for a width of 20, 69 for
    // 30.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, PictureProbe::polar(angle, 99 - arcWidth)), expected, 4);
    // The opening at six o'clock stays empty.
    QCOMPARE(ZebTest::designPixel(image, PictureProbe::polar(270, 99 - arcWidth)).alpha(), 0);
}

// (70 - 20) / (120 - 20) is 0.5, so the arc and the text must both match, and the images are
// compared without tolerance.
void TestProgressArc::arcNumber()
{
    // Range 20..120 at 70 reads 50%, like range 0..100 at 50.
    ProgressArc offset;
    offset.setRange(20, 120);
    offset.setValue(70);
    ProgressArc plain;
    plain.setValue(50);
    QCOMPARE(ZebTest::render(&offset, 200, 200), ZebTest::render(&plain, 200, 200));
    // The value and the arc stay as they were, so a difference now comes from the text. It also
    // shows that the equality above would notice a wrong text.
    plain.setPercent(false);
    QVERIFY(ZebTest::render(&offset, 200, 200) != ZebTest::render(&plain, 200, 200));
}

void TestProgressArc::arcBackground()
{
    ProgressArc arc;
    // In 300 x 200 the design box is the middle 200 pixels, x from 50 to 250. Pixel (5, 100) is
    // therefore beside the box, and (150, 40) is 60 above the centre, inside the ring.
    QImage image = ZebTest::render(&arc, 300, 200);
    QCOMPARE(ZebTest::pixel(image, 5, 100).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 150, 40).alpha(), 0);

    arc.setBgColor(QColor(10, 20, 30));
    image = ZebTest::render(&arc, 300, 200);
    // The background fills the whole widget, not just the design box, and reaches both points
    // unblended, hence the tolerance of 0.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 5, 100), QColor(10, 20, 30), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150, 40), QColor(10, 20, 30), 0);
}

void TestProgressArc::shadowDefaults()
{
    ProgressShadow shadow;
    QCOMPARE(shadow.getMinValue(), 0.0);
    QCOMPARE(shadow.getMaxValue(), 100.0);
    QCOMPARE(shadow.getValue(), 0.0);
    QCOMPARE(shadow.getPrecision(), 0);
    // This is a Qt angle, so 90 puts the start of the arc at twelve o'clock.
    QCOMPARE(shadow.getNullPosition(), 90);
    QCOMPARE(shadow.getPercent(), true);
    QCOMPARE(shadow.getShadowColor(), QColor(34, 37, 47));
    QCOMPARE(shadow.getProgressColor(), QColor(250, 53, 138));
    QCOMPARE(shadow.getBgColor(), QColor(49, 52, 67));
    QCOMPARE(shadow.getTextColor(), QColor(152, 160, 196));
    QCOMPARE(shadow.sizeHint(), QSize(200, 200));
    QCOMPARE(shadow.minimumSizeHint(), QSize(20, 20));

    // Unlike ProgressArc, which refuses 4, this control takes 5.
    shadow.setPrecision(5);
    QCOMPARE(shadow.getPrecision(), 5);
}

void TestProgressArc::shadowAbsurdPrecision()
{
    // Every precision is stored; the number is written with at most a hundred decimals
    // instead of billions of zeros.
    ProgressShadow shadow;
    shadow.setValue(12.5);
    shadow.setPrecision(INT_MAX);
    QCOMPARE(shadow.getPrecision(), int(INT_MAX));
    // The check is that the render finishes and gives an image; how many decimals were written is
    // not measured.
    QVERIFY(!ZebTest::render(&shadow, 200, 200).isNull());
}

void TestProgressArc::shadowArc_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("nullPosition");
    QTest::addColumn<double>("litAt");  // Qt angle on the arc
    QTest::addColumn<double>("darkAt");

    // 25 of 100 is 90 degrees, run clockwise from the null position: from 90 down to 0, so 45 is
    // in the middle of the lit part and 135 is before its start.
    QTest::newRow("quarter from twelve") << 25.0 << 90 << 45.0 << 135.0;
    QTest::newRow("quarter from three") << 25.0 << 0 << -45.0 << 45.0;
    QTest::newRow("quarter from nine") << 25.0 << 180 << 135.0 << 225.0;
    // A full circle has no dark point, and 1000, being no angle below 360, makes the test skip
    // that half.
    QTest::newRow("full circle") << 100.0 << 90 << 250.0 << 1000.0;
}

void TestProgressArc::shadowArc()
{
    QFETCH(double, value);
    QFETCH(int, nullPosition);
    QFETCH(double, litAt);
    QFETCH(double, darkAt);

    ProgressShadow shadow;
    shadow.setValue(value);
    shadow.setNullPosition(nullPosition);
    const QImage image = ZebTest::render(&shadow, 200, 200);
    // The lit arc is read at radius 92, outside the solid band. The lit point may be off by 20,
    // while the dark one must differ by more than 60, so a half-blended pixel passes for neither.
    ZEB_COMPARE_COLOR(ZebTest::designPixel(image, PictureProbe::polar(litAt, 92)), shadow.getProgressColor(), 20);
    if (darkAt < 360) {
        const QColor dark = ZebTest::designPixel(image, PictureProbe::polar(darkAt, 92));
        QVERIFY2(!ZebTest::near(dark, shadow.getProgressColor(), 60), ZebTest::describe(dark));
    }
}

void TestProgressArc::shadowTrackScales()
{
    ProgressShadow shadow;
    shadow.setValue(50);
    // At 100 x 100 the solid band lies between radii of about 34 and 44 pixels.
    const QImage image = ZebTest::render(&shadow, 100, 100);
    // The scale is 0.5, so 39 pixels, the middle of the band, are 78 design units. The band is
    // read at six and at nine o'clock and keeps its own colour whatever the arc shows.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 50, 50 + 39), shadow.getBgColor(), 4);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 50 - 39, 50), shadow.getBgColor(), 4);
    // Inside the shadow the gradient is transparent, and so are the corners.
    QCOMPARE(ZebTest::pixel(image, 50, 50 - 22).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 1, 1).alpha(), 0);
}

ZEB_TEST(TestProgressArc)
#include "tst_progressarc.moc"
