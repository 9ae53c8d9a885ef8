#include "fixedsource.h"
#include "gaugekinds.h"
#include "zebtest.h"

#include <QTimer>
#include <QtTest>

#include <memory>
#include <tuple>

// The gauges keep their static faces, bands and highlights in images: a setting changed
// after a paint, or a new size, must show exactly as on a gauge that had it from the start.
class TestGaugeCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingAfterPaint_data();
    void settingAfterPaint();
    void valueAfterPaint_data();
    void valueAfterPaint();
    void glideAfterPaint_data();
    void glideAfterPaint();
    void resizeAfterPaint_data();
    void resizeAfterPaint();
    void fontAfterPaint_data();
    void fontAfterPaint();
    void translucentArcsFollowValue();
};

static std::unique_ptr<QWidget> restingGauge(const QString &name)
{
    std::unique_ptr<QWidget> gauge(createGaugeKind(name));
    if (!gauge) {
        return nullptr;
    }
    gauge->setProperty("animation", false);
    gauge->setProperty("showUserValue", name == "GaugeSimple");
    const QMetaObject *meta = gauge->metaObject();
    if (meta->indexOfProperty("showValue") >= 0) {
        gauge->setProperty("showValue", true);
    }
    if (meta->indexOfSlot("setValue(double)") >= 0) {
        setGaugeValue(gauge.get(), 50);
    }
    // The round dial relights its bars for every value: let it finish.  (The clock's timer
    // runs all the time and is no glide.)
    QTimer *relight = gauge->findChild<QTimer *>();
    if (relight && relight->isActive() && meta->indexOfSlot("updateValue()") >= 0) {
        ZebTest::invokeUntil(gauge.get(), "updateValue", [relight] { return !relight->isActive(); });
    }
    return gauge;
}

