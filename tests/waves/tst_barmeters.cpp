#include "barvolume.h"
#include "barvumeter.h"
#include "zebtest.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <climits>

// The volume column and the stereo VU meter.
class TestBarMeters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void volumeDefaults();
    void volumeValueAndStep_data();
    void volumeValueAndStep();
    void volumeCells_data();
    void volumeCells();
    void volumeExtremeLengthDrawsAsFarOne_data();
    void volumeExtremeLengthDrawsAsFarOne();
    void volumeDenseColumnStillShows();

    void meterDefaults();
    void meterLevels_data();
    void meterLevels();
    void meterRange_data();
    void meterRange();
    void meterPaintingEmitsNothing();
    void meterBarPixels_data();
    void meterBarPixels();
    void meterLevelClampedBeforeDrawn();
    void meterCachedPartsMatchSteps_data();
    void meterCachedPartsMatchSteps();
    void meterOutlinesTakeTheTextColour_data();
    void meterOutlinesTakeTheTextColour();
    void meterStretchedFarStillWrites_data();
    void meterStretchedFarStillWrites();
    void meterOutlinesSitWhereTextWould_data();
    void meterOutlinesSitWhereTextWould();
};

namespace {

// Lit cells run from green to orange; unlit ones and the background are grey.
bool isLit(const QColor &c)
{
    return qMax(c.red(), c.green()) - c.blue() > 150;
}

bool isUnlitCell(const QColor &c)
{
    return qAbs(c.red() - c.green()) < 10 && c.red() > 100;
}

const QColor Cover(40, 40, 40);

// Paints the meter's three drawing steps straight onto an image, the way the meter painted
// before it kept its still parts in caches.
class SteppedMeter : public BarVUMeter
{
public:
    // At a pixel ratio other than 1 the window is set as a scale: a window on an image
    // painter is taken in device pixels.
    QImage paintSteps(const QSize &size, qreal ratio = 1)
    {
        resize(size);
        QImage image(size * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        QPainter painter(&image);
        painter.setFont(font());
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        if (ratio == 1) {
            painter.setWindow(0, 0, 100, 540);
        } else {
            painter.scale(size.width() / 100.0, size.height() / 540.0);
        }
        drawBorder(&painter);
        drawBar(&painter);
        drawValue(&painter);
        return image;
    }
};

// The meter's three drawing steps run by a painter on the widget, as its paint once ran them:
// the painter starts with the widget's own pen.
class WidgetSteppedMeter : public BarVUMeter
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setWindow(0, 0, 100, 540);
        drawBorder(&painter);
        drawBar(&painter);
        drawValue(&painter);
    }
};

// Whether any pixel of a meter's `image` inside `area` of its 100 x 540 window is light grey
// or whiter: text in the default value colour over the dark panel or a black number box.
// Text stretched to a pixel's height covers no pixel fully, hence the low bar.
bool writtenIn(const QImage &image, const QRectF &area)
{
    const double sx = image.width() / 100.0;
    const double sy = image.height() / 540.0;
    const QRect pixels = QRectF(area.x() * sx, area.y() * sy, area.width() * sx, area.height() * sy).toAlignedRect();
    for (int y = qMax(0, pixels.top()); y <= qMin(image.height() - 1, pixels.bottom()); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = qMax(0, pixels.left()); x <= qMin(image.width() - 1, pixels.right()); ++x) {
            if (qMin(qMin(qRed(line[x]), qGreen(line[x])), qBlue(line[x])) > 100) {
                return true;
            }
        }
    }
    return false;
}

