#include "childplaces.h"
#include "fixedsource.h"
#include "gaugeedit.h"
#include "progressround.h"
#include "progresswater.h"
#include "radarsweep.h"
#include "roundcircle.h"
#include "roundlogo.h"
#include "scantantan.h"
#include "waveplot.h"
#include "zebtest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

// The controls that write what moves through layers of pixels of their own (turning quarters,
// rolling waves, water, a pinwheel, a radar's sweep), keep a picture of their own (a round
// progress figure) or show a child's picture (the editable gauge's value editor) show what
// their drawing steps paint in place wherever they land within a pixel.  Each is painted as
// a child at places where its origin falls between two pixels at ratios 1.25 to 1.75, beside
// a twin that paints the same steps straight onto the widget.
class TestComposerPlaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void composerShowsItsStepsInPlace_data();
    void composerShowsItsStepsInPlace();
    void sweepShowsItsStepsInPlace_data();
    void sweepShowsItsStepsInPlace();
};

namespace {

// The turning quarters over their disc, straight from their gradients.
class RoundCircleSteps : public RoundCircle
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const double radius = qMin(width(), height()) / 2 - 5;
        const QPointF centre = rect().center();
        const auto shading = [&](const QColor &start, const QColor &end) {
            QRadialGradient gradient(centre, radius, centre);
            gradient.setColorAt(0, start);
            gradient.setColorAt(1, end);
            return gradient;
        };
        painter.setPen(Qt::NoPen);
        painter.setBrush(shading(getBgColorStart(), getBgColorEnd()));
        painter.drawEllipse(QRectF(centre - QPointF(radius, radius), centre + QPointF(radius, radius)));
        const double reach = 0.8 * radius;
        const QRectF square(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach);
        for (int i = 0; i < 4; ++i) {
            QPainterPath quarter(centre);
            quarter.arcTo(square, i * 90, 90);
            quarter.closeSubpath();
            painter.setBrush(i % 2 == 0 ? shading(getPieColor2Start(), getPieColor2End())
                                        : shading(getPieColor1Start(), getPieColor1End()));
            painter.drawPath(quarter);
        }
    }
};

class WavePlotSteps : public WavePlot
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(&painter);
        drawLine(&painter);
    }
};

class RoundLogoSteps : public RoundLogo
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const int side = qMin(width(), height());
        painter.translate(width() / 2, height() / 2);
        painter.scale(side / 200.0, side / 200.0);
        drawBg(&painter);
        drawLogo(&painter);
    }
};

// A vessel of the rectangle style holding 40 of 100, five pixels inside the widget's edges.
void setUpWater(ProgressWater *water)
{
    water->setPercentStyle(ProgressWater::PercentStyle_Rect);
    water->setBorderWidth(3);
    water->setBorderPadding(2);
    water->setWaterHeight(0.06);
    water->setShowValue(false);
    water->setValue(40);
}

// The two waves, each cut to the vessel and filled, at the phase that moves 0.6 radians with
// every paint.
class ProgressWaterSteps : public ProgressWater
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(&painter);

        const int inset = 5;
        const int endX = width() - inset;
        const int endY = height() - inset;
        offset += 0.6;
        if (offset > endX / 2) {
            offset = 0;
        }
        const double level = endY * (1 - 0.4);
        const double amplitude = endY * getWaterHeight();
        const double density = getWaterDensity() * M_PI / endX;
        QPainterPath vessel;
        vessel.addRect(QRectF(inset, inset, width() - 2 * inset, height() - 2 * inset));
        const int alphas[2] = {100, 200};
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 2; ++i) {
            QPolygonF outline;
            outline << QPointF(inset - 1, endY + 1);
            for (int x = inset - 1; x <= endX + 1; ++x) {
                outline << QPointF(x, amplitude * std::sin(density * x + offset + i * (endX / 2) * density) + level);
            }
            outline << QPointF(endX + 1, endY + 1);
            QPainterPath wave;
            wave.addPolygon(outline);
            wave.closeSubpath();
            QColor water = getUsedColor();
            water.setAlpha(alphas[i]);
            painter.setBrush(water);
            painter.drawPath(vessel.intersected(wave));
        }
    }

private:
    double offset = 0;
};

void setUpRound(ProgressRound *round)
{
    round->setValue(40);
    // The value's text is the application font's in a picture and the widget's in place.
    round->setTextColor(Qt::transparent);
}

class ProgressRoundSteps : public ProgressRound
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(getBgColor());
        painter.drawRect(rect());
        const int side = qMin(width(), height());
        painter.translate(rect().center() - QPoint(side / 2, side / 2));
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const QRectF baseRect(2, 2, side - 4, side - 4);
        drawBg(&painter, baseRect);
        drawBase(&painter, baseRect);
        drawProgress(&painter, baseRect);
        QRectF innerRect;
        double innerRadius;
        calculateInnerRect(baseRect, side, innerRect, innerRadius);
        drawInnerBackground(&painter, innerRect);
        drawValue(&painter, innerRect, innerRadius);
    }
};

// The gauge as it paints itself, its value editor painting itself too: word of a font change
// makes the editor's picture stale just before the editor's turn.
class GaugeEditSteps : public GaugeEdit
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        GaugeEdit::paintEvent(event);
        QEvent stale(QEvent::FontChange);
        QCoreApplication::sendEvent(findChild<QLineEdit *>(), &stale);
    }
};

