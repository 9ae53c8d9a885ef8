#include "navprogress.h"
#include "inkprobe.h"
#include "zebtest.h"

#include <QtTest>

#include <climits>

// Pixels are read from a 500 x 80 indicator: step width 100, step i centred at x = 50 + 100 i.
class TestNavProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void stepCounts_data();
    void stepCounts();
    void circlesStyle_data();
    void circlesStyle();
    void checkMarksStyle();
    void bubbleStyle();
    void bubbleStyleTwoSteps();
    void shortListsLeaveStepsBlank_data();
    void shortListsLeaveStepsBlank();
};

namespace {

const QColor grey(100, 100, 100);
const QColor blue(100, 184, 255);
const QColor white(255, 255, 255);

// Rendered over white, so the small captions show as ink of their colour's hue.
QImage render(NavProgress &progress)
{
    progress.resize(500, 80);
    QImage image(500, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    progress.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Text antialiased over white: grey keeps its three channels equal, blue keeps blue well
// above red.
bool greyInk(const QImage &image, const QRect &area)
{
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 200 && qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8) {
                return true;
            }
        }
    }
    return false;
}

bool blueInk(const QImage &image, const QRect &area)
{
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - c.red() > 40) {
                return true;
            }
        }
    }
    return false;
}

// The columns holding grey ink in `area`.
QPair<int, int> greySpan(const QImage &image, const QRect &area)
{
    int first = INT_MAX;
    int last = INT_MIN;
    for (int x = area.left(); x <= area.right(); ++x) {
        if (greyInk(image, QRect(x, area.top(), 1, area.height()))) {
            first = qMin(first, x);
            last = qMax(last, x);
        }
    }
    return {first, last};
}

} // namespace

void TestNavProgress::defaults()
{
    NavProgress progress;
    QCOMPARE(progress.getMaxStep(), 5);
    QCOMPARE(progress.getCurrentStep(), 1);
    QCOMPARE(progress.getNavStyle(), NavProgress::NavStyle_JD);
    QCOMPARE(progress.getBackground(), grey);
    QCOMPARE(progress.getForeground(), white);
    QCOMPARE(progress.getCurrentBackground(), blue);
    QCOMPARE(progress.getCurrentForeground(), white);
    QCOMPARE(progress.getTopInfo(), QStringList({"step1", "step2", "step3", "step4", "step5"}));
    QCOMPARE(progress.getBottomInfo(), QStringList({"2016-11-24 20:57:58", "2016-11-24 21:55:56"}));
    QCOMPARE(progress.font().pointSize(), 10);
    QCOMPARE(progress.sizeHint(), QSize(500, 80));
    QCOMPARE(progress.minimumSizeHint(), QSize(50, 20));

    QVERIFY(progress.setProperty("navStyle", 3));
    QCOMPARE(progress.getNavStyle(), NavProgress::NavStyle_JD);
}

void TestNavProgress::stepCounts_data()
{
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<int>("maxStep");
    QTest::addColumn<int>("currentStep");

    QTest::newRow("current 0 refused") << ZebTest::Settings{{"currentStep", 0}} << 5 << 1;
    QTest::newRow("current past the last step refused") << ZebTest::Settings{{"currentStep", 6}} << 5 << 1;
    QTest::newRow("current INT_MIN refused") << ZebTest::Settings{{"currentStep", INT_MIN}} << 5 << 1;
    QTest::newRow("current 5 of 5") << ZebTest::Settings{{"currentStep", 5}} << 5 << 5;
    QTest::newRow("more steps than captions refused") << ZebTest::Settings{{"maxStep", 6}} << 5 << 1;
    QTest::newRow("no steps refused") << ZebTest::Settings{{"maxStep", 0}} << 5 << 1;
    QTest::newRow("negative steps refused") << ZebTest::Settings{{"maxStep", -2}} << 5 << 1;
    QTest::newRow("fewer steps pull the current one back")
        << ZebTest::Settings{{"currentStep", 4}, {"maxStep", 3}} << 3 << 3;
    QTest::newRow("fewer steps keep an earlier current one")
        << ZebTest::Settings{{"currentStep", 2}, {"maxStep", 3}} << 3 << 2;
    QTest::newRow("one step") << ZebTest::Settings{{"currentStep", 5}, {"maxStep", 1}} << 1 << 1;
    QTest::newRow("current past a reduced count refused")
        << ZebTest::Settings{{"maxStep", 3}, {"currentStep", 4}} << 3 << 1;
}