// The columns, in units of the 100 x 540 window, between the first and the last in which a
// pixel of `area` is nearly white: text in the default value colour, not the grey edges of the
// number boxes.  An empty pair when none is.
QPair<double, double> writtenColumns(const QImage &image, const QRectF &area)
{
    const double sx = image.width() / 100.0;
    const double sy = image.height() / 540.0;
    const QRect pixels = QRectF(area.x() * sx, area.y() * sy, area.width() * sx, area.height() * sy).toAlignedRect();
    int left = image.width();
    int right = -1;
    for (int y = qMax(0, pixels.top()); y <= qMin(image.height() - 1, pixels.bottom()); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = qMax(0, pixels.left()); x <= qMin(image.width() - 1, pixels.right()); ++x) {
            if (qMin(qMin(qRed(line[x]), qGreen(line[x])), qBlue(line[x])) > 200) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return right < 0 ? QPair<double, double>() : qMakePair(left / sx, (right + 1) / sx);
}

// Setter calls in order: ("value" or "step", argument).
using Calls = QList<QPair<QString, int>>;

} // namespace

void TestBarMeters::volumeDefaults()
{
    BarVolume volume;
    QCOMPARE(volume.getValue(), 0);
    QCOMPARE(volume.getStep(), 10);
    QCOMPARE(volume.getSpace(), 5);
    QCOMPARE(volume.getPadding(), 3);
    QCOMPARE(volume.getRadius(), 5);
    QCOMPARE(volume.getBgColorStart(), QColor(100, 100, 100));
    QCOMPARE(volume.getBgColorEnd(), QColor(60, 60, 60));
    QCOMPARE(volume.getBarBgColor(), QColor(167, 167, 167));
    QCOMPARE(volume.getBarColorStart(), QColor(85, 255, 0));
    QCOMPARE(volume.getBarColorMid(), QColor(249, 216, 47));
    QCOMPARE(volume.getBarColorEnd(), QColor(249, 107, 24));
    QCOMPARE(volume.sizeHint(), QSize(100, 300));
    QCOMPARE(volume.minimumSizeHint(), QSize(10, 30));
}

void TestBarMeters::volumeValueAndStep_data()
{
    QTest::addColumn<Calls>("calls");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("step");

    QTest::newRow("above step ignored") << Calls{{"value", 11}} << 0 << 10;
    QTest::newRow("full column") << Calls{{"value", 10}} << 10 << 10;
    QTest::newRow("negative accepted") << Calls{{"value", -3}} << -3 << 10;
    QTest::newRow("step below value ignored") << Calls{{"value", 8}, {"step", 5}} << 8 << 10;
    QTest::newRow("step after lower value") << Calls{{"value", 8}, {"step", 5}, {"value", 4}, {"step", 5}} << 4 << 5;
    QTest::newRow("no cells at all") << Calls{{"step", 0}} << 0 << 0;
    // Fewer cells than none: a form, which sets the count before the value, could not bring
    // such a column back.
    QTest::newRow("negative count ignored") << Calls{{"value", -5}, {"step", -3}} << -5 << 10;
    // Two billion cells would keep one paint busy for hours; such a column draws none.
    QTest::newRow("absurd number of cells") << Calls{{"step", INT_MAX}, {"value", 5}} << 5 << INT_MAX;
}

void TestBarMeters::volumeValueAndStep()
{
    QFETCH(Calls, calls);
    QFETCH(int, value);
    QFETCH(int, step);

    BarVolume volume;
    for (const auto &call : calls) {
        if (call.first == QLatin1String("value")) {
            volume.setValue(call.second);
        } else {
            volume.setStep(call.second);
        }
    }
    QCOMPARE(volume.getValue(), value);
    QCOMPARE(volume.getStep(), step);
    QVERIFY(!ZebTest::render(&volume, 100, 300).isNull());
}

void TestBarMeters::volumeCells_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("litRows");
    QTest::addColumn<QList<int>>("unlitRows");

    // Cells 26.3 px high, 3 px apart, from y = 5: the three lowest are 210.1 ... 236.4,
    // 239.4 ... 265.7 and 268.7 ... 295.
    QTest::newRow("empty") << 0 << QList<int>{} << QList<int>{20, 160, 223, 280};
    QTest::newRow("three") << 3 << QList<int>{223, 252, 282} << QList<int>{20, 160, 194};
    QTest::newRow("full") << 10 << QList<int>{20, 160, 223, 282} << QList<int>{};
    QTest::newRow("negative") << -2 << QList<int>{} << QList<int>{160, 282};
}

