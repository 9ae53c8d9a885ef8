#include "progressbutton.h"
#include "drawntext.h"
#include "zebtest.h"

#include <QTimer>
#include <QtMath>
#include <QtTest>

namespace {

const QColor buttonBg(34, 163, 169);
const QColor buttonLine(250, 250, 250);
const QColor buttonBorder(14, 153, 160);

QTimer *timerOf(ProgressButton *button)
{
    return button->findChild<QTimer *>();
}

void press(ProgressButton *button)
{
    ZebTest::sendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 40));
}

// The left edge of the button shape on the middle row of a 200 x 80 button.
int leftEdge(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x) {
        if (ZebTest::pixel(image, x, 40).alpha() > 128) {
            return x;
        }
    }
    return -1;
}

// The button as it is drawn before a press or after the sequence, with `caption`.
QImage button(const QString &caption, const QSize &size)
{
    ProgressButton blank;
    blank.setLineColor(Qt::transparent);
    return DrawnText::withText(ZebTest::render(&blank, size), QTransform(), QRectF(0, 0, size.width(), size.height()),
                               DrawnText::font(qMin(size.width(), size.height()) - 18), buttonLine, caption);
}

} // namespace

class TestProgressButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void wholeSequence();
    void narrowing();
    void dial_data();
    void dial();
    void pressWhileRunningIsIgnored();
    void resizeDuringTheArc();
    void outline();
    void keptArcsFollowSettings_data();
    void keptArcsFollowSettings();
};

void TestProgressButton::defaults()
{
    ProgressButton progress;
    QCOMPARE(progress.getLineWidth(), 8);
    QCOMPARE(progress.getLineColor(), buttonLine);
    QCOMPARE(progress.getBorderWidth(), 0);
    QCOMPARE(progress.getBorderColor(), buttonBorder);
    QCOMPARE(progress.getBorderRadius(), 5);
    QCOMPARE(progress.getBgColor(), buttonBg);
    QCOMPARE(progress.sizeHint(), QSize(200, 80));
    QCOMPARE(progress.minimumSizeHint(), QSize(30, 15));
    QVERIFY(!timerOf(&progress)->isActive());
    QCOMPARE(timerOf(&progress)->interval(), 10);
}

void TestProgressButton::wholeSequence()
{
    ProgressButton progress;
    const QSize size(200, 80);
    const QImage start = ZebTest::render(&progress, size);
    COMPARE_DRAWN_TEXT(start, button(QStringLiteral("开 始"), size));
    QVERIFY(DrawnText::differingPixels(start, button(QStringLiteral("完 成"), size)) > 50);

    // 33 ticks narrow 200 px to 40, 360 run the arc, 33 widen back to 200.
    QSignalSpy spy(&progress, &ProgressButton::valueChanged);
    press(&progress);
    QVERIFY(timerOf(&progress)->isActive());
    const int ticks = ZebTest::invokeUntil(&progress, "progress", [&progress] { return !timerOf(&progress)->isActive(); });
    QCOMPARE(ticks, 33 + 360 + 33);

    // Every whole percent once, as it changes, up to 100 when the arc closes.
    QList<int> percents;
    for (int percent = 1; percent <= 100; ++percent) {
        percents << percent;
    }
    QCOMPARE(ZebTest::arguments<int>(spy), percents);

    const QImage done = ZebTest::render(&progress, size);
    COMPARE_DRAWN_TEXT(done, button(QStringLiteral("完 成"), size));

    // A press after the end starts over at full width, from 0%.
    spy.clear();
    press(&progress);
    QCOMPARE(ZebTest::arguments<int>(spy), QList<int>{0});
    ZebTest::invoke(&progress, "progress", 10);
    QCOMPARE(leftEdge(ZebTest::render(&progress, size)), 25);
}

void TestProgressButton::narrowing()
{
    ProgressButton progress;
    QCOMPARE(leftEdge(ZebTest::render(&progress, 200, 80)), 0);
    press(&progress);
    // Centred while it narrows: 150 px wide after 10 ticks, 40 after 32, a circle after 33.
    ZebTest::invoke(&progress, "progress", 10);
    QCOMPARE(leftEdge(ZebTest::render(&progress, 200, 80)), 25);
    ZebTest::invoke(&progress, "progress", 22);
    const QImage narrow = ZebTest::render(&progress, 200, 80);
    QCOMPARE(leftEdge(narrow), 80);
    ZEB_COMPARE_COLOR(ZebTest::pixel(narrow, 100, 5), buttonBg, 2);
    ZebTest::invoke(&progress, "progress");
    // The dial: radius 99 design units, 39.6 px in an 80 px high widget.
    const QImage dial = ZebTest::render(&progress, 200, 80);
    QCOMPARE(leftEdge(dial), 60);
    ZEB_COMPARE_COLOR(ZebTest::pixel(dial, 100 - 30, 40), buttonBg, 2);
}

void TestProgressButton::dial_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QList<int>>("drawnAt");   // clockwise from twelve o'clock
    QTest::addColumn<QList<int>>("missingAt");

    QTest::newRow("a quarter") << 90 << "25%" << QList<int>{10, 45, 80} << QList<int>{100, 180, 270, 350};
    QTest::newRow("half") << 180 << "50%" << QList<int>{10, 100, 170} << QList<int>{190, 270, 350};
    QTest::newRow("the last degree before done") << 359 << "99%" << QList<int>{10, 180, 350} << QList<int>{};
}

