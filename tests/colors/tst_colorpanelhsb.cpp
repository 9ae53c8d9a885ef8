/*
 * Presses on the colour plane at known pixels and checks the arguments of colorChanged, the
 * getters and the rendered picture against one another. The expected numbers share one mapping:
 * inside a 10-pixel frame, hue runs from 0 to 360 across the inner width and saturation from 100
 * down to 0 over the inner height. Functions ending in _data fill the rows that the test of the
 * same name fetches. Each test builds its own widget, so their order does not matter.
 */
#include "colorpanelhsb.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// Literals below depend on this size: the inner span is 500 - 20 = 480 by 350 - 20 = 330 pixels,
// and positions are clamped to 10..490 and 10..340.
const QSize planeSize(500, 350);


// The horizontal reach of the cursor's outline along row `y` around column `x`: the pixels
// within `radius` that differ from a render without the cursor.
int cursorWidth(const QImage &with, const QImage &without, int x, int y, int radius)
{
    // Both ends start at the centre column, so two identical images give a width of 1, not 0.
    int left = x;
    int right = x;
    for (int i = x - radius; i <= x + radius; ++i) {
        for (int j = y - radius; j <= y + radius; ++j) {
            if (ZebTest::pixel(with, i, j) != ZebTest::pixel(without, i, j)) {
                // A difference in whichever row of the square widens the span, so the result is
                // the cursor's overall width, not its width along row y alone.
                left = qMin(left, i);
                right = qMax(right, i);
            }
        }
    }
    return right - left + 1;
}

} // namespace

class TestColorPanelHSB : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void colourIsPixelUnderCursor_data();
    void colourIsPixelUnderCursor();
    void cursorStaysInsideFrame_data();
    void cursorStaysInsideFrame();
    void dragOutsideKeepsEmitting();
    void resizeKeepsPick();
    void cursorSize_data();
    void cursorSize();
    void tinyPlanes_data();
    void tinyPlanes();
};

void TestColorPanelHSB::defaults()
{
    ColorPanelHSB plane;
    QCOMPARE(plane.getPercent(), 100);
    QCOMPARE(plane.getBorderColor(), QColor(0, 0, 0, 50));
    QCOMPARE(plane.getCursorColor(), QColor(0, 0, 0));
    QCOMPARE(plane.getColor(), QColor(255, 0, 0));
    QCOMPARE(plane.getHue(), 0.0);
    QCOMPARE(plane.getSat(), 100.0);
    QCOMPARE(plane.sizeHint(), QSize(500, 350));
    QCOMPARE(plane.minimumSizeHint(), QSize(100, 60));
}

void TestColorPanelHSB::colourIsPixelUnderCursor_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("middle") << QPoint(250, 175);
    QTest::newRow("near the top left") << QPoint(60, 40);
    QTest::newRow("lower right") << QPoint(400, 300);
    QTest::newRow("odd place") << QPoint(123, 77);
}

void TestColorPanelHSB::colourIsPixelUnderCursor()
{
    QFETCH(QPoint, pos);

    ColorPanelHSB plane;
    QVERIFY(ZebTest::showExposed(&plane, planeSize));
    QSignalSpy spy(&plane, &ColorPanelHSB::colorChanged);
    QTest::mousePress(&plane, Qt::LeftButton, Qt::NoModifier, pos);

    QCOMPARE(spy.count(), 1);
    const QColor color = spy.at(0).at(0).value<QColor>();
    QCOMPARE(color, plane.getColor());
    // At (60, 40) this is 50 / 480 * 360 = 37.5. The hue of the pixel itself follows the full
    // width, 60 / 500 * 360 = 43.2, which is why the two are checked separately.
    QCOMPARE(spy.at(0).at(1).toDouble(), (pos.x() - 10) / 480.0 * 360);
    QCOMPARE(spy.at(0).at(2).toDouble(), 100 - (pos.y() - 10) / 330.0 * 100);
    QCOMPARE(plane.getHue(), spy.at(0).at(1).toDouble());
    QCOMPARE(plane.getSat(), spy.at(0).at(2).toDouble());

    // The cursor's outline leaves the pixel under its centre to the plane.
    const QImage image = ZebTest::render(&plane, planeSize);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, pos.x(), pos.y()), color, 0);

    // Column x holds the hue x / width of the circle, fading from the pure hue at the top
    // to white at the bottom.
    QVERIFY2(qAbs(color.hslHueF() * 360 - pos.x() / 500.0 * 360) < 2, qPrintable(QString::number(color.hslHueF() * 360)));
    QVERIFY2(qAbs(color.lightnessF() - (0.5 + 0.5 * pos.y() / 350.0)) < 0.02, qPrintable(QString::number(color.lightnessF())));
}