void TestBarMeters::volumeCells()
{
    QFETCH(int, value);
    QFETCH(QList<int>, litRows);
    QFETCH(QList<int>, unlitRows);

    BarVolume volume;
    volume.setValue(value);
    const QImage image = ZebTest::render(&volume, 100, 300);
    for (int y : litRows) {
        QVERIFY2(isLit(ZebTest::pixel(image, 50, y)), ZebTest::describe(ZebTest::pixel(image, 50, y)));
    }
    for (int y : unlitRows) {
        QVERIFY2(isUnlitCell(ZebTest::pixel(image, 50, y)), ZebTest::describe(ZebTest::pixel(image, 50, y)));
    }
    // The gap between two cells and the side margin show the background.
    QVERIFY(!isLit(ZebTest::pixel(image, 50, 238)) && !isUnlitCell(ZebTest::pixel(image, 50, 238)));
    QVERIFY(!isLit(ZebTest::pixel(image, 2, 282)) && !isUnlitCell(ZebTest::pixel(image, 2, 282)));

    // The gradient is fixed to the column: the top cell is warmer than the bottom one.
    if (value == 10) {
        QVERIFY(ZebTest::pixel(image, 50, 20).green() < ZebTest::pixel(image, 50, 282).green() - 60);
    }
}

void TestBarMeters::volumeExtremeLengthDrawsAsFarOne_data()
{
    ZebTest::addExtremeColumns();

    // The margin and the gap between cells once overflowed int in the gradient and the
    // cells; held to the reach of any widget they draw what a length past the edge draws.
    // Square cells: the painter rounds the corners of shapes millions of pixels long a
    // little differently with each length.
    const auto volume = &ZebTest::renderFresh<BarVolume>;
    const QSize size(100, 300);
    const ZebTest::Settings lit{{"value", 4}, {"radius", 0}};
    QTest::newRow("space INT_MAX") << volume << size << QByteArray("space") << QVariant(INT_MAX) << QVariant(100000) << lit;
    QTest::newRow("space INT_MIN") << volume << size << QByteArray("space") << QVariant(INT_MIN) << QVariant(-100000) << lit;
    QTest::newRow("padding INT_MAX") << volume << size << QByteArray("padding") << QVariant(INT_MAX) << QVariant(100000) << lit;
    QTest::newRow("padding INT_MIN") << volume << size << QByteArray("padding") << QVariant(INT_MIN) << QVariant(-100000) << lit;
}

void TestBarMeters::volumeExtremeLengthDrawsAsFarOne()
{
    ZebTest::compareExtremeRow();
}

void TestBarMeters::volumeDenseColumnStillShows()
{
    // A million cells are far thinner than a pixel: the column still shows, lit half way up,
    // with its margins clear, and the paint does not visit every cell.  Runs of neighbours
    // drawn as one shape each let a little of what lies beneath through their antialiased
    // edges, so the lit half shows somewhat paler than whole cells do.
    BarVolume volume;
    volume.setStep(1000000);
    volume.setPadding(0);
    volume.setValue(500000);
    const QImage image = ZebTest::render(&volume, 100, 300);
    auto warm = [](const QColor &c) { return qMax(c.red(), c.green()) - c.blue() > 100; };
    for (int y : {60, 140}) {
        QVERIFY2(isUnlitCell(ZebTest::pixel(image, 50, y)), ZebTest::describe(ZebTest::pixel(image, 50, y)));
    }
    for (int y : {160, 280}) {
        QVERIFY2(warm(ZebTest::pixel(image, 50, y)), ZebTest::describe(ZebTest::pixel(image, 50, y)));
    }
    QVERIFY(!isLit(ZebTest::pixel(image, 2, 200)) && !isUnlitCell(ZebTest::pixel(image, 2, 200)));
    QVERIFY(!isLit(ZebTest::pixel(image, 50, 2)) && !isUnlitCell(ZebTest::pixel(image, 50, 2)));
}

