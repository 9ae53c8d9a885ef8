#include "fixedsource.h"
#include "inkprobe.h"
#include "shadowclock.h"
#include "zebtest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRandomGenerator>
#include <QScreen>
#include <QtMath>
#include <QtTest>

#include <cmath>

namespace {

const QColor hourColor(220, 30, 30);
const QColor minuteColor(30, 200, 40);
const QColor secondColor(40, 60, 230);

// The middle of each ring's solid band, in units of the design box.
const double hourRadius = 91;
const double minuteRadius = 78;
const double secondRadius = 65;

QPointF onCircle(double radius, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return QPointF(radius * qSin(a), -radius * qCos(a));
}

QColor ringPixel(const QImage &image, double radius, double degrees)
{
    return ZebTest::designPixel(image, onCircle(radius, degrees));
}

// A ring covering `span` degrees clockwise from twelve: solid just inside its end, clear
// just past it.
void checkRing(const QImage &image, double radius, double span, const QColor &color)
{
    if (span > 4) {
        for (double at : {1.5, span / 2, span - 2}) {
            ZEB_COMPARE_COLOR(ringPixel(image, radius, at), color, 4);
        }
    }
    if (span < 355) {
        QCOMPARE(ringPixel(image, radius, span + 3).alpha(), 0);
        QCOMPARE(ringPixel(image, radius, 357).alpha(), 0);
    }
}

// Draws the text alone through the protected step, as a subclass may.
class TextOnlyClock : public ShadowClock
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.translate(width() / 2.0, height() / 2.0);
        drawText(&painter);
    }
};

// The clock drawn through its own drawing steps, on a painter set up as its paint sets one up.
class PaintedClock : public ShadowClock
{
public:
    QImage paint(const QSize &size, qreal ratio, const QTime &time)
    {
        resize(size);
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const int side = qMin(size.width(), size.height());
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.translate(size.width() / 2.0, size.height() / 2.0);
        painter.scale(side / 200.0, side / 200.0);
        const double s = time.second() + time.msec() / 1000.0;
        const double m = time.minute() + s / 60.0;
        const double h = time.hour() % 12 + m / 60.0;
        drawArc(&painter, 94, h * 30, getHourColor());
        drawArc(&painter, 81, m * 6, getMinuteColor());
        drawArc(&painter, 68, s * 6, getSecondColor());
        drawText(&painter);
        painter.end();
        return image;
    }
};

// The application's font set while it lives.
class ApplicationFont
{
public:
    explicit ApplicationFont(const QFont &font) { QApplication::setFont(font); }
    ~ApplicationFont() { QApplication::setFont(before); }
    ApplicationFont(const ApplicationFont &) = delete;
    ApplicationFont &operator=(const ApplicationFont &) = delete;

private:
    const QFont before = QApplication::font();
};

ShadowClock *colouredClock(ShadowClock *clock)
{
    clock->setHourColor(hourColor);
    clock->setMinuteColor(minuteColor);
    clock->setSecondColor(secondColor);
    return clock;
}

} // namespace

class TestShadowClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void rings_data();
    void rings();
    void designBox_data();
    void designBox();
    void shadowColorSetsAllRings();
    void radiusWidth();
    void textShowsMilliseconds();
    void textFollowsTheApplicationFont_data();
    void textFollowsTheApplicationFont();
    void textStepForSubclasses();
    void composedLikeThePainter_data();
    void composedLikeThePainter();
    void keptLooksFollowChanges_data();
    void keptLooksFollowChanges();
    void extremeWidthsPaintPromptly_data();
    void extremeWidthsPaintPromptly();
    void ticksRepaintWhatChanges_data();
    void ticksRepaintWhatChanges();
};