void TestNavProgress::stepCounts()
{
    QFETCH(ZebTest::Settings, settings);
    QFETCH(int, maxStep);
    QFETCH(int, currentStep);

    NavProgress progress;
    for (const auto &setting : settings) {
        QVERIFY(progress.setProperty(setting.first.constData(), setting.second));
    }
    QCOMPARE(progress.getMaxStep(), maxStep);
    QCOMPARE(progress.getCurrentStep(), currentStep);

    // More captions make room for more steps.
    progress.setTopInfo(QVector<QString>(7, QStringLiteral("s")).toList());
    progress.setMaxStep(7);
    QCOMPARE(progress.getMaxStep(), 7);
}

void TestNavProgress::circlesStyle_data()
{
    QTest::addColumn<int>("currentStep");
    QTest::addColumn<int>("blueUpTo");   // the reached line and half line end here

    QTest::newRow("step 1 of 5") << 1 << 100;
    QTest::newRow("step 4 of 5") << 4 << 400;
    QTest::newRow("step 5 of 5: no half line") << 5 << 450;
}

void TestNavProgress::circlesStyle()
{
    QFETCH(int, currentStep);
    QFETCH(int, blueUpTo);

    // Circles of radius 20 on the line at y = 24, the reached ones of radius 16 over them;
    // captions in the lower half.
    NavProgress progress;
    progress.setCurrentStep(currentStep);
    const QImage image = render(progress);

    for (int step = 0; step < 5; ++step) {
        const int x = 50 + 100 * step;
        const bool reached = step < currentStep;
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x - 12, 24), reached ? blue : grey, 8);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x, 24 - 18), grey, 8);
        // The number in its colour inside the circle.
        QVERIFY(InkProbe::any(image, QRect(x - 8, 16, 16, 16), white, 8));
        // The caption below, blue once reached, grey before.
        const QRect caption(step * 100, 46, 100, 34);
        QCOMPARE(blueInk(image, caption), reached);
        QCOMPARE(greyInk(image, caption), !reached);
    }

    // Between circles: the reached line up to blueUpTo, the grey one after it.
    for (int x = 75; x < 450; x += 50) {
        const QColor expected = x < blueUpTo ? blue : grey;
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x, 24), expected, 8);
    }
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 485, 24), white, 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 250, 2), white, 0);
}

void TestNavProgress::checkMarksStyle()
{
    // Circles of radius 13 on the line at y = 40, reached ones of radius 11 with a check mark
    // in the current foreground covering the number; captions above, a bottom text below
    // each reached step.
    NavProgress progress;
    progress.setNavStyle(NavProgress::NavStyle_TB);
    progress.setCurrentForeground(QColor(255, 255, 0));
    progress.setBottomInfo({"a1", "b2", "c3", "d4", "e5"});
    progress.setCurrentStep(3);
    const QImage image = render(progress);

    for (int step = 0; step < 5; ++step) {
        const int x = 50 + 100 * step;
        const bool reached = step < 3;
        const QRect mark(x - 10, 30, 20, 20);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x - 9, 40), reached ? blue : grey, 8);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x, 40 - 12), grey, 8);
        QCOMPARE(InkProbe::any(image, mark, QColor(255, 255, 0), 8), reached);
        QCOMPARE(InkProbe::any(image, mark, white, 8), !reached);
        QVERIFY(greyInk(image, QRect(step * 100, 0, 100, 26)));
        QCOMPARE(greyInk(image, QRect(step * 100, 55, 100, 25)), reached);
    }
}