void TestBarMeters::meterDefaults()
{
    BarVUMeter meter;
    QCOMPARE(meter.getMinValue(), 0.0);
    QCOMPARE(meter.getMaxValue(), 100.0);
    QCOMPARE(meter.getLeftValue(), 0.0);
    QCOMPARE(meter.getRightValue(), 0.0);
    QCOMPARE(meter.getColorBg(), QColor(60, 60, 60));
    QCOMPARE(meter.getColorValue(), QColor(255, 255, 255));
    QCOMPARE(meter.getColorLow(), QColor(0, 255, 0));
    QCOMPARE(meter.getColorHigh(), QColor(255, 0, 0));
    QCOMPARE(meter.font().family(), QStringLiteral("Arial"));
    QCOMPARE(meter.font().pointSize(), 12);
    QVERIFY(meter.font().bold());
    QCOMPARE(meter.sizeHint(), QSize(100, 540));
    QCOMPARE(meter.minimumSizeHint(), QSize(10, 54));
}

void TestBarMeters::meterLevels_data()
{
    QTest::addColumn<QList<double>>("levels");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QList<double>>("signalled");

    QTest::newRow("plain") << QList<double>{50} << 50.0 << QList<double>{50};
    QTest::newRow("fraction") << QList<double>{33.6} << 33.6 << QList<double>{33.6};
    QTest::newRow("above max clamps") << QList<double>{150} << 100.0 << QList<double>{100};
    QTest::newRow("below min clamps") << QList<double>{-5} << 0.0 << QList<double>{};
    QTest::newRow("unchanged level is silent") << QList<double>{40, 40} << 40.0 << QList<double>{40};
    QTest::newRow("clamped to the stored bound is silent") << QList<double>{100, 180} << 100.0 << QList<double>{100};
    QTest::newRow("not a number is refused") << QList<double>{40, qQNaN()} << 40.0 << QList<double>{40};
    QTest::newRow("infinities are refused") << QList<double>{40, qInf(), -qInf()} << 40.0 << QList<double>{40};
}

void TestBarMeters::meterLevels()
{
    QFETCH(QList<double>, levels);
    QFETCH(double, stored);
    QFETCH(QList<double>, signalled);

    // Both channels follow the same rules; each reports on its own signal only.
    for (bool left : {true, false}) {
        BarVUMeter meter;
        QSignalSpy leftSpy(&meter, &BarVUMeter::valueLChanged);
        QSignalSpy rightSpy(&meter, &BarVUMeter::valueRChanged);
        for (double level : levels) {
            left ? meter.setLeftValue(level) : meter.setRightValue(level);
        }
        QCOMPARE(left ? meter.getLeftValue() : meter.getRightValue(), stored);
        QCOMPARE(left ? meter.getRightValue() : meter.getLeftValue(), 0.0);

        QSignalSpy &spy = left ? leftSpy : rightSpy;
        const QList<double> emitted = ZebTest::arguments<double>(spy);
        QCOMPARE(emitted, signalled);
        QCOMPARE((left ? rightSpy : leftSpy).count(), 0);
    }
}

void TestBarMeters::meterRange_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("newMin");
    QTest::addColumn<double>("newMax");
    QTest::addColumn<double>("expectedMin");
    QTest::addColumn<double>("expectedMax");
    QTest::addColumn<double>("expectedLeft");

    const double keep = qQNaN();
    // A bound set past the other takes it along onto itself (the range may be empty): a form
    // sets the minimum first, and 150 to 300 must load as 150 to 300.
    QTest::newRow("min above max takes max along") << 0.0 << 150.0 << keep << 150.0 << 150.0 << 150.0;
    QTest::newRow("max below min takes min along") << 0.0 << keep << -10.0 << -10.0 << -10.0 << -10.0;
    QTest::newRow("min above max, then a higher max") << 0.0 << 150.0 << 300.0 << 150.0 << 300.0 << 150.0;
    QTest::newRow("narrower range pulls level down") << 80.0 << keep << 50.0 << 0.0 << 50.0 << 50.0;
    QTest::newRow("higher min pulls level up") << 20.0 << 30.0 << keep << 30.0 << 100.0 << 30.0;
    QTest::newRow("level inside stays") << 40.0 << 10.0 << 90.0 << 10.0 << 90.0 << 40.0;
    QTest::newRow("equal bounds allowed") << 40.0 << 100.0 << keep << 100.0 << 100.0 << 100.0;
    QTest::newRow("infinite bounds ignored") << 40.0 << -qInf() << qInf() << 0.0 << 100.0 << 40.0;
}