void TestShadowClock::defaults()
{
    FixedSource machine;
    ShadowClock clock;
    QCOMPARE(clock.getRadiusWidth(), 6);
    QCOMPARE(clock.getShadowWidth(), 4);
    const QColor teal(34, 163, 169);
    QCOMPARE(clock.getTextColor(), teal);
    QCOMPARE(clock.getShadowColor(), teal);
    QCOMPARE(clock.getHourColor(), teal);
    QCOMPARE(clock.getMinuteColor(), teal);
    QCOMPARE(clock.getSecondColor(), teal);
    QCOMPARE(clock.sizeHint(), QSize(200, 200));
    QCOMPARE(clock.minimumSizeHint(), QSize(20, 20));

    // Twenty repaints a second, for ever.
    const QList<QPropertyAnimation *> tickers = clock.findChildren<QPropertyAnimation *>();
    QCOMPARE(tickers.size(), 1);
    QCOMPARE(tickers.at(0)->state(), QAbstractAnimation::Running);
    QCOMPARE(tickers.at(0)->loopCount(), -1);
    QCOMPARE(tickers.at(0)->duration(), 1000);
    QCOMPARE(tickers.at(0)->startValue(), QVariant(0));
    QCOMPARE(tickers.at(0)->endValue(), QVariant(20));
}

void TestShadowClock::rings_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("hourSpan");
    QTest::addColumn<double>("minuteSpan");
    QTest::addColumn<double>("secondSpan");

    QTest::newRow("midnight") << QTime(0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("noon") << QTime(12, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("15:00") << QTime(15, 0) << 90.0 << 0.0 << 0.0;
    QTest::newRow("15:45") << QTime(15, 45) << 112.5 << 270.0 << 0.0;
    QTest::newRow("08:30:15.250") << QTime(8, 30, 15, 250) << 255.127 << 181.525 << 91.5;
    QTest::newRow("last millisecond") << QTime(23, 59, 59, 999) << 359.99 << 359.99 << 359.99;
}

void TestShadowClock::rings()
{
    QFETCH(QTime, time);
    QFETCH(double, hourSpan);
    QFETCH(double, minuteSpan);
    QFETCH(double, secondSpan);

    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), time);
    ShadowClock clock;
    const QImage image = ZebTest::render(colouredClock(&clock), 200, 200);
    checkRing(image, hourRadius, hourSpan, hourColor);
    checkRing(image, minuteRadius, minuteSpan, minuteColor);
    checkRing(image, secondRadius, secondSpan, secondColor);
}

void TestShadowClock::designBox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("scale");
    QTest::newRow("300 x 200") << QSize(300, 200) << QPointF(150, 100) << 1.0;
    QTest::newRow("100 x 100") << QSize(100, 100) << QPointF(50, 50) << 0.5;
    QTest::newRow("200 x 400") << QSize(200, 400) << QPointF(100, 200) << 1.0;
}

void TestShadowClock::designBox()
{
    QFETCH(QSize, size);
    QFETCH(QPointF, centre);
    QFETCH(double, scale);

    // At 15:30 the hour ring covers three o'clock but not four.
    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), QTime(15, 30));
    ShadowClock clock;
    const QImage image = ZebTest::render(colouredClock(&clock), size);
    const QPointF three = centre + onCircle(hourRadius, 90) * scale;
    const QPointF four = centre + onCircle(hourRadius, 120) * scale;
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, qFloor(three.x()), qFloor(three.y())), hourColor, 40);
    QCOMPARE(ZebTest::pixel(image, qFloor(four.x()), qFloor(four.y())).alpha(), 0);
}

void TestShadowClock::shadowColorSetsAllRings()
{
    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), QTime(8, 30, 15, 250));
    ShadowClock clock;
    clock.setShadowColor(Qt::red);
    QCOMPARE(clock.getHourColor(), QColor(Qt::red));
    QCOMPARE(clock.getMinuteColor(), QColor(Qt::red));
    QCOMPARE(clock.getSecondColor(), QColor(Qt::red));

    clock.setHourColor(Qt::blue);
    QCOMPARE(clock.getShadowColor(), QColor(Qt::red));
    const QImage image = ZebTest::render(&clock, 200, 200);
    ZEB_COMPARE_COLOR(ringPixel(image, hourRadius, 45), QColor(Qt::blue), 4);
    ZEB_COMPARE_COLOR(ringPixel(image, minuteRadius, 45), QColor(Qt::red), 4);
    ZEB_COMPARE_COLOR(ringPixel(image, secondRadius, 45), QColor(Qt::red), 4);

    // Setting the shared colour again recolours all three.
    clock.setShadowColor(Qt::green);
    ZEB_COMPARE_COLOR(ringPixel(ZebTest::render(&clock, 200, 200), hourRadius, 45), QColor(Qt::green), 4);
}