void TestNavProgress::bubbleStyle()
{
    // Dots of radius 8 on the line at y = 40; over step 3 a bubble (225..275, 0..20) with
    // the step's caption and a pointer down to y = 30.
    NavProgress progress;
    progress.setNavStyle(NavProgress::NavStyle_ZFB);
    progress.setCurrentForeground(QColor(255, 255, 0));
    progress.setCurrentStep(3);
    const QImage image = render(progress);

    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 250, 40), blue, 8);
    for (int x : {50, 150, 350, 450}) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x, 40), grey, 8);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, x, 35), grey, 8);
    }
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 250, 2), blue, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 250, 25), blue, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 262, 25), white, 0);
    QVERIFY(InkProbe::any(image, QRect(225, 0, 50, 20), QColor(255, 255, 0), 30));
    // The bubble covers the step's own caption.
    QVERIFY(!greyInk(image, QRect(225, 0, 50, 20)));
    QVERIFY(greyInk(image, QRect(100, 0, 100, 26)));
    // The first bottom text under the first step, the last under the last.
    QVERIFY(greyInk(image, QRect(0, 55, 100, 25)));
    QVERIFY(!greyInk(image, QRect(100, 55, 300, 25)));
    QVERIFY(greyInk(image, QRect(400, 55, 100, 25)));
}

void TestNavProgress::bubbleStyleTwoSteps()
{
    NavProgress progress;
    progress.setNavStyle(NavProgress::NavStyle_ZFB);
    progress.setMaxStep(2);
    progress.setBottomInfo({"first", "middle", "last"});
    const QImage image = render(progress);
    const QPair<int, int> first = greySpan(image, QRect(0, 55, 250, 25));
    const QPair<int, int> last = greySpan(image, QRect(250, 55, 250, 25));
    // "first" is wider than "last"; both centred under their steps (125 and 375).
    QVERIFY(first.second - first.first > last.second - last.first);
    QVERIFY(qAbs((first.first + first.second) / 2 - 125) <= 2);
    QVERIFY(qAbs((last.first + last.second) / 2 - 375) <= 2);
}

void TestNavProgress::shortListsLeaveStepsBlank_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QRect>("captions");   // the row of captions, clear of the marks
    QTest::addColumn<QRect>("bottom");     // the row of bottom texts (none in the first style)

    QTest::newRow("circles") << int(NavProgress::NavStyle_JD) << QRect(0, 46, 500, 34) << QRect();
    QTest::newRow("check marks") << int(NavProgress::NavStyle_TB) << QRect(0, 0, 500, 26) << QRect(0, 55, 500, 25);
    QTest::newRow("bubble") << int(NavProgress::NavStyle_ZFB) << QRect(0, 0, 400, 26) << QRect(0, 50, 500, 30);
}

void TestNavProgress::shortListsLeaveStepsBlank()
{
    QFETCH(int, style);
    QFETCH(QRect, captions);
    QFETCH(QRect, bottom);

    // Fewer captions than steps and no bottom texts at all: the steps without a text show
    // none, and painting reads nothing past the lists.
    NavProgress progress;
    progress.setNavStyle(NavProgress::NavStyle(style));
    progress.setCurrentStep(5);
    progress.setTopInfo({QStringLiteral("only")});
    progress.setBottomInfo({});
    QCOMPARE(progress.getMaxStep(), 5);
    const QImage image = render(progress);

    auto inked = [&image](const QRect &area) { return greyInk(image, area) || blueInk(image, area); };
    QVERIFY(inked(captions & QRect(0, 0, 100, 80)));
    QVERIFY(!inked(captions & QRect(100, 0, 400, 80)));
    if (!bottom.isEmpty()) {
        QVERIFY(!inked(bottom));
    }
}

ZEB_TEST(TestNavProgress)
#include "tst_navprogress.moc"