void TestBarMeters::meterRange()
{
    QFETCH(double, left);
    QFETCH(double, newMin);
    QFETCH(double, newMax);
    QFETCH(double, expectedMin);
    QFETCH(double, expectedMax);
    QFETCH(double, expectedLeft);

    BarVUMeter meter;
    meter.setLeftValue(left);
    QSignalSpy spy(&meter, &BarVUMeter::valueLChanged);
    if (!qIsNaN(newMin)) {
        meter.setMinValue(newMin);
    }
    if (!qIsNaN(newMax)) {
        meter.setMaxValue(newMax);
    }
    QCOMPARE(meter.getMinValue(), expectedMin);
    QCOMPARE(meter.getMaxValue(), expectedMax);
    QCOMPARE(meter.getLeftValue(), expectedLeft);
    QCOMPARE(spy.count(), expectedLeft == left ? 0 : 1);
    if (spy.count() == 1) {
        QCOMPARE(spy.at(0).at(0).toDouble(), expectedLeft);
    }

    // An empty range has no scale: the bars stay covered.
    if (expectedMin == expectedMax) {
        const QImage image = ZebTest::render(&meter, 100, 540);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, 32, 489), Cover, 6);
    }
}

void TestBarMeters::meterPaintingEmitsNothing()
{
    BarVUMeter meter;
    meter.setLeftValue(30);
    meter.setRightValue(60);
    QSignalSpy leftSpy(&meter, &BarVUMeter::valueLChanged);
    QSignalSpy rightSpy(&meter, &BarVUMeter::valueRChanged);
    ZebTest::render(&meter, 100, 540);
    ZebTest::render(&meter, 200, 270);
    QCOMPARE(leftSpy.count(), 0);
    QCOMPARE(rightSpy.count(), 0);
}

void TestBarMeters::meterBarPixels_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("coveredLeftY");  // a logical row of the left bar that is covered (-1: none)
    QTest::addColumn<int>("litLeftY");      // a logical row of the left bar that shows (-1: none)
    QTest::addColumn<int>("coveredRightY");

    // Segment lines at 500 - i * 450 / 60; the rows below lie between two of them.
    QTest::newRow("defaults: both covered") << 0.0 << 0.0 << QSize(100, 540) << 489 << -1 << 489;
    QTest::newRow("left half") << 50.0 << 0.0 << QSize(100, 540) << 99 << 301 << 301;
    QTest::newRow("left full") << 100.0 << 0.0 << QSize(100, 540) << -1 << 99 << 99;
    QTest::newRow("stretched 200 x 270") << 50.0 << 0.0 << QSize(200, 270) << 99 << 301 << 301;
}

void TestBarMeters::meterBarPixels()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QSize, size);
    QFETCH(int, coveredLeftY);
    QFETCH(int, litLeftY);
    QFETCH(int, coveredRightY);

    BarVUMeter meter;
    meter.setLeftValue(left);
    meter.setRightValue(right);
    const QImage image = ZebTest::render(&meter, size);

    // Logical (x, y) of the 100 x 540 window to widget pixels.
    auto at = [&](int x, int y) {
        return ZebTest::pixel(image, x * size.width() / 100, y * size.height() / 540);
    };
    if (coveredLeftY >= 0) {
        ZEB_COMPARE_COLOR(at(32, coveredLeftY), Cover, 6);
    }
    if (litLeftY >= 0) {
        const QColor lit = at(32, litLeftY);
        QVERIFY2(!ZebTest::near(lit, Cover, 30) && lit.blue() < 40, ZebTest::describe(lit));
    }
    ZEB_COMPARE_COLOR(at(67, coveredRightY), Cover, 6);
}