void TestProgressButton::dial()
{
    QFETCH(int, degrees);
    QFETCH(QString, percent);
    QFETCH(QList<int>, drawnAt);
    QFETCH(QList<int>, missingAt);

    ProgressButton progress;
    const QSize size(200, 200);
    progress.resize(size);
    press(&progress);
    // 200 x 200 narrows for 21 ticks (to 95, then 90 < 100 becomes 100), then the arc.
    ZebTest::invoke(&progress, "progress", 21 + degrees);
    const QImage image = ZebTest::render(&progress, size);

    // The arc on radius 99 - 8 - 5 = 86, 8 wide, starting at twelve o'clock.
    for (int at : drawnAt) {
        const double a = qDegreesToRadians(double(at));
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(86 * qSin(a), -86 * qCos(a))), buttonLine, 6);
    }
    for (int at : missingAt) {
        const double a = qDegreesToRadians(double(at));
        ZEB_COMPARE_COLOR(ZebTest::designPixel(image, QPointF(86 * qSin(a), -86 * qCos(a))), buttonBg, 6);
    }

    // The percentage in the middle, at 86 - 15 = 71 design units.
    ProgressButton blank;
    blank.setLineColor(Qt::transparent);
    blank.resize(size);
    press(&blank);
    ZebTest::invoke(&blank, "progress", 21 + degrees);
    QImage expected = ZebTest::render(&blank, size);
    expected = DrawnText::withText(expected, DrawnText::designBox(size), QRectF(-99, -99, 198, 198), DrawnText::font(71),
                                   buttonLine, percent);
    // Compared inside the arc.
    const QRegion inside(QRect(100 - 78, 100 - 78, 2 * 78, 2 * 78), QRegion::Ellipse);
    COMPARE_DRAWN_TEXT(image, expected, inside);
}

void TestProgressButton::pressWhileRunningIsIgnored()
{
    ProgressButton progress;
    progress.resize(200, 80);
    progress.show();
    press(&progress);
    ZebTest::invoke(&progress, "progress", 10);
    press(&progress);
    ZebTest::invoke(&progress, "progress", 2);
    QCOMPARE(leftEdge(ZebTest::render(&progress, 200, 80)), 30);
}

void TestProgressButton::resizeDuringTheArc()
{
    ProgressButton progress;
    progress.resize(200, 80);
    progress.show();
    press(&progress);
    ZebTest::invoke(&progress, "progress", 33 + 100);
    // The button takes the new full width, so the widening ends at the first tick after
    // the arc.
    progress.resize(220, 80);
    QCOMPARE(ZebTest::invokeUntil(&progress, "progress", [&progress] { return !timerOf(&progress)->isActive(); }), 260 + 1);
    QCOMPARE(leftEdge(ZebTest::render(&progress, 220, 80)), 0);
}

void TestProgressButton::outline()
{
    ProgressButton progress;
    progress.setBorderWidth(3);
    progress.setBorderRadius(0);
    const QImage image = ZebTest::render(&progress, 200, 80);
    // The rectangle (3, 3, 194, 74) outlined with a 3 px pen: 1.5 to 4.5 px from the edge.
    QCOMPARE(ZebTest::pixel(image, 0, 40).alpha(), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 2, 40), buttonBorder, 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 3, 40), buttonBorder, 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 6, 40), buttonBg, 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 2), buttonBorder, 2);
    QCOMPARE(ZebTest::pixel(image, 100, 0).alpha(), 0);
}

void TestProgressButton::keptArcsFollowSettings_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QSize>("size");

    // The frames of the first sequence, kept, drawn again.
    QTest::newRow("nothing") << QByteArray() << QVariant() << QSize(200, 200);
    QTest::newRow("lineWidth") << QByteArray("lineWidth") << QVariant(14) << QSize(200, 200);
    QTest::newRow("borderWidth") << QByteArray("borderWidth") << QVariant(6) << QSize(200, 200);
    QTest::newRow("lineColor") << QByteArray("lineColor") << QVariant(QColor(Qt::red)) << QSize(200, 200);
    QTest::newRow("smaller") << QByteArray("lineColor") << QVariant(QColor(Qt::red)) << QSize(150, 170);
    QTest::newRow("larger") << QByteArray("lineWidth") << QVariant(3) << QSize(320, 300);
}

// The arc of each sweep and the text of each percent are kept from one press to the next:
// after a whole sequence and a change of setting or size, the next one draws as on a fresh
// button.
void TestProgressButton::keptArcsFollowSettings()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QSize, size);

    ProgressButton button;
    button.resize(200, 200);
    press(&button);
    while (timerOf(&button)->isActive()) {
        ZebTest::invoke(&button, "progress");
        ZebTest::render(&button, 200, 200);
    }
    ProgressButton fresh;
    fresh.resize(size);
    if (!property.isEmpty()) {
        QVERIFY(button.setProperty(property.constData(), value));
        QVERIFY(fresh.setProperty(property.constData(), value));
    }
    button.resize(size);
    press(&button);
    press(&fresh);
    for (int tick = 0; tick < 120; ++tick) {
        ZebTest::invoke(&button, "progress");
        ZebTest::invoke(&fresh, "progress");
    }
    // A few frames on, through texts and arcs the first sequence kept.
    for (int tick = 0; tick < 9; ++tick) {
        ZebTest::invoke(&button, "progress");
        ZebTest::invoke(&fresh, "progress");
        QCOMPARE(ZebTest::largestDifference(ZebTest::render(&button, size), ZebTest::render(&fresh, size)), 0);
    }
}

ZEB_TEST(TestProgressButton)
#include "tst_progressbutton.moc"