void TestShadowClock::radiusWidth()
{
    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), QTime(8, 30, 15, 250));
    ShadowClock clock;
    colouredClock(&clock);

    // Along 220 degrees only the hour ring shows.  With the default width it is solid from
    // 89 to 93, half faded at 88, about a quarter at 86 and clear inside 84.
    QImage image = ZebTest::render(&clock, 400, 400);
    const auto alphaAt = [&image](double radius) { return ZebTest::designPixel(image, onCircle(radius, 220)).alpha(); };
    QVERIFY(alphaAt(86) > 30 && alphaAt(86) < 100);
    QCOMPARE(alphaAt(90), 255);
    QCOMPARE(alphaAt(82), 0);

    clock.setRadiusWidth(10);
    QCOMPARE(clock.getRadiusWidth(), 10);
    image = ZebTest::render(&clock, 400, 400);
    QCOMPARE(alphaAt(86), 255);
    QVERIFY(alphaAt(81.5) < 100);
    QCOMPARE(alphaAt(79.5), 0);
}

void TestShadowClock::textShowsMilliseconds()
{
    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), QTime(8, 30, 15, 250));
    ShadowClock clock;
    clock.setTextColor(QColor(250, 200, 0));
    const QImage before = ZebTest::render(&clock, 200, 200);
    machine.clock = machine.clock.addMSecs(1);
    const QImage after = ZebTest::render(&clock, 200, 200);

    // Two lines of filled text round the middle; the last digit of the time changes.
    const QRect middle(40, 80, 120, 40);
    QVERIFY(InkProbe::any(before, middle, QColor(250, 200, 0), 4));
    QVERIFY(before.copy(middle) != after.copy(middle));
}

void TestShadowClock::textFollowsTheApplicationFont_data()
{
    QTest::addColumn<bool>("painted");
    QTest::addColumn<bool>("ownFont");

    QTest::newRow("a clock painted before") << true << false;
    QTest::newRow("a clock not painted yet") << false << false;
    // Its font names a family and a size: it hears of no change of its own.
    QTest::newRow("a clock with a font of its own") << true << true;
}

// The texts are in the application's family, whatever the clock's own font: a clock made
// before the application's font changed writes them as a clock made after.
void TestShadowClock::textFollowsTheApplicationFont()
{
    QFETCH(bool, painted);
    QFETCH(bool, ownFont);

    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), QTime(8, 30, 15, 250));
    const QFont own(QStringLiteral("DejaVu Sans Mono"), 11);
    ShadowClock clock;
    if (ownFont) {
        clock.setFont(own);
    }
    const QImage before = painted ? ZebTest::render(&clock, 200, 200) : QImage();

    const ApplicationFont serif(QFont(QStringLiteral("Liberation Serif"), 9));
    const QImage after = ZebTest::render(&clock, 200, 200);
    ShadowClock fresh;
    if (ownFont) {
        fresh.setFont(own);
    }
    QCOMPARE(ZebTest::largestDifference(after, ZebTest::render(&fresh, 200, 200)), 0);
    if (painted) {
        QVERIFY(ZebTest::largestDifference(before, after) > 100);
    }
}

// A subclass that paints itself draws the text through the protected step, as the clock's own
// paint does where it keeps no picture, at a pixel ratio (at midnight the clock draws no
// rings).
void TestShadowClock::textStepForSubclasses()
{
    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    TextOnlyClock text;
    text.setTextColor(QColor(250, 200, 0));
    const QImage drawn = ZebTest::renderAt(&text, QSize(200, 200), 2);
    QVERIFY(InkProbe::any(drawn, QRect(80, 160, 240, 80), QColor(250, 200, 0), 4));

    ShadowClock clock;
    clock.setTextColor(QColor(250, 200, 0));
    QCOMPARE(ZebTest::largestDifference(drawn, ZebTest::renderAt(&clock, QSize(200, 200), 2)), 0);
}