void TestGaugeCaches::settingAfterPaint_data()
{
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    const QVariant color = QColor(200, 30, 120);
    const QList<QPair<const char *, QList<const char *>>> cases{
        {"GaugeArc", {"arcColor", "scaleColor", "scaleNumColor", "precision", "startAngle"}},
        {"GaugePercent", {"arcColor", "scaleColor", "titleColor", "baseColor", "bgColor", "endAngle"}},
        {"GaugeCar", {"outerCircleColor", "pieColorMid", "coverCircleColor", "scaleColor", "overlayColor"}},
        {"GaugeCircle", {"usedColor", "freeColor", "scaleColor", "startAngle"}},
        {"GaugeColor", {"borderColor1", "percentColor2", "bgColor", "scaleColor", "scaleNumColor"}},
        {"GaugeSimple", {"userValueColor", "freeColor", "scaleColor", "overlayColor", "endAngle"}},
        {"GaugeSpeed", {"ringColorMid", "ringColorEnd", "textColor", "bgColor", "ringWidth"}},
        {"GaugeWatch", {"crownColorEnd", "background", "foreground", "startAngle"}},
        {"GaugePanel", {"ringColor", "scaleColor", "bgColor", "ringWidth", "scaleMajor"}},
        {"GaugeDial", {"darkColor", "lightColor", "textColor", "precision", "startAngle", "scaleMajor"}},
        {"GaugeMini", {"borderColor", "bgColor", "textColor", "percentColor", "endAngle"}},
        {"GaugeProgress", {"bgColor", "progressColor", "progressBgColor", "circleColorStart", "circleColorEnd",
                           "textColor", "startAngle"}},
        {"GaugeLpm", {"bgColor", "percentColor", "textColor"}},
        {"GaugeClock", {"crownColorStart", "crownColorEnd", "foreground", "background"}},
        {"GaugeCloud", {"baseColor", "bgColor", "arcColor", "borderColor", "textColor"}},
        {"GaugeWeather", {"outerRingBgColor", "innerRingBgColor", "innerScaleNumColor",
                          "centerPixMapNegativeColor", "outerValueTextColor", "innerNegativeValueTextColor",
                          "innerStartAngle"}},
        {"GaugeEdit", {"outerCircleColor", "innerCircleColor", "centerCircleColor", "usedColor", "freeColor",
                       "textColor", "startAngle"}},
    };
    for (const auto &gauge : cases) {
        for (const char *property : gauge.second) {
            const bool number = QByteArray(property).endsWith("Angle") || QByteArray(property) == "precision"
                || QByteArray(property) == "ringWidth" || QByteArray(property) == "scaleMajor";
            QTest::newRow(qPrintable(QString("%1.%2").arg(gauge.first, property)))
                << gauge.first << property << (number ? QVariant(2) : color);
        }
    }

    // What covers the pointer (hubs, value texts, titles, glass) is a layer of its own.
    const QList<std::tuple<const char *, const char *, QVariant>> cover{
        {"GaugeArc", "pointerColor", color},
        {"GaugeArc", "textColor", color},
        {"GaugeCar", "pointerColor", color},
        {"GaugeCar", "centerCircleColor", color},
        {"GaugeCar", "textColor", color},
        {"GaugeCar", "circleWidth", 30},
        {"GaugeCar", "showOverlay", false},
        {"GaugeCircle", "pointerColor", color},
        {"GaugeCircle", "textColor", color},
        {"GaugeCircle", "showOverlay", true},
        {"GaugeColor", "pointerColor", color},
        {"GaugeColor", "textColor", color},
        {"GaugeSimple", "pointerColor", color},
        {"GaugeSimple", "textColor", color},
        {"GaugeSimple", "title", QStringLiteral("压力")},
        {"GaugeSimple", "showOverlay", false},
        {"GaugeDial", "showValue", false},
        {"GaugeMini", "step", 7},
        {"GaugeMini", "precision", 3},
        {"GaugeMini", "doublePercent", false},
        {"GaugeProgress", "showPointer", false},
        {"GaugeProgress", "precision", 2},
        {"GaugeLpm", "title", QStringLiteral("压力")},
        {"GaugeLpm", "unit", QStringLiteral("L/s")},
        {"GaugeClock", "pointerHourColor", color},
        {"GaugeClock", "pointerSecColor", color},
        {"GaugeCloud", "iconText", QStringLiteral("f0d8")},
        {"GaugeCloud", "cloudStyle", 3},
        {"GaugeWeather", "weatherType", 7},
        {"GaugeEdit", "unit", QStringLiteral("kPa")},
        {"GaugeWatch", "pointerColor", color},
        {"GaugeWatch", "unit", QStringLiteral("mph")},
        {"GaugeWatch", "precision", 1},
        {"GaugeSpeed", "pointerColor", color},
        {"GaugeSpeed", "text", QStringLiteral("Gbps")},
        {"GaugeSpeed", "precision", 1},
        {"GaugeSpeed", "digitCount", 8},
        {"GaugePanel", "pointerColor", color},
        {"GaugePanel", "textColor", color},
        {"GaugePanel", "text", QStringLiteral("电流")},
        {"GaugePanel", "unit", QStringLiteral("mA")},
        {"GaugePanel", "precision", 2},
    };
    for (const auto &c : cover) {
        QTest::newRow(qPrintable(QString("%1.%2").arg(std::get<0>(c), std::get<1>(c))))
            << std::get<0>(c) << std::get<1>(c) << std::get<2>(c);
    }

    // The layers of the gauges that draw a scale of their own, and of those that keep their
    // whole picture until a setting changes.
    const QList<std::tuple<const char *, QList<const char *>, QList<QPair<const char *, QVariant>>>> more{
        {"GaugeCompass", {"crownColorStart", "bgColorEnd", "darkColor", "lightColor", "foreground", "textColor",
                          "northPointerColor", "centerColorStart"}, {{"precision", 2}}},
        {"GaugeCompassPan", {"bgColor", "textColor", "borderColor", "northDotColor", "otherDotColor", "pointerColor"},
         {{"borderWidth", 20}}},
        {"GaugePlane", {"borderOutColorEnd", "borderInColorStart", "bgColor", "planeColor", "glassColor", "scaleColor",
                        "lineColor", "pointerColor", "handleColor"}, {{"degValue", 20}, {"rollValue", -30}}},
        {"GaugeNet", {"arcColor", "scaleColor", "scaleNumColor", "pointerColor", "textColor"},
         {{"startAngle", 30}, {"precision", 2}, {"scaleStyle", 1}, {"pointerStyle", 0}}},
        {"GaugeRange", {"usedColor", "freeColor", "textColor", "rangeTextColor"},
         {{"startAngle", 60}, {"scaleMajor", 20}, {"unit", QStringLiteral("°C")}, {"rangeStyle", 1}, {"leftValue", 10}}},
        {"GaugeRound", {"usedColor", "freeColor", "rangeTextColor", "valueTextColor", "valueBgColor", "outBgColor",
                        "centerBgColorStart", "centerBgColorEnd"},
         {{"angle", 60}, {"unit", QStringLiteral("%")}, {"precision", 1}}},
        {"GaugeDecibel", {"bgColor", "textColor", "usedColor", "triangleColor"}, {}},
    };
    for (const auto &gauge : more) {
        for (const char *property : std::get<1>(gauge)) {
            QTest::newRow(qPrintable(QString("%1.%2").arg(std::get<0>(gauge), property)))
                << std::get<0>(gauge) << property << color;
        }
        for (const auto &setting : std::get<2>(gauge)) {
            QTest::newRow(qPrintable(QString("%1.%2").arg(std::get<0>(gauge), setting.first)))
                << std::get<0>(gauge) << setting.first << setting.second;
        }
    }
}