void TestBarMeters::meterLevelClampedBeforeDrawn()
{
    // A level set before its range shrinks is drawn as the clamped level.
    BarVUMeter meter;
    meter.setLeftValue(80);
    meter.setMaxValue(50);

    BarVUMeter reference;
    reference.setMaxValue(50);
    reference.setLeftValue(50);
    QCOMPARE(ZebTest::render(&meter, 100, 540), ZebTest::render(&reference, 100, 540));
}

void TestBarMeters::meterCachedPartsMatchSteps_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<QColor>("colorBg");
    QTest::addColumn<QColor>("colorValue");
    QTest::addColumn<QColor>("colorLow");
    QTest::addColumn<QColor>("colorHigh");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("maxValue");

    const QColor bg(60, 60, 60);
    const QColor white(Qt::white);
    const QColor green(0, 255, 0);
    const QColor red(255, 0, 0);
    QTest::newRow("defaults") << 0.0 << 0.0 << bg << white << green << red << QSize(100, 540) << 100.0;
    QTest::newRow("levels") << 37.0 << 82.4 << bg << white << green << red << QSize(100, 540) << 100.0;
    QTest::newRow("200 x 200") << 64.0 << 12.0 << bg << white << green << red << QSize(200, 200) << 100.0;
    QTest::newRow("panel colour") << 50.0 << 50.0 << QColor(20, 40, 90) << white << green << red << QSize(120, 400) << 100.0;
    QTest::newRow("text colour") << 50.0 << 90.0 << bg << QColor(255, 200, 0) << green << red << QSize(100, 540) << 100.0;
    QTest::newRow("range") << 30.0 << 45.0 << bg << white << green << red << QSize(100, 300) << 60.0;
    QTest::newRow("bar colours") << 75.0 << 25.0 << bg << white << QColor(0, 0, 255) << QColor(255, 0, 255) << QSize(150, 300) << 100.0;
}

void TestBarMeters::meterCachedPartsMatchSteps()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QColor, colorBg);
    QFETCH(QColor, colorValue);
    QFETCH(QColor, colorLow);
    QFETCH(QColor, colorHigh);
    QFETCH(QSize, size);
    QFETCH(double, maxValue);

    // Painted once with the defaults first, so every setting below has to reach the caches.
    SteppedMeter meter;
    ZebTest::render(&meter, size);
    meter.setMaxValue(maxValue);
    meter.setLeftValue(left);
    meter.setRightValue(right);
    meter.setColorBg(colorBg);
    meter.setColorValue(colorValue);
    meter.setColorLow(colorLow);
    meter.setColorHigh(colorHigh);
    const QImage cached = ZebTest::render(&meter, size);
    const QImage stepped = meter.paintSteps(size);

    const int worst = ZebTest::largestDifference(cached, stepped);
    // Blending a cached layer rounds once more than painting straight through.
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("largest channel difference %1").arg(worst)));
}

// The bars, their covers and the number boxes are outlined in the window text colour, as the
// steps on a widget draw them, however the meter keeps them.
void TestBarMeters::meterOutlinesTakeTheTextColour_data()
{
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<QSize>("size");

    QTest::newRow("red") << QColor(255, 0, 0) << QSize(100, 540);
    QTest::newRow("red, 200 x 400") << QColor(255, 0, 0) << QSize(200, 400);
    QTest::newRow("red, twice the window") << QColor(255, 0, 0) << QSize(200, 1080);
    QTest::newRow("white, twice the window") << QColor(Qt::white) << QSize(200, 1080);
    QTest::newRow("black, twice the window") << QColor(Qt::black) << QSize(200, 1080);
}

