#include "colorpanelbar.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// A 50 x 260 bar has a 20-pixel handle (a thirteenth of the height) and a travel of
// 260 - 20 - 2 * 2 - 2 * 2 = 232 pixels; its handle's top edge is at y - 10 for a press at y.
const QSize barSize(50, 260);
const int handleHalf = 10;
const int travel = 232;

// The y of a press that puts the handle at `percent`.
int pressFor(double percent)
{
    return handleHalf + int(std::lround((1 - percent / 100) * travel));
}

// The default gradient (red at the top, black at the bottom) at row `y` of a bar `height`
// pixels high.
QColor redToBlackAt(int y, int height)
{
    return QColor(int(std::lround(255 * (1 - (y + 0.5) / height))), 0, 0);
}


} // namespace

class TestColorPanelBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void pressOutsideTravel_data();
    void pressOutsideTravel();
    void dragReportsEveryStep();
    void settersMoveHandleSilently_data();
    void settersMoveHandleSilently();
    void newBoundKeepsValue();
    void boundsFollowTheRangeRule_data();
    void boundsFollowTheRangeRule();
    void degenerateBars_data();
    void degenerateBars();
    void autoHeight();
    void drawnLook();
    void overlayCoversAboveHandle();
    void staticModeDefersSampling();
    void sampledColumn_data();
    void sampledColumn();
};

void TestColorPanelBar::defaults()
{
    ColorPanelBar bar;
    QCOMPARE(bar.getBorderWidth(), 2);
    QCOMPARE(bar.getBorderRadius(), 0);
    QCOMPARE(bar.getBorderColor(), QColor(255, 0, 0));
    QCOMPARE(bar.getAutoHeight(), true);
    QCOMPARE(bar.getPercentHeight(), 25);
    QCOMPARE(bar.getPercentBorder(), 2);
    QCOMPARE(bar.getPercentRadius(), 0);
    QCOMPARE(bar.getPercentColor(), QColor(240, 240, 240));
    QCOMPARE(bar.getTopColor(), QColor(255, 0, 0));
    QCOMPARE(bar.getBottomColor(), QColor(0, 0, 0));
    QCOMPARE(bar.getDisableColor(), QColor(50, 50, 50));
    QCOMPARE(bar.getShowOverlay(), false);
    QCOMPARE(bar.getOverlayColor(), QColor(30, 30, 30));
    QCOMPARE(bar.getStaticMode(), true);
    QCOMPARE(bar.getOutMode(), false);
    QCOMPARE(bar.getHSBMode(), false);
    QCOMPARE(bar.getShowValue(), false);
    QCOMPARE(bar.getMinValue(), 0.0);
    QCOMPARE(bar.getMaxValue(), 360.0);
    QCOMPARE(bar.getValue(), 360.0);
    QCOMPARE(bar.getPercent(), 100.0);
    QCOMPARE(bar.getColor(), QColor(255, 0, 0));
    QCOMPARE(bar.sizeHint(), QSize(50, 200));
    QCOMPARE(bar.minimumSizeHint(), QSize(30, 120));
}

void TestColorPanelBar::pressOutsideTravel_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("color");

    // Past either end the colour is the end colour itself, not a sample of the gradient.
    QTest::newRow("above the handle's reach") << 4 << 100.0 << 200.0 << QColor(0, 0, 255);
    QTest::newRow("above the widget") << -30 << 100.0 << 200.0 << QColor(0, 0, 255);
    QTest::newRow("below the travel") << 255 << 0.0 << 100.0 << QColor(0, 255, 0);
    QTest::newRow("below the widget") << 400 << 0.0 << 100.0 << QColor(0, 255, 0);
}

void TestColorPanelBar::pressOutsideTravel()
{
    QFETCH(int, y);
    QFETCH(double, percent);
    QFETCH(double, value);
    QFETCH(QColor, color);

    ColorPanelBar bar;
    bar.setMaxValue(200);
    bar.setMinValue(100);
    bar.setTopColor(QColor(0, 0, 255));
    bar.setBottomColor(QColor(0, 255, 0));
    QVERIFY(ZebTest::showExposed(&bar, barSize));
    QSignalSpy spy(&bar, &ColorPanelBar::colorChanged);

    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(25, y));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), color);
    QCOMPARE(spy.at(0).at(1).toDouble(), value);
    QCOMPARE(spy.at(0).at(2).toDouble(), percent);
    QCOMPARE(bar.getColor(), color);
    QCOMPARE(bar.getValue(), value);
    QCOMPARE(bar.getPercent(), percent);
}