void TestGaugeCaches::settingAfterPaint()
{
    QFETCH(QString, gauge);
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    FixedSource machine; // the clock's two faces show the same time

    std::unique_ptr<QWidget> painted = restingGauge(gauge);
    const QImage before = ZebTest::render(painted.get(), 200, 200);
    QVERIFY(painted->setProperty(qPrintable(property), value));
    const QImage after = ZebTest::render(painted.get(), 200, 200);
    QVERIFY(after != before);

    std::unique_ptr<QWidget> fresh = restingGauge(gauge);
    QVERIFY(fresh->setProperty(qPrintable(property), value));
    const QImage expected = ZebTest::render(fresh.get(), 200, 200);
    if (gauge == QLatin1String("GaugeEdit")) {
        // The editor keeps the picture of its large digits from an earlier paint, and Qt
        // draws glyphs that large as outlines whose edges shift by a few levels of grey with
        // the sizes of the text drawn before (the unit, here).  A stale layer differs by far
        // more.
        QVERIFY(ZebTest::largestDifference(after, expected) <= 10);
    } else {
        QCOMPARE(after, expected);
    }
}

void TestGaugeCaches::valueAfterPaint_data()
{
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<double>("value");
    for (const GaugeKind &kind : gaugeKinds()) {
        QTest::newRow(qPrintable(QString("%1, new text").arg(kind.name))) << QString(kind.name) << 70.0;
        // The value text still reads 50 while the pointer and the bands move on.
        QTest::newRow(qPrintable(QString("%1, same text").arg(kind.name))) << QString(kind.name) << 50.3;
    }
}

void TestGaugeCaches::valueAfterPaint()
{
    QFETCH(QString, gauge);
    QFETCH(double, value);

    std::unique_ptr<QWidget> painted = restingGauge(gauge);
    painted->setProperty("showUserValue", false);
    const QImage before = ZebTest::render(painted.get(), 200, 200);
    setGaugeValue(painted.get(), value);
    const QImage after = ZebTest::render(painted.get(), 200, 200);
    QVERIFY(after != before);

    std::unique_ptr<QWidget> fresh = restingGauge(gauge);
    fresh->setProperty("showUserValue", false);
    setGaugeValue(fresh.get(), value);
    QCOMPARE(after, ZebTest::render(fresh.get(), 200, 200));
}

void TestGaugeCaches::glideAfterPaint_data()
{
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<int>("ticks");
    for (const GaugeKind &kind : gaugeKinds()) {
        if (kind.animated) {
            QTest::newRow(qPrintable(QString("%1, one tick").arg(kind.name))) << QString(kind.name) << 1;
            QTest::newRow(qPrintable(QString("%1, seven ticks").arg(kind.name))) << QString(kind.name) << 7;
        }
    }
}