void TestShadowClock::composedLikeThePainter_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("radiusWidth");
    QTest::addColumn<int>("shadowWidth");
    QTest::addColumn<qreal>("ratio");

    struct Clock
    {
        const char *name;
        QSize size;
        int radiusWidth;
        int shadowWidth;
    };
    const Clock clocks[] = {
        {"design size", QSize(200, 200), 6, 4},
        {"odd size, wide bands", QSize(151, 137), 20, 12},
        {"odd size, no glow", QSize(151, 137), 6, 0},
        {"the largest kept rings", QSize(400, 400), 6, 4},
        {"beyond the kept rings", QSize(520, 480), 6, 4},
    };
    for (const qreal ratio : {1.0, 2.0}) {
        const QByteArray at = ratio == 1 ? QByteArray() : QByteArray(", ratio 2");
        QTest::newRow("design size, the last millisecond" + at) << QSize(200, 200) << QTime(23, 59, 59, 999) << 6 << 4 << ratio;
        for (const Clock &clock : clocks) {
            for (quint32 seed = 1; seed <= 6; ++seed) {
                QRandomGenerator random(seed);
                const QTime time = QTime(0, 0).addMSecs(int(random.bounded(24 * 3600 * 1000)));
                QTest::newRow(QByteArray(clock.name) + ", seed " + QByteArray::number(seed) + at)
                    << clock.size << time << clock.radiusWidth << clock.shadowWidth << ratio;
            }
        }
    }
}

// What the paint shows, from the pictures it keeps or not, is what the drawing steps draw:
// the three rings, then the text.
void TestShadowClock::composedLikeThePainter()
{
    QFETCH(QSize, size);
    QFETCH(QTime, time);
    QFETCH(int, radiusWidth);
    QFETCH(int, shadowWidth);
    QFETCH(qreal, ratio);

    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 5, 1), time);
    PaintedClock clock;
    colouredClock(&clock)->setRadiusWidth(radiusWidth);
    clock.setShadowWidth(shadowWidth);
    // A few frames first, so that the kept pictures are drawn on rather than made afresh.
    for (int frame = 3; frame > 0; --frame) {
        machine.clock = QDateTime(QDate(2024, 5, 1), time).addMSecs(-frame * 50);
        ZebTest::renderAt(&clock, size, ratio);
    }
    machine.clock = QDateTime(QDate(2024, 5, 1), time);
    const QImage shown = ZebTest::renderAt(&clock, size, ratio).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage drawn = clock.paint(size, ratio, time);

    // The texts lie in the middle, inside the glow of the inner ring.
    const double scale = qMin(size.width(), size.height()) / 200.0;
    const double glowStart = 68 - radiusWidth - shadowWidth;
    int text = 0;
    int rings = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPointF design = (QPointF(x + 0.5, y + 0.5) / ratio - QPointF(size.width(), size.height()) / 2) / scale;
            const bool inText = qAbs(design.x()) < 60 && qAbs(design.y()) < 25 && std::hypot(design.x(), design.y()) < glowStart - 1;
            const QRgb a = reinterpret_cast<const QRgb *>(shown.constScanLine(y))[x];
            const QRgb b = reinterpret_cast<const QRgb *>(drawn.constScanLine(y))[x];
            const int difference = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                        qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
            int &largest = inText ? text : rings;
            largest = qMax(largest, difference);
        }
    }

    // On whole pixels the paint shows the pictures it keeps, which stand apart from the steps
    // by more than rounding in two places (the largest gaps of three thousand random times).
    // A ring ends on its exact angle where the steps' pie ends where Qt's curve for its arc
    // does: up to 24 levels on the largest clock whose rings are kept, 13 at the design size.
    // Where two glyphs cover parts of one pixel the kept text estimates the union of their
    // coverages, where the steps' one stroke of the whole path lays the union of the shapes:
    // up to 18 levels.
    const bool kept = ratio == 1;
    QVERIFY2(text <= (kept ? 18 : 2), qPrintable(QStringLiteral("the text differs by %1").arg(text)));
    QVERIFY2(rings <= (kept ? 24 : 2), qPrintable(QStringLiteral("the rings differ by %1").arg(rings)));
}