void TestColorPanelBar::dragReportsEveryStep()
{
    ColorPanelBar bar;
    bar.setMaxValue(200);
    bar.setMinValue(100);
    QVERIFY(ZebTest::showExposed(&bar, barSize));
    QSignalSpy spy(&bar, &ColorPanelBar::colorChanged);

    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(25, pressFor(50)));
    ZebTest::sendMouse(&bar, QEvent::MouseMove, Qt::LeftButton, QPoint(25, pressFor(75)));
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(25, pressFor(25)));

    QCOMPARE(ZebTest::arguments<double>(spy, 1), (QList<double>{150, 175, 125}));
    QCOMPARE(ZebTest::arguments<double>(spy, 2), (QList<double>{50, 75, 25}));

    // Each colour is the gradient under the handle: the row percent / 100 of the height
    // up from the bottom, plus one.
    const QList<QColor> colors = ZebTest::arguments<QColor>(spy, 0);
    const int rows[] = {131, 66, 196};
    for (int i = 0; i < 3; ++i) {
        ZEB_COMPARE_COLOR(colors.at(i), redToBlackAt(rows[i], barSize.height()), 3);
    }

    // setValue moves the handle back to the middle and leaves the colour alone.
    bar.setValue(150);
    QCOMPARE(bar.getPercent(), 50.0);
    QCOMPARE(bar.getColor(), colors.last());
    QCOMPARE(spy.count(), 3);
}

void TestColorPanelBar::settersMoveHandleSilently_data()
{
    QTest::addColumn<bool>("setPercent");
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("percent");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("value inside the range") << false << 175.0 << 175.0 << 75.0;
    QTest::newRow("value at the minimum") << false << 100.0 << 100.0 << 0.0;
    QTest::newRow("value above the range is ignored") << false << 250.0 << 150.0 << 50.0;
    QTest::newRow("value below the range is ignored") << false << 99.0 << 150.0 << 50.0;
    QTest::newRow("value NaN is refused") << false << nan << 150.0 << 50.0;
    QTest::newRow("percent inside") << true << 10.0 << 110.0 << 10.0;
    QTest::newRow("percent above 100 clamps") << true << 150.0 << 200.0 << 100.0;
    QTest::newRow("percent below 0 clamps") << true << -20.0 << 100.0 << 0.0;
    QTest::newRow("percent NaN is refused") << true << nan << 150.0 << 50.0;
    QTest::newRow("percent infinite is refused") << true << inf << 150.0 << 50.0;
}

void TestColorPanelBar::settersMoveHandleSilently()
{
    QFETCH(bool, setPercent);
    QFETCH(double, input);
    QFETCH(double, value);
    QFETCH(double, percent);

    ColorPanelBar bar;
    bar.setMaxValue(200);
    bar.setMinValue(100);
    bar.setValue(150);
    QCOMPARE(bar.getPercent(), 50.0);
    const QColor color = bar.getColor();
    QSignalSpy spy(&bar, &ColorPanelBar::colorChanged);

    if (setPercent) {
        bar.setPercent(input);
    } else {
        bar.setValue(input);
    }
    QCOMPARE(bar.getValue(), value);
    QCOMPARE(bar.getPercent(), percent);
    QCOMPARE(bar.getColor(), color);
    QCOMPARE(spy.count(), 0);
}