void TestColorPanelHSB::cursorStaysInsideFrame_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("sat");

    // QCOMPARE on doubles uses a relative tolerance, which shrinks to nothing at zero, so rows
    // expecting 0.0 need an exact zero: x = 4 has to become 10 before the division.
    QTest::newRow("left of the inner edge") << QPoint(4, 175) << QPoint(10, 175) << 0.0 << 50.0;
    QTest::newRow("on the right inner edge") << QPoint(490, 175) << QPoint(490, 175) << 360.0 << 50.0;
    QTest::newRow("right of the widget") << QPoint(900, 175) << QPoint(490, 175) << 360.0 << 50.0;
    QTest::newRow("top edge") << QPoint(250, 0) << QPoint(250, 10) << 180.0 << 100.0;
    QTest::newRow("bottom edge") << QPoint(250, 345) << QPoint(250, 340) << 180.0 << 0.0;
    QTest::newRow("far above and left") << QPoint(-300, -300) << QPoint(10, 10) << 0.0 << 100.0;
}

void TestColorPanelHSB::cursorStaysInsideFrame()
{
    QFETCH(QPoint, pos);
    QFETCH(QPoint, cursor);
    QFETCH(double, hue);
    QFETCH(double, sat);

    ColorPanelHSB plane;
    QVERIFY(ZebTest::showExposed(&plane, planeSize));
    QSignalSpy spy(&plane, &ColorPanelHSB::colorChanged);
    QTest::mousePress(&plane, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(plane.getHue(), hue);
    QCOMPARE(plane.getSat(), sat);

    // The colour is that of the clamped place, under the frame.
    plane.setBorderColor(Qt::transparent);
    // The clamped places lie on the frame's inner edge. With the frame transparent no blending
    // changes the pixel, so a tolerance of 0 holds.
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&plane, planeSize), cursor.x(), cursor.y()), plane.getColor(), 0);
}

void TestColorPanelHSB::dragOutsideKeepsEmitting()
{
    ColorPanelHSB plane;
    QVERIFY(ZebTest::showExposed(&plane, planeSize));
    QSignalSpy spy(&plane, &ColorPanelHSB::colorChanged);
    QTest::mousePress(&plane, Qt::LeftButton, Qt::NoModifier, QPoint(250, 175));
    // x = 700 is held at 490, giving hue 360 while the saturation stays 50. The next move holds y
    // = -80 at 10, giving saturation 100 and hue 180.
    ZebTest::sendMouse(&plane, QEvent::MouseMove, Qt::LeftButton, QPoint(700, 175));
    ZebTest::sendMouse(&plane, QEvent::MouseMove, Qt::LeftButton, QPoint(250, -80));
    QTest::mouseRelease(&plane, Qt::LeftButton, Qt::NoModifier, QPoint(250, -80));

    // The release reports nothing.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(ZebTest::arguments<double>(spy, 1), (QList<double>{180, 360, 180}));
    QCOMPARE(ZebTest::arguments<double>(spy, 2), (QList<double>{50, 50, 100}));
}