void TestShadowClock::keptLooksFollowChanges_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QDateTime>("later");
    QTest::addColumn<int>("radiusWidth");
    QTest::addColumn<int>("shadowWidth");
    QTest::addColumn<QColor>("textColor");
    QTest::addColumn<QColor>("hourColor");

    const QDateTime start(QDate(2024, 5, 1), QTime(8, 30, 58, 250));
    const QColor teal(34, 163, 169);
    QTest::newRow("a moment on") << QSize(200, 200) << start.addMSecs(1730) << 6 << 4 << teal << hourColor;
    QTest::newRow("back in time") << QSize(200, 200) << start.addSecs(-3600) << 6 << 4 << teal << hourColor;
    QTest::newRow("the next day") << QSize(200, 200) << start.addDays(1) << 6 << 4 << teal << hourColor;
    QTest::newRow("resized") << QSize(151, 137) << start.addMSecs(50) << 6 << 4 << teal << hourColor;
    QTest::newRow("ring width") << QSize(200, 200) << start.addMSecs(50) << 11 << 4 << teal << hourColor;
    QTest::newRow("glow width") << QSize(200, 200) << start.addMSecs(50) << 6 << 9 << teal << hourColor;
    QTest::newRow("no glow") << QSize(200, 200) << start.addMSecs(50) << 6 << 0 << teal << hourColor;
    QTest::newRow("text colour") << QSize(200, 200) << start.addMSecs(50) << 6 << 4 << QColor(250, 200, 0, 140)
                                 << hourColor;
    QTest::newRow("ring colour") << QSize(200, 200) << start.addMSecs(50) << 6 << 4 << teal << QColor(0, 0, 0, 90);
    // Too large to keep the rings composed: they are drawn as they come.
    QTest::newRow("beyond the kept rings") << QSize(520, 480) << start.addMSecs(50) << 6 << 4 << teal << hourColor;
}

// The rings and glyphs are kept between frames: after a run of frames and a change of the
// time, the size or a setting, a frame draws as on a fresh clock.
void TestShadowClock::keptLooksFollowChanges()
{
    QFETCH(QSize, size);
    QFETCH(QDateTime, later);
    QFETCH(int, radiusWidth);
    QFETCH(int, shadowWidth);
    QFETCH(QColor, textColor);
    QFETCH(QColor, hourColor);

    FixedSource machine;
    const QDateTime start(QDate(2024, 5, 1), QTime(8, 30, 58, 250));
    ShadowClock clock;
    colouredClock(&clock);
    for (int frame = 0; frame < 30; ++frame) {
        machine.clock = start.addMSecs(frame * 53 - 1500);
        ZebTest::render(&clock, 200, 200);
    }

    const auto settle = [&](ShadowClock *c) {
        c->setRadiusWidth(radiusWidth);
        c->setShadowWidth(shadowWidth);
        c->setTextColor(textColor);
        c->setHourColor(hourColor);
    };
    machine.clock = later;
    settle(&clock);
    const QImage kept = ZebTest::render(&clock, size);
    ShadowClock fresh;
    colouredClock(&fresh);
    settle(&fresh);
    QCOMPARE(ZebTest::largestDifference(kept, ZebTest::render(&fresh, size)), 0);
}

void TestShadowClock::extremeWidthsPaintPromptly_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radiusWidth");
    QTest::addColumn<int>("shadowWidth");

    QTest::newRow("widest glow") << QSize(200, 200) << 6 << INT_MAX;
    QTest::newRow("widest ring") << QSize(200, 200) << INT_MAX << 4;
    QTest::newRow("negative widths") << QSize(200, 200) << INT_MIN << INT_MIN;
    QTest::newRow("both widest, tall") << QSize(37, 300) << INT_MAX << INT_MAX;
    QTest::newRow("one pixel") << QSize(1, 1) << INT_MAX << INT_MAX;
    QTest::newRow("large") << QSize(900, 900) << 6 << INT_MAX;
}