void TestGaugeCaches::glideAfterPaint()
{
    QFETCH(QString, gauge);
    QFETCH(int, ticks);

    // Every frame of a glide, painted after the one before, shows what a gauge resting on
    // the drawn value shows.  What tells of other values is left out of the comparison.
    auto leaveOut = [&gauge](QWidget *widget) {
        widget->setProperty("showUserValue", false);
        // The compass's heading text already shows where the needle turns to.
        if (gauge == QLatin1String("GaugeCompass")) {
            widget->setProperty("textColor", QColor(Qt::transparent));
        }
        // The decibel meter's marks show where it came to rest before.
        widget->setProperty("triangleColor", QColor(Qt::transparent));
    };
    std::unique_ptr<QWidget> gliding = restingGauge(gauge);
    leaveOut(gliding.get());
    gliding->setProperty("animation", true);
    const double from = gliding->property("value").toDouble();
    const double step = gliding->property("animationStep").toDouble();
    setGaugeValue(gliding.get(), 95);
    QImage frame;
    double drawn = from;
    for (int i = 0; i < ticks; ++i) {
        ZebTest::invoke(gliding.get(), "updateValue");
        frame = ZebTest::render(gliding.get(), 200, 200);
        drawn += step;
    }

    std::unique_ptr<QWidget> resting = restingGauge(gauge);
    leaveOut(resting.get());
    setGaugeValue(resting.get(), drawn);
    QCOMPARE(frame, ZebTest::render(resting.get(), 200, 200));
}

void TestGaugeCaches::resizeAfterPaint_data()
{
    QTest::addColumn<QString>("gauge");
    for (const GaugeKind &kind : gaugeKinds()) {
        QTest::newRow(kind.name) << QString(kind.name);
    }
}

void TestGaugeCaches::resizeAfterPaint()
{
    QFETCH(QString, gauge);

    std::unique_ptr<QWidget> painted = restingGauge(gauge);
    ZebTest::render(painted.get(), 200, 200);
    setGaugeValue(painted.get(), 70);
    const QImage resized = ZebTest::render(painted.get(), 170, 260);

    std::unique_ptr<QWidget> fresh = restingGauge(gauge);
    setGaugeValue(fresh.get(), 70);
    QCOMPARE(resized, ZebTest::render(fresh.get(), 170, 260));
}

void TestGaugeCaches::fontAfterPaint_data()
{
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<bool>("inherited"); // the font comes from the parent
    // The knobs and the flow gauge take only the family from the widget's font, at sizes of
    // their own; their own tests change the family.
    const QStringList familyOnly{"GaugeMini", "GaugeProgress", "GaugeLpm"};
    for (const GaugeKind &kind : gaugeKinds()) {
        if (kind.fontFace && !familyOnly.contains(QLatin1String(kind.name))) {
            QTest::newRow(qPrintable(QString("%1, own font").arg(kind.name))) << QString(kind.name) << false;
        }
    }
    // The panel meter sets no font of its own: its numbers follow the parent's.
    QTest::newRow("GaugePanel, parent's font") << QStringLiteral("GaugePanel") << true;
}

void TestGaugeCaches::fontAfterPaint()
{
    QFETCH(QString, gauge);
    QFETCH(bool, inherited);

    // The scale numbers are drawn in the widget's font, so a new font must reach the face.
    const QFont big(QStringLiteral("Arial"), 14);
    QWidget parent;
    std::unique_ptr<QWidget> painted = restingGauge(gauge);
    painted->setParent(&parent);
    const QImage before = ZebTest::render(painted.get(), 200, 200);
    if (inherited) {
        parent.setFont(big);
    } else {
        painted->setFont(big);
    }
    const QImage after = ZebTest::render(painted.get(), 200, 200);
    QVERIFY(after != before);

    std::unique_ptr<QWidget> fresh = restingGauge(gauge);
    fresh->setFont(big);
    QCOMPARE(after, ZebTest::render(fresh.get(), 200, 200));
}

void TestGaugeCaches::translucentArcsFollowValue()
{
    // The arc gauge's rings are two pieces split at the drawn value.  In a translucent
    // colour their overlap shows, so the split must move with the value.
    const QColor translucent(50, 50, 50, 120);
    std::unique_ptr<QWidget> painted = restingGauge("GaugeArc");
    painted->setProperty("arcColor", translucent);
    setGaugeValue(painted.get(), 30);
    ZebTest::render(painted.get(), 200, 200);
    setGaugeValue(painted.get(), 60);
    const QImage moved = ZebTest::render(painted.get(), 200, 200);

    std::unique_ptr<QWidget> fresh = restingGauge("GaugeArc");
    fresh->setProperty("arcColor", translucent);
    setGaugeValue(fresh.get(), 60);
    QCOMPARE(moved, ZebTest::render(fresh.get(), 200, 200));
}

ZEB_TEST(TestGaugeCaches)
#include "tst_gaugecaches.moc"