void TestColorPanelHSB::resizeKeepsPick()
{
    ColorPanelHSB plane;
    QVERIFY(ZebTest::showExposed(&plane, planeSize));
    QTest::mousePress(&plane, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    const QColor color = plane.getColor();
    const double hue = plane.getHue();
    const double sat = plane.getSat();

    plane.resize(250, 175);
    QTRY_COMPARE(plane.size(), QSize(250, 175));
    // A resize must not pick again: in the smaller plane pixel (100, 100) would give hue 90 / 230
    // * 360, about 141, instead of 67.5.
    QCOMPARE(plane.getColor(), color);
    QCOMPARE(plane.getHue(), hue);
    QCOMPARE(plane.getSat(), sat);

    // The plane itself is rebuilt for the new width: the middle column is cyan.
    const QColor middle = ZebTest::pixel(ZebTest::render(&plane, QSize(250, 175)), 125, 20);
    // 125 / 250 * 360 = 180. Row 20 lies near the top, where the colour is still strong enough for
    // its hue to be measured.
    QVERIFY2(qAbs(middle.hslHueF() * 360 - 180) < 2, ZebTest::describe(middle).constData());
    // The next press samples at the same pixel position of the new plane.
    QTest::mousePress(&plane, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QVERIFY(plane.getColor() != color);
}

void TestColorPanelHSB::cursorSize_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("0 gives 20 pixels") << 0 << 20;
    QTest::newRow("100 gives 55 pixels") << 100 << 55;
    QTest::newRow("200 gives 90 pixels") << 200 << 90;
}

void TestColorPanelHSB::cursorSize()
{
    QFETCH(int, percent);
    QFETCH(int, pixelSize);

    ColorPanelHSB plane;
    plane.setPercent(percent);
    QVERIFY(ZebTest::showExposed(&plane, planeSize));
    QTest::mousePress(&plane, Qt::LeftButton, Qt::NoModifier, QPoint(250, 175));
    const QImage with = ZebTest::render(&plane, planeSize);
    plane.setCursorColor(Qt::transparent);
    // The two renders differ in the cursor's colour alone, so the pixels that change are the
    // cursor's.
    const QImage without = ZebTest::render(&plane, planeSize);

    // A "+" is a little over half as wide as its font is high.
    QFont font;
    font.setPixelSize(pixelSize);
    const int expected = QFontMetrics(font).boundingRect(QStringLiteral("+")).width();
    // A radius of 100 keeps the search inside the image, columns 150 to 350 and rows 75 to 275,
    // and leaves room for the 90-pixel font.
    const int width = cursorWidth(with, without, 250, 175, 100);
    QVERIFY2(qAbs(width - expected) <= 3, qPrintable(QStringLiteral("%1 against %2").arg(width).arg(expected)));
}

void TestColorPanelHSB::tinyPlanes_data()
{
    QTest::addColumn<QSize>("size");
    // With 10 pixels of frame on either side the inner span is 20 - 20 = 0 here, and in the rows
    // below it is negative along at least one axis, so dividing by it gives no usable position.
    QTest::newRow("20 x 20, no inner span") << QSize(20, 20);
    QTest::newRow("15 x 300, narrower than the frame") << QSize(15, 300);
    QTest::newRow("300 x 12") << QSize(300, 12);
    QTest::newRow("1 x 1") << QSize(1, 1);
}

void TestColorPanelHSB::tinyPlanes()
{
    QFETCH(QSize, size);

    ColorPanelHSB plane;
    QVERIFY(ZebTest::showExposed(&plane, size));
    QSignalSpy spy(&plane, &ColorPanelHSB::colorChanged);
    // The third point lies just past the last pixel and the fourth far outside. At 1 x 1 the first
    // two are both (0, 0), so the count of 4 also requires a repeated press at one place to be
    // reported.
    for (const QPoint &p : {QPoint(0, 0), QPoint(size.width() / 2, size.height() / 2), QPoint(size.width(), size.height()),
                            QPoint(-50, 400)}) {
        QTest::mousePress(&plane, Qt::LeftButton, Qt::NoModifier, p);
    }
    QCOMPARE(spy.count(), 4);
    for (const QList<QVariant> &args : qAsConst(spy)) {
        const double hue = args.at(1).toDouble();
        const double sat = args.at(2).toDouble();
        // A NaN fails these comparisons, so a division of zero by zero is caught here too.
        QVERIFY2(hue >= 0 && hue <= 360, qPrintable(QString::number(hue)));
        QVERIFY2(sat >= 0 && sat <= 100, qPrintable(QString::number(sat)));
    }
    // The picture is not examined; painting at this size only has to finish.
    ZebTest::render(&plane, size);
}

ZEB_TEST(TestColorPanelHSB)
#include "tst_colorpanelhsb.moc"