// Widths that push the glow over the whole widget still paint a moving clock promptly, and
// each frame as a fresh clock draws it.
void TestShadowClock::extremeWidthsPaintPromptly()
{
    QFETCH(QSize, size);
    QFETCH(int, radiusWidth);
    QFETCH(int, shadowWidth);

    FixedSource machine;
    const QDateTime start(QDate(2024, 5, 1), QTime(11, 59, 59, 900));
    ShadowClock clock;
    colouredClock(&clock)->setRadiusWidth(radiusWidth);
    clock.setShadowWidth(shadowWidth);
    QElapsedTimer timer;
    timer.start();
    QImage last;
    for (int frame = 0; frame < 6; ++frame) {
        machine.clock = start.addMSecs(frame * 50);
        last = ZebTest::render(&clock, size);
    }
    QVERIFY2(timer.elapsed() < ZebTest::promptMs, qPrintable(QString::number(timer.elapsed())));

    ShadowClock fresh;
    colouredClock(&fresh)->setRadiusWidth(radiusWidth);
    fresh.setShadowWidth(shadowWidth);
    QCOMPARE(ZebTest::largestDifference(last, ZebTest::render(&fresh, size)), 0);
}

void TestShadowClock::ticksRepaintWhatChanges_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("step"); // ms between ticks
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("radiusWidth");
    QTest::addColumn<int>("shadowWidth");

    const QDate day(2019, 12, 30);
    QTest::newRow("milliseconds and seconds") << QSize(200, 200) << QDateTime(day, QTime(8, 15, 2, 0)) << 50 << 50 << 6 << 4;
    QTest::newRow("into a new minute") << QSize(200, 200) << QDateTime(day, QTime(8, 15, 58, 830)) << 50 << 40 << 6 << 4;
    QTest::newRow("into a new hour, wide") << QSize(320, 180) << QDateTime(day, QTime(10, 59, 59, 20)) << 70 << 30 << 6 << 4;
    QTest::newRow("noon, tall") << QSize(150, 260) << QDateTime(day, QTime(11, 59, 59, 10)) << 90 << 25 << 6 << 4;
    QTest::newRow("midnight, the date changing") << QSize(200, 200) << QDateTime(day, QTime(23, 59, 59, 400)) << 50 << 30 << 6 << 4;
    QTest::newRow("big jumps") << QSize(240, 240) << QDateTime(day, QTime(3, 7, 9, 0)) << 61237 << 30 << 6 << 4;
    QTest::newRow("wide bands and glow") << QSize(200, 200) << QDateTime(day, QTime(20, 44, 58, 0)) << 130 << 30 << 20 << 12;
    QTest::newRow("large") << QSize(500, 420) << QDateTime(day, QTime(6, 29, 59, 500)) << 50 << 20 << 6 << 4;
}

// A shown clock asks each tick to repaint only what changed; whatever it leaves must still
// be what a whole new paint of that moment gives.
void TestShadowClock::ticksRepaintWhatChanges()
{
    QFETCH(QSize, size);
    QFETCH(QDateTime, start);
    QFETCH(int, step);
    QFETCH(int, ticks);
    QFETCH(int, radiusWidth);
    QFETCH(int, shadowWidth);

    FixedSource machine;
    machine.clock = start;
    ShadowClock shown;
    shown.setRadiusWidth(radiusWidth);
    shown.setShadowWidth(shadowWidth);
    QVERIFY(ZebTest::showExposed(&shown, size));
    QCoreApplication::processEvents();
    auto *ticker = shown.findChild<QPropertyAnimation *>();
    QVERIFY(ticker);

    for (int i = 0; i <= ticks; ++i) {
        machine.clock = start.addMSecs(qint64(i) * step);
        emit ticker->valueChanged(QVariant(i % 20));
        QCoreApplication::processEvents();
        const QImage onScreen = shown.screen()->grabWindow(shown.winId()).toImage();

        ShadowClock fresh;
        fresh.setRadiusWidth(radiusWidth);
        fresh.setShadowWidth(shadowWidth);
        fresh.resize(size);
        QImage whole(size, QImage::Format_RGB32);
        fresh.render(&whole);
        const int difference = ZebTest::largestDifference(onScreen, whole);
        if (difference > 2) {
            onScreen.save(QStringLiteral("shadowclock-shown.png"));
            whole.save(QStringLiteral("shadowclock-whole.png"));
        }
        QVERIFY2(difference <= 2, qPrintable(machine.clock.toString(Qt::ISODateWithMs)));
    }
}

ZEB_TEST(TestShadowClock)
#include "tst_shadowclock.moc"