void TestBarMeters::meterOutlinesTakeTheTextColour()
{
    QFETCH(QColor, windowText);
    QFETCH(QSize, size);

    BarVUMeter meter;
    WidgetSteppedMeter stepped;
    for (BarVUMeter *each : {static_cast<BarVUMeter *>(&meter), static_cast<BarVUMeter *>(&stepped)}) {
        QPalette palette = each->palette();
        palette.setColor(QPalette::WindowText, windowText);
        each->setPalette(palette);
        each->setLeftValue(40);
        each->setRightValue(75);
    }
    const QImage kept = ZebTest::render(&meter, size);
    const QImage steps = ZebTest::render(&stepped, size);
    const int worst = ZebTest::largestDifference(kept, steps);
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("largest channel difference %1").arg(worst)));
    // The left edge of the left bar below its cover, from 39 to 41 px across at twice the
    // window: the outline over the bar's green.
    if (size == QSize(200, 1080)) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(kept, 39, 800), windowText, 8);
        ZEB_COMPARE_COLOR(ZebTest::pixel(kept, 40, 800), windowText, 8);
    }
}

void TestBarMeters::meterStretchedFarStillWrites_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");

    // Wide and low, the window stretches each glyph hundreds of pixels wide and a pixel or
    // two high; the captions give out first, the wider numbers later.
    QTest::newRow("5000 x 36") << QSize(5000, 36) << qreal(1);
    QTest::newRow("20000 x 36") << QSize(20000, 36) << qreal(1);
    QTest::newRow("2600 x 36 at ratio 2") << QSize(2600, 36) << qreal(2);
    QTest::newRow("36 x 30000") << QSize(36, 30000) << qreal(1);
}

void TestBarMeters::meterStretchedFarStillWrites()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);

    SteppedMeter meter;
    meter.setLeftValue(100);
    meter.setRightValue(37);
    QImage images[2];
    images[0] = ZebTest::renderAt(&meter, size, ratio, Qt::transparent, QImage::Format_ARGB32);
    images[1] = meter.paintSteps(size, ratio);

    // Both captions and both numbers are written, through the caches and straight through.
    for (const QImage &image : images) {
        QVERIFY(writtenIn(image, QRectF(20, 505, 25, 20)));
        QVERIFY(writtenIn(image, QRectF(55, 505, 25, 20)));
        QVERIFY(writtenIn(image, QRectF(21, 16, 23, 23)));
        QVERIFY(writtenIn(image, QRectF(56, 16, 23, 23)));
    }

    // Back at an ordinary size the texts are what a meter that was never stretched shows.
    BarVUMeter fresh;
    fresh.setLeftValue(100);
    fresh.setRightValue(37);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&meter, 200, 200), ZebTest::render(&fresh, 200, 200)), 0);
}

void TestBarMeters::meterOutlinesSitWhereTextWould_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");

    // A glyph reaching past its advance ("4") once made a line wider than its advances.
    QTest::newRow("34 and 74") << 34.0 << 74.0;
    QTest::newRow("4 and 100") << 4.0 << 100.0;
    QTest::newRow("0 and 41") << 0.0 << 41.0;
}

// Stretched wide enough, the meter writes its texts as outlines; they sit where its text
// drawing put them a little narrower, in units of the window.
void TestBarMeters::meterOutlinesSitWhereTextWould()
{
    QFETCH(double, left);
    QFETCH(double, right);

    BarVUMeter meter;
    meter.setLeftValue(left);
    meter.setRightValue(right);
    const QImage text = ZebTest::render(&meter, 1500, 540);
    const QImage outlines = ZebTest::render(&meter, 1520, 540);
    const QRectF areas[] = {QRectF(20, 15, 25, 25), QRectF(55, 15, 25, 25), QRectF(20, 505, 25, 20),
                            QRectF(55, 505, 25, 20)};
    for (const QRectF &area : areas) {
        const QPair<double, double> drawn = writtenColumns(text, area);
        const QPair<double, double> outlined = writtenColumns(outlines, area);
        QVERIFY(drawn.second > drawn.first);
        // A pixel of either picture is about a fifteenth of a unit.
        QVERIFY2(qAbs(outlined.first - drawn.first) < 0.15 && qAbs(outlined.second - drawn.second) < 0.15,
                 qPrintable(QStringLiteral("at x %1: text %2..%3, outlines %4..%5")
                                .arg(area.x()).arg(drawn.first).arg(drawn.second).arg(outlined.first).arg(outlined.second)));
    }
}

ZEB_TEST(TestBarMeters)
#include "tst_barmeters.moc"