void TestColorPanelBar::newBoundKeepsValue()
{
    ColorPanelBar bar;
    bar.setMaxValue(200);
    bar.setMinValue(100);
    bar.setValue(150);
    bar.setMaxValue(300);
    QCOMPARE(bar.getValue(), 150.0);
    QCOMPARE(bar.getPercent(), 25.0);
    bar.setMinValue(std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(bar.getMinValue(), 100.0);
}

void TestColorPanelBar::boundsFollowTheRangeRule_data()
{
    QTest::addColumn<QByteArray>("bound");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("percent");

    // From 100 to 200 with the value 150.  A bound onto or past the other pushes it one unit
    // beyond, and the value stays in the range: a form sets the range before the value, which
    // is refused outside it.
    QTest::newRow("a lower maximum pulls the value down") << QByteArray("maxValue") << 120.0 << 100.0 << 120.0 << 120.0 << 100.0;
    QTest::newRow("a higher minimum pulls the value up") << QByteArray("minValue") << 160.0 << 160.0 << 200.0 << 160.0 << 0.0;
    QTest::newRow("a minimum onto the maximum pushes it") << QByteArray("minValue") << 200.0 << 200.0 << 201.0 << 200.0 << 0.0;
    QTest::newRow("a minimum above the maximum pushes it") << QByteArray("minValue") << 500.0 << 500.0 << 501.0 << 500.0 << 0.0;
    QTest::newRow("a maximum below the minimum pushes it") << QByteArray("maxValue") << 50.0 << 49.0 << 50.0 << 50.0 << 100.0;
    QTest::newRow("a wider range keeps the value") << QByteArray("maxValue") << 300.0 << 100.0 << 300.0 << 150.0 << 25.0;
}

void TestColorPanelBar::boundsFollowTheRangeRule()
{
    QFETCH(QByteArray, bound);
    QFETCH(double, set);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(double, percent);

    ColorPanelBar bar;
    bar.setMaxValue(200);
    bar.setMinValue(100);
    bar.setValue(150);
    QCOMPARE(bar.getValue(), 150.0);
    QVERIFY(bar.setProperty(bound, set));
    QCOMPARE(bar.getMinValue(), min);
    QCOMPARE(bar.getMaxValue(), max);
    QCOMPARE(bar.getValue(), value);
    QCOMPARE(bar.getPercent(), percent);
}

void TestColorPanelBar::degenerateBars_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("minValue"); // set after the maximum of 200, which it pushes when it reaches it
    QTest::addColumn<int>("percentBorder");

    QTest::newRow("minimum equals maximum") << barSize << 200.0 << 2;
    QTest::newRow("minimum above maximum") << barSize << 500.0 << 2;
    QTest::newRow("no travel at all") << QSize(50, 8) << 100.0 << 2;
    QTest::newRow("travel below zero") << barSize << 100.0 << 200;
    QTest::newRow("one pixel") << QSize(1, 1) << 100.0 << 2;
}

void TestColorPanelBar::degenerateBars()
{
    QFETCH(QSize, size);
    QFETCH(double, minValue);
    QFETCH(int, percentBorder);

    ColorPanelBar bar;
    bar.setMaxValue(200);
    bar.setMinValue(minValue);
    bar.setPercentBorder(percentBorder);
    QVERIFY(std::isfinite(bar.getPercent()));
    QVERIFY(ZebTest::showExposed(&bar, size));
    QSignalSpy spy(&bar, &ColorPanelBar::colorChanged);

    for (int y : {-5, 0, 1, size.height() / 2, size.height() - 1, size.height() + 5}) {
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(size.width() / 2, y));
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(size.width() / 2, y));
    }
    QCOMPARE(spy.count(), 12);
    for (const QList<QVariant> &args : qAsConst(spy)) {
        const double value = args.at(1).toDouble();
        const double percent = args.at(2).toDouble();
        QVERIFY2(std::isfinite(value), qPrintable(QString::number(value)));
        QVERIFY2(percent >= 0 && percent <= 100, qPrintable(QString::number(percent)));
    }
    ZebTest::render(&bar, size);
}

void TestColorPanelBar::autoHeight()
{
    ColorPanelBar bar;
    QVERIFY(ZebTest::showExposed(&bar, barSize));
    QCOMPARE(bar.getPercentHeight(), 20);

    bar.setAutoHeight(false);
    bar.setPercentHeight(30);
    bar.resize(50, 390);
    QTRY_COMPARE(bar.height(), 390);
    QCOMPARE(bar.getPercentHeight(), 30);
}