enum class Composer { RoundCircle, WavePlot, RoundLogo, ProgressWater, ProgressRound, GaugeEdit };

std::unique_ptr<QWidget> makeComposer(Composer composer, bool steps)
{
    switch (composer) {
    case Composer::RoundCircle:
        return steps ? std::make_unique<RoundCircleSteps>() : std::make_unique<RoundCircle>();
    case Composer::WavePlot:
        return steps ? std::make_unique<WavePlotSteps>() : std::make_unique<WavePlot>();
    case Composer::RoundLogo:
        return steps ? std::make_unique<RoundLogoSteps>() : std::make_unique<RoundLogo>();
    case Composer::ProgressWater: {
        std::unique_ptr<ProgressWater> water(steps ? new ProgressWaterSteps : new ProgressWater);
        setUpWater(water.get());
        return water;
    }
    case Composer::ProgressRound: {
        std::unique_ptr<ProgressRound> round(steps ? new ProgressRoundSteps : new ProgressRound);
        setUpRound(round.get());
        return round;
    }
    case Composer::GaugeEdit:
        return steps ? std::make_unique<GaugeEditSteps>() : std::make_unique<GaugeEdit>();
    }
    return nullptr;
}

const QSize composerParentSize(230, 180);
const QSize composerSize(201, 164);

// The parent of `control`, a child at `offset`, rendered `paints` times at `ratio`: the
// composers make what they keep on the first paints and write through it on the next.
QImage renderAsChild(std::unique_ptr<QWidget> control, const QPoint &offset, qreal ratio, int paints)
{
    return ChildPlaces::render(std::move(control), QRect(offset, composerSize), composerParentSize, ratio, paints);
}

// Places where a child's origin falls between two pixels at each ratio.
const std::initializer_list<QPoint> betweenPixels = {QPoint(11, 7), QPoint(1, 1), QPoint(3, 2)};
const std::initializer_list<qreal> betweenRatios = {1.25, 1.5, 1.75};

} // namespace

Q_DECLARE_METATYPE(Composer)

void TestComposerPlaces::composerShowsItsStepsInPlace_data()
{
    QTest::addColumn<Composer>("composer");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("offset");

    const QPair<Composer, const char *> composers[] = {
        {Composer::RoundCircle, "turning quarters"}, {Composer::WavePlot, "waves"},
        {Composer::RoundLogo, "pinwheel"},           {Composer::ProgressWater, "water"},
        {Composer::ProgressRound, "round figure"},   {Composer::GaugeEdit, "value editor"},
    };
    for (const auto &composer : composers) {
        ChildPlaces::addRows(QLatin1String(composer.second), betweenRatios, betweenPixels, composer.first);
    }
}

void TestComposerPlaces::composerShowsItsStepsInPlace()
{
    QFETCH(Composer, composer);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, offset);

    FixedSource machine;
    const int paints = 3;
    const QImage shown = renderAsChild(makeComposer(composer, false), offset, ratio, paints);
    const QImage steps = renderAsChild(makeComposer(composer, true), offset, ratio, paints);
    const int difference = ZebTest::largestDifference(shown, steps);
    QVERIFY2(difference <= 2, qPrintable(QString("differs by %1").arg(difference)));
}

void TestComposerPlaces::sweepShowsItsStepsInPlace_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("offset");
    ChildPlaces::addRows(QString(), betweenRatios, betweenPixels);
}

// The radar's sweep, turned by some ticks, against the painter's own full-turn pie in the
// conical gradient outlined with a pen of it, compared as tst_scantantan compares them on
// whole pixels: a handful of pixels apart.
void TestComposerPlaces::sweepShowsItsStepsInPlace()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, offset);

    const int ticks = 37;
    const int angle = ZebTest::sweepAngle(ticks);
    const int scanWidth = 2;
    const int scanRadius = 98;
    QPixmap nothing(1, 1);
    nothing.fill(Qt::transparent);
    auto scan = std::make_unique<ScanTanTan>();
    scan->setImage(nothing);
    scan->setImageBorderColor(Qt::transparent);
    scan->setScanColor(Qt::red);
    scan->setScanWidth(scanWidth);
    scan->setScanRadius(scanRadius);
    ZebTest::invoke(scan.get(), "changeScan", ticks);
    const QImage shown = renderAsChild(std::move(scan), offset, ratio, 2);

    QImage expected(composerParentSize * ratio, QImage::Format_ARGB32_Premultiplied);
    expected.setDevicePixelRatio(ratio);
    expected.fill(ChildPlaces::background);
    QPainter painter(&expected);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPointF centre = QPointF(offset) + QPointF(composerSize.width() / 2, composerSize.height() / 2);
    const double scale = qMin(composerSize.width(), composerSize.height()) / 200.0;
    painter.setClipRect(QRect(offset, composerSize));
    painter.translate(centre);
    painter.scale(scale, scale);
    ZebTest::paintConicalSweep(&painter, angle, scanWidth, scanRadius);
    painter.end();

    const double band = (2 + scanWidth * scale) * ratio; // pixels
    const int off = ZebTest::sweepPixelsOff(shown, expected, centre * ratio, angle, band, scanRadius * scale * ratio);
    QVERIFY2(off <= 4, qPrintable(QString::number(off)));
}

ZEB_TEST(TestComposerPlaces)
#include "tst_composerplaces.moc"