void TestColorPanelBar::drawnLook()
{
    ColorPanelBar bar;
    bar.setBorderColor(QColor(0, 0, 255));
    bar.setPercent(50);
    const QImage normal = ZebTest::render(&bar, barSize);
    // The outline (2 px around the bar rectangle 1, 1, 48, 258), the gradient inside it and
    // the handle's outline in percentColor, 4 px in from the sides.
    ZEB_COMPARE_COLOR(ZebTest::pixel(normal, 1, 40), QColor(0, 0, 255), 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(normal, 25, 40), redToBlackAt(40, barSize.height()), 3);
    const int handleTop = travel / 2 + 4;
    ZEB_COMPARE_COLOR(ZebTest::pixel(normal, 4, handleTop + 10), QColor(240, 240, 240), 24);

    // The hue circle has no outline: the edge is the hue gradient.
    bar.setHSBMode(true);
    const QImage hue = ZebTest::render(&bar, barSize);
    QVERIFY(!ZebTest::near(ZebTest::pixel(hue, 1, 40), QColor(0, 0, 255), 40));
    // Three quarters up the bar (a stop of the gradient) the hue is 270 degrees.
    ZEB_COMPARE_COLOR(ZebTest::pixel(hue, 25, 65), QColor::fromHsvF(0.75, 1, 1), 8);

    // Disabled: a flat shape in disableColor, the handle outlined in it too.
    bar.setHSBMode(false);
    bar.setEnabled(false);
    const QImage disabled = ZebTest::render(&bar, barSize);
    for (const QPoint &p : {QPoint(1, 40), QPoint(25, 40), QPoint(25, 240), QPoint(4, handleTop + 10)}) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(disabled, p.x(), p.y()), QColor(50, 50, 50), 6);
    }
}

void TestColorPanelBar::overlayCoversAboveHandle()
{
    ColorPanelBar bar;
    bar.setShowOverlay(true);
    bar.setPercent(50);
    const QImage image = ZebTest::render(&bar, barSize);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 25, 40), QColor(30, 30, 30), 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 25, 220), redToBlackAt(220, barSize.height()), 3);

    bar.setEnabled(false);
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&bar, barSize), 25, 40), QColor(50, 50, 50), 2);
}

void TestColorPanelBar::staticModeDefersSampling()
{
    ColorPanelBar bar;
    QVERIFY(ZebTest::showExposed(&bar, barSize));
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(25, pressFor(50)));
    const QColor sampled = bar.getColor();
    ZEB_COMPARE_COLOR(sampled, redToBlackAt(131, barSize.height()), 3);

    // The drawn bar turns blue at once; the colour under the handle waits for a resize.
    bar.setTopColor(QColor(0, 0, 255));
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&bar, barSize), 25, 3), QColor(0, 0, 255), 4);
    QCOMPARE(bar.getColor(), sampled);
    bar.resize(50, 261);
    QTRY_COMPARE(bar.height(), 261);
    ZEB_COMPARE_COLOR(bar.getColor(), QColor(0, 0, 126), 4);

    // Not static: a new colour is sampled at once.
    bar.setStaticMode(false);
    bar.setTopColor(QColor(0, 255, 0));
    ZEB_COMPARE_COLOR(bar.getColor(), QColor(0, 126, 0), 4);
}

void TestColorPanelBar::sampledColumn_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<QColor>("color");

    // The colour is read at half the bar rectangle's width from the widget's left edge, in
    // the picture of the gradient filled in from half the border width.
    QTest::newRow("inside the gradient") << 50 << 2 << redToBlackAt(131, barSize.height());
    QTest::newRow("no border") << 50 << 0 << redToBlackAt(131, barSize.height());
    // A 60-pixel bar with a 40-pixel border: the bar rectangle is 20 wide, column 10 lies
    // left of the gradient, which starts at 20.
    QTest::newRow("left of the gradient") << 60 << 40 << QColor(0, 0, 0, 0);
}

void TestColorPanelBar::sampledColumn()
{
    QFETCH(int, width);
    QFETCH(int, borderWidth);
    QFETCH(QColor, color);

    ColorPanelBar bar;
    bar.setBorderWidth(borderWidth);
    QVERIFY(ZebTest::showExposed(&bar, QSize(width, barSize.height())));
    // The handle halfway, read again by a resize: row 131 of 260.
    bar.setPercent(50);
    bar.resize(width, barSize.height() + 1);
    QTRY_COMPARE(bar.height(), barSize.height() + 1);
    bar.resize(width, barSize.height());
    QTRY_COMPARE(bar.height(), barSize.height());
    ZEB_COMPARE_COLOR(bar.getColor(), color, 3);
    QCOMPARE(bar.getColor().alpha(), color.alpha());
}

ZEB_TEST(TestColorPanelBar)
#include "tst_colorpanelbar.moc"
